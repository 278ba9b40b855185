#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>

class MyDocument;

// The events held at a place, over their identifiers: date, event and the
// person or couple it belongs to. The events of the page of rows around the
// one a view asks for are read in one statement, so that a place of
// thousands of events costs only the rows shown.
class KLDicoLieuxUsesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kPageSize = 64;

    explicit KLDicoLieuxUsesModel(MyDocument *document, QObject *parent = nullptr);

    void setIdentifiers(const QList<qint64> &codeIDs);
    const QList<qint64> &identifiers() const { return m_identifiers; }
    qint64 identifierAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void readPage(int row) const;

    QPointer<MyDocument> m_document;
    QList<qint64> m_identifiers;
    // The cells of the rows read, by event.
    mutable QHash<qint64, QStringList> m_cells;
};
