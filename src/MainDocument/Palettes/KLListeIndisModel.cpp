/*
 * Serves a two-column table from a plain list of identifiers and fetches texts and images only
 * when a view asks for them. data() goes through row(), which on a cache miss has readPage() load
 * a page of persons into m_descriptions, a mutable hash that the const methods share. Replacing
 * the identifiers leaves that hash alone, so a person already read is not read again after a
 * reset. Only setDocument() and clearCache() empty it.
 */
#include "MainDocument/Palettes/KLListeIndisModel.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/KLIndividuDrag.h"

#include <QMimeData>

#include <algorithm>

KLListeIndisModel::KLListeIndisModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void KLListeIndisModel::setDocument(MyDocument *document)
{
    m_document = document;
    // The cache is keyed by identifier alone, so entries kept from another document would show
    // under the same numbers here. The list of identifiers itself is not touched.
    clearCache();
}

void KLListeIndisModel::setCodeIDs(const QList<qint64> &codeIDs)
{
    beginResetModel();
    m_codeIDs = codeIDs;
    endResetModel();
}

void KLListeIndisModel::completeCodeIDs(const QList<qint64> &codeIDs)
{
    const qsizetype held = m_codeIDs.size();
    // The size test must come first, because std::equal reads as many entries from codeIDs as the
    // model holds. Holding 10, 11 and receiving 10, 11, 12 inserts one row; receiving 11, 10, 12
    // resets the model.
    if (codeIDs.size() < held || !std::equal(m_codeIDs.cbegin(), m_codeIDs.cend(), codeIDs.cbegin())) {
        setCodeIDs(codeIDs);
        return;
    }
    if (codeIDs.size() == held)
        return;
    // The last row is inclusive: 2 rows held and 5 received announce rows 2 to 4. With equal sizes
    // the range would be inverted, hence the return above.
    beginInsertRows({}, int(held), int(codeIDs.size()) - 1);
    m_codeIDs = codeIDs;
    endInsertRows();
}

qint64 KLListeIndisModel::codeIDAtRow(int row) const
{
    return row >= 0 && row < m_codeIDs.size() ? m_codeIDs.at(row) : 0;
}

void KLListeIndisModel::clearCache()
{
    m_descriptions.clear();
    if (!m_codeIDs.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_codeIDs.size()) - 1, 1));
}

int KLListeIndisModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_codeIDs.size());
}

int KLListeIndisModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

const KLListeIndisModel::Row &KLListeIndisModel::row(int rowIndex) const
{
    const qint64 codeID = m_codeIDs.at(rowIndex);
    auto it = m_descriptions.find(codeID);
    if (it == m_descriptions.end()) {
        readPage(rowIndex);
        it = m_descriptions.find(codeID);
        // The page skips identifiers below 1 and reads nothing without a document, so the entry
        // can still be missing. An empty one is stored to give the reference something to point
        // to.
        if (it == m_descriptions.end())
            it = m_descriptions.insert(codeID, Row {});
    }
    // The reference points into the hash and holds only until the next insertion; data() copies
    // the field out at once.
    return it.value();
}

void KLListeIndisModel::readPage(int first) const
{
    // The rows from this one on that were never read, a page of them, in a
    // few statements; a person without a row gets empty texts.
    QList<qint64> page;
    // Rows already read and repeated identifiers do not count towards the page, so it can reach
    // further than kPageRows rows down the list.
    for (int r = first; r < m_codeIDs.size() && page.size() < kPageRows; ++r) {
        const qint64 codeID = m_codeIDs.at(r);
        if (codeID > 0 && !m_descriptions.contains(codeID) && !page.contains(codeID))
            page.append(codeID);
    }
    if (!m_document || page.isEmpty())
        return;
    const KLNameTextMemo names;
    for (const KLIndividu &individu : KLRequeteIndividus(m_document).loadIndividusPourTextes(page))
        m_descriptions.insert(
            individu.codeID(), Row { individu.strNomPrenomsDatesCourtes(false), individu.iconSosa() });
    // Without an empty entry, an identifier that brought back no person would be queried again by
    // each page that meets it.
    for (const qint64 codeID : page) {
        if (!m_descriptions.contains(codeID))
            m_descriptions.insert(codeID, Row {});
    }
}

QVariant KLListeIndisModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_codeIDs.size())
        return {};
    const qint64 codeID = m_codeIDs.at(index.row());
    // Answered before the cache is consulted, so asking for identifiers never causes a read.
    if (role == CodeIDRole)
        return codeID;
    if (index.column() == ColumnDescription && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
        return row(index.row()).description;
    if (index.column() == ColumnSexe && role == Qt::DecorationRole && codeID > 0)
        return row(index.row()).sexe;
    return {};
}

Qt::ItemFlags KLListeIndisModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList KLListeIndisModel::mimeTypes() const
{
    return { QString::fromLatin1(KLIndividuDrag::kTypePaletteIndis) };
}

QMimeData *KLListeIndisModel::mimeData(const QModelIndexList &indexes) const
{
    // The first row dragged, in the order of the rows.
    int first = -1;
    for (const QModelIndex &index : indexes) {
        if (index.isValid() && (first < 0 || index.row() < first))
            first = index.row();
    }
    // Without a valid index, first is still -1, which codeIDAtRow() turns into 0, and no drag data
    // is made.
    const qint64 codeID = codeIDAtRow(first);
    if (codeID == 0 || !m_document)
        return nullptr;
    auto *data = new QMimeData;
    KLIndividuDrag::write(
        data, QString::fromLatin1(KLIndividuDrag::kTypePaletteIndis), codeID, m_document->packagePath());
    return data;
}
