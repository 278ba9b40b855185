/*
 * Fills a table of events from a cache keyed by event identifier. data() turns a row into its
 * identifier and, when the cache lacks it, has readPage() load the block of rows around it before
 * answering. A model reset empties the cache, so rows shown afterwards are read again.
 */
#include "Dictionnaires/KLDicoLieuxUsesModel.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{
constexpr int kColumns = 3;
}

KLDicoLieuxUsesModel::KLDicoLieuxUsesModel(MyDocument *document, QObject *parent)
    : KLDictionaryUsesModel(document, parent)
    , m_document(document)
{
    // The cache is keyed by event, not by row, so an event that comes back in the next list would
    // otherwise keep its old texts.
    connect(this, &QAbstractItemModel::modelReset, this, [this] { m_cells.clear(); });
}

int KLDicoLieuxUsesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

void KLDicoLieuxUsesModel::readPage(int row) const
{
    // Integer division rounds down to the start of the block: if kPageSize were 50, row 120 would
    // give rows 100 to 149, cut short at rowCount().
    const int first = (row / kPageSize) * kPageSize;
    const int last = std::min(rowCount(), first + kPageSize);
    QList<qint64> missing;
    for (int r = first; r < last; ++r)
        if (!m_cells.contains(identifierAt(r)))
            missing << identifierAt(r);
    // Events are matched by their own codeID, so the order they come back in does not matter.
    // Those not returned get empty cells below; without these, data() would miss the cache and
    // query again on every call.
    if (m_document && !missing.isEmpty())
        for (const KLEvenement &event : KLRequeteEvenements(m_document).loadEvenements(missing))
            m_cells.insert(event.codeID(),
                { event.strDateCourte(), event.strTypeAndSurcharge(), event.strProprietaire() });
    // A row gone from the file shows empty.
    for (const qint64 codeID : std::as_const(missing))
        if (!m_cells.contains(codeID))
            m_cells.insert(codeID, QStringList(kColumns, QString()));
}

QVariant KLDicoLieuxUsesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumns)
        return {};
    const qint64 codeID = identifierAt(index.row());
    if (role == Qt::UserRole)
        return codeID;
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    if (!m_cells.contains(codeID))
        readPage(index.row());
    return m_cells.value(codeID).value(index.column());
}

QVariant KLDicoLieuxUsesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char *const keys[kColumns]
        = { "KLLOC_DICOLIEUX_COL_DATE", "KLLOC_DICOLIEUX_COL_EVENEMENT", "KLLOC_DICO_INDIVIDU" };
    if (orientation == Qt::Horizontal && section >= 0 && section < kColumns && role == Qt::DisplayRole)
        return KLStringCat::localizedStringForKey(QString::fromLatin1(keys[section]));
    return {};
}
