// The windows of the publishing exchange, offscreen: the export window's
// scope, its export and cancel, the filter it keeps; the search window's
// label and its search.
#include "Imports-Exports/Exports/QZ/Fenetres/KLExportQZWinController.h"
#include "Imports-Exports/Exports/QZ/Fenetres/KLRechercherQZWinController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Imports-Exports/Exports/Fenetres/KLIndividusAExporterController.h"
#include "Imports-Exports/Exports/QZ/KLExportQZTestSupport.h"
#include "Imports-Exports/Exports/QZ/KLQZCommande.h"
#include "MainDocument/KLIndiNavigation.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"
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

KLUserDefaults &defaults()
{
    return KLUserDefaults::standardUserDefaults();
}

// Each test gets a family of two men sharing one surname, and a launcher that only records the
// command file it is given, so no other program is started. The fixture must outlive the windows
// it opens, because both the launcher and the end callback capture it.
class KLExportQZWindowTest : public KLExportQZFixture
{
protected:
    void SetUp() override
    {
        KLExportQZFixture::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function only, so without this
        // check the seeding would go on with no usable document.
        if (HasFatalFailure())
            return;
        seed(QStringLiteral(R"SQL(
INSERT INTO Noms (CodeID, Nom, NomTri) VALUES (10, 'MORVAN', 'MORVAN	MORVAN');
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe) VALUES (1, 10, 'Pierre', 109), (2, 10, 'Paul', 109);
)SQL"));
        for (const char *k : { "ExpQZToutFichier" })
            defaults().setInteger(0, QLatin1String(k));
        // 99 generations each way, so that neither field holds the zero that blocks an export
        // unless a test puts it there.
        defaults().setInteger(99, QStringLiteral("ExpQZNbGenAsc"));
        defaults().setInteger(99, QStringLiteral("ExpQZNbGenDesc"));
        // setLauncher hands back the launcher it replaces, which TearDown needs. Returning true
        // reports that the launch succeeded.
        previousLauncher = KLQZCommande::setLauncher([this](const QString &, const QString &file) {
            launched << file;
            return true;
        });
        // Several tests take the presence or absence of this file as their result, so one left by
        // an earlier test has to go first. This removes a file, not a folder.
        QFile::remove(scriptInAppFolder());
    }
    void TearDown() override
    {
        // The recording launcher holds a pointer to this fixture and must not stay installed after
        // it.
        KLQZCommande::setLauncher(std::move(previousLauncher));
        KLExportQZFixture::TearDown();
    }
    static QString scriptInAppFolder() { return KLQZCommande::dossier() + QStringLiteral("/Famille.sql"); }

    std::unique_ptr<KLExportQZWinController> openWindow()
    {
        auto window = std::make_unique<KLExportQZWinController>(familyDocument());
        // The callback notes each end of a window. An empty list therefore means that the window
        // is still open or that its engine is still at work.
        window->open([this](int response) { responses << response; });
        return window;
    }

    QStringList launched;
    QList<int> responses;
    KLQZCommande::Launcher previousLauncher;
};

} // namespace

TEST_F(KLExportQZWindowTest, ScopeEnablesItsGenerationControls)
{
    auto window = openWindow();
    struct Case {
        int scope;
        bool asc, desc, collateraux;
    };
    // Scope 1 opens the ancestor field, 2 the descendant field and 3 both. The collateral field
    // goes with the ancestors: it is enabled for 1 and 3, and disabled for 2.
    for (const Case &c : { Case { 0, false, false, false }, Case { 1, true, false, true },
             Case { 2, false, true, false }, Case { 3, true, true, true } }) {
        SCOPED_TRACE(c.scope);
        window->popToutLeFichier()->setCurrentIndex(c.scope);
        EXPECT_EQ(window->popValue(), c.scope);
        EXPECT_EQ(window->fieldAsc()->isEnabled(), c.asc);
        EXPECT_EQ(window->fieldDesc()->isEnabled(), c.desc);
        EXPECT_EQ(window->fieldCollateraux()->isEnabled(), c.collateraux);
    }
    EXPECT_EQ(window->fieldAsc()->toolTip(),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_TOOLTIP_GENERATION_ASC")));
}

TEST_F(KLExportQZWindowTest, ZeroInTheAncestorFieldDoesNothing)
{
    auto window = openWindow();
    window->fieldAsc()->setValue(0);
    // The click must be refused before anything starts: no engine runs, the button stays usable,
    // the window does not end and no script appears.
    window->btnExport()->click();
    EXPECT_FALSE(window->isExporting());
    EXPECT_TRUE(window->btnExport()->isEnabled());
    EXPECT_TRUE(responses.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(scriptInAppFolder()));
}

TEST_F(KLExportQZWindowTest, AnExportEndsWithItsMessageThenTheCommandFileAndKeepsTheFilter)
{
    {
        // A cancelled window keeps nothing of its filter.
        auto window = openWindow();
        window->individusAExporterController()->checkSecondaires()->setChecked(false);
        window->btnCancel()->click();
        // A finished export ends with this same response, so the response alone does not tell the
        // two apart. The stored filter and the missing script do.
        EXPECT_EQ(responses, QList<int> { KLModalResponseStop });
        EXPECT_TRUE(defaults().boolForKey(QStringLiteral("ExpQZIndisSecond")));
        EXPECT_FALSE(QFileInfo::exists(scriptInAppFolder()));
    }
    // The first window's response would otherwise satisfy the wait below at once, before the
    // export had ended.
    responses.clear();
    auto window = openWindow();
    EXPECT_TRUE(window->individusAExporterController()->checkSecondaires()->isChecked());
    window->individusAExporterController()->checkSecondaires()->setChecked(false);
    window->individusAExporterController()->popConfidentiels()->setCurrentIndex(2);
    window->btnExport()->click();
    // The button goes off within the click itself, before the event loop runs again, so a second
    // click cannot start another export.
    EXPECT_FALSE(window->btnExport()->isEnabled());
    // The export ends after the click has returned, so its result has to be waited for. ASSERT
    // stops the test here, since the lines below index into lists that only a finished export
    // fills.
    ASSERT_TRUE(klWaitFor([&] { return !responses.isEmpty(); }, 60000));
    EXPECT_EQ(responses, QList<int> { KLModalResponseStop });
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.at(0).messageText,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_EXPORT_QZ")));
    EXPECT_TRUE(QFileInfo::exists(scriptInAppFolder()));
    ASSERT_EQ(launched, QStringList { KLQZCommande::cheminFichier() });
    // The command file gives the script by its bare name, not its path, followed directly by the
    // line for the original file.
    EXPECT_TRUE(readFile(launched.at(0)).contains("CheminFichier=Famille.sql\nCheminFichierOriginal="));
    EXPECT_FALSE(window->isAnimating());

    // The next window finds the filter it exported with.
    EXPECT_FALSE(defaults().boolForKey(QStringLiteral("ExpQZIndisSecond")));
    // The popup's index is stored as it is: 2 chosen, 2 kept, and 2 shown again by the next
    // window.
    EXPECT_EQ(defaults().integerForKey(QStringLiteral("ExpQZIndisConfidentielsPopup")), 2);
    auto next = openWindow();
    EXPECT_FALSE(next->individusAExporterController()->checkSecondaires()->isChecked());
    EXPECT_EQ(next->individusAExporterController()->popConfidentiels()->currentIndex(), 2);
}

TEST_F(KLExportQZWindowTest, CancelStopsTheAnimationAtOnceAndTheWindowEndsOnceTheEngineHas)
{
    auto window = openWindow();
    window->btnExport()->click();
    // Called by hand so that the animation is running before the cancel, whatever the engine has
    // reported so far. -2 is also the first value the engine reports in a run.
    window->progress(-2);
    EXPECT_TRUE(window->isAnimating());
    window->btnCancel()->click();
    EXPECT_FALSE(window->isAnimating());
    // Cancel only asks the engine to stop. The window may not end before the engine has, so the
    // response comes later than the click.
    ASSERT_TRUE(klWaitFor([&] { return !responses.isEmpty(); }, 60000));
    EXPECT_EQ(responses, QList<int> { KLModalResponseStop });
    // Progress still reported by the engine between the cancel and its end must not start the
    // animation again.
    EXPECT_FALSE(window->isAnimating());
    // No end message, no command file.
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_TRUE(launched.isEmpty());
}

TEST_F(KLExportQZWindowTest, AFailedWriteAlertsWithoutEndMessageOrCommandFile)
{
    // The script's place is a folder: the save file cannot be made.
    ASSERT_TRUE(QDir().mkpath(scriptInAppFolder()));
    auto window = openWindow();
    window->btnExport()->click();
    ASSERT_TRUE(klWaitFor([&] { return !responses.isEmpty(); }, 60000));
    // One alert exactly: the failure takes the place of the end message rather than being added to
    // it.
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.at(0).messageText,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_EXPORT_QZ_ECHEC")));
    EXPECT_TRUE(launched.isEmpty());
    // The removal in SetUp does not delete folders, so this one would make the exports of later
    // tests fail too.
    QDir(scriptInAppFolder()).removeRecursively();
}

class KLRechercherQZWindowTest : public KLExportQZWindowTest
{
};

TEST_F(KLRechercherQZWindowTest, TheLabelShowsTheCentrePersonWithItsSosaNumberWhenItHasOne)
{
    familyDocument().navigation()->loadPCWithCodeID(2, false);
    {
        KLRechercherQZWinController window(familyDocument());
        ASSERT_TRUE(window.monPC());
        EXPECT_EQ(window.monPC()->codeID(), 2);
        KLIndividu paul(2, &familyDocument());
        // Makes sure of the starting point: without a number yet, the label has to be the name and
        // dates alone, with no separator.
        EXPECT_TRUE(paul.strSosaWithIntitule().isEmpty());
        EXPECT_EQ(window.labelNom()->text(), paul.strNomPrenomsDatesCourtes(true));
        EXPECT_FALSE(window.labelNom()->text().contains(QLatin1String(" - ")));
    }
    familyDocument().calculSosaWithDeCujusID(2);
    // The numbering may finish after the call returns. Each poll builds a new KLIndividu, so an
    // earlier object's state plays no part.
    ASSERT_TRUE(klWaitFor([&] { return !KLIndividu(2, &familyDocument()).strSosaWithIntitule().isEmpty(); }));
    KLRechercherQZWinController window(familyDocument());
    KLIndividu paul(2, &familyDocument());
    EXPECT_EQ(window.labelNom()->text(),
        paul.strSosaWithIntitule() + QStringLiteral(" - ") + paul.strNomPrenomsDatesCourtes(true));
}

TEST_F(KLRechercherQZWindowTest, SearchSendsTheCheckedCaseAndEndsTheWindow)
{
    // The search depends on the publishing program being installed. The probe answers yes on
    // whatever machine runs the test, and the earlier probe is put back at the end.
    const auto probe = KLAppController::setQZInstalledProbe([] { return true; });
    KLRechercherQZWinController::Maker maker;
    // Makes the document build the real search window. It is declared after the maker it points
    // to, so it is destroyed before it.
    KLInstalledWindowMaker<KLRechercherQZControllerMaker> installed(&maker);
    familyDocument().navigation()->loadPCWithCodeID(1, false);
    familyDocument().rechercheQZ();
    auto *window = dynamic_cast<KLRechercherQZWinController *>(familyDocument().rechercheQZController());
    ASSERT_TRUE(window);
    // Button 2 is the search for a new spouse, as the first line of the command file confirms
    // below.
    window->boiteRadio()->button(2)->click();
    window->btnRechercher()->click();
    // The document has already let go of the controller when the click returns, so the window
    // pointer must not be used from here on.
    EXPECT_EQ(familyDocument().rechercheQZController(), nullptr);
    ASSERT_EQ(launched.size(), 1);
    EXPECT_TRUE(readFile(launched.at(0)).startsWith("Commande=Recherche Nouveau conjoint\n\nNom=MORVAN\n"));
    KLAppController::setQZInstalledProbe(probe);
}

TEST_F(KLRechercherQZWindowTest, ClosingTheWindowEndsItAsCancelDoes)
{
    const auto probe = KLAppController::setQZInstalledProbe([] { return true; });
    KLRechercherQZWinController::Maker maker;
    KLInstalledWindowMaker<KLRechercherQZControllerMaker> installed(&maker);
    familyDocument().navigation()->loadPCWithCodeID(1, false);
    familyDocument().rechercheQZ();
    auto *window = dynamic_cast<KLRechercherQZWinController *>(familyDocument().rechercheQZController());
    ASSERT_TRUE(window);
    // Closes the window itself rather than pressing Cancel. The document may drop its controller
    // only once events have run, hence the wait.
    window->window()->close();
    EXPECT_TRUE(klWaitFor([&] { return familyDocument().rechercheQZController() == nullptr; }));
    EXPECT_TRUE(launched.isEmpty());
    KLAppController::setQZInstalledProbe(probe);
}
