#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>

class MyDocument;

// The events that cite a source, over their identifiers: an event's date,
// type and owner are read when a view first shows its row, so that a source
// cited thousands of times costs only the rows shown.
class KLSourceUsesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit KLSourceUsesModel(MyDocument *document, QObject *parent = nullptr);

    void setIdentifiers(const QList<qint64> &codeIDs);
    const QList<qint64> &identifiers() const { return m_identifiers; }
    qint64 identifierAt(int row) const;
    // Rows read since the identifiers were set.
    int rowsRead() const { return int(m_rows.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QPointer<MyDocument> m_document;
    QList<qint64> m_identifiers;
    // Date, type and owner of the rows read.
    mutable QHash<qint64, QStringList> m_rows;
};
