// The place dictionary of the generated 100,000-person file (a scratch
// copy), its places raised to 20,000 by the benchmark itself (the generator
// makes about 2,500): many towns written Saint, Sainte, St or Ste, with
// hyphens and apostrophes, some of them in variant groups; one place holds
// 20,000 events. Each measure runs what the place dictionary runs, against
// the statements it ran, taken from the connection's trace with their
// values, prepared once, bound and stepped to their last row in the same
// run, the runs alternating:
//
//   search     the text typed at each letter of "saint", in begins-with
//              and in contains mode: folded as the dictionary folds it, the
//              dictionary search of places (five columns, variant groups
//              whole, by town), then the cells of the list's first page of
//              rows (goal: within 1.5 times).
//   uses       the events held at the place of 20,000 events, in date
//              order, then the cells of the uses list's first page of rows
//              (goal: within 1.5 times).
//
// After the table, the time of each measure to its first rows against
// 100 ms.
//
// Usage: bench_dicolieux [--reps=N] [--verbose] [--only=TEXT]
#include "support/KLBenchBound.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchNames.h"
#include "support/KLBenchRandom.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Requetes/KLRequete.h"
#include "Database/Requetes/KLRequeteDictionnaires.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteLieux.h"
#include "Dictionnaires/KLDicoLieuxBrowser.h"
#include "Dictionnaires/KLDicoLieuxUsesModel.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{

constexpr double kGoal = 1.5;
constexpr double kFirstRowsGoalMs = 100.0;
constexpr int kPlaces = 20000;
constexpr qint64 kPlaceEvents = 20000;
// The rows a list reads at once around the first row shown.
constexpr int kPageRows = 64;

qint64 s_seen = 0;
// The added towns of a saint, whichever way they are written.
qint64 s_saintTowns = 0;

// --- The file -------------------------------------------------------------------------------

// Towns of the saints, written every way a family file holds them.
const char *const kSaints[] = { "Jean", "Pierre", "Martin", "Malo", "Étienne", "Denis", "Germain", "Laurent",
    "Michel", "André", "Julien", "Georges", "Hilaire", "Aubin", "Brieuc", "Cyr", "Éloi", "Gilles", "Honoré",
    "Just", "Lô", "Maur", "Nazaire", "Ouen", "Paul", "Quentin", "Rémy", "Sauveur", "Vaast", "Yrieix" };
const char *const kSaintes[] = { "Marie", "Anne", "Foy", "Geneviève", "Hélène", "Luce", "Marguerite",
    "Colombe", "Croix", "Eulalie", "Menehould", "Sévère" };
const char *const kSaintForms[] = { "Saint-", "St-", "Saint ", "St ", "saint-" };
const char *const kSainteForms[] = { "Sainte-", "Ste-", "Sainte ", "Ste " };
const char *const kTails[] = { "", "-du-Bois", "-sur-Mer", "-de-la-Forêt", "-d'Arves", "-en-Vallée",
    "-l'Abbaye", "-des-Champs", "-le-Vieux", "-d'Oléron", "-sur-Loire", "-lès-Bains", " d'Aunis" };
// Towns that begin like a saint's without being one.
const char *const kAlike[] = { "Saintes", "Saintry-sur-Seine", "Sainville", "Saillans", "Saint'Onge",
    "Sain-Bel", "Sailly-Labourse", "Salon-de-Provence", "Sarlat-la-Canéda", "Saulieu", "Savigny-le-Temple",
    "Sées", "Sixt-Fer-à-Cheval", "Sully-sur-Loire" };

template <size_t N> QString pick(const char *const (&texts)[N], int index)
{
    return QString::fromUtf8(texts[size_t(index) % N]);
}

// Of every twenty added places, five are towns of a saint and two of a
// female saint, one begins like them without being one, one has an
// apostrophe and a hyphen, the others are plain towns.
bool isSaintTown(int i)
{
    const int k = i % 20;
    return (k <= 12 && k % 3 == 0) || k == 15 || k == 17;
}

// The town of the added place of that index.
QString addedTown(int i, const QString &other)
{
    const int k = i % 20;
    if (isSaintTown(i) && k <= 12)
        return pick(kSaintForms, i / 20 + i) + pick(kSaints, i / 3) + pick(kTails, i / 7);
    if (isSaintTown(i))
        return pick(kSainteForms, i / 20 + i) + pick(kSaintes, i / 3) + pick(kTails, i / 5);
    if (k == 18)
        return pick(kAlike, i / 20) + (i / 20 % 3 == 0 ? QString() : QStringLiteral(" ") + other);
    if (k == 19)
        return QStringLiteral("L'Isle-") + other;
    return other;
}

// Raises the places of the file to kPlaces and gives the first added place
// (a saint's town) kPlaceEvents events; gives that place's identifier.
qint64 fillPlaces(MyDocument &doc)
{
    const auto db = doc.connection();
    const auto scalar = [&](const QString &sql, const QVariantList &values = {}) {
        auto rs = db->executeQuery(sql, values);
        return rs && rs->next() ? rs->longLongIntForColumnIndex(0) : qint64(-1);
    };
    const qint64 present = scalar(QStringLiteral("SELECT count(*) FROM Lieux"));
    if (present < 0 || present >= kPlaces)
        klBenchFail(QStringLiteral("the file holds %1 places").arg(present));
    KLBenchRandom random(79);
    KLRequete requete(&doc);
    const QString insert = QStringLiteral(
        "INSERT INTO Lieux (CodeID, DateCreation, DateModification, Ville, CodeLieu, Departement, Region, "
        "Pays, Latitude, Longitude, VilleUCD, CodeLieuUCD, DepartementUCD, RegionUCD, PaysUCD, Rattachement) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The search forms as the place's save computes them.
    const auto form = [](const QString &text) {
        return KLStringCat::upperCaseNoDiacritic(KLLieu::formattedStringForSearch(text));
    };
    if (!db->executeUpdate(QStringLiteral("BEGIN")))
        klBenchFail(QStringLiteral("cannot begin: ") + db->lastErrorMessage());
    qint64 first = 0;
    qint64 principal = 0;
    for (int i = 0; i < kPlaces - present; ++i) {
        const KLBenchNames::Place p = KLBenchNames::place(int(present) + i);
        const qint64 codeID = requete.nextID();
        if (codeID <= 0)
            klBenchFail(QStringLiteral("no identifier for a place"));
        if (i == 0)
            first = codeID;
        // Every 40th place leads a group of three.
        qint64 group = 0;
        if (i % 40 == 1)
            principal = codeID;
        if (i % 40 >= 1 && i % 40 <= 3)
            group = principal;
        const QString town = addedTown(i, p.town);
        s_saintTowns += isSaintTown(i);
        const bool located = random.chance(0.8);
        const QVariantList values { codeID, KLBenchNames::stamp(random, 2004),
            KLBenchNames::stamp(random, 2018), town, p.code, p.department, p.region, p.country,
            located ? 43.0 + random.real() * 7.0 : 0.0, located ? -4.0 + random.real() * 11.0 : 0.0,
            form(town), KLStringCat::upperCaseNoDiacritic(p.code), form(p.department), form(p.region),
            form(p.country), group };
        if (!db->executeUpdate(insert, values))
            klBenchFail(QStringLiteral("cannot add a place: ") + db->lastErrorMessage());
    }
    // Events spread over the file and its years, all at the first place.
    const bool moved = db->executeUpdate(
        QStringLiteral("UPDATE Evenements SET CodeLieu = ? WHERE CodeID IN (SELECT CodeID FROM Evenements "
                       "ORDER BY (CodeID * 7919) % 100003, CodeID LIMIT ?)"),
        { first, kPlaceEvents });
    if (!moved || !db->executeUpdate(QStringLiteral("COMMIT")))
        klBenchFail(QStringLiteral("cannot write the places: ") + db->lastErrorMessage());
    if (scalar(QStringLiteral("SELECT count(*) FROM Lieux")) != kPlaces
        || scalar(QStringLiteral("SELECT count(*) FROM Evenements WHERE CodeLieu = ?"), { first })
            != kPlaceEvents)
        klBenchFail(QStringLiteral("the places or the events of the place are not all there"));
    return first;
}

struct File {
    MyDocument *document = nullptr;
    qint64 busyPlace = 0;
};

const File &file()
{
    static const File opened = [] {
        File f;
        f.document = &KLBenchFamily::openedScratchCopy(KLBenchFamily::kLarge);
        f.busyPlace = fillPlaces(*f.document);
        return f;
    }();
    return opened;
}

MyDocument &document()
{
    return *file().document;
}

// --- What the dictionary runs -----------------------------------------------------------------

// The place dictionary's own browser, as the window holds it: its search
// folds the text, lists variant groups whole and orders by town, then its
// first page's entries come with their icons. The mode is the stored one.
KLDicoLieuxBrowser &browser(bool beginsWith)
{
    static KLDicoLieuxBrowser places(&document());
    if (places.beginsWith() != beginsWith)
        places.setBeginsWith(beginsWith);
    return places;
}

// The cells of the list's first page: the entries' texts and icons.
qint64 placeCells(KLDicoLieuxBrowser &places)
{
    qint64 characters = 0;
    for (const KLDictionaryEntry &entry : places.loadEntries(places.identifiers().mid(0, kPageRows))) {
        for (const QVariant &value : entry.values)
            characters += value.toString().size();
        characters += entry.hasNote + entry.hasNotePrivee + entry.hasMedia + entry.hasMediaPrive;
    }
    return characters;
}

struct Typed {
    QString text;
    bool beginsWith;
};

qint64 runSearch(const Typed &t)
{
    KLDicoLieuxBrowser &places = browser(t.beginsWith);
    places.setSearchText(t.text);
    places.recherche();
    return places.rowCount() + placeCells(places);
}

// The events list of the window: the place's events in date order, then
// the cells of its first page as the view asks for them.
qint64 runUses()
{
    static KLDicoLieuxBrowser &places = browser(true);
    static KLDicoLieuxUsesModel model(&document());
    const QList<qint64> ids = places.utilisations(file().busyPlace);
    if (ids.size() != kPlaceEvents)
        klBenchFail(QStringLiteral("the busy place has %1 events").arg(ids.size()));
    model.setIdentifiers(ids);
    qint64 characters = 0;
    for (int row = 0; row < std::min(kPageRows, model.rowCount()); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            characters += model.data(model.index(row, column), Qt::DisplayRole).toString().size();
    return ids.size() + characters;
}

// --- Measures and floors ------------------------------------------------------------------

// Every measured iteration, in seconds, by line, for the first-rows lines.
std::map<std::string, std::vector<double>> s_firstRows;

void measure(benchmark::State &state, const std::string &line, const std::function<qint64()> &work)
{
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        s_seen += work();
        const double seconds = klBenchSeconds(KLBenchClock::now() - start);
        state.SetIterationTime(seconds);
        s_firstRows[line].push_back(seconds);
    }
}

// A statement the work ran: its text with its parameters, and the values
// bound to them.
struct Ran {
    QByteArray sql;
    std::vector<KLBenchBound> values;
};

// The end of the quoted text that begins at i ('' inside is a quote).
qsizetype quotedEnd(const QByteArray &text, qsizetype i)
{
    const char quote = text[i];
    for (++i; i < text.size(); ++i)
        if (text[i] == quote && !(i + 1 < text.size() && text[i + 1] == quote))
            return i + 1;
        else if (text[i] == quote)
            ++i;
    return -1;
}

// The values SQLite wrote in place of the parameters (plain "?") of the
// text: the two texts are walked side by side, each "?" of the statement
// matched with the literal that stands there in the expanded one.
std::vector<KLBenchBound> boundValues(const QByteArray &sql, const QByteArray &expanded)
{
    std::vector<KLBenchBound> values;
    qsizetype i = 0, j = 0;
    while (i < sql.size() && j < expanded.size()) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            const qsizetype end = quotedEnd(sql, i);
            if (end < 0 || expanded.mid(j, end - i) != sql.mid(i, end - i))
                break;
            j += end - i;
            i = end;
        } else if (c != '?') {
            if (expanded[j] != c)
                break;
            ++i;
            ++j;
        } else if (expanded[j] == '\'') {
            const qsizetype end = quotedEnd(expanded, j);
            if (end < 0)
                break;
            values.emplace_back(expanded.mid(j + 1, end - j - 2).replace("''", "'"));
            j = end;
            ++i;
        } else if (expanded.mid(j, 2) == "x'") {
            const qsizetype end = quotedEnd(expanded, j + 1);
            if (end < 0)
                break;
            values.emplace_back(KLBenchBlob { QByteArray::fromHex(expanded.mid(j + 2, end - j - 3)) });
            j = end;
            ++i;
        } else if (expanded.mid(j, 4) == "NULL") {
            values.emplace_back(std::monostate());
            j += 4;
            ++i;
        } else {
            qsizetype end = j;
            while (end < expanded.size() && QByteArrayView("+-.0123456789eE").contains(expanded[end]))
                ++end;
            const QByteArray number = expanded.mid(j, end - j);
            bool ok = false;
            if (number.contains('.') || number.contains('e') || number.contains('E'))
                values.emplace_back(number.toDouble(&ok));
            else
                values.emplace_back(qint64(number.toLongLong(&ok)));
            if (!ok)
                break;
            j = end;
            ++i;
        }
    }
    if (i != sql.size() || j != expanded.size())
        klBenchFail(QStringLiteral("cannot read the values of ") + QString::fromUtf8(expanded));
    return values;
}

// The statements the work ran on the document's connection; the statements
// of triggers are left out.
int keepStatement(unsigned type, void *context, void *statement, void *text)
{
    const char *traced = static_cast<const char *>(text);
    if (type != SQLITE_TRACE_STMT || (traced[0] == '-' && traced[1] == '-'))
        return 0;
    auto *stmt = static_cast<sqlite3_stmt *>(statement);
    char *expanded = sqlite3_expanded_sql(stmt);
    const QByteArray sql(sqlite3_sql(stmt));
    static_cast<std::vector<Ran> *>(context)->push_back({ sql, boundValues(sql, QByteArray(expanded)) });
    sqlite3_free(expanded);
    return 0;
}

// The same statements as the work's, each prepared once, its values bound
// and stepped to its last row at each iteration.
void rawStatements(benchmark::State &state, const std::function<qint64()> &work)
{
    sqlite3 *db = document().connection()->sqliteHandle();
    std::vector<Ran> ran;
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, keepStatement, &ran);
    s_seen += work();
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    if (ran.empty())
        klBenchFail(QStringLiteral("the work ran no statement"));
    std::vector<sqlite3_stmt *> statements;
    for (const Ran &r : ran) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, r.sql.constData(), int(r.sql.size()), &statement, nullptr) != SQLITE_OK)
            klBenchFail(QStringLiteral("cannot prepare %1: %2")
                            .arg(QString::fromUtf8(r.sql), QString::fromUtf8(sqlite3_errmsg(db))));
        if (sqlite3_bind_parameter_count(statement) != int(r.values.size()))
            klBenchFail(QStringLiteral("the values of %1 are not all read").arg(QString::fromUtf8(r.sql)));
        statements.push_back(statement);
    }
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        for (size_t k = 0; k < statements.size(); ++k) {
            sqlite3_stmt *statement = statements[k];
            klBenchBind(statement, ran[k].values);
            const int columns = sqlite3_column_count(statement);
            while (sqlite3_step(statement) == SQLITE_ROW)
                for (int c = 0; c < columns; ++c)
                    s_seen += sqlite3_column_bytes(statement, c);
            sqlite3_reset(statement);
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
    for (sqlite3_stmt *statement : statements)
        sqlite3_finalize(statement);
}

KLBenchPair makePair(const std::string &line, const std::string &unit, std::function<qint64()> work)
{
    KLBenchPair p;
    p.title = line;
    p.floorTitle = "the same statements prepared once, their values bound";
    p.goal = kGoal;
    p.measure = [line, work](benchmark::State &state) { measure(state, line, work); };
    p.floor = [work](benchmark::State &state) { rawStatements(state, work); };
    p.repetitions = 7;
    p.unit = unit;
    return p;
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    file();

    std::vector<KLBenchPair> pairs;
    std::vector<std::string> lines;
    for (const bool beginsWith : { true, false }) {
        const QString word = QStringLiteral("saint");
        for (qsizetype n = 1; n <= word.size(); ++n) {
            const Typed typed { word.left(n), beginsWith };
            KLDicoLieuxBrowser &places = browser(beginsWith);
            places.setSearchText(typed.text);
            places.recherche();
            const qint64 found = places.rowCount();
            if (found == 0)
                klBenchFail(QStringLiteral("the search %1 finds no place").arg(typed.text));
            // St, Ste, Saint and Sainte, hyphen or blank, fold alike.
            if (typed.text == word && found < s_saintTowns)
                klBenchFail(QStringLiteral("the search %1 finds %2 of the %3 towns of a saint")
                                .arg(typed.text)
                                .arg(found)
                                .arg(s_saintTowns));
            const std::string line = std::string("places 20k, ") + (beginsWith ? "begins with" : "contains")
                + " \"" + typed.text.toStdString() + "\" (" + std::to_string(found)
                + " places), searched to the first page's cells";
            lines.push_back(line);
            pairs.push_back(makePair(line, "/search", [typed] { return runSearch(typed); }));
        }
    }
    const std::string uses = "uses of a place of 20k events, in date order to the first page's cells";
    lines.push_back(uses);
    pairs.push_back(makePair(uses, "/place", runUses));

    const int status = klBenchRun(argc, argv, std::move(pairs));
    for (const std::string &line : lines) {
        std::vector<double> &times = s_firstRows[line];
        if (times.empty())
            continue;
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2] * 1000;
        std::printf("%s: first rows in %.1f ms (median of %zu) | goal <= %.0f ms %s\n", line.c_str(), median,
            times.size(), kFirstRowsGoalMs, median <= kFirstRowsGoalMs ? "met" : "MISSED");
    }
    benchmark::DoNotOptimize(s_seen);
    return status;
}
