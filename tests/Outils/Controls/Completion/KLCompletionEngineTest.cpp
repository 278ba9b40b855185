// Candidates of each completion kind against brute-force filters of the
// fixture's values, the rows and headings of the grouped kinds, and what a
// chosen row writes back into the field.
#include "Outils/Controls/Completion/KLCompletionEngine.h"
#include "Outils/Controls/Completion/KLCompletionFixture.h"
#include "Outils/Controls/Completion/KLCompletionKind.h"

#include <gtest/gtest.h>

namespace
{

using Role = KLCompletionRow::Role;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class KLCompletionEngineTest : public KLCompletionFixture
{
};

TEST_F(KLCompletionEngineTest, FirstNamesCompleteTheWordInFrontOfTheCaretFromTheFileThenTheReferenceList)
{
    // In the order in which the rows must appear. Three cases share the list, because "Mar" and
    // "mar" have to find the same names.
    const QStringList referenceMar { QStringLiteral("Marguerite"), QStringLiteral("Marie"),
        QStringLiteral("Marie-Claire") };
    struct Case {
        const char *typed;
        // A caret of 9 in "Louis Mar Paul" stands right behind "Mar" and completes it. A caret of
        // 8 in "Louis Marie" falls between "Ma" and "rie", so no word is offered.
        qint64 caret; // -1: at the end
        const char *word; // the word completed; "" when none
        QStringList reference;
    } cases[] = {
        { "Louis Mar", -1, "Mar", referenceMar },
        { "  louis,mar", -1, "mar", referenceMar },
        { "Louis Mar Paul", 9, "Mar", referenceMar },
        // A letter follows the caret, or the caret is inside a comment.
        { "Louis Marie", 8, "", {} },
        { "Louis (Mar", -1, "", {} },
        { "hel", -1, "hel", { QStringLiteral("Helene"), QStringLiteral("Hélène") } },
    };
    for (const Case &c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(c.typed);
        const KLCompletionEngine engine = engineFor(4, typed, c.caret);
        const QString word = QString::fromUtf8(c.word);
        // Without a word to complete, even the headings are left out.
        if (word.isEmpty()) {
            EXPECT_EQ(engine.nbRangsTotal(), 0);
            continue;
        }
        // The file's names are filtered again by brute force from the fixture, while the reference
        // names are written out by hand. A tab marks an entry; headings have none.
        QStringList expected { text("KLLOC_COMPLETION_PRENOMS_FICHIER") };
        expected << tabbed(beginningWith(prenoms, word));
        expected << text("KLLOC_COMPLETION_PRENOMS_BASE") << tabbed(c.reference);
        EXPECT_EQ(rows(engine), expected);
        EXPECT_EQ(engine.indexTitreFichier(), 0);
        // The second heading follows the first one and all the file's names: with two names in the
        // file it would be row 3.
        EXPECT_EQ(engine.indexTitreApplication(), 1 + beginningWith(prenoms, word).size());
        EXPECT_EQ(engine.firstCandidateRow(), 1);
    }
}

TEST_F(KLCompletionEngineTest, WithOnlyReferenceCandidatesTheirHeadingIsTheFirstRow)
{
    // No first name of the file begins with "Pie". The empty group loses its heading as well, so
    // its index is -1 and the reference heading moves up to row 0.
    const KLCompletionEngine engine = engineFor(4, QStringLiteral("Pie"));
    EXPECT_EQ(
        rows(engine), (QStringList { text("KLLOC_COMPLETION_PRENOMS_BASE"), QStringLiteral("\tPierre") }));
    EXPECT_EQ(engine.indexTitreFichier(), -1);
    EXPECT_EQ(engine.indexTitreApplication(), 0);
    EXPECT_EQ(engine.rowAt(1).role, Role::ReferenceEntry);
    EXPECT_EQ(engine.firstCandidateRow(), 1);
}

TEST_F(KLCompletionEngineTest, PercentAndUnderscoreMatchOnlyThemselves)
{
    // Each value with a literal sign has a neighbour that a wildcard would also match: read as a
    // pattern, "5%" would find "5x actes" and "A_" would find "Axb". With "a%" all four addresses
    // would come back instead of one.
    seed(QStringLiteral("INSERT INTO Sources (CodeID, Titre, TitreUCD, Email) VALUES "
                        "(900, '5% des actes', '5% DES ACTES', 'a%b@x.org'), "
                        "(901, '5x actes', '5X ACTES', 'axb@x.org'), "
                        "(902, 'A_b', 'A_B', 'a_c@x.org'), (903, 'Axb', 'AXB', 'abc@x.org');"));
    struct Case {
        int kind;
        const char *typed;
        QStringList expected;
    } cases[] = {
        { 4, "5%", { text("KLLOC_COMPLETION_PRENOMS_FICHIER"), QStringLiteral("\t5%") } },
        { 4, "A_", { text("KLLOC_COMPLETION_PRENOMS_FICHIER"), QStringLiteral("\tA_b") } },
        { 17, "5%", { QStringLiteral("5% des actes") } },
        { 17, "a_", { QStringLiteral("A_b") } },
        { 21, "a%", { QStringLiteral("a%b@x.org") } },
        { 21, "a_", { QStringLiteral("a_c@x.org") } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(rows(engineFor(c.kind, QString::fromUtf8(c.typed))), c.expected)
            << c.kind << " " << c.typed;
}

// The typed text may hold several professions in a row, so the engine tries it whole and then
// without its first word, its first two, and so on. "vigneron Lab" finds nothing as a whole, but
// its tail "Lab" gives "Laboureur".
TEST_F(KLCompletionEngineTest, ProfessionsAreAskedForEveryTailAndTakeTheCaseOfTheTypedTail)
{
    // Longest tails first; the tail that completes a name gives its first letter.
    struct Case {
        const char *typed;
        QStringList file;
        QStringList reference;
    } cases[] = {
        { "laboureur marchand de", { QStringLiteral("marchand de vin") }, {} },
        { "Marchand", { QStringLiteral("Marchand"), QStringLiteral("Marchand de vin") }, {} },
        { "vigneron Lab", { QStringLiteral("Laboureur") }, {} },
        { "mi", {}, { QStringLiteral("midwife"), QStringLiteral("miller") } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // The brute-force filter over every tail, without twins, longest tail first.
        QStringList file;
        // For "laboureur marchand de" the tails are the whole text, "marchand de" and "de". A name
        // already found through a longer tail is not listed again for a shorter one.
        for (const QString &tail : KLCompletionEngine::professionTails(QString::fromUtf8(c.typed)))
            for (const QString &name : beginningWith(professions, tail))
                if (!file.contains(name, Qt::CaseInsensitive))
                    file << name;
        // Only the sizes are compared, because the brute-force names keep the fixture's letter
        // case while the rows follow the typed tail. The exact spelling is checked against the
        // rows below.
        ASSERT_EQ(file.size(), c.file.size());
        QStringList expected;
        // A group without candidates has no heading either, as in the case "mi", which finds
        // reference entries only.
        if (!c.file.isEmpty())
            expected << text("KLLOC_COMPLETION_PROFESSIONS_FICHIER") << tabbed(c.file);
        if (!c.reference.isEmpty())
            expected << text("KLLOC_COMPLETION_PROFESSIONS_BASE") << tabbed(c.reference);
        EXPECT_EQ(rows(engineFor(6, QString::fromUtf8(c.typed))), expected);
    }
    // Tails begin at word starts only and run to the end of the text, the longest first.
    EXPECT_EQ(KLCompletionEngine::professionTails(QStringLiteral("marchand de vin")),
        (QStringList { QStringLiteral("marchand de vin"), QStringLiteral("de vin"), QStringLiteral("vin") }));
}

TEST_F(KLCompletionEngineTest, PlacesListTheFileFirstAndTheGazetteerFromTheSecondCharacter)
{
    // "P" and "Pa" find the same two places in the file, but only "Pa" reaches the gazetteer. "st
    // malo" and "Saint-Malo" must give identical results, so the abbreviation and the hyphen make
    // no difference.
    struct Case {
        const char *typed;
        QList<qint64> file;
        QList<qint64> gazetteer;
    } cases[] = {
        { "P", { parigne, paris }, {} },
        { "Pa", { parigne, paris }, { 80503 } },
        { "st malo", { stMaloIlle, stMaloMorbihan }, { 86011 } },
        { "Saint-Malo", { stMaloIlle, stMaloMorbihan }, { 86011 } },
        { "3513", { parigne }, {} }, // the place code
        { "Zz", {}, {} },
    };
    // Every case runs with and without the new-place line, which shifts all the rows after it by
    // one.
    for (bool newLine : { true, false }) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (newLine ? " with the new-place line" : ""));
            KLCompletionEngine engine;
            engine.setDocument(&familyDocument());
            engine.setWithNewElementLine(newLine);
            engine.load(10, QString::fromUtf8(c.typed));
            // This index walks through the whole list. For "Pa" with the new-place line: heading
            // at 1, places at 2 and 3, heading at 4, town at 5, and it ends at 6, the total.
            qint64 row = newLine ? 1 : 0;
            if (newLine) {
                EXPECT_EQ(engine.rowText(0), QLatin1Char('\t') + text("KLLOC_NOUVEAU_LIEU_3PTS"));
            }
            QList<qint64> file;
            QList<qint64> gazetteer;
            if (!c.file.isEmpty()) {
                EXPECT_EQ(engine.indexTitreFichier(), row);
                EXPECT_EQ(engine.rowText(row), text("KLLOC_COMPLETION_LIEUX_FICHIER"));
                // The role ends the group: the loop stops on the gazetteer's heading, which then
                // has to be the row checked next.
                for (++row; engine.rowAt(row).role == Role::FileEntry && row < engine.nbRangsTotal(); ++row)
                    file << engine.identifierAt(row);
            }
            if (!c.gazetteer.isEmpty()) {
                EXPECT_EQ(engine.indexTitreApplication(), row);
                EXPECT_EQ(engine.rowText(row), text("KLLOC_COMPLETION_LIEUX_BASE"));
                for (++row; row < engine.nbRangsTotal(); ++row)
                    gazetteer << engine.identifierAt(row);
            } else {
                EXPECT_EQ(engine.indexTitreApplication(), -1);
            }
            EXPECT_EQ(file, c.file);
            EXPECT_EQ(gazetteer, c.gazetteer);
            // The walk must end exactly at the total, so a stray row after the last group would be
            // noticed.
            EXPECT_EQ(engine.nbRangsTotal(), row);
            // The first candidate comes after the new-place line, if there is one, and a heading.
            // "Zz" with the line has a single row, so 2 is out of range and the answer is -1: the
            // new-place line is no candidate.
            const qint64 first = newLine ? 2 : 1;
            EXPECT_EQ(engine.firstCandidateRow(), first < engine.nbRangsTotal() ? first : -1);
        }
    }
    // A file place reads as its full name, a town as the gazetteer gives it.
    const KLCompletionEngine engine = engineFor(10, QStringLiteral("Pa"));
    // These row numbers include the new-place line: 0 is that line, 1 the file's heading, 2 and 3
    // its places, 4 the gazetteer's heading and 5 the town.
    EXPECT_EQ(
        engine.rowText(3), QLatin1Char('\t') + KLLieu(paris, &familyDocument()).strLieuWithFormat(12, 0));
    EXPECT_TRUE(engine.rowText(5).startsWith(QStringLiteral("\tParis"))) << qPrintable(engine.rowText(5));
}

TEST_F(KLCompletionEngineTest, PlainKindsListTheFileValuesOncePerSpellingWithoutHeading)
{
    struct Case {
        int kind;
        const char *typed;
        QStringList expected; // compared without regard to case for the grouped values
    } cases[] = {
        // Surnames: the surname or one of its later words begins with the text.
        { 2, "mar", { QStringLiteral("de Martel"), QStringLiteral("Martin") } },
        { 2, "McD", { QStringLiteral("McDonald") } },
        // One person per prefix, whatever its case.
        { 1, "d", { QStringLiteral("de"), QStringLiteral("du") } },
        { 1, "VAN", { QStringLiteral("van der") } },
        { 7, "co", { QStringLiteral("Comte") } },
        // One event per subdivision.
        { 14, "rue", { QStringLiteral("Rue Basse"), QStringLiteral("Rue Haute") } },
        { 14, "quai duguay", { QStringLiteral("Quai Duguay-Trouin") } },
        { 2, "zz", {} },
    };
    for (const Case &c : cases) {
        const KLCompletionEngine engine = engineFor(c.kind, QString::fromUtf8(c.typed));
        // These kinds have a single source and no heading, so the first candidate is row 0, or -1
        // when nothing matches.
        EXPECT_EQ(engine.indexTitreFichier(), -1);
        EXPECT_EQ(engine.firstCandidateRow(), c.expected.isEmpty() ? -1 : 0);
        QStringList found = rows(engine);
        // The sizes must agree before the loop, which reads both lists by the same index. On
        // failure the message shows the rows that were found.
        ASSERT_EQ(found.size(), c.expected.size())
            << c.kind << " " << c.typed << ": " << qPrintable(found.join('|'));
        // Case is ignored because values that differ only in case are grouped into one row, and
        // which of the spellings is shown is not part of the test.
        for (qsizetype i = 0; i < found.size(); ++i)
            EXPECT_EQ(found.at(i).compare(c.expected.at(i), Qt::CaseInsensitive), 0)
                << c.kind << " " << c.typed << ": " << qPrintable(found.at(i));
    }
}

TEST_F(KLCompletionEngineTest, DepartmentsComeFromTheFilesPlaces)
{
    const QStringList found = rows(engineFor(11, QStringLiteral("ille")));
    // Stops the test here on an empty list, since first() requires at least one element.
    ASSERT_FALSE(found.isEmpty());
    // Shown with the user's letter case of divisions.
    EXPECT_TRUE(found.first().contains(QStringLiteral("Ille-et-Vilaine"), Qt::CaseInsensitive))
        << qPrintable(found.join('|'));
}

TEST_F(KLCompletionEngineTest, BlankTextNoKindOrAnUnknownKindGiveNoRow)
{
    // The blank text for kind 10 shows that the new-place line also needs something typed; "Zz" in
    // the places test keeps that line although it matches nothing.
    for (const auto &[kind, typed] : { std::pair { 2, "   " }, std::pair { 0, "Mar" }, std::pair { 8, "Mar" },
             std::pair { 25, "Mar" }, std::pair { 10, " \t " } }) {
        const KLCompletionEngine engine = engineFor(kind, QString::fromUtf8(typed));
        EXPECT_EQ(engine.nbRangsTotal(), 0) << kind;
        // Asking for a row of an empty list is allowed and gives an empty text.
        EXPECT_TRUE(engine.rowText(0).isEmpty());
        EXPECT_EQ(engine.firstCandidateRow(), -1);
    }
}

// The word is replaced from its start, and the caret lands behind the new name and its space.
// "Louis Mar" has its word at 6; five letters and a space bring the caret to 12. Before " Paul"
// the existing space is kept, so the caret stops at 11.
TEST(KLCompletionChoiceTest, AChosenFirstNameReplacesTheWordInFrontOfTheCaret)
{
    struct Case {
        const char *text;
        qint64 caret;
        const char *chosen;
        const char *expected;
        qint64 expectedCaret;
    } cases[] = {
        { "Louis Mar", 9, "\tMarie", "Louis Marie ", 12 },
        { "Louis Mar Paul", 9, "\tMarie", "Louis Marie Paul", 11 },
        { "Mar", 3, "\tMarie\n", "Marie ", 6 },
        { "Jean,mar", 8, "\tMarie", "Jean,Marie ", 11 },
        { "Hél", 3, "\tHélène", "Hélène ", 7 },
    };
    for (const Case &c : cases) {
        // The chosen text is passed as the row shows it, with its leading tab and perhaps a line
        // break; neither may reach the field.
        const KLCompletionEdit edit = KLCompletionEngine::prenomChoice(
            QString::fromUtf8(c.text), c.caret, QString::fromUtf8(c.chosen));
        EXPECT_TRUE(edit.changed);
        EXPECT_EQ(edit.text, QString::fromUtf8(c.expected)) << c.text;
        EXPECT_EQ(edit.caret, c.expectedCaret) << c.text;
    }
}

// The longest tail that begins the chosen name is the one replaced. Extra spaces between or around
// the words are reduced, and one space follows the profession. A choice that no tail begins, such
// as "laboureur" for "vigneron", changes nothing.
TEST(KLCompletionChoiceTest, AChosenProfessionReplacesTheTailItCompletesInTheTypedText)
{
    struct Case {
        const char *text;
        const char *chosen;
        const char *expected; // nullptr: unchanged
    } cases[] = {
        { "laboureur marchand de", "\tmarchand de vin", "laboureur marchand de vin " },
        { " laboureur  marchand de ", "\tmarchand de vin", "laboureur marchand de vin " },
        // Letters whose search form is longer or not a letter: the position
        // found on the search form is taken back to the typed text.
        { "Œuvrier de la Straße marchand de", "\tmarchand de vin", "Œuvrier de la Straße marchand de vin " },
        { "Cœur Straße Stra", "\tStraßenwärter", "Cœur Straße Straßenwärter " },
        { "vigneron", "\tlaboureur", nullptr },
    };
    for (const Case &c : cases) {
        const KLCompletionEdit edit
            = KLCompletionEngine::professionChoice(QString::fromUtf8(c.text), QString::fromUtf8(c.chosen));
        // For an unchanged edit only the flag is checked; its text and caret are compared only
        // when there is an expected result.
        EXPECT_EQ(edit.changed, c.expected != nullptr) << c.text;
        if (c.expected) {
            EXPECT_EQ(edit.text, QString::fromUtf8(c.expected)) << c.text;
            EXPECT_EQ(edit.caret, edit.text.size());
        }
    }
}

TEST(KLCompletionChoiceTest, TheFoldedFormKnowsWhereEachOfItsLettersComesFrom)
{
    // Mixes a letter that folds into two, a sharp s, and an emoji that takes two UTF-16 units, so
    // positions in the folded form and in the text drift apart.
    const QString text = QString::fromUtf8("Œuf ß 😀a");
    const KLCompletionEngine::Folded folded = KLCompletionEngine::foldedWithOrigins(text);
    EXPECT_EQ(folded.form, KLStringCat::upperCaseNoDiacritic(text));
    // The extra last entry maps the end of the folded form to the end of the text, so a range that
    // runs up to the end can be taken back too.
    ASSERT_EQ(folded.origin.size(), folded.form.size() + 1);
    // "OE" both come from "Œ"; the emoji's two units from its first one.
    EXPECT_EQ(folded.origin.at(0), 0);
    EXPECT_EQ(folded.origin.at(1), 0);
    // "u" is third in the folded form, after "OE", but second in the text: index 2 leads back to
    // 1.
    EXPECT_EQ(folded.origin.at(2), 1);
    // The final "a" must lead back to the last unit of the text, 8 of 9, whatever was folded
    // before it.
    EXPECT_EQ(folded.origin.at(folded.form.size() - 1), text.size() - 1);
    EXPECT_EQ(folded.origin.last(), text.size());
}

TEST(KLCompletionKindsTest, TableColumnsNameTheirKind)
{
    // The numbers are the kinds the engine loads: 2 for surnames, 4 for first names, 10 for
    // places. A column without completion gives 0, for which the engine returns no row.
    EXPECT_EQ(KLCompletionKinds::kindForColumnIdentifier(QStringLiteral("nomConjoint")), 2);
    EXPECT_EQ(KLCompletionKinds::kindForColumnIdentifier(QStringLiteral("prenomsEnfant")), 4);
    EXPECT_EQ(KLCompletionKinds::kindForColumnIdentifier(QStringLiteral("lieuNaissance")), 10);
    EXPECT_EQ(KLCompletionKinds::kindForColumnIdentifier(QStringLiteral("dateNaissance")), 0);
}

} // namespace
