// What an import does once its records are written: the clean-ups of unions
// and places over the rows it made, the counters the searches read, and the
// root person of the Sosa numbering.

#include "Imports-Exports/Imports/GEDCOM/KLGedcomImportFixture.h"

#include "Database/Objets DB/KLLieu.h"
#include "MainDocument/MyDocument.h"
#include "support/KLReferenceData.h"

namespace
{

class KLImportGedcomFinishTest : public KLGedcomImportFixture
{
protected:
    qint64 place(const char *ville, const char *departement = "")
    {
        KLLieu lieu(&familyDocument());
        lieu.setVille(QString::fromUtf8(ville));
        lieu.setDepartement(QString::fromUtf8(departement));
        lieu.setLocalised(true);
        EXPECT_TRUE(lieu.saveLieu().ok());
        return lieu.codeID();
    }
    QString sosaRows()
    {
        return value(QStringLiteral(
            "SELECT group_concat(p, ' ') FROM (SELECT i.Prenoms || '=' || s.SosaNum AS p FROM NumerosSosa s "
            "JOIN Individus i ON i.CodeID = s.CodeIndi ORDER BY s.SosaNum)"));
    }

    KLScopedReferenceData reference;
};

TEST_F(KLImportGedcomFinishTest, EventsOfTheImportMoveToTheTownTheirSubdivisionNames)
{
    // Rows of the family file before the import, which the clean-up must
    // leave as they are: a town, a town-less place with an event whose
    // subdivision names that town, an unused place, a town-less place whose
    // department is a town of the gazetteer.
    const qint64 lyon = place("Lyon");
    const qint64 townless = place("");
    const qint64 unused = place("Nantes");
    const qint64 byDepartement = place("", "Saint-Malo");
    seed(QStringLiteral(
        "INSERT INTO Evenements (CodeID, CodeLieu, Subdivision) VALUES (900, %1, 'Le Bourg,Lyon');"
        "INSERT INTO Evenements (CodeID, CodeLieu) VALUES (901, %2);"
        "UPDATE Preferences SET NextID = 1000;")
             .arg(townless)
             .arg(byDepartement));

    // With this form the sixth part of a place is its subdivision.
    const auto report = import("0 @I1@ INDI\n1 NAME Anne /Roux/\n"
                               "1 BIRT\n2 PLAC ,,,,France,Lyon\n"
                               "3 FORM Town, Area code, County, Region, Country, Subdivision\n"
                               "1 DEAT\n2 PLAC ,,,,France,Ferme du Haut\n"
                               "3 FORM Town, Area code, County, Region, Country, Subdivision\n"
                               "1 BURI\n2 PLAC ,,Saint-Malo,Bretagne\n"
                               "3 FORM Town, Area code, County, Region\n");
    ASSERT_TRUE(report.ok()) << qPrintable(report.error().detail);

    const auto eventOf = [this](int type) {
        return value(
            QStringLiteral("SELECT ifnull(l.Ville, '?') || '|' || ifnull(l.Pays, '') || '|' || "
                           "e.Subdivision FROM Evenements e LEFT JOIN Lieux l ON l.CodeID = e.CodeLieu "
                           "WHERE e.EventType = %1 AND e.CodeID >= 1000")
                .arg(type));
    };
    // The birth moves to the town the file knows, without that part.
    EXPECT_EQ(eventOf(4), QStringLiteral("Lyon||"));
    EXPECT_EQ(value(QStringLiteral("SELECT CodeLieu FROM Evenements WHERE EventType = 4 AND CodeID >= 1000")),
        QString::number(lyon));
    // A subdivision that names no town stays on its place.
    EXPECT_EQ(eventOf(12), QStringLiteral("|France|Ferme du Haut"));
    // A place of the import whose department is a town takes it as its town.
    EXPECT_EQ(eventOf(6), QStringLiteral("Saint-Malo||"));

    // The rows that were there before are untouched.
    EXPECT_EQ(
        value(QStringLiteral("SELECT CodeLieu || '|' || Subdivision FROM Evenements WHERE CodeID = 900")),
        QStringLiteral("%1|Le Bourg,Lyon").arg(townless));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Lieux WHERE CodeID = %1").arg(unused)),
        QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT Ville || '|' || Departement FROM Lieux WHERE CodeID = %1")
                        .arg(byDepartement)),
        QStringLiteral("|Saint-Malo"));
    // The place the birth left, made by the import for it alone, is gone.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Lieux WHERE CodeID >= 1000 AND NOT EXISTS "
                                   "(SELECT 1 FROM Evenements e WHERE e.CodeLieu = Lieux.CodeID)")),
        QStringLiteral("0"));
}

TEST_F(KLImportGedcomFinishTest, TheRootPersonIsNumberedBeforeTheImportReturns)
{
    // Without REFN 1 or B1 the first person of the file is the root; her
    // parents come from the unions.
    const auto report = import("0 @I1@ INDI\n1 NAME Anne /Roux/\n"
                               "0 @I2@ INDI\n1 NAME Paul /Roux/\n1 SEX M\n"
                               "0 @I3@ INDI\n1 NAME Marie /Vidal/\n1 SEX F\n"
                               "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n");
    ASSERT_TRUE(report.ok()) << qPrintable(report.error().detail);
    EXPECT_EQ(report.value().deCujusID, familyDocument().deCujusID());
    EXPECT_EQ(sosaRows(), QStringLiteral("Anne=1 Paul=2 Marie=3"));

    // A second import keeps the family file's root, whatever the new file names.
    const auto second = import("0 @I1@ INDI\n1 NAME Luc /Morel/\n1 REFN B1\n");
    ASSERT_TRUE(second.ok()) << qPrintable(second.error().detail);
    EXPECT_EQ(second.value().deCujusID, 0);
    EXPECT_EQ(
        value(QStringLiteral("SELECT i.Prenoms FROM Individus i, Preferences p WHERE i.CodeID = p.Num1Sosa")),
        QStringLiteral("Anne"));
    EXPECT_EQ(sosaRows(), QStringLiteral("Anne=1 Paul=2 Marie=3"));
}

TEST_F(KLImportGedcomFinishTest, AStoredRootWithoutNumbersIsNumberedAgain)
{
    ASSERT_TRUE(import("0 @I1@ INDI\n1 NAME Anne /Roux/\n").ok());
    seed(QStringLiteral("DELETE FROM NumerosSosa;"));
    ASSERT_TRUE(import("0 @I1@ INDI\n1 NAME Luc /Morel/\n1 REFN 1\n").ok());
    EXPECT_EQ(sosaRows(), QStringLiteral("Anne=1"));
}

TEST_F(KLImportGedcomFinishTest, TheCountersTheSearchesReadAreRightAfterTheImport)
{
    // A couple with two children, the husband's second union with one
    // child, an event with a citation, a witness, a media and a note.
    const auto report
        = import("0 @S1@ SOUR\n1 TITL Registre\n"
                 "0 @I1@ INDI\n1 NAME Paul /Roux/\n1 SEX M\n1 NOTE Paul's note\n"
                 "1 OBJE\n2 FILE paul.jpg\n"
                 "1 BIRT\n2 SOUR @S1@\n2 ASSO @I3@\n3 RELA Witness\n2 OBJE\n3 FILE acte.jpg\n"
                 "2 NOTE Born at home\n"
                 "0 @I2@ INDI\n1 NAME Marie /Vidal/\n1 SEX F\n"
                 "0 @I3@ INDI\n1 NAME Anne /Roux/\n"
                 "0 @I4@ INDI\n1 NAME Luc /Roux/\n"
                 "0 @I5@ INDI\n1 NAME Rose /Morel/\n1 SEX F\n"
                 "0 @I6@ INDI\n1 NAME Jean /Roux/\n"
                 "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I4@\n1 NOTE Union\n"
                 "0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I5@\n1 CHIL @I6@\n");
    ASSERT_TRUE(report.ok()) << qPrintable(report.error().detail);
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT group_concat(p, ' ') FROM (SELECT Prenoms || '=' || NombreUnions || '/' || "
                  "NombreEnfants || '/' || NombreMedias || '/' || (CodeNote <> 0) AS p FROM Individus "
                  "ORDER BY Prenoms)")),
        QStringLiteral("Anne=0/0/0/0 Jean=0/0/0/0 Luc=0/0/0/0 Marie=1/2/0/0 Paul=2/3/1/1 Rose=1/1/0/0"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(u, ' ') FROM (SELECT NombreEnfants || '/' || "
                                   "(CodeNote <> 0) AS u FROM Unions ORDER BY NombreEnfants)")),
        QStringLiteral("1/0 2/1"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT NombreSources || '/' || NombreTemoins || '/' || NombreMedias || '/' "
                             "|| (CodeNote <> 0) FROM Evenements")),
        QStringLiteral("1/1/1/1"));
}

TEST_F(KLImportGedcomFinishTest, EveryFamilyThatHoldsSomethingStaysAUnion)
{
    // A union with one spouse and nothing but a note and a media stays with
    // them; a family without partner keeps the link between its children;
    // one that names nobody and holds nothing is left out, and said so.
    const auto report = import("0 @I1@ INDI\n1 NAME Paul /Roux/\n1 SEX M\n"
                               "0 @I2@ INDI\n1 NAME Anne /Roux/\n0 @I3@ INDI\n1 NAME Marc /Roux/\n"
                               "0 @F1@ FAM\n1 HUSB @I1@\n1 NOTE Alone\n1 OBJE\n2 FILE alone.jpg\n"
                               "0 @F2@ FAM\n1 CHIL @I2@\n1 CHIL @I3@\n"
                               "0 @F3@ FAM\n1 _UST MARRIED\n");
    ASSERT_TRUE(report.ok()) << qPrintable(report.error().detail);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Unions")), QStringLiteral("2"));
    const QString alone = value(QStringLiteral("SELECT CodeID FROM Unions WHERE Epoux <> 0"));
    EXPECT_EQ(value(QStringLiteral("SELECT Note FROM Notes WHERE CodeProprietaire = %1").arg(alone)),
        QStringLiteral("Alone"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT count(*) FROM LiensMedias WHERE XrefProprietaire = %1").arg(alone)),
        QStringLiteral("1"));
    const QString siblings = value(QStringLiteral("SELECT CodeID FROM Unions WHERE Epoux = 0"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT count(*) FROM Individus WHERE CodeUnionParents = %1").arg(siblings)),
        QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT NombreEnfants FROM Unions WHERE CodeID = %1").arg(siblings)),
        QStringLiteral("2"));
    bool told = false;
    for (const KLGedcomLogEntry &entry : report.value().log)
        told = told
            || (entry.key == QLatin1String("KLLOC_GEDCOM_LOG_EMPTY_FAMILY")
                && entry.argument == QLatin1String("@F3@"));
    EXPECT_TRUE(told);
}

} // namespace
