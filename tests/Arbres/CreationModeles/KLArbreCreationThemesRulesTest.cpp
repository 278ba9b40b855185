/*
 * Checks the rules behind the theme designer's controls, using plain values and no window. One
 * group turns typed text into numbers within limits, another turns slider, pop-up and matrix
 * positions into factors and codes. The targeting rules work in steps: a control gives the side to
 * edit, the side and the selection give a set of generations, and these give the indices of the
 * boxes to change. The fixture's small tree makes those indices easy to follow.
 */
#include "Arbres/CreationModeles/KLArbreCreationThemesRules.h"

#include <gtest/gtest.h>

namespace Rules = KLArbreCreationThemesRules;
using Rules::CaseCible;
using Rules::Cible;

namespace
{

constexpr qint64 m = Rules::kSexeHomme;
constexpr qint64 f = Rules::kSexeFemme;
constexpr qint64 inconnu = Rules::kSexeInconnu;

} // namespace

TEST(KLArbreCreationThemesRulesTest, AGenerationFieldWithoutANumberTakesTheDefault)
{
    struct Case {
        const char *texte;
        const char *defaut;
        const char *attendu;
    };
    // A field is replaced when no number other than zero can be read from its start. Otherwise the
    // text comes back exactly as typed, so " 5 " keeps its spaces and "7x" its letter.
    for (const Case &c :
        { Case { "", "3", "3" }, Case { "0", "3", "3" }, Case { "abc", "4", "4" }, Case { "6", "3", "6" },
            Case { "6", "4", "6" }, Case { " 5 ", "4", " 5 " }, Case { "7x", "3", "7x" } })
        EXPECT_EQ(Rules::champGeneration(QString::fromUtf8(c.texte), QString::fromUtf8(c.defaut)),
            QString::fromUtf8(c.attendu))
            << c.texte;
    // A classic sample tree goes no further than ten generations each way.
    EXPECT_EQ(Rules::generationsClassique(QStringLiteral("6")), 6);
    // Numbers out of range are moved to the nearest limit: 40 goes down to the maximum and -2 goes
    // up to 0.
    EXPECT_EQ(Rules::generationsClassique(QStringLiteral("40")), Rules::kGenerationsClassiqueMax);
    EXPECT_EQ(Rules::generationsClassique(QStringLiteral("-2")), 0);
}

TEST(KLArbreCreationThemesRulesTest, ATypedNumberIsFiniteAndWithinItsFieldsRange)
{
    struct Case {
        const char *texte;
        double minimum;
        double maximum;
        std::optional<double> attendu;
    };
    // A comma works as the decimal sign. Text without a number, and also nan and the infinities,
    // give nullopt, whereas a finite number is clamped: 1e300 becomes 1000, and 2 in the range
    // 0.05 to 1 becomes 1.
    for (const Case &c : {
             Case { " 12,5 ", 4, 72, 12.5 },
             Case { "douze", 4, 72, std::nullopt },
             Case { "", 4, 72, std::nullopt },
             Case { "nan", 0, 1000, std::nullopt },
             Case { "inf", 0, 1000, std::nullopt },
             Case { "-inf", 0, 1000, std::nullopt },
             Case { "1e300", 0, 1000, 1000 },
             Case { "-50", 0, 1000, 0 },
             Case { "2", 0.05, 1, 1 },
             Case { "0", 0.05, 1, 0.05 },
         })
        EXPECT_EQ(Rules::nombreSaisi(QString::fromLatin1(c.texte), c.minimum, c.maximum), c.attendu)
            << c.texte;
}

TEST(KLArbreCreationThemesRulesTest, ANewTemplatesGenerationCountLiesWithinOneAndTheMaximum)
{
    struct Case {
        const char *texte;
        int attendu;
    };
    // 2000000000 still fits a 32-bit int and is clamped to 20. 99999999999 does not fit and ends
    // as 1, like the empty text.
    for (const Case &c : { Case { "5", 5 }, Case { "2000000000", 20 }, Case { "99999999999", 1 },
             Case { "0", 1 }, Case { "-3", 1 }, Case { "", 1 }, Case { "20", 20 } })
        EXPECT_EQ(
            Rules::generationsGabarit(Rules::valeurEntiere(QString::fromLatin1(c.texte)), 20), c.attendu)
            << c.texte;
}

TEST(KLArbreCreationThemesRulesTest, TheSideOfAnActionComesFromTheJointBoxOrTheControlsTab)
{
    struct Case {
        bool conjoint;
        bool dansOngletHommes;
        Cible attendu;
    };
    // The target's members are the men's side, then the women's. With a joint box the tab no
    // longer matters and both sides are edited.
    for (const Case &c : { Case { true, true, { true, true } }, Case { true, false, { true, true } },
             Case { false, true, { true, false } },
             // A control in the women's tab, in neither tab or no control.
             Case { false, false, { false, true } } })
        EXPECT_EQ(Rules::cibler(c.conjoint, c.dansOngletHommes), c.attendu)
            << c.conjoint << c.dansOngletHommes;
}

TEST(KLArbreCreationThemesRulesTest, TheClassicDesignerCountsAnUnknownSexAmongTheMen)
{
    // The lists hold positions in the input, in rising order, not the sexes themselves. The
    // unknown at position 2 therefore lands between the men at 0 and 4.
    const Rules::CotesClassiques cotes = Rules::repartirParSexe({ m, f, inconnu, f, m });
    EXPECT_EQ(cotes.hommes, (QList<qsizetype> { 0, 2, 4 }));
    EXPECT_EQ(cotes.femmes, (QList<qsizetype> { 1, 3 }));
}

// A template tree of four generations: the root, then men and women.
class KLArbreCreationCiblageTest : public ::testing::Test
{
protected:
    // The expected lists below are indices into this one: the root is 0, generation 1 holds 1 and
    // 2, generation 2 holds 3 to 6, and generation 3 holds 7 to 10.
    const QList<CaseCible> cases { { 0, m }, { 1, m }, { 1, f }, { 2, m }, { 2, f }, { 2, m }, { 2, f },
        { 3, m }, { 3, f }, { 3, m }, { 3, f } };

    // Chains the two steps as one action would: first the generations the selection stands for,
    // then the boxes of the edited side in them.
    QList<qsizetype> cibles(const Cible &cible, const QList<CaseCible> &selection) const
    {
        return Rules::casesCiblees(cible, Rules::generationsCiblees(cible, selection), cases);
    }
};

TEST_F(KLArbreCreationCiblageTest, AnActionChangesWholeGenerationsOfTheEditedSexAmongTheSelection)
{
    const Cible hommes { true, false };
    const Cible femmes { false, true };
    const Cible tous { true, true };
    struct Case {
        const char *nom;
        Cible cible;
        QList<CaseCible> selection;
        std::set<qint64> generations;
        QList<qsizetype> boites;
    };
    // A selected box counts when its sex is edited, so for the women a selected man of generation
    // 3 gives nothing. The root's generation is kept whatever its sex, yet a man at the root still
    // gives no box to change. In the last row the man of 2 drops out, leaving generation 1 and its
    // woman at index 2.
    for (const Case &c : {
             Case { "no selection", tous, {}, {}, {} },
             Case { "one man of generation 3, men", hommes, { { 3, m } }, { 3 }, { 7, 9 } },
             Case { "one man of generation 3, women", femmes, { { 3, m } }, {}, {} },
             Case { "one man of generation 3, both", tous, { { 3, m } }, { 3 }, { 7, 8, 9, 10 } },
             Case { "the root alone, women", femmes, { { 0, m } }, { 0 }, {} },
             Case { "the root alone, men", hommes, { { 0, m } }, { 0 }, { 0 } },
             Case { "a woman of 1 and a man of 2, women", femmes, { { 1, f }, { 2, m } }, { 1 }, { 2 } },
         }) {
        EXPECT_EQ(Rules::generationsCiblees(c.cible, c.selection), c.generations) << c.nom;
        EXPECT_EQ(cibles(c.cible, c.selection), c.boites) << c.nom;
    }
}

TEST_F(KLArbreCreationCiblageTest, TheRootShownAsAWomanChangesWithTheWomen)
{
    QList<CaseCible> femmeRacine = cases;
    // The sex of the box itself decides whether it changes, so turning the root into a woman
    // brings index 0 in.
    femmeRacine[0].sexe = f;
    const Cible femmes { false, true };
    const std::set<qint64> generations = Rules::generationsCiblees(femmes, { { 0, f } });
    EXPECT_EQ(generations, (std::set<qint64> { 0 }));
    EXPECT_EQ(Rules::casesCiblees(femmes, generations, femmeRacine), (QList<qsizetype> { 0 }));
    // An unknown sex counts for every side only with the joint box.
    EXPECT_EQ(Rules::generationsAvecSexe({ { 2, inconnu } }, m), std::set<qint64> {});
    EXPECT_EQ(Rules::generationsAvecSexe({ { 2, inconnu } }, inconnu), (std::set<qint64> { 2 }));
}

TEST(KLArbreCreationThemesRulesTest, TheZoomSliderAndTheBoxSizeFieldsConvertTheirValues)
{
    EXPECT_DOUBLE_EQ(Rules::facteurZoom(150), 1.5);
    EXPECT_DOUBLE_EQ(Rules::valeurCurseurZoom(0.5), 50);
    EXPECT_DOUBLE_EQ(Rules::valeurCurseurZoom(0.1), 10);

    // The figures fit 28 points taken off each side before converting at 25.4 mm to 72 points: 128
    // leaves 100 points, about 35.28 mm, and 88 leaves 60, about 21.17 mm.
    const QSizeF mm = Rules::tailleCaseEnMillimetres(QSizeF(128, 88));
    EXPECT_NEAR(mm.width(), 35.28, 0.005);
    EXPECT_NEAR(mm.height(), 21.17, 0.005);
}

TEST(KLArbreCreationThemesRulesTest, ThePopUpsAndTheSexMatrixGiveTheirCodes)
{
    EXPECT_EQ(Rules::sexeRacine(0), m);
    EXPECT_EQ(Rules::sexeRacine(1), f);
    // The reverse of the two lines above: the column found for a sex must lead back to that sex.
    EXPECT_EQ(Rules::colonneSexeRacine(m), 0);
    EXPECT_EQ(Rules::colonneSexeRacine(f), 1);
    // The type codes are not consecutive, so a pop-up's index cannot be used as a type.
    EXPECT_EQ(Rules::typeArbreGraphique(0), 2);
    EXPECT_EQ(Rules::typeArbreGraphique(1), 15);
    EXPECT_EQ(Rules::typeArbreEventail(0), 8);
    EXPECT_EQ(Rules::typeArbreEventail(1), 12);
    EXPECT_EQ(Rules::typeArbreEventail(2), 18);
}
