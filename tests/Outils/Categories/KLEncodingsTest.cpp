/*
 * Compares the text conversions with iconv, used as an independent second opinion, and with tables
 * for the rules iconv does not have. iconvEncode gives the strict bytes, or nothing when a
 * character has no place in the set, and the two charset tests use its answer over kCharsets to
 * decide what to expect. The remaining tests cover substitutions before encoding, HTML entities
 * and links, Base64 and hexadecimal texts. Non-ASCII literals pass through fromUtf8, so the source
 * must be compiled as UTF-8.
 */
#include "Outils/Categories/KLStringCatEncodings.h"
#include "Outils/Categories/KLStringCatHtml.h"
#include "Outils/Categories/NSData_HexAdditions.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <optional>

namespace
{

// The bytes of a text in a character set as iconv writes them, without loss.
std::optional<QByteArray> iconvEncode(const char *charset, const QString &text)
{
    iconv_t converter = iconv_open(charset, "UTF-8");
    if (converter == iconv_t(-1))
        return std::nullopt;
    QByteArray in = text.toUtf8();
    // Far more than these one-byte sets need, so a failure below comes from the text and not from
    // a full buffer.
    QByteArray out(in.size() * 4 + 4, '\0');
    char *inPtr = in.data();
    size_t inLeft = size_t(in.size());
    char *outPtr = out.data();
    size_t outLeft = size_t(out.size());
    const size_t status = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    if (status == size_t(-1))
        return std::nullopt;
    // iconv leaves the number of unused bytes in outLeft; cutting them off keeps what was written.
    out.truncate(out.size() - qsizetype(outLeft));
    return out;
}

QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Pairs an encoding with the name iconv knows it by, so that both converters work on the same set.
struct Charset {
    KLStringEncoding encoding;
    const char *iconvName;
};
const Charset kCharsets[]
    = { { KLMacOSRomanStringEncoding, "MACINTOSH" }, { KLWindowsCP1252StringEncoding, "CP1252" } };

TEST(KLEncodings, EveryDefinedByteRoundTrips)
{
    for (const Charset &charset : kCharsets) {
        SCOPED_TRACE(charset.iconvName);
        int defined = 0;
        // Byte 0 is left out, so the totals below are out of 255: MacRoman defines all of them,
        // Windows-1252 gives 255 - 5 = 250.
        for (int byte = 1; byte < 256; ++byte) {
            const QByteArray bytes(1, char(byte));
            const std::optional<QString> text = KLStringCat::stringWithData(bytes, charset.encoding);
            if (!text)
                continue;
            ++defined;
            EXPECT_EQ(KLStringCat::dataUsingEncoding(*text, charset.encoding), bytes) << byte;
            // The text is the one iconv reads, except where MacRoman's own
            // characters differ from iconv's (C6 and F0).
            const std::optional<QByteArray> iconvBytes = iconvEncode(charset.iconvName, *text);
            if (!(charset.encoding == KLMacOSRomanStringEncoding && (byte == 0xC6 || byte == 0xF0))) {
                EXPECT_EQ(iconvBytes, bytes) << byte;
            }
        }
        EXPECT_EQ(defined, charset.encoding == KLMacOSRomanStringEncoding ? 255 : 250);
    }
    // Windows-1252 leaves five bytes undefined.
    EXPECT_FALSE(KLStringCat::stringWithData(QByteArray("a\x81", 2), KLWindowsCP1252StringEncoding));
    EXPECT_EQ(
        KLStringCat::stringWithData(QByteArray("\x8e\xdb", 2), KLMacOSRomanStringEncoding), fromUtf8("é€"));
    EXPECT_EQ(KLStringCat::stringWithData(QByteArray("\xc6", 1), KLMacOSRomanStringEncoding),
        QString(QChar(0x2206)));
}

TEST(KLEncodings, LossyConversionFollowsIconvAndDropsOnlyWhatIsMissing)
{
    // For each character: what MacRoman and Windows-1252 give with loss when
    // iconv cannot write it ("" where iconv can, the result then being iconv's).
    const struct {
        // Accents are dropped where the base letter exists, even two at once: "ǖ" gives "u". "Ł"
        // has no such decomposition and becomes "?". The emoji gives a single "?" although it
        // takes two UTF-16 units.
        const char *character;
        const char *macRoman;
        const char *windows1252;
    } cases[] = {
        { "é", "", "" },
        { "Œ", "", "" },
        { "€", "", "" },
        { "…", "", "" },
        { "ß", "", "" },
        { "π", "", "?" },
        { "∞", "", "?" },
        { "ﬁ", "", "?" },
        { "Š", "S", "" },
        { "ž", "z", "" },
        { "Ý", "Y", "" },
        { "ą", "a", "a" },
        { "ń", "n", "n" },
        { "ǖ", "u", "u" },
        { "ṍ", "o", "o" },
        { "Ł", "?", "?" },
        { "ø", "", "" },
        { "中", "?", "?" },
        { "😀", "?", "?" },
        { "\u0301", "", "" }, // a lone combining accent is dropped
        { "\u2028", "?", "?" },
    };
    for (const Charset &charset : kCharsets) {
        SCOPED_TRACE(charset.iconvName);
        for (const auto &c : cases) {
            SCOPED_TRACE(c.character);
            const QString character = fromUtf8(c.character);
            // The marker keeps a missing result apart from an empty one, which is the right answer
            // for the lone accent.
            const QByteArray lossy
                = KLStringCat::dataUsingEncoding(character, charset.encoding, true).value_or("<none>");
            const std::optional<QByteArray> iconvBytes = iconvEncode(charset.iconvName, character);
            const char *expected
                = charset.encoding == KLMacOSRomanStringEncoding ? c.macRoman : c.windows1252;
            // An empty expectation has two meanings, told apart by iconv. Where iconv can write
            // the character, the strict and lossy results both equal its bytes. Where it cannot,
            // as for U+0301, the lossy result is itself empty and the strict one is missing.
            if (iconvBytes && QByteArray(expected).isEmpty()) {
                EXPECT_EQ(lossy, *iconvBytes);
                EXPECT_EQ(KLStringCat::dataUsingEncoding(character, charset.encoding), *iconvBytes);
            } else {
                EXPECT_FALSE(iconvBytes);
                EXPECT_EQ(lossy, QByteArray(expected));
                EXPECT_FALSE(KLStringCat::dataUsingEncoding(character, charset.encoding));
            }
        }
    }
    // A letter and its combining accent count as the accented letter.
    EXPECT_EQ(KLStringCat::dataUsingEncoding(fromUtf8("Ame\u0301lie"), KLMacOSRomanStringEncoding),
        QByteArray("Am\x8elie"));
    EXPECT_EQ(KLStringCat::dataUsingEncoding(fromUtf8("Ame\u0301lie"), KLWindowsCP1252StringEncoding),
        QByteArray("Am\xe9lie"));
}

TEST(KLEncodings, ReductionToMacRoman)
{
    // The text comes back as MacRoman can hold it: "ř" falls to "r", "á" survives, and the eight
    // Greek letters give eight question marks.
    const struct {
        const char *text;
        const char *reduced;
    } cases[] = {
        { "Photos/Été 1954/mariage.jpg", "Photos/Été 1954/mariage.jpg" },
        { "Łódź", "?ódz" },
        { "Dvořák", "Dvorák" },
        { "Œuvres – ∞", "Œuvres – ∞" },
        { "Ὀδυσσεύς", "????????" },
        { "", "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KLStringCat::convertMacRomanToUTF8(fromUtf8(c.text)), fromUtf8(c.reduced));
    }
}

TEST(KLEncodings, PrepareEncodage)
{
    // Some characters are replaced even where the target could hold them: "½" becomes "1/2" for
    // UTF-8 too, and "∞" becomes "°" although MacRoman has it. Others depend on the encoding: "π"
    // stays in MacRoman and gives "?" in Windows-1252, while "Š" stays in Windows-1252 and gives
    // "S" in MacRoman.
    const struct {
        const char *text;
        KLStringEncoding encoding;
        const char *prepared;
    } cases[] = {
        { "½ pain, ¼ vin", KLMacOSRomanStringEncoding, "1/2 pain, 1/4 vin" },
        { "Jean-\u00adBaptiste", KLMacOSRomanStringEncoding, "Jean--Baptiste" },
        { "répété", KLMacOSRomanStringEncoding, "répété" },
        { "m² 3×4 Mªrie", KLMacOSRomanStringEncoding, "m2 3x4 Marie" },
        { "∞ ¹ ‡ ♣", KLMacOSRomanStringEncoding, "° ' à -" },
        { "ligne\u2028suite\u200e.", KLWindowsCP1252StringEncoding, "ligne suite ." },
        { "π ≈ 3,14 Š", KLWindowsCP1252StringEncoding, "? ? 3,14 Š" },
        { "π ≈ 3,14 Š", KLMacOSRomanStringEncoding, "π ≈ 3,14 S" },
        { "½ Łódź", KLUTF8StringEncoding, "1/2 Łódź" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KLStringCat::prepareEncodage(fromUtf8(c.text), c.encoding), fromUtf8(c.prepared));
    }
}

TEST(KLEncodings, MacToIsoWritesEntities)
{
    // Angle brackets pass through, so markup stays markup, whereas "&" and the straight quote
    // become entities. Characters such as "∞" stay as they are, and a few turn into "•". A text
    // with letters outside MacRoman gives an empty result as a whole, as "Łódź" shows.
    const struct {
        const char *text;
        const char *html;
    } cases[] = {
        { "é", "&eacute;" },
        { "\"", "&quot;" },
        { "<b> & </b>", "<b> &amp; </b>" },
        { "/Users/anne/Présets/Liste \"été\".plist",
            "/Users/anne/Pr&eacute;sets/Liste &quot;&eacute;t&eacute;&quot;.plist" },
        { "°\u00a0ÿ", "&deg;&nbsp;&yuml;" },
        { "∞ π € – “", "∞ π € – “" },
        { "∆Δ", "ΔΔ" },
        { "ﬁﬂıˇ", "••••" },
        { "˚", "&deg;" },
        { "e\u0301", "&eacute;" },
        { "Łódź", "" },
        { "", "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KLStringCat::MacToIso(fromUtf8(c.text)), fromUtf8(c.html));
    }
    // The length limit lies between these two calls: 1021 characters are converted, 1022 give an
    // empty text.
    EXPECT_EQ(KLStringCat::MacToIso(QString(1021, QLatin1Char('a'))), QString(1021, QLatin1Char('a')));
    EXPECT_EQ(KLStringCat::MacToIso(QString(1022, QLatin1Char('a'))), QString());
}

TEST(KLEncodings, HyperLinksEscapeTheirTextAndKeepToSafeAddresses)
{
    const struct {
        const char *address;
        const char *text;
        const char *html;
    } cases[] = {
        { "$?$12$$0$$", "DUPONT Jean (1850-1920)", "<a href=\"$?$12$$0$$\">DUPONT Jean (1850-1920)</a>" },
        { "$?$7$$1$$", "<script>alert(1)</script> & \"co\"",
            "<a href=\"$?$7$$1$$\">&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;co&quot;</a>" },
        { "https://example.org/fiche?a=1&b=2", "Fiche",
            "<a href=\"https://example.org/fiche?a=1&amp;b=2\">Fiche</a>" },
        { "HTTP://example.org/", "Site", "<a href=\"HTTP://example.org/\">Site</a>" },
        { "javascript:alert(1)", "Cliquer", "Cliquer" },
        { "file:///etc/passwd", "Fichier", "Fichier" },
        { "data:text/html,<b>x</b>", "<i>x</i>", "&lt;i&gt;x&lt;/i&gt;" },
        { "http:nohost", "x", "x" },
        { "", "vide", "vide" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(KLStringCat::hyperLinkHTML(fromUtf8(c.address), fromUtf8(c.text)), fromUtf8(c.html));
    }
    // A quote in the address cannot end the attribute.
    const QString sneaky
        = KLStringCat::hyperLinkHTML(QStringLiteral("$?$1\" onclick=\"x"), QStringLiteral("a"));
    EXPECT_FALSE(sneaky.contains(QStringLiteral("\" onclick")));
}

TEST(KLEncodings, Base64AndHex)
{
    // The UTF-8 bytes are what gets encoded: ten letters make twelve bytes, since each "é" takes
    // two, hence sixteen characters and no padding.
    EXPECT_EQ(KLStringCat::base64Encode(fromUtf8("Généalogie")), QStringLiteral("R8OpbsOpYWxvZ2ll"));
    EXPECT_EQ(KLStringCat::base64Encode(QString()), QString());
    EXPECT_EQ(KLStringCat::base64Decode(QStringLiteral("R8OpbsOpYWxvZ2ll")), fromUtf8("Généalogie"));
    EXPECT_EQ(KLStringCat::base64Decode(QString()), QString());
    // "@" is outside the Base64 alphabet and must make decoding fail; Qt's default decoding would
    // skip it.
    EXPECT_FALSE(KLStringCat::base64Decode(QStringLiteral("R8Op@@==")));
    EXPECT_FALSE(KLStringCat::base64Decode(QStringLiteral("/w=="))); // 0xFF is no UTF-8

    EXPECT_EQ(NSData_HexAdditions::stringWithHexBytes(QByteArray("\x0a\xff", 2)), QStringLiteral("0AFF"));
    // The explicit length is needed: read as a C string, these bytes would end at the leading
    // zero.
    EXPECT_EQ(
        NSData_HexAdditions::stringWithHexBytes(QByteArray("\x00\x7f\xab", 3)), QStringLiteral("007FAB"));
    EXPECT_EQ(NSData_HexAdditions::stringWithHexBytes(QByteArray()), QString());
}

} // namespace
