// The box palette in the program as the executable wires it: a complete
// ancestry made from the Document menu's New Tree item opens in a tree
// window whose palette set holds the box palette; two boxes selected in
// the chart show their shared values and take a change from the palette.

#include "Arbres/Fenetres/KLArbreNewTreeOnProgram.h"

#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLPaletteArbreCasesController.h"
#include "Arbres/KLArbreCasesRequete.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace
{

class KLPaletteArbreCasesProgramTest : public KLArbreNewTreeOnProgram
{
};

TEST_F(KLPaletteArbreCasesProgramTest, TwoBoxesOfANewTreeTakeTheirSizeFromTheBoxPalette)
{
    KLArbreWindowController *tree = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNewTree(4, tree));
    ASSERT_TRUE(tree);

    // The box palette stands in the window, not a placeholder, with the
    // window's models in its pop-ups.
    auto *palette = qobject_cast<KLPaletteArbreCasesController *>(tree->paletteCases());
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->arbreController(), tree);
    const KLPaletteArbreCasesOutlets &ui = palette->outlets();
    EXPECT_EQ(ui.popCadreCase->count(), tree->arrayCadreCasesDisponibles().names.size());

    // Two boxes selected in the chart.
    QList<KLArbreCaseView *> deux;
    for (const auto &box : tree->arbre()->arrCasesIndi())
        if (deux.size() < 2 && box->caseID() != 1)
            deux << box.get();
    ASSERT_EQ(deux.size(), 2);
    tree->arbre()->selection()->selectCases(deux);
    tree->selectionInArbreChangedWithLastSelectedCase(deux.last());
    const QHash<int, QVariant> avant = tree->arbre()->selection()->dicValeursCommunes();
    ASSERT_EQ(avant.value(KLArbreCasesRequete::kNombreCases).toLongLong(), 2);
    ASSERT_TRUE(ui.btnTailleCasePlus->isEnabled());
    const double taille = ui.sliderTailleCase->doubleValue();

    QList<QRectF> cadres;
    for (KLArbreCaseView *box : deux)
        cadres << box->frame();
    QTest::mouseClick(ui.btnTailleCasePlus, Qt::LeftButton);
    const QHash<int, QVariant> apres = tree->arbre()->selection()->dicValeursCommunes();
    EXPECT_EQ(apres.value(KLArbreCasesRequete::kTailleRelative).toDouble(), taille + 5);
    EXPECT_EQ(ui.sliderTailleCase->doubleValue(), taille + 5);
    QList<QRectF> nouveaux;
    for (KLArbreCaseView *box : deux)
        nouveaux << box->frame();
    EXPECT_NE(nouveaux, cadres);
    EXPECT_TRUE(tree->arbre()->undoer()->canUndo());

    // Undone, the palette shows the size again.
    QCoreApplication::processEvents();
    tree->arbre()->undoer()->undo();
    EXPECT_EQ(ui.sliderTailleCase->doubleValue(), static_cast<float>(taille));
}

} // namespace
