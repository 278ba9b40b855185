#include "Application/Fenetres/KLProgramServices.h"
#include "Application/KLAppController.h"
#include "Application/KLSingleInstance.h"
#include "Dates/CV5Date.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLProcessMemory.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>
#include <memory>

namespace
{

void nameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Kinloom"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KINLOOM_VERSION));
}

// True when the command line asks only for the help or the version, which
// are answered without a display.
bool asksHelpOrVersion(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char *option : { "-h", "--help", "-help", "-?", "-v", "--version" }) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

struct KLCommandLine {
    QCommandLineParser parser;
    QCommandLineOption help { { QStringLiteral("h"), QStringLiteral("help") }, QString() };
    QCommandLineOption version { { QStringLiteral("v"), QStringLiteral("version") }, QString() };
    QCommandLineOption quitAfterStart { QStringLiteral("quit-after-start"), QString() };
    QCommandLineOption resetPreferences { QStringLiteral("reset-preferences"), QString() };

    KLCommandLine()
    {
        // The help texts come from the string tables, in the language the program runs in.
        const auto text
            = [](const char *key) { return KLStringCat::localizedStringForKey(QLatin1String(key)); };
        parser.setApplicationDescription(text("KLLOC_LIGNE_COMMANDE_DESCRIPTION"));
        help.setDescription(text("KLLOC_LIGNE_COMMANDE_AIDE"));
        version.setDescription(text("KLLOC_LIGNE_COMMANDE_VERSION"));
        quitAfterStart.setDescription(text("KLLOC_LIGNE_COMMANDE_QUITTER_APRES_DEMARRAGE"));
        resetPreferences.setDescription(text("KLLOC_LIGNE_COMMANDE_RESET_PREFERENCES"));
        parser.addOptions({ help, version, quitAfterStart, resetPreferences });
        parser.addPositionalArgument(QStringLiteral("files"), text("KLLOC_LIGNE_COMMANDE_FICHIERS"),
            text("KLLOC_LIGNE_COMMANDE_FICHIERS_SYNTAXE"));
    }

    // Exits after printing the help or the version when they are asked.
    void process(const QCoreApplication &app)
    {
        parser.process(app);
        if (parser.isSet(help))
            parser.showHelp(0);
        if (parser.isSet(version))
            parser.showVersion();
    }
};

} // namespace

int main(int argc, char *argv[])
{
    KLProcessMemory::useOneArena();
    // The help and the version need no display: they are answered before
    // the windowing system is reached.
    if (asksHelpOrVersion(argc, argv)) {
        QCoreApplication app(argc, argv);
        nameApplication();
        KLCommandLine commandLine;
        commandLine.process(app);
        return 0;
    }

    QApplication app(argc, argv);
    // Closing the last window does not quit: the quit decision does.
    QApplication::setQuitOnLastWindowClosed(false);
    nameApplication();
    KLCommandLine commandLine;
    commandLine.process(app);
    const bool quitAfterStart = commandLine.parser.isSet(commandLine.quitAfterStart);

    CV5Date::ChargeTextesLocalises();

    // One program per user: a second launch hands its files to the first.
    // A run that only checks the installation stands alone.
    const QStringList files = commandLine.parser.positionalArguments();
    KLSingleInstance instance;
    if (!quitAfterStart) {
        if (instance.forwardToRunningInstance(files))
            return 0;
        instance.listen();
    }

    int status = 0;
    {
        KLProgramServices program;
        program.setResetPreferencesRequested(commandLine.parser.isSet(commandLine.resetPreferences));
        QObject::connect(&instance, &KLSingleInstance::openRequested, &program.controller(),
            [&program](const QString &path) { program.controller().applicationOpenFile(path); });
        program.launch(files, [&program, quitAfterStart] {
            if (quitAfterStart)
                program.requestQuit();
        });
        status = app.exec();
    }
    return status;
}
