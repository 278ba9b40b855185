#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>

class MyDocument;

// The rows of the places palette: the identifiers of the places shown, in
// their order, and nothing else per row. Column 0 ("icone") shows the
// marker of a place with media or a note, column 1 ("description") the
// place in full. Texts and markers are read when a row is first shown and
// kept by identifier until the list is set again. Rows drag out as
// "KLDragPaletteLieux" with the place's identifier and the file's path.
class KLPaletteLieuxModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr char kDragType[] = "KLDragPaletteLieux";
    enum Column { ColumnIcone = 0, ColumnDescription = 1, ColumnCount = 2 };

    explicit KLPaletteLieuxModel(MyDocument *document, QObject *parent = nullptr);

    const QList<qint64> &arrayCodesLieux() const { return m_codes; }
    // Shows these places; every text kept so far is read again.
    void setArrayCodesLieux(const QList<qint64> &codes);
    qint64 codeIDAtRow(int row) const;
    // The row of the place, -1 when it is not shown.
    int rowOfCodeID(qint64 codeID) const { return int(m_codes.indexOf(codeID)); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    // The first dragged row's place; none for no valid row.
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

private:
    struct Row {
        QString description;
        QImage icone;
    };
    const Row &rowFor(qint64 codeID) const;

    QPointer<MyDocument> m_document;
    QList<qint64> m_codes;
    mutable QHash<qint64, Row> m_cache;
};
