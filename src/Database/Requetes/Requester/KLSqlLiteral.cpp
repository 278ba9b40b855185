/*
 * Turns values into SQL text; likePattern() escapes its value for LIKE first and then hands it to
 * text() for the quoting, so the two escapes stay separate.
 */
#include "Database/Requetes/Requester/KLSqlLiteral.h"

#include "Outils/Categories/KLStringCat.h"

#include <cmath>

namespace KLSqlLiteral
{

QString text(const QString &value)
{
    QString escaped = value;
    // The value O'Brien leaves as 'O''Brien'.
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

QString integer(qint64 value)
{
    return QString::number(value);
}

QString real(double value)
{
    // Infinity and NaN would print as words that SQL does not read as numbers.
    if (!std::isfinite(value))
        return QStringLiteral("NULL");
    // QString::number never follows the locale.
    return QString::number(value, 'f', 6);
}

QString likePattern(const QString &value, int comparison)
{
    const int searchType = comparison == 5 ? KLStringCat::SearchContains
        : comparison == 4                  ? KLStringCat::SearchBeginsWith
                                           : KLStringCat::SearchEquals;
    return text(KLStringCat::sqlLikePatternForSearchType(value, searchType));
}

QString likeEscape()
{
    return QStringLiteral(" ESCAPE '\\'");
}

} // namespace KLSqlLiteral
