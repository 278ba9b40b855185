#include "Arbres/Cases/KLArbreCaseView.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <QTransform>

#include <cmath>
#include <limits>
#include <memory>

namespace
{

using Look = KLArbreCaseApparence;

// A box of the frame whose look has the border and rotation given.
struct Box {
    explicit Box(
        const QRectF &frame, int border = Look::kTypeBordureAucune, double width = 0, double angle = 0)
        : view(frame)
    {
        auto look = std::make_shared<Look>();
        look->setTypeBordure(border);
        look->setLargeurBordure(width);
        look->setLargeurCadre(width);
        look->setRotationAngle(angle);
        view.setApparence(look);
        view.setFrameCenterRotation(angle);
    }
    KLArbreCaseView view;
};

void expectNear(const QPointF &actual, const QPointF &expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << "x";
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << "y";
}

// A tree of the given options with a recording host.
struct Tree {
    explicit Tree(const KLArbreInfo &infos)
        : tree(nullptr, &host, infos)
    {
    }
    KLRecordingArbreHost host;
    KLArbre tree;
};

KLArbreInfo optionsOf(int typeArbre, int orientation)
{
    KLArbreInfo infos;
    infos.setTypeArbre(typeArbre);
    infos.setOrientation(orientation);
    return infos;
}

// The point of the box's own axes (right along its width, down along its
// height) turned with the box about its centre.
QPointF turnedAbout(const QPointF &centre, double a, double b, double degrees)
{
    QTransform turn;
    turn.rotate(degrees);
    return centre + turn.map(QPointF(a, b));
}

TEST(KLArbreCaseViewRotation, AnUprightBoxAttachesItsLinksInsideItsBorder)
{
    const QRectF frame(40, 100, 150, 60);
    struct Case {
        int cote;
        QPointF plain;
    };
    // No border: 14 points in.
    for (const Case &c : { Case { 1, { 115, 114 } }, Case { 2, { 176, 130 } }, Case { 3, { 115, 146 } },
             Case { 4, { 54, 126 } }, Case { 5, { 176, 126 } }, Case { 6, { 54, 114 } },
             Case { 7, { 54, 146 } }, Case { 0, { 54, 130 } }, Case { 9, { 54, 130 } },
             Case { -1, { 54, 130 } } }) {
        Box box(frame);
        SCOPED_TRACE(c.cote);
        expectNear(box.view.pointAttache(c.cote, true), c.plain);
        expectNear(box.view.pointAttache(c.cote, false), c.plain);
    }
    // A line border of 2 and a vector frame of 5 take their width off the 14.
    expectNear(Box(frame, Look::kTypeBordureLigne, 2).view.pointAttache(3, true), QPointF(115, 148));
    expectNear(Box(frame, Look::kTypeBordureCadre, 5).view.pointAttache(1, true), QPointF(115, 109));
    // A box without a look counts as having no border.
    KLArbreCaseView bare(frame);
    expectNear(bare.pointAttache(2, false), QPointF(176, 130));
}

TEST(KLArbreCaseViewRotation, TurnedBoxesTurnTheirAttachPoints)
{
    const QRectF frame(40, 100, 150, 60);
    const QPointF centre = frame.center();
    const double m = 14;
    const double w = frame.width();
    const double h = frame.height();

    // A quarter turn with the sides following it: the bottom middle is the
    // middle of the side that now faces down, half the width below the centre.
    Box quarter(frame, Look::kTypeBordureAucune, 0, 90);
    expectNear(quarter.view.pointAttache(3, true), centre + QPointF(0, w / 2 - m));
    expectNear(quarter.view.pointAttache(1, true), centre + QPointF(0, -(w / 2 - m)));
    // Without following, the top middle turns with the box: it now lies to
    // the right of the centre on the y-down canvas.
    expectNear(quarter.view.pointAttache(1, false), turnedAbout(centre, 0, -(h / 2 - m), 90));
    EXPECT_GT(quarter.view.pointAttache(1, false).x(), centre.x());
    // The right middle always turns with the box; the corners answer the
    // turned top-right corner.
    expectNear(quarter.view.pointAttache(2, true), turnedAbout(centre, w / 2 - m, 0, 90));
    expectNear(quarter.view.pointAttache(6, true), turnedAbout(centre, w / 2 - m, -(h / 2 - m), 90));
    expectNear(quarter.view.pointAttache(7, false), quarter.view.pointAttache(6, false));
    // Code 0 and unknown codes: the left middle turned with the box.
    expectNear(quarter.view.pointAttache(0, true), turnedAbout(centre, -(w / 2 - m), 0, 90));
    expectNear(quarter.view.pointAttache(12, false), quarter.view.pointAttache(0, true));

    // At 45 degrees exactly, neither reduced nor swapped.
    Box eighth(frame, Look::kTypeBordureAucune, 0, 45);
    expectNear(eighth.view.pointAttache(1, true), turnedAbout(centre, 0, -(h / 2 - m), 45));
    // Upside down, the bottom middle following the turn is again below.
    Box half(frame, Look::kTypeBordureAucune, 0, 180);
    expectNear(half.view.pointAttache(3, true), centre + QPointF(0, h / 2 - m));
    // A turn of −90 is one of 270.
    Box minus(frame, Look::kTypeBordureAucune, 0, -90);
    Box threeQuarters(frame, Look::kTypeBordureAucune, 0, 270);
    for (int cote = 0; cote < 8; ++cote)
        expectNear(minus.view.pointAttache(cote, true), threeQuarters.view.pointAttache(cote, true));
}

TEST(KLArbreCaseViewRotation, AttachPointsTendToTheUprightOnesAsTheAngleVanishes)
{
    const QRectF frame(40, 100, 150, 60);
    Box upright(frame);
    Box almost(frame, Look::kTypeBordureAucune, 0, 1e-7);
    for (int cote = 1; cote <= 5; ++cote) {
        for (bool autoRotate : { true, false }) {
            const QPointF a = upright.view.pointAttache(cote, autoRotate);
            const QPointF b = almost.view.pointAttache(cote, autoRotate);
            EXPECT_NEAR(a.x(), b.x(), 1e-4) << cote;
            EXPECT_NEAR(a.y(), b.y(), 1e-4) << cote;
        }
    }
}

TEST(KLArbreCaseViewRotation, TurnedBoxesWidenTheRowsTheyStandIn)
{
    KLArbreCaseView box(QRectF(0, 0, 150, 60));
    box.setTempFrame(QRectF(10, 20, 150, 60));
    box.calculeCoordsAvecRotation();
    EXPECT_EQ(box.hauteurCaseAvecRotation(), 60);
    EXPECT_EQ(box.offsetLargeurAvecRotation(), 0);
    EXPECT_EQ(box.offsetHauteurAvecRotation(), 0);

    box.setFrameCenterRotation(90);
    box.calculeCoordsAvecRotation();
    EXPECT_NEAR(box.hauteurCaseAvecRotation(), 150, 1e-9);
    EXPECT_NEAR(box.offsetLargeurAvecRotation(), -90, 1e-9);
    EXPECT_NEAR(box.offsetHauteurAvecRotation(), 90, 1e-9);
    EXPECT_NEAR(box.tempMinXIfRotated(), 55, 1e-9);
    EXPECT_NEAR(box.tempMaxXIfRotated(), 115, 1e-9);

    // The user's relative size adds to the right edge: 10 + 100 + 5.
    KLArbreCaseView sized(QRectF(10, 0, 100, 40));
    sized.setTempFrame(QRectF(10, 0, 100, 40));
    sized.setTailleRelative(5);
    sized.calculeCoordsAvecRotation();
    EXPECT_EQ(sized.tempMaxXAvecRotationEtTailleRelative(), 115);

    // Any angle: the rectangle that encloses the turned box.
    for (double angle : { 30.0, 120.0, 200.0, 300.0, -60.0, 400.0 }) {
        box.setFrameCenterRotation(angle);
        box.calculeCoordsAvecRotation();
        QTransform turn;
        turn.rotate(angle);
        const QRectF enclosing = turn.mapRect(QRectF(0, 0, 150, 60));
        EXPECT_NEAR(box.hauteurCaseAvecRotation(), enclosing.height(), 1e-9) << angle;
        EXPECT_NEAR(box.offsetLargeurAvecRotation(), enclosing.width() - 150, 1e-9) << angle;
        EXPECT_NEAR(box.offsetHauteurAvecRotation(), enclosing.height() - 60, 1e-9) << angle;
    }

    // An upright box in a horizontal tree spans its width along the rows.
    Tree horizontal(optionsOf(0, 2));
    box.setArbre(&horizontal.tree);
    box.setFrameCenterRotation(0);
    box.calculeCoordsAvecRotation();
    EXPECT_EQ(box.hauteurCaseAvecRotation(), 150);
    box.setArbre(nullptr);

    // A rotation that is not a number counts as none.
    box.setFrameCenterRotation(std::nan(""));
    box.calculeCoordsAvecRotation();
    EXPECT_EQ(box.hauteurCaseAvecRotation(), 60);
    EXPECT_EQ(box.offsetLargeurAvecRotation(), 0);
}

TEST(KLArbreCaseViewRotation, TheDrawnBoxIsEnclosedAndHasItsTopAndBottom)
{
    const QRectF frame(40, 100, 150, 60);
    KLArbreCaseView box(frame);
    EXPECT_EQ(box.realRectWithRotation(), frame);
    EXPECT_EQ(box.minYIfRotated(), 100);
    EXPECT_EQ(box.maxYIfRotated(), 160);

    for (double angle : { 270.0, 90.0, 180.0, 30.0, 300.0 }) {
        SCOPED_TRACE(angle);
        box.setFrameCenterRotation(angle);
        box.calculeCoordsAvecRotation();
        // Every corner of the turned box lies in the rectangle, and it
        // touches the outline on every side.
        QTransform turn;
        turn.translate(frame.center().x(), frame.center().y());
        turn.rotate(angle);
        turn.translate(-frame.center().x(), -frame.center().y());
        const QRectF expected = turn.mapRect(frame);
        const QRectF drawn = box.realRectWithRotation();
        EXPECT_NEAR(drawn.left(), expected.left(), 1e-9);
        EXPECT_NEAR(drawn.top(), expected.top(), 1e-9);
        EXPECT_NEAR(drawn.right(), expected.right(), 1e-9);
        EXPECT_NEAR(drawn.bottom(), expected.bottom(), 1e-9);
        EXPECT_NEAR(box.minYIfRotated(), expected.top(), 1e-9);
        EXPECT_NEAR(box.maxYIfRotated(), expected.bottom(), 1e-9);
    }
    // At 270 the box stands as high as it was wide, about the same centre.
    box.setFrameCenterRotation(270);
    const QRectF standing = box.realRectWithRotation();
    EXPECT_NEAR(standing.width(), 60, 1e-9);
    EXPECT_NEAR(standing.height(), 150, 1e-9);
    EXPECT_NEAR(standing.center().x(), frame.center().x(), 1e-9);
    EXPECT_NEAR(standing.center().y(), frame.center().y(), 1e-9);
    // Upside down, the top is half the height above the centre.
    box.setFrameCenterRotation(180);
    EXPECT_NEAR(box.minYIfRotated(), frame.center().y() - 30, 1e-9);

    // Template trees keep 12 points round their boxes.
    Tree graphique(optionsOf(15, 0));
    box.setArbre(&graphique.tree);
    box.setFrameCenterRotation(270);
    const QRectF inset = box.realRectWithRotation();
    EXPECT_NEAR(inset.width(), 60 - 24, 1e-9);
    EXPECT_NEAR(inset.height(), 150 - 24, 1e-9);
    EXPECT_NEAR(inset.top(), standing.top() + 12, 1e-9);
    box.setFrameCenterRotation(0);
    EXPECT_EQ(box.realRectWithRotation(), frame.adjusted(12, 12, -12, -12));
    box.setArbre(nullptr);
}

// Once the tree has placed a turned box, its frame encloses the turned box
// and its full-size frame keeps the upright one: links still meet the box as
// drawn, and its top, bottom and enclosing rectangle stay those of the box.
TEST(KLArbreCaseViewRotation, ABoxPlacedTurnedKeepsTheGeometryOfTheBoxAsDrawn)
{
    const QRectF upright(40, 100, 150, 60);
    for (double angle : { 30.0, 330.0, 100.0, 200.0 }) {
        SCOPED_TRACE(angle);
        Box reference(upright, Look::kTypeBordureLigne, 1, angle);
        Box placed(upright, Look::kTypeBordureLigne, 1, angle);
        QTransform turn;
        turn.translate(upright.center().x(), upright.center().y());
        turn.rotate(angle);
        turn.translate(-upright.center().x(), -upright.center().y());
        placed.view.setFrame100perCent(upright);
        placed.view.setFrame(turn.mapRect(upright));
        for (int cote = 1; cote < 8; ++cote) {
            SCOPED_TRACE(cote);
            expectNear(placed.view.pointAttache(cote, true), reference.view.pointAttache(cote, true));
            expectNear(placed.view.pointAttache(cote, false), reference.view.pointAttache(cote, false));
        }
        // Short of a quarter turn, the bottom middle lies inside the box as
        // drawn, 13 points in from its turned bottom edge.
        if (angle != 100) {
            const QPointF bas = turn.inverted().map(placed.view.pointAttache(3, false));
            EXPECT_NEAR(bas.x(), upright.center().x(), 1e-9);
            EXPECT_NEAR(bas.y(), upright.bottom() - 13, 1e-9);
        }
        EXPECT_NEAR(placed.view.minYIfRotated(), turn.mapRect(upright).top(), 1e-9);
        EXPECT_NEAR(placed.view.maxYIfRotated(), turn.mapRect(upright).bottom(), 1e-9);
        const QRectF drawn = placed.view.realRectWithRotation();
        EXPECT_NEAR(drawn.top(), turn.mapRect(upright).top(), 1e-9);
        EXPECT_NEAR(drawn.width(), turn.mapRect(upright).width(), 1e-9);
    }
}

TEST(KLArbreCaseViewRotation, ATurnedBoxStandsUprightOnTheCentreOfItsFrame)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *name;
        QRectF frame;
        QRectF frame100;
        double rotation;
        QRectF droit;
    };
    const Case cases[] = {
        // The enclosing rectangle of a box of 118 by 57 turned by 30 degrees.
        { "turned", { 100, 200, 130, 108 }, { 106, 225.5, 118, 57 }, 30, { 106, 225.5, 118, 57 } },
        // Moved by the user since: the centre follows the frame.
        { "moved", { 0, 0, 130, 108 }, { 106, 225.5, 118, 57 }, -30, { 6, 25.5, 118, 57 } },
        // Turned in the theme but not laid out again: its frame is upright.
        { "laid out", { 10, 20, 118, 57 }, { 10, 20, 118, 57 }, 30, { 10, 20, 118, 57 } },
        { "upright", { 10, 20, 150, 60 }, { 0, 0, 118, 57 }, 0, { 10, 20, 150, 60 } },
        { "no full size", { 10, 20, 150, 60 }, {}, 30, { 10, 20, 150, 60 } },
        { "not a number", { 10, 20, 150, 60 }, { 0, 0, 118, 57 }, nan, { 10, 20, 150, 60 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KLArbreCaseView::rectangleDroit(c.frame, c.frame100, c.rotation), c.droit);
    }
}

} // namespace
