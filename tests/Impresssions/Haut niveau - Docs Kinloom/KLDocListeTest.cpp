/*
 * Prints lists through the document classes and checks what reaches the back end, by swapping in a
 * recorder that notes the calls as text lines. The first half feeds the printing from a list whose
 * rows are set by hand, so expected calls can be written out exactly. The second half searches
 * real lists over a small family file and compares the printed cells with what the list itself
 * answers. In both halves a document gets its recorder, list, preferences and columns before
 * contentDoc() runs, and the recorder is read afterwards. The last test leaves the recorder out
 * and goes through makeDoc() to a CSV file on disk.
 */
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListe.h"

#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListeEclair.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListeEvenement.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListeIndividu.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListeUnion.h"
#include "Listes/ListeEclair/KLListeEclair.h"
#include "Listes/ListeEvenements/KLListeEvenements.h"
#include "Listes/ListeIndividus/KLListeIndividus.h"
#include "Listes/ListeUnions/KLListeUnions.h"
#include "Listes/Modele/KLListeFixture.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLDocRecorder.h"
#include "support/KLScriptedServices.h"
#include "support/KLScriptedWarningPresenter.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFont>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{

// The recorder in the place of the document's back end.
KLDocRecorder &record(KLDocument &doc)
{
    // The reference is taken before the move, because the pointer is null afterwards while the
    // object stays where it is on the heap. The document owns the recorder from then on, so the
    // reference must not be used once the document is gone.
    auto recorder = std::make_unique<KLDocRecorder>();
    KLDocRecorder &out = *recorder;
    doc.setPrintDoc(std::move(recorder));
    return out;
}

// Lists compared as vectors (Qt compares empty lists of numbers through a
// null pointer).
template <typename T> std::vector<T> vector(const QList<T> &list)
{
    return std::vector<T>(list.begin(), list.end());
}

// Gives the columns one common width, since these tests look at texts and not at widths: { 3, 11 }
// becomes "3-10", "11-10", which setColumns() rescales to 50 and 50.
QStringList descriptions(const QList<int> &types)
{
    QStringList out;
    for (int type : types)
        out << QStringLiteral("%1-10").arg(type);
    return out;
}

// A list of rows set by hand: an ordinary row's cell reads "r<row>c<type>"
// (styled "styleFemme" in column 5), a group row's heading is its caption
// or "group <number>"; the short title of a column type is "T<type>".
class KLListeEssai : public KLListe
{
public:
    // There is no family document behind this list, so its overrides must answer from the row
    // number, the column type and the stored rows alone.
    KLListeEssai()
        : KLListe(nullptr, 0)
    {
    }
    // The same 4 is passed as list type when SetUp() creates the preferences; keep the two equal.
    int typeListe() const override { return 4; }
    QString intituleCourtForTypeColonne(int type) const override { return QStringLiteral("T%1").arg(type); }
    // A group row answers for column type 0 only and is empty for the others, so a heading shows
    // up in the output only if the printing asks for type 0. An ordinary row answers from its
    // position and not from its id: row 2, type 4 gives "r2c4".
    KLAttributedString stringForCol(int type, qint64 codeId, int, qsizetype row, const QList<int> &,
        const KLListePreferences &, const QFont &) override
    {
        const KLListeLignes &rows = mArrayCodesIdResultats();
        if (rows.isGroupRow(row)) {
            return KLAttributedString(type == 0
                    ? (rows.isIntitule(row) ? rows.intituleAt(row) : QStringLiteral("group %1").arg(codeId))
                    : QString());
        }
        const QString text = QStringLiteral("r%1c%2").arg(row).arg(type);
        if (type != 5)
            return KLAttributedString(text);
        // The style travels as a property of the text's format. The table test expects to find it
        // again as the style argument of addText(), while the cells of the other columns arrive
        // there with an empty style.
        QTextCharFormat format;
        format.setProperty(KLAttributedString::kTxtStyleIdProperty, QStringLiteral("styleFemme"));
        return KLAttributedString(text, format);
    }
    // Replaces the rows with ordinary ones whose ids start at 100. The ids stay above zero because
    // an id below 1 stands for a group row.
    void setRecords(qint64 count)
    {
        KLListeLignes rows;
        for (qint64 i = 0; i < count; ++i)
            rows.appendRecord(100 + i);
        setMArrayCodesIdResultats(rows);
    }
};

// Holds the list and the preferences that the documents of the tests only point to. The documents
// are locals of the test bodies, so they are destroyed before these members.
class KLDocListeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        prefs = KLListePreferences::create(
            nullptr, QUrl::fromLocalFile(QStringLiteral("/presets/Standard.kdx")), 4, 1);
    }
    // A document of the kind over the list, its columns "3-40", "4-20",
    // "5-20", recorded.
    KLDocRecorder &prepare(KLDocListe &doc)
    {
        // The widths add up to 80 and not to 100, so the tables show the rescaled values: 40 / 80
        // gives 50, and 20 / 80 gives 25 twice.
        KLDocRecorder &recorder = record(doc);
        doc.setMListe(&liste);
        doc.setMListePref(prefs.get());
        doc.setMDocName(QStringLiteral("Liste"));
        doc.setColumns({ QStringLiteral("3-40"), QStringLiteral("4-20"), QStringLiteral("5-20") });
        return recorder;
    }
    // The texts expected for a row counted from 0 in the list. In rowTexts() the header row comes
    // first, so as long as there is one table, list row n stands at index n + 1.
    static QStringList dataRow(qint64 row)
    {
        return { QStringLiteral("r%1c3").arg(row), QStringLiteral("r%1c4").arg(row),
            QStringLiteral("r%1c5").arg(row) };
    }
    static QStringList headerRow()
    {
        return { QStringLiteral("T3"), QStringLiteral("T4"), QStringLiteral("T5") };
    }

    KLListeEssai liste;
    std::unique_ptr<KLListePreferences> prefs;
};

} // namespace

// The widths are compared exactly, without a tolerance, which works because the shares used here
// (a quarter, a half, three quarters, the whole) have exact binary values. A new case with thirds
// would need another comparison.
TEST_F(KLDocListeTest, ColumnsTakeTheirWidthsRescaledTo100AndTheirShortTitles)
{
    // The widths may have decimals: 1.5 and 0.5 add up to 2, which gives 75 and 25. The last case
    // has no column at all, hence a total of zero, and must give three empty lists.
    const struct {
        QStringList descriptions;
        QList<double> widths;
        QList<int> types;
    } cases[] = {
        { { "3-40", "4-20", "5-20" }, { 50, 25, 25 }, { 3, 4, 5 } },
        // A description without a hyphen adds no column.
        { { "3-40", "7", "4-20", "5-20" }, { 50, 25, 25 }, { 3, 4, 5 } },
        { { "11-1.5", "2-0.5" }, { 75, 25 }, { 11, 2 } },
        { { "3-33" }, { 100 }, { 3 } },
        { {}, {}, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.descriptions.join(QLatin1Char(' ')).toStdString());
        KLDocListeEvenement doc;
        doc.setMListe(&liste);
        // A first set of columns is put in so that the second call has something to replace; if it
        // appended instead, type 9 would show up in front of the expected types.
        doc.setColumns({ QStringLiteral("9-10") });
        doc.setColumns(c.descriptions);
        EXPECT_EQ(vector(doc.colWidths()), vector(c.widths));
        EXPECT_EQ(vector(doc.colTypes()), vector(c.types));
        QStringList titles;
        for (int type : c.types)
            titles << QStringLiteral("T%1").arg(type);
        EXPECT_EQ(doc.colNames(), titles);
    }
}

// The whole table of a docx list: styles, section, the header row of
// short titles, an ordinary row whose styled cell keeps its style, group
// rows (a caption, a negative number, a number the list tags as a group)
// as one header cell over every column, and the section closed.
TEST_F(KLDocListeTest, TableWithHeaderRowOrdinaryRowsAndGroupRows)
{
    // One row of each sort. The id 4 is positive like that of a record, so only its tag in the
    // list marks it as a group, whereas -3 could be told by its sign as well.
    KLListeLignes rows;
    rows.appendRecord(100);
    rows.appendIntitule(QStringLiteral("Martin"));
    rows.appendGroupe(-3);
    rows.appendGroupe(4);
    liste.setMArrayCodesIdResultats(rows);
    KLDocListeEvenement doc(KLDocument::kFormatDocx);
    KLDocRecorder &recorder = prepare(doc);
    doc.contentDoc();

    // The recorder numbers its answers in one sequence, and a cell uses three numbers: the cell n,
    // its paragraph n + 1 and its text n + 2. The header cells therefore start at 4, 7 and 10, and
    // n == 4 picks out the first column, the only one 50 wide.
    auto header = [](int n, const QString &title) {
        return QStringList {
            QStringLiteral("addTblCellTo(#3, %1, 1, false, false, false, true, false) -> #%2")
                .arg(n == 4 ? 50 : 25)
                .arg(n),
            QStringLiteral("addParagrapheTo(#%1, \"center\", true, 0, false, 0, invalid) -> #%2")
                .arg(n)
                .arg(n + 1),
            QStringLiteral("addText(\"%1\", #%2, 0, \"styleGroupRow\", 100, false, false, false) -> #%3")
                .arg(title)
                .arg(n + 1)
                .arg(n + 2),
        };
    };
    // The row itself took number 13, after the last header text, 12. An ordinary cell is aligned
    // left and carries the style of the list's text, where a header cell is centred and has the
    // style of a group row.
    auto cell = [](int n, int width, const QString &text, const QString &style) {
        return QStringList {
            QStringLiteral("addTblCellTo(#13, %1, 1, false, false, false, true, false) -> #%2")
                .arg(width)
                .arg(n),
            QStringLiteral("addParagrapheTo(#%1, \"left\", true, 0, false, 0, invalid) -> #%2")
                .arg(n)
                .arg(n + 1),
            QStringLiteral("addText(\"%1\", #%2, 0, \"%3\", 100, false, false, false) -> #%4")
                .arg(text, QString::number(n + 1), style)
                .arg(n + 2),
        };
    };
    // A group row uses four numbers, as the row is counted too, so the three groups start at 23,
    // 27 and 31. Its single cell has the width 0 and spans 3 columns, which is the number of
    // columns set by prepare().
    auto group = [](int n, const QString &text) {
        return QStringList {
            QStringLiteral("addTblLineTo(#2, false) -> #%1").arg(n),
            QStringLiteral("addTblCellTo(#%1, 0, 3, true, false, false, true, false) -> #%2")
                .arg(n)
                .arg(n + 1),
            QStringLiteral("addParagrapheTo(#%1, \"left\", true, 0, false, 0, invalid) -> #%2")
                .arg(n + 1)
                .arg(n + 2),
            QStringLiteral("addText(\"%1\", #%2, 0, \"styleGroupRow\", 100, false, false, false) -> #%3")
                .arg(text)
                .arg(n + 2)
                .arg(n + 3),
        };
    };
    // The colours are read from the preferences and not written out, so a change of their defaults
    // does not break the test. The styles must be defined before the first part of the document is
    // asked for.
    QStringList expected {
        QStringLiteral("setModeListe(true)"),
        QStringLiteral("defineStylesWithMainColor(#000000, %1, %2, %3, %4)")
            .arg(prefs->optionColorHomme().name(), prefs->optionColorFemmes().name(),
                prefs->optionColorSosa().name(), prefs->optionColorImplexe().name()),
        QStringLiteral("getDocPart(\"main\") -> #1"),
        QStringLiteral("addNewSectionTo(#1, \"header1\", \"footer1\")"),
        QStringLiteral("addTableTo(#1, [50, 25, 25], \"TableKinloom\") -> #2"),
        QStringLiteral("addTblLineTo(#2, true) -> #3"),
    };
    expected << header(4, QStringLiteral("T3")) << header(7, QStringLiteral("T4"))
             << header(10, QStringLiteral("T5"));
    expected << QStringLiteral("addTblLineTo(#2, false) -> #13");
    expected << cell(14, 50, QStringLiteral("r0c3"), QString())
             << cell(17, 25, QStringLiteral("r0c4"), QString())
             << cell(20, 25, QStringLiteral("r0c5"), QStringLiteral("styleFemme"));
    expected << group(23, QStringLiteral("Martin")) << group(27, QStringLiteral("group -3"))
             << group(31, QStringLiteral("group 4"));
    // The last group takes the numbers 31 to 34, so the end of the section is 35.
    expected << QStringLiteral("addFinSectionTo(#1, 1, 0, true, \"top\", false) -> #35");
    // The complete sequence is compared, so an added, missing or moved call fails the test even
    // when the resulting table would look the same. When a call is added to the printing, the
    // numbers after it shift if it returns a target.
    EXPECT_EQ(recorder.calls, expected);
    EXPECT_FALSE(doc.isCancelled());
}

// With no rows the progress still begins, with a total of 0, and ends, without a step in between.
// An empty list is not a cancelled one, so the back end keeps its output.
TEST_F(KLDocListeTest, EmptyListGivesItsHeaderRowAndClosesTheSection)
{
    KLDocListeUnion doc;
    KLDocRecorder &recorder = prepare(doc);
    KLTestProgress progress;
    doc.setProgress(&progress);
    doc.contentDoc();
    EXPECT_EQ(recorder.rowTexts(), QList<QStringList>({ headerRow() }));
    // The body, the table and the header row take 1 to 3, the three header cells 4 to 12, so the
    // end of the section is 13.
    EXPECT_EQ(
        recorder.calls.last(), QStringLiteral("addFinSectionTo(#1, 1, 0, true, \"top\", false) -> #13"));
    EXPECT_EQ(progress.events, QStringList({ QStringLiteral("begin Liste 0"), QStringLiteral("end") }));
    EXPECT_TRUE(recorder.callsOf(QStringLiteral("cancelPrint")).isEmpty());
}

// The steps fall on rows 0, 10 and 20, counted from 0. The total of 25 is never reached by a step;
// only the end event tells that the work is over.
TEST_F(KLDocListeTest, ProgressIsReportedOnEveryTenthRow)
{
    liste.setRecords(25);
    KLDocListeEclair doc;
    KLDocRecorder &recorder = prepare(doc);
    KLTestProgress progress;
    doc.setProgress(&progress);
    doc.contentDoc();
    EXPECT_EQ(progress.events,
        QStringList({ QStringLiteral("begin Liste 25"), QStringLiteral("step 0/25"),
            QStringLiteral("step 10/25"), QStringLiteral("step 20/25"), QStringLiteral("end") }));
    const QList<QStringList> rows = recorder.rowTexts();
    // The 25 rows and the header row. The last one is checked as well, since the rows after the
    // last step, 21 to 24, must not be lost.
    ASSERT_EQ(rows.size(), 26);
    EXPECT_EQ(rows.at(25), dataRow(24));
    EXPECT_FALSE(doc.isCancelled());
}

// A cancel while rows 20 to 29 are written is seen at row 30: no further
// row is written, the back end drops its output and the section is closed.
TEST_F(KLDocListeTest, CancelStopsTheRowsDropsTheOutputAndClosesTheSection)
{
    liste.setRecords(50);
    KLDocListeEvenement doc;
    KLDocRecorder &recorder = prepare(doc);
    KLTestProgress progress;
    // The scripted cancel comes right after the step for row 20, as the events at the end of the
    // test show. The printing looks at the progress on tenth rows only, so it goes on to row 29.
    progress.cancelAfterSteps(20);
    doc.setProgress(&progress);
    doc.contentDoc();

    EXPECT_TRUE(doc.isCancelled());
    const QList<QStringList> rows = recorder.rowTexts();
    // The header row and the rows 0 to 29.
    ASSERT_EQ(rows.size(), 31);
    EXPECT_EQ(rows.last(), dataRow(29));
    const QStringList &calls = recorder.calls;
    ASSERT_GE(calls.size(), 3);
    // The last three calls are checked by position: the text of the last cell, the dropped output,
    // the end of the section. Had row 30 been opened before the cancel was noticed, its
    // addTblLineTo() would stand in between.
    EXPECT_TRUE(calls.at(calls.size() - 3).startsWith(QStringLiteral("addText(\"r29c5\"")))
        << qPrintable(calls.at(calls.size() - 3));
    EXPECT_EQ(calls.at(calls.size() - 2), QStringLiteral("cancelPrint()"));
    EXPECT_TRUE(calls.last().startsWith(QStringLiteral("addFinSectionTo(#1, 1, 0, true, \"top\", false)")));
    // There is no step 30, because the cancel is noticed before that step would be reported, but
    // the end event still comes, so a progress display is closed after a cancel too.
    EXPECT_EQ(progress.events,
        QStringList(
            { QStringLiteral("begin Liste 50"), QStringLiteral("step 0/50"), QStringLiteral("step 10/50"),
                QStringLiteral("step 20/50"), QStringLiteral("cancel"), QStringLiteral("end") }));
}

// The document cancelled by an event that the table lets through (the
// dialog's Cancel) stops at once, and its output is dropped only once.
TEST_F(KLDocListeTest, CancelOfTheDocumentDuringEventsStopsTheRows)
{
    liste.setRecords(15);
    KLDocListeUnion doc;
    KLDocRecorder &recorder = prepare(doc);
    // A queued call waits in the event queue and cannot run before contentDoc() lets events
    // through, which places the cancel inside the printing. The lambda holds a reference to the
    // document, so it has to run while the document still exists.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&doc] { doc.cancelDoc(); }, Qt::QueuedConnection);
    doc.contentDoc();
    EXPECT_TRUE(doc.isCancelled());
    // Only the header row is there, so the queued cancel is handled before the first of the 15
    // rows is written.
    EXPECT_EQ(recorder.rowTexts(), QList<QStringList>({ headerRow() }));
    EXPECT_EQ(recorder.callsOf(QStringLiteral("cancelPrint")).size(), 1);
    EXPECT_TRUE(
        recorder.calls.last().startsWith(QStringLiteral("addFinSectionTo(#1, 1, 0, true, \"top\", false)")));
}

// Every application but Word is given tables of at most 999 rows (Pages
// holds no more, LibreOffice takes a time that grows with the square of a
// table's rows): before rows 999 and 1,998 a page break, a new table and
// its header row. Word gets one table.
TEST_F(KLDocListeTest, AllButWordGetANewTableEvery999Rows)
{
    // 2,000 rows are just enough for a third table: rows 0 to 998, 999 to 1997, then 1998 and
    // 1999.
    liste.setRecords(2000);
    for (const int editApp :
        { KLDocument::kEditAppWord, KLDocument::kEditAppPages, KLDocument::kEditAppAutre }) {
        SCOPED_TRACE(editApp);
        KLDocListeEvenement doc(KLDocument::kFormatDocx);
        KLDocRecorder &recorder = prepare(doc);
        // The three runs use the same file format and differ only in the application, so the split
        // can depend on nothing else.
        doc.setEditApp(editApp);
        doc.contentDoc();

        const bool split = editApp != KLDocument::kEditAppWord;
        const QStringList tables = recorder.callsOf(QStringLiteral("addTableTo"));
        ASSERT_EQ(tables.size(), split ? 3 : 1);
        EXPECT_EQ(recorder.callsOf(QStringLiteral("addPageBreakTo")).size(), split ? 2 : 0);
        const QList<QStringList> rows = recorder.rowTexts();
        // The 2,000 rows and one header row for each table, three or one.
        ASSERT_EQ(rows.size(), split ? 2003 : 2001);
        if (!split) {
            // Row 999 follows row 998 directly here, at index 1000 because of the single header
            // row; in the split case that index holds the second header.
            EXPECT_EQ(rows.at(1000), dataRow(999));
            continue;
        }
        for (const qsizetype first : { 0, 999, 1998 }) {
            SCOPED_TRACE(first);
            // The index of a table's header row in the recorded rows: the list rows before it plus
            // the headers of the earlier tables. For 999 that is 999 + 1 = 1000, for 1998 it is
            // 1998 + 2 = 2000.
            const qsizetype index = first + first / 999;
            EXPECT_EQ(rows.at(index), headerRow());
            EXPECT_EQ(rows.at(index + 1), dataRow(first));
            if (first > 0) {
                EXPECT_EQ(rows.at(index - 1), dataRow(first - 1));
            }
        }
        // Each new table follows its page break and takes the rows after it.
        for (qsizetype t = 1; t < 3; ++t) {
            // The search finds the right table although the three calls have the same arguments,
            // because the recorded line ends with the number of the answer, which differs.
            const qsizetype at = recorder.calls.indexOf(tables.at(t));
            EXPECT_EQ(recorder.calls.at(at - 1), QStringLiteral("addPageBreakTo(#1)"));
            EXPECT_TRUE(
                tables.at(t).startsWith(QStringLiteral("addTableTo(#1, [50, 25, 25], \"TableKinloom\")")));
            // What stands after the arrow is the new table's own number; the rows that follow must
            // name it, and not the table before the page break.
            const QString table = tables.at(t).section(QStringLiteral(" -> "), 1);
            EXPECT_EQ(recorder.calls.at(at + 1).section(QStringLiteral(" -> "), 0, 0),
                QStringLiteral("addTblLineTo(%1, true)").arg(table));
            // The header row is the call at + 1 and its three cells make three calls each, at + 2
            // to at + 10, so the first ordinary row is opened at + 11. With another number of
            // columns this offset changes.
            EXPECT_TRUE(
                recorder.calls.at(at + 11).startsWith(QStringLiteral("addTblLineTo(%1, false)").arg(table)))
                << qPrintable(recorder.calls.at(at + 11));
        }
    }
}

// When the title is not asked for, no call at all is expected, not even the one for the header
// part, although a title is set.
TEST_F(KLDocListeTest, PageHeaderHoldsTheTitleWhenAsked)
{
    for (const bool show : { false, true }) {
        KLDocListeEvenement doc(KLDocument::kFormatDocx);
        KLDocRecorder &recorder = prepare(doc);
        doc.setShowTitre(show);
        doc.setTitrePage(QStringLiteral("Famille Martin"));
        // Called alone, without contentDoc(), so the numbering starts at 1 with the header part.
        doc.contentHeader();
        const QStringList expected = show ? QStringList { QStringLiteral("getDocPart(\"header\") -> #1"),
            QStringLiteral("addParagrapheTo(#1, \"center\", false, 0, false, 0, invalid) -> #2"),
            QStringLiteral("addText(\"Famille Martin\", #2, 0, \"header\", 100, false, false, false) -> #3") }
                                          : QStringList();
        EXPECT_EQ(recorder.calls, expected) << show;
    }
}

// The names of the calls are compared in order for the four combinations, then the arguments of
// those that matter, because the text of the date changes from day to day.
TEST_F(KLDocListeTest, PageFooterHoldsTheDateAndThePageNumberWhenAsked)
{
    const QString year = QString::number(QDate::currentDate().year());
    const struct {
        bool date, number;
        QStringList operations;
    } cases[] = {
        { false, false, {} },
        { true, false, { "getDocPart", "addParagrapheTo", "addText", "addText" } },
        { false, true, { "getDocPart", "addParagrapheTo", "addPageNumTo" } },
        { true, true, { "getDocPart", "addParagrapheTo", "addText", "addText", "addPageNumTo" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.operations.join(QLatin1Char(' ')).toStdString());
        KLDocListeEvenement doc(KLDocument::kFormatDocx);
        KLDocRecorder &recorder = prepare(doc);
        doc.setShowDate(c.date);
        doc.setShowNumPage(c.number);
        doc.contentFooter();
        QStringList operations;
        // Cuts the recorded line at its first bracket, which leaves the name of the call.
        for (const QString &call : recorder.calls)
            operations << call.section(QLatin1Char('('), 0, 0);
        EXPECT_EQ(operations, c.operations);
        if (c.operations.isEmpty())
            continue;
        EXPECT_EQ(recorder.calls.at(0), QStringLiteral("getDocPart(\"footer\") -> #1"));
        EXPECT_EQ(recorder.calls.at(1),
            QStringLiteral("addParagrapheTo(#1, \"right\", false, 0, false, 0, invalid) -> #2"));
        if (c.date) {
            // Today's date with its full year, then the tabs, both in the footer style.
            EXPECT_TRUE(recorder.calls.at(2).contains(year)) << qPrintable(recorder.calls.at(2));
            EXPECT_TRUE(recorder.calls.at(2).endsWith(
                QStringLiteral(", #2, 0, \"footer\", 100, false, false, false) -> #3")));
            // The recorder writes a tab as a backslash and a "t", hence the doubled backslashes.
            // The tabs come even when no page number follows them.
            EXPECT_EQ(recorder.calls.at(3),
                QStringLiteral("addText(\"\\t\\t\\t\", #2, 0, \"footer\", 100, false, false, false) -> #4"));
        }
        // The page number is looked up as the last call, since its index is 2 without the date and
        // 4 with it.
        if (c.number) {
            EXPECT_TRUE(recorder.calls.last().startsWith(QStringLiteral("addPageNumTo(#2, false)")));
        }
    }
}

// --- The kinds of lists over a family file ----------------------------------------------------

namespace
{

// Jean Martin, born 1820 in Paris, married three times (Anne Durand in
// 1850 at Paris, Rose Leroy, Lise Leroy); Paul Durand, without union.
class KLDocListeKindsTest : public KLListeFixture
{
protected:
    void SetUp() override
    {
        KLListeFixture::SetUp();
        const qint64 martin = nom(QStringLiteral("Martin"));
        const qint64 durand = nom(QStringLiteral("Durand"));
        const qint64 leroy = nom(QStringLiteral("Leroy"));
        sql(QStringLiteral(
            "INSERT INTO Lieux (CodeID, Ville, VilleUCD, Departement, DepartementUCD, Pays, PaysUCD) "
            "VALUES (501, 'Paris', 'PARIS', '75', '75', 'France', 'FRANCE')"));
        jean = personne(
            martin, QStringLiteral("Jean"), KLIndividu::kSexeMasculin, QStringLiteral("1 MAY 1820"));
        // Sets the place on the events that Jean owns at this point. The wedding gets its place
        // separately below, by its own id, because it belongs to the union and not to him.
        sql(QStringLiteral("UPDATE Evenements SET CodeLieu = 501 WHERE CodeProprietaire = ?"), { jean });
        anne = personne(durand, QStringLiteral("Anne"), KLIndividu::kSexeFeminin, QStringLiteral("1830"));
        rose = personne(leroy, QStringLiteral("Rose"), KLIndividu::kSexeFeminin);
        lise = personne(leroy, QStringLiteral("Lise"), KLIndividu::kSexeFeminin);
        personne(durand, QStringLiteral("Paul"), KLIndividu::kSexeMasculin, QStringLiteral("1860"));
        const qint64 u1 = mariage(jean, anne);
        const qint64 noces = evenement(u1, KLEvenement::kMariageCivil, QStringLiteral("1 JUN 1850"));
        sql(QStringLiteral("UPDATE Evenements SET CodeLieu = 501 WHERE CodeID = ?"), { noces });
        // Records the wedding as the union's main marriage event; inserting the event with the
        // union as its owner does not by itself fill this column.
        sql(QStringLiteral("UPDATE Unions SET CodeMainEventMariage = ? WHERE CodeID = ?"), { noces, u1 });
        mariage(jean, rose);
        mariage(jean, lise);
    }
    // The caller must keep the result alive for as long as the document prints, since print()
    // hands over its plain address.
    std::unique_ptr<KLListePreferences> preferences(int typeListe, int typeOptions)
    {
        auto p = KLListePreferences::create(
            nullptr, QUrl::fromLocalFile(QStringLiteral("/presets/Standard.kdx")), typeListe, typeOptions);
        p->setIndividusAExporter(std::make_shared<KLIndividusAExporter>());
        p->setFiltreDonneesPrivees(true);
        return p;
    }
    // The list searched, printed through the document over every column
    // type given; the recorded rows.
    QList<QStringList> print(KLListe &liste, KLDocListe &doc, KLListePreferences &p, const QList<int> &types)
    {
        // The filters are taken from the preferences before the search, which then fills the rows
        // that the document prints.
        liste.initialiseFiltresWithPreferences(p);
        const auto done = liste.executeRecherche({}, p);
        // An EXPECT and not an ASSERT, because the ASSERT macros return without a value and so
        // cannot be used in a function that returns one.
        EXPECT_TRUE(done.ok()) << qPrintable(done.error().detail);
        KLDocRecorder &recorder = record(doc);
        doc.setMListe(&liste);
        doc.setMListePref(&p);
        doc.setColumns(descriptions(types));
        doc.contentDoc();
        // The rows are returned by value, so the caller can go on using them whatever becomes of
        // the recorder.
        return recorder.rowTexts();
    }

    qint64 jean = 0, anne = 0, rose = 0, lise = 0;
};

} // namespace

// An individual with three unions in a list showing the spouse: three
// rows, the first complete, the next two with only the union columns and
// the union's marker in the name column.
TEST_F(KLDocListeKindsTest, IndividualWithThreeUnionsTakesThreeRows)
{
    auto p = preferences(1, 1);
    p->setFiltreIndividuGroupement(0);
    auto liste = KLListe::create<KLListeIndividus>(&doc(), 0);
    KLDocListeIndividu doc(KLDocument::kFormatDocx);
    const QList<int> types = { 3, 4, 11, 12, 13 };
    const QList<QStringList> rows = print(*liste, doc, *p, types);
    // The rows depend on the columns shown: with the spouse among them, a person takes one row per
    // union. The list is therefore asked with the same types as were printed.
    const KLListeLignes &lignes = liste->arrayOfResultats(types);
    ASSERT_EQ(rows.size(), lignes.size() + 1);
    const qsizetype first = lignes.indexOfRecord(jean);
    ASSERT_GE(first, 0);
    // The third row from Jean's first still has his id, so his rows follow one another, as the
    // indexes below assume.
    ASSERT_EQ(lignes.codeIdAt(first + 2), jean);

    // Asks the list directly for a cell of Jean's; forNum is the number of the union counted from
    // 0, so 2 means the third one.
    auto text = [&](int type, int forNum, qsizetype row) {
        return liste->stringForCol(type, jean, forNum, row, types, *p, QFont()).string();
    };
    // The local variable doc, the printed document, hides the fixture's function of that name,
    // which is why it is called through this.
    KLIndividu j(jean, &this->doc());
    const QList<qint64> conjoints = j.conjoints();
    ASSERT_EQ(conjoints.size(), 3);
    EXPECT_EQ(rows.at(first + 1),
        QStringList({ text(3, 0, first), text(4, 0, first), text(11, 0, first), text(12, 0, first),
            text(13, 0, first) }));
    // Guards against a comparison of two empty texts, which would pass without showing anything.
    EXPECT_FALSE(rows.at(first + 1).at(1).isEmpty());
    for (int u = 1; u < 3; ++u) {
        SCOPED_TRACE(u);
        const qsizetype row = first + u;
        KLIndividu conjoint(conjoints.at(u), &this->doc());
        const QString spouse = liste->attributedStringForIndividu(&conjoint, *p, QFont()).string();
        // The list is checked against the spouse read from the person's record first, so a wrong
        // spouse in the list is told apart from one lost in printing.
        EXPECT_EQ(text(11, u, row), spouse);
        // The marker counts from 1: u = 1, the second union, gives "Union 2" after five spaces.
        // The column of type 4 stays empty, as the person's own data stand in the first row only.
        EXPECT_EQ(rows.at(row + 1),
            QStringList({ QStringLiteral("     Union %1").arg(u + 1), QString(), spouse, text(12, u, row),
                text(13, u, row) }));
    }
    // The first row's spouse is the first union's, and the union's date is there.
    KLIndividu premier(conjoints.at(0), &this->doc());
    EXPECT_EQ(rows.at(first + 1).at(2), liste->attributedStringForIndividu(&premier, *p, QFont()).string());
    liste->free();
}

// Every kind writes each column of each row as its list gives it, group
// headings as one cell.
TEST_F(KLDocListeKindsTest, EachKindWritesEveryColumn)
{
    // The list and the document are given as functions, so they are created inside the loop, one
    // kind at a time, and the tables below can name the classes side by side.
    struct Case {
        const char *name;
        int typeListe, typeOptions;
        std::function<std::unique_ptr<KLListe>()> liste;
        std::function<std::unique_ptr<KLDocListe>()> document;
        QList<int> types;
    };
    MyDocument *family = &doc();
    const Case cases[] = {
        { "events", 4, 1,
            [family] { return std::unique_ptr<KLListe>(KLListe::create<KLListeEvenements>(family, 0)); },
            [] { return std::unique_ptr<KLDocListe>(std::make_unique<KLDocListeEvenement>()); },
            { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 } },
        { "unions", 6, 1,
            [family] { return std::unique_ptr<KLListe>(KLListe::create<KLListeUnions>(family, 0)); },
            [] { return std::unique_ptr<KLDocListe>(std::make_unique<KLDocListeUnion>()); },
            { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 } },
        { "quick list", 7, 0,
            [family] { return std::unique_ptr<KLListe>(KLListe::create<KLListeEclair>(family, 0)); },
            [] { return std::unique_ptr<KLDocListe>(std::make_unique<KLDocListeEclair>()); },
            { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 } },
        { "individuals", 1, 1,
            [family] { return std::unique_ptr<KLListe>(KLListe::create<KLListeIndividus>(family, 0)); },
            [] { return std::unique_ptr<KLDocListe>(std::make_unique<KLDocListeIndividu>()); },
            { 2, 3, 4, 5, 6, 9, 10, 16, 17, 29, 30 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto p = preferences(c.typeListe, c.typeOptions);
        const std::unique_ptr<KLListe> liste = c.liste();
        const std::unique_ptr<KLDocListe> document = c.document();
        const QList<QStringList> rows = print(*liste, *document, *p, c.types);
        const KLListeLignes &lignes = liste->arrayOfResultats(c.types);
        ASSERT_EQ(rows.size(), lignes.size() + 1);
        qsizetype ordinary = 0;
        qsizetype filled = 0;
        for (qsizetype row = 0; row < lignes.size(); ++row) {
            SCOPED_TRACE(row);
            const qint64 id = lignes.codeIdAt(row);
            QStringList expected;
            // The rule of the printed rows, repeated here: an id below 1 or a tagged row is a
            // heading and gives one cell, taken from column type 0, however many columns there
            // are.
            if (id < 1 || lignes.isGroupRow(row)) {
                expected << liste->stringForCol(0, id, 0, row, c.types, *p, QFont()).string();
            } else {
                ++ordinary;
                // The number 0 is enough for the individuals too, because their types leave out 11
                // to 13, the union columns that make a person take several rows.
                for (int type : c.types)
                    expected << liste->stringForCol(type, id, 0, row, c.types, *p, QFont()).string();
            }
            EXPECT_EQ(rows.at(row + 1), expected);
            for (const QString &cell : expected)
                filled += cell.isEmpty() ? 0 : 1;
        }
        // These two keep the test from passing on next to nothing: at least two ordinary rows, and
        // on average two filled cells for each. With 4 ordinary rows, 8 cells must hold text.
        EXPECT_GE(ordinary, 2);
        EXPECT_GE(filled, 2 * ordinary);
        liste->free();
    }
}

// A list exported as CSV through the whole run: the file in the print
// folder holds the header row, then one line per row, the union rows of an
// individual with the marker; a run cancelled from its progress leaves the
// earlier file as it was and says nothing.
TEST_F(KLDocListeKindsTest, ACsvExportIsWrittenInThePrintFolderAndACancelKeepsTheEarlierFile)
{
    const QString prints = root.filePath(QStringLiteral("Impressions"));
    ASSERT_TRUE(QDir().mkpath(prints));
    // This file names the print folder. It is written by hand so that the export goes to the
    // test's own directory.
    const QString bookmark
        = KLVTL_URL::urlDirUserAppSupportBookmarks().toLocalFile() + QStringLiteral("/bookmarkDirDocPrint");
    writeFile(bookmark, prints.toUtf8());
    KLScriptedWarningPresenter notices;

    auto p = preferences(1, 1);
    p->setFiltreIndividuGroupement(0);
    auto liste = KLListe::create<KLListeIndividus>(&doc(), 0);
    liste->initialiseFiltresWithPreferences(*p);
    ASSERT_TRUE(liste->executeRecherche({}, *p).ok());
    const QList<int> types = { 3, 11 };
    // Builds a new document for each run over the same list and the same name, so the second run
    // aims at the file left by the first. The trailing underscore is needed because export is a
    // keyword of C++.
    auto export_ = [&](KLProgressMonitor *progress) {
        KLDocListeIndividu csv(KLDocument::kFormatCsv);
        csv.setMDocName(QStringLiteral("Liste"));
        csv.setMMainDocument(&doc());
        csv.setMListe(liste.get());
        csv.setMListePref(p.get());
        csv.setColumns({ QStringLiteral("3-60"), QStringLiteral("11-40") });
        csv.setProgress(progress);
        return csv.makeDoc();
    };

    ASSERT_TRUE(export_(nullptr).ok());
    QFile file(prints + QStringLiteral("/Liste.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    const QList<QByteArray> lines = bytes.split('\n');
    const KLListeLignes &lignes = liste->arrayOfResultats(types);
    // Splitting at the line feeds gives exactly the header and the rows, so there is no line feed
    // after the last row; one would add an empty element at the end.
    ASSERT_EQ(lines.size(), lignes.size() + 1);
    EXPECT_FALSE(bytes.endsWith("\r\n"));
    // A field is written between double quotes with a space added after its text, so a field
    // "Union" would read "Union " in the file.
    auto quoted = [](const QString &text) { return '"' + (text + QLatin1Char(' ')).toUtf8() + '"'; };
    // The lines are separated by a carriage return and a line feed. The split removed the line
    // feed only, so the carriage return is still part of the header line.
    EXPECT_EQ(lines.at(0),
        quoted(liste->intituleCourtForTypeColonne(3)) + ';' + quoted(liste->intituleCourtForTypeColonne(11))
            + '\r');
    const qsizetype first = lignes.indexOfRecord(jean);
    ASSERT_GE(first, 0);
    EXPECT_TRUE(lines.at(first + 2).startsWith(quoted(QStringLiteral("     Union 2")) + ';'));
    EXPECT_TRUE(lines.at(first + 3).startsWith(quoted(QStringLiteral("     Union 3")) + ';'));
    // The finished export announces itself once. The same count is expected after the cancelled
    // run, which shows that it added no notice.
    EXPECT_EQ(notices.warnings.size(), 1);

    // Cancelled as it starts (the user's click reaches it at the first
    // row): the earlier file stays, nothing is announced.
    class CancelledAtStart : public KLTestProgress
    {
    protected:
        void didBegin() override
        {
            // The base class goes first, so the run counts as begun before it is cancelled.
            KLTestProgress::didBegin();
            cancel();
        }
    } progress;
    const KLResult<void> cancelled = export_(&progress);
    ASSERT_FALSE(cancelled.ok());
    EXPECT_EQ(cancelled.code(), KLErrorCode::PrintCancelled);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened again, so this reads from its start and sees what is on disk after the
    // cancelled run.
    EXPECT_EQ(file.readAll(), bytes);
    // Hidden files are listed as well, so a temporary file left beside the export would be
    // noticed.
    EXPECT_EQ(
        QDir(prints).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("Liste.csv") });
    EXPECT_EQ(notices.warnings.size(), 1);
    // The bookmark would otherwise still send later exports to this test's folder.
    QFile::remove(bookmark);
    liste->free();
}
