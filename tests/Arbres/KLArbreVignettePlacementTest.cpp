// Where the box preview draws its picture: fitted whole into the view's
// bounds less one point, keeping its proportions, centred; nothing for a
// picture without area or a view without room.

#include "Arbres/KLArbreVignettePlacement.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

using P = KLArbreVignettePlacement;

TEST(KLArbreVignettePlacementTest, ThePictureFitsTheInsetBoundsCentredWhateverItsScale)
{
    struct Case {
        const char *name;
        QSizeF bounds;
        QSizeF image;
        QRectF drawn;
    };
    const Case cases[] = {
        // Wider than the view: the width decides, centred vertically.
        { "wide", { 152, 102 }, { 300, 100 }, { 1, 26, 150, 50 } },
        // Taller: the height decides, centred horizontally.
        { "tall", { 152, 102 }, { 50, 200 }, { 63.5, 1, 25, 100 } },
        // Smaller than the view: enlarged until one side fills it.
        { "small", { 202, 102 }, { 20, 10 }, { 1, 1, 200, 100 } },
        { "enlarged", { 102, 202 }, { 10, 10 }, { 1, 51, 100, 100 } },
        // Exactly the inset size: drawn as it is.
        { "exact", { 152, 102 }, { 150, 100 }, { 1, 1, 150, 100 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(P::rectangle(c.bounds, c.image), c.drawn);
        EXPECT_DOUBLE_EQ(P::echelle(c.bounds, c.image), c.drawn.width() / c.image.width());
    }
}

TEST(KLArbreVignettePlacementTest, NothingIsDrawnWithoutAPictureOrWithoutRoom)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::pair<QSizeF, QSizeF> cases[] = {
        { { 152, 102 }, { 0, 100 } },
        { { 152, 102 }, { 300, 0 } },
        { { 152, 102 }, { -300, 100 } },
        { { 152, 102 }, { nan, 100 } },
        { { 2, 102 }, { 300, 100 } },
        { { 152, 1 }, { 300, 100 } },
        { { 0, 0 }, { 300, 100 } },
    };
    for (const auto &[bounds, image] : cases) {
        SCOPED_TRACE(testing::Message()
            << bounds.width() << "x" << bounds.height() << " " << image.width() << "x" << image.height());
        EXPECT_EQ(P::echelle(bounds, image), 0);
        EXPECT_TRUE(P::rectangle(bounds, image).isEmpty());
    }
}

} // namespace
