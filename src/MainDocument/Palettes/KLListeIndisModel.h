#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>

class MyDocument;

// The rows of the individuals palette: an ordered list of identifiers and
// nothing else per row. Column 0 ("sexe") shows the person's sex marker,
// column 1 ("description") the surname, first names and short dates; both
// are read when a row is first shown, with the page of rows that follows it
// in a few statements, and kept by identifier until clearCache() (a
// database change, a change of the name order).
class KLListeIndisModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColumnSexe = 0, ColumnDescription = 1 };
    // The identifier of a row, under this role.
    static constexpr int CodeIDRole = Qt::UserRole + 1;

    explicit KLListeIndisModel(QObject *parent = nullptr);

    void setDocument(MyDocument *document);
    const QList<qint64> &codeIDs() const { return m_codeIDs; }
    // Replaces the rows (a model reset).
    void setCodeIDs(const QList<qint64> &codeIDs);
    // The whole list after its first rows: when the rows held begin it, the
    // others are inserted after them (the view keeps its selection and
    // scroll); otherwise the rows are replaced.
    void completeCodeIDs(const QList<qint64> &codeIDs);
    qint64 codeIDAtRow(int row) const;
    // Drops the texts and images read so far; the view redraws.
    void clearCache();
    // How many rows were read from the file since the last clearing.
    int cachedCount() const { return int(m_descriptions.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A drag carries the first dragged row's person and the file's path
    // under "KLDragPaletteIndis".
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;

private:
    struct Row {
        QString description;
        QImage sexe;
    };
    // The rows read at once when one is first shown.
    static constexpr int kPageRows = 30;
    const Row &row(int rowIndex) const;
    void readPage(int first) const;

    QPointer<MyDocument> m_document;
    QList<qint64> m_codeIDs;
    mutable QHash<qint64, Row> m_descriptions;
};
