// The rows the import writes for what the data layer derives elsewhere: the
// main events of persons and unions, the places of the family file it
// finds again, the identifiers it must not take.

#include "Imports-Exports/Imports/GEDCOM/KLGedcomImportFixture.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteLieux.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLUserDefaults.h"

namespace
{

class KLImportGedcomRowsTest : public KLGedcomImportFixture
{
protected:
    qint64 personNamed(const QString &prenoms)
    {
        return value(QStringLiteral("SELECT CodeID FROM Individus WHERE Prenoms = '%1'").arg(prenoms))
            .toLongLong();
    }
    // "type|date" of an event, "-" for none.
    QString event(const QString &codeID)
    {
        if (codeID.toLongLong() == 0)
            return QStringLiteral("-");
        const QString text
            = value(QStringLiteral("SELECT EventType || '|' || DateGed FROM Evenements WHERE CodeID = %1")
                        .arg(codeID));
        return text.isEmpty() ? QStringLiteral("-") : text;
    }
    QString eventDateTri(const QString &codeID)
    {
        const QString tri
            = value(QStringLiteral("SELECT DateTri FROM Evenements WHERE CodeID = %1").arg(codeID));
        return tri.isEmpty() || tri.toDouble() == 0 ? QString::number(kNoDateSortValue, 'g', 17)
                                                    : QString::number(tri.toDouble(), 'g', 17);
    }
    qint64 place(const char *ville, const char *code = "", const char *departement = "",
        const char *region = "", const char *pays = "")
    {
        KLLieu lieu(&familyDocument());
        lieu.setVille(QString::fromUtf8(ville));
        lieu.setCodeLieu(QString::fromUtf8(code));
        lieu.setDepartement(QString::fromUtf8(departement));
        lieu.setRegion(QString::fromUtf8(region));
        lieu.setPays(QString::fromUtf8(pays));
        EXPECT_TRUE(lieu.saveLieu().ok());
        return lieu.codeID();
    }
};

TEST_F(KLImportGedcomRowsTest, MainEventsComeFromAllTheEventsOfTheirOwner)
{
    // Births and deaths in every order, undated ones, a type that is not a
    // main one (BAPM), a citation and a place before the date; marriages,
    // an engagement and a religious marriage.
    const auto report = import("0 @S1@ SOUR\n1 TITL Registre\n"
                               "0 @I1@ INDI\n1 NAME Jean /Martin/\n1 SEX M\n"
                               "1 BIRT\n2 PLAC Paris\n1 BAPM\n2 DATE 2 MAR 1800\n"
                               "1 DEAT\n2 DATE 1850\n1 BURI\n2 DATE 3 JAN 1851\n"
                               "0 @I2@ INDI\n1 NAME Marie /Durand/\n1 SEX F\n"
                               "1 BIRT\n2 DATE 1801\n1 BIRT\n2 DATE 1799\n"
                               "1 BURI\n2 SOUR @S1@\n3 PAGE p. 4\n2 DATE 5 MAY 1870\n"
                               "0 @I3@ INDI\n1 NAME Paul /Martin/\n1 SEX M\n"
                               "1 CHR\n2 DATE 1800\n1 BIRT\n2 DATE 1805\n1 DEAT\n1 DEAT\n2 DATE ABT 1880\n"
                               "0 @I4@ INDI\n1 NAME Anne /Martin/\n1 BIRT N\n"
                               "0 @I5@ INDI\n1 NAME Luc /Martin/\n1 BIRT\n1 CHR\n2 DATE 1790\n"
                               "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"
                               "1 MARR\n1 MARR\n2 DATE 1825\n1 ENGA\n2 DATE 1824\n1 CHIL @I3@\n"
                               "0 @F2@ FAM\n1 HUSB @I3@\n1 WIFE @I5@\n"
                               "1 EVEN\n2 TYPE Religious marriage\n2 DATE 1830\n");
    ASSERT_TRUE(report.ok()) << qPrintable(report.error().detail);

    // The file's first birth (4) of several, whatever their dates, and a
    // dated birth before a dated christening (8), an undated one last; the
    // first death (12) of several, dated or not, before a burial (6).
    const struct {
        const char *prenoms;
        const char *naissance;
        const char *deces;
    } persons[] = {
        { "Jean", "4|", "12|1850" },
        { "Marie", "4|1801", "6|5 MAY 1870" },
        { "Paul", "4|1805", "12|" },
        { "Anne", "-", "-" },
        { "Luc", "8|1790", "-" },
    };
    for (const auto &expected : persons) {
        SCOPED_TRACE(expected.prenoms);
        const qint64 person = personNamed(QString::fromLatin1(expected.prenoms));
        ASSERT_GT(person, 0);
        const QString row = QStringLiteral(" FROM Individus WHERE CodeID = %1").arg(person);
        const QString naissance = value(QStringLiteral("SELECT CodeMainEventNaissance") + row);
        const QString deces = value(QStringLiteral("SELECT CodeMainEventDeces") + row);
        EXPECT_EQ(event(naissance), QLatin1String(expected.naissance));
        EXPECT_EQ(event(deces), QLatin1String(expected.deces));
        // As the person resolves them once read, with their sort values and the age.
        KLIndividu fiche(person, &familyDocument());
        const std::optional<KLEvenement> mainNaissance = fiche.mainEventNaissance();
        const std::optional<KLEvenement> mainDeces = fiche.mainEventDeces();
        ASSERT_TRUE(mainNaissance && mainDeces);
        EXPECT_EQ(naissance.toLongLong(), mainNaissance->codeID());
        EXPECT_EQ(deces.toLongLong(), mainDeces->codeID());
        const double naissanceTri = value(QStringLiteral("SELECT MainEventNaissanceTri") + row).toDouble();
        const double decesTri = value(QStringLiteral("SELECT MainEventDecesTri") + row).toDouble();
        EXPECT_EQ(QString::number(naissanceTri, 'g', 17), eventDateTri(naissance));
        EXPECT_EQ(QString::number(decesTri, 'g', 17), eventDateTri(deces));
        const double age = value(QStringLiteral("SELECT AgeAuDecesTri") + row).toDouble();
        EXPECT_EQ(age,
            naissanceTri != kNoDateSortValue && decesTri != kNoDateSortValue ? decesTri - naissanceTri : 0.0);
    }

    KLRequeteUnions unions(&familyDocument());
    const struct {
        const char *epoux;
        const char *mariage;
    } couples[] = { { "Jean", "61|1825" }, { "Paul", "68|1830" } };
    for (const auto &expected : couples) {
        SCOPED_TRACE(expected.epoux);
        const qint64 epoux = personNamed(QString::fromLatin1(expected.epoux));
        const QString row = QStringLiteral(" FROM Unions WHERE Epoux = %1").arg(epoux);
        const QString codeID = value(QStringLiteral("SELECT CodeID") + row);
        const QString mariage = value(QStringLiteral("SELECT CodeMainEventMariage") + row);
        EXPECT_EQ(event(mariage), QLatin1String(expected.mariage));
        EXPECT_EQ(mariage.toLongLong(), unions.mainEventMariageForUnionId(codeID.toLongLong()));
        EXPECT_EQ(value(QStringLiteral("SELECT MainEventMariageTri") + row).toDouble(),
            value(QStringLiteral("SELECT DateTri FROM Evenements WHERE CodeID = ") + mariage).toDouble());
        // The spouses' ages at the marriage, from their main births.
        EXPECT_EQ(value(QStringLiteral("SELECT AgeUnionEpouxTri") + row).toDouble(),
            value(QStringLiteral("SELECT u.MainEventMariageTri - i.MainEventNaissanceTri FROM Unions u, "
                                 "Individus i WHERE u.CodeID = %1 AND i.CodeID = u.Epoux AND "
                                 "i.MainEventNaissanceTri <> %2")
                      .arg(codeID)
                      .arg(kNoDateSortValue, 0, 'f', 1))
                .toDouble());
    }
    // The citation given before the burial's date is the burial's.
    EXPECT_EQ(value(QStringLiteral("SELECT e.EventType || '|' || e.NombreSources FROM LiensSources c JOIN "
                                   "Evenements e ON e.CodeID = c.XrefProprietaire")),
        QStringLiteral("6|1"));
}

TEST_F(KLImportGedcomRowsTest, PlacesOfTheFamilyFileAreFoundAsTheirSearchFindsThem)
{
    // Two rows of one place (the first is the one found), a town alone, a
    // town with a capital outside A to Z, a text holding a LIKE wildcard.
    const qint64 paris = place("Paris", "75", "Seine", "IDF", "France");
    place("PARIS", "75", "SEINE", "IDF", "FRANCE");
    const qint64 lyon = place("Lyon");
    const qint64 evry = place("Évry");
    const qint64 wildcard = place("Saint_Malo");

    const struct {
        const char *text;
        qint64 found; // 0: a new place of the import
    } cases[] = {
        { "paris, 75, seine, idf, france", paris },
        { "LYON", lyon },
        { "évry", 0 },
        { "SaintXMalo", 0 },
        { "Saint_Malo", wildcard },
    };
    QByteArray records;
    int n = 0;
    for (const auto &c : cases)
        records += QStringLiteral("0 @I%1@ INDI\n1 NAME P%1 /Lieu/\n1 BIRT\n2 DATE 1900\n2 PLAC %2\n"
                                  "3 FORM Town, Postal code, County, Region, Country\n")
                       .arg(++n)
                       .arg(QString::fromUtf8(c.text))
                       .toUtf8();
    const qint64 firstImported = value(QStringLiteral("SELECT NextID FROM Preferences")).toLongLong();
    const auto report = import(records);
    ASSERT_TRUE(report.ok()) << qPrintable(report.error().detail);

    n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const qint64 codeLieu
            = value(QStringLiteral("SELECT e.CodeLieu FROM Evenements e JOIN Individus i ON "
                                   "i.CodeID = e.CodeProprietaire WHERE i.Prenoms = 'P%1'")
                        .arg(++n))
                  .toLongLong();
        if (c.found) {
            EXPECT_EQ(codeLieu, c.found);
        } else {
            EXPECT_GE(codeLieu, firstImported);
            EXPECT_NE(codeLieu, evry);
        }
    }
    // The lookup table says what the search says, for every row of the file.
    KLRequeteLieux lieux(&familyDocument());
    const QHash<QString, qint64> table = lieux.placesByExactKey();
    for (const char *text :
        { "Paris", "paris", "PARIS", "Évry", "évry", "Saint_Malo", "SaintXMalo", "Lyon" }) {
        SCOPED_TRACE(text);
        KLLieu lieu(&familyDocument());
        lieu.setVille(QString::fromUtf8(text));
        const bool allParts = QByteArray(text).toLower() == "paris";
        if (allParts) {
            lieu.setCodeLieu(QStringLiteral("75"));
            lieu.setDepartement(QStringLiteral("Seine"));
            lieu.setRegion(QStringLiteral("IDF"));
            lieu.setPays(QStringLiteral("France"));
        }
        const QString key = KLRequeteLieux::exactPlaceKey(
            lieu.ville(), lieu.codeLieu(), lieu.departement(), lieu.region(), lieu.pays());
        EXPECT_EQ(table.value(key), lieux.codeIDLieuWithoutCreation(lieu));
    }
}

// One place text gives the same place and subdivision each time it is read
// the same way, and what the FORM under it says when it has one.
TEST_F(KLImportGedcomRowsTest, OnePlaceTextIsReadByTheFormUnderIt)
{
    const QString text = QStringLiteral("Brest, Recouvrance, Finistère, Bretagne, France");
    const QString form = QStringLiteral("3 FORM Town, Postal code, County, Region, Country\n");
    QByteArray records;
    for (int n = 1; n <= 4; ++n)
        records += QStringLiteral("0 @I%1@ INDI\n1 NAME P%1 /Lieu/\n1 BIRT\n2 PLAC %2\n%3")
                       .arg(n)
                       .arg(text, n % 2 == 0 ? form : QString())
                       .toUtf8();
    // Two places under one event: the second gives the place, the first its subdivision.
    records += QStringLiteral("0 @I5@ INDI\n1 NAME P5 /Lieu/\n1 BIRT\n2 PLAC %1\n2 PLAC Quimper, Penhars, "
                              "Finistère, Bretagne, France\n")
                   .arg(text)
                   .toUtf8();
    const auto report = import(records);
    ASSERT_TRUE(report.ok()) << qPrintable(report.error().detail);
    const auto read = [&](int n) {
        return value(QStringLiteral("SELECT l.Ville || '|' || l.CodeLieu || '|' || e.Subdivision FROM "
                                    "Evenements e JOIN Individus i ON i.CodeID = e.CodeProprietaire JOIN "
                                    "Lieux l ON l.CodeID = e.CodeLieu WHERE i.Prenoms = 'P%1'")
                         .arg(n));
    };
    EXPECT_EQ(read(1), QStringLiteral("Brest||Recouvrance"));
    EXPECT_EQ(read(2), QStringLiteral("Brest|Recouvrance|"));
    EXPECT_EQ(read(3), read(1));
    EXPECT_EQ(read(4), read(2));
    EXPECT_EQ(read(5), QStringLiteral("Quimper||Recouvrance"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(DISTINCT CodeLieu) FROM Evenements")), QStringLiteral("3"));
}

// The examples of the place-order panel are places the order splits: one
// under a FORM of its own (as the export writes a place with a
// subdivision) is read by that FORM.
TEST_F(KLImportGedcomRowsTest, ThePlacePanelShowsThePlacesItsOrderSplits)
{
    const QString ged = root.filePath(QStringLiteral("places.ged"));
    writeFile(ged,
        "0 HEAD\n1 SOUR KINLOOM\n1 CHAR UTF-8\n1 PLAC\n2 FORM Town , Area code , County , Region , Country , "
        "Subdivision\n0 @I1@ INDI\n1 BIRT\n2 PLAC Brest,29200,Kerlouan,Finistère,Bretagne,France\n3 FORM "
        "Town, "
        "Area code, Subdivision, County, Region, Country\n1 DEAT\n2 PLAC Quimper,29000,Finistère,Bretagne,"
        "France,\n0 TRLR\n");
    KLImportGedcomDelegate panel;
    KLImportGedcom importer(ged, &familyDocument(), &panel);
    ASSERT_TRUE(importer.prepareImport().ok());
    const QList<KLElementsLieux> rows = panel.exemplesLieux();
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows.at(0).elt[0], QStringLiteral("Quimper"));
    EXPECT_EQ(rows.at(2).elt[0], QStringLiteral("Finistère"));
    EXPECT_TRUE(rows.at(0).elt[1].isEmpty());
}

TEST_F(KLImportGedcomRowsTest, EveryImportedPersonHasItsFullTextRow)
{
    const auto report = import("0 @I1@ INDI\n1 NAME Émile (dit Milo) /Roux/\n1 OCCU Maréchal-ferrant\n"
                               "0 @I2@ INDI\n1 NAME Rose /Roux/\n");
    ASSERT_TRUE(report.ok()) << qPrintable(report.error().detail);
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(f.PrenomsUCD || '|' || f.ProfessionUCD, ' ') FROM "
                                   "Individus i JOIN IndividusFullText f ON f.docid = i.CodeID AND "
                                   "f.XrefIndividu = i.CodeID")),
        QStringLiteral("EMILE (DIT MILO)|MARECHAL-FERRANT ROSE|"));
    EXPECT_EQ(value(QStringLiteral("SELECT i.Prenoms FROM IndividusFullText f JOIN Individus i ON i.CodeID = "
                                   "f.XrefIndividu WHERE IndividusFullText MATCH 'MARECH*'")),
        QStringLiteral("Émile (dit Milo)"));
}

TEST_F(KLImportGedcomRowsTest, PersonsAreSignedOnlyByTheirSignLine)
{
    // The setting for new persons entered by hand does not reach imported ones.
    KLUserDefaults::standardUserDefaults().setInteger(2, QStringLiteral("KLPrefsDefaultSignature"));
    const auto report = import("0 @I1@ INDI\n1 NAME Anne /Roux/\n"
                               "0 @I2@ INDI\n1 NAME Paul /Roux/\n1 SIGN YES\n");
    KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLPrefsDefaultSignature"));
    ASSERT_TRUE(report.ok()) << qPrintable(report.error().detail);
    EXPECT_EQ(
        value(QStringLiteral("SELECT group_concat(Prenoms || '=' || Signature, ' ') FROM (SELECT * FROM "
                             "Individus ORDER BY Prenoms)")),
        QStringLiteral("Anne=0 Paul=1"));
}

TEST_F(KLImportGedcomRowsTest, ATakenIdentifierStopsTheImportWithoutOverwriting)
{
    ASSERT_TRUE(import("0 @I1@ INDI\n1 NAME Anne /Roux/\n0 @I2@ INDI\n1 NAME Paul /Roux/\n"
                       "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n")
                    .ok());
    const QString rows = QStringLiteral(
        "SELECT (SELECT group_concat(CodeID || '=' || Prenoms, ' ') FROM Individus) || ' / ' || "
        "(SELECT group_concat(CodeID || '=' || Epoux || '&' || Epouse, ' ') FROM Unions)");
    const QString before = value(rows);
    // A counter that fell behind the rows: the first identifier of the
    // import is that of a person, then that of the union, of the file.
    const struct {
        const char *counter;
        QByteArray records;
    } cases[] = {
        { "SELECT min(CodeID) FROM Individus", "0 @I1@ INDI\n1 NAME Luc /Morel/\n" },
        { "SELECT CodeID FROM Unions", "0 @F1@ FAM\n1 _UST MARRIED\n" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.counter);
        seed(
            QStringLiteral("UPDATE Preferences SET NextID = %1;").arg(value(QString::fromLatin1(c.counter))));
        const auto report = import(c.records);
        ASSERT_FALSE(report.ok());
        EXPECT_EQ(report.code(), KLErrorCode::RecordWriteFailed);
        EXPECT_EQ(value(rows), before);
    }
}

} // namespace

namespace
{

TEST_F(KLImportGedcomRowsTest, TheCounterPassesTheHighestIdentifierOfEveryTable)
{
    // A task-address link and a Sosa row hold the highest identifiers of
    // the file; an import of nothing must still leave the counter past them.
    seed(QStringLiteral("INSERT INTO LiensTachesAdresses (CodeID, TachePtr, AdressesPtr) VALUES (55, 1, 2);"
                        "INSERT INTO NumerosSosa (CodeID) VALUES (40);"));
    ASSERT_TRUE(import("").ok());
    EXPECT_EQ(value(QStringLiteral("SELECT NextID FROM Preferences")).toLongLong(), 56);
}

} // namespace
