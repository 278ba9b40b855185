/*
 * Builds short pieces of SQL text for searches: joins, tests, the WHERE and the ORDER BY. The
 * functions keep no state; joinOnce and appendOrder grow a text owned by the caller, the others
 * return a new value.
 */
#include "Database/Requetes/Requester/KLSearchClauses.h"

#include "Database/Objets DB/KLLieu.h"
#include "Database/Requetes/Requester/KLSqlLiteral.h"
#include "Dates/KLDate.h"
#include "Outils/Categories/KLStringCat.h"

namespace KLSearchClauses
{

void joinOnce(QString &joins, const QString &alias, const QString &join)
{
    // The blanks prevent a match inside a longer name, so a join text needs a blank on both sides
    // of its alias.
    if (!joins.contains(QLatin1Char(' ') + alias + QLatin1Char(' ')))
        joins += join;
}

double dateSortValue(const QVariant &value)
{
    // Both forms go through the same conversion, so a date and its GEDCOM text compare alike.
    if (value.metaType() == QMetaType::fromType<KLDate>())
        return KLDate::sdnFromGedcom(value.value<KLDate>().dateGed(), QString());
    return KLDate::sdnFromGedcom(value.toString(), QString());
}

QString placeSearchForm(const QString &text, bool placeCode)
{
    return KLStringCat::upperCaseNoDiacritic(placeCode ? text : KLLieu::formattedStringForSearch(text));
}

QString placeFieldTest(int type, int comparison, const QString &text)
{
    QString column;
    switch (type) {
    case 206:
        column = QStringLiteral("VilleUCD");
        break;
    case 207:
        column = QStringLiteral("CodeLieuUCD");
        break;
    case 208:
        column = QStringLiteral("DepartementUCD");
        break;
    case 209:
        column = QStringLiteral("RegionUCD");
        break;
    case 210:
        column = QStringLiteral("PaysUCD");
        break;
    default:
        return {};
    }
    // The text is folded first, then gets its wildcards, and is quoted last.
    const QString v = placeSearchForm(text, type == 207);
    if (comparison == 5 || comparison == 4)
        return column + QStringLiteral(" LIKE ")
            + KLSqlLiteral::text(KLStringCat::sqlStringForSearchType(
                v, comparison == 5 ? KLStringCat::SearchContains : KLStringCat::SearchBeginsWith));
    return column + QStringLiteral(" = ") + KLSqlLiteral::text(v);
}

QString dateOperator(int comparison)
{
    switch (comparison) {
    case 0:
        return QStringLiteral(">=");
    case 1:
        return QStringLiteral("<=");
    case 2:
        return QStringLiteral("=");
    default:
        return {};
    }
}

QString where(const QStringList &conditions, bool tousLesFiltres)
{
    if (conditions.isEmpty())
        return {};
    // Conditions get no parentheses here, so one with an OR of its own has to bring them.
    return QStringLiteral(" WHERE ")
        + conditions.join(tousLesFiltres ? QStringLiteral(" AND ") : QStringLiteral(" OR "));
}

void appendOrder(QString &order, const QString &item, bool ascending)
{
    // There is no leading blank before the first item; the caller adds it.
    order += (order.isEmpty() ? QStringLiteral("Order By ") : QStringLiteral(", ")) + item
        + (ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
}

} // namespace KLSearchClauses
