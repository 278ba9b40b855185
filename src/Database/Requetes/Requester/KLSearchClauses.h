#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// Pieces of statement shared by the event, union, media and place searches.
// Every value is written through KLSqlLiteral.
namespace KLSearchClauses
{

// Appends the join unless the text already names the alias (" alias ").
void joinOnce(QString &joins, const QString &alias, const QString &join);

// The sort value of a date filter's value: a KLDate, or its GEDCOM text.
double dateSortValue(const QVariant &value);

// A searched text folded as the place's save folds its search columns: the
// place code only folded, the names through their search form first.
QString placeSearchForm(const QString &text, bool placeCode);

// The test of a place filter (206 town, 207 place code, 208 department,
// 209 region, 210 country) on the columns of "Lieux" named bare: the text
// prepared as the place's stored search form (the place code only folded),
// then "LIKE 'v%'" for 4, "LIKE '%v%'" for 5, "= 'v'" for any other code.
// "%" and "_" of the text stay wildcards, as in the search fields of the
// program; quotes cannot leave the literal. Empty for another type.
QString placeFieldTest(int type, int comparison, const QString &text);

// The operator of a date bound: ">=" for 0, "<=" for 1, "=" for 2, empty
// for any other comparison.
QString dateOperator(int comparison);

// " WHERE c1 AND c2 …" (" OR " when not every filter must hold), empty
// without a condition.
QString where(const QStringList &conditions, bool tousLesFiltres);

// Appends " item ASC|DESC" to the ORDER BY text, with "Order By" before the
// first item and "," between items.
void appendOrder(QString &order, const QString &item, bool ascending);

} // namespace KLSearchClauses
