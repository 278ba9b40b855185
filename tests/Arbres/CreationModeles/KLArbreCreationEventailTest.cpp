/*
 * Checks the path of a fan setting from its text field to the theme: valeurLue turns the text into
 * a number, appliquer writes it to one theme property, and suite tells what has to follow. The
 * geometry value selects the behaviour in all three calls. Rounding down belongs to the reading
 * step, so appliquer stores what it is given. The kind pop-up is tested apart, as a plain mapping
 * from index to tree type.
 */
#include "Arbres/CreationModeles/KLArbreCreationEventail.h"

#include "Arbres/Cases/KLArbreTheme.h"

#include <gtest/gtest.h>

namespace Eventail = KLArbreCreationEventail;
using Geometrie = KLArbreCreationEventail::Geometrie;

TEST(KLArbreCreationEventailTest, TheKindPopUpGivesEightTwelveEighteenAndNothingElse)
{
    EXPECT_EQ(Eventail::typeArbrePourIndex(0), 8);
    EXPECT_EQ(Eventail::typeArbrePourIndex(1), 12);
    EXPECT_EQ(Eventail::typeArbrePourIndex(2), 18);
    // Indexes outside the three entries, including the -1 of an empty selection, give an empty
    // optional and not a default type.
    EXPECT_FALSE(Eventail::typeArbrePourIndex(3));
    EXPECT_FALSE(Eventail::typeArbrePourIndex(-1));
}

TEST(KLArbreCreationEventailTest, AngleAndSpacingsTakeTheWholePartPercentsTheNumber)
{
    struct Case {
        Geometrie geometrie;
        const char *texte;
        double valeur;
    };
    // Reading stops at the first character that does not fit, so "7.5 %" gives 7.5, while "x12"
    // has no number at its start and gives 0. The angle and both spacings then lose their
    // fraction: "137.6" becomes 137.
    for (const Case &c : {
             Case { Geometrie::Angle, "137.6", 137 },
             Case { Geometrie::Angle, " 220 ", 220 },
             Case { Geometrie::EspaceCases, "12.9", 12 },
             Case { Geometrie::EspaceGenerations, "abc", 0 },
             Case { Geometrie::Marge, "7.5", 7.5 },
             Case { Geometrie::Marge, "7.5 %", 7.5 },
             Case { Geometrie::DecalageBranche, "-2.25", -2.25 },
             Case { Geometrie::AjustementVertical, ".5", 0.5 },
             Case { Geometrie::AjustementVertical, "", 0 },
             Case { Geometrie::AjustementVertical, "x12", 0 },
         })
        EXPECT_DOUBLE_EQ(Eventail::valeurLue(c.geometrie, QString::fromLatin1(c.texte)), c.valeur) << c.texte;
}

TEST(KLArbreCreationEventailTest, EachValueGoesToItsOwnThemePropertyAndOnlyThePaperTellsTheFanFirst)
{
    // The getter is a pointer to member function, which lets the same row be read on the changed
    // theme and on the reference one.
    struct Case {
        Geometrie geometrie;
        double (KLArbreTheme::*lu)() const;
    };
    const Case cases[] = {
        { Geometrie::Angle, &KLArbreTheme::angleEventailAscendance },
        { Geometrie::EspaceCases, &KLArbreTheme::espaceEntreCases },
        { Geometrie::EspaceGenerations, &KLArbreTheme::espaceEntreGenerations },
        { Geometrie::Marge, &KLArbreTheme::margeFenetrePourcentage },
        { Geometrie::DecalageBranche, &KLArbreTheme::decalageBranchePourcentage },
        { Geometrie::AjustementVertical, &KLArbreTheme::ajustementVertical },
    };
    for (const Case &c : cases) {
        KLArbreTheme theme(8);
        const KLArbreTheme avant(8);
        // A value of 41.5 must arrive whole even for the angle and the spacings, because their
        // fraction is dropped in valeurLue and not here.
        Eventail::appliquer(theme, c.geometrie, 41.5);
        EXPECT_DOUBLE_EQ((theme.*c.lu)(), 41.5);
        // The other values stay.
        for (const Case &autre : cases)
            if (autre.geometrie != c.geometrie) {
                EXPECT_DOUBLE_EQ((theme.*autre.lu)(), (avant.*autre.lu)());
            }
        EXPECT_EQ(theme.taillePapierArbresGraphiques(), avant.taillePapierArbresGraphiques());
        EXPECT_EQ(Eventail::suite(c.geometrie), Eventail::Suite::Reconstruire);
    }
    // The paper size is handled outside the table because its getter does not match the row's
    // double-returning pointer type, and because its follow-up is a different one.
    KLArbreTheme theme(8);
    Eventail::appliquer(theme, Geometrie::TaillePapier, Eventail::valeurLue(Geometrie::TaillePapier, "3"));
    EXPECT_EQ(theme.taillePapierArbresGraphiques(), 3);
    EXPECT_EQ(Eventail::suite(Geometrie::TaillePapier), Eventail::Suite::PapierPuisReconstruire);
}
