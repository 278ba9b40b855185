// The page setup, the sections and breaks, the styles and the numbering of
// the docx back end: the section properties, the styles part and the
// numbering part as the package holds them.
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"

#include "KLDocxReadBack.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLDocRecorder.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <QTemporaryDir>

namespace
{

// An element and its descendants, one line each, indented by depth; a text
// shows as its string in quotes.
void outline(const KLDocXmlElement *element, int depth, QStringList &lines)
{
    // Two spaces a level, counted from the element given as the root. A run in a paragraph of the
    // body therefore stands four spaces in, which is what the expected lists spell out.
    const QString indent(depth * 2, QLatin1Char(' '));
    // The element's line goes in before its children, so the lines come in document order and a
    // list comparison checks order as well as content.
    lines.append(indent + klDescribe(element));
    for (KLDocXmlNoeud *child = element->firstChild(); child; child = child->nextSibling()) {
        // A node that is not an element is taken for a text and cast without a further check. A
        // third kind of node in the tree would need its own branch here.
        if (child->isElement())
            outline(static_cast<const KLDocXmlElement *>(child), depth + 1, lines);
        else
            lines.append(
                indent + QStringLiteral("  \"%1\"").arg(static_cast<KLDocXmlTexte *>(child)->text()));
    }
}

QStringList outline(const KLDocXmlElement *element)
{
    // A null element gives an empty list. A missing part then shows as a failed comparison with
    // the expected lines instead of a crash in the walk.
    QStringList lines;
    if (element)
        outline(element, 0, lines);
    return lines;
}

QString docText(const char *key)
{
    // Expected names and languages come from the same lookup as the documents' own texts, so the
    // tests that use this compare the place of a text, not its wording.
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

// GoogleTest builds a new fixture for each test, so no test sees another's directory. The cases
// looped over inside one test do share it, and with it the single path Doc.docx.
class KLDocDocxSectionsStylesTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp() keeps the test body from running, so no test goes on to write
    // into a directory that could not be made.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A back end as the option dialogs leave it, created.
    void create(KLDocDocx &docx, const QString &posNotes = QStringLiteral("foot"))
    {
        // The font set here is what later expectations rest on: "Georgia" in w:rFonts, and 11
        // points written as w:sz 22, since Word counts sizes in half-points.
        docx.setPosNotes(posNotes);
        docx.setFontName(QStringLiteral("Georgia"), 11);
        // ASSERT_TRUE returns from its own function only, and needs that function to return void.
        // After a failure here the test is marked as failed but its body continues past the call
        // to create().
        ASSERT_TRUE(docx.createDocument(QUrl::fromLocalFile(path(QStringLiteral("Doc.docx")))).ok());
    }

    static KLDocXmlElement *body(KLDocDocx &docx)
    {
        // The part named "main" answers with the w:body element itself, not with the document
        // element around it. Sections and paragraphs can be appended to it directly.
        return KLDocXmlElement::fromTarget(docx.getDocPart(QStringLiteral("main")));
    }

    // The properties of the last section, which end the body.
    static KLDocXmlElement *finalSection(KLDocDocx &docx)
    {
        // One column, "top" and no restart of the page numbers are the values that add no w:cols,
        // w:vAlign or w:pgNumType. The call writes into the body, so a second call on the same
        // document would append a second section.
        docx.addFinSectionTo(body(docx), 1, 0, true, QStringLiteral("top"), false);
        // The list is tested before last() is called, because last() on an empty QList is not
        // allowed. Callers check the null with ASSERT_NE.
        const QList<KLDocXmlElement *> children = body(docx)->childElements();
        return children.isEmpty() ? nullptr : children.last();
    }

    KLDocxReadBack finalized(KLDocDocx &docx)
    {
        // The package must be finalized before it is read back from disk. Reading straight away
        // also matters in loops, where the next case writes to the same path.
        const KLResult<void> written = docx.finalizeDocument();
        // GoogleTest evaluates what is streamed after the macro only when the check fails, so
        // error() is not touched on a successful result.
        EXPECT_TRUE(written.ok()) << written.error().detail.toStdString();
        KLDocxReadBack package = klReadDocx(path(QStringLiteral("Doc.docx")));
        // These checks are EXPECT and not ASSERT because the function returns a value, which the
        // fatal macros do not allow. Callers therefore still test the part they need for null.
        EXPECT_TRUE(package.opened);
        EXPECT_EQ(package.malformed, QStringList());
        return package;
    }

    // The directory and the documents in it are removed when this member is destroyed at the end
    // of the test.
    QTemporaryDir m_dir;
};

// --- Page setup ------------------------------------------------------------------------------

// The paper in points becomes twentieths of a point; the text width is
// what the margins and the gutter leave of the paper's horizontal side,
// whatever the order in which the setters come.
TEST_F(KLDocDocxSectionsStylesTest, PageSetupGivesThePageTheMarginsAndTheTextWidth)
{
    // Points times 20 give the markup: 595 by 842 becomes 11900 by 16840, and 36 becomes 720. The
    // portrait text width is then 11900 - 2 * 720 = 10460. The header distance repeats the top
    // margin and the footer distance the bottom one.
    const struct {
        const char *label;
        double top, right, bottom, left, gutter;
        int orientation;
        const char *pgSz;
        const char *pgMar;
        // In twentieths of a point, but a double: margins of 36.03 points count as 720.6 here
        // although the markup holds 720.
        double clientWidth;
    } cases[] = {
        { "portrait, 36 pt", 36, 36, 36, 36, 0, 0, "w:pgSz w:h=16840 w:w=11900 w:orient=portrait",
            "w:pgMar w:bottom=720 w:top=720 w:right=720 w:left=720 w:footer=720 w:header=720 w:gutter=0",
            10460 },
        { "landscape, 36 pt", 36, 36, 36, 36, 0, 1, "w:pgSz w:h=11900 w:w=16840 w:orient=landscape",
            "w:pgMar w:bottom=720 w:top=720 w:right=720 w:left=720 w:footer=720 w:header=720 w:gutter=0",
            15400 },
        // Margins of four sizes and a gutter: the left and right margins
        // come off the paper's height in landscape, not the top and bottom.
        { "portrait, uneven", 20, 30, 40, 50, 10, 0, "w:pgSz w:h=16840 w:w=11900 w:orient=portrait",
            "w:pgMar w:bottom=800 w:top=400 w:right=600 w:left=1000 w:footer=800 w:header=400 w:gutter=200",
            11900 - 1000 - 600 - 200 },
        { "landscape, uneven", 20, 30, 40, 50, 10, 1, "w:pgSz w:h=11900 w:w=16840 w:orient=landscape",
            "w:pgMar w:bottom=800 w:top=400 w:right=600 w:left=1000 w:footer=800 w:header=400 w:gutter=200",
            16840 - 1000 - 600 - 200 },
        // Fractions of a twentieth are cut off in the markup only.
        { "fractions", 36.03, 36.03, 36.03, 36.03, 0, 0, "w:pgSz w:h=16840 w:w=11900 w:orient=portrait",
            "w:pgMar w:bottom=720 w:top=720 w:right=720 w:left=720 w:footer=720 w:header=720 w:gutter=0",
            11900 - 2 * 720.6 },
    };
    for (const auto &c : cases) {
        // Both orders must give the same result. A setter that worked out the text width from the
        // values known at its own call, without a new calculation later, would pass in one order
        // and fail in the other.
        for (const bool pageFirst : { true, false }) {
            SCOPED_TRACE(std::string(c.label) + (pageFirst ? ", page first" : ", orientation first"));
            KLDocDocx docx;
            if (pageFirst) {
                docx.setPageWidth(595, 842);
                // No section exists yet, hence the null target. The margins are kept by the back
                // end and show up in the section that finalSection() makes later.
                docx.setMargesToSection(nullptr, c.top, c.right, c.bottom, c.left);
                docx.setReliure(c.gutter, nullptr);
                docx.setOrientation(c.orientation, nullptr);
            } else {
                docx.setOrientation(c.orientation, nullptr);
                docx.setReliure(c.gutter, nullptr);
                docx.setMargesToSection(nullptr, c.top, c.right, c.bottom, c.left);
                docx.setPageWidth(595, 842);
            }
            // Checked before create(), so the text width has to follow from the setters alone,
            // without a document.
            EXPECT_DOUBLE_EQ(docx.clientWidth(), c.clientWidth);
            create(docx);
            const KLDocXmlElement *sectPr = finalSection(docx);
            // The next lines dereference the section, so a null must end the test here.
            ASSERT_NE(sectPr, nullptr);
            EXPECT_EQ(klDescribe(sectPr->firstChildElement("w:pgSz")), QString::fromLatin1(c.pgSz));
            EXPECT_EQ(klDescribe(sectPr->firstChildElement("w:pgMar")), QString::fromLatin1(c.pgMar));
        }
    }
}

// Lengths no page can hold are written within what a page holds, never as
// the number a cast of an infinite or huge value gives; a page whose
// margins eat the paper has no negative column.
TEST_F(KLDocDocxSectionsStylesTest, LengthsBeyondAPageAreBoundedInTheMarkup)
{
    // Infinity stands for a length that no integer can hold. Converting it to an integer without a
    // bound is undefined in C++.
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char *label;
        // The first case converts centimetres to points, 72 to 2.54 cm. In the last case, values
        // below zero and the NaN end as 0, while 1e300 and 1e20 end as 288000, which is 14400
        // points.
        double width, height, top, right, bottom, left, gutter;
        const char *pgSz;
        const char *pgMar;
    } cases[] = {
        { "a top margin of 1e9 cm", 595, 842, 1e9 * 72 / 2.54, 36, 36, 36, 0,
            "w:pgSz w:h=16840 w:w=11900 w:orient=portrait",
            "w:pgMar w:bottom=720 w:top=288000 w:right=720 w:left=720 w:footer=720 w:header=288000 w:gutter=0" },
        { "infinite paper and margins", inf, inf, inf, inf, inf, inf, inf,
            "w:pgSz w:h=288000 w:w=288000 w:orient=portrait",
            "w:pgMar w:bottom=288000 w:top=288000 w:right=288000 w:left=288000 w:footer=288000 "
            "w:header=288000 w:gutter=288000" },
        { "huge and negative values", 1e300, -1e300, -5, 1e300, std::nan(""), -inf, 1e20,
            "w:pgSz w:h=0 w:w=288000 w:orient=portrait",
            "w:pgMar w:bottom=0 w:top=0 w:right=288000 w:left=0 w:footer=0 w:header=0 w:gutter=288000" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        KLDocDocx docx;
        docx.setPageWidth(c.width, c.height);
        docx.setMargesToSection(nullptr, c.top, c.right, c.bottom, c.left);
        docx.setReliure(c.gutter, nullptr);
        // The setters accept the extreme values without an error, and creation must still succeed
        // with them. The bounds are looked for only in the markup.
        create(docx);
        const KLDocXmlElement *sectPr = finalSection(docx);
        ASSERT_NE(sectPr, nullptr);
        EXPECT_EQ(klDescribe(sectPr->firstChildElement("w:pgSz")), QString::fromLatin1(c.pgSz));
        EXPECT_EQ(klDescribe(sectPr->firstChildElement("w:pgMar")), QString::fromLatin1(c.pgMar));
    }
    // The argument is already in twentieths of a point. The fraction is cut, not rounded, so 720.9
    // gives 720.
    EXPECT_EQ(KLDocDocx::twipsBornes(720.9), 720);
    EXPECT_EQ(KLDocDocx::twipsBornes(-1), 0);
    // NaN compares false with every number, so a plain test against the lower and upper limits
    // does not settle it; it has to come out as 0.
    EXPECT_EQ(KLDocDocx::twipsBornes(std::nan("")), 0);
    // 9.3e18 lies just above the largest signed 64-bit integer, about 9.22e18. The bound must be
    // applied to the double, before the conversion.
    EXPECT_EQ(KLDocDocx::twipsBornes(9.3e18), KLDocDocx::kTwipsMax);
}

// --- Sections --------------------------------------------------------------------------------

// The children of a section's properties follow the schema: references,
// notes, type, page size, margins, page numbering, columns, alignment.
TEST_F(KLDocDocxSectionsStylesTest, SectionPropertiesFollowTheSchemaOrder)
{
    const QString pgSz = QStringLiteral("w:pgSz w:h=16840 w:w=11900 w:orient=portrait");
    const QString pgMar
        = QStringLiteral("w:pgMar w:bottom=720 w:top=720 w:right=720 w:left=720 w:footer=720 w:header=720 "
                         "w:gutter=0");
    const QString footnotes = QStringLiteral("w:footnotePr");
    const QString endnotes = QStringLiteral("w:endnotePr");
    // Expected in every case, whether the section is the last one or not.
    const QString type = QStringLiteral("w:type w:val=oddPage");
    const struct {
        const char *label;
        const char *posNotes;
        qint64 columns;
        // In centimetres, written as twentieths of a point with the fraction cut: 0.5 * 1440 /
        // 2.54 = 283.46 gives 283, and 1.25 gives 708. With a single column it has no effect, as
        // the first case shows with 0.5.
        double colSpace;
        // Both "top" and an empty string leave w:vAlign out; "center" and "bottom" are written as
        // given.
        const char *vAlign;
        bool reset;
        QStringList children;
    } cases[] = {
        { "plain", "foot", 1, 0.5, "top", false, { footnotes, type, pgSz, pgMar } },
        { "no alignment", "foot", 1, 0, "", false, { footnotes, type, pgSz, pgMar } },
        { "two columns", "foot", 2, 0.5, "top", false,
            { footnotes, type, pgSz, pgMar, "w:cols w:num=2 w:sep=1 w:space=283" } },
        { "everything", "end", 3, 1.25, "center", true,
            { endnotes, type, pgSz, pgMar, "w:pgNumType w:start=1", "w:cols w:num=3 w:sep=1 w:space=708",
                "w:vAlign w:val=center" } },
        { "bottom", "end", 1, 0, "bottom", false, { endnotes, type, pgSz, pgMar, "w:vAlign w:val=bottom" } },
    };
    for (const auto &c : cases) {
        // The same properties are expected in both positions. Only the place differs: directly in
        // the body for the last section, inside a paragraph for the others.
        for (const bool isFinal : { true, false }) {
            SCOPED_TRACE(std::string(c.label) + (isFinal ? ", last" : ", not last"));
            KLDocDocx docx;
            docx.setPageWidth(595, 842);
            docx.setMargesToSection(nullptr, 36, 36, 36, 36);
            create(docx, QString::fromLatin1(c.posNotes));
            // Empty names open a section without header or footer, so no references precede the
            // notes in the list of children.
            docx.addNewSectionTo(body(docx), QString(), QString());
            body(docx)->appendElement("w:p");
            KLDocTarget answer = docx.addFinSectionTo(
                body(docx), c.columns, c.colSpace, isFinal, QString::fromLatin1(c.vAlign), c.reset);
            // Taken after the section is closed, so it is what addFinSectionTo() left at the end
            // of the body: the w:sectPr itself or the paragraph that holds it.
            const KLDocXmlElement *last = body(docx)->childElements().last();
            const KLDocXmlElement *sectPr = last;
            if (isFinal) {
                // The last section answers null, as no paragraph is made that a caller could go on
                // with.
                EXPECT_EQ(answer, nullptr);
            } else {
                // The paragraph that ends the section carries its properties.
                EXPECT_EQ(KLDocXmlElement::fromTarget(answer), last);
                EXPECT_EQ(last->name(), KLDocXmlNom("w:p"));
                // The paragraph holds its properties and nothing else, in particular no run.
                EXPECT_EQ(klChildNames(last), QStringList({ "w:pPr" }));
                sectPr = last->firstChildElement("w:pPr")->firstChildElement("w:sectPr");
            }
            ASSERT_NE(sectPr, nullptr);
            EXPECT_EQ(sectPr->name(), KLDocXmlNom("w:sectPr"));
            // The whole list is compared, so a superfluous child fails the test as much as a
            // missing or misplaced one.
            EXPECT_EQ(klDescribeChildren(sectPr), c.children);
            // "end" puts the notes at the end of the section with decimal numbers; "foot" puts
            // them beneath the text and sets no number format.
            const QStringList notes = QString::fromLatin1(c.posNotes) == QLatin1String("end")
                ? QStringList({ "w:pos w:val=sectEnd", "w:numFmt w:val=decimal" })
                : QStringList({ "w:pos w:val=beneathText" });
            // The first child is the notes element only because this test opens its sections
            // without headers and footers.
            EXPECT_EQ(klDescribeChildren(sectPr->childElements().first()), notes);
        }
    }
}

// A book turns alternate headers on: even pages show the general header
// "header1", except in sections without a header; a footer serves both.
TEST_F(KLDocDocxSectionsStylesTest, SectionsReferToTheirHeadersAndFooters)
{
    const struct {
        const char *label;
        bool alternate;
        const char *header;
        const char *footer;
        // Names stand here in place of relationship ids. With "hdrVide" and "ftrVide" neither even
        // reference is expected, although alternate headers are on, and empty names give no
        // reference at all even though "header1" exists.
        QStringList references;
    } cases[] = {
        { "alternate", true, "hdrAscendance", "footer1",
            { "w:headerReference w:type=default r:id=hdrAscendance",
                "w:headerReference w:type=even r:id=header1", "w:footerReference w:type=default r:id=footer1",
                "w:footerReference w:type=even r:id=footer1" } },
        { "alternate, empty header", true, "hdrVide", "ftrVide",
            { "w:headerReference w:type=default r:id=hdrVide",
                "w:footerReference w:type=default r:id=ftrVide" } },
        { "alternate, general header", true, "header1", "footer1",
            { "w:headerReference w:type=default r:id=header1", "w:headerReference w:type=even r:id=header1",
                "w:footerReference w:type=default r:id=footer1",
                "w:footerReference w:type=even r:id=footer1" } },
        { "one header", false, "hdrAscendance", "footer1",
            { "w:headerReference w:type=default r:id=hdrAscendance",
                "w:footerReference w:type=default r:id=footer1" } },
        { "header only", false, "hdrPhotos", "", { "w:headerReference w:type=default r:id=hdrPhotos" } },
        { "no names", true, "", "", {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        KLDocDocx docx;
        docx.setAlternateHeaders(c.alternate);
        create(docx);
        // The book makes its general header before anything else.
        if (c.alternate)
            docx.headerXml(QStringLiteral("header1"));
        // The section's names are given on opening and its references are written on closing, so
        // the two calls must go in pairs and in this order.
        docx.addNewSectionTo(body(docx), QString::fromLatin1(c.header), QString::fromLatin1(c.footer));
        // The parts exist from the opening of the section.
        EXPECT_EQ(docx.headers().contains(QString::fromLatin1(c.header)), *c.header != 0);
        // A part is expected exactly when the name has a first character; an empty name must not
        // register a part under an empty key.
        EXPECT_EQ(docx.footers().contains(QString::fromLatin1(c.footer)), *c.footer != 0);

        docx.addFinSectionTo(body(docx), 1, 0, true, QStringLiteral("top"), false);
        // headers() and footers() map names to ids; this map is the reverse. One map can serve
        // both kinds because headers and footers draw their ids from the same relationships part
        // and do not collide.
        QMap<QString, QString> names;
        for (const QMap<QString, QString> *ids : { &docx.headers(), &docx.footers() }) {
            for (auto it = ids->cbegin(); it != ids->cend(); ++it)
                names.insert(it.value(), it.key());
        }
        const KLDocxReadBack package = finalized(docx);
        const KLDocXmlElement *document = package.part(QStringLiteral("word/document.xml"));
        ASSERT_NE(document, nullptr);
        // The section properties are looked up in the file read back, as the last child of w:body,
        // where the format expects those of the last section.
        const KLDocXmlElement *sectPr = document->firstChildElement("w:body")->childElements().last();
        ASSERT_EQ(sectPr->name(), KLDocXmlNom("w:sectPr"));
        QStringList references;
        for (const KLDocXmlElement *child : sectPr->childElements()) {
            // Only header and footer references carry an r:id, so the notes, the type and the page
            // setup are skipped. An id that no part claims is shown as it is and so fails the
            // comparison visibly.
            if (!child->hasAttribute("r:id"))
                continue;
            // The ids shown by the names of their parts.
            references.append(QStringLiteral("%1 w:type=%2 r:id=%3")
                                  .arg(child->name().toString(), child->attribute("w:type"),
                                      names.value(child->attribute("r:id"), child->attribute("r:id"))));
        }
        EXPECT_EQ(references, c.references);
        // The references must come first without a gap: right after as many children as the case
        // expects, the notes and the type follow.
        EXPECT_EQ(
            klChildNames(sectPr).mid(c.references.size(), 2), QStringList({ "w:footnotePr", "w:type" }));
    }
}

// Sections that show the same parts share them: one part, one id.
TEST_F(KLDocDocxSectionsStylesTest, SectionsOfOneHeaderShareItsPart)
{
    KLDocDocx docx;
    create(docx);
    // Taken before the sections are added and counted after them: the pointer refers to the live
    // part, so it shows the relationships added in between.
    KLDocXmlElement *rels = docx.relXml(QStringLiteral("word/_rels/document.xml.rels"));
    docx.addNewSectionTo(body(docx), QStringLiteral("hdrSommaire"), QStringLiteral("footer1"));
    docx.addFinSectionTo(body(docx), 1, 0, false, QStringLiteral("top"), false);
    docx.addNewSectionTo(body(docx), QStringLiteral("hdrSommaire"), QStringLiteral("footer1"));
    // This section restarts the page numbers and the first does not, so their properties differ
    // further on. That is why only the first two children, the two references, are compared below.
    docx.addFinSectionTo(body(docx), 1, 0, true, QStringLiteral("top"), true);
    // Header and footer account for one relationship each. Parts made anew for the second section
    // would push the count above six.
    EXPECT_EQ(rels->childCount(), 6);
    EXPECT_EQ(docx.headers(), (QMap<QString, QString> { { "hdrSommaire", "rId4" } }));
    EXPECT_EQ(docx.footers(), (QMap<QString, QString> { { "footer1", "rId5" } }));
    const QList<KLDocXmlElement *> children = body(docx)->childElements();
    // The two children are the paragraph that carries the first section's properties and the
    // w:sectPr of the last section. The indexing below relies on both being there.
    ASSERT_EQ(children.size(), 2);
    const KLDocXmlElement *first = children[0]->firstChildElement("w:pPr")->firstChildElement("w:sectPr");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(klDescribeChildren(first).mid(0, 2), klDescribeChildren(children[1]).mid(0, 2));
    EXPECT_EQ(
        klDescribeChildren(first).first(), QStringLiteral("w:headerReference w:type=default r:id=rId4"));
}

// --- Breaks and the separator ----------------------------------------------------------------

TEST_F(KLDocDocxSectionsStylesTest, BreaksWriteTheirMarkup)
{
    KLDocDocx docx;
    create(docx);
    KLDocXmlElement *paragraph = body(docx)->appendElement("w:p");
    // A line break is a run added to the given paragraph, whereas a page break takes the body as
    // its target and makes a paragraph of its own.
    docx.addLineBreakTo(paragraph);
    docx.addPageBreakTo(body(docx));
    // A null target takes nothing and breaks nothing.
    docx.addLineBreakTo(nullptr);
    docx.addPageBreakTo(nullptr);
    // A section that is not the last normally answers its paragraph; with a null target the answer
    // is null as well.
    EXPECT_EQ(docx.addFinSectionTo(nullptr, 2, 1, false, QStringLiteral("center"), true), nullptr);
    // The outline covers the whole body, so anything the null calls had written there would show.
    // The size of 2 half-points, one point, belongs to the paragraph mark of the page break.
    EXPECT_EQ(outline(body(docx)),
        QStringList({ "w:body", "  w:p", "    w:r", "      w:br", "  w:p", "    w:pPr", "      w:rPr",
            "        w:sz w:val=2", "    w:r", "      w:br w:type=page" }));
}

// Records the paragraphs and runs that the separator asks for (in the
// recorder's lines) and makes bare ones, so that the separator's own markup
// shows alone.
class KLSeparatorDocx : public KLDocDocx
{
public:
    // Public so that the test can read the calls directly.
    KLDocRecorder recorder;

    // The base class reaches this override through virtual dispatch when it builds the separator.
    // It must answer a real element, since the separator goes on to write its markup into it.
    KLDocTarget addParagrapheTo(KLDocTarget target, const QString &align, bool modeTbl, int modeList,
        bool keepNext, int bigTab, const QColor &bgColor) override
    {
        // The recorder's own answer is dropped and a real w:p returned instead. The numbers in the
        // recorded lines only count the calls; targets show there as "?".
        recorder.addParagrapheTo(target, align, modeTbl, modeList, keepNext, bigTab, bgColor);
        KLDocXmlElement *parent = KLDocXmlElement::fromTarget(target);
        return parent ? parent->appendElement("w:p") : nullptr;
    }

    KLDocTarget addText(const QString &text, KLDocTarget paragraph, int position, const QString &styleId,
        qint64 sizePercent, bool isItalic, bool isBold, bool isUnderlined) override
    {
        recorder.addText(text, paragraph, position, styleId, sizePercent, isItalic, isBold, isUnderlined);
        KLDocXmlElement *parent = KLDocXmlElement::fromTarget(paragraph);
        // The bare w:r carries none of the text's formatting, so run properties seen in the
        // outline can only come from the separator itself.
        return parent ? parent->appendElement("w:r") : nullptr;
    }
};

// The ornament is three diamonds in the base font and the border colour
// (black when none is given), centred; the caller goes on in the empty
// left-aligned paragraph after it.
TEST_F(KLDocDocxSectionsStylesTest, SeparatorIsTheOrnamentThenAnEmptyParagraph)
{
    // A valid colour is written as six hexadecimal digits without a hash, and an invalid QColor()
    // falls back to black.
    const struct {
        QColor borders;
        const char *color;
    } cases[] = { { QColor(0x80, 0x40, 0x20), "804020" }, { QColor(), "000000" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.color);
        KLSeparatorDocx docx;
        // The fourth argument is the border colour, the one the ornament takes; the three before
        // it are left invalid because they play no part here.
        docx.defineTableColorsWithTitres(QColor(), QColor(), QColor(), c.borders, 1, false);
        create(docx);
        KLDocTarget answer = docx.addSeparatorTo(body(docx));
        // Both paragraphs are asked for before the text. addText() is called once only, with an
        // empty string for the second paragraph; the run of the ornament is written without it.
        EXPECT_EQ(docx.recorder.calls,
            QStringList({ R"(addParagrapheTo(?, "center", false, 0, false, 0, invalid) -> #1)",
                R"(addParagrapheTo(?, "left", false, 0, false, 0, invalid) -> #2)",
                R"(addText("", ?, 0, "", 100, false, false, false) -> #3)" }));
        EXPECT_EQ(outline(body(docx)),
            QStringList({ "w:body", "  w:p", "    w:r", "      w:rPr",
                "        w:rFonts w:ascii=Georgia w:hAnsi=Georgia",
                QStringLiteral("        w:color w:val=") + QString::fromLatin1(c.color), "      w:t",
                QStringLiteral("        \"\u2756 \u2756 \u2756\""), "  w:p", "    w:r" }));
        ASSERT_EQ(body(docx)->childCount(), 2);
        // The answer must be the second paragraph, since a caller that received the first would
        // write on behind the diamonds.
        EXPECT_EQ(KLDocXmlElement::fromTarget(answer), body(docx)->childElements().last());
    }
}

// --- Styles ----------------------------------------------------------------------------------

// Sizes are in half-points, cut to whole ones; the children of the run
// properties come in the order of the schema.
TEST_F(KLDocDocxSectionsStylesTest, RunPropertiesTakeTheSizePercentOfTheBaseFont)
{
    // The cut comes after the doubling: 10 points at 85 % are 8.5 points and so 17, where cutting
    // to whole points first would give 16. Likewise 9 at 33 % is 2.97 points, 5.94 half-points,
    // and gives 5.
    const struct {
        qint64 base;
        qint64 percent;
        const char *sz;
    } cases[] = { { 11, 85, "18" }, { 10, 85, "17" }, { 10, 100, "20" }, { 12, 150, "36" }, { 9, 33, "5" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + " pt at " + std::to_string(c.percent) + " %");
        KLDocDocx docx;
        docx.setFontName(QStringLiteral("Helvetica"), c.base);
        // The properties come back as an owning pointer that is tied to no document, so the
        // variable has to outlive the check on the next line.
        const auto rPr = docx.simpleTxtAtSizePercent(c.percent, false, false, false);
        EXPECT_EQ(klDescribe(rPr->firstChildElement("w:sz")), QStringLiteral("w:sz w:val=") + c.sz);
    }
    KLDocDocx docx;
    create(docx);
    // The pointer from get() is valid here because the temporary that owns the element lives to
    // the end of the full expression.
    EXPECT_EQ(klDescribeChildren(docx.simpleTxtAtSizePercent(100, true, true, true).get()),
        QStringList({ "w:rFonts w:ascii=Georgia w:cs=Georgia w:eastAsia=Georgia w:hAnsi=Georgia", "w:b",
            "w:i", "w:sz w:val=22", "w:u w:val=single", "w:lang w:val=" + docText("KLLOC_DOC_LANG") }));
    // The default style is the plain case: no bold, italic or underline elements, not even ones
    // that are switched off.
    EXPECT_EQ(klChildNames(docx.defaultTxtStyle().get()), QStringList({ "w:rFonts", "w:sz", "w:lang" }));
}

// The styles part of a list, of cards with their border settings, and of
// a document that never names its persons' styles.
TEST_F(KLDocDocxSectionsStylesTest, StylesPartHoldsTheDefaultsAndTheStylesOfItsDocument)
{
    // The size is passed as text already in eighths of a point, the unit of w:sz on borders: a
    // thickness of 1 becomes 8, and 2 becomes 16.
    const auto border = [](const char *side, const char *size, const char *color) {
        return QStringLiteral("w:%1 w:val=single w:sz=%2 w:color=%3").arg(side, size, color);
    };
    const struct {
        const char *label;
        bool list;
        bool defaults;
        qint64 thickness;
        // Adds the left and right borders to a card, which otherwise has top and bottom only. A
        // list has all six, inner ones included, even with this off; a thickness of 0 drops them
        // whatever the flag says.
        bool full;
        QColor titles;
        QColor borders;
        bool persons;
        const char *titleColor;
        QStringList tblBorders;
    } cases[] = {
        { "list", true, true, 1, false, {}, {}, true, "3f3f3f",
            { border("top", "8", "000000"), border("left", "8", "000000"), border("bottom", "8", "000000"),
                border("right", "8", "000000"), border("insideH", "8", "000000"),
                border("insideV", "8", "000000") } },
        { "card", false, false, 2, false, QColor(0x20, 0x40, 0x60), QColor(0x11, 0x22, 0x33), true, "204060",
            { border("top", "16", "112233"), border("bottom", "16", "112233") } },
        { "card with full borders", false, false, 2, true, QColor(0x20, 0x40, 0x60), QColor(0x11, 0x22, 0x33),
            false, "204060",
            { border("top", "16", "112233"), border("left", "16", "112233"), border("bottom", "16", "112233"),
                border("right", "16", "112233") } },
        { "no borders", true, false, 0, true, QColor(0x20, 0x40, 0x60), QColor(0x11, 0x22, 0x33), false,
            "204060", {} },
        // Colours that a model did not give take the defaults of their roles.
        { "absent colours", false, false, 1, false, QColor(), QColor(), true, "3f3f3f",
            { border("top", "8", "000000"), border("bottom", "8", "000000") } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        KLDocDocx docx;
        docx.setModeListe(c.list);
        // The "list" case skips the call altogether, so it shows the defaults of a back end that
        // was never given table colours.
        if (!c.defaults)
            docx.defineTableColorsWithTitres(c.titles, QColor(), QColor(), c.borders, c.thickness, c.full);
        create(docx);
        if (c.persons) {
            // The second to fifth colours go to men, women, Sosa and implexe in that order, and
            // the missing fifth becomes black. The first, 101010, appears in no expected style, so
            // it must not leak into the part.
            docx.defineStylesWithMainColor(QColor(0x10, 0x10, 0x10), QColor(0x00, 0x00, 0xcc),
                QColor(0xcc, 0x00, 0x00), QColor(0x00, 0x80, 0x00), QColor());
        }
        const KLDocxReadBack package = finalized(docx);
        const KLDocXmlElement *styles = package.part(QStringLiteral("word/styles.xml"));
        ASSERT_NE(styles, nullptr);

        const QString fonts
            = QStringLiteral("w:rFonts w:ascii=Georgia w:cs=Georgia w:eastAsia=Georgia w:hAnsi=Georgia");
        const QString size = QStringLiteral("w:sz w:val=22");
        const QString lang = "w:lang w:val=" + docText("KLLOC_DOC_LANG");
        // The expected lines are built in the order of the part: defaults, three character styles,
        // the table style, then the persons' styles. The blocks below cannot be moved without
        // changing what is tested.
        QStringList expected
            = { "w:styles xmlns:w=http://schemas.openxmlformats.org/wordprocessingml/2006/main",
                  "  w:docDefaults", "    w:rPrDefault", "      w:rPr", "        " + fonts, "        " + size,
                  "        " + lang };
        // Appends one complete character style to the expected lines through the captured
        // reference, so the order of the calls is the order of the styles.
        const auto character = [&](const char *id, const char *key, const QString &color, bool bold) {
            expected.append({ QStringLiteral("  w:style w:type=character w:styleId=") + id,
                "    w:name w:val=" + docText(key), "    w:qFormat", "    w:rPr", "      " + fonts });
            // Bold comes between the fonts and the colour, the place the schema gives it; without
            // bold the element is absent.
            if (bold)
                expected.append(QStringLiteral("      w:b"));
            expected.append({ "      w:color w:val=" + color, "      " + size, "      " + lang });
        };
        character("styleGroupRow", "KLLOC_DOC_STYLE_GROUPE", QString::fromLatin1(c.titleColor), true);
        character("header", "KLLOC_DOC_STYLE_HEADER", QStringLiteral("444444"), false);
        character("footer", "KLLOC_DOC_STYLE_FOOTER", QStringLiteral("444444"), false);
        expected.append({ QStringLiteral("  w:style w:type=table w:styleId=TableKinloom"),
            "    w:name w:val=" + docText("KLLOC_DOC_STYLE_LISTE"), "    w:qFormat", "    w:tblPr" });
        // Without borders the w:tblPr must stay empty; an empty w:tblBorders would fail the
        // comparison.
        if (!c.tblBorders.isEmpty()) {
            expected.append(QStringLiteral("      w:tblBorders"));
            for (const QString &line : c.tblBorders)
                expected.append("        " + line);
        }
        if (c.persons) {
            // Names of men and women are bold in lists only.
            character("styleFemme", "KLLOC_DOC_STYLE_FEMME", QStringLiteral("cc0000"), c.list);
            // Women come before men in the part, the reverse of the order of their colours in
            // defineStylesWithMainColor().
            character("styleHomme", "KLLOC_DOC_STYLE_HOMME", QStringLiteral("0000cc"), c.list);
            character("styleSosa", "KLLOC_DOC_STYLE_SOSA", QStringLiteral("008000"), false);
            character("styleImplexe", "KLLOC_DOC_STYLE_IMPLEXE", QStringLiteral("000000"), false);
        }
        EXPECT_EQ(outline(styles), expected);
    }
}

// The names of the styles are texts of the printed documents.
TEST_F(KLDocDocxSectionsStylesTest, StyleNamesAreLocalised)
{
    // The test of the styles part takes its expected names from the same lookup, so a missing text
    // would agree with itself there. This loop is what notices it.
    for (const char *key : { "KLLOC_DOC_STYLE_GROUPE", "KLLOC_DOC_STYLE_HEADER", "KLLOC_DOC_STYLE_FOOTER",
             "KLLOC_DOC_STYLE_LISTE", "KLLOC_DOC_STYLE_FEMME", "KLLOC_DOC_STYLE_HOMME",
             "KLLOC_DOC_STYLE_SOSA", "KLLOC_DOC_STYLE_IMPLEXE" }) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(docText(key).startsWith(QLatin1String("xxx")));
        EXPECT_FALSE(docText(key).isEmpty());
    }
    // Fixes one real wording, which holds only while the tests run with the English texts.
    EXPECT_EQ(docText("KLLOC_DOC_STYLE_HOMME"), QStringLiteral("Man"));
}

// The numbering part is the same in every document: bullets and numbers,
// each on one level.
TEST_F(KLDocDocxSectionsStylesTest, NumberingPartHoldsBulletsAndNumbers)
{
    // A list and a card must produce the same lines, so both are compared with one expected
    // outline.
    for (const bool list : { false, true }) {
        SCOPED_TRACE(list ? "list" : "card");
        KLDocDocx docx;
        docx.setModeListe(list);
        create(docx);
        const KLDocxReadBack package = finalized(docx);
        // The w:abstractNum definitions come before the w:num entries that refer to them, as the
        // schema demands: numId 1 gives bullets and numId 2 numbers. The "%1." is Word's own
        // placeholder for the current number, not one for QString::arg(). The hanging indent of
        // 300 equals 15 points.
        EXPECT_EQ(outline(package.part(QStringLiteral("word/numbering.xml"))),
            QStringList({ "w:numbering xmlns:w=http://schemas.openxmlformats.org/wordprocessingml/2006/main",
                "  w:abstractNum w:abstractNumId=1", "    w:multiLevelType w:val=singleLevel",
                "    w:lvl w:ilvl=0", "      w:numFmt w:val=bullet", "      w:suff w:val=tab",
                QStringLiteral("      w:lvlText w:val=\u2022"), "      w:lvlJc w:val=left", "      w:pPr",
                "        w:ind w:hanging=300 w:left=300", "      w:rPr", "  w:abstractNum w:abstractNumId=2",
                "    w:multiLevelType w:val=singleLevel", "    w:lvl w:ilvl=0", "      w:start w:val=1",
                "      w:numFmt w:val=decimal", "      w:suff w:val=tab", "      w:lvlText w:val=%1.",
                "      w:lvlJc w:val=left", "      w:pPr", "        w:ind w:hanging=300 w:left=300",
                "      w:rPr", "  w:num w:numId=1", "    w:abstractNumId w:val=1", "  w:num w:numId=2",
                "    w:abstractNumId w:val=2" }));
    }
}

} // namespace
