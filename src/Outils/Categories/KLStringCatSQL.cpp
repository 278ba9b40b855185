// SQL literals, LIKE patterns and JSON string literals.
#include "Outils/Categories/KLStringCat.h"

#include <algorithm>

namespace KLStringCat
{

QString escapeSQL(const QString &text)
{
    QString result = text;
    result.replace(QLatin1Char('\''), QLatin1String("''"));
    return result;
}

// The quotes inside are doubled before the outer ones are added, so "l'an" becomes 'l''an' and the
// outer pair stays single.
QString escapeSQLWithBornes(const QString &text)
{
    return QLatin1Char('\'') + escapeSQL(text) + QLatin1Char('\'');
}

QString escapeSQLDblQuote(const QString &text)
{
    QString result = text;
    result.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return result;
}

QString unEscapeSQL(const QString &text)
{
    // Most texts hold nothing to unescape: they are given back as they are.
    const auto escaping
        = [](QChar c) { return c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('\\'); };
    if (std::none_of(text.cbegin(), text.cend(), escaping))
        return text;
    QString result = text;
    // Each replacement touches a different character, so none feeds the next; a quote or backslash
    // that stands alone is kept.
    result.replace(QLatin1String("\"\""), QLatin1String("\""));
    result.replace(QLatin1String("''"), QLatin1String("'"));
    result.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    return result;
}

// The smallest text that sorts after every text beginning with the prefix, compared by UTF-16 code
// units: "ab" gives "ac". It serves as an exclusive upper limit.
QString prefixUpperBound(const QString &prefix)
{
    QString bound = prefix;
    // 0xFFFF cannot be raised without wrapping to 0, so it is dropped and the unit before it is
    // raised instead: "a" followed by 0xFFFF gives "b". When nothing is left, there is no upper
    // limit and the result is empty.
    while (!bound.isEmpty() && bound.back().unicode() == 0xFFFF)
        bound.chop(1);
    if (bound.isEmpty())
        return {};
    bound.back() = QChar(static_cast<char16_t>(bound.back().unicode() + 1));
    return bound;
}

namespace
{
QString wrapForSearchType(const QString &text, int searchType)
{
    const QLatin1Char percent('%');
    switch (searchType) {
    case SearchContains:
        return percent + text + percent;
    case SearchBeginsWith:
        return text + percent;
    default:
        return text;
    }
}
} // namespace

QString sqlStringForSearchType(const QString &text, int searchType)
{
    return wrapForSearchType(text, searchType);
}

// The text's own wildcards are escaped first and the outer "%" added afterwards, so only the added
// ones stay active: "50%" with SearchContains gives "%50\%%". The LIKE clause must treat the
// backslash as its escape character. Single quotes are not doubled here.
QString sqlLikePatternForSearchType(const QString &text, int searchType)
{
    QString escaped;
    escaped.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return wrapForSearchType(escaped, searchType);
}

namespace
{
bool hasUnpairedSurrogate(const QString &text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            // A valid pair is stepped over whole; otherwise its low half would be taken for an
            // unpaired one on the next turn.
            if (i + 1 < n && text.at(i + 1).isLowSurrogate()) {
                ++i;
                continue;
            }
            return true;
        }
        if (c.isLowSurrogate())
            return true;
    }
    return false;
}
} // namespace

std::optional<QByteArray> EscapeJSON(const QString &text)
{
    // Checked before the conversion, because toUtf8 would silently put a replacement character in
    // place of an unpaired surrogate.
    if (hasUnpairedSurrogate(text))
        return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + utf8.size() / 8 + 2);
    out += '"';
    static const char hex[] = "0123456789abcdef";
    for (const char byte : utf8) {
        // Where char is signed, the bytes of a non-ASCII character are negative; without the cast
        // they would pass the "< 0x20" test and index the hex table out of range.
        const auto u = static_cast<unsigned char>(byte);
        switch (u) {
        case '"':
        case '\\':
        case '/':
            out += '\\';
            out += byte;
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20) {
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 0xF];
            } else {
                out += byte;
            }
        }
    }
    out += '"';
    return out;
}

} // namespace KLStringCat
