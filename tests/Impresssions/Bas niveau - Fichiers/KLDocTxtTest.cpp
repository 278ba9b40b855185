/*
 * Checks the bytes that the text back end leaves on disk, using real files in a temporary folder.
 * Most tests hand a setup step and a content step to the fixture, which starts a document, plays
 * the content, finalises it and reads the file back, so encoding and separators are chosen before
 * the document starts. Two shared writers produce a list and a card through the same calls. A
 * recording subclass checks instead which values the short overloads pass on. The last tests drive
 * the document by hand to stop between steps: cancelling, replacing an older file, permissions and
 * failures.
 */
#include "Impresssions/Bas niveau - Fichiers/KLDocTxt.h"
#include "Database/Objets DB/KLMedia.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace
{

// An unreadable file gives a marker, not an empty array, so that a missing file cannot pass for
// the empty content that the case without rows expects.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The ASSERT macros return from the enclosing function, so it has to return void. A failure here
// ends this helper but not the test that called it. The file is flushed and closed when it goes
// out of scope, before the caller goes on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A text back end writing one file of a temporary folder.
class KLDocTxtFile : public ::testing::Test
{
protected:
    // The name is decoded as UTF-8. Calls without a name share one path, so within a test a later
    // document replaces the earlier one.
    QString path(const char *name = "Liste.txt") const { return m_dir.filePath(QString::fromUtf8(name)); }

    // The bytes the back end writes for the content, finalised.
    QByteArray written(const std::function<void(KLDocTxt &)> &setup,
        const std::function<void(KLDocTxt &)> &content, const char *name = "Liste.txt")
    {
        // A fresh back end for each call keeps the settings of one case out of the next. The
        // checks are EXPECT because ASSERT cannot be used in a function that returns a value. The
        // file is read after finalising, since the target does not hold the new content before
        // that.
        KLDocTxt txt;
        setup(txt);
        EXPECT_TRUE(txt.createDocument(QUrl::fromLocalFile(path(name))).ok());
        content(txt);
        EXPECT_TRUE(txt.finalizeDocument().ok());
        return readAll(path(name));
    }

    // Google Test builds a new fixture for each test, so each test starts with an empty folder,
    // which is removed with its content at the end.
    QTemporaryDir m_dir;
};

// A list as the list printer writes it: one run per cell, one cell for a group row.
void writeRows(KLDocTxt &txt, const QList<QStringList> &rows)
{
    // With list mode on, the cells of a row share one line. The card writer leaves it off, and its
    // cells A and B come out on separate lines.
    txt.setModeListe(true);
    KLDocTarget main = txt.getDocPart(QStringLiteral("main"));
    // The two widths do not limit the rows: one case writes three cells, and a group row has one.
    KLDocTarget table = txt.addTableTo(main, { 50, 50 }, QStringLiteral("TableKinloom"));
    for (const QStringList &row : rows) {
        KLDocTarget line = txt.addTblLineTo(table, false);
        for (const QString &cell : row) {
            KLDocTarget paragraph = txt.addParagrapheTo(txt.addTblCellTo(line, 50), true);
            txt.addText(cell, paragraph, QString());
        }
    }
}

// One row of the table below: the name labels a failure, the setup picks the format, and the
// expected bytes are compared without any decoding.
struct ListCase {
    const char *name;
    std::function<void(KLDocTxt &)> setup;
    QList<QStringList> rows;
    QByteArray expected;
};

// Without an application name the CSV comes out as UTF-8, which is why the expected bytes of these
// cases can be typed as ordinary accented literals.
void csv(KLDocTxt &txt)
{
    txt.setupForCsvExport();
}
void tabs(KLDocTxt &txt)
{
    txt.setupForTextExport();
}

TEST_F(KLDocTxtFile, ListsAreWrittenByteForByte)
{
    // Each cell gets a trailing blank before it is quoted: Le "Grand" becomes "Le ""Grand"" ".
    // Single-byte encodings are spelt with hex escapes, where the euro is 80 in Windows-1252 and
    // DB in Mac OS Roman. An escape swallows any hex digit after it, so a following letter from a
    // to f would need a split literal. The omega case also pins the limit at version 14: Mac OS
    // Roman has an omega, Windows-1252 has none.
    const QList<ListCase> cases = {
        { "no file content for no row", csv, {}, "" },
        { "rows joined by CR LF, none before the first or after the last, no BOM", csv,
            { { "Nom", "Prénom" }, { "Dupont", "Jean" } }, "\"Nom \";\"Prénom \"\r\n\"Dupont \";\"Jean \"" },
        { "a quote inside a CSV cell is doubled, the blank stays inside the quotes", csv,
            { { "Le \"Grand\"", "x" } }, "\"Le \"\"Grand\"\" \";\"x \"" },
        { "CSV keeps a separator, a tab and line ends inside the quotes", csv, { { "a;b\tc\r\nd" } },
            "\"a;b\tc\r\nd \"" },
        { "a group row is one field", csv,
            { { "Nom", "Prénom" }, { "Famille Dupont" }, { "Dupont", "Jean" } },
            "\"Nom \";\"Prénom \"\r\n\"Famille Dupont \"\r\n\"Dupont \";\"Jean \"" },
        { "tab export: cells followed by a blank, separated by tabs", tabs,
            { { "Nom", "Prénom" }, { "Dupont", "Jean" } }, "Nom \tPrénom \r\nDupont \tJean " },
        { "tab export: a tab, CR or LF inside a cell becomes a blank", tabs, { { "a\tb", "c\r\nd", "e\"f" } },
            "a b \tc  d \te\"f " },
        { "Windows-1252 for Excel 14 and later",
            [](KLDocTxt &txt) { txt.setupForCsvExport(QStringLiteral("com.microsoft.Excel"), 16); },
            { { "Été €", "Œuvre" } }, "\"\xC9t\xE9 \x80 \";\"\x8Cuvre \"" },
        { "Mac OS Roman for Excel before 14",
            [](KLDocTxt &txt) { txt.setupForCsvExport(QStringLiteral("com.microsoft.Excel"), 12); },
            { { "Été", "€" } }, "\"\x83t\x8E \";\"\xDB \"" },
        { "a character the encoding lacks becomes a question mark",
            [](KLDocTxt &txt) { txt.setupForCsvExport(QStringLiteral("com.microsoft.Excel"), 14); },
            { { "Ωmega" } }, "\"?mega \"" },
        { "every other application reads UTF-8",
            [](KLDocTxt &txt) { txt.setupForCsvExport(QStringLiteral("org.gnome.gnumeric.desktop"), 16); },
            { { "Été" } }, "\"Été \"" },
    };
    for (const ListCase &c : cases) {
        SCOPED_TRACE(c.name);
        // All cases write to the same path, so each one after the first also replaces the file of
        // the case before.
        EXPECT_EQ(written(c.setup, [&](KLDocTxt &txt) { writeRows(txt, c.rows); }), c.expected);
    }
}

// A card: paragraphs, runs, a list item, a line break, a two-cell table,
// a separator and a placeholder. With withUnsupported, every operation that
// a text file cannot show is called too, and the targets they answer are
// passed on to the calls that follow.
void writeCard(KLDocTxt &txt, bool withUnsupported, QList<KLDocTarget> *unsupportedAnswers)
{
    // Keeps the answer for the later null check and returns it, so that the caller can use it as
    // the next target.
    auto unsupported = [&](KLDocTarget answer) {
        unsupportedAnswers->append(answer);
        return answer;
    };
    KLDocTarget main = txt.getDocPart(QStringLiteral("main"));
    KLDocTarget body = main;
    if (withUnsupported) {
        txt.defineStylesWithMainColor(Qt::black, Qt::blue, Qt::red, Qt::green, Qt::gray);
        txt.addNewSectionTo(main, QStringLiteral("header1"), QStringLiteral("footer1"));
        // From here the body is whatever the page number call answered, and the first paragraph is
        // added to that.
        body = unsupported(txt.addPageNumTo(txt.getDocPart(QStringLiteral("footer")), true));
    }
    KLDocTarget paragraph = txt.addParagrapheTo(body, false);
    txt.addText(QStringLiteral("Jean Dupont"), paragraph, QStringLiteral("styleHomme"));
    if (withUnsupported) {
        paragraph = unsupported(txt.addFootnote(QStringLiteral("note"), paragraph, true));
        txt.addBookmarkStart(QStringLiteral("b1"), paragraph);
        txt.addBookmarkEndTo(paragraph);
        txt.addPageBreakTo(main);
        // Replaces the target once more, with the answer for an empty medium. The separator, list
        // item, table and placeholder below must still be written in the same order and with the
        // same bytes.
        body = unsupported(txt.addImage(KLMedia(), main, 0, 100, true));
    }
    txt.addSeparatorTo(body);
    // List level 1 shows as " - " before the text. The justified alignment, the keep-with-next
    // flag and the tab value leave no trace in the file.
    paragraph = txt.addParagrapheTo(body, KLDocImpression::kAlignBoth, false, 1, true, 3);
    // Size, italic, bold and underline are dropped: the two runs give "né 1900 ", each followed by
    // its blank.
    txt.addText(QStringLiteral("né"), paragraph, 0, QString(), 150, true, true, true);
    txt.addText(QStringLiteral("1900"), paragraph, QString());
    txt.addLineBreakTo(paragraph);
    if (withUnsupported)
        txt.addInvisibleTableTo(body);
    KLDocTarget table = txt.addTableTo(body, { 30, 70 }, QStringLiteral("TableKinloom"));
    KLDocTarget row = txt.addTblLineTo(table, true, true);
    // Both cells sit in one header row that must not split, yet give "A " and "B " on their own
    // lines.
    for (const char *cell : { "A", "B" }) {
        KLDocTarget p = txt.addParagrapheTo(txt.addTblCellTo(row, 50), true);
        txt.addText(QString::fromUtf8(cell), p, QString());
    }
    // The file shows the fill text "Vos notes"; the title "Notes" does not appear in it.
    txt.addTxtPlaceholderTo(body, QStringLiteral("Notes"), QStringLiteral("Vos notes"));
    if (withUnsupported)
        body = unsupported(txt.addFinSectionTo(body, 1, 0, true, QStringLiteral("top"), false));
}

TEST_F(KLDocTxtFile, ACardIsTextOnlyWhateverElseItCalls)
{
    // The empty lines come from two line ends in a row: the separator ends with one and another
    // precedes the list item, and the explicit line break after 1900 is likewise followed by the
    // one before A.
    const QByteArray expected
        = "Jean Dupont \r\n----------------------\r\n\r\n - né 1900 \r\n\r\nA \r\nB \r\nVos notes ";
    QList<KLDocTarget> answers;
    EXPECT_EQ(written([](KLDocTxt &) {}, [&](KLDocTxt &txt) { writeCard(txt, false, &answers); }), expected);
    EXPECT_EQ(written([](KLDocTxt &) {}, [&](KLDocTxt &txt) { writeCard(txt, true, &answers); }, "Fiche.txt"),
        expected);
    // The first run adds no answer, so one list serves both. The second adds four: page number,
    // footnote, image and end of section.
    ASSERT_EQ(answers.size(), 4);
    for (KLDocTarget answer : answers)
        EXPECT_EQ(answer, nullptr);
}

TEST_F(KLDocTxtFile, TheSeparatorIsCrLfTwentyTwoHyphensCrLf)
{
    const QByteArray bytes = written([](KLDocTxt &) {}, [](KLDocTxt &txt) { txt.addSeparatorTo(nullptr); });
    EXPECT_EQ(bytes, "\r\n" + QByteArray(22, '-') + "\r\n");
    // Two bytes, 22 hyphens and two bytes: unlike a text run, the hyphens get no trailing blank.
    // The leading line end is written even though nothing precedes it.
    EXPECT_EQ(bytes.size(), 26);
}

// Records the values that reach the fullest forms, then writes as the text back end does.
class RecordingTxt : public KLDocTxt
{
public:
    using KLDocTxt::addParagrapheTo;
    using KLDocTxt::addTblCellTo;
    using KLDocTxt::addTblLineTo;
    using KLDocTxt::addText;

    // Overriding one overload hides the others of that name, so the using declarations above keep
    // the short forms callable on this class. Those forms end in a virtual call, which lands here.
    KLDocTarget addParagrapheTo(KLDocTarget target, const QString &align, bool modeTbl, int modeList,
        bool keepNext, int bigTab, const QColor &bgColor) override
    {
        // Booleans are formatted as 1 or 0. A default-constructed colour is invalid, so
        // background=0 means that none was given.
        calls << QStringLiteral("paragraph %1 table=%2 list=%3 keep=%4 tab=%5 background=%6")
                     .arg(align)
                     .arg(modeTbl)
                     .arg(modeList)
                     .arg(keepNext)
                     .arg(bigTab)
                     .arg(bgColor.isValid());
        // The qualified name calls the base version directly; an unqualified call would come back
        // here without end.
        return KLDocTxt::addParagrapheTo(target, align, modeTbl, modeList, keepNext, bigTab, bgColor);
    }
    KLDocTarget addText(const QString &text, KLDocTarget paragraph, int position, const QString &styleId,
        qint64 sizePercent, bool isItalic, bool isBold, bool isUnderlined) override
    {
        // The text is substituted first, so a text containing something like %2 would be taken for
        // a marker by the next substitution. The cases use plain words.
        calls << QStringLiteral("text %1 position=%2 style=%3 size=%4 italic=%5 bold=%6 underlined=%7")
                     .arg(text)
                     .arg(position)
                     .arg(styleId)
                     .arg(sizePercent)
                     .arg(isItalic)
                     .arg(isBold)
                     .arg(isUnderlined);
        return KLDocTxt::addText(
            text, paragraph, position, styleId, sizePercent, isItalic, isBold, isUnderlined);
    }
    // The fullest form of a row has no parameter for splitting, so the three-argument form arrives
    // here with its last value gone.
    KLDocTarget addTblLineTo(KLDocTarget table, bool isHeader) override
    {
        calls << QStringLiteral("row header=%1").arg(isHeader);
        return KLDocTxt::addTblLineTo(table, isHeader);
    }
    KLDocTarget addTblCellTo(KLDocTarget row, double width, qint64 span, bool isHeader, bool isContrasted,
        bool withLeftBorder, bool withTopBorder, bool isVCentered) override
    {
        calls << QStringLiteral("cell width=%1 span=%2 header=%3 contrasted=%4 left=%5 top=%6 centred=%7")
                     .arg(width)
                     .arg(span)
                     .arg(isHeader)
                     .arg(isContrasted)
                     .arg(withLeftBorder)
                     .arg(withTopBorder)
                     .arg(isVCentered);
        return KLDocTxt::addTblCellTo(
            row, width, span, isHeader, isContrasted, withLeftBorder, withTopBorder, isVCentered);
    }

    QStringList calls;
};

TEST_F(KLDocTxtFile, ShortFormsReachTheFullestFormsWithTheirFixedValues)
{
    struct Case {
        std::function<void(RecordingTxt &)> call;
        QString expected;
    };
    // The values that a short form leaves out are what matters here. A cell given just a width
    // must arrive with span 1 and a top border, every other flag being off.
    const QList<Case> cases = {
        { [](RecordingTxt &t) { t.addParagrapheTo(nullptr, true); },
            "paragraph left table=1 list=0 keep=0 tab=0 background=0" },
        { [](RecordingTxt &t) { t.addParagrapheTo(nullptr, KLDocImpression::kAlignCenter, false); },
            "paragraph center table=0 list=0 keep=0 tab=0 background=0" },
        { [](RecordingTxt &t) {
             t.addParagrapheTo(nullptr, KLDocImpression::kAlignRight, false, 2, true, 4);
         },
            "paragraph right table=0 list=2 keep=1 tab=4 background=0" },
        { [](RecordingTxt &t) { t.addText(QStringLiteral("a"), nullptr, QStringLiteral("styleSosa")); },
            "text a position=0 style=styleSosa size=100 italic=0 bold=0 underlined=0" },
        { [](RecordingTxt &t) { t.addText(QStringLiteral("b"), nullptr, 2, QString()); },
            "text b position=2 style= size=100 italic=0 bold=0 underlined=0" },
        { [](RecordingTxt &t) { t.addTblLineTo(nullptr, true, true); }, "row header=1" },
        { [](RecordingTxt &t) { t.addTblCellTo(nullptr, 25); },
            "cell width=25 span=1 header=0 contrasted=0 left=0 top=1 centred=0" },
        { [](RecordingTxt &t) { t.addTblCellTo(nullptr, 40, 3, true); },
            "cell width=40 span=3 header=1 contrasted=0 left=0 top=1 centred=0" },
        // The placeholder's fill text is a plain run.
        { [](RecordingTxt &t) {
             t.addTxtPlaceholderTo(nullptr, QStringLiteral("x"), QStringLiteral("fill"));
         },
            "text fill position=0 style= size=100 italic=0 bold=0 underlined=0" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // No document is started: the calls are recorded all the same. With a new recorder per
        // case, comparing the whole list also proves that the short form made exactly one recorded
        // call.
        RecordingTxt txt;
        c.call(txt);
        EXPECT_EQ(txt.calls, QStringList { c.expected });
    }
}

TEST_F(KLDocTxtFile, ARowThatMustNotSplitIsAnOrdinaryRow)
{
    auto rows = [](bool cantSplit) {
        // The flag is captured by value because the returned lambda outlives the call that
        // received it.
        return [cantSplit](KLDocTxt &txt) {
            txt.setModeListe(true);
            for (int i = 0; i < 2; ++i) {
                KLDocTarget row
                    = cantSplit ? txt.addTblLineTo(nullptr, i == 0, true) : txt.addTblLineTo(nullptr, i == 0);
                txt.addText(
                    QStringLiteral("x"), txt.addParagrapheTo(txt.addTblCellTo(row, 50), true), QString());
                txt.addText(
                    QStringLiteral("y"), txt.addParagrapheTo(txt.addTblCellTo(row, 50), true), QString());
            }
        };
    };
    // The ordinary rows are first compared with literal bytes, so the second check cannot pass on
    // two equally wrong files. The first row is a header and gives the same bytes as the second.
    const QByteArray plain = written(tabs, rows(false), "a.txt");
    EXPECT_EQ(plain, "x \ty \r\nx \ty ");
    EXPECT_EQ(written(tabs, rows(true), "b.txt"), plain);
}

TEST_F(KLDocTxtFile, ACancelLeavesTheOlderFileAsItWas)
{
    const QByteArray older = "older\r\ncontent";
    writeAll(path(), older);
    KLDocTxt txt;
    txt.setupForCsvExport();
    ASSERT_TRUE(txt.createDocument(QUrl::fromLocalFile(path())).ok());
    writeRows(txt, { { "new", "rows" } });
    // Shows that content had really been produced before the cancel; otherwise an unchanged older
    // file would prove little.
    EXPECT_GT(txt.bytesWritten(), 0);
    txt.cancelPrint();
    // Later calls write nothing anywhere.
    writeRows(txt, { { "after", "cancel" } });
    EXPECT_EQ(readAll(path()), older);
    // Hidden entries are listed too, so a leftover working file with a dot name would make this
    // fail.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList { QStringLiteral("Liste.txt") });
}

TEST_F(KLDocTxtFile, AnOlderFileIsReplacedOnlyWhenTheNewOneIsComplete)
{
    // At 38 bytes against the 4 of "new ", a file overwritten in place without being truncated
    // would keep a visible tail.
    const QByteArray older = "older content, longer than the new one";
    writeAll(path(), older);
    KLDocTxt txt;
    ASSERT_TRUE(txt.createDocument(QUrl::fromLocalFile(path())).ok());
    txt.addText(QStringLiteral("new"), nullptr, QString());
    // Nothing is in place before the end.
    EXPECT_EQ(readAll(path()), older);
    ASSERT_TRUE(txt.finalizeDocument().ok());
    EXPECT_EQ(readAll(path()), "new ");
    // The file written beside the target is gone into it.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList { QStringLiteral("Liste.txt") });
}

TEST_F(KLDocTxtFile, ANewFileHasThePermissionsOfAnyNewFileOfItsFolder)
{
    // A file written beside the target first must not keep the owner-only
    // permissions of a temporary file.
    QFile plain(path("plain.txt"));
    // Serves as the reference: comparing with a file created the ordinary way avoids fixing a mode
    // that depends on the umask of whoever runs the test.
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    KLDocTxt txt;
    ASSERT_TRUE(txt.createDocument(QUrl::fromLocalFile(path())).ok());
    txt.addText(QStringLiteral("text"), nullptr, QString());
    ASSERT_TRUE(txt.finalizeDocument().ok());
    EXPECT_EQ(QFileInfo(path()).permissions(), plain.permissions());
}

TEST_F(KLDocTxtFile, FailuresAreAnswered)
{
    // A folder that does not exist: the file cannot be started.
    KLDocTxt missing;
    const QString nowhere = path("missing/Liste.txt");
    const KLResult<void> started = missing.createDocument(QUrl::fromLocalFile(nowhere));
    EXPECT_EQ(started.code(), KLErrorCode::PrintNotWritable);
    EXPECT_EQ(started.error().arguments, QStringList { nowhere });
    // After a failed start the back end can still be called: it answers a null part, accepts text,
    // and reports the failure again when finalised, with a different code.
    EXPECT_EQ(missing.getDocPart(QStringLiteral("main")), nullptr);
    missing.addText(QStringLiteral("nothing"), nullptr, QString());
    const KLResult<void> ended = missing.finalizeDocument();
    EXPECT_EQ(ended.code(), KLErrorCode::PrintPackageNotWritten);
    EXPECT_FALSE(QFile::exists(nowhere));

    // The folder goes while the file is written: the file cannot be put in place.
    const QString folder = path("gone");
    ASSERT_TRUE(QDir().mkpath(folder));
    KLDocTxt vanished;
    ASSERT_TRUE(vanished.createDocument(QUrl::fromLocalFile(folder + QStringLiteral("/Liste.csv"))).ok());
    vanished.addText(QStringLiteral("text"), nullptr, QString());
    // The folder is removed after a successful start and some text, so the failure can first show
    // when the document is finalised.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    const KLResult<void> lost = vanished.finalizeDocument();
    EXPECT_EQ(lost.code(), KLErrorCode::PrintPackageNotWritten);
    // This error carries the file name alone, whereas the failed start above carries the whole
    // path.
    EXPECT_EQ(lost.error().arguments, QStringList { QStringLiteral("Liste.csv") });
}

} // namespace
