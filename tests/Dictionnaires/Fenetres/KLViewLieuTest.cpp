// The map view of a place: what each operation centres the map on, the
// clicked point of the place being edited, the map's absence, resizes and
// the asynchronous place search.
#include "Dictionnaires/Fenetres/KLViewLieu.h"

#include "Dictionnaires/Fenetres/KLOfflineMap.h"
#include "Dictionnaires/KLCarteDatabase.h"
#include "Dictionnaires/KLPlaceSearchService.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLCarteFixture.h"
#include "support/KLReferenceData.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QTest>

namespace
{

// Builds a place in memory with just these four fields set. The tests below pass 0 for a
// coordinate to stand for one that is missing.
KLLieu place(const QString &ville, const QString &pays, double latitude, double longitude)
{
    KLLieu lieu;
    lieu.setVille(ville);
    lieu.setPays(pays);
    lieu.setLatitude(latitude);
    lieu.setLongitude(longitude);
    return lieu;
}

} // namespace

// Each test gets a fresh view on the fixture's map, with two recorders filled by notifications.
// The reference data and the map are declared before the view, so they are built before it and
// destroyed after it.
class KLViewLieuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view = std::make_unique<KLViewLieu>();
        view->resize(400, 300);
        // The view is shown and its pending events are delivered here, so that later reads of the
        // map's width and height see the laid-out size.
        view->show();
        QCoreApplication::processEvents();
        // The null third argument leaves the sender open: in the test without the database, a
        // second view's posts land in the same recorder.
        KLNotificationCenter::defaultCenter().addObserver(
            &observer, KLCoordChanged, nullptr, [this](const KLNotification &n) { coords << n; });
        // Both outcomes go into one list, so comparing that list checks how many were posted, in
        // what order, and that the other one was not.
        for (const QLatin1String name : { KLReachabilityLieuChangedOK, KLReachabilityLieuChangedKO })
            KLNotificationCenter::defaultCenter().addObserver(
                &observer, name, nullptr, [this](const KLNotification &n) { reachability << n.name; });
    }
    // The callbacks capture the fixture and append to its lists. They are taken off before the
    // members are destroyed, otherwise a later post would write into dead lists.
    void TearDown() override { KLNotificationCenter::defaultCenter().removeObserver(&observer); }

    // Needs a view that has a map of this class: the result of the cast is dereferenced at once,
    // and a failed cast gives null.
    KLOfflineMap &map() const { return *dynamic_cast<KLOfflineMap *>(view->map()); }
    // Latitude is in x and longitude in y, as for the marker, whereas pointForCoordinates returns
    // pixels with x across and y down.
    QPointF centre() const { return view->map()->centre(); }

    KLScopedReferenceData reference;
    KLScopedCarte carte;
    std::unique_ptr<KLViewLieu> view;
    QObject observer;
    QList<KLNotification> coords;
    QStringList reachability;
};

TEST_F(KLViewLieuTest, APlaceWithCoordinatesHasItsMarkerAtTheCentreAndNoPlaceCentresZeroZero)
{
    const KLLieu paris = place(QStringLiteral("Paris"), QStringLiteral("France"), 48.8566, 2.3522);
    view->initialiseCarteWithMap(1, paris);
    EXPECT_FALSE(view->connexionKo(1));
    ASSERT_TRUE(view->lieuEnCours());
    EXPECT_EQ(view->lieuEnCours()->ville(), QStringLiteral("Paris"));
    // The check is made in pixels: the place's coordinates must project to half the width and half
    // the height, to within half a pixel.
    const QPointF marker = map().pointForCoordinates(48.8566, 2.3522);
    EXPECT_NEAR(marker.x(), map().width() / 2.0, 0.5);
    EXPECT_NEAR(marker.y(), map().height() / 2.0, 0.5);
    ASSERT_TRUE(map().marker());
    EXPECT_EQ(*map().marker(), QPointF(48.8566, 2.3522));

    // The same view is used again, so this also shows that the former place, its centre and its
    // marker are all dropped.
    view->initialiseCarteWithMap(0, std::nullopt);
    EXPECT_FALSE(view->lieuEnCours());
    EXPECT_NEAR(centre().x(), 0, 1e-9);
    EXPECT_NEAR(centre().y(), 0, 1e-9);
    EXPECT_FALSE(map().marker());
    EXPECT_TRUE(reachability.isEmpty()) << "the map was there all along";
}

TEST_F(KLViewLieuTest, APlaceMissingACoordinateIsCentredByItsTownAndCountry)
{
    // Starting without a place puts the centre at 0, 0, so the town's point found next can't be
    // left over from the initialisation.
    view->initialiseCarteWithMap(1, std::nullopt);
    // Latitude 45, longitude 0: the town's point, not 45, 0.
    view->majCarte(place(QStringLiteral("Paris"), QStringLiteral("France"), 45.0, 0.0));
    // The tolerance is far smaller than the gap to the latitude given: 45 would miss 48.85 by 3.85
    // degrees. One missing coordinate thus sets both aside.
    EXPECT_NEAR(centre().x(), 48.85, 0.05);
    EXPECT_NEAR(centre().y(), 2.35, 0.05);
    EXPECT_FALSE(map().marker());

    // An empty town with France: France as a whole.
    view->majCarte(place(QString(), QStringLiteral("  France "), 0, 0));
    // The extent is read by code while the place gives a name with spaces around it, so the name
    // must be trimmed to lead to the same country.
    const auto france = carte.database().countryExtent(QStringLiteral("FR"));
    ASSERT_TRUE(france);
    EXPECT_GT(centre().x(), france->south);
    EXPECT_LT(centre().x(), france->north);
    EXPECT_GT(centre().y(), france->west);
    EXPECT_LT(centre().y(), france->east);
    // A whole country is shown from farther out than a town, hence a zoom below the town's.
    EXPECT_LT(map().zoom(), KLOfflineMap::kTownZoom);

    // Both coordinates: centred there, with the marker.
    view->majCarte(place(QStringLiteral("Nulle-part"), QString(), 43.3, 5.4));
    // With both coordinates set, a town name that means nothing and an empty country don't matter.
    EXPECT_NEAR(centre().x(), 43.3, 1e-9);
    EXPECT_NEAR(centre().y(), 5.4, 1e-9);
    EXPECT_TRUE(map().marker());
    // Unknown names leave the map where it is.
    view->majCarte(place(QStringLiteral("Kerbiquet-sur-Rien"), QStringLiteral("Atlantide"), 0, 0));
    // The centre expected is the one left by the step before, so these two steps must stay in this
    // order.
    EXPECT_NEAR(centre().x(), 43.3, 1e-9);
}

// What decides is the latitude of the place held before the call, not that of the incoming one. A
// has latitude 0, so B does not replace it; B has 47, so A replaces it.
TEST_F(KLViewLieuTest, TheCurrentPlaceFollowsOnlyAPlaceThatHadALatitude)
{
    const KLLieu sans = place(QStringLiteral("A"), QStringLiteral("France"), 0, 0);
    const KLLieu avec = place(QStringLiteral("B"), QStringLiteral("France"), 47, 1);
    view->initialiseCarteWithMap(1, sans);
    view->majCarte(avec);
    EXPECT_EQ(view->lieuEnCours()->ville(), QStringLiteral("A"));
    view->initialiseCarteWithMap(1, avec);
    view->majCarte(sans);
    // This A comes from the last majCarte call, since the second initialisation had made B the
    // current place.
    EXPECT_EQ(view->lieuEnCours()->ville(), QStringLiteral("A"));

    // The subdivision is searched as a town among the place's divisions.
    KLLieu paris = place(QStringLiteral("Kerbiquet-sur-Rien"), QStringLiteral("France"), 0, 0);
    // The place's own town is a made-up name, so the centre near Paris comes from the subdivision,
    // whose spaces and trailing comma must be ignored.
    view->majCarteWithLieuAndSubdivision(paris, QStringLiteral(" Paris, "));
    EXPECT_EQ(view->lieuEnCours()->ville(), QStringLiteral("Kerbiquet-sur-Rien"));
    EXPECT_NEAR(centre().x(), 48.85, 0.05);
}

TEST_F(KLViewLieuTest, AClickPostsItsPointOnlyOnThePlaceBeingEdited)
{
    const KLLieu paris = place(QStringLiteral("Paris"), QStringLiteral("France"), 48.8566, 2.3522);
    // Kinds 0 and 2 show the same place and get the same click as kind 1 below, so the kind alone
    // makes the difference.
    for (int kind : { 0, 2 }) {
        view->initialiseCarteWithMap(kind, paris);
        QTest::mouseClick(&map(), Qt::LeftButton, {}, QPoint(100, 60));
    }
    EXPECT_TRUE(coords.isEmpty());

    view->initialiseCarteWithMap(1, paris);
    QTest::mouseClick(&map(), Qt::LeftButton, {}, QPoint(100, 60));
    ASSERT_EQ(coords.size(), 1);
    // The view is the sender, not the map widget that received the click.
    EXPECT_EQ(coords[0].sender, view.get());
    const QString latitude = coords[0].userInfo.value(QStringLiteral("latitude")).toString();
    const QString longitude = coords[0].userInfo.value(QStringLiteral("longitude")).toString();
    // Takes what follows the first dot: "48.856600" gives "856600", six characters. A decimal
    // comma would leave nothing after a dot and fail as well.
    EXPECT_EQ(latitude.section(QLatin1Char('.'), 1).size(), 6) << qPrintable(latitude);
    EXPECT_EQ(longitude.section(QLatin1Char('.'), 1).size(), 6) << qPrintable(longitude);
    // Projecting the posted texts back must give the clicked pixel, to within one pixel each way,
    // which ties the texts to the click and not to the old centre.
    const QPointF back = map().pointForCoordinates(latitude.toDouble(), longitude.toDouble());
    EXPECT_LE(std::abs(back.x() - 100), 1.0);
    EXPECT_LE(std::abs(back.y() - 60), 1.0);
    // The click has also moved the marker from the place to the clicked point. The tolerance
    // covers the rounding of the texts to six decimals.
    ASSERT_TRUE(map().marker());
    EXPECT_NEAR(map().marker()->x(), latitude.toDouble(), 1e-6);
    EXPECT_NEAR(map().marker()->y(), longitude.toDouble(), 1e-6);
}

TEST_F(KLViewLieuTest, AResizedMapKeepsItsKindAndCentre)
{
    view->initialiseCarteWithMap(
        0, place(QStringLiteral("Paris"), QStringLiteral("France"), 48.8566, 2.3522));
    view->resize(700, 500);
    // Delivers the resize before the sizes are read, so the half width and half height below are
    // those of the enlarged map.
    QCoreApplication::processEvents();
    EXPECT_EQ(view->kind(), 0);
    EXPECT_EQ(view->map()->kind(), 0);
    EXPECT_NEAR(centre().x(), 48.8566, 1e-9);
    const QPointF marker = map().pointForCoordinates(48.8566, 2.3522);
    EXPECT_NEAR(marker.x(), map().width() / 2.0, 0.5);
    EXPECT_NEAR(marker.y(), map().height() / 2.0, 0.5);
}

TEST_F(KLViewLieuTest, WithoutTheMapDatabaseTheViewSaysConnexionKoOnce)
{
    // The shared database is swapped before the second view is built, so that view starts without
    // a usable map.
    KLCarteDatabase::setShared(std::make_shared<KLCarteDatabase>(QString()));
    KLViewLieu without;
    for (int kind : { 0, 1, 2 }) {
        without.initialiseCarteWithMap(kind, std::nullopt);
        EXPECT_TRUE(without.connexionKo(kind));
    }
    // Three initialisations, one per kind, leave a single entry: the loss is posted when first
    // found and not repeated for the other kinds.
    EXPECT_EQ(reachability, QStringList { KLReachabilityLieuChangedKO });
    // The shared database is global, so the fixture's own is put back before the fixture's view is
    // asked about its connection.
    KLCarteDatabase::setShared(carte.shared());
    EXPECT_FALSE(view->connexionKo(0));
}

TEST_F(KLViewLieuTest, ASearchAnswersLaterAndANewOneCancelsTheLast)
{
    QList<QList<KLLieu>> answers;
    view->searchLieu(QStringLiteral("Kerbiquet"), [&](const QList<KLLieu> &found) { answers << found; });
    view->searchLieu(QStringLiteral("Paris"), [&](const QList<KLLieu> &found) { answers << found; });
    // No event loop has run since the calls, so an answer here would mean a callback made from
    // inside searchLieu.
    EXPECT_TRUE(answers.isEmpty()) << "never inside the call";
    ASSERT_TRUE(klWaitFor([&] { return !answers.isEmpty(); }));
    // Leaves a late answer to the first search time to arrive; without this wait the count of one
    // could pass too early.
    QTest::qWait(20);
    ASSERT_EQ(answers.size(), 1);
    ASSERT_FALSE(answers[0].isEmpty());
    EXPECT_EQ(answers[0].first().ville(), QStringLiteral("Paris"));
    EXPECT_EQ(view->listeLieuxWeb().size(), answers[0].size());

    // A view gone before the answer: nothing is called.
    bool called = false;
    view->searchLieu(QStringLiteral("Paris"), [&](const QList<KLLieu> &) { called = true; });
    // The view goes before control returns to the event loop, while the answer is still due.
    // TearDown does not touch the view, so leaving it null is fine.
    view.reset();
    QTest::qWait(20);
    EXPECT_FALSE(called);
}
