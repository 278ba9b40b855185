// The individual search of the query engine on the file of 100,000 persons,
// each search through KLRequesterIndividu (filters read, computed tables made
// and filled, views built, identifiers read back) against the same work
// written directly on a connection of its own to the same working copy:
// - a search with three filters (surname beginning, sex, minimum age)
//   against the SELECT that the search writes for them, prepared once;
// - the ancestry table of a person whose ancestry reaches 15 generations,
//   walked father first with the same numbers, against the same walk with
//   two prepared statements per person, in one transaction with the rows
//   inserted by one prepared INSERT, then the identifiers selected;
// - the descendancy table of the first ancestor of that line, children in
//   their stored order with their numbers and beds, against the same walk
//   with prepared statements.
// Before the runs, each floor is checked to give the identifiers the search
// gives.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Requetes/Requester/KLAscendanceMaker.h"
#include "Database/Requetes/Requester/KLDescendanceMaker.h"
#include "Database/Requetes/Requester/KLRequesterIndividu.h"
#include "Database/Requetes/Requester/KLSosaMaker.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLArrayCat.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

// Used as the search's nombreMaxGeneration and as the cutoff in AncestryFloor::run; both sides
// must share it, or checkFloors compares two different walks. The base person counts as generation
// 1, so a person at generation 15 still gets a row and one at 16 does not.
constexpr qint64 kGenerations = 15;
constexpr int kMinimumAge = 30;

MyDocument &document()
{
    return KLBenchFamily::openedPackage(KLBenchFamily::kLarge);
}

// --- The persons searched ---------------------------------------------------------------------

struct Subjects {
    qint64 deepest = 0; // a person whose ancestry reaches the most generations
    int generations = 0; // how many, the person counted
    qint64 firstAncestor = 0; // the top of that person's longest line
    QString surnamePrefix; // the first letters of the most frequent surname
};

// Found once, on the first call, and kept for the whole run. main prints the result before the
// pairs are measured, so this full read of the file falls outside the timings.
const Subjects &subjects()
{
    static const Subjects found = [] {
        Subjects s;
        QHash<qint64, std::pair<qint64, qint64>> parents;
        // All parent links are loaded in one query, so the depth computation and the climb to the
        // first ancestor work in memory only.
        auto rs = document().connection()->executeQuery(
            QStringLiteral("SELECT CodeID, CodePere, CodeMere FROM Individus"));
        while (rs && rs->next())
            parents.insert(rs->longLongIntForColumnIndex(0),
                { rs->longLongIntForColumnIndex(1), rs->longLongIntForColumnIndex(2) });
        // The generations of each person's ancestry, on an explicit stack.
        QHash<qint64, int> depth;
        // A person stays on the stack until its known parents have a depth, then gets one more
        // than the larger of the two. With a father of depth 3 and no mother, that is 1 + max(3,
        // 0) = 4.
        for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
            std::vector<qint64> stack { it.key() };
            while (!stack.empty()) {
                // Copied, not referenced: the push_back calls below may move the vector's storage.
                const qint64 id = stack.back();
                // A person can be stacked more than once, for instance as an ancestor of both
                // parents; the later copies are dropped here.
                if (depth.contains(id)) {
                    stack.pop_back();
                    continue;
                }
                const auto [father, mother] = parents.value(id);
                bool ready = true;
                for (const qint64 parent : { father, mother }) {
                    // A parent number of 0, or one with no person in the file, is not waited for.
                    // It counts as depth 0, which is what depth.value gives for a missing key.
                    if (parent > 0 && parents.contains(parent) && !depth.contains(parent)) {
                        stack.push_back(parent);
                        ready = false;
                    }
                }
                if (!ready)
                    continue;
                depth.insert(id, 1 + std::max(depth.value(father), depth.value(mother)));
                stack.pop_back();
            }
        }
        // QHash iterates in an order that can change from one run to the next. Taking the smallest
        // identifier among equal depths keeps the same subject in each run.
        for (auto it = depth.cbegin(); it != depth.cend(); ++it) {
            if (it.value() > s.generations || (it.value() == s.generations && it.key() < s.deepest)) {
                s.generations = it.value();
                s.deepest = it.key();
            }
        }
        s.firstAncestor = s.deepest;
        // Climbs to the parent with the deeper ancestry, the father when both are equal. Each step
        // lowers the depth by one, so a line of 15 generations takes 14 steps. The climb stops
        // when the chosen parent is 0 or not in the file.
        for (;;) {
            const auto [father, mother] = parents.value(s.firstAncestor);
            const qint64 up = depth.value(father) >= depth.value(mother) ? father : mother;
            if (up <= 0 || !depth.contains(up))
                break;
            s.firstAncestor = up;
        }
        // Counts persons per surname, not distinct spellings in Noms. The first three characters
        // serve as the search text; a shorter name is used whole.
        auto names = document().connection()->executeQuery(QStringLiteral(
            "SELECT Noms.NomUCD FROM Individus INNER JOIN Noms ON Individus.CodeNom = Noms.CodeID "
            "GROUP BY Noms.CodeID ORDER BY COUNT(*) DESC LIMIT 1"));
        if (names && names->next())
            s.surnamePrefix = names->stringForColumnIndex(0).left(3);
        if (s.deepest == 0 || s.surnamePrefix.isEmpty())
            klBenchFail(QStringLiteral("the file has no persons to search"));
        // Only a note: the ancestry pair still runs, on a shallower tree than its title says.
        if (s.generations < kGenerations)
            std::fprintf(stderr, "note: the deepest ancestry has %d generations only\n", s.generations);
        return s;
    }();
    return found;
}

// The last value of each filter is what the clause at the same place in threeFiltersSql compares
// with. A change to one of them has to be made in both functions.
QList<KLFiltre> threeFilters()
{
    return { { 1, 4, subjects().surnamePrefix }, { 0, 2, 102 }, { 9, 0, kMinimumAge } };
}

// Starts from the person that AncestryFloor::run is given, with the same limit of generations.
QList<KLFiltre> ancestryFilter()
{
    return { { 100, 2, subjects().deepest, { { QStringLiteral("nombreMaxGeneration"), kGenerations } } } };
}

// No limit of generations is passed, and DescendancyFloor::run has none either: both go down to
// the last descendants.
QList<KLFiltre> descendancyFilter()
{
    return { { 101, 2, subjects().firstAncestor } };
}

// Each call builds a new requester, so a timed run pays for the whole life of a search and not
// just for its query. The Sosa-style tables are not reused between calls.
QList<qint64> search(const QList<KLFiltre> &filtres)
{
    KLRequesterIndividu requester(&document(), true);
    requester.addFiltres(filtres);
    requester.addColonne({ 0, false });
    auto found = requester.resultIDs();
    // Called before the result is tested, so the requester is released on success and on failure
    // alike.
    requester.free();
    if (!found.ok())
        klBenchFail(QStringLiteral("the search failed: ") + found.error().detail);
    return found.value();
}

// Sum of the result sizes from the searches and the floors; it gives each timed result a use.
qint64 s_found = 0;

void measure(benchmark::State &state, QList<KLFiltre> (*filtres)())
{
    // Built before the loop, so that finding the subjects is not counted in the first iteration.
    const QList<KLFiltre> list = filtres();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        s_found += search(list).size();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

// --- The floors: the same work on a connection of their own -------------------------------------

class Raw
{
public:
    // The connection is read-only, which protects the working copy shared with the document.
    // SQLite still allows temporary tables on such a connection, since they live in a separate
    // database; the two walks rely on this.
    Raw()
    {
        const QByteArray path = QFile::encodeName(document().workingCopyPath());
        check(sqlite3_open_v2(path.constData(), &m_db, SQLITE_OPEN_READONLY, nullptr), "cannot open");
        // The settings of the document's own connection: work tables in
        // memory, a page cache of up to 64 MiB.
        exec("PRAGMA temp_store = MEMORY");
        // A negative cache_size is counted in KiB: 65536 KiB is 64 MiB.
        exec("PRAGMA cache_size = -65536");
    }
    ~Raw()
    {
        // The statements go first: sqlite3_close refuses to close a connection that still has
        // unfinalized statements.
        for (sqlite3_stmt *s : m_statements)
            sqlite3_finalize(s);
        sqlite3_close(m_db);
    }
    // A copy would finalize the same statements and close the same connection a second time.
    Raw(const Raw &) = delete;
    Raw &operator=(const Raw &) = delete;

    // The returned statement belongs to this object and lives until its destructor; callers must
    // not finalize it. SQLite keeps its own copy of the text, so a temporary string is enough for
    // sql.
    sqlite3_stmt *prepare(const char *sql)
    {
        sqlite3_stmt *s = nullptr;
        check(sqlite3_prepare_v2(m_db, sql, -1, &s, nullptr), sql);
        m_statements.push_back(s);
        return s;
    }
    // Makes a work table with the program's own statements; gives the
    // statement that selects the persons it holds.
    sqlite3_stmt *workTable(const QStringList &statements, const QString &table)
    {
        // The table has to exist before the select below is prepared, because SQLite resolves
        // table names at that moment.
        for (const QString &sql : statements)
            exec(sql.toUtf8().constData());
        // DISTINCT gives a person once even when the walk wrote several rows for it, and the join
        // leaves out rows whose CodeIndi has no person.
        return prepare(
            QStringLiteral("SELECT DISTINCT Individus.CodeID FROM Individus INNER JOIN temp.%1 w ON "
                           "Individus.CodeID = w.CodeIndi")
                .arg(table)
                .toUtf8()
                .constData());
    }
    void exec(const char *sql) { check(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), sql); }
    // Accepts the three codes of a normal outcome, so the same test serves opening, preparing,
    // executing and stepping.
    void check(int rc, const char *what)
    {
        if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
            klBenchFail(QStringLiteral("%1: %2").arg(
                QString::fromUtf8(what), QString::fromUtf8(sqlite3_errmsg(m_db))));
    }
    // The first column of every row of the statement, which is then reset.
    static QList<qint64> ids(sqlite3_stmt *s)
    {
        QList<qint64> out;
        while (sqlite3_step(s) == SQLITE_ROW)
            out << sqlite3_column_int64(s, 0);
        // Makes the statement ready for the next iteration and ends its read, so that it does not
        // hold a transaction open.
        sqlite3_reset(s);
        return out;
    }

private:
    sqlite3 *m_db = nullptr;
    std::vector<sqlite3_stmt *> m_statements;
};

// The statement of the three filters as the search writes it, its values
// written in as literals.
QByteArray threeFiltersSql()
{
    const QString v = subjects().surnamePrefix;
    // The first arg fills both %1 markers. With the prefix MAR the name must match 'MAR%' or '%
    // MAR%', so a later word such as in DE MARTIN counts too. The age limit is written in fixed
    // notation with six decimals, and a sort value of exactly 1e11 passes whatever the limit.
    return QStringLiteral(
        "SELECT DISTINCT(Individus.CodeID) FROM Individus WHERE Individus.CodeNom IN (SELECT CodeID FROM "
        "Noms WHERE NomUCD LIKE '%1%' OR NomUCD LIKE '% %1%') AND (Individus.Sexe = 102) AND "
        "(Individus.MainEventNaissanceTri = 1e11 OR Individus.MainEventNaissanceTri <= %2)")
        .arg(v)
        .arg(KLRequesterIndividu::sortValueYearsBeforeToday(kMinimumAge), 0, 'f', 6)
        .toUtf8();
}

void floorThreeFilters(benchmark::State &state)
{
    Raw raw;
    // Preparing happens once, outside the timed part; an iteration measures only the stepping
    // through the rows and the list they fill.
    sqlite3_stmt *select = raw.prepare(threeFiltersSql().constData());
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        s_found += Raw::ids(select).size();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

// The ancestry walk: father first, each person's parents and stored Sosa
// number read by two prepared statements, rows kept in memory, then written
// in one transaction and the identifiers selected.
struct AncestryFloor {
    // Must stay the first member: members are initialized in the order of their declaration, and
    // the statements below need an open connection.
    Raw raw;
    sqlite3_stmt *person = raw.prepare(
        "SELECT CodePere, CodeMere, Marque, Confidentiel, Secondaire, MainEventNaissanceTri FROM Individus "
        "WHERE CodeID = ?");
    // An aggregate without GROUP BY gives one row even when nothing matches. MIN is then NULL,
    // which sqlite3_column_int64 reads as 0, the value used here for no number. Otherwise SQLite
    // takes Multiple from the row that holds the minimum.
    sqlite3_stmt *sosa = raw.prepare(
        "SELECT MIN(n.SosaNum), n.Multiple FROM NumerosSosa n WHERE n.CodeIndi = ? AND n.CodeDeCujus = ?");
    // Set in the constructor body, because both name the work table that workTable creates there.
    sqlite3_stmt *insert = nullptr;
    sqlite3_stmt *select = nullptr;

    AncestryFloor()
    {
        select = raw.workTable(
            KLAscendanceMaker::createTableStatements(QStringLiteral("floorAsc")), QStringLiteral("floorAsc"));
        insert = raw.prepare("INSERT INTO temp.floorAsc (SosaNum, SosaNumDansAscendance, CodeIndi, Multiple, "
                             "FirstSosaNum, Generation, CodeIDIndiBase) VALUES (?, ?, ?, ?, ?, ?, ?)");
    }

    // Walks the ancestry depth first on an explicit stack, collects the rows in memory, then
    // replaces the content of the work table and reads the identifiers back. It can be called
    // again on the same object.
    QList<qint64> run(qint64 individu)
    {
        struct Pending {
            qint64 codeID, sosaEnfant, sosaEnfantDansAscendance;
            bool feminin;
            qint64 generation;
        };
        struct Row {
            qint64 sosa, sosaDansAscendance, codeIndi;
            bool multiple;
            qint64 stored, generation;
        };
        std::vector<Row> rows;
        QSet<qint64> withRow;
        std::vector<qint64> path;
        QHash<qint64, int> onPath;
        std::vector<Pending> stack { { individu, 0, 0, false, 1 } };
        raw.exec("BEGIN");
        while (!stack.empty()) {
            const Pending p = stack.back();
            stack.pop_back();
            // Cuts the path back to the line that leads to this person, one entry per earlier
            // generation. If the walk was five deep and the next person is of generation 3, three
            // entries go and two remain: the base person and the child.
            while (qint64(path.size()) >= p.generation) {
                if (--onPath[path.back()] == 0)
                    onPath.remove(path.back());
                path.pop_back();
            }
            if (p.generation > kGenerations || p.codeID == 0)
                continue;
            sqlite3_bind_int64(person, 1, p.codeID);
            // A parent number without a person gives no row. The statement is reset here as well,
            // since it has to be ready for the next bind.
            if (sqlite3_step(person) != SQLITE_ROW) {
                sqlite3_reset(person);
                continue;
            }
            // The columns are read before the reset, after which the row is no longer available.
            const qint64 father = sqlite3_column_int64(person, 0);
            const qint64 mother = sqlite3_column_int64(person, 1);
            sqlite3_reset(person);
            sqlite3_bind_int64(sosa, 1, p.codeID);
            sqlite3_bind_int64(sosa, 2, 0);
            qint64 stored = 0;
            bool multiple = false;
            if (sqlite3_step(sosa) == SQLITE_ROW) {
                stored = sqlite3_column_int64(sosa, 0);
                multiple = sqlite3_column_int(sosa, 1) != 0;
            }
            sqlite3_reset(sosa);
            // Once a child has a number, its parents' numbers are derived from it. While the child
            // has none (0), the person's own stored number is taken, so numbering can begin
            // partway up a line.
            const qint64 number = p.sosaEnfant != 0
                ? KLSosaMaker::calculeNumeroSosaWithSosaEnfant(p.sosaEnfant, p.feminin)
                : stored;
            const qint64 inAncestry
                = KLSosaMaker::calculeNumeroSosaWithSosaEnfant(p.sosaEnfantDansAscendance, p.feminin);
            // Has to be computed before withRow.insert below, otherwise it would be false for
            // everyone. A person reached again, as when cousins married, gets another row with its
            // new number, but its ancestors are not walked a second time.
            const bool walkParents = !withRow.contains(p.codeID) && !onPath.contains(p.codeID);
            rows.push_back({ number, inAncestry, p.codeID, multiple, stored, p.generation });
            withRow.insert(p.codeID);
            if (!walkParents)
                continue;
            path.push_back(p.codeID);
            ++onPath[p.codeID];
            // The mother is pushed first so that the father is popped first and his whole line
            // comes before hers. The order can change the result: a person first met at generation
            // 15 has its parents cut off, and a later, nearer meeting does not walk them.
            stack.push_back({ mother, number, inAncestry, true, p.generation + 1 });
            stack.push_back({ father, number, inAncestry, false, p.generation + 1 });
        }
        // Removes the rows of the previous iteration, so each run selects only its own.
        raw.exec("DELETE FROM temp.floorAsc");
        for (const Row &r : rows) {
            sqlite3_bind_int64(insert, 1, r.sosa);
            sqlite3_bind_int64(insert, 2, r.sosaDansAscendance);
            sqlite3_bind_int64(insert, 3, r.codeIndi);
            sqlite3_bind_int(insert, 4, r.multiple ? 1 : 0);
            sqlite3_bind_int64(insert, 5, r.stored);
            sqlite3_bind_int64(insert, 6, r.generation);
            sqlite3_bind_int64(insert, 7, individu);
            raw.check(sqlite3_step(insert), "cannot insert");
            // A statement must be reset before its parameters can be bound again for the next row.
            sqlite3_reset(insert);
        }
        raw.exec("COMMIT");
        return Raw::ids(select);
    }
};

// The descendancy walk: each person's children in their stored order (birth
// order, then the order the user gave), its spouses for the beds, numbers
// as the search writes them, rows written in one transaction and the
// identifiers selected.
struct DescendancyFloor {
    Raw raw;
    sqlite3_stmt *person = raw.prepare("SELECT Sexe FROM Individus WHERE CodeID = ?");
    // ?1 stands in two places and is bound once. The comparison gives 1 for a sort value of 1e11
    // and 0 for the others, so children with that value come last.
    sqlite3_stmt *children = raw.prepare(
        "SELECT CodeID, Sexe, CodePere, CodeMere, (MainEventNaissanceTri = 1e11) hasDate FROM Individus "
        "WHERE CodeMere = ?1 OR CodePere = ?1 ORDER BY hasDate, MainEventNaissanceTri, CodeID");
    // The identifiers arrive as one JSON text, so a single prepared statement serves lists of any
    // length. The rowid order is the stored order.
    sqlite3_stmt *childOrder = raw.prepare(
        "SELECT idOrdreEnfants FROM OrdreEnfants WHERE idOrdreEnfants IN (SELECT value FROM json_each(?)) "
        "ORDER BY rowid");
    // Unions with a sort value of 0.0 come last, and those without a second spouse are left out,
    // so they do not count as beds.
    sqlite3_stmt *unions = raw.prepare(
        "SELECT CodeID, Epoux, Epouse, (MainEventMariageTri = 0.0) hasDate FROM Unions WHERE (Epoux = ?1 "
        "AND Epouse > 0) OR (Epouse = ?1 AND Epoux > 0) ORDER BY hasDate, MainEventMariageTri, CodeID");
    sqlite3_stmt *unionOrder = raw.prepare(
        "SELECT idOrdreUnions FROM OrdreUnions WHERE idOrdreUnions IN (SELECT value FROM json_each(?)) "
        "ORDER BY rowid");
    sqlite3_stmt *insert = nullptr;
    sqlite3_stmt *select = nullptr;

    struct Child {
        qint64 id, sexe, pere, mere;
    };

    DescendancyFloor()
    {
        select = raw.workTable(KLDescendanceMaker::createTableStatements(QStringLiteral("floorDesc")),
            QStringLiteral("floorDesc"));
        insert = raw.prepare("INSERT INTO temp.floorDesc (NumDescendance, CodeIndi, Multiple, "
                             "FirstNumDescendance, Generation, CodeIDIndiBase) VALUES (?, ?, ?, ?, ?, ?)");
    }

    // Builds the text that json_each reads: 12, 7 and 31 become [12,7,31].
    static QByteArray jsonList(const QList<qint64> &ids)
    {
        QByteArray json = "[";
        for (qsizetype i = 0; i < ids.size(); ++i)
            json += (i ? "," : "") + QByteArray::number(ids[i]);
        return json + ']';
    }
    QList<qint64> stored(sqlite3_stmt *order, const QList<qint64> &ids)
    {
        if (ids.isEmpty())
            return ids;
        const QByteArray json = jsonList(ids);
        // SQLITE_STATIC means SQLite does not copy the text, so json must live until the statement
        // has been stepped. Raw::ids does that and resets the statement before this function
        // returns.
        sqlite3_bind_text(order, 1, json.constData(), int(json.size()), SQLITE_STATIC);
        return KLArrayCat::arrayWithArrayOrder(ids, Raw::ids(order));
    }
    QList<Child> childrenOf(qint64 id)
    {
        sqlite3_bind_int64(children, 1, id);
        // The hash keeps the child's data while ids keeps the order of the query; the stored order
        // is then applied to the identifiers alone. spousesOf works the same way with unions.
        QHash<qint64, Child> byId;
        QList<qint64> ids;
        while (sqlite3_step(children) == SQLITE_ROW) {
            const Child c { sqlite3_column_int64(children, 0), sqlite3_column_int64(children, 1),
                sqlite3_column_int64(children, 2), sqlite3_column_int64(children, 3) };
            byId.insert(c.id, c);
            ids << c.id;
        }
        sqlite3_reset(children);
        QList<Child> out;
        for (const qint64 c : stored(childOrder, ids))
            out << byId.value(c);
        return out;
    }
    QList<qint64> spousesOf(qint64 id)
    {
        sqlite3_bind_int64(unions, 1, id);
        QHash<qint64, qint64> spouse;
        QList<qint64> ids;
        while (sqlite3_step(unions) == SQLITE_ROW) {
            const qint64 u = sqlite3_column_int64(unions, 0);
            const qint64 epoux = sqlite3_column_int64(unions, 1);
            // Keeps the other side of the union: for person 7 in a union of Epoux 7 and Epouse 12,
            // it is 12.
            spouse.insert(u, epoux == id ? sqlite3_column_int64(unions, 2) : epoux);
            ids << u;
        }
        sqlite3_reset(unions);
        QList<qint64> out;
        for (const qint64 u : stored(unionOrder, ids))
            out << spouse.value(u);
        return out;
    }

    // Walks down depth first with one frame per person on the current line. A row is written when
    // a child is reached, before its own children, so the rows follow the order of the descent.
    QList<qint64> run(qint64 individu)
    {
        struct Frame {
            qint64 id, sexe;
            QString numero;
            qint64 generation;
            QList<Child> children;
            qsizetype next = 0;
            // Empty until the first child is handled, so persons without children cost no query on
            // Unions. An empty list inside means that the unions were read and none had a second
            // spouse.
            std::optional<QList<qint64>> spouses;
        };
        struct Row {
            QString numero;
            qint64 codeIndi;
            bool multiple;
            QString first;
            qint64 generation;
        };
        std::vector<Row> rows;
        // Holds the position in rows of each person's first row. A position stays valid as the
        // vector grows, where a pointer might not.
        QHash<qint64, qsizetype> firstRow;
        QHash<qint64, int> onPath;
        std::vector<Frame> stack;
        qint64 sexe = 0;
        raw.exec("BEGIN");
        sqlite3_bind_int64(person, 1, individu);
        if (sqlite3_step(person) == SQLITE_ROW)
            sexe = sqlite3_column_int64(person, 0);
        sqlite3_reset(person);
        // The base person has an empty number and sits at position 0, as recorded in firstRow just
        // below.
        rows.push_back({ QString(), individu, false, QString(), 1 });
        firstRow.insert(individu, 0);
        ++onPath[individu];
        stack.push_back({ individu, sexe, QString(), 1, childrenOf(individu), 0, std::nullopt });
        while (!stack.empty()) {
            // Valid only until the stack changes: nothing may use frame after the pop_back or the
            // push_back in this loop.
            Frame &frame = stack.back();
            if (frame.next >= frame.children.size()) {
                if (--onPath[frame.id] == 0)
                    onPath.remove(frame.id);
                stack.pop_back();
                continue;
            }
            // The rank counts from 1: for the first child next goes from 0 to 1, and the child is
            // read at index 0.
            const qint64 rang = ++frame.next;
            const Child child = frame.children[rang - 1];
            if (!frame.spouses)
                frame.spouses = spousesOf(frame.id);
            QString first;
            bool multiple = false;
            bool walkOn = !onPath.contains(child.id);
            // A person met before gets a new row that carries the number of its first one, and
            // both rows are marked multiple. Its descendants are already covered by the first
            // meeting, so they are not walked again.
            if (const auto earlier = firstRow.constFind(child.id); earlier != firstRow.cend()) {
                first = rows[size_t(*earlier)].numero;
                rows[size_t(*earlier)].multiple = multiple = true;
                walkOn = false;
            } else {
                firstRow.insert(child.id, qsizetype(rows.size()));
            }
            // The bed stays 0 unless there is more than one union. With spouses 12 and 31, a child
            // whose other parent is 31 has index 1 and so bed 2. A parent who is not among the
            // spouses gives -1 + 1, again 0.
            qint64 lit = 0;
            if (frame.spouses->size() > 1) {
                // For a person whose Sexe is 102 the other parent is the child's father, for
                // anyone else its mother.
                const qint64 other = frame.sexe == 102 ? child.pere : child.mere;
                if (other > 0)
                    lit = frame.spouses->indexOf(other) + 1;
            }
            const QString numero
                = KLDescendanceMaker::calculeNumeroDescendance(frame.numero, child.sexe, lit, rang, false);
            const qint64 generation = frame.generation + 1;
            rows.push_back({ numero, child.id, multiple, first, generation });
            if (!walkOn)
                continue;
            ++onPath[child.id];
            // childrenOf reads all its rows and resets its statement before returning, which lets
            // every level of the walk share the same one.
            QList<Child> grandChildren = childrenOf(child.id);
            stack.push_back(
                { child.id, child.sexe, numero, generation, std::move(grandChildren), 0, std::nullopt });
        }
        raw.exec("DELETE FROM temp.floorDesc");
        for (const Row &r : rows) {
            const QByteArray numero = r.numero.toUtf8();
            const QByteArray first = r.first.toUtf8();
            // SQLite makes its own copy of these texts. An empty number is stored as empty text
            // and not as NULL, because constData does not return a null pointer.
            sqlite3_bind_text(insert, 1, numero.constData(), int(numero.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 2, r.codeIndi);
            sqlite3_bind_int(insert, 3, r.multiple ? 1 : 0);
            sqlite3_bind_text(insert, 4, first.constData(), int(first.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 5, r.generation);
            sqlite3_bind_int64(insert, 6, 0);
            raw.check(sqlite3_step(insert), "cannot insert");
            sqlite3_reset(insert);
        }
        raw.exec("COMMIT");
        return Raw::ids(select);
    }
};

// Floor needs a default constructor and a run that takes the person and gives the identifiers. The
// connection, the work table and the statements are made before the loop, so only the walk, the
// writing and the final select are timed.
template <typename Floor> void floorWalk(benchmark::State &state, qint64 individu)
{
    Floor floor;
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        s_found += floor.run(individu).size();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

// Takes its list by value, so the caller's order is untouched. Sorting keeps duplicates, which
// means an identifier given twice on one side only still counts as a difference.
QList<qint64> sorted(QList<qint64> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The floors answer what the searches answer.
void checkFloors()
{
    struct Check {
        const char *what;
        QList<qint64> search, floor;
    };
    Raw raw;
    sqlite3_stmt *select = raw.prepare(threeFiltersSql().constData());
    AncestryFloor ancestry;
    DescendancyFloor descendancy;
    // Each pair uses the same subject on both sides. The floors run here on objects of their own,
    // which the timed runs do not reuse.
    const Check checks[] = {
        { "three filters", search(threeFilters()), Raw::ids(select) },
        { "ancestry", search(ancestryFilter()), ancestry.run(subjects().deepest) },
        { "descendancy", search(descendancyFilter()), descendancy.run(subjects().firstAncestor) },
    };
    for (const Check &c : checks) {
        // Compares the sorted identifiers and not just their number: two lists of equal length
        // with one different person fail as well.
        if (sorted(c.search) != sorted(c.floor))
            klBenchFail(QStringLiteral("%1: the search finds %2 persons, its floor %3")
                            .arg(QLatin1String(c.what))
                            .arg(c.search.size())
                            .arg(c.floor.size()));
        std::fprintf(stderr, "%-14s %lld persons\n", c.what, static_cast<long long>(c.search.size()));
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Created before the document is opened and kept until main returns, so it outlives the
    // measurements.
    KLBenchEnvironment environment(argc, argv);
    document();
    std::fprintf(stderr, "ancestry of %lld (%d generations), descendancy of %lld, surnames %s…\n",
        static_cast<long long>(subjects().deepest), subjects().generations,
        static_cast<long long>(subjects().firstAncestor), qPrintable(subjects().surnamePrefix));
    // Comes before the measurements, so a floor that does different work stops the program before
    // it can serve as a reference.
    checkFloors();

    KLBenchPair filters;
    filters.title = "individual search, 3 filters, 100k persons";
    filters.floorTitle = "its SELECT, prepared";
    filters.goal = 1.5;
    filters.measure = [](benchmark::State &s) { measure(s, threeFilters); };
    filters.floor = floorThreeFilters;
    filters.repetitions = 7;
    filters.unit = "/search";

    // Starts as a copy of the first pair: goal, repetitions and unit carry over, so a change to
    // them above also applies to the two walks.
    KLBenchPair ancestry = filters;
    ancestry.title = "ancestry table, 15 generations, 100k persons";
    ancestry.floorTitle = "the same walk, prepared statements";
    ancestry.measure = [](benchmark::State &s) { measure(s, ancestryFilter); };
    ancestry.floor = [](benchmark::State &s) { floorWalk<AncestryFloor>(s, subjects().deepest); };

    // Copied from the ancestry pair, whose floorTitle it keeps; title, measure and floor are
    // replaced.
    KLBenchPair descendancy = ancestry;
    descendancy.title = "descendancy table, 100k persons";
    descendancy.measure = [](benchmark::State &s) { measure(s, descendancyFilter); };
    descendancy.floor = [](benchmark::State &s) { floorWalk<DescendancyFloor>(s, subjects().firstAncestor); };
    return klBenchRun(argc, argv, { filters, ancestry, descendancy });
}
