// kinloom_mapdb: writes the offline map's database "dataCarteKinloom.sqlite"
// from the Digital Chart of the World of the gmt-dcw package (country
// outlines, and the states of the large countries) and the towns of the
// generated gazetteer "dataLieuxKinloom.sqlite". See README.md.
#include "Dictionnaires/KLCarteDatabase.h"
#include "Dictionnaires/KLCarteWriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTextStream>
#include <QUrl>

#include <netcdf.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

// At most this many values per outline variable (the largest holds a few
// hundred thousand).
constexpr size_t kMaxValues = 8u << 20;
// The cities table runs to a few tens of megabytes.
constexpr qint64 kMaxPopulationBytes = qint64(512) << 20;

// One line of either list. For a country both codes are the same; for a state, code finds its
// outline while codePays is the country its borders are stored under.
struct Entry {
    QString code; // the variable's prefix: "FR", or country and state "USTX"
    QString codePays;
    QString nom;
};

// "continent code name" or "country state name" lines; "#" starts a comment.
QList<Entry> readList(const QString &path, bool states, QString *error)
{
    // An empty list is not a failure by itself, since a file of comments gives one too; the caller
    // tells the two apart by the error text, which is set only when the file cannot be opened.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return {};
    }
    QList<Entry> entries;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // "EU FR France" gives the code "FR" and drops the continent; "US TX Texas", read with
        // states set, gives the code "USTX" and the country "US". Names may hold spaces, so
        // everything from the third field on is joined again.
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() < 3)
            continue;
        const QString nom = fields.mid(2).join(QLatin1Char(' '));
        if (states)
            entries << Entry { fields.at(0) + fields.at(1), fields.at(0), nom };
        else
            entries << Entry { fields.at(1), fields.at(1), nom };
    }
    return entries;
}

// One coordinate variable: 16-bit steps between its "min" and "max"
// attributes, value = min + step / scale.
struct Axis {
    std::vector<unsigned short> steps;
    // With a minimum of -10 and a scale of 1000, step 2500 is -10 + 2500 / 1000 = -7.5. The scale
    // is thus the number of steps to a degree.
    double minimum = 0;
    double scale = 0;
    double at(size_t i) const { return minimum + steps[i] / scale; }
};

// False means that the variable is absent or unusable, and the axis may then be partly filled. A
// variable of length zero counts as read.
bool readAxis(int nc, const QString &name, Axis &axis)
{
    int var = 0;
    int ndims = 0;
    int dim = 0;
    size_t length = 0;
    // The order of the tests matters: each call uses an id fetched before it, and ndims must be
    // known to be 1 before nc_inq_vardimid writes into the single dim, as it stores one id per
    // dimension. The length is checked before it sizes the buffer below. The scale test is written
    // as a negation so that NaN is refused along with zero and negative values.
    if (nc_inq_varid(nc, name.toLatin1().constData(), &var) != NC_NOERR
        || nc_inq_varndims(nc, var, &ndims) != NC_NOERR || ndims != 1
        || nc_inq_vardimid(nc, var, &dim) != NC_NOERR || nc_inq_dimlen(nc, dim, &length) != NC_NOERR
        || length > kMaxValues || nc_get_att_double(nc, var, "min", &axis.minimum) != NC_NOERR
        || nc_get_att_double(nc, var, "scale", &axis.scale) != NC_NOERR || !(axis.scale > 0))
        return false;
    axis.steps.resize(length);
    return length == 0 || nc_get_var_ushort(nc, var, axis.steps.data()) == NC_NOERR;
}

// The rings of an outline variable pair, longitudes brought into
// -180..180 where a ring lies wholly east of 180 (rings that cross 180 keep
// their longitudes above it).
QList<QPolygonF> readRings(int nc, const QString &code)
{
    // A code without a usable pair gives no rings, which main() takes as a reason to pass over the
    // entry. The sizes must agree because the loop below reads both axes with one index.
    Axis lon;
    Axis lat;
    if (!readAxis(nc, code + QStringLiteral("_lon"), lon) || !readAxis(nc, code + QStringLiteral("_lat"), lat)
        || lon.steps.size() != lat.steps.size())
        return {};
    QList<QPolygonF> rings;
    QPolygonF ring;
    const auto flush = [&] {
        // Runs of fewer than four points are dropped, which also makes a flush with nothing
        // collected harmless, as when the data opens with a marker or holds two in a row.
        if (ring.size() >= 4) {
            // The left edge is the smallest longitude of the ring: 190..200 becomes -170..-160,
            // while 175..185 has its left edge at 175 and is not moved.
            if (ring.boundingRect().left() >= 180)
                ring.translate(-360, 0);
            // Closed after the shift, so that the repeated point is equal to the first one as
            // stored.
            if (!ring.isClosed())
                ring << ring.first();
            rings << ring;
        }
        ring.clear();
    };
    for (size_t i = 0; i < lon.steps.size(); ++i) {
        // A longitude at its top step with a latitude at its bottom one
        // starts a new ring.
        if (lon.steps[i] == 65535 && lat.steps[i] == 0) {
            flush();
            continue;
        }
        // The clamp holds a latitude within the poles when minimum plus step goes slightly past
        // them. The marker itself never gets here, so it adds no point.
        ring << QPointF(lon.at(i), std::clamp(lat.at(i), -90.0, 90.0));
    }
    // No marker need follow the last ring, so it is stored here.
    flush();
    return rings;
}

// Population by country and coordinates, from a GeoNames cities table
// (tab-separated: coordinates in columns 4 and 5, country in 8, population
// in 14). The gazetteer's towns carry GeoNames coordinates.
using PlaceKey = QString;
// Rounding to a ten-thousandth of a degree lets coordinates parsed from text meet those stored in
// the gazetteer without comparing doubles: "FR", 48.85341, 2.3488 becomes "FR 488534 23488". Both
// sides must build their keys here, or no town finds its population.
PlaceKey placeKey(const QString &codePays, double latitude, double longitude)
{
    return QStringLiteral("%1 %2 %3")
        .arg(codePays)
        .arg(qRound64(latitude * 1e4))
        .arg(qRound64(longitude * 1e4));
}

// The table is optional: with no path, an unreadable file or one over the size limit, the result
// is empty and every town counts as having population 0. Where two lines share a key, the later
// one replaces the earlier.
QHash<PlaceKey, qint64> readPopulations(const QString &path)
{
    QHash<PlaceKey, qint64> populations;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kMaxPopulationBytes)
        return populations;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().split('\t');
        // Columns are counted from zero, so reading column 14 takes at least 15 fields.
        if (fields.size() < 15)
            continue;
        // Text that is not a number converts to 0 and is passed over by the test below.
        const qint64 population = fields.at(14).toLongLong();
        if (population > 0)
            populations.insert(
                placeKey(QString::fromLatin1(fields.at(8)), fields.at(4).toDouble(), fields.at(5).toDouble()),
                population);
    }
    return populations;
}

// The population only serves to sort the towns in main() and is not written to the map.
struct GazetteerTown {
    KLCarteTown town;
    qint64 population = 0;
};

bool readTowns(const QString &path, const QHash<PlaceKey, qint64> &populations, QList<GazetteerTown> &towns,
    QString *error)
{
    sqlite3 *db = nullptr;
    // Percent-encoding keeps a "?", "#" or "%" in the path from being read as URI syntax, while
    // slashes stay as they are. With immutable=1 SQLite takes the file as unchanging and does
    // without locks, so nothing may write to the gazetteer during the run.
    const QByteArray uri = "file:" + QUrl::toPercentEncoding(path, "/") + "?mode=ro&immutable=1";
    if (sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        *error = path + QStringLiteral(": cannot be opened");
        // SQLite can hand back a connection even when opening fails, and it has to be closed;
        // closing a null one does nothing.
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt *statement = nullptr;
    // Towns at exactly 0, 0 are taken as having no position and left out. The order by id gives
    // the later sort a fixed starting order.
    const char *sql = "SELECT id, nom, codePays, latitude, longitude FROM communes "
                      "WHERE NOT (latitude = 0 AND longitude = 0) ORDER BY id";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        *error = path + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db));
        // The message belongs to the connection, so it is copied into the error before this close.
        sqlite3_close(db);
        return false;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        GazetteerTown t;
        t.town.id = sqlite3_column_int64(statement, 0);
        t.town.nom = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 1)));
        t.town.codePays
            = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 2)));
        t.town.latitude = sqlite3_column_double(statement, 3);
        t.town.longitude = sqlite3_column_double(statement, 4);
        // value() gives 0 for a town that the table does not know.
        t.population = populations.value(placeKey(t.town.codePays, t.town.latitude, t.town.longitude));
        towns << t;
    }
    // The statement goes first, as sqlite3_close() refuses a connection that still has one.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return true;
}

// Returns the exit code as well, so that main() can report and leave in one statement.
int fail(const QString &message)
{
    std::fprintf(stderr, "kinloom_mapdb: %s\n", qPrintable(message));
    return 1;
}

} // namespace

// The lists and the gazetteer are read before any output is opened, so an error in them leaves an
// existing database as it was. The target is replaced only once the writer has finished.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the offline map's database."));
    parser.addHelpOption();
    const QCommandLineOption dcw(
        QStringLiteral("dcw"), QStringLiteral("The DCW netCDF file."), QStringLiteral("file"));
    const QCommandLineOption countries(
        QStringLiteral("countries"), QStringLiteral("The DCW list of countries."), QStringLiteral("file"));
    const QCommandLineOption states(
        QStringLiteral("states"), QStringLiteral("The DCW list of states."), QStringLiteral("file"));
    const QCommandLineOption gazetteer(
        QStringLiteral("gazetteer"), QStringLiteral("The generated gazetteer."), QStringLiteral("file"));
    const QCommandLineOption populations(QStringLiteral("populations"),
        QStringLiteral("A GeoNames cities table, to rank the towns (optional)."), QStringLiteral("file"));
    const QCommandLineOption output(
        QStringLiteral("output"), QStringLiteral("The database to write."), QStringLiteral("file"));
    parser.addOptions({ dcw, countries, states, gazetteer, populations, output });
    parser.process(app);
    // All the options but populations, without which the towns are simply not ranked by size.
    for (const QCommandLineOption &required : { dcw, countries, states, gazetteer, output }) {
        if (parser.value(required).isEmpty())
            return fail(QStringLiteral("--") + required.names().first() + QStringLiteral(" is required"));
    }
    QElapsedTimer clock;
    clock.start();
    QString error;
    const QList<Entry> countryList = readList(parser.value(countries), false, &error);
    // Skipped after a failure of the first list, so that its message is the one reported.
    const QList<Entry> stateList
        = error.isEmpty() ? readList(parser.value(states), true, &error) : QList<Entry>();
    if (!error.isEmpty())
        return fail(error);
    QList<GazetteerTown> towns;
    if (!readTowns(parser.value(gazetteer), readPopulations(parser.value(populations)), towns, &error))
        return fail(error);

    int nc = 0;
    if (nc_open(parser.value(dcw).toLocal8Bit().constData(), NC_NOWRITE, &nc) != NC_NOERR)
        return fail(parser.value(dcw) + QStringLiteral(": cannot be read"));

    // Written beside the target, then renamed over it when complete.
    const QString target = parser.value(output);
    const QString partial = target + QStringLiteral(".partial");
    KLCarteWriter writer(partial);
    if (const auto opened = writer.open(); !opened) {
        nc_close(nc);
        return fail(opened.error().detail);
    }
    int countryCount = 0;
    for (const Entry &country : countryList) {
        // A listed country without an outline is neither stored nor counted.
        const QList<QPolygonF> rings = readRings(nc, country.code);
        if (rings.isEmpty())
            continue;
        writer.addCountry(country.codePays, country.nom);
        writer.addLandRings(country.codePays, rings);
        ++countryCount;
    }
    int stateCount = 0;
    for (const Entry &state : stateList) {
        const QList<QPolygonF> rings = readRings(nc, state.code);
        if (rings.isEmpty())
            continue;
        // States add only border lines, filed under their country; their names are not stored.
        writer.addBorderRings(state.codePays, rings);
        ++stateCount;
    }
    nc_close(nc);
    if (countryCount == 0) {
        QFile::remove(partial);
        return fail(parser.value(dcw) + QStringLiteral(": no country outline"));
    }

    // The most populous first, so that they win their area of the map.
    std::stable_sort(towns.begin(), towns.end(),
        [](const GazetteerTown &a, const GazetteerTown &b) { return a.population > b.population; });
    // The sort is stable: towns of equal population, or all of them when there is no table, stay
    // in id order, so the same input gives the same ranking.
    QList<KLCarteTown> ranked;
    ranked.reserve(towns.size());
    for (const GazetteerTown &t : std::as_const(towns))
        ranked << t.town;
    KLCarteWriter::rankTowns(ranked);
    writer.addTowns(ranked);

    if (const auto finished = writer.finish(); !finished) {
        QFile::remove(partial);
        return fail(finished.error().detail);
    }
    // QFile::rename() does not overwrite, so the old database has to go first. The result is
    // ignored because on a first run there is nothing to remove.
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return fail(QStringLiteral("cannot rename ") + partial + QStringLiteral(" to ") + target);
    }
    // The counts are of entries whose outline was found, not of lines in the lists.
    std::printf("kinloom_mapdb: %d countries, %d states, %lld towns in %.1f s\n", countryCount, stateCount,
        qint64(ranked.size()), clock.elapsed() / 1000.0);
    return 0;
}
