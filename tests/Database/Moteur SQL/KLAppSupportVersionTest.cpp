/*
 * Checks how the application's own database follows the version of the running program: how
 * version strings are ordered, how the version is recorded, and when a start-up resets the
 * database or adds an option row. The start-up tests prepare a database through one connection,
 * drop it, then open a second object under a chosen running version and call preCheckVersion
 * before postCheckVersion. The user defaults are shared between tests, so KLAppSupportTestKey is
 * planted there to show whether a reset cleared them, and is removed again where it survives.
 */
#include "KLAppSupportFixture.h"

#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLTestSupport.h"

namespace
{

struct Comparison {
    const char *first;
    const char *second;
    int expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Comparison; otherwise a failing row is printed as raw bytes.
void PrintTo(const Comparison &c, std::ostream *os)
{
    *os << '"' << c.first << "\" vs \"" << c.second << '"';
}

class KLAppSupportCompareTest : public ::testing::TestWithParam<Comparison>
{
};

TEST_P(KLAppSupportCompareTest, comparesComponentByComponentAsIntegers)
{
    const Comparison &c = GetParam();
    const QString first = QString::fromUtf8(c.first);
    const QString second = QString::fromUtf8(c.second);
    EXPECT_EQ(KLAppSupport::compareNumVersion1(first, second), c.expected) << c.first << " vs " << c.second;
    // Swapping the arguments must flip the sign, so a row such as "1.10" and "1.9" also proves
    // that "1.9" against "1.10" gives -1.
    EXPECT_EQ(KLAppSupport::compareNumVersion1(second, first), -c.expected) << c.second << " vs " << c.first;
}

// A missing component counts as 0, so "2" equals "2.0" but "0.9" is below "0.9.2". "1.10" beats
// "1.9" because 10 exceeds 9, where a text comparison would say the reverse. Letters end a number:
// "1.0b2" reads as 1.0 and sorts below "1.0.2", and "b" reads as 0. A component too large for 32
// bits is held at 2147483647 instead of wrapping.
INSTANTIATE_TEST_SUITE_P(Versions, KLAppSupportCompareTest,
    ::testing::Values(Comparison { "1.0", "1.0", 0 }, Comparison { "1.0", "1.0.0", 0 },
        Comparison { "2", "2.0", 0 }, Comparison { "1.10", "1.9", 1 }, Comparison { "2", "1.9.9", 1 },
        Comparison { "1.0b2", "1.0.2", -1 }, Comparison { "", "0.9.5", -1 },
        Comparison { "0.9", "0.9.2", -1 }, Comparison { "10.0", "9.99", 1 }, Comparison { "1.02", "1.2", 0 },
        Comparison { "b", "0", 0 }, Comparison { "1.99999999999", "1.2147483647", 0 },
        Comparison { "0.9.10", "0.9.9", 1 }));

TEST(KLAppSupportRevisionTest, revisionIsTheBareNumber)
{
    EXPECT_EQ(KLAppSupport::numeroRevision(), QStringLiteral("7280"));
}

using KLAppSupportVersionTest = KLAppSupportFixture;

TEST_F(KLAppSupportVersionTest, savedVersionIsReadBack)
{
    auto support = connected();
    EXPECT_EQ(support->lastSavedVersion(), QStringLiteral(KINLOOM_VERSION));
    // The apostrophe would end an SQL string literal early, so reading the value back whole shows
    // that it reaches the database intact.
    EXPECT_TRUE(support->saveVersion(QStringLiteral("0.9.1'b")));
    EXPECT_EQ(support->lastSavedVersion(), QStringLiteral("0.9.1'b"));

    // A NULL version must come back as an empty string, which the start-up checks treat as an old
    // record.
    ASSERT_TRUE(run(*support, QStringLiteral("UPDATE Preferences SET Version = NULL")));
    EXPECT_TRUE(support->lastSavedVersion().isEmpty());
}

// One start-up: connection, then the two checks, as the shell runs them.
struct StartUp {
    // The stored and running versions are the input of a row; the remaining fields are the
    // expected outcome.
    const char *stored;
    const char *running;
    bool resets;
    // Stays false on the reset rows, although the option is present afterwards, because there it
    // comes from the template.
    bool addsUnionNoteOption;
    const char *recorded;
};

void PrintTo(const StartUp &s, std::ostream *os)
{
    *os << '"' << s.stored << "\" then \"" << s.running << '"';
}

// Uses WithParamInterface rather than TestWithParam, which derives from ::testing::Test as the
// fixture already does and would make that base ambiguous.
class KLAppSupportStartUpTest : public KLAppSupportFixture, public ::testing::WithParamInterface<StartUp>
{
};

TEST_P(KLAppSupportStartUpTest, runsTheStepsTheVersionsCallFor)
{
    const StartUp &s = GetParam();
    {
        // The inner scope drops this connection before the second object opens the same database.
        auto support = connected();
        ASSERT_TRUE(support->saveVersion(QString::fromUtf8(s.stored)));
        // Marks that tell whether the database was replaced and whether the
        // option row came back.
        ASSERT_TRUE(run(*support, QStringLiteral("UPDATE Palettes SET Hauteur = 999 WHERE CodeID = 1")));
        ASSERT_TRUE(run(*support,
            QStringLiteral("DELETE FROM MenusSaisieOptions WHERE TypeProprietaire = 2 AND TagMenu = 42")));
    }
    KLUserDefaults::standardUserDefaults().setInteger(7, QStringLiteral("KLAppSupportTestKey"));

    auto support = connected(QString::fromUtf8(s.running));
    support->preCheckVersion();
    support->postCheckVersion();

    // The 999 written above survives unless the database itself was replaced, so any other height
    // means a reset.
    const bool reset
        = scalar(*support, QStringLiteral("SELECT Hauteur FROM Palettes WHERE CodeID = 1")) != 999;
    EXPECT_EQ(reset, s.resets);
    EXPECT_EQ(
        KLUserDefaults::standardUserDefaults().hasStoredValueForKey(QStringLiteral("KLAppSupportTestKey")),
        !s.resets);
    const qint64 unionNote = scalar(*support,
        QStringLiteral(
            "SELECT COUNT(*) FROM MenusSaisieOptions WHERE TypeProprietaire = 2 AND TagMenu = 42"));
    // A reset brings the template's row back.
    EXPECT_EQ(unionNote, (s.resets || s.addsUnionNoteOption) ? 1 : 0);
    EXPECT_EQ(support->lastSavedVersion(), QString::fromUtf8(s.recorded));
    KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLAppSupportTestKey"));
}

// A reset needs a record below 1.0 and a running version of the 1.0 series: "0.9.9" to "1.0"
// resets, "0.9.9" to "1.1" does not. "0.90.1" is handled as older than "0.9.5", although 90
// exceeds 9 component by component. A newer record such as "2.0" also stays recorded when "1.0.3"
// runs.
INSTANTIATE_TEST_SUITE_P(Versions, KLAppSupportStartUpTest,
    ::testing::Values(StartUp { "0.9.1", "1.0.3", true, false, "1.0.3" },
        StartUp { "0.9.9", "1.0", true, false, "1.0" },
        // Later updates of the 1.0 series keep the user's preferences.
        StartUp { "1.0.1", "1.0.2", false, false, "1.0.2" },
        StartUp { "1.0", "1.0.1", false, false, "1.0.1" }, StartUp { "0.9.9", "1.1", false, false, "1.1" },
        StartUp { "0.9.1", "0.9.5", false, true, "0.9.5" },
        StartUp { "0.90.1", "0.9.5", false, true, "0.9.5" }, StartUp { "", "0.9.5", false, true, "0.9.5" },
        StartUp { "0.9.3", "0.9.5", false, false, "0.9.5" },
        // Equal or newer records are left alone.
        StartUp { "0.9.5", "0.9.5", false, false, "0.9.5" },
        StartUp { "2.0", "1.0.3", false, false, "2.0" }));

TEST_F(KLAppSupportVersionTest, versionStepsRunOnce)
{
    {
        auto support = connected();
        ASSERT_TRUE(support->saveVersion(QStringLiteral("0.9.1")));
        ASSERT_TRUE(run(*support,
            QStringLiteral("DELETE FROM MenusSaisieOptions WHERE TypeProprietaire = 2 AND TagMenu = 42")));
    }
    const QString count = QStringLiteral(
        "SELECT COUNT(*) FROM MenusSaisieOptions WHERE TypeProprietaire = 2 AND TagMenu = 42");
    // The first pass adds the missing row and records 0.9.5; the second finds that record and must
    // leave the count at 1.
    for (int start = 0; start < 2; ++start) {
        auto support = connected(QStringLiteral("0.9.5"));
        support->preCheckVersion();
        support->postCheckVersion();
        EXPECT_EQ(scalar(*support, count), 1) << "start " << start;
        EXPECT_EQ(
            scalar(*support, QStringLiteral("SELECT CodeID FROM MenusSaisieOptions WHERE TagMenu = 42")),
            210);
        EXPECT_EQ(support->lastSavedVersion(), QStringLiteral("0.9.5"));
    }
}

TEST_F(KLAppSupportVersionTest, olderRecordNeverDuplicatesAShippedOption)
{
    {
        auto support = connected();
        // The option row is not deleted here, so the step meets a row that is already there.
        ASSERT_TRUE(support->saveVersion(QStringLiteral("0.9.1")));
    }
    auto support = connected(QStringLiteral("0.9.5"));
    support->preCheckVersion();
    support->postCheckVersion();
    EXPECT_EQ(scalar(*support,
                  QStringLiteral(
                      "SELECT COUNT(*) FROM MenusSaisieOptions WHERE TypeProprietaire = 2 AND TagMenu = 42")),
        1);
    EXPECT_EQ(scalar(*support, QStringLiteral("SELECT COUNT(*) FROM MenusSaisieOptions")), 37);
}

TEST_F(KLAppSupportVersionTest, resetReplacesTheDatabaseAndRecordsTheVersion)
{
    auto support = connected(QStringLiteral("3.1"));
    ASSERT_TRUE(support->saveExceptionsNoms({ QStringLiteral("zz") }));
    // Holding the old connection keeps its object alive, so a new one cannot reuse its address and
    // the comparison below means something.
    const std::shared_ptr<KLDatabase> before = support->connexionAppBase();
    KLUserDefaults::standardUserDefaults().setString(
        QStringLiteral("x"), QStringLiteral("KLAppSupportTestKey"));

    support->supprimePreferencesApplication();

    EXPECT_FALSE(
        KLUserDefaults::standardUserDefaults().hasStoredValueForKey(QStringLiteral("KLAppSupportTestKey")));
    ASSERT_TRUE(support->connexionAppBase());
    EXPECT_NE(support->connexionAppBase(), before);
    EXPECT_FALSE(before->isOpen());
    EXPECT_EQ(support->lastSavedVersion(), QStringLiteral("3.1"));
    EXPECT_EQ(support->loadExceptionsNoms().size(), 38);
}

TEST_F(KLAppSupportVersionTest, resetWithoutDatabaseKeepsTheConnection)
{
    // Built directly and not connected, so the reset clears the user defaults but must create
    // neither a connection nor a file.
    KLTestAppSupport support(databasePath());
    KLUserDefaults::standardUserDefaults().setString(
        QStringLiteral("x"), QStringLiteral("KLAppSupportTestKey"));
    support.supprimePreferencesApplication();
    EXPECT_FALSE(
        KLUserDefaults::standardUserDefaults().hasStoredValueForKey(QStringLiteral("KLAppSupportTestKey")));
    EXPECT_FALSE(support.connexionAppBase());
    EXPECT_FALSE(QFile::exists(databasePath()));
}

TEST_F(KLAppSupportVersionTest, checksWithoutADatabaseChangeNothing)
{
    KLTestAppSupport support(databasePath());
    // This version would reset a 0.9 record, so the surviving key shows that having no database is
    // not taken for an old version.
    support.runningVersion = QStringLiteral("1.0.3");
    KLUserDefaults::standardUserDefaults().setString(
        QStringLiteral("x"), QStringLiteral("KLAppSupportTestKey"));
    support.preCheckVersion();
    support.postCheckVersion();
    EXPECT_TRUE(
        KLUserDefaults::standardUserDefaults().hasStoredValueForKey(QStringLiteral("KLAppSupportTestKey")));
    EXPECT_FALSE(QFile::exists(databasePath()));
    KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLAppSupportTestKey"));
}

} // namespace
