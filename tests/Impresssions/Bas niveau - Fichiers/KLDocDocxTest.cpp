/*
 * Checks the Word packages that KLDocDocx writes, and the zip archive class KLDocDocxArchive, by
 * writing real files into a temporary folder and reading them back. A package test sets its
 * options, calls createDocument, adds content, then goes through finalized, which writes the file
 * and parses it again so that names, ids, order, bytes and compression methods can be compared.
 * Options such as the notes position come before createDocument, because the notes and settings
 * parts are built there. Other tests cover cancelling and failed writes, where an older file has
 * to survive. The last two drive the archive class directly, including steps taken out of order.
 */
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"

#include "Impresssions/Bas niveau - Fichiers/KLDocDocxArchive.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXml.h"
#include "KLDocxReadBack.h"
#include "Outils/Categories/KLColorCat.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>

namespace
{

// Relationship types are this prefix with a short word added, so "styles" gives
// ".../relationships/styles".
const QString kRel = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
const QString kWml = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.");
const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");

// Builds the line klDescribeChildren gives for a relationship, so the order Target, Id, Type is
// part of what is checked. The three values go into one arg call, which fills the places in a
// single pass: a percent sign inside a value is not taken for a place.
QString relationship(const QString &target, const QString &id, const QString &type)
{
    return QStringLiteral("Relationship Target=%1 Id=%2 Type=%3").arg(target, id, kRel + type);
}

// Part names here start at the root of the package with a slash, unlike relationship targets,
// which are relative to "word/". For "numbering" the content type ends in
// "wordprocessingml.numbering+xml".
QString overrideLine(const QString &partName, const QString &type)
{
    return QStringLiteral("Override PartName=%1 ContentType=%2")
        .arg(partName, kWml + type + QStringLiteral("+xml"));
}

// Bytes that deflate cannot make much smaller, the same on every run.
QByteArray noise(qsizetype size)
{
    // The seed is fixed and the C++ standard defines the sequence of mt19937, so a failure can be
    // reproduced on another machine.
    std::mt19937 generator(7);
    // Leaving the bytes unset costs nothing here, since the loop writes each of them before the
    // array is returned.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(generator() & 0xFF);
    return bytes;
}

// Whether libzip finds every local header consistent with the central
// directory (names, checksums, sizes).
bool consistent(const QString &path)
{
    int error = 0;
    // ZIP_CHECKCONS makes the opening itself fail on a mismatch, so a null archive is the answer
    // and the error code is not looked at.
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive)
        return false;
    // Discarding closes the archive without trying to write anything back.
    zip_discard(archive);
    return true;
}

// Googletest makes a new fixture for each test, so each test starts with an empty folder of its
// own. Helpers take names relative to that folder, which keeps the tests from touching anything
// else.
class KLDocDocxTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with a folder
    // that was not made.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // The name is joined without looking at the disk, so it may lead through a folder that is
    // missing. The failure tests rely on this.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QUrl url(const QString &name) const { return QUrl::fromLocalFile(path(name)); }

    // Hidden entries are listed too, so a temporary file left behind under a dotted name would
    // show up. Sorting by name lets the tests compare whole lists.
    QStringList folderEntries() const
    {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        // A fatal assertion leaves only this helper: the test is marked as failed, but the calling
        // code goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readFile(const QString &name) const
    {
        QFile file(path(name));
        // A file that is missing or cannot be opened reads as empty, so comparing it with the
        // older document's text fails as it should.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The package written by finalizeDocument, read back.
    KLDocxReadBack finalized(KLDocDocx &docx, const QString &name)
    {
        // The name has to be the one given to createDocument, because the path is worked out again
        // from it. The checks are not fatal, so the caller receives a package even after a failure
        // and must expect parts to be absent from it.
        const KLResult<void> written = docx.finalizeDocument();
        EXPECT_TRUE(written.ok()) << written.error().detail.toStdString();
        KLDocxReadBack package = klReadDocx(path(name));
        EXPECT_TRUE(package.opened);
        EXPECT_EQ(package.malformed, QStringList());
        return package;
    }

    // Deletes the folder and all it holds when the fixture is destroyed.
    QTemporaryDir m_dir;
};

// A list: footnotes, one section with the header "header1" and the footer
// "footer1" (the header written, the footer left empty).
TEST_F(KLDocDocxTest, ListPackageHasItsPartsRegistrationsAndIds)
{
    KLDocDocx docx;
    docx.setPosNotes(QStringLiteral("foot"));
    ASSERT_TRUE(docx.createDocument(url(QStringLiteral("Liste.docx"))).ok());
    KLDocXmlElement *header = docx.headerXml(QStringLiteral("header1"));
    // Each appendElement returns the element it adds, so the calls nest: the text ends up in w:t,
    // inside w:r, inside the paragraph.
    header->appendElement("w:p")->appendElement("w:r")->appendElement("w:t")->appendText(
        QStringLiteral("Liste"));
    // The returned root is ignored on purpose: asking for the footer is enough to register it, and
    // it has to stay empty for the check on the added paragraph.
    docx.footerXml(QStringLiteral("footer1"));
    const KLDocxReadBack package = finalized(docx, QStringLiteral("Liste.docx"));

    // Fatal, because first() may not be called on an empty list.
    ASSERT_FALSE(package.entries.isEmpty());
    // Only the place of the content types is fixed. The names are sorted before the full
    // comparison, so the order of the other entries is left open.
    EXPECT_EQ(package.entries.first(), QStringLiteral("[Content_Types].xml"));
    QStringList entries = package.entries;
    entries.sort();
    EXPECT_EQ(entries,
        QStringList({ "[Content_Types].xml", "_rels/.rels", "word/_rels/document.xml.rels",
            "word/document.xml", "word/footer1.xml", "word/footnotes.xml", "word/header1.xml",
            "word/numbering.xml", "word/settings.xml", "word/styles.xml" }));
    // The '<' joined to the declaration means that the root element follows it at once, with no
    // line break between them.
    for (const QString &entry : package.entries)
        EXPECT_TRUE(package.bytes.value(entry).startsWith(kDeclaration.toUtf8() + '<'))
            << entry.toStdString();

    const KLDocXmlElement *types = package.part(QStringLiteral("[Content_Types].xml"));
    EXPECT_EQ(klDescribe(types),
        QStringLiteral("Types xmlns=http://schemas.openxmlformats.org/package/2006/content-types"));
    // The order counts: three defaults, then the four parts made by createDocument, then the
    // header and the footer as they were asked for.
    EXPECT_EQ(klDescribeChildren(types),
        QStringList(
            { "Default Extension=rels ContentType=application/vnd.openxmlformats-package.relationships+xml",
                "Default Extension=xml ContentType=" + kWml + "document.main+xml",
                "Default Extension=jpeg ContentType=image/jpeg",
                overrideLine("/word/numbering.xml", "numbering"), overrideLine("/word/styles.xml", "styles"),
                overrideLine("/word/footnotes.xml", "footnotes"),
                overrideLine("/word/settings.xml", "settings"), overrideLine("/word/header1.xml", "header"),
                overrideLine("/word/footer1.xml", "footer") }));

    const QString relationships
        = QStringLiteral("Relationships xmlns=http://schemas.openxmlformats.org/package/2006/relationships");
    EXPECT_EQ(klDescribe(package.part(QStringLiteral("_rels/.rels"))), relationships);
    EXPECT_EQ(klDescribeChildren(package.part(QStringLiteral("_rels/.rels"))),
        QStringList({ relationship("word/document.xml", "pkgRId0", "officeDocument") }));
    EXPECT_EQ(klDescribe(package.part(QStringLiteral("word/_rels/document.xml.rels"))), relationships);
    // Numbering and styles have ids with a prefix of their own, but the number still follows the
    // position in the list: settings, the fourth child, is rId3, so the first header gets rId4.
    EXPECT_EQ(klDescribeChildren(package.part(QStringLiteral("word/_rels/document.xml.rels"))),
        QStringList({ relationship("numbering.xml", "docRId0", "numbering"),
            relationship("styles.xml", "docRId1", "styles"),
            relationship("footnotes.xml", "rId2", "footnotes"),
            relationship("settings.xml", "rId3", "settings"), relationship("header1.xml", "rId4", "header"),
            relationship("footer1.xml", "rId5", "footer") }));
    // The maps lead from the bare part name to its relationship id, the same id as in the
    // relationships just read back.
    EXPECT_EQ(docx.headers(), (QMap<QString, QString> { { "header1", "rId4" } }));
    EXPECT_EQ(docx.footers(), (QMap<QString, QString> { { "footer1", "rId5" } }));

    const KLDocXmlElement *document = package.part(QStringLiteral("word/document.xml"));
    EXPECT_EQ(klDescribe(document),
        QStringLiteral("w:document xmlns:w=http://schemas.openxmlformats.org/wordprocessingml/2006/main"
                       " xmlns:r=http://schemas.openxmlformats.org/officeDocument/2006/relationships"
                       " xmlns:wp=http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"
                       " xmlns:v=urn:schemas-microsoft-com:vml"));
    EXPECT_EQ(klChildNames(document), QStringList({ "w:body" }));

    const QString w = QStringLiteral(" xmlns:w=http://schemas.openxmlformats.org/wordprocessingml/2006/main");
    // Expected root and direct children of each remaining part. An empty list means that the root
    // has no child elements, as for footnotes when no note was added.
    const struct {
        const char *path;
        const char *root;
        QStringList children;
    } parts[] = {
        { "word/numbering.xml", "w:numbering", { "w:abstractNum", "w:abstractNum", "w:num", "w:num" } },
        { "word/styles.xml", "w:styles", { "w:docDefaults", "w:style", "w:style", "w:style", "w:style" } },
        { "word/footnotes.xml", "w:footnotes", {} },
        { "word/settings.xml", "w:settings", { "w:mirrorMargins", "w:endnotePr" } },
        // The paragraph written stays alone; the empty footer gets one.
        { "word/header1.xml", "w:hdr", { "w:p" } },
        { "word/footer1.xml", "w:ftr", { "w:p" } },
    };
    for (const auto &part : parts) {
        const KLDocXmlElement *root = package.part(QString::fromLatin1(part.path));
        EXPECT_EQ(klDescribe(root), QString::fromLatin1(part.root) + w) << part.path;
        EXPECT_EQ(klChildNames(root), part.children) << part.path;
    }
    // Tells the two paragraphs apart: the one written by the test keeps its single run, while the
    // one added to the empty footer has no content.
    EXPECT_EQ(package.part("word/header1.xml")->childElements().first()->childCount(), 1);
    EXPECT_EQ(package.part("word/footer1.xml")->childElements().first()->childCount(), 0);
}

TEST_F(KLDocDocxTest, DocPartsAreTheBodyAndTheFirstHeaderAndFooterMadeOnce)
{
    KLDocDocx docx;
    docx.setPosNotes(QStringLiteral("foot"));
    ASSERT_TRUE(docx.createDocument(url(QStringLiteral("Fiche.docx"))).ok());
    // Both pointers are taken once and read again later, so the counts below follow the live trees
    // of the document.
    KLDocXmlElement *rels = docx.relXml(QStringLiteral("word/_rels/document.xml.rels"));
    KLDocXmlElement *types = docx.contentTypesXml();
    // Four relationships: numbering, styles, footnotes and settings. The content types hold the
    // same four and three defaults, hence seven.
    ASSERT_EQ(rels->childCount(), 4);
    ASSERT_EQ(types->childCount(), 7);

    // getDocPart hands out a target that KLDocXmlElement::fromTarget turns back into an element.
    // For "main" this is the w:body inside the root, not the root itself.
    KLDocXmlElement *body = KLDocXmlElement::fromTarget(docx.getDocPart(QStringLiteral("main")));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->name(), KLDocXmlNom("w:body"));
    EXPECT_EQ(body->parent(), docx.mainDocXml());

    // This first request creates "header1", and the next one "footer1", which take rId4 and rId5
    // after the four parts already there.
    KLDocXmlElement *header = KLDocXmlElement::fromTarget(docx.getDocPart(QStringLiteral("header")));
    KLDocXmlElement *footer = KLDocXmlElement::fromTarget(docx.getDocPart(QStringLiteral("footer")));
    ASSERT_NE(header, nullptr);
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(header, docx.xmlPart(QStringLiteral("word/header1.xml")));
    EXPECT_EQ(header->name(), KLDocXmlNom("w:hdr"));
    EXPECT_EQ(footer, docx.xmlPart(QStringLiteral("word/footer1.xml")));
    EXPECT_EQ(footer->name(), KLDocXmlNom("w:ftr"));
    EXPECT_EQ(docx.headers(), (QMap<QString, QString> { { "header1", "rId4" } }));
    EXPECT_EQ(docx.footers(), (QMap<QString, QString> { { "footer1", "rId5" } }));

    // Asked again: the same roots, nothing registered.
    EXPECT_EQ(KLDocXmlElement::fromTarget(docx.getDocPart(QStringLiteral("header"))), header);
    // Comparing pointers shows that the same tree is returned, not an equal copy, so content added
    // earlier is kept.
    EXPECT_EQ(KLDocXmlElement::fromTarget(docx.getDocPart(QStringLiteral("footer"))), footer);
    EXPECT_EQ(docx.headerXml(QStringLiteral("header1")), header);
    // Four and seven, plus one header and one footer, and nothing for the repeated requests.
    EXPECT_EQ(rels->childCount(), 6);
    EXPECT_EQ(types->childCount(), 9);

    // The accepted names are exact: a capital letter, a file name such as "header1" or an empty
    // name gives a null target.
    for (const char *name : { "", "Main", "body", "header1", "footer1", "hdrVide", "notes" })
        EXPECT_EQ(docx.getDocPart(QString::fromLatin1(name)), nullptr) << name;
    // A refused name must not leave a relationship behind.
    EXPECT_EQ(rels->childCount(), 6);
}

// A name serves one part: the footer "ftrVide" asked for as a header (as
// the page footers of cards do) is the footer part, registered once.
TEST_F(KLDocDocxTest, HeaderAndFooterOfOneNameShareTheirPart)
{
    KLDocDocx docx;
    docx.setPosNotes(QStringLiteral("foot"));
    ASSERT_TRUE(docx.createDocument(url(QStringLiteral("Fiche.docx"))).ok());
    // The order matters: the first request decides the kind of the part, so the later request for
    // a header finds a w:ftr root and leaves the map of headers empty.
    KLDocXmlElement *footer = docx.footerXml(QStringLiteral("ftrVide"));
    KLDocXmlElement *asHeader = docx.headerXml(QStringLiteral("ftrVide"));
    EXPECT_EQ(asHeader, footer);
    EXPECT_EQ(asHeader->name(), KLDocXmlNom("w:ftr"));
    EXPECT_TRUE(docx.headers().isEmpty());
    EXPECT_EQ(docx.footers(), (QMap<QString, QString> { { "ftrVide", "rId4" } }));
    // The next part takes the next number.
    docx.headerXml(QStringLiteral("hdrVide"));
    EXPECT_EQ(docx.headers(), (QMap<QString, QString> { { "hdrVide", "rId5" } }));

    const KLDocxReadBack package = finalized(docx, QStringLiteral("Fiche.docx"));
    // mid(4) skips the relationships made by createDocument. The shared part appears once, as a
    // footer.
    EXPECT_EQ(klDescribeChildren(package.part(QStringLiteral("word/_rels/document.xml.rels"))).mid(4),
        QStringList({ relationship("ftrVide.xml", "rId4", "footer"),
            relationship("hdrVide.xml", "rId5", "header") }));
    // Here seven entries are skipped: three defaults and four parts.
    EXPECT_EQ(klDescribeChildren(package.part(QStringLiteral("[Content_Types].xml"))).mid(7),
        QStringList(
            { overrideLine("/word/ftrVide.xml", "footer"), overrideLine("/word/hdrVide.xml", "header") }));
    EXPECT_EQ(klChildNames(package.part(QStringLiteral("word/ftrVide.xml"))), QStringList({ "w:p" }));
}

TEST_F(KLDocDocxTest, NotesPartFollowsTheNotesPosition)
{
    const struct {
        const char *posNotes;
        // An empty position falls back to footnotes, so the last case expects the same package as
        // the first.
        const char *notes;
    } cases[] = { { "foot", "footnotes" }, { "end", "endnotes" }, { "", "footnotes" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.posNotes);
        const QString notes = QString::fromLatin1(c.notes);
        const QString other = notes == QLatin1String("endnotes") ? QStringLiteral("word/footnotes.xml")
                                                                 : QStringLiteral("word/endnotes.xml");
        // Each case has a new document but the same file name, so from the second case on the
        // package replaces the one before it.
        KLDocDocx docx;
        docx.setPosNotes(QString::fromLatin1(c.posNotes));
        ASSERT_TRUE(docx.createDocument(url(QStringLiteral("Notes.docx"))).ok());
        const KLDocxReadBack package = finalized(docx, QStringLiteral("Notes.docx"));
        EXPECT_TRUE(package.entries.contains("word/" + notes + ".xml"));
        EXPECT_FALSE(package.entries.contains(other));
        EXPECT_EQ(klDescribe(package.part("word/" + notes + ".xml")),
            "w:" + notes + " xmlns:w=http://schemas.openxmlformats.org/wordprocessingml/2006/main");
        // The notes are the third relationship, after numbering and styles. value() gives an empty
        // string when the index is out of range, so a short list fails the comparison instead of
        // stopping the program.
        EXPECT_EQ(klDescribeChildren(package.part(QStringLiteral("word/_rels/document.xml.rels"))).value(2),
            relationship(notes + ".xml", "rId2", notes));
        // Index 5 is the sixth entry: three defaults, numbering and styles come before it.
        EXPECT_EQ(klDescribeChildren(package.part(QStringLiteral("[Content_Types].xml"))).value(5),
            overrideLine("/word/" + notes + ".xml", notes));
        // The settings place endnotes at the ends of sections either way.
        const KLDocXmlElement *settings = package.part(QStringLiteral("word/settings.xml"));
        ASSERT_NE(settings, nullptr);
        const KLDocXmlElement *endnotePr = settings->firstChildElement("w:endnotePr");
        ASSERT_NE(endnotePr, nullptr);
        EXPECT_EQ(klDescribeChildren(endnotePr), QStringList({ "w:pos w:val=sectEnd" }));
    }
}

// Even and odd headers are a setting of the package made when the settings
// part is built, in the order of the schema: after "w:mirrorMargins",
// before "w:endnotePr".
TEST_F(KLDocDocxTest, EvenAndOddHeadersOnlyWhenAskedBeforeCreation)
{
    // The "after" case expects the same settings as the "never" case, since the part is already
    // built when the call comes.
    const struct {
        bool before;
        bool after;
        QStringList settings;
    } cases[] = {
        { false, false, { "w:mirrorMargins", "w:endnotePr" } },
        { true, false, { "w:mirrorMargins", "w:evenAndOddHeaders", "w:endnotePr" } },
        { false, true, { "w:mirrorMargins", "w:endnotePr" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before ? "before" : (c.after ? "after" : "never"));
        KLDocDocx docx;
        docx.setPosNotes(QStringLiteral("foot"));
        docx.setAlternateHeaders(c.before);
        ASSERT_TRUE(docx.createDocument(url(QStringLiteral("Livre.docx"))).ok());
        // Has no effect on this package: createDocument has already written the settings tree, and
        // finalizing does not build it again.
        if (c.after)
            docx.setAlternateHeaders(true);
        const KLDocxReadBack package = finalized(docx, QStringLiteral("Livre.docx"));
        EXPECT_EQ(klChildNames(package.part(QStringLiteral("word/settings.xml"))), c.settings);
    }
}

TEST_F(KLDocDocxTest, CancelWritesNothingAndKeepsAnOlderFile)
{
    for (const bool older : { false, true }) {
        SCOPED_TRACE(older ? "older file" : "no file");
        // Both passes share the fixture's folder, so it is emptied and made again under the same
        // path to keep the first pass from affecting the second.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        if (older)
            writeFile(QStringLiteral("Liste.docx"), "the older document");
        KLDocDocx docx;
        docx.setPosNotes(QStringLiteral("foot"));
        ASSERT_TRUE(docx.createDocument(url(QStringLiteral("Liste.docx"))).ok());
        KLDocXmlElement *body = KLDocXmlElement::fromTarget(docx.getDocPart(QStringLiteral("main")));
        // Content and a header are added so that there is something to abandon, not just a
        // document fresh from createDocument.
        body->appendElement("w:p");
        docx.getDocPart(QStringLiteral("header"));
        docx.cancelPrint();
        // As hidden entries are listed as well, this also shows that no temporary file remains
        // beside the target.
        EXPECT_EQ(folderEntries(), older ? QStringList({ "Liste.docx" }) : QStringList());
        if (older) {
            EXPECT_EQ(readFile(QStringLiteral("Liste.docx")), QByteArray("the older document"));
        }
    }
}

TEST_F(KLDocDocxTest, FinalizeReplacesAnOlderFileWithTheWholePackage)
{
    writeFile(QStringLiteral("Liste.docx"), "the older document");
    KLDocDocx docx;
    docx.setPosNotes(QStringLiteral("foot"));
    ASSERT_TRUE(docx.createDocument(url(QStringLiteral("Liste.docx"))).ok());
    const KLDocxReadBack package = finalized(docx, QStringLiteral("Liste.docx"));
    // Content types, package relationships, document relationships and the document itself, plus
    // numbering, styles, footnotes and settings. No header or footer was asked for, so none is
    // counted.
    EXPECT_EQ(package.entries.size(), 8);
    EXPECT_EQ(folderEntries(), QStringList({ "Liste.docx" }));
}

// Every part is stored as its tree writes it, a body far larger than the
// small parts included, with the runs and cells of several kinds whose
// properties the package writes from the markup of their kind.
TEST_F(KLDocDocxTest, SmallAndLargePartsAreStoredAsTheirTreesWriteThem)
{
    KLDocDocx docx;
    docx.setPosNotes(QStringLiteral("foot"));
    // An ampersand cannot stand bare in XML, so it has to be escaped wherever the font name is
    // written. The name is set before createDocument.
    docx.setFontName(QStringLiteral("Times & Sons"), 11);
    ASSERT_TRUE(docx.createDocument(url(QStringLiteral("Long.docx"))).ok());
    const KLDocTarget body = docx.getDocPart(QStringLiteral("main"));
    const KLDocTarget table = docx.addTableTo(body, { 10, 40, 50 }, QStringLiteral("TableKinloom"));
    for (int row = 0; row < 3; ++row) {
        const KLDocTarget line = docx.addTblLineTo(table, row == 0);
        // The flags vary with the row and the column to reach several kinds of cell. In row 1 the
        // third cell is added with width 50, span 2 and the flags false, false, true, true, true,
        // and its text with 90, true, false, false.
        const struct {
            double width;
            qint64 span;
            bool top;
        } cells[] = { { 10, 1, row == 0 }, { 40, 1, false }, { 50, 2, true } };
        for (const auto &cell : cells) {
            const KLDocTarget target = docx.addTblCellTo(
                line, cell.width, cell.span, row == 0, row == 2, row == 1, cell.top, row == 1);
            docx.addText(QStringLiteral("cell"), docx.addParagrapheTo(target, QStringLiteral("center"), true),
                0, QString(), 80 + 10 * row, row == 1, row == 2, row == 0);
        }
    }
    const QString line = QStringLiteral("Une ligne assez longue pour que le corps dépasse largement "
                                        "quelques centaines de kilo-octets, numéro ");
    // About a hundred characters a line, 6000 times, with the markup around each: together they
    // take the body past the megabyte asserted below.
    for (int i = 0; i < 6000; ++i)
        docx.addText(line + QString::number(i), docx.addParagrapheTo(body, QStringLiteral("left"), false), 0,
            QString(), 100, false, false, false);
    // The expected bytes are taken before finalizing. That is possible because this test asks for
    // no header or footer, so there is no empty one to receive a paragraph in between.
    QMap<QString, QByteArray> expected;
    for (const QString &part : docx.xmlPartPaths()) {
        KLDocXmlWriter writer(*docx.xmlPart(part));
        QByteArray bytes;
        char piece[4096];
        // The writer gives the tree piece by piece and returns zero or less when it is done. The
        // buffer is far smaller than the body, so the writer has to resume many times in the
        // middle of it.
        for (qsizetype n; (n = writer.read(piece, sizeof piece)) > 0;)
            bytes.append(piece, n);
        expected.insert(part, bytes);
    }
    // Makes sure that the large case is really tested, even if the markup becomes shorter one day.
    ASSERT_GT(expected.value(QStringLiteral("word/document.xml")).size(), 1024 * 1024);
    const KLDocxReadBack package = finalized(docx, QStringLiteral("Long.docx"));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        EXPECT_EQ(package.bytes.value(it.key()), it.value()) << it.key().toStdString();
        // Parts up to the size of a card's body are stored: deflating
        // each costs more than writing the bytes it saves.
        EXPECT_EQ(
            package.methods.value(it.key()), it.value().size() < 64 * 1024 ? ZIP_CM_STORE : ZIP_CM_DEFLATE)
            << it.key().toStdString();
    }
    // Names one small part outright, so that the stored case is checked whatever sizes the loop
    // met.
    EXPECT_EQ(package.methods.value(QStringLiteral("word/settings.xml")), ZIP_CM_STORE);
}

// A file part (a picture) is stored as its file stands.
TEST_F(KLDocDocxTest, FilePartIsStoredAsItsFile)
{
    const QByteArray picture("\xff\xd8\xff\xe0 not really a picture", 26);
    writeFile(QStringLiteral("img57.jpeg"), picture);
    KLDocDocx docx;
    docx.setPosNotes(QStringLiteral("foot"));
    ASSERT_TRUE(docx.createDocument(url(QStringLiteral("Fiche.docx"))).ok());
    // The part is given as a path, and its file is needed until finalizeDocument has run.
    docx.addFilePart(QStringLiteral("word/media/img57.jpeg"), path(QStringLiteral("img57.jpeg")));
    // Given as bytes in memory, with no file behind it, but expected to come out in the same way
    // as the other picture.
    docx.addDataPart(QStringLiteral("word/media/img58.jpeg"), picture.repeated(400));
    const KLDocxReadBack package = finalized(docx, QStringLiteral("Fiche.docx"));
    EXPECT_EQ(package.entries.first(), QStringLiteral("[Content_Types].xml"));
    EXPECT_EQ(package.bytes.value(QStringLiteral("word/media/img57.jpeg")), picture);
    EXPECT_EQ(package.bytes.value(QStringLiteral("word/media/img58.jpeg")), picture.repeated(400));
    // Pictures, JPEG, are stored: deflate would not make them smaller.
    EXPECT_EQ(package.methods.value(QStringLiteral("word/media/img57.jpeg")), ZIP_CM_STORE);
    EXPECT_EQ(package.methods.value(QStringLiteral("word/media/img58.jpeg")), ZIP_CM_STORE);
}

// A package that cannot be written is reported with the file's name, and
// leaves nothing behind: no file, and an older file as it was.
TEST_F(KLDocDocxTest, PackageNotWrittenIsReportedAndKeepsAnOlderFile)
{
    writeFile(QStringLiteral("plain"), "a file, not a folder");
    const QStringList before = folderEntries();
    // Two ways for the folder to be unusable: it does not exist, or a plain file stands where it
    // should be.
    for (const char *target : { "missing/Liste.docx", "plain/Liste.docx" }) {
        SCOPED_TRACE(target);
        KLDocDocx docx;
        docx.setPosNotes(QStringLiteral("foot"));
        // createDocument still succeeds, since nothing is written at the target before
        // finalizeDocument, where the failure appears.
        ASSERT_TRUE(docx.createDocument(url(QString::fromLatin1(target))).ok());
        const KLResult<void> written = docx.finalizeDocument();
        EXPECT_EQ(written.code(), KLErrorCode::PrintPackageNotWritten);
        // The argument is the bare file name, without its folder.
        EXPECT_EQ(written.error().arguments, QStringList({ "Liste.docx" }));
        EXPECT_EQ(folderEntries(), before);
    }

    // The archive fails while it is written over an older file (a picture
    // of the private temporary folder has gone).
    writeFile(QStringLiteral("Liste.docx"), "the older document");
    KLDocDocx docx;
    docx.setPosNotes(QStringLiteral("foot"));
    ASSERT_TRUE(docx.createDocument(url(QStringLiteral("Liste.docx"))).ok());
    // The missing file is noticed only when the package is written, so the failure comes after
    // writing has been asked for, with an older file at the target.
    docx.addFilePart(QStringLiteral("word/media/img1.jpeg"), path(QStringLiteral("gone.jpeg")));
    const KLResult<void> written = docx.finalizeDocument();
    EXPECT_EQ(written.code(), KLErrorCode::PrintPackageNotWritten);
    EXPECT_EQ(written.error().arguments, QStringList({ "Liste.docx" }));
    EXPECT_EQ(readFile(QStringLiteral("Liste.docx")), QByteArray("the older document"));
    EXPECT_EQ(folderEntries(), QStringList({ "Liste.docx", "plain" }));

    // Only a file of this machine can be written.
    KLDocDocx remote;
    // Unlike a bad folder, an address that is not a local file is refused at once by
    // createDocument.
    const KLResult<void> created
        = remote.createDocument(QUrl(QStringLiteral("https://example.org/Liste.docx")));
    EXPECT_EQ(created.code(), KLErrorCode::PrintPackageNotWritten);
    EXPECT_EQ(created.error().arguments, QStringList({ "Liste.docx" }));
    // Finalizing after a refused creation reports the same error again.
    EXPECT_EQ(remote.finalizeDocument().code(), KLErrorCode::PrintPackageNotWritten);
}

TEST_F(KLDocDocxTest, DefaultsOfTablesAndParts)
{
    // createDocument is not called, so these are the values of a new object, and the list of parts
    // is empty because creation is what makes them.
    KLDocDocx docx;
    EXPECT_EQ(KLColorCat::strRedGreenBlue(docx.clrTitres()), QStringLiteral("3f3f3f"));
    EXPECT_EQ(KLColorCat::strRedGreenBlue(docx.clrBandeaux()), QStringLiteral("ebebeb"));
    EXPECT_EQ(KLColorCat::strRedGreenBlue(docx.clrCases()), QStringLiteral("ffffff"));
    EXPECT_EQ(KLColorCat::strRedGreenBlue(docx.clrBordures()), QStringLiteral("000000"));
    EXPECT_EQ(docx.epaisseurBordures(), 1);
    EXPECT_FALSE(docx.bordureComplete());
    EXPECT_FALSE(docx.alternateHeaders());
    EXPECT_TRUE(docx.posNotes().isEmpty());
    EXPECT_TRUE(docx.headers().isEmpty());
    EXPECT_TRUE(docx.footers().isEmpty());
    EXPECT_TRUE(docx.xmlPartPaths().isEmpty());
}

} // namespace

// Entries stored, deflated whole and deflated a piece at a time, one of
// them longer than the archive keeps in memory (its header is completed
// in the file) and than the bytes it deflates at its fast level, are read
// back in their order with their bytes; the older file stays until the
// archive is committed, which leaves no other file.
TEST_F(KLDocDocxTest, ArchiveEntriesReadBackInOrderAndReplaceTheTargetAtCommit)
{
    writeFile(QStringLiteral("Livre.docx"), "the older document");
    const QByteArray small("<small/>");
    // The text is 41 bytes long, so 16400 once repeated. In pieces of 1000 this makes sixteen full
    // ones and a last one of 400.
    const QByteArray text = QByteArray("<w:t>Jean Dupont, n\xc3\xa9 le 3 mai 1850</w:t>").repeated(400);
    // The 321 extra bytes keep the size from being a multiple of the piece: 68 pieces of 256 KiB,
    // then one of 321 bytes. Noise keeps the deflated entry long too.
    const QByteArray longNoise = noise(17 * 1024 * 1024 + 321);
    // Entries with a piece size must be marked deflated, because beginEntry takes no choice of
    // method. The empty entry is expected to keep the deflate method although it has no bytes.
    const struct {
        QString name;
        QByteArray bytes;
        bool deflated;
        // A deflated entry given in pieces of this size (0: whole).
        qsizetype piece;
    } cases[] = {
        { QStringLiteral("[Content_Types].xml"), small, false, 0 },
        { QStringLiteral("word/document.xml"), text, true, 0 },
        { QStringLiteral("word/long.xml"), longNoise, true, 256 * 1024 },
        { QStringLiteral("word/pieces.xml"), text, true, 1000 },
        { QStringLiteral("word/empty.xml"), QByteArray(), true, 0 },
        { QStringLiteral("word/media/img1.jpeg"), noise(5000), false, 0 },
    };

    {
        // The block ends the life of the archive before the folder is listed, so whatever its
        // destructor does is covered too.
        KLDocDocxArchive archive;
        ASSERT_TRUE(archive.open(path(QStringLiteral("Livre.docx"))));
        for (const auto &entry : cases) {
            if (entry.piece == 0) {
                ASSERT_TRUE(archive.addEntry(entry.name, entry.bytes, entry.deflated));
                continue;
            }
            // An entry given in pieces has to be opened, filled and closed before the next one
            // starts.
            ASSERT_TRUE(archive.beginEntry(entry.name));
            // The last piece is cut to what is left, since first() may not ask for more bytes than
            // the view has.
            for (qsizetype at = 0; at < entry.bytes.size(); at += entry.piece)
                ASSERT_TRUE(
                    archive.appendToEntry(QByteArrayView(entry.bytes)
                                              .sliced(at)
                                              .first(std::min(entry.piece, entry.bytes.size() - at))));
            ASSERT_TRUE(archive.endEntry());
        }
        EXPECT_EQ(readFile(QStringLiteral("Livre.docx")), QByteArray("the older document"));
        // The older file and the archive's own temporary file, which stands in the same folder
        // until the commit.
        EXPECT_EQ(folderEntries().size(), 2);
        ASSERT_TRUE(archive.commit()) << archive.errorString().toStdString();
    }
    EXPECT_EQ(folderEntries(), QStringList({ "Livre.docx" }));
    EXPECT_TRUE(consistent(path(QStringLiteral("Livre.docx"))));

    const KLDocxReadBack package = klReadDocx(path(QStringLiteral("Livre.docx")));
    ASSERT_TRUE(package.opened);
    QStringList names;
    for (const auto &entry : cases) {
        names.append(entry.name);
        EXPECT_EQ(package.bytes.value(entry.name), entry.bytes) << entry.name.toStdString();
        EXPECT_EQ(package.methods.value(entry.name), entry.deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE)
            << entry.name.toStdString();
    }
    // Compares the whole list, so an entry too many or out of place fails as well as a missing
    // one.
    EXPECT_EQ(package.entries, names);
    // Deflated, the repeated text takes a small part of its size.
    zip_t *archive
        = zip_open(QFile::encodeName(path(QStringLiteral("Livre.docx"))).constData(), ZIP_RDONLY, nullptr);
    ASSERT_NE(archive, nullptr);
    zip_stat_t stat;
    ASSERT_EQ(zip_stat(archive, "word/document.xml", 0, &stat), 0);
    // Multiplying avoids a division that would round: 16400 bytes have to deflate to fewer than
    // 1640.
    EXPECT_LT(stat.comp_size * 10, stat.size);
    zip_discard(archive);
}

// An archive abandoned on the way, or whose steps come out of order,
// leaves the older file as it was and nothing of its own.
TEST_F(KLDocDocxTest, AbandonedOrMisusedArchiveLeavesTheOlderFile)
{
    writeFile(QStringLiteral("Fiche.docx"), "the older document");
    {
        // Left without a commit, with one entry finished and one still open, so the destructor
        // alone has to clear the temporary file away.
        KLDocDocxArchive archive;
        ASSERT_TRUE(archive.open(path(QStringLiteral("Fiche.docx"))));
        ASSERT_TRUE(archive.addEntry(QStringLiteral("a.xml"), QByteArray(10000, 'a'), true));
        ASSERT_TRUE(archive.beginEntry(QStringLiteral("b.xml")));
    }
    EXPECT_EQ(folderEntries(), QStringList({ "Fiche.docx" }));
    {
        KLDocDocxArchive archive;
        ASSERT_TRUE(archive.open(path(QStringLiteral("Fiche.docx"))));
        ASSERT_TRUE(archive.beginEntry(QStringLiteral("a.xml")));
        // Committed with an entry still open.
        EXPECT_FALSE(archive.commit());
        // A refused commit ends the archive's use: it takes no further entry afterwards.
        EXPECT_FALSE(archive.addEntry(QStringLiteral("b.xml"), QByteArray("b"), false));
    }
    EXPECT_EQ(folderEntries(), QStringList({ "Fiche.docx" }));
    EXPECT_EQ(readFile(QStringLiteral("Fiche.docx")), QByteArray("the older document"));

    // A folder that is not there.
    KLDocDocxArchive archive;
    // After a failed open the reason can be read from errorString, and a commit is refused instead
    // of creating anything.
    EXPECT_FALSE(archive.open(path(QStringLiteral("missing/Fiche.docx"))));
    EXPECT_FALSE(archive.errorString().isEmpty());
    EXPECT_FALSE(archive.commit());
    EXPECT_EQ(folderEntries(), QStringList({ "Fiche.docx" }));
}
