// Builders of WHERE-clause fragments used by the searches.
#include "Database/Requetes/KLRequete.h"

#include "Outils/Categories/KLCharacterSet.h"
#include "Outils/Categories/KLMutableDictionaryCat.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

// "F LIKE ? ESCAPE '\'" with the pattern of the folded word.
QString likeItem(const QString &field, const QString &pattern, QVariantList &values)
{
    // The pattern is appended as the fragment is built, so callers must add fragments to the SQL
    // in the order of their calls. Otherwise a "?" would take another test's value.
    values << pattern;
    return field + QStringLiteral(" LIKE ? ESCAPE '\\'");
}

} // namespace

// Tests a prefix as a range instead of a LIKE: "DUP" gives field >= "DUP" AND field < "DUQ". Empty
// input gives an empty clause, which the caller must not join as a condition.
KLSqlClause KLRequete::optimizedLikeBeginsWithClause(const QString &query, const QString &field)
{
    if (query.isEmpty())
        return {};
    const QString text = KLStringCat::unEscapeSQL(query);
    // Checked again because the conversion above may leave nothing, and an empty lower bound would
    // match any text.
    if (text.isEmpty())
        return {};
    // Half-open: a text equal to the bound itself ("DUQ" for "DUP") does not
    // begin with the query.
    const QString upper = KLStringCat::prefixUpperBound(text);
    // With no upper bound to be had, the lower bound stands alone.
    if (upper.isEmpty())
        return { QStringLiteral("%1 >= ?").arg(field), { text } };
    return { QStringLiteral("(%1 >= ? AND %1 < ?)").arg(field), { text, upper } };
}

QString KLRequete::optimizedLikeBeginsWithQuery(const QString &query, const QString &field)
{
    return withLiterals(optimizedLikeBeginsWithClause(query, field));
}

// Words are joined by OR. For the words "jean", "pier" and the string "jean pier" the result is
// one exact test, then a bracketed pair for "pier", with three values in all.
KLSqlClause KLRequete::clauseMotsExactsDernierMotCommencePar(const QStringList &words,
    const QString &completeString, const QString &champDatabase, const KLCharacterSet &separators)
{
    if (words.isEmpty() || completeString.isEmpty())
        return {};
    // A separator at the end of the typed string means the last word is finished, so it is matched
    // exactly like the others.
    const bool lastFinished = separators.contains(completeString.back());
    const qsizetype exact = lastFinished ? words.size() : words.size() - 1;

    KLSqlClause clause;
    for (qsizetype i = 0; i < exact; ++i) {
        if (i > 0)
            clause.sql += QStringLiteral("OR ");
        clause.sql += likeItem(champDatabase,
                          KLStringCat::sqlLikePatternForSearchType(
                              KLStringCat::upperCaseNoDiacritic(words.at(i)), KLStringCat::SearchEquals),
                          clause.values)
            + QLatin1Char(' ');
    }
    if (!lastFinished) {
        const QString word = KLStringCat::upperCaseNoDiacritic(words.last());
        if (exact > 0)
            clause.sql += QStringLiteral("OR ");
        // The two tests are built in separate statements because each appends to clause.values.
        // Inside one + expression C++ would not fix which runs first, and the values could swap.
        const QString begins = likeItem(champDatabase,
            KLStringCat::sqlLikePatternForSearchType(word, KLStringCat::SearchBeginsWith), clause.values);
        const QString afterHyphen = likeItem(champDatabase,
            KLStringCat::sqlLikePatternForSearchType(QLatin1Char('-') + word, KLStringCat::SearchContains),
            clause.values);
        clause.sql += QLatin1Char('(') + begins + QStringLiteral(" OR ") + afterHyphen + QLatin1Char(')');
    }
    return clause;
}

QString KLRequete::clauseMotsExactsDernierMotCommenceParLiterals(const QStringList &words,
    const QString &completeString, const QString &champDatabase, const KLCharacterSet &separators)
{
    return withLiterals(
        clauseMotsExactsDernierMotCommencePar(words, completeString, champDatabase, separators));
}

QString KLRequete::withLiterals(const KLSqlClause &clause)
{
    // Placeholders are the only "?" outside quoted literals in the fragments
    // built here; each takes its value's literal in turn.
    QString sql;
    qsizetype next = 0;
    bool inLiteral = false;
    // Each quote flips the state, so a doubled quote inside a literal flips it twice and changes
    // nothing. A "?" left over once the values run out is copied as it is.
    for (const QChar c : clause.sql) {
        if (c == QLatin1Char('\''))
            inLiteral = !inLiteral;
        if (c == QLatin1Char('?') && !inLiteral && next < clause.values.size()) {
            sql += KLMutableDictionaryCat::sqlLiteralForValue(clause.values.at(next++));
            continue;
        }
        sql += c;
    }
    return sql;
}
