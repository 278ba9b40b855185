// Comments written in parentheses inside a field ("Marie (Mimi)").
#include "Outils/Categories/KLStringCat.h"

namespace KLStringCat
{

QStringList getCommentaireInStringWithParenthese(
    const QString &text, bool withParentheses, bool withLastCommentaireIfNotClose)
{
    QStringList comments;
    QString current;
    bool inside = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('(')) {
            // A second "(" is plain text of the open comment, and the first ")" closes it: "(a (b)
            // c)" gives "a (b", and the rest is left out.
            if (inside) {
                current += c;
            } else {
                current = withParentheses ? QStringLiteral("(") : QString(QLatin1String(""));
                inside = true;
            }
        } else if (c == QLatin1Char(')')) {
            if (inside) {
                if (withParentheses)
                    current += c;
                comments.append(current);
                inside = false;
            }
        } else if (inside) {
            current += c;
        }
    }
    // With parentheses kept, current already holds "(", so a text ending in a bare "(" still
    // yields "("; without them it yields nothing.
    if (withLastCommentaireIfNotClose && inside && !current.isEmpty())
        comments.append(current);
    return comments;
}

bool isRangeInCommentaire(const QString &text, KLRange range)
{
    // The nearest parenthesis before the start of the range decides, so an unclosed "(" counts
    // too. Parentheses inside the range are not looked at.
    qsizetype i = range.clampedTo(text.size()).location;
    while (--i >= 0) {
        if (text.at(i) == QLatin1Char('('))
            return true;
        if (text.at(i) == QLatin1Char(')'))
            return false;
    }
    return false;
}

QString supprimeParentheses(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool skipping = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('(')) {
            // The blank keeps the words around a comment apart: "a(b)c" gives "a c". Without a
            // closing ")" the rest of the text is dropped.
            out += QLatin1Char(' ');
            skipping = true;
        } else if (c == QLatin1Char(')')) {
            skipping = false;
        } else if (!skipping) {
            out += c;
        }
    }
    return out;
}

} // namespace KLStringCat
