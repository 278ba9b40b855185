// Writes the built-in box content models and their previews:
// kinloom_contenus <resources/data folder>.

#include "KLContenusIntegres.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    // Nothing of the user's own folders is read or written.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kinloom_contenus <resources/data folder>\n");
        return 2;
    }
    const KLResult<void> written = ecrireContenusIntegres(args.at(1));
    if (!written) {
        std::fprintf(stderr, "kinloom_contenus: %s: %s\n", qPrintable(written.error().arguments.value(0)),
            qPrintable(written.error().detail));
        return 1;
    }
    return 0;
}
