/*
 * Lists persons by identifier in a single column and reads their names only when a view asks for
 * text. The first request in a page of rows makes data fill m_names for that whole page, and later
 * requests are served from there. Names stay until setIdentifiers replaces the rows, so a renamed
 * person shows the old name until then.
 */
#include "Dictionnaires/KLDictionaryUsesModel.h"

#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

KLDictionaryUsesModel::KLDictionaryUsesModel(MyDocument *document, QObject *parent)
    : QAbstractTableModel(parent)
    , m_document(document)
{
}

void KLDictionaryUsesModel::setIdentifiers(const QList<qint64> &codeIDs)
{
    beginResetModel();
    m_identifiers = codeIDs;
    m_names.clear();
    endResetModel();
}

qint64 KLDictionaryUsesModel::identifierAt(int row) const
{
    return row >= 0 && row < m_identifiers.size() ? m_identifiers.at(row) : 0;
}

int KLDictionaryUsesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_identifiers.size());
}

int KLDictionaryUsesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant KLDictionaryUsesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const qint64 codeID = m_identifiers.at(index.row());
    if (role == Qt::UserRole)
        return codeID;
    // Other roles leave before the lookup, so a request for a font or colour never reads names.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    if (!m_names.contains(codeID)) {
        // Row 70 lies in the page of rows 64 to 127, shortened when the list ends sooner.
        const int first = (index.row() / kPageSize) * kPageSize;
        const int last = std::min(rowCount(), first + kPageSize);
        for (int row = first; row < last; ++row) {
            const qint64 id = m_identifiers.at(row);
            // Skips names already read, including a person listed twice. Without a document an
            // empty name is stored, and the cell stays blank.
            if (!m_names.contains(id))
                m_names.insert(id, m_document ? KLIndividu(id, m_document).strNomPrenoms() : QString());
        }
    }
    return m_names.value(codeID);
}

QVariant KLDictionaryUsesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section == 0 && role == Qt::DisplayRole)
        return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_DICO_INDIVIDU"));
    return {};
}
