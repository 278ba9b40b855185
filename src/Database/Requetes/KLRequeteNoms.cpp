/*
 * Finds, saves and deletes the surnames in Noms, the first names in Prenoms and the links in
 * LiensPrenoms that tie first names to individuals. codeIDNom and codeIDPrenom turn a text into
 * the identifier of its entry, creating the entry when the file has none. Work that needs several
 * statements to hold together takes the document lock, then opens a KLTransaction, and reaches
 * commit() only once the steps before it have succeeded. Repeated reads are spared by two memos
 * per document and by a KLPrenomsCache alive on the thread, so code that changes a first name must
 * make the memories that hold it forget it.
 */
#include "Database/Requetes/KLRequeteNoms.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLSharedData.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLLienPrenom.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Database/Requetes/KLRequeteNotes.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLMutableDictionaryCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QMutexLocker>
#include <QThread>

namespace
{

using KLRecordAccess::noDocument;
using KLRecordAccess::writeFailed;

// dissolveGroupOfTwo pastes the table name into its SQL with arg(), since a table name cannot be a
// bound value; it must stay a constant of the program and not come from data.
const QString nomsTable = QStringLiteral("Noms");
const QString prenomsTable = QStringLiteral("Prenoms");
const QString liensPrenomsTable = QStringLiteral("LiensPrenoms");

using KLRecordAccess::id;

// The lookup of a first name by its text: the indexed search form narrows
// the rows, the text compared without regard to the case of A to Z (as
// SQLite's NOCASE does) decides.
const QString prenomByText
    = QStringLiteral("SELECT CodeID FROM Prenoms WHERE PrenomUCD = ? AND Prenom = ? COLLATE NOCASE "
                     "ORDER BY CodeID LIMIT 1");

// The lookup of a surname entry by the sort form of the surname, in the
// form it is saved in. A missing surname is looked up by the sort form of
// its text in every language, so that a file keeps one entry for it
// whatever language the program ran in when the entry was made; the oldest
// entry serves.
struct NomLookup {
    // The statement holds one question mark for each element of values, in the same order.
    QString sql;
    QVariantList values;
};

// Changes the surname it is given as well as building the query: the text is normalised, and a
// missing surname ends up with the text of the current language. Callers rely on this, since
// codeIDNom saves that same object when the query finds nothing.
NomLookup nomLookup(KLNom &nom)
{
    nom.normaliseNom();
    if (!nom.isSansNom())
        return { QStringLiteral("SELECT CodeID FROM Noms WHERE NomTri = ? ORDER BY CodeID LIMIT 1"),
            { nom.sortedString() } };
    NomLookup lookup;
    QStringList marks;
    // One mark and one value are added per language, so three texts give "IN (?, ?, ?)" with three
    // bound sort forms. The sort form is taken from a scratch KLNom so that it is computed the way
    // a saved surname's is.
    for (const QString &text : KLNom::textesSansNom()) {
        KLNom sansNom;
        sansNom.setNom(text);
        lookup.values << sansNom.sortedString();
        marks << QStringLiteral("?");
    }
    lookup.sql = QStringLiteral("SELECT CodeID FROM Noms WHERE NomTri IN (%1) ORDER BY CodeID LIMIT 1")
                     .arg(marks.join(QLatin1String(", ")));
    // A new entry takes the text of the language the program runs in.
    nom.setNom(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SANS_NOM")));
    return lookup;
}

// Texts of a document's file read so far, kept by the document's own thread
// until the file changes (KLDatabaseHasChanged, whoever posts it) or the
// code that writes them forgets them.
template <class Memo> class KLDocumentMemo
{
public:
    using Cases = Memo;

    // The memo of the document, none on another thread than its own.
    static Memo *of(MyDocument *document)
    {
        // The map of memos has no lock, so work on a document from another thread gets no memo and
        // has to read the database instead.
        if (!document || QThread::currentThread() != document->thread())
            return nullptr;
        auto known = s_memos.find(document);
        if (known != s_memos.end())
            return &*known;
        // Reached once per document, when its memo is first made. The observer clears the memo but
        // leaves it in the map; removing it there would make the next call register a second
        // observer.
        auto forget = [document](const KLNotification &) { KLDocumentMemo::forget(document); };
        KLNotificationCenter::defaultCenter().addObserver(document, KLDatabaseHasChanged, nullptr, forget);
        // The map is keyed by address. Without this removal, a later document allocated at the
        // same address would be answered with the texts of the destroyed one.
        QObject::connect(document, &QObject::destroyed, [document] { s_memos.remove(document); });
        // The pointer leads into a QHash, which may move its values when another document's memo
        // is inserted, so it should be fetched again for each use and not stored.
        return &*s_memos.insert(document, {});
    }
    // Does nothing on a thread other than the document's: a write made there empties the memo only
    // when forget runs on the document's own thread.
    static void forget(MyDocument *document)
    {
        if (!document || QThread::currentThread() != document->thread())
            return;
        auto known = s_memos.find(document);
        if (known != s_memos.end())
            known->clear();
    }

private:
    // A static of the template, so each Memo type has its own map, with its own observer for each
    // document: forgetting the first-name spellings leaves the surnames read in place.
    static inline QHash<const MyDocument *, Memo> s_memos;
};

// The stored spellings of first names found so far, by word (none when the
// dictionary lacks the word): a name is formatted word by word at every
// display. Forgotten too when a first name is written.
using KLPrenomCases = KLDocumentMemo<QHash<QString, std::optional<KLRequeteNoms::PrenomCase>>>;

// The surname entries read so far, by identifier: every person shown reads
// its surname. They hold while the connection they were read on has
// written nothing since (its count of changes is the one they were read
// at), and are neither used nor kept while it holds writes not yet
// committed, which a rollback could take back.
struct KLNomsLus {
    // Compared by address only, to tell whether the entries come from the connection now in use.
    const KLDatabase *connection = nullptr;
    qint64 changes = -1;
    QHash<qint64, KLNom> noms;

    void clear()
    {
        // A null connection differs from the non-null one that of() compares it with, so the next
        // call starts afresh whatever the value left in changes.
        connection = nullptr;
        noms.clear();
    }
    // The entries valid on that connection now, none while it writes.
    static QHash<qint64, KLNom> *of(MyDocument *document, const KLDatabase *db)
    {
        KLNomsLus *lus = db ? KLDocumentMemo<KLNomsLus>::of(document) : nullptr;
        // With writes pending, loadNom gets no hash: it reads the row itself and keeps nothing, so
        // a value that a rollback would undo never enters the memo.
        if (!lus || db->hasPendingWrites())
            return nullptr;
        const qint64 now = db->totalChanges();
        // One mismatch drops all entries, not just the changed one. Entries read at a count of 120
        // are served while it stays 120; a single row written makes it 121, and the next read
        // starts with an empty hash. The size limit bounds memory in the same way.
        if (lus->connection != db || lus->changes != now || lus->noms.size() >= 50000) {
            lus->clear();
            lus->connection = db;
            lus->changes = now;
        }
        return &lus->noms;
    }
};

} // namespace

// --- First-name cache of a bulk piece of work -------------------------------------------

namespace
{
// The innermost cache alive on this thread. Being thread_local, it is not seen by work running on
// other threads and needs no lock.
thread_local KLPrenomsCache *t_prenomsCache = nullptr;
} // namespace

// Caches nest: the new one becomes current and remembers the one it covers, which the destructor
// puts back. They must therefore be destroyed in the reverse order of their creation, on the
// thread that created them, as local variables are.
KLPrenomsCache::KLPrenomsCache(MyDocument *document)
    : m_document(document)
    , m_outer(t_prenomsCache)
{
    t_prenomsCache = this;
}

KLPrenomsCache::~KLPrenomsCache()
{
    t_prenomsCache = m_outer;
}

// Looks at the innermost cache only. If a cache for one document is opened inside that of another,
// the outer document gets no cache until the inner one is destroyed.
KLPrenomsCache *KLPrenomsCache::current(const MyDocument *document)
{
    KLPrenomsCache *cache = t_prenomsCache;
    return cache && document && cache->m_document == document ? cache : nullptr;
}

// Folds A to Z and nothing else, so that two texts share a key exactly when SQLite's NOCASE finds
// them equal: 'M' (77) becomes 'm' (109), while an accented capital stays as it is. A wider
// folding would make the cache answer with an entry that the query in prenomByText holds to be a
// different first name.
QString KLPrenomsCache::key(const QString &prenom)
{
    QString folded = prenom;
    for (QChar &c : folded) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return folded;
}

// Fills two hashes that must stay in step: from the folded text to the entry, and from the
// identifier back to the folded text. The second lets forget() find an entry whose text has
// changed since.
void KLPrenomsCache::remember(const QString &prenom, qint64 codeID, qint64 sexeDefaut)
{
    const QString k = key(prenom);
    m_entries.insert(k, Entry { codeID, sexeDefaut });
    m_keys.insert(codeID, k);
}

void KLPrenomsCache::forget(qint64 codeID)
{
    const auto found = m_keys.constFind(codeID);
    if (found == m_keys.constEnd())
        return;
    // The key is read through the iterator into m_keys, so the entry has to go before the iterator
    // is erased.
    m_entries.remove(*found);
    m_keys.erase(found);
}

KLRequeteNoms::KLRequeteNoms(MyDocument *document)
    : KLRequete(document)
{
}

KLRequeteNoms::KLRequeteNoms(std::shared_ptr<KLDatabase> connection)
    : KLRequete(std::move(connection))
{
}

QList<qint64> KLRequeteNoms::codeIDs(const QString &sql, const QVariantList &values)
{
    return KLRecordAccess::codeIDs(connection(), sql, values);
}

// Keeps "no such row" (the value 0) apart from "the query failed" (an error). The methods that
// create an entry need the difference: taking a failed read for an absent entry would lead them to
// insert a second one.
KLResult<qint64> KLRequeteNoms::lookup(const QString &sql, const QVariantList &values)
{
    const auto db = connection();
    if (!db)
        return noDocument();
    auto rs = db->executeQuery(sql, values);
    if (!rs)
        return writeFailed(db, QStringLiteral("lookup"));
    return rs->next() ? rs->longLongIntForColumnIndex(0) : qint64(0);
}

// Stops at the first failure, leaving the notes untouched if the media links could not be deleted.
// Its callers run it inside a transaction and do not commit when it returns false.
bool KLRequeteNoms::deleteAttachments(qint64 ownerID)
{
    return KLRequeteMedias(mainDocument()).deleteLiensMediaForProprietaireID(ownerID)
        && KLRequeteNotes(mainDocument()).deleteNoteForProprietaireID(ownerID);
}

// A group is the rows of a table sharing one Rattachement above 0. When the entry about to go
// belongs to a group of two, the other would be left alone in it, so both are set to 0; a group of
// three keeps its number. Call it before the entry is deleted, as the inner SELECT reads the group
// from that entry's row.
bool KLRequeteNoms::dissolveGroupOfTwo(const QString &table, qint64 codeID)
{
    const auto db = connection();
    // The table name is the program's own.
    auto rs = db->executeQuery(QStringLiteral("SELECT COUNT(), Rattachement FROM %1 WHERE Rattachement IN "
                                              "(SELECT Rattachement FROM %1 WHERE CodeID = ?)")
                                   .arg(table),
        { id(codeID) });
    qint64 count = 0;
    qint64 group = 0;
    if (rs && rs->next()) {
        count = rs->longLongIntForColumnIndex(0);
        group = rs->longLongIntForColumnIndex(1);
    }
    // Lets go of the result set before the same table is updated.
    rs.reset();
    // The test on group matters because rows outside any group share the value 0: with exactly two
    // of them in the table, the count would be 2 without there being a group.
    if (count == 2 && group > 0)
        return executeSQL(QStringLiteral("UPDATE %1 SET Rattachement = 0 WHERE Rattachement = ?").arg(table),
            { id(group) });
    return true;
}

// --- Surnames -------------------------------------------------------------------------

namespace
{

// fillNom reads these columns by position, from Nom at 3 to UppercaseByUser at 7, and loadNoms
// reads the first three itself. A column added anywhere but at the end shifts the indexes in both.
const QString nomColumns = QStringLiteral("SELECT CodeID, DateCreation, DateModification, Nom, NomTri, "
                                          "NomUCD, Rattachement, UppercaseByUser FROM Noms ");

void fillNom(KLNom &nom, const KLResultSet &rs)
{
    nom.setNom(rs.stringForColumnIndex(3));
    nom.setNomTri(rs.stringForColumnIndex(4));
    nom.setNomUCD(rs.stringForColumnIndex(5));
    nom.setRattachement(rs.longLongIntForColumnIndex(6));
    nom.setUppercaseByUser(rs.boolForColumnIndex(7));
}

} // namespace

// Served from the memo of surnames when it may be used, otherwise read from the table. No write
// has to clear that memo explicitly, because KLNomsLus::of compares the connection's count of
// changes at each call.
bool KLRequeteNoms::loadNom(KLNom &nom, qint64 codeID)
{
    const auto db = connection();
    QHash<qint64, KLNom> *lus = KLNomsLus::of(mainDocument(), db.get());
    if (lus) {
        const auto known = lus->constFind(codeID);
        if (known != lus->constEnd()) {
            nom = *known;
            return true;
        }
    }
    const bool loaded = KLRecordAccess::loadRecordRow(db, nom,
        nomColumns + QStringLiteral("WHERE CodeID = ?"), codeID, [&](KLResultSet &rs) { fillNom(nom, rs); });
    // A row read while the connection reports an error is returned to the caller but not kept, as
    // it would then be served again and again.
    if (lus && loaded && !db->hadError())
        lus->insert(codeID, nom);
    return loaded;
}

// Reads many surnames in one query, without the memo. The result follows CodeID and not the order
// of the list; an identifier without a row is left out and one given twice comes back once, so
// callers should match by codeID and not by position.
QList<KLNom> KLRequeteNoms::loadNoms(const QList<qint64> &codeIDs)
{
    const auto db = connection();
    if (!db || codeIDs.isEmpty())
        return {};
    // The whole list travels as one bound value that json_each splits into rows, so its length
    // does not run into SQLite's limit on the number of bound parameters.
    auto rs = db->executeQuery(
        nomColumns + QStringLiteral("WHERE CodeID IN (SELECT value FROM json_each(?)) ORDER BY CodeID"),
        { KLRequeteEvenements::boundIdList(codeIDs) });
    QList<KLNom> noms;
    while (rs && rs->next()) {
        KLNom nom(mainDocument());
        // The rows do not pass through loadRecordRow here, so the identifier, the dates and the
        // stored mark are set by hand.
        nom.setCodeID(rs->longLongIntForColumnIndex(0));
        nom.setDateCreation(rs->stringForColumnIndex(1));
        nom.setDateModification(rs->stringForColumnIndex(2));
        fillNom(nom, *rs);
        nom.setStored(true);
        noms.append(nom);
    }
    return noms;
}

// Writes the surname's own row only. The copy of the sort form held by the individuals in
// Individus is left alone; saveNomAndBearers updates both. The unnamed flag is not used.
KLResult<void> KLRequeteNoms::saveNom(KLNom &nom, bool)
{
    const auto saved = KLRecordAccess::saveRecordRow(
        *this, nom, nomsTable, KLRecord::SaveMode::Normal, { .columns = [&](QVariantMap &d, bool) {
            using KLMutableDictionaryCat::setSQLValue;
            setSQLValue(d, nom.nom(), QStringLiteral("Nom"));
            setSQLValue(d, nom.nomTri(), QStringLiteral("NomTri"));
            setSQLValue(d, nom.nomUCD(), QStringLiteral("NomUCD"));
            setSQLValue(d, int(nom.uppercaseByUser()), QStringLiteral("UppercaseByUser"));
            setSQLValue(d, id(nom.rattachement()), QStringLiteral("Rattachement"));
        } });
    if (!saved)
        return saved.error();
    return {};
}

// Saves the surname and carries its sort form to its bearers as one unit. The save comes first
// because nameHasChanged selects the bearers by the surname's codeID, which a new surname only has
// once it is saved.
KLResult<void> KLRequeteNoms::saveNomAndBearers(KLNom &nom)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    const qint64 formerID = nom.codeID();
    // A failure puts back the identifier the object came with. If a new surname with code 0
    // received 57 from the insert and the transaction then failed, keeping 57 would make the
    // object point to a row that is not in the file.
    auto fail = [&](KLError error) -> KLResult<void> {
        nom.setCodeID(formerID);
        return error;
    };
    if (auto saved = saveNom(nom, false); !saved)
        return fail(saved.error());
    if (auto bearers = nameHasChanged(nom); !bearers)
        return fail(bearers.error());
    if (!tx.commit())
        return fail(writeFailed(db, QStringLiteral("commit")));
    return {};
}

QStringList KLRequeteNoms::listeParticules() const
{
    return KLNom::listeParticules();
}

// Creates no row, yet may change the object passed in, as nomLookup normalises its text. Returns 0
// when the file has no such surname.
qint64 KLRequeteNoms::codeIDNomWithoutCreation(KLNom &nom)
{
    // The form the save gives it, so that a surname typed with blanks at
    // its ends finds the entry it was saved as.
    const NomLookup query = nomLookup(nom);
    return KLRecordAccess::firstCodeID(connection(), query.sql, query.values);
}

// The lock covers the lookup and the save, so that two threads asking for the same new surname do
// not both find nothing and both insert it. When an entry is found only its identifier is
// returned: the object is neither loaded from it nor given its codeID.
KLResult<qint64> KLRequeteNoms::codeIDNom(KLNom &nom)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    const NomLookup query = nomLookup(nom);
    const auto found = lookup(query.sql, query.values);
    if (!found || found.value() != 0)
        return found;
    if (auto saved = nom.saveNom(); !saved)
        return saved.error();
    return nom.codeID();
}

// Individus holds its own copy of the surname's sort form, which has to be rewritten whenever the
// surname changes. Opens no transaction itself; saveNomAndBearers provides one.
KLResult<void> KLRequeteNoms::nameHasChanged(KLNom &nom)
{
    if (!connection())
        return noDocument();
    if (!executeSQL(QStringLiteral("UPDATE Individus SET NomTri = ? WHERE CodeNom = ?"),
            { nom.sortedString(), id(nom.codeID()) }))
        return writeFailed(connection(), QStringLiteral("bearers of the surname"));
    return {};
}

// Deletes without looking for bearers; deleteNomSansPorteur is the form that checks first. The
// group is dissolved before the row goes, since the group number is read from that row.
KLResult<void> KLRequeteNoms::deleteNom(qint64 codeID)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx || !dissolveGroupOfTwo(nomsTable, codeID) || !deleteAttachments(codeID)
        || !executeSQL(QStringLiteral("DELETE FROM Noms WHERE CodeID = ?"), { id(codeID) }) || !tx.commit())
        return writeFailed(db, QStringLiteral("surname deletion"));
    return {};
}

KLResult<void> KLRequeteNoms::deleteNomSansPorteur(qint64 codeID)
{
    return deleteUnused(QStringLiteral("SELECT COUNT() FROM Individus WHERE CodeNom = ?"), codeID,
        QStringLiteral("bearers of the surname"), [this, codeID] { return deleteNom(codeID); });
}

// --- First names ----------------------------------------------------------------------

bool KLRequeteNoms::loadPrenom(KLPrenom &prenom, qint64 codeID)
{
    // The callback reads by position from index 3, after the identifier and the two dates, so the
    // SELECT and the indexes must change together.
    return KLRecordAccess::loadRecordRow(connection(), prenom,
        QStringLiteral("SELECT CodeID, DateCreation, DateModification, Prenom, PrenomUCD, SexeDefaut, "
                       "Rattachement, UppercaseByUser FROM Prenoms WHERE CodeID = ?"),
        codeID, [&](KLResultSet &rs) {
            prenom.setPrenom(rs.stringForColumnIndex(3));
            prenom.setPrenomUCD(rs.stringForColumnIndex(4));
            prenom.setSexeDefaut(rs.longLongIntForColumnIndex(5));
            prenom.setRattachement(rs.longLongIntForColumnIndex(6));
            prenom.setUppercaseByUser(rs.boolForColumnIndex(7));
        });
}

KLResult<void> KLRequeteNoms::savePrenom(KLPrenom &prenom)
{
    // Both memories are dropped before the write. Should the save fail, the only cost is reading
    // the word again, whereas forgetting afterwards could be missed on the error path.
    KLPrenomCases::forget(mainDocument());
    // The row may change its text: the lookup that saves it remembers it again.
    if (KLPrenomsCache *cache = KLPrenomsCache::current(mainDocument()))
        cache->forget(prenom.codeID());
    const auto saved = KLRecordAccess::saveRecordRow(
        *this, prenom, prenomsTable, KLRecord::SaveMode::Normal, { .columns = [&](QVariantMap &d, bool) {
            using KLMutableDictionaryCat::setSQLValue;
            setSQLValue(d, prenom.prenom(), QStringLiteral("Prenom"));
            setSQLValue(d, prenom.prenomUCD(), QStringLiteral("PrenomUCD"));
            setSQLValue(d, id(prenom.sexeDefaut()), QStringLiteral("SexeDefaut"));
            setSQLValue(d, id(prenom.rattachement()), QStringLiteral("Rattachement"));
            setSQLValue(d, int(prenom.uppercaseByUser()), QStringLiteral("UppercaseByUser"));
        } });
    if (!saved)
        return saved.error();
    return {};
}

qint64 KLRequeteNoms::nbUtilisationsPrenom(qint64 codeID)
{
    // firstCodeID serves here to read the count, which is the first column of the single row
    // returned.
    return KLRecordAccess::firstCodeID(connection(),
        QStringLiteral("SELECT COUNT() FROM LiensPrenoms WHERE XrefPrenom = ?"), { id(codeID) });
}

// Returns 0 for an empty text or an unknown one. "MARIE" finds "Marie", but "élise" does not find
// "Élise", since NOCASE leaves accented letters as they are.
qint64 KLRequeteNoms::codeIDPrenomWithoutCreation(const KLPrenom &prenom)
{
    if (prenom.prenom().isEmpty())
        return 0;
    return KLRecordAccess::firstCodeID(
        connection(), prenomByText, { KLStringCat::upperCaseNoDiacritic(prenom.prenom()), prenom.prenom() });
}

// An empty result means that the word is not in the dictionary or could not be read. The memo is
// keyed by the word exactly as written, so "Marie" and "MARIE" take two places in it even though
// both lead to the same row.
std::optional<KLRequeteNoms::PrenomCase> KLRequeteNoms::prenomCaseWithoutCreation(const QString &prenom)
{
    const auto db = connection();
    if (prenom.isEmpty() || !db)
        return std::nullopt;
    KLPrenomCases::Cases *cases = KLPrenomCases::of(mainDocument());
    if (cases) {
        const auto known = cases->constFind(prenom);
        // A known word may hold an empty optional: this is a remembered absence, returned as it is
        // without another query.
        if (known != cases->constEnd())
            return *known;
    }
    auto rs
        = db->executeQuery(QStringLiteral("SELECT Prenom, UppercaseByUser FROM Prenoms WHERE PrenomUCD = ? "
                                          "AND Prenom = ? COLLATE NOCASE ORDER BY CodeID LIMIT 1"),
            { KLStringCat::upperCaseNoDiacritic(prenom), prenom });
    if (!rs)
        return std::nullopt;
    std::optional<PrenomCase> found;
    if (rs->next())
        found = PrenomCase { rs->stringForColumnIndex(0), rs->boolForColumnIndex(1) };
    // A failed read is not remembered; the words of a file stay few, a list
    // that keeps growing starts again.
    if (cases && !db->hadError()) {
        if (cases->size() >= 50000)
            cases->clear();
        cases->insert(prenom, found);
    }
    return found;
}

// Finds the entry for the text or creates it, trying the bulk cache, then the table, then an
// insert. A SexeDefaut carried by the argument completes an existing entry that has none, but
// never replaces one already determined. The lock is held throughout, so that no other thread can
// insert the same text between the lookup and the save.
KLResult<qint64> KLRequeteNoms::codeIDPrenom(KLPrenom &prenom)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    if (prenom.prenom().isEmpty())
        return klError(KLErrorCode::RecordIncomplete, {}, QStringLiteral("a first name without text"));
    QMutexLocker documentLock(&document->documentLock());
    const qint64 suggested = prenom.sexeDefaut();
    KLPrenomsCache *cache = KLPrenomsCache::current(document);
    if (cache) {
        const auto known = cache->m_entries.constFind(KLPrenomsCache::key(prenom.prenom()));
        if (known != cache->m_entries.constEnd()) {
            // Copied on purpose: savePrenom below makes the cache forget this entry, after which
            // the iterator would no longer be valid while codeID is still needed.
            const KLPrenomsCache::Entry entry = *known;
            // The record is loaded only if there is a sex to add and the cached one is
            // undetermined; other hits cost no query. The stored row is then tested again, as it
            // may have been completed since it was cached.
            if (suggested != KLPrenom::kSexeIndetermine && entry.sexeDefaut == KLPrenom::kSexeIndetermine) {
                KLPrenom stored(entry.codeID, document);
                if (stored.isStored() && stored.sexeDefaut() == KLPrenom::kSexeIndetermine) {
                    stored.setSexeDefaut(suggested);
                    if (auto saved = stored.savePrenom(); !saved)
                        return saved.error();
                }
                // Puts back the entry that savePrenom has just removed from the cache, now with
                // the sex it holds in the file.
                if (stored.isStored())
                    cache->remember(stored.prenom(), entry.codeID, stored.sexeDefaut());
            }
            return entry.codeID;
        }
        // Counts the lookups that the cache could not answer and that go on to the file.
        ++cache->m_fileLookups;
    }
    const auto lookedUp
        = lookup(prenomByText, { KLStringCat::upperCaseNoDiacritic(prenom.prenom()), prenom.prenom() });
    if (!lookedUp)
        return lookedUp;
    const qint64 found = lookedUp.value();
    if (found != 0) {
        // Without a sex to add or a cache to feed, the identifier is enough and the record is not
        // loaded.
        if (suggested != KLPrenom::kSexeIndetermine || cache) {
            KLPrenom stored(found, document);
            if (suggested != KLPrenom::kSexeIndetermine && stored.isStored()
                && stored.sexeDefaut() == KLPrenom::kSexeIndetermine) {
                stored.setSexeDefaut(suggested);
                if (auto saved = stored.savePrenom(); !saved)
                    return saved.error();
            }
            if (cache && stored.isStored())
                cache->remember(prenom.prenom(), found, stored.sexeDefaut());
        }
        return found;
    }
    // The reference list is asked only for a new entry whose caller gave no sex, so a value given
    // by the caller takes precedence over it.
    if (suggested == KLPrenom::kSexeIndetermine) {
        if (const auto reference
            = KLSharedData::sharedData()->prenomFromBasePartageeWithString(prenom.prenom()))
            prenom.setSexeDefaut(reference->sexeDefaut);
    }
    if (auto saved = prenom.savePrenom(); !saved)
        return saved.error();
    // Comes after the save, which assigns the codeID and also clears the cache's entry for it.
    if (cache)
        cache->remember(prenom.prenom(), prenom.codeID(), prenom.sexeDefaut());
    return prenom.codeID();
}

// Matches on the search form alone, so it is looser than prenomByText and can answer from an entry
// spelled differently. The file goes first: if it has a row, its value is returned even when
// undetermined, and the reference list is asked only when there is no row. A failed read gives 0.
qint64 KLRequeteNoms::sexeOfPrenom(const QString &text)
{
    const auto db = connection();
    if (!db)
        return 0;
    const QString folded = KLStringCat::upperCaseNoDiacritic(text);
    auto rs = db->executeQuery(
        QStringLiteral("SELECT SexeDefaut FROM Prenoms WHERE PrenomUCD = ? ORDER BY CodeID LIMIT 1"),
        { folded });
    if (!rs)
        return 0;
    if (rs->next())
        return rs->longLongIntForColumnIndex(0);
    if (const auto reference = KLSharedData::sharedData()->prenomFromBasePartageeWithString(folded))
        return reference->sexeDefaut;
    return KLPrenom::kSexeIndetermine;
}

// Deletes the entry only if no link uses it; deletePrenomUtilise removes it along with its links.
KLResult<void> KLRequeteNoms::deletePrenom(qint64 codeID)
{
    return deleteUnused(QStringLiteral("SELECT COUNT() FROM LiensPrenoms WHERE XrefPrenom = ?"), codeID,
        QStringLiteral("uses of the first name"), [this, codeID] { return deletePrenomUtilise(codeID); });
}

// The path shared by deleteNomSansPorteur and deletePrenom. usesSql must return a count and take
// the identifier as its single parameter; uses only names the failed step in the error. The remove
// function takes the document lock and opens a KLTransaction again on the same thread, so both
// have to allow nesting.
KLResult<void> KLRequeteNoms::deleteUnused(
    const QString &usesSql, qint64 codeID, const QString &uses, const std::function<KLResult<void>()> &remove)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    // The count and the deletion in one transaction; a count that cannot be
    // read deletes nothing.
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    const auto count = db->int64ForQuery(usesSql, { id(codeID) });
    if (!count)
        return writeFailed(db, uses);
    // An entry still in use is left in place and the call succeeds, so success does not tell the
    // caller that the entry is gone.
    if (*count != 0)
        return {};
    if (auto deleted = remove(); !deleted)
        return deleted;
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));
    return {};
}

// Takes the first name away from everyone who bears it: its links go with it, so that none is left
// pointing to a missing entry. As in deleteNom, the group has to be dissolved while the row still
// exists.
KLResult<void> KLRequeteNoms::deletePrenomUtilise(qint64 codeID)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    KLPrenomCases::forget(document);
    if (KLPrenomsCache *cache = KLPrenomsCache::current(document))
        cache->forget(codeID);
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx || !dissolveGroupOfTwo(prenomsTable, codeID) || !deleteAttachments(codeID)
        || !executeSQL(QStringLiteral("DELETE FROM LiensPrenoms WHERE XrefPrenom = ?"), { id(codeID) })
        || !executeSQL(QStringLiteral("DELETE FROM Prenoms WHERE CodeID = ?"), { id(codeID) })
        || !tx.commit())
        return writeFailed(db, QStringLiteral("first-name deletion"));
    return {};
}

// Deletes every entry whose text is the word, whatever the case of A to Z, together with its
// links. The outer transaction makes the deletions succeed or fail as one; a word without an entry
// changes nothing and succeeds.
KLResult<void> KLRequeteNoms::addNExceptionPrenoms(const QString &word)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    // The identifiers are collected before the loop, so that no query is still reading Prenoms
    // while its rows are deleted.
    const QList<qint64> entries = codeIDs(
        QStringLiteral("SELECT CodeID FROM Prenoms WHERE Prenom = ? COLLATE NOCASE ORDER BY CodeID"),
        { word });
    for (const qint64 entry : entries) {
        if (auto deleted = deletePrenomUtilise(entry); !deleted)
            return deleted;
    }
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));
    return {};
}

qint64 KLRequeteNoms::prenomUsuelIdForIndiId(qint64 individuID)
{
    const QList<qint64> usuels = codeIDs(
        QStringLiteral(
            "SELECT XrefPrenom FROM LiensPrenoms WHERE Usuel = 1 AND XrefIndividu = ? ORDER BY CodeID"),
        { id(individuID) });
    // The links are stored in the order of the text: of two marked ones,
    // the first in the text is the person's usual first name.
    return usuels.isEmpty() ? 0 : usuels.first();
}

// Gives the identifier and the spelling in one query. There are three outcomes: no marked link
// leaves the result as constructed; a link to an existing entry fills both fields; a link to a
// missing entry fills codeID alone.
KLRequeteNoms::PrenomUsuel KLRequeteNoms::prenomUsuelForIndiId(qint64 individuID)
{
    PrenomUsuel usuel;
    const auto db = connection();
    if (!db)
        return usuel;
    auto rs = db->executeQuery(
        QStringLiteral("SELECT lp.XrefPrenom, p.CodeID, p.Prenom, p.UppercaseByUser FROM LiensPrenoms lp "
                       "LEFT JOIN Prenoms p ON p.CodeID = lp.XrefPrenom WHERE lp.Usuel = 1 AND "
                       "lp.XrefIndividu = ? ORDER BY lp.CodeID LIMIT 1"),
        { id(individuID) });
    if (!rs || !rs->next())
        return usuel;
    usuel.codeID = rs->longLongIntForColumnIndex(0);
    // The LEFT JOIN keeps a link whose entry is missing. With a link to 12 and no row 12 in
    // Prenoms, p.CodeID is null while lp.XrefPrenom is still 12.
    if (!rs->columnIndexIsNull(1))
        usuel.entree = PrenomCase { rs->stringForColumnIndex(2), rs->boolForColumnIndex(3) };
    return usuel;
}

// The bulk form of prenomUsuelForIndiId, with one query for the whole list. A person without a
// marked first name has no key in the result, so callers must allow for its absence.
QHash<qint64, KLRequeteNoms::PrenomUsuel> KLRequeteNoms::prenomsUsuelsForIndiIds(
    const QList<qint64> &individuIDs)
{
    QHash<qint64, PrenomUsuel> usuels;
    const auto db = connection();
    if (!db || individuIDs.isEmpty())
        return usuels;
    // By link, as prenomUsuelForIndiId: a person's first row is its answer.
    auto rs = db->executeQuery(
        QStringLiteral(
            "SELECT lp.XrefIndividu, lp.XrefPrenom, p.CodeID, p.Prenom, p.UppercaseByUser FROM "
            "LiensPrenoms lp LEFT JOIN Prenoms p ON p.CodeID = lp.XrefPrenom WHERE lp.Usuel = 1 AND "
            "lp.XrefIndividu IN (SELECT value FROM json_each(?)) ORDER BY lp.CodeID"),
        { KLRequeteEvenements::boundIdList(individuIDs) });
    while (rs && rs->next()) {
        const qint64 individu = rs->longLongIntForColumnIndex(0);
        if (usuels.contains(individu))
            continue;
        PrenomUsuel usuel;
        usuel.codeID = rs->longLongIntForColumnIndex(1);
        if (!rs->columnIndexIsNull(2))
            usuel.entree = PrenomCase { rs->stringForColumnIndex(3), rs->boolForColumnIndex(4) };
        usuels.insert(individu, usuel);
    }
    return usuels;
}

// Gives the entry a new text, or merges it into another entry that already has it. Callers must go
// on with the returned identifier: renaming entry 8 to the text of entry 3 moves the links from 8
// to 3, deletes 8 and returns 3, while the object passed in still says 8.
KLResult<qint64> KLRequeteNoms::renamePrenom(KLPrenom &prenom, const QString &text)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    if (text.isEmpty())
        return klError(KLErrorCode::RecordIncomplete, {}, QStringLiteral("a first name without text"));
    KLPrenomCases::forget(document);
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    // The entry itself is excluded. Otherwise a change of case alone, "marie" to "Marie", would
    // find its own row and be taken for a merge.
    const qint64 other = KLRecordAccess::firstCodeID(db,
        QStringLiteral("SELECT CodeID FROM Prenoms WHERE PrenomUCD = ? AND Prenom = ? COLLATE NOCASE "
                       "AND CodeID <> ? ORDER BY CodeID LIMIT 1"),
        { KLStringCat::upperCaseNoDiacritic(text), text, id(prenom.codeID()) });
    qint64 kept = prenom.codeID();
    if (KLPrenomsCache *cache = KLPrenomsCache::current(document))
        cache->forget(prenom.codeID());
    if (other != 0 && prenom.codeID() > 0) {
        // The entry merges into the one that already has the text.
        if (!executeSQL(QStringLiteral("UPDATE LiensPrenoms SET XrefPrenom = ? WHERE XrefPrenom = ?"),
                { id(other), id(prenom.codeID()) })
            || !dissolveGroupOfTwo(prenomsTable, prenom.codeID()) || !deleteAttachments(prenom.codeID())
            || !executeSQL(QStringLiteral("DELETE FROM Prenoms WHERE CodeID = ?"), { id(prenom.codeID()) }))
            return writeFailed(db, QStringLiteral("first-name merge"));
        kept = other;
    } else {
        const QString former = prenom.prenom();
        prenom.setPrenom(text);
        if (auto saved = prenom.savePrenom(); !saved) {
            // The object gets its former text back, so that after a failed save it does not show a
            // name the file has not taken.
            prenom.setPrenom(former);
            return saved.error();
        }
        kept = prenom.codeID();
    }
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));
    return kept;
}

// Links are read back in the order of their CodeID, which stands for the order of the first names
// in the text. New links of a person should therefore be saved in that order.
KLResult<void> KLRequeteNoms::saveLienPrenom(KLLienPrenom &lien)
{
    const auto saved = KLRecordAccess::saveRecordRow(
        *this, lien, liensPrenomsTable, KLRecord::SaveMode::Normal, { .columns = [&](QVariantMap &d, bool) {
            using KLMutableDictionaryCat::setSQLValue;
            setSQLValue(d, id(lien.xrefIndividu()), QStringLiteral("XrefIndividu"));
            setSQLValue(d, id(lien.xrefPrenom()), QStringLiteral("XrefPrenom"));
            setSQLValue(d, int(lien.usuel()), QStringLiteral("Usuel"));
        } });
    if (!saved)
        return saved.error();
    return {};
}

bool KLRequeteNoms::loadLienPrenom(KLLienPrenom &lien, qint64 codeID)
{
    return KLRecordAccess::loadRecordRow(connection(), lien,
        QStringLiteral("SELECT CodeID, DateCreation, DateModification, XrefIndividu, XrefPrenom, Usuel "
                       "FROM LiensPrenoms WHERE CodeID = ?"),
        codeID, [&](KLResultSet &rs) {
            lien.setXrefIndividu(rs.longLongIntForColumnIndex(3));
            lien.setXrefPrenom(rs.longLongIntForColumnIndex(4));
            lien.setUsuel(rs.boolForColumnIndex(5));
        });
}

// Removes the links only; the entries in Prenoms stay, even those nobody uses any more. Takes
// neither the lock nor a transaction itself.
KLResult<void> KLRequeteNoms::deleteLiensPrenomsForIndividu(qint64 individuID)
{
    if (!executeSQL(QStringLiteral("DELETE FROM LiensPrenoms WHERE XrefIndividu = ?"), { id(individuID) }))
        return writeFailed(connection(), QStringLiteral("first-name links"));
    return {};
}

QList<qint64> KLRequeteNoms::liensPrenomIdForIndividu(qint64 individuID)
{
    return codeIDs(QStringLiteral("SELECT CodeID FROM LiensPrenoms WHERE XrefIndividu = ? ORDER BY CodeID"),
        { id(individuID) });
}

// The inner join leaves out links whose individual does not exist. An individual linked twice to
// the first name appears twice, and the order is that of the links, not of the individuals.
QList<qint64> KLRequeteNoms::individusFromPrenom(qint64 prenomID)
{
    return codeIDs(QStringLiteral("SELECT Individus.CodeID FROM Individus INNER JOIN LiensPrenoms "
                                  "ON Individus.CodeID = LiensPrenoms.XrefIndividu "
                                  "WHERE LiensPrenoms.XrefPrenom = ? ORDER BY LiensPrenoms.CodeID"),
        { id(prenomID) });
}

// Clears the mark on all the person's links, then sets it on those to prenomID; in one
// transaction, so that a failure between the two does not leave the person without a usual first
// name. A prenomID of 0 or less only clears. If the person has no link to that first name, the
// second update matches no row and no usual first name remains.
KLResult<void> KLRequeteNoms::changePrenomUsuel(qint64 prenomID, qint64 individuID)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx
        || !executeSQL(
            QStringLiteral("UPDATE LiensPrenoms SET Usuel = 0 WHERE XrefIndividu = ?"), { id(individuID) })
        || (prenomID > 0
            && !executeSQL(
                QStringLiteral("UPDATE LiensPrenoms SET Usuel = 1 WHERE XrefIndividu = ? AND XrefPrenom = ?"),
                { id(individuID), id(prenomID) }))
        || !tx.commit())
        return writeFailed(db, QStringLiteral("usual first name"));
    return {};
}

// --- First names of the reference list ------------------------------------------------------

KLPrenom KLRequeteNoms::prenomFromBasePartageeId(qint64 ind)
{
    KLPrenom prenom(mainDocument());
    const KLReferencePrenom reference = KLSharedData::sharedData()->prenomFromBasePartageeId(ind);
    // An ind of 0 marks an entry the reference list does not have. The first name then goes back
    // without text, which is what savePrenomFromBasePrenomsId tests.
    if (reference.ind == 0)
        return prenom;
    prenom.setPrenom(reference.prenom);
    prenom.setSexeDefaut(reference.sexeDefaut);
    return prenom;
}

// Looks the text up in the reference list and writes nothing to the file. The first name returned
// is built without a document, unlike that of prenomFromBasePartageeId.
std::optional<KLPrenom> KLRequeteNoms::prenomFromBasePartageeWithString(const QString &text)
{
    const auto reference = KLSharedData::sharedData()->prenomFromBasePartageeWithString(text);
    if (!reference)
        return std::nullopt;
    KLPrenom prenom;
    prenom.setPrenom(reference->prenom);
    prenom.setSexeDefaut(reference->sexeDefaut);
    return prenom;
}

// Brings an entry of the reference list into the document. It goes through codeIDPrenom, so a
// first name already in the file is reused instead of added twice, and may gain the reference's
// sex if it had none.
KLResult<KLPrenom> KLRequeteNoms::savePrenomFromBasePrenomsId(qint64 ind)
{
    MyDocument *document = mainDocument();
    if (!document || !connection())
        return noDocument();
    KLPrenom prenom = prenomFromBasePartageeId(ind);
    if (prenom.prenom().isEmpty())
        return klError(KLErrorCode::ReferenceEntryUnknown, {},
            QStringLiteral("no first name %1 in the reference list").arg(ind));
    const auto codeID = codeIDPrenom(prenom);
    if (!codeID)
        return codeID.error();
    // Loaded anew by identifier, because codeIDPrenom does not copy the row it finds into its
    // argument: the file's spelling may differ in case from that of the reference list.
    return KLPrenom(codeID.value(), document);
}
