// The tree settings palette in the program as the executable wires it: a
// complete ancestry made from the Document menu's New Tree item opens in a
// tree window whose palette set holds the tree settings palette, and a
// step button of that palette changes the tree.

#include "Arbres/Fenetres/KLArbreWindowFixture.h"

#include "Application/Fenetres/KLProgramServices.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLChoixModeleArbreLayout.h"
#include "Arbres/Fenetres/KLModeleArbreWindowController.h"
#include "Arbres/Fenetres/KLPaletteArbreController.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "support/KLProgramOnFile.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace
{

class KLPaletteArbreProgramTest : public KLArbreWindowFixture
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

TEST_F(KLPaletteArbreProgramTest, ANewTreesWindowChangesItsSpacingFromTheTreeSettingsPalette)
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
