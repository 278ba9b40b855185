// The couple detail card written to the recording back end from a small
// family file: the couple, parents, children and other-unions blocks, the
// chronology with the spouses' ages, the notes and the photo grid, and the
// shipped models of the card.
#include "KLDocFicheIndiCoupleFixture.h"

#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheCoupleDetail.h"

#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLSource.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXml.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNoeud.h"
#include "KLModelesFichesIntegres.h"

#include <QHash>

namespace
{

constexpr qint64 kNaissance = KLEvenement::kNaissance;
constexpr qint64 kDeces = KLEvenement::kDeces;
constexpr qint64 kInhumation = KLEvenement::kInhumation;
constexpr qint64 kMariage = KLEvenement::kMariageCivil;
// The tests use this type for an event that counts as minor: the same family gives one more
// chronology row, and one more picture in the photo grid, once setEventsMineurs is on.
constexpr qint64 kMineurUnion = 54;

// One table of the card as recorded: for each row its cells' settings
// ("width, span, header, contrasted, left border, top border, centred")
// and its cells' texts marked as markedRows marks them.
struct Table {
    // The text between the square brackets of the recorded addTableTo call, so two equal halves
    // read "50, 50".
    QString columns;
    // The outer index is the row and the inner one the cell. It runs in step with texts, so
    // cells[2] and texts[2] describe the same row, and row 0 is the heading in the tables checked
    // here.
    QList<QStringList> cells;
    QList<QStringList> texts;
};

// The card with its record loading in reach.
class CoupleCard : public KLDocFicheCoupleDetail
{
public:
    using KLDocFicheCoupleDetail::KLDocFicheCoupleDetail;
    using KLDocFicheCoupleDetail::loadMainRecords;
};

// A test saves its family in doc() through the helpers, sets options on the shared modele, calls
// run() and then reads the result back from the recorder with tables() or table(). Options and
// records stay in place between two runs of one test, so a later run builds on what the earlier
// steps left.
class KLDocFicheCoupleDetailTest : public KLDocFicheTest
{
protected:
    // The base set-up comes first because modele and root, both used right after it, belong to the
    // base fixture. Type 6 and category 1 are the values that the shipped models of this card
    // carry, as the last test checks.
    void SetUp() override
    {
        KLDocFicheTest::SetUp();
        modele->setTypeFiche(6);
        modele->setCatFiche(1);
        pictures = root.filePath(QStringLiteral("pictures"));
        ASSERT_TRUE(QDir().mkpath(pictures));
    }

    // The blocks of those codes, in that order, for the union.
    KLDocFicheCoupleDetail &run(const QStringList &codes, qint64 unionID, int format = 0)
    {
        // The order of the codes matters, since the couple block loads the spouses that later
        // blocks need. Several tests pass the same codes in another order to see what goes
        // missing. Blocks are added as active, under one dummy title.
        QList<KLModeleFicheBloc> blocs;
        for (const QString &code : codes)
            blocs << KLModeleFicheBloc { code, true, QStringLiteral("KLLOC_DOC_BLOC_X") };
        modele->setArrayListeBlocs(blocs);
        // The previous card is destroyed here, so a reference returned by an earlier run() no
        // longer holds. Tests count tables and pictures after a second run as those of that run
        // alone, which relies on card() starting a new recording.
        couple = card<KLDocFicheCoupleDetail>(0, format);
        couple->setIdUnion(unionID);
        couple->contentDoc();
        return *couple;
    }

    // The recorded tables, in order.
    QList<Table> tables() const
    {
        // The first capture is the column list and the second the number given to the new table.
        // "addTableTo(#1, [50, 50], ... -> #2" yields "50, 50" and "#2", and rows then name "#2"
        // as their parent.
        static const QRegularExpression tableRe(
            QStringLiteral("^addTableTo\\(#\\d+, \\[([^\\]]*)\\], .* -> (#\\d+)$"));
        static const QRegularExpression lineRe(QStringLiteral("^addTblLineTo\\((#\\d+), .* -> (#\\d+)$"));
        // The parent has to be a numbered node. Cells of the text output are recorded with a null
        // parent, so they do not match and have to be checked on the raw calls. The greedy second
        // capture keeps the whole settings string, which cellArgs() rebuilds for comparison.
        static const QRegularExpression cellRe(QStringLiteral("^addTblCellTo\\((#\\d+), (.*)\\) -> #\\d+$"));
        QList<Table> out;
        // Both maps hold positions in out, not pointers, because appending a table may move the
        // elements of the list.
        QHash<QString, qsizetype> tableOf;
        QHash<QString, QPair<qsizetype, qsizetype>> rowOf;
        for (const QString &call : recorder->calls) {
            if (const auto m = tableRe.match(call); m.hasMatch()) {
                tableOf[m.captured(2)] = out.size();
                // The position is stored just before the append, so it is the index the new table
                // is about to get. Its rows and cells are filled in as later calls name it as
                // their parent.
                out.append({ m.captured(1), {}, {} });
            } else if (const auto m = lineRe.match(call); m.hasMatch() && tableOf.contains(m.captured(1))) {
                // The row index is read before the row is appended, in the same way. A row whose
                // parent is not a known table is skipped by the condition above.
                Table &t = out[tableOf.value(m.captured(1))];
                rowOf[m.captured(2)] = { tableOf.value(m.captured(1)), t.cells.size() };
                t.cells.append(QStringList());
            } else if (const auto m = cellRe.match(call); m.hasMatch() && rowOf.contains(m.captured(1))) {
                const auto [table, row] = rowOf.value(m.captured(1));
                out[table].cells[row] << m.captured(2);
            }
        }
        // markedRows gives the rows of the whole recording as one flat list, which is cut up by
        // the row counts: with tables of 3 and 2 rows, the first takes rows 0 to 2 and the second
        // rows 3 and 4. This holds as long as the rows of one table are recorded before those of
        // the next.
        const QList<QStringList> texts = markedRows(*recorder);
        qsizetype next = 0;
        for (Table &t : out) {
            t.texts = texts.mid(next, t.cells.size());
            next += t.cells.size();
        }
        return out;
    }
    // The table whose heading is that text.
    Table table(const QString &heading) const
    {
        // The heading is looked for in the first cell of the first row, and value(0) gives an
        // empty string when that row has no cell. Searching by heading spares a test from knowing
        // how many tables come before.
        for (const Table &t : tables())
            if (!t.texts.isEmpty() && t.texts.first().value(0).contains(heading))
                return t;
        // With no match the caller gets a table without rows, so a size assertion has to come
        // before any indexing with square brackets.
        return {};
    }
    static QString lines(const QList<QStringList> &rows)
    {
        // Cells are separated by " || " and rows by line ends. The result goes into failure
        // messages, where it shows the whole table when a row count is wrong.
        QStringList out;
        for (const QStringList &row : rows)
            out << row.join(QStringLiteral(" || "));
        return out.join(u'\n');
    }

    qint64 person(const QString &prenoms, qint64 sexe, qint64 pere = 0, qint64 mere = 0)
    {
        // A parent of 0 means none. newPerson takes the father directly, while the mother is set
        // through the callback that receives the record. The sex is a character code such as 'm',
        // widened to qint64.
        return newPerson(prenoms, sexe, pere, [mere](KLIndividu &p) { p.setCodeMere(mere); });
    }
    qint64 picture(qint64 owner, bool prive = false)
    {
        // The counter goes up before use and is shared with textMedia, so a picture and a text
        // file made in turn are p1.png and t2.txt. No two media of a test share a path.
        const qint64 id
            = klAttachMedia(doc(), owner, klPicture(pictures + QStringLiteral("/p%1.png").arg(++n)));
        // The private flag is set on the record after it has been attached, by loading it again
        // and saving it. EXPECT is used because the fatal ASSERT macros cannot appear in a
        // function that returns a value.
        if (prive) {
            KLMedia m(id, &doc());
            m.setPrive(true);
            EXPECT_TRUE(klShown(m.saveMedia()));
        }
        return id;
    }
    qint64 textMedia(qint64 owner)
    {
        // The medium is attached like a picture but its file holds plain text, which gives the
        // tests an owner that has a medium and still nothing to print.
        const QString path = pictures + QStringLiteral("/t%1.txt").arg(++n);
        writeFile(path, "not a picture");
        return klAttachMedia(doc(), owner, path);
    }
    void noteOf(qint64 owner, qint64 type, const QString &text, bool privee = false)
    {
        // The type has to suit the owner: the tests pair the individual type with a person, the
        // union type with a union and the event type with an event.
        KLNote note(&doc(), type);
        note.setCodeProprietaire(owner);
        note.setNote(text);
        note.setNotePrivee(privee);
        EXPECT_TRUE(note.saveNote().ok());
    }
    qint64 source(const QString &titre, bool privee)
    {
        // The returned id is what cite() expects as its second argument. A source saved without a
        // citation leaves the event's text unchanged, which one test uses to read a default label.
        KLSource s(&doc());
        s.setTitre(titre);
        s.setSourcePrivee(privee);
        EXPECT_TRUE(s.saveSource().ok());
        return s.codeID();
    }
    void cite(qint64 event, qint64 src)
    {
        // The link joins an event to a source by their ids. Both must already be saved, and the
        // expected text lists the sources in the order in which they were cited.
        KLLienSource l(&doc());
        l.setXrefProprietaire(event);
        l.setXrefSource(src);
        EXPECT_TRUE(l.saveLienSource().ok());
    }
    // Names are read from the saved record with the application's own formatting, so the expected
    // headings follow it instead of repeating its rules.
    QString nom1Prenom(qint64 id) { return KLIndividu(id, &doc()).strNom1PrenomSmall(); }
    QString prenom(qint64 id) { return KLIndividu(id, &doc()).strPrenomUsuel(); }

    QString pictures;
    // Owned here and replaced by each run(), it stays alive after the run so that a test can look
    // at the spouses the card loaded.
    std::unique_ptr<KLDocFicheCoupleDetail> couple;
    // Number of the last media file written, shared by picture() and textMedia().
    int n = 0;
};

// Cell settings, as the recorder writes them.
QString cellArgs(double width, int span, bool contraste, bool gauche, bool haut)
{
    // cellArgs(50, 1, false, true, true) gives "50, 1, false, false, true, true, false". The
    // header and centred settings are fixed to false, so heading rows, recorded with a true
    // header, cannot be compared with this and are checked by their prefix instead.
    return QStringLiteral("%1, %2, false, %3, %4, %5, false")
        .arg(width)
        .arg(span)
        .arg(contraste ? "true" : "false", gauche ? "true" : "false", haut ? "true" : "false");
}

// The size of a recorded picture written at that position; -1 for another position.
double imageSize(const QString &call, int position)
{
    static const QRegularExpression re(
        QStringLiteral("^addImage\\(media \\d+, #\\d+, (\\d+), ([0-9.]+), false\\)"));
    // The position is part of the result: a picture of the right size written at another position
    // gives -1 and fails the comparison with the expected size, as does a call of another shape.
    const QRegularExpressionMatch m = re.match(call);
    return m.hasMatch() && m.captured(1).toInt() == position ? m.captured(2).toDouble() : -1;
}

// --- Couple ----------------------------------------------------------------------------------

TEST_F(KLDocFicheCoupleDetailTest, AUnionOfOneParentPrintsTheMissingSpouseFromAnEmptyPerson)
{
    // The card's union has a wife and no husband. Her father is known and her mother is not, and a
    // second union with another husband gives the other-unions block something to show on her
    // side.
    const qint64 louis = person(QStringLiteral("Louis"), 'm');
    const qint64 marie = person(QStringLiteral("Marie"), 'f', louis);
    const qint64 seule = newUnion(0, marie);
    person(QStringLiteral("Luc"), 'm', 0, marie);
    const qint64 paul = person(QStringLiteral("Paul"), 'm');
    newUnion(paul, marie);
    run({ "couple", "parents", "conjoints_enfants" }, seule);
    // The missing husband is an empty person with id 0 and not a null pointer, which lets the
    // blocks print his half without a special case.
    ASSERT_NE(couple->epoux(), nullptr);
    EXPECT_EQ(couple->epoux()->codeID(), 0);
    EXPECT_EQ(couple->epouse()->codeID(), marie);

    // One table for each of the three blocks, in the order they were asked for, so the indexes 0,
    // 1 and 2 below stand for couple, parents and other unions.
    const QList<Table> all = tables();
    ASSERT_EQ(all.size(), 3);
    // The husband's cells on the left without a border, the wife's with one.
    EXPECT_EQ(all[0].columns, QStringLiteral("50, 50"));
    EXPECT_LINES(all[0].cells.value(1),
        QStringList({ cellArgs(50, 1, false, false, true), cellArgs(50, 1, false, true, true) }));
    EXPECT_LINES(all[0].cells.value(2),
        QStringList({ cellArgs(50, 1, false, false, false), cellArgs(50, 1, false, true, false) }));

    // Both parents of the missing husband unknown.
    const QStringList parents = all[1].texts.value(1);
    EXPECT_TEXT(parents.value(0),
        QStringLiteral("*%1*_%2_ | *%3*_%4_")
            .arg(ui("KLLOC_PERE_CAP"), docText("KLLOC_DOC_INCONNU"), ui("KLLOC_MERE_CAP"),
                docText("KLLOC_DOC_INCONNUE")));
    // The wife's half mixes a known father with an unknown mother, and the label for an unknown
    // mother is a separate text from the one for a father.
    EXPECT_TRUE(parents.value(1).contains(QStringLiteral("Louis"))) << str(parents.value(1));
    EXPECT_TRUE(parents.value(1).contains(docText("KLLOC_DOC_INCONNUE"))) << str(parents.value(1));

    // The husband has no union: his half says so with an empty first name.
    EXPECT_LINES(all[2].cells.value(1),
        QStringList({ cellArgs(50, 2, false, false, true), cellArgs(40, 1, false, true, true),
            cellArgs(10, 1, false, false, true) }));
    EXPECT_TEXT(all[2].texts.value(1).value(0),
        u'_' + docText("KLLOC_DOC_AUCUN_AUTRE_CONJOINT").arg(QString()) + u'_');
    EXPECT_TRUE(all[2].texts.value(1).value(1).contains(QStringLiteral("Paul")));
}

TEST_F(KLDocFicheCoupleDetailTest, OnePrintablePictureGivesBothSpousesAPictureColumn)
{
    // What is attached to a spouse: nothing, a picture, a picture marked private, or a text file
    // that cannot be printed.
    enum Picture { None, Printable, Private, Unprintable };
    struct Case {
        const char *name;
        bool withImages;
        bool donneesPrivees;
        Picture mari, femme;
        // Whether the table is expected to have the four columns with room for pictures. It does
        // not tell how many pictures are written, since one is enough to give both spouses the
        // column.
        bool photoMode;
        int images;
    };
    const Case cases[] = {
        { "no picture", true, false, None, None, false, 0 },
        { "the husband's", true, false, Printable, None, true, 1 },
        { "the wife's", true, false, None, Printable, true, 1 },
        { "both", true, false, Printable, Printable, true, 2 },
        { "pictures off", false, false, Printable, Printable, false, 0 },
        { "a private one", true, false, Private, None, false, 0 },
        { "a private one printed", true, true, Private, None, true, 1 },
        { "a text file", true, false, Unprintable, None, false, 0 },
        { "a text file beside a picture", true, false, Unprintable, Printable, true, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        modele->setWithImages(c.withImages);
        modele->setDonneesPrivees(c.donneesPrivees);
        // New people are made for each case, so media attached in one case cannot show up in the
        // next. Just the model's options carry over, and both are set again at the top of the
        // loop.
        const auto spouse = [&](const QString &prenoms, qint64 sexe, Picture p) {
            const qint64 id = person(prenoms, sexe);
            if (p == Printable || p == Private)
                picture(id, p == Private);
            else if (p == Unprintable)
                textMedia(id);
            return id;
        };
        // C++ leaves open which of the two spouse() calls runs first, so the ids may come in
        // either order. The checks below look at layout and counts and do not depend on it.
        const qint64 u = newUnion(
            spouse(QStringLiteral("Jean"), 'm', c.mari), spouse(QStringLiteral("Marie"), 'f', c.femme));
        run({ "couple" }, u);
        const Table t = tables().value(0);
        // The picture column is taken out of each spouse's half: 35 + 15 is the same 50 that the
        // half has without pictures, so the border between the spouses stays in the middle.
        EXPECT_EQ(t.columns, c.photoMode ? QStringLiteral("35, 15, 35, 15") : QStringLiteral("50, 50"));
        EXPECT_TRUE(
            t.cells.value(0).value(0).startsWith(QStringLiteral("100, %1, true").arg(c.photoMode ? 4 : 2)));
        const QStringList infos = c.photoMode
            ? QStringList { cellArgs(35, 1, false, false, true), cellArgs(15, 1, false, false, true),
                  cellArgs(35, 1, false, true, true), cellArgs(15, 1, false, false, true) }
            : QStringList { cellArgs(50, 1, false, false, true), cellArgs(50, 1, false, true, true) };
        EXPECT_LINES(t.cells.value(1), infos);
        // The events row has no picture cell. With pictures on, the spouse's cell therefore spans
        // the 35 and 15 columns to keep its width of 50.
        const int span = c.photoMode ? 2 : 1;
        EXPECT_LINES(t.cells.value(2),
            QStringList({ cellArgs(50, span, false, false, false), cellArgs(50, span, false, true, false) }));
        // The size is checked against the page width of 595 less both margins. A picture recorded
        // at another position than 2 yields -1 from imageSize and fails too.
        const QStringList images = recorder->callsOf(QStringLiteral("addImage"));
        EXPECT_EQ(images.size(), c.images);
        // At 14 % of the usable width, in the second paragraph form.
        for (const QString &image : images)
            EXPECT_NEAR(imageSize(image, 2), 0.14 * (595 - 2 * uniteLocaleEnPoints(1.5)), 1e-6) << str(image);
    }
}

TEST_F(KLDocFicheCoupleDetailTest, TheHeadingTheInformationAndTheEventsOfEachSpouse)
{
    // Both options add text to the cells checked below: the status line under the names in the
    // heading, and the occupation among the husband's details.
    modele->setWithStatutUnion(true);
    modele->setWithProfession(true);
    const qint64 jean = newPerson(
        QStringLiteral("Jean"), 'm', 0, [](KLIndividu &p) { p.setProfession(QStringLiteral("Tailleur")); });
    const qint64 marie = person(QStringLiteral("Marie"), 'f');
    // A birth without date or place, and a private birth with no death.
    newEvent(jean, kNaissance, QString());
    newEvent(jean, kDeces, QStringLiteral("1 JAN 1900"));
    newEvent(marie, kNaissance, QStringLiteral("1 JAN 1855"), true);
    const qint64 u = newUnion(jean, marie);
    run({ "couple" }, u);
    const Table t = tables().value(0);
    // The union is loaded again to build the expected heading from its own names and type, so the
    // test pins how the two are put together and not their wording.
    const KLUnion loaded(u, &doc());
    EXPECT_TEXT(t.texts.value(0).value(0),
        QStringLiteral("*%1* | %2")
            .arg(loaded.strNomsPrenoms(),
                ui("KL_LOC_TYPE_STATUT_2PTS") + u' ' + KLUnion::strAdjForTypeUnion(loaded.typeUnion())));
    // The pairs of underscores with nothing between them are empty runs, so the occupation stands
    // between two empty paragraphs at the end of the cell.
    EXPECT_TRUE(t.texts.value(1).value(0).endsWith(QStringLiteral(" | __ | _Tailleur_ | __")))
        << str(t.texts.value(1).value(0));
    // The birth's line holds a single blank; the wife's cell is empty.
    const QString format = docText("KLLOC_DOC_FORMAT_EVT");
    // An event without date or place still gets its line, with a blank in place of the details,
    // whereas the wife's private birth is left out altogether. The trailing blank after the
    // death's date is part of the expected text.
    EXPECT_LINES(t.texts.value(2),
        QStringList({ format.arg(QStringLiteral("Birth"), QStringLiteral(" ")) + QStringLiteral(" | ")
                + format.arg(QStringLiteral("Death"), QStringLiteral("January 1, 1900 ")),
            QString() }));
    // The wife's cell holds one empty paragraph with the events' tab stops.
    EXPECT_EQ(
        starting(QStringLiteral("addParagrapheTo(")).filter(QStringLiteral(", 0, false, 2, invalid)")).size(),
        3);
    // Nothing but the privacy option changes between the two runs, so the appearance of 1855 shows
    // that the option alone held the birth back.
    modele->setDonneesPrivees(true);
    run({ "couple" }, u);
    EXPECT_TRUE(tables().value(0).texts.value(2).value(1).contains(QStringLiteral("1855")));
}

// --- Parents and children --------------------------------------------------------------------

TEST_F(KLDocFicheCoupleDetailTest, TheParentsBlockNeedsAParentAndTheSpousesLoadedFirst)
{
    // With this on, the parents table gets a third row with a filiation sentence for each spouse.
    // Without a known parent on either side the table is still left out.
    modele->setWithFiliation(true);
    const qint64 jean = person(QStringLiteral("Jean"), 'm');
    const qint64 marie = person(QStringLiteral("Marie"), 'f');
    const qint64 u = newUnion(jean, marie);
    run({ "couple", "parents" }, u);
    EXPECT_EQ(tables().size(), 1) << "no parent, no table";

    const qint64 anne = person(QStringLiteral("Anne"), 'f');
    // The mother is added to the saved person between two runs, so the same union goes from no
    // known parent to one.
    KLIndividu femme(marie, &doc());
    femme.setCodeMere(anne);
    ASSERT_TRUE(femme.saveIndividu().ok());
    // The spouses are loaded by the couple block: listed before it, the
    // blocks that need them write nothing.
    run({ "parents", "conjoints_enfants", "couple" }, u);
    EXPECT_EQ(tables().size(), 1);
    EXPECT_TRUE(tables().value(0).columns.startsWith(QStringLiteral("50")));
    // The raw count is checked as well, because tables() sees just the calls that fit its pattern
    // and would miss a table recorded in another form.
    EXPECT_EQ(recorder->callsOf(QStringLiteral("addTableTo")).size(), 1);

    run({ "couple", "parents" }, u);
    const Table t = tables().value(1);
    EXPECT_EQ(t.columns, QStringLiteral("50, 50"));
    // The three rows are the heading, the parents and the filiation sentences. One known parent is
    // enough for the table, and the husband's half then prints both of his as unknown.
    ASSERT_EQ(t.texts.size(), 3);
    EXPECT_TEXT(t.texts[1].value(0),
        QStringLiteral("*%1*_%2_ | *%3*_%4_")
            .arg(ui("KLLOC_PERE_CAP"), docText("KLLOC_DOC_INCONNU"), ui("KLLOC_MERE_CAP"),
                docText("KLLOC_DOC_INCONNUE")));
    EXPECT_TRUE(t.texts[1].value(1).contains(QStringLiteral("Anne")));
    EXPECT_LINES(
        t.cells[2], QStringList({ cellArgs(50, 1, false, false, true), cellArgs(50, 1, false, true, true) }));
    EXPECT_TEXT(t.texts[2].value(1), KLIndividu(marie, &doc()).strFiliationWithPlaceFratrie(true));
}

TEST_F(KLDocFicheCoupleDetailTest, TheChildrenAreNumberedInOneCell)
{
    const qint64 jean = person(QStringLiteral("Jean"), 'm');
    const qint64 marie = person(QStringLiteral("Marie"), 'f');
    const qint64 u = newUnion(jean, marie);
    // The children block is run without the couple block, so it works from the union alone and
    // needs no loaded spouses.
    run({ "enfants" }, u);
    EXPECT_TRUE(recorder->callsOf(QStringLiteral("addTableTo")).isEmpty());
    person(QStringLiteral("Luc"), 'm', jean, marie);
    person(QStringLiteral("Léa"), 'f', jean, marie);
    run({ "enfants" }, u);
    const Table t = tables().value(0);
    EXPECT_EQ(t.columns, QStringLiteral("100"));
    // Two rows for two children: the heading, then one cell that holds them both. The count of
    // numbered paragraphs below is what tells the children apart.
    ASSERT_EQ(t.texts.size(), 2);
    EXPECT_TRUE(t.texts[1].value(0).contains(QStringLiteral("Luc"))
        && t.texts[1].value(0).contains(QStringLiteral("Léa")));
    EXPECT_EQ(
        starting(QStringLiteral("addParagrapheTo(")).filter(QStringLiteral("\"left\", true, 2,")).size(), 2);
}

// --- Other unions ----------------------------------------------------------------------------

TEST_F(KLDocFicheCoupleDetailTest, AHusbandWithThreeUnionsAndAWifeWithOneGiveTwoRows)
{
    // The husband's unions are the card's own, dated 1880, one from 1870 and one from 1890. The
    // card's own is left out of the block, which leaves two rows on his side against none on the
    // wife's.
    const qint64 jean = person(QStringLiteral("Jean"), 'm');
    const qint64 marie = person(QStringLiteral("Marie"), 'f');
    const qint64 anne = person(QStringLiteral("Anne"), 'f');
    const qint64 rose = person(QStringLiteral("Rose"), 'f');
    const qint64 u = newUnion(jean, marie);
    newEvent(u, kMariage, QStringLiteral("1880"));
    newEvent(newUnion(jean, anne), kMariage, QStringLiteral("1870"));
    const qint64 troisieme = newUnion(jean, rose);
    newEvent(troisieme, kMariage, QStringLiteral("1890"), true);
    person(QStringLiteral("Paul"), 'm', jean, rose);
    // The complete border changes one thing here, the top border of the second row. The first row
    // under the heading has its top border in both passes.
    for (bool complete : { false, true }) {
        SCOPED_TRACE(complete);
        modele->setBordureComplete(complete);
        run({ "couple", "conjoints_enfants" }, u);
        const Table t = tables().value(1);
        EXPECT_EQ(t.columns, QStringLiteral("40, 10, 40, 10"));
        ASSERT_EQ(t.cells.size(), 3);
        EXPECT_LINES(t.cells[1],
            QStringList({ cellArgs(40, 1, false, false, true), cellArgs(10, 1, false, false, true),
                cellArgs(50, 2, false, true, true) }));
        EXPECT_LINES(t.cells[2],
            QStringList({ cellArgs(40, 1, false, false, complete), cellArgs(10, 1, false, false, complete),
                cellArgs(50, 2, false, true, complete) }));
        // The sentence saying that there is no other spouse stands in the first row, and the
        // wife's cell in the second row is empty but present, which keeps her half and its left
        // border in place.
        EXPECT_TEXT(
            t.texts[1].value(2), u'_' + docText("KLLOC_DOC_AUCUN_AUTRE_CONJOINT").arg(prenom(marie)) + u'_');
        EXPECT_TEXT(t.texts[2].value(2), QString());
        // The other spouse, the main event of the union, then the children;
        // the third union's private marriage is left out.
        const QString mariage
            = u'*' + KLEvenement::strTypeEvenement(kMariage, true) + ui("KLLOC_2PTS") + u' ' + u'*';
        EXPECT_TRUE(t.texts[1].value(0).contains(QStringLiteral("Anne"))) << str(t.texts[1].value(0));
        EXPECT_TRUE(t.texts[1].value(0).contains(mariage + QStringLiteral("1870 | ")))
            << str(t.texts[1].value(0));
        // The union from 1870 has no children, so its text ends with an empty paragraph where the
        // other union goes on with the children's label and their names.
        EXPECT_TRUE(t.texts[1].value(0).endsWith(QStringLiteral(" | ")));
        EXPECT_TRUE(t.texts[2].value(0).contains(QStringLiteral("Rose")));
        // The private marriage loses its date but its union keeps the row, with the spouse and the
        // child. The run after the loop, with private data on, prints the date.
        EXPECT_FALSE(t.texts[2].value(0).contains(QStringLiteral("1890"))) << str(t.texts[2].value(0));
        EXPECT_TRUE(t.texts[2].value(0).contains(docText("KLLOC_DOC_D_OU") + QStringLiteral(" | ")));
        EXPECT_TRUE(t.texts[2].value(0).contains(QStringLiteral("Paul")));
    }
    modele->setDonneesPrivees(true);
    run({ "couple", "conjoints_enfants" }, u);
    EXPECT_TRUE(tables().value(1).texts.value(2).value(0).contains(QStringLiteral("1890")));
}

TEST_F(KLDocFicheCoupleDetailTest, OtherUnionsBlockCases)
{
    const qint64 jean = person(QStringLiteral("Jean"), 'm');
    const qint64 marie = person(QStringLiteral("Marie"), 'f');
    const qint64 u = newUnion(jean, marie);
    // Both with this union only: no block.
    run({ "couple", "conjoints_enfants" }, u);
    EXPECT_EQ(tables().size(), 1);

    // The wife's second union is a union of her alone, with a child; her
    // other spouse has a picture the other union shows.
    modele->setWithImages(true);
    // The child is tied to this union by its code as well as to the mother, since she is about to
    // have three unions and the child belongs in the row of this one.
    const qint64 seule = newUnion(0, marie);
    newPerson(QStringLiteral("Luc"), 'm', 0, [&](KLIndividu &p) {
        p.setCodeMere(marie);
        p.setCodeUnionParents(seule);
    });
    const qint64 paul = person(QStringLiteral("Paul"), 'm');
    // The picture belongs to the other husband and not to a spouse of the card, so it has to come
    // from the other-unions block and not from the couple block.
    picture(paul);
    newUnion(paul, marie);
    run({ "couple", "conjoints_enfants" }, u);
    const Table t = tables().value(1);
    // The heading and two rows. The union without a husband was created first, yet it comes after
    // the one that names a spouse, and it is printed under the label for a spouse who is not
    // cited.
    ASSERT_EQ(t.cells.size(), 3);
    EXPECT_LINES(t.cells[1],
        QStringList({ cellArgs(50, 2, false, false, true), cellArgs(40, 1, false, true, true),
            cellArgs(10, 1, false, false, true) }));
    EXPECT_TEXT(
        t.texts[1].value(0), u'_' + docText("KLLOC_DOC_AUCUN_AUTRE_CONJOINT").arg(prenom(jean)) + u'_');
    EXPECT_TRUE(t.texts[1].value(1).contains(QStringLiteral("Paul")));
    // The label is framed by one mark on each side, hence two characters more than its own length.
    // The rest of the cell holds the child.
    EXPECT_EQ(t.texts[2].value(1).left(docText("KLLOC_DOC_CONJOINT_NON_CITE").size() + 2),
        u'*' + docText("KLLOC_DOC_CONJOINT_NON_CITE") + u'*');
    EXPECT_TRUE(t.texts[2].value(1).contains(QStringLiteral("Luc")));
    // Paul's picture alone, at 9 % of the usable width.
    const QStringList images = recorder->callsOf(QStringLiteral("addImage"));
    ASSERT_EQ(images.size(), 1);
    EXPECT_NEAR(imageSize(images[0], 0), 0.09 * (595 - 2 * uniteLocaleEnPoints(1.5)), 1e-6) << str(images[0]);

    // In text output the cells follow one another, with no row.
    run({ "couple", "conjoints_enfants" }, u, KLDocument::kFormatTexte);
    // Looking up a string list by pattern needs the whole string to match, so the label has ".*"
    // on both sides. It is escaped because a translated text may hold characters that mean
    // something in a pattern.
    const QStringList calls = shapes(recorder->calls);
    const qsizetype heading = calls.indexOf(QRegularExpression(QStringLiteral(".*%1.*").arg(
        QRegularExpression::escape(docText("KLLOC_DOC_BLOC_AUTRE_CONJOINTS_ENFANTS_CAP")))));
    // A missing heading gives -1, and the test stops here, before that value reaches mid().
    ASSERT_GT(heading, 0);
    EXPECT_EQ(calls.mid(heading).filter(QStringLiteral("addTblLineTo")).size(), 0);
    // The husband's cell and its filler, then the wife's two unions of two cells each.
    EXPECT_EQ(
        calls.mid(heading).filter(QRegularExpression(QStringLiteral("^addTblCellTo\\(null"))).size(), 6);
}

TEST_F(KLDocFicheCoupleDetailTest, AListWithoutTheCardsUnionGetsARowForEachOtherUnion)
{
    // The card's union is a second union of the wife alone: her list holds
    // her union with Paul and her first union alone, not the card's.
    const qint64 marie = person(QStringLiteral("Marie"), 'f');
    // Two unions of the wife without a husband: this one has a child and the next one is the
    // card's. They look alike apart from the child, so the child's name tells which of them got
    // the row.
    const qint64 premiere = newUnion(0, marie);
    newPerson(QStringLiteral("Luc"), 'm', 0, [&](KLIndividu &p) {
        p.setCodeMere(marie);
        p.setCodeUnionParents(premiere);
    });
    const qint64 seconde = newUnion(0, marie);
    newUnion(person(QStringLiteral("Paul"), 'm'), marie);
    run({ "couple", "conjoints_enfants" }, seconde);
    const Table t = tables().value(1);
    ASSERT_EQ(t.cells.size(), 3) << str(lines(t.texts));
    EXPECT_TRUE(t.texts[1].value(1).contains(QStringLiteral("Paul")));
    EXPECT_TRUE(t.texts[2].value(1).contains(docText("KLLOC_DOC_CONJOINT_NON_CITE")));
    EXPECT_TRUE(t.texts[2].value(1).contains(QStringLiteral("Luc")));
    // The husband's side has nothing for the second row but still gets its wide cell. The top
    // borders are off, as for a second row when the complete border is not set.
    EXPECT_LINES(t.cells[2],
        QStringList({ cellArgs(50, 2, false, false, false), cellArgs(40, 1, false, true, false),
            cellArgs(10, 1, false, false, false) }));
}

// --- Chronology ------------------------------------------------------------------------------

TEST_F(KLDocFicheCoupleDetailTest, AUnionWithoutEventsHasNoChronology)
{
    const qint64 u = newUnion(person(QStringLiteral("Jean"), 'm'), person(QStringLiteral("Marie"), 'f'));
    run({ "couple", "chrono" }, u);
    EXPECT_EQ(tables().size(), 1);
}

TEST_F(KLDocFicheCoupleDetailTest, TheSpousesAgesAndTheContrastedRows)
{
    // With this option the chronology also takes in events from the family around the couple. Here
    // it adds the child's birth and the child's own marriage.
    modele->setEventsCroises(true);
    const qint64 jean = person(QStringLiteral("Jean"), 'm');
    const qint64 marie = person(QStringLiteral("Marie"), 'f');
    // The dates are chosen for the ages below: the wife is born on the very day of the marriage,
    // which gives 0, and her birthday in June falls after the husband's death on 1 January 1900,
    // so she is 24 then and not 25.
    newEvent(jean, kNaissance, QStringLiteral("1 JAN 1850"));
    newEvent(jean, kDeces, QStringLiteral("1 JAN 1900"));
    newEvent(marie, kNaissance, QStringLiteral("1 JUN 1875"));
    newEvent(marie, kDeces, QStringLiteral("1 JAN 1910"));
    const qint64 u = newUnion(jean, marie);
    newEvent(u, kMariage, QStringLiteral("1 JUN 1875"));
    const qint64 luc = person(QStringLiteral("Luc"), 'm', jean, marie);
    newEvent(luc, kNaissance, QStringLiteral("1 JUN 1880"));
    newEvent(newUnion(luc, person(QStringLiteral("Anne"), 'f')), kMariage, QStringLiteral("1 JUN 1905"));
    run({ "couple", "chrono" }, u);
    const Table t = table(docText("KLLOC_DOC_BLOC_CHRONO_CAP"));
    EXPECT_EQ(t.columns, QStringLiteral("7.5, 7.5, 85"));
    // The heading, the row with the two column titles and five events. The births of the spouses
    // themselves get no row.
    ASSERT_EQ(t.texts.size(), 7) << str(lines(t.texts));
    EXPECT_LINES(t.texts[1].mid(0, 2),
        QStringList({ u'*' + ui("KLLOC_LUI_CAP") + u'*', u'*' + ui("KLLOC_ELLE_CAP") + u'*' }));
    EXPECT_LINES(t.cells[1],
        QStringList({ cellArgs(7.5, 1, false, false, true), cellArgs(7.5, 1, false, true, true),
            cellArgs(85, 1, false, true, true) }));
    QStringList ages, contrastes;
    // The loop starts at 2 to pass over the heading and the column titles. In a settings string,
    // field 3 counted from 0 is the contrast: "85, 1, false, true, ..." gives "true".
    for (qsizetype i = 2; i < t.texts.size(); ++i) {
        ages << t.texts[i].mid(0, 2).join(QStringLiteral(" || "));
        contrastes << t.cells[i].value(2).section(QStringLiteral(", "), 3, 3);
    }
    // An age is left empty in two cases: when it is 0, and from the spouse's death onwards. On 1
    // June 1905 the wife is 30 and the husband, dead since 1900, has an empty cell.
    EXPECT_LINES(ages,
        QStringList({
            "*25* | ~years || **", // the marriage: the wife aged 0
            "*30* | ~years || *5* | ~years", // a child's birth
            "*50* | ~years || *24* | ~years", // the husband's death
            "** || *30* | ~years", // a child's union, after the husband's death
            "** || *34* | ~years", // the wife's death
        }));
    // The contrast alternates from one event to the next and starts without it, so a row added or
    // lost in the middle would shift the ones after it.
    EXPECT_LINES(contrastes, QStringList({ "false", "true", "false", "true", "false" }));
    EXPECT_TRUE(t.texts[3].value(2).contains(QStringLiteral("Luc"))) << str(t.texts[3].value(2));
}

TEST_F(KLDocFicheCoupleDetailTest, ABurialIsAgedOnlyWhenItIsTheMainDeathEvent)
{
    struct Case {
        const char *name;
        bool withDeathRecord;
        const char *age;
    };
    // The wife's age is the same in both cases, while the husband's depends on which event stands
    // for his death. The couple is created again for each case, so the first case's death record
    // does not reach the second.
    for (const Case &c : { Case { "an undated death record", true, "**" },
             Case { "no death record", false, "*50* | ~years" } }) {
        SCOPED_TRACE(c.name);
        const qint64 pierre = person(QStringLiteral("Pierre"), 'm');
        const qint64 claire = person(QStringLiteral("Claire"), 'f');
        newEvent(pierre, kNaissance, QStringLiteral("1 JAN 1850"));
        const qint64 deces = c.withDeathRecord ? newEvent(pierre, kDeces, QString()) : 0;
        newEvent(pierre, kInhumation, QStringLiteral("5 JAN 1900"));
        // Saving the death is not enough for this case: the person must also name it as the main
        // death event. The burial then no longer stands for the death and its age is left empty.
        if (deces > 0) {
            KLIndividu p(pierre, &doc());
            p.setMainEventDecesID(deces);
            ASSERT_TRUE(p.saveIndividu().ok());
        }
        newEvent(claire, kNaissance, QStringLiteral("1 JAN 1855"));
        const qint64 u = newUnion(pierre, claire);
        newEvent(u, kMariage, QStringLiteral("1 JUN 1880"));
        run({ "couple", "chrono" }, u);
        const Table t = table(docText("KLLOC_DOC_BLOC_CHRONO_CAP"));
        // Heading, column titles, marriage and burial. The undated death adds no row, so the
        // burial is at index 3 in both cases, and from 1 January 1850 to 5 January 1900 makes the
        // age of 50.
        ASSERT_EQ(t.texts.size(), 4) << str(lines(t.texts));
        EXPECT_TEXT(t.texts[3].value(0), QString::fromLatin1(c.age));
        EXPECT_TEXT(t.texts[3].value(1), QStringLiteral("*45* | ~years"));
    }
}

TEST_F(KLDocFicheCoupleDetailTest, WithoutTheCoupleBlockTheChronologyHasNoAges)
{
    const qint64 jean = person(QStringLiteral("Jean"), 'm');
    newEvent(jean, kNaissance, QStringLiteral("1 JAN 1850"));
    const qint64 u = newUnion(jean, person(QStringLiteral("Marie"), 'f'));
    newEvent(u, kMariage, QStringLiteral("1 JUN 1875"));
    // The husband's birth date is saved, but the chronology runs before the couple block has
    // loaded the spouses. The marriage is printed and both of its age cells hold an empty run.
    run({ "chrono", "couple" }, u);
    const Table t = table(docText("KLLOC_DOC_BLOC_CHRONO_CAP"));
    ASSERT_EQ(t.texts.size(), 3);
    EXPECT_LINES(t.texts[2].mid(0, 2), QStringList({ "**", "**" }));
}

TEST_F(KLDocFicheCoupleDetailTest, CitationsOfAPrivateSourceAndAMinorUnionEvent)
{
    modele->setWithSources(true);
    modele->setWithNotesEvents(true);
    const qint64 u = newUnion(person(QStringLiteral("Jean"), 'm'), person(QStringLiteral("Marie"), 'f'));
    const qint64 mariage = newEvent(u, kMariage, QStringLiteral("1 JUN 1875"));
    // The public source is cited first and the private one second, which is the order expected
    // when both are printed.
    cite(mariage, source(QStringLiteral("Registre"), false));
    cite(mariage, source(QStringLiteral("Carnet"), true));
    noteOf(mariage, KLNote::kTypeNoteEvenement, QStringLiteral("À la mairie"));
    newEvent(u, kMineurUnion, QStringLiteral("1 JUL 1875"));
    // A throwaway source is saved to read the label a new source gets for its nature. The two
    // cited sources leave theirs unset as well, so the same label follows their titles.
    const QString nature = QStringLiteral(" (%1)").arg(
        KLSource(source(QStringLiteral("x"), false), &doc()).strLocalizedNatureActe());
    struct Case {
        bool donneesPrivees;
        bool eventsMineurs;
        QString sources;
        // Rows with the heading and the column titles counted in: 3 for the marriage alone, 4 when
        // the minor event is shown too.
        int rows;
    };
    // Only the citation printed counts: a private source left out gives the singular label.
    const Case cases[] = {
        { false, false,
            QStringLiteral("~_%1_~Registre%2").arg(docText("KLLOC_DOC_SOURCE").arg(QString()), nature), 3 },
        { true, true,
            QStringLiteral("~_%1_ | • ~Registre%2 | • ~Carnet%2")
                .arg(docText("KLLOC_DOC_SOURCE_PL").arg(QString()), nature),
            4 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.donneesPrivees);
        // The options change together but act on different things: private data adds the second
        // citation with the plural label and the bullets, and minor events add a row.
        modele->setDonneesPrivees(c.donneesPrivees);
        modele->setEventsMineurs(c.eventsMineurs);
        run({ "chrono" }, u);
        const Table t = tables().value(0);
        ASSERT_EQ(t.texts.size(), c.rows) << str(lines(t.texts));
        EXPECT_TEXT(t.texts[2].value(2),
            QStringLiteral("*%1* | June 1, 1875 | ~À la mairie | ")
                    .arg(KLEvenement(mariage, &doc()).strType())
                + c.sources);
    }
}

// --- Notes -----------------------------------------------------------------------------------

TEST_F(KLDocFicheCoupleDetailTest, TheNotesOfTheUnionAndOfTheSpousesByPrivacy)
{
    const qint64 jean = person(QStringLiteral("Jean"), 'm');
    const qint64 marie = person(QStringLiteral("Marie"), 'f');
    const qint64 u = newUnion(jean, marie);
    // With no note saved, the block writes no table and the couple's own is the only one.
    run({ "couple", "notes" }, u);
    EXPECT_EQ(tables().size(), 1);
    noteOf(jean, KLNote::kTypeNoteIndividu, QStringLiteral("Lui"));
    noteOf(marie, KLNote::kTypeNoteIndividu, QStringLiteral("Elle"), true);
    const QString titreJean = u'*' + docText("KLLOC_DOC_NOTE_DE").arg(nom1Prenom(jean)) + u'*';
    run({ "couple", "notes" }, u);
    Table t = tables().value(1);
    // Heading, title and text of the husband's note. The wife's is private and the option is off,
    // so neither its title nor its text gets a row.
    ASSERT_EQ(t.texts.size(), 3);
    EXPECT_LINES(QStringList({ t.texts[1].value(0), t.texts[2].value(0) }),
        QStringList({ titreJean, QStringLiteral("Lui") }));
    EXPECT_LINES(t.cells.value(1), QStringList({ cellArgs(100, 1, true, false, true) }));
    EXPECT_LINES(t.cells.value(2), QStringList({ cellArgs(100, 1, false, false, true) }));

    // The union's note first; before the couple block the spouses' notes are unknown.
    noteOf(u, KLNote::kTypeNoteUnion, QStringLiteral("Eux"));
    // Private data is on from here, so the wife's note can be missing from the next run for one
    // reason only, the order of the blocks.
    modele->setDonneesPrivees(true);
    run({ "notes", "couple" }, u);
    t = tables().value(0);
    EXPECT_EQ(t.texts.size(), 3);
    EXPECT_EQ(t.texts.value(1).value(0), u'*' + docText("KLLOC_DOC_NOTE_FAM") + u'*');
    // The same records and options with the couple block first: three notes with a title and a
    // text each, in the order union, husband, wife.
    run({ "couple", "notes" }, u);
    t = tables().value(1);
    QStringList texts;
    for (qsizetype i = 1; i < t.texts.size(); ++i)
        texts << t.texts[i].value(0);
    EXPECT_LINES(texts,
        QStringList({ u'*' + docText("KLLOC_DOC_NOTE_FAM") + u'*', QStringLiteral("Eux"), titreJean,
            QStringLiteral("Lui"), u'*' + docText("KLLOC_DOC_NOTE_DE").arg(nom1Prenom(marie)) + u'*',
            QStringLiteral("Elle") }));
}

// --- Photos ----------------------------------------------------------------------------------

TEST_F(KLDocFicheCoupleDetailTest, ThePhotoGridOfTheCouple)
{
    // The margin is meant to be 2 cm whichever unit the local settings use, so it is divided by
    // 2.54 when the unit is not the centimetre. That leaves 595.28 - 2 x 56.69, about 482 points,
    // for the grid, and the column count checked below depends on it.
    const double deuxCm = uniteLocaleEstCentimetre() ? 2.0 : 2.0 / 2.54;
    modele->setTaillePapier(QSizeF(595.28, 841.89));
    modele->setMargeLeft(deuxCm);
    modele->setMargeRight(deuxCm);
    const qint64 u = newUnion(person(QStringLiteral("Jean"), 'm'), person(QStringLiteral("Marie"), 'f'));
    const qint64 mariage = newEvent(u, kMariage, QStringLiteral("1 JUN 1875"));
    const qint64 mineur = newEvent(u, kMineurUnion, QStringLiteral("1 JUL 1875"));

    // Nothing to show: no table (the docx back end takes it out again).
    run({ "photos" }, u);
    EXPECT_EQ(starting(QStringLiteral("addImage")).size(), 0);

    // The union's only medium cannot be printed: its label row stays, then
    // the pictures of the main events under theirs.
    textMedia(u);
    picture(mariage);
    // The picture of the minor event is saved before the first run with pictures, so its absence
    // there is due to the option and not to a missing medium.
    picture(mineur);
    run({ "photos" }, u);
    Table t = tables().value(0);
    EXPECT_EQ(t.columns, QStringLiteral("20, 20, 20, 20, 20"));
    QStringList rows;
    for (const QStringList &row : t.texts)
        rows << row.join(QStringLiteral(" || "));
    const QString marriageName = KLEvenement(mariage, &doc()).strType();
    // The labels come first, then a row of five cells. The one picture takes the first cell with
    // the event's name as its caption, and the other four are still written so that the row fills
    // its five columns.
    EXPECT_LINES(rows,
        QStringList({ u'*' + docText("KLLOC_DOC_BLOC_PHOTOS_CAP") + u'*',
            u'*' + docText("KLLOC_DOC_COUPLE") + u'*', u'*' + docText("KLLOC_DOC_EVENTS_COUPLE") + u'*',
            QStringLiteral(" | ~~%1 ||  ||  ||  ||  | __").arg(marriageName) }));
    EXPECT_LINES(t.cells.value(1), QStringList({ cellArgs(100, 5, true, false, true) }));
    EXPECT_EQ(starting(QStringLiteral("addImage")).size(), 1);

    // Minor events on: the pictures of all the union's events.
    modele->setEventsMineurs(true);
    // The records are the same as in the run before. The count going from 1 to 2 comes from the
    // option alone.
    run({ "photos" }, u);
    EXPECT_EQ(starting(QStringLiteral("addImage")).size(), 2);

    // Text output never has a photo block.
    run({ "photos" }, u, KLDocument::kFormatTexte);
    EXPECT_TRUE(recorder->callsOf(QStringLiteral("addTableTo")).isEmpty());
}

TEST_F(KLDocFicheCoupleDetailTest, AGridWithoutAPictureIsTakenOutOfTheDocx)
{
    // This test uses the real docx output instead of the recorder, because taking a table out
    // again shows in the resulting tree and not in a list of calls.
    const qint64 u = newUnion(person(QStringLiteral("Jean"), 'm'), person(QStringLiteral("Marie"), 'f'));
    const qint64 mariage = newEvent(u, kMariage, QStringLiteral("1 JUN 1875"));
    // No medium, then an unprintable one of the union, then a picture of the marriage.
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        // The steps build on one another: the text file attached here is still there in step 2,
        // where the grid has to appear in spite of it.
        if (step == 1)
            textMedia(u);
        if (step == 2)
            picture(mariage);
        CoupleCard c(KLDocument::kFormatDocx);
        c.setModelProperties(modele);
        c.setMMainDocument(&doc());
        c.setIdUnion(u);
        // The block is called directly and not through contentDoc(), so the test loads the union's
        // records itself first. CoupleCard exists to make that call reachable.
        c.loadMainRecords();
        KLDocTarget body = c.printDoc()->getDocPart(QStringLiteral("main"));
        const KLDocXmlElement *element = KLDocXmlElement::fromTarget(body);
        // The count is taken before the block runs, since the body may already have children.
        // Comparing with it shows that a grid adds one child and that a grid taken out leaves
        // nothing behind, not even an empty paragraph.
        const qsizetype before = element->childCount();
        const bool grid = step == 2;
        // Without a picture the block returns null, so the caller can tell that no table was kept.
        EXPECT_EQ(c.blocPhotos(body) != nullptr, grid);
        EXPECT_EQ(element->childCount(), before + (grid ? 1 : 0));
        EXPECT_EQ(KLDocXml::serialized(*element).contains("<w:tbl"), grid);
    }
}

// --- Shipped models --------------------------------------------------------------------------

TEST_F(KLDocFicheCoupleDetailTest, EveryShippedModelOfTheCardWritesEachOfItsActiveBlocks)
{
    // The family gives every kind of block something to print: a father, a child, another union,
    // an event, a note and a picture. A block left without content would write no heading and fail
    // the comparison below.
    const qint64 jean = person(QStringLiteral("Jean"), 'm', person(QStringLiteral("Louis"), 'm'));
    const qint64 marie = person(QStringLiteral("Marie"), 'f');
    const qint64 u = newUnion(jean, marie);
    newEvent(u, kMariage, QStringLiteral("1 JUN 1875"));
    picture(u);
    noteOf(u, KLNote::kTypeNoteUnion, QStringLiteral("Eux"));
    person(QStringLiteral("Luc"), 'm', jean, marie);
    newUnion(jean, person(QStringLiteral("Anne"), 'f'));
    // The heading expected for each block code. The couple block is headed by the names of the
    // spouses and the others by a fixed label.
    const QHash<QString, QString> headings = {
        { "couple", KLUnion(u, &doc()).strNomsPrenoms() },
        { "parents", docText("KLLOC_DOC_BLOC_PARENTS_CAP") },
        { "enfants", docText("KLLOC_DOC_BLOC_ENFANTS_CAP") },
        { "conjoints_enfants", docText("KLLOC_DOC_BLOC_AUTRE_CONJOINTS_ENFANTS_CAP") },
        { "chrono", docText("KLLOC_DOC_BLOC_CHRONO_CAP") },
        { "notes", docText("KLLOC_DOC_BLOC_NOTES_CAP") },
        { "photos", docText("KLLOC_DOC_BLOC_PHOTOS_CAP") },
    };
    int shipped = 0;
    for (const KLModeleFicheIntegre &integre : modelesFichesIntegres()) {
        if (integre.typeFiche != 6)
            continue;
        ++shipped;
        SCOPED_TRACE(str(integre.nom));
        auto loaded = std::make_shared<KLModeleFiche>();
        ASSERT_TRUE(loaded->loadModele(integre.nom, 6));
        EXPECT_EQ(loaded->catFiche(), 1);
        // The fixture's model is replaced before the card is made, so the card is built on the
        // shipped model with its own blocks and options.
        modele = loaded;
        couple = card<KLDocFicheCoupleDetail>(0, KLDocument::kFormatDocx);
        couple->setIdUnion(u);
        couple->contentDoc();
        // Active blocks are gathered in the model's order and headings in the order written, so
        // comparing the two lists catches a missing block, an extra one and a change of order.
        QStringList expected, written;
        for (const KLModeleFicheBloc &b : loaded->arrayListeBlocs()) {
            EXPECT_TRUE(headings.contains(b.code)) << str(b.code);
            if (b.actif)
                expected << headings.value(b.code);
        }
        // The headings are the runs in the band style.
        const QStringList runs = recorder->callsOf(QStringLiteral("addText"));
        // The two lists are read in parallel: entry i of texts has to belong to call i of runs,
        // because the style is found in the call and the words in the text.
        const QStringList texts = runTexts(*recorder);
        for (qsizetype i = 0; i < runs.size(); ++i)
            if (runs[i].contains(QStringLiteral("\"styleGroupRow\"")))
                written << texts.value(i);
        EXPECT_LINES(written, expected);
    }
    // Without this count the test would pass if the filter on the type matched nothing. It has to
    // change when a model of this type is added or removed.
    EXPECT_EQ(shipped, 2);
}

} // namespace
