// What the GEDCOM export writes of a person's families, addresses and the
// order of its events, as another program reads them: a family line only
// for a relation the family file holds, an address in a residence's address
// structure, and the events in the order they were made, the main birth and
// death first among those of their type.

#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomTestSupport.h"
#include "Imports-Exports/Exports/GEDCOM/KLGedcomGoldenImports.h"

#include <gtest/gtest.h>

namespace
{

// The lines that say which families a person belongs to, its associations
// and its notes.
QStringList familyLines(const QStringList &record)
{
    QStringList out;
    for (const QString &line : record) {
        if (line.startsWith(QLatin1String("1 FAMC")) || line.startsWith(QLatin1String("2 PEDI"))
            || line.startsWith(QLatin1String("2 _FREL")) || line.startsWith(QLatin1String("2 _MREL"))
            || line.startsWith(QLatin1String("1 ASSO")) || line.startsWith(QLatin1String("2 RELA"))
            || line.startsWith(QLatin1String("1 NOTE")))
            out << line;
    }
    return out;
}

// The FAM records that list the child, by their level-0 line.
QStringList familiesListing(const QStringList &lines, const QString &child)
{
    QStringList out;
    QString family;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("0 ")))
            family = line.endsWith(QLatin1String(" FAM")) ? line : QString();
        else if (!family.isEmpty() && line == QStringLiteral("1 CHIL ") + child)
            out << family;
    }
    return out;
}

struct FamilyCase {
    const char *name;
    const char *sql;
    QStringList pierre;
    QStringList listing;
};

void PrintTo(const FamilyCase &c, std::ostream *os)
{
    *os << c.name;
}

class KLExportGedcomFamiliesTest : public KLExportGedcomFixture,
                                   public ::testing::WithParamInterface<FamilyCase>
{
};

// Pierre (7) and the links that name his adoptive or birth parents: Yves (5)
// and Anne (4), whose union is 101. A union is another family of his only
// beside his own family, and only when no other union of those parents could
// be the one his links name; otherwise the links go out as they are.
TEST_P(KLExportGedcomFamiliesTest, WritesAFamilyOnlyForARelationTheFileHolds)
{
    seed(QString::fromUtf8(GetParam().sql));
    ASSERT_TRUE(run(klAllOn()).ok());
    EXPECT_EQ(familyLines(record(QStringLiteral("0 @I7@ INDI"))), GetParam().pierre);
    QStringList listing = familiesListing(lines(), QStringLiteral("@I7@"));
    listing.sort();
    EXPECT_EQ(listing, GetParam().listing);
}

INSTANTIATE_TEST_SUITE_P(Links, KLExportGedcomFamiliesTest,
    ::testing::Values(
        // With his own family, both links give union 101 whole
        // (KLExportGedcomFixture.WritesAFamilyThatLinksGiveWholeAsAnotherFamily);
        // without, a reader would take the only family of his record for his parents.
        FamilyCase { "no family of his own",
            "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu, Titre) "
            "VALUES (450, 5, 7, 16, ''), (451, 4, 7, 16, '');",
            { "1 ASSO @I5@", "2 RELA Adoptive parent", "1 ASSO @I4@", "2 RELA Adoptive parent" }, {} },
        // Yves alone in a union of his own, and married to Anne, who is not
        // linked: either union may be the one the link came from.
        FamilyCase { "a single parent who has a union with someone else",
            "UPDATE Individus SET CodeUnionParents = 102, CodePere = 3 WHERE CodeID = 7;"
            "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES (104, 5, 0, 0);"
            "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu, Titre) "
            "VALUES (450, 5, 7, 17, '');",
            { "1 ASSO @I5@", "2 RELA Birth parent", "1 FAMC @F102@" }, { "0 @F102@ FAM" } },
        FamilyCase { "two unions of the same parents",
            "UPDATE Individus SET CodeUnionParents = 102, CodePere = 3 WHERE CodeID = 7;"
            "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES (104, 5, 4, 0);"
            "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu, Titre) "
            "VALUES (450, 5, 7, 16, ''), (451, 4, 7, 16, '');",
            { "1 ASSO @I5@", "2 RELA Adoptive parent", "1 ASSO @I4@", "2 RELA Adoptive parent",
                "1 FAMC @F102@" },
            { "0 @F102@ FAM" } },
        // A kind the links have not, in the line of his note the import
        // keeps it in, names the persons of union 101: it is his family's
        // pedigree, and no longer a note.
        FamilyCase { "a foster family his note names",
            "UPDATE Individus SET CodeUnionParents = 102, CodePere = 3 WHERE CodeID = 7;"
            "INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note, NoteRTF, NotePrivee) "
            "VALUES (1100, 7, 1, 'FAMC: foster, Yves KERBRAT, Anne MORVAN', '', 0);",
            { "1 FAMC @F102@", "1 FAMC @F101@", "2 PEDI foster" }, { "0 @F101@ FAM", "0 @F102@ FAM" } },
        // Yves alone in two unions: the line may name either.
        FamilyCase { "a note line that fits two unions",
            "UPDATE Individus SET CodeUnionParents = 102, CodePere = 3 WHERE CodeID = 7;"
            "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES (104, 5, 0, 0), (105, 5, 0, 0);"
            "INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note, NoteRTF, NotePrivee) "
            "VALUES (1100, 7, 1, 'FAMC: foster, Yves KERBRAT', '', 0);",
            { "1 NOTE FAMC: foster, Yves KERBRAT", "1 FAMC @F102@" }, { "0 @F102@ FAM" } },
        // Each side its own kind of link.
        FamilyCase { "a guardian and an adoptive parent",
            "UPDATE Individus SET CodeUnionParents = 102, CodePere = 3 WHERE CodeID = 7;"
            "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu, Titre) "
            "VALUES (450, 5, 7, 14, ''), (451, 4, 7, 16, '');",
            { "1 FAMC @F102@", "1 FAMC @F101@", "2 _FREL guardian", "2 _MREL adopted" },
            { "0 @F101@ FAM", "0 @F102@ FAM" } },
        // His parents' union is the one his record names, though his father
        // and mother fields are empty: its CHIL line and his FAMC line go
        // together.
        FamilyCase { "a parents' union without father and mother fields",
            "UPDATE Individus SET CodeUnionParents = 101 WHERE CodeID = 7;", { "1 FAMC @F101@" },
            { "0 @F101@ FAM" } }),
    [](const ::testing::TestParamInfo<FamilyCase> &info) {
        std::string name = info.param.name;
        for (char &c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// Another program's files: the families the import read go out as they were,
// and the links it made of families that do not hold the child (a FAMC line
// alone, a parent's other union, the other side of a step family) as
// associations.
class KLExportGedcomImportedFamiliesTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
};

TEST_F(KLExportGedcomImportedFamiliesTest, WritesTheFamiliesTheImportRead)
{
    ASSERT_TRUE(KLGedcomGoldenImports::importInto(
        familyDocument(), KLGedcomGoldenImports::folder() + QStringLiteral("relations-links.ged"))
                    .has_value());
    const QString path = root.filePath(QStringLiteral("export.ged"));
    ASSERT_TRUE(KLGedcomGoldenImports::exportTo(familyDocument(), path).ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList all = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    const auto famc = [&](const QString &name) {
        QStringList out;
        for (const QString &line : klGedcomRecordWithName(all, name)) {
            if (line.startsWith(QLatin1String("1 FAMC")))
                out << line;
        }
        return out.size();
    };
    const auto children = [&](const QString &name) {
        const QStringList record = klGedcomRecordWithName(all, name);
        return record.isEmpty() ? QStringList()
                                : familiesListing(all, record.first().section(QLatin1Char(' '), 1, 1));
    };
    // William has no parents; Sam's father has two unions of his own, Kate's
    // natural father a union alone beside the one with her stepmother.
    EXPECT_EQ(famc(QStringLiteral("William/Williams/")), 0);
    EXPECT_EQ(children(QStringLiteral("William/Williams/")), QStringList());
    EXPECT_EQ(famc(QStringLiteral("Sam/Reed/")), 1);
    EXPECT_EQ(children(QStringLiteral("Sam/Reed/")).size(), 1);
    EXPECT_EQ(famc(QStringLiteral("Kate/Grant/")), 1);
    EXPECT_EQ(children(QStringLiteral("Kate/Grant/")).size(), 1);
    const QString william
        = klGedcomRecordWithName(all, QStringLiteral("William/Williams/")).join(QLatin1Char('\n'));
    EXPECT_EQ(william.count(QStringLiteral("\n2 RELA Birth parent")), 2) << qPrintable(william);
}

// The families of a child as the export writes them: for each FAMC line,
// the NAME values of the family's partners, the pedigree lines under it, and
// whether the family lists the child; then the notes of its record.
QStringList childFamilies(const QStringList &all, const QString &name)
{
    const QStringList record = klGedcomRecordWithName(all, name);
    if (record.isEmpty())
        return { QStringLiteral("no record") };
    const QString child = record.first().section(QLatin1Char(' '), 1, 1);
    const auto nameOf = [&](const QString &pointer) {
        for (qsizetype k = 0; k + 1 < all.size(); ++k) {
            if (all.at(k) == QStringLiteral("0 %1 INDI").arg(pointer))
                return all.at(k + 1).mid(7);
        }
        return QStringLiteral("?");
    };
    QStringList out;
    for (qsizetype k = 0; k < record.size(); ++k) {
        const QString &line = record.at(k);
        if (line.startsWith(QLatin1String("1 NOTE")))
            out << line;
        if (!line.startsWith(QLatin1String("1 FAMC ")))
            continue;
        const QString family = QStringLiteral("0 %1 FAM").arg(line.mid(7));
        QStringList partners;
        bool listed = false;
        for (qsizetype f = all.indexOf(family) + 1; f > 0 && f < all.size() && !all.at(f).startsWith(u'0');
             ++f) {
            if (all.at(f).startsWith(QLatin1String("1 HUSB "))
                || all.at(f).startsWith(QLatin1String("1 WIFE ")))
                partners << nameOf(all.at(f).mid(7));
            listed = listed || all.at(f) == QStringLiteral("1 CHIL ") + child;
        }
        QString text = partners.join(QStringLiteral(" & "));
        for (qsizetype j = k + 1; j < record.size() && record.at(j).startsWith(u'2'); ++j)
            text += QStringLiteral(" | ") + record.at(j).mid(2);
        out << text + (listed ? QString() : QStringLiteral(" (not listed)"));
    }
    return out;
}

// Another program's child in several families: each family goes out with
// the child's FAMC line and the family's CHIL line, its own family first,
// each with its pedigree (one word as PEDI, none for birth, a word for each
// side as "_FREL" and "_MREL"), the kinds its note held (foster, step,
// guardian) among them and out of its note.
TEST_F(KLExportGedcomImportedFamiliesTest, WritesEveryFamilyOfAChildWithItsPedigree)
{
    ASSERT_TRUE(KLGedcomGoldenImports::importInto(
        familyDocument(), KLGedcomGoldenImports::folder() + QStringLiteral("peer-families.ged"))
                    .has_value());
    const QStringList all
        = KLGedcomGoldenImports::exportedLines(familyDocument(), root.filePath(QStringLiteral("export.ged")));
    const QString birth = QStringLiteral("Tom/Reed/ & Ann/Carter/");
    const QString grants = QStringLiteral("Paul/Grant/ & Lucy/Moss/");
    const QString hills = QStringLiteral("Mark/Hill/ & Jane/Price/");
    const QString stones = QStringLiteral("Peter/Stone/ & Rose/Bell/");
    const QString woods = QStringLiteral("Henry/Wood/ & Rose/Bell/");
    const std::pair<const char *, QStringList> cases[] {
        { "Sam/Reed/", { birth, grants + QStringLiteral(" | PEDI adopted") } },
        { "Amy/Reed/", { birth, grants } },
        { "Kate/Reed/", { birth, grants + QStringLiteral(" | PEDI adopted") } },
        { "Ben/Grant/", { birth, grants + QStringLiteral(" | PEDI adopted") } },
        { "Dora/Reed/", { birth, QStringLiteral("Eva/Lowe/ | PEDI adopted") } },
        { "Carl/Reed/", { birth, hills + QStringLiteral(" | PEDI foster") } },
        { "Gus/Reed/",
            { QStringLiteral("1 NOTE Raised by the Hills after 1990."), birth,
                hills + QStringLiteral(" | PEDI guardian") } },
        { "Ivy/Hill/", { hills + QStringLiteral(" | PEDI foster") } },
        { "Eli/Stone/", { stones, woods + QStringLiteral(" | _FREL Step | _MREL birth") } },
        { "Fay/Stone/", { stones, woods + QStringLiteral(" | PEDI adopted") } },
        { "Lily/Stone/", { stones, woods + QStringLiteral(" | _FREL adopted | _MREL birth") } },
        { "Ned/Stone/", { stones, hills + QStringLiteral(" | _FREL Foster | _MREL Step") } },
    };
    for (const auto &[name, families] : cases)
        EXPECT_EQ(childFamilies(all, QString::fromLatin1(name)).join(u'\n'), families.join(u'\n')) << name;
    // The parents its families name are no associations besides.
    for (const auto &[name, families] : cases) {
        const QStringList record = klGedcomRecordWithName(all, QString::fromLatin1(name));
        EXPECT_FALSE(record.join(u'\n').contains(QLatin1String("1 ASSO"))) << name;
    }
}

// Every address is the address structure of a residence: the ADDR line
// with its parts under it, the phones, e-mails, fax and web page beside it,
// never directly under the person. A residence event without a place that
// says something takes the person's next address (as the import reads one
// residence into both); the other addresses are residences of their own.
TEST_F(KLExportGedcomFixture, WritesEachAddressAsAResidence)
{
    seed(QStringLiteral(
        "INSERT INTO Adresses (CodeID, Email, PageWeb) VALUES (902, 'c@x.org', 'https://c.org');"
        "INSERT INTO Adresses (CodeID, Adresse1, Ville, Private) VALUES (903, '9 rue D', 'Vannes', 1);"
        "INSERT INTO LiensAdresses (IndiPtr, AdressePtr) VALUES (3, 902), (3, 903);"
        // Jean's residences: one with a place of its own, one of nothing.
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, CodeLieu) VALUES "
        "(904, 3, 30, '1890', 300), (905, 3, 30, '', 0);"));
    KLExportKinloomPrefs prefs = klAllOn();
    prefs.donneesPrivees = true;
    ASSERT_TRUE(run(prefs).ok());
    const QString lucien = record(QStringLiteral("0 @I1@ INDI")).join(QLatin1Char('\n'));
    EXPECT_TRUE(lucien.contains(QStringLiteral(
        "\n1 RESI\n2 RESN privacy\n2 SOUR @S501@\n2 ADDR Ancienne\n3 ADR1 1 rue A\n3 CITY Quimper\n1 ")))
        << qPrintable(lucien);
    EXPECT_TRUE(lucien.contains(QStringLiteral(
        "\n1 RESI\n2 ADDR Lucien Morvan\n3 ADR1 2 rue B\n3 ADR2 Bât. C\n3 CITY Brest\n3 STAE Finistère\n"
        "3 POST 29200\n3 CTRY France\n2 PHON 02 98 00 00 00\n2 EMAIL lucien@@example.org")))
        << qPrintable(lucien);
    EXPECT_EQ(lucien.count(QStringLiteral("2 ADDR Ancienne")), 1) << qPrintable(lucien);
    const QString jean = record(QStringLiteral("0 @I3@ INDI")).join(QLatin1Char('\n'));
    EXPECT_TRUE(
        jean.contains(QStringLiteral("\n1 RESI\n2 EMAIL c@@x.org\n2 WWW https://c.org\n1 RESI\n2 ADDR 9 "
                                     "rue D\n3 RESN privacy\n3 ADR1 9 rue D\n3 CITY Vannes")))
        << qPrintable(jean);
    EXPECT_TRUE(jean.contains(QStringLiteral("\n1 RESI\n2 DATE 1890\n2 PLAC Brest,"))
        && jean.contains(QStringLiteral("\n1 RESI\n1 ")))
        << qPrintable(jean);
    bool person = false;
    for (const QString &line : lines()) {
        if (line.startsWith(QLatin1String("0 ")))
            person = line.endsWith(QLatin1String(" INDI"));
        for (const char *tag : { "1 ADDR", "1 PHON", "1 EMAIL", "1 FAX", "1 WWW" })
            EXPECT_FALSE(person && line.startsWith(QLatin1String(tag))) << qPrintable(line);
    }
}

// A person's events in the order they were made, whatever their dates, but
// its main birth and death first among the events of their type, so that a
// reader that keeps the first birth keeps the main one.
TEST_F(KLExportGedcomFixture, WritesEventsInTheirOrderWithTheMainOnesFirst)
{
    seed(QStringLiteral(
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri) VALUES "
        "(220, 5, 4, '1860', 2400411.5), (221, 5, 7, '1850', 2396758.5), (222, 5, 4, '', 0), "
        "(223, 5, 4, '1855', 2398585.5), (224, 5, 12, '1900', 2415020.5), (225, 5, 12, '1890', 2411368.5);"
        "UPDATE Individus SET CodeMainEventNaissance = 222 WHERE CodeID = 5;"));
    ASSERT_TRUE(run(klAllOn()).ok());
    QStringList events;
    for (const QString &line : record(QStringLiteral("0 @I5@ INDI"))) {
        if (line.startsWith(QLatin1String("1 BIRT")) || line.startsWith(QLatin1String("1 DEAT"))
            || line.startsWith(QLatin1String("1 CENS")) || line.startsWith(QLatin1String("2 DATE")))
            events << line;
    }
    EXPECT_EQ(events,
        (QStringList { "1 BIRT Y", "1 BIRT", "2 DATE 1860", "1 CENS", "2 DATE 1850", "1 BIRT", "2 DATE 1855",
            "1 DEAT", "2 DATE 1900", "1 DEAT", "2 DATE 1890" }));
}

} // namespace
