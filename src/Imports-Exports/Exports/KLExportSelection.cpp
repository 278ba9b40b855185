#include "Imports-Exports/Exports/KLExportSelection.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Requetes/Requester/KLFiltre.h"
#include "Database/Requetes/Requester/KLRequesterIndividu.h"
#include "Imports-Exports/Exports/KLExportKinloomPrefs.h"

#include <QHash>

#include <algorithm>
#include <sqlite3.h>

namespace
{

struct Person {
    qint64 pere = 0;
    qint64 mere = 0;
    KLIndividusAExporter::Personne regle;
};

struct Family {
    QHash<qint64, Person> persons;
    QHash<qint64, QList<qint64>> children;
    QHash<qint64, QList<qint64>> spouses;
    QHash<qint64, QList<qint64>> witnesses;
    QHash<qint64, QList<qint64>> linked;
};

KLError readFailed(const std::shared_ptr<KLDatabase> &db)
{
    return klError(KLErrorCode::SearchFailed, {}, db->lastErrorMessage());
}

KLResult<Family> readFamily(const std::shared_ptr<KLDatabase> &db, bool withWitnesses, bool withLinked)
{
    Family f;
    bool ok = db->executeForEachRow(QStringLiteral("SELECT CodeID, CodePere, CodeMere, Marque, Confidentiel, "
                                                   "Secondaire, MainEventNaissanceTri FROM Individus"),
        {}, [&f](sqlite3_stmt *s) {
            Person p;
            const qint64 id = sqlite3_column_int64(s, 0);
            p.pere = sqlite3_column_int64(s, 1);
            p.mere = sqlite3_column_int64(s, 2);
            p.regle.marque = sqlite3_column_int(s, 3) != 0;
            p.regle.confidentiel = sqlite3_column_int(s, 4) != 0;
            p.regle.secondaire = sqlite3_column_int(s, 5) != 0;
            p.regle.naissanceTri = sqlite3_column_double(s, 6);
            f.persons.insert(id, p);
            return true;
        });
    if (!ok)
        return readFailed(db);
    for (auto it = f.persons.cbegin(); it != f.persons.cend(); ++it) {
        if (it->pere > 0)
            f.children[it->pere] << it.key();
        if (it->mere > 0)
            f.children[it->mere] << it.key();
    }
    ok = db->executeForEachRow(
        QStringLiteral("SELECT Epoux, Epouse FROM Unions WHERE Epoux > 0 AND Epouse > 0"), {},
        [&f](sqlite3_stmt *s) {
            const qint64 a = sqlite3_column_int64(s, 0);
            const qint64 b = sqlite3_column_int64(s, 1);
            f.spouses[a] << b;
            f.spouses[b] << a;
            return true;
        });
    if (!ok)
        return readFailed(db);
    if (withWitnesses) {
        ok = db->executeForEachRow(
            QStringLiteral("SELECT e.CodeProprietaire, l.XrefDestination FROM LiensIndividus l "
                           "JOIN Evenements e ON e.CodeID = l.XrefOrigine"),
            {}, [&f](sqlite3_stmt *s) {
                f.witnesses[sqlite3_column_int64(s, 0)] << sqlite3_column_int64(s, 1);
                return true;
            });
        if (!ok)
            return readFailed(db);
    }
    if (withLinked) {
        ok = db->executeForEachRow(
            QStringLiteral("SELECT l.XrefOrigine, l.XrefDestination FROM LiensIndividus l "
                           "JOIN Individus i ON i.CodeID = l.XrefOrigine"),
            {}, [&f](sqlite3_stmt *s) {
                f.linked[sqlite3_column_int64(s, 0)] << sqlite3_column_int64(s, 1);
                return true;
            });
        if (!ok)
            return readFailed(db);
    }
    return f;
}

// Breadth first from the start, one generation per step, `generations`
// counting the start as the first; each person is met once.
template <typename Next>
void walk(const QList<qint64> &start, qint64 generations, QSet<qint64> &out, Next next)
{
    QList<qint64> current = start;
    QSet<qint64> seen(start.cbegin(), start.cend());
    for (qint64 g = 1; g <= generations && !current.isEmpty(); ++g) {
        QList<qint64> following;
        for (const qint64 id : std::as_const(current)) {
            out.insert(id);
            if (g == generations)
                continue;
            for (const qint64 n : next(id)) {
                if (n > 0 && !seen.contains(n)) {
                    seen.insert(n);
                    following << n;
                }
            }
        }
        current = following;
    }
}

} // namespace

KLResult<KLExportSelection> KLExportSelection::choisir(MyDocument *document,
    const std::shared_ptr<KLDatabase> &connection, const KLExportKinloomPrefs &prefs, int scope, qint64 root)
{
    KLExportSelection selection;
    const KLIndividusAExporter filtre = KLIndividusAExporter::fromExportPrefs(prefs);
    if (scope < 1 || scope > 3) {
        KLRequesterIndividu requester(document, true, connection);
        if (!filtre.withIndiSecondaires)
            requester.addFiltre(KLFiltre(5, 2, false));
        if (!filtre.withIndiConfidentiels)
            requester.addFiltre(KLFiltre(4, 2, false));
        if (!filtre.withIndiMarques)
            requester.addFiltre(KLFiltre(3, 2, false));
        if (!filtre.withMoinsDeXAns)
            requester.addFiltre(KLFiltre(9, 0, filtre.ageMoinsDeXAns));
        auto ids = requester.resultIDs();
        requester.free();
        if (!ids)
            return ids.error();
        selection.individus = ids.takeValue();
    } else {
        const bool ancestors = scope == 1 || scope == 3;
        const bool descendants = scope == 2 || scope == 3;
        // Witnesses and linked persons widen the main branch only: the
        // ancestors for 1 and 3, the descendants for 2.
        auto family = readFamily(connection, prefs.exporteTemoins, prefs.exporteIndisLies);
        if (!family)
            return family.error();
        const Family &f = family.value();
        if (!f.persons.contains(root))
            return selection;
        QSet<qint64> main;
        QSet<qint64> other;
        const auto parents = [&f](qint64 id) {
            const Person p = f.persons.value(id);
            return QList<qint64> { p.pere, p.mere };
        };
        const auto children = [&f](qint64 id) { return f.children.value(id); };
        if (ancestors) {
            walk({ root }, prefs.nbGenAsc, main, parents);
            if (prefs.nbGenCollateraux > 0) {
                QSet<qint64> collaterals;
                for (const qint64 ancestor : std::as_const(main)) {
                    if (ancestor != root)
                        walk({ ancestor }, prefs.nbGenCollateraux + 1, collaterals, children);
                }
                main.unite(collaterals);
            }
        }
        if (descendants)
            walk({ root }, prefs.nbGenDesc, ancestors ? other : main, children);
        const auto addSpouses = [&f](QSet<qint64> &set) {
            const QSet<qint64> members = set;
            for (const qint64 id : members)
                for (const qint64 s : f.spouses.value(id))
                    set.insert(s);
        };
        addSpouses(main);
        addSpouses(other);
        const QSet<qint64> members = main;
        for (const qint64 id : members) {
            if (prefs.exporteTemoins)
                for (const qint64 w : f.witnesses.value(id))
                    main.insert(w);
            if (prefs.exporteIndisLies)
                for (const qint64 l : f.linked.value(id))
                    main.insert(l);
        }
        main.unite(other);
        const double limite = filtre.limiteNaissanceTri();
        for (const qint64 id : std::as_const(main)) {
            const auto p = f.persons.constFind(id);
            if (p != f.persons.cend() && filtre.inclut(p->regle, limite))
                selection.individus << id;
        }
    }
    std::sort(selection.individus.begin(), selection.individus.end());
    selection.individus.erase(
        std::unique(selection.individus.begin(), selection.individus.end()), selection.individus.end());
    selection.exportes = QSet<qint64>(selection.individus.cbegin(), selection.individus.cend());
    return selection;
}
