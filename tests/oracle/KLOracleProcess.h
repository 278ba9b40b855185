#pragma once

// Outside programs that the oracle tests start: a run with its output, and
// the Python that has the modules a check needs.

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

struct KLOracleRun {
    bool finished = false;
    int exitCode = -1;
    // Standard output, then standard error.
    QString output;
};

inline KLOracleRun klOracleRun(const QString &program, const QStringList &arguments, int timeoutMs)
{
    KLOracleRun result;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        result.output = QString::fromUtf8(process.readAll());
        return result;
    }
    result.finished = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

// A Python 3 that imports these modules, or an empty path. The system's
// interpreter comes first: the Debian packages of the modules serve it.
inline QString klOraclePythonWith(const QString &modules)
{
    QStringList candidates { QStringLiteral("/usr/bin/python3") };
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!onPath.isEmpty())
        candidates.append(onPath);
    for (const QString &python : candidates) {
        if (!QFileInfo(python).isExecutable())
            continue;
        const KLOracleRun probe
            = klOracleRun(python, { QStringLiteral("-c"), QStringLiteral("import ") + modules }, 30000);
        if (probe.finished && probe.exitCode == 0)
            return python;
    }
    return QString();
}

// The structure check of docx packages, beside the tests.
inline QString klOracleDocxChecker()
{
    return QStringLiteral(KINLOOM_TEST_DATA_DIR) + QStringLiteral("/oracle/check_docx_package.py");
}
