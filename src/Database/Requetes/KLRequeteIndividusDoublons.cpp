// What the duplicate search reads of individuals, the duplicate links and the
// pairs marked as not duplicates.
#include "Database/Requetes/KLRequeteIndividus.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Doublons/KLGestionDoublonsDescIndi.h"
#include "Outils/Categories/KLStringCat.h"

#include <sqlite3.h>

#include <cmath>

namespace
{

using KLRecordAccess::id;

// The link type of a duplicate between two persons.
constexpr int kLienDoublon = 7;

// The descriptor columns of a spouse or a child: the person, its parents,
// its surname entry and group, its main dates.
const QString relativeColumns = QStringLiteral("i.CodeID, i.CodePere, i.CodeMere, n.CodeID, n.Rattachement, "
                                               "i.MainEventNaissanceTri, i.MainEventDecesTri");

} // namespace

// A surname that is empty once normalised selects every person. Only the ids, sort dates and sex
// are filled here: the surname entry, its group and the two name texts come from
// majNomForDescIndi, and the first-name keys are not read. No connection or a failed query gives
// an empty list, just as no match does.
QList<KLGestionDoublonsDescIndi> KLRequeteIndividus::arrayOfDescIndiForPatronyme(
    const QString &patronyme, bool beginsWith)
{
    QList<KLGestionDoublonsDescIndi> result;
    const auto db = connection();
    if (!db)
        return result;
    QString sql = QStringLiteral(
        "SELECT CodeID, CodePere, CodeMere, MainEventNaissanceTri, MainEventDecesTri, Sexe FROM Individus");
    QVariantList values;
    // The key is normalised and trimmed before it is tested, so a surname made only of spaces
    // counts as no filter rather than as a search for a space.
    const QString key = KLStringCat::stringUCD(patronyme).trimmed();
    if (!key.isEmpty()) {
        QString test;
        QVariantList patterns;
        if (beginsWith) {
            // The second pattern, a space followed by the key, finds the key at the start of a
            // later word: "GALL" finds "GALL" and "LE GALL", but not "SENEGALL". The outer
            // parentheses are needed, because the test is followed by AND further down and AND
            // binds tighter than OR.
            test = QStringLiteral("(NomUCD LIKE ? ESCAPE '\\' OR NomUCD LIKE ? ESCAPE '\\')");
            patterns << KLStringCat::sqlLikePatternForSearchType(key, KLStringCat::SearchBeginsWith)
                     << KLStringCat::sqlLikePatternForSearchType(
                            QLatin1Char(' ') + key, KLStringCat::SearchContains);
        } else {
            test = QStringLiteral("NomUCD LIKE ? ESCAPE '\\'");
            patterns << KLStringCat::sqlLikePatternForSearchType(key, KLStringCat::SearchContains);
        }
        // Takes the surnames that match, then those that share a group with a match, even if their
        // own spelling does not match. "Rattachement > 0" keeps ungrouped surnames out of the
        // second part: a single match with group 0 would otherwise bring in every surname whose
        // group is 0.
        sql += QStringLiteral(" WHERE Individus.CodeNom IN (SELECT CodeID FROM Noms WHERE ") + test
            + QStringLiteral(" OR Rattachement IN (SELECT Rattachement FROM Noms WHERE ") + test
            + QStringLiteral(" AND Rattachement > 0))");
        // The test stands twice in the statement with unnumbered placeholders, so its patterns are
        // bound twice, in the same order: four values for beginsWith, two otherwise.
        values << patterns << patterns;
    }
    sql += QStringLiteral(" ORDER BY CodeID");
    // Room for every person of the file at once: the list is not grown (and
    // its large descriptors moved) row after row.
    if (key.isEmpty()) {
        auto count = db->executeQuery(QStringLiteral("SELECT COUNT(*) FROM Individus"));
        // If the count fails, only the reservation is lost; the read below still fills the list.
        if (count && count->next())
            result.reserve(count->longLongIntForColumnIndex(0));
    }
    auto rs = db->executeQuery(sql, values);
    while (rs && rs->next()) {
        // The reference points into the list and holds only until the next element is added, so it
        // must not be kept beyond this turn of the loop.
        KLGestionDoublonsDescIndi &d = result.emplaceBack();
        d.idIndi = rs->longLongIntForColumnIndex(0);
        d.idPereIndi = rs->longLongIntForColumnIndex(1);
        d.idMereIndi = rs->longLongIntForColumnIndex(2);
        d.dateNaissanceTri = rs->doubleForColumnIndex(3);
        d.dateDecesTri = rs->doubleForColumnIndex(4);
        d.sexeIndi = rs->longLongIntForColumnIndex(5);
    }
    return result;
}

// Completes a descriptor in place from its idIndi, which must already be set. If no row is found,
// including when the person's CodeNom matches no surname entry, the descriptor keeps the values it
// had.
void KLRequeteIndividus::majNomForDescIndi(KLGestionDoublonsDescIndi &desc)
{
    const auto db = connection();
    if (!db)
        return;
    auto rs = db->executeQuery(
        QStringLiteral("SELECT n.CodeID, n.Rattachement, n.NomUCD, i.PrenomsUCD FROM Noms n "
                       "INNER JOIN Individus i ON i.CodeNom = n.CodeID WHERE i.CodeID = ?"),
        { id(desc.idIndi) });
    if (!rs || !rs->next())
        return;
    desc.idNom = rs->longLongIntForColumnIndex(0);
    desc.idNomMaitre = rs->longLongIntForColumnIndex(1);
    desc.nomUCD = rs->stringForColumnIndex(2);
    desc.prenomsUCD = rs->stringForColumnIndex(3);
}

// Gives one key for each first-name link: the group's id when the first name has one, else the
// first name's own id. Variants thus compare equal: first name 12 attached to 5 gives 5, and first
// name 5 without a group also gives 5. The keys follow the order of the links, which
// prenomsForDescIndis keeps as well.
QList<qint64> KLRequeteIndividus::getPrenomsForIndividu(qint64 codeID)
{
    return codeIDs(
        QStringLiteral("SELECT CASE WHEN p.Rattachement >= 1 THEN p.Rattachement ELSE lp.XrefPrenom END "
                       "FROM LiensPrenoms lp INNER JOIN Prenoms p ON lp.XrefPrenom = p.CodeID "
                       "WHERE lp.XrefIndividu = ? ORDER BY lp.CodeID"),
        { id(codeID) });
}

// Undated unions are left out, so the size of the list is the number of dated unions, not of
// unions. The person is looked for on both sides, with one bound value serving both tests.
QList<double> KLRequeteIndividus::getUnionsForIndividu(qint64 codeID)
{
    QList<double> result;
    const auto db = connection();
    if (!db)
        return result;
    auto rs = db->executeQuery(QStringLiteral("SELECT MainEventMariageTri FROM Unions WHERE (Epouse = ?1 OR "
                                              "Epoux = ?1) AND MainEventMariageTri > 0 ORDER BY CodeID"),
        { id(codeID) });
    while (rs && rs->next())
        result << rs->doubleForColumnIndex(0);
    return result;
}

// An empty optional stands for no connection, a failed query, an unknown person or one whose
// surname entry is not found. The name texts and the exact dates are not read; majNomForDescIndi
// and majDatesExactesForDescIndi supply them.
std::optional<KLGestionDoublonsDescIndi> KLRequeteIndividus::getDescriptionLightForIndividu(qint64 codeID)
{
    const auto db = connection();
    if (!db)
        return std::nullopt;
    auto rs = db->executeQuery(
        QStringLiteral("SELECT i.CodePere, i.CodeMere, n.CodeID, n.Rattachement, "
                       "i.MainEventNaissanceTri, i.MainEventDecesTri, i.Sexe FROM Individus i "
                       "INNER JOIN Noms n ON i.CodeNom = n.CodeID WHERE i.CodeID = ?"),
        { id(codeID) });
    if (!rs || !rs->next())
        return std::nullopt;
    KLGestionDoublonsDescIndi d;
    d.idIndi = codeID;
    d.idPereIndi = rs->longLongIntForColumnIndex(0);
    d.idMereIndi = rs->longLongIntForColumnIndex(1);
    d.idNom = rs->longLongIntForColumnIndex(2);
    d.idNomMaitre = rs->longLongIntForColumnIndex(3);
    d.dateNaissanceTri = rs->doubleForColumnIndex(4);
    d.dateDecesTri = rs->doubleForColumnIndex(5);
    d.sexeIndi = rs->longLongIntForColumnIndex(6);
    // The result set is released before getPrenomsForIndividu runs its own statement, so the two
    // are not open together. Nothing may be read from rs after this point.
    rs.reset();
    d.arrayIdPrenom = getPrenomsForIndividu(codeID);
    return d;
}

// The statement must select the columns of relativeColumns in that very order, since they are read
// by position. Sex is not among them, so the descriptors returned here do not have it filled from
// the database.
QList<KLGestionDoublonsDescIndi> KLRequeteIndividus::descriptors(
    const QString &sql, const QVariantList &values)
{
    QList<KLGestionDoublonsDescIndi> result;
    const auto db = connection();
    if (!db)
        return result;
    {
        // The inner block ends the life of the result set before the loop below, which runs one
        // first-name query for each person found.
        auto rs = db->executeQuery(sql, values);
        while (rs && rs->next()) {
            KLGestionDoublonsDescIndi d;
            d.idIndi = rs->longLongIntForColumnIndex(0);
            d.idPereIndi = rs->longLongIntForColumnIndex(1);
            d.idMereIndi = rs->longLongIntForColumnIndex(2);
            d.idNom = rs->longLongIntForColumnIndex(3);
            d.idNomMaitre = rs->longLongIntForColumnIndex(4);
            d.dateNaissanceTri = rs->doubleForColumnIndex(5);
            d.dateDecesTri = rs->doubleForColumnIndex(6);
            result << d;
        }
    }
    for (KLGestionDoublonsDescIndi &d : result)
        d.arrayIdPrenom = getPrenomsForIndividu(d.idIndi);
    return result;
}

// The first half takes the husbands of unions where the person is the wife, the second half the
// reverse. UNION, unlike UNION ALL, drops identical rows, so a spouse met in two unions with the
// person comes once. The inner joins leave out a union whose other spouse is not recorded.
QList<KLGestionDoublonsDescIndi> KLRequeteIndividus::getConjointsForIndividu(qint64 codeID)
{
    return descriptors(QStringLiteral("SELECT %1 FROM Unions u INNER JOIN Individus i ON i.CodeID = u.Epoux "
                                      "INNER JOIN Noms n ON i.CodeNom = n.CodeID WHERE u.Epouse = ?1 UNION "
                                      "SELECT %1 FROM Unions u INNER JOIN Individus i ON i.CodeID = u.Epouse "
                                      "INNER JOIN Noms n ON i.CodeNom = n.CodeID WHERE u.Epoux = ?1")
                           .arg(relativeColumns),
        { id(codeID) });
}

// One test covers both parents, so the same call serves a father or a mother, and a child gives a
// single row.
QList<KLGestionDoublonsDescIndi> KLRequeteIndividus::getEnfantsForIndividu(qint64 codeID)
{
    return descriptors(QStringLiteral("SELECT %1 FROM Individus i INNER JOIN Noms n ON i.CodeNom = n.CodeID "
                                      "WHERE i.CodePere = ?1 OR i.CodeMere = ?1 ORDER BY i.CodeID")
                           .arg(relativeColumns),
        { id(codeID) });
}

namespace
{

// Runs a statement that gives at most one useful date and drops its fraction: 1234.75 becomes
// 1234. No connection, a failed query and no row all give -1, which cannot be taken for a date
// because the statements passed here keep only values above 0.
double wholeSortValue(const std::shared_ptr<KLDatabase> &db, const QString &sql, qint64 codeID)
{
    if (!db)
        return -1;
    auto rs = db->executeQuery(sql, { id(codeID) });
    if (!rs || !rs->next())
        return -1;
    return std::trunc(rs->doubleForColumnIndex(0));
}

} // namespace

// Sorting by date with a limit of one row gives the earliest dated event linked to the person.
// datesTemoinsForDescIndis reads the same value for many persons at once.
double KLRequeteIndividus::getDateEventIndiTemoin(qint64 codeID)
{
    return wholeSortValue(connection(),
        QStringLiteral("SELECT e.DateTri FROM Evenements e INNER JOIN LiensIndividus li ON li.XrefOrigine = "
                       "e.CodeID WHERE li.XrefDestination = ? AND e.DateTri > 0 ORDER BY e.DateTri LIMIT 1"),
        codeID);
}

// The earliest dated event that has the person as its owner, or -1. datesEvenementsForDescIndis is
// its counterpart for many persons.
double KLRequeteIndividus::getDateEventIndividuelIndi(qint64 codeID)
{
    return wholeSortValue(connection(),
        QStringLiteral("SELECT e.DateTri FROM Evenements e WHERE e.CodeProprietaire = ? AND e.DateTri > 0 "
                       "ORDER BY e.DateTri LIMIT 1"),
        codeID);
}

void KLRequeteIndividus::majDatesExactesForDescIndi(KLGestionDoublonsDescIndi &desc)
{
    const auto db = connection();
    // The argument is a column name, which SQL cannot take as a bound value, so it is put into the
    // text of the statement. It must stay one of the literals given below, never text that comes
    // from data.
    auto dateOf = [&](const char *mainEvent) {
        KLDate date;
        QString ged;
        if (db) {
            auto rs = db->executeQuery(
                QStringLiteral("SELECT e.DateGed FROM Evenements e INNER JOIN Individus i ON "
                               "i.%1 = e.CodeID WHERE i.CodeID = ?")
                    .arg(QLatin1String(mainEvent)),
                { id(desc.idIndi) });
            if (rs && rs->next())
                ged = rs->stringForColumnIndex(0);
        }
        // Also reached without a connection or a main event, with an empty text then. Both dates
        // of the descriptor are therefore always replaced, and none is left from an earlier use.
        date.setDateGed(ged);
        return date;
    };
    desc.dateNaissance = dateOf("CodeMainEventNaissance");
    desc.dateDeces = dateOf("CodeMainEventDeces");
}

// The link is found whichever of the two persons is its origin. If the pair has several links, the
// one with the lowest id is returned.
qint64 KLRequeteIndividus::codeLienDoublonEntreIndi1(qint64 indi1, qint64 indi2)
{
    return firstCodeID(QStringLiteral("SELECT CodeID FROM LiensIndividus WHERE TypeLienIndividu = ?1 AND "
                                      "((XrefOrigine = ?2 AND XrefDestination = ?3) OR (XrefOrigine = ?3 AND "
                                      "XrefDestination = ?2)) ORDER BY CodeID LIMIT 1"),
        { kLienDoublon, id(indi1), id(indi2) });
}

// Gives the person at the other end of each duplicate link, whichever end codeID is on. UNION
// merges the two halves, so two persons linked in both directions see each other once.
QList<qint64> KLRequeteIndividus::getIDIndiLienDoublons(qint64 codeID)
{
    return codeIDs(
        QStringLiteral("SELECT XrefDestination FROM LiensIndividus WHERE TypeLienIndividu = ?1 AND "
                       "XrefOrigine = ?2 UNION SELECT XrefOrigine FROM LiensIndividus WHERE "
                       "TypeLienIndividu = ?1 AND XrefDestination = ?2"),
        { kLienDoublon, id(codeID) });
}

// The statement selects the constant 1, not an id: firstCodeID serves here only to tell whether a
// row exists, in either order of the pair.
bool KLRequeteIndividus::isDoublonExcluIndi1(qint64 indi1, qint64 indi2)
{
    return firstCodeID(
               QStringLiteral("SELECT 1 FROM DoublonsExclus WHERE (XrefIndividu1 = ?1 AND XrefIndividu2 "
                              "= ?2) OR (XrefIndividu1 = ?2 AND XrefIndividu2 = ?1) LIMIT 1"),
               { id(indi1), id(indi2) })
        != 0;
}

// The test and the insertion are one statement, so adding (4, 9) and then (9, 4) leaves one row.
// The pair is stored in the order given, which is why the other statements on this table compare
// both orders.
bool KLRequeteIndividus::addExclusionDoublonIndi1(qint64 indi1, qint64 indi2)
{
    // A pair already marked, in either order, is left as it is.
    return executeSQL(
        QStringLiteral("INSERT INTO DoublonsExclus (XrefIndividu1, XrefIndividu2) SELECT ?1, ?2 "
                       "WHERE NOT EXISTS (SELECT 1 FROM DoublonsExclus WHERE (XrefIndividu1 = ?1 "
                       "AND XrefIndividu2 = ?2) OR (XrefIndividu1 = ?2 AND XrefIndividu2 = ?1))"),
        { id(indi1), id(indi2) });
}

// Both orders are removed, so the caller need not know how the pair was stored.
bool KLRequeteIndividus::deleteExclusionDoublonIndi1(qint64 indi1, qint64 indi2)
{
    return executeSQL(
        QStringLiteral("DELETE FROM DoublonsExclus WHERE (XrefIndividu1 = ?1 AND XrefIndividu2 = ?2) "
                       "OR (XrefIndividu1 = ?2 AND XrefIndividu2 = ?1)"),
        { id(indi1), id(indi2) });
}

// --- Bulk reads of one search ----------------------------------------------------------

namespace
{

// The listed persons as a JSON array, bound to "json_each(?)".
QString jsonOfIds(const QList<qint64> &ids)
{
    // The ids 3, 17 and 250 give "[3,17,250]". The whole list is thus one bound value, whatever
    // its length, and the limit on the number of parameters in a statement does not come into
    // play.
    QString text;
    // An estimate of eight characters for each id with its comma, plus the two brackets; longer
    // ids only make the string grow.
    text.reserve(ids.size() * 8 + 2);
    text += QLatin1Char('[');
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (i)
            text += QLatin1Char(',');
        text += QString::number(ids[i]);
    }
    text += QLatin1Char(']');
    return text;
}

// "WHERE column IN the list", or nothing for the whole file; `glue` joins it
// to a WHERE clause already there.
QString scopeTest(KLRequeteIndividus::Portee portee, const QString &column, QVariantList &values,
    const char *glue = " WHERE ")
{
    // An unset scope means the whole file and adds neither text nor value. A scope that is set but
    // empty is different: it binds "[]" and selects nobody.
    if (!portee)
        return {};
    // The placeholder is unnumbered, so values must already hold those of any placeholder that
    // stands earlier in the statement.
    values << jsonOfIds(*portee);
    return QLatin1String(glue) + column + QStringLiteral(" IN (SELECT value FROM json_each(?))");
}

QString textAt(sqlite3_stmt *st, int column)
{
    // The text must be asked for before its size: sqlite3_column_bytes then gives the length of
    // the UTF-8 form. SQLite keeps this buffer only until the statement moves on, so it is copied
    // into a QString at once. An SQL NULL gives a null string.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(st, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(st, column)) : QString();
}

} // namespace

// The bulk form of majNomForDescIndi: the callback gets the person, its surname entry, that
// entry's group, then the surname and first-name texts. A person whose surname entry is not found
// gets no call, and the rows come in no set order.
void KLRequeteIndividus::nomsForDescIndis(
    Portee portee, const std::function<void(qint64, qint64, qint64, const QString &, const QString &)> &row)
{
    const auto db = connection();
    if (!db)
        return;
    QVariantList values;
    const QString sql = QStringLiteral("SELECT i.CodeID, n.CodeID, n.Rattachement, n.NomUCD, i.PrenomsUCD "
                                       "FROM Individus i INNER JOIN Noms n ON i.CodeNom = n.CodeID")
        + scopeTest(portee, QStringLiteral("i.CodeID"), values);
    db->executeForEachRow(sql, values, [&](sqlite3_stmt *st) {
        row(sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1), sqlite3_column_int64(st, 2),
            textAt(st, 3), textAt(st, 4));
        return true;
    });
}

// One call for each first-name link, with the person and the same key as in getPrenomsForIndividu.
// The sort keeps a person's links together and in their order, so appending the keys as they come
// gives the same list as the reading of one person.
void KLRequeteIndividus::prenomsForDescIndis(Portee portee, const std::function<void(qint64, qint64)> &row)
{
    const auto db = connection();
    if (!db)
        return;
    QVariantList values;
    const QString sql
        = QStringLiteral(
              "SELECT lp.XrefIndividu, CASE WHEN p.Rattachement >= 1 THEN p.Rattachement ELSE "
              "lp.XrefPrenom END FROM LiensPrenoms lp INNER JOIN Prenoms p ON lp.XrefPrenom = p.CodeID")
        + scopeTest(portee, QStringLiteral("lp.XrefIndividu"), values)
        + QStringLiteral(" ORDER BY lp.XrefIndividu, lp.CodeID");
    db->executeForEachRow(sql, values, [&](sqlite3_stmt *st) {
        row(sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1));
        return true;
    });
}

// One call for each union, with husband, wife and sort date. Unlike getUnionsForIndividu, it
// passes undated unions too, so the callback must test the date itself.
void KLRequeteIndividus::unionsForDescIndis(
    Portee portee, const std::function<void(qint64, qint64, double)> &row)
{
    const auto db = connection();
    if (!db)
        return;
    QVariantList values;
    QString sql = QStringLiteral("SELECT Epoux, Epouse, MainEventMariageTri FROM Unions");
    if (portee) {
        values << jsonOfIds(*portee);
        // Written out rather than made by scopeTest, because the list is compared with two
        // columns: the numbered ?1 lets one bound value serve both. A union is kept when either
        // spouse is listed, so the other one passed to the callback may be outside the scope.
        sql += QStringLiteral(" WHERE Epoux IN (SELECT value FROM json_each(?1)) OR Epouse IN (SELECT value "
                              "FROM json_each(?1))");
    }
    sql += QStringLiteral(" ORDER BY CodeID");
    db->executeForEachRow(sql, values, [&](sqlite3_stmt *st) {
        row(sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1), sqlite3_column_double(st, 2));
        return true;
    });
}

// The callback gets the child, its father and its mother. The scope applies to the parents, not to
// the child, so a child may be passed without being listed itself.
void KLRequeteIndividus::enfantsForDescIndis(
    Portee portee, const std::function<void(qint64, qint64, qint64)> &row)
{
    const auto db = connection();
    if (!db)
        return;
    QVariantList values;
    QString sql = QStringLiteral("SELECT CodeID, CodePere, CodeMere FROM Individus WHERE ");
    if (portee) {
        values << jsonOfIds(*portee);
        sql += QStringLiteral("(CodePere IN (SELECT value FROM json_each(?1)) OR CodeMere IN (SELECT value "
                              "FROM json_each(?1)))");
    } else {
        // Without a scope, persons with no recorded parent are skipped, since they are nobody's
        // child here.
        sql += QStringLiteral("(CodePere > 0 OR CodeMere > 0)");
    }
    sql += QStringLiteral(" ORDER BY CodeID");
    db->executeForEachRow(sql, values, [&](sqlite3_stmt *st) {
        row(sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1), sqlite3_column_int64(st, 2));
        return true;
    });
}

// Gives what getDescriptionLightForIndividu gives, but with two statements for the whole scope
// instead of two for each person: first the persons, then their first-name keys, matched to them
// by id.
QList<KLGestionDoublonsDescIndi> KLRequeteIndividus::descriptionsLightForIndividus(Portee portee)
{
    QList<KLGestionDoublonsDescIndi> result;
    const auto db = connection();
    if (!db)
        return result;
    QVariantList values;
    const QString sql
        = QStringLiteral("SELECT i.CodeID, i.CodePere, i.CodeMere, n.CodeID, n.Rattachement, "
                         "i.MainEventNaissanceTri, i.MainEventDecesTri, i.Sexe FROM Individus i "
                         "INNER JOIN Noms n ON i.CodeNom = n.CodeID")
        + scopeTest(portee, QStringLiteral("i.CodeID"), values) + QStringLiteral(" ORDER BY i.CodeID");
    // Holds each person's position in the list rather than a pointer to its descriptor, because
    // the descriptors may move in memory as the list grows.
    QHash<qint64, qsizetype> index;
    db->executeForEachRow(sql, values, [&](sqlite3_stmt *st) {
        KLGestionDoublonsDescIndi d;
        d.idIndi = sqlite3_column_int64(st, 0);
        d.idPereIndi = sqlite3_column_int64(st, 1);
        d.idMereIndi = sqlite3_column_int64(st, 2);
        d.idNom = sqlite3_column_int64(st, 3);
        d.idNomMaitre = sqlite3_column_int64(st, 4);
        d.dateNaissanceTri = sqlite3_column_double(st, 5);
        d.dateDecesTri = sqlite3_column_double(st, 6);
        d.sexeIndi = sqlite3_column_int64(st, 7);
        // Gives the field an empty list before any key is read. The append below needs a list to
        // be there, and a person without first names ends with an empty list, not an unset one.
        d.arrayIdPrenom = QList<qint64>();
        // The size before the append is the position the descriptor is about to take, 0 for the
        // first, so this line must stay ahead of the append.
        index.insert(d.idIndi, result.size());
        result << d;
        return true;
    });
    if (result.isEmpty())
        return result;
    prenomsForDescIndis(portee, [&](qint64 codeID, qint64 cle) {
        const auto it = index.constFind(codeID);
        // First-name links do not depend on a surname entry, so they may name a person whom the
        // inner join above left out; such a key is skipped.
        if (it != index.cend())
            result[*it].arrayIdPrenom->append(cle);
    });
    return result;
}

namespace
{

// The earliest dated event's sort value by person, whole-number part, from
// a statement that groups by person.
void earliestDates(const std::shared_ptr<KLDatabase> &db, const QString &sql, const QVariantList &values,
    const std::function<void(qint64, double)> &row)
{
    if (!db)
        return;
    db->executeForEachRow(sql, values, [&](sqlite3_stmt *st) {
        // The fraction is dropped as in wholeSortValue, so that bulk and single readings of a
        // person agree. The statement must give the id first and the date second.
        row(sqlite3_column_int64(st, 0), std::trunc(sqlite3_column_double(st, 1)));
        return true;
    });
}

} // namespace

// Undated events are removed before the grouping, so the minimum is always above 0. A person with
// no dated event gets no call, where getDateEventIndividuelIndi returns -1. Without a scope, the
// ids passed are those of every owner of a dated event, which includes unions.
void KLRequeteIndividus::datesEvenementsForDescIndis(
    Portee portee, const std::function<void(qint64, double)> &row)
{
    QVariantList values;
    const QString sql
        = QStringLiteral("SELECT CodeProprietaire, MIN(DateTri) FROM Evenements WHERE DateTri > 0")
        + scopeTest(portee, QStringLiteral("CodeProprietaire"), values, " AND ")
        + QStringLiteral(" GROUP BY CodeProprietaire");
    earliestDates(connection(), sql, values, row);
}

void KLRequeteIndividus::datesTemoinsForDescIndis(
    Portee portee, const std::function<void(qint64, double)> &row)
{
    QVariantList values;
    // The scope and the grouping use the person's end of the link, so the callback gets one call
    // for each person however many events are linked to it. The glue is " AND " because the date
    // test has already opened the WHERE clause.
    const QString sql
        = QStringLiteral("SELECT li.XrefDestination, MIN(e.DateTri) FROM Evenements e INNER JOIN "
                         "LiensIndividus li ON li.XrefOrigine = e.CodeID WHERE e.DateTri > 0")
        + scopeTest(portee, QStringLiteral("li.XrefDestination"), values, " AND ")
        + QStringLiteral(" GROUP BY li.XrefDestination");
    earliestDates(connection(), sql, values, row);
}

// The left joins keep persons without a main birth or death event: each person in scope gets one
// call, with a null string for a missing date. The dates are passed as stored text, not as the
// KLDate that majDatesExactesForDescIndi builds.
void KLRequeteIndividus::datesExactesForDescIndis(
    Portee portee, const std::function<void(qint64, const QString &, const QString &)> &row)
{
    const auto db = connection();
    if (!db)
        return;
    QVariantList values;
    const QString sql = QStringLiteral("SELECT i.CodeID, b.DateGed, d.DateGed FROM Individus i LEFT JOIN "
                                       "Evenements b ON b.CodeID = i.CodeMainEventNaissance LEFT JOIN "
                                       "Evenements d ON d.CodeID = i.CodeMainEventDeces")
        + scopeTest(portee, QStringLiteral("i.CodeID"), values);
    db->executeForEachRow(sql, values, [&](sqlite3_stmt *st) {
        row(sqlite3_column_int64(st, 0), textAt(st, 1), textAt(st, 2));
        return true;
    });
}

// Passes each person with its father and mother for the whole file. Unlike enfantsForDescIndis, it
// includes persons without recorded parents, and it sets no order.
void KLRequeteIndividus::filiationsForIndividus(const std::function<void(qint64, qint64, qint64)> &row)
{
    const auto db = connection();
    if (!db)
        return;
    db->executeForEachRow(
        QStringLiteral("SELECT CodeID, CodePere, CodeMere FROM Individus"), {}, [&](sqlite3_stmt *st) {
            row(sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1), sqlite3_column_int64(st, 2));
            return true;
        });
}

// Each pair comes in the order in which it was stored, so a caller that looks up a pair must
// accept both (4, 9) and (9, 4).
void KLRequeteIndividus::exclusionsDoublons(const std::function<void(qint64, qint64)> &row)
{
    const auto db = connection();
    if (!db)
        return;
    db->executeForEachRow(
        QStringLiteral("SELECT XrefIndividu1, XrefIndividu2 FROM DoublonsExclus"), {}, [&](sqlite3_stmt *st) {
            row(sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1));
            return true;
        });
}
