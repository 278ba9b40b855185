#pragma once

#include <QString>

// The one writer of the values that enter the text of a search's temporary
// views, where SQLite takes no bound parameters. Everywhere else values are
// bound.
namespace KLSqlLiteral
{

// The string literal: single quotes doubled, the whole between single quotes.
QString text(const QString &value);
// The decimal form of a 64-bit integer.
QString integer(qint64 value);
// A real with a dot and six decimals, whatever the locale; NULL for a value
// that is not finite.
QString real(double value);
// The literal of a LIKE pattern for the comparison code: 5 contains, 4
// begins with, any other the value alone. "%", "_" and "\" of the value are
// escaped with "\" so that they match themselves; the caller writes
// " ESCAPE '\'" after it (likeEscape()).
QString likePattern(const QString &value, int comparison);
// The clause that goes after a pattern of likePattern().
QString likeEscape();

} // namespace KLSqlLiteral
