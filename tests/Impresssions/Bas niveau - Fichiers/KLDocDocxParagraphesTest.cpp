/*
 * Builds small documents with KLDocDocx and compares the resulting XML, turned into short text
 * lines, with tables of expected values. Colours and styles are defined first, then create() sets
 * the notes position and the font and calls createDocument; after that getDocPart gives a part,
 * paragraphs go into the part, and runs, notes and bookmarks go into the paragraphs. The back end
 * hands out KLDocTarget values, which el() turns into elements that can be inspected. Note
 * numbers, bookmark ids and bookmark names are state of the document, so a test whose cases must
 * not influence each other creates one document per case. Only the control character test
 * finalizes its document and reads the package back from disk.
 */
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"

#include "KLDocxReadBack.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

// Paragraphs, runs, notes, page numbers, placeholder blocks and bookmarks
// of the docx back end, read from the trees of the parts (and from a
// written package where the soundness of the bytes is at stake).

namespace
{

// Gives the XML element behind a target of the back end. The elements stay in the tree of their
// document, so the tests never delete them and use them only while that document exists.
KLDocXmlElement *el(KLDocTarget target)
{
    return KLDocXmlElement::fromTarget(target);
}

// The content of a run after its properties: "t:text", "br", "tab", or the
// line of any other element.
QStringList runContent(const KLDocXmlElement *run)
{
    QStringList items;
    // A missing run gives an empty list, so the comparison in the test fails instead of a null
    // pointer being followed.
    if (!run)
        return items;
    for (const KLDocXmlElement *child : run->childElements()) {
        const QString name = child->name().toString();
        // Properties are left out because the tests compare them separately; a change of format
        // then does not disturb the expectations about content.
        if (name == QLatin1String("w:rPr"))
            continue;
        if (name == QLatin1String("w:t")) {
            // Checked here, so each test that reads a text through this helper also covers it.
            // Without the attribute a reader of the document may strip the spaces at either end of
            // the text.
            EXPECT_EQ(child->attribute("xml:space"), QStringLiteral("preserve"));
            // The prefix keeps a text apart from an element: a run that says br gives t:br, while
            // a line break gives br.
            items.append(QStringLiteral("t:") + child->text());
        } else if (name == QLatin1String("w:br") || name == QLatin1String("w:tab")) {
            // Cuts the two characters of the namespace prefix, so w:tab becomes tab.
            items.append(name.mid(2));
        } else {
            items.append(klDescribe(child));
        }
    }
    return items;
}

// The size of a run ("none" when it has none).
QString sizeOf(const KLDocXmlElement *run)
{
    // Each step allows for a null from the one before, so a missing run, missing properties and a
    // missing size all give none. A size is in half-points: 22 stands for 11 points.
    const KLDocXmlElement *rPr = run ? run->firstChildElement("w:rPr") : nullptr;
    const KLDocXmlElement *sz = rPr ? rPr->firstChildElement("w:sz") : nullptr;
    return sz ? sz->attribute("w:val") : QStringLiteral("none");
}

// GoogleTest makes a new fixture for each test, so each test has a temporary folder of its own,
// which QTemporaryDir removes when the fixture goes.
class KLDocDocxParagraphesTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // folder.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // A back end with an 11-point base font, created in the temporary folder.
    void create(KLDocDocx &docx, const QString &posNotes = QStringLiteral("foot"))
    {
        // The notes position and the font are set before createDocument, an order that each test
        // gets by going through this helper. ASSERT_TRUE can stand only in a function that returns
        // void, so the document comes in by reference.
        docx.setPosNotes(posNotes);
        docx.setFontName(QStringLiteral("Arial"), 11);
        ASSERT_TRUE(docx.createDocument(QUrl::fromLocalFile(path())).ok());
    }

    // The name is fixed, so documents created one after the other in the same test share this
    // path.
    QString path() const { return m_dir.filePath(QStringLiteral("Paragraphes.docx")); }

    QTemporaryDir m_dir;
};

// --- Paragraphs ----------------------------------------------------------------------------------

// The tab stop and indent of each tab-stop code in each list mode.
TEST_F(KLDocDocxParagraphesTest, TabStopsAndIndentsByTabCodeAndListMode)
{
    // Positions are in twentieths of a point, so 708 is 35.4 points. A left indent with an equal
    // hanging part starts the first line at the margin and aligns the following lines with the tab
    // stop. Codes 1 and 5 give the same 708, and codes outside the range, here -1 and 9, fall back
    // to 300. For a bullet with code 2 the indent is 1417 + 300 = 1717, without a hanging part.
    const struct {
        int bigTab;
        // 0 is a plain paragraph, 1 a bullet item and 2 a numbered item; the last two refer to
        // numberings 1 and 2.
        int modeList;
        const char *numId; // "" without numbering
        const char *tab; // "" without tab stop
        const char *ind; // "" without indent
    } cases[] = {
        { 0, 0, "", "", "" },
        { 1, 0, "", "708", "w:ind w:left=708 w:hanging=708" },
        { 2, 0, "", "1417", "w:ind w:left=1417 w:hanging=1417" },
        { 3, 0, "", "2268", "w:ind w:left=2268 w:hanging=2268" },
        { 4, 0, "", "354", "w:ind w:left=354 w:hanging=354" },
        { 5, 0, "", "708", "w:ind w:left=708 w:hanging=708" },
        { -1, 0, "", "300", "w:ind w:left=300 w:hanging=300" },
        { 9, 0, "", "300", "w:ind w:left=300 w:hanging=300" },
        // Bullet items always get a tab and an indent 300 beyond it.
        { 0, 1, "1", "0", "w:ind w:left=300" },
        { 1, 1, "1", "708", "w:ind w:left=1008" },
        { 2, 1, "1", "1417", "w:ind w:left=1717" },
        { 3, 1, "1", "2268", "w:ind w:left=2568" },
        { 4, 1, "1", "354", "w:ind w:left=654" },
        { 5, 1, "1", "708", "w:ind w:left=1008" },
        { -1, 1, "1", "300", "w:ind w:left=600" },
        { 9, 1, "1", "300", "w:ind w:left=600" },
        // Numbered items take their indent from the numbering unless a tab is asked.
        { 0, 2, "2", "", "" },
        { 1, 2, "2", "708", "w:ind w:left=708 w:hanging=708" },
        { 2, 2, "2", "1417", "w:ind w:left=1417 w:hanging=1417" },
        { 3, 2, "2", "2268", "w:ind w:left=2268 w:hanging=2268" },
        { 4, 2, "2", "354", "w:ind w:left=354 w:hanging=354" },
        { 5, 2, "2", "708", "w:ind w:left=708 w:hanging=708" },
        { -1, 2, "2", "300", "w:ind w:left=300 w:hanging=300" },
        { 9, 2, "2", "300", "w:ind w:left=300 w:hanging=300" },
    };
    KLDocDocx docx;
    create(docx);
    KLDocTarget body = docx.getDocPart(QStringLiteral("main"));
    // The paragraphs of all cases pile up in one body. That does no harm, since each call answers
    // the paragraph it has just added and only that one is examined.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.bigTab << ", list " << c.modeList);
        // Left alignment is the default and writes no w:jc, so the expected names below do not
        // contain one.
        const KLDocXmlElement *pPr
            = el(docx.addParagrapheTo(body, KLDocImpression::kAlignLeft, false, c.modeList, false, c.bigTab))
                  ->firstChildElement("w:pPr");
        ASSERT_NE(pPr, nullptr);
        // The names are collected in the order in which they must appear. Comparing the whole list
        // also shows that no further property was written.
        QStringList expected;
        // An empty string begins with its terminating zero, so this is true only when the case
        // expects a numbering. The tab and the indent are tested in the same way.
        if (*c.numId)
            expected << "w:numPr";
        if (*c.tab)
            expected << "w:tabs";
        expected << "w:spacing";
        if (*c.ind) {
            expected << "w:ind";
        }
        expected << "w:rPr";
        EXPECT_EQ(klChildNames(pPr), expected);
        if (*c.numId) {
            EXPECT_EQ(klDescribeChildren(pPr->firstChildElement("w:numPr")),
                QStringList({ "w:ilvl w:val=0", QStringLiteral("w:numId w:val=") + c.numId }));
        }
        if (*c.tab) {
            EXPECT_EQ(klDescribeChildren(pPr->firstChildElement("w:tabs")),
                QStringList({ QStringLiteral("w:tab w:val=left w:pos=") + c.tab }));
        }
        if (*c.ind) {
            EXPECT_EQ(klDescribe(pPr->firstChildElement("w:ind")), QString::fromLatin1(c.ind));
        }
    }
}

// Every option at once: the properties in the order of the schema, the
// shading in the band colour (its default when none was defined).
TEST_F(KLDocDocxParagraphesTest, ParagraphPropertiesComeInSchemaOrder)
{
    // QColor() is an invalid colour and stands for a band colour that was not chosen; the shading
    // then falls back to ebebeb.
    const struct {
        QColor bands;
        const char *color;
    } cases[] = { { QColor(0x12, 0x34, 0x56), "123456" }, { QColor(), "ebebeb" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.color);
        KLDocDocx docx;
        // The band colour is the second argument. It is given before the document is created, and
        // the other colours stay invalid because this test looks only at the shading.
        docx.defineTableColorsWithTitres(QColor(), c.bands, QColor(), QColor(), 1, false);
        create(docx);
        // The shading is expected in the band colour and not in the red passed as the last
        // argument, so the two must not be confused.
        const KLDocXmlElement *pPr = el(docx.addParagrapheTo(docx.getDocPart(QStringLiteral("main")),
                                            KLDocImpression::kAlignCenter, false, 1, true, 3, Qt::red))
                                         ->firstChildElement("w:pPr");
        ASSERT_NE(pPr, nullptr);
        // The schema defines these properties as a sequence. A reader such as Word may reject a
        // document that has them in another order, so a new property must be written at its place
        // and not simply appended.
        EXPECT_EQ(klChildNames(pPr),
            QStringList(
                { "w:keepNext", "w:numPr", "w:shd", "w:tabs", "w:spacing", "w:ind", "w:jc", "w:rPr" }));
        EXPECT_EQ(klDescribe(pPr->firstChildElement("w:shd")),
            QStringLiteral("w:shd w:val=solid w:color=%1 w:fill=auto").arg(QLatin1String(c.color)));
        // 40 twentieths of a point are 2 points before and 2 points after the paragraph.
        EXPECT_EQ(klDescribe(pPr->firstChildElement("w:spacing")), "w:spacing w:before=40 w:after=40");
        EXPECT_EQ(klDescribe(pPr->firstChildElement("w:jc")), "w:jc w:val=center");
        // The paragraph mark has the default run properties.
        const KLDocXmlElement *mark = pPr->firstChildElement("w:rPr");
        // Unlike a run without a style, the mark has no w:color.
        EXPECT_EQ(klChildNames(mark), QStringList({ "w:rFonts", "w:sz", "w:lang" }));
        EXPECT_EQ(klDescribe(mark->firstChildElement("w:sz")), "w:sz w:val=22");
    }
}

// The flag for a paragraph in a table drops the spacing that other paragraphs get. Without an
// alignment only the mark properties remain; an alignment to the right adds w:jc in front of them.
TEST_F(KLDocDocxParagraphesTest, ParagraphInTableHasOnlyItsMarkProperties)
{
    KLDocDocx docx;
    create(docx);
    KLDocTarget body = docx.getDocPart(QStringLiteral("main"));
    const KLDocXmlElement *inTable = el(docx.addParagrapheTo(body, true));
    EXPECT_EQ(klChildNames(inTable), QStringList({ "w:pPr" }));
    EXPECT_EQ(klChildNames(inTable->firstChildElement("w:pPr")), QStringList({ "w:rPr" }));
    const KLDocXmlElement *right = el(docx.addParagrapheTo(body, KLDocImpression::kAlignRight, true));
    EXPECT_EQ(klChildNames(right->firstChildElement("w:pPr")), QStringList({ "w:jc", "w:rPr" }));
    // Appended in the order of the calls.
    EXPECT_EQ(el(body)->childElements(),
        QList<KLDocXmlElement *>(
            { const_cast<KLDocXmlElement *>(inTable), const_cast<KLDocXmlElement *>(right) }));
}

// --- Runs ----------------------------------------------------------------------------------------

// Sizes are half-points of the base size (11 points here), truncated; a
// style keeps its own size at 100 %.
TEST_F(KLDocDocxParagraphesTest, RunPropertiesWithAndWithoutStyle)
{
    // At 80 % the size is 22 x 0.8 = 17.6 half-points, cut to 17; at 150 % it is 33. A run without
    // a style carries its own font, colour and language. A run with a style refers to it and adds
    // only what differs, so styleHomme at 100 % has no size and at 80 % has 17.
    const struct {
        const char *style;
        qint64 percent;
        bool italic, bold, underlined;
        const char *sz;
        QStringList names;
    } cases[] = {
        { "", 80, false, false, false, "17", { "w:rFonts", "w:color", "w:sz", "w:lang" } },
        { "", 100, false, false, false, "22", { "w:rFonts", "w:color", "w:sz", "w:lang" } },
        { "", 150, true, true, true, "33", { "w:rFonts", "w:b", "w:i", "w:color", "w:sz", "w:u", "w:lang" } },
        { "styleHomme", 100, false, false, false, "none", { "w:rStyle" } },
        { "styleHomme", 80, false, false, false, "17", { "w:rStyle", "w:sz" } },
        { "styleSosa", 80, true, true, true, "17", { "w:rStyle", "w:b", "w:i", "w:sz", "w:u" } },
    };
    KLDocDocx docx;
    create(docx);
    KLDocTarget paragraph = docx.addParagrapheTo(docx.getDocPart(QStringLiteral("main")), false);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << " " << c.percent);
        // Position 0 adds no run before the text, so one call makes exactly one run in the shared
        // paragraph.
        const KLDocXmlElement *run = el(docx.addText(QStringLiteral("Jean"), paragraph, 0,
            QString::fromLatin1(c.style), c.percent, c.italic, c.bold, c.underlined));
        ASSERT_NE(run, nullptr);
        // The properties must be the first child of a run, before its text.
        EXPECT_EQ(klChildNames(run), QStringList({ "w:rPr", "w:t" }));
        const KLDocXmlElement *rPr = run->firstChildElement("w:rPr");
        EXPECT_EQ(klChildNames(rPr), c.names);
        EXPECT_EQ(sizeOf(run), QString::fromLatin1(c.sz));
        if (*c.style) {
            EXPECT_EQ(
                klDescribe(rPr->firstChildElement("w:rStyle")), QStringLiteral("w:rStyle w:val=") + c.style);
        }
        if (c.underlined) {
            EXPECT_EQ(klDescribe(rPr->firstChildElement("w:u")), "w:u w:val=single");
        }
    }
}

// A run without a style has the text colour, or black when none was defined.
TEST_F(KLDocDocxParagraphesTest, RunWithoutStyleTakesTheTextColour)
{
    // Two roads lead to black: styles that were never defined, and styles defined with an invalid
    // main colour.
    const struct {
        bool define;
        QColor main;
        const char *color;
    } cases[] = {
        { false, QColor(), "000000" },
        { true, QColor(), "000000" },
        { true, QColor(0xab, 0x01, 0x7f), "ab017f" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.color);
        KLDocDocx docx;
        // As with the table colours, the styles are defined before the document is created.
        if (c.define)
            docx.defineStylesWithMainColor(c.main, Qt::blue, Qt::red, Qt::green, Qt::gray);
        create(docx);
        const KLDocXmlElement *run = el(docx.addText(QStringLiteral("x"),
            docx.addParagrapheTo(docx.getDocPart(QStringLiteral("main")), false), QString()));
        EXPECT_EQ(klDescribe(run->firstChildElement("w:rPr")->firstChildElement("w:color")),
            QStringLiteral("w:color w:val=") + c.color);
    }
}

// Positions 1 and 2 put an absolute tab in a run of its own before the
// text; any other non-zero position an empty run.
TEST_F(KLDocDocxParagraphesTest, PositionRunPrecedesTheText)
{
    // The absolute tab is aligned to the margin and does not depend on the tab stops of the
    // paragraph, so centred and right-hand texts need none. Position 3 has no alignment, yet it
    // still produces a run, an empty one.
    const struct {
        int position;
        QStringList before; // the content of the run before the text, or nothing
    } cases[] = {
        { 0, {} },
        { 1, { "w:ptab w:relativeTo=margin w:alignment=center w:leader=none" } },
        { 2, { "w:ptab w:relativeTo=margin w:alignment=right w:leader=none" } },
        { 3, { "(empty)" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.position);
        KLDocDocx docx;
        create(docx);
        const KLDocXmlElement *paragraph
            = el(docx.addParagrapheTo(docx.getDocPart(QStringLiteral("main")), false));
        const KLDocXmlElement *run = el(docx.addText(
            QStringLiteral("Texte"), const_cast<KLDocXmlElement *>(paragraph), c.position, QString()));
        // The first child holds the paragraph properties, so there are 2 children when the text
        // stands alone and 3 when a position run comes before it.
        const QList<KLDocXmlElement *> children = paragraph->childElements();
        ASSERT_EQ(children.size(), c.before.isEmpty() ? 2 : 3);
        // addText answers the run of the text and not the position run, so whatever a caller does
        // with the answer concerns the text.
        EXPECT_EQ(children.last(), run);
        EXPECT_EQ(runContent(run), QStringList({ "t:Texte" }));
        if (!c.before.isEmpty()) {
            const QStringList before = runContent(children.at(1));
            // An empty run gives an empty list, which in the table would mean no run at all; the
            // word (empty) keeps the two apart.
            EXPECT_EQ(before.isEmpty() ? QStringList({ "(empty)" }) : before, c.before);
        }
    }
}

// Spaces are kept; line feeds become breaks and tabs tab characters, in
// order; characters that XML forbids are dropped.
TEST_F(KLDocDocxParagraphesTest, RunTextKeepsSpacesAndWritesBreaksAndTabs)
{
    // A carriage return with its line feed counts as one break, and a lone carriage return also
    // gives one. No empty text is written around a break or a tab, as the case with a line feed at
    // both ends shows, but an empty string still gets one empty text element. A dropped character
    // does not split the text: a and b stay together as ab.
    const struct {
        QString text;
        QStringList content;
    } cases[] = {
        { QStringLiteral("  deux  espaces "), { "t:  deux  espaces " } },
        { QStringLiteral(""), { "t:" } },
        { QStringLiteral("ligne 1\nligne 2"), { "t:ligne 1", "br", "t:ligne 2" } },
        { QStringLiteral("a\r\nb\rc"), { "t:a", "br", "t:b", "br", "t:c" } },
        { QStringLiteral("nom\tprénom"), { "t:nom", "tab", "t:prénom" } },
        { QStringLiteral("\na\t\n"), { "br", "t:a", "tab", "br" } },
        { QStringLiteral("a\vb"), { "t:ab" } },
    };
    KLDocDocx docx;
    create(docx);
    KLDocTarget paragraph = docx.addParagrapheTo(docx.getDocPart(QStringLiteral("main")), false);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(runContent(el(docx.addText(c.text, paragraph, QString()))), c.content);
    }
}

// --- Notes ---------------------------------------------------------------------------------------

// Notes count 1, 2, 3 in the notes part of the position; marks that follow
// each other are separated by commas.
TEST_F(KLDocDocxParagraphesTest, NotesAreNumberedAndTheirMarksSeparated)
{
    // The position changes only the part and the element names; numbering, commas and superscript
    // are the same for footnotes and endnotes.
    const struct {
        const char *posNotes;
        const char *part;
        const char *note;
        const char *ref;
        const char *reference;
    } cases[] = {
        { "foot", "word/footnotes.xml", "w:footnote", "w:footnoteRef", "w:footnoteReference" },
        { "end", "word/endnotes.xml", "w:endnote", "w:endnoteRef", "w:endnoteReference" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.posNotes);
        KLDocDocx docx;
        create(docx, QString::fromLatin1(c.posNotes));
        KLDocTarget paragraph = docx.addParagrapheTo(docx.getDocPart(QStringLiteral("main")), false);
        docx.addText(QStringLiteral("Naissance"), paragraph, QString());
        // The last argument says whether the mark is the first of its group; false puts a comma
        // before it. addFootnote answers null here although the note is written, so a null answer
        // is no sign of failure.
        EXPECT_EQ(docx.addFootnote(QStringLiteral("Acte 12"), paragraph, true), nullptr);
        EXPECT_EQ(docx.addFootnote(QStringLiteral("Acte 13"), paragraph, false), nullptr);
        EXPECT_EQ(docx.addFootnote(QStringLiteral("Acte 14"), paragraph, false), nullptr);

        const KLDocXmlElement *notes = docx.xmlPart(QString::fromLatin1(c.part));
        ASSERT_NE(notes, nullptr);
        const QString note = QString::fromLatin1(c.note);
        // The part holds the three notes and nothing else, and the numbers start at 1.
        EXPECT_EQ(
            klDescribeChildren(notes), QStringList({ note + " w:id=1", note + " w:id=2", note + " w:id=3" }));
        // Skips the paragraph properties and the run of the word Naissance, which leaves one run
        // per mark.
        const QList<KLDocXmlElement *> runs = el(paragraph)->childElements().mid(2);
        ASSERT_EQ(runs.size(), 3);
        const QString reference = QString::fromLatin1(c.reference);
        // The comma sits in the run of the mark that follows it, so it is superscript too and no
        // separate run is needed for it.
        const QStringList expected[] = {
            { reference + " w:id=1" },
            { "t:,", reference + " w:id=2" },
            { "t:,", reference + " w:id=3" },
        };
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(klDescribeChildren(runs.at(i)->firstChildElement("w:rPr")),
                QStringList({ "w:vertAlign w:val=superscript" }));
            EXPECT_EQ(runContent(runs.at(i)), expected[i]);
        }
        // The mark inside the third note.
        const KLDocXmlElement *noteParagraph = notes->childElements().at(2)->firstChildElement("w:p");
        ASSERT_NE(noteParagraph, nullptr);
        const KLDocXmlElement *markRun = noteParagraph->firstChildElement("w:r");
        // The mark inside the note has the reduced size, 17, as well as the superscript; the
        // reference in the body above has the superscript only.
        EXPECT_EQ(klDescribeChildren(markRun->firstChildElement("w:rPr")),
            QStringList({ "w:sz w:val=17", "w:vertAlign w:val=superscript" }));
        EXPECT_EQ(runContent(markRun), QStringList({ QString::fromLatin1(c.ref) }));
    }
}

// A note of two lines is one justified paragraph: the mark, a space, the
// lines at 80 % with a space between them.
TEST_F(KLDocDocxParagraphesTest, NoteLinesFollowEachOtherInOneParagraph)
{
    KLDocDocx docx;
    create(docx);
    KLDocTarget paragraph = docx.addParagrapheTo(docx.getDocPart(QStringLiteral("main")), false);
    // In a note the line feed becomes a space, whereas addText turns it into a break. The note
    // therefore stays one flowing paragraph.
    docx.addFootnote(QStringLiteral("Registre paroissial\nfolio 3"), paragraph, true);
    const KLDocXmlElement *note
        = docx.xmlPart(QStringLiteral("word/footnotes.xml"))->firstChildElement("w:footnote");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(klChildNames(note), QStringList({ "w:p" }));
    const KLDocXmlElement *noteParagraph = note->firstChildElement("w:p");
    const KLDocXmlElement *pPr = noteParagraph->firstChildElement("w:pPr");
    EXPECT_EQ(klChildNames(pPr), QStringList({ "w:spacing", "w:jc", "w:rPr" }));
    EXPECT_EQ(klDescribe(pPr->firstChildElement("w:jc")), "w:jc w:val=both");
    // Leaves out the paragraph properties, so index 0 is the mark.
    const QList<KLDocXmlElement *> runs = noteParagraph->childElements().mid(1);
    ASSERT_EQ(runs.size(), 5);
    // The two spaces differ: the one after the mark has the full base size of 22, while the one
    // between the lines has the 17 of the note text.
    const struct {
        QStringList content;
        const char *sz;
    } expected[] = {
        { { "w:footnoteRef" }, "17" },
        { { "t: " }, "22" },
        { { "t:Registre paroissial" }, "17" },
        { { "t: " }, "17" },
        { { "t:folio 3" }, "17" },
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runContent(runs.at(i)), expected[i].content);
        EXPECT_EQ(sizeOf(runs.at(i)), QString::fromLatin1(expected[i].sz));
    }
}

// Texts with characters that XML forbids and with line breaks still give a
// package that reads back.
TEST_F(KLDocDocxParagraphesTest, NoteWithControlCharactersGivesASoundPackage)
{
    // Puts the different kinds of content into one document, because a single bad character or
    // unclosed element is enough to make a part unreadable. The trees in memory would not show
    // this, so the package is written and parsed again.
    KLDocDocx docx;
    create(docx);
    KLDocTarget paragraph = docx.addParagrapheTo(docx.getDocPart(QStringLiteral("main")), false);
    docx.addText(QStringLiteral("Marie\vLouise\nnée\tà Lyon"), paragraph, QString());
    docx.addFootnote(QStringLiteral("Source\v: acte\x01 n° 5\nfolio 2"), paragraph, true);
    docx.addFootnote(QStringLiteral("Deux"), paragraph, false);
    // The accent, the space, the apostrophe and the ligature must not reach the bookmark name
    // unchanged; here the name also passes through the written file.
    docx.addBookmarkStart(QStringLiteral("Élise d'Œ"), paragraph);
    docx.addText(QStringLiteral("centre"), paragraph, 1, QStringLiteral("styleHomme"), 80, true, true, true);
    docx.addText(QStringLiteral("droite"), paragraph, 2, QString());
    docx.addBookmarkEndTo(paragraph);
    KLDocTarget body = docx.getDocPart(QStringLiteral("main"));
    docx.addText(QStringLiteral("Item"),
        docx.addParagrapheTo(body, KLDocImpression::kAlignBoth, false, 1, true, 3, Qt::red), QString());
    docx.addText(QStringLiteral("Num"),
        docx.addParagrapheTo(body, KLDocImpression::kAlignRight, false, 2, false, 0), QString());
    docx.addTxtPlaceholderTo(body, QStringLiteral("Notes"), QStringLiteral("Vos notes"));
    docx.addPageNumTo(docx.addParagrapheTo(docx.getDocPart(QStringLiteral("footer")), false), false);
    // The package is read from disk below, so it has to be finalized first.
    ASSERT_TRUE(docx.finalizeDocument().ok());
    const KLDocxReadBack package = klReadDocx(path());
    // Stops the test here if the package cannot be opened, since the parts examined next would not
    // be there.
    ASSERT_TRUE(package.opened);
    EXPECT_EQ(package.malformed, QStringList());
    const KLDocXmlElement *notes = package.part(QStringLiteral("word/footnotes.xml"));
    ASSERT_NE(notes, nullptr);
    const QList<KLDocXmlElement *> runs
        = notes->firstChildElement("w:footnote")->firstChildElement("w:p")->childElements();
    // The properties come first, then the mark, a space, the first line, a space and the second
    // line. The two lines are therefore at 3 and 5.
    ASSERT_EQ(runs.size(), 6);
    // The forbidden characters vanish without leaving a space in their place: the colon follows
    // Source directly, and a single space stays between acte and n°.
    EXPECT_EQ(runContent(runs.at(3)), QStringList({ "t:Source: acte n° 5" }));
    EXPECT_EQ(runContent(runs.at(5)), QStringList({ "t:folio 2" }));
}

// --- Page numbers and placeholders ---------------------------------------------------------------

TEST_F(KLDocDocxParagraphesTest, PageNumberShortAndLongForms)
{
    // Both forms begin with the same absolute tab, which moves the page number to the right margin
    // without a tab stop in the footer paragraph.
    const QString ptab = QStringLiteral("w:ptab w:relativeTo=margin w:alignment=right w:leader=none");
    const struct {
        bool shortStyle;
        // A field is written as its instruction with its stored result in brackets, so PAGE[1] is
        // a PAGE field that shows 1 until the reader computes the real number.
        QStringList items; // each child of the paragraph after its properties
    } cases[] = {
        { true, { ptab, "PAGE[1]" } },
        { false, { ptab, "Page ", "PAGE[1]", " / ", "NUMPAGES[1]" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shortStyle);
        KLDocDocx docx;
        create(docx);
        KLDocTarget paragraph = docx.addParagrapheTo(docx.getDocPart(QStringLiteral("footer")), false);
        KLDocTarget answered = docx.addPageNumTo(paragraph, c.shortStyle);
        QStringList items;
        // Skips the paragraph properties, so the indexes used below start at the tab run.
        const QList<KLDocXmlElement *> children = el(paragraph)->childElements().mid(1);
        for (const KLDocXmlElement *child : children) {
            const KLDocXmlElement *run = child;
            QString item;
            // A simple field wraps its result in a run of its own. The test goes down to that run,
            // so fields and plain runs are then checked in the same way.
            if (child->name() == KLDocXmlNom("w:fldSimple")) {
                ASSERT_EQ(child->childCount(), 1);
                run = child->firstChildElement("w:r");
                // The instruction is put around a place marker that is filled with the text of the
                // run below; a plain run gets the marker alone.
                item = child->attribute("w:instr") + QStringLiteral("[%1]");
            } else {
                item = QStringLiteral("%1");
            }
            const QStringList content = runContent(run);
            ASSERT_EQ(content.size(), 1);
            items.append(item.arg(
                content.first().startsWith(QLatin1String("t:")) ? content.first().mid(2) : content.first()));
            // Every text of the field is in the footer style; the tab run has no properties.
            if (content.first().startsWith(QLatin1String("t:"))) {
                EXPECT_EQ(klDescribeChildren(run->firstChildElement("w:rPr")),
                    QStringList({ "w:rStyle w:val=footer" }));
            } else {
                EXPECT_EQ(run->firstChildElement("w:rPr"), nullptr);
            }
        }
        EXPECT_EQ(items, c.items);
        // The answer is the PAGE field in both forms. The long form has the word Page before it,
        // which moves the field from index 1 to 2; the parts added after it, the slash and the
        // page count, are not what is answered.
        EXPECT_EQ(el(answered), children.at(c.shortStyle ? 1 : 2));
    }
}

TEST_F(KLDocDocxParagraphesTest, PlaceholderIsAContentControlWithItsFillText)
{
    KLDocDocx docx;
    create(docx);
    KLDocTarget body = docx.getDocPart(QStringLiteral("main"));
    // Null is answered even though the block is built, so the test has to look for it in the body.
    EXPECT_EQ(
        docx.addTxtPlaceholderTo(body, QStringLiteral("Notes"), QStringLiteral("Vos notes ici")), nullptr);
    const KLDocXmlElement *sdt = el(body)->firstChildElement("w:sdt");
    ASSERT_NE(sdt, nullptr);
    EXPECT_EQ(klChildNames(sdt), QStringList({ "w:sdtPr", "w:sdtContent" }));
    // The alias is the title of the control. The second property marks its content as placeholder
    // text, which Word replaces as soon as the user types.
    EXPECT_EQ(klDescribeChildren(sdt->firstChildElement("w:sdtPr")),
        QStringList({ "w:alias w:val=Notes", "w:showingPlcHdr" }));
    const KLDocXmlElement *content = sdt->firstChildElement("w:sdtContent");
    EXPECT_EQ(klChildNames(content), QStringList({ "w:p" }));
    const KLDocXmlElement *paragraph = content->firstChildElement("w:p");
    EXPECT_EQ(
        klChildNames(paragraph->firstChildElement("w:pPr")), QStringList({ "w:spacing", "w:jc", "w:rPr" }));
    EXPECT_EQ(klChildNames(paragraph), QStringList({ "w:pPr", "w:r" }));
    EXPECT_EQ(runContent(paragraph->firstChildElement("w:r")), QStringList({ "t:Vos notes ici" }));
    // The fill text has the full base size, 11 points, and is not reduced like the text of a note.
    EXPECT_EQ(sizeOf(paragraph->firstChildElement("w:r")), "22");
}

// --- Bookmarks -----------------------------------------------------------------------------------

// Names in capitals without accents, spaces or punctuation, starting with
// a letter, at most 40 characters.
TEST_F(KLDocDocxParagraphesTest, BookmarkNamesAreFolded)
{
    // Accented letters lose their accent and a ligature becomes two letters. An underscore is
    // kept, but like a digit it cannot come first, so _note 3 becomes B_NOTE3. A name of which
    // nothing is left becomes B. The added B counts towards the limit of 40, which is also the
    // limit in Word.
    const struct {
        QString name;
        const char *cleaned;
    } cases[] = {
        { QStringLiteral("Élise Dupont"), "ELISEDUPONT" },
        { QStringLiteral("Noël Lefèvre"), "NOELLEFEVRE" },
        { QStringLiteral("Œuvre de Cœur"), "OEUVREDECOEUR" },
        { QStringLiteral("Jeanne d'Arc-Dupré"), "JEANNEDARCDUPRE" },
        { QStringLiteral("Jeanne d’Arc"), "JEANNEDARC" },
        { QStringLiteral("1920 mariage"), "B1920MARIAGE" },
        { QStringLiteral("_note 3"), "B_NOTE3" },
        { QStringLiteral("Li 李"), "LI" },
        { QStringLiteral("李"), "B" },
        { QStringLiteral(""), "B" },
        { QStringLiteral("Marie Jeanne Françoise de la Tour du Pin Montauban"),
            "MARIEJEANNEFRANCOISEDELATOURDUPINMONTAUB" },
        { QStringLiteral("9") + QString(50, QLatin1Char('x')), "B9XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // A new document for each case keeps the id at 0 and makes sure that no earlier name
        // forces a suffix.
        KLDocDocx docx;
        create(docx);
        KLDocTarget paragraph = docx.addParagrapheTo(docx.getDocPart(QStringLiteral("main")), false);
        docx.addBookmarkStart(c.name, paragraph);
        EXPECT_EQ(klDescribe(el(paragraph)->firstChildElement("w:bookmarkStart")),
            QStringLiteral("w:bookmarkStart w:id=0 w:name=") + c.cleaned);
        // This measures the expected text of the table; together with the equality above it limits
        // the name that was written.
        EXPECT_LE(qstrlen(c.cleaned), 40u);
        // A reference to it asks for the same name.
        EXPECT_EQ(docx.checkBookmarkName(c.name), QString::fromLatin1(c.cleaned));
    }
}

// Names are unique in a document: another name that folds to the same text
// gets a suffix, within 40 characters; the same name always answers the
// same, whether a reference or the start comes first.
TEST_F(KLDocDocxParagraphesTest, BookmarkNamesAreUniqueAndStable)
{
    KLDocDocx docx;
    create(docx);
    // The two names differ only in their last letter, which lies beyond the 40 characters that are
    // kept, so both fold to the same text.
    const QString longA = QStringLiteral("Marie Jeanne Françoise de la Tour du Pin Montauban A");
    const QString longB = QStringLiteral("Marie Jeanne Françoise de la Tour du Pin Montauban B");
    // The order of the entries counts, since a suffix goes to whichever name is asked for later.
    // For the second long name the text is first cut to 38 characters so that _2 still fits into
    // 40. The next entry already has that very text as its own name; it finds both the text and _2
    // taken and gets _3. Repeated entries show that the answer depends on the original name, not
    // on the folded one.
    const struct {
        QString name;
        const char *cleaned;
    } asked[] = {
        { QStringLiteral("Élise Dupont"), "ELISEDUPONT" },
        { QStringLiteral("Elise Dupont"), "ELISEDUPONT_2" },
        { QStringLiteral("ELISE DUPONT"), "ELISEDUPONT_3" },
        { QStringLiteral("Élise Dupont"), "ELISEDUPONT" },
        { QStringLiteral("Elise Dupont"), "ELISEDUPONT_2" },
        { longA, "MARIEJEANNEFRANCOISEDELATOURDUPINMONTAUB" },
        { longB, "MARIEJEANNEFRANCOISEDELATOURDUPINMONTA_2" },
        { QStringLiteral("MARIEJEANNEFRANCOISEDELATOURDUPINMONTA_2"),
            "MARIEJEANNEFRANCOISEDELATOURDUPINMONTA_3" },
        { longA, "MARIEJEANNEFRANCOISEDELATOURDUPINMONTAUB" },
    };
    for (const auto &a : asked) {
        SCOPED_TRACE(a.name.toStdString());
        EXPECT_EQ(docx.checkBookmarkName(a.name), QString::fromLatin1(a.cleaned));
    }
    // Starts take the names references were given.
    KLDocTarget paragraph = docx.addParagrapheTo(docx.getDocPart(QStringLiteral("main")), false);
    // The starts use names that references asked for first, and in another order. If a start chose
    // its name afresh, the links already made would point nowhere.
    docx.addBookmarkStart(QStringLiteral("Elise Dupont"), paragraph);
    docx.addBookmarkEndTo(paragraph);
    docx.addBookmarkStart(longB, paragraph);
    docx.addBookmarkEndTo(paragraph);
    // Ids follow the order of the starts and not that of the names; the references asked for above
    // used up none.
    EXPECT_EQ(klDescribeChildren(el(paragraph)).mid(1),
        QStringList({ "w:bookmarkStart w:id=0 w:name=ELISEDUPONT_2", "w:bookmarkEnd w:id=0",
            "w:bookmarkStart w:id=1 w:name=MARIEJEANNEFRANCOISEDELATOURDUPINMONTA_2",
            "w:bookmarkEnd w:id=1" }));
}

// Each start has an id of its own; an end closes the latest open start;
// a second start of the very same name gets a name of its own, and
// references to that name go to the first.
TEST_F(KLDocDocxParagraphesTest, BookmarkIdsAndNamesakes)
{
    KLDocDocx docx;
    create(docx);
    KLDocTarget paragraph = docx.addParagrapheTo(docx.getDocPart(QStringLiteral("main")), false);
    docx.addBookmarkEndTo(paragraph); // nothing open: nothing written
    // Open starts behave like a stack. Paul is opened again while Anne is open, so the first end
    // after it closes id 2 and the next one id 1. Handing out the ids in order of closing would
    // cross the two ranges.
    docx.addBookmarkStart(QStringLiteral("Paul"), paragraph);
    docx.addBookmarkEndTo(paragraph);
    docx.addBookmarkStart(QStringLiteral("Anne"), paragraph);
    docx.addBookmarkStart(QStringLiteral("Paul"), paragraph);
    docx.addBookmarkEndTo(paragraph);
    docx.addBookmarkEndTo(paragraph);
    docx.addBookmarkStart(QStringLiteral("Paul"), paragraph);
    docx.addBookmarkEndTo(paragraph);
    EXPECT_EQ(klDescribeChildren(el(paragraph)).mid(1),
        QStringList({
            "w:bookmarkStart w:id=0 w:name=PAUL",
            "w:bookmarkEnd w:id=0",
            "w:bookmarkStart w:id=1 w:name=ANNE",
            "w:bookmarkStart w:id=2 w:name=PAUL_2",
            "w:bookmarkEnd w:id=2",
            "w:bookmarkEnd w:id=1",
            "w:bookmarkStart w:id=3 w:name=PAUL_3",
            "w:bookmarkEnd w:id=3",
        }));
    // Only one bookmark can be the goal of a reference. The suffixed names of the later starts
    // leave the first one valid, so links made earlier do not change.
    EXPECT_EQ(docx.checkBookmarkName(QStringLiteral("Paul")), "PAUL");
    // A new document starts again from id 0 with no names taken.
    create(docx);
    // The paragraph is fetched again because the earlier one belongs to the document that has just
    // been replaced.
    paragraph = docx.addParagrapheTo(docx.getDocPart(QStringLiteral("main")), false);
    docx.addBookmarkStart(QStringLiteral("Paul"), paragraph);
    docx.addBookmarkEndTo(paragraph);
    EXPECT_EQ(klDescribeChildren(el(paragraph)).mid(1),
        QStringList({ "w:bookmarkStart w:id=0 w:name=PAUL", "w:bookmarkEnd w:id=0" }));
}

// --- Null targets --------------------------------------------------------------------------------

// With a null target nothing is built and null is answered.
TEST_F(KLDocDocxParagraphesTest, NullTargetsBuildNothing)
{
    // The document itself is created normally, so only the null target can be the reason that
    // nothing is built.
    KLDocDocx docx;
    create(docx);
    EXPECT_EQ(docx.addParagrapheTo(nullptr, false), nullptr);
    // Position 1 would normally add a tab run before the text, so this covers that path as well.
    EXPECT_EQ(docx.addText(QStringLiteral("x"), nullptr, 1, QString()), nullptr);
    EXPECT_EQ(docx.addFootnote(QStringLiteral("note"), nullptr, true), nullptr);
    EXPECT_EQ(docx.addPageNumTo(nullptr, false), nullptr);
    EXPECT_EQ(docx.addTxtPlaceholderTo(nullptr, QStringLiteral("a"), QStringLiteral("b")), nullptr);
    // The bookmark calls answer nothing, so for them the test shows that they can be called with
    // null and leave the body empty.
    docx.addBookmarkStart(QStringLiteral("Paul"), nullptr);
    docx.addBookmarkEndTo(nullptr);
    // A note is built in two places, its text in this part and its mark in the paragraph. With no
    // paragraph for the mark the text must not be written either, or the part would hold a note
    // that nothing refers to.
    EXPECT_EQ(docx.xmlPart(QStringLiteral("word/footnotes.xml"))->childCount(), 0);
    EXPECT_EQ(el(docx.getDocPart(QStringLiteral("main")))->childCount(), 0);
}

} // namespace
