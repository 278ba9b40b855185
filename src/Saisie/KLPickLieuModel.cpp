/*
 * Feeds the place list from database searches and carries the chosen place across them. Menu
 * choices, sorting and file changes end in runSearch(), which turns the current state into query
 * parameters, swaps in the new identifiers, settles the selection and then emits searchDone(). Row
 * contents are not read at that point: data() loads a place when one of its cells is first asked
 * for and caches it by identifier until the next search. Setting the search text does not search
 * by itself, so recherche() has to follow.
 */
#include "Saisie/KLPickLieuModel.h"

#include "Database/Requetes/KLRequeteDictionnaires.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <QImage>

namespace
{

using OrderBy = KLDictionarySearch::OrderBy;

// The list's columns: identifier, header key, and the order through which
// a header click sorts (None: the column does not sort).
struct ColumnShape {
    const char *identifier;
    const char *titleKey;
    OrderBy order;
};

// Indexed by the Column enum, so the entries must keep its order. A null titleKey leaves the
// header without a text.
const ColumnShape kColumns[KLPickLieuModel::ColumnCount] = {
    { "iconNote", nullptr, OrderBy::None },
    { "iconMedia", nullptr, OrderBy::None },
    { "iconVariante", nullptr, OrderBy::None },
    { "ville", "KLLOC_PICKLIEU_VILLE", OrderBy::Texte },
    { "codeLieu", "KLLOC_PICKLIEU_CODE", OrderBy::LieuCode },
    { "departement", "KLLOC_PICKLIEU_DEPARTEMENT", OrderBy::LieuDepartement },
    { "region", "KLLOC_PICKLIEU_REGION", OrderBy::LieuRegion },
    { "pays", "KLLOC_PICKLIEU_PAYS", OrderBy::LieuPays },
};

QString searchKey(const QString &text)
{
    // Folded before and again after the search formatting, so the key ends up in upper case
    // without diacritics whatever the formatting returns.
    const QString folded = KLStringCat::upperCaseNoDiacritic(text);
    return KLStringCat::upperCaseNoDiacritic(KLLieu::formattedStringForSearch(folded));
}

} // namespace

// Runs no search: the list stays empty and no row is selected until a first one is asked for.
KLPickLieuModel::KLPickLieuModel(MyDocument *document, const KLLieu &initialSelectedLieu, QObject *parent)
    : QAbstractTableModel(parent)
    , m_document(document)
    , m_searchText(initialSelectedLieu.ville())
    , m_leLieu(document)
{
}

QString KLPickLieuModel::columnIdentifier(int column)
{
    return column >= 0 && column < ColumnCount ? QLatin1String(kColumns[column].identifier) : QString();
}

bool KLPickLieuModel::isSortable(int column)
{
    return column >= 0 && column < ColumnCount && kColumns[column].order != OrderBy::None;
}

void KLPickLieuModel::searchFieldMenu(int item)
{
    if (item == MenuOnlyNonUsed)
        m_onlyNonUsed = !m_onlyNonUsed;
    else
        m_searchBeginsWith = !m_searchBeginsWith;
    recherche();
}

bool KLPickLieuModel::isMenuItemChecked(int item) const
{
    switch (item) {
    case MenuOnlyNonUsed:
        return m_onlyNonUsed;
    case MenuBeginsWith:
        return m_searchBeginsWith;
    case MenuContains:
        return !m_searchBeginsWith;
    default:
        return false;
    }
}

void KLPickLieuModel::sort(int column, Qt::SortOrder order)
{
    // Also rejects the column -1 that Qt uses for "no sorting". runSearch() indexes kColumns with
    // m_sortColumn unchecked and relies on this.
    if (!isSortable(column))
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    recherche();
}

void KLPickLieuModel::clickHeader(int column)
{
    if (!isSortable(column))
        return;
    // Only an ascending sort on the same column flips, so a third click returns to ascending.
    const bool again = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder;
    sort(column, again ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void KLPickLieuModel::recherche()
{
    // m_leLieu outlives the selection, so its identifier counts only while a row is selected.
    const qint64 keep = m_selectedRow >= 0 ? m_leLieu.codeID() : 0;
    runSearch(keep, true);
}

void KLPickLieuModel::databaseChanged(const QUrl &documentURL)
{
    // An empty URL names no document and still refreshes the list.
    if (!m_document || (!documentURL.isEmpty() && documentURL != m_document->fileURL()))
        return;
    const qint64 keep = m_selectedRow >= 0 ? m_leLieu.codeID() : 0;
    // Without the fallback, a selected place that has left the list leaves nothing selected,
    // instead of the selection jumping to another place after a change made elsewhere.
    runSearch(keep, false);
}

void KLPickLieuModel::runSearch(qint64 keepCodeID, bool fallBackToFirst)
{
    if (!m_document)
        return;
    QVariantMap params;
    const QString key = searchKey(m_searchText.trimmed());
    if (!key.isEmpty()) {
        params.insert(
            m_searchBeginsWith ? QStringLiteral("LieuTriBeginsWith") : QStringLiteral("LieuTriContains"),
            key);
        if (m_onlyNonUsed)
            params.insert(QStringLiteral("OnlyNonUsed"), QString());
        params.insert(
            QStringLiteral("ParamsLieu"), QVariantMap { { QStringLiteral("LieuGlobal"), QString() } });
    }
    params.insert(QStringLiteral("OrderBy"), QVariant::fromValue(kColumns[m_sortColumn].order));
    if (m_sortOrder == Qt::DescendingOrder)
        params.insert(QStringLiteral("OrderDescending"), QString());

    KLRequeteDictionnaires requete(m_document);
    // The identifiers, the row cache and the selected row change together inside the reset: the
    // old row number means nothing in the new list, and cached rows may hold outdated values.
    beginResetModel();
    m_arrayLieux = requete.arrayCodeIDLieuxWithParams(params);
    m_rows.clear();
    m_selectedRow = -1;
    endResetModel();

    if (!m_arrayLieux.isEmpty()) {
        // With the list {7, 9, 12} and 9 to keep, row 1 is selected. If 9 is no longer listed,
        // recherche() falls back to row 0 while databaseChanged() selects nothing. With no place
        // to keep, both take row 0.
        int row = keepCodeID > 0 ? int(m_arrayLieux.indexOf(keepCodeID)) : -1;
        if (row < 0 && (fallBackToFirst || keepCodeID <= 0))
            row = 0;
        if (row >= 0)
            selectRow(row);
    }
    m_strXxxOnXxx = QStringLiteral("%1/%2")
                        .arg(m_arrayLieux.size())
                        .arg(requete.nbEltsInTable(QStringLiteral("Lieux")));
    // Emitted last, so that listeners read the new selection and counter.
    emit searchDone();
}

void KLPickLieuModel::selectRow(int row)
{
    // An out-of-range row clears the selection but leaves m_leLieu on the last selected place.
    if (row < 0 || row >= m_arrayLieux.size()) {
        m_selectedRow = -1;
        return;
    }
    m_selectedRow = row;
    m_leLieu = KLLieu(m_arrayLieux.at(row), m_document);
}

int KLPickLieuModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_arrayLieux.size());
}

int KLPickLieuModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const KLPickLieuModel::Row &KLPickLieuModel::rowAt(int row) const
{
    const qint64 codeID = m_arrayLieux.at(row);
    // The returned reference points into m_rows, where a later insertion may move the entries: use
    // it before calling rowAt() again. The row must be in range, which data() checks.
    auto found = m_rows.find(codeID);
    if (found == m_rows.end()) {
        const KLLieu lieu(codeID, m_document);
        found = m_rows.insert(codeID,
            Row { lieu.ville(), lieu.codeLieu(), lieu.departement(), lieu.region(), lieu.pays(),
                lieu.hasNote(), lieu.hasMedia(), lieu.isVariante() });
    }
    return *found;
}

QVariant KLPickLieuModel::data(const QModelIndex &index, int role) const
{
    if (!m_document || !index.isValid() || index.row() >= m_arrayLieux.size())
        return {};
    const Row &lieu = rowAt(index.row());
    // The marker columns answer whether the place has the mark under the
    // user role, and show it as an image.
    const auto marker = [role](bool has, const QVariant &shown) -> QVariant {
        if (role == Qt::UserRole)
            return has;
        // The type of the shown value picks the role: a string such as the arrow answers the
        // display role, anything else the decoration role.
        return has && role == (shown.typeId() == QMetaType::QString ? Qt::DisplayRole : Qt::DecorationRole)
            ? shown
            : QVariant();
    };
    switch (index.column()) {
    case ColumnNote:
        return marker(lieu.hasNote, KLRecordAttachments::attachmentIcon(false, true));
    case ColumnMedia:
        return marker(lieu.hasMedia, KLRecordAttachments::attachmentIcon(true, false));
    case ColumnVariante:
        // A variant of another place shows a link mark.
        return marker(lieu.isVariante, QStringLiteral("\u21C4"));
    default:
        break;
    }
    // The marker columns have already returned; the text columns answer the display role only.
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case ColumnVille:
        return lieu.ville;
    case ColumnCodeLieu:
        return lieu.codeLieu;
    case ColumnDepartement:
        return lieu.departement;
    case ColumnRegion:
        return lieu.region;
    case ColumnPays:
        return lieu.pays;
    default:
        return {};
    }
}

QVariant KLPickLieuModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount
        || !kColumns[section].titleKey)
        return {};
    return KLStringCat::localizedStringForKey(QLatin1String(kColumns[section].titleKey));
}
