// The exchange commands of a document, with scripted exchange windows: the
// confirmation and the open panel of the imports, the folder remembered
// between them, what each window's end does to the document, and auto-save
// suspended while an import or export window is up.
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Application/KLSynchronisationService.h"
#include "MainDocument/KLCentrePersonNavigation.h"
#include "MainDocument/KLEchangesWindowContract.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/MyDocumentCommands.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLScriptedServices.h"

#include "KLDocumentFakes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// An exchange window that records what the document asks of it and ends
// when the test says so.
template <class Base> class ScriptedWindow : public Base
{
public:
    explicit ScriptedWindow(QStringList &log)
        : m_log(log)
    {
    }
    ~ScriptedWindow() override { m_log << "destroyed"; }
    void centre() override { m_log << "centre"; }
    void open(KLExchangeWindow::Completion done) override
    {
        m_log << "open";
        m_done = std::move(done);
    }
    void close() override { m_log << "close"; }
    // The window ends with the response; it is gone afterwards.
    void end(int response)
    {
        KLExchangeWindow::Completion done = std::move(m_done);
        done(response);
    }

private:
    QStringList &m_log;
    KLExchangeWindow::Completion m_done;
};

class ScriptedGedcomImport : public ScriptedWindow<KLImportGedcomController>
{
public:
    using ScriptedWindow::ScriptedWindow;
    bool isImportCancelled() const override { return cancelled; }
    bool cancelled = false;
};

// The makers of every exchange window; each records the paths it was given
// and keeps the last window it made.
struct ScriptedMakers {
    struct GedcomImport : KLImportGedcomControllerMaker {
        explicit GedcomImport(ScriptedMakers &all)
            : m(all)
        {
        }
        std::unique_ptr<KLImportGedcomController> make(MyDocument &, const QString &path) override
        {
            m.made << ("gedcom import " + path);
            auto window = std::make_unique<ScriptedGedcomImport>(m.log);
            window->cancelled = m.cancelImport;
            m.gedcomImport = window.get();
            return window;
        }
        ScriptedMakers &m;
    };
    struct KinloomImport : KLImportKinloomControllerMaker {
        explicit KinloomImport(ScriptedMakers &all)
            : m(all)
        {
        }
        std::unique_ptr<KLImportKinloomController> make(MyDocument &, const QString &path) override
        {
            m.made << ("kinloom import " + path);
            if (m.otherFileUnreadable)
                return nullptr;
            auto window = std::make_unique<ScriptedWindow<KLImportKinloomController>>(m.log);
            m.kinloomImport = window.get();
            return window;
        }
        ScriptedMakers &m;
    };
    template <class Maker, class Window> struct Plain : Maker {
        Plain(ScriptedMakers &all, const char *name)
            : m(all)
            , n(name)
        {
        }
        std::unique_ptr<Window> make(MyDocument &) override
        {
            m.made << QLatin1String(n);
            auto window = std::make_unique<ScriptedWindow<Window>>(m.log);
            m.lastExport = window.get();
            m.endExport = [w = window.get()](int response) { w->end(response); };
            return window;
        }
        ScriptedMakers &m;
        const char *n;
    };
    struct Search : KLRechercherQZControllerMaker {
        explicit Search(ScriptedMakers &all)
            : m(all)
        {
        }
        std::unique_ptr<KLRechercherQZController> make(MyDocument &) override
        {
            m.made << "search";
            return std::make_unique<SearchWindow>(m, ++m.searches);
        }
        ScriptedMakers &m;
    };
    struct SearchWindow : KLRechercherQZController {
        SearchWindow(ScriptedMakers &all, int number)
            : m(all)
            , n(number)
        {
        }
        ~SearchWindow() override { m.log << QStringLiteral("search %1 destroyed").arg(n); }
        void show() override { m.log << QStringLiteral("search %1 show").arg(n); }
        void close() override { m.log << QStringLiteral("search %1 close").arg(n); }
        void setTitle(const QString &title) override
        {
            m.log << QStringLiteral("search %1 title %2").arg(n).arg(title);
        }
        ScriptedMakers &m;
        int n;
    };

    QStringList made;
    QStringList log;
    bool cancelImport = false;
    bool otherFileUnreadable = false;
    int searches = 0;
    ScriptedGedcomImport *gedcomImport = nullptr;
    ScriptedWindow<KLImportKinloomController> *kinloomImport = nullptr;
    // The last export window made, and how to end it.
    KLExchangeWindow *lastExport = nullptr;
    std::function<void(int)> endExport;

    GedcomImport gedcomImportMaker { *this };
    KinloomImport kinloomImportMaker { *this };
    Plain<KLExportGedcomControllerMaker, KLExportGedcomController> gedcomExportMaker { *this,
        "gedcom export" };
    Plain<KLExportKinloomControllerMaker, KLExportKinloomController> kinloomExportMaker { *this,
        "kinloom export" };
    Plain<KLExportQZControllerMaker, KLExportQZController> qzExportMaker { *this, "qz export" };
    Search searchMaker { *this };
};

// The window of the document, recording the palettes' reloads.
class PaletteWindow : public KLFakeDocumentWindow
{
public:
    using KLFakeDocumentWindow::KLFakeDocumentWindow;
    void reloadPalettesContent() override { events << "palettes content"; }
};

class PaletteWindowFactory : public KLDocumentWindowFactory
{
public:
    PaletteWindowFactory() { m_previous = KLDocumentWindowFactory::setCurrent(this); }
    ~PaletteWindowFactory() override { KLDocumentWindowFactory::setCurrent(m_previous); }
    std::unique_ptr<KLDocumentWindow> createMainWindow(MyDocument &document) override
    {
        auto window = std::make_unique<PaletteWindow>(document);
        last = window.get();
        return window;
    }
    PaletteWindow *last = nullptr;

private:
    KLDocumentWindowFactory *m_previous;
};

class FakeNavigation : public KLCentrePersonNavigation
{
public:
    qint64 indiCentralCodeID() const override { return centre; }
    void loadPCWithCodeID(qint64 codeID, bool keepSelection) override
    {
        loads << QStringLiteral("%1 %2").arg(codeID).arg(keepSelection ? "keep" : "reset");
    }
    void removeIndiFromHisto(qint64, qint64) override { }
    qint64 centre = 0;
    QStringList loads;
};

// Records the notices of one name.
class Notices
{
public:
    explicit Notices(const QString &name)
        : m_token(KLNotificationCenter::defaultCenter().addObserver(
            name, nullptr, [this](const KLNotification &n) { received << n; }))
    {
    }
    ~Notices() { KLNotificationCenter::defaultCenter().removeObserver(m_token); }
    QList<KLNotification> received;

private:
    KLNotificationCenter::Token m_token;
};

class MyDocumentEchangesTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        defaults().removeObjectForKey(QStringLiteral("KLLastGedcomFolder"));
        doc().setHiddenMainWindow(true);
        doc().windowControllerDidLoadNib();
        ASSERT_NE(factory.last, nullptr);
        factory.last->events.clear();
        doc().setCentrePersonNavigation(&navigation);
        ASSERT_TRUE(autoSaveRunning());
        // Exchange files beside the package.
        gedFile = root.filePath(QStringLiteral("Imports/Martin.ged"));
        QDir().mkpath(root.filePath(QStringLiteral("Imports")));
        writeFile(gedFile, "0 HEAD\n0 TRLR\n");
        otherFamily = root.filePath(QStringLiteral("Imports/Autre.kmw"));
        QDir().mkpath(otherFamily);
        changesBefore = doc().checkEdited();
    }
    void TearDown() override
    {
        doc().setCentrePersonNavigation(nullptr);
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    static KLUserDefaults &defaults() { return KLUserDefaults::standardUserDefaults(); }
    bool autoSaveRunning() const { return clock.last && clock.last->isActive(); }
    QString storedFolder() const
    {
        return defaults().objectForKey(QStringLiteral("KLLastGedcomFolder")).toUrl().toLocalFile();
    }
    qint64 changes() { return doc().checkEdited() - changesBefore; }
    QStringList windowEvents() const { return factory.last->events; }

    KLFakeClock clock;
    PaletteWindowFactory factory;
    FakeNavigation navigation;
    KLScriptedFileChooser chooser;
    ScriptedMakers makers;
    KLInstalledWindowMaker<KLImportGedcomControllerMaker> gedcomImportInstalled { &makers.gedcomImportMaker };
    KLInstalledWindowMaker<KLImportKinloomControllerMaker> kinloomImportInstalled {
        &makers.kinloomImportMaker
    };
    KLInstalledWindowMaker<KLExportGedcomControllerMaker> gedcomExportInstalled { &makers.gedcomExportMaker };
    KLInstalledWindowMaker<KLExportKinloomControllerMaker> kinloomExportInstalled {
        &makers.kinloomExportMaker
    };
    KLInstalledWindowMaker<KLExportQZControllerMaker> qzExportInstalled { &makers.qzExportMaker };
    KLInstalledWindowMaker<KLRechercherQZControllerMaker> searchInstalled { &makers.searchMaker };
    QString gedFile;
    QString otherFamily;
    qint64 changesBefore = 0;
};

// --- Both imports: confirmation, open panel, remembered folder -----------------------

TEST_F(MyDocumentEchangesTest, RefusingTheConfirmationOrCancellingThePanelChangesNothing)
{
    struct Case {
        const char *name;
        void (MyDocument::*command)();
        bool confirms;
    };
    const Case cases[] = {
        { "gedcom, refused", &MyDocument::importGedcom, false },
        { "gedcom, panel cancelled", &MyDocument::importGedcom, true },
        { "family file, refused", &MyDocument::importKinloom, false },
        { "family file, panel cancelled", &MyDocument::importKinloom, true },
    };
    defaults().setObject(QUrl::fromLocalFile(root.path()), QStringLiteral("KLLastGedcomFolder"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        alerts.requests.clear();
        chooser.requests.clear();
        Notices notices(KLDatabaseHasChanged);
        alerts.answer(c.confirms ? KLAlertButton::Default : KLAlertButton::Alternate);
        (doc().*c.command)();
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests[0].messageText, text("KLLOC_ATTENTION"));
        EXPECT_EQ(alerts.requests[0].informativeText, text("KLLOC_INFO_IMPORT_GEDCOM"));
        EXPECT_EQ(alerts.requests[0].alternateButton, text("KLLOC_ANNULER"));
        EXPECT_EQ(chooser.requests.size(), c.confirms ? 1 : 0) << "the panel only after a yes";
        EXPECT_TRUE(makers.made.isEmpty());
        EXPECT_EQ(storedFolder(), root.path());
        EXPECT_TRUE(autoSaveRunning());
        EXPECT_TRUE(notices.received.isEmpty());
        EXPECT_EQ(changes(), 0);
    }
}

TEST_F(MyDocumentEchangesTest, ThePanelStartsInTheLastFolderWhenItCanBeReachedAndTheChosenFolderIsKept)
{
    struct Case {
        const char *name;
        void (MyDocument::*command)();
        QString chosen;
        const char *title;
        QString filter;
    };
    const Case cases[] = {
        { "gedcom", &MyDocument::importGedcom, gedFile, "KLLOC_CHOISIR_GEDCOM", QStringLiteral("*.ged") },
        { "family file", &MyDocument::importKinloom, otherFamily, "KLLOC_CHOISIR_KINLOOM",
            QStringLiteral("*.kmw") },
    };
    const QString gone = root.filePath(QStringLiteral("gone"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A stored folder that no longer exists: the panel's own choice.
        defaults().setObject(QUrl::fromLocalFile(gone), QStringLiteral("KLLastGedcomFolder"));
        chooser.requests.clear();
        chooser.answer(c.chosen);
        (doc().*c.command)();
        ASSERT_EQ(chooser.requests.size(), 1);
        const KLFileChooserRequest &request = chooser.requests[0];
        EXPECT_TRUE(request.directory.isEmpty());
        EXPECT_EQ(request.title, text(c.title));
        EXPECT_EQ(request.nameFilters, QStringList { c.filter });
        ASSERT_TRUE(request.acceptsPath);
        EXPECT_TRUE(request.acceptsPath(c.chosen));
        EXPECT_FALSE(request.acceptsPath(root.filePath(QStringLiteral("notes.txt"))));
        EXPECT_EQ(storedFolder(), root.filePath(QStringLiteral("Imports")));
        ASSERT_NE(doc().exchangeWindow(), nullptr);
        if (c.command == &MyDocument::importGedcom)
            makers.gedcomImport->end(KLModalResponseAbort);
        else
            makers.kinloomImport->end(KLModalResponseAbort);

        // Next time the panel opens where the user went.
        chooser.requests.clear();
        (doc().*c.command)();
        ASSERT_EQ(chooser.requests.size(), 1);
        EXPECT_EQ(chooser.requests[0].directory, root.filePath(QStringLiteral("Imports")));
    }
    EXPECT_EQ(makers.made, QStringList({ "gedcom import " + gedFile, "kinloom import " + otherFamily }));
}

// --- GEDCOM import ------------------------------------------------------------------------

TEST_F(MyDocumentEchangesTest, AGedcomImportCountsAndAnnouncesOnlyWhenItRanToItsEnd)
{
    struct Case {
        const char *name;
        int response;
        bool cancelled;
        bool succeeds;
    };
    const Case cases[] = {
        { "ended", KLModalResponseStop, false, true },
        { "aborted", KLModalResponseAbort, false, false },
        { "cancelled in its window", KLModalResponseStop, true, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        makers.log.clear();
        factory.last->events.clear();
        makers.cancelImport = c.cancelled;
        const qint64 before = doc().checkEdited();
        chooser.answer(gedFile);
        doc().importGedcom();
        ASSERT_NE(makers.gedcomImport, nullptr);
        EXPECT_EQ(makers.log, QStringList({ "centre", "open" }));
        EXPECT_FALSE(autoSaveRunning()) << "suspended while the window is up";
        Notices notices(KLDatabaseHasChanged);
        makers.gedcomImport->end(c.response);
        makers.gedcomImport = nullptr;
        EXPECT_EQ(makers.log, QStringList({ "centre", "open", "close", "destroyed" }));
        EXPECT_EQ(doc().exchangeWindow(), nullptr);
        EXPECT_TRUE(autoSaveRunning()) << "resumed";
        EXPECT_EQ(doc().checkEdited() - before, c.succeeds ? 1 : 0);
        EXPECT_EQ(windowEvents(), c.succeeds ? QStringList { "palettes content" } : QStringList {});
        if (c.succeeds) {
            ASSERT_EQ(notices.received.size(), 1);
            EXPECT_EQ(notices.received[0].documentURL(), doc().fileURL());
        } else {
            EXPECT_TRUE(notices.received.isEmpty());
        }
    }
}

// --- Family-file import -------------------------------------------------------------------

TEST_F(MyDocumentEchangesTest, TheOpenFamilyFileIsRefusedForTheImportWhateverItsSpelling)
{
    const QString link = root.filePath(QStringLiteral("Lien.kmw"));
    ASSERT_TRUE(QFile::link(doc().packagePath(), link));
    const QString spellings[]
        = { doc().packagePath(), link, root.filePath(QStringLiteral("Imports/../Famille.kmw")) };
    for (const QString &path : spellings) {
        SCOPED_TRACE(path.toStdString());
        alerts.requests.clear();
        chooser.answer(path);
        doc().importKinloom();
        ASSERT_EQ(alerts.requests.size(), 2);
        const KLAlertRequest &refusal = alerts.requests[1];
        EXPECT_EQ(refusal.style, KLAlertRequest::Style::Critical);
        EXPECT_EQ(refusal.messageText, text("KLLOC_IMPORT_KINLOOM_IMPOSSIBLE"));
        EXPECT_EQ(refusal.informativeText, text("KLLOC_IMPORT_KINLOOM_IMPOSSIBLE_MEME_FICHIER"));
        EXPECT_TRUE(makers.made.isEmpty());
        EXPECT_TRUE(storedFolder().isEmpty());
        EXPECT_TRUE(autoSaveRunning());
    }
}

TEST_F(MyDocumentEchangesTest, AFamilyFileImportRefreshesTheDocumentAndCountsUnlessAborted)
{
    navigation.centre = 7;
    for (const int response : { KLModalResponseStop, KLModalResponseAbort }) {
        SCOPED_TRACE(response);
        makers.log.clear();
        navigation.loads.clear();
        factory.last->events.clear();
        const qint64 before = doc().checkEdited();
        chooser.answer(otherFamily);
        doc().importKinloom();
        ASSERT_NE(makers.kinloomImport, nullptr);
        EXPECT_FALSE(autoSaveRunning());
        Notices notices(KLDatabaseHasChanged);
        makers.kinloomImport->end(response);
        makers.kinloomImport = nullptr;
        EXPECT_EQ(doc().checkEdited() - before, response == KLModalResponseAbort ? 0 : 1);
        EXPECT_EQ(windowEvents(), QStringList { "palettes content" });
        ASSERT_EQ(notices.received.size(), 1);
        EXPECT_TRUE(notices.received[0].userInfo.isEmpty());
        EXPECT_EQ(navigation.loads, QStringList { "7 keep" }) << "the centre person and its selection";
        EXPECT_EQ(makers.log, QStringList({ "centre", "open", "close", "destroyed" }));
        EXPECT_TRUE(autoSaveRunning());
    }
}

TEST_F(MyDocumentEchangesTest, AFamilyFileThatCannotBeOpenedLeavesTheDocumentAsItWas)
{
    makers.otherFileUnreadable = true;
    Notices notices(KLDatabaseHasChanged);
    chooser.answer(otherFamily);
    doc().importKinloom();
    EXPECT_EQ(makers.made, QStringList { "kinloom import " + otherFamily });
    EXPECT_EQ(doc().exchangeWindow(), nullptr);
    EXPECT_TRUE(autoSaveRunning());
    EXPECT_EQ(changes(), 0);
    EXPECT_TRUE(notices.received.isEmpty());
    EXPECT_TRUE(navigation.loads.isEmpty());
}

// --- Exports and the publishing application --------------------------------------------

TEST_F(MyDocumentEchangesTest, ExportsChangeNothingAndSuspendAutoSaveOnlyWhileTheirWindowIsUp)
{
    const struct {
        const char *name;
        void (MyDocument::*command)();
        bool suspends;
    } cases[] = {
        { "gedcom export", &MyDocument::exportGedcom, true },
        { "family-file export", &MyDocument::exportKinloom, true },
        { "publishing export", &MyDocument::publicationQZ, false },
    };
    auto previousProbe = KLAppController::setQZInstalledProbe([] { return true; });
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        makers.log.clear();
        Notices notices(KLDatabaseHasChanged);
        (doc().*c.command)();
        ASSERT_NE(makers.lastExport, nullptr);
        EXPECT_EQ(doc().exchangeWindow(), makers.lastExport);
        EXPECT_EQ(autoSaveRunning(), !c.suspends);
        // A second command while the window is up opens nothing.
        (doc().*c.command)();
        EXPECT_EQ(makers.made.size(), 1);
        makers.endExport(KLModalResponseStop);
        EXPECT_EQ(makers.log, QStringList({ "centre", "open", "close", "destroyed" }));
        EXPECT_TRUE(autoSaveRunning());
        EXPECT_EQ(changes(), 0);
        EXPECT_TRUE(notices.received.isEmpty());
        EXPECT_TRUE(windowEvents().isEmpty());
        makers.made.clear();
    }
    KLAppController::setQZInstalledProbe(previousProbe);
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(MyDocumentEchangesTest, WithoutThePublishingApplicationItsCommandsOnlySaySo)
{
    for (void (MyDocument::*command)() : { &MyDocument::publicationQZ, &MyDocument::rechercheQZ }) {
        alerts.requests.clear();
        (doc().*command)();
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests[0].style, KLAlertRequest::Style::Warning);
        EXPECT_EQ(alerts.requests[0].messageText, text("KLLOC_QZ_NOT_INSTALLED_MESS"));
        EXPECT_EQ(alerts.requests[0].informativeText, text("KLLOC_QZ_NOT_INSTALLED_INFO"));
    }
    EXPECT_TRUE(makers.made.isEmpty());
    EXPECT_EQ(doc().rechercheQZController(), nullptr);
    EXPECT_TRUE(autoSaveRunning());
}

TEST_F(MyDocumentEchangesTest, ASecondPersonSearchReplacesTheFirstAndItsReturnForgetsIt)
{
    auto previousProbe = KLAppController::setQZInstalledProbe([] { return true; });
    doc().rechercheQZ();
    KLRechercherQZController *first = doc().rechercheQZController();
    ASSERT_NE(first, nullptr);
    const QString title = "search 1 title " + doc().displayName() + " - " + text("KLLOC_NOM_RECHERCHE_QZ");
    EXPECT_EQ(makers.log, QStringList({ title, "search 1 show" }));
    doc().rechercheQZ();
    EXPECT_NE(doc().rechercheQZController(), nullptr);
    EXPECT_EQ(makers.log.mid(2, 3),
        QStringList({ "search 1 close", "search 1 destroyed",
            "search 2 title " + doc().displayName() + " - " + text("KLLOC_NOM_RECHERCHE_QZ") }));
    makers.log.clear();
    doc().retourRechercheQZ();
    EXPECT_EQ(doc().rechercheQZController(), nullptr);
    EXPECT_EQ(makers.log, QStringList({ "search 2 close", "search 2 destroyed" }));
    doc().retourRechercheQZ();
    EXPECT_EQ(makers.log.size(), 2) << "nothing left to close";

    // Leaving the entry refused: no search.
    doc().setCancelLeaveHandler([] { return true; });
    doc().rechercheQZ();
    EXPECT_EQ(doc().rechercheQZController(), nullptr);
    doc().setCancelLeaveHandler({});
    KLAppController::setQZInstalledProbe(previousProbe);
    EXPECT_TRUE(alerts.requests.isEmpty());
}

// --- Without windows, and the router ------------------------------------------------------

TEST_F(MyDocumentEchangesTest, WithoutItsWindowACommandShowsTheUnderDevelopmentAlertAndAsksNothing)
{
    KLInstalledWindowMaker<KLImportGedcomControllerMaker> noGedcomImport(nullptr);
    KLInstalledWindowMaker<KLImportKinloomControllerMaker> noKinloomImport(nullptr);
    KLInstalledWindowMaker<KLExportGedcomControllerMaker> noGedcomExport(nullptr);
    KLInstalledWindowMaker<KLExportKinloomControllerMaker> noKinloomExport(nullptr);
    for (void (MyDocument::*command)() : { &MyDocument::importGedcom, &MyDocument::importKinloom,
             &MyDocument::exportGedcom, &MyDocument::exportKinloom }) {
        alerts.requests.clear();
        (doc().*command)();
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests[0].informativeText, text("KL_LOC_DEV_EN_COURS"));
        EXPECT_TRUE(chooser.requests.isEmpty());
        EXPECT_TRUE(autoSaveRunning());
    }
    EXPECT_TRUE(makers.made.isEmpty());
}

TEST_F(MyDocumentEchangesTest, TheMainWindowRoutesTheExchangeCommandsToTheDocument)
{
    MyDocumentCommands commands(doc());
    for (const char *command : { "importGedcom", "importKinloom", "exportGedcom", "exportKinloom",
             "synchronise", "publicationQZ", "rechercheQZ" }) {
        EXPECT_TRUE(commands.hasHandler(QLatin1String(command))) << command;
        EXPECT_TRUE(commands.handlesCommand(QLatin1String(command))) << command;
    }
    commands.performCommand(QStringLiteral("exportGedcom"), {});
    EXPECT_EQ(makers.made, QStringList { "gedcom export" });
    EXPECT_TRUE(alerts.requests.isEmpty());
}

class RecordingSynchronisation : public KLSynchronisationService
{
public:
    void stoppeSynchroWithEtat(int) override { }
    void synchroniseDemarrage() override { }
    QString receiveFolder() const override { return {}; }
    void openSynchronisationWindow(const QString &path, std::function<void()> ended) override
    {
        opened << path;
        ended();
    }
    void cancelSynchronisationWindow() override { }
    QStringList opened;
};

TEST_F(MyDocumentEchangesTest, SynchronisingHandsTheFamilyFileToTheApplicationController)
{
    doc().synchronise(); // without an application controller: nothing
    KLAppControllerServices services;
    KLAppController controller(services, defaults());
    RecordingSynchronisation synchronisation;
    controller.setSynchronisationService(&synchronisation);
    doc().synchronise();
    EXPECT_EQ(synchronisation.opened, QStringList { doc().packagePath() });
    EXPECT_TRUE(autoSaveRunning());
}

} // namespace
