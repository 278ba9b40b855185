// The notes, sources, photos and related-persons blocks of the individual
// detail card, written to the recording back end (and the photo grid to
// the docx back end, which takes an empty grid out again).
#include "KLDocFicheIndiCoupleFixture.h"

#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLSource.h"
#include "Dates/KLDate.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXml.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNoeud.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocxReadBack.h"
#include "Outils/Categories/KLUnites.h"
#include "support/KLMediaRecords.h"

namespace
{

// The card with its photo-grid writers and its record loading in reach.
class AnnexesCard : public KLDocFicheIndiCouple
{
public:
    using KLDocFicheIndiCouple::addMediasFromArray;
    using KLDocFicheIndiCouple::addMediasType;
    using KLDocFicheIndiCouple::KLDocFicheIndiCouple;
    using KLDocFicheIndiCouple::loadMainRecords;
    using KLDocFicheIndiCouple::nbColsPhotos;
};

// Fixture of the annex tests. A test creates persons and their records in the database, sets the
// options of modele, writes a card with run() and compares the calls kept by the recorder with an
// expected list. The expected texts come from the same localisation helpers as the card, so the
// tests do not depend on the language.
class KLDocFicheAnnexesTest : public KLDocFicheTest
{
protected:
    // ASSERT_TRUE is allowed here because SetUp returns void. When it fails, GoogleTest skips the
    // test body, so no test runs without its pictures directory.
    void SetUp() override
    {
        KLDocFicheTest::SetUp();
        pictures = root.filePath(QStringLiteral("pictures"));
        ASSERT_TRUE(QDir().mkpath(pictures));
    }

    // The one block of the card of the person, written.
    AnnexesCard &run(const char *code, qint64 person, int format = 0)
    {
        // The whole block list is replaced, so everything recorded inside the section comes from
        // this one block. The other options of modele stay as the previous run left them.
        modele->setArrayListeBlocs({ bloc(code) });
        auto c = card<AnnexesCard>(person, format);
        c->contentDoc();
        // The fixture keeps the card, so the returned reference stays valid after this method. The
        // next run() replaces the card and ends that reference.
        annexes = std::move(c);
        return *annexes;
    }
    // The calls of the block alone, without the section around it.
    QStringList blockCalls() const
    {
        // Comparisons use the shapes of the calls, where object identifiers read as #, since these
        // are of no interest to the expected lists.
        QStringList out = shapes(recorder->calls);
        // Drops everything up to the section opening, then the opening itself. For example [...,
        // addNewSectionTo, addTableTo, addTblLineTo, addFinSectionTo] gives [addTableTo,
        // addTblLineTo]. A block that writes nothing gives an empty list.
        while (!out.isEmpty() && !out.first().startsWith(QStringLiteral("addNewSectionTo")))
            out.removeFirst();
        if (!out.isEmpty())
            out.removeFirst();
        // The section end is removed only when it is the last call, so a block's own last call is
        // never lost.
        if (!out.isEmpty() && out.last().startsWith(QStringLiteral("addFinSectionTo")))
            out.removeLast();
        return out;
    }

    // Saves a note of the given type for a person or a union and returns its code. The helpers
    // that return a value check with EXPECT, because a fatal ASSERT compiles only in functions
    // returning void.
    qint64 newNote(qint64 owner, qint64 type, const QString &text, bool privee = false)
    {
        KLNote note(&doc(), type);
        note.setCodeProprietaire(owner);
        note.setNote(text);
        note.setNotePrivee(privee);
        EXPECT_TRUE(note.saveNote().ok());
        return note.codeID();
    }
    // Saves a source and returns its code for cite(). Title, document and repository may each be
    // empty, which the sources test uses to check how the printed line is put together.
    qint64 newSource(
        const QString &titre, const QString &document, const QString &repository, bool privee = false)
    {
        KLSource source(&doc());
        source.setTitre(titre);
        source.setDocument(document);
        source.setRepository(repository);
        source.setSourcePrivee(privee);
        EXPECT_TRUE(source.saveSource().ok());
        return source.codeID();
    }
    // Links a source to an owner, either a person or an event. The order of these calls is the
    // order of creation, which the sources test makes different from the order of printing.
    void cite(qint64 source, qint64 owner)
    {
        KLLienSource lien(&doc());
        lien.setXrefSource(source);
        lien.setXrefProprietaire(owner);
        EXPECT_TRUE(lien.saveLienSource().ok());
    }
    // Links two persons. The direction matters: the card's person may be the origin or the
    // destination, and the relation is worded from a different side in each case.
    void link(qint64 origine, qint64 destination, qint64 type, const QString &titre = {},
        const QString &commentaire = {})
    {
        KLLienIndividu lien(&doc());
        lien.setXrefOrigine(origine);
        lien.setXrefDestination(destination);
        lien.setTypeLienIndividu(type);
        lien.setTitre(titre);
        lien.setCommentaire(commentaire);
        EXPECT_TRUE(lien.saveLienIndividu().ok());
    }
    // A picture of the owner; its media.
    qint64 picture(qint64 owner, const QString &date = {}, bool prive = false)
    {
        // The counter is raised before use, giving p1.png, p2.png and so on, so two pictures of
        // one test never share a file.
        const QString path = klPicture(pictures + QStringLiteral("/p%1.png").arg(++m_pictures));
        const qint64 id = klAttachMedia(doc(), owner, path);
        // The media is read again by its code and saved a second time only when a date or the
        // private mark is wanted. A private picture without a date gets an empty date.
        if (!date.isEmpty() || prive) {
            KLMedia m(id, &doc());
            m.setDateGed(date);
            m.setPrive(prive);
            EXPECT_TRUE(klShown(m.saveMedia()));
        }
        return id;
    }
    // Gives an existing media one more owner, so that one picture can belong to two events.
    void attach(qint64 owner, qint64 media)
    {
        EXPECT_TRUE(klShown(KLRequeteMedias(&doc()).addLienMediaforProprietaire(owner, media)));
    }
    QString nom1Prenom(qint64 person) { return KLIndividu(person, &doc()).strNom1PrenomSmall(); }
    // Margins of 2 cm in the user's unit.
    static double deuxCm() { return uniteLocaleEstCentimetre() ? 2.0 : 2.0 / 2.54; }

    QString pictures;
    // The card of the last run, kept for tests that call its writers directly afterwards.
    std::unique_ptr<AnnexesCard> annexes;
    int m_pictures = 0;
};

// Heading cell of the one-column tables: the full width of 100 and a span of one column. The photo
// grid spans all its columns, so its tests write their own version.
const QString kHeadingCell = QStringLiteral("addTblCellTo(#, 100, 1, true, false, false, true, false) -> #");
// The true between the two zeros keeps the paragraph with the next one, so a heading is not left
// alone at the foot of a page. The notes test counts these paragraphs by that same pattern.
const QString kHeadingParagraph
    = QStringLiteral("addParagrapheTo(#, \"left\", true, 0, true, 0, invalid) -> #");
// The recorded text call of a block heading, which has the group row style, unlike the titles
// inside the table.
QString heading(const QString &text)
{
    return QStringLiteral("addText(\"%1\", #, 0, \"styleGroupRow\", 100, false, true, false) -> #").arg(text);
}
// The rows of the recorded tables, each as its cells joined by " | ".
QStringList rowLines(const KLDocRecorder &recorder)
{
    // Gives a short view of a table when only its texts and their order matter. A line break
    // inside a cell leaves no trace: "Soldat" and "blessé" on two lines read "Soldatblessé".
    QStringList out;
    for (const QStringList &row : recorder.rowTexts())
        out << row.join(QStringLiteral(" | "));
    return out;
}
// The empty text that ends a block. In the photo grid the same call stands in the last empty cell.
const QString kSpacing = QStringLiteral("addText(\"\", #, 0, \"\", 100, true, false, false) -> #");

// --- Photos ----------------------------------------------------------------------------------

TEST_F(KLDocFicheAnnexesTest, ThePhotoGridHasOneColumnPer85PointsOfUsableWidthAndAtLeastOne)
{
    const qint64 anne = newPerson(QStringLiteral("Anne"), 'f');
    picture(anne);
    struct Case {
        double largeur, hauteur, marge;
        qint32 orientation;
        QString colonnes;
    };
    // The column count is the usable width divided by 85, rounded down, and at least one: 481.6 /
    // 85 gives 5, 728.6 / 85 gives 8, 170 / 85 gives exactly 2 and 169 / 85 gives 1. With
    // orientation 1 the height serves as the width. The widths in the brackets are 100 divided by
    // the count.
    const Case cases[] = {
        // 595 - 2 × 56.69 = 481.6 points.
        { 595, 842, deuxCm(), 0, "[20, 20, 20, 20, 20]" },
        // 842 - 113.4 = 728.6 points.
        { 595, 842, deuxCm(), 1, "[12.5, 12.5, 12.5, 12.5, 12.5, 12.5, 12.5, 12.5]" },
        { 170, 300, 0, 0, "[50, 50]" },
        { 169, 300, 0, 0, "[100]" },
        // Narrower than one picture, and no width left at all.
        { 150, 300, deuxCm(), 0, "[100]" },
        { 72, 300, deuxCm(), 0, "[100]" },
    };
    for (const Case &k : cases) {
        // Each case sets all four values again, because modele keeps them from one round to the
        // next.
        modele->setTaillePapier(QSizeF(k.largeur, k.hauteur));
        modele->setOrientationPapier(k.orientation);
        modele->setMargeLeft(k.marge);
        modele->setMargeRight(k.marge);
        run("photos", anne);
        const QStringList calls = blockCalls();
        ASSERT_GE(calls.size(), 2) << k.largeur;
        EXPECT_TEXT(calls.at(0), QStringLiteral("addTableTo(#, %1, \"TableKinloom\") -> #").arg(k.colonnes));
        // The count is read from the expected list itself: four commas in "[20, 20, 20, 20, 20]"
        // mean five columns.
        const qsizetype n = k.colonnes.count(u',') + 1;
        EXPECT_EQ(annexes->nbColsPhotos(), n) << k.largeur;
        // Call 0 is the table and call 1 its first row, so call 2 is the heading cell, which must
        // span every column.
        EXPECT_TEXT(calls.at(2),
            QStringLiteral("addTblCellTo(#, 100, %1, true, false, false, true, false) -> #").arg(n));
        // The picture is still written once when the page has no usable width.
        EXPECT_EQ(recorder->callsOf(QStringLiteral("addImage")).size(), 1) << k.largeur;
    }
}

TEST_F(KLDocFicheAnnexesTest, SevenPicturesInFiveColumnsFillTwoRowsAndThreeEmptyCells)
{
    modele->setMargeLeft(deuxCm());
    modele->setMargeRight(deuxCm());
    const qint64 anne = newPerson(QStringLiteral("Anne"), 'f');
    // Codes of the pictures that must appear, in order. The private picture and the text file are
    // attached between the fourth and the fifth, so a cell wrongly given to either would shift the
    // rest.
    QList<qint64> printed;
    for (int i = 0; i < 4; ++i)
        printed << picture(anne);
    // Neither a private picture nor a file that is not a picture takes a cell.
    picture(anne, QString(), true);
    writeFile(pictures + QStringLiteral("/notes.txt"), "not a picture");
    klAttachMedia(doc(), anne, pictures + QStringLiteral("/notes.txt"));
    for (int i = 0; i < 3; ++i)
        printed << picture(anne);

    run("photos", anne);
    const QStringList calls = blockCalls();
    const QString picturesHeading = ui("KLLOC_INDIVIDU_CAP");
    // One cell of a five-column row, a fifth of the width. The placeholder is the top border flag.
    const QString pictureCell = QStringLiteral("addTblCellTo(#, 20, 1, false, false, false, %1, true) -> #");
    QStringList expected = { QStringLiteral("addTableTo(#, [20, 20, 20, 20, 20], \"TableKinloom\") -> #"),
        QStringLiteral("addTblLineTo(#, true) -> #"),
        QStringLiteral("addTblCellTo(#, 100, 5, true, false, false, true, false) -> #"), kHeadingParagraph,
        heading(docText("KLLOC_DOC_BLOC_PHOTOS_CAP")), QStringLiteral("addTblLineTo(#, false) -> #"),
        QStringLiteral("addTblCellTo(#, 100, 5, false, true, false, true, false) -> #"), kHeadingParagraph,
        QStringLiteral("addText(\"%1\", #, 0, \"\", 100, false, true, false) -> #").arg(picturesHeading) };
    // Five cells fill a row, so rows open at pictures 0 and 5. Each cell holds two centred
    // paragraphs, one for the image and one for the caption, whose text is empty here because the
    // pictures have no date and no event.
    for (qsizetype i = 0; i < printed.size(); ++i) {
        if (i == 0 || i == 5)
            expected << QStringLiteral("addTblLineTo(#, false) -> #");
        // Only the cells of the first row have a top border.
        expected << pictureCell.arg(i < 5 ? "true" : "false")
                 << QStringLiteral("addParagrapheTo(#, \"center\", true, 0, false, 0, invalid) -> #")
                 << QStringLiteral("addImage(media %1, #, 0, 85, false) -> #").arg(printed.at(i))
                 << QStringLiteral("addParagrapheTo(#, \"center\", true, 0, false, 0, invalid) -> #")
                 << QStringLiteral("addText(\"\", #, 0, \"\", 90, false, false, false) -> #");
    }
    // Seven pictures leave 10 - 7 = 3 cells to fill in the second row. They take no new row and
    // have no top border.
    for (int filler = 0; filler < 3; ++filler)
        expected << pictureCell.arg("false")
                 << QStringLiteral("addParagrapheTo(#, \"left\", true, 0, false, 0, invalid) -> #");
    // The last empty cell ends with one more empty italic paragraph; no
    // spacing line follows the grid.
    expected << QStringLiteral("addParagrapheTo(#, \"left\", true, 0, false, 0, invalid) -> #") << kSpacing;
    EXPECT_LINES(calls, expected);
    const QStringList cells = recorder->callsOf(QStringLiteral("addTblCellTo"));
    // The raw calls are used here because the identifiers matter. The last three are the
    // paragraph, its empty text and the section end, so the paragraph is third from the end and
    // its target must be the last cell created.
    EXPECT_TRUE(
        recorder->calls.at(recorder->calls.size() - 3)
            .startsWith(QStringLiteral("addParagrapheTo(") + answered(cells.last()) + QStringLiteral(",")))
        << "the italic paragraph goes into the last filler";

    // The writer answers the pictures written, fillers not counted.
    annexes->loadMainRecords();
    // The count tells the caller whether a grid holds any picture: seven here although ten cells
    // were written, and zero for an empty list.
    EXPECT_EQ(annexes->addMediasFromArray(printed, nullptr, 5, false), 7);
    EXPECT_EQ(annexes->addMediasFromArray({}, nullptr, 5, false), 0);
    // Type 0 takes the person's own pictures and type 1 those of the unions.
    EXPECT_EQ(annexes->addMediasType(0, nullptr, 5), 7);
    EXPECT_EQ(annexes->addMediasType(1, nullptr, 5), 0) << "no union";
}

TEST_F(KLDocFicheAnnexesTest, AnEmptyGridIsTakenOutOfTheDocxAndTextHasNoGrid)
{
    // Three persons: one without pictures, one with only a private picture, and one with a picture
    // to show. The first two must give the same result.
    const qint64 sans = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 prive = newPerson(QStringLiteral("Luc"), 'm');
    picture(prive, QString(), true);
    const qint64 avec = newPerson(QStringLiteral("Paul"), 'm');
    picture(avec);
    struct Case {
        qint64 person;
        bool grid;
    };
    for (const Case &k : { Case { sans, false }, Case { prive, false }, Case { avec, true } }) {
        // The card is built directly on the docx back end, because the recorder keeps calls and
        // cannot show that an element was removed from the document tree.
        AnnexesCard c(KLDocument::kFormatDocx);
        c.setModelProperties(modele);
        c.setMMainDocument(&doc());
        c.setIdIndi(k.person);
        c.loadMainRecords();
        KLDocTarget body = c.printDoc()->getDocPart(QStringLiteral("main"));
        const KLDocXmlElement *element = KLDocXmlElement::fromTarget(body);
        // The children are counted before the block is written, so the check finds a table left
        // behind as well as any other element.
        const qsizetype before = element->childCount();
        KLDocTarget table = c.blocPhotos(body);
        EXPECT_EQ(table != nullptr, k.grid) << k.person;
        EXPECT_EQ(element->childCount(), before + (k.grid ? 1 : 0)) << k.person;
        // The search text has no closing bracket, so it also finds the table's inner elements,
        // such as its properties.
        EXPECT_EQ(KLDocXml::serialized(*element).contains("<w:tbl"), k.grid) << k.person;
    }
    // Text output writes no grid, whatever the model says.
    run("photos", avec, KLDocument::kFormatTexte);
    EXPECT_TRUE(recorder->callsOf(QStringLiteral("addTableTo")).isEmpty());
    EXPECT_TRUE(recorder->callsOf(QStringLiteral("addImage")).isEmpty());
}

TEST_F(KLDocFicheAnnexesTest, EventPicturesCarryTheNamesOfTheCardsEventsUnderTheirDate)
{
    const qint64 anne = newPerson(QStringLiteral("Anne"), 'f');
    const qint64 naissance = newEvent(anne, 4, QStringLiteral("1900"));
    const qint64 bapteme = newEvent(anne, 8, QStringLiteral("1900"));
    const qint64 acte = picture(naissance, QStringLiteral("12/03/1900"));
    // One picture now belongs to two events. It must be printed once, with both event names in its
    // caption.
    attach(bapteme, acte);
    const qint64 propre = picture(anne, QStringLiteral("1910"));
    const QString date = KLDate::dateTextFromSaisie(QStringLiteral("12/03/1900"), 7);
    // The expected date comes from the same conversion as the card's. This check ensures the
    // comparison below does not rest on an empty text.
    ASSERT_FALSE(date.isEmpty());

    // The option for minor events must make no difference to the pictures of these two events.
    for (bool mineurs : { false, true }) {
        modele->setEventsMineurs(mineurs);
        run("photos", anne);
        const QStringList images = recorder->callsOf(QStringLiteral("addImage"));
        // Three links but two images: the shared picture is not repeated.
        ASSERT_EQ(images.size(), 2) << mineurs;
        EXPECT_TRUE(images.at(0).startsWith(QStringLiteral("addImage(media %1,").arg(propre)));
        EXPECT_TRUE(images.at(1).startsWith(QStringLiteral("addImage(media %1,").arg(acte)));
        // The names follow the order of the events, joined by a comma. In the list below, the
        // empty text after the 1910 caption and the one at the end come from the last empty cell
        // of each group's row.
        const QString names = KLEvenement(naissance, &doc()).strType() + QStringLiteral(", ")
            + KLEvenement(bapteme, &doc()).strType();
        // The person's own picture: its date alone; the event's: its date,
        // a line break and the names of both events.
        EXPECT_LINES(runTexts(*recorder),
            QStringList({ docText("KLLOC_DOC_BLOC_PHOTOS_CAP"), ui("KLLOC_INDIVIDU_CAP"),
                KLDate::dateTextFromSaisie(QStringLiteral("1910"), 7), QString(),
                ui("KLLOC_EVENEMENT_PL_CAP"), date, names, QString() }));
        EXPECT_EQ(recorder->callsOf(QStringLiteral("addLineBreakTo")).size(), 1);
    }
    // An undated picture puts the names first, without a line break.
    KLMedia m(acte, &doc());
    // The same shared picture loses its date. With nothing above the names, the line break has no
    // purpose and must go.
    m.setDateGed(QString());
    ASSERT_TRUE(klShown(m.saveMedia()));
    run("photos", anne);
    EXPECT_TRUE(recorder->callsOf(QStringLiteral("addLineBreakTo")).isEmpty());
}

TEST_F(KLDocFicheAnnexesTest, PicturesOfTwoUnionsAloneKeepTheGridUnderOneHeadingEach)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 marie = newPerson(QStringLiteral("Marie"), 'f');
    const qint64 rose = newPerson(QStringLiteral("Rose"), 'f');
    // Jean has no picture of his own, so the grid must be kept on the strength of the union
    // pictures alone.
    picture(newUnion(jean, marie));
    const qint64 second = newUnion(jean, rose);
    picture(second);
    picture(second);

    run("photos", jean);
    const QString avec = docText("KLLOC_DOC_AVEC");
    // Each undated picture gives one empty caption, and each group ends with the empty text of its
    // last empty cell. The first union therefore gives two empty texts for one picture, the second
    // three for two.
    EXPECT_LINES(runTexts(*recorder),
        QStringList({ docText("KLLOC_DOC_BLOC_PHOTOS_CAP"),
            ui("KLLOC_UNION_CAP") + u' ' + avec + u' ' + nom1Prenom(marie), QString(), QString(),
            ui("KLLOC_UNION_CAP") + u' ' + avec + u' ' + nom1Prenom(rose), QString(), QString(),
            QString() }));
    annexes->loadMainRecords();
    // One picture of the first union and two of the second, counted over all unions.
    EXPECT_EQ(annexes->addMediasType(1, nullptr, 5), 3);
    // The wife's card names the husband.
    run("photos", rose);
    EXPECT_TRUE(runTexts(*recorder).contains(ui("KLLOC_UNION_CAP") + u' ' + avec + u' ' + nom1Prenom(jean)));
}

// --- Notes -----------------------------------------------------------------------------------

TEST_F(KLDocFicheAnnexesTest, TheNotesOfThePersonAndOfItsUnions)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 marie = newPerson(QStringLiteral("Marie"), 'f');
    const qint64 rose = newPerson(QStringLiteral("Rose"), 'f');
    const qint64 premiere = newUnion(jean, marie);
    const qint64 seconde = newUnion(jean, rose);
    // Common start of the union titles. The name of the other partner is added to it, so the title
    // changes with the person whose card is written.
    const QString titreUnion = docText("KLLOC_DOC_NOTE_FAM") + u' ' + docText("KLLOC_DOC_AVEC") + u' ';
    const QString titreIndi = docText("KLLOC_DOC_NOTE_INDI");
    const QString titreBloc = docText("KLLOC_DOC_BLOC_NOTES_CAP");

    // None: nothing at all.
    run("notes", jean);
    // Without a note, not even the heading or an empty table may be written.
    EXPECT_TRUE(blockCalls().isEmpty());

    // The second union's note alone: its title row and its note row.
    newNote(seconde, KLNote::kTypeNoteUnion, QStringLiteral("Mariés à Lyon"));
    run("notes", jean);
    // The first union has no note and so gets no title row. Title and note each have a row of
    // their own, and one more paragraph closes the note's cell.
    EXPECT_LINES(blockCalls(),
        QStringList({ "addTableTo(#, [100], \"TableKinloom\") -> #", "addTblLineTo(#, true) -> #",
            kHeadingCell, kHeadingParagraph, heading(titreBloc), "addTblLineTo(#, false) -> #",
            "addTblCellTo(#, 100, 1, false, true, false, true, false) -> #",
            "addParagrapheTo(#, \"left\", true, 0, false, 0, invalid) -> #",
            QStringLiteral("addText(\"%1\", #, 0, \"\", 100, false, true, false) -> #")
                .arg(titreUnion + nom1Prenom(rose)),
            "addTblLineTo(#, false) -> #", "addTblCellTo(#, 100, 1, false, false, false, true, false) -> #",
            "addParagrapheTo(#, \"left\", true, 0, false, 0, invalid) -> #",
            "addText(\"Mariés à Lyon\", #, 0, \"\", 100, false, false, false) -> #",
            "addParagrapheTo(#, \"left\", false, 0, false, 0, invalid) -> #", kSpacing }));

    // A private note of the person and one of the first union: shown with
    // private data only, the person's first, kept with its note.
    newNote(jean, KLNote::kTypeNoteIndividu, QStringLiteral("Soldat\nblessé"), true);
    newNote(premiere, KLNote::kTypeNoteUnion, QStringLiteral("secret"), true);
    run("notes", jean);
    // With private data off, a private note disappears together with its title row.
    EXPECT_LINES(
        rowLines(*recorder), QStringList({ titreBloc, titreUnion + nom1Prenom(rose), "Mariés à Lyon" }));
    // This option stays on for the rest of the test, including the wife's card, whose only note is
    // not private.
    modele->setDonneesPrivees(true);
    run("notes", jean);
    EXPECT_LINES(rowLines(*recorder),
        QStringList({ titreBloc, titreIndi, "Soldatblessé", titreUnion + nom1Prenom(marie), "secret",
            titreUnion + nom1Prenom(rose), "Mariés à Lyon" }));
    // The union titles are not kept with the next paragraph, so the count is two although the
    // table has four headings and titles.
    EXPECT_EQ(
        starting(QStringLiteral("addParagrapheTo")).filter(QStringLiteral("true, 0, true, 0")).size(), 2)
        << "the heading and the person's title are kept with the next";
    EXPECT_EQ(recorder->callsOf(QStringLiteral("addLineBreakTo")).size(), 1) << "the note's two lines";

    // The wife's card names the husband.
    run("notes", rose);
    // Rose's card shows the note of her own union only. Jean's personal note and the note of his
    // union with Marie stay out, even with private data on.
    EXPECT_LINES(
        rowLines(*recorder), QStringList({ titreBloc, titreUnion + nom1Prenom(jean), "Mariés à Lyon" }));
}

// --- Related persons -------------------------------------------------------------------------

TEST_F(KLDocFicheAnnexesTest, RelatedPersonsWithTheirRelationSeenFromTheCardsPerson)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    run("personnes_liees", jean);
    EXPECT_TRUE(blockCalls().isEmpty()) << "no link, no block";

    const qint64 paul = newPerson(QStringLiteral("Paul"), 'm');
    const qint64 anne = newPerson(QStringLiteral("Anne"), 'f');
    const qint64 luc = newPerson(QStringLiteral("Luc"), 'm');
    // The three links cover the three ways to word a relation: by the link's title, by its type,
    // and from the other side when the card's person is the destination.
    link(jean, paul, 15, QStringLiteral("Associé"));
    link(jean, anne, 15);
    link(luc, jean, 3, QString(), QStringLiteral("Depuis 1920"));
    const QString format = docText("KLLOC_DOC_FORMAT_EVT");
    struct Case {
        QString relation;
        qint64 other;
    };
    const Case cases[] = {
        // A type-15 link with its title prints the title.
        { QStringLiteral("Associé"), paul },
        // Without one, the localised relation of type 15.
        { KLIndividu(anne, &doc()).lienIndiIndiSens2(15), anne },
        // The card's person at the destination: read from the origin.
        { KLIndividu(luc, &doc()).lienIndiIndiSens1(3), luc },
    };
    // An empty relation would make the searches below meaningless, so both localised texts must
    // exist.
    ASSERT_FALSE(cases[1].relation.isEmpty());
    ASSERT_FALSE(cases[2].relation.isEmpty());

    run("personnes_liees", jean);
    const QStringList calls = blockCalls();
    ASSERT_GE(calls.size(), 7);
    EXPECT_LINES(calls.mid(0, 7),
        QStringList({ "addTableTo(#, [100], \"TableKinloom\") -> #", "addTblLineTo(#, true) -> #",
            kHeadingCell, kHeadingParagraph, heading(docText("KLLOC_DOC_BLOC_PERSONNES_LIEES_CAP")),
            "addTblLineTo(#, false) -> #",
            "addTblCellTo(#, 100, 1, false, false, false, true, false) -> #" }));
    // The two cells are the heading and the one that holds the entries.
    EXPECT_EQ(recorder->callsOf(QStringLiteral("addTblCellTo")).size(), 2) << "one cell holds every entry";
    EXPECT_EQ(starting(QStringLiteral("addParagrapheTo"))
                  .filter(QStringLiteral("\"left\", true, 0, true, 2"))
                  .size(),
        3);
    // Each entry: the relation, then the other person's name (level 1).
    const QStringList texts = runTexts(*recorder);
    // Starting at -1 accepts a first match at index 0. A relation that is not found also gives -1,
    // which is not greater and so fails, and each later match must lie further on.
    qsizetype previous = -1;
    for (const Case &k : cases) {
        // The second placeholder is left empty because the relation and the person's name are
        // written as separate texts.
        const QString relation = format.arg(k.relation, QString());
        const qsizetype at = texts.indexOf(relation);
        EXPECT_GT(at, previous) << str(relation);
        previous = at;
        // The name may be in the first or the second text after the relation. value() gives an
        // empty text past the end of the list, so a missing name fails the check without reading
        // out of range.
        EXPECT_TRUE(texts.value(at + 1).contains(KLIndividu(k.other, &doc()).strPrenomUsuel())
            || texts.value(at + 2).contains(KLIndividu(k.other, &doc()).strPrenomUsuel()))
            << str(relation);
    }
    const QStringList comment = starting(QStringLiteral("addText(\"Depuis 1920\", "));
    ASSERT_EQ(comment.size(), 1);
    EXPECT_TRUE(comment.first().contains(QStringLiteral(", 0, \"\", 90, false, false, false)")));
    EXPECT_EQ(recorder->callsOf(QStringLiteral("addLineBreakTo")).size(), 1) << "before the comment only";
    // The last recorded call is the section end, so the block's own last call is the one before
    // it.
    EXPECT_TEXT(shapes(recorder->calls).at(recorder->calls.size() - 2), kSpacing);
}

// --- Sources ---------------------------------------------------------------------------------

TEST_F(KLDocFicheAnnexesTest, TheSourcesBlockListsEachSourceOnceInTheOrderFirstCited)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    run("sources", jean);
    EXPECT_TRUE(blockCalls().isEmpty()) << "no citation, no block";

    const qint64 naissance = newEvent(jean, 4, QStringLiteral("1900"));
    const qint64 deces = newEvent(jean, 12, QStringLiteral("1970"));
    // This event is private, while the source cited by it is not: the source must still stay out
    // when private data is off.
    const qint64 secret = newEvent(jean, 6, QStringLiteral("1971"), true);
    const qint64 registre
        = newSource(QStringLiteral("Registre"), QStringLiteral("Acte 12"), QStringLiteral("AD"));
    const qint64 recensement = newSource(QStringLiteral("Recensement"), QString(), QStringLiteral("Mairie"));
    const qint64 journal = newSource(QStringLiteral("Journal"), QString(), QString(), true);
    const qint64 lettre = newSource(QString(), QString(), QStringLiteral("Famille"));
    // Cited in the order of the person, then of its events by date.
    cite(recensement, deces);
    // Walking person, birth, death, then the private event gives Registre; Registre and
    // Recensement; Recensement and Journal; then Lettre. Keeping the first mention of each leaves
    // the four lines expected below, in that order.
    cite(registre, naissance);
    cite(recensement, naissance);
    cite(journal, deces);
    cite(lettre, secret);
    cite(registre, jean);

    // Every source here has the default nature of act, which the line ends with.
    const QString nature = QStringLiteral(" (%1)").arg(KLSource(registre, &doc()).strLocalizedNatureActe());
    struct Case {
        bool donneesPrivees;
        QStringList lines;
    };
    // Title and document are joined by a slash and the repository follows a dash. An empty part
    // takes its separator with it, so a source with only a repository prints "Famille".
    const Case cases[] = {
        { false, { "Registre / Acte 12 - AD", "Recensement - Mairie" } },
        { true, { "Registre / Acte 12 - AD", "Recensement - Mairie", "Journal", "Famille" } },
    };
    for (const Case &k : cases) {
        modele->setDonneesPrivees(k.donneesPrivees);
        run("sources", jean);
        QStringList expected = { "addTableTo(#, [100], \"TableKinloom\") -> #", "addTblLineTo(#, true) -> #",
            kHeadingCell, kHeadingParagraph, heading(docText("KLLOC_DOC_BLOC_SOURCES_CAP")),
            "addTblLineTo(#, false) -> #", "addTblCellTo(#, 100, 1, false, false, false, true, false) -> #" };
        // Each source has its own paragraph in the one cell, and a single closing paragraph
        // follows the last of them.
        for (const QString &line : k.lines)
            expected << QStringLiteral("addParagrapheTo(#, \"left\", true, 1, false, 0, invalid) -> #")
                     << QStringLiteral("addText(\"%1\", #, 0, \"\", 100, false, false, false) -> #")
                            .arg(line + nature);
        expected << "addParagrapheTo(#, \"left\", false, 0, false, 0, invalid) -> #" << kSpacing;
        EXPECT_LINES(blockCalls(), expected) << k.donneesPrivees;
    }

    // Only private sources cited: nothing.
    const qint64 marie = newPerson(QStringLiteral("Marie"), 'f');
    cite(journal, marie);
    // The last case above left private data on, so it is turned off again before the check.
    modele->setDonneesPrivees(false);
    run("sources", marie);
    EXPECT_TRUE(blockCalls().isEmpty());
}

// --- The four blocks in a docx ----------------------------------------------------------------

TEST_F(KLDocFicheAnnexesTest, TheFourBlocksWrittenAsDocx)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 paul = newPerson(QStringLiteral("Paul"), 'm');
    newNote(jean, KLNote::kTypeNoteIndividu, QStringLiteral("Meunier à Lyon"));
    cite(newSource(QStringLiteral("Registre"), QString(), QStringLiteral("AD")), jean);
    link(jean, paul, 15, QStringLiteral("Associé"), QStringLiteral("Depuis 1920"));
    // Two pictures in a row of five: three empty cells after them.
    picture(jean, QStringLiteral("1910"));
    picture(jean);
    // All four blocks go into one card, so this test also covers their tables following one
    // another in a single document.
    modele->setArrayListeBlocs({ bloc("notes"), bloc("sources"), bloc("photos"), bloc("personnes_liees") });

    const KLDocxReadBack package = klReadDocx(writeCard(jean, KLDocument::kFormatDocx));
    // Fatal, because every later check reads from the opened package.
    ASSERT_TRUE(package.opened);
    EXPECT_TRUE(package.malformed.isEmpty());
    const QString xml = QString::fromUtf8(package.bytes.value(QStringLiteral("word/document.xml")));
    for (const QString &text : { docText("KLLOC_DOC_BLOC_NOTES_CAP"), QStringLiteral("Meunier à Lyon"),
             docText("KLLOC_DOC_BLOC_SOURCES_CAP"), QStringLiteral("Registre - AD"),
             docText("KLLOC_DOC_BLOC_PHOTOS_CAP"), docText("KLLOC_DOC_BLOC_PERSONNES_LIEES_CAP"),
             QStringLiteral("Associé"), QStringLiteral("Depuis 1920") })
        EXPECT_TRUE(xml.contains(text)) << str(text);
    EXPECT_FALSE(xml.contains(QStringLiteral("xxx")));
    // With its closing bracket the search text matches only the table element itself, not its
    // properties, and so counts exactly one table per block.
    EXPECT_EQ(xml.count(QStringLiteral("<w:tbl>")), 4);
    // One drawing per picture: the three empty cells hold none.
    EXPECT_EQ(xml.count(QStringLiteral("<w:drawing>")), 2);
}

} // namespace
