/*
 * Feeds the table from a plain list of identifiers and reads a place from the database when data()
 * first asks for its row. data() checks the index, takes the identifier at that row and gets the
 * text and icon from rowFor(), whose cache serves both columns. The cache is keyed by identifier,
 * so setArrayCodesLieux() has to empty it, or a place edited since would keep its old text.
 */
#include "MainDocument/Palettes/KLPaletteLieuxModel.h"

#include "Database/Objets DB/KLLieu.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/KLIndividuDrag.h"

#include <QMimeData>

KLPaletteLieuxModel::KLPaletteLieuxModel(MyDocument *document, QObject *parent)
    : QAbstractTableModel(parent)
    , m_document(document)
{
}

void KLPaletteLieuxModel::setArrayCodesLieux(const QList<qint64> &codes)
{
    beginResetModel();
    m_codes = codes;
    m_cache.clear();
    endResetModel();
}

qint64 KLPaletteLieuxModel::codeIDAtRow(int row) const
{
    return row >= 0 && row < m_codes.size() ? m_codes.at(row) : 0;
}

int KLPaletteLieuxModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_codes.size());
}

int KLPaletteLieuxModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const KLPaletteLieuxModel::Row &KLPaletteLieuxModel::rowFor(qint64 codeID) const
{
    auto it = m_cache.find(codeID);
    if (it == m_cache.end()) {
        Row row;
        // Without a document, or for an identifier below 1, the empty row is cached too: its cells
        // stay blank until the list is set again.
        if (m_document && codeID >= 1) {
            const KLLieu lieu(codeID, m_document);
            row.description = lieu.strLieuComplet();
            row.icone = lieu.iconeLieu();
        }
        it = m_cache.insert(codeID, row);
    }
    // The reference points into the hash and holds until the next insertion or clear, so callers
    // use it at once.
    return *it;
}

QVariant KLPaletteLieuxModel::data(const QModelIndex &index, int role) const
{
    // An index past the end stops here, before at() is reached.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = rowFor(m_codes.at(index.row()));
    if (index.column() == ColumnDescription && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
        return row.description;
    if (index.column() == ColumnIcone && role == Qt::DecorationRole && !row.icone.isNull())
        return row.icone;
    return {};
}

QVariant KLPaletteLieuxModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == ColumnIcone)
        return QStringLiteral("icone");
    if (section == ColumnDescription)
        return QStringLiteral("description");
    return {};
}

Qt::ItemFlags KLPaletteLieuxModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

QStringList KLPaletteLieuxModel::mimeTypes() const
{
    return { QLatin1String(kDragType) };
}

QMimeData *KLPaletteLieuxModel::mimeData(const QModelIndexList &indexes) const
{
    int first = -1;
    for (const QModelIndex &index : indexes) {
        // A selected row can come once per column and in any order: rows 7, 3 and 3 give row 3.
        if (index.isValid() && index.model() == this && (first < 0 || index.row() < first))
            first = index.row();
    }
    if (first < 0 || !m_document)
        return nullptr;
    auto *data = new QMimeData;
    data->setData(QLatin1String(kDragType),
        KLIndividuDrag::encode(QString::number(m_codes.at(first)), m_document->fileURL().toLocalFile()));
    return data;
}
