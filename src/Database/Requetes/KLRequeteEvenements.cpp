/*
 * Builds and runs the SQL that searches, loads, saves, retypes, shows or hides, and orders the
 * rows of the Evenements table. Loading rests on one fixed column list and one reader that takes
 * the columns by position, so the two must change together. Saving goes through writeEvenement,
 * which expects its caller to hold the document lock and an open transaction; the caller commits
 * first and only then publishes the undo steps. A thread-local cache may remember, during bulk
 * work, whether a type and title is shown in the lists of types, and the methods that change that
 * flag or a type clear it first. Lists of identifiers reach SQL as one JSON text unpacked by
 * json_each, which keeps the statement text the same for any number of them.
 */
#include "Database/Requetes/KLRequeteEvenements.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Database/Requetes/KLUndoBatch.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Categories/KLMutableDictionaryCat.h"
#include "Outils/Categories/KLStringCat.h"

#include <QHash>
#include <QMutexLocker>

#include <charconv>

namespace
{

using KLRecordAccess::noDocument;
using KLRecordAccess::writeFailed;

const QString evenementsTable = QStringLiteral("Evenements");

using KLRecordAccess::id;

// The innermost cache alive on this thread, or null. Being thread-local it needs no lock, and work
// on one thread does not see the cache of another.
thread_local KLShowInTypesListCache *t_showInTypesListCache = nullptr;

// The condition of an owner's list of events of a kind; no value for a kind
// that lists nothing.
std::optional<QString> kindCondition(int kind)
{
    switch (kind) {
    case KLRequeteEvenements::AllEvents:
        // An empty condition is still a value: the owner's events are listed without a filter.
        // Only an unknown kind gives no value, and callers then return an empty list without a
        // query.
        return QString();
    case KLRequeteEvenements::MinorIndividualEvents:
        return QStringLiteral(" AND EventType NOT IN (4,8,12,6)");
    case KLRequeteEvenements::MajorIndividualEvents:
        return QStringLiteral(" AND EventType IN (4,8,12,6)");
    case KLRequeteEvenements::MinorUnionEvents:
        return QStringLiteral(" AND EventType NOT IN (59,61,68,69)");
    case KLRequeteEvenements::MajorUnionEvents:
        return QStringLiteral(" AND EventType IN (59,61,68,69)");
    default:
        return std::nullopt;
    }
}

// Dated events first by sort value, then the undated ones.
const QString dateOrder = QStringLiteral(" ORDER BY hasDate, DateTri, CodeID");

// The events of rows that begin with the columns of evenementRowColumns,
// each loaded as KLRequeteEvenements::loadEvenement loads it.
template <typename Rows> QList<KLEvenement> loadedEvents(Rows &rs, MyDocument *document)
{
    // Shared by the loaders of several events. A failed query arrives as a null result and gives
    // an empty list, so callers cannot tell it from a query that found no rows.
    QList<KLEvenement> events;
    // Each row's event starts as a copy of one new event, made once.
    const KLEvenement blank(document);
    while (rs && rs->next()) {
        // The event is filled in place inside the list. The reference holds only until the next
        // emplaceBack, which may move the elements.
        KLEvenement &e = events.emplaceBack(blank);
        KLRequeteEvenements::fillEvenement(e, *rs, 0);
        // The date object is built from the two texts fillEvenement has just read, so this must
        // come after it.
        e.setDate(KLDate().initWithGedcom(e.dateGed(), e.timeGed()));
    }
    return events;
}

// The columns of the GROUP BY clause, or an empty text for None, on which the caller leaves the
// clause out. Type groups by title as well, so two titles under one type code stay two groups.
QString groupByColumns(KLEventSearch::GroupBy groupBy)
{
    using G = KLEventSearch::GroupBy;
    switch (groupBy) {
    case G::Proprietaire:
        return QStringLiteral("Evenements.CodeProprietaire");
    case G::Lieu:
        return QStringLiteral("Evenements.CodeLieu");
    case G::Type:
        return QStringLiteral("Evenements.EventType, Evenements.TitreUCD");
    case G::Subdivision:
        return QStringLiteral("Evenements.SubdivisionUCD");
    case G::Cause:
        return QStringLiteral("Evenements.CauseUCD");
    case G::None:
        break;
    }
    return QString();
}

// The columns of the ORDER BY clause, or an empty text for None. CodeID closes the date and type
// orders so that events with equal keys come in the same order at each run.
QString orderByColumns(KLEventSearch::OrderBy orderBy)
{
    using O = KLEventSearch::OrderBy;
    switch (orderBy) {
    case O::CodeID:
        return QStringLiteral("Evenements.CodeID");
    case O::DateTri:
        return QStringLiteral("Evenements.DateTri, Evenements.CodeID");
    case O::Type:
        return QStringLiteral("Evenements.TriTypeUCD, Evenements.TriTitreUCD, Evenements.CodeID");
    case O::Subdivision:
        return QStringLiteral("Evenements.SubdivisionUCD");
    case O::Cause:
        return QStringLiteral("Evenements.CauseUCD");
    case O::None:
        break;
    }
    return QString();
}

// A whole number given as a number or as its text; no value otherwise.
// The column-to-value dictionary of an event's row, its sort keys included.
QVariantMap evenementColumns(const KLEvenement &e)
{
    using KLMutableDictionaryCat::setSQLValue;
    // Each column written by a save is set here. A column added to the table needs a line here as
    // well as one in evenementRowColumns and one in fillEvenement, or its value is lost between a
    // load and a save.
    QVariantMap d;
    setSQLValue(d, id(e.codeID()), QStringLiteral("CodeID"));
    KLRequete::_datesCreationModificationForDictionary(d, e.dateCreation());
    setSQLValue(d, id(e.codeProprietaire()), QStringLiteral("CodeProprietaire"));
    setSQLValue(d, id(e.codeRepository()), QStringLiteral("CodeRepository"));
    setSQLValue(d, id(e.eventType()), QStringLiteral("EventType"));
    setSQLValue(d, id(e.codeLieu()), QStringLiteral("CodeLieu"));
    setSQLValue(d, e.dateTri(), QStringLiteral("DateTri"));
    setSQLValue(d, e.dateGed(), QStringLiteral("DateGed"));
    setSQLValue(d, e.timeGed(), QStringLiteral("TimeGed"));
    setSQLValue(d, id(e.jourDeLAnnee()), QStringLiteral("JourDeLAnnee"));
    setSQLValue(d, e.subdivision(), QStringLiteral("Subdivision"));
    setSQLValue(d, e.titre(), QStringLiteral("Titre"));
    setSQLValue(d, e.subdivisionUCD(), QStringLiteral("SubdivisionUCD"));
    setSQLValue(d, e.titreUCD(), QStringLiteral("TitreUCD"));
    setSQLValue(d, int(e.showInTypesList()), QStringLiteral("ShowInTypesList"));
    setSQLValue(d, e.ageSurActe(), QStringLiteral("AgeSurActe"));
    setSQLValue(d, e.ageLui(), QStringLiteral("AgeLui"));
    setSQLValue(d, e.ageElle(), QStringLiteral("AgeElle"));
    setSQLValue(d, e.cause(), QStringLiteral("Cause"));
    setSQLValue(d, e.causeUCD(), QStringLiteral("CauseUCD"));
    setSQLValue(d, e.rechercheActe(), QStringLiteral("RechercheActe"));
    setSQLValue(d, int(e.prive()), QStringLiteral("Prive"));
    // The sort key is the type's name in capitals without accents. localizeTriEvenement computes
    // the same key for rows already stored, so a change here must be made there too, or new and
    // old rows sort differently.
    const QString triType
        = KLStringCat::upperCaseNoDiacritic(KLEvenement::strTypeEvenement(e.eventType(), false));
    setSQLValue(d, triType, QStringLiteral("TriTypeUCD"));
    // An event without a title sorts under its type: both keys are then equal. With a title, the
    // folded title takes the place of the type's name in the second key only.
    setSQLValue(d, e.titreUCD().isEmpty() ? triType : e.titreUCD(), QStringLiteral("TriTitreUCD"));
    return d;
}

} // namespace

// --- Visibility cache of a bulk piece of work ---------------------------------------------

KLShowInTypesListCache::KLShowInTypesListCache(MyDocument *document)
    : m_document(document)
    , m_outer(t_showInTypesListCache)
{
    // The new cache hides the one that was current, which m_outer keeps, so caches nest like
    // scopes.
    t_showInTypesListCache = this;
}

KLShowInTypesListCache::~KLShowInTypesListCache()
{
    // Puts back the cache that was current at construction. This works only if caches end in the
    // reverse order of their creation and on the thread that created them, as local variables do.
    t_showInTypesListCache = m_outer;
}

// Looks at the innermost cache only. When that one belongs to another document the result is null,
// even if an outer one fits, and callers then read the file as if there were no cache.
KLShowInTypesListCache *KLShowInTypesListCache::current(const MyDocument *document)
{
    KLShowInTypesListCache *cache = t_showInTypesListCache;
    return cache && document && cache->m_document == document ? cache : nullptr;
}

void KLShowInTypesListCache::forgetAll(const MyDocument *document)
{
    // Does nothing when no cache is current for the document. Callers run it before statements
    // that change flags, types or titles of many rows at once, since answers already remembered
    // would no longer match the file.
    if (KLShowInTypesListCache *cache = current(document))
        cache->m_entries.clear();
}

// Turns a loose dictionary into a typed search. One wrong value refuses the whole search instead
// of dropping that condition, which would silently widen the result.
std::optional<KLEventSearch> KLEventSearch::fromParams(const QVariantMap &params)
{
    KLEventSearch search;
    // Returns false only for a key that is present but holds no whole number. An absent key
    // returns true and leaves the field without a value, so no condition is made from it.
    auto number = [&](const char *key, std::optional<qint64> &out) {
        const QString k = QString::fromLatin1(key);
        if (!params.contains(k))
            return true;
        out = KLRecordAccess::wholeNumber(params.value(k));
        return out.has_value();
    };
    if (!number("CodeLieu", search.codeLieu) || !number("CodeSource", search.codeSource)
        || !number("Limit", search.limit))
        return std::nullopt;
    if (params.contains(QStringLiteral("Subdivision")))
        search.subdivision = params.value(QStringLiteral("Subdivision")).toString();
    if (params.contains(QStringLiteral("Cause")))
        search.cause = params.value(QStringLiteral("Cause")).toString();
    // The presence of the key decides, whatever its value: with it the texts are sought anywhere
    // in the column, without it at the beginning.
    search.contains = params.contains(QStringLiteral("RQNomContains"));
    if (params.contains(QStringLiteral("GroupBy"))) {
        const QVariant v = params.value(QStringLiteral("GroupBy"));
        // The variant must hold the enumeration itself. A plain integer or a text is refused even
        // if it would convert, so no caller's text can end up as a column name in the SQL.
        if (v.metaType() != QMetaType::fromType<GroupBy>())
            return std::nullopt;
        search.groupBy = v.value<GroupBy>();
    }
    if (params.contains(QStringLiteral("OrderBy"))) {
        const QVariant v = params.value(QStringLiteral("OrderBy"));
        if (v.metaType() != QMetaType::fromType<OrderBy>())
            return std::nullopt;
        search.orderBy = v.value<OrderBy>();
    }
    return search;
}

KLRequeteEvenements::KLRequeteEvenements(MyDocument *document)
    : KLRequete(document)
{
}

// Runs a query whose first column is an identifier on this request's connection. The values must
// follow the order of the placeholders in the SQL.
QList<qint64> KLRequeteEvenements::codeIDs(const QString &sql, const QVariantList &values)
{
    return KLRecordAccess::codeIDs(connection(), sql, values);
}

// Picks one event of an owner among one to four types given in order of preference. An empty list
// or more than four types gives 0, since the statement has exactly four places for types.
qint64 KLRequeteEvenements::mainEventOfTypes(const std::shared_ptr<KLDatabase> &connection,
    qint64 codeProprietaire, const QList<int> &types, bool byDate)
{
    if (types.isEmpty() || types.size() > 4)
        return 0;
    // Fewer types repeat the last: a repeated type changes neither the set
    // nor the order.
    QVariantList values { id(codeProprietaire) };
    // Fills the four places. The types {4, 8} become 4, 8, 8, 8 and the single type {6} becomes 6,
    // 6, 6, 6.
    for (qsizetype i = 0; i < 4; ++i)
        values << types.at(std::min(i, types.size() - 1));
    // The factor of DateTri in the sort. With 1 the earliest date wins within a type; with 0 all
    // the products are equal and the lowest CodeID decides.
    values << (byDate ? 1 : 0);
    // Each comparison gives 0 or 1, and 0 sorts first. Dated events therefore come before undated
    // ones, and only then does the order of types count: for {4, 8}, a dated event of type 8 is
    // chosen before an undated one of type 4. The type in ?5 needs no term, being what is left
    // after the other three.
    return KLRecordAccess::firstCodeID(connection,
        QStringLiteral(
            "SELECT CodeID FROM Evenements WHERE CodeProprietaire = ?1 AND EventType IN (?2, ?3, ?4, "
            "?5) ORDER BY (DateTri = 0.0), (EventType != ?2), (EventType != ?3), (EventType != ?4), "
            "DateTri * ?6, CodeID LIMIT 1"),
        values);
}

// Writes the identifiers as a JSON array for json_each: 3, 17 and 42 give [3,17,42]. An empty list
// gives [], which unpacks to no rows, so the statement stays valid.
QString KLRequeteEvenements::boundIdList(const QList<qint64> &ids)
{
    // The digits written straight into one buffer: a page's list may hold
    // hundreds of identifiers.
    QByteArray text;
    // A 64-bit number takes at most 20 characters, its sign included, and a comma makes 21; the 2
    // are the brackets. The buffer is thus never enlarged in the loop.
    text.reserve(ids.size() * 21 + 2);
    text += '[';
    // Longer than the 20 characters a 64-bit number can need, so to_chars has room for any
    // identifier and its error code need not be read.
    char digits[24];
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (i > 0)
            text += ',';
        const auto written = std::to_chars(digits, digits + sizeof digits, ids.at(i));
        text.append(digits, written.ptr - digits);
    }
    text += ']';
    return QString::fromLatin1(text);
}

// Counts a change that was written without an undo step, such as a retyping or a new shown flag.
// Does nothing without a document or an undo manager.
void KLRequeteEvenements::markEdited()
{
    if (MyDocument *document = mainDocument(); document && document->undoManager()) {
        KLUndoManager *undo = document->undoManager();
        undo->setCompteur(undo->compteur() + 1);
    }
}

// --- Event records: search, load, save and types in use ------------------------------

QList<qint64> KLRequeteEvenements::arrayCodeIDEventsWithParams(const KLEventSearch &search)
{
    // Each condition is added together with its value. The placeholders are plain question marks
    // bound by position, so separating the two or changing the order of one list alone would bind
    // values to the wrong conditions.
    QString sql = QStringLiteral("SELECT Evenements.CodeID FROM Evenements");
    QStringList conditions;
    QVariantList values;
    if (search.codeLieu) {
        conditions << QStringLiteral("Evenements.CodeLieu = ?");
        values << id(*search.codeLieu);
    }
    if (search.codeSource) {
        // Each event once, however many citations of the source it has.
        conditions << QStringLiteral("EXISTS (SELECT 1 FROM LiensSources WHERE LiensSources.XrefProprietaire "
                                     "= Evenements.CodeID AND LiensSources.XrefSource = ?)");
        values << id(*search.codeSource);
    }
    const int searchType = search.contains ? KLStringCat::SearchContains : KLStringCat::SearchBeginsWith;
    if (search.subdivision) {
        // The escape clause makes the backslash the escape character of LIKE, so a percent sign or
        // underscore preceded by one in the pattern is matched as an ordinary character.
        conditions << QStringLiteral("Evenements.SubdivisionUCD LIKE ? ESCAPE '\\'");
        values << KLStringCat::sqlLikePatternForSearchType(*search.subdivision, searchType);
    }
    if (search.cause) {
        conditions << QStringLiteral("Evenements.CauseUCD LIKE ? ESCAPE '\\'");
        values << KLStringCat::sqlLikePatternForSearchType(*search.cause, searchType);
    }
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    // CodeID is not among the grouped columns except by chance of the data, so SQLite gives the
    // identifier of one row of each group, with no promise as to which. A grouped search yields
    // one example per group, not its events.
    if (const QString group = groupByColumns(search.groupBy); !group.isEmpty())
        sql += QStringLiteral(" GROUP BY ") + group;
    if (const QString order = orderByColumns(search.orderBy); !order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order;
    // Comes last because SQL wants LIMIT after the sort and because its value must be the last one
    // bound.
    if (search.limit) {
        sql += QStringLiteral(" LIMIT ?");
        values << id(*search.limit);
    }
    return codeIDs(sql, values);
}

QList<qint64> KLRequeteEvenements::arrayCodeIDEventsWithParams(const QVariantMap &params)
{
    const auto search = KLEventSearch::fromParams(params);
    if (!search) {
        // The caller receives the same empty list as for a search that matches nothing; only this
        // warning tells the two apart.
        qWarning("Refused: an event search whose grouping, order or limit is not the program's own");
        return {};
    }
    return arrayCodeIDEventsWithParams(*search);
}

KLResult<void> KLRequeteEvenements::saveEvenement(
    KLEvenement &evenement, bool withUndo, KLRecord::SaveMode mode)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    // Taken before the transaction begins and held until after the undo steps are published, so
    // another holder of this lock cannot come in between the write and its undo.
    QMutexLocker documentLock(&document->documentLock());
    // Writing may give the event a new identifier. It is kept here so that a failed commit does
    // not leave the object with the identifier of a row that was never stored.
    const qint64 formerID = evenement.codeID();
    KLUndoBatch undo(document);
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    // Without undo the batch is still created but nothing is added to it. On failure
    // writeEvenement has already put the identifier back if the row could not be written.
    if (auto written = writeEvenement(evenement, mode, withUndo ? &undo : nullptr); !written)
        return written;
    if (!tx.commit()) {
        evenement.setCodeID(formerID);
        return writeFailed(db, QStringLiteral("commit"));
    }
    // Both steps wait for the commit. Earlier, a failure would leave an event marked as stored
    // with no row behind it, or an undo step for a change that did not take place.
    evenement.setStored(true);
    undo.commit();
    return {};
}

// Does the work of saveEvenement and repairs the owner's main events in the same transaction, so
// that either both are stored or neither is.
KLResult<void> KLRequeteEvenements::saveEvenementWithOwner(
    KLEvenement &evenement, bool withUndo, KLRecord::SaveMode mode)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    const qint64 formerID = evenement.codeID();
    const bool formerShown = evenement.showInTypesList();
    KLUndoBatch undo(document);
    KLUndoBatch *batch = withUndo ? &undo : nullptr;
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    // Each failure after the write passes through here. Saving a new event can change its
    // identifier and its shown flag, and a later step can still fail, so both are put back in the
    // caller's object.
    auto fail = [&](KLError error) -> KLResult<void> {
        evenement.setCodeID(formerID);
        evenement.setShowInTypesList(formerShown);
        return error;
    };
    if (auto written = writeEvenement(evenement, mode, batch); !written)
        return fail(written.error());
    // Runs after the write because it takes the final identifier, and sees the event's row through
    // the same connection. It gets the same batch, so the repairs and the save form one undo.
    if (auto repaired = repairOwnerMainEvents(
            evenement.codeProprietaire(), evenement.codeID(), evenement.eventType(), true, batch);
        !repaired)
        return fail(repaired.error());
    if (!tx.commit())
        return fail(writeFailed(db, QStringLiteral("commit")));
    evenement.setStored(true);
    undo.commit();
    return {};
}

// Inserts or updates one row and records its undo step. It takes no lock and opens no transaction:
// its callers do both, and they also mark the event as stored once the commit has succeeded.
KLResult<void> KLRequeteEvenements::writeEvenement(KLEvenement &e, KLRecord::SaveMode mode, KLUndoBatch *undo)
{
    MyDocument *document = mainDocument();
    const qint64 formerID = e.codeID();
    // Tells whether the event's row is already in the table, which decides below between an update
    // and an insert. The identifier may differ after this call, hence the copy made above.
    const auto placed = KLRecordAccess::placeRecord(*this, e, evenementsTable, mode);
    if (!placed)
        return placed.error();
    const bool exists = placed.value();
    // The event as it stands in the file, needed for undoing an update. It must be taken before
    // updateTable runs, since afterwards the row holds the new values. A new event has no former
    // state, so this stays empty.
    std::optional<KLEvenement> before;
    if (exists && undo)
        before.emplace(e.codeID(), document);
    // A new event takes the visibility of the events of its type and title
    // already in the file; an undo puts back the flag it had.
    if (!exists && mode == KLRecord::SaveMode::Normal)
        e.setShowInTypesList(showInTypesListForType(e.eventType(), e.titreUCD()));
    // Built only now because the dictionary copies the identifier and the shown flag, both of
    // which may have been set just above.
    const QVariantMap columns = evenementColumns(e);
    const bool written = exists ? updateTable(evenementsTable, columns, e.codeID())
                                : insertIntoTable(evenementsTable, columns);
    if (!written) {
        // The error is made first, while the connection still has this write as its latest
        // statement; the identifier is put back afterwards.
        KLError error = writeFailed(connection(), QStringLiteral("event"));
        e.setCodeID(formerID);
        return error;
    }
    // An update may have changed the type, title or flag of an event, and nothing here says which
    // answers rested on it, so all are dropped. An insert can only change an answer that said no
    // event of that type and title existed.
    if (KLShowInTypesListCache *cache = KLShowInTypesListCache::current(document)) {
        if (exists) {
            cache->m_entries.clear();
        } else {
            // The first event of a type and title the file did not hold.
            const auto entry = cache->m_entries.find({ e.eventType(), e.titreUCD() });
            // An entry that already holds a flag is kept, since it came from an event still in the
            // file. Only an entry without a value takes the new event's flag, so the next event of
            // the type needs no query.
            if (entry != cache->m_entries.end() && !entry->has_value())
                *entry = e.showInTypesList();
        }
    }
    if (undo) {
        // An undo of an update gets the former values, and an undo of an insert gets the new event
        // with its final identifier.
        if (before)
            undo->add(&MyDocument::undoUpdateEvenement, *before);
        else
            undo->add(&MyDocument::undoNewEvenement, e);
    }
    return {};
}

// Fills an existing object from its row. The result is false without a connection, after a failed
// query or when there is no such row, and the object is then left as it was.
bool KLRequeteEvenements::loadEvenement(KLEvenement &e, qint64 codeID)
{
    const auto db = connection();
    if (!db)
        return false;
    // Built at the first call and kept, since the column list does not change while the program
    // runs.
    static const QString sql
        = QStringLiteral("SELECT %1 FROM Evenements WHERE CodeID = ?").arg(evenementRowColumns(QString()));
    auto rs = db->executeQuery(sql, { id(codeID) });
    if (!rs || !rs->next())
        return false;
    fillEvenement(e, *rs, 0);
    return true;
}

// Loads the events of types 4, 8, 12 and 6 of several owners at once. They come in the order of
// CodeID, so those of different owners are mixed and the caller must sort them out by owner.
QList<KLEvenement> KLRequeteEvenements::mainTypeEvenementsForIndividus(const QList<qint64> &owners)
{
    const auto db = connection();
    if (!db || owners.isEmpty())
        return {};
    // One owner (a reader's memo asks person by person) is looked up in the
    // owners' index directly rather than through a list to unpack.
    static const QString columns = evenementRowColumns(QString());
    auto rs = owners.size() == 1
        ? db->executeQuery(QStringLiteral("SELECT %1 FROM Evenements WHERE CodeProprietaire = ? "
                                          "AND EventType IN (4, 8, 12, 6) ORDER BY CodeID")
                               .arg(columns),
            { id(owners.first()) })
        : db->executeQuery(QStringLiteral("SELECT %1 FROM Evenements WHERE CodeProprietaire IN "
                                          "(SELECT value FROM json_each(?)) AND EventType IN (4, 8, 12, 6) "
                                          "ORDER BY CodeID")
                               .arg(columns),
            { boundIdList(owners) });
    return loadedEvents(rs, mainDocument());
}

// The result follows CodeID, not the order of the list given. An identifier given twice yields one
// event and an unknown one yields none, so results must not be matched to the list by position.
QList<KLEvenement> KLRequeteEvenements::loadEvenements(const QList<qint64> &codeIDs)
{
    const auto db = connection();
    if (!db || codeIDs.isEmpty())
        return {};
    auto rs = db->executeQuery(QStringLiteral("SELECT %1 FROM Evenements WHERE CodeID IN "
                                              "(SELECT value FROM json_each(?)) ORDER BY CodeID")
                                   .arg(evenementRowColumns(QString())),
        { boundIdList(codeIDs) });
    QList<KLEvenement> events = loadedEvents(rs, mainDocument());
    // Offers each record to the memo, which evenementsForOrdering asks before it reads the table.
    for (const KLEvenement &event : std::as_const(events))
        KLNameTextMemo::keepRecord(event);
    return events;
}

// The one list of columns behind each full load of an event. Its order is a contract with
// fillEvenement. Queries that need more columns must add them after or before the whole block,
// never inside it.
QString KLRequeteEvenements::evenementRowColumns(const QString &alias)
{
    static const QStringList columns { QStringLiteral("CodeID"), QStringLiteral("DateCreation"),
        QStringLiteral("DateModification"), QStringLiteral("CodeProprietaire"),
        QStringLiteral("CodeRepository"), QStringLiteral("EventType"), QStringLiteral("CodeLieu"),
        QStringLiteral("DateTri"), QStringLiteral("DateGed"), QStringLiteral("TimeGed"),
        QStringLiteral("JourDeLAnnee"), QStringLiteral("Subdivision"), QStringLiteral("Titre"),
        QStringLiteral("SubdivisionUCD"), QStringLiteral("TitreUCD"), QStringLiteral("ShowInTypesList"),
        QStringLiteral("AgeSurActe"), QStringLiteral("AgeLui"), QStringLiteral("AgeElle"),
        QStringLiteral("Cause"), QStringLiteral("CauseUCD"), QStringLiteral("RechercheActe"),
        QStringLiteral("Prive") };
    if (alias.isEmpty())
        return columns.join(QStringLiteral(", "));
    // The prefix goes before the first name and, through the separator, before the others: the
    // alias e gives e.CodeID, e.DateCreation and so on.
    const QString prefix = alias + u'.';
    return prefix + columns.join(QStringLiteral(", ") + prefix);
}

// Reads the 23 columns of evenementRowColumns, beginning at firstColumn, which lets a joined query
// put other columns in front. The caller must already have moved to a valid row.
void KLRequeteEvenements::fillEvenement(KLEvenement &e, const KLResultSet &rs, int firstColumn)
{
    int c = firstColumn;
    // Each reader advances the shared position by one, so the order of the setters below is the
    // order of the columns. Moving, adding or removing one shifts all those after it.
    auto integer = [&] { return rs.longLongIntForColumnIndex(c++); };
    auto text = [&] { return rs.stringForColumnIndex(c++); };
    auto flag = [&] { return rs.boolForColumnIndex(c++); };
    e.setCodeID(integer());
    e.setDateCreation(text());
    e.setDateModification(text());
    e.setCodeProprietaire(integer());
    e.setCodeRepository(integer());
    e.setEventType(integer());
    e.setCodeLieu(integer());
    // The only column read as a floating-point number; it advances the same position as the three
    // readers above.
    e.setDateTri(rs.doubleForColumnIndex(c++));
    e.setDateGed(text());
    e.setTimeGed(text());
    e.setJourDeLAnnee(integer());
    e.setSubdivision(text());
    e.setTitre(text());
    e.setSubdivisionUCD(text());
    e.setTitreUCD(text());
    e.setShowInTypesList(flag());
    e.setAgeSurActe(text());
    e.setAgeLui(text());
    e.setAgeElle(text());
    e.setCause(text());
    e.setCauseUCD(text());
    e.setRechercheActe(int(integer()));
    e.setPrive(flag());
    // The values come from a row of the file, so the event counts as stored without any save.
    e.setStored(true);
}

namespace
{

// The type codes of a kind of types in use; empty for every type.
QList<qint64> typeCodesOfKind(int kind)
{
    // Both ends are included. For the other events of persons, 0 to 38 is 39 codes, and without 4,
    // 8, 12 and 6 there remain 35.
    const auto range = [](qint64 first, qint64 last, const QList<qint64> &without) {
        QList<qint64> codes;
        for (qint64 code = first; code <= last; ++code)
            if (!without.contains(code))
                codes << code;
        return codes;
    };
    switch (kind) {
    case KLRequeteEvenements::OtherIndividualEvents:
        return range(0, 38, { 4, 8, 12, 6 });
    case KLRequeteEvenements::MajorIndividualEvents:
        return { 4, 8, 12, 6 };
    case KLRequeteEvenements::OtherUnionEvents:
        return range(54, 69, { 59, 61, 68, 69 });
    case KLRequeteEvenements::MajorUnionEvents:
        return { 59, 61, 68, 69 };
    case KLRequeteEvenements::IndividualEventTypes:
        return range(0, 38, {});
    case KLRequeteEvenements::UnionEventTypes:
        return range(54, 69, {});
    // Here an unknown kind means every type, unlike kindCondition, where it lists nothing. The
    // kinds named Minor are not handled above and so end here too.
    default:
        return {};
    }
}

// Joins the codes for an IN clause: 4 and 8 give 4,8. They can stand in the SQL text without being
// bound because they are numbers from typeCodesOfKind, never text from a caller.
QString typeCodesList(const QList<qint64> &codes)
{
    QStringList texts;
    for (const qint64 code : codes)
        texts << QString::number(code);
    return texts.join(QLatin1Char(','));
}

} // namespace

// No value means the query could not be run; an empty list means it ran and found no types.
// Callers can thus tell a failure from a file without events.
std::optional<QList<KLEventCoupleTypeSurcharge>> KLRequeteEvenements::eventsTypesInDocument(
    int kind, bool onlyShown)
{
    const auto db = connection();
    if (!db)
        return std::nullopt;
    const QList<qint64> codes = typeCodesOfKind(kind);
    const QString inKind = typeCodesList(codes);
    std::unique_ptr<KLResultSet> rs;
    if (onlyShown && !codes.isEmpty()) {
        // The shown entries, read through the indexes instead of over every
        // event: for each type of the kind, one shown event without a title
        // stands for the type itself (the index of types finds it among the
        // first events of the type); the titled events are few, found
        // through the index of titles and grouped by title. Both come in the
        // order of the type and title sort keys, as the grouped pass over
        // every event gives them. The unary plus keeps each search on its
        // own index.
        QStringList values;
        // One row per code for the VALUES clause: the codes 59 and 61 give (59),(61).
        for (const qint64 code : codes)
            values << QStringLiteral("(%1)").arg(code);
        // For a type with no shown untitled event the inner search gives null, which matches no
        // CodeID, so the type adds no row. The second half takes only titles greater than the
        // empty text, which also leaves out null ones. No event can therefore be in both halves,
        // and UNION ALL needs no removal of duplicates.
        rs = db->executeQuery(
            QStringLiteral("WITH Codes(Code) AS (VALUES %1) "
                           "SELECT EventType, Titre, TitreUCD, ShowInTypesList FROM ("
                           "SELECT EventType, Titre, TitreUCD, ShowInTypesList, TriTypeUCD, TriTitreUCD "
                           "FROM Evenements WHERE CodeID IN (SELECT (SELECT CodeID FROM Evenements "
                           "WHERE EventType = Codes.Code AND ifnull(+TitreUCD, '') = '' "
                           "AND +ShowInTypesList <> 0 LIMIT 1) FROM Codes) "
                           "UNION ALL "
                           "SELECT EventType, Titre, TitreUCD, ShowInTypesList, TriTypeUCD, TriTitreUCD "
                           "FROM Evenements WHERE TitreUCD > '' AND +EventType IN (%2) "
                           "AND +ShowInTypesList <> 0 GROUP BY TitreUCD, EventType, ShowInTypesList) "
                           "ORDER BY TriTypeUCD, TriTitreUCD, EventType")
                .arg(values.join(QLatin1Char(',')), inKind));
    } else {
        // Stays empty when the kind covers every type. It is placed inside the inner SELECT, so
        // that rows are filtered before the distinct spellings are gathered.
        QString condition;
        if (!codes.isEmpty())
            condition = QStringLiteral(" WHERE EventType IN (%1)").arg(inKind);
        if (onlyShown)
            condition += condition.isEmpty() ? QStringLiteral(" WHERE ShowInTypesList <> 0")
                                             : QStringLiteral(" AND ShowInTypesList <> 0");
        // Every entry, hidden ones included: the distinct spellings are
        // gathered first, in one pass, and only they are grouped and sorted
        // (grouping every event sorts the whole table); a group's title is
        // one of the spellings of its folded form. The events of persons
        // are most of the table, read faster in its own order than through
        // the index of types.
        const bool mostOfTheTable
            = kind != OtherUnionEvents && kind != MajorUnionEvents && kind != UnionEventTypes;
        // Null and empty titles fall into one group through ifnull. The shown flag is part of the
        // grouping, so a type and title with both shown and hidden events gives two entries. NOT
        // INDEXED must follow the table's name directly, before the condition.
        rs = db->executeQuery(
            QStringLiteral("SELECT EventType, Titre, TitreUCD, ShowInTypesList FROM (SELECT DISTINCT "
                           "EventType, Titre, TitreUCD, ShowInTypesList, TriTypeUCD, TriTitreUCD FROM "
                           "Evenements")
            + (mostOfTheTable ? QStringLiteral(" NOT INDEXED") : QString()) + condition
            + QStringLiteral(") GROUP BY ifnull(TitreUCD, ''), EventType, ShowInTypesList "
                             "ORDER BY TriTypeUCD, TriTitreUCD, EventType"));
    }
    if (!rs)
        return std::nullopt;
    QList<KLEventCoupleTypeSurcharge> entries;
    // The entry takes type, title and flag from columns 0, 1 and 3; column 2, the folded title, is
    // passed over.
    while (rs->next())
        entries << KLEventCoupleTypeSurcharge(
            rs->longLongIntForColumnIndex(0), rs->stringForColumnIndex(1), rs->boolForColumnIndex(3));
    return entries;
}

// The flag of any one event of this type and folded title. The answer is true, that is shown, when
// there is no such event, no connection or a failed query.
bool KLRequeteEvenements::showInTypesListForType(qint64 type, const QString &titreUCD)
{
    const auto db = connection();
    if (!db)
        return true;
    KLShowInTypesListCache *cache = KLShowInTypesListCache::current(mainDocument());
    if (cache) {
        const auto entry = cache->m_entries.constFind({ type, titreUCD });
        // A found entry without a value means the file was already asked and held no such event,
        // which is different from a missing entry. Both save a query when bulk work adds many
        // events of one type and title.
        if (entry != cache->m_entries.cend())
            return entry->value_or(true);
    }
    auto rs
        = db->executeQuery(QStringLiteral("SELECT ShowInTypesList FROM Evenements WHERE EventType = ? AND "
                                          "TitreUCD = ? LIMIT 1"),
            { id(type), titreUCD });
    // A failed query is not remembered, so the next call asks the file again.
    if (!rs)
        return true;
    std::optional<bool> shown;
    if (rs->next())
        shown = rs->boolForColumnIndex(0);
    if (cache) {
        ++cache->m_fileLookups;
        // Remembers the absence of an event too. Example: the first event of a new title finds
        // none and leaves an entry without a value; writeEvenement then puts that event's flag in
        // it, and the second event is answered from the cache.
        cache->m_entries.insert({ type, titreUCD }, shown);
    }
    return shown.value_or(true);
}

// Tells which kinds of attachment an event has, with one query for each. The identifier 0 stands
// for no event and runs none.
KLRequeteEvenements::Attachments KLRequeteEvenements::attachmentsForEvenement(qint64 codeID)
{
    Attachments a;
    const auto db = connection();
    if (!db || codeID == 0)
        return a;
    // EXISTS stops at the first matching row, so an event with many notes costs no more than one
    // with a single note. A query without a result counts as nothing attached.
    auto has = [&](const char *sql) {
        return db->int64ForQuery(QString::fromLatin1(sql), { id(codeID) }).value_or(0) != 0;
    };
    a.note = has("SELECT EXISTS (SELECT 1 FROM Notes WHERE CodeProprietaire = ?)");
    a.media = has("SELECT EXISTS (SELECT 1 FROM LiensMedias WHERE XrefProprietaire = ?)");
    a.source = has("SELECT EXISTS (SELECT 1 FROM LiensSources WHERE XrefProprietaire = ?)");
    a.personneLiee = has("SELECT EXISTS (SELECT 1 FROM LiensIndividus WHERE XrefOrigine = ?)");
    return a;
}

// The same four answers for many events in one statement, where the single form would run four for
// each event.
QHash<qint64, KLRequeteEvenements::Attachments> KLRequeteEvenements::attachmentsForEvenements(
    const QList<qint64> &codeIDs)
{
    QHash<qint64, Attachments> attached;
    const auto db = connection();
    if (!db || codeIDs.isEmpty())
        return attached;
    // The rows come from the list of identifiers and not from Evenements, so each one given gets
    // an entry even if nothing is attached. A failed query leaves the hash empty, and callers must
    // allow for missing keys.
    auto rs = db->executeQuery(
        QStringLiteral("SELECT e.value, "
                       "EXISTS (SELECT 1 FROM Notes WHERE CodeProprietaire = e.value), "
                       "EXISTS (SELECT 1 FROM LiensMedias WHERE XrefProprietaire = e.value), "
                       "EXISTS (SELECT 1 FROM LiensSources WHERE XrefProprietaire = e.value), "
                       "EXISTS (SELECT 1 FROM LiensIndividus WHERE XrefOrigine = e.value) "
                       "FROM json_each(?) e"),
        { boundIdList(codeIDs) });
    while (rs && rs->next()) {
        Attachments a;
        a.note = rs->longLongIntForColumnIndex(1) != 0;
        a.media = rs->longLongIntForColumnIndex(2) != 0;
        a.source = rs->longLongIntForColumnIndex(3) != 0;
        a.personneLiee = rs->longLongIntForColumnIndex(4) != 0;
        attached.insert(rs->longLongIntForColumnIndex(0), a);
    }
    return attached;
}

// --- Event queries and retyping -----------------------------------------------------------

QStringList KLRequeteEvenements::eventTypesBeginningWith(const QString &text, bool indiEvents)
{
    const auto db = connection();
    // Folded to capitals without accents, since it is compared with TitreUCD, which is stored that
    // way. A text that folds to nothing would match each title, so it gives an empty list instead.
    const QString folded = KLStringCat::upperCaseNoDiacritic(text);
    if (!db || folded.isEmpty())
        return {};
    // The clause reads its text with quotes doubled.
    const KLSqlClause begins
        = optimizedLikeBeginsWithClause(KLStringCat::escapeSQL(folded), QStringLiteral("TitreUCD"));
    // Persons have the types below 39 and unions those above 53, in line with the ranges 0 to 38
    // and 54 to 69 used elsewhere. This value is bound first because its placeholder stands before
    // those of the clause.
    QVariantList values { indiEvents ? 39 : 53 };
    values << begins.values;
    // Grouping by the lower-case title lists spellings that differ only in case once, with the
    // spelling of one of them. SQLite's own lower() changes only unaccented letters, so titles
    // that differ in an accented capital remain separate.
    auto rs = db->executeQuery(QStringLiteral("SELECT Titre, lower(Titre) lowerTitre FROM Evenements WHERE ")
            + (indiEvents ? QStringLiteral("EventType < ?") : QStringLiteral("EventType > ?"))
            + QStringLiteral(" AND TitreUCD != '' AND ") + begins.sql
            + QStringLiteral(" GROUP BY lowerTitre ORDER BY TitreUCD"),
        values);
    QStringList titles;
    while (rs && rs->next())
        titles << rs->stringForColumnIndex(0);
    return titles;
}

// The identifiers of an owner's events of a kind, dated ones first. The kind is checked before the
// memo is asked, so an unknown one leaves nothing in it.
QList<qint64> KLRequeteEvenements::evenementsForProprietaireID(qint64 codeID, int typeEvenements)
{
    const auto condition = kindCondition(typeEvenements);
    if (!condition)
        return {};
    // Kept by a reader's memo: a card asks for an owner's events of a kind
    // for each of its parts.
    return KLNameTextMemo::lookedUp(KLNameTextMemo::Lookup::OwnerEvents, mainDocument(), codeID,
        typeEvenements,
        [&] {
            // In spite of its name, hasDate is 1 for an event without a date, that is with DateTri
            // equal to 0. Sorting it upwards is what puts the dated events first, and dateOrder
            // relies on this column being selected under this name.
            return KLNameTextMemo::KeptIds { codeIDs(
                QStringLiteral("SELECT CodeID, (DateTri = 0.0) hasDate FROM "
                               "Evenements WHERE CodeProprietaire = ?")
                    + *condition + dateOrder,
                { id(codeID) }) };
        })
        .ids;
}

// Gives the events of evenementsForProprietaireID as full records in the same order, with one
// query instead of one per event. It does not go through the memo.
QList<KLEvenement> KLRequeteEvenements::loadEvenementsForProprietaire(qint64 codeID, int typeEvenements)
{
    const auto condition = kindCondition(typeEvenements);
    const auto db = connection();
    if (!condition || !db)
        return {};
    // The extra column hasDate comes after the block of event columns, so the positions read by
    // fillEvenement stay the same.
    auto rs = db->executeQuery(QStringLiteral("SELECT %1, (DateTri = 0.0) hasDate FROM Evenements WHERE "
                                              "CodeProprietaire = ?")
                                   .arg(evenementRowColumns(QString()))
            + *condition + dateOrder,
        { id(codeID) });
    return loadedEvents(rs, mainDocument());
}

// The events of all the owners are sorted together as one sequence by date, not owner by owner.
QList<qint64> KLRequeteEvenements::evenementsForProprietairesID(
    const QList<qint64> &owners, int typeEvenements)
{
    const auto condition = kindCondition(typeEvenements);
    if (!condition || owners.isEmpty())
        return {};
    return codeIDs(QStringLiteral("SELECT CodeID, (DateTri = 0.0) hasDate FROM Evenements WHERE "
                                  "CodeProprietaire IN (SELECT value FROM json_each(?))")
            + *condition + dateOrder,
        { boundIdList(owners) });
}

QList<qint64> KLRequeteEvenements::evenementsIndiUnionsForIndividuID(qint64 codeID, bool indiOnly)
{
    // An identifier below 1 names no person. Without this test, a union holding the same value in
    // Epoux or Epouse would bring in its events.
    if (codeID < 1)
        return {};
    // A person's own events are the usual list of an owner, so this path also profits from the
    // memo.
    if (indiOnly)
        return evenementsForProprietaireID(codeID, AllEvents);
    // The same identifier is bound three times: as owner, as Epoux and as Epouse. The two sides of
    // OR are not in parentheses, so a condition added with AND would apply to the second side
    // only.
    return codeIDs(QStringLiteral("SELECT CodeID, (DateTri = 0.0) hasDate FROM Evenements WHERE "
                                  "CodeProprietaire = ? OR CodeProprietaire IN (SELECT CodeID FROM Unions "
                                  "WHERE Epoux = ? OR Epouse = ?)")
            + dateOrder,
        { id(codeID), id(codeID), id(codeID) });
}

// The full records of the person's own events and those of the person's unions, in the order
// evenementsIndiUnionsForIndividuID gives when it is not limited to the person.
QList<KLEvenement> KLRequeteEvenements::loadEvenementsIndiUnionsForIndividuID(qint64 codeID)
{
    const auto db = connection();
    if (codeID < 1 || !db)
        return {};
    auto rs
        = db->executeQuery(QStringLiteral("SELECT %1, (DateTri = 0.0) hasDate FROM Evenements WHERE "
                                          "CodeProprietaire = ? OR CodeProprietaire IN (SELECT CodeID FROM "
                                          "Unions WHERE Epoux = ? OR Epouse = ?)")
                               .arg(evenementRowColumns(QString()))
                + dateOrder,
            { id(codeID), id(codeID), id(codeID) });
    return loadedEvents(rs, mainDocument());
}

// Gives events that carry only what sorting needs: identifier, owner, type, date text and date
// sort value. The other fields stay as in a new event although the event is marked as stored, so
// these must not be saved, or the row's other columns would be overwritten.
QList<KLEvenement> KLRequeteEvenements::evenementsForOrdering(const QList<qint64> &codeIDs)
{
    const auto db = connection();
    if (!db || codeIDs.isEmpty())
        return {};
    MyDocument *document = mainDocument();
    QHash<qint64, KLEvenement> read;
    // The events a reader's memo holds already give their type, date and
    // owner; the others are read in one statement of one text.
    QList<qint64> unknown;
    for (const qint64 codeID : codeIDs) {
        if (const KLEvenement *known = KLNameTextMemo::knownRecord<KLEvenement>(document, codeID)) {
            // A new event takes the five values, so events from the memo and events from the table
            // come out alike, whatever else the memo's record holds.
            KLEvenement e(document);
            e.setCodeID(known->codeID());
            e.setCodeProprietaire(known->codeProprietaire());
            e.setEventType(known->eventType());
            e.setDateGed(known->dateGed());
            e.setDateTri(known->dateTri());
            e.setStored(true);
            read.insert(codeID, e);
        } else {
            // An identifier given twice may be put here twice; this does no harm, since the rows
            // are stored by identifier.
            unknown << codeID;
        }
    }
    if (!unknown.isEmpty()) {
        auto rs = db->executeQuery(
            QStringLiteral("SELECT CodeID, CodeProprietaire, EventType, DateGed, DateTri "
                           "FROM Evenements WHERE CodeID IN (SELECT value FROM json_each(?))"),
            { boundIdList(unknown) });
        while (rs && rs->next()) {
            KLEvenement e(document);
            e.setCodeID(rs->longLongIntForColumnIndex(0));
            e.setCodeProprietaire(rs->longLongIntForColumnIndex(1));
            e.setEventType(rs->longLongIntForColumnIndex(2));
            e.setDateGed(rs->stringForColumnIndex(3));
            e.setDateTri(rs->doubleForColumnIndex(4));
            e.setStored(true);
            read.insert(e.codeID(), e);
        }
    }
    QList<KLEvenement> events;
    events.reserve(codeIDs.size());
    // Rebuilds the order of the list given, which neither the hash nor the query keeps. An
    // identifier repeated in the list is repeated in the result, and one that was not found is
    // left out.
    for (const qint64 codeID : codeIDs)
        if (const auto found = read.constFind(codeID); found != read.cend())
            events << *found;
    return events;
}

// Gives a new type and title to all the events that have a given type and title. The former title
// is compared exactly as written, unlike the shown flag, which is set by folded title.
KLResult<void> KLRequeteEvenements::saveAllEvenementsOfType(
    qint64 type, const QString &surcharge, qint64 newType, const QString &newSurcharge)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    // Only the new title is trimmed. The former one must stay as it is in the file to match its
    // rows.
    const QString titre = newSurcharge.trimmed();
    if (type == newType && titre == surcharge)
        return {};
    // An event's type also tells whether its owner is a person or a union, so a change across the
    // two would leave events whose type does not fit their owner.
    if (KLEvenement::isIndividualEventType(type) != KLEvenement::isIndividualEventType(newType))
        return klError(KLErrorCode::RecordWriteFailed, {},
            QStringLiteral("refused: events of persons and of unions cannot take each other's types"));
    const QString titreUCD = KLStringCat::upperCaseNoDiacritic(titre);
    const QString triType = KLStringCat::upperCaseNoDiacritic(KLEvenement::strTypeEvenement(newType, false));

    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    // Remembered answers are filed under type and title, both about to change.
    KLShowInTypesListCache::forgetAll(document);
    // Read before the update. Afterwards these events could not be told from others that already
    // had the new type and title.
    const QList<qint64> retyped
        = codeIDs(QStringLiteral("SELECT CodeID FROM Evenements WHERE EventType = ? AND Titre = ?"),
            { id(type), surcharge });
    // The first statement changes the type and title, so the second must look for the new ones. It
    // also reaches events that had them before, which receive the same key. The second is not run
    // if the first fails, and leaving without a commit keeps neither.
    if (!executeSQL(
            QStringLiteral("UPDATE Evenements SET EventType = ?, Titre = ?, TitreUCD = ?, TriTypeUCD = ? "
                           "WHERE EventType = ? AND Titre = ?"),
            { id(newType), titre, titreUCD, triType, id(type), surcharge })
        || !executeSQL(
            QStringLiteral("UPDATE Evenements SET TriTitreUCD = ? WHERE EventType = ? AND Titre = ?"),
            { titreUCD.isEmpty() ? triType : titreUCD, id(newType), titre }))
        return writeFailed(db, QStringLiteral("retyping"));
    // A change into or out of a major type can alter which events are an owner's main ones, so the
    // owners are settled in the same transaction. A change between two minor types needs nothing
    // of the kind.
    if (KLEvenement::isMajorEventType(type) || KLEvenement::isMajorEventType(newType)) {
        if (auto resolved = resolveOwnersOfRetypedEvents(retyped); !resolved)
            return resolved;
    }
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));
    // No undo step is recorded for a retyping, so the change is counted by hand, and only once it
    // is stored.
    markEdited();
    return {};
}

KLResult<void> KLRequeteEvenements::saveShowInTypesList(bool show, qint64 type, const QString &surcharge)
{
    const auto db = connection();
    if (!mainDocument() || !db)
        return noDocument();
    KLShowInTypesListCache::forgetAll(mainDocument());
    // The title is folded before the comparison, so events whose titles differ only in case or
    // accents change together. With ifnull, an empty title also reaches the rows whose title is
    // null.
    if (!executeSQL(QStringLiteral("UPDATE Evenements SET ShowInTypesList = ? WHERE EventType = ? AND "
                                   "ifnull(TitreUCD, '') = ?"),
            { int(show), id(type), KLStringCat::upperCaseNoDiacritic(surcharge) }))
        return writeFailed(db, QStringLiteral("shown flag"));
    markEdited();
    return {};
}

// Applies a whole list of choices in one transaction: if one entry fails, none is kept. If the
// same type and title comes twice, the later entry wins.
KLResult<void> KLRequeteEvenements::saveShowListForEventsInArray(
    const QList<KLEventCoupleTypeSurcharge> &entries)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    KLShowInTypesListCache::forgetAll(document);
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    for (const KLEventCoupleTypeSurcharge &entry : entries)
        if (!executeSQL(QStringLiteral("UPDATE Evenements SET ShowInTypesList = ? WHERE EventType = ? AND "
                                       "ifnull(TitreUCD, '') = ?"),
                { int(entry.showInList()), id(entry.eventType()),
                    KLStringCat::upperCaseNoDiacritic(entry.surcharge()) }))
            return writeFailed(db, QStringLiteral("shown flags"));
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));
    // An empty list changes no row, so the document is not counted as edited.
    if (!entries.isEmpty())
        markEdited();
    return {};
}

// Rewrites the stored sort keys in the language of the application, so that SQL can sort types by
// their displayed names.
KLResult<void> KLRequeteEvenements::localizeTriEvenement(bool saveDocument)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    const QString language = KLLocaleCat::currentAppLanguage();
    // The language of the keys is stored in the file. When it is already the current one nothing
    // is done, and the document is not saved either, even if saveDocument is set.
    if (loadPrefLocalisationEvent() == language)
        return {};
    {
        // The inner block ends both the transaction and the lock before the document is saved
        // further down.
        QMutexLocker documentLock(&document->documentLock());
        KLTransaction tx(db);
        if (!tx)
            return writeFailed(db, QStringLiteral("begin"));
        // One pass over the events in the order of their rows, each given
        // the key of its type and its title key (its title's, else its
        // type's); only the rows whose keys change are written, so that a
        // file whose keys are in the language already keeps its pages.
        const QList<qint64> types = codeIDs(QStringLiteral("SELECT DISTINCT EventType FROM Evenements"), {});
        // Without any event the CASE expression would have no WHEN branch, which is a syntax error
        // in SQL.
        if (!types.isEmpty()) {
            QString typeKey = QStringLiteral("(CASE EventType");
            QVariantList values;
            // Each type adds two numbered places: the types 4 and 8 give WHEN ?1 THEN ?2 WHEN ?3
            // THEN ?4. Numbers are needed because the expression is pasted several times into the
            // statement, and each copy must use the same values.
            for (const qint64 type : types) {
                typeKey += QStringLiteral(" WHEN ?%1 THEN ?%2").arg(values.size() + 1).arg(values.size() + 2);
                values << id(type)
                       << KLStringCat::upperCaseNoDiacritic(KLEvenement::strTypeEvenement(type, false));
            }
            typeKey += QStringLiteral(" ELSE TriTypeUCD END)");
            const QString titleKey
                = QStringLiteral("CASE WHEN TitreUCD != '' THEN TitreUCD ELSE %1 END").arg(typeKey);
            // IS NOT treats null as a value that differs from a text, so rows without a key are
            // filled too. A plain inequality with null is never true and would skip them.
            if (!executeSQL(QStringLiteral("UPDATE Evenements SET TriTypeUCD = %1, TriTitreUCD = %2 "
                                           "WHERE TriTypeUCD IS NOT %1 OR TriTitreUCD IS NOT %2")
                                .arg(typeKey, titleKey),
                    values))
                return writeFailed(db, QStringLiteral("sort keys of events"));
        }
        const QList<qint64> unionTypes = codeIDs(QStringLiteral("SELECT DISTINCT TypeUnion FROM Unions"), {});
        // The unions' sort key depends on the language in the same way. Here too only the rows
        // whose key changes are written.
        for (const qint64 type : unionTypes) {
            const QString key = KLStringCat::upperCaseNoDiacritic(KLUnion::strForTypeUnion(int(type)));
            if (!executeSQL(QStringLiteral("UPDATE Unions SET TypeUnionUCD = ?1 WHERE TypeUnion = ?2 "
                                           "AND TypeUnionUCD IS NOT ?1"),
                    { key, id(type) }))
                return writeFailed(db, QStringLiteral("union type sort keys"));
        }
        // Stored in the same transaction as the keys. If it were kept without them, the test at
        // the top would take old keys for current ones and never rewrite them.
        if (auto stored = savePrefLocalisationEvent(language); !stored)
            return stored;
        if (!tx.commit())
            return writeFailed(db, QStringLiteral("commit"));
    }
    if (saveDocument) {
        markEdited();
        // The document has shown its alert; the caller hears the failure.
        if (!document->saveFiler()) {
            // The document's own error is returned if it has one. Otherwise a general error is
            // made, so that a failed save is never reported as a success.
            if (document->lastError().isError())
                return document->lastError();
            return klError(KLErrorCode::FileCopyFailed, {}, QStringLiteral("the file was not saved"));
        }
    }
    return {};
}

// --- The event-type language --------------------------------------------------------------

KLResult<void> KLRequeteEvenements::savePrefLocalisationEvent(const QString &language)
{
    const auto db = connection();
    if (!db)
        return noDocument();
    QVariantMap d;
    KLMutableDictionaryCat::setSQLValue(d, language, QStringLiteral("LocalisationEvent"));
    if (!updateTable(QStringLiteral("Preferences"), d, -1))
        return writeFailed(db, QStringLiteral("event language"));
    return {};
}

QString KLRequeteEvenements::loadPrefLocalisationEvent()
{
    const auto db = connection();
    if (!db)
        return QString();
    auto rs = db->executeQuery(QStringLiteral("SELECT LocalisationEvent FROM Preferences"));
    // A missing row or a failed query gives an empty text, which differs from the name of a
    // language, so localizeTriEvenement goes on to rewrite the keys.
    if (!rs || !rs->next())
        return QStringLiteral("");
    return rs->stringForColumnIndex(0);
}
