// The summary palette in the program as the executable wires it: a complete
// ancestry made from the Document menu's New Tree item shows the centre
// person in its summary palette, and a click on another box of the chart
// shows that box's person.

#include "Arbres/Fenetres/KLArbreNewTreeOnProgram.h"

#include "Arbres/Arbre/Fenetres/KLArbreCaseItem.h"
#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Fenetres/KLPaletteArbreResumeController.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"

#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QTest>
#include <QTextEdit>

namespace
{

class KLPaletteArbreResumeProgramTest : public KLArbreNewTreeOnProgram
{
protected:
    // A click in the middle of a box, where the chart shows it.
    static void clickOn(KLArbreWindowController &tree, KLArbreCaseView *box)
    {
        KLArbreScrollView *view = tree.scrollArbre();
        ASSERT_TRUE(view && view->scene());
        for (QGraphicsItem *item : view->scene()->items()) {
            auto *caseItem = dynamic_cast<KLArbreCaseItem *>(item);
            if (!caseItem || caseItem->caseView() != box)
                continue;
            view->ensureVisible(caseItem);
            const QPoint point = view->mapFromScene(caseItem->sceneBoundingRect().center());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
            return;
        }
        FAIL() << "the box is not on the chart";
    }
};

TEST_F(KLPaletteArbreResumeProgramTest, ANewTreesSummaryShowsTheCentrePersonThenTheBoxClicked)
{
    KLArbreWindowController *tree = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNewTree(4, tree));
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->typeArbre(), KLArbre::kTypeAscendanceComplet);

    // The summary palette stands in the window, not a placeholder, and
    // shows the centre person of box 1.
    auto *palette = qobject_cast<KLPaletteArbreResumeController *>(tree->paletteResume());
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->arbreController(), tree);
    ASSERT_TRUE(klWaitFor([palette] { return palette->view()->isVisible(); }, kWaitMs));
    QTextEdit *texte = palette->outlets().tvResume;
    ASSERT_TRUE(palette->resume().currentIndividu());
    EXPECT_EQ(palette->resume().currentIndividu()->codeID(), 1);
    EXPECT_TRUE(texte->toPlainText().startsWith(text("KLLOC_ARBRE_PALETTE_INFOS_LABEL_IDENTITE") + "\n"));
    EXPECT_TRUE(texte->toPlainText().contains(text("KLLOC_ARBRE_PALETTE_INFOS_LABEL_PRENOM") + "P1\n"))
        << qPrintable(texte->toPlainText());

    // A click on box 2: its person.
    KLArbreCaseIndividuView *pere = tree->arbre()->caseIndividuById(2);
    ASSERT_TRUE(pere && pere->mainIndi());
    ASSERT_NO_FATAL_FAILURE(clickOn(*tree, pere));
    ASSERT_TRUE(palette->resume().currentIndividu());
    EXPECT_EQ(palette->resume().currentIndividu()->codeID(), pere->mainIndi()->codeID());
    EXPECT_EQ(palette->resume().currentCase(), pere);
    EXPECT_TRUE(texte->toPlainText().contains(text("KLLOC_ARBRE_PALETTE_INFOS_LABEL_PRENOM") + "P2\n"))
        << qPrintable(texte->toPlainText());
}

} // namespace
