// The persons palette in the program as the executable wires it: the
// window of a complete ancestry made from the Document menu's New Tree item
// lists the tree's persons in its persons palette, and a click on a row
// selects that person's box in the chart.

#include "Arbres/Fenetres/KLArbreNewTreeOnProgram.h"

#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Fenetres/KLPaletteArbreIndividusController.h"
#include "Arbres/KLPaletteArbreIndividusModel.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/Fenetres/KLTableView.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSet>
#include <QTest>

namespace
{

class KLPaletteArbreIndividusProgramTest : public KLArbreNewTreeOnProgram
{
};

TEST_F(KLPaletteArbreIndividusProgramTest, ANewTreesPersonsPaletteListsItsPersonsAndARowSelectsItsBox)
{
    KLArbreWindowController *tree = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNewTree(4, tree));
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->typeArbre(), KLArbre::kTypeAscendanceComplet);

    auto *palette = qobject_cast<KLPaletteArbreIndividusController *>(tree->paletteIndividus());
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->arbreController(), tree);
    ASSERT_TRUE(klWaitFor([palette] { return palette->view()->isVisible(); }, kWaitMs));

    // One row for each box of a known person.
    QSet<qint64> persons;
    qsizetype boxes = 0;
    for (const auto &box : tree->arbre()->arrCasesIndi())
        if (box->mainIndi() && box->mainIndi()->codeID() > 0) {
            persons << box->mainIndi()->codeID();
            ++boxes;
        }
    const KLPaletteArbreIndividusModel &model = *palette->model();
    ASSERT_GT(boxes, 1);
    EXPECT_EQ(model.rowCount(), boxes);
    QSet<qint64> listed;
    for (int row = 0; row < model.rowCount(); ++row)
        listed << model.ligne(row)->codeID;
    EXPECT_EQ(listed, persons);
    EXPECT_EQ(
        palette->outlets().nombreIndis->text(), KLPaletteArbreIndividusListe::texteNombre(boxes, boxes));

    // A click on the last row selects its box alone.
    KLTableView *liste = palette->outlets().listeIndis;
    const int row = model.rowCount() - 1;
    const QModelIndex index = model.index(row, 1);
    liste->scrollTo(index);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, liste->visualRect(index).center());
    const QList<KLArbreCaseIndividuView *> selected = tree->arbre()->selection()->selectedCasesIndi();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first()->caseID(), model.ligne(row)->caseID);
    EXPECT_EQ(selected.first()->mainIndi()->codeID(), model.ligne(row)->codeID);
}

} // namespace
