// The tree window's commands of the tree-wide settings: each reaches the
// tree's options in single precision with one undo step, a value the tree
// already has changes nothing, spacing is undone and redone with the
// chart laid out each time, and centring leaves no undo.

#include "Arbres/Fenetres/KLArbreReglagesFixture.h"

#include "Arbres/Cases/KLArbreCaseIndividuView.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using KLArbreWindowReglagesTest = KLArbreReglagesFixture;

// The frames of the person boxes, as laid out.
QList<QRectF> frames(const KLArbre &arbre)
{
    // Follows the order of the person boxes in the tree, so comparing two results checks which box
    // has which frame as well as the frames themselves. The list holds copies and stays as it was
    // when the chart is laid out again.
    QList<QRectF> out;
    for (const auto &box : arbre.arrCasesIndi())
        out << box->frame();
    return out;
}

// Runs each command of the table twice on the same window. The first call has to change the option
// and raise the undo counter by one, and the repeat has to leave the counter where it is. The
// options add up from case to case, since the window is not rebuilt.
TEST_F(KLArbreWindowReglagesTest, EachCommandSetsItsOptionInSinglePrecisionWithOneUndoStep)
{
    KLArbreWindowController *window = built(KLArbre::kTypeAscendanceComplet, 3);
    ASSERT_TRUE(window);
    using W = KLArbreWindowController;
    // Kept as a reference on purpose: the option readers below go through it after each command,
    // so they have to see the tree's current options and not a copy taken before the changes.
    const KLArbreInfo &infos = window->arbre()->infos();
    struct Case {
        const char *name;
        std::function<void(W &)> command;
        std::function<double()> option;
        // Compared exactly, hence the float literals: 12.3f widened to double is about
        // 12.30000019, so an option kept in double precision as 12.3 would fail. Switches are read
        // as 0 or 1, and 0.25 has the same value in both precisions.
        double expected;
        // The box preview is drawn again.
        bool vignette;
    };
    // Read before the table is built, so that the two switches are flipped from whatever they
    // start as. A fixed value could equal the present one, and the command would then add no undo
    // step.
    const bool vides = infos.imprimerLignesVides();
    const bool silhouette = infos.showSilhouettePhoto();
    const Case cases[] = {
        { "espace cases", [](W &w) { w.changeEspaceCases(12.3); }, [&] { return infos.espaceEntreCases(); },
            12.3f, false },
        { "espace generations", [](W &w) { w.changeEspaceGenerations(21.7); },
            [&] { return infos.espaceEntreGenerations(); }, 21.7f, false },
        { "lignes vides", [vides](W &w) { w.changeImprimerLignesVides(!vides); },
            [&] { return infos.imprimerLignesVides(); }, double(!vides), true },
        { "largeur fixe", [](W &w) { w.changeHasCasesLargeurFixe(true); },
            [&] { return infos.hasLargeurCasesFixe(); }, 1, true },
        { "largeur", [](W &w) { w.changeLargeurFixe(333.3); }, [&] { return infos.largeurCaseFixe(); },
            333.3f, true },
        { "cadre", [](W &w) { w.changeArbreHasCadre(true); }, [&] { return infos.arbreHasCadre(); }, 1,
            false },
        { "fond", [](W &w) { w.changeArbreHasFond(true); }, [&] { return infos.arbreHasFond(); }, 1, false },
        { "largeur cadre", [](W &w) { w.changeLargeurCadreArbre(340.2); },
            [&] { return infos.largeurCadre(); }, static_cast<float>(340.2), false },
        { "ombre", [](W &w) { w.changeHasShadow(true); }, [&] { return infos.hasShadow(); }, 1, true },
        { "angle", [](W &w) { w.changeShadowAngle(100.1); }, [&] { return infos.shadowAngle(); }, 100.1f,
            true },
        { "aspect", [](W &w) { w.changeShadowAspect(0.35); }, [&] { return infos.shadowWidth(); }, 0.35f,
            true },
        // 25 % in the palette.
        { "opacite", [](W &w) { w.changeShadowOpacity(0.25); }, [&] { return infos.shadowOpacity(); }, 0.25,
            true },
        { "silhouette", [silhouette](W &w) { w.changeHasSilhouette(!silhouette); },
            [&] { return infos.showSilhouettePhoto(); }, double(!silhouette), true },
    };
    QList<W::InterfaceStep> steps;
    // The recorder fills the local list, which is emptied before each command, so that a preview
    // redrawn for an earlier case is not counted for the present one.
    window->setInterfaceRecorder([&steps](W::InterfaceStep step) { steps << step; });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 avant = compteur(*window);
        steps.clear();
        c.command(*window);
        EXPECT_EQ(c.option(), c.expected);
        EXPECT_EQ(compteur(*window), avant + 1);
        EXPECT_EQ(steps.contains(W::InterfaceStep::Vignette), c.vignette);
        // The same value again changes nothing and adds no undo.
        c.command(*window);
        EXPECT_EQ(compteur(*window), avant + 1);
        // Comes after the repeat, so both calls of a case belong to one turn and the next case
        // starts in a new one.
        endTurn();
    }
    // The recorder refers to the local list of steps, so it is taken off before that list goes out
    // of scope.
    window->setInterfaceRecorder({});
    // The shadow's spread gives its blur and offset.
    EXPECT_NEAR(infos.shadow().blurRadius, 3 + 6 * 0.35, 1e-5);
}

TEST_F(KLArbreWindowReglagesTest, SpacingIsUndoneAndRedoneWithTheChartLaidOutAgain)
{
    KLArbreWindowController *window = built(KLArbre::kTypeAscendanceComplet, 3);
    ASSERT_TRUE(window);
    window->changeEspaceCases(8);
    // Ends the turn so that the change to 8 and the later one to 12 are undone separately: a
    // single undo has to come back to 8, not to the spacing the tree was built with.
    endTurn();
    const KLArbreInfo &infos = window->arbre()->infos();
    ASSERT_EQ(infos.espaceEntreCases(), 8);
    const QList<QRectF> a8 = frames(*window->arbre());

    window->changeEspaceCases(12);
    endTurn();
    EXPECT_EQ(infos.espaceEntreCases(), 12);
    const QList<QRectF> a12 = frames(*window->arbre());
    // Gives the later comparisons their meaning. If both spacings gave the same frames, the checks
    // after undo and redo would pass even with a chart that is never laid out again.
    EXPECT_NE(a12, a8);

    window->arbre()->undoer()->undo();
    EXPECT_EQ(infos.espaceEntreCases(), 8);
    EXPECT_EQ(frames(*window->arbre()), a8);
    window->arbre()->undoer()->redo();
    EXPECT_EQ(infos.espaceEntreCases(), 12);
    EXPECT_EQ(frames(*window->arbre()), a12);
}

TEST_F(KLArbreWindowReglagesTest, UndoingTheFrameWidthRestoresIt)
{
    KLArbreWindowController *window = built(KLArbre::kTypeAscendanceComplet, 3);
    ASSERT_TRUE(window);
    const double avant = window->arbre()->infos().largeurCadre();
    window->changeLargeurCadreArbre(200);
    endTurn();
    EXPECT_EQ(window->arbre()->infos().largeurCadre(), 200);
    window->arbre()->undoer()->undo();
    // The width may start as a double with no exact single-precision equal, so the restored value
    // is compared with the rounded one. The 200 above needs no cast, being exact in both.
    EXPECT_EQ(window->arbre()->infos().largeurCadre(), static_cast<float>(avant));
}

TEST_F(KLArbreWindowReglagesTest, CentringActsEachTimeWithoutUndo)
{
    KLArbreWindowController *window = built(KLArbre::kTypeAscendanceComplet, 3);
    ASSERT_TRUE(window);
    const qint64 avant = compteur(*window);
    // Compared with its earlier state and not with false, so the test does not depend on whether
    // building the tree left something to undo.
    const bool couldUndo = window->arbre()->undoer()->canUndo();
    // A copy, unlike the references in the tests above: a reference would compare the options with
    // themselves at the end and could not show a change.
    const KLArbreInfo options = window->arbre()->infos();
    window->centrerArbre(true);
    window->centrerArbre(false);
    endTurn();
    EXPECT_EQ(compteur(*window), avant);
    EXPECT_EQ(window->arbre()->undoer()->canUndo(), couldUndo);
    // Nothing is stored.
    EXPECT_TRUE(window->arbre()->infos() == options);
}

} // namespace
