/*
 * Reads and writes the rows of LiensIndividus, which join an origin to a destination under a type.
 * Above 100 the origin is an event and the destination the person with a role on it; below 100
 * both ends are persons. Saving and deleting one link run under the document lock and register
 * their undo after the write, while the lists are single statements that mostly return identifiers
 * in order. An event can belong to a person or to a union, so several queries have one part for
 * direct owners and another that reaches the spouses through Unions. The witness count stored on
 * an event is recomputed by a separate call.
 */
#include "Database/Requetes/KLRequeteLiens.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLMutableDictionaryCat.h"

#include <QMutexLocker>

#include <optional>

namespace
{

// Names the table for the save; the statements below spell it out themselves.
const QString liensTable = QStringLiteral("LiensIndividus");

using KLRecordAccess::id;

// The columns of a link row, the link filled from them (columns 0 to 9).
const QString lienColumns
    = QStringLiteral("l.CodeID, l.DateCreation, l.DateModification, l.XrefOrigine, l.XrefDestination, "
                     "l.TypeLienIndividu, l.TagType, l.Commentaire, l.Age, l.Titre");
// Also the index of the first column after the link in a joined row, so it changes together with
// lienColumns and fillLien.
constexpr int kLienColumnCount = 10;

// Reads by position, so the order of lienColumns is the contract: a column inserted in the middle
// shifts every index after it. The caller has already moved the result set onto a row.
void fillLien(KLLienIndividu &lien, const KLResultSet &rs)
{
    lien.setCodeID(rs.longLongIntForColumnIndex(0));
    lien.setDateCreation(rs.stringForColumnIndex(1));
    lien.setDateModification(rs.stringForColumnIndex(2));
    lien.setXrefOrigine(rs.longLongIntForColumnIndex(3));
    lien.setXrefDestination(rs.longLongIntForColumnIndex(4));
    lien.setTypeLienIndividu(rs.longLongIntForColumnIndex(5));
    lien.setTagType(rs.longLongIntForColumnIndex(6));
    lien.setCommentaire(rs.stringForColumnIndex(7));
    lien.setAge(rs.stringForColumnIndex(8));
    lien.setTitre(rs.stringForColumnIndex(9));
    // The link now mirrors a row of the table; the save and the delete test this mark to learn
    // whether a link exists.
    lien.setStored(true);
}

using KLRecordAccess::noDocument;
using KLRecordAccess::writeFailed;

// The roles (l) on events (e), joined from the role to its event.
const QString rolesOnEvents
    = QStringLiteral("FROM LiensIndividus l JOIN Evenements e ON e.CodeID = l.XrefOrigine ");
// The same, the event belonging to a union (u).
const QString rolesOnUnionEvents
    = QStringLiteral("FROM LiensIndividus l JOIN Evenements e ON e.CodeID = "
                     "l.XrefOrigine JOIN Unions u ON u.CodeID = e.CodeProprietaire ");

} // namespace

KLRequeteLiens::KLRequeteLiens(MyDocument *document)
    : KLRequete(document)
{
}

QList<qint64> KLRequeteLiens::codeIDs(const QString &sql, const QVariantList &values)
{
    return KLRecordAccess::codeIDs(connection(), sql, values);
}

// --- One link -------------------------------------------------------------------------------

KLResult<void> KLRequeteLiens::saveLienIndividu(KLLienIndividu &lien, bool withUndo, KLRecord::SaveMode mode)
{
    MyDocument *document = mainDocument();
    if (!document || !connection())
        return noDocument();
    // Held from the reading of the old link to the registration of the undo, so that no other
    // holder of the lock can change the row between the two.
    QMutexLocker documentLock(&document->documentLock());
    // The link as stored, for the undo of an update.
    std::optional<KLLienIndividu> before;
    // Identifier 0 is a link not yet in the table, with nothing to read back. A non-zero
    // identifier without a row leaves "before" empty as well, so one test further down covers both
    // cases.
    if (withUndo && lien.codeID() != 0) {
        before.emplace(lien.codeID(), document);
        if (!before->isStored())
            before.reset();
    }
    // The callback ignores its second argument: the same columns are offered whatever kind of
    // write is made.
    const auto written = KLRecordAccess::saveRecordRow(
        *this, lien, liensTable, mode, { .columns = [&lien](QVariantMap &d, bool) {
            using KLMutableDictionaryCat::setSQLValue;
            setSQLValue(d, id(lien.xrefOrigine()), QStringLiteral("XrefOrigine"));
            setSQLValue(d, id(lien.xrefDestination()), QStringLiteral("XrefDestination"));
            setSQLValue(d, id(lien.typeLienIndividu()), QStringLiteral("TypeLienIndividu"));
            setSQLValue(d, id(lien.tagType()), QStringLiteral("TagType"));
            // A missing text leaves its column as it is (an insert takes the default).
            const std::pair<const QString &, const char *> texts[] = {
                { lien.commentaire(), "Commentaire" },
                { lien.age(), "Age" },
                { lien.titre(), "Titre" },
            };
            // Null and empty differ here. An age of "" is not null and is passed on, which lets a
            // text be emptied, while a default-constructed QString is skipped.
            for (const auto &[value, column] : texts)
                if (!value.isNull())
                    setSQLValue(d, value, QLatin1String(column));
        } });
    if (!written)
        return written.error();
    // The undo puts the old link back only when there was a stored one and the save returned true;
    // otherwise it is the undo of a new link. The link is registered after the save, in the state
    // the save left it.
    if (withUndo && document->undoManager()) {
        if (before && written.value())
            document->undoManager()->registerUndoWithTarget(
                document, &MyDocument::undoUpdateLienIndividu, *before);
        else
            document->undoManager()->registerUndoWithTarget(document, &MyDocument::undoNewLienIndividu, lien);
    }
    return {};
}

// On false the link passed in has not been touched, since it is filled only once a row has been
// found.
bool KLRequeteLiens::loadLienIndividu(KLLienIndividu &lien, qint64 codeID)
{
    const auto db = connection();
    if (!db)
        return false;
    // The alias l is required: lienColumns prefixes its columns with it.
    auto rs = db->executeQuery(
        QStringLiteral("SELECT %1 FROM LiensIndividus l WHERE l.CodeID = ?").arg(lienColumns),
        { id(codeID) });
    if (!rs || !rs->next())
        return false;
    fillLien(lien, *rs);
    return true;
}

KLResult<void> KLRequeteLiens::deleteLienIndividu(qint64 codeID, bool withUndo)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    // Read in full before the row goes, because this copy is all the undo has to rebuild it from.
    KLLienIndividu before(codeID, document);
    // Deleting a link that has no row is reported as an error, not taken as already done.
    if (!before.isStored())
        return klError(KLErrorCode::RecordDeleted, {}, QStringLiteral("no person link %1").arg(codeID));
    if (!executeSQL(QStringLiteral("DELETE FROM LiensIndividus WHERE CodeID = ?"), { id(codeID) }))
        return writeFailed(db, QStringLiteral("delete person link"));
    // Reached only after the delete succeeded, so a failed delete leaves no undo step behind.
    if (withUndo && document->undoManager())
        document->undoManager()->registerUndoWithTarget(
            document, &MyDocument::undoDeleteLienIndividu, before);
    return {};
}

// Removes links of every type with this identifier at either end, whether it is an event's or a
// person's. It registers no undo and does not take the document lock itself.
bool KLRequeteLiens::deleteLiensIndividusForID(qint64 codeID)
{
    return executeSQL(
        QStringLiteral("DELETE FROM LiensIndividus WHERE XrefOrigine = ?1 OR XrefDestination = ?1"),
        { id(codeID) });
}

// --- Lists ------------------------------------------------------------------------------------

QList<qint64> KLRequeteLiens::arrayCodeIDLiensIndis(qint64 codeID)
{
    // Only the origin is matched. For an event this gives its roles; for a person, the links that
    // start from it but not those that point to it.
    return codeIDs(QStringLiteral("SELECT CodeID FROM LiensIndividus WHERE XrefOrigine = ? ORDER BY CodeID"),
        { id(codeID) });
}

// Type 100 itself falls in neither family: roles are strictly above it and person links strictly
// below.
QList<qint64> KLRequeteLiens::arrayCodeIDLiensEvenementsForTemoin(qint64 codeIndi)
{
    return codeIDs(QStringLiteral("SELECT CodeID FROM LiensIndividus WHERE TypeLienIndividu > 100 "
                                  "AND XrefDestination = ? ORDER BY CodeID"),
        { id(codeIndi) });
}

// Loads the roles and their events in one statement instead of one load per event. The LEFT JOIN
// keeps a role whose event has no row.
QList<KLRoleEvenement> KLRequeteLiens::rolesEvenementsForTemoin(qint64 codeIndi)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!db)
        return {};
    QList<KLRoleEvenement> roles;
    {
        // The link takes columns 0 to 9 and the event starts at 10. The result set lives only in
        // this block, so it is closed before the loop below builds events of its own.
        auto rs = db->executeQuery(
            QStringLiteral("SELECT %1, %2 FROM LiensIndividus l LEFT JOIN Evenements e ON e.CodeID = "
                           "l.XrefOrigine WHERE l.TypeLienIndividu > 100 AND l.XrefDestination = ? "
                           "ORDER BY l.CodeID")
                .arg(lienColumns, KLRequeteEvenements::evenementRowColumns(QStringLiteral("e"))),
            { id(codeIndi) });
        // Each row starts as a copy of one new link and one new event, made once.
        const KLRoleEvenement blank { KLLienIndividu(document), KLEvenement(document) };
        while (rs && rs->next()) {
            KLRoleEvenement &role = roles.emplaceBack(blank);
            fillLien(role.lien, *rs);
            // Column 10 is the first of the event's columns; a null there is taken as no matching
            // event, and the role keeps its blank one.
            if (!rs->columnIndexIsNull(kLienColumnCount)) {
                KLRequeteEvenements::fillEvenement(role.evenement, *rs, kLienColumnCount);
                // The date object is built from the GEDCOM date and time just filled in, so this
                // has to follow fillEvenement.
                role.evenement.setDate(
                    KLDate().initWithGedcom(role.evenement.dateGed(), role.evenement.timeGed()));
            }
        }
    }
    // An event without a row, loaded as the link's own would be: a reset
    // event under the origin's identifier.
    for (KLRoleEvenement &role : roles) {
        if (!role.evenement.isStored())
            role.evenement = KLEvenement(role.lien.xrefOrigine(), document);
    }
    return roles;
}

// Finds only events owned directly by this identifier. The events of a person's unions come out
// when the union's identifier is given, not the spouse's.
QList<qint64> KLRequeteLiens::arrayCodeIDLiensEvenementsForProprietaire(qint64 codeProprietaire)
{
    return codeIDs(QStringLiteral("SELECT l.CodeID ") + rolesOnEvents
            + QStringLiteral("WHERE l.TypeLienIndividu > 100 AND e.CodeProprietaire = ? ORDER BY l.CodeID"),
        { id(codeProprietaire) });
}

// Answers for many owners at once. An owner without roles gets no key in the result, and an owner
// listed twice does not double its links.
QHash<qint64, QList<qint64>> KLRequeteLiens::arrayCodeIDLiensEvenementsForProprietaires(
    const QList<qint64> &owners)
{
    QHash<qint64, QList<qint64>> liens;
    const auto db = connection();
    if (!db || owners.isEmpty())
        return liens;
    // The whole list is bound as one value that json_each unfolds, so the statement text stays the
    // same for any number of owners.
    auto rs = db->executeQuery(QStringLiteral("SELECT l.CodeID, e.CodeProprietaire ") + rolesOnEvents
            + QStringLiteral("WHERE l.TypeLienIndividu > 100 AND e.CodeProprietaire IN (SELECT value FROM "
                             "json_each(?)) ORDER BY l.CodeID"),
        { KLRequeteEvenements::boundIdList(owners) });
    // Rows arrive by link identifier, so each owner's list is sorted too. Rows (11, 7), (12, 5),
    // (14, 7) give 5 the list 12 and 7 the list 11, 14.
    while (rs && rs->next())
        liens[rs->longLongIntForColumnIndex(1)].append(rs->longLongIntForColumnIndex(0));
    return liens;
}

QList<qint64> KLRequeteLiens::arrayCodeIDLiensEvenementsForProprietaireAndTemoin(
    qint64 codeIndi, qint64 codeTemoin)
{
    // ?1 is the owner or spouse and ?2 the holder of the role. UNION merges a link found by both
    // parts, and ORDER BY 1 sorts the combined result by its only column.
    return codeIDs(QStringLiteral("SELECT l.CodeID ") + rolesOnEvents
            + QStringLiteral("WHERE l.TypeLienIndividu > 100 AND l.XrefDestination = ?2 AND "
                             "e.CodeProprietaire = ?1 UNION SELECT l.CodeID ")
            + rolesOnUnionEvents
            + QStringLiteral(
                "JOIN Individus i ON i.CodeID = l.XrefDestination WHERE l.TypeLienIndividu > 100 "
                "AND l.XrefDestination = ?2 AND (u.Epoux = ?1 OR u.Epouse = ?1) ORDER BY 1"),
        { id(codeIndi), id(codeTemoin) });
}

QList<qint64> KLRequeteLiens::arrayCodeIDLiensIndiIndi(qint64 codeIndi)
{
    return codeIDs(QStringLiteral("SELECT CodeID FROM LiensIndividus WHERE TypeLienIndividu < 100 "
                                  "AND (XrefOrigine = ?1 OR XrefDestination = ?1) ORDER BY CodeID"),
        { id(codeIndi) });
}

// The order of the two persons does not matter: 12 and 30 find the same links as 30 and 12.
QList<qint64> KLRequeteLiens::arrayCodeIDLiensIndiIndiAndIndi(qint64 codeIndi1, qint64 codeIndi2)
{
    return codeIDs(QStringLiteral("SELECT CodeID FROM LiensIndividus WHERE TypeLienIndividu < 100 "
                                  "AND ((XrefOrigine = ?1 AND XrefDestination = ?2) "
                                  "OR (XrefOrigine = ?2 AND XrefDestination = ?1)) ORDER BY CodeID"),
        { id(codeIndi1), id(codeIndi2) });
}

// UNION lists each person once, however many ties there are. The result can contain the person
// asked about: if 12 has a role on an event of the union of 12 and 15, the spouse parts give both
// 12 and 15.
QList<qint64> KLRequeteLiens::arrayCodeIDLiensIndiForProprietaire(qint64 codeIndi)
{
    // Opens the WHERE of each role part and ends in AND, so it must come after the joins and be
    // followed by a condition.
    const QString role = QStringLiteral("WHERE l.TypeLienIndividu > 100 AND ");
    const QString sql =
        // The holders of the roles on its events and on its unions' events.
        QStringLiteral("SELECT i.CodeID ") + rolesOnEvents
        + QStringLiteral("JOIN Individus i ON i.CodeID = l.XrefDestination ") + role
        + QStringLiteral("e.CodeProprietaire = ?1 UNION SELECT i.CodeID ") + rolesOnUnionEvents
        + QStringLiteral("JOIN Individus i ON i.CodeID = l.XrefDestination ") + role
        + QStringLiteral("(u.Epoux = ?1 OR u.Epouse = ?1) "
                         // The owners of the events on which it holds a role.
                         "UNION SELECT i.CodeID ")
        + rolesOnEvents + QStringLiteral("JOIN Individus i ON i.CodeID = e.CodeProprietaire ") + role
        + QStringLiteral("l.XrefDestination = ?1 UNION SELECT i.CodeID ") + rolesOnUnionEvents
        + QStringLiteral("JOIN Individus i ON i.CodeID = u.Epoux ") + role
        + QStringLiteral("l.XrefDestination = ?1 UNION SELECT i.CodeID ") + rolesOnUnionEvents
        + QStringLiteral("JOIN Individus i ON i.CodeID = u.Epouse ") + role
        + QStringLiteral("l.XrefDestination = ?1 "
                         // The other ends of its person links.
                         "UNION SELECT XrefOrigine FROM LiensIndividus WHERE TypeLienIndividu < 100 "
                         "AND XrefDestination = ?1 UNION SELECT XrefDestination FROM LiensIndividus "
                         "WHERE TypeLienIndividu < 100 AND XrefOrigine = ?1 ORDER BY 1");
    return codeIDs(sql, { id(codeIndi) });
}

// Looks in one direction only, from the person's events and its unions' events to those with a
// role on them. The identifiers come straight from the links, without a check against Individus.
QList<qint64> KLRequeteLiens::arrayCodeIDIndiAllEventsForProprietaire(qint64 codeIndi)
{
    return codeIDs(QStringLiteral("SELECT l.XrefDestination ") + rolesOnEvents
            + QStringLiteral("WHERE l.TypeLienIndividu > 100 AND e.CodeProprietaire = ?1 "
                             "UNION SELECT l.XrefDestination ")
            + rolesOnUnionEvents
            + QStringLiteral("WHERE l.TypeLienIndividu > 100 AND (u.Epoux = ?1 OR u.Epouse = ?1) ORDER BY 1"),
        { id(codeIndi) });
}

QList<KLLienEvenementIndi> KLRequeteLiens::arrayIndiLiesEventForIndiId(qint64 codeIndi)
{
    QList<KLLienEvenementIndi> liens;
    const auto db = connection();
    if (!db)
        return liens;
    // Each part gives the event, the role, the other person's sort columns
    // and identifier, whether the event is undated, its sort value and
    // whether the person holds the role (1) or owns the event (0).
    const auto part = [](const QString &from, const QString &other, const QString &where, int actif) {
        // The parts are joined by UNION and must therefore keep the same columns in the same
        // order. The aliases matter as well, since the final ORDER BY names them. Despite its
        // name, hasDate is 1 for an undated event: a DateTri of 0.0 gives 1 and sorts after the
        // dated ones, which give 0.
        return QStringLiteral("SELECT e.CodeID AS eventId, l.CodeID AS lienIndiEventId, i.NomTri AS NomTri, "
                              "i.PrenomsUCD AS PrenomsUCD, i.CodeID AS indiId, (e.DateTri = 0.0) AS hasDate, "
                              "e.DateTri AS DateTri, %1 AS actif ")
                   .arg(actif)
            + from + QStringLiteral("JOIN Individus i ON i.CodeID = ") + other
            + QStringLiteral(" WHERE l.TypeLienIndividu > 100 AND ") + where;
    };
    // A role held on a union's event yields one row for each spouse found in Individus, so the
    // same event can appear twice with different persons. For each other person, actif DESC puts
    // the roles held before the events owned.
    const QString sql = QStringList {
        part(rolesOnEvents, QStringLiteral("l.XrefDestination"), QStringLiteral("e.CodeProprietaire = ?1"), 0),
        part(rolesOnUnionEvents, QStringLiteral("l.XrefDestination"),
            QStringLiteral("(u.Epoux = ?1 OR u.Epouse = ?1)"), 0),
        part(rolesOnEvents, QStringLiteral("e.CodeProprietaire"), QStringLiteral("l.XrefDestination = ?1"), 1),
        part(rolesOnUnionEvents, QStringLiteral("u.Epoux"), QStringLiteral("l.XrefDestination = ?1"), 1),
        part(rolesOnUnionEvents, QStringLiteral("u.Epouse"), QStringLiteral("l.XrefDestination = ?1"), 1),
    }.join(QStringLiteral(" UNION "))
        + QStringLiteral(" ORDER BY NomTri, PrenomsUCD, indiId, actif DESC, hasDate, DateTri");
    auto rs = db->executeQuery(sql, { id(codeIndi) });
    // Only the event, the other person and the role link are kept; the remaining columns serve the
    // sort.
    while (rs && rs->next())
        liens << KLLienEvenementIndi { rs->longLongIntForColumn(QStringLiteral("eventId")),
            rs->longLongIntForColumn(QStringLiteral("indiId")),
            rs->longLongIntForColumn(QStringLiteral("lienIndiEventId")) };
    return liens;
}

// --- Witness counter ----------------------------------------------------------------------------

qint64 KLRequeteLiens::nombreTemoinsForProprietaireID(qint64 codeEvenement)
{
    const auto db = connection();
    if (!db)
        return 0;
    // A query that yields no value counts as 0, as does a missing connection.
    return db
        ->int64ForQuery(QStringLiteral("SELECT COUNT(*) FROM LiensIndividus WHERE XrefOrigine = ? "
                                       "AND TypeLienIndividu > 100"),
            { id(codeEvenement) })
        .value_or(0);
}

// Recounts from the link rows instead of adding or subtracting one, so repeating the call does no
// harm. The save and the deletes above do not call it. Identifier 0 means no event and succeeds
// without writing.
bool KLRequeteLiens::majNbTemoinsForEvenementId(qint64 codeEvenement)
{
    if (codeEvenement == 0)
        return true;
    return KLRecordAccess::writeCounter(*this, QStringLiteral("Evenements"), QStringLiteral("NombreTemoins"),
        codeEvenement, [&] { return nombreTemoinsForProprietaireID(codeEvenement); });
}

// --- Wording and completion -----------------------------------------------------------------------

QString KLRequeteLiens::strRoleIndi(qint64 codeIndi, qint64 codeEvenement)
{
    // Most events have no links: their list, which a reader of the event's
    // witnesses reads too, settles it without a statement of its own.
    if (!mainDocument() || arrayCodeIDLiensIndis(codeEvenement).isEmpty())
        return QStringLiteral("");
    // A person can have several links on one event; the wording comes from the one with the lowest
    // identifier.
    const qint64 lien = KLRecordAccess::firstCodeID(connection(),
        QStringLiteral("SELECT CodeID FROM LiensIndividus WHERE XrefOrigine = ? AND XrefDestination = ? "
                       "ORDER BY CodeID LIMIT 1"),
        { id(codeEvenement), id(codeIndi) });
    if (lien == 0)
        return QStringLiteral("");
    return KLLienIndividu(lien, mainDocument()).strType();
}

QStringList KLRequeteLiens::titres(qint64 type)
{
    QStringList texts;
    const auto db = connection();
    if (!db)
        return texts;
    // A null Titre is left out along with the empty ones, because length of null is null and fails
    // the comparison.
    auto rs = db->executeQuery(QStringLiteral("SELECT DISTINCT Titre FROM LiensIndividus WHERE "
                                              "TypeLienIndividu = ? AND length(Titre) > 0 ORDER BY Titre"),
        { id(type) });
    while (rs && rs->next())
        texts << rs->stringForColumnIndex(0);
    return texts;
}

QStringList KLRequeteLiens::titreLienEvenement()
{
    return titres(KLLienIndividu::kAutreEvenement);
}

QStringList KLRequeteLiens::titreLienIndi()
{
    return titres(KLLienIndividu::kAutreIndi);
}
