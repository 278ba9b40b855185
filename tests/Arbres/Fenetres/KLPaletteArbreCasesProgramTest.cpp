// The box palette in the program as the executable wires it: a complete
// ancestry made from the Document menu's New Tree item opens in a tree
// window whose palette set holds the box palette; two boxes selected in
// the chart show their shared values and take a change from the palette.

#include "Arbres/Fenetres/KLArbreWindowFixture.h"

#include "Application/Fenetres/KLProgramServices.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLChoixModeleArbreLayout.h"
#include "Arbres/Fenetres/KLModeleArbreWindowController.h"
#include "Arbres/Fenetres/KLPaletteArbreCasesController.h"
#include "Arbres/KLArbreCasesRequete.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "support/KLProgramOnFile.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace
{

class KLPaletteArbreCasesProgramTest : public KLArbreWindowFixture
{
protected:
    void TearDown() override
    {
        closeTreeWindows();
        program.reset();
        KLArbreWindowFixture::TearDown();
    }

    static KLModeleArbreWindowController *chooser()
    {
        for (KLWindowController *controller : KLWindowController::openControllers())
            if (auto *found = qobject_cast<KLModeleArbreWindowController *>(controller))
                return found;
        return nullptr;
    }

    std::unique_ptr<KLProgramServices> program;
    MyDocument *document = nullptr;
};

TEST_F(KLPaletteArbreCasesProgramTest, TwoBoxesOfANewTreeTakeTheirSizeFromTheBoxPalette)
{
    familyDocument().setCentrePersonNavigation(nullptr);
    KLWindow *main = klStartProgramOn(program, document, klSavedAndClosed(familyDocument()), kWaitMs);
    ASSERT_TRUE(main && document);
    document->navigation()->loadPCWithCodeID(1, false);

    // Document > New Tree, the complete ancestry, Create.
    QAction *item = nullptr;
    for (QAction *top : main->findChild<QMenuBar *>()->actions()) {
        if (!top->menu())
            continue;
        for (QAction *candidate : top->menu()->actions())
            if (candidate->objectName() == QLatin1String("creerArbre")) {
                emit top->menu()->aboutToShow();
                item = candidate;
            }
    }
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    KLModeleArbreWindowController *made = nullptr;
    ASSERT_TRUE(klWaitFor([&] { return (made = chooser()) && made->window()->isVisible(); }, kWaitMs));
    made->ui().tvListeArbres->selectRow(4);
    ASSERT_TRUE(klWaitFor([made] { return made->choix().dicCurrentTheme().has_value(); }, kWaitMs));
    QTest::mouseClick(made->ui().btnValider, Qt::LeftButton);
    ASSERT_TRUE(klWaitFor(
        [] {
            const QList<KLArbreWindowController *> trees = KLArbreWindowController::openTreeWindows();
            return trees.size() == 1 && trees.first()->arbre() && trees.first()->arbre()->isLoaded();
        },
        kWaitMs));
    KLArbreWindowController *tree = KLArbreWindowController::openTreeWindows().first();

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
