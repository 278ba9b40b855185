// Formatted text to RTF and back, RTF written by other programs, and RTF
// made to exhaust a reader.
#include "Outils/Plateforme/KLRtfReader.h"
#include "Outils/Plateforme/KLRtfWriter.h"
#include "support/KLSameAttributedText.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace
{

using Status = KLRtfReader::Status;

// A flag left false sets no property at all: fmt(false, true) carries italic and nothing about
// weight or underline.
QTextCharFormat fmt(bool bold, bool italic = false, bool underline = false)
{
    QTextCharFormat f;
    if (bold)
        f.setFontWeight(QFont::Bold);
    if (italic)
        f.setFontItalic(true);
    if (underline)
        f.setFontUnderline(true);
    return f;
}

// A size of 0 and an empty family mean "not given": the property is then left out and not set to
// an empty value.
QTextCharFormat colored(const QColor &color, double points = 0, const QString &family = {})
{
    QTextCharFormat f;
    f.setForeground(color);
    if (points > 0)
        f.setFontPointSize(points);
    if (!family.isEmpty())
        f.setFontFamilies(QStringList { family });
    return f;
}

// An attributed text as "text[attributes]" pieces, to read failures easily.
QString describe(const KLAttributedString &text)
{
    // position is the end of the last range written; text between ranges is copied without
    // brackets. With "Jean Dupont" and a bold range of 6 characters at 5, the result is "Jean
    // [Dupont|b]". This relies on the ranges coming in order and not overlapping.
    QString out;
    qsizetype position = 0;
    for (const auto &range : text.formats()) {
        out += text.string().mid(position, range.start - position);
        QStringList attrs;
        const QTextCharFormat &f = range.format;
        // Any weight from DemiBold up counts as bold, so a difference between such weights does
        // not show in the description.
        if (f.fontWeight() >= QFont::DemiBold)
            attrs << QStringLiteral("b");
        if (f.fontItalic())
            attrs << QStringLiteral("i");
        if (f.fontUnderline())
            attrs << QStringLiteral("u");
        if (f.fontStrikeOut())
            attrs << QStringLiteral("s");
        // The property is tested and not the value, because an unset size reads as 0 and would be
        // listed as "0pt".
        if (f.hasProperty(QTextFormat::FontPointSize))
            attrs << QString::number(f.fontPointSize()) + QStringLiteral("pt");
        // An unset foreground would read as black, so this test keeps "no colour" apart from an
        // explicit black.
        if (f.hasProperty(QTextFormat::ForegroundBrush))
            attrs << f.foreground().color().name();
        if (!f.fontFamilies().toStringList().isEmpty())
            attrs << f.fontFamilies().toStringList().first();
        out += QLatin1Char('[') + text.string().mid(range.start, range.length) + QLatin1Char('|')
            + attrs.join(QLatin1Char(',')) + QLatin1Char(']');
        position = range.start + range.length;
    }
    return out + text.string().mid(position);
}

QString readDescribed(const QByteArray &rtf)
{
    const auto text = KLRtfReader::attributedString(rtf);
    // A refusal gets its own text because an empty string is a valid result, the one an empty RTF
    // body gives.
    return text ? describe(*text) : QStringLiteral("<refused>");
}

TEST(KLRtfTest, FormattedTextSurvivesRtfAndBackWithItsStyles)
{
    KLAttributedString note;
    note.append(QStringLiteral("Jean "));
    note.append(QStringLiteral("Dupont"), fmt(true));
    note.append(QStringLiteral(" né à "), fmt(false, true));
    note.append(QStringLiteral("Saint-Étienne"), fmt(true, true, true));
    note.append(QStringLiteral("\n\n"));
    QTextCharFormat struck;
    struck.setFontStrikeOut(true);
    note.append(QStringLiteral("rayé"), struck);
    // RTF counts font sizes in half points, so 11.5 points is the whole number 23 and comes back
    // without rounding.
    note.append(
        QStringLiteral(" rouge 11,5 pt"), colored(QColor(200, 10, 20), 11.5, QStringLiteral("Times")));
    note.append(QStringLiteral(" bleu"), colored(QColor(0, 0, 255), 9, QStringLiteral("Lucida Grande")));
    // Characters that cannot stand as they are in the RTF: the backslash and braces are its
    // syntax, and the line separator, the ideographs, the emoji and the no-break space are not
    // ASCII. The emoji also takes two UTF-16 units, so it has to survive as a surrogate pair.
    note.append(QStringLiteral("\nsignes \\ { } \ttab") + QChar(QChar::LineSeparator)
        + QStringLiteral("ligne, 漢字, ") + QString::fromUtf8("\xF0\x9F\x98\x80") + QChar(0x00A0)
        + QStringLiteral("fin"));

    const QByteArray rtf = KLRtfWriter::write(note);
    // The cast matters where char is signed: a byte above 0x7F would be negative there and pass
    // the comparison.
    for (const char c : rtf)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "the RTF is ASCII";
    const auto back = KLRtfReader::attributedString(rtf);
    ASSERT_TRUE(back.has_value());
    // The described texts are compared first because they print readably; klSameAttributedText
    // then compares the texts themselves.
    EXPECT_EQ(describe(*back), describe(note)) << rtf.constData();
    EXPECT_TRUE(klSameAttributedText(*back, note));
    // The document path gives the same RTF, and RTF → document → RTF is stable.
    QTextDocument document;
    ASSERT_EQ(KLRtfReader::read(rtf, document), Status::Read);
    EXPECT_TRUE(klSameAttributedText(KLRtfReader::attributedStringOfDocument(document), note));
    EXPECT_EQ(KLRtfWriter::write(document), rtf);
}

TEST(KLRtfTest, EmptyTextsWriteNothing)
{
    EXPECT_TRUE(KLRtfWriter::write(KLAttributedString()).isEmpty());
    QTextDocument empty;
    EXPECT_TRUE(KLRtfWriter::write(empty).isEmpty());
    // One empty paragraph and an empty RTF body both read as no text.
    EXPECT_EQ(readDescribed("{\\rtf1\\ansi }"), QString());
}

TEST(KLRtfTest, ReadsRtfOfOtherPrograms)
{
    // expected is in the notation of describe(), so it pins the styles along with the text. Text
    // outside brackets has no format range.
    struct Case {
        const char *name;
        QByteArray rtf;
        QString expected;
    };
    const QList<Case> cases {
        { "text system of another desktop",
            "{\\rtf1\\ansi\\ansicpg1252\\cocoartf1038\\cocoasubrtf360\n"
            "{\\fonttbl\\f0\\fswiss\\fcharset0 Helvetica;\\f1\\fnil\\fcharset0 Times-Roman;}\n"
            "{\\colortbl;\\red255\\green255\\blue255;\\red255\\green0\\blue0;}\n"
            "\\paperw11900\\paperh16840\\margl1440\\margr1440\\vieww9000\\viewh8400\\viewkind0\n"
            "\\pard\\tx566\\tx1133\\ql\\qnatural\\pardirnatural\n\n"
            "\\f0\\fs24 \\cf0 Jean \\b Dupont\\b0  n\\'e9 \\cf2 ici\\\n"
            "\\f1\\fs20 ligne 2}",
            QStringLiteral("[Jean |12pt,Helvetica][Dupont|b,12pt,Helvetica][ né |12pt,Helvetica]"
                           "[ici|12pt,#ff0000,Helvetica]\n[ligne 2|10pt,#ff0000,Times-Roman]") },
        { "word processor with groups to pass over",
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman{\\*\\panose 02020603050405020304}Times New Roman;}}"
            "{\\*\\generator Writer 1.0;}{\\info{\\title Ma note}{\\author Moi}}"
            "{\\stylesheet{\\s0 Normal;}}\\pard\\plain Avant "
            "{\\pict\\pngblip\\picw10 89504e47{}}"
            "{\\*\\bkmkstart x}{\\field{\\*\\fldinst HYPERLINK \"http://a\"}{\\fldrslt lien}}"
            " {\\object\\objemb{\\*\\objdata 0102}{\\result{\\pict\\bin4 ABCD}}}"
            "apr\\'e8s\\par\\pard fin}",
            QStringLiteral("Avant lien apr\u00E8s\nfin") },
        { "binary data holding braces", "{\\rtf1 a{\\pict\\bin6 }}{{{{}bc}", QStringLiteral("abc") },
        { "unicode escapes with stand-ins",
            "{\\rtf1\\ansi \\u233?t\\u-10179?\\u-8704?{\\uc2\\u28450\\'3f\\'3fx}\\uc0\\u8364 y"
            "\\emdash\\~\\lquote q\\rquote\\tab z}",
            QStringLiteral("\u00E9t") + QString::fromUtf8("\xF0\x9F\x98\x80")
                + QStringLiteral("\u6F22x\u20ACy") + QStringLiteral("\u2014\u00A0\u2018q\u2019\tz") },
        { "older desktop code page", "{\\rtf1\\mac \\'8e\\'8f\\'a5}", QStringLiteral("\u00E9\u00E8\u2022") },
        { "plain resets and underline variants",
            "{\\rtf1 {\\b\\i\\uldb a\\plain b}\\ul c\\ul0 d\\ulw e\\ulnone f\\strike g\\strike0}",
            QStringLiteral("[a|b,i,u]b[c|u]d[e|u]f[g|s]") },
        { "colour and font indexes out of their tables",
            "{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}\\cf9 a\\cf1 b\\f7 c}",
            QStringLiteral("a[bc|#010203]") },
        { "a destination at the top ends the document", "{\\rtf1 a\\info b}c", QStringLiteral("a") },
        { "leading white space and text after the document", "  \n{\\rtf1 x}trailing", QStringLiteral("x") },
    };
    for (const Case &c : cases)
        EXPECT_EQ(readDescribed(c.rtf), c.expected) << c.name;
}

// Reading what was written gives back what was read: RTF → document → RTF →
// document → RTF writes the same text twice, whatever the first RTF held.
TEST(KLRtfTest, ReadingAndWritingIsStable)
{
    struct Case {
        const char *name;
        QByteArray rtf;
        QString text; // the text read from the first RTF
    };
    // Escaped control characters are dropped, however they are written, with two kinds of
    // exception: 9 gives a tab and 8233 a new paragraph. Inside a font name even tabs and line
    // separators go, so "a\tb" becomes "ab", and a name left with nothing counts as no font, as
    // for "y".
    const QList<Case> cases {
        { "an escaped control character at the start", "{\\rtf\\u", QString() },
        { "an escaped control character in a bold run", "{\\rtf1 a{\\b\\u1 ?}b}", QStringLiteral("ab") },
        { "escaped line ends", "{\\rtf1 a\\u10 ?b\\u13 ?c\\u0 ?}", QStringLiteral("abc") },
        { "a control byte written in hexadecimal", "{\\rtf1 {\\i\\'01}x}", QStringLiteral("x") },
        { "an escaped tab is a tab", "{\\rtf1 a\\u9 ?b}", QStringLiteral("a\tb") },
        { "a tab in a font name", "{\\rtf1{\\fonttbl{\\f0 a\tb;}}\\f0 x}", QStringLiteral("[x|ab]") },
        { "escaped breaks in a font name",
            "{\\rtf1{\\fonttbl{\\f0 Ti\\u8232 ?mes\\u1 ?;}{\\f1 \\u10 ?;}}\\f0 x\\f1 y}",
            QStringLiteral("[x|Times]y") },
        { "a font used only by dropped characters",
            "{\\rtf1{\\fonttbl{\\f0 Times;}{\\f1 Courier;}}{\\f1\\cf1\\u2 ?}\\f0 z}",
            QStringLiteral("[z|Times]") },
        { "a paragraph separator escaped", "{\\rtf1 a\\u8233 ?b}", QStringLiteral("a\nb") },
        { "a paragraph of dropped characters only", "{\\rtf1 a\\par{\\b\\u3 ?}\\par b}",
            QStringLiteral("a\n\nb") },
    };
    for (const Case &c : cases) {
        QTextDocument first;
        // The status is not examined: the first row ends inside its group, and what could be read
        // from it is still worth writing.
        KLRtfReader::read(c.rtf, first);
        EXPECT_EQ(describe(KLRtfReader::attributedStringOfDocument(first)), c.text) << c.name;
        const QByteArray written = KLRtfWriter::write(first);
        QTextDocument second;
        KLRtfReader::read(written, second);
        // The second writing is compared with the first writing and not with c.rtf, whose author
        // may have spelled the same content differently. Latin-1 maps each byte to one character,
        // so this compares byte for byte.
        EXPECT_EQ(QString::fromLatin1(KLRtfWriter::write(second)), QString::fromLatin1(written)) << c.name;
        // Matches a group made of control words alone, such as "{\b\i }", but not "{\b x}".
        // Dropped characters could leave such a group behind if their format were still written.
        static const QRegularExpression emptyGroup(QStringLiteral("\\{(\\\\[a-z]+-?[0-9]*)+ \\}"));
        EXPECT_FALSE(emptyGroup.match(QString::fromLatin1(written)).hasMatch())
            << c.name << ": no empty group in " << written.constData();
    }
}

TEST(KLRtfTest, RefusesOrCutsHostileRtfQuickly)
{
    // One timer runs over the whole test; it is read once at the end.
    QElapsedTimer timer;
    timer.start();

    // Two million open groups would exhaust the stack of a reader that called itself for each one.
    const QByteArray deep = "{\\rtf1 " + QByteArray(2'000'000, '{') + "x" + QByteArray(2'000'000, '}') + "}";
    QTextDocument document;
    EXPECT_EQ(KLRtfReader::read(deep, document), Status::TooDeep);
    EXPECT_TRUE(document.isEmpty()) << "a refusal leaves nothing";

    // \* marks a destination that a reader may skip. The nesting sits entirely inside it, so a
    // depth count kept only for groups that are read would miss it.
    const QByteArray deepSkipped
        = "{\\rtf1 a{\\*\\x " + QByteArray(1'000'000, '{') + QByteArray(1'000'000, '}') + "}b}";
    EXPECT_EQ(KLRtfReader::read(deepSkipped, document), Status::TooDeep)
        << "groups that are passed over count too";

    // A little over 20 MiB is refused by the default limits, while the 8 MiB picture further down
    // is accepted.
    const QByteArray huge = "{\\rtf1 " + QByteArray(20 * 1024 * 1024, 'a') + "}";
    EXPECT_EQ(KLRtfReader::read(huge, document), Status::TooLarge);

    // Only the character limit is changed; the other limits keep their defaults.
    KLRtfReader::Limits small;
    small.maxCharacters = 1000;
    const QByteArray longText
        = "{\\rtf1 " + QByteArray(100'000, 'a') + "\\par " + QByteArray(100'000, 'b') + "}";
    // Reaching the character limit is not a refusal: unlike TooDeep, it keeps the text read so
    // far. The first paragraph alone fills the 1000 characters, so no "b" is reached.
    EXPECT_EQ(KLRtfReader::read(longText, document, small), Status::Truncated);
    EXPECT_EQ(document.toPlainText(), QString(1000, u'a')) << "the text stops at the limit";

    // The picture data is passed over, so eight million digits leave nothing in the text and
    // reading goes on with "b".
    const QByteArray hugeSkipped = "{\\rtf1 a{\\pict " + QByteArray(8 * 1024 * 1024, '0') + "}b}";
    EXPECT_EQ(readDescribed(hugeSkipped), QStringLiteral("ab"));

    // Words and numbers far beyond their sizes, a lone backslash, an
    // unterminated group and a stray closing brace.
    const QByteArray odd = "{\\rtf1 \\" + QByteArray(10'000, 'z')
        + " \\fs99999999999999999999 a\\u-99999999999 " + "\\bin-5 b\\'zz\\'4";
    EXPECT_EQ(KLRtfReader::read(odd, document), Status::Truncated) << "the input ends inside the document";
    // Only the beginning is pinned; how the malformed escapes after it come out is left open.
    EXPECT_TRUE(document.toPlainText().startsWith(QStringLiteral("a")));
    // The first closing brace ends the document, so the second one and the "b" are ignored.
    EXPECT_EQ(readDescribed("{\\rtf1 a}}b"), QStringLiteral("a"));
    // \info has no group of its own here, so passing over it consumes the rest of the document's
    // group. The closing brace is still found, hence Read and not Truncated.
    EXPECT_EQ(KLRtfReader::read("{\\rtf1 a\\info b}c", document), Status::Read) << "ended by its last brace";
    EXPECT_EQ(readDescribed("{\\rtf1 a\\"), QStringLiteral("a"));

    // NotRtf covers a missing opening brace, a header cut short and no input at all.
    EXPECT_EQ(KLRtfReader::read("rtf1 text", document), Status::NotRtf);
    EXPECT_EQ(KLRtfReader::read("{\\rt", document), Status::NotRtf);
    EXPECT_EQ(KLRtfReader::read(QByteArray(), document), Status::NotRtf);

    // A hang shows as a failure here, far above the normal time.
    EXPECT_LT(timer.elapsed(), 60'000);
}

TEST(KLRtfTest, FontAndColourTablesKeepABoundedNumberOfEntries)
{
    // A few bytes make an entry: a hundred thousand of each would cost the
    // reader far more than the text's size.
    QByteArray rtf = "{\\rtf1{\\fonttbl";
    // The entries are numbered in order with matching names, so \f5 has to give "F5" and an index
    // that is off by one shows.
    for (int i = 0; i < 100'000; ++i)
        rtf += "{\\f" + QByteArray::number(i) + " F" + QByteArray::number(i) + ";}";
    rtf += "}{\\colortbl;";
    for (int i = 0; i < 100'000; ++i)
        rtf += "\\red1\\green2\\blue3;";
    // Index 5 lies within what the reader keeps, 99999 beyond it. In the colour table the lone
    // semicolon is entry 0, so entry 5 is one of the identical (1, 2, 3) colours.
    rtf += "}\\f5\\cf5 a\\f99999\\cf99999 b}";
    QTextDocument document;
    ASSERT_EQ(KLRtfReader::read(rtf, document), Status::Read);
    QList<QTextCharFormat> formats;
    // Goes through the fragments of the first block. Neighbouring text with equal formats forms
    // one fragment, so two fragments mean that "a" and "b" are formatted differently.
    for (auto it = document.begin().begin(); !it.atEnd(); ++it)
        formats.append(it.fragment().charFormat());
    // Has to stop the test on failure, since at(1) below needs two entries.
    ASSERT_EQ(formats.size(), 2) << document.toPlainText().toStdString();
    EXPECT_EQ(formats.at(0).fontFamilies().toStringList(), QStringList { QStringLiteral("F5") });
    EXPECT_EQ(formats.at(0).foreground().color(), QColor(1, 2, 3));
    // An entry beyond the tables' bound is none the reader kept.
    EXPECT_FALSE(formats.at(1).hasProperty(QTextFormat::FontFamilies));
    EXPECT_FALSE(formats.at(1).hasProperty(QTextFormat::ForegroundBrush));
}

} // namespace
