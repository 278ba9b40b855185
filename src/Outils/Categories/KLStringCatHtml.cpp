/*
 * Writes texts into HTML, either as a link or as a string of entities. hyperLinkHTML first checks
 * the address, and falls back on the escaped text alone when it is refused. MacToIso encodes the
 * text strictly in MacRoman, then uses each byte as an index into a table of 256 ready-made
 * strings. That table is built on first use and shared by later calls.
 */
#include "Outils/Categories/KLStringCatHtml.h"

#include "Outils/Categories/KLEightBitCharset.h"

#include <QStringList>
#include <QUrl>

#include <array>

namespace
{

bool isAllowedLinkAddress(const QString &address)
{
    // The program's own addresses are accepted before any URL parsing, since they need not be
    // valid URLs.
    if (address.startsWith(KLStringCat::kNavigationLinkMarker))
        return true;
    const QUrl url(address, QUrl::StrictMode);
    // The host test refuses relative addresses and forms such as "mailto:"; an "ftp" address with
    // a host is refused by the scheme test below.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The HTML 4 names of the characters U+00A0 to U+00FF.
const char *const kLatin1EntityNames[96] = {
    "nbsp",
    "iexcl",
    "cent",
    "pound",
    "curren",
    "yen",
    "brvbar",
    "sect",
    "uml",
    "copy",
    "ordf",
    "laquo",
    "not",
    "shy",
    "reg",
    "macr",
    "deg",
    "plusmn",
    "sup2",
    "sup3",
    "acute",
    "micro",
    "para",
    "middot",
    "cedil",
    "sup1",
    "ordm",
    "raquo",
    "frac14",
    "frac12",
    "frac34",
    "iquest",
    "Agrave",
    "Aacute",
    "Acirc",
    "Atilde",
    "Auml",
    "Aring",
    "AElig",
    "Ccedil",
    "Egrave",
    "Eacute",
    "Ecirc",
    "Euml",
    "Igrave",
    "Iacute",
    "Icirc",
    "Iuml",
    "ETH",
    "Ntilde",
    "Ograve",
    "Oacute",
    "Ocirc",
    "Otilde",
    "Ouml",
    "times",
    "Oslash",
    "Ugrave",
    "Uacute",
    "Ucirc",
    "Uuml",
    "Yacute",
    "THORN",
    "szlig",
    "agrave",
    "aacute",
    "acirc",
    "atilde",
    "auml",
    "aring",
    "aelig",
    "ccedil",
    "egrave",
    "eacute",
    "ecirc",
    "euml",
    "igrave",
    "iacute",
    "icirc",
    "iuml",
    "eth",
    "ntilde",
    "ograve",
    "oacute",
    "ocirc",
    "otilde",
    "ouml",
    "divide",
    "oslash",
    "ugrave",
    "uacute",
    "ucirc",
    "uuml",
    "yacute",
    "thorn",
    "yuml",
};

// The entry of each MacRoman byte.
const std::array<QString, 256> &entityTable()
{
    static const std::array<QString, 256> table = [] {
        const KLEightBitCharset *macRoman = KLEightBitCharset::forEncoding(KLMacOSRomanStringEncoding);
        const QString bullet(QChar(0x2022));
        std::array<QString, 256> entries;
        // Starts at 1, so entry 0 stays empty and a NUL in the text disappears from the result.
        for (int byte = 1; byte < 256; ++byte) {
            const char32_t character = macRoman->characterOfByte(static_cast<unsigned char>(byte));
            // The names are indexed from U+00A0: "é" is U+00E9, so index 73, "eacute".
            if (character >= 0xA0 && character <= 0xFF)
                entries[byte] = QLatin1Char('&') + QLatin1String(kLatin1EntityNames[character - 0xA0])
                    + QLatin1Char(';');
            else
                entries[byte] = QString::fromUcs4(&character, 1);
        }
        // These assignments, down to the last one, replace entries the loop has already filled, so
        // they must come after it.
        entries['"'] = QStringLiteral("&quot;");
        entries['&'] = QStringLiteral("&amp;");
        entries[0x7F] = bullet;
        entries[0xC6] = QString(QChar(0x0394));
        for (const int byte : { 0xDE, 0xDF, 0xF0, 0xF5, 0xF9, 0xFA, 0xFD, 0xFE, 0xFF })
            entries[byte] = bullet;
        entries[0xFB] = QStringLiteral("&deg;");
        return entries;
    }();
    return table;
}

} // namespace

namespace KLStringCat
{

QString hyperLinkHTML(const QString &address, const QString &texte)
{
    if (!isAllowedLinkAddress(address))
        return texte.toHtmlEscaped();
    // Both values go into one arg() call, which fills the places in a single pass. With chained
    // calls, a "%2F" inside the address would be taken for the place of the text.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), texte.toHtmlEscaped());
}

QString MacToIso(const QString &text)
{
    const std::optional<QByteArray> bytes
        = KLEightBitCharset::forEncoding(KLMacOSRomanStringEncoding)->encode(text);
    // The limit counts MacRoman bytes, before entities lengthen them: 1021 pass, 1022 give an
    // empty string. An empty text gives an empty result too, so callers cannot tell the cases
    // apart.
    if (!bytes || bytes->size() > 1021)
        return QString();
    const std::array<QString, 256> &table = entityTable();
    QString result;
    result.reserve(bytes->size());
    // char may be signed, and a byte from 0x80 up would then be a negative index without the cast.
    for (const char byte : *bytes)
        result += table[static_cast<unsigned char>(byte)];
    return result;
}

} // namespace KLStringCat
