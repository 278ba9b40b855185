// A person's numbers: the Sosa number looked up on demand and kept, its
// generation, the numbering texts under each numbering setting, the sex
// marker and the family core's tooltips of children and parents.
#include "KLKinshipFamily.h"

#include "support/KLTestSupport.h"

#include <QImage>

#include <limits>

namespace
{

// For a positive number the generation is the position of its highest set bit, counted from one: 4
// is 100 in binary, hence 3, and 1024 is 2^10, hence 11. The values 0 and -1 are not counted but
// come back unchanged, so callers can still tell "no number" and "too large" apart.
TEST(KLGenerationSosa, GenerationIsTheCountOfBinaryDigits)
{
    const std::pair<qint64, qint64> cases[] = { { -1, -1 }, { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 2 }, { 4, 3 },
        { 7, 3 }, { 8, 4 }, { 15, 4 }, { 1024, 11 }, { qint64(1) << 62, 63 },
        // Doubling a bound would overflow here; the count stays at 63.
        { std::numeric_limits<qint64>::max(), 63 } };
    for (const auto &[number, generation] : cases)
        EXPECT_EQ(KLIndividu::_generationSosa(number), generation) << number;
}

class KLNumbering : public KLKinshipFamily
{
public:
    void SetUp() override
    {
        // The base goes first because the statements below insert the ids of its people. Claire
        // appears only as the root of Lucie's row, so neither of them has a number under Paul.
        KLKinshipFamily::SetUp();
        // Paul is the root; Marie is met twice in his ancestry. Lucie has a
        // number for another root only.
        seed(QStringLiteral("UPDATE Preferences SET Num1Sosa = %1;"
                            "INSERT INTO NumerosSosa (CodeIndi, SosaNum, Multiple, CodeDeCujus) VALUES "
                            "(%1, 1, 0, %1), (%2, 2, 0, %1), (%3, 3, 1, %1), (%4, 5, 0, %5);")
                 .arg(paul)
                 .arg(jean)
                 .arg(marie)
                 .arg(lucie)
                 .arg(claire));
    }
    // Writes all three settings on each call, so that no case inherits a flag from the one before
    // it.
    void setFlags(bool sosa, bool user, bool both)
    {
        setting("KLPrefsNumeroSosa", sosa);
        setting("KLPrefsNumeroUtilisateur", user);
        setting("KLPrefsNumeroSosaEtUtilisateur", both);
    }
};

TEST_F(KLNumbering, SosaNumberIsLookedUpOnceForTheRoot)
{
    EXPECT_EQ(person(paul).numSosa(), 1);
    EXPECT_EQ(person(jean).numSosa(), 2);
    EXPECT_FALSE(person(jean).sosaMultiple());
    // The flag alone triggers the lookup.
    EXPECT_TRUE(person(marie).sosaMultiple());
    EXPECT_EQ(person(lucie).numSosa(), 0) << "a number for another root does not count";
    EXPECT_EQ(person(claire).numSosa(), 0);

    // One object is held from here on, since each person() call above starts with nothing looked
    // up. The value -2 means "not looked up yet", and cachedNumSosa() reads it without setting off
    // the lookup.
    KLIndividu p = person(jean);
    EXPECT_EQ(p.cachedNumSosa(), -2);
    EXPECT_EQ(p.numSosa(), 2);
    // Changes the row behind the object's back: p must keep 2 while a freshly loaded person reads
    // 8.
    seed(QStringLiteral("UPDATE NumerosSosa SET SosaNum = 8 WHERE CodeIndi = %1;").arg(jean));
    EXPECT_EQ(p.numSosa(), 2) << "kept until the person is loaded again";
    EXPECT_EQ(person(jean).numSosa(), 8);
    // Only -2 asks for a lookup. Were -1 treated the same way, the next call would return 8 from
    // the row changed above.
    p.setNumSosa(-1);
    EXPECT_EQ(p.numSosa(), -1) << "too large to be numbered stays as set";
    EXPECT_EQ(KLIndividu().numSosa(), 0) << "a person of no document has none";
}

TEST_F(KLNumbering, WhetherAPersonIsNumbered)
{
    EXPECT_TRUE(person(jean).isSosa());
    EXPECT_FALSE(person(lucie).isSosa()) << "a number for another root does not count";
    // The cached value is still -2 here, so bIsSosa() cannot simply test for a value other than
    // zero: -2 counts as not numbered, whereas -1 does count.
    EXPECT_FALSE(person(jean).bIsSosa()) << "the display does not look the number up";
    KLIndividu p = person(jean);
    ASSERT_TRUE(p.isSosa());
    EXPECT_TRUE(p.bIsSosa()) << "once looked up";
    // The setting is read at each call of bIsSosa(), so p follows it without being loaded again.
    // isSosa() ignores it.
    setting("KLPrefsNumeroSosa", false);
    EXPECT_FALSE(p.bIsSosa()) << "the numbering is not shown";
    EXPECT_TRUE(p.isSosa());
    // Needs to be on again, or bIsSosa() would be false for each number below.
    setting("KLPrefsNumeroSosa", true);
    for (const auto &[number, is] : { std::pair<qint64, bool> { -1, true }, { 0, false }, { 1, true } }) {
        p.setNumSosa(number);
        EXPECT_EQ(p.isSosa(), is) << number;
        EXPECT_EQ(p.bIsSosa(), is) << number;
    }
}

TEST_F(KLNumbering, GenerationTexts)
{
    // Claire has no row for the root, and none is needed: the numbers are set on the object in
    // memory.
    KLIndividu p = person(claire);
    const std::pair<qint64, const char *> cases[]
        = { { 0, "" }, { -1, "> 63" }, { 1, "1" }, { 3, "2" }, { 1024, "11" } };
    for (const auto &[number, text] : cases) {
        p.setNumSosa(number);
        EXPECT_EQ(klStd(p.strGenerationSosa()), text) << number;
    }
}

TEST_F(KLNumbering, NumberingTextsFollowTheSettings)
{
    struct Case {
        bool sosa, user, both;
        qint64 number;
        const char *numero;
        const char *plain;
        const char *withGeneration; // prefix "N"
    };
    // With both kinds shown, " - " appears only if both texts exist, so number 0 leaves a bare
    // "A7". The prefix and the generation belong to the Sosa part alone. For example, 12 is 1100
    // in binary, hence "N12 (G 4)", while "A7" never gets the "N".
    const Case cases[] = {
        // The registered defaults: Sosa numbers only.
        { true, false, false, 12, "A7", "12", "N12 (G 4)" },
        { true, false, false, 0, "A7", "", "" },
        { true, false, false, 1234, "", "1 234", "N1 234 (G 11)" },
        { false, true, false, 12, "A7", "A7", "A7" },
        { true, false, true, 12, "A7", "12 - A7", "N12 (G 4) - A7" },
        { true, false, true, 0, "A7", "A7", "A7" },
        { false, false, true, 0, "", "", "" },
        { false, false, false, 12, "A7", "", "" },
    };
    KLIndividu p = person(claire);
    for (const Case &c : cases) {
        setFlags(c.sosa, c.user, c.both);
        p.setNumSosa(c.number);
        p.setNumero(QString::fromLatin1(c.numero));
        EXPECT_EQ(klStd(p.strNumerosFromPrefs()), c.plain) << c.number << " " << c.numero;
        EXPECT_EQ(klStd(p.strNumeroGenerationWithPrefix(QStringLiteral("N"))), c.withGeneration)
            << c.number << " " << c.numero;
    }
    // The last case switched all numbering off, so the flags are set again. A multiple person gets
    // "++" after the number, and 3 has two binary digits, hence "G 2".
    setFlags(true, false, false);
    p.setSosaMultiple(true);
    p.setNumSosa(3);
    for (const char *language : { "en", "fr" }) {
        KLScopedLanguage scoped(QString::fromLatin1(language));
        EXPECT_EQ(klStd(p.strNumeroGenerationWithPrefixSosa()), "Sosa 3++ (G 2)") << language;
    }
}

TEST_F(KLNumbering, MarkerShowsTheSexAndWhetherThePersonIsNumbered)
{
    struct Case {
        // A pointer to member lets the table name a person by field; the id is read from the
        // fixture inside the loop.
        qint64 KLKinshipFamily::*who;
        qint64 number; // below -1: looked up
        const char *resource;
    };
    using F = KLKinshipFamily;
    const Case cases[] = {
        { &F::paul, -2, ":/data/Images/IconeHommeSosa.jpg" },
        { &F::marie, -2, ":/data/Images/IconeFemmeSosa.jpg" },
        { &F::claire, -2, ":/data/Images/IconeFemme.jpg" },
        { &F::louis, -2, ":/data/Images/IconeHomme.jpg" },
        { &F::dominique, -2, ":/data/Images/IconeIndetermine.jpg" },
        { &F::dominique, -1, ":/data/Images/IconeIndetermineSosa.jpg" },
        { &F::louis, 40, ":/data/Images/IconeHommeSosa.jpg" },
    };
    QList<QImage> seen;
    for (const Case &c : cases) {
        KLIndividu p = person(this->*c.who);
        p.setNumSosa(c.number);
        // Taken before the test itself calls numSosa(), so for the -2 cases the marker has to get
        // the number on its own.
        const QImage marker = p.iconSosa();
        EXPECT_EQ(klStd(KLIndividu::iconSosaResource(p.sexe(), p.numSosa() != 0)), c.resource);
        // Two null images compare equal, so without this check a missing resource would pass the
        // comparison below.
        ASSERT_FALSE(marker.isNull()) << c.resource;
        EXPECT_EQ(marker, QImage(QString::fromLatin1(c.resource))) << c.resource;
        seen << marker;
    }
    // The six markers differ from one another.
    for (qsizetype i = 0; i < 5; ++i) {
        // Stops at six although seven images were collected: the last case, Louis with number 40,
        // shows the same picture as Paul.
        for (qsizetype j = i + 1; j < 6; ++j)
            EXPECT_NE(seen.at(i), seen.at(j)) << i << " " << j;
    }
}

TEST_F(KLNumbering, TooltipsOfChildrenAndParentsInBothLanguages)
{
    // A person whose father slot holds a woman and mother slot a man.
    const qint64 swapped = newPerson(QStringLiteral("Eve"), 'f', moreau, rose, henri);
    // The father slot is 0, so the tooltip must hold the mother's line alone, with no empty line
    // before it.
    const qint64 motherOnly = newPerson(QStringLiteral("Ivo"), 'm', moreau, 0, alice);
    struct {
        const char *language;
        const char *paulChildren, *louisChildren, *paulParents, *swappedParents, *motherOnlyParents;
    } const cases[] = {
        { "en", "3 children\nMOREAU Louis\nMOREAU Lucie\nMOREAU Dominique", "1 child\nMOREAU Leon",
            "Father: MOREAU Jean\nMother: DURAND Marie", "Mother: DURAND Rose\nFather: MOREAU Henri",
            "Mother: DURAND Alice" },
        { "fr", "3 enfants\nMOREAU Louis\nMOREAU Lucie\nMOREAU Dominique", "1 enfant\nMOREAU Leon",
            "Père : MOREAU Jean\nMère : DURAND Marie", "Mère : DURAND Rose\nPère : MOREAU Henri",
            "Mère : DURAND Alice" },
    };
    for (const auto &c : cases) {
        KLScopedLanguage scoped(QString::fromLatin1(c.language));
        EXPECT_EQ(klStd(person(paul).bStrNbEnfants()), c.paulChildren);
        EXPECT_EQ(klStd(person(louis).bStrNbEnfants()), c.louisChildren);
        EXPECT_EQ(klStd(person(lucie).bStrNbEnfants()), "");
        EXPECT_EQ(klStd(person(paul).bStrTooltipParents()), c.paulParents);
        // The label follows the parent's sex and the line order follows the slot: Rose, in the
        // father slot, comes first but is called the mother.
        EXPECT_EQ(klStd(person(swapped).bStrTooltipParents()), c.swappedParents);
        EXPECT_EQ(klStd(person(motherOnly).bStrTooltipParents()), c.motherOnlyParents);
        // Without known parents the text is empty, just as Lucie's is above without children,
        // rather than a heading with nothing under it.
        EXPECT_EQ(klStd(person(rose).bStrTooltipParents()), "");
    }
}

} // namespace
