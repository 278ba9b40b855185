// The family book's photo album.
#include "KLDocLivreRedigeFixture.h"

#include "support/KLMediaRecords.h"
#include "support/KLTestSupport.h"

namespace
{

// A book whose removals of rows and tables show in the recorded calls.
class KLDocLivreSonde : public KLDocLivreRedige
{
public:
    using KLDocLivreRedige::KLDocLivreRedige;
    // Null while the constructor runs; album() sets it afterwards, so removals before that leave
    // no trace in the calls.
    KLDocRecorder *recorder = nullptr;

protected:
    // Records the removal and does not pass it on to the base class. The calls that built the
    // removed element stay in the recording, which is why rows() has to filter removed rows
    // itself.
    void detachTarget(KLDocTarget target) override
    {
        // A null target is skipped, so the number of "detach" entries counts only removals of
        // something that exists.
        if (target && recorder)
            recorder->calls << QStringLiteral("detach(%1)").arg(recorder->nameOf(target));
    }
};

// Fixture that writes a book into the recorder, then rebuilds the album's tables from the text of
// the recorded calls. A test attaches pictures, gets a book from album(), runs contentDoc() on it
// and compares rows() or the raw calls.
class KLDocLivreAlbumTest : public KLDocLivreTest
{
protected:
    void SetUp() override
    {
        KLDocLivreTest::SetUp();
        pictures = root.filePath(QStringLiteral("pictures"));
        ASSERT_TRUE(QDir().mkpath(pictures));
        livre->setArrayListeBlocs({ bloc("couverture", false), bloc("ascendance", false), bloc("photos") });
    }
    // Attaches a new picture to the owner and returns the media id. The counter gives each picture
    // its own file: p1.png, p2.png and so on within one test.
    qint64 attach(qint64 owner, bool prive = false)
    {
        const qint64 id
            = klAttachMedia(doc(), owner, klPicture(pictures + QStringLiteral("/p%1.png").arg(++count)));
        // Privacy is set in a second step, on the record loaded by its id. A failed save is
        // reported but does not stop the test.
        if (prive) {
            KLMedia m(id, &doc());
            m.setPrive(true);
            EXPECT_TRUE(klShown(m.saveMedia()));
        }
        return id;
    }
    // Only prepares the book: nothing is written until the caller runs contentDoc(). modeAsc is
    // true for an album of ancestors, false for one of descendants.
    std::unique_ptr<KLDocLivreSonde> album(qint64 racine, bool modeAsc)
    {
        auto b = card<KLDocLivreSonde>(racine);
        b->recorder = recorder;
        b->setModeAsc(modeAsc);
        b->setProgress(&monitor);
        return b;
    }
    // Each row of the album: its cells as "label text" or "P" for a picture
    // cell, "-" for an empty one, "^" after a cell with a top border.
    QStringList rows() const
    {
        // Targets are known only by the names the recorder prints, such as "#12". The maps link
        // them upwards: paragraph to cell, cell to row, row to its index in table. Text or an
        // image naming a paragraph can thus be put in the right cell.
        QStringList out;
        QHash<QString, qsizetype> rowIndex;
        QHash<QString, QString> cellRow;
        QHash<QString, QString> paragraphCell;
        QHash<QString, QString> cellText;
        QHash<QString, bool> cellPicture;
        QStringList cells;
        // Group 1 is the table, group 3 the new row. The third argument is optional in the
        // pattern.
        static const QRegularExpression line(
            QStringLiteral("^addTblLineTo\\((#\\d+), (true|false)(?:, \\w+)?\\) -> (#\\d+)"));
        // Group 1 is the row, group 3 the top border flag, group 4 the new cell. A change in the
        // order of the recorded arguments must be followed here.
        static const QRegularExpression cell(QStringLiteral(
            "^addTblCellTo\\((#\\d+), (\\d+), \\d+, \\w+, \\w+, \\w+, (\\w+), \\w+\\) -> (#\\d+)"));
        static const QRegularExpression para(QStringLiteral("^addParagrapheTo\\((#\\d+),.* -> (#\\d+)"));
        // The text may hold escaped quotes, so the pattern steps over backslash pairs instead of
        // stopping at the first quote.
        static const QRegularExpression text(
            QStringLiteral("^addText\\(\"((?:[^\"\\\\]|\\\\.)*)\", (#\\d+)"));
        static const QRegularExpression image(QStringLiteral("^addImage\\(media \\d+, (#\\d+)"));
        QList<QStringList> table;
        // One pass is enough because a parent is recorded before what goes into it. A call whose
        // parent is not in the maps, such as a paragraph outside a table cell, is ignored.
        for (const QString &call : recorder->calls) {
            if (auto m = line.match(call); m.hasMatch()) {
                // The size is read before the append, so it is the index of the row about to be
                // added.
                rowIndex[m.captured(3)] = table.size();
                table.append(QStringList());
            } else if (auto m = cell.match(call); m.hasMatch() && rowIndex.contains(m.captured(1))) {
                cellRow[m.captured(4)] = m.captured(1);
                cells << m.captured(4);
                // The border mark is kept in front while text is being appended, and moved to the
                // end in the last pass: "^" plus "Title" comes out as "Title^".
                cellText[m.captured(4)] = m.captured(3) == u"true" ? QStringLiteral("^") : QString();
            } else if (auto m = para.match(call); m.hasMatch() && cellRow.contains(m.captured(1))) {
                paragraphCell[m.captured(2)] = m.captured(1);
            } else if (auto m = text.match(call); m.hasMatch() && paragraphCell.contains(m.captured(2))) {
                const QString c = paragraphCell.value(m.captured(2));
                // A picture cell reads "P" or "P^" whatever text surrounds it: text before the
                // image is overwritten below, text after it is dropped here.
                if (!cellPicture.value(c))
                    cellText[c] += unquoted(m.captured(1));
            } else if (auto m = image.match(call); m.hasMatch() && paragraphCell.contains(m.captured(1))) {
                const QString c = paragraphCell.value(m.captured(1));
                cellPicture[c] = true;
                cellText[c]
                    = (cellText.value(c).startsWith(u'^') ? QStringLiteral("P^") : QStringLiteral("P"));
            } else if (call.startsWith(u"detach(")) {
                // Skips the seven characters of "detach(" and drops the closing parenthesis:
                // "detach(#12)" gives "#12".
                const QString target = call.mid(7).chopped(1);
                // Only a row detached by itself is marked. When a whole table is detached its name
                // is not in rowIndex, so its rows still appear in the result.
                if (rowIndex.contains(target))
                    table[rowIndex.value(target)] << QStringLiteral("(removed)");
            }
        }
        // The list keeps the order in which cells were created, which the hashes do not; the
        // columns depend on it.
        for (const QString &c : cells) {
            QString t = cellText.value(c);
            // The mark is taken off before trimming and the test for emptiness, so an empty cell
            // with a border gives "-^".
            if (!cellPicture.value(c)) {
                const bool border = t.startsWith(u'^');
                t = t.mid(border ? 1 : 0).trimmed();
                if (t.isEmpty())
                    t = QStringLiteral("-");
                if (border)
                    t += u'^';
            }
            table[rowIndex.value(cellRow.value(c))] << t;
        }
        for (const QStringList &r : table)
            if (!r.contains(QStringLiteral("(removed)")))
                out << r.join(QStringLiteral(" | "));
        return out;
    }
    QString pictures;
    int count = 0;
};

} // namespace

TEST_F(KLDocLivreAlbumTest, AscendanceRowsTwoPicturesEachPrivateLeftOutAndTheChildrenRow)
{
    livre->setArrayListeBlocs({ bloc("couverture", false), bloc("ascendance", false), bloc("photos") });
    const qint64 pere = newPerson(QStringLiteral("Paul"), 'm');
    const qint64 mere = newPerson(QStringLiteral("Rose"), 'f');
    const qint64 parents = newUnion(pere, mere);
    const qint64 racine = child(QStringLiteral("Rene"), 'm', parents);
    for (int i = 0; i < 3; ++i)
        attach(racine);
    attach(pere, true);
    attach(mere);

    auto b = album(racine, true);
    b->contentDoc();
    const KLIndividu rene(racine, &doc());
    const KLIndividu rose(mere, &doc());
    // The name comes from the book's own method, so the test checks the numbering and not the
    // wording of names. Numbers belong to the place in the tree: the mother stays 3 although the
    // father, 2, has no row.
    const QString nomRene = QStringLiteral("1 - ") + b->strRedacNomPrenoms(rene);
    const QStringList got = rows();
    // Stops here if rows are missing, since the indexed reads below would go out of range. The
    // exact count is checked after the contents.
    ASSERT_GE(got.size(), 6) << str(got.join(u'\n'));
    // Header cells carry a top border.
    EXPECT_EQ(got.at(0), docText("KLLOC_DOC_GEN_X").arg(1) + "^");
    // Three pictures: two rows, the second completed by an empty cell.
    EXPECT_TRUE(got.at(1).startsWith(nomRene)) << str(got.at(1));
    // Checking the start and the end leaves free whatever the label holds after the name.
    EXPECT_TRUE(got.at(1).endsWith(QStringLiteral(" | P | P")));
    EXPECT_EQ(got.at(2), QStringLiteral("- | P | -"));
    EXPECT_EQ(got.at(3), docText("KLLOC_DOC_GEN_X").arg(2) + "^");
    // The father's only picture is private: no row. The mother's row follows.
    EXPECT_TRUE(got.at(4).startsWith(QStringLiteral("3 - ") + b->strRedacNomPrenoms(rose))) << str(got.at(4));
    EXPECT_TRUE(got.at(4).endsWith(QStringLiteral(" | P | -")));
    // The couple's children, named after the couple once a row was kept: first names.
    EXPECT_TRUE(got.at(5).startsWith(
        docText("KLLOC_DOC_ENFANTS_ALBUM").arg(QStringLiteral("Paul"), QStringLiteral("Rose"))))
        << str(got.at(5));
    // Rene is the only child and has three pictures, yet this row shows just one.
    EXPECT_TRUE(got.at(5).endsWith(QStringLiteral(" | P | -")));
    EXPECT_EQ(got.size(), 6);
    // The album's picture: 35 % of the text width.
    const QStringList images = recorder->callsOf(QStringLiteral("addImage"));
    ASSERT_FALSE(images.isEmpty());
    // The width is compared as text, so it must be formatted with the same ten significant digits
    // as in the recorded call.
    EXPECT_TRUE(images.first().contains(
        QStringLiteral(", 0, %1, false)").arg(QString::number(b->taillePhotoAlbum(), 'g', 10))));
}

TEST_F(KLDocLivreAlbumTest, AGenerationWithoutPicturesLeavesNoTable)
{
    const qint64 parents
        = newUnion(newPerson(QStringLiteral("Paul"), 'm'), newPerson(QStringLiteral("Rose"), 'f'));
    const qint64 racine = child(QStringLiteral("Rene"), 'm', parents);
    auto b = album(racine, true);
    b->contentDoc();
    // Both tables are taken out: no rows besides their headers (the
    // couple's children row, without a picture, went first); and an album
    // without a picture goes with its title: no section is closed for it.
    const QStringList tables = recorder->callsOf(QStringLiteral("addTableTo"));
    ASSERT_EQ(tables.size(), 2);
    const QStringList detached = recorder->callsOf(QStringLiteral("detach"));
    for (const QString &t : tables)
        EXPECT_TRUE(
            detached.contains(QStringLiteral("detach(%1)").arg(t.section(QStringLiteral("-> "), -1))));
    // Two tables, the children row, and two more for the album's title and its spacing.
    EXPECT_EQ(detached.size(), 5);
    EXPECT_LINES(sections(),
        (QStringList { "open hdrPhotos, footer1", "open hdrVide, ftrVide", "close 1, 0, true, bottom, false" }));
}

TEST_F(KLDocLivreAlbumTest, DescendanceBranchTablesAndTheLastShortOneRemoved)
{
    livre->setTypeFiche(5);
    livre->setArrayListeBlocs({ bloc("couverture", false), bloc("descendance", false), bloc("photos") });
    const qint64 racine = newPerson(QStringLiteral("Rene"), 'm');
    const qint64 u = newUnion(racine, newPerson(QStringLiteral("Rose"), 'f'));
    attach(racine);
    QList<qint64> tetes;
    // Each child of the root heads a branch that goes down two more generations, Kim then Leo.
    // Only the root and the two heads get a picture, so each branch has a single row to show.
    for (const char *p : { "Albert", "Cyril" }) {
        const qint64 h = child(QString::fromLatin1(p), 'm', u);
        const qint64 k
            = child(QStringLiteral("Kim"), 'm', newUnion(h, newPerson(QStringLiteral("Eve"), 'f')));
        child(QStringLiteral("Leo"), 'm', newUnion(k, newPerson(QStringLiteral("Lea"), 'f')));
        tetes << h;
    }
    attach(tetes.at(0));
    attach(tetes.at(1));
    auto b = album(racine, false);
    b->contentDoc();
    const QStringList got = rows();
    // The main table (the root's row), then one table per branch under its title;
    // the last, with its title and one row, outside the main branch, goes.
    ASSERT_EQ(got.size(), 5) << str(got.join(u'\n'));
    EXPECT_TRUE(got.at(0).startsWith(QStringLiteral("I - "))) << str(got.at(0));
    EXPECT_EQ(got.at(1), docText("KLLOC_DOC_BRANCHE_AINEE") + "^");
    EXPECT_TRUE(got.at(2).startsWith(QStringLiteral("II - "))) << str(got.at(2));
    // This title and the row after it belong to the third table, the one detached as a whole;
    // rows() still lists them.
    EXPECT_EQ(got.at(3), docText("KLLOC_DOC_BRANCHE_CADETTE") + "^");
    EXPECT_TRUE(got.at(4).startsWith(QStringLiteral("II - "))) << str(got.at(4));
    const QStringList tables = recorder->callsOf(QStringLiteral("addTableTo"));
    ASSERT_EQ(tables.size(), 3);
    // The full list is compared: nothing else may be removed, neither the first two tables nor the
    // album's title.
    EXPECT_LINES(recorder->callsOf(QStringLiteral("detach")),
        (QStringList { QStringLiteral("detach(%1)").arg(tables.at(2).section(QStringLiteral("-> "), -1)) }));
}

TEST_F(KLDocLivreAlbumTest, ADescendanceWithoutPicturesWritesNoAlbumAndNoBranchHeading)
{
    livre->setTypeFiche(5);
    livre->setArrayListeBlocs({ bloc("couverture", false), bloc("descendance", false), bloc("photos") });
    const qint64 racine = newPerson(QStringLiteral("Rene"), 'm');
    const qint64 u = newUnion(racine, newPerson(QStringLiteral("Rose"), 'f'));
    for (const char *p : { "Albert", "Cyril" }) {
        const qint64 h = child(QString::fromLatin1(p), 'm', u);
        const qint64 k
            = child(QStringLiteral("Kim"), 'm', newUnion(h, newPerson(QStringLiteral("Eve"), 'f')));
        child(QStringLiteral("Leo"), 'm', newUnion(k, newPerson(QStringLiteral("Lea"), 'f')));
    }
    for (const char *langue : { "en", "fr" }) {
        SCOPED_TRACE(langue);
        // Declared before the book, so it outlives it and covers both the writing and the checks.
        KLScopedLanguage scoped(QString::fromLatin1(langue));
        auto b = album(racine, false);
        b->contentDoc();
        // Every table and the album's title and spacing are taken out again.
        const QStringList tables = recorder->callsOf(QStringLiteral("addTableTo"));
        const QStringList detached = recorder->callsOf(QStringLiteral("detach"));
        for (const QString &t : tables)
            EXPECT_TRUE(
                detached.contains(QStringLiteral("detach(%1)").arg(t.section(QStringLiteral("-> "), -1))));
        // The number of tables is left open; the two extra removals are the title and the spacing.
        // The count is for one book, so each language needs a recording of its own.
        EXPECT_EQ(detached.size(), tables.size() + 2);
        EXPECT_LINES(sections(),
            (QStringList { "open hdrPhotos, footer1", "open hdrVide, ftrVide", "close 1, 0, true, bottom, false" }));
    }
}
