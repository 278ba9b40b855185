#include "Application/Fenetres/KLHomePageController.h"
#include "Application/Fenetres/KLHudProgress.h"
#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Dates/CV5Date.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLGrowlWarningPresenter.h"
#include "Outils/Plateforme/Fenetres/KLQtAlertService.h"
#include "Outils/Plateforme/Fenetres/KLQtDesktopServices.h"
#include "Outils/Plateforme/Fenetres/KLQtFileChooser.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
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
    parser.addOptions({ help, version, quitAfterStart });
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

    // The application database: copied from its template on a first start,
    // replaced when damaged, then version-checked.
    KLAppSupport appSupport;
    KLAppController::setAppSupport(&appSupport);
    if (appSupport.connectDbPreferencesApplication(false)) {
        appSupport.preCheckVersion();
        appSupport.postCheckVersion();
    }

    KLGrowlWarningPresenter warnings; // date warnings and other notices, until the end of main

    KLHomePageController home;
    home.show();

    if (parser.isSet(quitAfterStart))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);

    const int status = app.exec();
    appSupport.saveVersion(appSupport.currentVersionApplication());
    KLAppController::setAppSupport(nullptr);
    KLAlertService::setCurrent(nullptr);
    KLFileChooser::setCurrent(nullptr);
    KLDesktopServices::setCurrent(nullptr);
    KLProgressFactory::setCurrent(nullptr);
    return status;
}
