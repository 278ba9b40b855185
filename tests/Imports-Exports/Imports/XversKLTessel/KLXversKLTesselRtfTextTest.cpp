// The plain text kept of a formatted note that the note reader refuses.

#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselRtfText.h"
#include "Outils/Plateforme/KLRtfReader.h"

#include <gtest/gtest.h>

namespace
{

// A row that fails does not stop the rows after it, and the row's name in the message tells which
// one it was.
TEST(KLXversKLTesselRtfText, KeepsTheCharactersWithoutControlWordsOrDestinations)
{
    struct Case {
        const char *name;
        QString rtf;
        QString text;
    };
    const Case cases[] = {
        { "plain words", QStringLiteral("{\\rtf1\\ansi Une ligne\\par Deux lignes\\par}"),
            QStringLiteral("Une ligne\nDeux lignes") },
        { "font and colour tables, a starred destination",
            QStringLiteral(
                "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Helvetica;}}{\\colortbl;\\red255\\green0\\blue0;}"
                "{\\*\\generator Writer 1.0;}\\f0\\fs24 \\cf1 Rouge}"),
            QStringLiteral("Rouge") },
        { "information, style sheet, picture",
            QStringLiteral(
                "{\\rtf1{\\info{\\title Titre}}{\\stylesheet{\\s0 Normal;}}A{\\pict\\pngblip 89504e47}B}"),
            QStringLiteral("AB") },
        { "escaped characters of the ANSI code page",
            QStringLiteral("{\\rtf1\\ansi \\'e9t\\'e9 \\{x\\} a\\\\b}"), QStringLiteral("été {x} a\\b") },
        { "Mac Roman code page", QStringLiteral("{\\rtf1\\mac \\'8et\\'8e}"), QStringLiteral("été") },
        { "Unicode escapes and their stand-ins",
            QStringLiteral("{\\rtf1\\uc1\\u8364?\\u-3913? {\\uc2\\u233\\'e9\\'e9}x}"),
            QStringLiteral("€\uF0B7 éx") },
        { "tabs, line breaks, typographic words",
            QStringLiteral("{\\rtf1 a\\tab b\\line c\\emdash d\\ldblquote e\\rdblquote}"),
            QStringLiteral("a\tb\nc\u2014d\u201Ce\u201D") },
        { "a field keeps its result, not its instruction",
            QStringLiteral("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt lien}}}"),
            QStringLiteral("lien") },
        { "raw line ends are not text", QStringLiteral("{\\rtf1 un\r\ndeux}"), QStringLiteral("undeux") },
        { "cut inside a group", QStringLiteral("{\\rtf1 d\\'e"), QStringLiteral("d") },
    };
    for (const Case &each : cases)
        EXPECT_EQ(KLXversKLTesselRtfText::plainText(each.rtf), each.text) << each.name;
}

// Groups nested far deeper than the note reader takes, and a long text:
// read once, the text kept whole.
TEST(KLXversKLTesselRtfText, ReadsGroupsTooDeepForTheNoteReader)
{
    const int depth = 100000;
    // The font table sits at the deepest level and "fin" comes after all the closing braces, so
    // both the skipping of a destination and the return to the outer group are tested at this
    // depth.
    const QString rtf = QStringLiteral("{\\rtf1\\ansi D\\'e9but ") + QString(depth, u'{')
        + QStringLiteral("{\\fonttbl{\\f0 Times;}}profond") + QString(depth, u'}')
        + QStringLiteral("\\par fin}");
    // Checks the premise first: if the note reader took this depth, the test would no longer cover
    // the fallback.
    ASSERT_FALSE(KLRtfReader::attributedString(rtf.toLatin1()).has_value());
    EXPECT_EQ(KLXversKLTesselRtfText::plainText(rtf), QStringLiteral("Début profond\nfin"));
}

} // namespace
