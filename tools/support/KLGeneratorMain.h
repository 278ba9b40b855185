#pragma once

// The entry of a generator that writes built-in models into a resources
// folder with the program's own code: "<name> <resources/data folder>".

#include "Outils/Plateforme/KLResult.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

inline int klGeneratorMain(int argc, char **argv, const char *name, KLResult<void> (*write)(const QString &))
{
    // Nothing of the user's own folders is read or written.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.path() + QStringLiteral("/config")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: %s <resources/data folder>\n", name);
        return 2;
    }
    const KLResult<void> written = write(args.at(1));
    if (!written) {
        std::fprintf(stderr, "%s: %s: %s\n", name, qPrintable(written.error().arguments.value(0)),
            qPrintable(written.error().detail));
        return 1;
    }
    return 0;
}
