/*
 * Runs the picker's source search and serves the result to a table view. Changes of menu item,
 * sort or file content end in recherche(), which builds one query from the current state, replaces
 * the identifier list and restores the selection before emitting searchDone(). The list holds
 * identifiers alone; data() goes through rowAt(), which reads a source on first need and caches
 * its texts until the next search empties the cache. setSearchText() and setOnlyNonUsed() just
 * store their value, so the caller has to run recherche() afterwards.
 */
#include "Saisie/Sources/KLPickSourceModel.h"

#include "Database/Requetes/KLRequeteDictionnaires.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QImage>

namespace
{

using OrderBy = KLDictionarySearch::OrderBy;

const QString kModeKey = QStringLiteral("KLPrefsRechercheBeginDicoPickSources");

// The list's columns: identifier, header key, and the order a header click
// sorts by.
struct ColumnShape {
    const char *identifier;
    const char *titleKey;
    OrderBy order;
};

// Indexed directly by column number, so the entries must stay in the order of the Column enum; a
// null title key marks a column without header text.
const ColumnShape kColumns[KLPickSourceModel::ColumnCount] = {
    { "iconNote", nullptr, OrderBy::Note },
    { "iconMedia", nullptr, OrderBy::Media },
    { "titre", "KLLOC_PICKSOURCE_TITRE", OrderBy::Texte },
    { "document", "KLLOC_PICKSOURCE_DOCUMENT", OrderBy::SourceDocument },
    { "auteur", "KLLOC_PICKSOURCE_AUTEUR", OrderBy::SourceAuteur },
    { "cote", "KLLOC_PICKSOURCE_COTE", OrderBy::SourceCote },
};

} // namespace

KLPickSourceModel::KLPickSourceModel(MyDocument *document, QObject *parent)
    : QAbstractTableModel(parent)
    , m_document(document)
    , m_laSource(document)
{
}

QString KLPickSourceModel::columnIdentifier(int column)
{
    return column >= 0 && column < ColumnCount ? QLatin1String(kColumns[column].identifier) : QString();
}

bool KLPickSourceModel::searchBeginsWith()
{
    return KLUserDefaults::standardUserDefaults().boolForKey(kModeKey);
}

// A mode item writes the user default, which is shared by every model instance, while the unused
// filter lives in this one. An unknown item returns before the search.
void KLPickSourceModel::searchFieldMenu(int item)
{
    switch (item) {
    case MenuBeginsWith:
    case MenuContains:
        KLUserDefaults::standardUserDefaults().setBool(item == MenuBeginsWith, kModeKey);
        break;
    case MenuOnlyNonUsed:
        m_onlyNonUsed = !m_onlyNonUsed;
        break;
    default:
        return;
    }
    recherche();
}

bool KLPickSourceModel::isMenuItemChecked(int item) const
{
    switch (item) {
    case MenuBeginsWith:
        return searchBeginsWith();
    case MenuContains:
        return !searchBeginsWith();
    case MenuOnlyNonUsed:
        return m_onlyNonUsed;
    default:
        return false;
    }
}

void KLPickSourceModel::sort(int column, Qt::SortOrder order)
{
    // Checked here because the column later indexes kColumns in recherche() without another test.
    if (column < 0 || column >= ColumnCount)
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    recherche();
}

// A first click on a column sorts ascending, a second one descending, a third ascending again;
// moving to another column starts over with ascending.
void KLPickSourceModel::clickHeader(int column)
{
    const bool again = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder;
    sort(column, again ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void KLPickSourceModel::recherche()
{
    if (!m_document)
        return;
    // The identifier is taken before the list is replaced, and from m_laSource only while a row is
    // selected: m_laSource outlives the selection, so after an empty result it still holds the old
    // source, which must not steer the next search.
    const qint64 keep = m_selectedRow >= 0 ? m_laSource.codeID() : 0;

    KLDictionarySearch search;
    const QString folded = KLStringCat::upperCaseNoDiacritic(m_searchText.trimmed());
    // An empty or blank text leaves both the text and the search type unset, so the query carries
    // no text condition.
    if (!folded.isEmpty()) {
        // Bound and matched literally: "%", "_" and the escape character of
        // the text are escaped by the data access.
        search.texte = folded;
        search.typeRecherche
            = searchBeginsWith() ? KLStringCat::SearchBeginsWith : KLStringCat::SearchContains;
    }
    search.champsSource = KLDictionarySearch::SourceGlobale;
    search.onlyNonUsed = m_onlyNonUsed;
    search.orderBy = kColumns[m_sortColumn].order;
    search.descending = m_sortOrder == Qt::DescendingOrder;

    KLRequeteDictionnaires requete(m_document);
    // The list, the row cache and the selection change together inside the reset, so a view never
    // sees rows of one search with the cache of another.
    beginResetModel();
    m_arraySources = requete.arrayCodeIDWithParams(KLDictionnaire::Sources, search);
    m_rows.clear();
    m_selectedRow = -1;
    endResetModel();

    // With source 7 selected and a new result of 30, 7, 12, indexOf gives 1 and row 1 is selected;
    // with 30, 12 it gives -1 and row 0 is taken. An empty result leaves the selection at -1.
    if (!m_arraySources.isEmpty()) {
        const int row = keep > 0 ? int(m_arraySources.indexOf(keep)) : -1;
        selectRow(row >= 0 ? row : 0);
    }
    // The first number is the size of the filtered list and the second the count of the whole
    // table: 3 hits among 40 sources give "3/40".
    m_strXxxOnXxx = QStringLiteral("%1/%2")
                        .arg(m_arraySources.size())
                        .arg(requete.nbEltsInTable(QStringLiteral("Sources")));
    emit searchDone();
}

// An empty URL counts as a change of any document and searches again.
void KLPickSourceModel::databaseChanged(const QUrl &documentURL)
{
    if (!m_document || (!documentURL.isEmpty() && documentURL != m_document->fileURL()))
        return;
    recherche();
}

// A row out of range clears the selection but leaves m_laSource as it was, so callers must look at
// selectedRow() to know whether that source is currently selected.
void KLPickSourceModel::selectRow(int row)
{
    if (row < 0 || row >= m_arraySources.size()) {
        m_selectedRow = -1;
        return;
    }
    m_selectedRow = row;
    m_laSource = KLSource(m_arraySources.at(row), m_document);
}

// A source that isn't listed leaves the present selection untouched.
bool KLPickSourceModel::selectSource(qint64 codeID)
{
    const int row = codeID > 0 ? int(m_arraySources.indexOf(codeID)) : -1;
    if (row < 0)
        return false;
    selectRow(row);
    return true;
}

int KLPickSourceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_arraySources.size());
}

int KLPickSourceModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// The cache is keyed by identifier and is mutable because data() is const. The row must be in
// range, and the returned reference is meant for immediate use: a later insertion into the hash
// can invalidate it.
const KLPickSourceModel::Row &KLPickSourceModel::rowAt(int row) const
{
    const qint64 codeID = m_arraySources.at(row);
    auto found = m_rows.find(codeID);
    if (found == m_rows.end()) {
        const KLSource source(codeID, m_document);
        found = m_rows.insert(codeID,
            Row { source.titre(), source.document(), source.auteur(), source.cote(), source.hasNote(),
                source.hasMedia() });
    }
    return *found;
}

QVariant KLPickSourceModel::data(const QModelIndex &index, int role) const
{
    if (!m_document || !index.isValid() || index.row() >= m_arraySources.size())
        return {};
    // The list holds identifiers only: a row's source is read when it is first drawn.
    const Row &source = rowAt(index.row());
    switch (index.column()) {
    case ColumnNote:
    case ColumnMedia: {
        // Marker columns answer two roles: the user role gives the plain flag, and the decoration
        // role gives an icon only when the flag is set. The note column asks for the icon with
        // (false, true), the media column with (true, false).
        const bool note = index.column() == ColumnNote;
        const bool has = note ? source.hasNote : source.hasMedia;
        if (role == Qt::UserRole)
            return has;
        if (role == Qt::DecorationRole && has)
            return KLRecordAttachments::attachmentIcon(!note, note);
        return {};
    }
    default:
        break;
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case ColumnTitre:
        return source.titre;
    case ColumnDocument:
        return source.document;
    case ColumnAuteur:
        return source.auteur;
    case ColumnCote:
        return source.cote;
    default:
        return {};
    }
}

QVariant KLPickSourceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    // The two marker columns have no title, only a tool tip.
    if (role == Qt::ToolTipRole && (section == ColumnNote || section == ColumnMedia))
        return KLStringCat::localizedStringForKey(section == ColumnNote
                ? QStringLiteral("KLLOC_PICKSOURCE_NOTE")
                : QStringLiteral("KLLOC_PICKSOURCE_MEDIA"));
    if (role != Qt::DisplayRole || !kColumns[section].titleKey)
        return {};
    return KLStringCat::localizedStringForKey(QLatin1String(kColumns[section].titleKey));
}
