// The earliest and latest dated events that concern an individual.
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequeteIndividus.h"

namespace
{

// The events that concern a person: its own, those of its unions, and those
// it has a role in (links of type above 100, from the event to the person).
QString eventsOfPerson(const char *aggregate, const char *extraCondition)
{
    return QStringLiteral(
        "SELECT %1(DateTri) FROM Evenements WHERE DateTri <> 0 %2 AND ("
        "CodeProprietaire = ?1 "
        "OR CodeProprietaire IN (SELECT CodeID FROM Unions WHERE Epoux = ?1 OR Epouse = ?1) "
        "OR CodeID IN (SELECT XrefOrigine FROM LiensIndividus "
        "WHERE XrefDestination = ?1 AND TypeLienIndividu > 100))")
        .arg(QLatin1String(aggregate), QLatin1String(extraCondition));
}

} // namespace

double KLRequeteIndividus::firstDateTriForIndividuID(qint64 codeID)
{
    const auto db = connection();
    if (!db || codeID < 1)
        return kNoDateSortValue;
    auto rs = db->executeQuery(eventsOfPerson("MIN", ""), { QVariant(codeID) });
    if (!rs || !rs->next() || rs->columnIndexIsNull(0))
        return kNoDateSortValue;
    return rs->doubleForColumnIndex(0);
}

double KLRequeteIndividus::lastDateTriForIndividuID(qint64 codeID)
{
    const auto db = connection();
    if (!db || codeID < 1)
        return kNoDateSortValue;
    auto rs = db->executeQuery(eventsOfPerson("MAX", "AND EventType NOT IN (35, 38)"), { QVariant(codeID) });
    if (!rs || !rs->next() || rs->columnIndexIsNull(0))
        return kNoDateSortValue;
    return rs->doubleForColumnIndex(0);
}
