// Writing a map database: the schema, the simplified rings at each level,
// the towns and their boxes.
#include "Dictionnaires/KLCarteWriter.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QtEndian>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

namespace
{

// The INSERT statements for rings_box, towns, towns_box and info give values by position, so a
// change of column order here must be carried into them. Nothing says IF NOT EXISTS: the script
// needs the empty file open() has just made. A row of rings_box or towns_box carries the id of its
// row in rings or towns, and that shared id alone ties the two.
const char *const kSchema = R"sql(
CREATE TABLE info (key TEXT PRIMARY KEY, value TEXT);
CREATE TABLE countries (codePays TEXT PRIMARY KEY, nom TEXT NOT NULL DEFAULT '',
  west REAL, south REAL, east REAL, north REAL);
CREATE TABLE rings (id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, codePays TEXT NOT NULL,
  points BLOB NOT NULL);
CREATE VIRTUAL TABLE rings_box USING rtree (id, minLon, maxLon, minLat, maxLat, minLevel, maxLevel);
CREATE TABLE towns (id INTEGER PRIMARY KEY, nom TEXT NOT NULL, codePays TEXT NOT NULL,
  latitude REAL NOT NULL, longitude REAL NOT NULL, rang INTEGER NOT NULL DEFAULT 0);
CREATE VIRTUAL TABLE towns_box USING rtree (id, minLon, maxLon, minLat, maxLat, minRang, maxRang);
)sql";

// Coarsest first; addRings() walks the array backwards because each coarser form is made from the
// finer one.
constexpr KLCarteLevel kLevels[] = { KLCarteLevel::Coarse, KLCarteLevel::Medium, KLCarteLevel::Fine };

// Squared distance from p to the segment a-b.
double segmentDistance2(const QPointF &p, const QPointF &a, const QPointF &b)
{
    // Works on plain degrees, a degree of longitude counting as much as one of latitude. The
    // distance stays squared so that no root is needed; callers compare it with a squared
    // tolerance.
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double length2 = dx * dx + dy * dy;
    double t = 0;
    // The clamp keeps the nearest point on the segment. For a (0, 0), b (10, 0) and p (12, 3), t
    // would be 1.2 and becomes 1, so the answer is 4 + 9 = 13, measured to b. When a and b
    // coincide, t stays 0, which avoids a division by zero and measures to a.
    if (length2 > 0)
        t = std::clamp(((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / length2, 0.0, 1.0);
    const double ex = p.x() - (a.x() + t * dx);
    const double ey = p.y() - (a.y() + t * dy);
    return ex * ex + ey * ey;
}

// Marks the points of [first, last] that Douglas-Peucker keeps (the ends are
// kept by the caller). Iterative: rings run to a hundred thousand points.
void markKept(
    const QPolygonF &line, qsizetype first, qsizetype last, double tolerance2, std::vector<char> &keep)
{
    // The stack holds the stretches still to examine. Their order does not matter, since each one
    // only sets marks between its own two ends.
    std::vector<std::pair<qsizetype, qsizetype>> pending { { first, last } };
    while (!pending.empty()) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        if (to - from < 2)
            continue;
        // Starting below zero makes the first inner point win even when it lies exactly on the
        // segment, so index is strictly between from and to, and both halves of a split are
        // shorter than the whole. That is what ends the loop.
        double farthest = -1;
        qsizetype index = from;
        for (qsizetype i = from + 1; i < to; ++i) {
            const double d = segmentDistance2(line.at(i), line.at(from), line.at(to));
            if (d > farthest) {
                farthest = d;
                index = i;
            }
        }
        // A point exactly at the tolerance is dropped. With the line (0, 0), (1, 0.1), (2, 0) and
        // a tolerance of 0.2, the middle point gives 0.01 against 0.04 and is not marked.
        if (farthest <= tolerance2)
            continue;
        keep[size_t(index)] = 1;
        pending.push_back({ from, index });
        pending.push_back({ index, to });
    }
}

KLGeoBox boxOf(const QPolygonF &points)
{
    // QRectF calls the smallest y its top. Here y is the latitude, so top is the south and bottom
    // the north.
    const QRectF r = points.boundingRect();
    return { r.left(), r.top(), r.right(), r.bottom() };
}

// Widens the box kept for a code to take in another one. The first box is stored as it is: merging
// it into a default box of zeros would pull each country towards the point (0, 0).
void grow(QHash<QString, KLGeoBox> &extents, const QString &code, const KLGeoBox &other)
{
    const auto it = extents.find(code);
    if (it == extents.end()) {
        extents.insert(code, other);
        return;
    }
    KLGeoBox &box = *it;
    box.west = std::min(box.west, other.west);
    box.south = std::min(box.south, other.south);
    box.east = std::max(box.east, other.east);
    box.north = std::max(box.north, other.north);
}

// Whether a simplified ring still encloses something: three points and its
// closing one, not all on one line of latitude or longitude.
bool enclosesArea(const QPolygonF &ring)
{
    // A ring that is small against the tolerance comes back from simplify() as its start, its
    // farthest point and its closing point. Those three points only run out and back, so at least
    // four are needed.
    if (ring.size() < 4)
        return false;
    const QRectF box = ring.boundingRect();
    return box.width() > 0 && box.height() > 0;
}

// Owns one prepared statement and finalizes it at the end of its scope. A missing connection or a
// failed prepare leaves it null, which callers test before use. It cannot be copied, as two owners
// would finalize the same statement. It must be gone before the connection is closed, because
// sqlite3_close() refuses while statements remain.
class Statement
{
public:
    Statement(sqlite3 *db, const char *sql)
    {
        if (db)
            sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    sqlite3_stmt *get() const { return m_statement; }
    explicit operator bool() const { return m_statement != nullptr; }

private:
    sqlite3_stmt *m_statement = nullptr;
};

void bindText(sqlite3_stmt *statement, int index, const QString &text)
{
    // The UTF-8 bytes die with this function, before the statement is stepped; SQLITE_TRANSIENT
    // makes SQLite take its own copy. The length is counted in bytes, not in characters.
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

} // namespace

KLCarteWriter::KLCarteWriter(const QString &path)
    : m_path(path)
{
}

KLCarteWriter::~KLCarteWriter()
{
    if (m_db)
        sqlite3_close(m_db);
}

// Keeps the first error only, since later ones usually follow from it. SQLite's own message is
// added at once, while it still belongs to the call that failed. The add methods return nothing,
// so this is how their failures reach finish().
void KLCarteWriter::fail(const QString &why)
{
    if (m_error.isEmpty())
        m_error = why + (m_db ? QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(m_db)) : QString());
}

KLResult<void> KLCarteWriter::open()
{
    // Calling open() again drops the previous connection, error and extents, so nothing of an
    // earlier run gets into the new file.
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    m_error.clear();
    m_extents.clear();
    // Each step runs only when the one before it succeeded, and a single failure is recorded for
    // the whole chain.
    if (QFile::exists(m_path) && !QFile::remove(m_path))
        fail(QStringLiteral("cannot replace ") + m_path);
    else if (sqlite3_open_v2(
                 m_path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK)
        fail(QStringLiteral("cannot create ") + m_path);
    else if (sqlite3_exec(m_db,
                 "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA cache_size = -262144; BEGIN",
                 nullptr, nullptr, nullptr)
            != SQLITE_OK
        || sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(QStringLiteral("cannot write the schema"));
    if (!m_error.isEmpty())
        return klError(KLErrorCode::FileCreateFailed, {}, m_error, { m_path });
    return {};
}

void KLCarteWriter::addCountry(const QString &codePays, const QString &nom)
{
    // Only the code and the name are written; the four box columns stay NULL until finish() fills
    // them from the land rings. A country without land rings keeps them NULL.
    Statement statement(m_db, "INSERT OR REPLACE INTO countries (codePays, nom) VALUES (?, ?)");
    if (!statement)
        return fail(QStringLiteral("cannot add a country"));
    bindText(statement.get(), 1, codePays.toUpper());
    bindText(statement.get(), 2, nom);
    if (sqlite3_step(statement.get()) != SQLITE_DONE)
        fail(QStringLiteral("cannot add the country ") + codePays);
}

void KLCarteWriter::addLandRings(const QString &codePays, const QList<QPolygonF> &rings)
{
    addRings(0, codePays, rings);
}

void KLCarteWriter::addBorderRings(const QString &codePays, const QList<QPolygonF> &rings)
{
    addRings(1, codePays, rings);
}

void KLCarteWriter::addRings(int kind, const QString &codePays, const QList<QPolygonF> &rings)
{
    // Codes are put in capitals here as in addCountry(), so that the key of m_extents meets the
    // same row of countries.
    const QString code = codePays.toUpper();
    Statement ring(m_db, "INSERT INTO rings (kind, codePays, points) VALUES (?, ?, ?)");
    Statement box(m_db, "INSERT INTO rings_box VALUES (?, ?, ?, ?, ?, ?, ?)");
    if (!ring || !box)
        return fail(QStringLiteral("cannot add rings"));
    for (const QPolygonF &full : rings) {
        // Too short or too long rings are passed over without an error. Simplifying only removes
        // points, so testing the full ring is enough to keep each level within the limit
        // decodePoints() accepts.
        if (full.size() < 2 || full.size() > KLCarteDatabase::kMaxRingPoints)
            continue;
        // The extent grows by the ring at full detail, before simplification, so an islet too
        // small for even the finest level still counts in its country's box.
        if (kind == 0)
            grow(m_extents, code, boxOf(full));
        // Decided by the points and not by the kind: an outline given as an open line needs two
        // points to be kept, a closed one has to enclose an area.
        const bool closed = full.isClosed();
        // Finest first, each level simplified from the one before: the
        // whole ring is walked once.
        QPolygonF points = full;
        for (auto level = std::rbegin(kLevels); level != std::rend(kLevels); ++level) {
            points = simplify(points, KLCarteDatabase::tolerance(*level));
            // Coarser levels start from these same points, so once a ring has collapsed there is
            // nothing left to store for them.
            if (closed ? !enclosesArea(points) : points.size() < 2)
                break;
            const QByteArray blob = encodePoints(points);
            sqlite3_reset(ring.get());
            sqlite3_bind_int(ring.get(), 1, kind);
            bindText(ring.get(), 2, code);
            sqlite3_bind_blob(ring.get(), 3, blob.constData(), int(blob.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(ring.get()) != SQLITE_DONE)
                return fail(QStringLiteral("cannot add a ring of ") + code);
            const KLGeoBox b = boxOf(points);
            sqlite3_reset(box.get());
            // The id SQLite gave to the row just added to rings must be read before another insert
            // changes it. A ring kept at all three levels makes three rows in rings, each with its
            // own id and box.
            sqlite3_bind_int64(box.get(), 1, sqlite3_last_insert_rowid(m_db));
            // The index wants both longitudes and then both latitudes, unlike the west, south,
            // east, north order of KLGeoBox.
            sqlite3_bind_double(box.get(), 2, b.west);
            sqlite3_bind_double(box.get(), 3, b.east);
            sqlite3_bind_double(box.get(), 4, b.south);
            sqlite3_bind_double(box.get(), 5, b.north);
            sqlite3_bind_int(box.get(), 6, int(*level));
            sqlite3_bind_int(box.get(), 7, int(*level));
            if (sqlite3_step(box.get()) != SQLITE_DONE)
                return fail(QStringLiteral("cannot index a ring of ") + code);
        }
    }
}

void KLCarteWriter::addTowns(const QList<KLCarteTown> &towns)
{
    // Replacing in both tables keeps them in step when an id comes twice: the later town takes
    // over the row and its box.
    Statement row(m_db, "INSERT OR REPLACE INTO towns VALUES (?, ?, ?, ?, ?, ?)");
    Statement box(m_db, "INSERT OR REPLACE INTO towns_box VALUES (?, ?, ?, ?, ?, ?, ?)");
    if (!row || !box)
        return fail(QStringLiteral("cannot add towns"));
    for (const KLCarteTown &town : towns) {
        // The table and the index get the same clamped rank, so a rank of 40 is stored as 17 in
        // both.
        const int rang = std::clamp(town.rang, 0, KLCarteDatabase::kMaxRang);
        sqlite3_reset(row.get());
        sqlite3_bind_int64(row.get(), 1, town.id);
        bindText(row.get(), 2, town.nom);
        bindText(row.get(), 3, town.codePays.toUpper());
        sqlite3_bind_double(row.get(), 4, town.latitude);
        sqlite3_bind_double(row.get(), 5, town.longitude);
        sqlite3_bind_int(row.get(), 6, rang);
        sqlite3_reset(box.get());
        sqlite3_bind_int64(box.get(), 1, town.id);
        // A town is a point, so the lowest and highest value of each pair are equal.
        sqlite3_bind_double(box.get(), 2, town.longitude);
        sqlite3_bind_double(box.get(), 3, town.longitude);
        sqlite3_bind_double(box.get(), 4, town.latitude);
        sqlite3_bind_double(box.get(), 5, town.latitude);
        sqlite3_bind_int(box.get(), 6, rang);
        sqlite3_bind_int(box.get(), 7, rang);
        if (sqlite3_step(row.get()) != SQLITE_DONE || sqlite3_step(box.get()) != SQLITE_DONE)
            return fail(QStringLiteral("cannot add the town ") + town.nom);
    }
}

KLResult<void> KLCarteWriter::finish()
{
    if (!m_db)
        fail(QStringLiteral("not open"));
    if (m_error.isEmpty()) {
        // Declared inside this block so that it is finalized before the connection is closed
        // below. The upsert fills only the box of a country addCountry() has named; a code met
        // only through its land rings gets a new row with the default empty name.
        Statement extent(m_db,
            "INSERT INTO countries (codePays, west, south, east, north) VALUES (?1, ?2, ?3, ?4, ?5) "
            "ON CONFLICT (codePays) DO UPDATE SET west = ?2, south = ?3, east = ?4, north = ?5");
        // A statement that could not be prepared skips the loop and is reported by the test after
        // it.
        for (auto it = m_extents.cbegin(); extent && it != m_extents.cend(); ++it) {
            sqlite3_reset(extent.get());
            bindText(extent.get(), 1, it.key());
            sqlite3_bind_double(extent.get(), 2, it->west);
            sqlite3_bind_double(extent.get(), 3, it->south);
            // Cut at the 180th meridian: outlines that cross it run beyond.
            sqlite3_bind_double(extent.get(), 4, std::min(it->east, 180.0));
            sqlite3_bind_double(extent.get(), 5, it->north);
            if (sqlite3_step(extent.get()) != SQLITE_DONE)
                fail(QStringLiteral("cannot write the extent of ") + it.key());
        }
        // The doubled quote is SQL's escape for a single one inside the text.
        const QByteArray info = "INSERT INTO info VALUES ('format', '"
            + QByteArray::number(KLCarteDatabase::kFormat)
            + "'), ('source', 'Digital Chart of the World (gmt-dcw, LGPL-3+); the gazetteer''s towns')";
        if (!extent || sqlite3_exec(m_db, info.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(QStringLiteral("cannot write the information table"));
        else if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(QStringLiteral("cannot commit"));
    }
    if (m_db) {
        if (!m_error.isEmpty())
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (sqlite3_close(m_db) != SQLITE_OK && m_error.isEmpty())
            m_error = QStringLiteral("cannot close ") + m_path;
        // From here the writer is closed: the destructor has nothing left to do, and further adds
        // fail until open() is called again.
        m_db = nullptr;
    }
    if (!m_error.isEmpty())
        return klError(KLErrorCode::FileCreateFailed, {}, m_error, { m_path });
    return {};
}

QPolygonF KLCarteWriter::simplify(const QPolygonF &line, double tolerance)
{
    // Written as a negation so that a tolerance that is not a number also returns the line
    // unchanged.
    if (line.size() < 3 || !(tolerance > 0))
        return line;
    std::vector<char> keep(size_t(line.size()), 0);
    const qsizetype last = line.size() - 1;
    keep.front() = keep.back() = 1;
    if (line.isClosed()) {
        // A ring: split it at the point farthest from its start, so that
        // neither half runs from a point back to itself.
        qsizetype far = 0;
        // Starting below zero puts far on an inner point even when all the points coincide.
        double farthest = -1;
        for (qsizetype i = 1; i < last; ++i) {
            const QPointF d = line.at(i) - line.at(0);
            const double d2 = d.x() * d.x() + d.y() * d.y();
            if (d2 > farthest) {
                farthest = d2;
                far = i;
            }
        }
        // markKept() never marks the ends of its stretch, so the splitting point is marked here.
        keep[size_t(far)] = 1;
        markKept(line, 0, far, tolerance * tolerance, keep);
        markKept(line, far, last, tolerance * tolerance, keep);
    } else {
        markKept(line, 0, last, tolerance * tolerance, keep);
    }
    // The kept points are copied unmoved and in their order. The first and last are among them, so
    // a closed ring stays closed.
    QPolygonF kept;
    for (qsizetype i = 0; i <= last; ++i) {
        if (keep[size_t(i)])
            kept << line.at(i);
    }
    return kept;
}

void KLCarteWriter::rankTowns(QList<KLCarteTown> &towns)
{
    // Level 0 cells are 90 degrees wide; each level halves them, down to
    // cells of about 1 km.
    constexpr int kGridLevels = KLCarteDatabase::kMaxRang;
    // During the passes below, rank 0 means not placed yet, so ranks left from an earlier run must
    // go first.
    for (KLCarteTown &town : towns)
        town.rang = 0;
    for (int level = 0; level < kGridLevels; ++level) {
        // With only two towns, at (2.35, 48.85) and then (4.83, 45.76), level 0 puts both in cell
        // (2, 1) and the first takes rank 17. They share a cell up to level 4; at level 5, with
        // cells of 2.8125 degrees, their columns are 64 and 65, so the second gets 17 - 5 = 12.
        const double cell = 90.0 / double(1 << level);
        QSet<QPair<qint64, qint64>> taken;
        const auto cellOf = [cell](const KLCarteTown &town) {
            return QPair<qint64, qint64>(qint64(std::floor((town.longitude + 180) / cell)),
                qint64(std::floor((town.latitude + 90) / cell)));
        };
        // Towns placed at wider levels occupy their finer cells first, so a lower rank never goes
        // to a neighbour in a cell that already shows one.
        for (const KLCarteTown &town : std::as_const(towns)) {
            if (town.rang > 0)
                taken.insert(cellOf(town));
        }
        // The first unplaced town of a free cell wins, so the caller's order decides importance. A
        // town that shares its cell at every level keeps rank 0.
        for (KLCarteTown &town : towns) {
            if (town.rang > 0)
                continue;
            const auto key = cellOf(town);
            if (taken.contains(key))
                continue;
            taken.insert(key);
            town.rang = kGridLevels - level;
        }
    }
}

QByteArray KLCarteWriter::encodePoints(const QPolygonF &points)
{
    // Eight bytes a point: three points make 24. The buffer starts uninitialized, and the loop
    // fills it exactly.
    QByteArray data(points.size() * 8, Qt::Uninitialized);
    char *out = data.data();
    for (const QPointF &p : points) {
        // Narrowing to float32 moves a longitude near 180 by less than 0.00002 degree. Equal
        // doubles give equal floats, so a closed ring is still closed when read back.
        qToLittleEndian(float(p.x()), out);
        qToLittleEndian(float(p.y()), out + 4);
        out += 8;
    }
    return data;
}

std::optional<QPolygonF> KLCarteWriter::decodePoints(const QByteArray &data)
{
    // Checked before memory is reserved, so a damaged size cannot ask for a huge list. Twelve
    // bytes are refused, being one point and a half; empty data passes and gives an empty polygon,
    // not none.
    if (data.size() % 8 != 0 || data.size() / 8 > KLCarteDatabase::kMaxRingPoints)
        return std::nullopt;
    QPolygonF points;
    points.reserve(data.size() / 8);
    const char *in = data.constData();
    for (qsizetype i = 0; i < data.size(); i += 8) {
        const float x = qFromLittleEndian<float>(in + i);
        const float y = qFromLittleEndian<float>(in + i + 4);
        if (!std::isfinite(x) || !std::isfinite(y))
            return std::nullopt;
        points << QPointF(x, y);
    }
    return points;
}
