/*
 * Turns short lists of corners into detailed outlines and writes them, with countries and towns,
 * to a map file. The writer is opened first and finished last, and a failure of either makes the
 * write fail. The scoped object writes that file in its own temporary folder, opens it and swaps
 * it with the process's shared map, which it puts back at the end; nested scopes must therefore
 * end in reverse order.
 */
#include "support/KLCarteFixture.h"

#include "Dictionnaires/KLCarteWriter.h"

#include <QDebug>

#include <cmath>

namespace
{

// The ring through the corners, each edge cut into steps with a small
// wave across it, so that the coarse level keeps fewer points than the fine.
QPolygonF wavyRing(const QList<QPointF> &corners)
{
    constexpr int kSteps = 8;
    constexpr double kWave = 0.03;
    QPolygonF ring;
    for (qsizetype i = 0; i < corners.size(); ++i) {
        const QPointF a = corners.at(i);
        // The modulo joins the last corner to the first.
        const QPointF b = corners.at((i + 1) % corners.size());
        const QPointF along = b - a;
        const double length = std::hypot(along.x(), along.y());
        // A unit vector at right angles to the edge; two equal corners give a zero vector instead
        // of a division by zero.
        const QPointF across = length > 0 ? QPointF(-along.y(), along.x()) / length : QPointF();
        for (int s = 0; s < kSteps; ++s) {
            const double t = double(s) / kSteps;
            // Even steps lie on the edge, odd ones 0.03 beside it. From (8.6, 41.4) to (9.5,
            // 41.4), step 1 gives (8.7125, 41.43).
            ring << a + along * t + across * (s % 2 ? kWave : 0.0);
        }
    }
    // Closes the ring: four corners make 4 × 8 + 1 = 33 points. At least one corner is required,
    // as first() needs a point.
    ring << ring.first();
    return ring;
}

} // namespace

bool KLCarteFixture::write(const QString &path)
{
    KLCarteWriter writer(path);
    if (!writer.open()) {
        qWarning() << "Cannot write the fixture map" << path;
        return false;
    }
    writer.addCountry(QStringLiteral("FR"), QStringLiteral("France"));
    writer.addCountry(QStringLiteral("BE"), QStringLiteral("Belgique"));
    writer.addCountry(QStringLiteral("ES"), QStringLiteral("Espagne"));
    const QPolygonF france
        = wavyRing({ { -4.8, 48.4 }, { -1.5, 49.7 }, { 1.6, 50.9 }, { 2.55, 51.09 }, { 4.2, 49.95 },
            { 6.4, 49.5 }, { 8.2, 49.0 }, { 7.6, 47.6 }, { 6.0, 46.2 }, { 7.0, 45.5 }, { 7.5, 43.8 },
            { 6.2, 43.1 }, { 4.5, 43.4 }, { 3.1, 42.4 }, { -1.8, 43.4 }, { -1.2, 46.2 }, { -2.5, 47.3 } });
    const QPolygonF corse = wavyRing({ { 8.6, 41.4 }, { 9.5, 41.4 }, { 9.5, 43.0 }, { 8.6, 42.4 } });
    writer.addLandRings(QStringLiteral("FR"), { france, corse });
    writer.addLandRings(QStringLiteral("BE"),
        { wavyRing({ { 2.55, 51.09 }, { 3.4, 51.4 }, { 4.4, 51.45 }, { 5.8, 51.15 }, { 6.1, 50.6 },
            { 6.0, 50.1 }, { 5.8, 49.55 }, { 4.8, 49.8 }, { 4.2, 49.95 } }) });
    writer.addLandRings(QStringLiteral("ES"),
        { wavyRing({ { -9.3, 43.2 }, { -1.8, 43.4 }, { 3.1, 42.4 }, { 3.2, 41.9 }, { 0.9, 41.0 },
            { -0.3, 39.4 }, { 0.2, 38.7 }, { -2.1, 36.7 }, { -5.6, 36.0 }, { -7.4, 37.2 }, { -7.0, 38.9 },
            { -6.9, 41.9 }, { -8.9, 41.9 } }) });
    writer.addBorderRings(
        QStringLiteral("ES"), { wavyRing({ { 0.2, 40.5 }, { 3.2, 41.9 }, { 3.1, 42.4 }, { 0.7, 42.8 } }) });
    // Towns give latitude then longitude, whereas the ring corners are longitude then latitude.
    const QList<KLCarteTown> towns {
        { kParis, QStringLiteral("Paris"), QStringLiteral("FR"), 48.85341, 2.3488, 17 },
        { kSaintMalo, QStringLiteral("Saint-Malo"), QStringLiteral("FR"), 48.64738, -2.00877, 12 },
        { kAles, QStringLiteral("Alès"), QStringLiteral("FR"), 44.12489, 4.08082, 10 },
        { 92571, QStringLiteral("Villeneuve-d'Ascq"), QStringLiteral("FR"), 50.61669, 3.16664, 5 },
        { kBruxelles, QStringLiteral("Bruxelles"), QStringLiteral("BE"), 50.8503, 4.3517, 17 },
        { kMadrid, QStringLiteral("Madrid"), QStringLiteral("ES"), 40.4168, -3.7038, 17 },
    };
    for (const KLCarteTown &town : towns)
        writer.addTown(town);
    const auto done = writer.finish();
    if (!done)
        qWarning() << "Cannot write the fixture map" << path << done.error().detail;
    return bool(done);
}

KLScopedCarte::KLScopedCarte()
{
    // The file must exist before the database is opened on it.
    KLCarteFixture::write(path());
    m_database = std::make_shared<KLCarteDatabase>(path());
    m_previous = KLCarteDatabase::setShared(m_database);
}

KLScopedCarte::~KLScopedCarte()
{
    // The folder, being the first member, is removed last, after this object has released its
    // database.
    KLCarteDatabase::setShared(m_previous);
}

QString KLScopedCarte::path() const
{
    return m_dir.filePath(QString::fromLatin1(KLCarteDatabase::fileName));
}
