#include "Imports-Exports/Exports/GEDCOM/Fenetres/KLExportGedcomWinController.h"
#include "Imports-Exports/Exports/Fenetres/KLIndividusAExporterController.h"
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomTestSupport.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLScriptedServices.h"
#include "support/KLWaitFor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

namespace
{
// Expected texts go through the same string table as the window, so the tests hold in whatever
// language is in force.
QString tr(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

class KLExportGedcomWindowTest : public KLExportGedcomFixture
{
protected:
    void SetUp() override
    {
        KLExportGedcomFixture::SetUp();
        KLUserDefaults &d = KLUserDefaults::standardUserDefaults();
        // The settings are written before a test opens its window, because the window takes its
        // initial state from them. Scope 0 starts with the three generation fields disabled, and
        // the non-zero values keep Export enabled until a test enters a 0.
        d.setInteger(0, QStringLiteral("ExpGedToutFichier"));
        d.setInteger(99, QStringLiteral("ExpGedNbGenAsc"));
        d.setInteger(99, QStringLiteral("ExpGedNbGenDesc"));
        d.setInteger(2, QStringLiteral("ExpGedNbCollateraux"));
        d.setInteger(2, QStringLiteral("KLExportGedcomCaracteres"));
    }

    // The callbacks write into members of the fixture, so the window must go before the fixture
    // does. Tests hold it in a local variable, which ends with the test's body.
    std::unique_ptr<KLExportGedcomWinController> openWindow()
    {
        auto window = std::make_unique<KLExportGedcomWinController>(familyDocument());
        window->setBeeper([this] { events << QStringLiteral("beep"); });
        window->open([this](int response) { responses << response; });
        return window;
    }

    KLScriptedAlertService alerts;
    KLScriptedFileChooser chooser;
    KLScriptedDesktopServices desktop;
    QStringList events;
    QList<int> responses;
};
}

TEST_F(KLExportGedcomWindowTest, ScopeEnablesItsGenerationFields)
{
    auto window = openWindow();
    struct Case {
        // Index in the scope list: 0 enables no field, 1 the ascendants, 2 the descendants, 3
        // both. The collaterals go with the ascendants, so 2 leaves them disabled.
        int scope;
        bool asc, desc, collateraux;
    };
    // The window already stands at index 0, and a QComboBox signals no change when it is set to
    // its current index. The first case therefore checks the state as opened, the others the
    // reaction to a change.
    for (const Case &c : { Case { 0, false, false, false }, Case { 1, true, false, true },
             Case { 2, false, true, false }, Case { 3, true, true, true } }) {
        window->popToutLeFichier()->setCurrentIndex(c.scope);
        EXPECT_EQ(window->fieldAsc()->isEnabled(), c.asc) << c.scope;
        EXPECT_EQ(window->fieldDesc()->isEnabled(), c.desc) << c.scope;
        EXPECT_EQ(window->fieldCollateraux()->isEnabled(), c.collateraux) << c.scope;
    }
}

// A 0 in an enabled field holds Export back and says why; the same 0 in a
// field the scope disables, or in the collaterals, does not.
TEST_F(KLExportGedcomWindowTest, ZeroGenerationsStopExportOnlyInAnEnabledField)
{
    auto window = openWindow();
    window->popToutLeFichier()->setCurrentIndex(3);
    window->fieldDesc()->setValue(0);
    EXPECT_FALSE(window->btnExport()->isEnabled());
    EXPECT_EQ(window->labelAttente()->text(), tr("KLLOC_EXPORT_GEDCOM_ATTENTE_DESC"));
    // Called directly, past the disabled button: the method has to check the fields itself and
    // return before it asks for a path.
    window->lanceGedcom();
    EXPECT_TRUE(chooser.requests.isEmpty());

    // The descendants keep their 0, but scope 1 disables that field, so Export comes back and the
    // waiting text is cleared.
    window->popToutLeFichier()->setCurrentIndex(1); // descendants disabled
    window->fieldCollateraux()->setValue(0);
    EXPECT_TRUE(window->btnExport()->isEnabled());
    EXPECT_TRUE(window->labelAttente()->text().isEmpty());
    // An empty list stands for a cancelled dialog. The answer has to be queued before the export
    // starts, since the dialog is asked for during that call.
    chooser.answer(QStringList()); // the save dialog is cancelled
    window->lanceGedcom();
    ASSERT_EQ(chooser.requests.size(), 1);
    EXPECT_TRUE(window->btnExport()->isEnabled());
    EXPECT_FALSE(window->isExporting());
    // Cancelling the dialog does not end the window: no response is sent and it stays ready for
    // another try.
    EXPECT_TRUE(responses.isEmpty());
}

// The save dialog proposes the family file's name with the export text; a
// cancelled dialog keeps the filter, which the next window shows again.
TEST_F(KLExportGedcomWindowTest, FilterComesBackOnReopeningAfterACancelledSaveDialog)
{
    {
        auto window = openWindow();
        KLIndividusAExporterController *filtre = window->individusAExporterController();
        // The values differ from those of a new filter, such as 50 instead of the age 75, so the
        // second window cannot show them by chance. The marked persons are left alone, to check
        // that an untouched option stays on.
        filtre->checkSecondaires()->setChecked(false);
        filtre->checkConfidentiels()->setChecked(false);
        filtre->checkMoinsDeXAns()->setChecked(false);
        filtre->fieldAge()->setValue(50);
        filtre->popConfidentiels()->setCurrentIndex(2);
        EXPECT_TRUE(window->labelConfidentialite()->text().contains(
            tr("KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_EXCLUS")));
        chooser.answer(QStringList());
        // This call stores the filter, even though the dialog is then cancelled. The block closes
        // the first window before the second one opens, so the values can only have come from
        // storage.
        window->lanceGedcom();
        ASSERT_EQ(chooser.requests.size(), 1);
        EXPECT_EQ(chooser.requests[0].fileName, QStringLiteral("Famille") + tr("KLLOC_EXPORT") + ".ged");
    }
    auto again = openWindow();
    const KLIndividusAExporter &f = again->individusAExporterController()->individusAExporter();
    EXPECT_FALSE(f.withIndiSecondaires);
    EXPECT_TRUE(f.withIndiMarques);
    EXPECT_FALSE(f.withIndiConfidentiels);
    EXPECT_FALSE(f.withMoinsDeXAns);
    EXPECT_EQ(f.ageMoinsDeXAns, 50);
    EXPECT_EQ(f.parametreIndiConfidentiels, 2);
    // Checks the control as well as the value, since a filter could be loaded without being shown.
    EXPECT_FALSE(again->individusAExporterController()->checkSecondaires()->isChecked());
}

TEST_F(KLExportGedcomWindowTest, ExportWritesRevealsAndEndsAfterTheFinalAlert)
{
    auto window = openWindow();
    const QString path = outDir + QStringLiteral("/out.ged");
    chooser.answer(path);
    window->lanceGedcom();
    // The call returns while the export is still running, so the busy state can be seen before the
    // event loop turns.
    EXPECT_TRUE(window->isExporting());
    EXPECT_FALSE(window->btnExport()->isEnabled());
    // The response is the last step, after the final alert. Once it is there, the file, the
    // revealed path and the alerts can be checked without further waiting.
    ASSERT_TRUE(klWaitFor([&] { return !responses.isEmpty(); }));
    EXPECT_EQ(responses, QList<int> { KLModalResponseStop });
    EXPECT_TRUE(QFileInfo(path).size() > 0);
    EXPECT_TRUE(readFile(path).startsWith("0 HEAD"));
    EXPECT_EQ(desktop.revealedPaths, QStringList { path });
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].messageText, tr("KLLOC_EXPORT_GEDCOM"));
    EXPECT_EQ(alerts.requests[0].informativeText, tr("KLLOC_EXPORT_GEDCOM_OPERATION"));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(window->progressIndicator()->isVisible());
}

// A text the chosen set cannot hold: a beep, the encoding alert, then the
// final alert.
TEST_F(KLExportGedcomWindowTest, FallBackToUtf8BeepsAndShowsTwoAlertsInOrder)
{
    // The fixture's family holds characters that no 8-bit set has.
    auto window = openWindow();
    window->matrixCaracteres()->button(1)->click();
    // The choice is saved by the click itself and does not wait for an export.
    EXPECT_EQ(
        KLUserDefaults::standardUserDefaults().integerForKey(QStringLiteral("KLExportGedcomCaracteres")), 1);
    chooser.answer(outDir + QStringLiteral("/ansi.ged"));
    window->lanceGedcom();
    ASSERT_TRUE(klWaitFor([&] { return !responses.isEmpty(); }));
    EXPECT_EQ(events, QStringList { QStringLiteral("beep") });
    ASSERT_EQ(alerts.requests.size(), 2);
    EXPECT_EQ(alerts.requests[0].messageText, tr("KLLOC_EXPORT_GEDCOM"));
    // Only the end is compared, because other text stands before the sentence on the encoding. The
    // general closing alert has to come second.
    EXPECT_TRUE(alerts.requests[0].informativeText.endsWith(tr("KLLOC_EXPORT_GEDCOM_ENCODAGE_UTF8")))
        << alerts.requests[0].informativeText.toStdString();
    EXPECT_EQ(alerts.requests[1].informativeText, tr("KLLOC_EXPORT_GEDCOM_OPERATION"));
}

// Nothing at the chosen path goes before the writer has written its file:
// a folder is refused whole, and a file stays when the run is cancelled.
TEST_F(KLExportGedcomWindowTest, WhatIsAtTheChosenPathSurvivesARefusalOrACancel)
{
    const QString folder = outDir + QStringLiteral("/folder.ged");
    // The subfolder makes the folder non-empty, so its survival shows that nothing was removed to
    // make room for the file.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/keep")));
    auto window = openWindow();
    chooser.answer(folder);
    window->lanceGedcom();
    // The refusal comes within the call, before any run starts, so no wait is needed here.
    EXPECT_FALSE(window->isExporting());
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/keep")));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].style, KLAlertRequest::Style::Critical);
    EXPECT_TRUE(window->btnExport()->isEnabled());

    // A run that cannot write says so and leaves the window idle for another try.
    chooser.answer(outDir + QStringLiteral("/missing/x.ged"));
    window->lanceGedcom();
    // A failed run sends no response, so the wait is for the window to fall idle. Waiting on the
    // responses would run into the time limit.
    ASSERT_TRUE(klWaitFor([&] { return !window->isExporting(); }));
    ASSERT_EQ(alerts.requests.size(), 2);
    EXPECT_EQ(alerts.requests[1].style, KLAlertRequest::Style::Critical);
    EXPECT_TRUE(window->btnExport()->isEnabled());
    EXPECT_TRUE(responses.isEmpty());
    EXPECT_TRUE(desktop.revealedPaths.isEmpty());

    const QString existing = outDir + QStringLiteral("/old.ged");
    writeFile(existing, "old bytes");
    chooser.answer(existing);
    window->lanceGedcom();
    // The cancel must meet a run under way. Without one it would take the path that ends the
    // window at once, and the test would prove nothing about the writer.
    ASSERT_TRUE(window->isExporting());
    window->cancelExportGedcom();
    // The window waits for the writer; it then ends without a final alert.
    ASSERT_TRUE(klWaitFor([&] { return !responses.isEmpty(); }));
    EXPECT_EQ(responses, QList<int> { KLModalResponseStop });
    EXPECT_FALSE(window->isExporting());
    EXPECT_TRUE(desktop.revealedPaths.isEmpty());
    // Still the two alerts of the refusals above: a cancelled run adds neither an error nor the
    // closing message.
    EXPECT_EQ(alerts.requests.size(), 2);
}

TEST_F(KLExportGedcomWindowTest, CancelWithoutARunEndsAtOnce)
{
    auto window = openWindow();
    // With no writer to wait for, the response is there as soon as the click returns, without an
    // event loop.
    window->btnCancel()->click();
    EXPECT_EQ(responses, QList<int> { KLModalResponseStop });
}

// The document's command opens the installed window; the export writes and
// reveals its file, and the window is gone once it has ended.
TEST_F(KLExportGedcomWindowTest, DocumentCommandExportsThroughTheInstalledWindow)
{
    struct Maker : KLExportGedcomControllerMaker {
        // The pointer does not own the window; it becomes null when the window is destroyed, which
        // is how the test sees that it has gone.
        QPointer<KLExportGedcomWinController> made;
        std::unique_ptr<KLExportGedcomController> make(MyDocument &document) override
        {
            auto window = std::make_unique<KLExportGedcomWinController>(document);
            // Noted before the return, which hands the ownership over and leaves nothing here to
            // take the address from.
            made = window.get();
            return window;
        }
    } maker;
    // Declared after the maker it refers to, and so destroyed before it.
    KLInstalledWindowMaker<KLExportGedcomControllerMaker> installed(&maker);
    familyDocument().exportGedcom();
    ASSERT_TRUE(maker.made);
    const QString path = outDir + QStringLiteral("/Famille.ged");
    chooser.answer(path);
    maker.made->btnExport()->click();
    ASSERT_TRUE(klWaitFor([&] { return !maker.made; }));
    EXPECT_EQ(desktop.revealedPaths, QStringList { path });
    // The trailer is the closing record of a GEDCOM file, so its presence shows that the file was
    // written to its end.
    EXPECT_TRUE(readFile(path).contains("0 TRLR"));
    // A second command opens a new window: the first has ended.
    familyDocument().exportGedcom();
    EXPECT_TRUE(maker.made);
}

// Hiding the display choice or the age option changes nothing but the view.
TEST(KLIndividusAExporterView, HiddenFlagsHideTheirControlsOnly)
{
    KLIndividusAExporterController controller;
    KLIndividusAExporter f;
    f.parametreIndiConfidentiels = 3;
    f.parametreIndiConfidentielsIsHidden = true;
    controller.setIndividusAExporter(f);
    // In Qt a widget counts as visible only when its parents are shown too. Without this call the
    // checks for visible controls would fail whatever the flags say.
    controller.view()->show();
    EXPECT_FALSE(controller.popConfidentiels()->isVisible());
    EXPECT_TRUE(controller.checkMoinsDeXAns()->isVisible());
    EXPECT_TRUE(controller.fieldAge()->isVisible());
    // The value 3 is read back although its control is hidden: hiding must not reset it to a
    // default, or an export would use another choice than the one given.
    EXPECT_EQ(controller.individusAExporter().parametreIndiConfidentiels, 3);
    EXPECT_TRUE(controller.checkConfidentiels()->isChecked());

    // The flags are swapped on a view already shown, so the update has to bring back the control
    // hidden before as well as hide the two age controls.
    f.parametreIndiConfidentielsIsHidden = false;
    f.parametreWithMoinsDeXAnsIsHidden = true;
    controller.setIndividusAExporter(f);
    EXPECT_TRUE(controller.popConfidentiels()->isVisible());
    EXPECT_FALSE(controller.fieldAge()->isVisible());
    EXPECT_FALSE(controller.checkMoinsDeXAns()->isVisible());
    EXPECT_EQ(controller.individusAExporter().ageMoinsDeXAns, 75);
}
