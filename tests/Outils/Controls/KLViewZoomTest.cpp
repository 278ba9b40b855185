/*
 * Checks the zoom arithmetic of KLViewZoom and the state of the bar that shows PDF pages. A zoom
 * follows a fixed order: anchor a point at the current scale and scroll position, set the new
 * scale, then read the scroll origin. Anchoring has to come first, because the scale in force ties
 * the point to its place in the document. The bar's state is built from a page count and a page
 * index that starts at 0.
 */
#include "Outils/Controls/KLViewZoom.h"
#include "Outils/Controls/KLPdfPageBarState.h"

#include <gtest/gtest.h>

namespace
{

TEST(KLViewZoomTest, RequestedScalesStayWithinTheLimitsAndTheMinimumWinsWhenTheyCross)
{
    struct Case {
        double minimum, maximum, requested, expected;
    };
    // With crossed limits the result is what applying the maximum first and the minimum last
    // gives: a request for 5 is cut to 1, then raised to 2.
    const Case cases[] = {
        { 0.05, 10, 20, 10 },
        { 0.05, 10, 0.01, 0.05 },
        { 0.05, 10, 2.5, 2.5 },
        { 2, 1, 5, 2 },
        { 2, 1, 0.5, 2 },
        { 2, 1, 1.5, 2 },
    };
    for (const Case &c : cases) {
        KLViewZoom zoom;
        zoom.setMinimumScale(c.minimum);
        zoom.setMaximumScale(c.maximum);
        zoom.setDocumentSize(QSizeF(100, 100));
        EXPECT_DOUBLE_EQ(zoom.limited(c.requested), c.expected)
            << c.minimum << ".." << c.maximum << " asked " << c.requested;
        // A 100 x 100 document fits a view of requested * 100 points at exactly the requested
        // scale, so fitScale has to obey the same limits.
        EXPECT_DOUBLE_EQ(zoom.fitScale(QSizeF(c.requested * 100, c.requested * 100)), c.expected)
            << "fit of a 100 x 100 document";
    }
}

TEST(KLViewZoomTest, TheDocumentPointUnderTheMouseStaysUnderItAfterTheScaleChanges)
{
    KLViewZoom zoom;
    zoom.setDocumentSize(QSizeF(1000, 800));
    zoom.setScale(1.5);
    const QPointF scroll(120, 90);
    const QPointF mouse(300, 250); // in the view
    // The mouse position is in scaled coordinates that include the scroll, so dividing by the
    // scale gives the document point. The mouse is at (180, 160) in the visible area, and at scale
    // 3 the origin must become (420, 340) to keep it there.
    const QPointF documentPoint = mouse / 1.5;

    zoom.anchorAt(mouse, scroll);
    zoom.setScale(3);
    const QPointF newScroll = zoom.scrollOrigin();
    // Where the document point now lies, seen from the visible area.
    EXPECT_NEAR(documentPoint.x() * 3 - newScroll.x(), mouse.x() - scroll.x(), 1e-9);
    EXPECT_NEAR(documentPoint.y() * 3 - newScroll.y(), mouse.y() - scroll.y(), 1e-9);
}

TEST(KLViewZoomTest, ZoomingAtTheCentreKeepsTheCentrePoint)
{
    KLViewZoom zoom;
    zoom.setDocumentSize(QSizeF(1000, 800));
    zoom.setScale(2);
    const QRectF visible(100, 50, 400, 300);
    const QPointF centreInDocument = visible.center() / 2;
    zoom.anchorAtCentre(visible);
    zoom.setScale(0.5);
    const QPointF origin = zoom.scrollOrigin();
    // 200 and 150 are half the visible size. The centre (300, 200) at scale 2 is (150, 100) in the
    // document and (75, 50) at scale 0.5, so the expected origin is (-125, -100), below zero.
    EXPECT_NEAR(origin.x() + 200, centreInDocument.x() * 0.5, 1e-9);
    EXPECT_NEAR(origin.y() + 150, centreInDocument.y() * 0.5, 1e-9);
}

TEST(KLViewZoomTest, AResizedVisibleAreaKeepsItsCentrePointInTheMiddle)
{
    KLViewZoom zoom;
    zoom.setDocumentSize(QSizeF(1000, 800));
    zoom.setScale(2);
    const QRectF before(100, 50, 400, 300);
    // The scale does not change here: the centre (300, 200) stays, and the smaller area starts at
    // (200, 150).
    zoom.anchorAtCentreOfResized(before, QSizeF(200, 100));
    const QPointF origin = zoom.scrollOrigin();
    EXPECT_EQ(QRectF(origin, QSizeF(200, 100)).center(), before.center());
}

TEST(KLViewZoomTest, ASmallDocumentIsCentredInAFrameOfTheContentSize)
{
    KLViewZoom zoom;
    zoom.setDocumentSize(QSizeF(100, 50));
    zoom.setScale(2);
    const QSizeF content(400, 300);
    EXPECT_EQ(zoom.frameSize(content), content);
    const QRectF drawn = zoom.documentRect(zoom.frameSize(content));
    EXPECT_EQ(drawn, QRectF(100, 100, 200, 100));
    // A large one sets the frame.
    zoom.setScale(5);
    // At scale 5 the document is 500 x 250. Width and height are decided separately, so the height
    // stays that of the content.
    EXPECT_EQ(zoom.frameSize(content), QSizeF(500, 300));
}

TEST(KLViewZoomTest, StepsAndTheWheel)
{
    KLViewZoom zoom;
    zoom.setScale(1.25);
    // A step in followed by a step out does not return to the start: 1.25 becomes 1.2.
    EXPECT_DOUBLE_EQ(zoom.scale() * KLViewZoom::kStepIn * KLViewZoom::kStepOut, 1.25 * 0.96);
    EXPECT_DOUBLE_EQ(zoom.wheelScale(10), 1.25 * 1.06);
    EXPECT_DOUBLE_EQ(zoom.wheelScale(-10), 1.25 * 0.94);
}

TEST(KLPdfPageBarStateTest, TheBarShowsForSeveralPagesWithTheArrowsOfThePage)
{
    EXPECT_FALSE(KLPdfPageBarState(1, 0).shown());
    EXPECT_FALSE(KLPdfPageBarState(0, 0).shown());

    const KLPdfPageBarState first(3, 0);
    EXPECT_TRUE(first.shown());
    EXPECT_FALSE(first.previousEnabled());
    EXPECT_TRUE(first.nextEnabled());
    EXPECT_EQ(first.fieldText(), QStringLiteral("1"));
    EXPECT_EQ(first.countText(), QStringLiteral("/ 3"));

    const KLPdfPageBarState last(3, 2);
    EXPECT_TRUE(last.previousEnabled());
    EXPECT_FALSE(last.nextEnabled());
    EXPECT_EQ(last.fieldText(), QStringLiteral("3"));
}

TEST(KLPdfPageBarStateTest, ATypedPageGoesOnlyToPagesOneToTheCount)
{
    const KLPdfPageBarState state(3, 1);
    // Typed numbers start at 1 and results at 0, so "3" gives 2. Spaces around a number are
    // accepted, and one too large for an int is refused like a word.
    const struct {
        const char *typed;
        std::optional<int> page;
    } cases[] = {
        { "1", 0 },
        { "3", 2 },
        { " 2 ", 1 },
        { "0", std::nullopt },
        { "4", std::nullopt },
        { "-1", std::nullopt },
        { "", std::nullopt },
        { "deux", std::nullopt },
        { "99999999999999999999", std::nullopt },
    };
    for (const auto &c : cases)
        EXPECT_EQ(state.pageForTypedNumber(QString::fromUtf8(c.typed)), c.page) << c.typed;
}

} // namespace
