// The printing palette in the program as the executable wires it: a
// complete ancestry made from the Document menu's New Tree item opens in a
// tree window whose palette set holds the printing palette, which shows the
// tree's pages; one page more across, from its stepper, changes the tree.

#include "Arbres/Fenetres/KLArbreNewTreeOnProgram.h"

#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Fenetres/KLArbreStepper.h"
#include "Arbres/Fenetres/KLPaletteArbreImpressionController.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace
{

class KLPaletteArbreImpressionProgramTest : public KLArbreNewTreeOnProgram
{
};

TEST_F(KLPaletteArbreImpressionProgramTest, ANewTreesWindowChangesItsPagesAcrossFromThePrintingPalette)
{
    KLArbreWindowController *tree = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNewTree(4, tree));
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->typeArbre(), KLArbre::kTypeAscendanceComplet);

    // The printing palette stands in the window, not a placeholder, and
    // shows the tree's pages once the user unfolds it.
    auto *palette = qobject_cast<KLPaletteArbreImpressionController *>(tree->paletteImpression());
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->arbreController(), tree);
    EXPECT_EQ(palette->arbre(), tree->arbre());
    // The program's first palette layout has it folded; a click on its
    // title band unfolds it.
    if (!palette->isBoxExpanded())
        palette->didClickInImageView(nullptr);
    const KLPaletteArbreImpressionOutlets &ui = palette->outlets();
    ASSERT_TRUE(klWaitFor([&ui] { return ui.contenuBox->isVisible(); }, kWaitMs));
    KLArbreImpression *impression = tree->arbre()->impression();
    const QSize pages = impression->nbPagesImpression();
    ASSERT_GE(pages.width(), 1);
    EXPECT_EQ(ui.textFieldNbLargeur->text(), QString::number(pages.width()));
    EXPECT_EQ(ui.textFieldNbHauteur->text(), QString::number(pages.height()));
    EXPECT_FALSE(ui.labelTaillePapier->text().isEmpty());

    // One page more across: the print factor grows to fill it.
    const double facteur = tree->arbre()->infos().facteurImpression();
    QTest::mouseClick(ui.stepperNbLargeur->btnPlus(), Qt::LeftButton);
    EXPECT_EQ(impression->nbPagesImpression().width(), pages.width() + 1);
    EXPECT_GT(tree->arbre()->infos().facteurImpression(), facteur);
    EXPECT_EQ(ui.textFieldNbLargeur->text(), QString::number(pages.width() + 1));
    EXPECT_TRUE(tree->arbre()->undoer()->canUndo());
    const QString underDevelopment = text("KL_LOC_DEV_EN_COURS");
    for (const KLAlertRequest &request : alerts.requests)
        EXPECT_NE(request.informativeText, underDevelopment) << qPrintable(request.messageText);
}

} // namespace
