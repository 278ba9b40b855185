// The offline map: its projection, what it paints, its mouse and wheel, and
// its searches, on the small fixture map and the generated gazetteer.
#include "Dictionnaires/Fenetres/KLOfflineMap.h"

#include "Dictionnaires/Fenetres/KLMercator.h"
#include "Dictionnaires/KLCarteDatabase.h"
#include "support/KLCarteFixture.h"
#include "support/KLReferenceData.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>

namespace
{

// Latitude comes before longitude throughout, also where a pair travels in a QPointF: x is then
// the latitude and y the longitude. Points in the widget use x and y as usual.
constexpr double kParisLat = 48.8566;
constexpr double kParisLon = 2.3522;

// Renders without showing the widget. The image has the map's size, so a pixel position equals a
// widget position. QImage does not clear its memory, so render() has to cover every pixel.
QImage paint(const KLOfflineMap &map)
{
    QImage image(map.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    map.render(painter);
    return image;
}

// Uses limits instead of one exact colour, so a shade such as (200, 60, 60) counts while white
// fails on its green and blue.
bool isRedMarker(QRgb pixel)
{
    return qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// A delta of 120 is one notch of an ordinary wheel, and its sign gives the direction. sendEvent()
// delivers at once, so the new zoom can be read right after the call.
void wheel(QWidget *widget, QPoint at, int delta)
{
    QWheelEvent event(QPointF(at), QPointF(widget->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class KLOfflineMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        map = std::make_unique<KLOfflineMap>(carte.shared(), nullptr);
        // This size puts the centre at (200, 150), the pixel that the tests below probe.
        map->resize(400, 300);
    }

    KLScopedReferenceData reference;
    // Declared before the map, so it is destroyed after the map that shares its database.
    KLScopedCarte carte;
    std::unique_ptr<KLOfflineMap> map;
};

TEST_F(KLOfflineMapTest, ProjectionRoundTripsAndKeepsNorthUp)
{
    // The points cover both signs of latitude and longitude, the origin, and a spot close to the
    // northern cut and the date line.
    const struct {
        double latitude, longitude;
    } points[] = { { 0, 0 }, { kParisLat, kParisLon }, { -33.9, 151.2 }, { 64.1, -21.9 }, { 85.0, 179.9 } };
    for (const auto &p : points) {
        const QPointF back = KLMercator::toGeo(KLMercator::toWorld(p.latitude, p.longitude));
        EXPECT_NEAR(back.x(), p.latitude, 1e-9);
        EXPECT_NEAR(back.y(), p.longitude, 1e-9);
    }
    // Beyond the cut, the edge of the square world.
    EXPECT_DOUBLE_EQ(KLMercator::worldY(90), 0.0 + KLMercator::worldY(KLMercator::kMaxLatitude));
    // World y is 0 at the northern edge and grows southwards. Mercator runs to infinity at the
    // pole, so latitude 90 has to be held at kMaxLatitude.
    EXPECT_NEAR(KLMercator::worldY(KLMercator::kMaxLatitude), 0, 1e-8);

    map->centreOn(kParisLat, kParisLon);
    const QPointF paris = map->pointForCoordinates(kParisLat, kParisLon);
    const QPointF lille = map->pointForCoordinates(50.63, 3.06);
    const QPointF brest = map->pointForCoordinates(48.39, -4.49);
    // Widget y grows downwards, so Lille at 50.63 must get a smaller y than Paris at 48.8566.
    EXPECT_LT(lille.y(), paris.y()) << "north is above";
    EXPECT_GT(lille.x(), paris.x()) << "east is to the right";
    EXPECT_LT(brest.x(), paris.x());
}

TEST_F(KLOfflineMapTest, TheMarkerOfAPlaceIsDrawnAtTheCentrePixel)
{
    map->centreOn(kParisLat, kParisLon);
    map->setMarker(QPointF(kParisLat, kParisLon));
    const QPointF at = map->pointForCoordinates(kParisLat, kParisLon);
    EXPECT_NEAR(at.x(), 200, 1e-6);
    EXPECT_NEAR(at.y(), 150, 1e-6);
    EXPECT_NEAR(map->centre().x(), kParisLat, 1e-9);
    EXPECT_NEAR(map->centre().y(), kParisLon, 1e-9);
    EXPECT_TRUE(isRedMarker(paint(*map).pixel(200, 150)));

    // The same pixel without the marker must not be red, which shows that the red came from the
    // marker and not from the map or a town beneath it.
    map->setMarker(std::nullopt);
    EXPECT_FALSE(isRedMarker(paint(*map).pixel(200, 150)));
}

TEST_F(KLOfflineMapTest, LandSeaAndTownsArePaintedFromTheVisibleBox)
{
    // France as a whole: its middle is land, the Bay of Biscay sea.
    map->setCentreAndZoom(46.5, 2.5, 5);
    const QImage france = paint(*map);
    // This is also the centre of the view, whereas the sea point lies one degree further south and
    // eight degrees further west.
    const QPointF inland = map->pointForCoordinates(46.5, 2.5);
    const QPointF biscay = map->pointForCoordinates(45.5, -5.5);
    EXPECT_NE(france.pixel(inland.toPoint()), france.pixel(biscay.toPoint()));
    EXPECT_GT(qBlue(france.pixel(biscay.toPoint())), qRed(france.pixel(biscay.toPoint()))) << "sea is blue";

    // Zoomed in on Paris without a marker: its town dot.
    map->setCentreAndZoom(48.85341, 2.3488, 8);
    // Centred on the town's own coordinates, so its dot must fall on (200, 150). The dot is
    // recognised by its darkness, a grey value below 120.
    const QRgb dot = paint(*map).pixel(200, 150);
    EXPECT_LT(qGray(dot), 120);
    // The whole world: no town is drawn there.
    map->setCentreAndZoom(48.85341, 2.3488, KLOfflineMap::kMinZoom);
    // The same spot is still at the centre, so only the zoom can account for the missing dot.
    EXPECT_GT(qGray(paint(*map).pixel(200, 150)), 120);
}

TEST_F(KLOfflineMapTest, AClickOnThePlaceBeingEditedGivesItsPointWithinAPixel)
{
    map->show();
    map->centreOn(kParisLat, kParisLon);
    QList<QPointF> clicks;
    map->setClickHandler([&](double latitude, double longitude) { clicks << QPointF(latitude, longitude); });
    // The clicks go to the same point as the accepted one below, so the kind alone decides whether
    // the handler is called.
    for (int kind : { 0, 2 }) {
        map->setKind(kind);
        QTest::mouseClick(map.get(), Qt::LeftButton, {}, QPoint(120, 80));
    }
    EXPECT_TRUE(clicks.isEmpty()) << "only the place being edited takes a click";

    map->setKind(1);
    // The point lies 80 pixels left of the centre and 70 above it, hence the expected north-west
    // direction of the result.
    QTest::mouseClick(map.get(), Qt::LeftButton, {}, QPoint(120, 80));
    ASSERT_EQ(clicks.size(), 1);
    // Projecting the reported coordinates back tests the click against the map's own projection,
    // with one pixel allowed for rounding.
    const QPointF back = map->pointForCoordinates(clicks[0].x(), clicks[0].y());
    EXPECT_LE(std::abs(back.x() - 120), 1.0);
    EXPECT_LE(std::abs(back.y() - 80), 1.0);
    EXPECT_GT(clicks[0].x(), kParisLat) << "above the centre: further north";
    EXPECT_LT(clicks[0].y(), kParisLon) << "left of the centre: further west";
}

TEST_F(KLOfflineMapTest, DragPansWithoutClickingAndTheWheelZoomsWithinItsBounds)
{
    map->show();
    map->setKind(1);
    map->centreOn(kParisLat, kParisLon);
    int clicks = 0;
    map->setClickHandler([&](double, double) { ++clicks; });
    // Taken before the press, because the drag changes the mapping from pixels to coordinates.
    const QPointF underStart = map->coordinatesForPoint(QPointF(200, 150));
    QTest::mousePress(map.get(), Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseMove(map.get(), QPoint(260, 190));
    QTest::mouseRelease(map.get(), Qt::LeftButton, {}, QPoint(260, 190));
    // The kind accepts clicks here, so the zero shows that a press and release 60 by 40 pixels
    // apart counts as a drag.
    EXPECT_EQ(clicks, 0);
    // The point that was under the mouse followed it.
    const QPointF moved = map->pointForCoordinates(underStart.x(), underStart.y());
    EXPECT_NEAR(moved.x(), 260, 1.0);
    EXPECT_NEAR(moved.y(), 190, 1.0);

    const QPoint cursor(100, 100);
    const QPointF underCursor = map->coordinatesForPoint(cursor);
    wheel(map.get(), cursor, 120);
    EXPECT_GT(map->zoom(), KLOfflineMap::kTownZoom);
    // Zooming has to shift the centre as well, so that the place under the cursor stays there.
    // Zooming about the middle of the view would move it away from (100, 100).
    const QPointF stays = map->pointForCoordinates(underCursor.x(), underCursor.y());
    EXPECT_NEAR(stays.x(), 100, 0.5);
    EXPECT_NEAR(stays.y(), 100, 0.5);
    for (int i = 0; i < 100; ++i)
        wheel(map.get(), cursor, 120);
    // A hundred notches go far past the limit, and the exact comparison shows that the zoom stops
    // on the bound itself. The same holds for the way back down.
    EXPECT_EQ(map->zoom(), KLOfflineMap::kMaxZoom);
    for (int i = 0; i < 100; ++i)
        wheel(map.get(), cursor, -120);
    EXPECT_EQ(map->zoom(), KLOfflineMap::kMinZoom);
}

TEST_F(KLOfflineMapTest, SearchesFindTheTownInItsCountryElseTheCountry)
{
    KLPlaceParts paris;
    paris.ville = QStringLiteral("Paris");
    paris.pays = QStringLiteral("France");
    ASSERT_TRUE(map->searchAndCentre(paris));
    EXPECT_NEAR(map->centre().x(), 48.85, 0.05);
    EXPECT_NEAR(map->centre().y(), 2.35, 0.05);
    EXPECT_EQ(map->zoom(), KLOfflineMap::kTownZoom);

    // No town: the whole of France, Corsica included, fits in the view.
    const auto france = carte.database().countryExtent(QStringLiteral("FR"));
    ASSERT_TRUE(france);
    // A town left empty and a town not found must both fall back to the country.
    for (const QString &town : { QString(), QStringLiteral("Kerbiquet-sur-Rien") }) {
        KLPlaceParts country;
        country.ville = town;
        country.pays = QStringLiteral("France");
        ASSERT_TRUE(map->searchAndCentre(country)) << qPrintable(town);
        const QPointF nw = map->pointForCoordinates(france->north, france->west);
        const QPointF se = map->pointForCoordinates(france->south, france->east);
        EXPECT_TRUE(QRectF(0, 0, 400, 300).contains(QRectF(nw, se))) << qPrintable(town);
        // Fitting inside the view alone would also hold for a map zoomed out much too far, so
        // France must also span more than half of the 400 pixels.
        EXPECT_GT(se.x() - nw.x(), 200) << "France fills the view";
        EXPECT_TRUE(QRectF(nw, se).contains(QPointF(200, 150)));
    }

    // Nothing found: the map stays where it was.
    map->setCentreAndZoom(10, 20, 4);
    KLPlaceParts nowhere;
    nowhere.ville = QStringLiteral("Kerbiquet-sur-Rien");
    nowhere.pays = QStringLiteral("Atlantide");
    EXPECT_FALSE(map->searchAndCentre(nowhere));
    // With neither town nor country there is nothing to look for, which counts as not found and
    // must not move the map either.
    EXPECT_FALSE(map->searchAndCentre(KLPlaceParts {}));
    EXPECT_NEAR(map->centre().x(), 10, 1e-9);
    EXPECT_NEAR(map->centre().y(), 20, 1e-9);
    EXPECT_EQ(map->zoom(), 4);
}

TEST_F(KLOfflineMapTest, WithoutItsDatabaseTheMapIsNotUsableAndPaintsOnlyTheSea)
{
    // Having no database object and having one that yields no map are separate cases, and
    // isUsable() must be false for both.
    KLOfflineMap none(nullptr, nullptr);
    EXPECT_FALSE(none.isUsable());
    auto missing = std::make_shared<KLCarteDatabase>(QString());
    KLOfflineMap unreadable(missing, nullptr);
    unreadable.resize(100, 80);
    EXPECT_FALSE(unreadable.isUsable());
    EXPECT_FALSE(unreadable.zoomToCountry(QStringLiteral("France")));
    const QImage image = paint(unreadable);
    // Two pixels near opposite corners of the 100 by 80 image must match, as expected of a single
    // flat colour.
    EXPECT_EQ(image.pixel(10, 10), image.pixel(90, 70));
    // The fixture's map serves as the counterpart, showing that isUsable() does not simply answer
    // false.
    EXPECT_TRUE(map->isUsable());
}
