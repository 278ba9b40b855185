// The tree settings palette in the program as the executable wires it: a
// complete ancestry made from the Document menu's New Tree item opens in a
// tree window whose palette set holds the tree settings palette, and a
// step button of that palette changes the tree.

#include "Arbres/Fenetres/KLArbreNewTreeOnProgram.h"

#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLPaletteArbreController.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace
{

class KLPaletteArbreProgramTest : public KLArbreNewTreeOnProgram
{
};

TEST_F(KLPaletteArbreProgramTest, ANewTreesWindowChangesItsSpacingFromTheTreeSettingsPalette)
{
    KLArbreWindowController *tree = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNewTree(4, tree));
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->typeArbre(), KLArbre::kTypeAscendanceComplet);

    // The tree settings palette stands in the window, not a placeholder.
    auto *palette = qobject_cast<KLPaletteArbreController *>(tree->paletteArbre());
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->arbreController(), tree);
    ASSERT_TRUE(klWaitFor([palette] { return palette->view()->isVisible(); }, kWaitMs));
    const KLPaletteArbreOutlets &ui = palette->outlets();
    const double espace = tree->arbre()->infos().espaceEntreCases();
    EXPECT_EQ(ui.sliderEspaceCases->doubleValue(), espace);
    ASSERT_TRUE(ui.btnEspaceCasesPlus->isEnabled());

    // Its plus button widens the gap between boxes: the chart is laid out again.
    QList<QRectF> avant;
    for (const auto &box : tree->arbre()->arrCasesIndi())
        avant << box->frame();
    QTest::mouseClick(ui.btnEspaceCasesPlus, Qt::LeftButton);
    EXPECT_EQ(tree->arbre()->infos().espaceEntreCases(), espace + 1);
    EXPECT_EQ(ui.sliderEspaceCases->doubleValue(), espace + 1);
    QList<QRectF> apres;
    for (const auto &box : tree->arbre()->arrCasesIndi())
        apres << box->frame();
    EXPECT_NE(apres, avant);
    EXPECT_TRUE(tree->arbre()->undoer()->canUndo());
    const QString underDevelopment = text("KL_LOC_DEV_EN_COURS");
    for (const KLAlertRequest &request : alerts.requests)
        EXPECT_NE(request.informativeText, underDevelopment) << qPrintable(request.messageText);
}

} // namespace
