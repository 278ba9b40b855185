// The duplicate search. A scratch copy of the generated 100,000-person file
// gets copies of 1,000 unmarried persons of known sex with a dated birth and
// death (exact dates) and two first names, each copy without relatives: a
// quarter exact, a quarter born "ABT" the year, a quarter under another
// surname of the person's variant group, a quarter with one first name
// dropped. A whole-file search must find every copy (recall 1.0) with the
// likelihoods 32, 32, 32 and 12 of the default penalties.
//
// Its time is set against a floor made in the same run: the same descriptor
// list read by the same query on a connection of its own, and the same pairs
// visited on the same threads, the passes handed out alike, by a plain loop
// over the six columns of the list. Then the search of the commonest surname
// and the search for one person (as the merge window runs it), each against
// a goal in seconds.
//
// Usage: bench_doublons [--reps=N] [--verbose]
// With KL_BENCH_DOUBLONS_MICRO set, only the loop over all pairs is timed on
// made-up columns (nanoseconds per pair), for profiling.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Requetes/KLRequete.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Dates/KLDate.h"
#include "Doublons/KLGestionDoublons.h"
#include "Doublons/KLGestionDoublonsCascade.h"
#include "MainDocument/MyDocument.h"

#include <QHash>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

namespace
{

constexpr double kGoal = 3;
constexpr double kGoalSeconds = 0.5;
constexpr int kCopies = 1000;

struct Copie {
    qint64 original = 0;
    qint64 copie = 0;
    qint64 attendue = 0; // the likelihood the default penalties give
};
std::vector<Copie> s_copies;
double s_recall = 0;
qint64 s_wrongLikelihoods = 0;
qint64 s_pairs = 0;
qint64 s_seen = 0;

MyDocument &document()
{
    return KLBenchFamily::openedScratchCopy(KLBenchFamily::kLarge);
}

void exec(KLDatabase &db, const QString &sql, const QVariantList &values)
{
    if (!db.executeUpdate(sql, values))
        klBenchFail(QStringLiteral("cannot write: ") + sql);
}

// The copies, written once into the scratch copy.
void makeCopies()
{
    MyDocument &doc = document();
    KLDatabase &db = *doc.connection();
    struct Person {
        qint64 id, nom, sexe;
        double naissance, deces;
        QString naissanceGed, decesGed;
    };
    std::vector<Person> persons;
    {
        auto rs = db.executeQuery(QStringLiteral(
            "SELECT i.CodeID, i.CodeNom, i.Sexe, i.MainEventNaissanceTri, i.MainEventDecesTri, b.DateGed, "
            "d.DateGed "
            "FROM Individus i JOIN Evenements b ON b.CodeID = i.CodeMainEventNaissance JOIN Evenements d ON "
            "d.CodeID = i.CodeMainEventDeces JOIN Noms n ON n.CodeID = i.CodeNom WHERE i.Sexe IN (109, 102) "
            "AND "
            "i.MainEventNaissanceTri < 100000000000 AND i.MainEventDecesTri < 100000000000 AND NOT EXISTS "
            "(SELECT 1 "
            "FROM Unions u WHERE u.Epoux = i.CodeID OR u.Epouse = i.CodeID) AND (SELECT COUNT(*) FROM "
            "LiensPrenoms "
            "lp WHERE lp.XrefIndividu = i.CodeID) = 2 ORDER BY i.CodeID"));
        while (rs && rs->next() && persons.size() < size_t(kCopies)) {
            Person p { rs->longLongIntForColumnIndex(0), rs->longLongIntForColumnIndex(1),
                rs->longLongIntForColumnIndex(2), rs->doubleForColumnIndex(3), rs->doubleForColumnIndex(4),
                rs->stringForColumnIndex(5), rs->stringForColumnIndex(6) };
            // Exact Gregorian dates of a day, and a life that the criteria
            // find plausible (the generated file also has persons born after
            // their death or living two centuries, whom the criteria on
            // crossed dates rightly drop, copy or not).
            static const QRegularExpression jour(QStringLiteral("^\\d{1,2} [A-Z]{3} \\d{4}$"));
            if (!jour.match(p.naissanceGed).hasMatch() || !jour.match(p.decesGed).hasMatch())
                continue;
            if (p.deces <= p.naissance || p.deces - p.naissance > 90 * 365.25 * 1440)
                continue;
            persons.push_back(p);
        }
    }
    if (persons.size() < size_t(kCopies))
        klBenchFail(QStringLiteral("too few unmarried persons with two first names and exact dates"));

    KLRequete requete(&doc);
    db.beginTransaction();
    const QString copyRow = QStringLiteral(
        "INSERT INTO Individus (CodeID, CodeNom, NomTri, Sexe, Prenoms, PrenomsUCD, MainEventNaissanceTri, "
        "MainEventDecesTri) SELECT ?, ?, NomTri, Sexe, Prenoms, PrenomsUCD, ?, ? FROM Individus WHERE CodeID "
        "= ?");
    const QString event
        = QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, "
                         "DateTri) VALUES (?, ?, ?, ?, ?)");
    for (size_t i = 0; i < persons.size(); ++i) {
        const Person &p = persons[i];
        const int kind = int(i % 4);
        const qint64 copie = requete.nextID();
        qint64 nom = p.nom;
        QString naissanceGed = p.naissanceGed;
        double naissance = p.naissance;
        if (kind == 1) {
            naissanceGed = QStringLiteral("ABT ") + p.naissanceGed.right(4);
            naissance = KLDate::sdnFromGedcom(naissanceGed, QString()); // already in minutes
        } else if (kind == 2) {
            // Another entry of the surname's group (made a group when alone).
            const qint64 groupe
                = db.int64ForQuery(
                        QStringLiteral("SELECT Rattachement FROM Noms WHERE CodeID = ?"), { p.nom })
                      .value_or(0);
            const qint64 tete = groupe > 0 ? groupe : p.nom;
            if (groupe <= 0)
                exec(
                    db, QStringLiteral("UPDATE Noms SET Rattachement = ? WHERE CodeID = ?"), { tete, p.nom });
            nom = requete.nextID();
            exec(db,
                QStringLiteral(
                    "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD, Rattachement) SELECT ?, Nom || 'E', "
                    "NomTri || 'E', NomUCD || 'E', ? FROM Noms WHERE CodeID = ?"),
                { nom, tete, p.nom });
        }
        exec(db, copyRow, { copie, nom, naissance, p.deces, p.id });
        const qint64 b = requete.nextID();
        const qint64 d = requete.nextID();
        exec(db, event, { b, copie, 4, naissanceGed, naissance });
        exec(db, event, { d, copie, 12, p.decesGed, p.deces });
        exec(db,
            QStringLiteral(
                "UPDATE Individus SET CodeMainEventNaissance = ?, CodeMainEventDeces = ? WHERE CodeID = ?"),
            { b, d, copie });
        QList<qint64> prenoms;
        {
            auto rs = db.executeQuery(
                QStringLiteral("SELECT XrefPrenom FROM LiensPrenoms WHERE XrefIndividu = ? ORDER BY CodeID"),
                { p.id });
            while (rs && rs->next())
                prenoms << rs->longLongIntForColumnIndex(0);
        }
        if (kind == 3)
            prenoms.removeLast();
        for (qint64 prenom : prenoms)
            exec(db,
                QStringLiteral(
                    "INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom) VALUES (?, ?, ?)"),
                { requete.nextID(), copie, prenom });
        s_copies.push_back({ p.id, copie, kind == 3 ? 12 : 32 });
    }
    db.commit();
}

// The search of the whole file, to its end.
void searchWholeFile(KLGestionDoublons &engine)
{
    if (!engine.rechercheDoublonsForPatronyme(QString(), true))
        klBenchFail(QStringLiteral("the search did not start"));
    engine.attendFinRecherche();
}

void checkRecall(const KLGestionDoublons &engine)
{
    QHash<QPair<qint64, qint64>, qint64> found;
    for (const KLDoublonItemPtr &p : engine.arrayResultats()) {
        found.insert({ p->idIndi1(), p->idIndi2() }, p->probabilite());
        found.insert({ p->idIndi2(), p->idIndi1() }, p->probabilite());
    }
    qint64 hits = 0;
    s_wrongLikelihoods = 0;
    for (const Copie &c : s_copies) {
        const auto it = found.constFind({ c.original, c.copie });
        if (it == found.cend())
            continue;
        ++hits;
        if (*it != c.attendue)
            ++s_wrongLikelihoods;
    }
    s_recall = double(hits) / double(s_copies.size());
    s_pairs = engine.nombreDoublonTotal();
}

void measureWholeFile(benchmark::State &state)
{
    for (auto _ : state) {
        KLGestionDoublons engine(&document());
        const auto start = KLBenchClock::now();
        searchWholeFile(engine);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        checkRecall(engine);
        engine.free();
    }
}

// The same list read the same way, and the same pairs on the same threads.
void floorWholeFile(benchmark::State &state)
{
    const int threads = KLGestionDoublons(nullptr).nombreDeThreads();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        auto db = KLDatabase::databaseWithPath(document().workingCopyPath());
        if (!db->openReadOnly())
            klBenchFail(QStringLiteral("cannot open the working copy"));
        const QList<KLGestionDoublonsDescIndi> descs
            = KLRequeteIndividus(db).arrayOfDescIndiForPatronyme(QString(), true);
        std::vector<KLGestionDoublonsColonnes> cols;
        cols.reserve(size_t(descs.size()));
        for (const KLGestionDoublonsDescIndi &d : descs)
            cols.push_back(KLGestionDoublonsColonnes::of(d));
        const qint64 n = qint64(cols.size());
        std::atomic<qint64> next { 0 };
        std::atomic<quint64> total { 0 };
        auto work = [&] {
            quint64 sum = 0;
            for (;;) {
                const qint64 p = next.fetch_add(1);
                if (p >= n - 1)
                    break;
                const qint64 a = n - 1 - p;
                const KLGestionDoublonsColonnes ca = cols[size_t(a)];
                for (qint64 b = 0; b < a; ++b) {
                    const KLGestionDoublonsColonnes &cb = cols[size_t(b)];
                    sum += quint64(ca.idIndi ^ cb.idPereIndi) + quint64(ca.idMereIndi ^ cb.idIndi)
                        + quint64(ca.sexeIndi ^ cb.sexeIndi)
                        + quint64(qint64(ca.dateNaissanceTri - cb.dateNaissanceTri))
                        + quint64(qint64(ca.dateDecesTri - cb.dateDecesTri));
                }
            }
            total.fetch_add(sum);
        };
        std::vector<std::unique_ptr<QThread>> helpers;
        for (int i = 1; i < threads; ++i) {
            helpers.emplace_back(QThread::create(work));
            helpers.back()->start(QThread::LowPriority);
        }
        work();
        for (auto &h : helpers)
            h->wait();
        db->close();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += total.load() & 1;
    }
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

// The loop over all pairs alone, on made-up columns: nanoseconds per pair.
void micro()
{
    KLGestionDoublonsReglages r;
    KLGestionDoublonsCascade c(r, nullptr);
    KLGestionDoublonsTable t;
    std::vector<KLGestionDoublonsColonnes> v;
    quint64 g = 1;
    auto next = [&g] {
        g = g * 6364136223846793005ULL + 1442695040888963407ULL;
        return g >> 20;
    };
    for (int i = 0; i < 20000; ++i) {
        KLGestionDoublonsDescIndi x;
        x.idIndi = qint64(next() % 1000000);
        x.idPereIndi = qint64(next() % 1000000);
        x.idMereIndi = qint64(next() % 1000000);
        x.sexeIndi = next() % 2 ? 'm' : 'f';
        x.dateNaissanceTri = next() % 3 ? double(1700 + next() % 200) * 525960.0 : 1e11;
        x.dateDecesTri = next() % 3 ? double(1730 + next() % 200) * 525960.0 : 1e11;
        t.append(x);
        t.idNom.push_back(qint64(next() % 5000));
        t.idNomMaitre.push_back(0);
        v.push_back(KLGestionDoublonsColonnes::of(x));
    }
    std::vector<KLGestionDoublonsCascade::Survivant> s;
    for (bool compacte : { false, true }) {
        if (compacte) {
            t.compacter();
            t.compacterNoms();
            std::printf("32-bit columns: %d\n", int(t.compacte.pret && t.compacte.nomsPrets));
        }
        for (bool noms : { false, true }) {
            const auto start = KLBenchClock::now();
            qint64 pairs = 0;
            for (size_t a = 1; a < v.size(); ++a) {
                s.clear();
                c.passeTable(t, qsizetype(a), qsizetype(a), noms, s);
                pairs += qint64(a);
            }
            std::printf("table%s: %.2f ns/pair\n", noms ? " with names" : "",
                klBenchSeconds(KLBenchClock::now() - start) * 1e9 / double(pairs));
        }
    }
    const auto start = KLBenchClock::now();
    qint64 pairs = 0;
    for (size_t a = 1; a < v.size(); ++a) {
        s.clear();
        c.passeColonnes(v[a], v.data(), qsizetype(a), s);
        pairs += qint64(a);
    }
    std::printf("one pair at a time: %.2f ns/pair\n",
        klBenchSeconds(KLBenchClock::now() - start) * 1e9 / double(pairs));
}

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    if (qEnvironmentVariableIsSet("KL_BENCH_DOUBLONS_MICRO")) {
        micro();
        return 0;
    }
    makeCopies();

    KLBenchPair whole;
    whole.title = "duplicate search of the whole file, 100k + 1,000 copies";
    whole.floorTitle = "the same list read, the same pairs on the same threads, six columns";
    whole.goal = kGoal;
    whole.measure = measureWholeFile;
    whole.floor = floorWholeFile;
    whole.iterations = 1;
    whole.repetitions = 3;
    const int status = klBenchRun(argc, argv, { whole });
    std::printf(
        "whole file: %lld pairs, recall %.3f (%lld copies of %zu with another likelihood than expected)\n",
        static_cast<long long>(s_pairs), s_recall, static_cast<long long>(s_wrongLikelihoods),
        s_copies.size());

    // The commonest surname, and one person against the whole file.
    QString commonest;
    {
        auto rs = document().connection()->executeQuery(QStringLiteral(
            "SELECT n.Nom, COUNT(*) FROM Individus i JOIN Noms n ON n.CodeID = i.CodeNom GROUP BY i.CodeNom "
            "ORDER BY 2 DESC LIMIT 1"));
        if (rs && rs->next())
            commonest = rs->stringForColumnIndex(0);
    }
    std::vector<double> surname;
    std::vector<double> onePerson;
    qint64 surnameComparisons = 0;
    qint64 onePersonComparisons = 0;
    for (int i = 0; i < 7; ++i) {
        KLGestionDoublons engine(&document());
        auto start = KLBenchClock::now();
        if (!engine.rechercheDoublonsForPatronyme(commonest, true))
            klBenchFail(QStringLiteral("the surname search did not start"));
        engine.attendFinRecherche();
        surname.push_back(klBenchSeconds(KLBenchClock::now() - start));
        surnameComparisons = engine.compteurs().nbComparaisonTotale;
        engine.free();
        KLGestionDoublons one(&document());
        start = KLBenchClock::now();
        one.rechercheDoublonsForIndividuId(s_copies[size_t(i)].original);
        onePerson.push_back(klBenchSeconds(KLBenchClock::now() - start));
        onePersonComparisons = one.compteurs().nbComparaisonTotale;
    }
    const double s = median(surname);
    const double o = median(onePerson);
    std::printf("commonest surname \"%s\" (%lld comparisons): median %.3f s, goal under %.1f s: %s\n",
        qPrintable(commonest), static_cast<long long>(surnameComparisons), s, kGoalSeconds,
        s < kGoalSeconds ? "met" : "MISSED");
    std::printf(
        "one person against the whole file (%lld comparisons): median %.3f s, goal under %.1f s: %s\n",
        static_cast<long long>(onePersonComparisons), o, kGoalSeconds, o < kGoalSeconds ? "met" : "MISSED");
    std::printf("recall %.3f, goal 1.0: %s\n", s_recall,
        s_recall == 1.0 && s_wrongLikelihoods == 0 ? "met" : "MISSED");
    std::printf("%lld\n", static_cast<long long>(s_seen % 2));
    return status;
}
