/*
 * Reads what a person's summary needs with a fixed series of direct statements, one after the
 * other on the caller's connection. Shown strings are joined into one text, while the codes of
 * spouses, children and owners are gathered first and then looked up one by one through the same
 * person query. The value returned mixes the length of that text with sums of codes and counts, so
 * it depends on the reads but has no meaning of its own.
 */
#include "support/KLBenchSummaryFloor.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"

#include <vector>

namespace
{

// First column of the first row; a query that fails or finds nothing gives 0.
qint64 scalar(KLDatabase &db, const QString &sql)
{
    auto rs = db.executeQuery(sql);
    return rs && rs->next() ? rs->longLongIntForColumnIndex(0) : 0;
}

} // namespace

// The person, its parents, its events with their places, its unions with
// the spouse and the marriage, its children, the roles with their events
// and owners, the witnesses of its events, and its person links.
qint64 KLBenchSummaryFloor::read(KLDatabase &db, qint64 person)
{
    qint64 seen = 0;
    // A person with its surname and the dates of its main birth and death,
    // as a link to it shows them.
    const QString personSql
        = QStringLiteral("SELECT i.Prenoms, n.Nom, i.Sexe, i.Profession, i.Titre, i.CodePere, i.CodeMere, "
                         "b.DateGed, d.DateGed "
                         "FROM Individus i LEFT JOIN Noms n ON n.CodeID = i.CodeNom "
                         "LEFT JOIN Evenements b ON b.CodeID = i.CodeMainEventNaissance "
                         "LEFT JOIN Evenements d ON d.CodeID = i.CodeMainEventDeces WHERE i.CodeID = ?");
    QString text;
    // Appends surname, first names and profession to the text. The parent codes are written only
    // when a row is found and the caller passed a place for them; an id without a row adds
    // nothing.
    const auto readPerson = [&](qint64 id, qint64 *pere, qint64 *mere) {
        auto rs = db.executeQuery(personSql, { id });
        if (rs && rs->next()) {
            text += rs->stringForColumnIndex(1) + rs->stringForColumnIndex(0) + rs->stringForColumnIndex(3);
            if (pere)
                *pere = rs->longLongIntForColumnIndex(5);
            if (mere)
                *mere = rs->longLongIntForColumnIndex(6);
        }
    };
    // Both stay 0 if the person has no row; the two parent reads below run in any case.
    qint64 pere = 0, mere = 0;
    readPerson(person, &pere, &mere);
    readPerson(pere, nullptr, nullptr);
    readPerson(mere, nullptr, nullptr);
    {
        auto rs = db.executeQuery(QStringLiteral("SELECT e.EventType, e.DateGed, l.Ville FROM Evenements e "
                                                 "LEFT JOIN Lieux l ON l.CodeID = e.CodeLieu "
                                                 "WHERE e.CodeProprietaire = ? ORDER BY e.DateTri"),
            { person });
        while (rs && rs->next())
            text += rs->stringForColumnIndex(1) + rs->stringForColumnIndex(2);
    }
    std::vector<qint64> spouses;
    {
        // The CASE picks the other side of the union: for person 7, a row with Epoux 7 and Epouse
        // 9 gives 9, one with Epoux 4 and Epouse 7 gives 4. ?1 stands in several places but is
        // bound once.
        auto rs = db.executeQuery(
            QStringLiteral("SELECT CASE WHEN u.Epoux = ?1 THEN u.Epouse ELSE u.Epoux END, e.DateGed, l.Ville "
                           "FROM Unions u LEFT JOIN Evenements e ON e.CodeID = u.CodeMainEventMariage "
                           "LEFT JOIN Lieux l ON l.CodeID = e.CodeLieu WHERE u.Epoux = ?1 OR u.Epouse = ?1"),
            { person });
        while (rs && rs->next()) {
            spouses.push_back(rs->longLongIntForColumnIndex(0));
            text += rs->stringForColumnIndex(1) + rs->stringForColumnIndex(2);
        }
    }
    const auto readPersons = [&](const std::vector<qint64> &ids) {
        for (const qint64 id : ids)
            readPerson(id, nullptr, nullptr);
    };
    // Run after the loop above has ended, so the person queries do not nest inside the union
    // query.
    readPersons(spouses);
    std::vector<qint64> children;
    {
        // UNION drops duplicates, so someone matched by both halves is read once.
        auto rs = db.executeQuery(QStringLiteral("SELECT CodeID FROM Individus WHERE CodePere = ?1 UNION "
                                                 "SELECT CodeID FROM Individus WHERE CodeMere = ?1"),
            { person });
        while (rs && rs->next())
            children.push_back(rs->longLongIntForColumnIndex(0));
    }
    readPersons(children);
    std::vector<qint64> owners;
    {
        // The plain JOIN leaves out links whose event does not exist, while a missing place only
        // leaves Ville null. An owner linked through two events is listed, and read, twice.
        auto rs = db.executeQuery(
            QStringLiteral("SELECT li.TypeLienIndividu, e.EventType, e.DateGed, l.Ville, e.CodeProprietaire "
                           "FROM LiensIndividus li JOIN Evenements e ON e.CodeID = li.XrefOrigine "
                           "LEFT JOIN Lieux l ON l.CodeID = e.CodeLieu "
                           "WHERE li.XrefDestination = ? AND li.TypeLienIndividu > 100"),
            { person });
        while (rs && rs->next()) {
            text += rs->stringForColumnIndex(2) + rs->stringForColumnIndex(3);
            owners.push_back(rs->longLongIntForColumnIndex(4));
        }
    }
    readPersons(owners);
    {
        // Witnesses are not looked up as persons: only their codes are added to the result.
        auto rs = db.executeQuery(QStringLiteral("SELECT li.XrefDestination FROM LiensIndividus li "
                                                 "JOIN Evenements e ON e.CodeID = li.XrefOrigine "
                                                 "WHERE e.CodeProprietaire = ?"),
            { person });
        while (rs && rs->next())
            seen += rs->longLongIntForColumnIndex(0);
    }
    // arg fills both %1 marks with the same number; for person 12 the test is on XrefOrigine = 12
    // or XrefDestination = 12.
    seen += scalar(db,
        QStringLiteral("SELECT COUNT(*) FROM LiensIndividus WHERE (XrefOrigine = %1 OR XrefDestination = %1) "
                       "AND TypeLienIndividu < 100")
            .arg(person));
    return seen + text.size();
}
