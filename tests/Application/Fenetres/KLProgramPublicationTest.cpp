// The publishing exchange in the program as the executable wires it: the
// File menu's publishing item and the toolbar's search pull-down open their
// windows once the publishing application is found, and say that it is not
// installed otherwise. The application is a stub named by its setting;
// only the answers to alerts and its start are scripted.
#include "Application/Fenetres/KLProgramServices.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Imports-Exports/Exports/QZ/KLQZCommande.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

namespace
{

// An upper limit handed to the waits below, not a fixed delay. Their results are checked, so a
// window that does not come within the minute fails the test instead of letting it go on.
constexpr int kPatienceMs = 60000;

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The first visible top-level widget of that object name decides: if it is not a KLWindow the cast
// gives null and no other is tried. Hidden windows are passed over, so the tests read null as
// "closed" as well as "not opened yet".
KLWindow *shownWindow(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible())
            return qobject_cast<KLWindow *>(top);
    return nullptr;
}

// The File menu's item of the command, its menu validated as when it opens.
QAction *fileItem(QWidget *window, const QString &command)
{
    auto *bar = window->findChild<QMenuBar *>();
    if (!bar)
        return nullptr;
    // Goes through the bar's menus in order and returns the first item of that object name, so the
    // search ends as soon as the command is met. Sub-menus are not entered.
    for (QAction *top : bar->actions()) {
        if (!top->menu())
            continue;
        // Emitted by hand because the menu is not popped up here. It has to come before the items
        // are read, as their text and enabled state are checked by the callers.
        emit top->menu()->aboutToShow();
        for (QAction *item : top->menu()->actions())
            if (item->objectName() == command)
                return item;
    }
    return nullptr;
}

// The item of the toolbar's search pull-down, validated as when it opens.
QAction *searchItem(QWidget *window, const QString &command)
{
    auto *menu = window->findChild<QMenu *>(QStringLiteral("popRechercherMenu"));
    if (!menu)
        return nullptr;
    emit menu->aboutToShow();
    for (QAction *item : menu->actions())
        if (item->objectName() == command)
            return item;
    return nullptr;
}

// Runs the real program on a family file from disk, with a recording function in place of the one
// that starts the publishing application. SetUp puts the recorder in before the program exists,
// and TearDown destroys the program before taking it out.
class KLProgramPublicationTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLRecentDocuments"));
        // Returning true reports a successful start although no process is run. The previous
        // launcher is kept because this one captures the fixture and must not outlive it.
        previousLauncher = KLQZCommande::setLauncher([this](const QString &program, const QString &file) {
            programs << program;
            launched << file;
            return true;
        });
    }
    void TearDown() override
    {
        // The program goes first, while the settings, the launcher and the base fixture it was
        // started with are still in place.
        program.reset();
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLPrefsVeltorExecutable"));
        KLQZCommande::setLauncher(std::move(previousLauncher));
        KLAppController::setQZInstalledProbe({});
        KLShippedFamilyFileFixture::TearDown();
    }

    QString familyFile()
    {
        // The checks are EXPECT and not ASSERT because the function returns a value. The document
        // is closed before the path is handed out, so the program opens the package from disk by
        // itself.
        EXPECT_TRUE(createFamilyDocument());
        jean = klNewPerson(familyDocument(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        KLIndividu person(jean, &familyDocument());
        EXPECT_TRUE(person.setBNomSave(QStringLiteral("Martin")).ok());
        familyDocument().updateChangeCount(MyDocument::ChangeKind::Done);
        EXPECT_TRUE(familyDocument().saveFiler());
        familyDocument().close();
        return packagePath(QStringLiteral("Famille"));
    }

    // Waits twice: for the launch callback, then for exactly one open document whose main window
    // is built and visible. Null means one of the two waits ran out, which the tests assert on.
    MyDocument *start(const QString &package)
    {
        KLProgramServices::Options options;
        options.platformServices = false;
        options.windowsWithoutDelays = true;
        program = std::make_unique<KLProgramServices>(options);
        bool launchedProgram = false;
        program->launch({ package }, [&launchedProgram] { launchedProgram = true; });
        if (!klWaitFor([&] { return launchedProgram; }, kPatienceMs))
            return nullptr;
        const bool built = klWaitFor(
            [&] {
                const QList<MyDocument *> open = program->controller().documents().documents();
                return open.size() == 1 && open.first()->mainWindowBuilt() && mainWindow(open.first())
                    && mainWindow(open.first())->isVisible();
            },
            kPatienceMs);
        return built ? program->controller().documents().documents().first() : nullptr;
    }

    static KLWindow *mainWindow(MyDocument *document)
    {
        // The document gives its window through a general type, so the cast can yield null. The
        // callers in start() test the result before asking whether the window is visible.
        auto *window = dynamic_cast<KLWindowController *>(document->documentWindow());
        return window ? window->window() : nullptr;
    }

    void expectNoUnderDevelopment()
    {
        for (const KLAlertRequest &request : alerts.requests)
            EXPECT_NE(request.informativeText, text("KL_LOC_DEV_EN_COURS"))
                << qPrintable(request.messageText);
    }

    std::unique_ptr<KLProgramServices> program;
    // The recorder appends to launched and to programs at each start, the command file in one and
    // the executable in the other. The first test empties launched between its two commands but
    // lets programs keep its entry.
    QStringList launched;
    QStringList programs;
    KLQZCommande::Launcher previousLauncher;
    qint64 jean = 0;
};

} // namespace

// Publishing comes first and the search second, in one run of the program. Each command is
// followed from its menu item to its window, to the command file handed over and to the closing of
// that window.
TEST_F(KLProgramPublicationTest, TheMenuAndTheToolbarOpenThePublishingWindowsOnceTheApplicationIsFound)
{
    MyDocument *document = start(familyFile());
    ASSERT_TRUE(document);
    document->navigation()->loadPCWithCodeID(jean, false);
    klEndTurn();
    KLWindow *main = mainWindow(document);
    // The application is the executable the setting names.
    const QString stub = root.path() + QStringLiteral("/VeltorStub");
    // The file is made executable for its owner because it stands for an application. The recorder
    // takes the start, so the script itself does not run.
    writeFile(stub, "#!/bin/sh\nexit 0\n");
    ASSERT_TRUE(QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Written with the program already running, so the commands have to pick the setting up
    // without a restart.
    KLUserDefaults::standardUserDefaults().setString(stub, QStringLiteral("KLPrefsVeltorExecutable"));

    QAction *publish = fileItem(main, QStringLiteral("publicationQZ"));
    ASSERT_TRUE(publish);
    EXPECT_EQ(publish->text(), text("KLLOC_MENU_PUBLICATION_QZ"));
    ASSERT_TRUE(publish->isEnabled());
    publish->trigger();
    ASSERT_TRUE(klWaitFor([] { return shownWindow(QStringLiteral("ExportQZ")) != nullptr; }, kPatienceMs));
    KLWindow *exportWindow = shownWindow(QStringLiteral("ExportQZ"));
    auto *exportButton = exportWindow->findChild<QPushButton *>(QStringLiteral("btnExport"));
    ASSERT_TRUE(exportButton);
    exportButton->click();
    // The end message, then the command file handed to the application.
    ASSERT_TRUE(klWaitFor([&] { return !launched.isEmpty(); }, kPatienceMs));
    // Whole lists are compared, so a second start or another executable would fail here too.
    EXPECT_EQ(launched, QStringList { KLQZCommande::cheminFichier() });
    EXPECT_EQ(programs, QStringList { stub });
    ASSERT_TRUE(klWaitFor([] { return shownWindow(QStringLiteral("ExportQZ")) == nullptr; }, kPatienceMs));
    EXPECT_TRUE(QFileInfo::exists(KLQZCommande::dossier() + QStringLiteral("/Famille.sql")));
    EXPECT_TRUE(readFile(launched.at(0)).contains("CheminFichier=Famille.sql\n"));
    expectNoUnderDevelopment();
    alerts.requests.clear();
    // Emptied so that the count of one after the search stands for the search alone.
    launched.clear();

    QAction *search = searchItem(main, QStringLiteral("rechercheQZ"));
    ASSERT_TRUE(search);
    ASSERT_TRUE(search->isEnabled());
    search->trigger();
    ASSERT_TRUE(klWaitFor([] { return shownWindow(QStringLiteral("rechercheQZ")) != nullptr; }, kPatienceMs));
    KLWindow *searchWindow = shownWindow(QStringLiteral("rechercheQZ"));
    EXPECT_TRUE(searchWindow->windowTitle().endsWith(text("KLLOC_NOM_RECHERCHE_QZ")));
    auto *searchButton = searchWindow->findChild<QPushButton *>(QStringLiteral("btnRechercher"));
    ASSERT_TRUE(searchButton);
    searchButton->click();
    // Checked without a wait: the command file must have been handed over by the time click()
    // returns.
    ASSERT_EQ(launched.size(), 1);
    EXPECT_TRUE(readFile(launched.at(0)).startsWith("Commande=Recherche\n\nNom="));
    ASSERT_TRUE(klWaitFor([] { return shownWindow(QStringLiteral("rechercheQZ")) == nullptr; }, kPatienceMs));
    expectNoUnderDevelopment();
}

// Here the setting that names the executable is not written. Both items must still be found and
// triggered, and each must answer with an alert instead of a window.
TEST_F(KLProgramPublicationTest, WithoutTheApplicationBothCommandsSayItIsNotInstalled)
{
    MyDocument *document = start(familyFile());
    ASSERT_TRUE(document);
    KLWindow *main = mainWindow(document);
    QAction *publish = fileItem(main, QStringLiteral("publicationQZ"));
    QAction *search = searchItem(main, QStringLiteral("rechercheQZ"));
    ASSERT_TRUE(publish && search);
    publish->trigger();
    klEndTurn();
    search->trigger();
    klEndTurn();
    // One alert for each command: two in all shows that neither was silent and neither asked
    // twice.
    ASSERT_EQ(alerts.requests.size(), 2);
    for (const KLAlertRequest &request : alerts.requests)
        EXPECT_EQ(request.messageText, text("KLLOC_QZ_NOT_INSTALLED_MESS"));
    EXPECT_EQ(shownWindow(QStringLiteral("ExportQZ")), nullptr);
    EXPECT_EQ(shownWindow(QStringLiteral("rechercheQZ")), nullptr);
    EXPECT_TRUE(launched.isEmpty());
}
