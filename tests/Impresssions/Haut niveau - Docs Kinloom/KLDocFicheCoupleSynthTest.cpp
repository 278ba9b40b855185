// The couple synthesis card written to the recording back end (the couple
// table and its layouts, the spouses' cells, the chronology, children and
// notes in the last cell) and to text files.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheCoupleSynth.h"

#include "KLDocFicheSynthFixture.h"
#include "support/KLTestSupport.h"

#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteLiens.h"

namespace
{

using klsynth::paragraphsIn;

// Fixture for the couple card. The base class supplies the document, the model and the recorder;
// this one adds a married pair without parents, events, children or notes, so a test sees only
// what it seeds itself. The usual course is to seed data, set switches on modele, call write(),
// then compare the recorded calls or the paragraphs of a cell.
class KLDocFicheCoupleSynthTest : public KLDocFicheSynthTest<KLDocFicheCoupleSynth>
{
protected:
    // The base comes first because newPerson() and newUnion() write to the document it prepares. A
    // fatal assertion in the base only leaves the base's own SetUp(), hence the check before any
    // person is created.
    void SetUp() override
    {
        KLDocFicheSynthTest::SetUp();
        if (HasFatalFailure())
            return;
        jean = newPerson(QStringLiteral("Jean"), 'm');
        marie = newPerson(QStringLiteral("Marie"), 'f');
        couple = newUnion(jean, marie);
    }
    void TearDown() override
    {
        // The user defaults are a shared object that outlives the fixture, so the unit set by the
        // picture test has to be removed here or later tests would read their margins in
        // centimetres. Removing a key that was not set covers the other tests.
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QLatin1String(kKLMeasurementUnitsKey));
        KLDocFicheSynthTest::TearDown();
    }
    // The card of the union over these blocks, recorded, for that reader.
    KLDocFicheCoupleSynth &write(
        qint64 unionID, const QList<KLModeleFicheBloc> &blocs, int editApp = KLDocument::kEditAppWord)
    {
        // The model is kept from one write to the next: only its block list is replaced here, so
        // switches a test has set stay in force until it changes them.
        modele->setArrayListeBlocs(blocs);
        // A new card for each call. The recorder then holds the calls of that card alone, which is
        // why tests count rows after several writes without subtracting, and why a result needed
        // later must be copied before the next write.
        synth = card<KLDocFicheCoupleSynth>(0);
        synth->setIdUnion(unionID);
        // The union and the reader are set before contentDoc(), which does the writing and picks
        // its layout from the reader: one table for Word, two for the others.
        synth->setEditApp(editApp);
        synth->contentDoc();
        return *synth;
    }
    // Every block the card knows, with the couple first, since blocks placed before it write
    // nothing.
    static QList<KLModeleFicheBloc> allBlocks()
    {
        return { bloc("couple"), bloc("parents"), bloc("enfants"), bloc("notes") };
    }
    // The shapes of the cell calls: object numbers such as #1 are reduced to #, so cards can be
    // compared whatever numbers their objects received.
    QStringList cells() const { return shapes(recorder->callsOf(QStringLiteral("addTblCellTo"))); }
    // The paragraphs of the chronology cell, the last one.
    QStringList chrono() const { return lastCell(); }

    // Database identifiers, 0 until SetUp() has stored the records. Tests reload a KLIndividu or
    // KLUnion from them when they need its text.
    qint64 jean = 0, marie = 0, couple = 0;
};

// --- The frame -------------------------------------------------------------------------------

TEST_F(KLDocFicheCoupleSynthTest, TheFiveRowsOfTheCoupleTableForWord)
{
    // One event, one child and one note, because a section with nothing to show writes no heading
    // and the last cell would then lack that part.
    newEvent(couple, KLEvenement::kMariageCivil, QStringLiteral("3 JUN 1875"));
    const qint64 paul = child(QStringLiteral("Paul"), jean, marie);
    addNoteOf(couple, KLNote::kTypeNoteUnion, QStringLiteral("union"));

    write(couple, allBlocks());
    EXPECT_TRUE(synth->withParents());
    EXPECT_TRUE(synth->withNotes());
    // The widths add up to 100: 35 and 15 for each spouse. A spouse's cell of 50 spanning two
    // columns covers such a pair, and the title and chronology cells span all four.
    EXPECT_LINES(shapes(recorder->callsOf(QStringLiteral("addTableTo"))),
        QStringList({ "addTableTo(#, [35, 15, 35, 15], \"TableKinloom\") -> #" }));
    // Title, information, parents, events, chronology. Only the title row carries the true flag.
    EXPECT_LINES(shapes(recorder->callsOf(QStringLiteral("addTblLineTo"))),
        QStringList({ "addTblLineTo(#, true) -> #", "addTblLineTo(#, false) -> #",
            "addTblLineTo(#, false) -> #", "addTblLineTo(#, false) -> #", "addTblLineTo(#, false) -> #" }));
    // The title, each spouse's information, parents and events, and the
    // chronology spanning the four columns.
    EXPECT_LINES(cells(),
        QStringList({ "addTblCellTo(#, 100, 4, true, false, false, true, false) -> #",
            "addTblCellTo(#, 50, 2, false, false, false, true, false) -> #",
            "addTblCellTo(#, 50, 2, false, false, true, true, false) -> #",
            "addTblCellTo(#, 50, 2, false, false, false, false, false) -> #",
            "addTblCellTo(#, 50, 2, false, false, true, false, false) -> #",
            "addTblCellTo(#, 50, 2, false, false, false, false, false) -> #",
            "addTblCellTo(#, 50, 2, false, false, true, false, false) -> #",
            "addTblCellTo(#, 100, 4, false, false, false, true, false) -> #" }));
    // Cells are numbered from 0 in writing order. With the parents row, 0 is the title, 1 and 2
    // the information, 3 and 4 the parents, 5 and 6 the events, 7 the chronology. Without that row
    // the events move to 3 and 4, and a picture cell shifts what follows it by one.
    EXPECT_LINES(paragraphs(0),
        QStringList({ QStringLiteral("[c,k] =^^*%1*").arg(KLUnion(couple, &doc()).strNomsPrenoms()) }));
    // The chronology, then the children, then the notes, in the same cell.
    const KLEvenement noces(KLRequeteEvenements(&doc())
                                .chronologieForUnion(KLUnion(couple, &doc()), false, false, false)
                                .value(0),
        &doc());
    // A section ends with its own spacer paragraph, except the children, which are followed
    // directly by the paragraph that opens the notes.
    EXPECT_LINES(chrono(),
        QStringList({ QStringLiteral("=*%1*").arg(docText("KLLOC_DOC_EVENTS_COUPLE")),
            QStringLiteral("[t2] ")
                + evt(noces.strType(), noces.strDateWithFormat(7, false, false, 3, false) + u' '),
            QStringLiteral("[p] __"), QStringLiteral("[k] =*%1*").arg(docText("KLLOC_DOC_BLOC_ENFANTS")),
            QStringLiteral("[l2] ") + nameLine(paul, 1), QStringLiteral("[k] "),
            QStringLiteral("=*%1*").arg(docText("KLLOC_DOC_NOTE_FAM")), QStringLiteral("union"),
            QStringLiteral("[p] __") }));
    // The raw call is read here, not its shape, to pin the section number too. Being the last
    // call, it also shows that nothing is written after the section is closed.
    EXPECT_TRUE(
        recorder->calls.last().startsWith(QStringLiteral("addFinSectionTo(#1, 1, 0, true, \"top\", false)")));
}

// The row depends on the entry in the list, not on the data: neither spouse has a parent here, yet
// the row is written. The "before" and "last" cases show that the whole list is looked at, not
// just the entries next to the couple.
TEST_F(KLDocFicheCoupleSynthTest, TheParentsRowByItsEntryWhereverItStands)
{
    struct Case {
        const char *name;
        QList<KLModeleFicheBloc> blocs;
        bool parents;
    };
    // An inactive entry must count the same as a missing one.
    const Case cases[] = {
        { "after", { bloc("couple"), bloc("parents") }, true },
        { "before", { bloc("parents"), bloc("couple") }, true },
        { "last", { bloc("couple"), bloc("notes"), bloc("parents") }, true },
        { "inactive", { bloc("couple"), bloc("parents", false) }, false },
        { "absent", { bloc("couple") }, false },
    };
    for (const Case &k : cases) {
        write(couple, k.blocs);
        EXPECT_EQ(synth->withParents(), k.parents) << k.name;
        // Four rows are fixed: title, information, events and chronology. The parents row makes
        // the fifth.
        EXPECT_EQ(recorder->callsOf(QStringLiteral("addTblLineTo")).size(), k.parents ? 5 : 4) << k.name;
    }
}

// Outside Word the chronology leaves the couple table for a second table of its own.
TEST_F(KLDocFicheCoupleSynthTest, TheSplitLayoutForOtherReadersAndText)
{
    for (const int editApp : { KLDocument::kEditAppPages, KLDocument::kEditAppAutre }) {
        write(couple, { bloc("couple") }, editApp);
        // Shapes and raw calls have the same order and length, so an index found in one list
        // serves in the other.
        const QStringList calls = shapes(recorder->calls);
        // The couple table stops after the events row; an empty italic line
        // in the body, then a table of one column whose one cell spans one.
        EXPECT_LINES(shapes(recorder->callsOf(QStringLiteral("addTableTo"))),
            QStringList({ "addTableTo(#, [35, 15, 35, 15], \"TableKinloom\") -> #",
                "addTableTo(#, [100], \"TableKinloom\") -> #" }))
            << editApp;
        const qsizetype second = calls.indexOf(QStringLiteral("addTableTo(#, [100], \"TableKinloom\") -> #"));
        // indexOf() gives -1 when the second table is missing. The assertion stops the test there,
        // before at(second - 2) would read outside the list.
        ASSERT_GE(second, 2);
        // Two calls before the table is the paragraph, one before is its text. The raw call is
        // needed because a shape hides the parent's number, and the point is that the paragraph
        // hangs on the body, not on a cell.
        EXPECT_TRUE(recorder->calls.at(second - 2)
                        .startsWith(QStringLiteral("addParagrapheTo(%1, \"left\", false,").arg(body())))
            << str(recorder->calls.at(second - 2));
        EXPECT_LINES(calls.mid(second - 1, 4),
            QStringList({ "addText(\"\", #, 0, \"\", 100, true, false, false) -> #",
                "addTableTo(#, [100], \"TableKinloom\") -> #", "addTblLineTo(#, false) -> #",
                "addTblCellTo(#, 100, 1, false, false, false, true, false) -> #" }))
            << editApp;
        // Three rows in the first table and one in the second: the same total as the Word layout
        // without parents.
        EXPECT_EQ(recorder->callsOf(QStringLiteral("addTblLineTo")).size(), 4);
    }
    // Text takes the split layout whatever the reader; each entry adds its
    // empty line.
    modele->setArrayListeBlocs({ bloc("couple"), bloc("enfants", false) });
    // Built by hand because write() has no argument for the format. The reader is Word on purpose,
    // so that the two tables can only come from the text format.
    synth = card<KLDocFicheCoupleSynth>(0, KLDocument::kFormatTexte);
    synth->setIdUnion(couple);
    synth->setEditApp(KLDocument::kEditAppWord);
    synth->contentDoc();
    EXPECT_EQ(recorder->callsOf(QStringLiteral("addTableTo")).size(), 2);
    // One empty line separates the two tables and each of the two entries adds another, the
    // inactive one included: 1 + 2 = 3.
    EXPECT_EQ(
        starting(QStringLiteral("addParagrapheTo(%1, \"left\", false, 0, false, 0").arg(body())).size(), 3);
}

// Neither the heading nor an event paragraph may appear when no event is retained; the spacer
// alone remains in the cell.
TEST_F(KLDocFicheCoupleSynthTest, AChronologyWithoutEventsHoldsOnlyItsSpacer)
{
    // A minor event only, while the model leaves minor events out.
    newEvent(couple, KLEvenement::kContratMariage, QStringLiteral("1875"));
    modele->setEventsMineurs(false);
    write(couple, { bloc("couple") });
    // Copied now, because the next write replaces the recording.
    const QStringList sans = chrono();
    const qint64 autre
        = newUnion(newPerson(QStringLiteral("Luc"), 'm'), newPerson(QStringLiteral("Rose"), 'f'));
    // A union with no event at all gives the reference result.
    write(autre, { bloc("couple") });
    EXPECT_LINES(chrono(), QStringList({ QStringLiteral("[p] __") }));
    // The contract's card is compared only when the query itself returns no event for the union,
    // so the expectation follows the query's own idea of a minor event.
    if (KLRequeteEvenements(&doc())
            .chronologieForUnion(KLUnion(couple, &doc()), false, false, false)
            .isEmpty()) {
        EXPECT_LINES(sans, QStringList({ QStringLiteral("[p] __") }));
    }
    modele->setEventsMineurs(true);
    write(couple, { bloc("couple") });
    // Once minor events are let in: the heading, the contract and the spacer.
    EXPECT_EQ(chrono().size(), 3) << str(chrono().join(u'\n'));
}

// The two recordings must match call for call, so the block may not leave even a heading or an
// empty paragraph. This is the Word layout; in text output an entry still adds its empty line.
TEST_F(KLDocFicheCoupleSynthTest, TheChildrenBlockWithoutChildrenWritesNothing)
{
    write(couple, { bloc("couple") });
    const QStringList alone = shapes(recorder->calls);
    write(couple, { bloc("couple"), bloc("enfants") });
    EXPECT_LINES(shapes(recorder->calls), alone);
}

TEST_F(KLDocFicheCoupleSynthTest, TheNotesByPrivacy)
{
    // The flags are in the order union, husband, wife; true makes the note private. The husband's
    // note has a line break, which appears as a bar in the recorded paragraph.
    const auto notes = [&](const QList<bool> &prives) {
        addNoteOf(couple, KLNote::kTypeNoteUnion, QStringLiteral("union"), prives.at(0));
        addNoteOf(jean, KLNote::kTypeNoteIndividu, QStringLiteral("mari\nen deux lignes"), prives.at(1));
        addNoteOf(marie, KLNote::kTypeNoteIndividu, QStringLiteral("femme"), prives.at(2));
    };
    // Only the union's heading goes without the [k] mark that the spouses' headings carry.
    const QString unionNote = QStringLiteral("=*%1*").arg(docText("KLLOC_DOC_NOTE_FAM"));
    const QString mariNote
        = QStringLiteral("[k] =*%1*")
              .arg(docText("KLLOC_DOC_NOTE_DE").arg(KLIndividu(jean, &doc()).strNom1PrenomSmall()));
    const QString femmeNote
        = QStringLiteral("[k] =*%1*")
              .arg(docText("KLLOC_DOC_NOTE_DE").arg(KLIndividu(marie, &doc()).strNom1PrenomSmall()));
    const QStringList spacer = { QStringLiteral("[p] __") };
    // Written before any note exists: the block adds nothing to the chronology's spacer.
    write(couple, { bloc("couple"), bloc("notes") });
    EXPECT_LINES(chrono(), spacer);

    // Only the husband's note is public, so it must print without the union's note ahead of it.
    notes({ true, false, true });
    write(couple, { bloc("couple"), bloc("notes") });
    // The chronology's spacer, then one opening paragraph for the whole block, then the heading,
    // text and spacer of the note.
    EXPECT_LINES(chrono(),
        spacer
            + QStringList({ QStringLiteral("[k] "), mariNote, QStringLiteral("mari|en deux lignes"),
                QStringLiteral("[p] __") }));

    modele->setDonneesPrivees(true);
    write(couple, { bloc("couple"), bloc("notes") });
    // With private data shown, the order is union, husband, wife. The opening paragraph is still
    // written once, while each note keeps its own closing spacer.
    EXPECT_LINES(chrono(),
        spacer
            + QStringList({ QStringLiteral("[k] "), unionNote, QStringLiteral("union"),
                QStringLiteral("[p] __"), mariNote, QStringLiteral("mari|en deux lignes"),
                QStringLiteral("[p] __"), femmeNote, QStringLiteral("femme"), QStringLiteral("[p] __") }));
}

// The opening paragraph must wait until a note is known to be printable. If it were written as
// soon as a note exists, two private notes would leave an empty paragraph and the recordings would
// differ.
TEST_F(KLDocFicheCoupleSynthTest, AllNotesPrivateLeaveNoTrace)
{
    addNoteOf(couple, KLNote::kTypeNoteUnion, QStringLiteral("union"), true);
    addNoteOf(jean, KLNote::kTypeNoteIndividu, QStringLiteral("mari"), true);
    write(couple, { bloc("couple") });
    const QStringList alone = shapes(recorder->calls);
    write(couple, { bloc("couple"), bloc("notes") });
    EXPECT_LINES(shapes(recorder->calls), alone);
}

TEST_F(KLDocFicheCoupleSynthTest, TheStatusLine)
{
    struct Case {
        const char *name;
        bool statut;
        int type;
    };
    // The first case has a valid type with the switch off, so the missing line comes from the
    // switch. The last has the switch on with a type that has no adjective.
    const Case cases[] = { { "off", false, 1 }, { "married", true, 1 }, { "another type", true, 3 },
        { "out of range", true, 9 } };
    for (const Case &k : cases) {
        KLUnion u(couple, &doc());
        u.setTypeUnion(k.type);
        // The type has to be in the database before the card is written, since the card receives
        // only the union's identifier.
        ASSERT_TRUE(u.saveUnionWithoutUndo().ok());
        modele->setWithStatutUnion(k.statut);
        write(couple, { bloc("couple") });
        QStringList expected = { QStringLiteral("[c,k] =^^*%1*").arg(u.strNomsPrenoms()) };
        if (k.statut) {
            // The localized text may or may not hold a %1. With it, the adjective takes its place;
            // without it, the adjective follows after a blank. The copy is needed because
            // replace() changes the string it is called on and format is const.
            const QString format = ui("KL_LOC_TYPE_STATUT_2PTS");
            const QString adj = KLUnion::strAdjForTypeUnion(k.type);
            expected << QStringLiteral("[c,k] ")
                    + (format.contains(QStringLiteral("%1"))
                            ? QString(format).replace(QStringLiteral("%1"), adj)
                            : format + u' ' + adj);
        }
        EXPECT_LINES(paragraphs(0), expected) << k.name;
    }
    // Confirms what the last case relies on: type 9 gives an empty adjective, so its status line
    // holds the label alone and is still written. Type 1 shows that the function does return text
    // for a known type.
    EXPECT_TRUE(KLUnion::strAdjForTypeUnion(9).isEmpty());
    EXPECT_FALSE(KLUnion::strAdjForTypeUnion(1).isEmpty());
}

// --- The spouses -----------------------------------------------------------------------------

TEST_F(KLDocFicheCoupleSynthTest, ThePictureCellsOnTheirPageAndTheBorders)
{
    // The margins of 2 set below are read in the user's unit, so the unit has to be fixed for the
    // sizes to be predictable. TearDown() removes it.
    KLUserDefaults::standardUserDefaults().setObject(
        QStringLiteral("Centimeters"), QLatin1String(kKLMeasurementUnitsKey));
    modele->setTaillePapier(QSizeF(595.28, 841.89));
    modele->setMargeLeft(2);
    modele->setMargeRight(2);
    modele->setWithImages(true);
    const Pictured p = picturedPersons();
    const qint64 avec = newUnion(p.avec, marie);
    const qint64 prive = newUnion(p.prive, marie);

    write(avec, { bloc("couple") });
    // Skips the title cell. The pictured spouse has a cell of 35 and one of 15; Marie, without a
    // picture, has one cell of 50 over both columns. The row covers the four columns either way.
    EXPECT_LINES(cells().mid(1, 3),
        QStringList({ "addTblCellTo(#, 35, 1, false, false, false, true, false) -> #",
            "addTblCellTo(#, 15, 1, false, false, false, true, false) -> #",
            "addTblCellTo(#, 50, 2, false, false, true, true, false) -> #" }));
    // 0.14 of 595.28 less two margins of 2 cm.
    const QStringList images = recorder->callsOf(QStringLiteral("addImage"));
    ASSERT_EQ(images.size(), 1);
    // The fourth comma-separated field of the recorded call is the picture's size.
    const double size = images.first().section(u',', 3, 3).toDouble();
    // 2 cm is about 56.69 points, so 595.28 - 113.39 leaves 481.89, and 0.14 of that is 67.47.
    EXPECT_NEAR(size, 67.47, 0.005);
    // Cell 2 is the picture here, not the second spouse. The size is printed with ten significant
    // digits to match the recorder's text.
    EXPECT_LINES(paragraphs(2), QStringList({ QStringLiteral("[c] [image %1]").arg(size, 0, 'g', 10) }));

    // In landscape, the width is the paper's second dimension.
    modele->setOrientationPapier(1);
    write(avec, { bloc("couple") });
    // About 0.14 × 728.5, or 102 points. value(0) yields an empty string when no picture was
    // written, which reads as 0 and fails the comparison without an access outside the list.
    EXPECT_NEAR(recorder->callsOf(QStringLiteral("addImage")).value(0).section(u',', 3, 3).toDouble(),
        0.14 * (841.89 - 2 * uniteLocaleEnPoints(2)), 1e-6);
    // Ties the conversion used in the line above to a known figure, so an error in it cannot
    // cancel out on both sides.
    EXPECT_NEAR(uniteLocaleEnPoints(2), 56.69, 0.005);
    // Put back because the same model serves the writes that follow.
    modele->setOrientationPapier(0);

    // A private picture: one cell of 50 over two columns, no picture.
    write(prive, { bloc("couple") });
    EXPECT_TEXT(
        cells().value(1), QStringLiteral("addTblCellTo(#, 50, 2, false, false, false, true, false) -> #"));
    EXPECT_TRUE(recorder->callsOf(QStringLiteral("addImage")).isEmpty());
    modele->setDonneesPrivees(true);
    write(prive, { bloc("couple") });
    // The same private picture appears once private data is shown, so its absence above was due to
    // privacy alone.
    EXPECT_EQ(recorder->callsOf(QStringLiteral("addImage")).size(), 1);
}

TEST_F(KLDocFicheCoupleSynthTest, TheSpouseInformationInItsOrder)
{
    userNumbers();
    // All user fields are switched off first, then only field 2 is put in use with its label, so
    // one custom line is expected. The number matches the setChamp(2) below.
    seed(QStringLiteral("UPDATE ChampsUtilisateur SET InUse = 0;"
                        "UPDATE ChampsUtilisateur SET InUse = 1, Intitule = 'Cote' WHERE NumOrdre = 2;"));
    edit(jean, [](KLIndividu &p) {
        p.setNumero(QStringLiteral("7"));
        p.setProfession(QStringLiteral("meunier"));
        p.setTitre(QStringLiteral("sieur"));
        p.setSignature(2);
        p.setSansPosterite(true);
        p.setMarque(true);
        p.setChamp(2, QStringLiteral("AD 35"));
    });
    // Marie has a profession but no number, title, custom field, signature code or tag, so her
    // cell shows which paragraphs disappear when their value is missing.
    edit(marie, [](KLIndividu &p) { p.setProfession(QStringLiteral("fileuse")); });
    modele->setWithNumeros(true);
    modele->setWithProfession(true);
    modele->setWithSignature(true);
    modele->setWithEtiquettes(true);
    modele->setWithRubriquesPerso(true);
    const QString spacer = QStringLiteral("__");

    struct Case {
        const char *name;
        bool titre;
        QString profession;
    };
    // The title is stored in both cases and only its switch changes. When both print, they share
    // one paragraph, joined by " - ".
    for (const Case &k : { Case { "profession alone", false, QStringLiteral("meunier") },
             Case { "profession and title", true, QStringLiteral("meunier - sieur") } }) {
        modele->setWithTitre(k.titre);
        write(couple, { bloc("couple") });
        // The order is name, number, profession and title, custom fields, signature, tags.
        // Signature code 2 gives the "no" wording.
        EXPECT_LINES(paragraphs(1),
            QStringList({ nameLine(jean, 1, true),
                QStringLiteral("#*%1 7*").arg(ui("KLLOC_LISTES_COLONNE_INDIVIDU_NUMERO_COURT")), spacer,
                QStringLiteral("_%1_").arg(k.profession), spacer,
                QStringLiteral("[t3] ~") + evt(QStringLiteral("Cote"), QStringLiteral("AD 35")), spacer,
                u'~' + docText("KLLOC_DOC_SIGNE_NON"),
                // The tags paragraph ends with a line break after its last tag.
                u'~' + ui("KLLOC_INDIVIDUS_SANS_ENFANT") + QStringLiteral("|~") + ui("KLLOC_INDIVIDUS_MARQUE")
                    + u'|' }))
            << k.name;
    }
    // Both empty: no paragraph, the two spacers remain; a signature code 0.
    modele->setWithProfession(false);
    modele->setWithTitre(false);
    write(couple, { bloc("couple") });
    // Jean's cell has three spacers and Marie's two: the third goes with the custom fields and
    // disappears with them. Her profession is still stored, so its absence comes from the switch.
    // She has no tags paragraph either.
    EXPECT_LINES(paragraphs(2),
        QStringList(
            { nameLine(marie, 1, true), spacer, spacer, u'~' + docText("KLLOC_DOC_SIGNE_PEUTETRE") }));
}

TEST_F(KLDocFicheCoupleSynthTest, TheParentsAndTheMainEventsOfEachSpouse)
{
    modele->setWithFiliation(true);
    const qint64 pere = newPerson(QStringLiteral("Jacques"), 'm');
    edit(jean, [&](KLIndividu &p) { p.setCodePere(pere); });
    // Stored with an empty date, to see how an event with nothing but its type is printed.
    const qint64 naissance = newEvent(jean, KLEvenement::kNaissance, QString());
    newEvent(jean, KLEvenement::kDeces, QStringLiteral("1900"), true);
    const qint64 deces = newEvent(marie, KLEvenement::kDeces, QStringLiteral("1 FEB 1900"));
    (void)naissance;

    write(couple, { bloc("couple"), bloc("parents") });
    const QString filiation = QStringLiteral("[t2] ") + docText("KLLOC_DOC_FILIATION") + u'\t';
    // The father's label and name share a paragraph and the filiation comes after it. The unknown
    // mother leaves no line.
    EXPECT_LINES(paragraphs(3),
        QStringList({ evt(ui("KLLOC_PERE_CAP"), QString()) + nameLine(pere, 1),
            filiation + KLIndividu(jean, &doc()).strFiliationWithPlaceFratrie(false) }));
    // Without parents: the filiation, and the empty line that keeps the
    // cell from being empty.
    EXPECT_LINES(paragraphs(4),
        QStringList(
            { filiation + KLIndividu(marie, &doc()).strFiliationWithPlaceFratrie(false), QString() }));

    // A birth without date nor place prints its type with a one-space
    // value; the private death is left out; the spacer is out of the table.
    EXPECT_LINES(paragraphs(5),
        QStringList({ QStringLiteral("[t2] ") + evt(typeName(KLEvenement::kNaissance), QStringLiteral(" ")),
            QStringLiteral("[p] __") }));
    const KLEvenement d(deces, &doc());
    // The value is the date, a blank, then the place. With no place the blank stays at the end,
    // which is also why the undated birth above has a value of one blank.
    EXPECT_LINES(paragraphs(6),
        QStringList({ QStringLiteral("[t2] ")
                + evt(d.strType(), d.strDateWithFormat(7, false, false, 3, false) + u' '),
            QStringLiteral("[p] __") }));

    // A person without main events gets only the closing spacer.
    const qint64 vide = newUnion(newPerson(QStringLiteral("Luc"), 'm'), marie);
    // There is no parents entry in this list, so the events row follows the information and Luc's
    // events are in cell 3, not 5. The filiation switch is still on but has no row to print in.
    write(vide, { bloc("couple") });
    EXPECT_LINES(paragraphs(3), QStringList({ QStringLiteral("[p] __") }));
}

// --- The chronology --------------------------------------------------------------------------

TEST_F(KLDocFicheCoupleSynthTest, TheChronologyEventsWithWitnessesSourcesAndPrivacy)
{
    // All three details of an event are on, so its paragraph holds the date, the note, the
    // witnesses and the sources, in that order.
    modele->setWithTemoins(true);
    modele->setWithSources(true);
    modele->setWithNotesEvents(true);
    const qint64 noces = newEvent(couple, KLEvenement::kMariageCivil, QStringLiteral("3 JUN 1875"));
    newEvent(couple, KLEvenement::kMariageReligieux, QStringLiteral("4 JUN 1875"), true);
    const qint64 anne = newPerson(QStringLiteral("Anne"), 'f');
    const qint64 rose = newPerson(QStringLiteral("Rose"), 'f');
    const qint64 paul = newPerson(QStringLiteral("Paul"), 'm');
    // An age made only of digits is followed by the word for years; an age with words, such as the
    // next one, is printed as entered.
    addLienIndividu(noces, anne, KLLienIndividu::kTemoin, QStringLiteral("30"));
    addLienIndividu(noces, rose, KLLienIndividu::kTemoin, QStringLiteral("environ 20"));
    addNoteOf(noces, KLNote::kTypeNoteEvenement, QStringLiteral("au village"));
    addCitation(noces, addSource(QStringLiteral("Registre")));
    // A private source hidden is not counted: the singular label stays.
    addCitation(noces, addSource(QStringLiteral("Secrète"), true));
    // The nature printed after a source's name is read from a source created just for that and not
    // cited, so it adds nothing to the card.
    const QString nature = QStringLiteral(" (%1)").arg(
        KLSource(addSource(QStringLiteral("x")), &doc()).strLocalizedNatureActe());

    write(couple, { bloc("couple") });
    const KLEvenement e(noces, &doc());
    // Built piece by piece, a bar marking each line break inside the single paragraph. The label
    // is the feminine one because both witnesses are women.
    QString line = QStringLiteral("[t2] ")
        + evt(e.strType(), e.strDateWithFormat(7, false, false, 3, false) + u' ')
        + QStringLiteral("|~au village|~_%1_").arg(docText("KLLOC_DOC_SONT_CITEES"));
    // The witnesses are taken in the order the query returns them, so the expectation does not
    // assume the order in which they were added.
    const QList<qint64> liens = KLRequeteLiens(&doc()).arrayCodeIDLiensIndis(noces);
    for (qint64 lienID : liens) {
        const KLLienIndividu lien(lienID, &doc());
        line += QStringLiteral("|~%1 (%2), %3")
                    .arg(lien.bStrNomPrenoms(), lien.strType(),
                        lien.age() == QStringLiteral("30") ? QStringLiteral("30 ") + ui("KLLOC_ANS")
                                                           : lien.age());
    }
    // A single visible source follows its label on the same line. The private one neither prints
    // nor turns the label into the plural.
    line += QStringLiteral("|~_%1_~Registre%2").arg(docText("KLLOC_DOC_SOURCE").arg(QString()), nature);
    // The private religious marriage leaves no paragraph.
    EXPECT_LINES(chrono(),
        QStringList({ QStringLiteral("=*%1*").arg(docText("KLLOC_DOC_EVENTS_COUPLE")), line,
            QStringLiteral("[p] __") }));

    // A man among three witnesses; three sources each on its own line.
    addLienIndividu(noces, paul, KLLienIndividu::kTemoin);
    addCitation(noces, addSource(QStringLiteral("Acte")));
    addCitation(noces, addSource(QStringLiteral("Recensement")));
    write(couple, { bloc("couple") });
    // Entry 0 is the heading, entry 1 the civil marriage.
    const QString got = chrono().value(1);
    // One man among the witnesses is enough to change the label to the masculine form.
    EXPECT_TRUE(got.contains(QStringLiteral("|~_%1_|").arg(docText("KLLOC_DOC_SONT_CITES")))) << str(got);
    // Registre, Acte and Recensement are visible and Secrète still is not. With several sources
    // the plural label stands alone on its line and each source starts a new one.
    EXPECT_TRUE(got.endsWith(QStringLiteral("|~_%1_|~Registre%2|~Acte%2|~Recensement%2")
                                 .arg(docText("KLLOC_DOC_SOURCE_PL").arg(QString()), nature)))
        << str(got);

    // Private data shown: the religious marriage has its paragraph.
    modele->setDonneesPrivees(true);
    write(couple, { bloc("couple") });
    // Heading, civil marriage, religious marriage, spacer.
    EXPECT_EQ(chrono().size(), 4);
}

// --- Blocks without the couple ----------------------------------------------------------------

TEST_F(KLDocFicheCoupleSynthTest, BlocksBeforeTheCoupleWriteNothingAndAnEmptyTableIsTakenOut)
{
    // A child and a note exist, so the blocks placed too early would have something to print if
    // they could.
    child(QStringLiteral("Paul"), jean, marie);
    addNoteOf(couple, KLNote::kTypeNoteUnion, QStringLiteral("union"));
    write(couple, { bloc("enfants"), bloc("notes"), bloc("couple") });
    const QStringList before = shapes(recorder->calls);
    write(couple, { bloc("couple") });
    // Children and notes go in the last cell of the couple table. Placed before the couple they
    // have no such cell, and they are not held back for later either: the card equals the one with
    // the couple alone.
    EXPECT_LINES(before, shapes(recorder->calls));

    // The couple is inactive, so the two active blocks that follow it have no table to write in.
    modele->setArrayListeBlocs({ bloc("couple", false), bloc("enfants"), bloc("notes") });
    const QString text = QString::fromUtf8(
        readFile(writeCardAs<KLDocFicheCoupleSynth>(0, couple, KLDocument::kFormatTexte)));
    // Three entries, three empty lines: each is one blank, and two line ends separate them.
    EXPECT_EQ(text, QStringLiteral(" \r\n \r\n ")) << str(text);
    const KLDocxReadBack package
        = klReadDocx(writeCardAs<KLDocFicheCoupleSynth>(0, couple, KLDocument::kFormatDocx));
    // The checks below read the package's contents, so they make sense only once it has opened.
    ASSERT_TRUE(package.opened);
    EXPECT_TRUE(package.malformed.isEmpty()) << str(package.malformed.join(u'\n'));
    // An empty table must not remain in the document, so the XML is searched for the table element
    // itself.
    EXPECT_FALSE(package.bytes.value(QStringLiteral("word/document.xml")).contains("<w:tbl>"));
}

} // namespace

namespace
{

// --- Shipped models and text output -----------------------------------------------------------

TEST_F(KLDocFicheCoupleSynthTest, TheShippedModelsOfTheCardHoldOnlyBlocksItKnows)
{
    const QStringList known = { "couple", "parents", "enfants", "notes" };
    // Child, note and marriage together give each section of the last cell something to print.
    child(QStringLiteral("Paul"), jean, marie);
    addNoteOf(couple, KLNote::kTypeNoteUnion, QStringLiteral("union"));
    newEvent(couple, KLEvenement::kMariageCivil, QStringLiteral("3 JUN 1875"));
    for (const char *nom : { "KLLOC_DOC_MODELE_CLASSIQUE", "KLLOC_DOC_MODELE_SOBRE" }) {
        // Adds the model's name to a failure message, since both models go through the same
        // checks.
        SCOPED_TRACE(nom);
        auto shipped = std::make_shared<KLModeleFiche>();
        ASSERT_TRUE(shipped->loadModele(QString::fromLatin1(nom), 8, nullptr));
        EXPECT_EQ(shipped->typeFiche(), 8);
        ASSERT_FALSE(shipped->arrayListeBlocs().isEmpty());
        // The couple has to lead the list: a block standing before it would print nothing.
        EXPECT_EQ(shipped->arrayListeBlocs().first().code, QStringLiteral("couple"));
        bool parents = false;
        for (const KLModeleFicheBloc &b : shipped->arrayListeBlocs()) {
            EXPECT_TRUE(known.contains(b.code)) << str(b.code);
            // Only an active parents entry adds the row, so this predicts the row count checked
            // below.
            parents = parents || (b.actif && b.code == QStringLiteral("parents"));
        }
        // write() works on the fixture's model, so the shipped one takes its place, with its own
        // switches as well as its blocks.
        modele = shipped;
        write(couple, modele->arrayListeBlocs(), KLDocument::kEditAppAutre);
        // A reader other than Word, hence two tables; the rows are counted over both.
        EXPECT_EQ(recorder->callsOf(QStringLiteral("addTableTo")).size(), 2);
        EXPECT_EQ(recorder->callsOf(QStringLiteral("addTblLineTo")).size(), parents ? 5 : 4);
        // The cell is joined and searched for its headings and the note, not compared whole,
        // because the other switches of a shipped model may change the exact paragraphs.
        const QString cellText = chrono().join(u'\n');
        EXPECT_TRUE(cellText.contains(docText("KLLOC_DOC_EVENTS_COUPLE"))) << str(cellText);
        EXPECT_TRUE(cellText.contains(docText("KLLOC_DOC_BLOC_ENFANTS"))) << str(cellText);
        EXPECT_TRUE(cellText.contains(QStringLiteral("union"))) << str(cellText);
    }
}

TEST_F(KLDocFicheCoupleSynthTest, TheTextOutputWithItsEmptyLines)
{
    modele->setWithStatutUnion(true);
    modele->setWithProfession(true);
    const qint64 pere = newPerson(QStringLiteral("Jacques"), 'm');
    // Only Jean has a father and a profession, so Marie's information and parents cells show what
    // text output leaves for missing values.
    edit(jean, [&](KLIndividu &p) {
        p.setCodePere(pere);
        p.setProfession(QStringLiteral("meunier"));
    });
    newEvent(jean, KLEvenement::kNaissance, QStringLiteral("3 JUN 1850"));
    newEvent(marie, KLEvenement::kNaissance, QStringLiteral("1852"));
    newEvent(couple, KLEvenement::kMariageCivil, QStringLiteral("3 JUN 1875"));
    KLUnion u(couple, &doc());
    // Type 1 is what puts "Status: engaged" on the title line.
    u.setTypeUnion(1);
    ASSERT_TRUE(u.saveUnionWithoutUndo().ok());
    child(QStringLiteral("Paul"), jean, marie);
    addNoteOf(couple, KLNote::kTypeNoteUnion, QStringLiteral("Mariés à Rennes"));

    // The inactive entry prints no content but still counts for one empty line. Taking it out of
    // the list would change the expected bytes.
    modele->setArrayListeBlocs(
        { bloc("couple"), bloc("parents"), bloc("chrono", false), bloc("enfants"), bloc("notes") });
    const QByteArray text = readFile(writeCardAs<KLDocFicheCoupleSynth>(0, couple, KLDocument::kFormatTexte));
    // The rows on their lines, each cell after the first of a row on a line
    // of its own, the paragraphs of a cell on one line, each run followed by
    // a blank; the chronology after an empty line; each entry of the block
    // list, the inactive one too, adds its empty line.
    const QByteArray expected = "MOREAU Jean & MOREAU Marie Status: engaged \r\n"
                                "Jean MOREAU  meunier  \r\n"
                                "Marie MOREAU   \r\n"
                                "Father:  Jacques MOREAU \r\n"
                                " \r\n"
                                "Birth: June 3, 1850  \r\n"
                                " \r\n"
                                "Birth: 1852  \r\n"
                                " \r\n"
                                " \r\n"
                                "Events of the couple Civil marriage: June 3, 1875  \r\n"
                                " \r\n"
                                " \r\n"
                                " \r\n"
                                " Children  - Paul MOREAU \r\n"
                                " Note on the union Mariés à Rennes \r\n"
                                " \r\n"
                                " ";
    // The whole file is compared, with its line ends and trailing blanks. A std::string lets a
    // failure show the text.
    EXPECT_EQ(text.toStdString(), expected.toStdString());
}

} // namespace

// A heading must depend on the events that will be printed, not on those that exist: the only
// event here is private.
TEST_F(KLDocFicheCoupleSynthTest, NoEventsOfTheCoupleHeadingOverPrivateEventsAlone)
{
    newEvent(couple, KLEvenement::kMariageCivil, QStringLiteral("3 JUN 1875"), true);
    // The titles are written out for each language, not fetched through docText(), so the check
    // does not depend on the same lookup as the card.
    for (const auto &[langue, titre] :
        { std::pair { "en", "Events of the couple" }, { "fr", "Événements du couple" } }) {
        SCOPED_TRACE(langue);
        KLScopedLanguage scoped(QString::fromLatin1(langue));
        // Needed on the second pass, because the first one ends with private data shown and the
        // model is the same.
        modele->setDonneesPrivees(false);
        write(couple, { bloc("couple") });
        EXPECT_FALSE(chrono().join(u'\n').contains(QString::fromUtf8(titre))) << str(chrono().join(u'\n'));
        // Private data printed: the heading over the marriage.
        modele->setDonneesPrivees(true);
        write(couple, { bloc("couple") });
        // The heading is the first paragraph of the cell, so its absence above is due to privacy
        // and not to a title that differs.
        EXPECT_TEXT(chrono().value(0), QStringLiteral("=*%1*").arg(QString::fromUtf8(titre)));
    }
}
