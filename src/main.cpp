#include "Application/Fenetres/KLAppWindows.h"
#include "Application/Fenetres/KLHudProgress.h"
#include "Application/KLAppController.h"
#include "Application/KLSingleInstance.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Dates/CV5Date.h"
#include "Imports-Exports/Exports/GEDCOM/Fenetres/KLExportGedcomWinController.h"
#include "Imports-Exports/Imports/GEDCOM/Fenetres/KLImportGedcomWindow.h"
#include "Listes/Fenetres/KLListesController.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/MyDocumentMainPalettes.h"
#include "MainDocument/Fenetres/MyDocumentWindowController.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/Fenetres/KLMainDocContentPalettes.h"
#include "MainDocument/RechercheNumero/Fenetres/KLRechercheNumeroController.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteSubsystemFactory.h"
#include "Outils/Categories/KLStringCat.h"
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

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Closing the last window does not quit: the quit decision does.
    QApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Kinloom"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KINLOOM_VERSION));

    // The help texts come from the string tables, in the language the program runs in.
    const auto text = [](const char *key) { return KLStringCat::localizedStringForKey(QLatin1String(key)); };
    QCommandLineParser parser;
    parser.setApplicationDescription(text("KLLOC_LIGNE_COMMANDE_DESCRIPTION"));
    const QCommandLineOption help(
        { QStringLiteral("h"), QStringLiteral("help") }, text("KLLOC_LIGNE_COMMANDE_AIDE"));
    const QCommandLineOption version(
        { QStringLiteral("v"), QStringLiteral("version") }, text("KLLOC_LIGNE_COMMANDE_VERSION"));
    const QCommandLineOption quitAfterStart(
        QStringLiteral("quit-after-start"), text("KLLOC_LIGNE_COMMANDE_QUITTER_APRES_DEMARRAGE"));
    const QCommandLineOption resetPreferences(
        QStringLiteral("reset-preferences"), text("KLLOC_LIGNE_COMMANDE_RESET_PREFERENCES"));
    parser.addOptions({ help, version, quitAfterStart, resetPreferences });
    parser.addPositionalArgument(QStringLiteral("files"), text("KLLOC_LIGNE_COMMANDE_FICHIERS"),
        text("KLLOC_LIGNE_COMMANDE_FICHIERS_SYNTAXE"));
    parser.process(app);
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();

    CV5Date::ChargeTextesLocalises();

    KLQtAlertService alerts;
    KLQtFileChooser fileChooser;
    KLQtDesktopServices desktop;
    KLAlertService::setCurrent(&alerts);
    KLFileChooser::setCurrent(&fileChooser);
    KLDesktopServices::setCurrent(&desktop);
    KLHudProgressFactory progressFactory;
    KLProgressFactory::setCurrent(&progressFactory);

    // One program per user: a second launch hands its files to the first.
    // A run that only checks the installation stands alone.
    const QStringList files = parser.positionalArguments();
    KLSingleInstance instance;
    if (!parser.isSet(quitAfterStart)) {
        if (instance.forwardToRunningInstance(files))
            return 0;
        instance.listen();
    }

    KLAppSupport appSupport;
    KLAppController::setAppSupport(&appSupport);
    KLGrowlWarningPresenter warnings; // date warnings and other notices, until the end of main

    // Each family file opens in its main window, with its palette columns.
    MyDocumentWindowFactory documentWindows;
    documentWindows.setPaletteColumnsMaker(MyDocumentMainPalettes::maker());
    KLMainDocContentPalettes::registerMakers(KLGestionPalMainDoc::paletteMakers());
    KLDocumentWindowFactory *previousWindows = KLDocumentWindowFactory::setCurrent(&documentWindows);
    // The entry formatters of the main window's fields, the lists of its
    // family core, its event panel, its dynamic tree and its grouped family entry.
    KLSaisieParenteSubsystemFactory subsystems;
    KLDocumentSubsystemFactory *previousSubsystems = KLDocumentSubsystemFactory::setCurrent(&subsystems);
    // The GEDCOM import window, for the document's command and the ".ged" files opened.
    KLImportGedcomWindowMaker gedcomImportWindows;
    KLInstalledWindowMaker<KLImportGedcomControllerMaker> gedcomImportInstalled(&gedcomImportWindows);

    // The GEDCOM export window of the document's command.
    KLExportGedcomWinController::Maker exportGedcomMaker;
    KLInstalledWindowMaker<KLExportGedcomControllerMaker> exportGedcomInstalled(&exportGedcomMaker);

    // Every window completes its fields with a controller of its own, whose
    // list shows under the field.
    KLCompletionListFrame::install();

    // The place picker and the place rows of every completion list.
    KLPickLieuController::Maker pickLieuMaker;
    KLInstalledWindowMaker<KLPickLieuWindowMaker> pickLieuInstalled(&pickLieuMaker);
    KLListeCompletionController::setPlaceHandlerFactory(KLCompletionPlaceHandlerLieu::factory());

    // The sheet of the user-defined field definitions.
    KLOptionsChampsUtilController::Maker optionsChampsUtilMaker;
    KLInstalledWindowMaker<KLOptionsChampsUtilWindowMaker> optionsChampsUtilInstalled(
        &optionsChampsUtilMaker);

    // The quick entry of a witness or of a person link.
    KLNewTemoinWindowController::Maker newTemoinMaker;
    KLInstalledWindowMaker<KLNewTemoinWindowMaker> newTemoinInstalled(&newTemoinMaker);

    // The type, event, date and place of a union made by a drop on the spouses.
    KLInfosUnionWindowController::Maker infosUnionMaker;
    KLInstalledWindowMaker<KLInfosUnionWindowMaker> infosUnionInstalled(&infosUnionMaker);

    // The quick entry of a person in a role.
    KLNewIndiWindowController::Maker newIndiMaker;
    KLInstalledWindowMaker<KLNewIndiWindowMaker> newIndiInstalled(&newIndiMaker);

    // The notes window of the centre person and its unions.
    KLNotesWindowController::Maker notesWindowMaker;
    KLInstalledWindowMaker<KLNotesWindowMaker> notesWindowInstalled(&notesWindowMaker);

    // The list windows of the document's list commands.
    KLListesController::Maker listesMaker;
    KLInstalledWindowMaker<KLListesWindowMaker> listesInstalled(&listesMaker);

    // The search by number of the document's find-by-number command.
    KLRechercheNumeroController::Maker rechercheNumeroMaker;
    KLInstalledWindowMaker<KLRechercheNumeroWindowMaker> rechercheNumeroInstalled(&rechercheNumeroMaker);

    int status = 0;
    {
        KLAppWindows windows;
        KLAppController controller(windows, KLUserDefaults::standardUserDefaults());
        windows.setController(&controller);
        controller.setPalettesReloader([](MyDocument *document) { document->reloadPalettes(); });
        controller.setResetPreferencesRequested(parser.isSet(resetPreferences));

        controller.applicationWillFinishLaunching();
        for (const QString &file : files)
            controller.applicationOpenFile(file);
        QObject::connect(&instance, &KLSingleInstance::openRequested, &controller,
            [&controller](const QString &path) { controller.applicationOpenFile(path); });
        QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &controller,
            [&controller](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    controller.applicationDidBecomeActive();
                else
                    controller.applicationWillResignActive();
            });
        // Session end: the same decision as a quit.
        QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &controller,
            [&controller](QSessionManager &manager) {
                if (!controller.applicationShouldTerminate())
                    manager.cancel();
            });
        QTimer::singleShot(0, &controller, [&] {
            controller.applicationDidFinishLaunching();
            if (parser.isSet(quitAfterStart))
                windows.requestQuit();
        });

        status = app.exec();
        controller.waitForStartupThreads();
    }
    KLDocumentSubsystemFactory::setCurrent(previousSubsystems);
    KLDocumentWindowFactory::setCurrent(previousWindows);
    KLAppController::setAppSupport(nullptr);
    KLAlertService::setCurrent(nullptr);
    KLFileChooser::setCurrent(nullptr);
    KLDesktopServices::setCurrent(nullptr);
    KLProgressFactory::setCurrent(nullptr);
    return status;
}
