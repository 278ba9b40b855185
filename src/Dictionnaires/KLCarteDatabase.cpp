// Reading the offline map's database.
#include "Dictionnaires/KLCarteDatabase.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLSharedData.h"
#include "Dictionnaires/KLCarteWriter.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDebug>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace
{

// The tables a map file must have; check refuses the file at the first one that is absent.
const QStringList &requiredTables()
{
    static const QStringList tables { QStringLiteral("info"), QStringLiteral("countries"),
        QStringLiteral("rings"), QStringLiteral("rings_box"), QStringLiteral("towns"),
        QStringLiteral("towns_box") };
    return tables;
}

// A part of a box that does not cross the 180th meridian, and the shift
// of longitude that brings the stored outlines into it (outlines that run
// east of 180 are stored with longitudes above 180).
struct QueryPart {
    KLGeoBox box;
    double shift = 0;
};

// A box from 170 to -170 gives the parts 170 to 180 and -180 to -170. An empty box or one with a
// NaN side gives no part, so the queries built on it return nothing.
QList<KLGeoBox> splitAtAntimeridian(const KLGeoBox &box)
{
    if (std::isnan(box.west) || std::isnan(box.east) || std::isnan(box.south) || std::isnan(box.north)
        || box.isEmpty())
        return {};
    if (!box.crossesAntimeridian())
        return { box };
    return { { box.west, box.south, 180, box.north }, { -180, box.south, box.east, box.north } };
}

// Guards sharedInstance, which shared and setShared may reach from several threads.
std::mutex sharedLock;
std::shared_ptr<KLCarteDatabase> sharedInstance;

} // namespace

struct KLCarteDatabase::Private {
    QString path;
    KLError error;
    // One connection, used by one thread at a time.
    mutable QMutex lock;
    std::shared_ptr<KLDatabase> db;

    QString check();
    QList<KLCarteRing> rings(int kind, KLCarteLevel level, const KLGeoBox &box) const;
};

// Gives an empty text when the file is usable, else the reason it is not. The constructor drops
// the connection on any reason, so a db that is set afterwards means that every test here passed.
QString KLCarteDatabase::Private::check()
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QStringLiteral("missing");
    db = KLDatabase::databaseWithPath(path);
    if (!db->openReadOnlyImmutable()) {
        db.reset();
        return QStringLiteral("cannot be opened");
    }
    // The names are read in a scope of their own, so the result set is released before the next
    // query.
    QSet<QString> tables;
    {
        auto rs = db->executeQuery(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        if (!rs)
            return db->lastErrorMessage();
        while (rs->next())
            tables.insert(rs->stringForColumnIndex(0));
    }
    for (const QString &table : requiredTables()) {
        if (!tables.contains(table))
            return QStringLiteral("no table ") + table;
    }
    // A missing row reads as 0 and is compared with kFormat like a stored value.
    const auto format
        = db->int64ForQuery(QStringLiteral("SELECT CAST(value AS INTEGER) FROM info WHERE key = 'format'"));
    if (format.value_or(0) != KLCarteDatabase::kFormat)
        return QStringLiteral("unknown format");
    db->setShouldCacheStatements(true);
    return {};
}

std::shared_ptr<KLCarteDatabase> KLCarteDatabase::shared()
{
    // Held while the instance is built, so two threads cannot each open the file. An instance
    // whose file proved unusable is kept too: the file is not tried again until setShared replaces
    // the instance.
    std::lock_guard<std::mutex> guard(sharedLock);
    if (!sharedInstance)
        sharedInstance = std::make_shared<KLCarteDatabase>(
            KLVTL_URL::pathForInstalledFile(QString::fromLatin1(KLCarteDatabase::fileName)));
    return sharedInstance;
}

std::shared_ptr<KLCarteDatabase> KLCarteDatabase::setShared(std::shared_ptr<KLCarteDatabase> instance)
{
    std::lock_guard<std::mutex> guard(sharedLock);
    // The caller gets the previous instance back and can restore it later. After a null instance,
    // the next call of shared opens the installed file again.
    std::swap(sharedInstance, instance);
    return instance;
}

KLCarteDatabase::KLCarteDatabase(const QString &path)
    : d(std::make_unique<Private>())
{
    d->path = path;
    const QString why = d->check();
    if (why.isEmpty())
        return;
    // Without a connection the queries return empty results, so callers may run them without
    // asking availability first.
    d->db.reset();
    const QString name = QString::fromLatin1(fileName);
    qWarning().noquote() << "Map file" << name << "is unusable:" << why << path;
    d->error
        = klError(KLErrorCode::ReferenceDataUnavailable, {}, name + QStringLiteral(": ") + why, { name });
}

KLCarteDatabase::~KLCarteDatabase() = default;

KLResult<void> KLCarteDatabase::availability() const
{
    if (d->error.isError())
        return d->error;
    return {};
}

const QString &KLCarteDatabase::path() const
{
    return d->path;
}

// Each part of the box is searched twice, as it is and 360 degrees further east, to reach outlines
// stored beyond 180. For a box from 170 to -170, a ring stored from 175 to 190 matches the part
// 170 to 180 unshifted, and the part 180 to 190 with shift -360, which moves it to -185 to -170.
// It is then returned twice, once for each side of the meridian.
QList<KLCarteRing> KLCarteDatabase::Private::rings(int kind, KLCarteLevel level, const KLGeoBox &box) const
{
    QList<KLCarteRing> found;
    if (!db)
        return found;
    QList<QueryPart> parts;
    for (const KLGeoBox &part : splitAtAntimeridian(box)) {
        parts << QueryPart { part, 0 };
        parts << QueryPart { { part.west + 360, part.south, part.east + 360, part.north }, -360 };
    }
    // A ring that touches both halves of a split box at the same shift is kept once; at another
    // shift it is a separate outline and stays.
    QSet<QPair<qint64, double>> seen;
    // Covers the reading of the rows as well as the queries, since the connection serves one
    // thread at a time.
    QMutexLocker locker(&lock);
    for (const QueryPart &part : std::as_const(parts)) {
        auto rs = db->executeQuery(QStringLiteral("SELECT r.id, r.codePays, r.points FROM rings_box b "
                                                  "JOIN rings r ON r.id = b.id "
                                                  "WHERE b.minLevel <= ?1 AND b.maxLevel >= ?1 "
                                                  "AND b.maxLon >= ?2 AND b.minLon <= ?3 "
                                                  "AND b.maxLat >= ?4 AND b.minLat <= ?5 AND r.kind = ?6 "
                                                  "ORDER BY r.id"),
            { int(level), part.box.west, part.box.east, part.box.south, part.box.north, kind });
        // The limit counts the rings of all parts together, so the later parts are the ones cut. A
        // failed query adds nothing and the next part is still tried.
        while (rs && rs->next() && found.size() < KLCarteDatabase::kMaxRings) {
            const qint64 id = rs->longLongIntForColumnIndex(0);
            if (seen.contains({ id, part.shift }))
                continue;
            // Noted before decoding, so a damaged ring is not decoded and reported again for the
            // other half at the same shift.
            seen.insert({ id, part.shift });
            auto points = KLCarteWriter::decodePoints(rs->dataForColumnIndex(2));
            if (!points) {
                qWarning() << "Map file: ring" << id << "is damaged";
                continue;
            }
            if (part.shift != 0)
                points->translate(part.shift, 0);
            found << KLCarteRing { rs->stringForColumnIndex(1), *points };
        }
    }
    return found;
}

QList<KLCarteRing> KLCarteDatabase::landRings(KLCarteLevel level, const KLGeoBox &box) const
{
    return d->rings(0, level, box);
}

QList<KLCarteRing> KLCarteDatabase::borderLines(KLCarteLevel level, const KLGeoBox &box) const
{
    return d->rings(1, level, box);
}

QList<KLCarteTown> KLCarteDatabase::towns(const KLGeoBox &box, int limit) const
{
    QList<KLCarteTown> found;
    if (!d->db || limit <= 0)
        return found;
    const QList<KLGeoBox> parts = splitAtAntimeridian(box);
    QMutexLocker locker(&d->lock);
    // Rank by rank from the highest, so that a dense box reads only the
    // towns it keeps.
    for (int rang = kMaxRang; rang >= 0 && found.size() < limit; --rang) {
        // Each query asks only for what is still wanted: with a limit of 10 and 6 towns found, the
        // next one reads at most 4. The result therefore runs from the highest rank down, and the
        // lowest ranks are lost first.
        for (const KLGeoBox &part : parts) {
            if (found.size() >= limit)
                break;
            // towns_box narrows the candidates, then the town's own coordinates are tested, so a
            // town whose box merely touches the part is left out.
            auto rs = d->db->executeQuery(
                QStringLiteral("SELECT t.id, t.nom, t.codePays, t.latitude, t.longitude "
                               "FROM towns_box b JOIN towns t ON t.id = b.id "
                               "WHERE b.minRang <= ?1 AND b.maxRang >= ?1 "
                               "AND b.maxLon >= ?2 AND b.minLon <= ?3 "
                               "AND b.maxLat >= ?4 AND b.minLat <= ?5 "
                               "AND t.longitude BETWEEN ?2 AND ?3 "
                               "AND t.latitude BETWEEN ?4 AND ?5 "
                               "ORDER BY t.id LIMIT ?6"),
                { rang, part.west, part.east, part.south, part.north, limit - found.size() });
            while (rs && rs->next()) {
                found << KLCarteTown { rs->longLongIntForColumnIndex(0), rs->stringForColumnIndex(1),
                    rs->stringForColumnIndex(2), rs->doubleForColumnIndex(3), rs->doubleForColumnIndex(4),
                    rang };
            }
        }
    }
    return found;
}

std::optional<KLGeoBox> KLCarteDatabase::countryExtent(const QString &codePays) const
{
    if (!d->db || codePays.isEmpty())
        return std::nullopt;
    QMutexLocker locker(&d->lock);
    // The code is matched in capitals, so "fr" finds "FR". A country stored without an extent has
    // a null west and gives the same empty answer as an unknown code.
    auto rs = d->db->executeQuery(
        QStringLiteral(
            "SELECT west, south, east, north FROM countries WHERE codePays = ? AND west IS NOT NULL"),
        { codePays.toUpper() });
    if (!rs || !rs->next())
        return std::nullopt;
    return KLGeoBox { rs->doubleForColumnIndex(0), rs->doubleForColumnIndex(1), rs->doubleForColumnIndex(2),
        rs->doubleForColumnIndex(3) };
}

QString KLCarteDatabase::countryCodeForName(const QString &nom) const
{
    const auto gazetteer = KLSharedData::sharedData();
    if (!d->db || !gazetteer)
        return {};
    const QString code = gazetteer->cherchePays(gazetteer->traiteChaine(nom)).toUpper();
    // A code is given only if the map has an extent for it. countryExtent takes the lock itself
    // and QMutex is not recursive by default, so this method must not hold it when calling.
    return countryExtent(code) ? code : QString();
}

KLCarteLevel KLCarteDatabase::levelForScale(double degreesPerPixel)
{
    if (degreesPerPixel >= tolerance(KLCarteLevel::Coarse))
        return KLCarteLevel::Coarse;
    if (degreesPerPixel >= tolerance(KLCarteLevel::Medium))
        return KLCarteLevel::Medium;
    return KLCarteLevel::Fine;
}

// In degrees, as levelForScale compares it with degrees per pixel; changing a value here also
// moves the scale at which the levels switch.
double KLCarteDatabase::tolerance(KLCarteLevel level)
{
    switch (level) {
    case KLCarteLevel::Coarse:
        return 0.1;
    case KLCarteLevel::Medium:
        return 0.02;
    case KLCarteLevel::Fine:
        break;
    }
    return 0.004;
}
