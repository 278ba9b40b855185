// The card base (block dispatch, header, footer, name lines, the
// spouses-and-descendants summary, notes, ages on acts) and the identity
// block of the individual detail card, written to the recording back end
// from a small family file, and one card written as text from start to end.
#include "KLDocFicheIndiCoupleFixture.h"

namespace
{

// A card that notes which block operations ran, in place of writing them.
class DispatchCard : public KLDocFicheIndiCouple
{
public:
    using KLDocFicheIndiCouple::KLDocFicheIndiCouple;
    // Filled by the overrides below in the order they are called, so one comparison of the list
    // shows a block that is missing, run twice or out of turn.
    QStringList ran;
// The preprocessor turns the operation's own name into the noted text, so a note cannot differ
// from the function that made it. The override keyword stops the build if the card base has no
// virtual operation of that name and signature. The null answer stands for a block that wrote
// nothing.
#define KL_NOTE(op)                                                                                          \
    KLDocTarget op(KLDocTarget) override                                                                     \
    {                                                                                                        \
        ran << QStringLiteral(#op);                                                                          \
        return nullptr;                                                                                      \
    }
    // The block code "individu" leads to blocIdentite; the other codes used below share their name
    // with their operation, as "personnes_liees" does with blocPersonnesLiees.
    KL_NOTE(blocIdentite)
    KL_NOTE(blocCouple)
    KL_NOTE(blocConjoints)
    KL_NOTE(blocConjointsEnfants)
    KL_NOTE(blocEnfants)
    KL_NOTE(blocParents)
    KL_NOTE(blocFratrie)
    KL_NOTE(blocChrono)
    KL_NOTE(blocNotes)
    KL_NOTE(blocSources)
    KL_NOTE(blocPhotos)
    KL_NOTE(blocPersonnesLiees)
#undef KL_NOTE
};

// --- Dispatch --------------------------------------------------------------------------------

TEST_F(KLDocFicheTest, EachActiveBlockCodeRunsItsOperationInListOrder)
{
    // Sixteen entries, twelve of which run. The first "notes" is inactive and the second active,
    // so blocNotes must come last, after the photos. "Individu" with a capital, "inconnu" and the
    // empty code match no operation and are passed over without stopping the rest. The order
    // differs from that of the overrides above, so that the list, not the class, must decide it.
    modele->setArrayListeBlocs({ bloc("personnes_liees"), bloc("individu"), bloc("couple"), bloc("conjoints"),
        bloc("conjoints_enfants"), bloc("enfants"), bloc("parents"), bloc("fratrie"), bloc("chrono"),
        bloc("notes", false), bloc("sources"), bloc("photos"), bloc("notes"), bloc("Individu"),
        bloc("inconnu"), bloc("") });
    // The card has no person (0), and the dispatch still calls the operations: testing for a
    // missing person is left to the blocks themselves.
    auto c = card<DispatchCard>(0);
    c->contentDoc();
    EXPECT_LINES(c->ran,
        QStringList({ "blocPersonnesLiees", "blocIdentite", "blocCouple", "blocConjoints",
            "blocConjointsEnfants", "blocEnfants", "blocParents", "blocFratrie", "blocChrono", "blocSources",
            "blocPhotos", "blocNotes" }));
}

// The fixture sets no block list, and the whole record is compared, so a stray paragraph or table
// would fail the test as well as a missing section call.
TEST_F(KLDocFicheTest, AnEmptyBlockListGivesOneEmptySection)
{
    // The one colour set on the model comes back as the first argument of the style call; the four
    // left unset are recorded as "invalid".
    modele->setClrText(Qt::black);
    auto c = card(0);
    c->contentDoc();
    // shapes() cuts target numbers such as "#3" down to "#" but leaves "#000000" whole: its
    // pattern takes at most five digits and refuses a match followed by another hex digit, so
    // shorter matches inside the colour fail too.
    EXPECT_LINES(shapes(recorder->calls),
        QStringList(
            { "defineStylesWithMainColor(#000000, invalid, invalid, invalid, invalid)", "setModeListe(false)",
                "getDocPart(\"main\") -> #", "addNewSectionTo(#, \"header1\", \"footer1\")",
                "addFinSectionTo(#, 1, 0, true, \"top\", false) -> #" }));
}

TEST_F(KLDocFicheTest, InTextEveryEntryWrittenOrNotIsFollowedByOneEmptyLine)
{
    // Five entries of three kinds: inactive, unknown, and active on a card without a person. None
    // has content of its own to write, so whatever paragraphs appear in the body are the
    // separators.
    modele->setArrayListeBlocs(
        { bloc("individu", false), bloc("inconnu"), bloc("chrono"), bloc("notes", false), bloc("sources") });
    for (int format : { 0, 1 }) {
        // card() comes before body(), because it replaces the recorder from which body() reads the
        // number of the "main" part. A number kept from the former turn would belong to another
        // record.
        auto c = card(0, format);
        c->contentDoc();
        const QStringList emptyLines
            = starting(QStringLiteral("addParagrapheTo(%1, \"left\", false").arg(body()));
        // Format 1 is the text case: five entries give five empty paragraphs, so inactive and
        // unknown ones count too. Format 0 gives none. The check after it shows that each of those
        // paragraphs holds one empty run and that no other text was written.
        EXPECT_EQ(emptyLines.size(), format == 1 ? 5 : 0) << format;
        EXPECT_LINES(runTexts(*recorder), QStringList(QList<QString>(format == 1 ? 5 : 0, QString())))
            << format;
    }
}

// --- Header and footer -----------------------------------------------------------------------

TEST_F(KLDocFicheTest, TheHeaderHoldsTheTitleWhenTheModelShowsIt)
{
    // The title is set for both turns and the flag alone changes. With the flag off the record
    // must be empty, so not even the header part may be asked for.
    modele->setTitre(QStringLiteral("Famille Moreau"));
    for (bool affiche : { false, true }) {
        modele->setAfficheTitre(affiche);
        auto c = card(0);
        c->contentHeader();
        EXPECT_LINES(shapes(recorder->calls),
            affiche ? QStringList({ "getDocPart(\"header\") -> #",
                "addParagrapheTo(#, \"center\", false, 0, false, 0, invalid) -> #",
                "addText(\"Famille Moreau\", #, 0, \"header\", 100, false, false, false) -> #" })
                    : QStringList());
    }
}

// Which pieces of the footer appear, and in what order, follows from three flags, the author's
// name and the card type. The clock that card() sets to 2 January 2027 keeps the date the same on
// any day the test runs.
TEST_F(KLDocFicheTest, TheFooterVariants)
{
    struct Case {
        bool date, page, auteur;
        const char *nom;
        qint32 type;
        QStringList runs; // the runs, then "page short" or "page long"; empty: no paragraph
    };
    // 2 January 2027 as the card's language writes a short date.
    const QString today = docText("KLLOC_DOC_LANG").startsWith(u"fr") ? QStringLiteral("02/01/2027")
                                                                    : QStringLiteral("1/2/2027");
    // The author alone (first row) writes no paragraph. In the second row the date accompanies
    // author and page number although its own flag is off. An empty author (fourth row) drops the
    // name and the " - " before it, but the three tabs stay. Types 4 and 5 take the short page
    // number, types 0 and 6 the long one.
    const Case cases[] = {
        { false, false, true, "Anne", 0, {} },
        { false, true, true, "Anne", 0, { today, " - ", "Anne", "\t\t\t", "page long" } },
        { true, true, false, "Anne", 4, { today, "\t\t\t", "page short" } },
        { true, false, true, "", 0, { today, "\t\t\t" } },
        { false, true, false, "Anne", 5, { "page short" } },
        { true, true, true, "Anne", 6, { today, " - ", "Anne", "\t\t\t", "page long" } },
    };
    // The model is shared by all rows, so each turn sets the five values again; one left out would
    // carry over from the row before. The new card brings a new, empty record.
    for (const Case &k : cases) {
        modele->setAfficheDate(k.date);
        modele->setAfficheNumPage(k.page);
        modele->setAfficheAuteur(k.auteur);
        modele->setAuteur(QString::fromUtf8(k.nom));
        modele->setTypeFiche(k.type);
        auto c = card(0);
        c->contentFooter();
        // Page numbers are recorded by a call of their own, not as text runs, so they are added
        // behind the runs here. The comparison therefore proves which page number was written, not
        // its place among the texts.
        QStringList got = runTexts(*recorder);
        for (const QString &line : recorder->callsOf(QStringLiteral("addPageNumTo")))
            got << (line.contains(QStringLiteral("true)")) ? QStringLiteral("page short")
                                                           : QStringLiteral("page long"));
        EXPECT_LINES(got, k.runs) << k.date << k.page << k.auteur << k.type;
        // However many pieces a footer has, they share one paragraph; a row without runs must not
        // leave an empty paragraph behind.
        EXPECT_EQ(recorder->callsOf(QStringLiteral("addParagrapheTo")).size(), k.runs.isEmpty() ? 0 : 1);
        for (const QString &line : recorder->callsOf(QStringLiteral("addText")))
            EXPECT_TRUE(line.contains(QStringLiteral(", 0, \"footer\", 100, false, false, false)")))
                << str(line);
    }
}

// --- Name lines ------------------------------------------------------------------------------

TEST_F(KLDocFicheTest, NameLinesTakeTheSizeWeightAndSlantOfTheirLevel)
{
    // These preferences outlive the card, being kept by the shared user defaults; TearDown of the
    // fixture removes the three keys so that later tests start without them. With them set, the
    // line must begin with the person's own number, 12.
    userNumbers();
    modele->setWithNumeros(true);
    const qint64 id
        = newPerson(QStringLiteral("Jean"), 'm', 0, [](KLIndividu &p) { p.setNumero(QStringLiteral("12")); });
    newEvent(id, KLEvenement::kNaissance, QStringLiteral("1850"));
    newEvent(id, KLEvenement::kDeces, QStringLiteral("1900"));
    struct Case {
        int level;
        bool force;
        const char *name; // size, italic, bold of the name runs
        const char *others; // of the numbers, "-" and " "
        const char *dates; // of the dates
    };
    // Columns are size, italic, bold. At level 0 the name has size 140 while number and dates stay
    // at 100, and bold reaches name and number but not the dates. The flag adds the slant at level
    // 0. Level 3 is small and slanted without the flag, and level 7 falls back to plain text of
    // size 100.
    const Case cases[] = {
        { 0, false, "140, false, true", "100, false, true", "100, false, false" },
        { 0, true, "140, true, true", "100, true, true", "100, true, false" },
        { 1, false, "100, false, true", "100, false, true", "100, false, false" },
        { 2, true, "100, true, false", "100, true, false", "100, true, false" },
        { 3, false, "90, true, false", "90, true, false", "90, true, false" },
        { 7, false, "100, false, false", "100, false, false", "100, false, false" },
    };
    for (const Case &k : cases) {
        auto c = card(id);
        KLIndividu person(id, &doc());
        // The null target is recorded as "null", which is what the expected endings below begin
        // with.
        c->addTxtNumNomDates(&person, nullptr, k.level, k.force);
        const QStringList runs = recorder->callsOf(QStringLiteral("addText"));
        // Five is the least a full line can have: number, "-", one name run, " " and dates. The
        // assertion also keeps the fixed positions and the two counted from the end within the
        // list.
        ASSERT_GE(runs.size(), 5) << k.level;
        // Builds the end of a recorded call from its target on. For level 0 without the flag,
        // tail("styleSosa", k.others) gives: , null, 0, "styleSosa", 100, false, true, false).
        const auto tail = [](const char *style, const char *sizes) {
            return QStringLiteral(", null, 0, \"%1\", %2, false)")
                .arg(QString::fromLatin1(style), QString::fromLatin1(sizes));
        };
        // The number is the first call on a new recorder, hence target 1, and the dash gets target
        // 2. If anything were written before the line, both comparisons would fail.
        EXPECT_TEXT(runs.first(),
            QStringLiteral("addText(\"12\"") + tail("styleSosa", k.others).mid(0) + QStringLiteral(" -> #1"))
            << k.level;
        EXPECT_TEXT(
            runs.at(1), QStringLiteral("addText(\"-\"") + tail("", k.others) + QStringLiteral(" -> #2"));
        // The name may take several runs, so whatever stands between the dash and the last two
        // runs must carry the name's style. With five runs that is index 2 alone.
        for (qsizetype i = 2; i < runs.size() - 2; ++i)
            EXPECT_TRUE(runs.at(i).contains(tail("styleHomme", k.name))) << str(runs.at(i));
        // The space before the dates follows the weight of the numbers, the dates their own: at
        // level 1 the space is bold and "(1850-1900)" is not.
        EXPECT_TRUE(runs.at(runs.size() - 2).startsWith(QStringLiteral("addText(\" \"")));
        EXPECT_TRUE(runs.at(runs.size() - 2).contains(tail("", k.others))) << str(runs.at(runs.size() - 2));
        EXPECT_TRUE(runs.last().startsWith(QStringLiteral("addText(\"(1850-1900)\"")));
        EXPECT_TRUE(runs.last().contains(tail("", k.dates))) << str(runs.last());
    }
}

TEST_F(KLDocFicheTest, NamesTakeTheStyleOfTheirSexAndDatesKeepTheirSpacesTogether)
{
    const qint64 homme = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 femme = newPerson(QStringLiteral("Anne"), 'f');
    const qint64 inconnu = newPerson(QStringLiteral("Camille"), '?');
    // This person has a baptism and a burial but no birth or death, so the two years must come
    // from those events. The Julian calendar mark of the dates becomes the "J" before each year.
    newEvent(inconnu, KLEvenement::kBapteme, QStringLiteral("@#DJULIAN@ 1 MAR 1700"));
    newEvent(inconnu, KLEvenement::kInhumation, QStringLiteral("@#DJULIAN@ 12 MAR 1750"));
    const std::pair<qint64, const char *> styles[]
        = { { homme, "styleHomme" }, { femme, "styleFemme" }, { inconnu, "" } };
    for (const auto &[id, style] : styles) {
        auto c = card(id);
        KLIndividu person(id, &doc());
        c->addTxtNomDates(&person, nullptr, 1, false);
        // addTxtNomDates writes no number, so the first run belongs to the name and shows the
        // style of the sex: one for 'm', one for 'f' and an empty one for '?'.
        const QStringList runs = recorder->callsOf(QStringLiteral("addText"));
        ASSERT_FALSE(runs.isEmpty());
        EXPECT_TRUE(
            runs.first().contains(QStringLiteral(", null, 0, \"%1\", 100,").arg(QString::fromLatin1(style))))
            << str(runs.first());
        if (id == inconnu) {
            // "(J 1700-J 1750)" with no-break spaces, after a plain space.
            const QStringList texts = runTexts(*recorder);
            // The plain space is a run of its own, which leaves a place where the line may wrap
            // between name and dates; the no-break spaces inside the parentheses keep the two
            // years on one line.
            EXPECT_TEXT(texts.at(texts.size() - 2), QStringLiteral(" "));
            EXPECT_TEXT(texts.last(), QStringLiteral("(J\u00a01700-J\u00a01750)"));
        } else {
            // No dates: the name alone.
            EXPECT_EQ(
                runTexts(*recorder).join(QString()), person.strNomWithFormat(0, false, false, 0, false));
        }
    }
}

// Callers may pass a null person to any of these writers. The calls share one recorder, so the two
// checks at the end cover them together, along with the identity block of a card whose person is
// 0. The section calls of contentDoc are expected, which is why the record as a whole is not
// required to be empty.
TEST_F(KLDocFicheTest, WritersGivenNoPersonWriteNothing)
{
    auto c = card(0);
    c->addTxtNom(nullptr, nullptr, 0, false);
    c->addTxtNomDates(nullptr, nullptr, 0, false);
    c->addTxtNumNom(nullptr, nullptr, 0, false);
    c->addTxtNumNomDates(nullptr, nullptr, 0, false);
    c->addTxtNumNomDatesProf(nullptr, nullptr, 0);
    c->addTxtNumNomDatesProfAge(nullptr, nullptr, 0);
    c->indiConjointsDesc(nullptr, nullptr, true);
    modele->setArrayListeBlocs({ bloc("individu") });
    c->contentDoc();
    EXPECT_TRUE(recorder->callsOf(QStringLiteral("addText")).isEmpty());
    EXPECT_TRUE(recorder->callsOf(QStringLiteral("addTableTo")).isEmpty());
}

TEST_F(KLDocFicheTest, TheProfessionLineAndTheAgeAtTheBirthOfTheCardsPerson)
{
    // With both flags on, profession and title share one run, joined by " - ": "laboureur -
    // sieur".
    modele->setWithProfession(true);
    modele->setWithTitre(true);
    const qint64 pere = newPerson(QStringLiteral("Jean"), 'm', 0, [](KLIndividu &p) {
        p.setProfession(QStringLiteral("laboureur"));
        p.setTitre(QStringLiteral("sieur"));
    });
    newEvent(pere, KLEvenement::kNaissance, QStringLiteral("1820"));
    const qint64 fils = newPerson(QStringLiteral("Louis"), 'm', pere);
    newEvent(fils, KLEvenement::kNaissance, QStringLiteral("1850"));
    // contentDoc runs with an empty block list before the writer is called. Its calls are then
    // cleared from the record, so that the positions looked up below are those of the writer
    // alone.
    auto c = card(fils);
    modele->setArrayListeBlocs({});
    c->contentDoc();
    KLIndividu person(pere, &doc());
    recorder->calls.clear();
    c->addTxtNumNomDatesProfAge(&person, nullptr, 3);
    const QStringList calls = recorder->calls;
    // indexOf with a regular expression wants the whole string to match, hence the ".*" at the end
    // for the arguments behind the text.
    const qsizetype profession
        = calls.indexOf(QRegularExpression(QStringLiteral("^addText\\(\"laboureur - sieur\".*")));
    // At least 1 and not 0: this rules out "not found" (-1) and also makes sure there is a call
    // before the profession, which the next line reads.
    ASSERT_GE(profession, 1);
    EXPECT_TRUE(calls.at(profession - 1).startsWith(QStringLiteral("addLineBreakTo(")));
    EXPECT_TRUE(calls.at(profession).contains(QStringLiteral("\"\", 90, true, false, false)")));
    EXPECT_TRUE(calls.at(profession + 1).startsWith(QStringLiteral("addLineBreakTo(")));
    // The father, born in 1820, is measured at the birth of the son in 1850, thus at thirty years.
    // The age must not be empty, or the comparison would be content with the label alone. At level
    // 3 both profession and age are written small and slanted.
    const QString age = person.strAgeAtDate(QStringLiteral("1850"), QStringLiteral("1820"), 1);
    ASSERT_FALSE(age.isEmpty());
    EXPECT_TEXT(runTexts(*recorder).last(), ui("KLLOC_AGE_2P") + age);
    EXPECT_TRUE(calls.last().contains(QStringLiteral("\"\", 90, true, false, false)"))) << str(calls.last());
}

// --- Spouses and descendants -----------------------------------------------------------------

TEST_F(KLDocFicheTest, TheDescendantsLineNamesTheChildrenByTheirUsualFirstNames)
{
    modele->setDescendanceEnfants(true);
    modele->setConjointsEnfants(true);
    // The year is raised before use, so the children are born in 1882, 1884 and 1886. They are
    // linked to the father alone; the mother enters through the union and supplies the one spouse
    // line.
    const qint64 pere = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 mere = newPerson(QStringLiteral("Marie"), 'f');
    newUnion(pere, mere);
    int year = 1880;
    for (const char *prenom : { "Alain", "Bruno", "Claire" }) {
        const qint64 enfant = newPerson(QString::fromLatin1(prenom), 'm', pere);
        newEvent(enfant, KLEvenement::kNaissance, QString::number(year += 2));
    }
    const qint64 unique = newPerson(QStringLiteral("Paul"), 'm');
    newPerson(QStringLiteral("Pierre"), 'm', unique);
    const qint64 sans = newPerson(QStringLiteral("Luc"), 'm');
    // Marc is flagged as without descendants and yet gets a son, Yves. The expected line is the
    // one for no descendants, so the flag wins over the recorded child, whereas Luc, without flag
    // or child, gets the wording for none known.
    const qint64 aucun
        = newPerson(QStringLiteral("Marc"), 'm', 0, [](KLIndividu &p) { p.setSansPosterite(true); });
    newPerson(QStringLiteral("Yves"), 'm', aucun);

    struct Case {
        qint64 person;
        QString line;
        int spouses;
    };
    // The count and the list fill the two places of the text: "3", then the names joined by commas
    // with the localized "and" before the last. A single child has a text of its own that takes
    // just the name.
    const Case cases[] = {
        { pere,
            docText("KLLOC_DOC_DESC_NB")
                .arg(QStringLiteral("3"),
                    QStringLiteral("Alain, Bruno ") + docText("KLLOC_DOC_ET") + QStringLiteral(" Claire")),
            1 },
        { unique, docText("KLLOC_DOC_DESC_1").arg(QStringLiteral("Pierre")), 0 },
        { sans, docText("KLLOC_DOC_SANS_DESC_CONNUE"), 0 },
        { aucun, docText("KLLOC_DOC_SANS_DESC"), 0 },
    };
    for (const Case &k : cases) {
        auto c = card(0);
        KLIndividu person(k.person, &doc());
        c->indiConjointsDesc(&person, nullptr, true);
        const QStringList paragraphs = recorder->callsOf(QStringLiteral("addParagrapheTo"));
        // One paragraph for the person, one for each spouse and one for the descendants: three for
        // the father, two for the others. The first has list value 2, those after it 1, the value
        // of a bulleted paragraph.
        ASSERT_EQ(paragraphs.size(), 2 + k.spouses);
        EXPECT_TRUE(paragraphs.first().startsWith(
            QStringLiteral("addParagrapheTo(null, \"left\", true, 2, false, 0,")));
        for (qsizetype i = 1; i < paragraphs.size(); ++i)
            EXPECT_TRUE(paragraphs.at(i).startsWith(
                QStringLiteral("addParagrapheTo(null, \"left\", true, 1, false, 1,")));
        EXPECT_TEXT(runTexts(*recorder).last(), k.line);
        EXPECT_TRUE(recorder->calls.last().contains(QStringLiteral("\"\", 90, false, false, false)")));
        if (k.spouses) {
            // The spouse at level 3: small and slanted.
            EXPECT_FALSE(starting(QStringLiteral("addText(\"Marie")).isEmpty());
            for (const QString &line : starting(QStringLiteral("addText(\"Marie")))
                EXPECT_TRUE(line.contains(QStringLiteral("\"styleFemme\", 90, true, false,"))) << str(line);
        }
    }
    KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLPrefsNumeroUtilisateur"));
}

// --- Notes and ages on acts ------------------------------------------------------------------

TEST_F(KLDocFicheTest, ANoteOfSeveralLinesIsWrittenWithLineBreaks)
{
    // The text is cut at its line ends, with a break between the pieces. The final line end leaves
    // an empty last piece, so "un\ndeux\n" gives three runs and two breaks. The 90 passed in is
    // the size of the runs.
    auto c = card(0);
    c->addNote(QStringLiteral("un\ndeux\n"), nullptr, 90);
    EXPECT_LINES(shapes(recorder->calls),
        QStringList({ "addText(\"un\", null, 0, \"\", 90, false, false, false) -> #", "addLineBreakTo(null)",
            "addText(\"deux\", null, 0, \"\", 90, false, false, false) -> #", "addLineBreakTo(null)",
            "addText(\"\", null, 0, \"\", 90, false, false, false) -> #" }));
}

TEST_F(KLDocFicheTest, AnAgeOnAnActGetsItsUnit)
{
    const QString an = ui("KLLOC_AN");
    const QString ans = ui("KLLOC_ANS");
    // The expected texts below are built from these two lookups, so a text that came back as "xxx"
    // would be copied into them and the comparison could still succeed. That is ruled out first.
    ASSERT_FALSE(an.startsWith(QStringLiteral("xxx")));
    ASSERT_FALSE(ans.startsWith(QStringLiteral("xxx")));
    // A unit is added when the age consists of digits: 0, 1 and 01 take the singular, the rest the
    // plural. The row of nines is too large for a 64-bit integer; Qt's conversions answer 0 on
    // overflow, which taken at its word would give the singular. Texts such as "3 mois" have their
    // unit already and, like the empty age, stay as they are.
    const std::pair<const char *, QString> cases[] = {
        { "1", QStringLiteral("1 ") + an },
        { "0", QStringLiteral("0 ") + an },
        { "01", QStringLiteral("01 ") + an },
        { "2", QStringLiteral("2 ") + ans },
        { "30", QStringLiteral("30 ") + ans },
        { "99999999999999999999999", QStringLiteral("99999999999999999999999 ") + ans },
        { "about 30", QStringLiteral("about 30") },
        { "3 mois", QStringLiteral("3 mois") },
        { "", QString() },
    };
    auto c = card(0);
    for (const auto &[age, expected] : cases)
        EXPECT_TEXT(c->strAgeActe(QString::fromLatin1(age)), expected) << age;
}

// --- Identity block --------------------------------------------------------------------------

TEST_F(KLDocFicheTest, TheDatesBandOfTheIdentityBlock)
{
    const QString naissance = KLEvenement::strSymbolForEventType(KLEvenement::kNaissance, 1);
    const QString deces = KLEvenement::strSymbolForEventType(KLEvenement::kDeces, 1);
    ASSERT_FALSE(naissance.isEmpty());
    struct Case {
        const char *birth;
        bool birthPrivate;
        const char *death;
        bool deathPrivate;
        bool donneesPrivees;
        QString band; // empty: no band
    };
    // With two dates the band is "birth - death" without symbols; one date alone is preceded by
    // the symbol of its event. A private event counts as absent, so a private birth leaves the
    // death with its symbol, unless the model admits private data, as in the last row.
    const Case cases[] = {
        { "12 MAR 1850", false, "3 JAN 1900", false, false,
            QStringLiteral("March 12, 1850 - January 3, 1900") },
        { "12 MAR 1850", false, "", false, false, naissance + QStringLiteral(" March 12, 1850") },
        { "", false, "3 JAN 1900", false, false, deces + QStringLiteral(" January 3, 1900") },
        { "ABT 1850", false, "", false, false, naissance + QStringLiteral(" About 1850") },
        { "", false, "", false, false, QString() },
        { "12 MAR 1850", true, "3 JAN 1900", false, false, deces + QStringLiteral(" January 3, 1900") },
        { "12 MAR 1850", true, "3 JAN 1900", true, false, QString() },
        { "12 MAR 1850", true, "3 JAN 1900", true, true, QStringLiteral("March 12, 1850 - January 3, 1900") },
    };
    // Each row gets a new person, or the events of the rows before would pile up on the same one.
    // The model flag is set before identite(), which writes the block at once.
    for (const Case &k : cases) {
        const qint64 id = newPerson(QStringLiteral("Jean"), 'm');
        if (*k.birth)
            newEvent(id, KLEvenement::kNaissance, QString::fromLatin1(k.birth), k.birthPrivate);
        if (*k.death)
            newEvent(id, KLEvenement::kDeces, QString::fromLatin1(k.death), k.deathPrivate);
        modele->setDonneesPrivees(k.donneesPrivees);
        identite(id);
        const QList<QStringList> r = rows();
        // Title row and body row are there even when no date is known. The title cell holds the
        // name directly followed by the band, as the joined texts show.
        ASSERT_EQ(r.size(), 2);
        KLIndividu person(id, &doc());
        const QString name = person.strNomWithFormat(0, false, false, 0, false);
        EXPECT_TEXT(r.at(0).value(0), name + k.band) << k.birth << " " << k.death;
        // For a row without a band this prefix would match any run at all, so the count and the
        // style are checked when there is a band.
        const QStringList bands = starting(QStringLiteral("addText(\"") + k.band);
        if (!k.band.isEmpty()) {
            ASSERT_EQ(bands.size(), 1);
            EXPECT_TRUE(
                bands.first().contains(QStringLiteral(", 0, \"styleGroupRow\", 120, false, true, false)")));
        }
        // The name and the band each in a centred paragraph kept with the next.
        EXPECT_EQ(
            starting(QStringLiteral("addParagrapheTo(%1, \"center\", true, 0, true, 0,").arg(cell(0))).size(),
            k.band.isEmpty() ? 1 : 2);
    }
}

TEST_F(KLDocFicheTest, TheIdentityPictureColumn)
{
    const auto [sans, avec, prive, texte] = picturedPersons();

    // The picture takes 38 percent of the width between the margins. If the user's unit is the
    // centimetre, a margin of 1.5 is about 42.5 points, and 0.38 * (595 - 85) is about 194 points.
    const double size = 0.38 * (595 - 2 * uniteLocaleEnPoints(1.5));
    struct Case {
        qint64 person;
        bool withImages, donneesPrivees, printed;
    };
    // Pictures must be asked for, a private one also needs the model to admit private data, and a
    // medium that is a text file leaves the column out even with both flags on.
    const Case cases[] = {
        { avec, true, false, true },
        { avec, false, false, false },
        { sans, true, false, false },
        { prive, true, false, false },
        { prive, true, true, true },
        { texte, true, true, false },
    };
    for (const Case &k : cases) {
        modele->setWithImages(k.withImages);
        modele->setDonneesPrivees(k.donneesPrivees);
        identite(k.person);
        // The cells show the two layouts: with a picture the title spans two columns and the body
        // row is split 60 to 40; without one the body cell takes the full 100 over both columns,
        // so no empty column remains.
        const QStringList cells = shapes(recorder->callsOf(QStringLiteral("addTblCellTo")));
        const QStringList images = recorder->callsOf(QStringLiteral("addImage"));
        if (k.printed) {
            EXPECT_LINES(cells,
                QStringList({ "addTblCellTo(#, 100, 2, true, false, false, true, false) -> #",
                    "addTblCellTo(#, 60, 1, false, false, false, true, false) -> #",
                    "addTblCellTo(#, 40, 1, false, false, false, true, false) -> #" }))
                << k.person;
            ASSERT_EQ(images.size(), 1);
            EXPECT_TRUE(images.first().contains(
                QStringLiteral(", 2, %1, false)").arg(QString::number(size, 'g', 10))))
                << str(images.first());
        } else {
            EXPECT_LINES(cells,
                QStringList({ "addTblCellTo(#, 100, 2, true, false, false, true, false) -> #",
                    "addTblCellTo(#, 100, 2, false, false, false, true, false) -> #" }))
                << k.person << k.withImages << k.donneesPrivees;
            EXPECT_TRUE(images.isEmpty());
        }
    }
    // In landscape the paper's height is its width.
    modele->setWithImages(true);
    // The paper size in the model stays 595 by 842; the orientation alone makes 842 the width. The
    // picture grows by 0.38 * 247, or 93.86 points.
    modele->setOrientationPapier(1);
    identite(avec);
    EXPECT_TRUE(recorder->callsOf(QStringLiteral("addImage"))
                    .value(0)
                    .contains(QString::number(0.38 * (842 - 2 * uniteLocaleEnPoints(1.5)), 'g', 10)));
}

// The body is compared as one joined text, so a line out of place, a missing one or an unexpected
// one fails the same check.
TEST_F(KLDocFicheTest, TheIdentityBodyLinesInTheirOrder)
{
    userNumbers();
    // Taking every user field out of use first makes the result independent of what the family
    // file ships with. Field 2 is in use and filled, field 5 in use but left empty, and field 3,
    // filled below, is out of use: of the three, just "Cote" may be written.
    seed(QStringLiteral("UPDATE ChampsUtilisateur SET InUse = 0;"
                        "UPDATE ChampsUtilisateur SET InUse = 1, Intitule = 'Cote' WHERE NumOrdre = 2;"
                        "UPDATE ChampsUtilisateur SET InUse = 1, Intitule = 'Vide' WHERE NumOrdre = 5;"));
    const qint64 id = newPerson(QStringLiteral("Jean"), 'm', 0, [](KLIndividu &p) {
        p.setNumero(QStringLiteral("7"));
        p.setProfession(QStringLiteral("meunier"));
        p.setTitre(QStringLiteral("sieur"));
        p.setSignature(0);
        p.setSansPosterite(true);
        p.setSansAlliance(true);
        p.setSecondaire(true);
        p.setMarque(true);
        p.setConfidentiel(true);
        p.setChamp(2, QStringLiteral("AD 35"));
        p.setChamp(3, QStringLiteral("hors usage"));
    });
    modele->setWithNumeros(true);
    modele->setWithProfession(true);
    modele->setWithTitre(true);
    modele->setWithSignature(true);
    modele->setWithEtiquettes(true);
    modele->setWithRubriquesPerso(true);
    identite(id);
    const QList<QStringList> r = rows();
    // No pictures were asked for, so the body row has a single cell, and cell(1), counted after
    // the title cell, is the body.
    ASSERT_EQ(r.size(), 2);
    ASSERT_EQ(r.at(1).size(), 1);
    EXPECT_TEXT(r.at(1).at(0),
        ui("KLLOC_LISTES_COLONNE_INDIVIDU_NUMERO_COURT") + QStringLiteral(" 7")
            + QStringLiteral("meunier - sieur") + docText("KLLOC_DOC_SIGNE_PEUTETRE")
            + ui("KLLOC_INDIVIDUS_SANS_ENFANT") + ui("KLLOC_INDIVIDUS_SANS_UNION")
            + ui("KLLOC_INDIVIDUS_SECONDAIRE") + ui("KLLOC_INDIVIDUS_MARQUE")
            + ui("KLLOC_INDIVIDUS_CONFIDENTIEL")
            + docText("KLLOC_DOC_FORMAT_EVT").arg(QStringLiteral("Cote"), QString())
            + QStringLiteral("AD 35"));
    // One labels paragraph, each label followed by a line break.
    EXPECT_EQ(recorder->callsOf(QStringLiteral("addLineBreakTo")).size(), 5);
    // Paragraphs of the body cell: numbers, empty, profession, empty,
    // signature, labels, the field (tab stop 3).
    const QStringList paragraphs = shapes(starting(QStringLiteral("addParagrapheTo(%1,").arg(cell(1))));
    ASSERT_EQ(paragraphs.size(), 7);
    EXPECT_TEXT(
        paragraphs.last(), QStringLiteral("addParagrapheTo(#, \"left\", true, 0, false, 3, invalid) -> #"));
    // After the table, one empty paragraph in the body.
    EXPECT_TRUE(recorder->calls.at(recorder->calls.size() - 3)
                    .startsWith(QStringLiteral("addParagrapheTo(%1, \"left\", false").arg(body())));
    // The expected texts above come from these same keys. A key without a text would give "xxx" on
    // both sides and go unnoticed there, so the texts are tested by themselves.
    for (const char *key :
        { "KLLOC_INDIVIDUS_SANS_ENFANT", "KLLOC_INDIVIDUS_SANS_UNION", "KLLOC_INDIVIDUS_SECONDAIRE",
            "KLLOC_INDIVIDUS_MARQUE", "KLLOC_GENERATION", "KLLOC_LISTES_COLONNE_INDIVIDU_NUMERO_COURT" })
        EXPECT_FALSE(ui(key).startsWith(QStringLiteral("xxx"))) << key;
    for (const char *key : { "KLLOC_DOC_FORMAT_EVT", "KLLOC_DOC_SIGNE_PEUTETRE", "KLLOC_DOC_DESC_1",
             "KLLOC_DOC_DESC_NB", "KLLOC_DOC_SANS_DESC", "KLLOC_DOC_SANS_DESC_CONNUE" })
        EXPECT_FALSE(docText(key).startsWith(QStringLiteral("xxx"))) << key;
}

TEST_F(KLDocFicheTest, TheSignatureAndTheLabelsByTheirFlags)
{
    struct Case {
        int signature;
        const char *key;
    };
    // The value 5 has no meaning of its own and is written like 0.
    const Case cases[] = { { 0, "KLLOC_DOC_SIGNE_PEUTETRE" }, { 1, "KLLOC_DOC_SIGNE_OUI" },
        { 2, "KLLOC_DOC_SIGNE_NON" }, { 5, "KLLOC_DOC_SIGNE_PEUTETRE" } };
    modele->setWithSignature(true);
    modele->setWithEtiquettes(true);
    for (const Case &k : cases) {
        const qint64 id = newPerson(QStringLiteral("Jean"), 'm', 0, [&](KLIndividu &p) {
            p.setSignature(k.signature);
            // The one label belongs to the second row, so the other rows show that nothing is
            // written for labels when no flag is set.
            p.setMarque(k.signature == 1);
        });
        identite(id);
        // The empty lines of the body are always there; no labels without a flag.
        QStringList expected = { QString(), QString(), docText(k.key) };
        if (k.signature == 1)
            expected << ui("KLLOC_INDIVIDUS_MARQUE");
        // The body begins at the first empty run, since the title cell has none; Qt treats a null
        // and an empty string as equal here. The slice is as long as the expected list and so
        // cannot show an extra label; the count of line breaks below does, with one break for each
        // label.
        QStringList body = runTexts(*recorder);
        body = body.mid(body.indexOf(QString()), expected.size());
        EXPECT_LINES(body, expected) << k.signature;
        EXPECT_EQ(starting(QStringLiteral("addText(\"%1\"").arg(docText(k.key)))
                      .value(0)
                      .contains(QStringLiteral("\"\", 90, false, false, false)")),
            true);
        EXPECT_EQ(recorder->callsOf(QStringLiteral("addLineBreakTo")).size(), k.signature == 1 ? 1 : 0);
    }
    // The person's signature value does not matter once the model leaves signatures out: none of
    // the three texts may appear.
    modele->setWithSignature(false);
    identite(newPerson(QStringLiteral("Luc"), 'm'));
    for (const char *key : { "KLLOC_DOC_SIGNE_PEUTETRE", "KLLOC_DOC_SIGNE_OUI", "KLLOC_DOC_SIGNE_NON" })
        EXPECT_FALSE(runTexts(*recorder).contains(docText(key)));
}

// --- A card from start to end ----------------------------------------------------------------

TEST_F(KLDocFicheTest, ACardWrittenAsText)
{
    const qint64 id = newPerson(
        QStringLiteral("Jean"), 'm', 0, [](KLIndividu &p) { p.setProfession(QStringLiteral("meunier")); });
    newEvent(id, KLEvenement::kNaissance, QStringLiteral("12 MAR 1850"));
    modele->setWithProfession(true);
    // An active, an inactive and an unknown entry, so that the written file also shows how entries
    // without content are treated.
    modele->setArrayListeBlocs({ bloc("individu"), bloc("chrono", false), bloc("inconnu") });
    // writeCard goes through makeDoc and a real print folder, unlike the recorded cards, so the
    // model and the person must be complete before this line.
    const QString text = QString::fromUtf8(readFile(writeCard(id, KLDocument::kFormatTexte)));
    KLIndividu person(id, &doc());
    EXPECT_TRUE(text.contains(person.strNomWithFormat(0, false, false, 0, false))) << str(text);
    EXPECT_TRUE(text.contains(QStringLiteral("March 12, 1850"))) << str(text);
    EXPECT_TRUE(text.contains(QStringLiteral("meunier"))) << str(text);
    EXPECT_FALSE(text.contains(QStringLiteral("xxx"))) << str(text);
    // The three entries end with three empty lines.
    EXPECT_TRUE(text.trimmed().size() < text.size());
}

} // namespace

namespace
{

// The model's values take two ways into the file: writeCardAs hands the page setup to the document
// before the run, while title, author and blocks are read from the model as the card is written.
TEST_F(KLDocFicheTest, ACardWrittenAsDocxWithThePageOfItsModel)
{
    const qint64 id = newPerson(
        QStringLiteral("Jean"), 'm', 0, [](KLIndividu &p) { p.setProfession(QStringLiteral("meunier")); });
    newEvent(id, KLEvenement::kNaissance, QStringLiteral("12 MAR 1850"));
    newEvent(id, KLEvenement::kDeces, QStringLiteral("3 JAN 1900"));
    modele->setWithProfession(true);
    modele->setFontName(QStringLiteral("Arial"));
    modele->setFontSize(11);
    modele->setMargeTop(2);
    modele->setMargeBottom(2);
    modele->setAfficheTitre(true);
    modele->setTitre(QStringLiteral("Fiche Moreau"));
    modele->setAfficheDate(true);
    modele->setAfficheNumPage(true);
    modele->setAfficheAuteur(true);
    modele->setAuteur(QStringLiteral("Anne Martin"));
    modele->setOrientationPapier(1);
    modele->setArrayListeBlocs({ bloc("individu"), bloc("chrono", false) });

    // The package is read back from disk. Without an opened package the parts looked up below
    // would be empty, hence the assertion before them.
    const KLDocxReadBack package = klReadDocx(writeCard(id, KLDocument::kFormatDocx));
    ASSERT_TRUE(package.opened);
    EXPECT_TRUE(package.malformed.isEmpty());

    // visibleText drops the tags, so a name or band spread over several runs still reads as one
    // text.
    const QString body = visibleText(package.bytes.value(QStringLiteral("word/document.xml")));
    KLIndividu person(id, &doc());
    EXPECT_TRUE(body.contains(QStringLiteral("March 12, 1850 - January 3, 1900"))) << str(body);
    EXPECT_TRUE(body.contains(QStringLiteral("meunier"))) << str(body);
    EXPECT_TRUE(body.contains(person.strNom())) << str(body);
    EXPECT_FALSE(body.contains(QStringLiteral("xxx"))) << str(body);
    EXPECT_TRUE(visibleText(package.bytes.value(QStringLiteral("word/header1.xml")))
                    .contains(QStringLiteral("Fiche Moreau")));
    // Tab elements come back as tab characters, which lets the three tabs be compared. The text is
    // tested by its beginning because the page number follows.
    const QString footer = visibleText(package.bytes.value(QStringLiteral("word/footer1.xml")));
    EXPECT_TRUE(footer.startsWith(
        (docText("KLLOC_DOC_LANG").startsWith(u"fr") ? QStringLiteral("02/01/2027") : QStringLiteral("1/2/2027"))
        + QStringLiteral(" - Anne Martin\t\t\t")))
        << str(footer);

    // The page of the model: A4 in landscape, margins of the user's unit in
    // twentieths of a point.
    const QString xml = QString::fromUtf8(package.bytes.value(QStringLiteral("word/document.xml")));
    // On failure the last 600 characters are printed, since the final section properties, with
    // page size and margins, stand at the end of the document's body.
    EXPECT_TRUE(xml.contains(QStringLiteral("w:orient=\"landscape\""))) << str(xml.right(600));
    // The cast drops the fraction: with centimetres, a margin of 2 is about 1133.86 twentieths and
    // is expected as 1133.
    EXPECT_TRUE(xml.contains(QStringLiteral("w:top=\"%1\"").arg(qint64(uniteLocaleEnPoints(2) * 20))))
        << str(xml.right(600));
    EXPECT_TRUE(package.bytes.value(QStringLiteral("word/styles.xml")).contains("Arial"));
}

// Two sections name two footers. The card writes its own into footer1, while ftrVide has no
// content and must still end up with one paragraph.
TEST_F(KLDocFicheTest, ASectionThatNamesTheEmptyFooterGetsAnEmptyParagraphThere)
{
    KLDocFicheIndiCouple card(KLDocument::kFormatDocx);
    auto *docx = dynamic_cast<KLDocDocx *>(card.printDoc());
    ASSERT_NE(docx, nullptr);
    // The author is shown but neither date nor page number, the same combination as the first row
    // of the footer variants. The footer of the card therefore stays without a paragraph, which
    // sets the two parts apart.
    modele->setAfficheAuteur(true);
    modele->setAuteur(QStringLiteral("Anne"));
    card.setModelProperties(modele);
    KLDocTarget body = docx->getDocPart(QStringLiteral("main"));
    // Both footers are named by their sections before contentFooter runs, so the two parts belong
    // to the document when the footer is written.
    docx->addNewSectionTo(body, QStringLiteral("hdrVide"), QStringLiteral("ftrVide"));
    docx->addNewSectionTo(body, QStringLiteral("header1"), QStringLiteral("footer1"));
    card.contentFooter();
    const KLDocXmlElement *vide = docx->xmlPart(QStringLiteral("word/ftrVide.xml"));
    ASSERT_NE(vide, nullptr);
    EXPECT_EQ(klChildNames(vide), QStringList({ QStringLiteral("w:p") }));
    // The author alone writes no paragraph in the card's footer.
    EXPECT_TRUE(klChildNames(docx->xmlPart(QStringLiteral("word/footer1.xml"))).isEmpty());
}

} // namespace

namespace
{

// In Sosa numbering the root person has number 1 and his father number 2, one generation further
// up. Luc is no ancestor of the root and has no number, so his card must leave the line out.
TEST_F(KLDocFicheTest, TheGenerationLineIsWrittenForAPersonWithASosaNumber)
{
    const qint64 pere = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 fils = newPerson(QStringLiteral("Louis"), 'm', pere);
    const qint64 autre = newPerson(QStringLiteral("Luc"), 'm');
    doc().changeDeCujus(KLIndividu(fils, &doc()));
    // The numbers are worked out after the root person is changed, and the test waits for the end
    // of that work. Cards written earlier could meet persons still without their number.
    doc().WaitUntilCalculSosaFinish();
    klEndTurn();
    const QString generation = ui("KLLOC_GENERATION");
    ASSERT_FALSE(generation.startsWith(QStringLiteral("xxx")));
    const std::pair<qint64, const char *> cases[] = { { fils, "1" }, { pere, "2" }, { autre, nullptr } };
    for (const auto &[id, rang] : cases) {
        identite(id);
        const QStringList lines = starting(QStringLiteral("addText(\"") + generation);
        // The null rank marks the person for whom no line is expected. The loop goes on from here,
        // since first() below needs a list that is not empty.
        if (!rang) {
            EXPECT_TRUE(lines.isEmpty()) << str(lines.join(u'\n'));
            continue;
        }
        ASSERT_EQ(lines.size(), 1) << rang;
        EXPECT_TRUE(lines.first().startsWith(
            QStringLiteral("addText(\"%1 %2\", #").arg(generation, QString::fromLatin1(rang))))
            << str(lines.first());
        EXPECT_TRUE(lines.first().contains(QStringLiteral(", 0, \"\", 100, false, false, false)")));
    }
}

} // namespace
