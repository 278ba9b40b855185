// The box preview palette in the program as the executable wires it: a
// complete ancestry made from the Document menu's New Tree item shows its
// first box in the preview palette, then the box selected in the chart.

#include "Arbres/Fenetres/KLArbreNewTreeOnProgram.h"

#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Fenetres/KLPaletteArbreCasePreview.h"
#include "Arbres/Fenetres/KLPaletteArbreVignetteController.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

namespace
{

class KLPaletteArbreVignetteProgramTest : public KLArbreNewTreeOnProgram
{
};

TEST_F(KLPaletteArbreVignetteProgramTest, ANewTreeShowsItsFirstBoxThenTheBoxSelected)
{
    KLArbreWindowController *tree = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNewTree(4, tree));
    ASSERT_TRUE(tree);

    auto *palette = qobject_cast<KLPaletteArbreVignetteController *>(tree->paletteVignette());
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->arbreController(), tree);
    ASSERT_TRUE(klWaitFor([palette] { return palette->isPaletteVisible(); }, kWaitMs));
    KLPaletteArbreCasePreview *vue = palette->vuePreview();
    KLArbreCaseView *premiere = tree->arbre()->caseIndividuById(1);
    ASSERT_TRUE(premiere);
    EXPECT_EQ(palette->selectedCase(), premiere);
    ASSERT_TRUE(vue->vignettePDF());
    EXPECT_EQ(vue->vignettePDF()->taille, premiere->frame().size());
    EXPECT_FALSE(vue->rectangleDessin().isEmpty());
    EXPECT_TRUE(palette->outlets().textFieldPourcentage->text().isEmpty());

    // A box selected in the chart, as a click selects it.
    KLArbreCaseView *autre = nullptr;
    for (const auto &box : tree->arbre()->arrCasesIndi())
        if (!autre && box->caseID() > 1)
            autre = box.get();
    ASSERT_TRUE(autre);
    tree->arbre()->selection()->selectCases({ autre });
    tree->selectionInArbreChangedWithLastSelectedCase(autre);
    EXPECT_EQ(palette->selectedCase(), autre);
    ASSERT_TRUE(vue->vignettePDF());
    EXPECT_EQ(vue->vignettePDF()->taille, autre->frame().size());
}

} // namespace
