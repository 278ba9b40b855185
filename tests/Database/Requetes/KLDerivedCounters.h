/*
 * Builds one query from each entry of a fixed table of columns and lets the database compare the
 * stored value with a subquery over the source rows. Rows that disagree, and columns whose query
 * cannot run, become lines of text, so a test can expect an empty list and print what it gets.
 */
#pragma once

// The derived columns of a family file recounted in plain SQL, for
// comparison with what the maintenance pass and the upgrade leave.

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"

#include <QString>
#include <QStringList>

#include <memory>

// "<table> <CodeID> <column>: stored <value>, counted <value>" for every
// derived column that differs from its recount; empty when all agree.
inline QStringList derivedCounterMismatches(const std::shared_ptr<KLDatabase> &db)
{
    struct Counter {
        const char *table;
        const char *column;
        const char *recount; // over the row "r"
    };
    // A union counts for a person only when the other spouse's identifier is above 0, while a
    // couple's children must match both parents exactly. CodeNote is the lowest identifier among
    // the owner's notes, or 0 without one.
    const Counter counters[] = {
        { "Individus", "NombreEnfants",
            "(SELECT COUNT(*) FROM Individus c WHERE c.CodePere = r.CodeID OR c.CodeMere = r.CodeID)" },
        { "Individus", "NombreUnions",
            "(SELECT COUNT(*) FROM Unions u WHERE (u.Epoux = r.CodeID AND u.Epouse > 0) OR "
            "(u.Epouse = r.CodeID AND u.Epoux > 0))" },
        { "Individus", "NombreMedias",
            "(SELECT COUNT(*) FROM LiensMedias l WHERE l.XrefProprietaire = r.CodeID)" },
        { "Individus", "CodeNote",
            "ifnull((SELECT MIN(n.CodeID) FROM Notes n WHERE n.CodeProprietaire = r.CodeID), 0)" },
        { "Unions", "NombreEnfants",
            "(SELECT COUNT(*) FROM Individus c WHERE c.CodePere = r.Epoux AND c.CodeMere = r.Epouse)" },
        { "Unions", "NombreMedias",
            "(SELECT COUNT(*) FROM LiensMedias l WHERE l.XrefProprietaire = r.CodeID)" },
        { "Unions", "CodeNote",
            "ifnull((SELECT MIN(n.CodeID) FROM Notes n WHERE n.CodeProprietaire = r.CodeID), 0)" },
        { "Evenements", "NombreMedias",
            "(SELECT COUNT(*) FROM LiensMedias l WHERE l.XrefProprietaire = r.CodeID)" },
        { "Evenements", "NombreSources",
            "(SELECT COUNT(*) FROM LiensSources l WHERE l.XrefProprietaire = r.CodeID)" },
        { "Evenements", "NombreTemoins",
            "(SELECT COUNT(*) FROM LiensIndividus l WHERE l.XrefOrigine = r.CodeID AND l.TypeLienIndividu > "
            "100)" },
        { "Evenements", "CodeNote",
            "ifnull((SELECT MIN(n.CodeID) FROM Notes n WHERE n.CodeProprietaire = r.CodeID), 0)" },
    };
    QStringList mismatches;
    for (const Counter &c : counters) {
        // The recount goes in twice, once to be shown and once to be compared. IS NOT compares
        // NULL like a value, where <> would drop the row, so a stored NULL against a count of 0 is
        // reported. With two children and a stored 1, person 5 gives "Individus 5 NombreEnfants:
        // stored 1, counted 2".
        const QString sql
            = QStringLiteral("SELECT r.CodeID, r.%1, %2 FROM %3 r WHERE r.%1 IS NOT %2")
                  .arg(QLatin1String(c.column), QLatin1String(c.recount), QLatin1String(c.table));
        auto rs = db->executeQuery(sql);
        // A failed query adds a line too, since skipping it silently would read as agreement.
        if (!rs) {
            mismatches << QStringLiteral("cannot recount %1.%2")
                              .arg(QLatin1String(c.table), QLatin1String(c.column));
            continue;
        }
        while (rs->next())
            mismatches << QStringLiteral("%1 %2 %3: stored %4, counted %5")
                              .arg(QLatin1String(c.table), rs->stringForColumnIndex(0),
                                  QLatin1String(c.column), rs->stringForColumnIndex(1),
                                  rs->stringForColumnIndex(2));
    }
    return mismatches;
}
