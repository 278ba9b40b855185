// A person box on the canvas: its implex button's tooltip under the mouse
// and its left click.

#include "Arbres/Arbre/Fenetres/KLArbreCaseItem.h"
#include "Arbres/Arbre/Fenetres/KLArbreMainView.h"
#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLArbrePrintablePage.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// A selection that records where it was asked to go.
class RecordingSelection : public KLArbreSelection
{
public:
    // Only records the pointer and does not call the base class, so a click moves nothing and the
    // positions used later in a test still hold.
    void goToCase(KLArbreCaseView *caseView) override { visited.append(caseView); }
    QList<KLArbreCaseView *> visited;
};

// A scroll view showing an ascendancy tree of two boxes of the same person:
// box 5 at (50, 20) and box 12 at (50, 160), 100 by 60 points, each with its
// implex button centred on its top edge.
class KLArbreCaseItemTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Without a frame or scroll bars the viewport fills the whole 400 by 300, whatever the
        // widget style.
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setGlideDurationScale(0);
        view.resize(400, 300);
        view.show();

        KLArbreInfo infos;
        infos.setTypeArbre(KLArbre::kTypeAscendanceComplet);
        infos.setFacteurImpression(1);
        infos.setImpressionAvecRecouvrement(false);
        tree = std::make_unique<KLArbre>(nullptr, nullptr, infos);
        setPrintablePage(*tree, QSizeF(600, 500));
        tree->impression()->setNbPagesImpression(QSize(1, 1));
        auto selection = std::make_unique<RecordingSelection>();
        selection->setArbre(tree.get());
        // Taken before the move below: the tree then owns the selection, so this plain pointer is
        // good only while the tree lives.
        recorded = selection.get();
        tree->setSelection(std::move(selection));
        tree->setVueArbre(&view);
        // Each box is given the other's id to lead to, 5 to 12 and 12 to 5, so a click on either
        // button has a known target.
        origine = addBox(5, 12, QRectF(50, 20, 100, 60));
        suivante = addBox(12, 5, QRectF(50, 160, 100, 60));
        view.setCasesShown({ origine.get(), suivante.get() });
        tree->setIsLoaded(true);
        tree->centrageZoom()->scale_Reset();
    }
    // The view is declared before the tree and so outlives it; it has to let go of the tree before
    // the members are destroyed.
    void TearDown() override { view.setArbre(nullptr); }

    std::shared_ptr<KLArbreCaseIndividuView> addBox(qint64 id, qint64 implexe, const QRectF &frame)
    {
        auto box = std::make_shared<KLArbreCaseIndividuView>(frame, tree.get());
        box->setCaseID(id);
        box->setNextCaseImplexeId(implexe);
        box->setStrImplexe(QStringLiteral("A"));
        box->setFrame(frame);
        box->setApparence(std::make_shared<KLArbreCaseApparence>());
        tree->addCaseIndi(box);
        return box;
    }

    // The scene holds other items besides boxes, hence the cast. Gives null for a box with no
    // item, which callers check before using the result.
    KLArbreCaseItem *itemOf(const KLArbreCaseView *box) const
    {
        for (QGraphicsItem *item : view.scene()->items())
            if (auto *caseItem = dynamic_cast<KLArbreCaseItem *>(item);
                caseItem && caseItem->caseView() == box)
                return caseItem;
        return nullptr;
    }
    // A point of the canvas on the viewport.
    QPoint onViewport(const QPointF &canvasPoint) const
    {
        // Goes through the scene, so the canvas's margin, the zoom and the scrolling all count.
        // With the canvas at (15, 15), zoom 1 and no scrolling, (100, 29) becomes (115, 44).
        return view.mapFromScene(view.canvas()->mapToScene(canvasPoint));
    }

    KLArbreScrollView view;
    std::unique_ptr<KLArbre> tree;
    RecordingSelection *recorded = nullptr;
    std::shared_ptr<KLArbreCaseIndividuView> origine;
    std::shared_ptr<KLArbreCaseIndividuView> suivante;
};

TEST_F(KLArbreCaseItemTest, TheButtonShowsWhereItLeadsUnderTheMouse)
{
    KLArbreCaseItem *item = itemOf(origine.get());
    ASSERT_NE(item, nullptr);
    // The button covers (92, 21) to (108, 37).
    QTest::mouseMove(view.viewport(), onViewport(QPointF(100, 29)));
    EXPECT_EQ(item->toolTip(),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ARBRE_PUCE_IMPLEXE_GOTO_NEXT")));
    // Still on the box, which ends at y 80, but below the button: the tooltip set by the move
    // before must be cleared.
    QTest::mouseMove(view.viewport(), onViewport(QPointF(100, 60)));
    EXPECT_TRUE(item->toolTip().isEmpty());

    KLArbreCaseItem *other = itemOf(suivante.get());
    ASSERT_NE(other, nullptr);
    // This box's top edge is at 160, so its button is centred at 169, 9 below the edge as 29 is
    // below 20. Box 12 leads back to box 5, hence the other text.
    QTest::mouseMove(view.viewport(), onViewport(QPointF(100, 169)));
    EXPECT_EQ(other->toolTip(),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ARBRE_PUCE_IMPLEXE_GOTO_ORIGINE")));
}

TEST_F(KLArbreCaseItemTest, ALeftClickOnTheButtonGoesToTheOtherBox)
{
    // Elsewhere on the box, or with another button, a click is not the button's.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onViewport(QPointF(100, 200)));
    // Right on the button's centre, so only the mouse button can make it fail; the left click
    // before it was 40 below the top edge, clear of the button.
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, onViewport(QPointF(100, 169)));
    EXPECT_TRUE(recorded->visited.isEmpty());

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onViewport(QPointF(100, 169)));
    ASSERT_EQ(recorded->visited.size(), 1);
    EXPECT_EQ(recorded->visited.first(), origine.get());
}

TEST_F(KLArbreCaseItemTest, TheButtonTurnsWithItsBox)
{
    // A half turn puts the top edge's button at the bottom.
    origine->setFrameCenterRotation(180);
    view.setNeedsDisplay();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onViewport(QPointF(100, 29)));
    // The button's former place must no longer answer, or the click area would not have followed
    // the drawing.
    EXPECT_TRUE(recorded->visited.isEmpty());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onViewport(QPointF(100, 71)));
    ASSERT_EQ(recorded->visited.size(), 1);
    EXPECT_EQ(recorded->visited.first(), suivante.get());
}

TEST_F(KLArbreCaseItemTest, ASelectedBoxShowsItsOutlineOnScreenOnly)
{
    origine->setSelected(true);
    view.setNeedsDisplay();
    // The outline's pixels down the box's left edge, on screen and printed.
    const auto outlined = [](const QImage &image, const QPointF &top, double scale) {
        int count = 0;
        for (int y = 0; y < 40; ++y) {
            const QColor pixel = image.pixelColor((top + QPointF(0, y)).toPoint() * scale);
            // Adds 1 for a dark pixel, red between 22 and 80, with as much blue as red. White
            // paper, at 255, is not counted.
            count += std::abs(pixel.red() - 51) < 30 && pixel.red() == pixel.blue();
        }
        return count;
    };
    const QImage screen = view.viewport()->grab().toImage();
    // Starts 10 below the box's top, so the 40 pixels read, y 30 to 69, stay between its corners
    // at 20 and 80.
    const QPoint corner = onViewport(QPointF(50, 30));
    EXPECT_GT(outlined(screen, corner, 1), 5);

    // Printing works in canvas coordinates from (0, 0), without the margin seen on screen, so (50,
    // 30) is used below as it is.
    const QRectF source(QPointF(0, 0), view.canvasFrame().size());
    QImage printed(source.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; white ones cannot be taken for the outline.
    printed.fill(Qt::white);
    {
        // The painter's block ends before the image is read, which finishes the painting.
        QPainter painter(&printed);
        view.renderCanvas(painter, source, source);
    }
    // Zero has a meaning here because the same count found the outline on screen just before.
    EXPECT_EQ(outlined(printed, QPointF(50, 30), 1), 0);
}

} // namespace
