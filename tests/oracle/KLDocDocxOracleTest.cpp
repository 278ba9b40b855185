// Docx packages of the back end checked by outside readers: a structural
// check of the package in Python (zipfile and lxml), python-docx, and
// LibreOffice converting the package to PDF. A reader that is not
// installed skips its test.
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"

#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace
{

struct ProcessRun {
    bool finished = false;
    int exitCode = -1;
    QString output;
};

ProcessRun runProcess(const QString &program, const QStringList &arguments, int timeoutMs)
{
    ProcessRun result;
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
QString pythonWith(const QString &modules)
{
    QStringList candidates { QStringLiteral("/usr/bin/python3") };
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!onPath.isEmpty())
        candidates.append(onPath);
    for (const QString &python : candidates) {
        if (!QFileInfo(python).isExecutable())
            continue;
        const ProcessRun probe
            = runProcess(python, { QStringLiteral("-c"), QStringLiteral("import ") + modules }, 30000);
        if (probe.finished && probe.exitCode == 0)
            return python;
    }
    return QString();
}

class KLDocDocxOracleTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // A card-like package: a paragraph in the body (with a control
    // character from a note), a written header, an empty footer, the empty
    // header and footer parts, a section that refers to the four, and the
    // notes at the given position.
    QString writePackage(const QString &posNotes)
    {
        const QString file = m_dir.filePath(QStringLiteral("Fiche-%1.docx").arg(posNotes));
        KLDocDocx docx;
        docx.setPosNotes(posNotes);
        docx.setAlternateHeaders(true);
        EXPECT_TRUE(docx.createDocument(QUrl::fromLocalFile(file)).ok());
        const auto paragraph = [](KLDocTarget target, const QString &text) {
            KLDocXmlElement *t = KLDocXmlElement::fromTarget(target)
                                     ->appendElement("w:p")
                                     ->appendElement("w:r")
                                     ->appendElement("w:t");
            t->setAttribute("xml:space", QStringLiteral("preserve"));
            t->appendText(text);
        };
        paragraph(docx.getDocPart(QStringLiteral("main")), QStringLiteral("Élise Dupont\x01, née à Québec"));
        paragraph(docx.getDocPart(QStringLiteral("header")), QStringLiteral("Fiche individuelle"));
        docx.getDocPart(QStringLiteral("footer"));
        docx.headerXml(QStringLiteral("hdrVide"));
        docx.footerXml(QStringLiteral("ftrVide"));
        // The section that shows them, by their relationship ids.
        KLDocXmlElement *section
            = KLDocXmlElement::fromTarget(docx.getDocPart(QStringLiteral("main")))->appendElement("w:sectPr");
        const auto reference = [&](const char *name, const char *type, const QString &id) {
            KLDocXmlElement *element = section->appendElement(name);
            element->setAttribute("w:type", QString::fromLatin1(type));
            element->setAttribute("r:id", id);
        };
        reference("w:headerReference", "default", docx.headers().value(QStringLiteral("header1")));
        reference("w:headerReference", "even", docx.headers().value(QStringLiteral("hdrVide")));
        reference("w:footerReference", "default", docx.footers().value(QStringLiteral("footer1")));
        reference("w:footerReference", "even", docx.footers().value(QStringLiteral("ftrVide")));
        const KLResult<void> written = docx.finalizeDocument();
        EXPECT_TRUE(written.ok()) << written.error().detail.toStdString();
        return file;
    }

    QTemporaryDir m_dir;
};

TEST_F(KLDocDocxOracleTest, PackageIsSoundForThePackagingConventions)
{
    const QString python = pythonWith(QStringLiteral("zipfile, lxml.etree"));
    if (python.isEmpty())
        GTEST_SKIP() << "no python3 with lxml";
    const QString script
        = QStringLiteral(KINLOOM_TEST_DATA_DIR) + QStringLiteral("/oracle/check_docx_package.py");
    for (const char *posNotes : { "foot", "end" }) {
        const ProcessRun check
            = runProcess(python, { script, writePackage(QString::fromLatin1(posNotes)) }, 60000);
        EXPECT_TRUE(check.finished) << posNotes;
        EXPECT_EQ(check.exitCode, 0) << posNotes << ": " << check.output.toStdString();
        EXPECT_EQ(check.output.trimmed(), QString()) << posNotes;
    }
}

TEST_F(KLDocDocxOracleTest, PythonDocxOpensThePackage)
{
    const QString python = pythonWith(QStringLiteral("docx"));
    if (python.isEmpty())
        GTEST_SKIP() << "no python3 with python-docx";
    const QString file = writePackage(QStringLiteral("foot"));
    const ProcessRun read = runProcess(python,
        { QStringLiteral("-c"),
            QStringLiteral(
                "import sys, docx\n"
                "document = docx.Document(sys.argv[1])\n"
                "header = document.sections[0].header\n"
                "texts = [p.text for p in document.paragraphs] + [p.text for p in header.paragraphs]\n"
                "sys.stdout.buffer.write('|'.join(texts).encode())\n"),
            file },
        60000);
    ASSERT_TRUE(read.finished);
    EXPECT_EQ(read.exitCode, 0) << read.output.toStdString();
    EXPECT_EQ(read.output, QStringLiteral("Élise Dupont, née à Québec|Fiche individuelle"));
}

TEST_F(KLDocDocxOracleTest, LibreOfficeConvertsThePackageToPdf)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (soffice.isEmpty() || pdfinfo.isEmpty())
        GTEST_SKIP() << "no LibreOffice or no pdfinfo";
    const QString file = writePackage(QStringLiteral("foot"));
    const QString outDir = m_dir.filePath(QStringLiteral("pdf"));
    ASSERT_TRUE(QDir().mkpath(outDir));
    // LibreOffice answers 0 even when it converts nothing: the PDF tells.
    const ProcessRun convert = runProcess(soffice,
        { QStringLiteral("--headless"),
            QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(m_dir.filePath("lo")).toString(),
            QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), outDir, file },
        120000);
    ASSERT_TRUE(convert.finished) << convert.output.toStdString();
    const QString pdf
        = outDir + QLatin1Char('/') + QFileInfo(file).completeBaseName() + QStringLiteral(".pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf)) << convert.output.toStdString();
    const ProcessRun info = runProcess(pdfinfo, { pdf }, 30000);
    ASSERT_TRUE(info.finished);
    EXPECT_EQ(info.exitCode, 0) << info.output.toStdString();
    EXPECT_TRUE(info.output.contains(QStringLiteral("Pages:"))) << info.output.toStdString();
    // The texts of the body and of the header reached the pages.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return;
    const ProcessRun text = runProcess(pdftotext, { pdf, QStringLiteral("-") }, 30000);
    ASSERT_TRUE(text.finished);
    EXPECT_TRUE(text.output.contains(QStringLiteral("Élise Dupont, née à Québec")))
        << text.output.toStdString();
    EXPECT_TRUE(text.output.contains(QStringLiteral("Fiche individuelle"))) << text.output.toStdString();
}

} // namespace
