// Docx packages of the back end checked by outside readers: a structural
// check of the package in Python (zipfile and lxml), python-docx, and
// LibreOffice converting the package to PDF. A reader that is not
// installed skips its test.
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"

#include "Database/Objets DB/KLMedia.h"

#include "oracle/KLOracleProcess.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

namespace
{

// Each test gets its own instance of this fixture, so a fresh temporary folder. The tests share
// one path: build a package through KLDocDocx, finalize it, then hand its file name to another
// process and judge the exit code and output. Nothing is compared inside the back end, so a
// package counts as good only when a reader that knows nothing of KLDocDocx accepts it. One test
// turns this round and spoils packages on purpose, to show that the structural checker does report
// faults and that its silence elsewhere means something.
class KLDocDocxOracleTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test writes to a folder that
    // could not be made.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // A card-like package: a paragraph in the body (with a control
    // character from a note), a written header, an empty footer, the empty
    // header and footer parts, a section that refers to the four, and the
    // notes at the given position.
    QString writePackage(const QString &posNotes)
    {
        // The position is part of the name, so the foot and end packages of one test lie side by
        // side: "foot" gives Fiche-foot.docx.
        const QString file = m_dir.filePath(QStringLiteral("Fiche-%1.docx").arg(posNotes));
        KLDocDocx docx;
        docx.setPosNotes(posNotes);
        docx.setAlternateHeaders(true);
        // EXPECT and not ASSERT: the fatal macros return without a value, which does not compile
        // in a function that returns a QString. A failure is recorded and the helper goes on.
        EXPECT_TRUE(docx.createDocument(QUrl::fromLocalFile(file)).ok());
        const auto paragraph = [](KLDocTarget target, const QString &text) {
            // Each appendElement returns the new child, so the chain goes down one level at a time
            // and ends on the w:t that takes the text.
            KLDocXmlElement *t = KLDocXmlElement::fromTarget(target)
                                     ->appendElement("w:p")
                                     ->appendElement("w:r")
                                     ->appendElement("w:t");
            // Without this attribute a reader may drop blanks at the ends of the text.
            t->setAttribute("xml:space", QStringLiteral("preserve"));
            t->appendText(text);
        };
        // The character 0x01 is not allowed in XML 1.0, even escaped. The python-docx and
        // LibreOffice tests expect this text without it, as "Élise Dupont, née à Québec". The
        // escape ends at the comma; a hexadecimal digit placed right after \x01 would be read as
        // part of it.
        paragraph(docx.getDocPart(QStringLiteral("main")), QStringLiteral("Élise Dupont\x01, née à Québec"));
        paragraph(docx.getDocPart(QStringLiteral("header")), QStringLiteral("Fiche individuelle"));
        // The returned target is dropped on purpose: the part gets no paragraph from here, but the
        // section below refers to it as footer1.
        docx.getDocPart(QStringLiteral("footer"));
        // This name and the one below are the keys under which the relationship ids are looked up
        // for the even pages.
        docx.headerXml(QStringLiteral("hdrVide"));
        docx.footerXml(QStringLiteral("ftrVide"));
        // The section that shows them, by their relationship ids.
        KLDocXmlElement *section
            = KLDocXmlElement::fromTarget(docx.getDocPart(QStringLiteral("main")))->appendElement("w:sectPr");
        // The r:id of a reference is the only link between the section and a header or footer
        // part. The id is therefore read back from the document and not written as a constant.
        const auto reference = [&](const char *name, const char *type, const QString &id) {
            KLDocXmlElement *element = section->appendElement(name);
            element->setAttribute("w:type", QString::fromLatin1(type));
            element->setAttribute("r:id", id);
        };
        reference("w:headerReference", "default", docx.headers().value(QStringLiteral("header1")));
        reference("w:headerReference", "even", docx.headers().value(QStringLiteral("hdrVide")));
        reference("w:footerReference", "default", docx.footers().value(QStringLiteral("footer1")));
        reference("w:footerReference", "even", docx.footers().value(QStringLiteral("ftrVide")));
        // This comes last, once the body and its section are complete, since the readers open the
        // file from another process.
        const KLResult<void> written = docx.finalizeDocument();
        // The streamed part is evaluated only when the expectation fails, so error() is not asked
        // of a successful result.
        EXPECT_TRUE(written.ok()) << written.error().detail.toStdString();
        return file;
    }

    // The folder and all it holds are removed when the fixture is destroyed, so the paths returned
    // by writePackage are good only until the end of the test.
    QTemporaryDir m_dir;
};

// A small package whose body the case spoils: a paragraph with its
// properties, a run and a bookmark, then the section's properties.
struct BadPackageCase {
    // Used as the trace of the case and, with its blanks turned to hyphens, as its file name. It
    // must be unique among the cases and hold only characters a file name may have.
    const char *name;
    // Called on the finished sound package just before it is written. It receives the document as
    // well as the body, since some faults lie in the settings or in the relationships.
    std::function<void(KLDocDocx &, KLDocXmlElement *body)> spoil;
    // What the checker must say, part and path included.
    QString expected;
};

// All cases start from the same sound package and add one fault, so a report can be traced to that
// fault. The first case adds none: it proves that the base package passes, without which the other
// cases would show little.
TEST_F(KLDocDocxOracleTest, CheckerRejectsPackagesOutOfTheirSchemaOrder)
{
    // An empty answer means that no interpreter can import these modules, and the test is skipped
    // rather than failed.
    const QString python = klOraclePythonWith(QStringLiteral("zipfile, lxml.etree"));
    if (python.isEmpty())
        GTEST_SKIP() << "no python3 with lxml";
    // A null val writes no w:val at all, which differs from an attribute that is present but
    // empty. The "empty value" case needs the latter and so sets the attribute itself.
    const auto element = [](KLDocXmlElement *parent, const char *name, const char *val = nullptr) {
        KLDocXmlElement *child = parent->appendElement(name);
        if (val)
            child->setAttribute("w:val", QString::fromLatin1(val));
        return child;
    };
    // The lambdas hold the helper above by reference, which is fine as the array is used up inside
    // this test.
    const BadPackageCase cases[] = {
        { "sound", [](KLDocDocx &, KLDocXmlElement *) {}, QString() },
        { "paragraph properties out of order",
            [&](KLDocDocx &, KLDocXmlElement *body) {
                // The sound paragraph already holds w:jc, and the schema puts w:spacing before it.
                // Appending gives w:jc, w:spacing, the very list that the expected message quotes.
                KLDocXmlElement *pPr = body->firstChildElement("w:p")->firstChildElement("w:pPr");
                pPr->appendElement("w:spacing")->setAttribute("w:after", QStringLiteral("0"));
            },
            QStringLiteral("word/document.xml /w:document/w:body/w:p/w:pPr: w:spacing comes after w:jc "
                           "(children: w:jc, w:spacing)") },
        { "run properties out of order",
            [&](KLDocDocx &, KLDocXmlElement *body) {
                // The run already holds its w:t, so this w:rPr lands behind the text. The case
                // asks only for the message about the children of w:rPr; the output may hold
                // others.
                KLDocXmlElement *rPr
                    = body->firstChildElement("w:p")->firstChildElement("w:r")->appendElement("w:rPr");
                // The schema wants w:b before w:sz, so the two are appended the wrong way round.
                element(rPr, "w:sz", "20");
                element(rPr, "w:b");
            },
            QStringLiteral("word/document.xml /w:document/w:body/w:p/w:r/w:rPr: w:b comes after w:sz") },
        { "section properties out of order",
            [&](KLDocDocx &, KLDocXmlElement *body) {
                // The section already has a w:type in its right place. The second one, appended at
                // the end, follows w:pgMar, and that is the pair the message names.
                KLDocXmlElement *sectPr = body->firstChildElement("w:sectPr");
                element(sectPr, "w:type", "oddPage");
            },
            QStringLiteral("word/document.xml /w:document/w:body/w:sectPr: w:type comes after w:pgMar") },
        { "unknown child",
            [&](KLDocDocx &, KLDocXmlElement *body) {
                // w:cantSplit is a real element of the format, but one for table rows. The checker
                // must therefore judge a child by its parent and not by its name alone.
                element(body->firstChildElement("w:p")->firstChildElement("w:pPr"), "w:cantSplit");
            },
            QStringLiteral("word/document.xml /w:document/w:body/w:p/w:pPr: unknown child w:cantSplit") },
        { "settings out of order",
            [&](KLDocDocx &docx, KLDocXmlElement *) { element(docx.settingsXml(), "w:mirrorMargins"); },
            QStringLiteral("word/settings.xml /w:settings: w:mirrorMargins comes after") },
        { "empty value",
            [&](KLDocDocx &, KLDocXmlElement *body) {
                // The attribute stays on the element with nothing in it, as in w:val="", and that
                // must be told apart from an attribute left out.
                body->firstChildElement("w:p")
                    ->firstChildElement("w:pPr")
                    ->firstChildElement("w:jc")
                    ->setAttribute("w:val", QString());
            },
            QStringLiteral("word/document.xml /w:document/w:body/w:p/w:pPr/w:jc: empty w:val") },
        { "unknown relationship",
            [&](KLDocDocx &, KLDocXmlElement *body) {
                // The header part and its relationship stay in the package; only the reference now
                // names an id that no relationship of the document has.
                KLDocXmlElement *reference
                    = body->firstChildElement("w:sectPr")->firstChildElement("w:headerReference");
                reference->setAttribute("r:id", QStringLiteral("rId99"));
            },
            QStringLiteral("word/document.xml refers to an unknown relationship rId99") },
        { "relationship to a missing part",
            [&](KLDocDocx &docx, KLDocXmlElement *) {
                // The target is relative to the folder of the part that owns the relationships:
                // word/document.xml with media/absent.jpeg gives word/media/absent.jpeg, the path
                // in the message. Nothing in the body uses this relationship, so the checker has
                // to go through the relationships themselves.
                docx.addRelation(QStringLiteral("word/_rels/document.xml.rels"), QStringLiteral("rId"),
                    QStringLiteral("media/absent.jpeg"),
                    QStringLiteral(
                        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image"));
            },
            QStringLiteral("word/_rels/document.xml.rels points to a missing part word/media/absent.jpeg") },
        { "bookmark name twice",
            [&](KLDocDocx &, KLDocXmlElement *body) {
                // The new name differs from MARQUE only by its case, so the checker must compare
                // bookmark names without regard to case. The id 7 is free, which leaves the name
                // as the only clash. The path ends in [2] because this is the second
                // w:bookmarkStart of the paragraph.
                KLDocXmlElement *p = body->firstChildElement("w:p");
                KLDocXmlElement *start = p->appendElement("w:bookmarkStart");
                start->setAttribute("w:id", QStringLiteral("7"));
                start->setAttribute("w:name", QStringLiteral("marque"));
                p->appendElement("w:bookmarkEnd")->setAttribute("w:id", QStringLiteral("7"));
            },
            QStringLiteral("word/document.xml /w:document/w:body/w:p/w:bookmarkStart[2]: the bookmark name "
                           "marque is used twice") },
        { "bookmark id twice",
            [&](KLDocDocx &, KLDocXmlElement *body) {
                // The reverse of the case above: a new name, but the id 1 that the sound bookmark
                // already uses. No end is added, as the end with id 1 is already there.
                KLDocXmlElement *start = body->firstChildElement("w:p")->appendElement("w:bookmarkStart");
                start->setAttribute("w:id", QStringLiteral("1"));
                start->setAttribute("w:name", QStringLiteral("AUTRE"));
            },
            QStringLiteral("the bookmark id 1 starts twice") },
        { "bookmark without its end",
            [&](KLDocDocx &, KLDocXmlElement *body) {
                // Start and end are paired by id, so with the end gone the start of MARQUE is left
                // alone.
                KLDocXmlElement *p = body->firstChildElement("w:p");
                p->removeChild(p->firstChildElement("w:bookmarkEnd"));
            },
            QStringLiteral("word/document.xml /w:document/w:body/w:p/w:bookmarkStart: the bookmark MARQUE "
                           "has no end") },
    };
    for (const BadPackageCase &c : cases) {
        // Names the case in any failure below, since all cases run through the same lines.
        SCOPED_TRACE(c.name);
        // For example "bookmark id twice" is written to bookmark-id-twice.docx.
        const QString file = m_dir.filePath(QString::fromLatin1(c.name).replace(u' ', u'-') + ".docx");
        KLDocDocx docx;
        docx.setPosNotes(QStringLiteral("foot"));
        ASSERT_TRUE(docx.createDocument(QUrl::fromLocalFile(file)).ok());
        KLDocXmlElement *body = KLDocXmlElement::fromTarget(docx.getDocPart(QStringLiteral("main")));
        // Asked for so that headers() has an entry for header1 when the section needs its
        // relationship id further down.
        docx.getDocPart(QStringLiteral("header"));
        // A sound paragraph and section, written by hand.
        KLDocXmlElement *p = body->appendElement("w:p");
        // w:pPr has to be the first child of a paragraph, so it is appended before the bookmark
        // and the run.
        element(p->appendElement("w:pPr"), "w:jc", "center");
        KLDocXmlElement *start = p->appendElement("w:bookmarkStart");
        start->setAttribute("w:id", QStringLiteral("1"));
        start->setAttribute("w:name", QStringLiteral("MARQUE"));
        KLDocXmlElement *t = p->appendElement("w:r")->appendElement("w:t");
        t->appendText(QStringLiteral("Texte"));
        p->appendElement("w:bookmarkEnd")->setAttribute("w:id", QStringLiteral("1"));
        // The section's properties close the body, and their children follow the schema's order:
        // header reference, note properties, type, page size, margins. The cases count on w:pgMar
        // being the last one.
        KLDocXmlElement *sectPr = body->appendElement("w:sectPr");
        KLDocXmlElement *reference = sectPr->appendElement("w:headerReference");
        reference->setAttribute("w:type", QStringLiteral("default"));
        reference->setAttribute("r:id", docx.headers().value(QStringLiteral("header1")));
        element(sectPr, "w:footnotePr");
        element(sectPr, "w:type", "oddPage");
        element(sectPr, "w:pgSz");
        element(sectPr, "w:pgMar");
        // Must stay between the building and the finalizing: earlier, the elements to spoil do not
        // exist; later, the change would miss the file.
        c.spoil(docx, body);
        // The back end is expected to write a spoilt package without complaint; finding the fault
        // is left to the checker.
        ASSERT_TRUE(docx.finalizeDocument().ok());
        const KLOracleRun check = klOracleRun(python, { klOracleDocxChecker(), file }, 60000);
        ASSERT_TRUE(check.finished);
        if (c.expected.isEmpty()) {
            EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
            // An empty QString equals a null one, so this asks for no output at all beyond blanks.
            EXPECT_EQ(check.output.trimmed(), QString());
        } else {
            // Python also exits with 1 on an uncaught exception, so the code alone does not prove
            // a report. The search for the message below tells the two apart.
            EXPECT_EQ(check.exitCode, 1) << check.output.toStdString();
            // A search and not an equality, so an expected text may be just the part of the
            // message that matters, and further messages do no harm.
            EXPECT_TRUE(check.output.contains(c.expected)) << check.output.toStdString();
        }
    }
}

// The checker must accept the package with the notes at either position. The expectations are not
// fatal, so a failure with "foot" still lets "end" be tried.
TEST_F(KLDocDocxOracleTest, PackageIsSoundForThePackagingConventions)
{
    const QString python = klOraclePythonWith(QStringLiteral("zipfile, lxml.etree"));
    if (python.isEmpty())
        GTEST_SKIP() << "no python3 with lxml";
    const QString script = klOracleDocxChecker();
    for (const char *posNotes : { "foot", "end" }) {
        const KLOracleRun check
            = klOracleRun(python, { script, writePackage(QString::fromLatin1(posNotes)) }, 60000);
        EXPECT_TRUE(check.finished) << posNotes;
        EXPECT_EQ(check.exitCode, 0) << posNotes << ": " << check.output.toStdString();
        EXPECT_EQ(check.output.trimmed(), QString()) << posNotes;
    }
}

// An independent library has to find the body text and the default header by following the
// section's reference, which a check of structure alone does not show.
TEST_F(KLDocDocxOracleTest, PythonDocxOpensThePackage)
{
    const QString python = klOraclePythonWith(QStringLiteral("docx"));
    if (python.isEmpty())
        GTEST_SKIP() << "no python3 with python-docx";
    const QString file = writePackage(QStringLiteral("foot"));
    // The script joins the body paragraphs and then those of the header with a bar. It writes
    // encoded bytes straight to the output buffer, so the locale's encoding plays no part and no
    // line feed is added.
    const KLOracleRun read = klOracleRun(python,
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
    // An exact match: one body paragraph, one header paragraph, and no trace of the control
    // character.
    EXPECT_EQ(read.output, QStringLiteral("Élise Dupont, née à Québec|Fiche individuelle"));
}

TEST_F(KLDocDocxOracleTest, LibreOfficeConvertsThePackageToPdf)
{
    // findExecutable gives an empty string for a program that is not on the path, which is what
    // the skip below tests.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (soffice.isEmpty() || pdfinfo.isEmpty())
        GTEST_SKIP() << "no LibreOffice or no pdfinfo";
    const QString file = writePackage(QStringLiteral("foot"));
    // The PDF goes to a folder of its own, so it cannot be mistaken for a file put there by the
    // test. The profile named in the command is also inside the temporary folder, which keeps the
    // run apart from the user's settings and from an instance already open.
    const QString outDir = m_dir.filePath(QStringLiteral("pdf"));
    ASSERT_TRUE(QDir().mkpath(outDir));
    // LibreOffice answers 0 even when it converts nothing: the PDF tells.
    const KLOracleRun convert = klOracleRun(soffice,
        { QStringLiteral("--headless"),
            QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(m_dir.filePath("lo")).toString(),
            QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), outDir, file },
        120000);
    ASSERT_TRUE(convert.finished) << convert.output.toStdString();
    // LibreOffice names its output after the source: Fiche-foot.docx becomes Fiche-foot.pdf.
    const QString pdf
        = outDir + QLatin1Char('/') + QFileInfo(file).completeBaseName() + QStringLiteral(".pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf)) << convert.output.toStdString();
    const KLOracleRun info = klOracleRun(pdfinfo, { pdf }, 30000);
    ASSERT_TRUE(info.finished);
    EXPECT_EQ(info.exitCode, 0) << info.output.toStdString();
    // A file that exists may still not be a PDF; a page count shows that pdfinfo could parse it.
    EXPECT_TRUE(info.output.contains(QStringLiteral("Pages:"))) << info.output.toStdString();
    // The texts of the body and of the header reached the pages.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The text check is an extra: without pdftotext the test ends here, and passes on what pdfinfo
    // said.
    if (pdftotext.isEmpty())
        return;
    // The "-" sends the text to standard output, where the run collects it.
    const KLOracleRun text = klOracleRun(pdftotext, { pdf, QStringLiteral("-") }, 30000);
    ASSERT_TRUE(text.finished);
    EXPECT_TRUE(text.output.contains(QStringLiteral("Élise Dupont, née à Québec")))
        << text.output.toStdString();
    EXPECT_TRUE(text.output.contains(QStringLiteral("Fiche individuelle"))) << text.output.toStdString();
}

// A card-like package written through every operation of the back end,
// with absent colours where a caller may leave one: paragraphs of every
// kind (bullets, numbers, tab stops, shading, keep with next), runs with
// tabs, line feeds and a character XML refuses, notes, bookmarks, page
// numbers, a placeholder, the separator, line and page breaks, tables with
// header, contrasted, bordered, centred and spanning cells, a picture with
// a border, the spacer table, the album, and a section that is not the
// last one (two columns, centred, page numbers restarted) under alternate
// headers. The structure check, python-docx and LibreOffice take it, with
// the notes at either position.
TEST_F(KLDocDocxOracleTest, EveryOperationGivesASoundPackage)
{
    const QString python = klOraclePythonWith(QStringLiteral("zipfile, lxml.etree, docx"));
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // Skipped only when both are missing, since each half of the checks below can run without the
    // other.
    if (python.isEmpty() && soffice.isEmpty())
        GTEST_SKIP() << "no python3 with lxml and python-docx, no LibreOffice";
    // Both packages are written first, then read by each tool in turn.
    QStringList files;
    for (const char *posNotes : { "foot", "end" }) {
        const QString file = m_dir.filePath(QStringLiteral("Livre-%1.docx").arg(QLatin1String(posNotes)));
        files << file;
        KLDocDocx docx;
        docx.setPageWidth(595, 842);
        docx.setMargesToSection(nullptr, 36, 36, 36, 36);
        docx.setReliure(10, nullptr);
        docx.setFontName(QStringLiteral("Liberation Sans"), 10);
        docx.setPosNotes(QString::fromLatin1(posNotes));
        docx.setAlternateHeaders(true);
        docx.defineTableColorsWithTitres(QColor(), QColor(), QColor(Qt::red), QColor(), 2, true);
        ASSERT_TRUE(docx.createDocument(QUrl::fromLocalFile(file)).ok());
        // Unlike the settings above, the styles are defined once the document has been created.
        docx.defineStylesWithMainColor(QColor(), QColor(Qt::blue), QColor(Qt::red), QColor(), QColor());
        KLDocTarget header = docx.headerXml(QStringLiteral("header1"));
        docx.addText(QStringLiteral("Livre de famille"),
            docx.addParagrapheTo(header, QStringLiteral("center"), false), QStringLiteral("header"));
        KLDocTarget body = docx.getDocPart(QStringLiteral("main"));
        docx.addNewSectionTo(body, QStringLiteral("hdrAscendance"), QStringLiteral("footer1"));
        docx.addPageNumTo(docx.addParagrapheTo(docx.getDocPart(QStringLiteral("footer")), false), false);

        KLDocTarget p
            = docx.addParagrapheTo(body, QStringLiteral("both"), false, 1, true, 2, QColor(Qt::yellow));
        // The tab and the line feed may separate the words on the page, so the PDF is searched for
        // "Élise", "Dupont" and "à Québec" one by one. The last follows the refused character \v
        // and shows that the text after it is kept.
        docx.addText(QStringLiteral("Élise\tDupont\nnée\v à Québec"), p, 0, QString(), 80, true, true, true);
        docx.addText(QStringLiteral("centre"), p, 1, QStringLiteral("styleHomme"));
        docx.addText(QStringLiteral("droite"), p, 2, QStringLiteral("styleFemme"));
        docx.addFootnote(QStringLiteral("Première note\vavec\nune ligne"), p, true);
        docx.addFootnote(QStringLiteral("Seconde note"), p, false);
        docx.addBookmarkStart(QStringLiteral("Élise Dupont"), p);
        docx.addText(QStringLiteral("marquée"), p, QString());
        docx.addBookmarkEndTo(p);
        // The same name a second time, around nothing. The checker reports a name used twice, so
        // its silence means that the two did not reach the file under one name. Accent and blank
        // in the name are part of the trial.
        docx.addBookmarkStart(QStringLiteral("Élise Dupont"), p);
        docx.addBookmarkEndTo(p);
        docx.addLineBreakTo(p);
        // One paragraph for each value, numbered in its text; the last, "Élément 9", is looked for
        // in the PDF.
        for (int bigTab : { 0, 1, 3, 4, 9 }) {
            KLDocTarget item
                = docx.addParagrapheTo(body, QStringLiteral("left"), false, 2, false, bigTab, QColor());
            docx.addText(QStringLiteral("Élément %1").arg(bigTab), item, QString());
        }
        // The separator returns the target for the text that follows it, so the next text goes
        // there and not to the body.
        KLDocTarget after = docx.addSeparatorTo(body);
        docx.addText(QStringLiteral("Après le séparateur"), after, QString());
        docx.addTxtPlaceholderTo(body, QStringLiteral("Commentaire"), QStringLiteral("Votre texte"));

        // The first of the three tables that python-docx must count; the invisible table and the
        // album are the others.
        KLDocTarget table = docx.addTableTo(body, { 30, 70 }, QStringLiteral("TableKinloom"));
        KLDocTarget row = docx.addTblLineTo(table, true, true);
        KLDocTarget cell = docx.addTblCellTo(row, 30, 1, true, true, true, true, true);
        docx.addText(
            QStringLiteral("Titre"), docx.addParagrapheTo(cell, true), QStringLiteral("styleGroupRow"));
        cell = docx.addTblCellTo(row, 70, 1, false, true, true, false, false);
        KLDocTarget inCell = docx.addParagrapheTo(cell, QStringLiteral("center"), true);
        // Both pictures come from an empty KLMedia, yet each must still give an inline shape: the
        // count expected below is two.
        docx.addImage(KLMedia(), inCell, 0, 100, true);
        docx.addImage(KLMedia(), inCell, 0, 50, false);
        row = docx.addTblLineTo(table, false);
        // One cell that spans the two columns declared for the table, with a width of 0 given for
        // it.
        cell = docx.addTblCellTo(row, 0, 2, true);
        docx.addText(QStringLiteral("Sur deux colonnes"), docx.addParagrapheTo(cell, true), QString());
        docx.addInvisibleTableTo(body);
        KLDocTarget album = docx.addTableAlbumTo(body);
        row = docx.addTblLineTo(album, false);
        for (double width : { 20.0, 40.0, 40.0 })
            docx.addText(QStringLiteral("Photo"), docx.addParagrapheTo(docx.addTblCellTo(row, width), true),
                QString());
        docx.addPageBreakTo(body);
        // A section with another one after it returns a target, while the closing one further down
        // returns null. Callers can tell the two apart by this.
        EXPECT_NE(docx.addFinSectionTo(body, 2, 0.5, false, QStringLiteral("center"), true), nullptr);

        docx.addNewSectionTo(body, QStringLiteral("hdrVide"), QStringLiteral("ftrVide"));
        KLDocTarget last = docx.addParagrapheTo(body, QStringLiteral("right"), false);
        docx.addPageNumTo(last, true);
        EXPECT_EQ(docx.addFinSectionTo(body, 1, 0, true, QStringLiteral("top"), false), nullptr);
        const KLResult<void> written = docx.finalizeDocument();
        // Fatal, so that no reader is started on a package that was not written.
        ASSERT_TRUE(written.ok()) << written.error().detail.toStdString();
    }
    if (!python.isEmpty()) {
        for (const QString &file : files) {
            SCOPED_TRACE(file.toStdString());
            const KLOracleRun check = klOracleRun(python, { klOracleDocxChecker(), file }, 60000);
            ASSERT_TRUE(check.finished);
            EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
            EXPECT_EQ(check.output.trimmed(), QString());
            const KLOracleRun read = klOracleRun(python,
                { QStringLiteral("-c"),
                    QStringLiteral(
                        "import sys, docx\n"
                        "document = docx.Document(sys.argv[1])\n"
                        "print(len(document.sections), len(document.tables), len(document.inline_shapes))\n"),
                    file },
                60000);
            ASSERT_TRUE(read.finished);
            EXPECT_EQ(read.exitCode, 0) << read.output.toStdString();
            // Two sections, three tables at the top level of the body, two inline pictures. An
            // operation that adds or drops one of these must change the numbers here.
            EXPECT_EQ(read.output.trimmed(), QStringLiteral("2 3 2")) << read.output.toStdString();
        }
    }
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The packages were already checked above if Python is there, so a missing tool only leaves
    // out the PDF part.
    if (soffice.isEmpty() || pdfinfo.isEmpty() || pdftotext.isEmpty())
        return;
    const QString outDir = m_dir.filePath(QStringLiteral("pdf"));
    ASSERT_TRUE(QDir().mkpath(outDir));
    // One start of LibreOffice converts both packages. QStringList is spelled out because a bare
    // braced list cannot be an operand of +.
    const KLOracleRun convert = klOracleRun(soffice,
        QStringList { QStringLiteral("--headless"),
            QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(m_dir.filePath("lo")).toString(),
            QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), outDir }
            + files,
        180000);
    ASSERT_TRUE(convert.finished) << convert.output.toStdString();
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString pdf
            = outDir + QLatin1Char('/') + QFileInfo(file).completeBaseName() + QStringLiteral(".pdf");
        ASSERT_TRUE(QFileInfo::exists(pdf)) << convert.output.toStdString();
        const KLOracleRun text = klOracleRun(pdftotext, { pdf, QStringLiteral("-") }, 30000);
        ASSERT_TRUE(text.finished);
        // The pieces are short so that a line wrap or a tab on the page does not break them. They
        // hold accents and are read as UTF-8, where Latin-1 would garble them.
        for (const char *expected : { "Élise", "Dupont", "à Québec", "Première note", "Seconde note",
                 "Après le séparateur", "Sur deux colonnes", "Élément 9", "Page 1 / " })
            EXPECT_TRUE(text.output.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                           << text.output.toStdString();
    }
}

} // namespace
