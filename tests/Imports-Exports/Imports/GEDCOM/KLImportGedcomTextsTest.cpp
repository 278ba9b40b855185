// The texts the import keeps: values continued on CONC and CONT lines, and
// every note of a person, a union or an event.

#include "Database/Objets DB/KLNote.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomImportFixture.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomNoteParts.h"

namespace
{

using KLImportGedcomTextsTest = KLGedcomImportFixture;

// Checks how a long value is put back together from the columns it ends up in. CONC joins its text
// directly, so any space between the parts must be in the file: of the two spaces in "CONC  de la
// Loire", the first ends the tag and the second belongs to the value, while "CONC -ferrant" has
// only the first and gives "Maréchal-ferrant". CONT puts a newline before its text.
TEST_F(KLImportGedcomTextsTest, ValuesTakeTheirContinuationLines)
{
    // Neither half passes 200 characters, but the joined title has 250, so a limit applied before
    // or after joining would show. Both are plain ASCII, which lets them be added to the UTF-8
    // text below and read back with fromLatin1.
    const QByteArray a125(125, 'a');
    const QByteArray b125(125, 'b');
    // Each continuation sits one level below the line it continues: level 2 under TITL, level 3
    // under CALN, CAUS, TYPE and FILE. S1 reaches its repository through the pointer @R1@, S2
    // writes the name in place, and both must fill the same column.
    const auto report = import("0 @R1@ REPO\n1 NAME Archives départementales\n2 CONC  de la Loire\n"
                               "0 @S1@ SOUR\n1 TITL "
        + a125 + "\n2 CONC " + b125
        + "\n1 ABBR Reg.\n2 CONC  paroissial\n1 AUTH Curé Martin\n2 CONT et son vicaire\n"
          "1 _ARCH Boîte\n2 CONC  4\n1 REPO @R1@\n1 TEXT First line\n2 CONT second line\n"
          "0 @S2@ SOUR\n1 TITL Inline\n1 REPO Archives\n2 CONC  nationales\n2 CALN 5Mi\n3 CONC  12\n"
          "0 @I1@ INDI\n1 NAME Jean /Roux/\n1 TITL Comte\n2 CONC  de Lyon\n"
          "1 OCCU Maréchal\n2 CONC -ferrant\n"
          "1 DEAT Emporté\n2 CONT par la fièvre\n2 CAUS Fièvre\n3 CONC  typhoïde\n"
          "2 TYPE Décès\n3 CONC  en mer\n"
          "1 OBJE\n2 FILE photos/a very\n3 CONC  long name.jpg\n");
    ASSERT_TRUE(report.ok()) << qPrintable(report.error().detail);

    // Sources are told apart by the start of the title or by "Inline", which match even when a
    // continuation is lost. The queries on persons, events and medias have no WHERE: they rely on
    // the text above holding one of each, so adding another there means adding a condition here.
    const struct {
        const char *what;
        const char *sql;
        QString expected;
    } cases[] = {
        { "source title over 200 characters", "SELECT Document FROM Sources WHERE Document LIKE 'aaa%'",
            QString::fromLatin1(a125 + b125) },
        { "abbreviation", "SELECT Titre FROM Sources WHERE Document LIKE 'aaa%'",
            QStringLiteral("Reg. paroissial") },
        { "author on two lines", "SELECT Auteur FROM Sources WHERE Document LIKE 'aaa%'",
            QStringLiteral("Curé Martin\net son vicaire") },
        { "archive", "SELECT Archivage FROM Sources WHERE Document LIKE 'aaa%'", QStringLiteral("Boîte 4") },
        { "repository record's name", "SELECT Repository FROM Sources WHERE Document LIKE 'aaa%'",
            QStringLiteral("Archives départementales de la Loire") },
        { "source text", "SELECT Note FROM Notes WHERE TypeNote = 7",
            QStringLiteral("First line\nsecond line") },
        { "repository written in the source", "SELECT Repository FROM Sources WHERE Titre = 'Inline'",
            QStringLiteral("Archives nationales") },
        { "call number", "SELECT Cote FROM Sources WHERE Titre = 'Inline'", QStringLiteral("5Mi 12") },
        { "person's title", "SELECT Titre FROM Individus", QStringLiteral("Comte de Lyon") },
        { "profession", "SELECT Profession FROM Individus", QStringLiteral("Maréchal-ferrant") },
        { "event text", "SELECT Note FROM Notes WHERE TypeNote = 3",
            QStringLiteral("Emporté\npar la fièvre") },
        { "cause", "SELECT Cause FROM Evenements", QStringLiteral("Fièvre typhoïde") },
        { "event title", "SELECT Titre FROM Evenements", QStringLiteral("Décès en mer") },
        { "media file", "SELECT FileName FROM Medias", QStringLiteral("a very long name.jpg") },
    };
    // EXPECT rather than ASSERT, so one wrong column doesn't hide the others; the label says which
    // one failed.
    for (const auto &c : cases)
        EXPECT_EQ(value(QString::fromUtf8(c.sql)), c.expected) << c.what;
}

// Anne, Paul and the union all point to @N1@. Anne comes first and adds "Her own" to it, yet Paul
// must get "Shared" alone.
TEST_F(KLImportGedcomTextsTest, EveryNoteOfAnOwnerIsKept)
{
    // Own texts and a note record, in both orders; the record's text is
    // copied as the file gives it, whatever the owner that took it first
    // joined to it.
    const auto report = import("0 @N1@ NOTE Shared\n"
                               "0 @I1@ INDI\n1 NAME Anne /Roux/\n1 NOTE @N1@\n1 NOTE Her own\n"
                               "1 BIRT Born at home\n2 NOTE First\n2 NOTE Second\n"
                               "0 @I2@ INDI\n1 NAME Paul /Roux/\n1 NOTE @N1@\n"
                               "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 NOTE One\n1 NOTE @N1@\n"
                               "1 MARR\n2 NOTE Only\n"
                               "0 @I3@ INDI\n1 NAME Marc /Roux/\n1 NOTE A\n2 CONT\n2 CONT \u2063---\n2 CONT\n"
                               "2 CONT B\n1 NOTE C\n");
    ASSERT_TRUE(report.ok()) << qPrintable(report.error().detail);
    // Notes that the file gives apart are joined so that the export splits
    // them again; the event's own text joins them as typed text does.
    const QString sep = KLGedcomNoteParts::kSeparator;
    // Marc's first note holds a line of U+2063 and dashes between empty lines. It must come back
    // as this separator, leaving the other one only before "C".
    const QString typed = KLNote::kSeparateurNotes;
    // Owners are found by query because the import allots their identifiers.
    const struct {
        const char *owner;
        QString note;
    } cases[] = {
        { "SELECT CodeID FROM Individus WHERE Prenoms = 'Anne'", QStringLiteral("Shared") + sep + "Her own" },
        { "SELECT CodeID FROM Individus WHERE Prenoms = 'Paul'", QStringLiteral("Shared") },
        { "SELECT CodeID FROM Unions", QStringLiteral("One") + sep + "Shared" },
        { "SELECT CodeID FROM Evenements WHERE EventType = 4",
            QStringLiteral("First") + sep + "Second" + typed + "Born at home" },
        { "SELECT CodeID FROM Evenements WHERE EventType = 61", QStringLiteral("Only") },
        // A file's text never holds the separator of joined notes.
        { "SELECT CodeID FROM Individus WHERE Prenoms = 'Marc'",
            QStringLiteral("A") + typed + "B" + sep + "C" },
    };
    // The six owners here and the count of six rows after the loop go together: a new owner with a
    // note changes both.
    for (const auto &c : cases) {
        const QString owner = value(QString::fromUtf8(c.owner));
        // group_concat returns a single row's text unchanged, but puts '|' between several, so
        // notes left in separate rows fail the comparison too.
        EXPECT_EQ(
            value(QStringLiteral("SELECT group_concat(Note, '|') FROM Notes WHERE CodeProprietaire = %1")
                      .arg(owner)),
            c.note)
            << c.owner;
    }
    // No note is left without its owner.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Notes")), QStringLiteral("6"));
}

} // namespace
