/*
 * Runs the search, selection, removal, replacement and variant groups that the dictionaries share,
 * with virtual hooks for what differs. recherche() builds the criteria, replaces the list of
 * identifiers and restores the selection; the entries themselves are loaded on request.
 * removeEntry(), replaceEntry() and addVariante() check their input, take the document's lock,
 * open a transaction and commit only once each step has succeeded. The paged class at the end
 * loads many entries in one read. An identifier of 0 stands for no entry.
 */
#include "Dictionnaires/KLDictionaryBrowser.h"

#include "Database/Moteur SQL/KLTransaction.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QMutexLocker>

namespace
{

KLResult<void> failure(const QString &detail)
{
    return klError(KLErrorCode::RecordWriteFailed, {}, detail);
}

} // namespace

KLDictionaryBrowser::KLDictionaryBrowser(MyDocument *document, Kind kind, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_kind(std::move(kind))
{
}

KLDictionaryBrowser::~KLDictionaryBrowser() = default;

MyDocument *KLDictionaryBrowser::document() const
{
    return m_document;
}

bool KLDictionaryBrowser::beginsWith() const
{
    // The mode is kept in the user defaults and not in this object, so browsers with the same
    // setting key share it.
    return KLUserDefaults::standardUserDefaults().boolForKey(m_kind.searchModeSetting);
}

void KLDictionaryBrowser::setBeginsWith(bool beginsWith)
{
    KLUserDefaults::standardUserDefaults().setBool(beginsWith, m_kind.searchModeSetting);
}

void KLDictionaryBrowser::searchFieldMenu(int tag)
{
    // The mode is stored first because recherche() reads it back through searchCriteria().
    setBeginsWith(tag != 0);
    recherche();
}

void KLDictionaryBrowser::setOrder(KLDictionarySearch::OrderBy orderBy, bool descending)
{
    // Takes effect at the next recherche(); the present list keeps its order until then.
    m_orderBy = orderBy;
    m_descending = descending;
}

KLDictionarySearch KLDictionaryBrowser::searchCriteria() const
{
    KLDictionarySearch search;
    // A text that folds to nothing leaves search.texte as constructed, so an empty field sets no
    // text condition here.
    const QString form = searchForm(m_searchText);
    if (!form.isEmpty())
        search.texte = form;
    search.typeRecherche = beginsWith() ? 1 : 0;
    search.showVariantes = true;
    search.onlyNonUsed = m_onlyNonUsed;
    search.orderBy = m_orderBy;
    search.descending = m_descending;
    search.emptyTextsLast = true;
    return search;
}

void KLDictionaryBrowser::recherche()
{
    // Read before the list changes, since selectedID() looks the row up in the present list.
    qint64 kept = selectedID();
    // An identifier waiting in m_codeIDNew wins over the old selection, for this one search only.
    // If the text or the filter leaves it out of the result, the first row is selected instead.
    if (m_codeIDNew != 0) {
        kept = m_codeIDNew;
        m_codeIDNew = 0;
    }
    QList<qint64> found;
    if (m_document)
        found
            = KLRequeteDictionnaires(m_document).arrayCodeIDWithParams(m_kind.dictionnaire, searchCriteria());
    m_identifiers = found;
    // Listeners of searchDone() see the new list with nothing selected; the row is set afterwards
    // and selectionChanged() is sent even when the same entry is kept. If entry 42 moves from row
    // 5 to row 2, the selection becomes 2; if it is no longer found, 0; if the list is empty, it
    // stays at -1.
    m_selectedRow = -1;
    emit searchDone();
    if (!m_identifiers.isEmpty()) {
        const int row = rowOf(kept);
        m_selectedRow = row >= 0 ? row : 0;
    }
    emit selectionChanged();
}

qint64 KLDictionaryBrowser::identifierAt(int row) const
{
    return row >= 0 && row < m_identifiers.size() ? m_identifiers.at(row) : 0;
}

int KLDictionaryBrowser::rowOf(qint64 codeID) const
{
    // 0 is what selectedID() gives when no row is selected, so it is answered without a look-up.
    return codeID == 0 ? -1 : int(m_identifiers.indexOf(codeID));
}

qint64 KLDictionaryBrowser::selectedID() const
{
    return identifierAt(m_selectedRow);
}

void KLDictionaryBrowser::selectRow(int row)
{
    // A row outside the list means no selection. It becomes -1 before the comparison below, so
    // clearing the selection twice sends one signal.
    if (row < 0 || row >= m_identifiers.size())
        row = -1;
    if (row == m_selectedRow)
        return;
    m_selectedRow = row;
    emit selectionChanged();
}

qint64 KLDictionaryBrowser::totalCount() const
{
    return m_document ? KLRequete(m_document).nbEltsInTable(m_kind.table) : 0;
}

QString KLDictionaryBrowser::strXxxOnXxx() const
{
    // Rows found over all records of the table: 12 matches among 340 read "12/340". The total
    // ignores the search and is asked for at each call.
    return QStringLiteral("%1/%2").arg(rowCount()).arg(totalCount());
}

bool KLDictionaryBrowser::acceptsNotification(const KLNotification &notification) const
{
    // While lockMaj() is set the notification is dropped, not kept for later, so the list stays as
    // it was until another search.
    if (!m_document || m_document->lockMaj())
        return false;
    // A notification that carries a URL is meant for that document alone; one without a URL is
    // accepted whatever the document.
    if (notification.userInfo.contains(KLDOCUMENT_URL) && notification.documentURL() != m_document->fileURL())
        return false;
    return true;
}

bool KLDictionaryBrowser::databaseChanged(const KLNotification &notification)
{
    if (!acceptsNotification(notification))
        return false;
    recherche();
    return true;
}

QList<KLDictionaryEntry> KLDictionaryBrowser::loadEntries(const QList<qint64> &codeIDs) const
{
    // Gives one entry per identifier, in the order given. A missing record keeps its place as the
    // entry loadEntry() returns for it, so positions match those of codeIDs.
    QList<KLDictionaryEntry> entries;
    entries.reserve(codeIDs.size());
    for (qint64 codeID : codeIDs)
        entries << loadEntry(codeID);
    return entries;
}

QList<KLDictionaryColumn> KLDictionaryBrowser::columns() const
{
    using O = KLDictionarySearch::OrderBy;
    // Subclasses take this list and change its last item by position, so the text column has to
    // stay last.
    return { { QStringLiteral("iconVariante"), {}, O::Variante, 22 },
        { QStringLiteral("iconNote"), {}, O::Note, 22 }, { QStringLiteral("iconMedia"), {}, O::Media, 22 },
        { QString(), {}, O::Texte, 200 } };
}

QString KLDictionaryBrowser::searchForm(const QString &text) const
{
    return KLStringCat::upperCaseNoDiacritic(text);
}

QList<qint64> KLDictionaryBrowser::utilisations(qint64 codeID) const
{
    if (!m_document || codeID <= 0)
        return {};
    return KLRequeteDictionnaires(m_document).utilisations(m_kind.dictionnaire, codeID);
}

QList<double> KLDictionaryBrowser::statistique(qint64 codeID) const
{
    if (!m_document || codeID <= 0)
        return {};
    return KLRequeteDictionnaires(m_document).getStatistique(m_kind.dictionnaire, codeID);
}

qint64 KLDictionaryBrowser::usesCount(qint64 codeID) const
{
    // Builds the whole list just for its size; the surname and first-name browsers override this
    // with a count of bearers.
    return utilisations(codeID).size();
}

int KLDictionaryBrowser::neighbourAfterRemoval(int row, int count)
{
    // Rows are those of the list before the removal. Of 10 rows, removing row 4 gives 3, and
    // removing row 0 gives 1, the entry that moves up to row 0 afterwards. A single row leaves no
    // neighbour, hence -1.
    if (row < 0 || row >= count)
        return -1;
    if (row > 0)
        return row - 1;
    return count > 1 ? 1 : -1;
}

namespace
{

// Sources and media have no variant groups: there is no group to leave.
bool hasGroups(KLDictionnaire dictionnaire)
{
    return dictionnaire != KLDictionnaire::Sources && dictionnaire != KLDictionnaire::Medias;
}

} // namespace

KLDictionaryBrowser::Removal KLDictionaryBrowser::removeEntry(qint64 codeID)
{
    // loadEntry() returns a default entry when there is no such record, so comparing the codeID
    // tests that it exists.
    if (!m_document || codeID <= 0 || loadEntry(codeID).codeID != codeID)
        return Removal::Failed;
    // Uses block the removal only in dictionaries that ask for it; InUse lets the caller tell this
    // case from a failure.
    if (removalRefusedInUse() && usesCount(codeID) > 0)
        return Removal::InUse;
    // The document's lock before the connection's, as the deletions take them.
    QMutexLocker documentLock(&m_document->documentLock());
    KLRequeteDictionnaires requete(m_document);
    // Declared after the lock, the transaction object is destroyed before it, so on each return
    // path it ends while the document is still locked.
    KLTransaction tx(requete.connection());
    if (!tx)
        return Removal::Failed;
    // The entry leaves its group while its record still exists. Both steps share the transaction,
    // so the change to the group and the deletion are committed together.
    if (hasGroups(m_kind.dictionnaire) && !requete.leaveGroup(m_kind.dictionnaire, codeID))
        return Removal::Failed;
    if (!deleteEntry(codeID).ok())
        return Removal::Failed;
    return tx.commit() ? Removal::Removed : Removal::Failed;
}

QList<qint64> KLDictionaryBrowser::replaceCandidates(qint64 currentID, const QString &text) const
{
    if (!m_document)
        return {};
    KLDictionarySearch search;
    const QString form = searchForm(text);
    if (!form.isEmpty())
        search.texte = form;
    // The user's begins-with setting is not consulted here: candidates are searched in mode 0, the
    // one searchCriteria() uses when that setting is off.
    search.typeRecherche = 0;
    search.orderBy = KLDictionarySearch::OrderBy::Texte;
    const QList<qint64> found
        = KLRequeteDictionnaires(m_document).arrayCodeIDWithParams(m_kind.dictionnaire, search);
    QList<qint64> candidates;
    QList<qint64> others;
    for (qint64 codeID : found)
        if (codeID != currentID)
            others << codeID;
    // Principals are left out because replaceEntry() would refuse them, and a codeID of 0 marks a
    // record that could not be loaded.
    for (const KLDictionaryEntry &entry : loadEntries(others))
        if (entry.codeID > 0 && !entry.isPrincipal())
            candidates << entry.codeID;
    return candidates;
}

KLResult<void> KLDictionaryBrowser::replaceEntry(qint64 oldID, qint64 newID)
{
    if (!m_document || oldID <= 0 || newID <= 0 || oldID == newID)
        return failure(QStringLiteral("replace %1 by %2").arg(oldID).arg(newID));
    // A principal is neither replaced nor a target: checked before the old
    // entry leaves its group, which could make either stand alone.
    const KLDictionaryEntry old = loadEntry(oldID);
    const KLDictionaryEntry target = loadEntry(newID);
    if (old.codeID != oldID || target.codeID != newID)
        return failure(QStringLiteral("replace %1 by %2: no such entry").arg(oldID).arg(newID));
    if (old.isPrincipal() || target.isPrincipal())
        return failure(QStringLiteral("replace %1 by %2: a principal").arg(oldID).arg(newID));
    // The document's lock before the connection's, as the deletions take them.
    QMutexLocker documentLock(&m_document->documentLock());
    KLRequeteDictionnaires requete(m_document);
    KLTransaction tx(requete.connection());
    if (!tx)
        return failure(QStringLiteral("no transaction"));
    if (hasGroups(m_kind.dictionnaire) && !requete.leaveGroup(m_kind.dictionnaire, oldID))
        return failure(QStringLiteral("leave group %1").arg(oldID));
    // The hook moves the uses and also deletes the old entry, so no deleteEntry() follows. Its own
    // error is passed on in place of a general one.
    KLResult<void> moved = replaceUses(oldID, newID);
    if (!moved.ok())
        return moved;
    if (!tx.commit())
        return failure(QStringLiteral("commit"));
    return {};
}

QList<qint64> KLDictionaryBrowser::variantCandidates(
    qint64 currentID, const QString &text, bool beginsWith) const
{
    if (!m_document)
        return {};
    return KLRequeteDictionnaires(m_document)
        .arrayCodeIDNoVariantes(m_kind.dictionnaire, currentID, searchForm(text), beginsWith ? 1 : 0);
}

QList<KLDictionaryEntry> KLDictionaryBrowser::variantes(const KLDictionaryEntry &current) const
{
    QList<KLDictionaryEntry> list;
    // A rattachement of 0 means that the entry belongs to no group.
    if (!m_document || current.rattachement == 0)
        return list;
    const QList<qint64> members
        = KLRequeteDictionnaires(m_document).arrayCodeIDVariantes(m_kind.dictionnaire, current.rattachement);
    // The principal is dropped from the members, so the result holds variants only, without
    // records that failed to load.
    for (const KLDictionaryEntry &entry : loadEntries(members))
        if (entry.codeID > 0 && !entry.isPrincipal())
            list << entry;
    return list;
}

QString KLDictionaryBrowser::principalCaption(const KLDictionaryEntry &current) const
{
    // The rattachement of a variant is the identifier of its principal: entry 7 with rattachement
    // 3 shows the principal text of entry 3.
    if (current.isVariante())
        return loadEntry(current.rattachement).principalText;
    return current.display;
}

KLResult<void> KLDictionaryBrowser::addVariante(qint64 currentID, qint64 chosenID)
{
    if (!m_document || currentID <= 0 || chosenID <= 0 || currentID == chosenID)
        return failure(QStringLiteral("variant %1 of %2").arg(chosenID).arg(currentID));
    // The document's lock before the connection's, as the deletions take them.
    QMutexLocker documentLock(&m_document->documentLock());
    KLRequeteDictionnaires requete(m_document);
    KLTransaction tx(requete.connection());
    if (!tx)
        return failure(QStringLiteral("no transaction"));
    // The current entry goes first, with the group it has at this point, 0 when it stands alone,
    // so that there is a group for the chosen one to join.
    KLResult<void> lead
        = requete.addVariante(m_kind.dictionnaire, currentID, loadEntry(currentID).rattachement);
    if (!lead.ok())
        return lead;
    // Read again, because the call above may have changed the group of the current entry. With the
    // value from before, a current entry that stood alone would pass 0 here instead of its new
    // group.
    const qint64 groupe = loadEntry(currentID).rattachement;
    KLResult<void> join = requete.addVariante(m_kind.dictionnaire, chosenID, groupe);
    if (!join.ok())
        return join;
    if (!tx.commit())
        return failure(QStringLiteral("commit"));
    return {};
}

KLResult<void> KLDictionaryBrowser::removeVariante(qint64 codeID)
{
    if (!m_document)
        return failure(QStringLiteral("no document"));
    // The group is read from the entry at this moment and not taken from the caller, who could
    // hold an older value.
    return KLRequeteDictionnaires(m_document)
        .removeVariante(m_kind.dictionnaire, codeID, loadEntry(codeID).rattachement);
}

KLResult<void> KLDictionaryBrowser::removeGroupOfVariantes(qint64 groupe)
{
    if (!m_document)
        return failure(QStringLiteral("no document"));
    return KLRequeteDictionnaires(m_document).removeGroupOfVariantes(m_kind.dictionnaire, groupe);
}

KLResult<void> KLDictionaryBrowser::removeAllVariantes()
{
    if (!m_document)
        return failure(QStringLiteral("no document"));
    return KLRequeteDictionnaires(m_document).removeAllVariantes(m_kind.dictionnaire);
}

QList<qint64> KLDictionaryBrowser::arrayUnused() const
{
    return m_document ? KLRequeteDictionnaires(m_document).arrayUnused(m_kind.dictionnaire)
                      : QList<qint64> {};
}

KLResult<qint64> KLDictionaryBrowser::deleteUnused()
{
    if (!m_document)
        return klError(KLErrorCode::RecordNoDocument);
    return KLRequeteDictionnaires(m_document).deleteUnused(m_kind.dictionnaire);
}

// --- Paged dictionaries -------------------------------------------------------------

KLDictionaryEntry KLPagedDictionaryBrowser::loadEntry(qint64 codeID) const
{
    if (codeID <= 0)
        return {};
    // The base loadEntries() calls loadEntry(), and this does the reverse. The paged class
    // therefore needs its own loadEntries(): without it the two would call each other without end.
    return loadEntries({ codeID }).value(0);
}

KLDictionaryEntry KLPagedDictionaryBrowser::rowEntry(const KLDictionaryPageRow &row)
{
    // Copies only what the dictionaries have in common. The texts stay unset, for entryFromRow()
    // to fill in each subclass.
    KLDictionaryEntry entry;
    entry.codeID = row.codeID;
    entry.rattachement = row.rattachement;
    entry.hasNote = row.hasNote;
    entry.hasNotePrivee = row.hasNotePrivee;
    entry.hasMedia = row.hasMedia;
    entry.hasMediaPrive = row.hasMediaPrive;
    return entry;
}

QList<KLDictionaryEntry> KLPagedDictionaryBrowser::loadEntries(const QList<qint64> &codeIDs) const
{
    QList<KLDictionaryEntry> entries;
    if (!document() || codeIDs.isEmpty())
        return entries;
    // The rows are indexed by identifier first, so the order in which pageRows() returns them does
    // not matter.
    QHash<qint64, KLDictionaryEntry> byID;
    for (const KLDictionaryPageRow &row :
        KLRequeteDictionnaires(document()).pageRows(dictionnaire(), codeIDs))
        byID.insert(row.codeID, entryFromRow(row));
    entries.reserve(codeIDs.size());
    // Follows codeIDs and not the rows read, so the result has the same length and order as the
    // request. For 5, 9, 5 with no record 9, it holds entry 5, a default entry and entry 5 again.
    for (const qint64 codeID : codeIDs)
        entries << byID.value(codeID);
    return entries;
}
