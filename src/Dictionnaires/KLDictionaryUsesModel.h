#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QPointer>

class MyDocument;

// The persons that use a dictionary entry, over their identifiers: each
// name is read with the page of rows around it when a view first asks for
// it, so that an entry of thousands of bearers costs only the rows shown.
class KLDictionaryUsesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kPageSize = 64;

    explicit KLDictionaryUsesModel(MyDocument *document, QObject *parent = nullptr);

    void setIdentifiers(const QList<qint64> &codeIDs);
    const QList<qint64> &identifiers() const { return m_identifiers; }
    qint64 identifierAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QPointer<MyDocument> m_document;
    QList<qint64> m_identifiers;
    mutable QHash<qint64, QString> m_names;
};
