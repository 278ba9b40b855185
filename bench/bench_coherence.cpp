// The consistency check. First the quick full check (all problems off) of
// every person of the generated 100,000-person file, one checker per
// person as the search filter of inconsistent persons runs it, against a
// floor made in the same run: for each person the rows a check reads, read
// by prepared statements of the statement cache — the person and its main
// birth and death, its own events, its unions with each spouse, the
// spouse's main events and the union's events, its children with their
// main events, its father and mother with theirs and the mother's other
// children, the close relatives looked at when it has a union (siblings and
// their children, the parents' siblings, the grandchildren), and its roles
// in events and the roles in its own and its unions' events with their
// holders. A quick check that finds a problem stops at that group: the
// floor reads the rows of the groups up to the one where the person's
// check stops, learnt once outside the time.
//
// Then one check with all problems, as the consistency window asks it, of
// a person with 40 relatives (parents, grandparents, eleven siblings, three
// spouses and twenty children) and witnesses on its events, made in a
// scratch copy of the 10,000-person file: its median time, against a goal.
//
// Usage: bench_coherence [--reps=N] [--verbose]
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Requetes/KLRequete.h"
#include "MainDocument/ControleCoherence/KLCoherenceRuleBase.h"
#include "MainDocument/ControleCoherence/KLControleurCoherence.h"
#include "MainDocument/MyDocument.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace
{

constexpr double kGoal = 2;
constexpr double kOneCheckGoalSeconds = 0.030;

qint64 s_seen = 0;

MyDocument &large()
{
    return KLBenchFamily::openedPackage(KLBenchFamily::kLarge);
}

const std::vector<qint64> &persons()
{
    return KLBenchFamily::openedPackagePersons(KLBenchFamily::kLarge);
}

void measureFilter(benchmark::State &state)
{
    MyDocument &document = large();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        qint64 inconsistent = 0;
        for (const qint64 id : persons()) {
            KLControleurCoherence checker(id, &document, false);
            if (!checker.isIndividuPrincipalCoherent())
                ++inconsistent;
            checker.free();
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += inconsistent;
    }
}

// The rows of one check read by statements, each row's every column as the
// records load them.
class Floor
{
public:
    using Group = KLControleurCoherence::Group;

    explicit Floor(KLDatabase &db)
        : m_db(db)
    {
    }

    // The rows of the groups of one check, in the order the check runs
    // them, up to the last group it runs.
    void check(qint64 id, Group last = Group::Liens)
    {
        const Person p = person(id);
        events(id);
        if (last == Group::Individu)
            return;
        const std::vector<qint64> spouses = unions(id);
        std::vector<qint64> children;
        // The parents' rows, read once for the check.
        std::optional<Person> pere;
        std::optional<Person> mere;
        if (!spouses.empty()) {
            // The close relatives a spouse is looked for among.
            pere = person(p.pere);
            mere = person(p.mere);
            for (const Person &parent : { *pere, *mere }) {
                if (parent.codeID > 0)
                    ids(kSiblings, { parent.pere, parent.mere });
            }
            for (const qint64 sibling : ids(kSiblings, { p.pere, p.mere }))
                ids(kChildren, { sibling });
            children = ids(kChildren, { id });
            for (const qint64 child : children)
                ids(kChildren, { child });
        }
        if (last == Group::Unions)
            return;
        if (spouses.empty())
            children = ids(kChildren, { id });
        withMainEvents(children);
        if (last == Group::Enfants)
            return;
        if (!pere)
            person(p.pere);
        if (last == Group::Pere)
            return;
        if (!mere)
            person(p.mere);
        if (p.mere > 0)
            withMainEvents(ids(kChildren, { p.mere }));
        if (last == Group::Mere)
            return;
        roles(kRolesHeld, { id }, false);
        roles(kRolesOn, { id }, true);
        for (const qint64 u : m_unions)
            roles(kRolesOn, { u }, true);
    }

private:
    struct Person {
        qint64 codeID = 0;
        qint64 pere = 0;
        qint64 mere = 0;
    };

    static inline const QString kPerson = QStringLiteral("SELECT * FROM Individus WHERE CodeID = ?");
    static inline const QString kEvent = QStringLiteral("SELECT * FROM Evenements WHERE CodeID = ?");
    static inline const QString kEvents
        = QStringLiteral("SELECT * FROM Evenements WHERE CodeProprietaire = ?");
    static inline const QString kUnions
        = QStringLiteral("SELECT * FROM Unions WHERE Epoux = ?1 OR Epouse = ?1");
    static inline const QString kChildren
        = QStringLiteral("SELECT CodeID FROM Individus WHERE CodeMere = ?1 OR CodePere = ?1");
    static inline const QString kSiblings = QStringLiteral(
        "SELECT CodeID FROM Individus WHERE (CodePere = ?1 AND ?1 > 0) OR (CodeMere = ?2 AND ?2 > 0)");
    static inline const QString kRolesHeld
        = QStringLiteral("SELECT * FROM LiensIndividus l LEFT JOIN Evenements e ON e.CodeID = l.XrefOrigine "
                         "WHERE l.TypeLienIndividu > 100 AND l.XrefDestination = ?");
    static inline const QString kRolesOn = QStringLiteral(
        "SELECT l.XrefDestination, l.* FROM LiensIndividus l JOIN Evenements e ON e.CodeID = l.XrefOrigine "
        "WHERE l.TypeLienIndividu > 100 AND e.CodeProprietaire = ?");

    // The person's row and its main birth and death.
    Person person(qint64 id)
    {
        Person p;
        if (id < 1)
            return p;
        auto rs = m_db.executeQuery(kPerson, { id });
        if (!rs || !rs->next())
            return p;
        p.codeID = id;
        p.pere = rs->longLongIntForColumn(QStringLiteral("CodePere"));
        p.mere = rs->longLongIntForColumn(QStringLiteral("CodeMere"));
        const qint64 naissance = rs->longLongIntForColumn(QStringLiteral("CodeMainEventNaissance"));
        const qint64 deces = rs->longLongIntForColumn(QStringLiteral("CodeMainEventDeces"));
        touch(*rs);
        rs.reset();
        for (const qint64 event : { naissance, deces }) {
            if (event > 0)
                rows(kEvent, { event });
        }
        return p;
    }
    void events(qint64 owner) { rows(kEvents, { owner }); }
    // The unions with each spouse and the union's events; the spouses.
    std::vector<qint64> unions(qint64 id)
    {
        m_unions.clear();
        std::vector<qint64> spouses;
        {
            auto rs = m_db.executeQuery(kUnions, { id });
            while (rs && rs->next()) {
                const qint64 epoux = rs->longLongIntForColumn(QStringLiteral("Epoux"));
                const qint64 epouse = rs->longLongIntForColumn(QStringLiteral("Epouse"));
                const qint64 spouse = epoux == id ? epouse : epoux;
                if (spouse < 1)
                    continue;
                m_unions.push_back(rs->longLongIntForColumn(QStringLiteral("CodeID")));
                spouses.push_back(spouse);
                touch(*rs);
            }
        }
        for (size_t i = 0; i < spouses.size(); ++i) {
            person(spouses[i]);
            events(m_unions[i]);
        }
        return spouses;
    }
    std::vector<qint64> ids(const QString &sql, const QVariantList &values)
    {
        std::vector<qint64> out;
        auto rs = m_db.executeQuery(sql, values);
        while (rs && rs->next())
            out.push_back(rs->longLongIntForColumnIndex(0));
        return out;
    }
    std::vector<qint64> withMainEvents(const std::vector<qint64> &people)
    {
        for (const qint64 id : people)
            person(id);
        return people;
    }
    // Role rows; with holders, each holder's row and main events too.
    void roles(const QString &sql, const QVariantList &values, bool holders)
    {
        std::vector<qint64> read;
        {
            auto rs = m_db.executeQuery(sql, values);
            while (rs && rs->next()) {
                read.push_back(rs->longLongIntForColumnIndex(0));
                touch(*rs);
            }
        }
        if (holders)
            withMainEvents(read);
    }
    void rows(const QString &sql, const QVariantList &values)
    {
        auto rs = m_db.executeQuery(sql, values);
        while (rs && rs->next())
            touch(*rs);
    }
    static void touch(const KLResultSet &rs)
    {
        for (int c = 0; c < rs.columnCount(); ++c)
            s_seen += rs.stringForColumnIndex(c).size();
    }

    KLDatabase &m_db;
    std::vector<qint64> m_unions;
};

// The program's rules, noting the last group each check asks.
class Recording final : public KLControleurCoherence::Rules
{
public:
    bool groupHolds(KLCoherenceSubject &subject, KLControleurCoherence::Group group, bool withAllIncoherence,
        QStringList &findings) override
    {
        last = group;
        return KLCoherenceRuleBase::shared()->groupHolds(subject, group, withAllIncoherence, findings);
    }
    KLControleurCoherence::Group last = KLControleurCoherence::Group::Individu;
};

// For each person, the group at which its quick check stops, found once
// outside the time.
std::vector<KLControleurCoherence::Group> s_lastGroups;
qint64 s_inconsistent = 0;

void findLastGroups()
{
    const auto recording = std::make_shared<Recording>();
    KLControleurCoherence::setRules(recording);
    for (const qint64 id : persons()) {
        KLControleurCoherence checker(id, &large(), false);
        s_inconsistent += checker.isIndividuPrincipalCoherent() ? 0 : 1;
        checker.free();
        s_lastGroups.push_back(recording->last);
    }
    KLControleurCoherence::setRules(nullptr);
}

void floorFilter(benchmark::State &state)
{
    Floor floor(*large().connection());
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        for (size_t i = 0; i < persons().size(); ++i)
            floor.check(persons()[i], s_lastGroups[i]);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

// A person with 40 relatives and witnesses of its events, in a scratch copy
// of the small file: persons of the file rewired around it.
qint64 s_busy = 0;

MyDocument &busyDocument()
{
    return KLBenchFamily::openedScratchCopy(KLBenchFamily::kSmall);
}

qint64 makeBusyPerson()
{
    MyDocument &document = busyDocument();
    KLDatabase &db = *document.connection();
    std::vector<qint64> ids;
    {
        auto rs = db.executeQuery(QStringLiteral("SELECT CodeID FROM Individus ORDER BY CodeID LIMIT 45"));
        while (rs && rs->next())
            ids.push_back(rs->longLongIntForColumnIndex(0));
    }
    if (ids.size() < 45)
        klBenchFail(QStringLiteral("too few persons for the busy person"));
    auto exec = [&db](const QString &sql, const QVariantList &values) {
        if (!db.executeUpdate(sql, values))
            klBenchFail(QStringLiteral("cannot write: ") + sql);
    };
    const QString parents
        = QStringLiteral("UPDATE Individus SET CodePere = ?, CodeMere = ? WHERE CodeID = ?");
    const QString sexe = QStringLiteral("UPDATE Individus SET Sexe = ? WHERE CodeID = ?");
    const qint64 centre = ids[0], pere = ids[1], mere = ids[2];
    exec(sexe, { KLIndividu::kSexeMasculin, centre });
    exec(sexe, { KLIndividu::kSexeMasculin, pere });
    exec(sexe, { KLIndividu::kSexeFeminin, mere });
    exec(parents, { pere, mere, centre });
    exec(parents, { ids[3], ids[4], pere });
    exec(parents, { ids[5], ids[6], mere });
    // Eleven siblings.
    for (size_t i = 7; i < 18; ++i)
        exec(parents, { pere, mere, ids[i] });
    // Three spouses, twenty children.
    KLRequete requete(&document);
    for (size_t s = 0; s < 3; ++s) {
        const qint64 spouse = ids[18 + s];
        exec(sexe, { KLIndividu::kSexeFeminin, spouse });
        exec(QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (?, ?, ?)"),
            { requete.nextID(), centre, spouse });
    }
    for (size_t i = 21; i < 41; ++i)
        exec(parents, { centre, ids[18 + (i % 3)], ids[i] });
    // Witnesses of its events, and a role it holds.
    std::vector<qint64> events;
    {
        auto rs = db.executeQuery(
            QStringLiteral("SELECT CodeID FROM Evenements WHERE CodeProprietaire = ?"), { centre });
        while (rs && rs->next())
            events.push_back(rs->longLongIntForColumnIndex(0));
    }
    const QString role = QStringLiteral("INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, "
                                        "TypeLienIndividu) VALUES (?, ?, ?, ?)");
    for (size_t i = 0; i < events.size(); ++i)
        exec(role, { requete.nextID(), events[i], ids[41 + i % 3], KLLienIndividu::kTemoin });
    exec(role, { requete.nextID(), events.empty() ? 0 : events.front(), ids[44], KLLienIndividu::kTemoin });
    return centre;
}

std::vector<double> s_oneCheckSeconds;
qsizetype s_findings = 0;

void measureOneCheck(benchmark::State &state)
{
    MyDocument &document = busyDocument();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        KLControleurCoherence checker(s_busy, &document, true);
        checker.isIndividuPrincipalCoherent();
        s_findings = checker.listeIncoherence().size();
        checker.free();
        const double seconds = klBenchSeconds(KLBenchClock::now() - start);
        state.SetIterationTime(seconds);
        s_oneCheckSeconds.push_back(seconds);
    }
}

void floorOneCheck(benchmark::State &state)
{
    Floor floor(*busyDocument().connection());
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        floor.check(s_busy);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    findLastGroups();
    std::printf("quick check of %zu persons: %lld inconsistent, stopped early\n", persons().size(),
        static_cast<long long>(s_inconsistent));
    s_busy = makeBusyPerson();

    KLBenchPair filter;
    filter.title = "quick consistency check of every person, 100k";
    filter.floorTitle = "the rows of each check read by cached prepared statements";
    filter.goal = kGoal;
    filter.measure = measureFilter;
    filter.floor = floorFilter;
    filter.iterations = 1;
    filter.repetitions = 3;
    filter.unitsPerIteration = double(persons().size());
    filter.unit = "/person";

    KLBenchPair one;
    one.title = "full consistency check of a person with 40 relatives";
    one.floorTitle = "the same rows read by cached prepared statements";
    one.measure = measureOneCheck;
    one.floor = floorOneCheck;
    one.unit = "/check";

    const int status = klBenchRun(argc, argv, { filter, one });
    if (!s_oneCheckSeconds.empty()) {
        std::sort(s_oneCheckSeconds.begin(), s_oneCheckSeconds.end());
        const double median = s_oneCheckSeconds.at(s_oneCheckSeconds.size() / 2);
        std::printf("one full check of a person with 40 relatives (%lld findings): median %.2f ms over %zu, "
                    "goal under %.0f ms: %s\n",
            static_cast<long long>(s_findings), median * 1000, s_oneCheckSeconds.size(),
            kOneCheckGoalSeconds * 1000, median < kOneCheckGoalSeconds ? "met" : "MISSED");
    }
    std::printf("%lld\n", static_cast<long long>(s_seen % 2));
    return status;
}
