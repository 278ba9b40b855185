#include "Application/Fenetres/KLHomePageController.h"
#include "Application/Fenetres/KLQtAlertService.h"
#include "Application/Fenetres/KLQtDesktopServices.h"
#include "Application/Fenetres/KLQtFileChooser.h"
#include "Dates/CV5Date.h"
#include "Outils/Controls/Fenetres/KLGrowlWarningPresenter.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Kinloom"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KINLOOM_VERSION));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption quitAfterStart(
        QStringLiteral("quit-after-start"), QStringLiteral("Start, show the first window and exit."));
    parser.addOption(quitAfterStart);
    parser.addPositionalArgument(
        QStringLiteral("files"), QStringLiteral("Family files to open."), QStringLiteral("[files...]"));
    parser.process(app);

    CV5Date::ChargeTextesLocalises();

    KLQtAlertService alerts;
    KLQtFileChooser fileChooser;
    KLQtDesktopServices desktop;
    KLAlertService::setCurrent(&alerts);
    KLFileChooser::setCurrent(&fileChooser);
    KLDesktopServices::setCurrent(&desktop);
    KLGrowlWarningPresenter warnings; // date warnings and other notices, until the end of main

    KLHomePageController home;
    home.show();

    if (parser.isSet(quitAfterStart))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);

    const int status = app.exec();
    KLAlertService::setCurrent(nullptr);
    KLFileChooser::setCurrent(nullptr);
    KLDesktopServices::setCurrent(nullptr);
    return status;
}
