// The list print options dialog on the offscreen platform: its first use in
// centimetres, a print opened with the chosen word processor or shown in
// the file browser, the page setup that changes the paper, an export
// without spreadsheet written as plain text, and a run cancelled from its
// Cancel button that keeps the earlier file. Then the program as the
// executable wires it: the list window's Print and Export and the
// individuals palette's batch print menu open the dialog.
#include "Impresssions/Haut niveau - Docs Kinloom/Fenetres/KLOptionsImpressionController.h"

#include "Application/Fenetres/KLMenuFactory.h"
#include "Application/Fenetres/KLProgramServices.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Impresssions/Fenetres/KLMiseEnPageDialog.h"
#include "Listes/Fenetres/KLListesController.h"
#include "Listes/Fenetres/KLListesLayout.h"
#include "Listes/KLListePreferences.h"
#include "Listes/ListeIndividus/KLListeIndividus.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteListeIndisController.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLScriptedServices.h"
#include "support/KLScriptedWarningPresenter.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace
{

// Upper limit, in milliseconds, for the waits of the tests that run the whole program. The tests
// that open the dialog alone use klWaitFor's default limit.
constexpr int kPatienceMs = 60000;

// Expected texts are looked up by key, so most assertions do not depend on the language in force.
// Keys that begin with KLLOC_DOC_ go through locDoc instead.
QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

QString locDoc(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QLatin1String(key));
}

// These paths need not exist: the launcher is replaced in SetUp, so they are only listed, compared
// and recorded. The chooser shows the base name, "writer" for this one.
const QString kWriter = QStringLiteral("/apps/writer.desktop");
const QString kCalc = QStringLiteral("/apps/calc.desktop");

// Holds a list over a small family file, the dialog opened on it and the scripted services that
// record what the dialog does outside itself. A test calls makeList() before open(), since open()
// dereferences both the list and its preferences.
class KLOptionsImpressionControllerTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
        defaults.registerDefaults(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
        // Stored values would hide the registered defaults that the first test expects, such as
        // the margins of 1.5. Only keys that have a registered default are visited.
        for (const QString &key : defaults.registeredDefaults().keys()) {
            if (key.startsWith(QLatin1String("docListe_")))
                defaults.removeObjectForKey(key);
        }
        // With no remembered application, the one the dialog picks comes from what each test puts
        // in applications.
        defaults.removeObjectForKey(QStringLiteral("prefAppliDOCX"));
        defaults.removeObjectForKey(QStringLiteral("prefAppliCSV"));
        // setString takes the value first and the key second.
        defaults.setString(QStringLiteral("Centimeters"), QLatin1String(kKLMeasurementUnitsKey));
        prints = root.filePath(QStringLiteral("Impressions"));
        ASSERT_TRUE(QDir().mkpath(prints));
        // The dialog finds its output folder through this bookmark, whose content is the plain
        // path. Each expected file path in the tests starts with it, so it must be written before
        // a dialog opens.
        writeFile(
            KLVTL_URL::urlDirUserAppSupportBookmarks().toLocalFile() + QStringLiteral("/bookmarkDirDocPrint"),
            prints.toUtf8());
        // The launcher is shared by all dialogs, and setLauncher hands back the one it replaces.
        // This one starts nothing: it records "application path" as one string and reports
        // success.
        previousLauncher = KLOptionsImpressionController::setLauncher(
            [this](const QString &application, const QString &path) {
                launched << application + QLatin1Char(' ') + path;
                return true;
            });
    }
    void TearDown() override
    {
        // The recording launcher captures this fixture, so it must not stay installed once the
        // fixture is gone.
        KLOptionsImpressionController::setLauncher(previousLauncher);
        liste.reset();
        // The user defaults outlive the test, so the unit set in SetUp is taken out again.
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QLatin1String(kKLMeasurementUnitsKey));
        KLShippedFamilyFileFixture::TearDown();
    }

    // The individuals list of a file of two persons, searched.
    void makeList()
    {
        // A failed ASSERT only leaves makeList itself, which is why the tests call it inside
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(createFamilyDocument());
        const qint64 jean = klNewPerson(familyDocument(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        KLIndividu person(jean, &familyDocument());
        ASSERT_TRUE(person.setBNomSave(QStringLiteral("Martin")).ok());
        klNewPerson(familyDocument(), QStringLiteral("Louise"), KLIndividu::kSexeFeminin);
        prefs = KLListePreferences::create(
            nullptr, QUrl::fromLocalFile(QStringLiteral("/presets/Standard.kdx")), 1, 1);
        prefs->setIndividusAExporter(std::make_shared<KLIndividusAExporter>());
        liste = KLListe::create<KLListeIndividus>(&familyDocument(), 0);
        // The filters are set from the preferences before the search, which then runs with those
        // same preferences.
        liste->initialiseFiltresWithPreferences(*prefs);
        ASSERT_TRUE(liste->executeRecherche({}, *prefs).ok());
    }

    // The dialog of the mode over the list, shown; its end code once closed.
    KLOptionsImpressionController *open(bool print)
    {
        // "Liste" serves twice: it fills the title field and it is the base name of the written
        // file. The assignment builds the new dialog before it destroys the previous one, so a
        // test that opens a second dialog resets the first beforehand.
        dialog = std::make_unique<KLOptionsImpressionController>(familyDocument(), *liste, *prefs,
            QStringLiteral("Liste"), QStringList { QStringLiteral("3-60"), QStringLiteral("4-40") },
            print ? KLOptionsImpressionController::Mode::Imprimer
                  : KLOptionsImpressionController::Mode::Exporter);
        // The code is 1 once a document was written, even if nothing could show it, and 0 after a
        // failed or cancelled run.
        dialog->open([this](int code) { ended = code; });
        // EXPECT is used because ASSERT needs a function that returns void. The pointer returned
        // below stays owned by the dialog member, so it can still be read after the dialog has
        // closed.
        EXPECT_TRUE(klWaitFor([this] { return dialog->window()->isVisible(); }));
        return dialog.get();
    }

    QString prints;
    // Maps a file extension to the applications offered for it. Left empty, a print falls back to
    // "finder" and an export to "txt".
    KLScriptedOpenWithApplications applications;
    // Records the URLs opened and the paths revealed in the file browser. Setting succeeds to
    // false makes a request fail while still recording it.
    KLScriptedDesktopServices desktop;
    KLScriptedWarningPresenter notices;
    QStringList launched;
    KLOptionsImpressionController::Launcher previousLauncher;
    std::unique_ptr<KLListePreferences> prefs;
    std::unique_ptr<KLListeIndividus> liste;
    std::unique_ptr<KLOptionsImpressionController> dialog;
    // -1 means that no end code has arrived, which keeps an open dialog distinct from a cancelled
    // one (0) and a completed one (1).
    int ended = -1;
};

TEST_F(KLOptionsImpressionControllerTest, AFirstPrintInCentimetresOpensItsDocxWithTheChosenWordProcessor)
{
    ASSERT_NO_FATAL_FAILURE(makeList());
    applications.byExtension = { { QStringLiteral("docx"), { kWriter } } };
    KLOptionsImpressionController *d = open(true);
    EXPECT_EQ(d->window()->windowTitle(), loc("KLLOC_IMPRESSION_TITLE"));
    EXPECT_EQ(d->window()->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(d->exportBtn()->text(), loc("KLLOC_IMPRESSION_EDITER"));
    EXPECT_EQ(d->boxMarges()->title(), locDoc("KLLOC_DOC_BOX_MARGES_CM"));
    // The margins come from the registered defaults, as SetUp removed the stored ones.
    for (const int side : { 0, 1, 2, 3 })
        EXPECT_DOUBLE_EQ(d->txtMarge(side)->value(), 1.5);
    EXPECT_TRUE(d->lblInfosPapier()->text().startsWith(QStringLiteral("A4 ")));
    EXPECT_TRUE(d->lblInfosPapier()->text().endsWith(locDoc("KLLOC_DOC_PAPER_PORTRAIT")));
    EXPECT_TRUE(d->chkTitre()->isChecked() && d->chkDate()->isChecked() && d->chkNumPage()->isChecked());
    EXPECT_EQ(d->txtTitre()->text(), QStringLiteral("Liste"));
    EXPECT_EQ(d->cmbFontName()->currentData().toString(), QStringLiteral("Arial Narrow"));
    EXPECT_EQ(d->cmbFontSize()->currentText(), QStringLiteral("10"));
    EXPECT_EQ(d->pathAppli(), kWriter);
    // isVisibleTo asks whether the widget would show with its window, so it tests the dialog's own
    // choice to hide or show it.
    EXPECT_TRUE(d->cmbAppli()->isVisibleTo(d->window()));
    EXPECT_EQ(d->cmbAppli()->text(), QStringLiteral("writer"));
    EXPECT_TRUE(QFileInfo(d->sampleFile()).isFile());
    // The sample goes to the temporary folder, apart from the folder that receives the printed
    // document.
    EXPECT_TRUE(d->sampleFile().startsWith(KLVTL_URL::folderTemporary()));

    // Unticking the title disables its field and is stored as false below, yet the file is still
    // named after "Liste".
    d->chkTitre()->click();
    EXPECT_FALSE(d->txtTitre()->isEnabled());
    d->txtMarge(KLOptionsImpressionController::Top)->setValue(2.0);
    // The whole run takes place inside this click, so the checks that follow need no wait.
    QTest::mouseClick(d->exportBtn(), Qt::LeftButton);
    const QString written = prints + QStringLiteral("/Liste.docx");
    EXPECT_TRUE(QFileInfo(written).isFile());
    // Comparing the whole list also proves that the document was launched once only.
    EXPECT_EQ(launched, QStringList { kWriter + QLatin1Char(' ') + written });
    EXPECT_TRUE(desktop.openedUrls.isEmpty());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(d->isClosed());
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    EXPECT_FLOAT_EQ(defaults.floatForKey(QStringLiteral("docListe_margeTop_Cm")), 2.0f);
    EXPECT_FALSE(defaults.boolForKey(QStringLiteral("docListe_chkTitre")));
    // The application is remembered although the user never touched the chooser: it was the one
    // proposed.
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("prefAppliDOCX")), kWriter);
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(KLOptionsImpressionControllerTest, ThePageSetupTurnsThePaperAndAPrintWithoutWordProcessorIsShown)
{
    ASSERT_NO_FATAL_FAILURE(makeList());
    // Stored before the dialog opens, because the font list is filled from it at that point.
    KLUserDefaults::standardUserDefaults().setString(
        QStringLiteral("Remembered Font"), QStringLiteral("docListe_fontName"));
    KLOptionsImpressionController *d = open(true);
    // No word processor: no chooser, the file browser shows the file.
    EXPECT_FALSE(d->viewFormat()->isVisibleTo(d->window()));
    // "finder" is the value that stands for showing the file in the file browser rather than
    // opening it.
    EXPECT_EQ(d->pathAppli(), QStringLiteral("finder"));
    // A font missing here stays chosen, marked.
    EXPECT_EQ(d->cmbFontName()->currentData().toString(), QStringLiteral("Remembered Font"));
    // Only the displayed text carries the mark. The item's data keeps the bare name, and that is
    // what is saved again after the print.
    EXPECT_EQ(d->cmbFontName()->currentText(),
        loc("KLLOC_IMPRESSION_POLICE_ABSENTE").arg(QStringLiteral("Remembered Font")));

    QTest::mouseClick(d->btnMiseEnPage(), Qt::LeftButton);
    // The page setup is a child of the dialog's window and does not block: the click returns while
    // it is still open, which lets the test drive it. QPointer turns null if the setup is deleted.
    QPointer<KLMiseEnPageDialog> setup = d->window()->findChild<KLMiseEnPageDialog *>();
    ASSERT_TRUE(setup);
    EXPECT_TRUE(setup->isVisible());
    setup->cmbPapier()->setCurrentIndex(setup->cmbPapier()->findText(QPageSize::name(QPageSize::A5)));
    // Index 1 is landscape, and the same 1 is stored as the orientation.
    setup->cmbOrientation()->setCurrentIndex(1);
    setup->accept();
    EXPECT_TRUE(d->lblInfosPapier()->text().startsWith(QStringLiteral("A5 ")));
    EXPECT_TRUE(d->lblInfosPapier()->text().endsWith(locDoc("KLLOC_DOC_PAPER_PAYSAGE")));

    QTest::mouseClick(d->exportBtn(), Qt::LeftButton);
    const QString written = prints + QStringLiteral("/Liste.docx");
    EXPECT_EQ(desktop.revealedPaths, QStringList { written });
    EXPECT_TRUE(launched.isEmpty());
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    EXPECT_EQ(defaults.integerForKey(QStringLiteral("docListe_orientation")), 1);
    // The size is kept in points and in portrait order, whatever the key's ending suggests: A5 is
    // 148 x 210 mm, and 148 / 25.4 * 72 gives 419.5, rounded to 420. Landscape is carried by the
    // orientation alone, so width and height are not swapped.
    EXPECT_EQ(defaults.integerForKey(QStringLiteral("docListe_paperWidth_Cm")), 420);
    EXPECT_EQ(defaults.integerForKey(QStringLiteral("docListe_paperHeight_Cm")), 595);
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("docListe_fontName")), QStringLiteral("Remembered Font"));

    // Opened again, the landscape paper is back.
    dialog.reset();
    // This is a new object, so the paper it shows can only come from the settings stored by the
    // first print.
    d = open(true);
    EXPECT_TRUE(d->lblInfosPapier()->text().startsWith(QStringLiteral("A5 ")));
    EXPECT_TRUE(d->lblInfosPapier()->text().endsWith(locDoc("KLLOC_DOC_PAPER_PAYSAGE")));
}

TEST_F(KLOptionsImpressionControllerTest, AnExportWithoutSpreadsheetIsPlainTextOpenedByTheDefaultApplication)
{
    ASSERT_NO_FATAL_FAILURE(makeList());
    KLOptionsImpressionController *d = open(false);
    EXPECT_EQ(d->window()->windowTitle(), loc("KLLOC_IMPRESSION_TITRE_EXPORT"));
    EXPECT_FALSE(d->viewOptions()->isVisibleTo(d->window()));
    EXPECT_FALSE(d->cmbAppli()->isVisibleTo(d->window()));
    // A label takes the place of the chooser to say that there is no spreadsheet.
    EXPECT_TRUE(d->lblAppli()->isVisibleTo(d->window()));
    EXPECT_EQ(d->lblAppli()->text(), locDoc("KLLOC_DOC_PAS_TABLEUR"));
    EXPECT_EQ(d->pathAppli(), QStringLiteral("txt"));

    QTest::mouseClick(d->exportBtn(), Qt::LeftButton);
    const QString written = prints + QStringLiteral("/Liste.txt");
    ASSERT_TRUE(QFileInfo(written).isFile());
    // The tab is what separates the columns in the plain text form.
    EXPECT_TRUE(readFile(written).contains('\t'));
    // The text file goes to the desktop service as a URL, not to the launcher, since no
    // application was chosen.
    EXPECT_EQ(desktop.openedUrls, QList<QUrl> { QUrl::fromLocalFile(written) });
    EXPECT_EQ(ended, 1);
    // The print settings are not an export's to change.
    EXPECT_FALSE(
        KLUserDefaults::standardUserDefaults().hasStoredValueForKey(QStringLiteral("docListe_orientation")));
}

// Every name the list could take in the print folder is a folder: the
// run fails, its alert says where, and nothing opens.
TEST_F(KLOptionsImpressionControllerTest, AFailedRunAlertsWithThePathItTriedAndOpensNothing)
{
    ASSERT_NO_FATAL_FAILURE(makeList());
    ASSERT_TRUE(QDir().mkpath(prints + QStringLiteral("/Liste.txt")));
    // After the plain name the run tries numbered ones, starting at 3 and ending at 100. The
    // number 2 is not tried: "Liste 2.txt" is left free here, and the run would succeed if it
    // were.
    for (int n = 3; n <= 100; ++n)
        ASSERT_TRUE(QDir().mkpath(prints + QStringLiteral("/Liste %1.txt").arg(n)));
    KLOptionsImpressionController *d = open(false);
    QTest::mouseClick(d->exportBtn(), Qt::LeftButton);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText, loc("KLLOC_IMPRESSION_ECHEC"));
    // The alert names the last path tried, hence the number 100.
    EXPECT_EQ(alerts.requests.first().informativeText, prints + QStringLiteral("/Liste 100.txt"));
    EXPECT_TRUE(desktop.openedUrls.isEmpty());
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(d->isClosed());
}

// A print that nothing can show: the notice has said which file it is and
// in which folder, and the alert says that nothing showed it, and where it is.
TEST_F(KLOptionsImpressionControllerTest, APrintThatNothingShowsSaysWhereTheDocumentIs)
{
    // The texts below are written out in English, so the language is fixed for the length of this
    // test, before the dialog is built.
    const KLScopedLanguage language(QStringLiteral("en"));
    ASSERT_NO_FATAL_FAILURE(makeList());
    // The reveal is still attempted and recorded, but reports failure.
    desktop.succeeds = false;
    KLOptionsImpressionController *d = open(true);
    EXPECT_EQ(d->pathAppli(), QStringLiteral("finder"));
    QTest::mouseClick(d->exportBtn(), Qt::LeftButton);
    const QString written = prints + QStringLiteral("/Liste.docx");
    EXPECT_EQ(desktop.revealedPaths, QStringList { written });
    ASSERT_EQ(notices.warnings.size(), 1);
    EXPECT_EQ(notices.warnings[0].message,
        QStringLiteral("The document is ready: it will be shown in the file manager.\n"
                       "“Liste.docx” is in the folder %1.")
            .arg(prints));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].messageText, QStringLiteral("Nothing could open “Liste.docx”."));
    EXPECT_EQ(alerts.requests[0].informativeText,
        QStringLiteral("No application of this computer opens it. You will find it here: %1").arg(prints));
    // The document was written, so the run counts as completed even though nothing showed it.
    EXPECT_EQ(ended, 1);
}

// Cancelled from its button as soon as the rows begin, in either back end:
// the click reaches the dialog when the run next lets events through, and
// the run stops there.
TEST_F(KLOptionsImpressionControllerTest, ACancelDuringTheRunKeepsTheEarlierFileAndOpensNothing)
{
    ASSERT_NO_FATAL_FAILURE(makeList());
    // Both kinds are offered at once, so the application found below depends on the dialog's mode.
    applications.byExtension
        = { { QStringLiteral("csv"), { kCalc } }, { QStringLiteral("docx"), { kWriter } } };
    for (const bool print : { false, true }) {
        SCOPED_TRACE(print ? "print" : "export");
        // With a spreadsheet available an export is written as csv, not as the txt of the earlier
        // tests.
        const QString earlier
            = prints + (print ? QStringLiteral("/Liste.docx") : QStringLiteral("/Liste.csv"));
        writeFile(earlier, "earlier");
        // Without this, the 0 left by the first pass would satisfy the check of the second.
        ended = -1;
        KLOptionsImpressionController *d = open(print);
        EXPECT_EQ(d->pathAppli(), print ? kWriter : kCalc);
        QStringList seen;
        // The slot refers to seen, a local of this pass, so the dialog is reset before the pass
        // ends. Progress may be signalled several times; only the first signal records the state
        // and plans a click.
        QObject::connect(d, &KLOptionsImpressionController::runProgressed, d, [&seen, d] {
            if (!seen.isEmpty())
                return;
            // The flags print as 0 or 1. During a run the Export button and the options view are
            // hidden, while Cancel is enabled and the progress bar shows.
            seen << QStringLiteral("export %1, view %2, cancel %3, progress %4")
                        .arg(d->exportBtn()->isVisible())
                        .arg(d->viewBeforePrint()->isVisible())
                        .arg(d->cancelBtn()->isEnabled())
                        .arg(d->progress()->isVisible());
            // The click is queued rather than made here, so it arrives through the event loop like
            // a user's and not from inside the progress signal.
            QTimer::singleShot(0, d->cancelBtn(), [d] { QTest::mouseClick(d->cancelBtn(), Qt::LeftButton); });
        });
        QTest::mouseClick(d->exportBtn(), Qt::LeftButton);
        EXPECT_EQ(seen, QStringList { QStringLiteral("export 0, view 0, cancel 1, progress 1") });
        EXPECT_TRUE(d->isCancelEvent());
        EXPECT_EQ(readFile(earlier), QByteArray("earlier"));
        EXPECT_EQ(ended, 0);
        EXPECT_TRUE(d->isClosed());
        dialog.reset();
    }
    // These lists gather both passes, so a single check after the loop covers print and export.
    EXPECT_TRUE(launched.isEmpty());
    EXPECT_TRUE(desktop.openedUrls.isEmpty());
    EXPECT_TRUE(desktop.revealedPaths.isEmpty());
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_TRUE(notices.warnings.isEmpty());
}

// --- In the program -----------------------------------------------------------------------------

class KLOptionsImpressionProgramTest : public KLOptionsImpressionControllerTest
{
protected:
    void TearDown() override
    {
        // The program goes first, while the launcher and defaults set up by the base fixture are
        // still in place.
        program.reset();
        KLOptionsImpressionControllerTest::TearDown();
    }

    // The program on a file of two persons, its main window shown.
    KLWindow *start()
    {
        EXPECT_TRUE(createFamilyDocument());
        const qint64 jean = klNewPerson(familyDocument(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        KLIndividu person(jean, &familyDocument());
        EXPECT_TRUE(person.setBNomSave(QStringLiteral("Martin")).ok());
        klNewPerson(familyDocument(), QStringLiteral("Louise"), KLIndividu::kSexeFeminin);
        // Marks the document as changed before it is saved, as the persons must be in the package
        // that the program reads.
        familyDocument().updateChangeCount(MyDocument::ChangeKind::Done);
        EXPECT_TRUE(familyDocument().saveFiler());
        // The fixture's own document is closed so that the program opens the saved package by
        // itself.
        familyDocument().close();
        KLProgramServices::Options options;
        options.platformServices = false;
        options.windowsWithoutDelays = true;
        program = std::make_unique<KLProgramServices>(options);
        bool launchedProgram = false;
        program->launch({ packagePath(QStringLiteral("Famille")) }, [&] { launchedProgram = true; });
        KLWindow *main = nullptr;
        // Being launched is not enough: the wait also needs exactly one open document, its main
        // window built, and that window visible. The document member is set along the way for the
        // test to check.
        klWaitFor(
            [&] {
                const QList<MyDocument *> open = program->controller().documents().documents();
                if (!launchedProgram || open.size() != 1 || !open.first()->mainWindowBuilt())
                    return false;
                document = open.first();
                // The cast gives null for a document window that is not a KLWindowController, and
                // the wait then goes on.
                auto *controller = dynamic_cast<KLWindowController *>(document->documentWindow());
                main = controller ? controller->window() : nullptr;
                return main && main->isVisible();
            },
            kPatienceMs);
        return main;
    }

    // The list windows shown, oldest first.
    static QList<KLListesController *> listWindows()
    {
        QList<KLListesController *> found;
        for (KLWindowController *controller : KLWindowController::openControllers()) {
            // qobject_cast gives null for controllers of other kinds, and hidden list windows are
            // left out, so the size of the result can be compared with the number of windows on
            // screen.
            if (auto *liste = qobject_cast<KLListesController *>(controller);
                liste && liste->window() && liste->window()->isVisible())
                found << liste;
        }
        return found;
    }

    // The options dialog the action opens, in its mode, cancelled again.
    void opensTheDialog(QAction *action, bool print)
    {
        ASSERT_TRUE(action && action->isEnabled());
        action->trigger();
        KLOptionsImpressionController *shown = nullptr;
        // The dialog belongs to the program, so it is looked for among the open controllers
        // instead of being returned by the action.
        ASSERT_TRUE(klWaitFor(
            [&] {
                for (KLWindowController *controller : KLWindowController::openControllers()) {
                    if (auto *found = qobject_cast<KLOptionsImpressionController *>(controller);
                        found && found->window()->isVisible())
                        shown = found;
                }
                return shown != nullptr;
            },
            kPatienceMs));
        EXPECT_EQ(shown->modePrint(), print);
        EXPECT_EQ(shown->window()->windowModality(), Qt::ApplicationModal);
        // Cancelled before any run, which closes the dialog at once. As it is application modal,
        // it must be gone before the next command is tried.
        QTest::mouseClick(shown->cancelBtn(), Qt::LeftButton);
        EXPECT_TRUE(shown->isClosed());
        // A command that is not built yet would raise an alert with this text, so none of the
        // alerts received may carry it. They are then cleared so that the next command is judged
        // on its own.
        const QString underDevelopment = loc("KL_LOC_DEV_EN_COURS");
        for (const KLAlertRequest &request : alerts.requests)
            EXPECT_NE(request.informativeText, underDevelopment) << qPrintable(request.messageText);
        alerts.requests.clear();
    }

    std::unique_ptr<KLProgramServices> program;
    // Points at the document the program opened and is not owned here; start() sets it.
    MyDocument *document = nullptr;
};

TEST_F(KLOptionsImpressionProgramTest, TheListWindowsPrintAndExportAndThePalettesBatchPrintOpenTheDialog)
{
    KLWindow *main = start();
    ASSERT_TRUE(main && document);
    QAction *command = KLMenuFactory::current()->actions().action(QStringLiteral("showListeIndividus"));
    ASSERT_TRUE(command);
    // The command may carry a submenu of presets. In that case the first entry that is not a
    // separator is triggered, otherwise the command itself.
    QAction *preset = command;
    if (QMenu *presets = command->menu()) {
        for (QAction *item : presets->actions()) {
            if (!item->isSeparator()) {
                preset = item;
                break;
            }
        }
    }
    preset->trigger();
    ASSERT_TRUE(klWaitFor([] { return listWindows().size() == 1; }, kPatienceMs));
    // A reference into the first list window, which stays open while the four commands are tried
    // in turn.
    const KLListesLayout &layout = listWindows().first()->layout();
    struct Case {
        const char *name;
        QAction *action;
        bool print;
    };
    for (const Case &c :
        { Case { "tbPrint", layout.tbPrint, true }, Case { "menuItemPrint", layout.menuItemPrint, true },
            Case { "tbExport", layout.tbExport, false },
            Case { "menuItemExport", layout.menuItemExport, false } }) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(opensTheDialog(c.action, c.print));
    }

    // The palette's batch print: a list window of the listed persons, whose
    // Print opens the dialog too.
    auto *palette = main->findChild<KLPaletteListeIndisController *>();
    ASSERT_TRUE(palette);
    // The batch print works on the persons the palette lists, so both must have arrived before it
    // is triggered.
    ASSERT_TRUE(klWaitFor([&] { return palette->arrayCodesIndi().size() == 2; }, kPatienceMs));
    QMenu *imprimer = nullptr;
    // The submenu is found by its translated text, as its action is not reached by name here.
    for (QAction *item : palette->menuTraitementParLot()->actions()) {
        if (item->menu() && item->text() == loc("KLLOC_PALETTESINDIVIDU_IMPRIMER"))
            imprimer = item->menu();
    }
    ASSERT_TRUE(imprimer && !imprimer->actions().isEmpty());
    imprimer->actions().first()->trigger();
    // The first list window is still open, so the new one makes two, and the newest is the last.
    ASSERT_TRUE(klWaitFor([] { return listWindows().size() == 2; }, kPatienceMs));
    ASSERT_NO_FATAL_FAILURE(opensTheDialog(listWindows().last()->layout().tbPrint, true));
}

} // namespace
