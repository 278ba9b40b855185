// The lines of a person's note that keep its further names: read back as
// names only in the shape the import writes them and where it appends them;
// a text that merely looks like one stays a line of the note.

#include "Imports-Exports/Imports/GEDCOM/KLGedcomNameLines.h"
#include "Database/Objets DB/KLNote.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomNoteParts.h"

#include <gtest/gtest.h>

namespace
{

using Pieces = QList<std::pair<QString, QString>>;

TEST(KLGedcomNameLinesTest, TheLinesTheImportWritesAreNamesWithTheirPieces)
{
    const struct {
        const char *line;
        QString text;
        Pieces pieces;
        QString value;
    } cases[] = {
        { "NAME: Jeanne Dupond (SURN Dupond, TYPE aka)", QStringLiteral("Jeanne Dupond"),
            { { "SURN", "Dupond" }, { "TYPE", "aka" } }, QStringLiteral("Jeanne /Dupond/") },
        // A surname list holds ", " itself; its words are the text's.
        { "NAME: Phoebe Garner Zieliński (TYPE aka, SURN Garner, Zieliński, NICK Feb)",
            QStringLiteral("Phoebe Garner Zieliński"),
            { { "TYPE", "aka" }, { "SURN", "Garner, Zieliński" }, { "NICK", "Feb" } },
            QStringLiteral("Phoebe /Garner Zieliński/") },
        { "NAME: Rufus (SURN Rufus, GIVN Petrus)", QStringLiteral("Rufus"),
            { { "SURN", "Rufus" }, { "GIVN", "Petrus" } }, QStringLiteral("/Rufus/") },
        { "NAME: Bob Garner Jr (SURN Garner, TYPE aka)", QStringLiteral("Bob Garner Jr"),
            { { "SURN", "Garner" }, { "TYPE", "aka" } }, QStringLiteral("Bob /Garner/ Jr") },
        // Parentheses of the name's own, a surname that is also a given name,
        // a piece without value, a name without surname.
        { "NAME: John (Jack) Smith (SURN Smith)", QStringLiteral("John (Jack) Smith"),
            { { "SURN", "Smith" } }, QStringLiteral("John (Jack) /Smith/") },
        { "NAME: Martin Martin (SURN Martin)", QStringLiteral("Martin Martin"), { { "SURN", "Martin" } },
            QStringLiteral("Martin /Martin/") },
        { "NAME: Anna Maria (TYPE, NPFX Dr)", QStringLiteral("Anna Maria"),
            { { "TYPE", "" }, { "NPFX", "Dr" } }, QStringLiteral("Anna Maria") },
        // A surname the text does not hold as words of their own: no slashes.
        { "NAME: Jo Garnerson (SURN Garner)", QStringLiteral("Jo Garnerson"), { { "SURN", "Garner" } },
            QStringLiteral("Jo Garnerson") },
    };
    for (const auto &c : cases) {
        const auto name = KLGedcomNameLines::read(QString::fromUtf8(c.line));
        ASSERT_TRUE(name.has_value()) << c.line;
        EXPECT_EQ(name->text, c.text) << c.line;
        EXPECT_EQ(name->pieces, c.pieces) << c.line;
        EXPECT_EQ(name->value(), c.value) << c.line;
    }
}

TEST(KLGedcomNameLinesTest, TextsThatOnlyLookLikeANameStayNotes)
{
    for (const char *line : {
             "NAME: the name he used at school",
             "NAME: Lou (a nickname)",
             "NAME: Lou Garner (SURN Garner, CITY Paris)",
             "NAME: Lou/Garner (SURN Garner)",
             "NAME: Lou  Garner (SURN Garner)",
             "NAME:  Lou (SURN Lou)",
             "NAME: (TYPE aka)",
             "NAME: Lou (SURN Lou) and more",
             "NAME: Lou (surn Lou)",
             "Name: Lou (SURN Lou)",
             "NAME: Lou (SURN Lou",
             "NAME: Jean\nDupond (SURN Dupond)",
         })
        EXPECT_FALSE(KLGedcomNameLines::read(QString::fromUtf8(line)).has_value()) << line;
}

TEST(KLGedcomNameLinesTest, OnlyTheTextTheImportAppendsGivesNames)
{
    const QString typed = KLNote::kSeparateurNotes;
    const QString joined = KLGedcomNoteParts::kSeparator;
    const QString dupond = QStringLiteral("NAME: Jeanne Dupond (SURN Dupond, TYPE aka)");
    const QString didi = QStringLiteral("NAME: Didi (TYPE aka)");
    const QString famc = QStringLiteral("FAMC: foster, Mark Lowe, Eva Lowe");
    const struct {
        const char *name;
        QString note;
        int names;
        QString rest;
    } cases[] = {
        { "the whole note", dupond + u'\n' + didi, 2, QString() },
        { "after the note's text", QStringLiteral("Own") + typed + dupond, 1, QStringLiteral("Own") },
        { "after the last of several notes",
            QStringLiteral("One") + joined + QStringLiteral("Two") + typed + dupond + u'\n' + didi, 2,
            QStringLiteral("One") + joined + QStringLiteral("Two") },
        { "before the FAMC lines appended after them", QStringLiteral("Own") + typed + didi + typed + famc, 1,
            QStringLiteral("Own") + typed + famc },
        // Kept with other lines, which would come back before them.
        { "beside a line of no name", QStringLiteral("Own") + typed + dupond + QStringLiteral("\nRIN 12"), 0,
            QString() },
        // A note of the file, or a text typed before a line "---".
        { "a note of its own", QStringLiteral("Own") + joined + dupond, 0, QString() },
        { "before a text", dupond + typed + QStringLiteral("Own"), 0, QString() },
        { "no name", QStringLiteral("NAME: of the farm"), 0, QString() },
    };
    for (const auto &c : cases) {
        const KLGedcomNameLines::Split split = KLGedcomNameLines::split(c.note);
        EXPECT_EQ(split.names.size(), c.names) << c.name;
        EXPECT_EQ(split.note, c.names == 0 ? c.note : c.rest) << c.name;
    }
}

} // namespace
