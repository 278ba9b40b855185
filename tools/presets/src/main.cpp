// Writes the built-in list presets: kinloom_presets <resources/data folder>.

#include "KLPresetsIntegres.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    // The preset writer works in the user's data folder: a private one here.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.path()));
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kinloom_presets <resources/data folder>\n");
        return 2;
    }
    const KLResult<void> written = ecrirePresetsIntegres(args.at(1));
    if (!written) {
        std::fprintf(stderr, "kinloom_presets: %s\n", qPrintable(written.error().detail));
        return 1;
    }
    return 0;
}
