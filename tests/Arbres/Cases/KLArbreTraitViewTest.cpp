#include "Arbres/Cases/KLArbreTraitView.h"
#include "support/KLGoldenImage.h"
#include "support/KLRecordingPaintDevice.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Outils/Categories/KLKeyedArchive.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <ostream>

// Points in failure messages.
static void PrintTo(const QPointF &point, std::ostream *os)
{
    *os << "(" << point.x() << ", " << point.y() << ")";
}

namespace
{

const QString kGoldenDir = QStringLiteral(KINLOOM_TEST_DATA_DIR "/Arbres/Cases/data/");

QList<KLRecordingPaintDevice::Stroke> strokesOf(const KLArbreTraitView &trait)
{
    KLRecordingPaintDevice device;
    {
        QPainter painter(&device);
        const_cast<KLArbreTraitView &>(trait).drawRect(painter, QRectF());
    }
    return device.strokes();
}

// A chart of the orientation and type, without canvas.
std::unique_ptr<KLArbre> chartOf(int orientation, int type = 0)
{
    KLArbreInfo infos;
    infos.setTypeArbre(type);
    infos.setOrientation(orientation);
    return std::make_unique<KLArbre>(nullptr, nullptr, infos);
}

// A laid-out box without border (its attach points 14 points inside its
// frame), turned by the rotation in degrees.
std::unique_ptr<KLArbreCaseIndividuView> boxAt(const QRectF &frame, KLArbre *chart, double rotation = 0)
{
    auto box = std::make_unique<KLArbreCaseIndividuView>(frame, chart);
    auto look = std::make_shared<KLArbreCaseApparence>();
    look->setTypeBordure(KLArbreCaseApparence::kTypeBordureAucune);
    look->setRotationAngle(rotation);
    box->setApparence(look);
    box->setTempFrame(frame);
    box->setFrameCenterRotation(rotation);
    box->calculeCoordsAvecRotation();
    return box;
}

// A link of the chart from the owner to the destination, with its frame.
std::unique_ptr<KLArbreTraitView> linkOf(KLArbre *chart, KLArbreCaseView *owner, KLArbreCaseView *destination)
{
    auto link = std::make_unique<KLArbreTraitView>(QRectF(), chart);
    link->setCaseProprietaire(owner);
    link->setCaseDestination(destination);
    link->needsUpdateRect();
    return link;
}

void expectNear(const QPointF &actual, const QPointF &expected, const char *what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 0.01) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 0.01) << what;
}

} // namespace

TEST(KLArbreTraitViewTest, ANewLinkHasItsDefaultsAndACopyKeepsTheLookNotTheBoxes)
{
    auto chart = chartOf(0);
    KLArbreTraitView link(QRectF(1, 2, 3, 4), chart.get());
    EXPECT_FALSE(link.selectable());
    EXPECT_EQ(link.arbre(), chart.get());
    EXPECT_EQ(link.frame(), QRectF(1, 2, 3, 4));
    EXPECT_EQ(link.epaisseur(), 1);
    EXPECT_EQ(link.couleur(), QColor(Qt::black));
    EXPECT_EQ(link.typeTrait(), 0);
    EXPECT_EQ(link.styleTrait(), 0);
    EXPECT_EQ(link.positionParent(), 0);
    EXPECT_EQ(link.caseConjoint(), nullptr);

    auto child = boxAt(QRectF(0, 100, 120, 60), chart.get());
    auto father = boxAt(QRectF(0, 0, 120, 60), chart.get());
    link.setCaseProprietaire(child.get());
    link.setCaseDestination(father.get());
    link.setCaseConjoint(father.get());
    link.setSexeCaseDestination('m');
    link.setPositionParent(2);
    link.setEpaisseur(3);
    link.setCouleur(Qt::red);
    link.setTypeTrait(2);
    link.setStyleTrait(4);
    link.setTraitPere(false);

    const auto copy = link.copy();
    EXPECT_EQ(copy->arbre(), chart.get());
    EXPECT_EQ(copy->frame(), link.frame());
    EXPECT_EQ(copy->positionParent(), 2);
    EXPECT_EQ(copy->epaisseur(), 3);
    EXPECT_EQ(copy->couleur(), QColor(Qt::red));
    EXPECT_EQ(copy->typeTrait(), 2);
    EXPECT_EQ(copy->styleTrait(), 4);
    EXPECT_FALSE(copy->traitPere());
    EXPECT_FALSE(copy->selectable());
    EXPECT_EQ(copy->caseProprietaire(), nullptr);
    EXPECT_EQ(copy->caseDestination(), nullptr);
    EXPECT_EQ(copy->caseConjoint(), nullptr);
    EXPECT_EQ(copy->sexeCaseDestination(), 0);

    // Taking another link's look changes the four look fields only.
    KLArbreTraitView other;
    other.setEpaisseur(0.5);
    other.setCouleur(Qt::blue);
    other.setTypeTrait(1);
    other.setStyleTrait(3);
    copy->changeTraitWithTrait(other);
    EXPECT_EQ(copy->epaisseur(), 0.5);
    EXPECT_EQ(copy->couleur(), QColor(Qt::blue));
    EXPECT_EQ(copy->typeTrait(), 1);
    EXPECT_EQ(copy->styleTrait(), 3);
    EXPECT_EQ(copy->positionParent(), 2);
    EXPECT_FALSE(copy->traitPere());

    // Invalidation cuts every reference; the boxes are untouched.
    link.invalidate();
    EXPECT_EQ(link.caseProprietaire(), nullptr);
    EXPECT_EQ(link.caseDestination(), nullptr);
    EXPECT_EQ(link.caseConjoint(), nullptr);
    EXPECT_EQ(link.arbre(), nullptr);
    EXPECT_EQ(father->frame(), QRectF(0, 0, 120, 60));
    EXPECT_TRUE(strokesOf(link).isEmpty());
}

TEST(KLArbreTraitViewTest, TheArchiveHoldsTheLookAtSinglePrecision)
{
    KLArbreTraitView link(QRectF(10, 10, 50, 50));
    link.setTypeTrait(1);
    link.setStyleTrait(3);
    link.setCouleur(QColor(10, 20, 30));
    link.setEpaisseur(0.1);
    link.setPositionParent(1);
    link.setSelected(true);

    KLKeyedArchive archive;
    link.encodeWithCoder(archive);
    EXPECT_EQ(archive.className(), QStringLiteral("KLArbreTraitView"));
    QStringList keys = archive.keys();
    keys.sort();
    EXPECT_EQ(keys,
        (QStringList { QStringLiteral("KLArchiver_Arbre_TraitCouleur"),
            QStringLiteral("KLArchiver_Arbre_TraitEpaisseur"), QStringLiteral("KLArchiver_Arbre_TraitStyle"),
            QStringLiteral("KLArchiver_Arbre_TraitType") }));

    // Through the archive's text, as a tree file keeps it.
    KLKeyedArchive root;
    root.encodeObject(QStringLiteral("root"), archive);
    const auto xml = root.toXml();
    ASSERT_TRUE(xml.ok());
    const auto read = KLKeyedArchive::fromXml(xml.value(), { KLArbreTraitView::kClassName });
    ASSERT_TRUE(read.ok());
    const auto object = read.value().decodeObject(QStringLiteral("root"), { KLArbreTraitView::kClassName });
    ASSERT_TRUE(object);
    KLArbreTraitView back;
    back.initWithCoder(*object);
    EXPECT_EQ(back.typeTrait(), 1);
    EXPECT_EQ(back.styleTrait(), 3);
    EXPECT_EQ(back.couleur(), QColor(10, 20, 30));
    EXPECT_EQ(back.epaisseur(), double(0.1F));
    EXPECT_NE(back.epaisseur(), 0.1);
    EXPECT_EQ(back.positionParent(), 0);

    // Missing keys give zeros and no colour.
    KLArbreTraitView empty;
    empty.initWithCoder(KLKeyedArchive());
    EXPECT_EQ(empty.typeTrait(), 0);
    EXPECT_EQ(empty.styleTrait(), 0);
    EXPECT_EQ(empty.epaisseur(), 0);
    EXPECT_FALSE(empty.couleur().isValid());
}

TEST(KLArbreTraitViewTest, PositionAndFrameFollowTheOrientation)
{
    struct Case {
        int orientation;
        QRectF owner, destination;
        int position;
        QRectF frame;
    };
    const Case cases[] = {
        // Vertical: centres compared across, the frame from the parent's top
        // to the child's bottom.
        { 0, { 150, 100, 100, 50 }, { 0, 0, 100, 50 }, 0, { 0, 0, 250, 150 } },
        { 0, { 0, 100, 100, 50 }, { 150, 0, 100, 50 }, 1, { 0, 0, 250, 150 } },
        { 0, { 20, 100, 60, 50 }, { 0, 0, 100, 50 }, 2, { 0, 0, 100, 150 } },
        // Parents to the right, then to the left: centres compared up and down.
        { 1, { 0, 100, 100, 50 }, { 200, 0, 100, 50 }, 0, { 0, 0, 300, 150 } },
        { 1, { 0, 0, 100, 50 }, { 200, 100, 100, 50 }, 1, { 0, 0, 300, 150 } },
        { 2, { 200, 0, 100, 50 }, { 0, 100, 100, 50 }, 1, { 0, 0, 300, 150 } },
        { 2, { 200, 40, 100, 50 }, { 0, 20, 100, 90 }, 2, { 0, 20, 300, 90 } },
        // No link geometry: an empty frame, the centres compared across.
        { 3, { 0, 0, 100, 50 }, { 150, 100, 100, 50 }, 1, {} },
    };
    for (const Case &c : cases) {
        auto chart = chartOf(c.orientation);
        auto owner = boxAt(c.owner, chart.get());
        auto destination = boxAt(c.destination, chart.get());
        auto link = linkOf(chart.get(), owner.get(), destination.get());
        EXPECT_EQ(link->positionParent(), c.position) << c.orientation;
        EXPECT_EQ(link->frame(), c.frame) << c.orientation;
    }

    // A missing box counts as an empty rectangle at the origin.
    auto chart = chartOf(0);
    auto owner = boxAt(QRectF(150, 100, 100, 50), chart.get());
    auto link = linkOf(chart.get(), owner.get(), nullptr);
    EXPECT_EQ(link->frame(), QRectF(0, 0, 250, 150));
    EXPECT_EQ(link->positionParent(), 0);
    EXPECT_FALSE(link->linkPoints());
    EXPECT_TRUE(strokesOf(*link).isEmpty());
}

TEST(KLArbreTraitViewTest, AlignedBoxesJoinBottomToTopThroughTheMiddle)
{
    auto chart = chartOf(0);
    auto father = boxAt(QRectF(0, 0, 120, 60), chart.get());
    auto child = boxAt(QRectF(0, 200, 120, 60), chart.get());
    auto link = linkOf(chart.get(), child.get(), father.get());
    ASSERT_EQ(link->positionParent(), 2);
    const auto points = link->linkPoints();
    ASSERT_TRUE(points);
    EXPECT_FALSE(points->horizontal);
    EXPECT_EQ(points->debut, QPointF(60, 46));
    EXPECT_EQ(points->fin, QPointF(60, 214));
    EXPECT_EQ(points->centre, QPointF(60, 130));

    // One straight vertical stroke from the parent to the child; rounded, the
    // middle leg of length 0 leaves no room for corners.
    const auto strokes = strokesOf(*link);
    ASSERT_EQ(strokes.size(), 1);
    EXPECT_EQ(strokes[0].path.boundingRect(), QRectF(60, 46, 0, 168));
    link->setTypeTrait(1);
    const QList<QPolygonF> pieces = link->linkPath(60, 46, 60, 214, 60, 130, false).toSubpathPolygons();
    ASSERT_FALSE(pieces.isEmpty());
    EXPECT_EQ(pieces.first().last(), QPointF(60, 130));
}

TEST(KLArbreTraitViewTest, NearnessOfTheBoxesFollowsTheZoom)
{
    // The child's top lies 15 points under the parent's bottom.
    struct Case {
        double zoom;
        double ownerX;
        bool close;
    };
    const Case cases[] = {
        { 2, 150, true }, // threshold 20
        { 2, -150, true },
        { 1, 150, false }, // threshold 10
        { 0.5, 150, false }, // threshold 5
        { 0.5, -150, false },
    };
    for (const Case &c : cases) {
        auto chart = chartOf(0);
        chart->centrageZoom()->setZoomFactor(c.zoom);
        auto father = boxAt(QRectF(0, 0, 120, 60), chart.get());
        auto child = boxAt(QRectF(c.ownerX, 75, 120, 60), chart.get());
        auto link = linkOf(chart.get(), child.get(), father.get());
        const auto points = link->linkPoints();
        ASSERT_TRUE(points);
        EXPECT_EQ(points->debut, QPointF(60, 46)) << c.zoom;
        if (c.close) {
            // Into the child's side that faces the parent, 20 points above
            // its bottom margin.
            const double x = c.ownerX > 0 ? c.ownerX + 14 : c.ownerX + 120 - 14;
            EXPECT_EQ(points->fin, QPointF(x, 75 + 60 - 14 - 20)) << c.zoom << " " << c.ownerX;
            EXPECT_EQ(points->centre, points->fin);
        } else {
            EXPECT_EQ(points->fin, QPointF(c.ownerX + 60, 75 + 14)) << c.zoom << " " << c.ownerX;
            EXPECT_EQ(points->centre, QPointF(c.ownerX + 60, 75 + 14 - 15));
        }
    }
}

TEST(KLArbreTraitViewTest, RotatedChildrenChooseTheirAttachPoint)
{
    // The child's frame (0, 200, 120, 60) turned about its centre, and its
    // turned attach points: the top-right corner (code 7), the right side (2)
    // and the top side (1).
    struct Case {
        int type;
        double rotation;
        QRectF parent;
        QPointF fin;
        bool turnsAbove;
    };
    const QPointF corner330(91.8372, 193.1436), right330(99.8372, 207.0);
    const QPointF corner300(69.1436, 182.1628), right300(83.0, 190.1628), top300(46.1436, 222.0);
    const Case cases[] = {
        // Left of a parent whose bottom lies to the right of the child's right
        // side: into the right side.
        { 0, 330, { 200, 0, 120, 60 }, right330, false },
        // Left of a parent further left: to the turned corner, from above.
        { 0, 330, { -10, -200, 200, 60 }, corner330, true },
        // Grouped descendance, right of the parent: by the angle alone, the
        // turn still 15 points above.
        { 17, 300, { -200, -200, 120, 60 }, corner300, true },
        // The same child in another tree: the top side that faces up once
        // the box is turned (here where the turned right side is).
        { 0, 300, { -200, -200, 120, 60 }, right300, true },
        { 17, 280, { -200, -200, 120, 60 }, QPointF(), true },
        { 17, 355, { -200, -200, 120, 60 }, QPointF(), true },
        { 17, 200, { -200, -200, 120, 60 }, QPointF(), true },
        // A turn written below 0 is the same turn.
        { 17, -60, { -200, -200, 120, 60 }, corner300, true },
    };
    for (const Case &c : cases) {
        auto chart = chartOf(0, c.type);
        auto parent = boxAt(c.parent, chart.get());
        auto child = boxAt(QRectF(0, 200, 120, 60), chart.get(), c.rotation);
        auto link = linkOf(chart.get(), child.get(), parent.get());
        const auto points = link->linkPoints();
        ASSERT_TRUE(points);
        QPointF fin = c.fin;
        if (fin.isNull()) {
            const int code = c.rotation > 350 ? 1 : c.rotation >= 280 ? 7 : 2;
            fin = child->pointAttache(code, false);
        }
        expectNear(points->fin, fin, "end");
        expectNear(points->centre, c.turnsAbove ? fin - QPointF(0, 15) : fin, "centre");
        expectNear(points->debut, parent->pointAttache(3, true), "start");
    }
    // The top-side point of a turned box is not its corner: the cases above
    // tell the codes apart.
    auto chart = chartOf(0, 17);
    auto child = boxAt(QRectF(0, 200, 120, 60), chart.get(), 300);
    expectNear(child->pointAttache(1, false), top300, "top at 300");
    expectNear(child->pointAttache(2, false), right300, "right at 300");
}

TEST(KLArbreTraitViewTest, HorizontalChartsRunFromTheParentsFacingSide)
{
    struct Case {
        int orientation;
        QRectF child, parent;
        QPointF debut, fin, centre;
    };
    const Case cases[] = {
        // Parents to the right: from the parent's left side to the child's
        // right side, turning 15 points right of the child.
        { 1, { 0, 100, 120, 60 }, { 200, 0, 120, 60 }, { 214, 30 }, { 106, 130 }, { 121, 130 } },
        // Parents to the left.
        { 2, { 200, 100, 120, 60 }, { 0, 0, 120, 60 }, { 106, 30 }, { 214, 130 }, { 199, 130 } },
    };
    for (const Case &c : cases) {
        auto chart = chartOf(c.orientation);
        auto parent = boxAt(c.parent, chart.get());
        auto child = boxAt(c.child, chart.get());
        auto link = linkOf(chart.get(), child.get(), parent.get());
        const auto points = link->linkPoints();
        ASSERT_TRUE(points);
        EXPECT_TRUE(points->horizontal);
        EXPECT_EQ(points->debut, c.debut) << c.orientation;
        EXPECT_EQ(points->fin, c.fin) << c.orientation;
        EXPECT_EQ(points->centre, c.centre) << c.orientation;
        // Across, down at the turn, across into the child.
        const QList<QPolygonF> pieces
            = link->linkPath(c.debut.x(), c.debut.y(), c.fin.x(), c.fin.y(), c.centre.x(), c.centre.y(), true)
                  .toSubpathPolygons();
        ASSERT_EQ(pieces.size(), 1);
        EXPECT_EQ(pieces[0],
            QPolygonF(
                { c.debut, QPointF(c.centre.x(), c.debut.y()), QPointF(c.centre.x(), c.fin.y()), c.fin }));
    }

    // Bottom-up charts have no link geometry.
    auto chart = chartOf(3);
    auto parent = boxAt(QRectF(0, 200, 120, 60), chart.get());
    auto child = boxAt(QRectF(0, 0, 120, 60), chart.get());
    auto link = linkOf(chart.get(), child.get(), parent.get());
    EXPECT_FALSE(link->linkPoints());
    EXPECT_TRUE(strokesOf(*link).isEmpty());
}

TEST(KLArbreTraitViewTest, CornerRadiusFollowsTheShortestLeg)
{
    // Down 100, across, down 100: the first subpath ends the radius above
    // the first corner, and the arc after it keeps that radius.
    struct Case {
        double xFin;
        double radius;
    };
    const Case cases[] = { { 200, 20 }, { 39.9, 19.5 }, { -39.9, 19.5 }, { 0.5, 0 }, { 0, 0 } };
    KLArbreTraitView link;
    link.setTypeTrait(1);
    for (const Case &c : cases) {
        const QList<QPolygonF> pieces = link.linkPath(0, 0, c.xFin, 200, 0, 100, false).toSubpathPolygons();
        ASSERT_GE(pieces.size(), 2) << c.xFin;
        ASSERT_GE(pieces[0].size(), 2) << c.xFin;
        EXPECT_EQ(pieces[0][0], QPointF(0, 0)) << c.xFin;
        EXPECT_EQ(pieces[0][1], QPointF(0, 100 - c.radius)) << c.xFin;
        const QPolygonF &last = pieces.last();
        EXPECT_EQ(last.last(), QPointF(c.xFin, 200)) << c.xFin;
        EXPECT_EQ(last.first(), QPointF(c.xFin, 100 + c.radius)) << c.xFin;
        if (c.radius > 0) {
            const QPointF centre(c.xFin > 0 ? c.radius : -c.radius, 100 - c.radius);
            // The arc after the first corner (flattened to within a few
            // hundredths of its circle).
            const QPolygonF &arc = c.xFin > 0 ? pieces[1] : pieces[0];
            for (qsizetype i = c.xFin > 0 ? 0 : 1; i < arc.size(); ++i)
                EXPECT_NEAR(std::hypot(arc[i].x() - centre.x(), arc[i].y() - centre.y()), c.radius, 0.05)
                    << c.xFin;
        }
    }
}

TEST(KLArbreTraitViewTest, AQuarterArcRoundsEachCornerTowardsIt)
{
    // Each corner c between a leg ending at a and one starting at b, radius
    // 10: the arc joins a and b, bulges towards c, and starts a subpath of its
    // own (at "start") or continues the leg that ends at a.
    struct Case {
        QPointF a, c, b;
        bool continues;
        QPointF start;
    };
    const Case cases[] = {
        { { 0, 0 }, { 0, 10 }, { 10, 10 }, false, { 10, 10 } },
        { { 0, 0 }, { 0, 10 }, { -10, 10 }, true, { 0, 0 } },
        { { 0, 0 }, { 0, -10 }, { 10, -10 }, false, { 0, 0 } },
        { { 0, 0 }, { 0, -10 }, { -10, -10 }, false, { -10, -10 } },
        { { 0, 0 }, { 10, 0 }, { 10, 10 }, false, { 0, 0 } },
        { { 0, 0 }, { 10, 0 }, { 10, -10 }, false, { 10, -10 } },
        { { 0, 0 }, { -10, 0 }, { -10, 10 }, false, { -10, 10 } },
        { { 0, 0 }, { -10, 0 }, { -10, -10 }, true, { 0, 0 } },
    };
    for (const Case &c : cases) {
        QPainterPath path;
        path.moveTo(c.a + (c.a - c.c));
        path.lineTo(c.a);
        KLArbreTraitView::_ajouterArcToPath(path, c.a, c.c, c.b);
        const QList<QPolygonF> pieces = path.toSubpathPolygons();
        ASSERT_EQ(pieces.size(), c.continues ? 1 : 2) << c.b.x() << "," << c.b.y();
        const QPolygonF &arc = pieces.last();
        const QPointF end = c.start == c.a ? c.b : c.a;
        expectNear(c.continues ? arc[1] : arc.first(), c.start, "arc start");
        expectNear(arc.last(), end, "arc end");
        // The arc passes 10 (√2 − 1) from the corner: it bulges towards it.
        double nearest = 100;
        for (const QPointF &point : arc)
            nearest = std::min(nearest, std::hypot(point.x() - c.c.x(), point.y() - c.c.y()));
        EXPECT_NEAR(nearest, 10 * (std::sqrt(2.0) - 1), 0.2) << c.b.x() << "," << c.b.y();
    }
}

TEST(KLArbreTraitViewTest, ShapesOfTheLinkTypes)
{
    KLArbreTraitView link;
    // The curve: one cubic from the start to the end, controlled by the two
    // elbow corners.
    link.setTypeTrait(2);
    const QPainterPath curve = link.linkPath(0, 0, 100, 200, 30, 80, false);
    ASSERT_EQ(curve.elementCount(), 4);
    EXPECT_TRUE(curve.elementAt(0).isMoveTo());
    EXPECT_TRUE(curve.elementAt(1).isCurveTo());
    EXPECT_EQ(QPointF(curve.elementAt(1)), QPointF(0, 80));
    EXPECT_EQ(QPointF(curve.elementAt(2)), QPointF(100, 80));
    EXPECT_EQ(QPointF(curve.elementAt(3)), QPointF(100, 200));

    // Straight and unknown types: the elbow as one polyline; the centre's x
    // is not used.
    for (const int type : { 0, 9 }) {
        link.setTypeTrait(type);
        const QPainterPath elbow = link.linkPath(0, 0, 100, 200, 30, 80, false);
        EXPECT_EQ(elbow.toSubpathPolygons(),
            QList<QPolygonF>(
                { QPolygonF({ QPointF(0, 0), QPointF(0, 80), QPointF(100, 80), QPointF(100, 200) }) }))
            << type;
        for (int i = 0; i < elbow.elementCount(); ++i)
            EXPECT_FALSE(elbow.elementAt(i).isCurveTo()) << type;
    }

    // Rounded: five pieces, the radius from the horizontal form's legs.
    link.setTypeTrait(1);
    const QList<QPolygonF> pieces = link.linkPath(200, 0, 0, 100, 130, 0, true).toSubpathPolygons();
    ASSERT_GE(pieces.size(), 3);
    EXPECT_EQ(pieces.first(), QPolygonF({ QPointF(200, 0), QPointF(150, 0) }));
    EXPECT_EQ(pieces.last(), QPolygonF({ QPointF(110, 100), QPointF(0, 100) }));
}

TEST(KLArbreTraitViewTest, PensOfTheLineStyles)
{
    struct Case {
        int style;
        Qt::PenCapStyle cap;
        Qt::PenJoinStyle join;
        QList<qreal> dashesInPoints; // empty: solid
    };
    const Case cases[] = {
        { 0, Qt::FlatCap, Qt::MiterJoin, {} },
        { 1, Qt::RoundCap, Qt::RoundJoin, { 0, 4 } },
        { 2, Qt::FlatCap, Qt::MiterJoin, { 2, 2 } },
        { 3, Qt::RoundCap, Qt::RoundJoin, { 4, 4 } },
        { 4, Qt::FlatCap, Qt::MiterJoin, { 4, 4 } },
        { 7, Qt::FlatCap, Qt::MiterJoin, {} },
    };
    auto chart = chartOf(0);
    auto father = boxAt(QRectF(0, 0, 120, 60), chart.get());
    auto child = boxAt(QRectF(200, 200, 120, 60), chart.get());
    auto link = linkOf(chart.get(), child.get(), father.get());
    link->setEpaisseur(2);
    link->setCouleur(QColor(200, 30, 40));
    for (const Case &c : cases) {
        link->setStyleTrait(c.style);
        const auto strokes = strokesOf(*link);
        ASSERT_EQ(strokes.size(), 1) << c.style;
        const QPen &pen = strokes[0].pen;
        EXPECT_EQ(pen.color(), QColor(200, 30, 40)) << c.style;
        EXPECT_EQ(pen.widthF(), 2) << c.style;
        EXPECT_EQ(pen.capStyle(), c.cap) << c.style;
        EXPECT_EQ(pen.joinStyle(), c.join) << c.style;
        EXPECT_EQ(pen.dashOffset(), 0) << c.style;
        if (c.dashesInPoints.isEmpty()) {
            EXPECT_EQ(pen.style(), Qt::SolidLine) << c.style;
            continue;
        }
        const QList<qreal> pattern = pen.dashPattern();
        ASSERT_EQ(pattern.size(), 2) << c.style;
        for (int i = 0; i < 2; ++i)
            EXPECT_NEAR(pattern[i] * pen.widthF(), c.dashesInPoints[i], 0.01) << c.style;
    }

    // A thickness of 0 draws nothing at all.
    link->setEpaisseur(0);
    EXPECT_TRUE(strokesOf(*link).isEmpty());
    link->setEpaisseur(-1);
    EXPECT_TRUE(strokesOf(*link).isEmpty());
}

TEST(KLArbreTraitViewTest, DottedLinesDrawRoundDotsOfTheWidth)
{
    // A vertical dotted line of width 2 from y 8 to 92: dots 2 across every
    // 4 points, white between them.
    KLArbreTraitView link;
    link.setEpaisseur(2);
    link.setStyleTrait(1);
    QImage image(40, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        link.drawTraitFromXDebut(painter, 20, 8, 20, 92, 20, 50, false);
    }
    QList<int> starts;
    bool inDot = false;
    for (int y = 0; y < image.height(); ++y) {
        const bool dark = qGray(image.pixel(20, y)) < 128;
        if (dark && !inDot)
            starts << y;
        inDot = dark;
    }
    ASSERT_GE(starts.size(), 20);
    for (int i = 1; i < starts.size(); ++i)
        EXPECT_EQ(starts[i] - starts[i - 1], 4) << i;
    // Nothing beside the dots' width.
    for (int y = 0; y < image.height(); ++y) {
        EXPECT_GT(qGray(image.pixel(17, y)), 200) << y;
        EXPECT_GT(qGray(image.pixel(23, y)), 200) << y;
    }
}

TEST(KLArbreTraitViewTest, AHorizontalChartMatchesItsPicture)
{
    // A child between its two parents to the right: a rounded solid link to
    // the father, a straight dashed one to the mother.
    auto chart = chartOf(1);
    auto child = boxAt(QRectF(10, 50, 100, 50), chart.get());
    auto father = boxAt(QRectF(150, 0, 100, 50), chart.get());
    auto mother = boxAt(QRectF(150, 110, 100, 50), chart.get());
    auto toFather = linkOf(chart.get(), child.get(), father.get());
    toFather->setTypeTrait(1);
    toFather->setEpaisseur(2);
    toFather->setCouleur(QColor(20, 40, 120));
    auto toMother = linkOf(chart.get(), child.get(), mother.get());
    toMother->setStyleTrait(2);
    toMother->setEpaisseur(1.5);
    toMother->setCouleur(QColor(160, 20, 40));

    QImage image(260, 170, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        toFather->drawRect(painter, QRectF());
        toMother->drawRect(painter, QRectF());
    }
    KL_EXPECT_LOOKS_AS_REVIEWED(image, kGoldenDir + QStringLiteral("traits-horizontal.png"), 300);
}

TEST(KLArbreTraitViewTest, ThereAreNoNamedLinkModels)
{
    EXPECT_EQ(KLArbreTraitView::caseTraitWithName(QStringLiteral("Trait")), nullptr);
    EXPECT_TRUE(KLArbreTraitView::traitPreviewWithName(QStringLiteral("Trait")).isNull());
    EXPECT_TRUE(KLArbreTraitView::modelesTraitsLiaisonDisponibles().isEmpty());
    EXPECT_EQ(KLArbreTraitView::kTitreMenuTraits, QStringLiteral("Traits"));
    EXPECT_TRUE(KLArbreTraitView::menuModelesTraitsDisponibles().isEmpty());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    KLArbreTraitView link;
    const QString written = KLArbreTraitView::archiveTrait(&link, QImage(4, 4, QImage::Format_RGB32));
    EXPECT_TRUE(written.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    // Reading: nothing for a missing path, a folder or a damaged file; the
    // look of a link archived as a model file's root.
    EXPECT_EQ(
        KLArbreTraitView::unarchiveTraitAtUrl(QUrl::fromLocalFile(dir.filePath(QStringLiteral("none")))),
        nullptr);
    EXPECT_EQ(KLArbreTraitView::unarchiveTraitAtUrl(QUrl::fromLocalFile(dir.path())), nullptr);
    const QString damaged = dir.filePath(QStringLiteral("damaged.plist"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<plist><dict><key>$top");
    }
    EXPECT_EQ(KLArbreTraitView::unarchiveTraitAtUrl(QUrl::fromLocalFile(damaged)), nullptr);

    link.setTypeTrait(2);
    link.setEpaisseur(1.5);
    KLKeyedArchive object;
    link.encodeWithCoder(object);
    KLKeyedArchive root;
    root.encodeObject(QStringLiteral("root"), object);
    const QString model = dir.filePath(QStringLiteral("model.plist"));
    ASSERT_TRUE(root.writeFile(model).ok());
    const auto read = KLArbreTraitView::unarchiveTraitAtUrl(QUrl::fromLocalFile(model));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->typeTrait(), 2);
    EXPECT_EQ(read->epaisseur(), 1.5);
}
