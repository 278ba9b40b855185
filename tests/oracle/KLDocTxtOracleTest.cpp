// Written CSV files read by other programs: Python's csv module and
// LibreOffice Calc must see the cells the list held, in every encoding the
// back end writes.
#include "Impresssions/Bas niveau - Fichiers/KLDocTxt.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace
{

QString findTool(const QString &name)
{
    const QString system = QStandardPaths::findExecutable(name, { QStringLiteral("/usr/bin") });
    return system.isEmpty() ? QStandardPaths::findExecutable(name) : system;
}

// The rows of a CSV file as Python's csv module reads them, or a failure.
QList<QStringList> pythonRows(
    const QString &python, const QString &path, const QString &encoding, const QString &delimiter)
{
    const QString script = QStringLiteral(
        "import csv, json, sys\n"
        "with open(sys.argv[1], encoding=sys.argv[2], newline='') as f:\n"
        "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[3], quotechar='\"'))))\n");
    QProcess process;
    process.start(python, { QStringLiteral("-c"), script, path, encoding, delimiter });
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "python: " << process.readAllStandardError().toStdString();
        return {};
    }
    QList<QStringList> rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(process.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells << cell.toString();
        rows << cells;
    }
    return rows;
}

// The table of a list, with the cases a CSV reader may stumble on.
const QList<QStringList> kRows = {
    { "Nom", "Prénom", "Note" },
    { "Dupont", "Jean-Éloi", "dit \"le Grand\"; né à Paris" },
    { "Famille Müller" },
    { "O'Brien", "Zoë", "ligne 1\nligne 2" },
    { "Œuvre", "€uro", "  espaces  " },
};

// The cells as a reader gives them back: each with the blank the back end adds.
QList<QStringList> expectedRows()
{
    QList<QStringList> rows;
    for (const QStringList &row : kRows) {
        QStringList cells;
        for (const QString &cell : row)
            cells << cell + QLatin1Char(' ');
        rows << cells;
    }
    return rows;
}

struct Encoding {
    const char *name;
    int excelVersion; // 0: another application, UTF-8
    QString python; // Python's name of the encoding
    QString libreOffice; // LibreOffice's number of the encoding
};

const QList<Encoding> kEncodings = {
    { "UTF-8", 0, QStringLiteral("utf-8"), QStringLiteral("76") },
    { "Windows-1252", 16, QStringLiteral("cp1252"), QStringLiteral("1") },
    { "Mac OS Roman", 12, QStringLiteral("mac_roman"), QStringLiteral("2") },
};

class KLDocTxtOracle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        python = findTool(QStringLiteral("python3"));
        if (python.isEmpty())
            GTEST_SKIP() << "python3 is not installed";
    }

    QString writeCsv(const Encoding &encoding)
    {
        const QString path = dir.filePath(QStringLiteral("Liste %1.csv").arg(encoding.excelVersion));
        KLDocTxt txt;
        txt.setupForCsvExport(
            encoding.excelVersion ? QStringLiteral("com.microsoft.Excel") : QString(), encoding.excelVersion);
        txt.setModeListe(true);
        EXPECT_TRUE(txt.createDocument(QUrl::fromLocalFile(path)).ok());
        for (const QStringList &row : kRows) {
            KLDocTarget line = txt.addTblLineTo(nullptr, false);
            for (const QString &cell : row)
                txt.addText(cell, txt.addParagrapheTo(txt.addTblCellTo(line, 30), true), QString());
        }
        EXPECT_TRUE(txt.finalizeDocument().ok());
        return path;
    }

    QTemporaryDir dir;
    QString python;
};

TEST_F(KLDocTxtOracle, PythonReadsTheCells)
{
    for (const Encoding &encoding : kEncodings) {
        SCOPED_TRACE(encoding.name);
        EXPECT_EQ(
            pythonRows(python, writeCsv(encoding), encoding.python, QStringLiteral(";")), expectedRows());
    }
}

TEST_F(KLDocTxtOracle, LibreOfficeCalcReadsTheCells)
{
    const QString soffice = findTool(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    const QString profile = QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString();
    for (const Encoding &encoding : kEncodings) {
        SCOPED_TRACE(encoding.name);
        const QString input = writeCsv(encoding);
        const QString outDir = dir.filePath(QStringLiteral("calc-%1").arg(encoding.excelVersion));
        // Read as ";"-separated with double quotes in the encoding, written
        // again as ","-separated UTF-8.
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(soffice,
            { QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=") + profile,
                QStringLiteral("--infilter=CSV:59,34,%1,1").arg(encoding.libreOffice),
                QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                QStringLiteral("--outdir"), outDir, input });
        ASSERT_TRUE(process.waitForFinished(180000)) << "LibreOffice did not finish";
        // It answers 0 even when it converted nothing: the file tells.
        const QString output = outDir + QLatin1Char('/') + QFileInfo(input).fileName();
        ASSERT_TRUE(QFileInfo::exists(output)) << process.readAll().toStdString();
        QList<QStringList> rows = pythonRows(python, output, QStringLiteral("utf-8"), QStringLiteral(","));
        // A spreadsheet's rows all have as many columns as the widest.
        for (QStringList &row : rows) {
            while (!row.isEmpty() && row.last().isEmpty())
                row.removeLast();
        }
        EXPECT_EQ(rows, expectedRows());
    }
}

} // namespace
