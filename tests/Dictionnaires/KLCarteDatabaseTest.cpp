/*
 * Checks how the map database answers queries by box, by country and by file state, and how the
 * writer simplifies, encodes and ranks what such a map stores. Most database tests read the small
 * fixture map, which is also installed as the shared database, so their expected countries and
 * towns are exact. Others open files that are missing or damaged, and the last one opens the
 * generated map from the reference data directory, which must exist for it to pass. Throughout, a
 * ring's x is the longitude and its y the latitude.
 */
#include "Dictionnaires/KLCarteDatabase.h"

#include "Dictionnaires/KLCarteWriter.h"
#include "support/KLCarteFixture.h"
#include "support/KLReferenceData.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// A set hides the order of the rings and merges several rings of one country, so France with its
// two rings counts once. No rings give an empty set.
QSet<QString> codes(const QList<KLCarteRing> &rings)
{
    QSet<QString> found;
    for (const KLCarteRing &ring : rings)
        found.insert(ring.codePays);
    return found;
}

// Adds up the stored points of all rings, the repeated closing point of a closed ring included, to
// compare the detail of two levels.
qsizetype pointCount(const QList<KLCarteRing> &rings)
{
    qsizetype count = 0;
    for (const KLCarteRing &ring : rings)
        count += ring.points.size();
    return count;
}

// Keeps the order of the towns, so comparing the result with a list checks the ranking as well as
// the choice.
QList<qint64> townIds(const QList<KLCarteTown> &towns)
{
    QList<qint64> ids;
    for (const KLCarteTown &town : towns)
        ids << town.id;
    return ids;
}

// Boxes as west, south, east, north.
const KLGeoBox kWorld { -180, -90, 180, 90 };
const KLGeoBox kBrittany { -5, 47, -1, 49 };
// Wide enough to reach over the border, so the fixture answers with both Belgium and France.
const KLGeoBox kAroundBrussels { 3.5, 50.3, 5.5, 51.3 };
// West is greater than east: the box runs from 170 to 180 and on from -180 to -170, 20 degrees
// wide and not 340.
const KLGeoBox kPacific { 170, -10, -170, 10 }; // crosses the 180th meridian

// The fixture map lives as long as the test, and so does the reference returned by db().
class KLCarteDatabaseTest : public ::testing::Test
{
protected:
    KLScopedCarte carte;
    KLCarteDatabase &db() { return carte.database(); }
};

TEST_F(KLCarteDatabaseTest, RingsAreThoseThatCrossTheBoxAtTheirLevel)
{
    ASSERT_TRUE(db().availability().ok());
    // The scoped map installs its database as the shared one, and it is the same object, not a
    // second one on the same file.
    EXPECT_EQ(KLCarteDatabase::shared().get(), &db());
    struct Case {
        const char *name;
        KLGeoBox box;
        QSet<QString> land;
    };
    // West above east is a valid box across the meridian, but south above north (49 over 47) is
    // not a box and finds nothing. A west edge that is not a number finds nothing either.
    const QList<Case> cases {
        { "world", kWorld, { "FR", "BE", "ES" } },
        { "Brittany", kBrittany, { "FR" } },
        { "Brussels", kAroundBrussels, { "BE", "FR" } },
        { "the Atlantic", { -30, 30, -20, 40 }, {} },
        { "across the Pacific", kPacific, {} },
        { "upside down", { -5, 49, -1, 47 }, {} },
        { "not a number", { std::nan(""), 40, 10, 52 }, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The countries expected are the same at the three levels: simplifying an outline must not
        // make a country vanish from a box.
        for (const KLCarteLevel level : { KLCarteLevel::Coarse, KLCarteLevel::Medium, KLCarteLevel::Fine })
            EXPECT_EQ(codes(db().landRings(level, c.box)), c.land);
    }
    // France has two rings (Corsica); each is closed, x the longitude and y
    // the latitude.
    QList<KLCarteRing> france;
    // Fine level and whole world, so that no ring of France is left out of the count.
    for (const KLCarteRing &ring : db().landRings(KLCarteLevel::Fine, kWorld)) {
        if (ring.codePays == "FR")
            france << ring;
    }
    ASSERT_EQ(france.size(), 2);
    for (const KLCarteRing &ring : france) {
        EXPECT_TRUE(ring.points.isClosed());
        const QRectF box = ring.points.boundingRect();
        // QRectF calls the smallest y its top, so top is the southernmost latitude here and bottom
        // the northernmost. Swapped coordinates would fail too, as France's longitudes lie far
        // below 41.
        EXPECT_GE(box.top(), 41.0);
        EXPECT_LE(box.bottom(), 51.5);
    }
    // The state outline is a border line, not land.
    EXPECT_EQ(codes(db().borderLines(KLCarteLevel::Medium, { 1, 41, 2, 42 })), QSet<QString> { "ES" });
    // Brittany has land at this level, as checked above, yet no border line: the two queries don't
    // mix their outlines.
    EXPECT_TRUE(db().borderLines(KLCarteLevel::Medium, kBrittany).isEmpty());
}

TEST_F(KLCarteDatabaseTest, CoarserLevelsHoldFewerPoints)
{
    const auto coarse = pointCount(db().landRings(KLCarteLevel::Coarse, kWorld));
    const auto medium = pointCount(db().landRings(KLCarteLevel::Medium, kWorld));
    const auto fine = pointCount(db().landRings(KLCarteLevel::Fine, kWorld));
    // The coarse level must be strictly lighter, while medium and fine may be equal when an
    // outline has nothing more to lose between them.
    EXPECT_LT(coarse, medium);
    EXPECT_LE(medium, fine);
    // The smaller the scale value, the finer the level: 1.0 gives coarse, 0.05 medium and 0.001
    // fine.
    EXPECT_EQ(KLCarteDatabase::levelForScale(1.0), KLCarteLevel::Coarse);
    EXPECT_EQ(KLCarteDatabase::levelForScale(0.05), KLCarteLevel::Medium);
    EXPECT_EQ(KLCarteDatabase::levelForScale(0.001), KLCarteLevel::Fine);
}

TEST_F(KLCarteDatabaseTest, TownsOfABoxComeByRankWithinTheLimit)
{
    using namespace KLCarteFixture;
    EXPECT_EQ(townIds(db().towns(kBrittany, 10)), QList<qint64> { kSaintMalo });
    const KLGeoBox france { -5.5, 41, 10, 51.5 };
    // The limit of 100 is well above the five towns found, so here the box alone decides.
    const QList<KLCarteTown> all = db().towns(france, 100);
    ASSERT_EQ(all.size(), 5); // Madrid is south of the box
    // Ranks may be equal but never rise along the list.
    for (qsizetype i = 1; i < all.size(); ++i)
        EXPECT_GE(all.at(i - 1).rang, all.at(i).rang);
    EXPECT_EQ(all.first().rang, KLCarteDatabase::kMaxRang);
    // The limit cuts after the ranking: two towns asked for are the two best ranked, not the first
    // two met.
    EXPECT_EQ(townIds(db().towns(france, 2)), (QList<qint64> { kParis, kBruxelles }));
    EXPECT_TRUE(db().towns(france, 0).isEmpty());
    const QList<KLCarteTown> paris = db().towns({ 2.3, 48.8, 2.4, 48.9 }, 5);
    ASSERT_EQ(paris.size(), 1);
    EXPECT_EQ(paris.first().nom, "Paris");
    EXPECT_EQ(paris.first().codePays, "FR");
    EXPECT_NEAR(paris.first().latitude, 48.853, 1e-3);
    // The tolerance leaves the exact longitude open. The next box starts at 2.3489 and misses the
    // town, so its longitude lies just west of that.
    EXPECT_NEAR(paris.first().longitude, 2.349, 1e-3);
    // A box just beside a town does not take it.
    EXPECT_TRUE(db().towns({ 2.3489, 48.8, 2.4, 48.9 }, 5).isEmpty());
}

TEST_F(KLCarteDatabaseTest, CountriesByCodeAndByName)
{
    // The code is given in lower case on purpose: the lookup must not depend on case.
    const auto france = db().countryExtent(QStringLiteral("fr"));
    ASSERT_TRUE(france);
    EXPECT_NEAR(france->south, 41.4, 0.1); // Corsica
    EXPECT_NEAR(france->north, 51.1, 0.1);
    EXPECT_NEAR(france->west, -4.8, 0.1);
    EXPECT_NEAR(france->east, 9.5, 0.1);
    // An unknown code and a null one both give no extent, rather than an empty box at 0, 0.
    EXPECT_FALSE(db().countryExtent(QStringLiteral("XX")));
    EXPECT_FALSE(db().countryExtent(QString()));

    // Names need the gazetteer, so it is opened here. The extents above are found without it, from
    // the map alone.
    KLScopedReferenceData reference;
    EXPECT_EQ(db().countryCodeForName(QStringLiteral("France")), "FR");
    EXPECT_EQ(db().countryCodeForName(QStringLiteral("belgique")), "BE");
    EXPECT_EQ(
        db().countryCodeForName(QStringLiteral("Canada")), ""); // known to the gazetteer, not to this map
    EXPECT_EQ(db().countryCodeForName(QStringLiteral("Nowhere land")), "");
}

TEST(KLCarteDatabaseFilesTest, AMissingOrDamagedFileGivesTheErrorAndNothing)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.sqlite"));
    {
        // The inner block closes the file, so its bytes are written out before a database opens
        // that path.
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Fills the file with one repeated letter, which can't be an SQLite header.
        file.write(QByteArray(4096, 'k'));
    }
    const QString truncated = dir.filePath(QStringLiteral("truncated.sqlite"));
    ASSERT_TRUE(KLCarteFixture::write(truncated));
    {
        QFile file(truncated);
        // A well-formed map is cut to a third of its size: the header stays valid but pages are
        // missing.
        ASSERT_TRUE(file.resize(file.size() / 3));
    }
    // Four ways to have no map: no path, a path with no file, a directory, and a file that is not
    // a database.
    for (const QString &path :
        { QString(), dir.filePath(QStringLiteral("none.sqlite")), dir.path(), damaged }) {
        SCOPED_TRACE(path.toStdString());
        KLCarteDatabase db(path);
        ASSERT_FALSE(db.availability().ok());
        // The four causes give the same error code and name the map's file, not the path that was
        // tried.
        EXPECT_EQ(db.availability().error().code, KLErrorCode::ReferenceDataUnavailable);
        EXPECT_EQ(db.availability().error().arguments, QStringList { "dataCarteKinloom.sqlite" });
        // Queries on a database that did not open are allowed and come back empty, so callers need
        // not check availability before each one.
        EXPECT_TRUE(db.landRings(KLCarteLevel::Coarse, kWorld).isEmpty());
        EXPECT_TRUE(db.towns(kWorld, 10).isEmpty());
        EXPECT_FALSE(db.countryExtent(QStringLiteral("FR")));
        EXPECT_TRUE(db.countryCodeForName(QStringLiteral("France")).isEmpty());
    }
    // A file cut short may open; its queries find what they can and never crash.
    KLCarteDatabase cut(truncated);
    (void)cut.landRings(KLCarteLevel::Fine, kWorld);
    (void)cut.towns(kWorld, 10);
}

TEST(KLCarteWriterTest, SimplifyKeepsTheShapeWithinTheTolerance)
{
    // A closed square with a bump of 0.05 on its top and noise of 0.001.
    QPolygonF ring;
    // Makes 101 points from x = 0 to x = 1. Odd ones are raised by 0.001, and point 50, being
    // even, gets the bump alone: exactly (0.5, 0.05).
    for (int i = 0; i <= 100; ++i)
        ring << QPointF(i / 100.0, (i % 2) * 0.001 + (i == 50 ? 0.05 : 0.0));
    // The last point repeats the first, (0, 0), which closes the ring at 104 points.
    ring << QPointF(1, -1) << QPointF(0, -1) << QPointF(0, 0);
    // At 0.1 both the bump of 0.05 and the noise are within the tolerance and go; at 0.01 only the
    // noise does.
    const QPolygonF coarse = KLCarteWriter::simplify(ring, 0.1);
    const QPolygonF fine = KLCarteWriter::simplify(ring, 0.01);
    EXPECT_TRUE(coarse.isClosed());
    EXPECT_TRUE(fine.isClosed());
    EXPECT_EQ(coarse.size(), 5); // the four corners, closed
    EXPECT_TRUE(fine.contains(QPointF(0.5, 0.05))); // the bump stays
    // A bound and not an exact count: a few points beside the bump may stay, but the hundred of
    // the noisy side must not.
    EXPECT_LT(fine.size(), 12);
    // A tolerance of 0 means no simplification: the ring comes back whole, noise included.
    EXPECT_EQ(KLCarteWriter::simplify(ring, 0), ring);
    // An open line keeps its ends.
    const QPolygonF line { { 0, 0 }, { 1, 0.001 }, { 2, 0 } };
    // The middle point is 0.001 away from the straight line between the ends, less than 0.01, so
    // it is dropped.
    EXPECT_EQ(KLCarteWriter::simplify(line, 0.01), (QPolygonF { { 0, 0 }, { 2, 0 } }));
}

TEST(KLCarteWriterTest, StoredPointsRoundTripAndBadBlobsAreRefused)
{
    // The third longitude, 190.5, lies beyond 180 and must come back as it is, neither wrapped to
    // -169.5 nor refused.
    const QPolygonF points { { -4.5, 48.25 }, { 2.3522, 48.8566 }, { 190.5, -89.75 } };
    const QByteArray blob = KLCarteWriter::encodePoints(points);
    // Three points of two coordinates at four bytes each make 24, with no header or count in
    // front.
    ASSERT_EQ(blob.size(), 24);
    EXPECT_EQ(blob.left(4), QByteArray::fromHex("000090c0")); // -4.5 as little-endian float32
    const auto back = KLCarteWriter::decodePoints(blob);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Storing as float32 rounds a value such as 48.8566, so the comparison allows 1e-4 where
        // -4.5 would be exact.
        EXPECT_NEAR(back->at(i).x(), points.at(i).x(), 1e-4);
        EXPECT_NEAR(back->at(i).y(), points.at(i).y(), 1e-4);
    }
    // A point takes 8 bytes, so 23 bytes are not a whole number of points and the blob is refused
    // instead of giving the two whole ones.
    EXPECT_FALSE(KLCarteWriter::decodePoints(blob.left(23)));
    QByteArray nan = blob;
    // Puts a float32 NaN in place of the first longitude. The length stays right, so the refusal
    // rests on the value.
    nan.replace(0, 4, QByteArray::fromHex("0000c07f"));
    EXPECT_FALSE(KLCarteWriter::decodePoints(nan));
}

TEST(KLCarteWriterTest, RanksSpreadTheTownsOverTheMap)
{
    // Three towns together and one far away: the first of the cluster and
    // the lone one share the top rank, the others of the cluster come later.
    QList<KLCarteTown> towns {
        { 1, "A", "FR", 48.85, 2.35, 0 },
        { 2, "B", "FR", 48.86, 2.36, 0 },
        { 3, "C", "FR", 48.851, 2.351, 0 },
        { 4, "D", "ES", -33.9, 18.4, 0 },
    };
    // Ranks are written into the list itself and the order of the towns is kept, which is why they
    // are read back by index. C is 0.001 degree from A each way and B is 0.01, so B ranks above C.
    KLCarteWriter::rankTowns(towns);
    EXPECT_EQ(towns.at(0).rang, KLCarteDatabase::kMaxRang);
    EXPECT_EQ(towns.at(3).rang, KLCarteDatabase::kMaxRang);
    EXPECT_LT(towns.at(1).rang, towns.at(0).rang);
    // A town crowded by a neighbour still gets a rank above 0, the value it had before ranking.
    EXPECT_GT(towns.at(1).rang, 0);
    EXPECT_LT(towns.at(2).rang, towns.at(1).rang); // closer to A than B is
}

} // namespace

namespace
{

TEST(KLCarteDatabaseGeneratedTest, TheGeneratedMapHoldsFranceItsTownsAndThePacific)
{
    KLCarteDatabase db(
        QStringLiteral(KINLOOM_REFDB_DIR "/") + QString::fromLatin1(KLCarteDatabase::fileName));
    // The error is read only when the assertion fails, as GoogleTest evaluates the streamed
    // message on failure alone.
    ASSERT_TRUE(db.availability().ok()) << db.availability().error().detail.toStdString();
    const auto france = db.countryExtent(QStringLiteral("FR"));
    ASSERT_TRUE(france);
    EXPECT_NEAR(france->south, 41.3, 0.5);
    EXPECT_NEAR(france->north, 51.1, 0.5);
    EXPECT_NEAR(france->west, -5.1, 0.5);
    EXPECT_NEAR(france->east, 9.6, 0.5);

    // The gazetteer's country names lead to the map's codes.
    {
        // The gazetteer is open for this block only; the queries after it use the map alone.
        KLScopedReferenceData reference;
        EXPECT_EQ(db.countryCodeForName(QStringLiteral("France")), "FR");
        EXPECT_EQ(db.countryCodeForName(QStringLiteral("Allemagne")), "DE");
        EXPECT_EQ(db.countryCodeForName(QStringLiteral("Espagne")), "ES");
    }

    // Paris among the towns around its centre, and Paris the first.
    const QList<KLCarteTown> near = db.towns({ 2.3022, 48.8066, 2.4022, 48.9066 }, 50);
    ASSERT_FALSE(near.isEmpty());
    EXPECT_TRUE(townIds(near).contains(80503));
    // Other towns may fall in this box, so Paris coming first depends on its rank.
    EXPECT_EQ(near.first().nom, "Paris");
    // A frame of France reads its land at the fine level and a bounded
    // number of towns.
    const KLGeoBox frame { -5.5, 41, 10, 51.5 };
    EXPECT_TRUE(codes(db.landRings(KLCarteLevel::Fine, frame)).contains("FR"));
    // The answer fills the limit exactly, so this box holds at least 500 towns and the limit is
    // what bounds the read.
    EXPECT_EQ(db.towns(frame, 500).size(), 500);
    // Outlines across the 180th meridian come from both sides.
    const QSet<QString> fiji = codes(db.landRings(KLCarteLevel::Medium, { 175, -22, -178, -12 }));
    // The box runs from 175 through 180 to -178, 7 degrees wide.
    EXPECT_TRUE(fiji.contains("FJ"));
    EXPECT_TRUE(codes(db.landRings(KLCarteLevel::Coarse, { -180, 60, -170, 70 })).contains("RU"));
    // The check above makes sure that Russia is among these rings, otherwise the loop would pass
    // without testing anything. The ring must come in negative longitudes, on the side of the box
    // asked for, not as values above 180.
    for (const KLCarteRing &ring : db.landRings(KLCarteLevel::Coarse, { -180, 60, -170, 70 })) {
        if (ring.codePays == "RU") {
            EXPECT_LE(ring.points.boundingRect().left(), -170);
        }
    }
    // Large countries have their states as border lines.
    EXPECT_TRUE(codes(db.borderLines(KLCarteLevel::Medium, { -100, 30, -95, 35 })).contains("US"));
}

} // namespace
