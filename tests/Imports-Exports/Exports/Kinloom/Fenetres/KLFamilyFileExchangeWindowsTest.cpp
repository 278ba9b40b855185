/*
 * Runs the export and import windows of family files against a real open document, with scripted
 * answers in place of the file panel and the desktop. A test opens a window with a callback that
 * records its response, launches a run, then waits until that callback has filled the list,
 * because a run goes on after the launching call returns. The order of events matters as much as
 * their result: the alert, the end of the window and the showing of the file are told apart by
 * what the callback sees. The import tests add a second family file and compare full dumps of the
 * open one, so that a refused or cancelled import is seen to change nothing.
 */
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Imports-Exports/Exports/Fenetres/KLIndividusAExporterController.h"
#include "Imports-Exports/Exports/Kinloom/Fenetres/KLExportKinloomWinController.h"
#include "Imports-Exports/Imports/Kinloom/Fenetres/KLImportKinloomWinController.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLScriptedServices.h"
#include "support/KLWaitFor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

namespace
{

// The longest a test waits for a run to end. It is a limit and not a delay, since the waits are on
// a condition.
constexpr int kPatienceMs = 60000;

KLUserDefaults &defaults()
{
    return KLUserDefaults::standardUserDefaults();
}

class KLFamilyFileExchangeWindowsTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // The person's CodeNom 1 is the name's CodeID, and NextID 3 stays above both identifiers
        // in use, 1 and 2. The import tests count on this single person when they expect 2 after
        // the run.
        seed(QStringLiteral(
            "INSERT INTO Noms (CodeID, Nom, NomTri) VALUES (1, 'ROUX', 'ROUX');"
            "INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe) VALUES (2, 1, 'Jeanne', 102);"
            "UPDATE Preferences SET NextID = 3;"));
    }

    KLScriptedFileChooser chooser;
    KLScriptedDesktopServices desktop;
    // Filled only by the callbacks given to open(), so an empty list means that the window has not
    // ended. Comparing the whole list also catches a window that ends twice.
    QList<int> responses;
};

TEST_F(KLFamilyFileExchangeWindowsTest, TheExportWindowTakesItsSettingsAndStoresTheFilterAtEveryLaunch)
{
    // The value comes first and the key second. The settings must be stored before the window is
    // built, since the checks that follow read them back from its controls and its filter with
    // nothing else set.
    defaults().setInteger(3, QStringLiteral("ExpKinToutFichier"));
    defaults().setInteger(7, QStringLiteral("ExpKinNbGenAsc"));
    defaults().setBool(false, QStringLiteral("ExpKinIndisMarked"));
    defaults().setInteger(2, QStringLiteral("ExpKinIndisConfidentielsPopup"));
    KLExportKinloomWinController window(familyDocument());
    window.open([this](int response) { responses << response; });
    EXPECT_EQ(window.popToutLeFichier()->currentIndex(), 3);
    EXPECT_EQ(window.fieldAsc()->value(), 7);
    EXPECT_FALSE(window.individusAExporterController()->individusAExporter().withIndiMarques);
    EXPECT_EQ(window.individusAExporterController()->individusAExporter().parametreIndiConfidentiels, 2);

    // The scope enables its generation fields; 0 in one it uses holds
    // Export back.
    struct Case {
        int scope;
        bool asc, desc, collateraux;
    };
    // Scope 1 uses the ascending and collateral fields, scope 2 the descending one alone, scope 3
    // all three and scope 0 none.
    for (const Case &c : { Case { 0, false, false, false }, Case { 1, true, false, true },
             Case { 2, false, true, false }, Case { 3, true, true, true } }) {
        window.popToutLeFichier()->setCurrentIndex(c.scope);
        EXPECT_EQ(window.popValue(), c.scope);
        EXPECT_EQ(window.fieldAsc()->isEnabled(), c.asc) << c.scope;
        EXPECT_EQ(window.fieldDesc()->isEnabled(), c.desc) << c.scope;
        EXPECT_EQ(window.fieldCollateraux()->isEnabled(), c.collateraux) << c.scope;
    }
    window.popToutLeFichier()->setCurrentIndex(1);
    // Scope 1 uses the ascending field, so its 0 blocks the export. Scope 2 does not, so the same
    // 0, still there, no longer counts once the scope changes below.
    window.fieldAsc()->setValue(0);
    EXPECT_FALSE(window.btnExport()->isEnabled());
    // Called directly, past the disabled button: the launch has to check the fields itself and
    // stop before it asks for a path.
    window.lanceExportKinloom();
    EXPECT_TRUE(chooser.requests.isEmpty());
    window.popToutLeFichier()->setCurrentIndex(2);
    EXPECT_TRUE(window.btnExport()->isEnabled());

    // A launch abandoned at the panel has stored the filter all the same.
    window.individusAExporterController()->checkMarques()->setChecked(true);
    chooser.answer(QString());
    window.lanceExportKinloom();
    // The setting was stored as false at the start, so true can only come from the box ticked just
    // before this launch. Likewise the scope went from 3 to 2.
    EXPECT_TRUE(defaults().boolForKey(QStringLiteral("ExpKinIndisMarked")));
    EXPECT_EQ(defaults().integerForKey(QStringLiteral("ExpKinToutFichier")), 2);
    EXPECT_TRUE(window.btnExport()->isEnabled());
    // Leaving the file panel does not end the window: the user can launch again, and it takes an
    // explicit cancel to get the response.
    EXPECT_TRUE(responses.isEmpty());
    window.cancelExportKinloom();
    EXPECT_EQ(responses, QList<int> { KLModalResponseStop });
}

TEST_F(KLFamilyFileExchangeWindowsTest, AnExportEndsWithTheAlertThenTheWindowThenTheFileShown)
{
    defaults().setInteger(0, QStringLiteral("ExpKinToutFichier"));
    KLExportKinloomWinController window(familyDocument());
    // Starting at -1 separates a callback that never ran from one that ran and counted 0.
    qsizetype alertsAtEnd = -1;
    qsizetype revealedAtEnd = -1;
    // The counts are taken inside the callback because, after the wait, both totals would be 1 and
    // the order of events would be lost.
    window.open([&](int response) {
        responses << response;
        alertsAtEnd = alerts.requests.size();
        revealedAtEnd = desktop.revealedPaths.size();
    });
    const QString path = root.filePath(QStringLiteral("Copie.kmw"));
    chooser.answer(path);
    window.lanceExportKinloom();
    ASSERT_TRUE(klWaitFor([&] { return !responses.isEmpty(); }, kPatienceMs));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_EXPORT_KINLOOM")));
    EXPECT_EQ(desktop.revealedPaths, QStringList { path });
    // The alert came before the end, the file shown after it.
    EXPECT_EQ(alertsAtEnd, 1);
    EXPECT_EQ(revealedAtEnd, 0);
    EXPECT_EQ(window.progressBar()->value(), 100);
}

TEST_F(KLFamilyFileExchangeWindowsTest, CancellingARunningExportEndsTheWindowOnceTheEngineHasStopped)
{
    KLExportKinloomWinController window(familyDocument());
    window.open([this](int response) { responses << response; });
    const QString path = root.filePath(QStringLiteral("Copie.kmw"));
    chooser.answer(path);
    window.lanceExportKinloom();
    // Without a run under way, the cancel below would take the idle path, which ends the window at
    // once as in the first test, and would show nothing about stopping the engine.
    ASSERT_TRUE(window.isExporting());
    window.cancelExportKinloom();
    // The window stays up until the run has returned.
    EXPECT_TRUE(responses.isEmpty());
    // A cancel already asked for cannot be asked for again from the button while the engine is
    // stopping.
    EXPECT_FALSE(window.btnCancel()->isEnabled());
    ASSERT_TRUE(klWaitFor([&] { return !responses.isEmpty(); }, kPatienceMs));
    // One response in all: neither the cancel nor the return of the run adds a second.
    EXPECT_EQ(responses, QList<int> { KLModalResponseStop });
    EXPECT_FALSE(window.isExporting());
}

// Adds a second family file, whose name and person carry the same identifiers, 1 and 2, as those
// of the open file. The import therefore always meets numbers that are already taken.
class KLImportWindowTest : public KLFamilyFileExchangeWindowsTest
{
protected:
    void SetUp() override
    {
        KLFamilyFileExchangeWindowsTest::SetUp();
        other = root.filePath(QStringLiteral("Autre.kmw"));
        const QString working = root.filePath(QStringLiteral("autre.kinloom"));
        auto created = KLDatabaseFiler::CreateNewFamilyFile(other, working);
        ASSERT_TRUE(created.ok());
        seed(created.value(),
            QStringLiteral("INSERT INTO Noms (CodeID, Nom, NomTri) VALUES (1, 'ROUX', 'ROUX');"
                           "INSERT INTO Individus (CodeID, CodeNom, Prenoms) VALUES (2, 1, 'Paul');"));
        // The rows were added through the working database, and saving carries them to the package
        // that the import opens. The connection is closed only after that.
        ASSERT_TRUE(KLDatabaseFiler::SaveFiler(other, working, created.value()).ok());
        created.value()->close();
        // The block captures this fixture, so it must not outlive it: TearDown takes it out by
        // this token.
        token = KLNotificationCenter::defaultCenter().addObserver(
            KLImportDidEnd, nullptr, [this](const KLNotification &) { ++ended; });
    }
    void TearDown() override
    {
        // The centre is shared by the whole process. An observer left in it would be called by a
        // later test's import with a destroyed fixture.
        KLNotificationCenter::defaultCenter().removeObserver(token);
        KLFamilyFileExchangeWindowsTest::TearDown();
    }

    // Gives an empty pointer when the file is refused before there is a window. Otherwise the
    // tests cast the result down to KLImportKinloomWinController to reach its controls.
    std::unique_ptr<KLImportKinloomController> make()
    {
        KLImportKinloomWinController::Maker maker;
        return maker.make(familyDocument(), other);
    }

    QString other;
    // Goes to 1 for an import that completes and stays at 0 for one that is cancelled or refused.
    int ended = 0;
    KLNotificationCenter::Token token {};
};

TEST_F(KLImportWindowTest, ItsStatesFollowTheRun)
{
    auto handle = make();
    ASSERT_TRUE(handle);
    auto &window = static_cast<KLImportKinloomWinController &>(*handle);
    window.open([this](int response) { responses << response; });
    struct State {
        double value;
        int minimum, maximum;
    };
    // A negative value makes the range 0 to 0, which Qt shows as a busy bar with no percentage. A
    // value of 0 or more has to bring back 0 to 100, hence the order: -2 first, then 0 and 40.
    for (const State &s : { State { -2, 0, 0 }, State { 0, 0, 100 }, State { 40, 0, 100 } }) {
        window.progressKinloom(s.value);
        EXPECT_EQ(window.progressBar()->minimum(), s.minimum) << s.value;
        EXPECT_EQ(window.progressBar()->maximum(), s.maximum) << s.value;
    }
    EXPECT_TRUE(window.btnLancerImport()->isEnabled());
    EXPECT_TRUE(window.btnAnnuler()->isEnabled());
    window.startImport();
    EXPECT_FALSE(window.btnLancerImport()->isEnabled());
    ASSERT_TRUE(klWaitFor([&] { return !responses.isEmpty(); }, kPatienceMs));
    EXPECT_EQ(responses, QList<int> { KLModalResponseStop });
    EXPECT_EQ(ended, 1);
    // Ended: full, stopped, OK pressed, nothing to start again.
    EXPECT_EQ(window.progressBar()->value(), 100);
    EXPECT_TRUE(window.btnLancerImport()->isDown());
    EXPECT_FALSE(window.btnLancerImport()->isEnabled());
    // The open file had one person and the other file brings one more, in spite of their equal
    // identifiers.
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Individus")), QStringLiteral("2"));
}

TEST_F(KLImportWindowTest, CancelBeforeStartEndsAbortedAndWritesNothing)
{
    const QStringList before = dump(familyConnection());
    auto handle = make();
    ASSERT_TRUE(handle);
    auto &window = static_cast<KLImportKinloomWinController &>(*handle);
    window.open([this](int response) { responses << response; });
    window.cancelImportKinloom();
    // There is no run to wait for, so the response is there as soon as the call returns. It is
    // Abort, where a finished import gives Stop.
    EXPECT_EQ(responses, QList<int> { KLModalResponseAbort });
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(dump(familyConnection()), before);
}

TEST_F(KLImportWindowTest, AFileThatCannotBeOpenedMakesNoWindow)
{
    // Only the database inside the package goes. The package folder itself is still there, so its
    // existence is not enough for a window.
    QFile::remove(QDir(other).filePath(QStringLiteral("Autre.kinloom")));
    EXPECT_FALSE(make());
    EXPECT_FALSE(alerts.requests.isEmpty());
}

TEST_F(KLImportWindowTest, ARefusedFileIsSaidInTheAlertAndTheOpenFileStaysAsItWas)
{
    // A father's pointer that is none of the other file's identifiers.
    {
        auto db = KLDatabase::databaseWithPath(QDir(other).filePath(QStringLiteral("Autre.kinloom")));
        ASSERT_TRUE(db->open());
        // The value is one that only the run objects to: make() still gives a window below, and
        // the refusal comes after startImport().
        seed(db, QStringLiteral("UPDATE Individus SET CodePere = -2 WHERE CodeID = 2"));
        db->close();
    }
    const QStringList before = dump(familyConnection());
    auto handle = make();
    ASSERT_TRUE(handle);
    auto &window = static_cast<KLImportKinloomWinController &>(*handle);
    window.open([this](int response) { responses << response; });
    window.startImport();
    ASSERT_TRUE(klWaitFor([&] { return !responses.isEmpty(); }, kPatienceMs));
    EXPECT_EQ(responses, QList<int> { KLModalResponseAbort });
    EXPECT_EQ(ended, 0);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText, QStringLiteral("The family file could not be imported."));
    const QString why = alerts.requests.first().informativeText;
    // The text has to name the file, the table and the column at fault, and to say that the open
    // file is unchanged.
    for (const char *words : { "Autre.kmw", "Individus", "CodePere", "not been changed" })
        EXPECT_TRUE(why.contains(QLatin1String(words))) << why.toStdString();
    EXPECT_EQ(dump(familyConnection()), before);
}

// A file whose very layout the import refuses makes no window, and its
// alert is the import's failure, as a refusal during the run gives it.
TEST_F(KLImportWindowTest, AFileRefusedBeforeItsWindowIsSaidAsTheImportsFailure)
{
    {
        auto db = KLDatabase::databaseWithPath(QDir(other).filePath(QStringLiteral("Autre.kinloom")));
        ASSERT_TRUE(db->open());
        // This identifier is 7 below the largest signed 64-bit integer, 9223372036854775807, so
        // adding more than 7 to it would overflow.
        seed(db, QStringLiteral("UPDATE Individus SET CodeID = 9223372036854775800 WHERE CodeID = 2"));
        db->close();
    }
    const QStringList before = dump(familyConnection());
    EXPECT_FALSE(make());
    // Exactly one alert: the refusal must not be reported a second time by the code that failed to
    // get a window.
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().style, KLAlertRequest::Style::Critical);
    EXPECT_EQ(alerts.requests.first().messageText, QStringLiteral("The family file could not be imported."));
    const QString why = alerts.requests.first().informativeText;
    for (const char *words : { "Autre.kmw", "Individus", "not been changed" })
        EXPECT_TRUE(why.contains(QLatin1String(words))) << why.toStdString();
    EXPECT_EQ(dump(familyConnection()), before);
}

} // namespace
