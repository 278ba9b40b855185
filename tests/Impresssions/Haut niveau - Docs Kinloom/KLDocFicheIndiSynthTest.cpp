// The individual synthesis card written to the recording back end (its one
// table, the identity rows, the event lines, the family, notes and
// related-persons blocks in the events cell) and to text files.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiSynth.h"

#include "KLDocFicheSynthFixture.h"

#include "Database/Objets DB/KLLieu.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "support/KLTestSupport.h"

namespace
{

using klsynth::paragraphsIn;

// Checks the synthesis card by storing a small family, running the card on a recording back end
// and comparing the paragraphs of its cells with expected lines. write() does the usual cycle: it
// puts a block list on the shared model, builds a card, runs it, and leaves the result in the
// recorder for events() and paragraphs() to read. In the expected lines a bar stands for a line
// break inside a paragraph, a tilde for small text, and square brackets hold paragraph settings.
// Model switches persist from one write() to the next within a test. A few tests write real text
// or docx files instead.
class KLDocFicheIndiSynthTest : public KLDocFicheSynthTest<KLDocFicheIndiSynth>
{
protected:
    // The card of the person over these blocks, recorded.
    KLDocFicheIndiSynth &write(qint64 person, const QList<KLModeleFicheBloc> &blocs)
    {
        // The list must be on the model before the card is built and run. Each call replaces the
        // card held in the fixture, so a reference from an earlier call must not be kept past the
        // next one.
        modele->setArrayListeBlocs(blocs);
        synth = card<KLDocFicheIndiSynth>(person);
        synth->contentDoc();
        return *synth;
    }
    // The paragraphs of the events cell, the last one.
    QStringList events() const { return lastCell(); }
    static QString small(const QString &text) { return u'~' + text; }
    static QString smallItalic(const QString &text) { return QStringLiteral("~_%1_").arg(text); }
    static QString heading(const QString &text) { return QStringLiteral("=*%1*").arg(text); }
};

// --- The run ---------------------------------------------------------------------------------

TEST_F(KLDocFicheIndiSynthTest, TheCardIsOneTableAndTheDetailCodesWriteNothing)
{
    // The person has a spouse, a child and a birth, so the detail codes would have something to
    // print if the card did not ignore them.
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 marie = newPerson(QStringLiteral("Marie"), 'f');
    newUnion(jean, marie);
    child(QStringLiteral("Paul"), jean, marie);
    newEvent(jean, KLEvenement::kNaissance, QStringLiteral("1850"));

    write(jean, { bloc("individu") });
    // The calls of a card with the identity alone serve as the measure for the runs below. Target
    // numbers are masked, leaving the order and the arguments to compare.
    const QStringList alone = shapes(recorder->calls);
    for (const char *code :
        { "chrono", "sources", "photos", "fratrie", "enfants", "conjoints", "couple", "parents" }) {
        // The code stands both before and after the identity block, so one run shows that it has
        // no effect in either place.
        write(jean, { bloc(code), bloc("individu"), bloc(code) });
        if (QByteArrayView(code) == "parents")
            continue; // the switch of the identity block, below
        EXPECT_LINES(shapes(recorder->calls), alone) << code;
    }
    EXPECT_LINES(shapes(recorder->callsOf(QStringLiteral("addTableTo"))),
        QStringList({ "addTableTo(#, [60, 40], \"TableKinloom\") -> #" }));
    // Three rows; only the first is a header row.
    EXPECT_LINES(shapes(recorder->callsOf(QStringLiteral("addTblLineTo"))),
        QStringList(
            { "addTblLineTo(#, true) -> #", "addTblLineTo(#, false) -> #", "addTblLineTo(#, false) -> #" }));
    // The closing of the section must be the last call, so nothing may be written once the table
    // is finished.
    EXPECT_TRUE(
        recorder->calls.last().startsWith(QStringLiteral("addFinSectionTo(#1, 1, 0, true, \"top\", false)")))
        << str(recorder->calls.last());
}

// The parents entry works as a switch read from the whole list, not as a block written at its own
// place. Standing before or after the identity gives the same lines, while an inactive or absent
// entry gives none.
TEST_F(KLDocFicheIndiSynthTest, TheParentsEntryOnlyAddsTheParentsToTheIdentityWhereverItStands)
{
    modele->setWithFiliation(true);
    const qint64 pere = newPerson(QStringLiteral("Jacques"), 'm');
    const qint64 mere = newPerson(QStringLiteral("Anne"), 'f');
    newUnion(pere, mere);
    const qint64 jean = child(QStringLiteral("Jean"), pere, mere);
    const qint64 orphelin = newPerson(QStringLiteral("Luc"), 'm');
    // The mother's code is 0, which stands for no recorded mother. The father's line must then
    // appear alone, with no empty line for her.
    const qint64 filsDuPere = child(QStringLiteral("Paul"), pere, 0);

    const QString filiation = docText("KLLOC_DOC_FILIATION") + u'\t';
    // The expected lines use the localized label with an empty value and then the name at level 1,
    // so they hold in whatever language the run uses.
    const QString pereLine
        = QStringLiteral("[t2] ") + evt(ui("KLLOC_PERE_CAP"), QString()) + nameLine(pere, 1);
    const QString mereLine
        = QStringLiteral("[t2] ") + evt(ui("KLLOC_MERE_CAP"), QString()) + nameLine(mere, 1);
    const QString spacer = QStringLiteral("__");
    struct Case {
        const char *name;
        qint64 person;
        QList<KLModeleFicheBloc> blocs;
        QStringList parents;
    };
    // The cases differ in the place and state of the entry and in which parents exist. The last
    // one has the entry active but no parents: the switch is on and yet not even the spacer is
    // written.
    const Case cases[] = {
        { "after", jean, { bloc("individu"), bloc("parents") },
            { spacer,
                QStringLiteral("[t2] ") + filiation
                    + KLIndividu(jean, &doc()).strFiliationWithPlaceFratrie(false),
                pereLine, mereLine } },
        { "before", jean, { bloc("parents"), bloc("individu") },
            { spacer,
                QStringLiteral("[t2] ") + filiation
                    + KLIndividu(jean, &doc()).strFiliationWithPlaceFratrie(false),
                pereLine, mereLine } },
        { "inactive", jean, { bloc("individu"), bloc("parents", false) }, {} },
        { "absent", jean, { bloc("individu") }, {} },
        { "father only", filsDuPere, { bloc("individu"), bloc("parents") },
            { spacer,
                QStringLiteral("[t2] ") + filiation
                    + KLIndividu(filsDuPere, &doc()).strFiliationWithPlaceFratrie(false),
                pereLine } },
        { "neither", orphelin, { bloc("individu"), bloc("parents") }, {} },
    };
    for (const Case &k : cases) {
        write(k.person, k.blocs);
        // Comparing with std::string compares the letters; two plain literals would be compared by
        // address. The switch is expected on in four of the six cases, including the one where no
        // parent exists.
        EXPECT_EQ(synth->withParents(),
            k.name == std::string("after") || k.name == std::string("before")
                || k.name == std::string("father only") || k.name == std::string("neither"))
            << k.name;
        // The numbers line, the parents, then the two spacers around the
        // profession and title.
        EXPECT_LINES(paragraphs(1), QStringList({ QString() }) + k.parents + QStringList({ spacer, spacer }))
            << k.name;
    }
    // Without filiation, the parents' lines alone.
    modele->setWithFiliation(false);
    // Turning filiation off removes its line but keeps the spacer before the parents. For the son
    // with only a father, that leaves the numbers line, a spacer, the father and the two closing
    // spacers.
    write(filsDuPere, { bloc("individu"), bloc("parents") });
    EXPECT_LINES(paragraphs(1), QStringList({ QString(), spacer, pereLine, spacer, spacer }));
}

// The header row shows the life line in three forms: both dates joined by a dash with no symbol, a
// single date after the symbol of its event, or no line when there is no date to show. A private
// birth counts as absent until private data is printed.
TEST_F(KLDocFicheIndiSynthTest, TheLifeLineOfTheHeaderRow)
{
    const qint64 both = newPerson(QStringLiteral("Jean"), 'm');
    newEvent(both, KLEvenement::kNaissance, QStringLiteral("3 JUN 1850"));
    newEvent(both, KLEvenement::kDeces, QStringLiteral("1 FEB 1900"));
    const qint64 born = newPerson(QStringLiteral("Paul"), 'm');
    const qint64 naissance = newEvent(born, KLEvenement::kNaissance, QStringLiteral("3 JUN 1850"));
    const qint64 dead = newPerson(QStringLiteral("Marc"), 'm');
    const qint64 deces = newEvent(dead, KLEvenement::kDeces, QStringLiteral("1 FEB 1900"));
    const qint64 none = newPerson(QStringLiteral("Luc"), 'm');
    const qint64 secret = newPerson(QStringLiteral("Yves"), 'm');
    newEvent(secret, KLEvenement::kNaissance, QStringLiteral("3 JUN 1850"), true);

    // The dates are asked from the person with fixed format arguments, so the expected text
    // follows the language of the run and the test checks how the line is put together.
    const auto dateOf = [&](qint64 person, bool naissanceEvt) {
        KLIndividu p(person, &doc());
        return naissanceEvt ? p.strDateNaissanceWithFormat(7, false, false, 3)
                            : p.strDateDecesWithFormat(7, false, false, 3);
    };
    const QString symboleNaissance = KLEvenement(naissance, &doc()).strSymbolForEventType(1);
    const QString symboleDeces = KLEvenement(deces, &doc()).strSymbolForEventType(1);
    // An empty date would turn the expected line into a symbol and a blank and the comparison
    // would prove little, so the test stops first.
    ASSERT_FALSE(dateOf(born, true).isEmpty());
    struct Case {
        const char *name;
        qint64 person;
        bool donneesPrivees;
        QString life;
    };
    // For the first case, 3 JUN 1850 and 1 FEB 1900 give "June 3, 1850 - February 1, 1900" in
    // English. The capital is applied after joining, so it falls on the first letter of the whole
    // line.
    const Case cases[] = {
        { "both", both, false,
            KLStringCat::capitalizedFirstLetterString(
                dateOf(both, true) + QStringLiteral(" - ") + dateOf(both, false)) },
        { "birth", born, false,
            symboleNaissance + u' ' + KLStringCat::capitalizedFirstLetterString(dateOf(born, true)) },
        { "death", dead, false,
            symboleDeces + u' ' + KLStringCat::capitalizedFirstLetterString(dateOf(dead, false)) },
        { "none", none, false, QString() },
        { "private birth", secret, false, QString() },
        { "private birth shown", secret, true,
            symboleNaissance + u' ' + KLStringCat::capitalizedFirstLetterString(dateOf(secret, true)) },
    };
    for (const Case &k : cases) {
        modele->setDonneesPrivees(k.donneesPrivees);
        write(k.person, { bloc("individu") });
        QStringList expected = { QStringLiteral("[c,k] ") + nameLine(k.person, 0, true) };
        // The life line is expected only when there is a text for it; otherwise the header cell
        // must hold the name paragraph alone and no empty second one.
        if (!k.life.isEmpty())
            expected << QStringLiteral("[c,k] =^*%1*").arg(k.life);
        EXPECT_LINES(paragraphs(0), expected) << k.name;
        // The name at level 0, in the style of the sex.
        EXPECT_TRUE(recorder->callsOf(QStringLiteral("addText"))
                        .value(0)
                        .contains(QStringLiteral("\"styleHomme\", 140")))
            << k.name;
    }
}

// Fixes the order of the information cell: number, profession and title, custom fields, signature,
// labels, with a spacer between the groups. A group with nothing to write must take its spacer
// away with it.
TEST_F(KLDocFicheIndiSynthTest, TheInformationRowInItsOrder)
{
    userNumbers();
    // All custom fields are switched off first, then 2 and 5 on. Together with the values below
    // this gives the three situations that matter: field 2 in use and filled, field 5 in use but
    // empty, field 3 filled but not in use.
    seed(QStringLiteral("UPDATE ChampsUtilisateur SET InUse = 0;"
                        "UPDATE ChampsUtilisateur SET InUse = 1, Intitule = 'Cote' WHERE NumOrdre = 2;"
                        "UPDATE ChampsUtilisateur SET InUse = 1, Intitule = 'Vide' WHERE NumOrdre = 5;"));
    const qint64 id = newPerson(QStringLiteral("Jean"), 'm', 0, [](KLIndividu &p) {
        p.setNumero(QStringLiteral("7"));
        p.setProfession(QStringLiteral("meunier"));
        p.setTitre(QStringLiteral("sieur"));
        p.setSignature(0);
        p.setSansPosterite(true);
        p.setConfidentiel(true);
        // Field 2 is the only one expected on the card. Field 3 has a value too, but it must stay
        // out because its column is switched off.
        p.setChamp(2, QStringLiteral("AD 35"));
        p.setChamp(3, QStringLiteral("hors usage"));
    });
    modele->setWithNumeros(true);
    modele->setWithProfession(true);
    modele->setWithTitre(true);
    modele->setWithSignature(true);
    modele->setWithEtiquettes(true);
    modele->setWithRubriquesPerso(true);
    write(id, { bloc("individu") });
    const QString spacer = QStringLiteral("__");
    // Ten paragraphs come out. The field titled "Vide" has no value and leaves no trace, and the
    // two labels share the last paragraph, each followed by a line break.
    EXPECT_LINES(paragraphs(1),
        QStringList({ QStringLiteral("#*%1 7*").arg(ui("KLLOC_LISTES_COLONNE_INDIVIDU_NUMERO_COURT")), spacer,
            QStringLiteral("[t2] ") + evt(ui("KLLOC_PROFESSION_CAP"), QStringLiteral("meunier")),
            QStringLiteral("[t2] ") + evt(ui("KLLOC_MENU_TITRE"), QStringLiteral("sieur")), spacer,
            QStringLiteral("[t3] ") + small(evt(QStringLiteral("Cote"), QStringLiteral("AD 35"))), spacer,
            docText("KLLOC_DOC_SIGNE_PEUTETRE"), spacer,
            small(ui("KLLOC_INDIVIDUS_SANS_ENFANT")) + u'|' + small(ui("KLLOC_INDIVIDUS_CONFIDENTIEL"))
                + u'|' }));

    // Signature values, and no field written: no spacer for the fields.
    for (const auto &[signature, key] : { std::pair { 1, "KLLOC_DOC_SIGNE_OUI" },
             { 2, "KLLOC_DOC_SIGNE_NON" }, { 0, "KLLOC_DOC_SIGNE_PEUTETRE" } }) {
        // The signature is copied into a variable of the lambda, because C++17 does not let a
        // lambda capture a structured binding directly. Clearing field 2 in the same edit leaves
        // no custom field to print.
        edit(id, [s = signature](KLIndividu &p) {
            p.setSignature(s);
            p.setChamp(2, QString());
        });
        write(id, { bloc("individu") });
        const QStringList lines = paragraphs(1);
        // Without the field line and its spacer the ten paragraphs above become eight, and the
        // signature moves from index 7 to index 5. The count is checked first, since at(5) needs
        // that many lines.
        ASSERT_EQ(lines.size(), 8) << str(lines.join(u'\n'));
        EXPECT_TEXT(lines.at(5), docText(key));
    }
}

// The second row has two layouts: information at 60 percent beside a picture at 40, or a single
// information cell spanning both columns. A private picture or an attached file that is not a
// picture must give the second layout, not an empty cell.
TEST_F(KLDocFicheIndiSynthTest, ThePictureCellBesideTheInformation)
{
    const Pictured p = picturedPersons();
    modele->setWithImages(true);
    // Two margins of 1.5 local units come off a width of 595 points and the picture gets 38
    // percent of the rest, slightly less than the 40 percent of its cell.
    const double size = 0.38 * (595 - 2 * uniteLocaleEnPoints(1.5));
    struct Case {
        const char *name;
        qint64 person;
        bool donneesPrivees;
        bool picture;
    };
    const Case cases[] = { { "none", p.sans, false, false }, { "picture", p.avec, false, true },
        { "private", p.prive, false, false }, { "private shown", p.prive, true, true },
        { "not a picture", p.texte, false, false } };
    for (const Case &k : cases) {
        modele->setDonneesPrivees(k.donneesPrivees);
        write(k.person, { bloc("individu") });
        const QStringList cells = shapes(recorder->callsOf(QStringLiteral("addTblCellTo")));
        // The header cell spans both columns in every case, and so does the events cell added at
        // the end, so only the middle row depends on the picture.
        QStringList expected = { "addTblCellTo(#, 100, 2, true, false, false, true, false) -> #" };
        if (k.picture)
            expected << "addTblCellTo(#, 60, 1, false, false, false, true, false) -> #"
                     << "addTblCellTo(#, 40, 1, false, false, false, true, false) -> #";
        else
            expected << "addTblCellTo(#, 100, 2, false, false, false, true, false) -> #";
        expected << "addTblCellTo(#, 100, 2, false, false, false, true, false) -> #";
        EXPECT_LINES(cells, expected) << k.name;
        if (k.picture) {
            // Cells count from 0: header, information, picture, events. The size is written with
            // ten significant digits to match the way the recorder prints numbers.
            EXPECT_LINES(
                paragraphs(2), QStringList({ QStringLiteral("[c] [image %1]").arg(size, 0, 'g', 10) }))
                << k.name;
        }
    }
}

// --- Event lines -----------------------------------------------------------------------------

TEST_F(KLDocFicheIndiSynthTest, TheEventLinesOfThePerson)
{
    modele->setWithNotesEvents(true);
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    newEvent(jean, KLEvenement::kNaissance, QStringLiteral("3 JUN 1850"));
    // The baptism has no date, which tries the line of an event that has only its type; it gets
    // its place near the end of the test.
    const qint64 bapteme = newEvent(jean, KLEvenement::kBapteme, QString());
    const qint64 secret = newEvent(jean, KLEvenement::kInhumation, QStringLiteral("1900"), true);
    const qint64 deces = newEvent(jean, KLEvenement::kDeces, QStringLiteral("1 FEB 1900"));
    {
        // The cause is set on the stored death and saved, because the card reads its events from
        // the database and would not see a change left in this object.
        KLEvenement e(deces, &doc());
        e.setCause(QStringLiteral("fièvre"));
        ASSERT_TRUE(e.saveEvenement().ok());
    }
    addNoteOf(deces, KLNote::kTypeNoteEvenement, QStringLiteral("ligne 1\nligne 2"));
    addNoteOf(bapteme, KLNote::kTypeNoteEvenement, QStringLiteral("cachée"), true);
    (void)secret;

    write(jean, { bloc("individu") });
    const auto date
        = [&](qint64 id) { return KLEvenement(id, &doc()).strDateWithFormat(7, false, false, 3, false); };
    QStringList expected = { heading(docText("KLLOC_DOC_EVENTS_PERSO")) };
    // The order is taken from the person, not written down here, so the expected lines follow the
    // same sorting of dated and undated events as the card.
    for (qint64 id : KLIndividu(jean, &doc()).orderedEventsIndiUnions(true)) {
        const KLEvenement e(id, &doc());
        if (id == secret)
            continue;
        // An event without a date still has one blank after its label, while a dated one has its
        // date and a blank.
        QString line = QStringLiteral("[t2] ")
            + evt(e.strType(), e.dateGed().isEmpty() ? QStringLiteral(" ") : date(id) + u' ');
        if (id == deces)
            line += QStringLiteral("|~fièvre|~ligne 1|~ligne 2");
        expected << line;
    }
    // The heading plus birth, baptism and death make four lines. The count guards the loop above:
    // had the person given no events, the comparison would cover the heading alone.
    ASSERT_EQ(expected.size(), 4);
    EXPECT_LINES(events(), expected);

    // Private data shown: the private burial and the private note too.
    modele->setDonneesPrivees(true);
    write(jean, { bloc("individu") });
    // The private burial adds a fifth line. The baptism's private note adds none, as it goes
    // inside the paragraph of its event.
    EXPECT_EQ(events().size(), 5);
    EXPECT_TRUE(events().join(u'\n').contains(QStringLiteral("~cachée")));

    // Without the notes switch, the lines alone.
    modele->setWithNotesEvents(false);
    write(jean, { bloc("individu") });
    // No line break may remain in the cell, so the switch for the notes also takes away the cause
    // of death.
    EXPECT_FALSE(events().join(u'\n').contains(u'|'));

    // A place alone is followed by one space.
    KLEvenement e(bapteme, &doc());
    KLLieu lieu(&doc());
    lieu.setVille(QStringLiteral("Rennes"));
    // The place is saved before its code goes to the event, so that the event points to a stored
    // record; the event is then saved in turn for the card to find it.
    ASSERT_TRUE(lieu.saveLieu().ok());
    e.setCodeLieu(lieu.codeID());
    ASSERT_TRUE(e.saveEvenement().ok());
    write(jean, { bloc("individu") });
    // The expected place goes through the model's own place format, and the check for emptiness
    // keeps the search below from matching an event with only a blank.
    const QString place = e.strLieuWithFormat(KLLieu::formatLieuByMenuIndex(modele->formatLieux()), 0, false);
    ASSERT_FALSE(place.isEmpty());
    EXPECT_TRUE(events().contains(QStringLiteral("[t2] ") + evt(e.strType(), place + u' ')))
        << str(events().join(u'\n'));
}

// The sentence that introduces the witnesses agrees in number and gender: feminine plural only
// when all are women, masculine plural for a mixed group, and a singular form for one man or one
// woman.
TEST_F(KLDocFicheIndiSynthTest, TheWitnessWordings)
{
    modele->setWithTemoins(true);
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 anne = newPerson(QStringLiteral("Anne"), 'f');
    const qint64 rose = newPerson(QStringLiteral("Rose"), 'f');
    const qint64 paul = newPerson(QStringLiteral("Paul"), 'm');
    struct Case {
        const char *name;
        QList<qint64> witnesses;
        const char *key;
    };
    const Case cases[] = {
        { "two women", { anne, rose }, "KLLOC_DOC_SONT_CITEES" },
        { "a woman and a man", { anne, paul }, "KLLOC_DOC_SONT_CITES" },
        { "one man", { paul }, "KLLOC_DOC_EST_CITE" },
        { "one woman", { rose }, "KLLOC_DOC_EST_CITEE" },
    };
    for (const Case &k : cases) {
        // Each case gets its own person and baptism, so the witnesses of one case do not add to
        // those of the next and change the wording.
        const qint64 person = newPerson(QStringLiteral("Luc"), 'm');
        const qint64 event = newEvent(person, KLEvenement::kBapteme, QStringLiteral("1850"));
        // A witness is a link from the event to the person, here with an age and a remark, so each
        // detail has a place to show in the line.
        for (qint64 w : k.witnesses)
            addLienIndividu(
                event, w, KLLienIndividu::kTemoin, QStringLiteral("30"), QStringLiteral("voisin"));
        write(person, { bloc("individu") });
        QString line = QStringLiteral("[t2] ") + evt(typeName(KLEvenement::kBapteme), QStringLiteral("1850 "))
            + u'|' + smallItalic(docText(k.key));
        // The links are read in the order the query gives, which may differ from the order they
        // were added. Each witness takes a line of its own: name, type in brackets, the age 30
        // with its unit, then the remark.
        for (qint64 lienID : KLRequeteLiens(&doc()).arrayCodeIDLiensIndis(event)) {
            const KLLienIndividu lien(lienID, &doc());
            line += QStringLiteral("|~%1 (%2), 30 %3, voisin")
                        .arg(lien.bStrNomPrenoms(), lien.strType(), ui("KLLOC_ANS"));
        }
        EXPECT_LINES(events(), QStringList({ heading(docText("KLLOC_DOC_EVENTS_PERSO")), line })) << k.name;
    }
    (void)jean;
}

// The label must agree with the number of sources that are really printed, so private ones have to
// be dropped before counting. One private and one open source give the singular label, and a
// private one alone gives no label.
TEST_F(KLDocFicheIndiSynthTest, SourceCitationsCountOnlyThoseThatArePrinted)
{
    modele->setWithSources(true);
    const qint64 registre = addSource(QStringLiteral("Registre"));
    const qint64 acte = addSource(QStringLiteral("Acte"));
    const qint64 recensement = addSource(QStringLiteral("Recensement"));
    const qint64 secrete = addSource(QStringLiteral("Secrète"), true);
    struct Case {
        const char *name;
        QList<qint64> sources;
        bool donneesPrivees;
        QString details;
    };
    // The text has a place for the source itself; filling it with an empty string leaves the bare
    // label, and the source follows as a separate small run.
    const QString one = QStringLiteral("|") + smallItalic(docText("KLLOC_DOC_SOURCE").arg(QString()));
    // Every source has the nature of no act given.
    const QString n = QStringLiteral(" (%1)").arg(KLSource(registre, &doc()).strLocalizedNatureActe());
    const QString many = QStringLiteral("|") + smallItalic(docText("KLLOC_DOC_SOURCE_PL").arg(QString()));
    // The layout depends on the count too: a single source stays on the line of its label, while
    // several each start a new line below it. With private data shown, the pair that gave one
    // source before gives two and changes to the second layout.
    const Case cases[] = {
        { "one", { registre }, false, one + QStringLiteral("~Registre") + n },
        { "three", { registre, acte, recensement }, false,
            many + QStringLiteral("|~Registre%1|~Acte%1|~Recensement%1").arg(n) },
        { "none", {}, false, QString() },
        // A private source hidden is not counted: no label over an empty line.
        { "only a private one", { secrete }, false, QString() },
        { "a private one and another", { secrete, acte }, false, one + QStringLiteral("~Acte") + n },
        { "private shown", { secrete, acte }, true, many + QStringLiteral("|~Secrète%1|~Acte%1").arg(n) },
    };
    for (const Case &k : cases) {
        modele->setDonneesPrivees(k.donneesPrivees);
        // A new person and event in each case keep the citations apart, so each count covers the
        // sources of its own case.
        const qint64 person = newPerson(QStringLiteral("Luc"), 'm');
        const qint64 event = newEvent(person, KLEvenement::kBapteme, QStringLiteral("1850"));
        for (qint64 s : k.sources)
            addCitation(event, s);
        write(person, { bloc("individu") });
        EXPECT_LINES(events(),
            QStringList({ heading(docText("KLLOC_DOC_EVENTS_PERSO")),
                QStringLiteral("[t2] ") + evt(typeName(KLEvenement::kBapteme), QStringLiteral("1850 "))
                    + k.details }))
            << k.name;
    }
}

// --- Family ----------------------------------------------------------------------------------

TEST_F(KLDocFicheIndiSynthTest, TheUnionsWithTheirChildrenTheOneParentUnionLast)
{
    const qint64 marie = newPerson(QStringLiteral("Marie"), 'f');
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 louis = newPerson(QStringLiteral("Louis"), 'm');
    const qint64 pierre = newPerson(QStringLiteral("Pierre"), 'm');
    const qint64 u1 = newUnion(jean, marie);
    const qint64 u2 = newUnion(louis, marie);
    const qint64 u3 = newUnion(pierre, marie);
    const qint64 noces = newEvent(u1, KLEvenement::kMariageCivil, QStringLiteral("3 JUN 1875"));
    // Private, so that Louis's union has neither a marriage nor a child to show. Such a union
    // keeps its name and status lines and gets a spacer in place of the rest.
    newEvent(u2, KLEvenement::kMariageCivil, QStringLiteral("1880"), true);
    {
        // Only this union is given a type, so its status line has an adjective to show, while the
        // other statuses come from whatever type a new union has.
        KLUnion u(u1, &doc());
        u.setTypeUnion(1);
        ASSERT_TRUE(u.saveUnionWithoutUndo().ok());
    }
    const qint64 alain = child(QStringLiteral("Alain"), jean, marie);
    const qint64 claire = child(QStringLiteral("Claire"), jean, marie, 'f');
    const qint64 yves = child(QStringLiteral("Yves"), pierre, marie);
    // A husband code of 0 makes a union with Marie alone.
    const qint64 seule = newUnion(0, marie);
    // The child is tied both to his mother and to the one-parent union, and has no father, which
    // places him under that union's entry.
    const qint64 naturel = newPerson(QStringLiteral("Rémi"), 'm', 0, [&](KLIndividu &p) {
        p.setCodeMere(marie);
        p.setCodeUnionParents(seule);
    });

    write(marie, { bloc("individu"), bloc("conjoints_enfants") });
    const QString avec = QStringLiteral("=%1 %2 ").arg(ui("KLLOC_UNION_CAP"), docText("KLLOC_DOC_AVEC"));
    const auto statut = [&](qint64 u) {
        return QStringLiteral("[t2] ") + docText("KLLOC_DOC_STATUT") + u'\t'
            + KLUnion::strAdjForTypeUnion(KLUnion(u, &doc()).typeUnion());
    };
    // The label agrees with the number of children: singular for Yves and Rémi, plural for Alain
    // and Claire together. The children share one paragraph, and a line break follows each name.
    const QString enfant = QStringLiteral("[k,t2] ") + evt(ui("KLLOC_ENFANT_CAP"), QString());
    const QString enfants = QStringLiteral("[k,t2] ") + evt(ui("KLLOC_ENFANT_PL_CAP"), QString());
    const KLEvenement mariage(noces, &doc());
    QStringList expected = { QStringLiteral("[k] ") };
    // Marie's unions in the order the person gives them.
    for (const KLUnion &u : KLIndividu(marie, &doc()).unions()) {
        const qint64 mari = u.epouxID();
        expected << avec + nameLine(mari, 1) << statut(u.codeID());
        if (u.codeID() == u1) {
            expected << QStringLiteral("[t2] ")
                    + evt(mariage.strType(), mariage.strDateWithFormat(7, false, false, 3, false) + u' ')
                     << enfants + nameLine(alain, 1) + u'|' + nameLine(claire, 1) + u'|';
        } else if (u.codeID() == u3) {
            expected << enfant + nameLine(yves, 1) + u'|';
        } else {
            // No child, and the private marriage hidden.
            expected << QStringLiteral("__");
        }
    }
    expected << QStringLiteral("*%1*").arg(docText("KLLOC_DOC_CONJOINT_NON_CITE"))
             << enfant + nameLine(naturel, 1) + u'|';
    EXPECT_LINES(events(), expected);
    // Makes sure that type 1 has a wording. With an empty one, the status comparison above would
    // pass without showing that the adjective was printed.
    EXPECT_FALSE(KLUnion::strAdjForTypeUnion(1).isEmpty());

    // Without unions, nothing at all.
    const qint64 seul = newPerson(QStringLiteral("Seul"), 'm');
    write(seul, { bloc("individu") });
    const QStringList identiteSeule = shapes(recorder->calls);
    write(seul, { bloc("individu"), bloc("conjoints_enfants") });
    // A person without unions must give the same calls as a card without the block, so no spacer
    // or heading may be left behind.
    EXPECT_LINES(shapes(recorder->calls), identiteSeule);
}

// With both switches on, a child's entry has three parts: the name, the spouses, and a small
// summary of the descendants. The four children cover the wordings for several, one, none known,
// and marked as without posterity.
TEST_F(KLDocFicheIndiSynthTest, TheChildEntryWithSpousesAndDescendants)
{
    modele->setConjointsEnfants(true);
    modele->setDescendanceEnfants(true);
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 marie = newPerson(QStringLiteral("Marie"), 'f');
    newUnion(jean, marie);
    const qint64 paul = child(QStringLiteral("Paul"), jean, marie);
    const qint64 rose = newPerson(QStringLiteral("Rose"), 'f');
    newUnion(paul, rose);
    // Three children is the smallest number that shows both separators of the list, the comma
    // between the first two and the word for "and" before the last.
    for (const char *prenom : { "Anne", "Louis", "Lise" })
        child(QString::fromLatin1(prenom), paul, rose);
    const qint64 luc = child(QStringLiteral("Luc"), jean, marie);
    const qint64 lea = newPerson(QStringLiteral("Léa"), 'f');
    newUnion(luc, lea);
    child(QStringLiteral("Marc"), luc, lea);
    const qint64 yves = child(QStringLiteral("Yves"), jean, marie);
    const qint64 eve = child(QStringLiteral("Ève"), jean, marie, 'f');
    // Ève is marked as without posterity and yet gets a child below, so the two facts disagree;
    // the mark must win in the summary.
    edit(eve, [](KLIndividu &p) { p.setSansPosterite(true); });
    const qint64 tom = child(QStringLiteral("Tom"), eve, 0);
    (void)tom;

    write(jean, { bloc("individu"), bloc("conjoints_enfants") });
    const QStringList lines = events();
    ASSERT_FALSE(lines.isEmpty());
    // All the children stand in a single paragraph, the last of the cell, separated by line breaks
    // and not by paragraphs of their own.
    const QString entries = lines.last();
    const auto entry = [&](qint64 person, const QString &spouses, const QString &summary) {
        return nameLine(person, 1) + spouses + QStringLiteral("|~") + summary + u'|';
    };
    // Both values go into the text in one call: the number 3, and the names as "Anne, Louis and
    // Lise" with the joining word taken from the language.
    const QString trois
        = docText("KLLOC_DOC_DESC_NB")
              .arg(QStringLiteral("3"), QStringLiteral("Anne, Louis %1 Lise").arg(docText("KLLOC_DOC_ET")));
    EXPECT_TEXT(entries,
        QStringLiteral("[k,t2] ") + evt(ui("KLLOC_ENFANT_PL_CAP"), QString())
            + entry(paul, u'|' + nameLine(rose, 3), trois)
            + entry(luc, u'|' + nameLine(lea, 3), docText("KLLOC_DOC_DESC_1").arg(QStringLiteral("Marc")))
            + entry(yves, QString(), docText("KLLOC_DOC_SANS_DESC_CONNUE"))
            // Marked without posterity although a child is recorded.
            + entry(eve, QString(), docText("KLLOC_DOC_SANS_DESC")));
    // Had the localized text no place for the names, they would be absent from both sides of the
    // comparison above and go unnoticed, so their presence is checked separately.
    EXPECT_TRUE(trois.contains(QStringLiteral("Anne, Louis ")));
}

// --- Notes and related persons ----------------------------------------------------------------

TEST_F(KLDocFicheIndiSynthTest, TheNotesOfThePersonAndOfTheUnions)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 marie = newPerson(QStringLiteral("Marie"), 'f');
    const qint64 anne = newPerson(QStringLiteral("Anne"), 'f');
    const qint64 u1 = newUnion(jean, marie);
    const qint64 u2 = newUnion(jean, anne);
    addNoteOf(jean, KLNote::kTypeNoteIndividu, QStringLiteral("privée\nsur deux lignes"), true);
    addNoteOf(u1, KLNote::kTypeNoteUnion, QStringLiteral("union"));
    addNoteOf(u2, KLNote::kTypeNoteUnion, QStringLiteral("seconde"));

    // A note takes three paragraphs: the heading, the text and an empty one to close it.
    const auto unionNote = [&](qint64 wife, const QString &text) {
        return QStringList({ QStringLiteral("[k] ")
                + heading(QStringLiteral("%1 %2 %3")
                              .arg(docText("KLLOC_DOC_NOTE_FAM"), docText("KLLOC_DOC_AVEC"),
                                  KLIndividu(wife, &doc()).strNom1PrenomSmall())),
            text, QString() });
    };
    QStringList unionNotes;
    // The notes follow the person's order of unions, and the code of the union picks the text, so
    // a mistaken pairing of wife and note would show.
    for (const KLUnion &u : KLIndividu(jean, &doc()).unions())
        unionNotes += unionNote(
            u.epouseID(), u.codeID() == u1 ? QStringLiteral("union") : QStringLiteral("seconde"));

    write(jean, { bloc("individu"), bloc("notes") });
    EXPECT_LINES(events(), unionNotes);

    modele->setDonneesPrivees(true);
    write(jean, { bloc("individu"), bloc("notes") });
    // The two-line note stays one paragraph with a line break inside, and the notes of the unions
    // follow unchanged.
    EXPECT_LINES(events(),
        QStringList({ QStringLiteral("[k] ") + heading(docText("KLLOC_DOC_NOTE_INDI")),
            QStringLiteral("privée|sur deux lignes"), QString() })
            + unionNotes);
}

// A link is described from the side of the other person, so its label depends on which end the
// card's subject stands at. Every link gets its own line, even when two lead to the same person.
TEST_F(KLDocFicheIndiSynthTest, TheRelatedPersons)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 paul = newPerson(QStringLiteral("Paul"), 'm');
    const qint64 anne = newPerson(QStringLiteral("Anne"), 'f');
    // Paul is linked twice; Anne by an "other" link with a title, then
    // Jean is Anne's friend seen from her side.
    addLienIndividu(jean, paul, KLLienIndividu::kAmi);
    addLienIndividu(jean, paul, KLLienIndividu::kAutreIndi, {}, QStringLiteral("voisin de palier"));
    addLienIndividu(jean, anne, KLLienIndividu::kAutreIndi, {}, {}, QStringLiteral("Marraine"));
    // Here Jean is the destination and the link is of an ordinary type. Its title must not replace
    // the wording, because a title stands in for the label only with the "other" type.
    addLienIndividu(anne, jean, KLLienIndividu::kAmi, {}, {}, QStringLiteral("titre ignoré"));

    write(jean, { bloc("individu"), bloc("personnes_liees") });
    const KLIndividu p(paul, &doc());
    const KLIndividu a(anne, &doc());
    const auto line = [&](const QString &label, qint64 person) {
        return QStringLiteral("[k,t2] ") + evt(label, QString()) + nameLine(person, 1);
    };
    QStringList expected
        = { QStringLiteral("[k] ") + heading(docText("KLLOC_DOC_BLOC_PERSONNES_LIEES_CAP")) };
    // The branch is chosen by the ends of the link first and its type after: Anne as origin uses
    // the first direction of the wording, Anne as destination her title, and Paul's two links the
    // second direction.
    for (qint64 lienID : KLIndividu(jean, &doc()).liensIndis()) {
        const KLLienIndividu lien(lienID, &doc());
        if (lien.xrefOrigine() == anne)
            expected << line(a.lienIndiIndiSens1(KLLienIndividu::kAmi), anne);
        else if (lien.xrefDestination() == anne)
            expected << line(QStringLiteral("Marraine"), anne);
        else if (lien.typeLienIndividu() == KLLienIndividu::kAmi)
            expected << line(p.lienIndiIndiSens2(KLLienIndividu::kAmi), paul);
        else
            // An "other" link without a title keeps its label.
            expected << line(p.lienIndiIndiSens2(KLLienIndividu::kAutreIndi), paul)
                    + QStringLiteral("|~voisin de palier");
    }
    // One spacer closes the block after the last link and not after each one.
    expected << QStringLiteral("[p] __");
    // The heading, four links and the closing spacer make six, which confirms that the loop above
    // met all four links.
    ASSERT_EQ(expected.size(), 6);
    EXPECT_LINES(events(), expected);
}

// The family, notes and links blocks write into the events cell, which exists only once the
// identity block has made the table. Placed earlier they have nowhere to write and must do
// nothing, and without an active identity block no table may remain.
TEST_F(KLDocFicheIndiSynthTest, BlocksBeforeTheIdentityWriteNothingInEitherFormat)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 marie = newPerson(QStringLiteral("Marie"), 'f');
    const qint64 u = newUnion(jean, marie);
    child(QStringLiteral("Paul"), jean, marie);
    addNoteOf(u, KLNote::kTypeNoteUnion, QStringLiteral("union"));
    addLienIndividu(jean, marie, KLLienIndividu::kAmi);

    const QList<KLModeleFicheBloc> after
        = { bloc("individu"), bloc("conjoints_enfants"), bloc("notes"), bloc("personnes_liees") };
    const QList<KLModeleFicheBloc> before
        = { bloc("conjoints_enfants"), bloc("notes"), bloc("personnes_liees"), bloc("individu") };
    write(jean, { bloc("individu") });
    const qsizetype alone = recorder->calls.size();
    write(jean, after);
    // Shows first that these blocks do write a good deal when they follow the identity. Without
    // this, the equal count below could also mean that there was nothing to print.
    EXPECT_GT(recorder->calls.size(), alone + 10);
    write(jean, before);
    EXPECT_EQ(recorder->calls.size(), alone);
    write(jean, { bloc("individu", false), bloc("notes") });
    // With the identity switched off, the notes block must not open a row of its own.
    EXPECT_TRUE(recorder->callsOf(QStringLiteral("addTblLineTo")).isEmpty());

    // In text, the blocks before the identity add their empty line alone.
    modele->setArrayListeBlocs(before);
    // In a text file an entry still leaves its empty line. Three blocks stand ahead of the
    // identity here, so the file must begin with three of them, and the note's word "union" must
    // be absent.
    const QString text
        = QString::fromUtf8(readFile(writeCardAs<KLDocFicheIndiSynth>(jean, 0, KLDocument::kFormatTexte)));
    EXPECT_FALSE(text.contains(QStringLiteral("union"))) << str(text);
    // (each run of text is followed by a blank)
    EXPECT_TRUE(text.startsWith(QStringLiteral(" \r\n \r\n \r\n"))) << str(text);

    // In docx, a card without its identity block holds no table.
    modele->setArrayListeBlocs({ bloc("individu", false), bloc("notes") });
    const KLDocxReadBack package
        = klReadDocx(writeCardAs<KLDocFicheIndiSynth>(jean, 0, KLDocument::kFormatDocx));
    ASSERT_TRUE(package.opened);
    EXPECT_TRUE(package.malformed.isEmpty()) << str(package.malformed.join(u'\n'));
    // The check is made on the finished package because a table without rows would make an unsound
    // document; both the table and its tag must be gone.
    EXPECT_FALSE(package.bytes.value(QStringLiteral("word/document.xml")).contains("<w:tbl>"));
}

} // namespace

namespace
{

// --- Text output -----------------------------------------------------------------------------

TEST_F(KLDocFicheIndiSynthTest, TheTextOutputWithItsEmptyLines)
{
    modele->setWithFiliation(true);
    modele->setWithProfession(true);
    const qint64 pere = newPerson(QStringLiteral("Jacques"), 'm');
    const qint64 mere = newPerson(QStringLiteral("Anne"), 'f');
    newUnion(pere, mere);
    const qint64 jean = child(QStringLiteral("Jean"), pere, mere);
    edit(jean, [](KLIndividu &p) { p.setProfession(QStringLiteral("meunier")); });
    newEvent(jean, KLEvenement::kNaissance, QStringLiteral("3 JUN 1850"));
    newEvent(jean, KLEvenement::kDeces, QStringLiteral("1 FEB 1900"));
    const qint64 marie = newPerson(QStringLiteral("Marie"), 'f');
    const qint64 u = newUnion(jean, marie);
    newEvent(u, KLEvenement::kMariageCivil, QStringLiteral("3 JUN 1875"));
    child(QStringLiteral("Paul"), jean, marie);
    addNoteOf(jean, KLNote::kTypeNoteIndividu, QStringLiteral("Meunier à Rennes"));

    // The chronology is inactive and the related persons have no link, yet both must leave their
    // empty line. The parents entry prints inside the identity and still adds a line at its own
    // place in the list.
    modele->setArrayListeBlocs({ bloc("individu"), bloc("parents"), bloc("chrono", false),
        bloc("conjoints_enfants"), bloc("notes"), bloc("personnes_liees") });
    const QByteArray text = readFile(writeCardAs<KLDocFicheIndiSynth>(jean, 0, KLDocument::kFormatTexte));
    // The rows on their lines, the paragraphs of a cell on the row's line,
    // each run followed by a blank; each entry of the block list, the
    // inactive one too, adds its empty line; a child entry ends with a
    // line break.
    const QByteArray expected = "Jean MOREAU June 3, 1850 - February 1, 1900 \r\n"
                                " Filiation\tLegitimate Father:  Jacques MOREAU Mother:  Anne MOREAU  "
                                "Occupation: meunier  \r\n"
                                "Events Birth: June 3, 1850  Death: February 1, 1900  \r\n"
                                " \r\n"
                                " \r\n"
                                " Union with  Marie MOREAU Status \t married Civil marriage: June 3, 1875  "
                                "Child:  Paul MOREAU \r\n"
                                "\r\n"
                                " Note on the person Meunier à Rennes  \r\n"
                                " \r\n"
                                " ";
    // Both sides become std::string so that a failure prints the two texts in full, and the bytes
    // are compared as they are, including the carriage returns.
    EXPECT_EQ(text.toStdString(), expected.toStdString());
}

} // namespace

namespace
{

// --- Shipped models --------------------------------------------------------------------------

TEST_F(KLDocFicheIndiSynthTest, TheShippedModelsOfTheCardHoldOnlyBlocksItKnows)
{
    const QStringList known = { "individu", "parents", "conjoints_enfants", "notes", "personnes_liees" };
    // The family has a union, a child, a note on the union and a link, so that each block of a
    // shipped model has something to write.
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 marie = newPerson(QStringLiteral("Marie"), 'f');
    const qint64 u = newUnion(jean, marie);
    child(QStringLiteral("Paul"), jean, marie);
    addNoteOf(u, KLNote::kTypeNoteUnion, QStringLiteral("union"));
    addLienIndividu(jean, marie, KLLienIndividu::kAmi);
    for (const char *nom : { "KLLOC_DOC_MODELE_CLASSIQUE", "KLLOC_DOC_MODELE_SOBRE" }) {
        SCOPED_TRACE(nom);
        auto shipped = std::make_shared<KLModeleFiche>();
        // The load must succeed before anything is read from the model, and 2 is the card type
        // asked for, which the model must then report as its own.
        ASSERT_TRUE(shipped->loadModele(QString::fromLatin1(nom), 2, nullptr));
        EXPECT_EQ(shipped->typeFiche(), 2);
        ASSERT_FALSE(shipped->arrayListeBlocs().isEmpty());
        // The identity has to come first, because blocks that stand before it write nothing.
        EXPECT_EQ(shipped->arrayListeBlocs().first().code, QStringLiteral("individu"));
        bool liees = false;
        for (const KLModeleFicheBloc &b : shipped->arrayListeBlocs()) {
            EXPECT_TRUE(known.contains(b.code)) << str(b.code);
            // The entry counts only when it is active. A model may list the related persons
            // switched off, and the card must then leave the heading out.
            liees = liees || (b.actif && b.code == QStringLiteral("personnes_liees"));
        }
        // The card is built from the fixture's model, so the shipped one takes its place before
        // the card is made.
        modele = shipped;
        synth = card<KLDocFicheIndiSynth>(jean);
        synth->contentDoc();
        // One table of three rows, the union, its note and the link in the
        // events cell.
        EXPECT_EQ(recorder->callsOf(QStringLiteral("addTableTo")).size(), 1);
        EXPECT_EQ(recorder->callsOf(QStringLiteral("addTblLineTo")).size(), 3);
        const QString cellText = events().join(u'\n');
        EXPECT_TRUE(cellText.contains(ui("KLLOC_UNION_CAP"))) << str(cellText);
        // The search respects case, so the note's "union" is told apart from a label that starts
        // with a capital.
        EXPECT_TRUE(cellText.contains(QStringLiteral("union"))) << str(cellText);
        // The comparison works both ways: the heading must be there when the model asks for the
        // block and absent when it does not.
        EXPECT_EQ(cellText.contains(docText("KLLOC_DOC_BLOC_PERSONNES_LIEES_CAP")), liees) << str(cellText);
    }
}

} // namespace

// The events heading depends on the events that are printed, not on those that exist. Both events
// are private, so the heading must vanish with them and come back once private data is shown.
TEST_F(KLDocFicheIndiSynthTest, NoEventsHeadingOverEventsThatAreAllPrivate)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    newEvent(jean, KLEvenement::kNaissance, QStringLiteral("3 JUN 1850"), true);
    newEvent(jean, KLEvenement::kDeces, QStringLiteral("1 FEB 1900"), true);
    // The titles are written out in two languages and not looked up, so the check also covers the
    // wording itself. The first pair names its type, which the bare braces after it then follow.
    for (const auto &[langue, titre] : { std::pair { "en", "Events" }, { "fr", "Événements" } }) {
        SCOPED_TRACE(langue);
        KLScopedLanguage scoped(QString::fromLatin1(langue));
        // Set again on each pass, because the first language leaves the switch on and the second
        // would otherwise start with private data shown.
        modele->setDonneesPrivees(false);
        write(jean, { bloc("individu") });
        EXPECT_FALSE(events().join(u'\n').contains(QString::fromUtf8(titre))) << str(events().join(u'\n'));
        // With private data printed, the heading over them.
        modele->setDonneesPrivees(true);
        write(jean, { bloc("individu") });
        // The heading must be the first paragraph of the cell, above the two events.
        EXPECT_TEXT(events().value(0), QStringLiteral("=*%1*").arg(QString::fromUtf8(titre)));
    }
}
