/*
 * Serves a three-column table of events from a list of identifiers and a cache of texts filled on
 * demand. setIdentifiers() replaces the list and empties the cache; data() then reads an event the
 * first time one of its texts is asked for and answers from the cache afterwards.
 */
#include "Dictionnaires/KLSourceUsesModel.h"

#include "Database/Objets DB/KLEvenement.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

constexpr int kColumns = 3;

} // namespace

KLSourceUsesModel::KLSourceUsesModel(MyDocument *document, QObject *parent)
    : QAbstractTableModel(parent)
    , m_document(document)
{
}

void KLSourceUsesModel::setIdentifiers(const QList<qint64> &codeIDs)
{
    beginResetModel();
    m_identifiers = codeIDs;
    // Emptied within the reset, so that events kept from the former list are read afresh.
    m_rows.clear();
    endResetModel();
}

qint64 KLSourceUsesModel::identifierAt(int row) const
{
    // 0 stands for "no such row".
    return row >= 0 && row < m_identifiers.size() ? m_identifiers.at(row) : 0;
}

int KLSourceUsesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_identifiers.size());
}

int KLSourceUsesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant KLSourceUsesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumns)
        return {};
    const qint64 codeID = identifierAt(index.row());
    if (role == Qt::UserRole)
        return codeID;
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    // Keyed by identifier, not by row: the three columns share one read, and so would an
    // identifier listed twice.
    auto found = m_rows.constFind(codeID);
    if (found == m_rows.constEnd()) {
        // Three empty texts by default, so value() below has an entry for each column even when
        // the document is gone.
        QStringList texts(kColumns);
        if (m_document) {
            const KLEvenement event(codeID, m_document);
            texts = { event.strDateCourte(), event.strTypeAndSurcharge(), event.strProprietaire() };
        }
        found = m_rows.insert(codeID, texts);
    }
    return found->value(index.column());
}

QVariant KLSourceUsesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char *const keys[kColumns]
        = { "KLLOC_DICOSOURCES_USES_DATE", "KLLOC_DICOSOURCES_USES_EVENT", "KLLOC_DICOSOURCES_USES_OWNER" };
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumns)
        return {};
    return KLStringCat::localizedStringForKey(QString::fromLatin1(keys[section]));
}
