#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>

class MyDocument;

// The candidates of the witness and person-link window: identifiers only,
// the persons of a row first shown and of the rows after it read a page at
// a time, in a few statements, and kept until the next list. Column 0 shows the person's sex and Sosa icon,
// column 1 the name with short dates.
class KLNewTemoinCandidatsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColumnSexe = 0, ColumnDescription = 1, ColumnCount = 2 };
    // The rows read at once from the first one shown on.
    static constexpr int kPageRows = 30;

    explicit KLNewTemoinCandidatsModel(MyDocument *document, QObject *parent = nullptr);

    void setCodesIndi(const QList<qint64> &codes);
    const QList<qint64> &codesIndi() const { return m_codes; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    struct Row {
        QString description;
        QImage icon;
    };
    const Row &row(int r) const;
    void readPage(int first) const;

    QPointer<MyDocument> m_document;
    QList<qint64> m_codes;
    mutable QHash<qint64, Row> m_rows;
};
