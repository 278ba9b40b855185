#pragma once

#include "Dictionnaires/KLCarteDatabase.h"
#include "Outils/Plateforme/KLResult.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPolygonF>
#include <QString>

#include <memory>
#include <optional>

struct sqlite3;

// Writes a map database in the format KLCarteDatabase reads (see its schema).
// The map generator (tools/mapdb) and the test fixtures use it alike.
//
//   KLCarteWriter writer(path);
//   writer.open();                      // a new, empty file at path
//   writer.addCountry("FR", "France");
//   writer.addLandRings("FR", rings);   // full detail; simplified per level
//   writer.addTown(town);
//   writer.finish();                    // extents, indexes, one commit
//
// The writer writes the path it is given; making it complete before it
// replaces another file is the caller's business.
class KLCarteWriter
{
public:
    explicit KLCarteWriter(const QString &path);
    ~KLCarteWriter();
    KLCarteWriter(const KLCarteWriter &) = delete;
    KLCarteWriter &operator=(const KLCarteWriter &) = delete;

    // Makes a new file, removing one already at the path.
    KLResult<void> open();
    void addCountry(const QString &codePays, const QString &nom);
    // The rings at full detail; each level gets them simplified at its
    // tolerance (from the next finer level's form), and a ring that no
    // longer encloses an area at a level is left out of it and the coarser ones. Land rings also grow the
    // country's extent.
    void addLandRings(const QString &codePays, const QList<QPolygonF> &rings);
    void addBorderRings(const QString &codePays, const QList<QPolygonF> &rings);
    void addTown(const KLCarteTown &town) { addTowns({ town }); }
    void addTowns(const QList<KLCarteTown> &towns);
    // Writes the extents and the information table and commits; the first
    // error met since open() when one was.
    KLResult<void> finish();

    // Douglas-Peucker simplification of a line at a tolerance in degrees;
    // a closed ring stays closed.
    static QPolygonF simplify(const QPolygonF &line, double tolerance);
    // Spreads ranks over the towns: a town's rank says from which zoom it
    // is the one shown for its area (the first of its cell, by the order of
    // the list, in grids of halving cells). The higher, the sooner it shows.
    static void rankTowns(QList<KLCarteTown> &towns);

    // The points' stored form: little-endian float32 pairs (x, y).
    static QByteArray encodePoints(const QPolygonF &points);
    // None when the data is not a whole number of pairs or holds more than
    // KLCarteDatabase::kMaxRingPoints points, or a point that is not finite.
    static std::optional<QPolygonF> decodePoints(const QByteArray &data);

private:
    void addRings(int kind, const QString &codePays, const QList<QPolygonF> &rings);
    void fail(const QString &why);

    QString m_path;
    sqlite3 *m_db = nullptr;
    QString m_error;
    QHash<QString, KLGeoBox> m_extents;
};
