// The zoom of a tree chart and the glide to a box, through a recording host.

#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Arbre/KLArbreProtocol.h"
#include "support/KLArbrePrintablePage.h"
#include "support/KLRecordingArbreHost.h"

#include <QPageLayout>
#include <gtest/gtest.h>

namespace
{

// A scroll view of a fixed size on screen: it shows the working area from
// the scroll point at the zoom it was given.
class ZoomHost : public KLRecordingArbreHost
{
public:
    // The size on screen does not depend on the zoom. Divided by the scale it gives the area
    // shown: 800 by 600 at scale 2 shows 400 by 300.
    QSizeF clip { 800, 600 };
    QSizeF workingArea;
    QList<KLArbreCentrageZoom::Glissement> glides;

    void setWorkingAreaSize(const QSizeF &size) override { workingArea = size; }
    // Computed from the recorded scroll point and scale, so a zoom that forgot to scroll would
    // visibly move the centre in these tests.
    QRectF visibleRect() const override { return QRectF(scrolledTo, clip / workingAreaScale); }
    QSizeF visibleSize() const override { return clip; }
    // The glide is only recorded: the scroll point stays where it was, and the visible area with
    // it.
    void glideToPoint(const QPointF &point, double duration, const QPointF &c1, const QPointF &c2) override
    {
        glides.append({ point, duration, c1, c2, 0 });
    }
};

class ZoomController : public KLArbreProtocol
{
public:
    QList<float> zooms;
    void zoomChanged(float zoom) override { zooms.append(zoom); }
};

class KLArbreCentrageZoomTest : public testing::Test
{
protected:
    // A print factor of 1 without page overlap lets the document have the size of its printable
    // page, so the expected zooms can be worked out from 1600 by 1200 directly.
    void SetUp() override
    {
        KLArbreInfo infos;
        infos.setTypeArbre(KLArbre::kTypeAscendanceComplet);
        infos.setFacteurImpression(1);
        infos.setImpressionAvecRecouvrement(false);
        tree = std::make_unique<KLArbre>(&controller, nullptr, infos);
        tree->setVueArbre(&host);
        setDocumentSize(QSizeF(1600, 1200));
    }

    // With one page across and one down, the printable page is the whole document.
    void setDocumentSize(const QSizeF &size)
    {
        tree->impression()->setNbPagesImpression(QSize(1, 1));
        setPrintablePage(*tree, size);
    }

    KLArbreCentrageZoom &zoom() { return *tree->centrageZoom(); }

    // The tree holds pointers to the controller and the host. Members are destroyed in reverse
    // order, so it must stay declared after both.
    ZoomController controller;
    ZoomHost host;
    std::unique_ptr<KLArbre> tree;
};

TEST_F(KLArbreCentrageZoomTest, StepsAndAbsoluteZoomsAreClampedToTheLimits)
{
    // The factor is the new scale divided by the old one, after clamping.
    struct Case {
        double from;
        std::function<void(KLArbreCentrageZoom &)> step;
        double scale;
        double factor;
    };
    // A step multiplies or divides by 1.2, within 0.1 to 4. From 3.5 a step up would give 4.2 and
    // stops at 4, so the factor reported is 4 / 3.5 and not 1.2; from 0.11 a step down would give
    // about 0.092 and stops at 0.1.
    const QList<Case> cases {
        { 3.5, [](KLArbreCentrageZoom &z) { z.scale_ZoomPlus(); }, 4, 4 / 3.5 },
        { 0.11, [](KLArbreCentrageZoom &z) { z.scale_ZoomMoins(); }, 0.1, 0.1 / 0.11 },
        { 0.5, [](KLArbreCentrageZoom &z) { z.scale_ChangeZoom(2); }, 2, 4 },
        { 1, [](KLArbreCentrageZoom &z) { z.scale_ZoomPlus(); }, 1.2, 1.2 },
        { 2, [](KLArbreCentrageZoom &z) { z.scale_ZoomToActualSize(); }, 1, 0.5 },
        { 2, [](KLArbreCentrageZoom &z) { z.scale_ChangeZoom(100); }, 4, 2 },
        { 2, [](KLArbreCentrageZoom &z) { z.scale_ChangeZoom(0); }, 0.1, 0.05 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.scale);
        zoom().scale_ChangeZoom(c.from);
        // The expected factor holds only if the starting scale was really reached, so that is
        // checked first.
        ASSERT_DOUBLE_EQ(zoom().scale(), c.from);
        c.step(zoom());
        EXPECT_DOUBLE_EQ(zoom().scale(), c.scale);
        EXPECT_NEAR(zoom().dernierFacteurZoom(), c.factor, 1e-12);
        EXPECT_DOUBLE_EQ(host.workingAreaScale, c.scale);
        ASSERT_FALSE(controller.zooms.isEmpty());
        // The controller is told the zoom as a float, hence the comparison in float precision.
        EXPECT_FLOAT_EQ(controller.zooms.last(), float(c.scale));
    }
    EXPECT_DOUBLE_EQ(tree->facteurAffichage(), zoom().scale());
}

TEST_F(KLArbreCentrageZoomTest, AZoomKeepsTheVisibleCentreAndSizesTheWorkingArea)
{
    // At scale 1 the view shows 800 by 600 from (100, 50), so its centre is (500, 350). At scale 2
    // it shows 400 by 300, and the scroll point has to move to (300, 200) to keep that centre.
    host.scrolledTo = QPointF(100, 50);
    const QPointF centre = host.visibleRect().center();
    zoom().scale_ChangeZoom(2);
    EXPECT_NEAR(host.visibleRect().center().x(), centre.x(), 1e-9);
    EXPECT_NEAR(host.visibleRect().center().y(), centre.y(), 1e-9);
    // The working area is the document plus 15 points on each side, times the zoom: 1630 by 1230
    // becomes 3260 by 2460. The frame checked next keeps the unzoomed document size.
    EXPECT_EQ(host.workingArea, QSizeF((1600 + 30) * 2, (1200 + 30) * 2));
    EXPECT_EQ(host.frame.size(), QSizeF(1600, 1200));
    EXPECT_GT(host.redisplays, 0);
}

TEST_F(KLArbreCentrageZoomTest, ASmallDocumentStillFillsTheVisibleArea)
{
    setDocumentSize(QSizeF(100, 80));
    zoom().scale_reload();
    // With its margins the document needs only 130 by 110, less than the view, so the view's own
    // size is used.
    EXPECT_EQ(host.workingArea, QSizeF(800, 600));
    EXPECT_EQ(host.frame.size(), QSizeF(100, 80));
}

TEST_F(KLArbreCentrageZoomTest, TheWheelZoomsAroundTheMouseOnlyWithOption)
{
    struct Case {
        double delta;
        Qt::KeyboardModifiers modifiers;
        double scale;
    };
    for (const Case &c : { Case { 10, Qt::AltModifier, 1.06 }, Case { -10, Qt::AltModifier, 0.94 },
             Case { 10, Qt::NoModifier, 1 }, Case { 10, Qt::ShiftModifier, 1 },
             Case { 0, Qt::AltModifier, 1 } }) {
        SCOPED_TRACE(testing::Message() << c.delta << " " << int(c.modifiers));
        // Changing the zoom also scrolls to hold the centre, so the scroll point has to be set
        // after it.
        zoom().scale_ChangeZoom(1);
        host.scrolledTo = QPointF(200, 100);
        const QPointF mouse(120, 340);
        // The mouse is given in screen points of the view; dividing by the scale turns it into
        // document distance. Here (200, 100) + (120, 340) gives (320, 440), which must still lie
        // under the mouse afterwards. When the wheel is ignored, this also shows that nothing
        // scrolled.
        const QPointF under = host.visibleRect().topLeft() + mouse / zoom().scale();
        zoom().scale_ScrollWheel(mouse, c.delta, c.modifiers);
        EXPECT_NEAR(zoom().scale(), c.scale, 1e-12);
        const QPointF after = host.visibleRect().topLeft() + mouse / zoom().scale();
        EXPECT_NEAR(after.x(), under.x(), 1e-9);
        EXPECT_NEAR(after.y(), under.y(), 1e-9);
    }
}

TEST_F(KLArbreCentrageZoomTest, ZoomingWithTheMouseKeepsTheSpotUnderIt)
{
    zoom().scale_ChangeZoom(1.5);
    host.scrolledTo = QPointF(40, 30);
    const QPointF mouse(700, 20);
    // Across, 40 + 700 / 1.5 is about 506.67. At 1.8 the mouse lies about 388.89 from the left
    // edge, so the view has to scroll to about 117.78.
    const QPointF under = host.visibleRect().topLeft() + mouse / 1.5;
    zoom().scale_ZoomPlusWithMouseEvent(mouse);
    EXPECT_DOUBLE_EQ(zoom().scale(), 1.8);
    const QPointF after = host.visibleRect().topLeft() + mouse / 1.8;
    EXPECT_NEAR(after.x(), under.x(), 1e-9);
    EXPECT_NEAR(after.y(), under.y(), 1e-9);
    // A step down divides by the same 1.2 that the step up multiplied by, so the pair returns to
    // 1.5.
    zoom().scale_ZoomMoinsWithMouseEvent(mouse);
    EXPECT_DOUBLE_EQ(zoom().scale(), 1.5);
}

TEST_F(KLArbreCentrageZoomTest, FittingGivesTheSameZoomWhateverTheZoomBefore)
{
    // Fitting leaves out the 30 points of margin: (830 - 30) / 1600 and (630 - 30) / 1200 both
    // give 0.5.
    host.clip = QSizeF(830, 630);
    for (double before : { 1.0, 3.0, 0.2 }) {
        zoom().scale_ChangeZoom(before);
        zoom().scale_ZoomToFit();
        EXPECT_DOUBLE_EQ(zoom().scale(), 0.5);
        // Fitting again finds the zoom already right and reports a factor of 1.
        zoom().scale_ZoomToFit();
        EXPECT_DOUBLE_EQ(zoom().scale(), 0.5);
        EXPECT_DOUBLE_EQ(zoom().dernierFacteurZoom(), 1);
    }
}

TEST_F(KLArbreCentrageZoomTest, AFlatDocumentOrRectangleLetsTheOtherAxisDecide)
{
    host.clip = QSizeF(830, 630);
    // A document without height: the width decides; without any size: the
    // upper limit.
    setDocumentSize(QSizeF(1600, 0));
    zoom().scale_ZoomToFit();
    EXPECT_DOUBLE_EQ(zoom().scale(), 0.5);
    setDocumentSize(QSizeF(0, 0));
    zoom().scale_ZoomToFit();
    EXPECT_DOUBLE_EQ(zoom().scale(), 4);

    setDocumentSize(QSizeF(1600, 1200));
    zoom().scale_ChangeZoom(1);
    host.clip = QSizeF(800, 600);
    host.scrolledTo = QPointF(0, 0);
    // No margin is taken off for a rectangle: the height decides with 600 / 300 = 2. The centre
    // (100, 250) then needs a scroll point of (-100, 100), left of the origin, which this host
    // accepts as given.
    zoom().scale_ZoomToRect(QRectF(100, 100, 0, 300));
    EXPECT_DOUBLE_EQ(zoom().scale(), 2);
    EXPECT_NEAR(host.visibleRect().center().x(), 100, 1e-9);
    EXPECT_NEAR(host.visibleRect().center().y(), 250, 1e-9);
    zoom().scale_ZoomToRect(QRectF(100, 100, 0, 0));
    EXPECT_DOUBLE_EQ(zoom().scale(), 4);
}

TEST_F(KLArbreCentrageZoomTest, ZoomingToARectangleCentresIt)
{
    host.scrolledTo = QPointF(0, 0);
    // The smaller ratio wins: 800 / 200 = 4 against 600 / 100 = 6.
    zoom().scale_ZoomToRect(QRectF(300, 200, 200, 100));
    EXPECT_DOUBLE_EQ(zoom().scale(), 4);
    zoom().scale_ChangeZoom(1);
    // The ratios are 2 across and 1 down, so the zoom stays at 1. The rectangle must be centred
    // even though the scale does not change.
    zoom().scale_ZoomToRect(QRectF(300, 200, 400, 600));
    EXPECT_DOUBLE_EQ(zoom().scale(), 1);
    EXPECT_NEAR(host.visibleRect().center().x(), 500, 1e-9);
    EXPECT_NEAR(host.visibleRect().center().y(), 500, 1e-9);
}

TEST_F(KLArbreCentrageZoomTest, APrintFactorChangeScalesTheCanvasOnce)
{
    // The new print factor takes effect at the reload, which scales the canvas by the ratio of the
    // new factor to the last one, here 1.5 / 1.
    tree->infos().setFacteurImpression(1.5);
    zoom().scale_reload();
    EXPECT_DOUBLE_EQ(zoom().dernierFacteurCanvas(), 1.5);
    EXPECT_DOUBLE_EQ(zoom().lastFacteurImpression(), 1.5);
    EXPECT_DOUBLE_EQ(host.canvasScale, 1.5);
    // Nothing changed since, so the ratio is 1 and the canvas stays at 1.5; applying the factor
    // again would give 2.25. The zoom itself is separate and remains 1.
    zoom().scale_reload();
    EXPECT_DOUBLE_EQ(zoom().dernierFacteurCanvas(), 1);
    EXPECT_DOUBLE_EQ(host.canvasScale, 1.5);
    EXPECT_DOUBLE_EQ(zoom().scale(), 1);

    // A factor of 0 leaves the canvas as it was.
    tree->infos().setFacteurImpression(0);
    zoom().scale_reload();
    EXPECT_DOUBLE_EQ(zoom().dernierFacteurCanvas(), 1);
    EXPECT_DOUBLE_EQ(host.canvasScale, 1.5);
}

TEST_F(KLArbreCentrageZoomTest, TheGlideTakesLongerTheFartherTheBoxLies)
{
    // Distances have to be judged with the print factor of 2 set below. The second box has its
    // centre at 4350, which becomes 15 + 2 * 4350 = 8715 in the view, about 21 half widths from
    // the visible centre. The last box lies to the left, where the distance counts without its
    // sign.
    struct Case {
        QRectF rect;
        double duration;
        QPointF c1;
        QPointF c2;
    };
    // The visible area is 0 to 800 across and 0 to 600 down: its centre is
    // (400, 300) and a half width 400.
    const QList<Case> cases {
        { QRectF(350, 250, 100, 100), 0.4, { 0.25, 0.1 }, { 0.25, 1 } },
        { QRectF(4300, 250, 100, 100), 1.5, { 0.96, 0 }, { 0.02, 1 } },
        { QRectF(1500, 250, 100, 100), 1.2, { 0.8, 0 }, { 0.25, 1 } },
        { QRectF(350, 600 * 20, 100, 100), 2.2, { 0.96, 0 }, { 0.02, 1 } },
        { QRectF(-200, 250, 100, 100), 0.4, { 0.25, 0.1 }, { 0.25, 1 } },
    };
    tree->infos().setFacteurImpression(2);
    zoom().scale_reload();
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.x() << "," << c.rect.y());
        // Each case starts from the same visible centre, otherwise its distance and duration would
        // depend on the case before.
        host.scrolledTo = QPointF(0, 0);
        zoom().scale_CenterRectInVueArbreCoords(c.rect);
        ASSERT_FALSE(host.glides.isEmpty());
        // Taking the glide out of the list makes the check above prove, in the next round, that a
        // new one was asked for.
        const auto glide = host.glides.takeLast();
        EXPECT_DOUBLE_EQ(glide.duree, c.duration);
        EXPECT_EQ(glide.controle1, c.c1);
        EXPECT_EQ(glide.controle2, c.c2);
        // The box's centre ends at the visible centre; the zoom is kept.
        const QPointF centre = glide.cible + QPointF(400, 300);
        // The target is a scroll point, so half the view is added to get the centre. For the first
        // box 15 + 2 * 400 = 815 across, hence a target of 415.
        EXPECT_NEAR(centre.x(), 15 + 2 * c.rect.center().x(), 1e-9);
        EXPECT_NEAR(centre.y(), 15 + 2 * c.rect.center().y(), 1e-9);
        EXPECT_DOUBLE_EQ(zoom().scale(), 1);
    }
}

TEST_F(KLArbreCentrageZoomTest, AfterInvalidationNothingIsAsked)
{
    zoom().invalidate();
    // Calls made before or during the invalidation do not count, only those caused by the three
    // requests that follow.
    host.clearCalls();
    zoom().scale_ZoomPlus();
    zoom().scale_ZoomToFit();
    zoom().scale_CenterRectInVueArbreCoords(QRectF(0, 0, 10, 10));
    EXPECT_TRUE(host.calls().isEmpty());
    EXPECT_TRUE(host.glides.isEmpty());
}

TEST(KLArbreImpressionPages, PagesRunRowByRowInCanvasCoordinates)
{
    KLArbreInfo infos;
    infos.setTypeArbre(KLArbre::kTypeAscendanceComplet);
    infos.setFacteurImpression(1);
    infos.setImpressionAvecRecouvrement(false);
    KLRecordingArbreHost host;
    KLArbre tree(nullptr, nullptr, infos);
    tree.setVueArbre(&host);
    host.frame = QRectF(15, 15, 1000, 1500);
    // Two pages across and three down divide the 1000 by 1500 frame into pages of 500 by 500.
    tree.impression()->setNbPagesImpression(QSize(2, 3));
    // Page numbers start at 1 and run across first. Page 6 is column 1 of row 2, counted from 0,
    // hence (500, 1000). The frame's own origin of 15 is not added.
    EXPECT_EQ(tree.impression()->pageRectForPrinterAtIndex(1), QRectF(0, 0, 500, 500));
    EXPECT_EQ(tree.impression()->pageRectForPrinterAtIndex(2), QRectF(500, 0, 500, 500));
    EXPECT_EQ(tree.impression()->pageRectForPrinterAtIndex(3), QRectF(0, 500, 500, 500));
    EXPECT_EQ(tree.impression()->pageRectForPrinterAtIndex(6), QRectF(500, 1000, 500, 500));
    // With overlap each page is 15 points larger and starts where it would.
    tree.infos().setImpressionAvecRecouvrement(true);
    EXPECT_EQ(tree.impression()->pageRectForPrinterAtIndex(4), QRectF(500, 500, 515, 515));
    // A print factor of 0 divides by nothing: there is no page to print.
    tree.infos().setFacteurImpression(0);
    tree.infos().setImpressionAvecRecouvrement(false);
    EXPECT_EQ(tree.impression()->pageRectForPrinterAtIndex(1), QRectF());
}

} // namespace
