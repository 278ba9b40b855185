// The fan box: its sector and selection outlines, chords, hit test, the
// selection's widths and look, the cached drawing and its image, and the
// changes an empty sector ignores.
#include "Arbres/Cases/KLArbreCaseIndiEventail.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreEventail.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndiEventail.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>

#include <cmath>
#include <memory>

namespace
{

constexpr double kPi = 3.141592653589793;

// The angle is in degrees and y grows downwards as in Qt's painting, so angles run clockwise on
// screen and 270 is straight above the centre. For example, centre (200, 300), radius 135 and 270
// degrees give (200, 165).
QPointF surCercle(const QPointF &centre, double rayon, double degres)
{
    const double a = degres * kPi / 180;
    return centre + rayon * QPointF(std::cos(a), std::sin(a));
}

// Holds one fan tree and the sector boxes made for a test. A test gets a box from secteur or
// secteurDessine, paints it into a white image with dessiner or dessinerSous, then reads single
// pixels or compares whole images with ecart. Boxes keep a plain pointer to the tree, so they are
// invalidated in TearDown while the tree still exists.
class KLArbreCaseIndiEventailTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        arbre = std::make_unique<KLArbreEventail>(nullptr, &host, infos(), true);
        arbre->setIsLoaded(true);
    }
    void TearDown() override
    {
        for (const auto &box : boxes)
            box->invalidate();
    }
    static KLArbreInfo infos()
    {
        KLArbreInfo infos;
        infos.setTypeArbre(KLArbre::kTypeEventail);
        infos.setEtendue({ 4, 0 });
        return infos;
    }
    // A sector box holding the sample person (or none), laid out.
    KLArbreCaseIndiEventail &secteur(qint64 id, qint64 generation, const QPointF &centre, double debut,
        double fin, double rIn, double rOut, bool personne = true)
    {
        auto box = std::make_shared<KLArbreCaseIndiEventail>(QRectF(), arbre.get());
        box->setCaseID(id);
        box->setGeneration(generation);
        // Without a person the box keeps its sector but gets no sample data and no text fields,
        // which is how the empty sector of the colour test is made.
        if (personne) {
            box->loadExempleDeVarnelleAvecPhoto(false);
            box->loadCase(false);
            // Surname and first names.
            if (!box->frameIndi()->contenu()) {
                // The field list is given the box's content before it is attached to the frame,
                // and the texts are loaded only once the fields are chosen, so that they are built
                // from those fields.
                auto liste = std::make_shared<KLArbreFrameContenu>(0);
                liste->setCaseContenu(box->contenu());
                box->frameIndi()->setContenu(liste);
            }
            box->frameIndi()->contenu()->changeAndOrderChampsWithArray({ 3, 4 });
            box->frameIndi()->loadTextes();
        }
        // The box was built with an empty rectangle, so its outlines come from this call: the
        // centre, the start and end angles in degrees, then the inner and outer radii.
        box->calculeQuartierFromCenterPoint(centre, debut, fin, rIn, rOut);
        // The list shares ownership of the box, which keeps the returned reference valid. A test
        // that removes a box from the list must not use its reference afterwards.
        boxes.append(box);
        return *box;
    }
    QImage dessiner(const std::function<void(QPainter &)> &dessin)
    {
        return dessinerSous(QTransform(), dessin);
    }
    // The drawing under a world transform, into an image of the given
    // logical size and pixel ratio.
    static QImage dessinerSous(const QTransform &transform, const std::function<void(QPainter &)> &dessin,
        QSize taille = QSize(400, 400), double ratio = 1)
    {
        // The image is sized in device pixels while the drawing keeps logical points: 400 by 400
        // at a ratio of 2 gives 800 by 800 pixels. A new QImage has undefined content, hence the
        // white fill before painting.
        QImage image(taille * ratio, QImage::Format_ARGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setWorldTransform(transform);
        dessin(painter);
        // The painter is ended before the image is returned, so that no painter is still active on
        // the image when the caller reads it.
        painter.end();
        return image;
    }
    // The largest difference of one channel between two images of one size,
    // and how many pixels differ by more than the tolerance.
    struct Ecart {
        int max = 0;
        int pixels = 0;
    };
    static Ecart ecart(const QImage &a, const QImage &b, int tolerance)
    {
        Ecart e;
        EXPECT_EQ(a.size(), b.size());
        // Images of different sizes give the worst result instead of being compared, because the
        // loop below would read outside the smaller one.
        if (a.size() != b.size())
            return { 255, int(a.width() * a.height()) };
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                // The channels are not added up. Pixels (10, 20, 30) and (12, 25, 30) of equal
                // alpha differ by 5, which counts as one pixel beyond a tolerance of 4.
                const int d = std::max({ std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q)) });
                e.max = std::max(e.max, d);
                e.pixels += d > tolerance;
            }
        return e;
    }
    // A sector with a fill, a border and text.
    KLArbreCaseIndiEventail &secteurDessine()
    {
        // The 160 degrees are centred on 270, so the ring stands above its centre. Its top is at y
        // = 300 - 170 = 130, which leaves the whole sector inside the default image of 400 by 400.
        KLArbreCaseIndiEventail &box = secteur(2, 1, QPointF(200, 300), 190, 350, 100, 170);
        box.apparence()->setTypeFond(KLArbreCaseApparence::kTypeFondCouleur);
        box.apparence()->setCouleurFond(QColor(214, 228, 245));
        box.apparence()->setTypeBordure(KLArbreCaseApparence::kTypeBordureLigne);
        box.apparence()->setLargeurBordure(1);
        box.apparence()->setCouleurBordure(QColor(90, 70, 50));
        box.changeModeDessinTexte(KLArbreFrameIndiEventail::kModePeripherique);
        return box;
    }

    // Members are destroyed in reverse order: the boxes, then the tree, then the host. The tree
    // holds the address of the host, so the host has to stay declared before it.
    KLRecordingArbreHost host;
    std::unique_ptr<KLArbreEventail> arbre;
    QList<std::shared_ptr<KLArbreCaseIndiEventail>> boxes;
};

TEST_F(KLArbreCaseIndiEventailTest, SectorGivesItsChordsAndASelectionOutlineOutsideIt)
{
    KLArbreCaseIndiEventail &box = secteur(2, 1, QPointF(0, 0), 180, 269.427, 112.5, 175);
    // A chord is 2 r sin(sweep / 2). The sweep is 89.427 degrees, whose half has a sine of
    // 0.70356, so radius 112.5 gives 158.30 and radius 175 gives 246.25.
    EXPECT_NEAR(box.largeurInterieure(), 158.30, 5e-3);
    EXPECT_NEAR(box.largeurExterieure(), 246.25, 5e-3);
    // The text frame got the sector, 5 points inside.
    ASSERT_NE(box.frameEventail(), nullptr);
    EXPECT_DOUBLE_EQ(box.frameEventail()->rayonExterieur(), 170);
    // This is the outer chord less 5 points at each end, 246.25 - 10. It is not the chord at the
    // reduced radius of 170, which would be 239.21.
    EXPECT_NEAR(box.frameEventail()->largeurExterieureDisponible(), 236.25, 5e-3);
    EXPECT_FALSE(box.frameEventail()->isFramePC());

    // The selection outline's arcs.
    int surArcs = 0;
    // The ends of the curve pieces lie on the arcs themselves.
    const QPainterPath &selection = box.bezierPathSelection();
    // QPainterPath stores a cubic curve as three elements: one CurveToElement, then two
    // CurveToDataElement, the last of which is the end point. That is why data elements are
    // skipped and the end is read at i + 2.
    for (int i = 0; i < selection.elementCount(); ++i) {
        const QPainterPath::Element e = selection.elementAt(i);
        if (e.type == QPainterPath::CurveToDataElement)
            continue;
        // A curve's element is its first control point; its end comes two
        // elements later.
        const QPainterPath::Element fin
            = e.type == QPainterPath::CurveToElement ? selection.elementAt(i + 2) : e;
        const QPointF p(fin.x, fin.y);
        double angle = std::atan2(p.y(), p.x()) * 180 / kPi;
        // atan2 answers from -180 to 180. The angle is brought to 0 to 360 like the sector's own
        // angles, and serves only in the failure message.
        if (angle < 0)
            angle += 360;
        // Only curve ends are checked against the radii; the starting point and the straight sides
        // are left out.
        if (e.type != QPainterPath::CurveToElement)
            continue;
        const double r = std::hypot(p.x(), p.y());
        // The outline stands 2√2, about 2.83 points, off both arcs: 175 + 2.83 = 177.83 and 112.5
        // - 2.83 = 109.67.
        EXPECT_TRUE(std::abs(r - 177.83) < 0.005 || std::abs(r - 109.67) < 0.005) << r << " " << angle;
        ++surArcs;
    }
    // Without this count, an outline with no curves at all would pass the loop unnoticed.
    EXPECT_GE(surArcs, 2);
    EXPECT_EQ(box.enclosingRect(), box.bezierPathSelection().boundingRect());
    EXPECT_TRUE(box.enclosingRect().contains(box.bezierPath().boundingRect()));
}

TEST_F(KLArbreCaseIndiEventailTest, HitTestCoversExactlyTheSector)
{
    KLArbreCaseIndiEventail &box = secteur(2, 1, QPointF(200, 300), 180, 269.427, 112.5, 175);
    const QPointF c(200, 300);
    EXPECT_TRUE(box.doesContainPointForSelection(surCercle(c, 140, 225)));
    // Just inside two edges at once: half a point beyond the inner radius of 112.5 and one degree
    // after the starting angle of 180.
    EXPECT_TRUE(box.doesContainPointForSelection(surCercle(c, 113, 181)));
    // Radius 110 here and 176 below lie between the sector's arcs and those of its selection
    // outline, at 109.67 and 177.83. They must miss, since clicks are tested against the sector
    // and not against the wider outline.
    EXPECT_FALSE(box.doesContainPointForSelection(surCercle(c, 110, 225)));
    EXPECT_FALSE(box.doesContainPointForSelection(surCercle(c, 176, 225)));
    EXPECT_FALSE(box.doesContainPointForSelection(surCercle(c, 140, 275)));
    // Inside the two chords' triangle but outside the ring.
    EXPECT_FALSE(box.doesContainPointForSelection(surCercle(c, 100, 225)));
}

TEST_F(KLArbreCaseIndiEventailTest, RootIsAHalfDiscOrAClosedSegment)
{
    const QPointF c(200, 300);
    KLArbreCaseIndiEventail &demi = secteur(1, 0, c, 180, 360, 0, 62.5);
    EXPECT_TRUE(demi.doesContainPointForSelection(c + QPointF(0, -30)));
    EXPECT_FALSE(demi.doesContainPointForSelection(c + QPointF(0, 10)));
    EXPECT_TRUE(demi.frameEventail()->isFramePC());
    // The inner selection arc shrinks to the centre instead of turning over.
    double plusPres = 1e9;
    for (const QPolygonF &polygone : demi.bezierPathSelection().toSubpathPolygons())
        for (const QPointF &p : polygone) {
            plusPres = std::min(plusPres, std::hypot(p.x() - c.x(), p.y() - c.y()));
            // The selection outline may pass below the flat side of the half disc, but by less
            // than 3 points.
            EXPECT_LT(p.y(), c.y() + 3);
        }
    // The inner radius is 0, so moving the inner arc inwards by 2.83 would make it negative. Held
    // at 0, it puts a point of the outline on the centre itself.
    EXPECT_NEAR(plusPres, 0, 1e-9);

    // A fan of 240 degrees: the outer arc from 150 to 390 closed by its chord.
    KLArbreCaseIndiEventail &large = secteur(1, 0, c, 150, 390, 0, 62.5);
    // Both ends of the arc lie 62.5 × sin(150°) = 31.25 points below the centre, and the chord
    // joins them there. So 20 points below the centre is inside and 40 is outside.
    EXPECT_TRUE(large.doesContainPointForSelection(c + QPointF(0, 20)));
    EXPECT_FALSE(large.doesContainPointForSelection(c + QPointF(0, 40)));
    EXPECT_EQ(large.bezierPath().toSubpathPolygons().size(), 1);
    EXPECT_EQ(large.bezierPathSelection().toSubpathPolygons().size(), 1);
}

TEST_F(KLArbreCaseIndiEventailTest, SelectionWidthsFollowTheDisplayFactor)
{
    struct Cas {
        double f;
        double selectionnee;
    };
    // The width grows as the display shrinks. From 0.75 down to 0.5 the expected values follow 1.5
    // + 4.5 × (0.75 - f), so 0.6 gives 2.175 and 0.5 gives 2.625; at 0.75 and at 1 the width is
    // the same 1.5.
    for (const Cas &cas : { Cas { 1, 1.5 }, Cas { 0.75, 1.5 }, Cas { 0.6, 2.175 }, Cas { 0.5, 2.625 },
             Cas { 0.3, 4.1325 }, Cas { 0.2, 5.2125 }, Cas { 0.18, 5.8605 }, Cas { 0.1, 7.35 } })
        EXPECT_NEAR(KLArbreCaseIndiEventail::largeurSelection(cas.f, false, 1), cas.selectionnee, 1e-9)
            << cas.f;
    struct CasMenu {
        double f;
        double largeur;
    };
    for (const CasMenu &cas :
        { CasMenu { 0.1, 13 }, CasMenu { 0.25, 7 }, CasMenu { 0.35, 5.5 }, CasMenu { 0.5, 2 } }) {
        EXPECT_DOUBLE_EQ(KLArbreCaseIndiEventail::largeurSelection(cas.f, true, 1), cas.largeur);
        // With the menu open the third argument divides the width: at a factor of 0.1, 13 becomes
        // 6.5 when it is 2.
        EXPECT_DOUBLE_EQ(KLArbreCaseIndiEventail::largeurSelection(cas.f, true, 2), cas.largeur / 2);
    }
}

TEST_F(KLArbreCaseIndiEventailTest, ContextOutlineIsSolidAndSelectionDashed)
{
    const QPointF c(200, 300);
    KLArbreCaseIndiEventail &box = secteur(2, 1, c, 190, 350, 100, 170);
    const double rayon = 170 + 2 * std::sqrt(2.0);
    // Counts the white pixels along the selection's outer arc, 2√2 outside the radius of 170. The
    // samples go from 200 to 340 degrees by halves, which makes 281 of them, and stay 10 degrees
    // away from the sector's ends.
    const auto trous = [&](const QImage &image) {
        int blancs = 0;
        for (double a = 200; a <= 340; a += 0.5) {
            const QPoint p = surCercle(c, rayon, a).toPoint();
            if (image.pixel(p) == qRgb(255, 255, 255))
                ++blancs;
        }
        return blancs;
    };
    box.setContextualMenuVisible(true);
    EXPECT_EQ(trous(dessiner([&](QPainter &p) { box.drawSelection(p); })), 0);
    box.setContextualMenuVisible(false);
    box.setSelected(true);
    EXPECT_GT(trous(dessiner([&](QPainter &p) { box.drawSelection(p); })), 20);
    box.setSelected(false);
    // Neither selected nor under a menu, the box draws no outline, so all 281 samples are white.
    EXPECT_EQ(trous(dessiner([&](QPainter &p) { box.drawSelection(p); })), 281);
}

TEST_F(KLArbreCaseIndiEventailTest, ScreenDrawingRecordsItsPictureOnceAndReplaysIt)
{
    const QPointF c(200, 300);
    KLArbreCaseIndiEventail &box = secteur(2, 1, c, 190, 350, 100, 170);
    box.apparence()->setTypeFond(KLArbreCaseApparence::kTypeFondCouleur);
    box.apparence()->setCouleurFond(QColor(0, 128, 0));
    ASSERT_FALSE(box.hasCachePicture());
    ASSERT_NE(box.frameEventail(), nullptr);
    // Small text is drawn without the cache, as PrintingAndSmallTextDrawDirectly shows for text
    // under 5 points. The text here has to be taller, or no picture would be recorded below.
    EXPECT_GT(box.frameEventail()->maxHauteurChamp(), 6);

    const QImage direct = dessiner([&](QPainter &p) { box.drawRect(p, QRectF()); });
    // drawRect paints without recording anything; the picture first appears with drawWithCache.
    EXPECT_FALSE(box.hasCachePicture());
    const QImage premier = dessiner([&](QPainter &p) { box.drawWithCache(p); });
    EXPECT_TRUE(box.hasCachePicture());
    EXPECT_TRUE(box.usesCache());
    const QImage second = dessiner([&](QPainter &p) { box.drawWithCache(p); });
    EXPECT_EQ(premier, second);
    // The fill lies where the direct drawing put it.
    const QPoint milieu = surCercle(c, 135, 270).toPoint();
    EXPECT_EQ(premier.pixel(milieu), direct.pixel(milieu));
    EXPECT_EQ(qGreen(premier.pixel(milieu)), 128);

    box.removeCache();
    EXPECT_FALSE(box.hasCachePicture());
}

TEST_F(KLArbreCaseIndiEventailTest, CachedImageLooksLikeThePictureReplayedAtEachScale)
{
    struct Cas {
        QTransform transform;
        double ratio;
        QSize taille;
    };
    const Cas cas[] = {
        { QTransform(), 1, QSize(400, 400) },
        // A corner that falls within a device pixel.
        { QTransform::fromScale(1.5, 1.5) * QTransform::fromTranslate(0.3, 0.7), 1, QSize(600, 600) },
        { QTransform::fromScale(0.75, 0.6) * QTransform::fromTranslate(10.25, -3.5), 1, QSize(400, 400) },
        // A device of two pixels a point.
        { QTransform::fromTranslate(0.4, 0), 2, QSize(400, 400) },
    };
    KLArbreCaseIndiEventail &box = secteurDessine();
    for (const Cas &c : cas) {
        // Each case starts without the picture and image of the one before, so the image checked
        // is one made for this transform.
        box.removeCache();
        const QImage cache = dessinerSous(
            c.transform, [&](QPainter &p) { box.drawWithCache(p); }, c.taille, c.ratio);
        ASSERT_TRUE(box.hasCacheRaster()) << c.transform.m11();
        // The image holds device pixels.
        const QRectF zone = c.transform.mapRect(box.enclosingRect()).adjusted(-1, -1, 1, 1);
        // The zone is in logical points after the transform, so it is multiplied by the pixel
        // ratio before being compared with the image's width. The 3 pixels of slack leave room for
        // margins and rounding.
        EXPECT_GE(box.cacheRaster().width(), zone.width() * c.ratio - 3);
        EXPECT_LE(box.cacheRaster().width(), zone.width() * c.ratio + 3);
        // The recorded picture replayed at the box's offset is the reference: the cached image
        // must look the same at this scale and this fraction of a pixel.
        const QImage picture = dessinerSous(
            c.transform, [&](QPainter &p) { p.drawPicture(box._offsetsCase(), box.cachePicture()); },
            c.taille, c.ratio);
        const Ecart e = ecart(cache, picture, 4);
        EXPECT_LE(e.max, 8) << c.transform.m11() << " " << c.ratio;
        EXPECT_EQ(e.pixels, 0) << c.transform.m11() << " " << c.ratio;
        // Drawn again, the same image is used.
        const qint64 cle = box.cacheRaster().cacheKey();
        EXPECT_EQ(dessinerSous(
                      c.transform, [&](QPainter &p) { box.drawWithCache(p); }, c.taille, c.ratio),
            cache);
        // QImage gives a new key to new or changed pixels, so an equal key proves that the second
        // drawing neither remade nor repainted the image.
        EXPECT_EQ(box.cacheRaster().cacheKey(), cle);
    }
}

TEST_F(KLArbreCaseIndiEventailTest, ANewScaleOrCornerMakesTheImageAgain)
{
    KLArbreCaseIndiEventail &box = secteurDessine();
    dessiner([&](QPainter &p) { box.drawWithCache(p); });
    ASSERT_TRUE(box.hasCacheRaster());
    const QSize taille1 = box.cacheRaster().size();
    const qint64 cle = box.cacheRaster().cacheKey();

    // Scrolled by whole pixels the image stays; by part of one it is made
    // again.
    dessinerSous(QTransform::fromTranslate(-7, 3), [&](QPainter &p) { box.drawWithCache(p); });
    EXPECT_EQ(box.cacheRaster().cacheKey(), cle);
    // The image was made with its corner at a certain place within a device pixel. A move of -7
    // keeps that place, while -7.5 shifts it by half a pixel and would blur the old image.
    dessinerSous(QTransform::fromTranslate(-7.5, 3), [&](QPainter &p) { box.drawWithCache(p); });
    EXPECT_NE(box.cacheRaster().cacheKey(), cle);

    // Zoomed in, the image is made at the new scale rather than stretched:
    // it looks like the picture replayed at that scale.
    const QTransform double_ = QTransform::fromScale(2, 2);
    const QImage zoome = dessinerSous(
        double_, [&](QPainter &p) { box.drawWithCache(p); }, QSize(800, 800));
    EXPECT_NEAR(box.cacheRaster().width(), 2 * taille1.width(), 2);
    EXPECT_NEAR(box.cacheRaster().height(), 2 * taille1.height(), 2);
    const QImage replay = dessinerSous(
        double_, [&](QPainter &p) { p.drawPicture(box._offsetsCase(), box.cachePicture()); },
        QSize(800, 800));
    const Ecart e = ecart(zoome, replay, 4);
    EXPECT_LE(e.max, 8);
    EXPECT_EQ(e.pixels, 0);
}

TEST_F(KLArbreCaseIndiEventailTest, RemoveCacheDropsTheImageAndItsPixels)
{
    KLArbreCaseIndiEventail &box = secteurDessine();
    // The total is static, hence common to all the boxes, so the test compares it with its value
    // at the start rather than with zero.
    const qint64 avant = KLArbreCaseIndiEventail::pixelsRasters();
    dessiner([&](QPainter &p) { box.drawWithCache(p); });
    ASSERT_TRUE(box.hasCacheRaster());
    const QSize taille = box.cacheRaster().size();
    // One factor is widened to qint64 before the product, so the multiplication is not done in
    // int.
    EXPECT_EQ(KLArbreCaseIndiEventail::pixelsRasters(), avant + qint64(taille.width()) * taille.height());
    // At a new scale the old image's pixels are given back.
    dessinerSous(QTransform::fromScale(0.5, 0.5), [&](QPainter &p) { box.drawWithCache(p); });
    const QSize moitie = box.cacheRaster().size();
    EXPECT_EQ(KLArbreCaseIndiEventail::pixelsRasters(), avant + qint64(moitie.width()) * moitie.height());
    box.removeCache();
    EXPECT_FALSE(box.hasCacheRaster());
    EXPECT_FALSE(box.hasCachePicture());
    EXPECT_EQ(KLArbreCaseIndiEventail::pixelsRasters(), avant);
    // A sector that goes takes its image's pixels with it.
    {
        KLArbreCaseIndiEventail &autre = secteurDessine();
        dessiner([&](QPainter &p) { autre.drawWithCache(p); });
        EXPECT_GT(KLArbreCaseIndiEventail::pixelsRasters(), avant);
        // The box leaves the list before TearDown runs, so it has to be invalidated here. Once it
        // is removed, the reference must no longer be used.
        autre.invalidate();
        boxes.removeLast();
    }
    EXPECT_EQ(KLArbreCaseIndiEventail::pixelsRasters(), avant);
}

TEST_F(KLArbreCaseIndiEventailTest, TurnedPainterVectorDeviceAndHugeImageReplayThePicture)
{
    KLArbreCaseIndiEventail &box = secteurDessine();
    // This needs a recorded picture, so it is called only after a first drawWithCache.
    const auto replay = [&](const QTransform &t) {
        return dessinerSous(t, [&](QPainter &p) { p.drawPicture(box._offsetsCase(), box.cachePicture()); });
    };

    QTransform tourne;
    // Each QTransform call acts before the earlier ones on a point, so this turns the drawing by
    // 20 degrees about (200, 200) and not about the origin.
    tourne.translate(200, 200).rotate(20).translate(-200, -200);
    const QImage turned = dessinerSous(tourne, [&](QPainter &p) { box.drawWithCache(p); });
    ASSERT_TRUE(box.hasCachePicture());
    EXPECT_FALSE(box.hasCacheRaster());
    EXPECT_EQ(turned, replay(tourne));
    // Mirrored.
    const QTransform miroir = QTransform::fromScale(-1, 1) * QTransform::fromTranslate(400, 0);
    EXPECT_EQ(dessinerSous(miroir, [&](QPainter &p) { box.drawWithCache(p); }), replay(miroir));
    EXPECT_FALSE(box.hasCacheRaster());

    // Recorded into a picture the drawing stays vector.
    QPicture enregistrement;
    QPainter peintre(&enregistrement);
    box.drawWithCache(peintre);
    // The painter is ended first, so that the recording is complete when it is examined.
    peintre.end();
    EXPECT_FALSE(box.hasCacheRaster());
    EXPECT_FALSE(enregistrement.isNull());

    // An image past the size of one sector's is not made.
    const QTransform enorme = QTransform::fromScale(20, 20) * QTransform::fromTranslate(-3800, -3000);
    const QImage grand = dessinerSous(enorme, [&](QPainter &p) { box.drawWithCache(p); });
    EXPECT_FALSE(box.hasCacheRaster());
    EXPECT_EQ(grand, replay(enorme));
}

TEST_F(KLArbreCaseIndiEventailTest, PrintingAndSmallTextDrawDirectly)
{
    const QPointF c(200, 300);
    KLArbreCaseIndiEventail &box = secteur(2, 1, c, 190, 350, 100, 170);
    box.apparence()->setTypeFond(KLArbreCaseApparence::kTypeFondCouleur);
    box.apparence()->setCouleurFond(QColor(0, 128, 0));
    KLArbreDrawContext impression;
    impression.toScreen = false;
    const QImage imprime = dessiner([&](QPainter &p) { box.drawWithCacheInContext(p, impression); });
    EXPECT_FALSE(box.hasCachePicture());
    EXPECT_FALSE(box.hasCacheRaster());
    EXPECT_FALSE(box.usesCache());
    EXPECT_EQ(qGreen(imprime.pixel(surCercle(c, 135, 270).toPoint())), 128);

    // Text 5 points high on screen is drawn directly too.
    arbre->centrageZoom()->setScale(5 / box.frameEventail()->maxHauteurChamp() * 0.99);
    dessiner([&](QPainter &p) { box.drawWithCache(p); });
    EXPECT_FALSE(box.hasCachePicture());
    EXPECT_FALSE(box.usesCache());
    arbre->centrageZoom()->setScale(1);
    dessiner([&](QPainter &p) { box.drawWithCache(p); });
    EXPECT_TRUE(box.hasCachePicture());
}

TEST_F(KLArbreCaseIndiEventailTest, EmptySectorIgnoresColourAndAlignment)
{
    KLArbreCaseIndiEventail &vide = secteur(4, 2, QPointF(), 180, 220, 200, 250, false);
    // The default content gives the empty sector a font colour to read, while the box still holds
    // no person.
    vide.setContenu(KLArbreCaseContenu::initWithDefaultValues());
    const QColor avant = vide.contenu()->couleurPolice();
    vide.changeCouleurPolice(QColor(Qt::magenta));
    EXPECT_EQ(vide.contenu()->couleurPolice(), avant);

    // The same change on a sector with a person does take effect, which shows that the first
    // result comes from the sector being empty.
    KLArbreCaseIndiEventail &plein = secteur(5, 2, QPointF(), 220, 260, 200, 250);
    plein.changeCouleurPolice(QColor(Qt::magenta));
    EXPECT_EQ(plein.contenu()->couleurPolice(), QColor(Qt::magenta));
}

TEST_F(KLArbreCaseIndiEventailTest, CopyAndArchiveKeepTheClassNotTheSector)
{
    KLArbreCaseIndiEventail &box = secteur(2, 1, QPointF(), 180, 269.427, 112.5, 175);
    // The cast fails if copying yields a plain box rather than a fan box.
    const auto copie = std::dynamic_pointer_cast<KLArbreCaseIndiEventail>(box.copyWithZone());
    ASSERT_TRUE(copie);
    EXPECT_EQ(copie->caseID(), 2);
    // The copy keeps the id but has no outline until a sector is computed for it.
    EXPECT_TRUE(copie->bezierPath().isEmpty());
    EXPECT_TRUE(copie->enclosingRect().isEmpty());
    ASSERT_TRUE(copie->frameEventail());
    // The copy was not made by secteur and is not in the list TearDown goes through, so the test
    // invalidates it itself, as it does the box read back below.
    copie->invalidate();

    KLKeyedArchive archive;
    box.encodeWithCoder(archive);
    KLArbreCaseIndiEventail relue;
    relue.initWithCoder(archive);
    EXPECT_EQ(relue.caseID(), 2);
    EXPECT_NE(relue.frameEventail(), nullptr);
    EXPECT_TRUE(
        KLArbreCaseIndiEventail::classesArchivees().contains(QStringLiteral("KLArbreFrameIndiEventail")));
    relue.invalidate();
}

TEST_F(KLArbreCaseIndiEventailTest, ArcTextOfANarrowSectorStaysInsideIt)
{
    const QPointF c(200, 300);
    // Five degrees make a very narrow sector: its chords are about 10.5 points at radius 120 and
    // 16.6 at radius 190.
    KLArbreCaseIndiEventail &box = secteur(8, 3, c, 268, 273, 120, 190);
    box.changeModeDessinTexte(KLArbreFrameIndiEventail::kModePeripherique);
    // Text only: no fill, no border.
    box.apparence()->setTypeFond(0);
    box.apparence()->setTypeBordure(0);
    // The checks below only mean something if the narrow sector really kept the requested text
    // mode.
    ASSERT_EQ(box.frameEventail()->modeTexte(), KLArbreFrameIndiEventail::kModePeripherique);
    const QImage image = dessiner([&](QPainter &p) { box.drawRect(p, QRectF()); });
    QPainterPath marge = box.bezierPath();
    // A QPainterPath uses the odd-even rule by default, under which a doubly covered area counts
    // as outside. The winding rule keeps areas covered twice in the same direction inside.
    marge.setFillRule(Qt::WindingFill);
    int dedans = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Only pixels of grey 160 or darker count as ink; the white ground and the faintest
            // antialiased edges are passed over.
            if (qGray(image.pixel(x, y)) > 160)
                continue;
            const QPointF centre(x + 0.5, y + 0.5);
            // Antialiased edges may reach a pixel out.
            const bool pres = marge.contains(centre) || marge.contains(centre + QPointF(1, 0))
                || marge.contains(centre - QPointF(1, 0)) || marge.contains(centre + QPointF(0, 1))
                || marge.contains(centre - QPointF(0, 1));
            EXPECT_TRUE(pres) << x << "," << y;
            dedans += pres;
        }
    // An image without any text would satisfy the loop, so some ink is required.
    EXPECT_GT(dedans, 10);
}

} // namespace
