#pragma once

// A process's own settings, data, cache, state, runtime and temporary
// folders, in a new temporary folder, set before anything asks for them
// (the test programs and the fuzzing programs start so).

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// The folder holding them (removed with it); null when it cannot be made.
inline std::unique_ptr<QTemporaryDir> klMakePrivateHome(const QString &prefix)
{
    auto home = std::make_unique<QTemporaryDir>(
        QDir::tempPath() + QLatin1Char('/') + prefix + QStringLiteral("-XXXXXX"));
    if (!home->isValid())
        return nullptr;
    for (const char *var : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME" }) {
        const QString path = home->path() + QLatin1Char('/') + QString::fromLatin1(var).toLower();
        QDir().mkpath(path);
        qputenv(var, QFile::encodeName(path));
    }
    const QString runtime = home->path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // The temporary folder too (working copies, temporary directories).
    const QString temporary = home->path() + QStringLiteral("/tmp");
    QDir().mkpath(temporary);
    qputenv("TMPDIR", QFile::encodeName(temporary));
    return home;
}
