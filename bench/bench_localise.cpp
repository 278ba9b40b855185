// The place lines of a GEDCOM import: 100,000 PLAC values (20,000 distinct,
// each written five times, shuffled) parsed through one KLLocaliseLieu on
// the gazetteer the build generates, against the same gazetteer lookups run
// directly: for each distinct line, one prepared statement per part and
// step (country, region, county, town, from the last part to the first, as
// far as each step goes) and the town's location, with the parts' search
// forms worked out before the clock runs.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchGazetteer.h"
#include "support/KLBenchRandom.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLSharedData.h"
#include "Dictionnaires/KLLocaliseLieu.h"

#include <QHash>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{

// Initialised before main runs, so KLBenchGazetteer::path() is called before the
// KLBenchEnvironment of main exists.
const QString kDataLieux = KLBenchGazetteer::path();
// With kCopies this gives 20,000 x 5 = 100,000 lines. The locator's lookup count is checked
// against this number, so distinctLines() must return exactly this many different lines.
constexpr int kDistinct = 20000;
constexpr int kCopies = 5;

std::shared_ptr<KLSharedData> shared()
{
    return KLBenchGazetteer::shared();
}

// The distinct lines: towns of six countries written as genealogy programs
// write them ("Town, County, Region, Country", with a postcode, without the
// county, the town alone with its country), and one line in twenty that the
// gazetteer does not know.
const std::vector<QString> &distinctLines()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and both sides of the benchmark work on the same lines.
    static const std::vector<QString> lines = [] {
        struct Town {
            QString nom, codePostal, departement, region, pays;
        };
        std::vector<Town> towns;
        auto db = KLDatabase::databaseWithPath(kDataLieux);
        if (!db->openReadOnly())
            klBenchFail(QStringLiteral("cannot open the gazetteer"));
        // The inner join keeps one name per country, the row with id 0, and drops towns whose
        // country has none. The LEFT JOINs keep towns without a known county or region. ORDER BY
        // fixes each town's index, which the random draw below relies on to give the same lines in
        // each run.
        auto rs = db->executeQuery(QStringLiteral(
            "SELECT c.nom, c.codePostal, d.nom, r.nom, p.nom FROM communes c "
            "JOIN pays p ON p.codePays = c.codePays AND p.id = 0 "
            "LEFT JOIN lieuxAdmin2 d ON d.codeLieuxAdmin2 = c.codeLieuxAdmin2 "
            "AND d.codeLieuxAdmin1 = c.codeLieuxAdmin1 AND d.codePays = c.codePays "
            "LEFT JOIN lieuxAdmin1 r ON r.codeLieuxAdmin1 = c.codeLieuxAdmin1 AND r.codePays = c.codePays "
            "WHERE c.codePays IN ('FR', 'US', 'CA', 'BE', 'GB', 'DE') ORDER BY c.id"));
        while (rs && rs->next())
            towns.push_back({ rs->stringForColumnIndex(0), rs->stringForColumnIndex(1),
                rs->stringForColumnIndex(2), rs->stringForColumnIndex(3), rs->stringForColumnIndex(4) });
        // The result set goes before the connection it reads from is closed.
        rs.reset();
        db->close();
        // The loop below ends only once it has kDistinct different lines. With too few towns it
        // would mostly draw repeats.
        if (towns.size() < size_t(kDistinct))
            klBenchFail(QStringLiteral("the gazetteer has too few towns"));

        KLBenchRandom random(77);
        QSet<QString> seen;
        std::vector<QString> all;
        while (all.size() < size_t(kDistinct)) {
            QString line;
            // About 1,000 of the 20,000 lines take this branch. The current size of the list is
            // part of the text and grows with each line added, so two such lines cannot be equal.
            if (random.chance(0.05)) {
                line = QStringLiteral("Ferme de la Croix %1, Hameau %2")
                           .arg(random.below(5000))
                           .arg(all.size());
            } else {
                const Town &town = towns[size_t(random.below(int(towns.size())))];
                QStringList parts { town.nom };
                // Forms 0 and 1 write town, postcode, county, region and country; 2 to 5 leave out
                // the postcode; 6 and 7 also the county; 8 and 9 write the town and country alone.
                // A field that is empty for the town is dropped, whatever the form.
                const int form = random.below(10);
                if (form < 2 && !town.codePostal.isEmpty())
                    parts << town.codePostal;
                if (form < 6 && !town.departement.isEmpty())
                    parts << town.departement;
                if (form < 8 && !town.region.isEmpty())
                    parts << town.region;
                parts << town.pays;
                line = parts.join(QStringLiteral(", "));
            }
            // Towns of the same name in one country can give the same text, as can one town drawn
            // twice. A repeat is discarded and another line is drawn.
            if (!seen.contains(line)) {
                seen.insert(line);
                all.push_back(line);
            }
        }
        return all;
    }();
    return lines;
}

// Every distinct line five times, in a shuffled order.
const std::vector<QString> &placeLines()
{
    static const std::vector<QString> lines = [] {
        std::vector<QString> all;
        for (int copy = 0; copy < kCopies; ++copy)
            all.insert(all.end(), distinctLines().begin(), distinctLines().end());
        KLBenchRandom random(78);
        // A Fisher-Yates shuffle: each position from the last down to 1 is swapped with one drawn
        // from 0 to i. Stopping at i > 0 also keeps the unsigned index from wrapping.
        for (size_t i = all.size() - 1; i > 0; --i)
            std::swap(all[i], all[size_t(random.below(int(i + 1)))]);
        return all;
    }();
    return lines;
}

// The number of distinct lines the parser located, left by measureParser for rawLookups to compare
// with its own count. At 0 the comparison is skipped.
qsizetype g_locatedByParser = 0;

void measureParser(benchmark::State &state)
{
    // Obtained before the clock starts, so that only the locator and its lookups are timed.
    const auto data = shared();
    for (auto _ : state) {
        qsizetype located = 0;
        const auto start = KLBenchClock::now();
        // One locator for one import.
        KLLocaliseLieu locator(data);
        for (const QString &line : placeLines()) {
            const QVariantMap answer = locator.traiteLigne(line);
            // A missing latitude converts to 0 and counts as not located.
            if (answer.value(QStringLiteral("Latitude")).toDouble() != 0)
                ++located;
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        // 100,000 lines must cost 20,000 lookups, the repeats being answered without another one.
        // Otherwise the parser would not be doing the same work as the floor, which runs each
        // distinct line once.
        if (locator.lookups() != kDistinct)
            klBenchFail(QStringLiteral("the locator did not look each distinct line up once"));
        // Each distinct line was counted once per copy, so 90,000 located lines would stand for
        // 18,000 distinct ones. That is the scale on which rawLookups counts.
        g_locatedByParser = located / kCopies;
    }
}

// A line cut into its parts, with their search forms.
struct ParsedLine {
    std::vector<QByteArray> forms; // of each part, in order
    QByteArray wholeForm; // of the whole line
};

// A bare SQLite connection with its prepared statements, kept by their SQL text. A text is
// compiled on its first use and afterwards only rebound and stepped, which keeps the floor close
// to the cost of the lookups themselves.
class RawGazetteer
{
public:
    RawGazetteer()
    {
        // immutable=1 tells SQLite that the file cannot change, so it takes no locks and does not
        // look for changes. Nothing may write to the gazetteer while this connection is open.
        if (sqlite3_open_v2(("file:" + kDataLieux.toUtf8() + "?mode=ro&immutable=1").constData(), &m_db,
                SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
            != SQLITE_OK)
            klBenchFail(QStringLiteral("cannot open the gazetteer"));
    }
    ~RawGazetteer()
    {
        // Statements are finalised first, because sqlite3_close refuses to close a connection that
        // still has some.
        for (auto &[sql, stmt] : m_statements)
            sqlite3_finalize(stmt);
        sqlite3_close(m_db);
    }
    // A copy would finalise the same statements and close the same connection a second time.
    RawGazetteer(const RawGazetteer &) = delete;
    RawGazetteer &operator=(const RawGazetteer &) = delete;

    // Runs the statement with the texts bound; the first row's columns as
    // texts (none: no row).
    bool first(const std::string &sql, std::initializer_list<const QByteArray *> values, QByteArray *column0,
        double *latitude = nullptr, double *longitude = nullptr, qint64 *count = nullptr)
    {
        sqlite3_stmt *stmt = prepared(sql);
        int index = 1;
        // SQLITE_STATIC makes SQLite keep the pointer without copying the text, so the byte arrays
        // must stay alive and unchanged until the step below is done. Old bindings survive the
        // reset, but the next use of the same SQL replaces them all before stepping.
        for (const QByteArray *value : values)
            sqlite3_bind_text(stmt, index++, value->constData(), int(value->size()), SQLITE_STATIC);
        const bool row = sqlite3_step(stmt) == SQLITE_ROW;
        if (row) {
            // count and column0 both read column 0, as a number or as text, so a caller asks for
            // the one that suits its query. The coordinates must be columns 1 and 2.
            if (count)
                *count = sqlite3_column_int64(stmt, 0);
            // A NULL column gives an empty array. The return value, not the text, tells whether a
            // row was found.
            if (column0)
                *column0 = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)),
                    sqlite3_column_bytes(stmt, 0));
            if (latitude)
                *latitude = sqlite3_column_double(stmt, 1);
            if (longitude)
                *longitude = sqlite3_column_double(stmt, 2);
        }
        // Ends the read and makes the cached statement ready to be bound again.
        sqlite3_reset(stmt);
        return row;
    }

private:
    sqlite3_stmt *prepared(const std::string &sql)
    {
        auto found = m_statements.find(sql);
        if (found != m_statements.end())
            return found->second;
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            klBenchFail(QStringLiteral("cannot prepare: ") + QString::fromUtf8(sqlite3_errmsg(m_db)));
        m_statements.emplace(sql, stmt);
        return stmt;
    }

    sqlite3 *m_db = nullptr;
    std::map<std::string, sqlite3_stmt *> m_statements;
};

// The lookups of one line, as the parser's steps run them.
bool locateDirectly(RawGazetteer &g, const ParsedLine &line)
{
    const size_t n = line.forms.size();
    // Parts already claimed by a step. A later step passes over them, so one part cannot serve as
    // both region and county.
    std::vector<bool> taken(n, false);
    QByteArray codePays, codeRegion, code;
    // Indexes into line.forms, with -1 for a step that found nothing.
    int pays = -1, region = -1, departement = -1, commune = -1;
    // Tries the free, non-empty parts from the last to the first and claims the first one the
    // lookup accepts. For "Town, County, Region, Country" the country step starts at index 3; once
    // that is taken, the region step starts at index 2. If no part fits, found keeps its -1.
    auto walk = [&](int &found, auto lookup) {
        for (size_t i = n; i-- > 0;) {
            if (taken[i] || line.forms[i].isEmpty())
                continue;
            if (lookup(line.forms[i])) {
                taken[i] = true;
                found = int(i);
                return;
            }
        }
    };
    // Forms under three bytes are refused without a query. A match fills codePays, which narrows
    // the three steps after it.
    walk(pays, [&](const QByteArray &form) {
        return form.size() >= 3
            && g.first("SELECT codePays FROM pays WHERE nomUCD = ? LIMIT 1", { &form }, &codePays);
    });
    walk(region, [&](const QByteArray &form) {
        // A form of two bytes is looked up as a region code, a longer or shorter one as a name.
        const std::string column = form.size() == 2 ? "codeLieuxAdmin1" : "nomUCD";
        if (codePays.isEmpty())
            return g.first("SELECT codeLieuxAdmin1 FROM lieuxAdmin1 WHERE " + column + " = ? LIMIT 1",
                { &form }, &codeRegion);
        return g.first(
            "SELECT codeLieuxAdmin1 FROM lieuxAdmin1 WHERE " + column + " = ? AND codePays = ? LIMIT 1",
            { &form, &codePays }, &codeRegion);
    });
    walk(departement, [&](const QByteArray &form) {
        // The text depends on which codes are known, giving four possible statements. The
        // placeholders come in the order form, region, country, and the lists bound below must
        // keep it.
        std::string sql = "SELECT codeLieuxAdmin2 FROM lieuxAdmin2 WHERE nomUCD = ?";
        if (!codeRegion.isEmpty())
            sql += " AND codeLieuxAdmin1 = ?";
        if (!codePays.isEmpty())
            sql += " AND codePays = ?";
        sql += " LIMIT 1";
        if (!codeRegion.isEmpty() && !codePays.isEmpty())
            return g.first(sql, { &form, &codeRegion, &codePays }, &code);
        if (!codeRegion.isEmpty())
            return g.first(sql, { &form, &codeRegion }, &code);
        if (!codePays.isEmpty())
            return g.first(sql, { &form, &codePays }, &code);
        return g.first(sql, { &form }, &code);
    });
    // Only whether a row exists matters here; the postcode read into code is not used afterwards.
    // Region and county are left to the location query, which filters on them.
    walk(commune, [&](const QByteArray &form) {
        if (codePays.isEmpty())
            return g.first("SELECT codePostal FROM communes WHERE nomUCD = ? LIMIT 1", { &form }, &code);
        return g.first("SELECT codePostal FROM communes WHERE nomUCD = ? AND codePays = ? LIMIT 1",
            { &form, &codePays }, &code);
    });

    // The town of the line: the one found, else the one part left over, else
    // the whole line when nothing was recognised.
    const QByteArray *town = nullptr;
    if (commune >= 0) {
        town = &line.forms[size_t(commune)];
    } else if (pays < 0 && region < 0 && departement < 0) {
        town = &line.wholeForm;
    } else {
        int left = -1;
        for (size_t i = 0; i < n; ++i) {
            if (!taken[i] && !line.forms[i].isEmpty())
                left = left < 0 ? int(i) : -2;
        }
        if (left >= 0)
            town = &line.forms[size_t(left)];
    }
    // No part can serve as the town, so no location query is run.
    if (!town || town->isEmpty())
        return false;
    // An aggregate without GROUP BY returns one row even when nothing matches, with a count of 0.
    // The coordinates come from one of the matching rows, so they mean something only when the
    // count is 1.
    std::string sql = "SELECT count(*) AS nbre, latitude, longitude FROM communes c WHERE c.nomUCD = ?";
    std::vector<const QByteArray *> values { town };
    // Each condition appends its placeholder and its value together, so that the texts stay in the
    // order town, region, county, country.
    if (region >= 0) {
        sql += " AND EXISTS (SELECT 1 FROM lieuxAdmin1 r WHERE r.codeLieuxAdmin1 = c.codeLieuxAdmin1 "
               "AND r.codePays = c.codePays AND r.nomUCD = ?)";
        values.push_back(&line.forms[size_t(region)]);
    }
    if (departement >= 0) {
        sql += " AND EXISTS (SELECT 1 FROM lieuxAdmin2 d WHERE d.codeLieuxAdmin2 = c.codeLieuxAdmin2 "
               "AND d.codeLieuxAdmin1 = c.codeLieuxAdmin1 AND d.codePays = c.codePays AND d.nomUCD = ?)";
        values.push_back(&line.forms[size_t(departement)]);
    }
    const std::string byCountry = " AND c.codePays IN (SELECT codePays FROM pays WHERE nomUCD = ?)";
    if (pays >= 0) {
        sql += byCountry;
        values.push_back(&line.forms[size_t(pays)]);
    }
    // Filled up to four entries so that each index used in run exists. The filler is not bound,
    // since bound counts only the real values.
    values.resize(4, town);
    qint64 count = 0;
    double latitude = 0;
    double longitude = 0;
    // The town plus one for each step that found a part: with a region and a country but no
    // county, 1 + 1 + 0 + 1 = 3.
    const size_t bound = 1 + (region >= 0) + (departement >= 0) + (pays >= 0);
    // The length of an initializer_list is fixed in the source, hence one call for each number of
    // values.
    auto run = [&](const std::string &text, size_t k) {
        count = 0;
        switch (k) {
        case 1:
            return g.first(text, { values[0] }, nullptr, &latitude, &longitude, &count);
        case 2:
            return g.first(text, { values[0], values[1] }, nullptr, &latitude, &longitude, &count);
        case 3:
            return g.first(text, { values[0], values[1], values[2] }, nullptr, &latitude, &longitude, &count);
        default:
            return g.first(
                text, { values[0], values[1], values[2], values[3] }, nullptr, &latitude, &longitude, &count);
        }
    };
    run(sql, bound);
    // When region and county leave no town or several, the town is tried again with its country
    // alone. Without a country there is no second attempt.
    if (count != 1 && pays >= 0) {
        values = { town, &line.forms[size_t(pays)], town, town };
        run("SELECT count(*) AS nbre, latitude, longitude FROM communes c WHERE c.nomUCD = ?" + byCountry, 2);
    }
    return count == 1 && (latitude != 0 || longitude != 0);
}

void rawLookups(benchmark::State &state)
{
    // The parts and their search forms, before the clock runs.
    const auto data = shared();
    std::vector<ParsedLine> lines;
    for (const QString &text : distinctLines()) {
        ParsedLine line;
        for (const QString &part : text.split(QLatin1Char(',')))
            line.forms.push_back(data->traiteChaine(part).toUtf8());
        line.wholeForm = data->traiteChaine(text).toUtf8();
        lines.push_back(std::move(line));
    }
    // One connection serves all iterations. Its statements are prepared on first use, inside the
    // timed loop.
    RawGazetteer gazetteer;
    for (auto _ : state) {
        qsizetype located = 0;
        const auto start = KLBenchClock::now();
        for (const ParsedLine &line : lines)
            located += locateDirectly(gazetteer, line) ? 1 : 0;
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        // Both sides locate the same lines, give or take the parser's
        // keywords and the few towns whose only coordinates are 0.
        if (g_locatedByParser > 0 && std::abs(located - g_locatedByParser) > kDistinct / 100)
            klBenchFail(QStringLiteral("the floor located %1 lines, the parser %2")
                            .arg(located)
                            .arg(g_locatedByParser));
        // Also catches an empty result when the parser left no count to compare with.
        if (located == 0)
            klBenchFail(QStringLiteral("the floor located no line"));
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Created first, before the gazetteer and the runner are used.
    KLBenchEnvironment environment(argc, argv);
    shared();
    // Builds the lines now. measureParser calls placeLines() after starting its clock, and a first
    // call there would time the building too.
    placeLines();

    KLBenchPair parse;
    parse.title = "GEDCOM place lines, 100k (20k distinct)";
    parse.floorTitle = "the same lookups per part, prepared";
    parse.goal = 1.5;
    parse.measure = measureParser;
    parse.floor = rawLookups;
    parse.repetitions = 5;
    parse.iterations = 1;
    // Counted in lines of the import, repeats included, although the floor looks up only the
    // 20,000 distinct ones.
    parse.unitsPerIteration = double(placeLines().size());
    parse.unit = "/line";
    return klBenchRun(argc, argv, { parse });
}
