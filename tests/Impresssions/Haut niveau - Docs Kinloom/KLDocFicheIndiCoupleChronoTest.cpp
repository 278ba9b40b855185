// The chronology block of the individual detail card and the description
// of a cited source, written to the recording back end from a small family
// file: ages, titles, dates, causes, notes, sources and participants of the
// events, the narrative card's short form and private data.
#include "KLDocFicheIndiCoupleFixture.h"

#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLSource.h"

#include "support/KLTestSupport.h"

#include <QHash>

namespace
{

// Event type codes, passed as the second argument of newEvent. The first argument is the owner: a
// person's id for births and deaths, a union's id for kMariage.
constexpr qint64 kNaissance = 4;
constexpr qint64 kBapteme = 8;
constexpr qint64 kDeces = 12;
constexpr qint64 kInhumation = 6;
constexpr qint64 kCremation = 35;
constexpr qint64 kType38 = 38;
constexpr qint64 kMineur = 22;
constexpr qint64 kMariage = 61;

// A card whose source descriptions the tests read.
class ChronoCard : public KLDocFicheIndiCouple
{
public:
    using KLDocFicheIndiCouple::KLDocFicheIndiCouple;
    using KLDocFicheIndiCouple::strSource;
};

// The helpers save rows in doc(), chrono() then writes a card, and the cell readers look only at
// what the recorder holds. So the order in a test is always data first, model switches next,
// chrono() after them, and expectations last.
class KLDocFicheChronoTest : public KLDocFicheTest
{
protected:
    void SetUp() override
    {
        // The base SetUp has to come first, as the model is used on the next line.
        KLDocFicheTest::SetUp();
        // With the chronology as the card's one block, the rows read back by table() can only be
        // its own.
        modele->setArrayListeBlocs({ bloc("chrono") });
        // The expected texts depend on this format: a full date such as 1 JAN 1850 is printed as
        // "January 1, 1850", while a bare 1850 stays "1850".
        modele->setFormatDates(6);
    }

    // Saves a source and returns its id for cite(). The default nature 5 is printed as "(Other)".
    // The save is checked with EXPECT rather than ASSERT here and in cite(), because a fatal
    // assertion cannot be used in a function that returns a value.
    qint64 newSource(const QString &titre, const QString &document, const QString &repository, int nature = 5,
        bool privee = false)
    {
        KLSource s(&doc());
        s.setTitre(titre);
        s.setDocument(document);
        s.setRepository(repository);
        s.setNatureActe(nature);
        s.setSourcePrivee(privee);
        EXPECT_TRUE(s.saveSource().ok());
        return s.codeID();
    }
    // Attaches a source to an event and returns the id of the link, not of the source; strSource
    // takes that link id. A source id of 0 is saved as it is, which gives the last test its
    // citation of no source.
    qint64 cite(qint64 event, qint64 source)
    {
        KLLienSource l(&doc());
        l.setXrefProprietaire(event);
        l.setXrefSource(source);
        EXPECT_TRUE(l.saveLienSource().ok());
        return l.codeID();
    }
    // The link runs from the event (origin) to the person (destination). The age is given as a
    // bare number in text: "30" comes out as "30 years" in the cell.
    void participant(
        qint64 event, qint64 person, qint64 role, const QString &age = {}, const QString &commentaire = {})
    {
        KLLienIndividu l(&doc());
        l.setXrefOrigine(event);
        l.setXrefDestination(person);
        l.setTypeLienIndividu(role);
        l.setAge(age);
        l.setCommentaire(commentaire);
        EXPECT_TRUE(l.saveLienIndividu().ok());
    }
    void noteOf(qint64 event, const QString &text, bool privee = false)
    {
        KLNote note(&doc(), KLNote::kTypeNoteEvenement);
        note.setCodeProprietaire(event);
        note.setNote(text);
        note.setNotePrivee(privee);
        EXPECT_TRUE(note.saveNote().ok());
    }
    // Opens an event that is already saved, by its id, and saves it again with the cause, so it
    // has to be called after newEvent.
    void causeOf(qint64 event, const QString &cause)
    {
        KLEvenement e(event, &doc());
        e.setCause(cause);
        EXPECT_TRUE(e.saveEvenement().ok());
    }

    // The chronology of the person, alone on its card.
    void chrono(qint64 person)
    {
        // A new card is made on each call, so a test may change the model or the data and call
        // chrono() again. Tests that do so count the calls of the last card alone, for example
        // exactly one addTableTo on each pass of a loop.
        current = card(person);
        current->contentDoc();
    }

    // The rows of the chronology's table (markedRows).
    QList<QStringList> table() const { return markedRows(*recorder); }
    // The event cells of the rows after the heading.
    QStringList eventCells() const
    {
        // Row 0 is the heading, so reading starts at 1; a card without a table gives an empty
        // list. Column 1 is taken with value(), which answers an empty string for a row that is
        // too short instead of failing.
        QStringList out;
        const QList<QStringList> rows = table();
        for (qsizetype i = 1; i < rows.size(); ++i)
            out << rows[i].value(1);
        return out;
    }
    QStringList ageCells() const
    {
        // Same walk as eventCells(), on column 0. An empty string means a cell with no run in it,
        // and "**" a cell whose bold run is empty, so the two kinds of missing age stay distinct
        // in the expectations.
        QStringList out;
        const QList<QStringList> rows = table();
        for (qsizetype i = 1; i < rows.size(); ++i)
            out << rows[i].value(0);
        return out;
    }
};

// --- Layout ----------------------------------------------------------------------------------

TEST_F(KLDocFicheChronoTest, TheTableItsHeadingAndOneEventRowWithTheSpacingLineAfterIt)
{
    modele->setBordureComplete(true);
    const qint64 jean = newPerson(QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    newEvent(jean, kNaissance, QStringLiteral("1 JAN 1850"));
    chrono(jean);
    // The shapes compared below show handles as #, which hides where a call writes. The body's own
    // handle is kept so that the last check can prove the spacing paragraph goes into the body and
    // not into a table cell.
    const QString b = body();
    // The comparison starts at the first addTableTo, leaving out what the card writes before its
    // table. The pattern ends in .* because QStringList matches a regular expression against the
    // whole string. The widths 7.5 and 92.5 add up to the 100 of the heading cell, which spans
    // both columns.
    EXPECT_LINES(shapes(recorder->calls.mid(
                     recorder->calls.indexOf(QRegularExpression(QStringLiteral("^addTableTo.*"))))),
        QStringList({
            "addTableTo(#, [7.5, 92.5], \"TableKinloom\") -> #",
            "addTblLineTo(#, true) -> #",
            "addTblCellTo(#, 100, 2, true, false, false, true, false) -> #",
            "addParagrapheTo(#, \"left\", true, 0, true, 0, invalid) -> #",
            QString("addText(\"%1\", #, 0, \"styleGroupRow\", 100, false, true, false) -> #")
                .arg(docText("KLLOC_DOC_BLOC_CHRONO_CAP")),
            "addTblLineTo(#, false) -> #",
            "addTblCellTo(#, 7.5, 1, false, false, false, true, false) -> #",
            "addParagrapheTo(#, \"center\", true, 0, false, 0, invalid) -> #",
            "addTblCellTo(#, 92.5, 1, false, false, true, true, false) -> #",
            "addParagrapheTo(#, \"left\", true, 0, true, 0, invalid) -> #",
            "addText(\"Birth\", #, 0, \"\", 100, false, true, false) -> #",
            "addParagrapheTo(#, \"left\", true, 0, false, 0, invalid) -> #",
            "addText(\"January 1, 1850\", #, 0, \"\", 100, false, false, false) -> #",
            "addParagrapheTo(#, \"left\", false, 0, false, 0, invalid) -> #",
            "addText(\"\", #, 0, \"\", 100, true, false, false) -> #",
            "addFinSectionTo(#, 1, 0, true, \"top\", false) -> #",
        }));
    // The spacing line is written into the body.
    EXPECT_TRUE(recorder->calls.contains(
        QRegularExpression(QStringLiteral("^addParagrapheTo\\(%1, \"left\", false, .*").arg(b))));
}

TEST_F(KLDocFicheChronoTest, APersonWithoutEventsGetsNoChronologyAndPrivateEventsAreHidden)
{
    // With no event at all, neither a table nor a single text is written, not even the heading.
    // This differs from the case below, where events exist but are hidden.
    const qint64 jean = newPerson(QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    chrono(jean);
    EXPECT_TRUE(recorder->callsOf(QStringLiteral("addTableTo")).isEmpty());
    EXPECT_TRUE(recorder->callsOf(QStringLiteral("addText")).isEmpty());

    newEvent(jean, kNaissance, QStringLiteral("1 JAN 1850"), true);
    newEvent(jean, kDeces, QStringLiteral("1 JAN 1900"), true);
    // With private data off, the two events are hidden and 1 row is left, the heading. With it on,
    // the table has the heading and two events, so 3 rows.
    for (bool donneesPrivees : { false, true }) {
        modele->setDonneesPrivees(donneesPrivees);
        chrono(jean);
        // Every event private: the heading row alone, then the spacing line.
        EXPECT_EQ(table().size(), donneesPrivees ? 3 : 1) << donneesPrivees;
        EXPECT_EQ(recorder->callsOf(QStringLiteral("addTableTo")).size(), 1);
        EXPECT_EQ(starting(QStringLiteral("addParagrapheTo(%1, \"left\", false").arg(body())).size(), 1);
    }
}

TEST_F(KLDocFicheChronoTest, EventsOfOtherPersonsAndOfOtherCouplesAreContrasted)
{
    // This switch brings in the events of relatives, here the father and the son, beside Jean's
    // own.
    modele->setEventsCroises(true);
    const qint64 pere = newPerson(QStringLiteral("Pierre"), KLIndividu::kSexeMasculin);
    const qint64 jean = newPerson(QStringLiteral("Jean"), KLIndividu::kSexeMasculin, pere);
    const qint64 anne = newPerson(QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
    const qint64 luc = newPerson(QStringLiteral("Luc"), KLIndividu::kSexeMasculin, jean);
    const qint64 marie = newPerson(QStringLiteral("Marie"), KLIndividu::kSexeFeminin);
    // The events are saved out of date order on purpose: the father's death of 1880 comes before
    // the son's birth of 1876. The expected rows follow the dates, so the order of saving must not
    // show through.
    newEvent(jean, kNaissance, QStringLiteral("1850"));
    newEvent(newUnion(jean, anne), kMariage, QStringLiteral("1875"));
    newEvent(pere, kDeces, QStringLiteral("1880"));
    newEvent(luc, kNaissance, QStringLiteral("1876"));
    newEvent(newUnion(luc, marie), kMariage, QStringLiteral("1898"));
    newEvent(jean, kDeces, QStringLiteral("1900"));
    chrono(jean);
    QStringList contrastes;
    // The width 92.5 picks out the event cells and skips the heading (100) and the age cells
    // (7.5). Split at ", ", a call such as addTblCellTo(#, 92.5, 1, false, true, ...) has the
    // contrast flag as its fifth part, which is index 4.
    for (const QString &call : recorder->callsOf(QStringLiteral("addTblCellTo")))
        if (call.contains(QStringLiteral(", 92.5, ")))
            contrastes << call.section(QStringLiteral(", "), 4, 4);
    EXPECT_LINES(eventCells(),
        QStringList({ "*Birth* | 1850", "*Civil marriage with **Anne** MOREAU* | 1875",
            "*Birth of his son **Luc** MOREAU* | 1876", "*Death of his father **Pierre** MOREAU* | 1880",
            "*Civil marriage of his son **Luc** MOREAU with **Marie** MOREAU* | 1898", "*Death* | 1900" }));
    // Jean's birth, his own marriage and his death are plain; the three rows that belong to his
    // son or his father are contrasted.
    EXPECT_LINES(contrastes, QStringList({ "false", "false", "true", "true", "true", "false" }));
}

// --- Ages ------------------------------------------------------------------------------------

TEST_F(KLDocFicheChronoTest, TheAgeColumn)
{
    modele->setEventsMineurs(true);
    modele->setEventsCroises(true);
    // Ages are counted from Jean's birth on 1 January 1850, also on the father's rows: the burial
    // of 1880 shows 30, Jean's age, not the 60 of the father born in 1820. The father's own birth
    // comes before Jean's and gives no row, so ten events make nine rows.
    const qint64 pere = newPerson(QStringLiteral("Pierre"), KLIndividu::kSexeMasculin);
    const qint64 jean = newPerson(QStringLiteral("Jean"), KLIndividu::kSexeMasculin, pere);
    newEvent(pere, kNaissance, QStringLiteral("1820"));
    newEvent(jean, kNaissance, QStringLiteral("1 JAN 1850"));
    newEvent(jean, kBapteme, QStringLiteral("1 JAN 1850"));
    newEvent(jean, kMineur, QStringLiteral("1 MAR 1870"));
    newEvent(pere, kInhumation, QStringLiteral("1 JUN 1880"));
    newEvent(jean, kDeces, QStringLiteral("1 JAN 1900"));
    newEvent(jean, kInhumation, QStringLiteral("3 JAN 1900"));
    newEvent(jean, kCremation, QStringLiteral("2 JAN 1900"));
    // Dated before the death, when Jean would be 49, so the empty age in its row comes from the
    // event's type and not from its date.
    newEvent(jean, kType38, QStringLiteral("1 JUN 1899"));
    // Ten years after the death: no age of 60 is printed, although the event itself keeps its row.
    newEvent(jean, kMineur, QStringLiteral("1 JAN 1910"));
    chrono(jean);
    EXPECT_LINES(ageCells(),
        QStringList({
            "", // the birth: one empty paragraph
            "**", // the baptism, aged 0: one empty bold run
            "*20* | ~years", // an own minor event
            "*30* | ~years", // the father's burial
            "**", // type 38
            "*50* | ~years", // the death
            "**", // the cremation
            "**", // a burial that is not the main death event, after the death
            "**", // after the death
        }));
}

TEST_F(KLDocFicheChronoTest, WithoutADeathEveryEventButTheExceptionsHasAnAge)
{
    modele->setEventsMineurs(true);
    const qint64 jean = newPerson(QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    // No death event is saved, so the event of 1910 now gets its age, 60, unlike the same event in
    // the test above. The burial of 1911 gives 61, while the cremation of 1912 stays without an
    // age.
    newEvent(jean, kNaissance, QStringLiteral("1 JAN 1850"));
    newEvent(jean, kMineur, QStringLiteral("1 JAN 1910"));
    newEvent(jean, kCremation, QStringLiteral("1 JAN 1912"));
    newEvent(jean, kInhumation, QStringLiteral("1 JAN 1911"));
    chrono(jean);
    // The burial is the main death event here: it has an age.
    EXPECT_LINES(ageCells(), QStringList({ "", "*60* | ~years", "*61* | ~years", "**" }));
}

TEST_F(KLDocFicheChronoTest, APrivateBirthGivesNoAgesUnlessPrivateDataIsPrinted)
{
    modele->setEventsMineurs(true);
    const qint64 jean = newPerson(QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    newEvent(jean, kNaissance, QStringLiteral("1 JAN 1850"), true);
    newEvent(jean, kMineur, QStringLiteral("1 JAN 1870"));
    newEvent(jean, kDeces, QStringLiteral("1 JAN 1900"));
    // Hidden, the birth would still be told by the ages of the other rows.
    chrono(jean);
    // Two rows only, as the private birth has none, and both ages are blank. Once private data is
    // printed the birth row returns, with an empty cell, and the ages 20 and 50 can be worked out
    // from it.
    EXPECT_LINES(ageCells(), QStringList({ "**", "**" }));
    modele->setDonneesPrivees(true);
    chrono(jean);
    EXPECT_LINES(ageCells(), QStringList({ "", "*20* | ~years", "*50* | ~years" }));
}

// --- The event's cell ------------------------------------------------------------------------

TEST_F(KLDocFicheChronoTest, CauseNoteSourcesAndParticipantsAndTheNarrativeCardsShortForm)
{
    modele->setWithNotesEvents(true);
    modele->setWithSources(true);
    modele->setWithTemoins(true);
    const qint64 jean = newPerson(QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    const qint64 paul = newPerson(QStringLiteral("Paul"), KLIndividu::kSexeMasculin);
    const qint64 deces = newEvent(jean, kDeces, QStringLiteral("1 JAN 1900"));
    causeOf(deces, QStringLiteral("Fièvre"));
    // The line feed inside the note is what the line break count further down depends on.
    noteOf(deces, QStringLiteral("Chez lui\nà Nantes"));
    cite(deces, newSource(QStringLiteral("Registre"), QString(), QStringLiteral("AD 44")));
    participant(deces, paul, KLLienIndividu::kTemoin, QStringLiteral("30"), QStringLiteral("voisin"));
    struct Case {
        qint32 typeFiche;
        QString cell;
    };
    const QString source = docText("KLLOC_DOC_SOURCE").arg(QString());
    // From here on this variable hides the fixture's cite() helper, so the source has to be cited
    // above this line.
    const QString cite = docText("KLLOC_DOC_EST_CITE");
    // The same data and the same switches for both cards: type 0 prints everything, while type 3
    // keeps only the title and the date, even though notes, sources and participants are all
    // switched on.
    const Case cases[] = {
        { 0,
            QString::fromUtf8(
                "*Death* | January 1, 1900 | ~Fièvre | ~Chez lui~à Nantes | ~_%1_~Registre - AD 44 "
                "(Other) | ~_%2_ | • ~MOREAU Paul~ (Witness)~, 30 years~, voisin")
                .arg(source, cite) },
        { 3, "*Death* | January 1, 1900" },
    };
    for (const Case &c : cases) {
        modele->setTypeFiche(c.typeFiche);
        chrono(jean);
        EXPECT_LINES(eventCells(), QStringList({ c.cell })) << c.typeFiche;
    }
    // The note's two lines are joined by a line break.
    EXPECT_EQ(recorder->callsOf(QStringLiteral("addLineBreakTo")).size(), 0);
    // The loop ended on type 3, whose cell has no note, hence the count of 0 just before. The full
    // card is written again to find the one break between the note's two lines.
    modele->setTypeFiche(0);
    chrono(jean);
    EXPECT_EQ(recorder->callsOf(QStringLiteral("addLineBreakTo")).size(), 1);

    // Switches off: title and date alone.
    modele->setWithNotesEvents(false);
    modele->setWithSources(false);
    modele->setWithTemoins(false);
    chrono(jean);
    // The cause is still stored in the event but is expected to go as well, so it depends on these
    // switches and is not printed on its own.
    EXPECT_LINES(eventCells(), QStringList({ "*Death* | January 1, 1900" }));
}

TEST_F(KLDocFicheChronoTest, PrivateNotesAndSourcesAreLeftOutUnlessPrivateDataIsPrinted)
{
    modele->setWithNotesEvents(true);
    modele->setWithSources(true);
    const qint64 jean = newPerson(QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    const qint64 deces = newEvent(jean, kDeces, QStringLiteral("1 JAN 1900"));
    noteOf(deces, QStringLiteral("Secret"), true);
    cite(deces, newSource(QStringLiteral("Notaire"), QString(), QString(), 3, true));
    cite(deces, newSource(QStringLiteral("Registre"), QString(), QString(), 3));
    // The source label has a singular and a plural form, and its number follows the sources that
    // are printed, not those cited. Two are cited here: with the private one left out, the
    // singular label is followed directly by the text; with both shown, the plural label is
    // followed by a bulleted line for each.
    const QString un = docText("KLLOC_DOC_SOURCE").arg(QString());
    const QString plusieurs = docText("KLLOC_DOC_SOURCE_PL").arg(QString());
    struct Case {
        bool donneesPrivees;
        QString cell;
    };
    const Case cases[] = {
        { false, QString("*Death* | January 1, 1900 | ~_%1_~Registre (Original)").arg(un) },
        { true,
            QString("*Death* | January 1, 1900 | ~Secret | ~_%1_ | • ~Notaire (Original) | • ~Registre "
                    "(Original)")
                .arg(plusieurs) },
    };
    for (const Case &c : cases) {
        modele->setDonneesPrivees(c.donneesPrivees);
        chrono(jean);
        EXPECT_LINES(eventCells(), QStringList({ c.cell })) << c.donneesPrivees;
    }
}

TEST_F(KLDocFicheChronoTest, TheParticipantsLabelFollowsTheirNumberAndSex)
{
    modele->setWithTemoins(true);
    const qint64 paul = newPerson(QStringLiteral("Paul"), KLIndividu::kSexeMasculin);
    const qint64 anne = newPerson(QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
    const qint64 rose = newPerson(QStringLiteral("Rose"), KLIndividu::kSexeFeminin);
    struct Case {
        QList<qint64> persons;
        const char *label;
    };
    // One woman or one man takes the singular of that sex. A mixed pair takes the masculine plural
    // even when the woman is entered first, and the feminine plural needs women only.
    const Case cases[] = {
        { { anne }, "KLLOC_DOC_EST_CITEE" },
        { { paul }, "KLLOC_DOC_EST_CITE" },
        { { anne, paul }, "KLLOC_DOC_SONT_CITES" },
        { { anne, rose }, "KLLOC_DOC_SONT_CITEES" },
    };
    for (const Case &c : cases) {
        // A new Jean with a new birth on each pass, so that participants added for one case are
        // not counted in the next. Paul, Anne and Rose are shared, as only their links differ.
        const qint64 jean = newPerson(QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        const qint64 event = newEvent(jean, kNaissance, QStringLiteral("1 JAN 1850"));
        QStringList lines({ "*Birth* | January 1, 1850", QString("~_%1_").arg(docText(c.label)) });
        for (const qint64 person : c.persons) {
            participant(event, person, KLLienIndividu::kTemoin);
            // The person is read back because the role's wording is asked for with the sex, and
            // the printed name comes from the same record. The lines are expected in the order the
            // participants were added.
            const KLIndividu p(person, &doc());
            lines << QString("• ~%1~ (%2)")
                         .arg(p.strNomPrenoms(),
                             KLLienIndividu::strTypeRole(KLLienIndividu::kTemoin, p.sexe()));
        }
        chrono(jean);
        EXPECT_LINES(eventCells(), QStringList({ lines.join(QStringLiteral(" | ")) })) << c.label;
    }
}

TEST_F(KLDocFicheChronoTest, AChronologyWrittenAsTextAndAsDocx)
{
    modele->setWithNotesEvents(true);
    modele->setWithSources(true);
    modele->setWithTemoins(true);
    const qint64 jean = newPerson(QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    const qint64 paul = newPerson(QStringLiteral("Paul"), KLIndividu::kSexeMasculin);
    newEvent(jean, kNaissance, QStringLiteral("12 MAR 1850"));
    const qint64 deces = newEvent(jean, kDeces, QStringLiteral("1 JAN 1900"));
    cite(deces, newSource(QStringLiteral("Registre"), QString(), QStringLiteral("AD 44")));
    participant(deces, paul, KLLienIndividu::kTemoin);
    // This test goes through a real output file instead of the recorder, so it checks that the
    // texts are there and not how they are laid out.
    const QString text = QString::fromUtf8(readFile(writeCard(jean, KLDocument::kFormatTexte)));
    for (const QString &expected : { docText("KLLOC_DOC_BLOC_CHRONO_CAP"), QStringLiteral("March 12, 1850"),
             QStringLiteral("Registre - AD 44"), QStringLiteral("MOREAU Paul"), QStringLiteral("(Witness)"),
             docText("KLLOC_DOC_EST_CITE") })
        EXPECT_TRUE(text.contains(expected)) << str(expected) << str(text);
    EXPECT_FALSE(text.contains(QStringLiteral("xxx"))) << str(text);
    EXPECT_FALSE(writeCard(jean, KLDocument::kFormatDocx).isEmpty());

    // A named object, so that French stays in force until the test ends. It is created after the
    // English checks, and the card is written again because the labels are chosen while writing.
    KLScopedLanguage francais(QStringLiteral("fr"));
    const QString texte = QString::fromUtf8(readFile(writeCard(jean, KLDocument::kFormatTexte)));
    for (const char *expected : { "CHRONOLOGIE", "Source : ", "Est cité :" })
        EXPECT_TRUE(texte.contains(QString::fromUtf8(expected))) << expected << str(texte);
    EXPECT_FALSE(texte.contains(QStringLiteral("xxx"))) << str(texte);
}

// --- Source descriptions ---------------------------------------------------------------------

TEST_F(KLDocFicheChronoTest, TheDescriptionOfASource)
{
    // text is expected with private data off, textPrive with it on. They differ only for the
    // private source.
    struct Case {
        const char *titre, *document, *repository;
        int nature;
        bool privee;
        const char *text, *textPrive;
    };
    // The form is title / document - repository (nature), and a separator appears only between
    // parts that exist: without title and document, the repository "R" stands alone before its
    // nature. A private source gives an empty string, without even its nature, until private data
    // is printed.
    const Case cases[] = {
        { "T", "", "R", 5, false, "T - R (Other)", "T - R (Other)" },
        { "T", "D", "R", 3, false, "T / D - R (Original)", "T / D - R (Original)" },
        { "", "", "R", 1, false, "R (Internet)", "R (Internet)" },
        { "", "D", "", 4, false, "D (Copy)", "D (Copy)" },
        { "T", "D", "", 0, true, "", "T / D (Digitised file)" },
    };
    const qint64 jean = newPerson(QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    const qint64 event = newEvent(jean, kNaissance, QStringLiteral("1850"));
    for (const Case &c : cases) {
        const qint64 lien = cite(event,
            newSource(QString::fromUtf8(c.titre), QString::fromUtf8(c.document),
                QString::fromUtf8(c.repository), c.nature, c.privee));
        for (bool donneesPrivees : { false, true }) {
            modele->setDonneesPrivees(donneesPrivees);
            // strSource is called directly, without writing a card, so the test hands over the
            // model and the document itself. A new card for each setting keeps one result from
            // influencing the next.
            ChronoCard card(1);
            card.setModelProperties(modele);
            card.setMMainDocument(&doc());
            EXPECT_TEXT(card.strSource(lien), QString::fromUtf8(donneesPrivees ? c.textPrive : c.text))
                << c.titre << c.document << c.repository << donneesPrivees;
        }
    }
    ChronoCard card(1);
    card.setMMainDocument(&doc());
    // No citation, or a citation of no source.
    EXPECT_TEXT(card.strSource(0), QString());
    // The link exists here but its source id is 0, so the lookup gets one step further than for
    // link 0 and must still end in an empty text.
    EXPECT_TEXT(card.strSource(cite(event, 0)), QString());
}

} // namespace
