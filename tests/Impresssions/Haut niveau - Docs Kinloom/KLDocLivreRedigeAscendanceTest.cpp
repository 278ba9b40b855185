// The family book's person entry and its ascendance by generation.
#include "KLDocLivreRedigeFixture.h"

#include "Database/Objets DB/KLLienProfessionIndi.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "support/KLTestSupport.h"

namespace
{

// Builds small families in the test database, has a book write one entry or a whole ascendance to
// a recording back end, and compares the recorded calls with the expected text. The persons and
// unions come first, then the switches on the shared model, then the book, and last the readers,
// which look at the recording of the latest book. Single entries go through addInfosIndividu with
// a chosen number and level, while whole walks go through contentDoc. Several expected clauses are
// produced by the book itself, so the tests check which clause is chosen and not its wording.
class KLDocLivreAscTest : public KLDocLivreTest
{
protected:
    void SetUp() override
    {
        // The base SetUp must run first, because it creates livre, which the next line changes.
        KLDocLivreTest::SetUp();
        // Only the ascendance is active, so the number prefixes read back come from it alone. The
        // inactive third entry also keeps the album off, which would double the progress total.
        livre->setArrayListeBlocs({ bloc("couverture", false), bloc("ascendance"), bloc("photos", false) });
    }
    // A couple and its union.
    qint64 couple(const QString &mari, const QString &femme)
    {
        // An empty name gives id 0, which stands for an unknown spouse. C++ leaves the order in
        // which the two arguments are evaluated open, so no test may count on the husband having
        // the lower id.
        return newUnion(
            mari.isEmpty() ? 0 : newPerson(mari, 'm'), femme.isEmpty() ? 0 : newPerson(femme, 'f'));
    }
    // The entry paragraph's text (from its number to ". ") of the person's entry.
    QString entry(const QString &prefix) const
    {
        const QStringList texts = runTexts(*recorder);
        // The prefix must equal a whole run: "1 - " does not match a run "11 - ". The first match
        // wins if the number occurs twice.
        const qsizetype at = texts.indexOf(prefix);
        if (at < 0)
            return QString();
        QString out;
        for (qsizetype i = at; i < texts.size(); ++i) {
            out += texts.at(i);
            // The closing run is kept in the result. Without such a run, the text goes on to the
            // end of the recording.
            if (texts.at(i) == u". ")
                break;
        }
        return out;
    }
    QStringList generationHeadings() const
    {
        // Headings are recognised by their style name alone, and the text is what stands between
        // the first two quotes of the recorded call.
        QStringList out;
        for (const QString &line : recorder->callsOf(QStringLiteral("addText")))
            if (line.contains(QStringLiteral("\"styleGroupRow\"")))
                out << unquoted(line.section(u'"', 1, 1));
        return out;
    }
};

} // namespace

// --- Entry -------------------------------------------------------------------------------------

TEST_F(KLDocLivreAscTest, EntryPrefixesByLevel)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    KLIndividu person(jean, &doc());
    struct Case {
        qint64 niveau, num;
        const char *prefix;
        bool bold;
    };
    // Level 1 numbers in Roman numerals, 2 in digits and 3 in letters, where 28 is 26 + 2 and so
    // "ab". Levels 0 and 4 both fall back to plain digits with a dash. The dash forms are bold,
    // the bracket forms are not.
    const Case cases[] = { { 1, 14, "XIV - ", true }, { 2, 3, "3) ", false }, { 3, 28, "ab) ", false },
        { 0, 12, "12 - ", true }, { 4, 7, "7 - ", true } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.prefix);
        // A new book for each case makes the first recorded text the number of this entry.
        auto b = book(jean, false);
        b->addInfosIndividu(person, recorder->getDocPart(QStringLiteral("main")), c.num, nullptr, c.niveau);
        // value(0) gives an empty string when nothing was written, so the expectations fail with a
        // message where at(0) would stop the program.
        const QString first = recorder->callsOf(QStringLiteral("addText")).value(0);
        EXPECT_TRUE(first.startsWith(QStringLiteral("addText(\"%1\"").arg(c.prefix))) << str(first);
        EXPECT_TRUE(first.contains(QStringLiteral("100, false, %1, false)").arg(c.bold ? "true" : "false")));
        // Without profession, title or event: number, name and ". ".
        EXPECT_TEXT(entry(c.prefix), c.prefix + b->strRedacNomPrenoms(person) + ". ");
    }
}

TEST_F(KLDocLivreAscTest, EntryProfessionLowerCasedTitleAndLivingRule)
{
    // With this switch on, an event without information is told too, which the death clause below
    // depends on.
    livre->setWithEvtsVides(true);
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm', 0, [](KLIndividu &p) {
        p.setProfession(QStringLiteral("Laboureur et Marchand"));
        p.setTitre(QStringLiteral("sieur"));
    });
    // Linked to the profession "Laboureur": only that word is lowered.
    KLProfession prof(&doc());
    // "Marchand" gets no profession record, so it must keep its capital in the entry.
    prof.setNomsProfession(QStringLiteral("Laboureur"));
    prof.setNomsProfessionUCD(QStringLiteral("LABOUREUR"));
    const KLResult<qint64> profID = KLRequeteNoms(&doc()).codeIDProfession(prof);
    ASSERT_TRUE(profID.ok());
    KLLienProfessionIndi lien(&doc());
    lien.setProfessionPtr(profID.value());
    lien.setIndiPtr(jean);
    ASSERT_TRUE(KLRequeteNoms(&doc()).saveLienProfessionIndi(lien).ok());
    // Checks that the link can be read back, so that a missing lower case later points to the text
    // and not to the data.
    ASSERT_EQ(KLRequeteNoms(&doc()).arrayIDProfessionForProprietaireID(jean).size(), 1);
    newEvent(jean, 4, QStringLiteral("1 JAN 1850"));

    KLIndividu person(jean, &doc());
    auto b = book(jean);
    b->addInfosIndividu(person, recorder->getDocPart(QStringLiteral("main")), 1, nullptr, 0);
    const QString text = entry(QStringLiteral("1 - "));
    EXPECT_TRUE(text.contains(QStringLiteral(", laboureur et Marchand, sieur, "))) << str(text);
    // Born in 1850, dead for the book: a death clause without information.
    const QString deces = b->strEventRedac(nullptr, person, 12, nullptr, 0, true, false, true);
    EXPECT_TRUE(text.contains(deces)) << str(text);

    // No date at all: possibly living, no death clause even with empty events.
    const qint64 paul = newPerson(QStringLiteral("Paul"), 'm');
    KLIndividu vivant(paul, &doc());
    // The second book has its own recording, and number 2 keeps Paul's entry distinct from Jean's.
    auto other = book(paul);
    other->addInfosIndividu(vivant, recorder->getDocPart(QStringLiteral("main")), 2, nullptr, 0);
    const QString vivantText = entry(QStringLiteral("2 - "));
    // contains() is true for an empty string, so this check also needs the clause built for Paul
    // to have some text.
    EXPECT_FALSE(
        vivantText.contains(other->strEventRedac(nullptr, vivant, 12, nullptr, 0, true, false, true)))
        << str(vivantText);
}

TEST_F(KLDocLivreAscTest, BurialAfterAKnownDeathAgeCarriesNoAge)
{
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    // Born on 1 January 1850 and dead on 1 January 1900, Jean has a known age at death, 50. The
    // burial two days later would repeat it.
    newEvent(jean, 4, QStringLiteral("1 JAN 1850"));
    const qint64 deces = newEvent(jean, 12, QStringLiteral("1 JAN 1900"));
    const qint64 inhumation = newEvent(jean, 6, QStringLiteral("3 JAN 1900"));
    KLIndividu person(jean, &doc());
    auto b = book(jean);
    b->addInfosIndividu(person, recorder->getDocPart(QStringLiteral("main")), 1, nullptr, 0);
    // The address of its date is passed to both calls below, so d must stay alive until they are
    // done.
    const KLEvenement d(deces, &doc());
    const KLEvenement i(inhumation, &doc());
    // The burial, relative to the death, without the age the death told.
    const QString avecAge = b->strEventRedac(&i, person, 6, &d.date(), 0, true, false, false);
    const QString sansAge = b->strEventRedac(&i, person, 6, &d.date(), 0, false, false, false);
    // The two variants differ only by the sixth argument. If they gave the same text, the two
    // checks below would contradict each other.
    ASSERT_NE(str(avecAge), str(sansAge));
    const QString text = entry(QStringLiteral("1 - "));
    EXPECT_TRUE(text.contains(sansAge)) << str(text);
    EXPECT_FALSE(text.contains(avecAge));
}

TEST_F(KLDocLivreAscTest, OtherUnionsOfAnAncestorAndRelatedPersons)
{
    livre->setWithRemariages(true);
    livre->setWithPersonnesLiees(true);
    const qint64 pierre = newPerson(QStringLiteral("Pierre"), 'm');
    const qint64 marie = newPerson(QStringLiteral("Marie"), 'f');
    const qint64 louise = newPerson(QStringLiteral("Louise"), 'f');
    // This union is handed to the entry as the current one, and that is what keeps Marie out of
    // the other unions.
    const qint64 principale = newUnion(pierre, marie);
    const qint64 autre = newUnion(pierre, louise);
    child(QStringLiteral("Luc"), 'm', autre);
    const qint64 parrain = newPerson(QStringLiteral("Yves"), 'm');
    addLienIndividu(pierre, parrain, 15, QString(), QStringLiteral("voisin"), QStringLiteral("ami"));

    KLIndividu person(pierre, &doc());
    KLUnion u(principale, &doc());
    auto b = book(pierre);
    b->addInfosIndividu(person, recorder->getDocPart(QStringLiteral("main")), 2, &u, 0);
    const QStringList texts = runTexts(*recorder);
    QString heading = docText("KLLOC_DOC_AUTRES_UNIONS");
    // The book writes a no-break space before the colon, and the list lookup compares whole runs,
    // so the expected heading needs the same character.
    heading.replace(QStringLiteral(" :"), QStringLiteral("\u00A0:"));
    EXPECT_TRUE(texts.contains(heading.arg(QStringLiteral("Pierre")))) << str(texts.join(u'|'));
    // The other union only: Louise and her child, not Marie.
    const KLIndividu lou(louise, &doc());
    // Joined into one string, a name is found even when it is spread over several runs.
    const QString all = texts.join(QString());
    EXPECT_TRUE(all.contains(b->strRedacNomPrenoms(lou))) << str(all);
    EXPECT_FALSE(all.contains(b->strRedacNomPrenoms(KLIndividu(marie, &doc()))));
    EXPECT_TRUE(texts.contains(docText("KLLOC_DOC_D_OU")));
    EXPECT_TRUE(texts.contains(QStringLiteral(" (voisin)")));

    // With a single union, no other-unions block.
    const qint64 seul = newPerson(QStringLiteral("Paul"), 'm');
    const qint64 unique = newUnion(seul, newPerson(QStringLiteral("Rose"), 'f'));
    KLIndividu paul(seul, &doc());
    KLUnion v(unique, &doc());
    auto c = book(seul);
    c->addInfosIndividu(paul, recorder->getDocPart(QStringLiteral("main")), 4, &v, 0);
    // arg() returns a new string and leaves heading with its placeholder, so it can be filled
    // again with Paul's name.
    EXPECT_FALSE(runTexts(*recorder).contains(heading.arg(QStringLiteral("Paul"))));
}

// --- Ascendance ---------------------------------------------------------------------------------

TEST_F(KLDocLivreAscTest, GenerationsByNumberWithGapsAndAnImplexOnce)
{
    // Root 1; parents 2, 3; grandparents 4 to 7; the father's father's
    // parents 8, 9 and the mother's father's 12, 13; the mother's mother is
    // the father's father's sister: their parents' couple comes once, as 8.
    const qint64 g8 = couple(QStringLiteral("Gaston"), QStringLiteral("Berthe"));
    const qint64 g12 = couple(QStringLiteral("Henri"), QStringLiteral("Irma"));
    const qint64 ff = child(QStringLiteral("Fernand"), 'm', g8);
    // As number 7 her parents would be 14 and 15, but they are already written as 8 and 9, so
    // those two numbers stay unused.
    const qint64 mm = child(QStringLiteral("Marthe"), 'f', g8);
    const qint64 mf = child(QStringLiteral("Marcel"), 'm', g12);
    // Fanny is number 5 and has no parents, which leaves the gap at 10 and 11.
    const qint64 u4 = newUnion(ff, newPerson(QStringLiteral("Fanny"), 'f'));
    const qint64 u6 = newUnion(mf, mm);
    const qint64 pere = child(QStringLiteral("Paul"), 'm', u4);
    const qint64 mere = child(QStringLiteral("Mathilde"), 'f', u6);
    const qint64 u2 = newUnion(pere, mere);
    const qint64 racine = child(QStringLiteral("Rene"), 'm', u2);

    auto b = book(racine);
    b->contentDoc();
    EXPECT_LINES(prefixes(),
        (QStringList { "1 -", "2 -", "3 -", "4 -", "5 -", "6 -", "7 -", "8 -", "9 -", "12 -", "13 -" }));
    // Couples are counted, not persons: 2-3, 4-5, 6-7, 8-9 and 12-13.
    EXPECT_EQ(b->nbMax(), 5);
    EXPECT_EQ(b->modulo(), 1);
    // The heading of each generation, then a separator before every later couple.
    QStringList expected;
    for (int g = 1; g <= 4; ++g)
        expected << docText("KLLOC_DOC_GEN_X").arg(g);
    EXPECT_LINES(generationHeadings(), expected);
    // One separator stands before 6-7 and one before 12-13; the first couple of a generation
    // follows its heading directly.
    EXPECT_EQ(recorder->callsOf(QStringLiteral("addSeparatorTo")).size(), 2);
    EXPECT_EQ(b->valeurIndiTraite(mm).toLongLong(), 7);
    // The root's parents' couple and the four above it, the implex once.
    EXPECT_EQ(b->unionsTraitees().size(), 5);
}

TEST_F(KLDocLivreAscTest, GenerationLimitsAndACoupleWithoutHusband)
{
    const qint64 grands = couple(QStringLiteral("Henri"), QStringLiteral("Irma"));
    const qint64 mere = child(QStringLiteral("Mathilde"), 'f', grands);
    // The missing husband would be number 2. His wife is 2 + 1 = 3, and her parents are 2 x 2 + 2
    // = 6 and 7.
    const qint64 parents = newUnion(0, mere);
    const qint64 racine = child(QStringLiteral("Rene"), 'm', parents);

    struct Case {
        bool limit;
        qint64 max;
        QStringList prefixes;
        qint64 nbMax;
    };
    // No husband: the wife is still n + 1 and her parents 2n + 2.
    const Case cases[] = {
        { false, 0, { "1 -", "3 -", "6 -", "7 -" }, 2 },
        { true, 1, { "1 -" }, 0 },
        { true, 2, { "1 -", "3 -" }, 1 },
    };
    // The root counts as the first generation: a limit of 1 leaves no couple, a limit of 2 leaves
    // one. With the limit off, the maximum of 0 is ignored.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.max);
        livre->setLimitNbGen(c.limit);
        livre->setMaxGenerations(c.max);
        auto b = book(racine);
        b->contentDoc();
        EXPECT_LINES(prefixes(), c.prefixes);
        EXPECT_EQ(b->nbMax(), c.nbMax);
        // modulo never below 1.
        EXPECT_EQ(b->modulo(), 1);
    }

    // A root without parents: its heading and entry alone.
    livre->setLimitNbGen(false);
    auto seul = book(newPerson(QStringLiteral("Seul"), 'm'));
    seul->contentDoc();
    // Without a limit the count is 1 even though there is no couple, unlike the 0 under a limit of
    // 1.
    EXPECT_EQ(seul->nbMax(), 1);
    EXPECT_LINES(prefixes(), (QStringList { "1 -" }));
    EXPECT_EQ(generationHeadings().size(), 1);
}

TEST_F(KLDocLivreAscTest, CancelStopsTheWalkAndWritesNoBackCover)
{
    // Five generations in a line: one couple each.
    qint64 haut = couple(QStringLiteral("A"), QStringLiteral("B"));
    // Each turn marries the child of the last couple: F0 is the son of A and B, and F3 with E3
    // become the parents of Rene.
    for (int g = 0; g < 4; ++g) {
        const qint64 fils = child(QStringLiteral("F%1").arg(g), 'm', haut);
        haut = newUnion(fils, newPerson(QStringLiteral("E%1").arg(g), 'f'));
    }
    const qint64 racine = child(QStringLiteral("Rene"), 'm', haut);
    livre->setArrayListeBlocs({ bloc("couverture", false), bloc("ascendance"), bloc("photos") });
    // The monitor cancels at the first finished step, so the root and its parents' couple are
    // written and the four couples above are not.
    monitor.cancelAt = 1;
    auto b = book(racine);
    b->contentDoc();
    EXPECT_TRUE(b->isCancelled());
    EXPECT_LINES(prefixes(), (QStringList { "1 -", "2 -", "3 -" }));
    // The ascendance section stays open, and no back cover follows.
    EXPECT_LINES(sections(), (QStringList { "open hdrAscendance, footer1" }));
    // Five couples, doubled because the third block is active. The total is announced before the
    // cancel, so it covers the whole walk.
    EXPECT_TRUE(monitor.totals.contains(10));
}
