// Family files of every older version opened, upgraded and reopened.
#include "Database/Requetes/KLRequeteMaintenance.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Requetes/KLDerivedCounters.h"
#include "Dates/KLDate.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLReferenceData.h"

#include <gtest/gtest.h>

#include <QFile>

namespace
{

using Filer = KLDatabaseFiler;

// Reads one SQL fragment from the upgrade folder of the test data. The bytes are decoded as UTF-8,
// on which the accented title compared in expectUpgraded depends.
QString script(const char *name)
{
    return QString::fromUtf8(KLFamilyFileFixture::readFile(
        QStringLiteral(KINLOOM_TEST_DATA_DIR "/Database/Requetes/upgrade/") + QString::fromLatin1(name)));
}

// The family of upgrade/data.sql in the tables a file of that version had.
QString olderFileScript(int version)
{
    // The scripts are joined as text, so the order here is the order in which they run. Version 1
    // gets tables-v0, favoris-v0 and fulltext-v1; version 10 gets tables-v0, favoris-v2,
    // fulltext-v1 and doublons-v10.
    QString sql = script("tables-v0.sql") + script(version < 2 ? "favoris-v0.sql" : "favoris-v2.sql");
    if (version >= 1)
        sql += script("fulltext-v1.sql");
    if (version >= 10)
        sql += script("doublons-v10.sql");
    // The data follows the tables it fills, and the version is stamped last because an UPDATE only
    // changes a Preferences row that already exists.
    return sql + script("data.sql")
        + QStringLiteral("UPDATE Preferences SET DatabaseVersion = %1;").arg(version);
}

// Builds packages as an older program would have left them and checks them after opening. The
// upgrade hook and the failing step are set through static calls and outlive a test, hence the
// resets in TearDown.
class KLRequeteMaintenanceUpgradeTest : public KLShippedFamilyFileFixture
{
protected:
    void TearDown() override
    {
        // An ASSERT that fails leaves a test body early, so the resets written there may not run;
        // without these two lines, a later test could inherit a hook or a failing step.
        Filer::setUpgradeStepsHook({});
        KLRequeteMaintenance::setFailingUpgradeStep(0);
        KLShippedFamilyFileFixture::TearDown();
    }
    static QString name(int version) { return QStringLiteral("V%1").arg(version); }
    QString olderPackage(int version) { return makePackage(name(version), olderFileScript(version)); }
    static QString databaseOf(const QString &package) { return KLVTL_URL::pathDatabaseFromPathFile(package); }

    // Opens the package in a document of its own, counting the upgrades
    // run, and closes it.
    bool reopensWithoutUpgrade(const QString &package)
    {
        // Both results count: zero upgrades alone would also be true of a package that could not
        // be opened at all.
        int upgrades = 0;
        Filer::setUpgradeStepsHook(
            [&upgrades](const Filer::Database &, int, MyDocument *, KLProgressMonitor *) {
                ++upgrades;
                return false;
            });
        MyDocument again;
        const bool opened = again.readFromURL(url(package));
        // The hook holds a reference to the local counter, so it has to be removed before this
        // function returns.
        Filer::setUpgradeStepsHook({});
        again.close();
        return opened && upgrades == 0;
    }

    // The version is the one the file had before opening. A repair with threshold N is expected
    // where version < N: a file of version 12 shows the repairs of 13, 18 and 19, but keeps what
    // those of 2, 5, 11 and 12 would have changed.
    void expectUpgraded(const Filer::Database &db, int version)
    {
        auto value = [&db](const char *sql) { return scalar(db, QString::fromUtf8(sql)); };
        // The version reported is 23 although the DatabaseVersion column stays at 22; the 23 is
        // recorded in UserField. With UserField emptied, the same call gives 22, as the test of
        // the "Recent" package relies on.
        EXPECT_EQ(Filer::GetDatabaseVersion(db), 23);
        EXPECT_EQ(
            value("SELECT DatabaseVersion || '|' || UserField FROM Preferences"), QStringLiteral("22|23"));
        // False means that no difference was found between the two schemas.
        EXPECT_FALSE(Filer::CompareDataBaseSchema(db)) << "the file has the program's schema";
        EXPECT_TRUE(Filer::CheckSignature(db));

        // What the file held is still there.
        EXPECT_EQ(value("SELECT group_concat(Prenoms) FROM (SELECT Prenoms FROM Individus ORDER BY CodeID)"),
            QStringLiteral("Pierre,Marie,Jeanne,Louis"));
        EXPECT_EQ(value("SELECT Titre || '|' || CodeLieu FROM Evenements WHERE CodeID = 30"),
            QString::fromUtf8("Naissance de l'aîné|40"));
        EXPECT_EQ(value("SELECT Ville || '|' || Pays FROM Lieux WHERE CodeID = 40"),
            QStringLiteral("Saint-Malo|France"));
        EXPECT_EQ(value("SELECT group_concat(Note, '|') FROM (SELECT Note FROM Notes ORDER BY CodeID)"),
            QStringLiteral("Note de Pierre|Mort en mer"));
        EXPECT_EQ(value("SELECT Citation FROM LiensSources"), QStringLiteral("folio 12"));
        // The thumbnail is compared in hexadecimal because its bytes are not text: FF cannot occur
        // in valid UTF-8 and would not survive a conversion to QString.
        EXPECT_EQ(
            value("SELECT hex(Vignette) FROM MediasVignette WHERE CodeID = 60"), QStringLiteral("0AFF10"));
        EXPECT_EQ(value("SELECT group_concat(idOrdreEnfants) FROM OrdreEnfants"), QStringLiteral("3"));
        // Sorted by person and not by CodeID, since files below version 2 get new identifiers for
        // their favourites; those are checked separately below.
        EXPECT_EQ(value("SELECT group_concat(XrefIndividu || ':' || Titre) FROM (SELECT * FROM Favoris "
                        "ORDER BY XrefIndividu)"),
            QStringLiteral("1:Pierre,3:Jeanne"));
        // Only files built from version 10 on had this table and a row in it; an older file gains
        // the table empty.
        EXPECT_EQ(value("SELECT COUNT(*) FROM DoublonsExclus"),
            version >= 10 ? QStringLiteral("1") : QStringLiteral("0"));
        // Every person has its full-text twin.
        EXPECT_EQ(
            value("SELECT group_concat(docid) FROM (SELECT docid FROM IndividusFullText ORDER BY docid)"),
            QStringLiteral("1,2,3,4"));
        EXPECT_EQ(value("SELECT docid FROM IndividusFullText WHERE IndividusFullText MATCH 'JEANNE'"),
            QStringLiteral("3"));
        EXPECT_EQ(derivedCounterMismatches(db), QStringList());

        // What each step repairs, in the files older than it.
        EXPECT_EQ(value("SELECT group_concat(CodeID) FROM (SELECT CodeID FROM Favoris ORDER BY CodeID)"),
            version < 2 ? QStringLiteral("200,201") : QStringLiteral("90,91"));
        // Files below version 5 lose the "0:00" time. A null QString equals an empty one, so the
        // comparison does not tell the two apart.
        EXPECT_EQ(value("SELECT TimeGed FROM Evenements WHERE CodeID = 31"),
            version < 5 ? QString() : QStringLiteral("0:00"));
        // This value is read as a double and not through the text helper, so that the comparison
        // allows for rounding and not for a difference in formatting.
        if (version < 5) {
            auto rs = db->executeQuery(QStringLiteral("SELECT DateTri FROM Evenements WHERE CodeID = 32"));
            ASSERT_TRUE(rs && rs->next());
            EXPECT_DOUBLE_EQ(rs->doubleForColumnIndex(0),
                KLDate::sdnFromGedcom(QStringLiteral("12 MAR 1901"), QStringLiteral("10:30")))
                << "an event with a time takes the sort value of its date and time";
        }
        // (Marie's age at the union is never rewritten by a save of hers.)
        EXPECT_EQ(value("SELECT AgeUnionEpouseTri FROM Unions WHERE CodeID = 20"),
            version < 5 ? QStringLiteral("0.0") : QStringLiteral("100000000000.0"));
        // Counts a parents' union of person 4 that has person 2 as wife and 0 for the husband.
        // Files below version 11 come out with it; later ones are left without.
        EXPECT_EQ(value("SELECT COUNT(*) FROM Individus i JOIN Unions u ON u.CodeID = i.CodeUnionParents "
                        "WHERE i.CodeID = 4 AND u.Epoux = 0 AND u.Epouse = 2"),
            version < 11 ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(value("SELECT COUNT(*) FROM Prenoms WHERE Prenom = 'avec'"),
            version < 12 ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_EQ(value("SELECT COUNT(*) FROM ChampsUtilisateur"),
            version < 13 ? QStringLiteral("1") : QStringLiteral("2"));
        // Below version 18 the typed date is turned into GEDCOM form while the text after it, "
        // (acte)", is kept. Event 32 is already in that form and has to come through unchanged at
        // every version.
        EXPECT_EQ(value("SELECT DateGed FROM Evenements WHERE CodeID = 30"),
            version < 18
                ? KLDate::dateTextGedcomFromSaisie(QStringLiteral("12 03 1850")) + QStringLiteral(" (acte)")
                : QStringLiteral("12 03 1850 (acte)"));
        EXPECT_EQ(value("SELECT DateGed FROM Evenements WHERE CodeID = 32"), QStringLiteral("12 MAR 1901"));
        // The dates are compared as text, which follows time here because they start with the year
        // and have fixed widths. Below version 19 Marie moves from 2001 to 2003-03-03 or later;
        // from 19 on her date is left alone.
        const QString marie = value("SELECT DateModification FROM Individus WHERE CodeID = 2");
        if (version < 19)
            EXPECT_GE(marie, QStringLiteral("2003-03-03 10:00:00 +0100")) << "her union's event is later";
        else
            EXPECT_EQ(marie, QStringLiteral("2001-01-01 10:00:00 +0100"));
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it is in place for the
    // whole test.
    KLScopedReferenceData reference;
};

TEST_F(KLRequeteMaintenanceUpgradeTest, EveryOlderVersionUpgradesKeepingItsData)
{
    // The list has versions on both sides of the thresholds that expectUpgraded tests: 1 and 2, 4
    // and 5, 9 and 10, then 10 to 13 and 17 to 19 one by one.
    for (const int version : { 0, 1, 2, 4, 5, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22 }) {
        SCOPED_TRACE(version);
        const QString package = olderPackage(version);
        const QString database = databaseOf(package);
        // Read before the document opens the package, because opening is what upgrades it.
        const QByteArray original = readFile(database);
        {
            MyDocument document;
            ASSERT_TRUE(document.readFromURL(url(package)));
            expectUpgraded(document.connection(), version);
            document.close();
        }
        EXPECT_TRUE(alerts.requests.isEmpty());
        alerts.requests.clear();
        EXPECT_EQ(readFile(database + QStringLiteral(".v%1.backup").arg(version)), original)
            << "the original is kept";
        {
            // Opened read-only and without a MyDocument, so that the check cannot itself start an
            // upgrade. The document was closed without an explicit save, so the 23 must have been
            // written during the opening.
            auto saved = KLDatabase::databaseWithPath(database);
            ASSERT_TRUE(saved->openReadOnly());
            EXPECT_EQ(Filer::GetDatabaseVersion(saved), 23) << "the package holds the upgraded file at once";
        }
        EXPECT_TRUE(reopensWithoutUpgrade(package));
    }
}

// An older program could leave the counter behind identifiers it had
// handed out; favourites numbered then must not take any of them.
TEST_F(KLRequeteMaintenanceUpgradeTest, FavouritesTakeIdentifiersBeyondEveryRecordOfTheFile)
{
    // Record 300 is added by plain SQL, which does not touch the NextID counter. Without it the
    // two favourites are numbered 200 and 201; with it they have to start at 301.
    const QString package = makePackage(name(0),
        olderFileScript(0)
            + QStringLiteral(
                "INSERT INTO LiensTachesAdresses (CodeID, TachePtr, AdressesPtr) VALUES (300, 0, 0);"));
    MyDocument document;
    ASSERT_TRUE(document.readFromURL(url(package)));
    const auto db = document.connection();
    EXPECT_EQ(
        scalar(db,
            QStringLiteral("SELECT group_concat(CodeID || ':' || XrefIndividu) FROM (SELECT * FROM Favoris "
                           "ORDER BY CodeID)")),
        QStringLiteral("301:1,302:3"));
    // The counter must have passed the last favourite too, or the next record created would
    // collide with 302.
    EXPECT_GT(scalar(db, QStringLiteral("SELECT NextID FROM Preferences")).toLongLong(), 302);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM LiensTachesAdresses WHERE CodeID = 300")),
        QStringLiteral("1"));
    document.close();
}

TEST_F(KLRequeteMaintenanceUpgradeTest, AFileOfTheProgramsSchemaRunsTheStepsAlone)
{
    // Version 22 before its counters were recomputed: the schema of this
    // program, "23" not yet recorded.
    const QString package = packagePath(QStringLiteral("Recent"));
    QDir().mkpath(package + QStringLiteral("/Media"));
    const QString database = databaseOf(package);
    {
        auto db = newFamilyDatabase(database);
        // Emptying UserField brings the version down to 22. Person 2 is the child of person 1, and
        // both are given the wrong count of 5 children, which the upgrade has to turn into 1 and
        // 0.
        seed(db,
            QStringLiteral(
                "UPDATE Preferences SET UserField = '';"
                "INSERT INTO Individus (CodeID, Prenoms) VALUES (1, 'Paul');"
                "INSERT INTO Individus (CodeID, CodePere) VALUES (2, 1);"
                "INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD) VALUES (1, 1, 'PAUL');"
                "INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD) VALUES (2, 2, '');"
                "UPDATE Individus SET NombreEnfants = 5;"));
        // These two checks establish the case under test: no schema difference, and a version
        // still below 23.
        ASSERT_FALSE(Filer::CompareDataBaseSchema(db));
        ASSERT_EQ(Filer::GetDatabaseVersion(db), 22);
        db->close();
    }
    MyDocument document;
    ASSERT_TRUE(document.readFromURL(url(package)));
    EXPECT_EQ(Filer::GetDatabaseVersion(document.connection()), 23);
    EXPECT_EQ(derivedCounterMismatches(document.connection()), QStringList());
    EXPECT_EQ(scalar(document.connection(),
                  QStringLiteral(
                      "SELECT group_concat(NombreEnfants) FROM (SELECT * FROM Individus ORDER BY CodeID)")),
        QStringLiteral("1,0"));
    document.close();
    EXPECT_TRUE(reopensWithoutUpgrade(package));
}

TEST_F(KLRequeteMaintenanceUpgradeTest, AStepThatFailsHalfwayLeavesTheOriginalAndItsBackup)
{
    struct FailureCase {
        int version;
        int failingStep; // the step's threshold: it writes its work, then fails
    };
    // The failure is tried at two thresholds of a version 0 file and at 23, the version an upgrade
    // ends on. Both version 0 cases use the package name V0, which is why the package is removed
    // at the end of each round.
    for (const FailureCase c : { FailureCase { 0, 2 }, FailureCase { 0, 11 }, FailureCase { 15, 23 } }) {
        SCOPED_TRACE(c.failingStep);
        const QString package = olderPackage(c.version);
        const QString database = databaseOf(package);
        const QString backup = database + QStringLiteral(".v%1.backup").arg(c.version);
        const QByteArray original = readFile(database);
        KLRequeteMaintenance::setFailingUpgradeStep(c.failingStep);
        {
            MyDocument document;
            EXPECT_FALSE(document.readFromURL(url(package)));
            EXPECT_FALSE(document.connection());
        }
        EXPECT_EQ(readFile(database), original) << "the package is byte for byte as it was";
        EXPECT_EQ(readFile(backup), original) << "the backup is in place";
        // Fatal, because the next check reads the first alert.
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests[0].informativeText,
            KLFamilyFileAlerts::withArguments(
                KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_KINLOOM_FICHIER_MAJ_ECHEC")),
                { name(c.version), QString::number(c.version) }));
        // The comparison above would also pass if the localized text had no place for its
        // arguments; this one needs the number in the text itself.
        EXPECT_TRUE(alerts.requests[0].informativeText.contains(QString::number(c.version)));
        alerts.requests.clear();

        // Once the step works, the same file upgrades; the backup keeps the
        // original.
        KLRequeteMaintenance::setFailingUpgradeStep(0);
        MyDocument document;
        ASSERT_TRUE(document.readFromURL(url(package)));
        expectUpgraded(document.connection(), c.version);
        document.close();
        EXPECT_EQ(readFile(backup), original);
        // The next case may build a package of the same name, and must not find this one's
        // upgraded file or its backup there.
        QDir(package).removeRecursively();
    }
}

} // namespace
