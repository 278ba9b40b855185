// The tables of the docx back end (tables, rows, cells, the spacer table
// and the photo album) and its pictures (stored once per media, sized in
// EMU, drawn inline), inspected in the trees and in written packages.
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"

#include "Database/Objets DB/KLMedia.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXml.h"
#include "KLDocxReadBack.h"
#include "support/KLMediaFilesFixture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QMap>
#include <QPainter>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace
{

// The back end with a text width of its own: 9638 twentieths of a point,
// the text width of an A4 page with margins of 2 cm.
class KLTestDocx : public KLDocDocx
{
public:
    // The grid widths expected below are written for the default of 9638, so a test that passes
    // another width needs expected columns of its own.
    explicit KLTestDocx(double clientWidth = 9638) { m_clientWidth = clientWidth; }
};

// An element and its descendants, one line each, indented by depth.
void describeTree(const KLDocXmlElement *element, int depth, QStringList &lines)
{
    // Each level adds two spaces, so a grandchild of the root starts with four. The parent's line
    // is appended before its children's, in document order, which lets one list comparison check
    // names, attributes, nesting and order together.
    lines.append(QString(depth * 2, QLatin1Char(' ')) + klDescribe(element));
    for (const KLDocXmlElement *child : element->childElements())
        describeTree(child, depth + 1, lines);
}

// A null element gives an empty list, so an expected value of {} means that the element is absent;
// one that is present but empty still gives its own line.
QStringList tree(const KLDocXmlElement *element)
{
    QStringList lines;
    if (element)
        describeTree(element, 0, lines);
    return lines;
}

// The lines of the children of an element, with their descendants.
QStringList childrenTree(const KLDocXmlElement *element)
{
    // The children are described at depth 0 and the element itself has no line, so the expected
    // lists start directly with the properties. A missing element and one without children both
    // give an empty list here.
    QStringList lines;
    if (element) {
        for (const KLDocXmlElement *child : element->childElements())
            describeTree(child, 0, lines);
    }
    return lines;
}

// The back end hands out and takes targets, while the checks need the XML node behind them; this
// turns the one into the other.
KLDocXmlElement *element(KLDocTarget target)
{
    return KLDocXmlElement::fromTarget(target);
}

// Googletest builds a new fixture for each test, so every test starts with an open document and an
// empty body in a temporary directory of its own. The package is read back only by the test that
// finalizes the document.
class KLDocDocxTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use body
        // without checking it again.
        ASSERT_TRUE(m_dir.isValid());
        docx.setPosNotes(QStringLiteral("foot"));
        ASSERT_TRUE(docx.createDocument(url(QStringLiteral("Tables.docx"))).ok());
        body = element(docx.getDocPart(QStringLiteral("main")));
        ASSERT_TRUE(body);
    }

    QUrl url(const QString &name) const { return QUrl::fromLocalFile(m_dir.filePath(name)); }

    // Declared before docx, so it is destroyed after it and the directory outlives the document
    // that was given a path inside it.
    QTemporaryDir m_dir;
    KLTestDocx docx;
    // Points into the tree of docx and is not owned by the fixture.
    KLDocXmlElement *body = nullptr;
};

// Margins expected on a table outside list mode, in twentieths of a point: 40 is 2 points, 60 is 3
// points and the wider left margin of 283 is 14.15 points, about 5 mm.
const QString kCardMargins[] = {
    QStringLiteral("w:tblCellMar"),
    QStringLiteral("  w:top w:w=40 w:type=dxa"),
    QStringLiteral("  w:left w:w=283 w:type=dxa"),
    QStringLiteral("  w:bottom w:w=40 w:type=dxa"),
    QStringLiteral("  w:right w:w=60 w:type=dxa"),
};

// The same margin on the four sides: 10 for lists and for the photo album, 0 for the invisible
// table. The sides stand in the order top, left, bottom, right, and the comparison is sensitive to
// it.
QStringList margins(const QString &all)
{
    return {
        QStringLiteral("w:tblCellMar"),
        QStringLiteral("  w:top w:w=%1 w:type=dxa").arg(all),
        QStringLiteral("  w:left w:w=%1 w:type=dxa").arg(all),
        QStringLiteral("  w:bottom w:w=%1 w:type=dxa").arg(all),
        QStringLiteral("  w:right w:w=%1 w:type=dxa").arg(all),
    };
}

// With no widths only the "w:tblGrid" line remains, which is what a table without columns must
// still contain.
QStringList grid(const QStringList &widths)
{
    QStringList lines { QStringLiteral("w:tblGrid") };
    for (const QString &width : widths)
        lines.append(QStringLiteral("  w:gridCol w:w=") + width);
    return lines;
}

// The grid of borders of a list, every line of that size and colour.
QStringList listBorders(const QString &size, const QString &color)
{
    // Sizes are in eighths of a point, as WordprocessingML has them: a thickness of 1 is written 8
    // and a thickness of 3 is written 24. The two inside lines come after the four outer sides.
    QStringList lines { QStringLiteral("w:tblBorders") };
    for (const char *side : { "top", "left", "bottom", "right", "insideH", "insideV" })
        lines.append(
            QStringLiteral("  w:%1 w:val=single w:sz=%2 w:color=%3").arg(QLatin1String(side), size, color));
    return lines;
}

TEST_F(KLDocDocxTablesTest, TablesHaveTheirPropertiesInSchemaOrderAndTheirGrid)
{
    const QString style = QStringLiteral("w:tblStyle w:val=TableKinloom");
    // Percentages are written in fiftieths of a percent, so 5000 stands for 100 % of the available
    // width.
    const QString width = QStringLiteral("w:tblW w:w=5000 w:type=pct");
    const QString centred = QStringLiteral("w:jc w:val=center");
    const QString fixed = QStringLiteral("w:tblLayout w:type=fixed");
    const QStringList cardMargins(std::begin(kCardMargins), std::end(kCardMargins));
    // The columns are percentages. Shares of 30 and 70 become 2905 and 6780, which add up to 9685,
    // slightly more than the 9638 of the text width; 50, 25 and 25 become 4843, 2421 and 2421. The
    // album takes no columns and has a grid of its own, 1937, 3874 and 3874, the first column half
    // as wide as each of the others.
    const struct {
        const char *label;
        bool album;
        QList<double> columns;
        QString style;
        // In list mode a style name is turned into borders written on the table, and without a
        // style name there are no borders either. The album gives the same properties in both
        // modes.
        bool listMode;
        QStringList properties;
        QStringList grid;
    } cases[] = {
        { "card, 30 and 70", false, { 30, 70 }, QStringLiteral("TableKinloom"), false,
            QStringList { style, width, centred, fixed } + cardMargins,
            grid({ QStringLiteral("2905"), QStringLiteral("6780") }) },
        { "no style", false, { 30, 70 }, QString(), false,
            QStringList { width, centred, fixed } + cardMargins,
            grid({ QStringLiteral("2905"), QStringLiteral("6780") }) },
        // A list's table names no style: it carries the style's grid of
        // borders itself.
        { "list", false, { 50, 25, 25 }, QStringLiteral("TableKinloom"), true,
            QStringList { width, centred } + listBorders(QStringLiteral("8"), QStringLiteral("000000"))
                + QStringList { fixed } + margins(QStringLiteral("10")),
            grid({ QStringLiteral("4843"), QStringLiteral("2421"), QStringLiteral("2421") }) },
        { "list, no style", false, { 50, 50 }, QString(), true,
            QStringList { width, centred, fixed } + margins(QStringLiteral("10")),
            grid({ QStringLiteral("4843"), QStringLiteral("4843") }) },
        { "no columns", false, {}, QStringLiteral("TableKinloom"), false,
            QStringList { style, width, centred, fixed } + cardMargins, grid({}) },
        { "album, card", true, {}, QString(), false,
            QStringList { width, centred, fixed } + margins(QStringLiteral("10")),
            grid({ QStringLiteral("1937"), QStringLiteral("3874"), QStringLiteral("3874") }) },
        { "album, list", true, {}, QString(), true,
            QStringList { width, centred, fixed } + margins(QStringLiteral("10")),
            grid({ QStringLiteral("1937"), QStringLiteral("3874"), QStringLiteral("3874") }) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // The mode belongs to the back end and not to the table, so it has to be set before the
        // table is added, and again for each case because the previous one may have changed it.
        docx.setModeListe(c.listMode);
        // All the cases add to the same body, so the tables pile up there; each one is checked
        // through the pointer returned for it.
        KLDocXmlElement *table
            = element(c.album ? docx.addTableAlbumTo(body) : docx.addTableTo(body, c.columns, c.style));
        ASSERT_TRUE(table);
        EXPECT_EQ(table->parent(), body);
        // A new table holds its properties and its grid and nothing else: rows come only from
        // later calls. The properties must come first.
        EXPECT_EQ(
            klChildNames(table), (QStringList { QStringLiteral("w:tblPr"), QStringLiteral("w:tblGrid") }));
        EXPECT_EQ(childrenTree(table->firstChildElement("w:tblPr")), c.properties);
        EXPECT_EQ(tree(table->firstChildElement("w:tblGrid")), c.grid);
    }
    // Without a parent nothing is created and null comes back, so a caller can pass on the result
    // of a failed step.
    EXPECT_EQ(docx.addTableTo(nullptr, { 100 }, QString()), nullptr);
    EXPECT_EQ(docx.addTableAlbumTo(nullptr), nullptr);
}

// A list's table looks as its style would make it: the same borders, of
// the thickness and colour given, written on the table, which names no
// style; the style stays in the styles part for the cards.
TEST_F(KLDocDocxTablesTest, ListTablesCarryTheBordersOfTheirStyleAndNameNone)
{
    // The first case leaves the colour invalid and expects black. The last has a colour but a
    // thickness of 0, and expects no "w:tblBorders" element at all, since an empty one would still
    // give a line.
    const struct {
        qint64 thickness;
        QColor color;
        QStringList borders;
    } cases[] = {
        { 1, QColor(), listBorders(QStringLiteral("8"), QStringLiteral("000000")) },
        { 3, QColor(Qt::red), listBorders(QStringLiteral("24"), QStringLiteral("ff0000")) },
        { 0, QColor(Qt::red), {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.thickness);
        // Each case has a back end of its own because the colours are given before the document is
        // created: the style in the styles part and the table added later must both show them.
        KLTestDocx list;
        list.setModeListe(true);
        list.defineTableColorsWithTitres(QColor(), QColor(), QColor(), c.color, c.thickness, false);
        ASSERT_TRUE(list.createDocument(url(QStringLiteral("List.docx"))).ok());
        KLDocXmlElement *table = element(list.addTableTo(
            list.getDocPart(QStringLiteral("main")), { 50, 50 }, QStringLiteral("TableKinloom")));
        ASSERT_TRUE(table);
        const KLDocXmlElement *tblPr = table->firstChildElement("w:tblPr");
        // Naming the style as well as writing its borders would be a second source for the same
        // lines, so the table must carry the borders alone.
        EXPECT_EQ(tblPr->firstChildElement("w:tblStyle"), nullptr);
        EXPECT_EQ(tree(tblPr->firstChildElement("w:tblBorders")), c.borders);

        const KLDocXmlElement *style = nullptr;
        // The styles are found by their id and not by position, so styles added around this one do
        // not disturb the test.
        for (const KLDocXmlElement *child : list.stylesXml()->childElements()) {
            if (child->attribute("w:styleId") == QLatin1String("TableKinloom"))
                style = child;
        }
        ASSERT_TRUE(style);
        // The same expected list is used for the style and for the table, so the two cannot drift
        // apart without one of the comparisons failing.
        EXPECT_EQ(tree(style->firstChildElement("w:tblPr")->firstChildElement("w:tblBorders")), c.borders);
    }
}

TEST_F(KLDocDocxTablesTest, HeaderRowsRepeatInListsOnlyAndKeptRowsCantSplit)
{
    // Two rules show in these cases. The header flag has an effect in list mode only: a header row
    // outside it gets no "w:tblHeader". The form with two arguments writes "w:trPr" only when it
    // has something to put in it, while the form with three writes it even when it stays empty.
    const struct {
        bool listMode;
        bool isHeader;
        bool threeArguments;
        // Meaningful only in the form with three arguments; the other form has no such parameter,
        // and its cases leave this false.
        bool cantSplit;
        QStringList row;
    } cases[] = {
        { false, true, false, false, { QStringLiteral("w:tr") } },
        { false, false, false, false, { QStringLiteral("w:tr") } },
        { true, true, false, false,
            { QStringLiteral("w:tr"), QStringLiteral("  w:trPr"), QStringLiteral("    w:tblHeader") } },
        { true, false, false, false, { QStringLiteral("w:tr") } },
        { false, true, true, true,
            { QStringLiteral("w:tr"), QStringLiteral("  w:trPr"), QStringLiteral("    w:cantSplit") } },
        { false, false, true, false, { QStringLiteral("w:tr"), QStringLiteral("  w:trPr") } },
        { true, true, true, true,
            { QStringLiteral("w:tr"), QStringLiteral("  w:trPr"), QStringLiteral("    w:tblHeader"),
                QStringLiteral("    w:cantSplit") } },
        { true, true, true, false,
            { QStringLiteral("w:tr"), QStringLiteral("  w:trPr"), QStringLiteral("    w:tblHeader") } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "list " << c.listMode << " header " << c.isHeader << " form "
                                        << (c.threeArguments ? 3 : 2) << " cantSplit " << c.cantSplit);
        // A new table for each case, so that a row is described without the rows of the cases
        // before it.
        docx.setModeListe(c.listMode);
        KLDocXmlElement *table = element(docx.addTableTo(body, { 100 }, QStringLiteral("TableKinloom")));
        KLDocXmlElement *row = element(c.threeArguments ? docx.addTblLineTo(table, c.isHeader, c.cantSplit)
                                                        : docx.addTblLineTo(table, c.isHeader));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->parent(), table);
        // The whole row is compared, so this also checks that a new row has no cells and that
        // "w:tblHeader" stands before "w:cantSplit".
        EXPECT_EQ(tree(row), c.row);
    }
    // Both forms take a missing table as nothing to do and return null.
    EXPECT_EQ(docx.addTblLineTo(nullptr, true), nullptr);
    EXPECT_EQ(docx.addTblLineTo(nullptr, true, true), nullptr);
}

TEST_F(KLDocDocxTablesTest, CellsHaveWidthSpanBordersShadingMarginsAndAlignmentInSchemaOrder)
{
    const QColor red(255, 0, 0);
    // A component of 200 is c8 in hexadecimal, so this blue is written 0000c8 in the fills and
    // borders below.
    const QColor blue(0, 0, 200);
    const struct {
        const char *label;
        bool listMode;
        // Fill of the header cells. Without a valid colour they fall back to ebebeb.
        QColor bands;
        // Fill of the other cells. White and an invalid colour both mean no "w:shd" at all, so a
        // plain cell is not shaded.
        QColor cells;
        // Colour of the cell borders; an invalid one is written as black, 000000.
        QColor borders;
        // Multiplied by 8 for the file: 1 gives a "w:sz" of 8 and 2 gives 16.
        qint64 thickness;
        // In percent, written in fiftieths: 25.5 becomes 1275, 12 becomes 600 and 40 becomes 2000.
        // A width of 0 leaves "w:tcW" out. The width also decides the left margin: cells of 12 and
        // of 0 get 80, headers or not, while at 40 only a header gets one, of 60. A list cell has
        // no "w:tcMar" at all.
        double width;
        // A span of 1 writes nothing; the span of 3 gives "w:gridSpan", placed straight after the
        // width.
        qint64 span;
        bool isHeader;
        // Contrast tints the fill of the cell: red becomes f37979, and white or an absent colour
        // becomes f3f3f3. On a header it changes nothing, since the band colour wins, as the
        // contrasted header shows.
        bool isContrasted;
        // Left and top are asked for separately, but when both are present the top one is written
        // first, whatever the order of the parameters.
        bool left;
        bool top;
        bool vCentered;
        QStringList properties;
    } cases[] = {
        { "width 25.5", false, QColor(), Qt::white, Qt::black, 1, 25.5, 1, false, false, false, false, false,
            { QStringLiteral("w:tcW w:w=1275 w:type=pct"), QStringLiteral("w:tcMar") } },
        { "narrow cell", false, QColor(), Qt::white, Qt::black, 1, 12, 1, false, false, false, false, false,
            { QStringLiteral("w:tcW w:w=600 w:type=pct"), QStringLiteral("w:tcMar"),
                QStringLiteral("  w:left w:w=80 w:type=dxa") } },
        { "wide header", false, QColor(), Qt::white, Qt::black, 1, 40, 1, true, false, false, false, false,
            { QStringLiteral("w:tcW w:w=2000 w:type=pct"),
                QStringLiteral("w:shd w:val=clear w:color=auto w:fill=ebebeb"), QStringLiteral("w:tcMar"),
                QStringLiteral("  w:left w:w=60 w:type=dxa") } },
        { "narrow header", false, blue, Qt::white, Qt::black, 1, 12, 1, true, false, false, false, false,
            { QStringLiteral("w:tcW w:w=600 w:type=pct"),
                QStringLiteral("w:shd w:val=clear w:color=auto w:fill=0000c8"), QStringLiteral("w:tcMar"),
                QStringLiteral("  w:left w:w=80 w:type=dxa") } },
        { "contrasted header", false, blue, red, Qt::black, 1, 40, 1, true, true, false, false, false,
            { QStringLiteral("w:tcW w:w=2000 w:type=pct"),
                QStringLiteral("w:shd w:val=clear w:color=auto w:fill=0000c8"), QStringLiteral("w:tcMar"),
                QStringLiteral("  w:left w:w=60 w:type=dxa") } },
        { "contrasted red", false, blue, red, Qt::black, 1, 40, 1, false, true, false, false, false,
            { QStringLiteral("w:tcW w:w=2000 w:type=pct"),
                QStringLiteral("w:shd w:val=clear w:color=auto w:fill=f37979"), QStringLiteral("w:tcMar") } },
        { "red cell", false, blue, red, Qt::black, 1, 40, 1, false, false, false, false, false,
            { QStringLiteral("w:tcW w:w=2000 w:type=pct"),
                QStringLiteral("w:shd w:val=clear w:color=auto w:fill=ff0000"), QStringLiteral("w:tcMar") } },
        { "contrasted white", false, blue, Qt::white, Qt::black, 1, 40, 1, false, true, false, false, false,
            { QStringLiteral("w:tcW w:w=2000 w:type=pct"),
                QStringLiteral("w:shd w:val=clear w:color=auto w:fill=f3f3f3"), QStringLiteral("w:tcMar") } },
        { "absent colours", false, QColor(), QColor(), QColor(), 1, 40, 1, false, false, true, false, false,
            { QStringLiteral("w:tcW w:w=2000 w:type=pct"), QStringLiteral("w:tcBorders"),
                QStringLiteral("  w:left w:val=single w:sz=8 w:color=000000"), QStringLiteral("w:tcMar") } },
        { "absent colours, contrasted", false, QColor(), QColor(), QColor(), 1, 40, 1, false, true, false,
            false, false,
            { QStringLiteral("w:tcW w:w=2000 w:type=pct"),
                QStringLiteral("w:shd w:val=clear w:color=auto w:fill=f3f3f3"), QStringLiteral("w:tcMar") } },
        { "absent band colour", false, QColor(), QColor(), QColor(), 1, 40, 1, true, false, false, false,
            false,
            { QStringLiteral("w:tcW w:w=2000 w:type=pct"),
                QStringLiteral("w:shd w:val=clear w:color=auto w:fill=ebebeb"), QStringLiteral("w:tcMar"),
                QStringLiteral("  w:left w:w=60 w:type=dxa") } },
        { "both borders at 2", false, QColor(), Qt::white, blue, 2, 40, 1, false, false, true, true, false,
            { QStringLiteral("w:tcW w:w=2000 w:type=pct"), QStringLiteral("w:tcBorders"),
                QStringLiteral("  w:top w:val=single w:sz=16 w:color=0000c8"),
                QStringLiteral("  w:left w:val=single w:sz=16 w:color=0000c8"), QStringLiteral("w:tcMar") } },
        { "everything", false, QColor(), red, Qt::black, 1, 12, 3, false, false, false, true, true,
            { QStringLiteral("w:tcW w:w=600 w:type=pct"), QStringLiteral("w:gridSpan w:val=3"),
                QStringLiteral("w:tcBorders"), QStringLiteral("  w:top w:val=single w:sz=8 w:color=000000"),
                QStringLiteral("w:shd w:val=clear w:color=auto w:fill=ff0000"), QStringLiteral("w:tcMar"),
                QStringLiteral("  w:left w:w=80 w:type=dxa"), QStringLiteral("w:vAlign w:val=center") } },
        { "no width", false, QColor(), Qt::white, Qt::black, 1, 0, 1, false, false, false, false, false,
            { QStringLiteral("w:tcMar"), QStringLiteral("  w:left w:w=80 w:type=dxa") } },
        { "list", true, QColor(), Qt::white, Qt::black, 1, 12, 1, true, false, false, true, false,
            { QStringLiteral("w:tcW w:w=600 w:type=pct"), QStringLiteral("w:tcBorders"),
                QStringLiteral("  w:top w:val=single w:sz=8 w:color=000000"),
                QStringLiteral("w:shd w:val=clear w:color=auto w:fill=ebebeb") } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        docx.setModeListe(c.listMode);
        // Called after the document was created: the cells take the colours in force when they are
        // added, not those of createDocument. The first and last arguments are the same in every
        // case.
        docx.defineTableColorsWithTitres(QColor(), c.bands, c.cells, c.borders, c.thickness, false);
        KLDocXmlElement *table = element(docx.addTableTo(body, { 100 }, QStringLiteral("TableKinloom")));
        // The row is never a header here, so what the header cells show comes from the cell's own
        // flag alone.
        KLDocXmlElement *row = element(docx.addTblLineTo(table, false));
        KLDocXmlElement *cell = element(
            docx.addTblCellTo(row, c.width, c.span, c.isHeader, c.isContrasted, c.left, c.top, c.vCentered));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->parent(), row);
        // A new cell holds only its properties. The paragraph that Word needs in a cell is left to
        // the caller.
        EXPECT_EQ(klChildNames(cell), QStringList { QStringLiteral("w:tcPr") });
        EXPECT_EQ(childrenTree(cell->firstChildElement("w:tcPr")), c.properties);
    }

    // The short forms: a top border only, span 1, no header, no contrast.
    docx.setModeListe(false);
    // The loop leaves the mode and the colours of its last case behind in docx, so both are set
    // again before the short form is tried.
    docx.defineTableColorsWithTitres(QColor(), QColor(), Qt::white, Qt::black, 1, false);
    KLDocXmlElement *row = element(docx.addTblLineTo(docx.addTableTo(body, { 100 }, QString()), false));
    EXPECT_EQ(childrenTree(element(docx.addTblCellTo(row, 40))->firstChildElement("w:tcPr")),
        (QStringList { QStringLiteral("w:tcW w:w=2000 w:type=pct"), QStringLiteral("w:tcBorders"),
            QStringLiteral("  w:top w:val=single w:sz=8 w:color=000000"), QStringLiteral("w:tcMar") }));
    // A missing row gives null, as a missing table does for a row.
    EXPECT_EQ(docx.addTblCellTo(nullptr, 40, 1, false, false, false, false, false), nullptr);
}

TEST_F(KLDocDocxTablesTest, TheInvisibleTableIsOneBorderlessFullWidthCellWithAnEmptyParagraph)
{
    docx.addInvisibleTableTo(body);
    // The body was empty before, so this also checks that nothing is written beside the table,
    // such as a paragraph around it.
    ASSERT_EQ(klChildNames(body), QStringList { QStringLiteral("w:tbl") });
    const KLDocXmlElement *table = body->firstChildElement("w:tbl");
    // Unlike the other tables this one has no "w:tblGrid": its row follows the properties
    // directly.
    EXPECT_EQ(klChildNames(table), (QStringList { QStringLiteral("w:tblPr"), QStringLiteral("w:tr") }));
    // The table spans the full width with margins of 0 and starts at the leading edge, where the
    // ordinary tables are centred. No style and no borders are listed, so either of them would
    // make the comparison fail.
    const QStringList properties = QStringList { QStringLiteral("w:tblW w:w=5000 w:type=pct"),
        QStringLiteral("w:jc w:val=start"), QStringLiteral("w:tblLayout w:type=fixed") }
        + margins(QStringLiteral("0"));
    EXPECT_EQ(childrenTree(table->firstChildElement("w:tblPr")), properties);
    const KLDocXmlElement *row = table->firstChildElement("w:tr");
    EXPECT_EQ(klChildNames(row), QStringList { QStringLiteral("w:tc") });
    const KLDocXmlElement *cell = row->firstChildElement("w:tc");
    ASSERT_TRUE(cell);
    // The width of 5000 is 100 %. Neither borders nor shading may appear, and the empty "w:tcMar"
    // sets no margin of its own.
    EXPECT_EQ(childrenTree(cell->firstChildElement("w:tcPr")),
        (QStringList { QStringLiteral("w:tcW w:w=5000 w:type=pct"), QStringLiteral("w:tcMar") }));

    // After its properties the cell holds what the paragraph operations
    // write for a left-aligned paragraph in a table with one empty run.
    KLDocXmlElement *reference
        = element(docx.addTblCellTo(docx.addTblLineTo(docx.addTableTo(body, { 100 }, QString()), false), 100,
            1, false, false, false, false, false));
    // The paragraph has to exist before the run, so the inner call makes it and addText fills it.
    // Building the reference with the public operations keeps the test valid if the markup of a
    // paragraph changes, as long as both change together.
    docx.addText(QString(), docx.addParagrapheTo(reference, QStringLiteral("left"), true), QString());
    // Joins the serialized children of a cell, leaving out the properties that were checked above.
    // Any stray node beside the paragraph would end up in the bytes and show as a difference.
    const auto content = [](const KLDocXmlElement *tc) {
        QByteArray bytes;
        for (const KLDocXmlElement *child : tc->childElements()) {
            if (child->name() != KLDocXmlNom("w:tcPr"))
                bytes += KLDocXml::serialized(*child);
        }
        return bytes;
    };
    EXPECT_EQ(content(cell), content(reference));

    // There is no result to compare here: the call only has to return without a parent to write
    // to.
    docx.addInvisibleTableTo(nullptr);
}

// A table that the caller takes out again (an album with too few rows)
// leaves the package as if it had never been written.
TEST_F(KLDocDocxTablesTest, ADetachedTableLeavesNoTraceInThePackage)
{
    // The package to compare with: the same settings and no table. The two files have different
    // names, so the comparison also requires that the name of the file appears nowhere in the
    // package.
    KLTestDocx plain;
    plain.setPosNotes(QStringLiteral("foot"));
    ASSERT_TRUE(plain.createDocument(url(QStringLiteral("Plain.docx"))).ok());
    ASSERT_TRUE(plain.finalizeDocument().ok());

    // The album gets a row, cells with borders, shading and a span, and a nested table, so that
    // each of these operations has a chance to leave something behind outside the body.
    KLDocXmlElement *album = element(docx.addTableAlbumTo(body));
    KLDocXmlElement *row = element(docx.addTblLineTo(album, false, true));
    docx.addTblCellTo(row, 20, 1, true, false, true, true, true);
    docx.addTblCellTo(row, 80, 2, false, true, false, false, false);
    docx.addInvisibleTableTo(docx.addTblCellTo(row, 0));
    // Taking the last child out is enough only if the album added nothing after itself.
    ASSERT_EQ(body->lastChild(), album);
    // Detaching hands over the ownership of the whole subtree. The pointer is kept until the end
    // of the test, so the table still exists while the package is written and must be ignored
    // because it is no longer in the tree.
    std::unique_ptr<KLDocXmlNoeud> detached = album->detach();
    ASSERT_TRUE(detached);
    // Checks that no spacer or paragraph stays behind in the body once the table is out.
    EXPECT_EQ(body->childCount(), 0);
    ASSERT_TRUE(docx.finalizeDocument().ok());

    // The package is complete only after finalizeDocument, so the reading has to come after it.
    const KLDocxReadBack written = klReadDocx(m_dir.filePath(QStringLiteral("Tables.docx")));
    const KLDocxReadBack expected = klReadDocx(m_dir.filePath(QStringLiteral("Plain.docx")));
    ASSERT_TRUE(written.opened);
    // The list of entries is compared before the contents, so an extra part is reported by its
    // name.
    EXPECT_EQ(written.entries, expected.entries);
    // Compares the bytes of the parts and not their meaning: a style, a relationship or a counter
    // that the table had changed would show here.
    EXPECT_EQ(written.bytes, expected.bytes);
}

// --- Pictures ----------------------------------------------------------------------------------

// A picture with a transparent right half and an opaque blue left half.
QImage halfTransparent(QSize size)
{
    // The format needs an alpha channel, or the transparent half would be lost before the picture
    // is even saved.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < size.height(); ++y) {
        // The width is halved as an integer, so with an odd width the middle column stays
        // transparent.
        for (int x = 0; x < size.width() / 2; ++x)
            image.setPixelColor(x, y, QColor(0, 0, 200));
    }
    return image;
}

QImage decoded(const QByteArray &bytes)
{
    // QBuffer works on a byte array that it can modify, hence the local copy, which must live as
    // long as the reader.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    // A null image is returned when the bytes cannot be read, and the tests use that as their sign
    // of failure.
    return reader.read();
}

// The base fixture provides the directory and the family document in which the media are saved.
// The back end is a plain KLDocDocx, since no test here depends on the text width.
class KLDocDocxImagesTest : public KLMediaFilesFixture
{
protected:
    void SetUp() override
    {
        // The base has to be set up first, as the document is created in its directory.
        KLMediaFilesFixture::SetUp();
        docx.setPosNotes(QStringLiteral("foot"));
        ASSERT_TRUE(docx.createDocument(QUrl::fromLocalFile(output)).ok());
        body = element(docx.getDocPart(QStringLiteral("main")));
        ASSERT_TRUE(body);
    }

    // A saved media of a picture of that size (PNG, so that it keeps its
    // transparency in the family file).
    KLMedia media(const QString &name, QSize size)
    {
        const QString path = file(name + QStringLiteral(".png"));
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(halfTransparent(size).save(path, "PNG"));
        return klSavedMedia(familyDocument(), path);
    }

    // A bare paragraph without properties, so that its children are exactly what addImage puts
    // there.
    KLDocXmlElement *paragraph() { return body->appendElement("w:p"); }

    // The "wp:inline" of the drawing that a placement appended to the paragraph.
    static const KLDocXmlElement *inlineOf(const KLDocXmlElement *paragraph)
    {
        // Looks at the first run only, so each picture to be inspected goes into a paragraph of
        // its own. Null comes back as soon as one level is missing.
        const KLDocXmlElement *run = paragraph->firstChildElement("w:r");
        const KLDocXmlElement *drawing = run ? run->firstChildElement("w:drawing") : nullptr;
        return drawing ? drawing->firstChildElement("wp:inline") : nullptr;
    }
    static QString embedOf(const KLDocXmlElement *inlineDrawing)
    {
        // Expects a complete drawing: follows the path down to "a:blip" and returns the
        // relationship id that links the drawing to its stored file.
        return inlineDrawing->firstChildElement("a:graphic")
            ->firstChildElement("a:graphicData")
            ->firstChildElement("pic:pic")
            ->firstChildElement("pic:blipFill")
            ->firstChildElement("a:blip")
            ->attribute("r:embed");
    }
    static QString docPrOf(const KLDocXmlElement *inlineDrawing)
    {
        return klDescribe(inlineDrawing->firstChildElement("wp:docPr"));
    }

    // The relationships of pictures in the main document's relationships part.
    QStringList imageRelationships() const
    {
        // Filtered by type, because the part also holds relationships that have nothing to do with
        // pictures, and in the order of the part, which is the order in which the pictures were
        // first stored.
        QStringList lines;
        for (const KLDocXmlElement *relationship :
            docx.xmlPart(QStringLiteral("word/_rels/document.xml.rels"))->childElements()) {
            if (relationship->attribute("Type").endsWith(QLatin1String("/image")))
                lines.append(klDescribe(relationship));
        }
        return lines;
    }

    KLDocxReadBack finalized()
    {
        // Writes the package and reads it back, so it comes after the last addImage of a test.
        EXPECT_TRUE(docx.finalizeDocument().ok());
        KLDocxReadBack package = klReadDocx(output);
        EXPECT_TRUE(package.opened);
        EXPECT_EQ(package.malformed, QStringList());
        return package;
    }
    static QStringList mediaEntries(const KLDocxReadBack &package)
    {
        // Keeps the order of the entries in the package. Some tests rely on it and others sort the
        // result before comparing.
        return package.entries.filter(QStringLiteral("word/media/"));
    }

    // Initialized from a member of the base class, which is constructed before the members of this
    // one.
    QString output = root.filePath(QStringLiteral("Images.docx"));
    KLDocDocx docx;
    KLDocXmlElement *body = nullptr;
};

const QString kImageType
    = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");

QString imageRelationship(const QString &target, const QString &id)
{
    // The attributes stand in the order in which they are described: target, id, type. Another
    // order would make every comparison fail.
    return QStringLiteral("Relationship Target=%1 Id=%2 Type=%3").arg(target, id, kImageType);
}

TEST_F(KLDocDocxImagesTest, PicturesAreSizedByTheirLongerSideInEmuAndDrawnInline)
{
    // The thickness of 2 and the colour (200, 0, 0) are what the bordered pictures below must
    // show, as a line of 25400 and as c80000.
    docx.defineTableColorsWithTitres(QColor(), QColor(), Qt::white, QColor(200, 0, 0), 2, false);
    const struct {
        const char *label;
        QSize pixels;
        // The longer side in points, at 12700 EMU each: 100 gives 1270000 and 50.5 gives 641350.
        // The other side follows the proportions, so a picture of 300 by 400 gets 1270000 x 300 /
        // 400 = 952500 as its width, and one of 1000 by 500 gets half of 641350, 320675, as its
        // height.
        double size;
        bool border;
        QString cx;
        QString cy;
        // The size in pixels inside the package. The longer side is limited to 400, so 1000 by 500
        // is stored as 400 by 200 while the smaller pictures keep their size. The size drawn on
        // the page does not depend on it.
        QSize stored;
    } cases[] = {
        { "portrait", QSize(300, 400), 100, true, QStringLiteral("952500"), QStringLiteral("1270000"),
            QSize(300, 400) },
        { "landscape", QSize(400, 300), 100, false, QStringLiteral("1270000"), QStringLiteral("952500"),
            QSize(400, 300) },
        { "square", QSize(400, 400), 100, true, QStringLiteral("1270000"), QStringLiteral("1270000"),
            QSize(400, 400) },
        { "reduced to 400 pixels", QSize(1000, 500), 50.5, false, QStringLiteral("641350"),
            QStringLiteral("320675"), QSize(400, 200) },
    };
    QStringList relationships;
    qint64 drawing = 0;
    QMap<QString, QSize> stored;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const KLMedia photo = media(QString::fromLatin1(c.label), c.pixels);
        const QString name = QStringLiteral("img%1.jpeg").arg(photo.codeID());
        KLDocXmlElement *p = paragraph();
        // The result is null even when the picture is drawn, so success has to be read from the
        // paragraph and not from the return value.
        EXPECT_EQ(docx.addImage(photo, p, 7, c.size, c.border), nullptr);
        ++drawing;
        ASSERT_EQ(klChildNames(p), QStringList { QStringLiteral("w:r") });
        const KLDocXmlElement *inlineDrawing = inlineOf(p);
        ASSERT_TRUE(inlineDrawing);
        // In this document the first picture gets rId4. The id is worked out before the
        // relationship is appended to the list, so the list is still empty for the first picture
        // and holds one entry for the second, which gets rId5.
        const QString id = QStringLiteral("rId%1").arg(4 + relationships.size());
        relationships.append(imageRelationship(QStringLiteral("media/") + name, id));
        stored.insert(QStringLiteral("word/media/") + name, c.stored);

        // A thickness of 2 points at 12700 EMU each.
        const QString border = QStringLiteral("25400");
        QStringList expected {
            QStringLiteral("wp:inline"),
            QStringLiteral("  wp:extent cx=%1 cy=%2").arg(c.cx, c.cy),
        };
        // The border is drawn around the picture, so its thickness is announced on the four sides;
        // without a border the element is left out.
        if (c.border)
            expected << QStringLiteral("  wp:effectExtent l=%1 t=%1 r=%1 b=%1").arg(border);
        expected << QStringLiteral("  wp:docPr id=%1 name=%2").arg(drawing).arg(name)
                 << QStringLiteral(
                        "  a:graphic xmlns:a=http://schemas.openxmlformats.org/drawingml/2006/main")
                 << QStringLiteral(
                        "    a:graphicData uri=http://schemas.openxmlformats.org/drawingml/2006/picture")
                 << QStringLiteral(
                        "      pic:pic xmlns:pic=http://schemas.openxmlformats.org/drawingml/2006/picture")
                 << QStringLiteral("        pic:nvPicPr")
                 << QStringLiteral("          pic:cNvPr id=%1 name=%2").arg(drawing).arg(name)
                 << QStringLiteral("          pic:cNvPicPr") << QStringLiteral("        pic:blipFill")
                 << QStringLiteral("          a:blip r:embed=") + id << QStringLiteral("          a:stretch")
                 << QStringLiteral("            a:fillRect") << QStringLiteral("        pic:spPr")
                 << QStringLiteral("          a:xfrm") << QStringLiteral("            a:off x=0 y=0")
                 << QStringLiteral("            a:ext cx=%1 cy=%2").arg(c.cx, c.cy)
                 << QStringLiteral("          a:prstGeom prst=rect");
        // The line comes last in the shape properties, after the geometry, and is absent without a
        // border.
        if (c.border) {
            expected << QStringLiteral("          a:ln w=%1 algn=in").arg(border)
                     << QStringLiteral("            a:solidFill")
                     << QStringLiteral("              a:srgbClr val=c80000")
                     << QStringLiteral("            a:miter lim=800000");
        }
        // The whole drawing is compared, so an additional element fails the test as much as a
        // missing one.
        EXPECT_EQ(tree(inlineDrawing), expected);
    }
    // One relationship for each media and none for anything else, in the order of the placements.
    EXPECT_EQ(imageRelationships(), relationships);

    // The package holds each picture as a JPEG of its stored size, its
    // transparent half on white.
    const KLDocxReadBack package = finalized();
    QStringList entries = mediaEntries(package);
    // Both lists are sorted because the order of the entries is not what this test is about.
    entries.sort();
    QStringList storedNames = stored.keys();
    storedNames.sort();
    EXPECT_EQ(entries, storedNames);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        SCOPED_TRACE(qPrintable(it.key()));
        const QImage picture = decoded(package.bytes.value(it.key()));
        // Fatal, because the pixels read next would lie outside a picture that is missing or of
        // another size.
        ASSERT_EQ(picture.size(), it.value());
        // The samples are taken at a quarter and at three quarters of the width, in the middle of
        // each half and far from the edge between them, where JPEG mixes the colours.
        const QColor left = picture.pixelColor(picture.width() / 4, picture.height() / 2);
        const QColor right = picture.pixelColor(picture.width() * 3 / 4, picture.height() / 2);
        // JPEG is lossy, so the blue of (0, 0, 200) and the white are checked within limits. A
        // transparent half that turned black would fail the three checks on the right.
        EXPECT_LT(left.red(), 30);
        EXPECT_GT(left.blue(), 170);
        EXPECT_GT(right.red(), 245);
        EXPECT_GT(right.green(), 245);
        EXPECT_GT(right.blue(), 245);
    }
    // The entry for JPEG is the third child of the content types, so its position is checked as
    // well as its type.
    EXPECT_TRUE(package.part(QStringLiteral("[Content_Types].xml"))
                    ->childElements()
                    .at(2)
                    ->attribute("ContentType")
                    .startsWith(QLatin1String("image/jpeg")));
}

// A media placed again uses its stored picture: no second file, no second
// relationship, and the picture is not read again (here its files are gone
// by then, and it would read as the square not-found picture).
TEST_F(KLDocDocxImagesTest, AMediaPlacedTwiceIsStoredOnceAndEachDrawingHasItsOwnId)
{
    const KLMedia portrait = media(QStringLiteral("portrait"), QSize(300, 400));
    const KLMedia other = media(QStringLiteral("other"), QSize(400, 400));
    KLDocXmlElement *first = paragraph();
    docx.addImage(portrait, first, 0, 100, false);

    // The files are removed after the first placement, so a second reading could not find the
    // portrait any more.
    ASSERT_TRUE(QFile::remove(portrait.filePathInPackage()));
    ASSERT_TRUE(QFile::remove(portrait.originalFilePath()));
    // Done on a copy, as portrait is const. The thumbnail has to go too, or it could still supply
    // the picture.
    KLMedia(portrait).deleteVignette();
    // An object built from the id alone has to go back to the files, which proves that they are
    // gone. Without this check the test could pass even if the picture were read twice.
    KLMedia gone(portrait.codeID(), &familyDocument());
    ASSERT_EQ(gone.imageWithSize(400, true).size(), KLMedia::notFoundImage().size());

    KLDocXmlElement *second = paragraph();
    // Another object with the same id, so the stored picture has to be found by its id and not by
    // the object that was placed first.
    docx.addImage(KLMedia(portrait.codeID(), &familyDocument()), second, 0, 100, false);
    KLDocXmlElement *third = paragraph();
    docx.addImage(other, third, 0, 100, false);

    const QString name = QStringLiteral("img%1.jpeg").arg(portrait.codeID());
    const QString otherName = QStringLiteral("img%1.jpeg").arg(other.codeID());
    // The id of the drawing goes up with each placement, 1, 2, 3, even when the file name is the
    // same.
    EXPECT_EQ(docPrOf(inlineOf(first)), QStringLiteral("wp:docPr id=1 name=") + name);
    EXPECT_EQ(docPrOf(inlineOf(second)), QStringLiteral("wp:docPr id=2 name=") + name);
    EXPECT_EQ(docPrOf(inlineOf(third)), QStringLiteral("wp:docPr id=3 name=") + otherName);
    // The first two drawings share rId4. The repeated placement uses up no relationship id, so the
    // next media gets rId5.
    EXPECT_EQ(embedOf(inlineOf(first)), QStringLiteral("rId4"));
    EXPECT_EQ(embedOf(inlineOf(second)), QStringLiteral("rId4"));
    EXPECT_EQ(embedOf(inlineOf(third)), QStringLiteral("rId5"));
    // The proportions of 300 by 400 are kept, which the square not-found picture could not give:
    // its two sides would be equal.
    EXPECT_EQ(klDescribe(inlineOf(second)->firstChildElement("wp:extent")),
        QStringLiteral("wp:extent cx=952500 cy=1270000"));
    EXPECT_EQ(imageRelationships(),
        (QStringList { imageRelationship(QStringLiteral("media/") + name, QStringLiteral("rId4")),
            imageRelationship(QStringLiteral("media/") + otherName, QStringLiteral("rId5")) }));

    const KLDocxReadBack package = finalized();
    // Three placements, but only two files, in the order in which they were stored.
    EXPECT_EQ(mediaEntries(package),
        (QStringList { QStringLiteral("word/media/") + name, QStringLiteral("word/media/") + otherName }));
}

// Whatever format a picture is read in, opaque or not, it is stored as
// the JPEG of its pixels painted on white.
TEST_F(KLDocDocxImagesTest, PicturesAreStoredAsTheJpegOfTheirPixelsOnWhite)
{
    // Wider than 400 pixels, so this picture goes through the reduction too, and with varied
    // colours, so that a different quality or scaling would change the bytes.
    QImage gradient(QSize(500, 300), QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y) {
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixelColor(x, y, QColor(x % 256, y % 256, (x * y) % 256));
    }
    const QString jpegPath = file(QStringLiteral("opaque.jpeg"));
    ASSERT_TRUE(gradient.save(jpegPath, "JPEG", 95));
    const KLMedia opaque = klSavedMedia(familyDocument(), jpegPath);
    const KLMedia half = media(QStringLiteral("half"), QSize(500, 300));
    QMap<QString, QByteArray> expected;
    for (const KLMedia &placed : { opaque, half }) {
        // Read at the 400 pixels to which the back end limits a stored picture; with another size
        // the bytes could not be equal. The copy is there because placed is const.
        const QImage read = KLMedia(placed).imageWithSize(400, true);
        ASSERT_FALSE(read.isNull());
        // RGB32 has no transparency, so the encoder gets only pixels that are already mixed with
        // white.
        QImage onWhite(read.size(), QImage::Format_RGB32);
        onWhite.fill(Qt::white);
        // The painter is a temporary that is destroyed at the end of the statement, so the
        // painting is finished before the image is encoded.
        QPainter(&onWhite).drawImage(0, 0, read);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        QImageWriter writer(&buffer, "jpeg");
        // Has to be the quality used by the back end, since the comparison below is made byte by
        // byte.
        writer.setQuality(90);
        ASSERT_TRUE(writer.write(onWhite));
        expected.insert(QStringLiteral("word/media/img%1.jpeg").arg(placed.codeID()), bytes);
        docx.addImage(placed, paragraph(), 0, 100, false);
    }
    const KLDocxReadBack package = finalized();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(package.bytes.value(it.key()), it.value()) << qPrintable(it.key());
}

// A drawing is kept as its values until the package is written, and the
// main document written from them is the one written from the drawings
// once looked at: the same media placed twice, with and without a border,
// beside a picture made on the spot.
TEST_F(KLDocDocxImagesTest, DrawingsWrittenUnlookedAreTheDrawingsLookedAt)
{
    const KLMedia photo = media(QStringLiteral("photo"), QSize(40, 30));
    // Without an id in the family file; it takes part here to show that its generated name comes
    // out the same in both documents, for the name is written in the drawing.
    const KLMedia onTheSpot;
    const QString lookedOutput = root.filePath(QStringLiteral("Looked.docx"));
    // A second back end with the same settings receives the same placements; the only difference
    // is that its drawings are looked at before it is written.
    KLDocDocx looked;
    looked.setPosNotes(QStringLiteral("foot"));
    ASSERT_TRUE(looked.createDocument(QUrl::fromLocalFile(lookedOutput)).ok());
    std::vector<KLDocXmlElement *> runs;
    for (KLDocDocx *target : { &docx, &looked }) {
        // (0, 90, 200) is 005ac8 in hexadecimal, the value counted at the end.
        target->defineTableColorsWithTitres(QColor(), QColor(), Qt::white, QColor(0, 90, 200), 2, false);
        KLDocXmlElement *main = element(target->getDocPart(QStringLiteral("main")));
        // The pairs hold pointers, so the same two media objects are used for both documents and
        // for each placement.
        for (const auto &[placed, border] : { std::pair { &photo, true }, std::pair { &onTheSpot, false },
                 std::pair { &photo, false }, std::pair { &photo, true } }) {
            KLDocXmlElement *p = main->appendElement("w:p");
            target->addImage(*placed, p, 0, 72, border);
            auto *run = static_cast<KLDocXmlElement *>(p->lastChild());
            if (target == &docx) {
                // Only the pointer is kept. Asking this run for its children here would build them
                // and leave nothing to compare.
                runs.push_back(run);
            } else if (run) {
                // Asking for the number of children is the look: it makes the drawing exist as
                // nodes, and a run must hold exactly one.
                EXPECT_EQ(run->childCount(), 1);
            }
        }
    }
    // Checked after all the placements, so this also shows that a later picture does not expand an
    // earlier one. The name of the run can be read without building its children.
    for (const KLDocXmlElement *run : runs) {
        ASSERT_TRUE(run);
        EXPECT_EQ(run->name().toString(), QStringLiteral("w:r"));
        EXPECT_TRUE(run->deferredChildren());
    }
    ASSERT_TRUE(looked.finalizeDocument().ok());
    // The drawings of docx are still unexpanded at this point, so they are written directly from
    // their values.
    const KLDocxReadBack unlooked = finalized();
    const KLDocxReadBack lookedPackage = klReadDocx(lookedOutput);
    const QString document = QStringLiteral("word/document.xml");
    ASSERT_TRUE(unlooked.bytes.contains(document));
    // Byte equality means that the two ways of writing a drawing must be changed together, down to
    // the order of the attributes.
    EXPECT_EQ(unlooked.bytes.value(document), lookedPackage.bytes.value(document));
    // Four placements give four drawings, two of them with a border and hence with its colour. The
    // counts also keep the equality above from being met by two documents without pictures.
    EXPECT_EQ(unlooked.bytes.value(document).count("<w:drawing><wp:inline>"), 4);
    EXPECT_EQ(unlooked.bytes.value(document).count("<a:srgbClr val=\"005ac8\"/>"), 2);
}

// A picture that is not in the family file (CodeID 0) gets a file of its
// own each time, under a name no other picture has.
TEST_F(KLDocDocxImagesTest, PicturesOutsideTheFamilyFileGetAFileEachTime)
{
    const KLMedia onTheSpot;
    // An id of 0 cannot serve to find a stored picture again, since every picture outside the
    // family file has it.
    ASSERT_EQ(onTheSpot.codeID(), 0);
    const KLMedia photo = media(QStringLiteral("photo"), QSize(40, 30));
    KLDocXmlElement *first = paragraph();
    // The saved photo is placed between the two others, so that names and relationship ids are
    // checked when both kinds of pictures alternate.
    docx.addImage(onTheSpot, first, 0, 100, false);
    KLDocXmlElement *second = paragraph();
    docx.addImage(photo, second, 0, 100, false);
    KLDocXmlElement *third = paragraph();
    docx.addImage(onTheSpot, third, 0, 100, false);

    const QString firstName = inlineOf(first)->firstChildElement("wp:docPr")->attribute("name");
    const QString thirdName = inlineOf(third)->firstChildElement("wp:docPr")->attribute("name");
    const QString photoName = QStringLiteral("img%1.jpeg").arg(photo.codeID());
    // Two placements of the same object must not share a file, and neither may be named after the
    // id 0, which would make the names collide.
    EXPECT_NE(firstName, thirdName);
    EXPECT_NE(firstName, QStringLiteral("img0.jpeg"));
    EXPECT_NE(thirdName, QStringLiteral("img0.jpeg"));
    // Each placement takes a new relationship here, 4, 5 and 6, in contrast to a saved media that
    // is placed again.
    EXPECT_EQ(embedOf(inlineOf(first)), QStringLiteral("rId4"));
    EXPECT_EQ(embedOf(inlineOf(second)), QStringLiteral("rId5"));
    EXPECT_EQ(embedOf(inlineOf(third)), QStringLiteral("rId6"));
    EXPECT_EQ(imageRelationships(),
        (QStringList { imageRelationship(QStringLiteral("media/") + firstName, QStringLiteral("rId4")),
            imageRelationship(QStringLiteral("media/") + photoName, QStringLiteral("rId5")),
            imageRelationship(QStringLiteral("media/") + thirdName, QStringLiteral("rId6")) }));

    const KLDocxReadBack package = finalized();
    EXPECT_EQ(mediaEntries(package),
        (QStringList { QStringLiteral("word/media/") + firstName, QStringLiteral("word/media/") + photoName,
            QStringLiteral("word/media/") + thirdName }));
    // Each file must hold a picture that can be decoded, including the two made without the family
    // file.
    for (const QString &entry : mediaEntries(package))
        EXPECT_FALSE(decoded(package.bytes.value(entry)).isNull()) << qPrintable(entry);
}

// A picture that gives nothing to encode (a line of one pixel reduces to
// nothing) and a placement without a paragraph write nothing at all; the
// next picture takes the next id.
TEST_F(KLDocDocxImagesTest, APictureThatCannotBeEncodedWritesNothing)
{
    // Reduced to a width of 400, the height would be 1 x 400 / 2000 = 0.2 pixel, which becomes 0.
    const KLMedia line = media(QStringLiteral("line"), QSize(2000, 1));
    // Makes sure that the picture really is null when read at that size; otherwise the rest would
    // test an ordinary placement.
    ASSERT_TRUE(KLMedia(line).imageWithSize(400, true).isNull());
    const KLMedia photo = media(QStringLiteral("photo"), QSize(40, 30));
    // A copy of the complete list, not only of the pictures, taken before the two calls that must
    // leave it alone.
    const QStringList relationshipsBefore
        = klDescribeChildren(docx.xmlPart(QStringLiteral("word/_rels/document.xml.rels")));

    KLDocXmlElement *p = paragraph();
    // Both calls return null, but so does a successful one, so the proof lies in the unchanged
    // paragraph and relationships.
    EXPECT_EQ(docx.addImage(line, p, 0, 100, true), nullptr);
    EXPECT_EQ(docx.addImage(photo, nullptr, 0, 100, true), nullptr);
    EXPECT_EQ(p->childCount(), 0);
    EXPECT_EQ(klDescribeChildren(docx.xmlPart(QStringLiteral("word/_rels/document.xml.rels"))),
        relationshipsBefore);

    // The same paragraph is used again. The drawing id 1 and rId4 show that the two failed
    // placements used up no number.
    docx.addImage(photo, p, 0, 100, true);
    EXPECT_EQ(docPrOf(inlineOf(p)), QStringLiteral("wp:docPr id=1 name=img%1.jpeg").arg(photo.codeID()));
    EXPECT_EQ(embedOf(inlineOf(p)), QStringLiteral("rId4"));

    const KLDocxReadBack package = finalized();
    // Only the photo has a file: neither the line nor the placement without a paragraph added one,
    // and the photo is stored once.
    EXPECT_EQ(
        mediaEntries(package), QStringList { QStringLiteral("word/media/img%1.jpeg").arg(photo.codeID()) });
}

} // namespace
