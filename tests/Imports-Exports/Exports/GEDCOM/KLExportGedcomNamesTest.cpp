// The name lines of the export, from small GEDCOM files of the import's
// golden folder: what a peer reads from them is the given names, the surname
// with its particle and the suffix the file gave; a link saying that two
// records are the same person goes out as an ALIA pointer.

#include "Imports-Exports/Exports/GEDCOM/KLGedcomGoldenImports.h"

namespace
{

// A NAME value and the lines under it.
struct NameCase {
    const char *name;
    QStringList under;
};

class KLExportGedcomNamesTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }

    // Imports the golden file, runs the statement on it and exports the
    // family file; the lines of the export.
    QStringList exported(const char *file, const QString &change = QString())
    {
        if (!KLGedcomGoldenImports::importInto(
                familyDocument(), KLGedcomGoldenImports::folder() + QString::fromLatin1(file))) {
            ADD_FAILURE() << file << " is refused by the import";
            return {};
        }
        if (!change.isEmpty() && !familyConnection()->executeUpdate(change)) {
            ADD_FAILURE() << qPrintable(change);
            return {};
        }
        return KLGedcomGoldenImports::exportedLines(
            familyDocument(), root.filePath(QStringLiteral("export.ged")));
    }

    // The NAME line of the person whose record has it, with the lines under
    // it; empty when no record has that NAME line.
    static QStringList nameBlock(const QStringList &lines, const QString &name)
    {
        QStringList out;
        for (qsizetype k = 0; k < lines.size(); ++k) {
            if (lines.at(k) != QStringLiteral("1 NAME ") + name)
                continue;
            out << lines.at(k);
            for (++k; k < lines.size() && lines.at(k).startsWith(QLatin1String("2 ")); ++k)
                out << lines.at(k);
            break;
        }
        return out;
    }

    // Each NAME line of the cases with the lines under it, as a text.
    template <size_t N> static void expectNameBlocks(const QStringList &lines, const NameCase (&cases)[N])
    {
        for (const NameCase &c : cases) {
            const QString name = QString::fromUtf8(c.name);
            const QStringList expected = QStringList { QStringLiteral("1 NAME ") + name } + c.under;
            EXPECT_EQ(nameBlock(lines, name).join(QLatin1Char('\n')).toStdString(),
                expected.join(QLatin1Char('\n')).toStdString());
        }
    }

    // The level-1 lines of the record that has the NAME line.
    static QStringList recordLines(const QStringList &lines, const QString &name)
    {
        return klGedcomRecordWithName(lines, name).filter(QRegularExpression(QStringLiteral("^1 ")));
    }

    // The cross-reference of the record that has the NAME line.
    static QString xrefOf(const QStringList &lines, const QString &name)
    {
        QString xref;
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1String("0 @")))
                xref = line.section(QLatin1Char(' '), 1, 1);
            if (line == QStringLiteral("1 NAME ") + name)
                return xref;
        }
        return {};
    }
};

TEST_F(KLExportGedcomNamesTest, WritesTheGivenNamesTheSurnameWithItsParticleAndTheSuffix)
{
    const QStringList lines = exported("names-components.ged");
    const NameCase cases[] = {
        // Given names only: an empty surname.
        { "LIVING//", { "2 GIVN LIVING", "2 SURN " } },
        { "John Henry Smith//", { "2 GIVN John Henry Smith", "2 SURN " } },
        // Written surname first in the file: the text after the surname was
        // the given name, not a suffix.
        { "Vejayarani/Ramalingam/", { "2 GIVN Vejayarani", "2 SURN Ramalingam" } },
        // A particle of the surname list goes apart, before the bare surname.
        { "Pieter/van den Berg/", { "2 GIVN Pieter", "2 SPFX van den", "2 SURN Berg" } },
        // An elided one stays against the surname, in SURN: readers join
        // SPFX to SURN with a blank.
        { "Charles/d'Artagnan/", { "2 GIVN Charles", "2 SURN d'Artagnan" } },
        { "Paul/van Dam/", { "2 GIVN Paul", "2 SPFX van", "2 SURN Dam" } },
        // Another particle stays part of the surname.
        { "Yann/Le Goff/", { "2 GIVN Yann", "2 SURN Le Goff" } },
        // The suffix follows the surname in the value; the title does not
        // enter the given names.
        { "Arthur/Conan/ Sr.", { "2 GIVN Arthur", "2 SURN Conan", "2 NPFX Dr.", "2 NSFX Sr." } },
        { "Walter/Scott/ III", { "2 GIVN Walter", "2 SURN Scott", "2 NPFX Sir", "2 NSFX III" } },
    };
    expectNameBlocks(lines, cases);
}

// Names as other programs write them come back with every part and every
// character they had: an elided particle against its surname, surnames that
// SURN separates by commas as the value joins them, a nickname quoted against
// a given name as a given name of its own, given names on both sides of the
// surname, the case of each letter, no-break spaces; a slash of a text is no
// mark of the surname in the value.
TEST_F(KLExportGedcomNamesTest, WritesTheNamesOfOtherProgramsWithEveryPart)
{
    const QStringList lines = exported("peer-names.ged");
    const NameCase cases[] = {
        { "Ercole/d'Este/", { "2 GIVN Ercole", "2 SURN d'Este" } },
        { "Agrippa/d'Aubigny/", { "2 GIVN Agrippa", "2 SURN d'Aubigny" } },
        { "Juan/de la Cruz/", { "2 GIVN Juan", "2 SPFX de", "2 SURN la Cruz" } },
        { "Anna/Garner Zieliński/", { "2 GIVN Anna", "2 SURN Garner Zieliński" } },
        { "Avis/Fernandez El Fernández/ III",
            { "2 GIVN Avis", "2 SURN Fernandez El Fernández", "2 NPFX Dr.", "2 NSFX III", "2 NICK Av" } },
        { "Margaret Agnes\"Maudy\"/Kowal/", { "2 GIVN Margaret Agnes\"Maudy\"", "2 SURN Kowal" } },
        { "Mary\"Polly\"/Douglas/", { "2 GIVN Mary\"Polly\"", "2 SURN Douglas" } },
        { "夫人/邢/ 夫人", { "2 GIVN 夫人", "2 SURN 邢", "2 NSFX 夫人" } },
        { "Jan/SIkorski/", { "2 GIVN Jan", "2 SURN SIkorski" } },
        { "Dieudonné/Morel/", { "2 GIVN Dieudonné", "2 SURN Morel", "2 NICK Didi" } },
        { "Jean Paul/Roux/", { "2 GIVN Jean/Paul", "2 SURN Roux" } },
        { "عبد\u00a0الله//", { "2 GIVN عبد\u00a0الله", "2 SURN ", "2 NICK الطيب" } },
    };
    expectNameBlocks(lines, cases);
}

// A comma separates surnames in SURN: a surname holding one is given by the
// NAME value alone, so that a reader keeps it whole.
TEST_F(KLExportGedcomNamesTest, ASurnameWithACommaIsGivenByTheValueAlone)
{
    const QStringList lines = exported("names-commas.ged");
    EXPECT_EQ(nameBlock(lines, QStringLiteral("Tie/ligature, left half/")),
        (QStringList { QStringLiteral("1 NAME Tie/ligature, left half/"), QStringLiteral("2 GIVN Tie") }));
    EXPECT_EQ(nameBlock(lines, QStringLiteral("Anne/Vere, de/")),
        (QStringList { QStringLiteral("1 NAME Anne/Vere, de/"), QStringLiteral("2 GIVN Anne") }));
}

// A nickname the file put in quotes among the given names comes back there,
// in the value and in GIVN alike, whether it is one word or several; a NICK
// line goes out only where the file had one.
TEST_F(KLExportGedcomNamesTest, WritesQuotedNicknamesInTheGivenNamesAsTheFileHadThem)
{
    const QStringList lines = exported("names-nicknames.ged");
    const NameCase cases[] = {
        { "Sarah \"Sr. Sabina\"/Smith/", { "2 GIVN Sarah \"Sr. Sabina\"", "2 SURN Smith" } },
        // The file's first POLLY made the dictionary's entry of her usual
        // first name.
        { "Mary \"Polly\" Ann/Lee/", { "2 GIVN Mary \"Polly\" Ann", "2 SURN Lee" } },
        { "\"Bud\" William/Hart/", { "2 GIVN \"Bud\" William", "2 SURN Hart" } },
        { "Jean \"le Petit\" Louis/Roux/", { "2 GIVN Jean \"le Petit\" Louis", "2 SURN Roux" } },
        { "Robert \"Bob\"/Dole/", { "2 GIVN Robert \"Bob\"", "2 SURN Dole", "2 NICK Bob" } },
        // The usual first name beside a nickname, or after a comment that
        // holds it.
        { "\"Bon Papa\" Jean \"Paul\"/Morel/", { "2 GIVN \"Bon Papa\" Jean \"Paul\"", "2 SURN Morel" } },
        { "Louis (dit Paul) \"Paul\"/Morel/", { "2 GIVN Louis (dit Paul) \"Paul\"", "2 SURN Morel" } },
        // A quote left open marks no nickname: it is dropped.
        { "Paul Pierre/Roux/", { "2 GIVN Paul Pierre", "2 SURN Roux" } },
    };
    expectNameBlocks(lines, cases);
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^2 NICK "))).size(), 1);
}

// A link between two records of one person is the ALIA pointer it came
// from, once on the person that holds it; an alias text is the nickname.
TEST_F(KLExportGedcomNamesTest, WritesAnAliasLinkAsAnAliaPointer)
{
    const QStringList lines = exported("names-alia.ged");
    const QString jean = xrefOf(lines, QStringLiteral("Jean/Morel/"));
    const QString baptiste = xrefOf(lines, QStringLiteral("Jean Baptiste/Morel/"));
    const QString morelle = xrefOf(lines, QStringLiteral("J. B./Morelle/"));
    ASSERT_FALSE(jean.isEmpty());
    ASSERT_FALSE(baptiste.isEmpty());
    ASSERT_FALSE(morelle.isEmpty());
    EXPECT_TRUE(
        recordLines(lines, QStringLiteral("Jean/Morel/")).contains(QStringLiteral("1 ALIA ") + baptiste));
    EXPECT_TRUE(recordLines(lines, QStringLiteral("Jean Baptiste/Morel/"))
                    .contains(QStringLiteral("1 ALIA ") + morelle));
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^1 ALIA "))).size(), 2);
    EXPECT_TRUE(lines.filter(QRegularExpression(QStringLiteral("^2 RELA Alias$"))).isEmpty());
    EXPECT_TRUE(
        nameBlock(lines, QStringLiteral("Jean/Morel/")).contains(QStringLiteral("2 NICK Jean le Grand")));
}

// ALIA has no line for a comment: a link with one goes out as an
// association, its comment as the association's note.
TEST_F(KLExportGedcomNamesTest, WritesAnAliasLinkWithACommentAsAnAssociation)
{
    const QStringList lines = exported("names-alia.ged",
        QStringLiteral("UPDATE LiensIndividus SET Commentaire = 'Same baptism' WHERE XrefDestination = "
                       "(SELECT i.CodeID FROM Individus i WHERE i.Prenoms = 'Jean Baptiste')"));
    const QString baptiste = xrefOf(lines, QStringLiteral("Jean Baptiste/Morel/"));
    const QStringList jean = recordLines(lines, QStringLiteral("Jean/Morel/"));
    EXPECT_FALSE(jean.contains(QStringLiteral("1 ALIA ") + baptiste));
    const qsizetype asso = lines.indexOf(QStringLiteral("1 ASSO ") + baptiste);
    ASSERT_GE(asso, 0) << qPrintable(lines.join(QLatin1Char('\n')));
    EXPECT_EQ(lines.mid(asso + 1, 3), (QStringList { "2 TYPE INDI", "2 RELA Alias", "2 NOTE Same baptism" }));
}

} // namespace
