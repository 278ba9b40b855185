/*
 * Puts in place the services, window makers and controller that a running program needs, and takes
 * them away again in a fixed order. Small holder structs install an object as the current one when
 * built and undo that when destroyed, so scope and member order decide what is available when.
 * Installed gathers these holders with the synchronisation service, the application's windows and
 * the controller, and links those three to one another. KLProgramServices owns one Installed and
 * forwards to it. After construction, launch() takes the controller through its start, and the end
 * of the session comes back through requestQuit().
 */
#include "Application/Fenetres/KLProgramServices.h"

#include "Application/Fenetres/KLAccessibleActions.h"
#include "Application/Fenetres/KLAppWindows.h"
#include "Application/Fenetres/KLHudProgress.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationBaseController.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationThemesMaker.h"
#include "Arbres/Fenetres/KLArbreCaseSaisieWindowController.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Arbres/Fenetres/KLModeleArbreWindowController.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Dictionnaires/Fenetres/KLDicoLieuxWindowController.h"
#include "Dictionnaires/Fenetres/KLDicoNomsWindowController.h"
#include "Dictionnaires/Fenetres/KLDicoPrenomsWindowController.h"
#include "Dictionnaires/Fenetres/KLDicoProfessionsWindowController.h"
#include "Dictionnaires/Fenetres/KLDicoSourcesWindowController.h"
#include "Dictionnaires/Fenetres/KLSaisieAdressesWinController.h"
#include "Dictionnaires/Fenetres/KLSaisieLieuWinController.h"
#include "Dictionnaires/Fenetres/KLSaisieNomWinController.h"
#include "Dictionnaires/Fenetres/KLSaisiePrenomWinController.h"
#include "Dictionnaires/Fenetres/KLSaisieProfessionWinController.h"
#include "Dictionnaires/Fenetres/KLSaisieSourceWinController.h"
#include "Doublons/Fenetres/KLFusionWinController.h"
#include "Doublons/Fenetres/KLGestionDoublonsWindowController.h"
#include "Imports-Exports/Exports/GEDCOM/Fenetres/KLExportGedcomWinController.h"
#include "Imports-Exports/Exports/Kinloom/Fenetres/KLExportKinloomWinController.h"
#include "Imports-Exports/Exports/QZ/Fenetres/KLExportQZWinController.h"
#include "Imports-Exports/Exports/QZ/Fenetres/KLRechercherQZWinController.h"
#include "Imports-Exports/Imports/GEDCOM/Fenetres/KLImportGedcomWindow.h"
#include "Imports-Exports/Imports/Kinloom/Fenetres/KLImportKinloomWinController.h"
#include "Impresssions/Haut niveau - Docs Kinloom/Fenetres/KLOptionsFichesController.h"
#include "Impresssions/Haut niveau - Docs Kinloom/Fenetres/KLOptionsImpressionController.h"
#include "Impresssions/Haut niveau - Docs Kinloom/Fenetres/KLOptionsLivresController.h"
#include "Listes/Fenetres/KLListesController.h"
#include "MainDocument/ControleCoherence/Fenetres/KLControleCoherenceController.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/MyDocumentMainPalettes.h"
#include "MainDocument/Fenetres/MyDocumentWindowController.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/Fenetres/KLMainDocContentPalettes.h"
#include "MainDocument/RechercheNumero/Fenetres/KLRechercheNumeroController.h"
#include "Medias/Fenetres/KLDicoMediasWindowController.h"
#include "Medias/Fenetres/KLMediasLocaterController.h"
#include "Medias/Fenetres/KLMediasSubsystemFactory.h"
#include "Medias/Fenetres/KLSaisieMediaModalWinController.h"
#include "Medias/Fenetres/KLSaisieMediasWinController.h"
#include "Outils/Commun/Dessin/Vectoriel/KLBezierPath.h"
#include "Outils/Controls/Completion/Fenetres/KLCompletionListFrame.h"
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"
#include "Outils/Controls/Fenetres/KLGrowlWarningPresenter.h"
#include "Outils/Plateforme/Fenetres/KLQtAlertService.h"
#include "Outils/Plateforme/Fenetres/KLQtDesktopServices.h"
#include "Outils/Plateforme/Fenetres/KLQtFileChooser.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Saisie/Fenetres/KLCompletionPlaceHandlerLieu.h"
#include "Saisie/Fenetres/KLOptionsChampsUtilController.h"
#include "Saisie/Fenetres/KLPickLieuController.h"
#include "Saisie/InfosUnion/Fenetres/KLInfosUnionWindowController.h"
#include "Saisie/NewIndi/Fenetres/KLNewIndiWindowController.h"
#include "Saisie/Notes/Fenetres/KLNotesWindowController.h"
#include "Saisie/SaisieRapide/Fenetres/KLNewTemoinWindowController.h"
#include "Synchronisation/Fenetres/KLSynchronisationWindowController.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>

namespace
{

// The Qt alerts, file choosers, desktop services and progress windows,
// current while they live.
struct KLPlatformServices {
    // Each setCurrent() call hands back the service that was current before, which is kept for the
    // destructor. Holders can therefore nest if they end in reverse order: with A current,
    // building B stores A, and destroying B makes A current again.
    KLPlatformServices()
    {
        m_alerts = KLAlertService::setCurrent(&alerts);
        m_chooser = KLFileChooser::setCurrent(&fileChooser);
        m_desktop = KLDesktopServices::setCurrent(&desktop);
        m_progress = KLProgressFactory::setCurrent(&progressFactory);
        // A drawing that cannot be painted as its file asks sounds the
        // system's alert.
        m_alertSound = KLBezierPath::setAlertSound([] { QApplication::beep(); });
    }
    // The body runs before the members are destroyed, so the earlier services are current again by
    // the time alerts, fileChooser, desktop and progressFactory go. No current pointer is left on
    // a dead object.
    ~KLPlatformServices()
    {
        KLBezierPath::setAlertSound(m_alertSound);
        KLAlertService::setCurrent(m_alerts);
        KLFileChooser::setCurrent(m_chooser);
        KLDesktopServices::setCurrent(m_desktop);
        KLProgressFactory::setCurrent(m_progress);
    }
    // A copy would put the earlier services back a second time when it ended, while its own four
    // services had never been made current.
    KLPlatformServices(const KLPlatformServices &) = delete;
    KLPlatformServices &operator=(const KLPlatformServices &) = delete;

    KLQtAlertService alerts;
    KLQtFileChooser fileChooser;
    KLQtDesktopServices desktop;
    KLHudProgressFactory progressFactory;

private:
    // What was current before this object, null if there was nothing. These are borrowed pointers:
    // the objects behind them belong to someone else and have to outlive this holder.
    KLAlertService *m_alerts = nullptr;
    KLFileChooser *m_chooser = nullptr;
    std::function<void()> m_alertSound;
    KLDesktopServices *m_desktop = nullptr;
    KLProgressFactory *m_progress = nullptr;
};

// The application database of the user's folder, the controller's while it lives.
struct KLInstalledAppSupport {
    // The support is registered by address, so it stays a member here and the holder cannot be
    // copied. By the time this body runs, support is already fully built.
    KLInstalledAppSupport() { KLAppController::setAppSupport(&support); }
    // Unlike the platform services, no earlier value is kept: afterwards there is no application
    // database at all. Installed destroys its controller before this holder, so the controller
    // does not see the support vanish.
    ~KLInstalledAppSupport() { KLAppController::setAppSupport(nullptr); }
    KLInstalledAppSupport(const KLInstalledAppSupport &) = delete;
    KLInstalledAppSupport &operator=(const KLInstalledAppSupport &) = delete;
    KLAppSupport support;
};

// The main windows of family files with their palette columns and the
// parts of the window built apart (entry formatters, family-core lists,
// event panel, dynamic tree, grouped family entry).
struct KLInstalledDocumentWindows {
    // The timings are the delays the document windows work with. The factory receives them and its
    // palette columns before it becomes current, so no window can be made from a half-configured
    // factory.
    explicit KLInstalledDocumentWindows(const MyDocumentWindowTimings &timings)
    {
        windows.setTimings(timings);
        windows.setPaletteColumnsMaker(MyDocumentMainPalettes::maker());
        // This is a copy of the shared makers, taken before registerMakers() changes them in place
        // on the next line. Swapping the two lines would save the changed set, and the destructor
        // would then restore nothing.
        m_previousMakers = KLGestionPalMainDoc::paletteMakers();
        KLMainDocContentPalettes::registerMakers(KLGestionPalMainDoc::paletteMakers());
        m_previousWindows = KLDocumentWindowFactory::setCurrent(&windows);
        m_previousSubsystems = KLDocumentSubsystemFactory::setCurrent(&subsystems);
        // Every window completes its fields with a controller of its own,
        // whose list shows under the field; place rows go to the place picker.
        KLCompletionListFrame::install();
        KLListeCompletionController::setPlaceHandlerFactory(KLCompletionPlaceHandlerLieu::factory());
    }
    // The completion hooks are emptied, not put back to an earlier value, whereas the two
    // factories and the palette makers return to what the constructor found. All of this happens
    // while windows and subsystems still exist.
    ~KLInstalledDocumentWindows()
    {
        KLListeCompletionController::setPlaceHandlerFactory({});
        KLListeCompletionController::setListViewFactory({});
        KLWindowController::setCompletionListFactory({});
        KLDocumentSubsystemFactory::setCurrent(m_previousSubsystems);
        KLDocumentWindowFactory::setCurrent(m_previousWindows);
        // Assigns through the reference that paletteMakers() returns, replacing the whole shared
        // set, so the makers registered by the constructor go with it.
        KLGestionPalMainDoc::paletteMakers() = m_previousMakers;
    }
    KLInstalledDocumentWindows(const KLInstalledDocumentWindows &) = delete;
    KLInstalledDocumentWindows &operator=(const KLInstalledDocumentWindows &) = delete;

    MyDocumentWindowFactory windows;
    KLMediasSubsystemFactory subsystems;

private:
    // Held by value, unlike the two pointers below, because the shared set is modified in place
    // and a pointer to it would show the modified makers.
    KLPaletteMakers m_previousMakers;
    KLDocumentWindowFactory *m_previousWindows = nullptr;
    KLDocumentSubsystemFactory *m_previousSubsystems = nullptr;
};

// A window maker of its kind, installed while it lives.
template <class Made, class Contract> struct KLMaker {
    // Made is the concrete maker and Contract the interface it is installed under. The
    // installation receives the address of the member, so later changes to maker act on the
    // installed object itself.
    KLMaker()
        : installed(&maker)
    {
    }
    // Must stay declared before installed: members are built in order and destroyed in reverse, so
    // the maker exists before it is installed and is uninstalled before it goes.
    Made maker;
    KLInstalledWindowMaker<Contract> installed;
};

} // namespace

// Everything the program keeps installed, as one object. The order of the members is part of the
// design: they are destroyed from the last to the first, so a member may rely on those declared
// above it. Before moving one, check what uses it during destruction.
struct KLProgramServices::Installed {
    // The makers held as direct members are already installed when this body starts. The body then
    // creates the optional services, the document windows, the synchronisation service and the
    // controller, in that order, and ends with the links and delays that need them.
    explicit Installed(const Options &options)
    {
        // Without this option the pointer stays null and whatever alerts, choosers and desktop
        // services are already current remain in use. The application database below works the
        // same way.
        if (options.platformServices)
            platform = std::make_unique<KLPlatformServices>();
        if (options.appSupport)
            appSupport = std::make_unique<KLInstalledAppSupport>();
        // With windowsWithoutDelays the three timings are 0; otherwise the default values of
        // MyDocumentWindowTimings apply.
        documentWindows = std::make_unique<KLInstalledDocumentWindows>(
            options.windowsWithoutDelays ? MyDocumentWindowTimings { 0, 0, 0 } : MyDocumentWindowTimings {});
        synchronisation = std::make_unique<KLSynchronisation>(
            KLUserDefaults::standardUserDefaults(), options.synchronisation);
        // The windows and the controller need each other. The windows exist first as a member, the
        // controller is built on a reference to them, and only then can they be given its address.
        windows.setSynchronisation(synchronisation.get());
        controller = std::make_unique<KLAppController>(windows, KLUserDefaults::standardUserDefaults());
        windows.setController(controller.get());
        // The service is lent as a plain pointer, to the controller as to the windows; the
        // unique_ptr in this object keeps ownership.
        controller->setSynchronisationService(synchronisation.get());
        // A pass ends with cause 9 on a family file a document has open.
        synchronisation->setDocumentOuvert([controller = controller.get()](const QString &path) {
            return controller->isDocumentOpenedAtPath(path);
        });
        // The disk offers open the family file the user keeps.
        synchronisation->setFileOpener(
            [c = controller.get()](const QString &path) { c->openKinloomURL(QUrl::fromLocalFile(path)); });
        controller->setPalettesReloader([](MyDocument *document) { document->reloadPalettes(); });
        if (options.windowsWithoutDelays)
            mediasLocater.maker.setTimings({ false });
        // These defaults are static and so shared by all tree windows, not held by a maker. That
        // is why their earlier value is saved in previousTreeTimings and put back by the
        // destructor.
        if (options.windowsWithoutDelays)
            KLArbreWindowController::setDefaultTimings({ 0, 0, 0, 0, 0, 0 });
        // The new-tree chooser opens its tree in a tree window.
        modeleArbre.maker.setOpenTreeWindow(KLArbreWindowController::documentOpener());
        if (options.windowsWithoutDelays)
            modeleArbre.maker.setDelais({ 0 });
        // The theme designers fit their sample tree a second time at once.
        if (options.windowsWithoutDelays)
            KLArbreCreationGabaritController::setDelaiSecondAjustement(0);
        if (options.windowsWithoutDelays) {
            optionsFiches.maker.setDelais({ 0 });
            KLOptionsLivresOptions livres;
            livres.delais = { 0 };
            optionsLivres.maker.setOptions(livres);
        }
    }
    // Takes down by hand what the member order alone would not do: startup threads end first, then
    // the service's callbacks are dropped, then the controller goes. The remaining members follow
    // in reverse order of declaration.
    ~Installed()
    {
        KLArbreWindowController::setDefaultTimings(previousTreeTimings);
        if (controller)
            controller->waitForStartupThreads();
        // The service forgets the controller it asks before the controller
        // goes: a document closing then asks nothing of it.
        if (synchronisation) {
            // Both callbacks hold the controller as a raw pointer, and the service lives longer
            // than the controller, so they are emptied before the controller is reset.
            synchronisation->setDocumentOuvert({});
            synchronisation->setFileOpener({});
        }
        // The controller and its documents go before the windows they report to.
        controller.reset();
        // What was left to delete once the event loop turned again goes now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Read while the members are initialised, hence before the constructor body can set the delays
    // to 0.
    KLArbreWindowController::Timings previousTreeTimings = KLArbreWindowController::defaultTimings();
    // Declared ahead of the other services, so destroyed after them: alerts, file choosers and
    // progress windows stay available while the rest is taken down.
    std::unique_ptr<KLPlatformServices> platform;
    // A screen reader finds the commands of every menu, whatever windows have closed.
    KLAccessibleActions accessibleActions;
    std::unique_ptr<KLInstalledAppSupport> appSupport;
    // Date warnings and other notices, as notification windows.
    KLGrowlWarningPresenter warnings;
    // Declared above the makers, the synchronisation service and the application's windows, so the
    // document factories are still current while those are destroyed.
    std::unique_ptr<KLInstalledDocumentWindows> documentWindows;

    // The windows the document and its palettes open.
    KLMaker<KLImportGedcomWindowMaker, KLImportGedcomControllerMaker> gedcomImport;
    // This maker, optionsFiches, optionsLivres and mediasLocater receive further settings in the
    // constructor body; the others work as they are built.
    KLMaker<KLModeleArbreWindowController::Maker, KLModeleArbreWindowMaker> modeleArbre;
    KLMaker<KLOptionsFichesController::Maker, KLOptionsFichesWindowMaker> optionsFiches;
    KLMaker<KLOptionsLivresController::Maker, KLOptionsLivresWindowMaker> optionsLivres;
    KLMaker<KLArbreCaseSaisieWindowController::Maker, KLArbreCaseSaisieMaker> saisieCase;
    KLMaker<KLExportGedcomWinController::Maker, KLExportGedcomControllerMaker> gedcomExport;
    KLMaker<KLExportQZWinController::Maker, KLExportQZControllerMaker> exportQZ;
    KLMaker<KLRechercherQZWinController::Maker, KLRechercherQZControllerMaker> rechercheQZ;
    KLMaker<KLPickLieuController::Maker, KLPickLieuWindowMaker> pickLieu;
    KLMaker<KLOptionsChampsUtilController::Maker, KLOptionsChampsUtilWindowMaker> optionsChampsUtil;
    KLMaker<KLNewTemoinWindowController::Maker, KLNewTemoinWindowMaker> newTemoin;
    KLMaker<KLInfosUnionWindowController::Maker, KLInfosUnionWindowMaker> infosUnion;
    KLMaker<KLNewIndiWindowController::Maker, KLNewIndiWindowMaker> newIndi;
    KLMaker<KLNotesWindowController::Maker, KLNotesWindowMaker> notesWindow;
    // The theme designers, opened from a tree canvas in designer mode.
    KLMaker<KLArbreCreationThemesMaker, KLArbreDesignerMaker> designers;
    KLMaker<KLListesController::Maker, KLListesWindowMaker> listes;
    KLMaker<KLRechercheNumeroController::Maker, KLRechercheNumeroWindowMaker> rechercheNumero;
    KLMaker<KLControleCoherenceController::Maker, KLControleCoherenceWindowMaker> controleCoherence;
    KLMaker<KLGestionDoublonsWindowController::Maker, KLGestionDoublonsWindowMaker> gestionDoublons;
    KLMaker<KLFusionWinController::Maker, KLFusionWindowMaker> fusion;
    KLMaker<KLSynchronisationWindowController::Maker, KLSynchronisationWindowMaker> synchronisationWindow;
    KLMaker<KLSaisieMediaModalWinController::Maker, KLSaisieMediaWindowMaker> saisieMedia;
    KLMaker<KLMediasLocaterController::Maker, KLMediasLocaterMaker> mediasLocater;
    KLMaker<KLSaisieMediasWinController::Maker, KLSaisieMediasWindowMaker> saisieMedias;
    KLMaker<KLDicoProfessionsWindowController::Maker, KLDicoProfessionsWindowMaker> dicoProfessions;
    KLMaker<KLSaisieNomWinController::Maker, KLSaisieNomWindowMaker> saisieNom;
    KLMaker<KLSaisiePrenomWinController::Maker, KLSaisiePrenomWindowMaker> saisiePrenom;
    KLMaker<KLSaisieProfessionWinController::Maker, KLSaisieProfessionWindowMaker> saisieProfession;
    KLMaker<KLSaisieLieuWinController::Maker, KLSaisieLieuWindowMaker> saisieLieu;
    KLMaker<KLSaisieSourceWinController::Maker, KLSaisieSourceWindowMaker> saisieSource;
    KLMaker<KLDicoNomsWindowController::Maker, KLDicoNomsWindowMaker> dicoNoms;
    KLMaker<KLDicoPrenomsWindowController::Maker, KLDicoPrenomsWindowMaker> dicoPrenoms;
    KLMaker<KLDicoSourcesWindowController::Maker, KLDicoSourcesWindowMaker> dicoSources;
    KLMaker<KLDicoLieuxWindowController::Maker, KLDicoLieuxWindowMaker> dicoLieux;
    KLMaker<KLDicoMediasWindowController::Maker, KLDicoMediasWindowMaker> dicoMedias;
    KLMaker<KLSaisieAdressesWinController::Maker, KLSaisieAdresseWindowMaker> saisieAdresse;
    KLMaker<KLOptionsImpressionController::Maker, KLOptionsImpressionListeWindowMaker> optionsImpressionListe;
    // The exchanges between family files.
    KLMaker<KLExportKinloomWinController::Maker, KLExportKinloomControllerMaker> kinloomExport;
    KLMaker<KLImportKinloomWinController::Maker, KLImportKinloomControllerMaker> kinloomImport;

    // The synchronisation service outlives the windows and the controller
    // that use it.
    std::unique_ptr<KLSynchronisation> synchronisation;
    // The application's own windows and its controller, made last and gone first.
    KLAppWindows windows;
    // Reset explicitly in the destructor, so it is already null when the members are destroyed.
    // Being last, it would also go first without that.
    std::unique_ptr<KLAppController> controller;
};

KLProgramServices::KLProgramServices()
    : KLProgramServices(Options {})
{
}

KLProgramServices::KLProgramServices(const Options &options)
    : d(std::make_unique<Installed>(options))
{
}

// Defined here, where Installed is a complete type, because destroying the owned object needs its
// full definition.
KLProgramServices::~KLProgramServices() = default;

// The reference is valid as long as this object: the controller is made in the constructor and not
// replaced afterwards.
KLAppController &KLProgramServices::controller()
{
    return *d->controller;
}

KLSynchronisation &KLProgramServices::synchronisation()
{
    return *d->synchronisation;
}

KLAppWindows &KLProgramServices::windows()
{
    return d->windows;
}

void KLProgramServices::setResetPreferencesRequested(bool requested)
{
    d->controller->setResetPreferencesRequested(requested);
}

// Files are opened between the two launch notifications: applicationWillFinishLaunching() has run,
// applicationDidFinishLaunching() has not. The function returns before the launch is complete,
// since the last step waits for the event loop. A second call would connect the signals again, and
// each change of state would then be reported twice.
void KLProgramServices::launch(const QStringList &files, std::function<void()> launched)
{
    KLAppController *controller = d->controller.get();
    controller->applicationWillFinishLaunching();
    for (const QString &file : files)
        controller->applicationOpenFile(file);
    // Null when no application object exists; the files are still opened, but neither activation
    // nor the end of the session is followed.
    if (qGuiApp) {
        // The controller is the context of both connections, so they end with it and the captured
        // pointers are not used after its destruction.
        QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, controller,
            [controller](Qt::ApplicationState state) {
                // Inactive, hidden and suspended all count as resigning. Going from active to
                // inactive and then to hidden therefore calls applicationWillResignActive() twice
                // in a row.
                if (state == Qt::ApplicationActive)
                    controller->applicationDidBecomeActive();
                else
                    controller->applicationWillResignActive();
            });
        // The end of the session: the same questions as a quit. The session
        // manager cannot wait for them, so the logout is cancelled while a
        // question is needed and the program quits once it is answered.
        QObject::connect(
            qGuiApp, &QGuiApplication::commitDataRequest, controller, [this](QSessionManager &manager) {
                // When no question is needed, nothing is done here and the logout goes on.
                if (!d->windows.canQuitWithoutQuestion()) {
                    manager.cancel();
                    // The delay of 0 lets this signal handler return to the session manager first;
                    // the questions are asked at the next turn of the event loop.
                    QTimer::singleShot(0, d->controller.get(), [this] { requestQuit(); });
                }
            });
    }
    // Runs once the event loop turns, after the caller of launch() has continued. If the
    // controller is destroyed before that, neither the notification nor launched is called.
    QTimer::singleShot(0, controller, [controller, launched = std::move(launched)] {
        controller->applicationDidFinishLaunching();
        // An empty function is allowed; calling it unchecked would throw std::bad_function_call.
        if (launched)
            launched();
    });
}

// Shared by callers who want to quit and by the cancelled logout in launch(), so both go through
// the same questions.
void KLProgramServices::requestQuit()
{
    d->windows.requestQuit();
}
