#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QPolygonF>
#include <QString>

#include <memory>
#include <optional>

// A box of the map in degrees: longitudes west to east, latitudes south to
// north (north is up, whatever the screen's y axis says). A box whose west is
// greater than its east crosses the 180th meridian.
struct KLGeoBox {
    double west = 0;
    double south = 0;
    double east = 0;
    double north = 0;

    bool isEmpty() const { return north < south; }
    bool crossesAntimeridian() const { return west > east; }
    bool operator==(const KLGeoBox &) const = default;
};

// The three levels of detail of the outlines: coarse for the whole world,
// medium for a continent or a large country, fine for a region.
enum class KLCarteLevel { Coarse = 0, Medium = 1, Fine = 2 };

// One outline of the map: x is the longitude, y the latitude, in degrees.
// A land ring is closed (its last point repeats its first).
struct KLCarteRing {
    QString codePays; // the gazetteer's country code ("FR")
    QPolygonF points;
};

// A gazetteer town placed on the map.
struct KLCarteTown {
    qint64 id = 0; // identifier of the gazetteer town (KLSharedData::lieuFromBaseCommunesId)
    QString nom;
    QString codePays;
    double latitude = 0;
    double longitude = 0;
    // Higher first: the towns of a higher rank spread evenly over the map,
    // each lower rank fills in between (rank 0: drawn last). At most kMaxRang.
    int rang = 0;
};

// The offline map's data, "dataCarteKinloom.sqlite", shipped with the
// program beside the reference databases and written by tools/mapdb
// (through KLCarteWriter). Read-only: opened read-only and immutable with
// trusted_schema off, one connection per thread that asks. A missing or
// damaged file is no crash: availability() gives the error and every query
// finds nothing.
//
// Schema (format 1):
//   info (key TEXT PRIMARY KEY, value TEXT)        -- "format" = "1", "source"
//   countries (codePays TEXT PRIMARY KEY, nom TEXT,
//              west REAL, south REAL, east REAL, north REAL)
//       -- codePays: the gazetteer's country code (ISO 3166-1 alpha-2, capitals);
//       -- the box of the country's land at the fine level
//   rings (id INTEGER PRIMARY KEY, kind INTEGER, codePays TEXT, points BLOB)
//       -- kind 0: a land ring of a country (closed); kind 1: the outline of
//       -- a state or province of a large country (a border line)
//       -- points: little-endian float32 pairs (longitude, latitude), at most
//       -- kMaxRingPoints of them
//   rings_box USING rtree (id, minLon, maxLon, minLat, maxLat, minLevel, maxLevel)
//       -- one row per ring with the ring's box and its level (both level
//       -- columns hold the KLCarteLevel)
//   towns (id INTEGER PRIMARY KEY, nom TEXT, codePays TEXT,
//          latitude REAL, longitude REAL, rang INTEGER)
//       -- id: the gazetteer town's identifier
//   towns_box USING rtree (id, minLon, maxLon, minLat, maxLat, minRang, maxRang)
//       -- each town as a point box with its rank (both rank columns hold
//       -- it), so that the towns of a box are read rank by rank
class KLCarteDatabase
{
public:
    static constexpr char fileName[] = "dataCarteKinloom.sqlite";
    static constexpr int kFormat = 1;
    // Rings longer than this are refused (a damaged file).
    static constexpr int kMaxRingPoints = 1 << 20;
    // Queries give at most this many rings.
    static constexpr int kMaxRings = 200000;
    // The highest rank a town can have.
    static constexpr int kMaxRang = 17;

    // The instance of the process, made on first use from the file shipped
    // beside the program (or in "share/kinloom").
    static std::shared_ptr<KLCarteDatabase> shared();
    // Puts another instance in its place (tests; null: made again on next
    // use); gives back the one it replaces.
    static std::shared_ptr<KLCarteDatabase> setShared(std::shared_ptr<KLCarteDatabase> instance);

    // An instance on the file (empty path: missing). Checks that it opens
    // and holds its tables.
    explicit KLCarteDatabase(const QString &path);
    ~KLCarteDatabase();
    KLCarteDatabase(const KLCarteDatabase &) = delete;
    KLCarteDatabase &operator=(const KLCarteDatabase &) = delete;

    // Usable, or ReferenceDataUnavailable with the file name.
    KLResult<void> availability() const;
    const QString &path() const;

    // The land rings (kind 0) and state outlines (kind 1) of the level whose
    // box meets the box, in the file's order. Rings hold no holes: an
    // enclave (Lesotho, San Marino) is a country of its own, drawn over the
    // one around it. Outlines that cross the 180th meridian are stored with
    // longitudes beyond 180; a box just east of -180 gets them moved by -360.
    QList<KLCarteRing> landRings(KLCarteLevel level, const KLGeoBox &box) const;
    QList<KLCarteRing> borderLines(KLCarteLevel level, const KLGeoBox &box) const;
    // The towns inside the box, highest rank first, at most limit of them.
    QList<KLCarteTown> towns(const KLGeoBox &box, int limit) const;
    // The box of a country's land by its code (case does not count), cut at
    // the 180th meridian (Russia and Fiji reach it); none for a code the map
    // does not know.
    std::optional<KLGeoBox> countryExtent(const QString &codePays) const;
    // The code of a country named as a place names it ("France", "FRANCE",
    // "Belgique"), through the gazetteer; empty when the gazetteer does not
    // know the name or the map has no such country.
    QString countryCodeForName(const QString &nom) const;
    // The level to draw at a scale (degrees of longitude per pixel).
    static KLCarteLevel levelForScale(double degreesPerPixel);
    // The simplification tolerance of a level, in degrees.
    static double tolerance(KLCarteLevel level);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
