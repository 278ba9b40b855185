#pragma once

#include "Imports-Exports/Exports/QZ/KLExportQZ.h"
#include "Outils/Categories/KLEightBitCharset.h"
#include "support/KLFamilyFileFixture.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

// Everything on, as the settings have it by default, private data off.
inline KLExportKinloomPrefs klQZAllOn()
{
    KLExportKinloomPrefs p;
    p.nbGenAsc = 99;
    p.nbGenDesc = 99;
    p.nbGenCollateraux = 2;
    p.exporteTemoins = p.exporteIndisLies = true;
    p.exporteIndisSecondaires = p.exporteIndisMarques = p.exporteIndisConfidentiels = true;
    p.exporteIndisMoinsXxxAns = true;
    p.exportAgeMaxiAns = 75;
    p.exporteNotes = p.exporteSources = p.exporteMinorEvents = p.exporteMedias = p.exporteAdresses = true;
    return p;
}

// A family file "Famille" of the shipped schema; each test seeds its rows.
class KLExportQZFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        outDir = root.path() + QStringLiteral("/qz");
    }

    KLResult<KLExportQZReport> run(const KLExportKinloomPrefs &prefs, int scope = 0)
    {
        KLExportQZ engine(&familyDocument());
        engine.setOptions(prefs);
        engine.setScope(scope);
        engine.setScriptFolder(outDir);
        return engine.exportQZ();
    }

    QString scriptPath() const { return outDir + QStringLiteral("/Famille.sql"); }
    QByteArray bytes() const { return readFile(scriptPath()); }
    // The script read back from Mac OS Roman.
    QString text() const
    {
        return KLEightBitCharset::forEncoding(KLMacOSRomanStringEncoding)
            ->decode(bytes())
            .value_or(QString());
    }
    // The rows of one table, whole lines (a row over two lines counts once).
    QStringList rows(const char *table) const
    {
        QStringList out;
        const QString prefix = QStringLiteral("INSERT INTO %1 VALUES(").arg(QLatin1String(table));
        for (const QString &statement : text().split(QStringLiteral("\r\n")))
            if (statement.startsWith(prefix))
                out << statement.mid(prefix.size());
        return out;
    }
    // The script run by the sqlite3 shell into a database, its first line
    // (the options) left out; the shell's error output, empty when every
    // statement ran.
    QString runInShell(const QString &dbPath) const
    {
        QString script = text();
        const qsizetype second = script.indexOf(QStringLiteral("\r\n"), 2);
        script = script.mid(second);
        QProcess shell;
        shell.start(QStringLiteral("sqlite3"), { QStringLiteral("-bail"), dbPath });
        if (!shell.waitForStarted())
            return QStringLiteral("no sqlite3 shell");
        shell.write(script.toUtf8());
        shell.closeWriteChannel();
        shell.waitForFinished();
        QString err = QString::fromUtf8(shell.readAllStandardError());
        if (shell.exitCode() != 0 && err.isEmpty())
            err = QStringLiteral("exit %1").arg(shell.exitCode());
        return err;
    }

    QString outDir;
};
