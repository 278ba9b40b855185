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

// The whole file through the search filters that agree with the rule.
KLResult<QList<qint64>> wholeFile(
    MyDocument *document, const std::shared_ptr<KLDatabase> &connection, const KLIndividusAExporter &filtre)
{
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
    return ids;
}

struct Branch {
    int filtre = 100; // 100 the ancestors, 101 the descendants
    qint64 generations = 0;
    qint64 collateraux = 0;
    bool temoins = false;
    bool indisLies = false;
};

// One branch around the root through the search's computed sets (filters
// 100 and 101) on the export's connection, with the spouses and, when
// asked, the collaterals, witnesses and linked persons. The walk is not
// narrowed by the individuals filter: it goes through a person left out,
// and the filter applies to every person found afterwards.
KLResult<QList<qint64>> branch(
    MyDocument *document, const std::shared_ptr<KLDatabase> &connection, qint64 root, const Branch &b)
{
    const QVariantMap options {
        { QStringLiteral("indiRacineID"), root },
        { QStringLiteral("nombreMaxGeneration"), b.generations },
        { QStringLiteral("collateraux"), b.collateraux },
        { QStringLiteral("withConjoint"), true },
        { QStringLiteral("withTemoins"), b.temoins },
        { QStringLiteral("withIndiLies"), b.indisLies },
    };
    KLRequesterIndividu requester(document, true, connection);
    requester.addFiltre(KLFiltre(b.filtre, 2, root, options));
    auto ids = requester.resultIDs();
    requester.free();
    return ids;
}

// What the rule reads of every person of the file.
KLResult<QHash<qint64, KLIndividusAExporter::Personne>> readPersons(const std::shared_ptr<KLDatabase> &db)
{
    QHash<qint64, KLIndividusAExporter::Personne> persons;
    const bool ok = db->executeForEachRow(
        QStringLiteral(
            "SELECT CodeID, Marque, Confidentiel, Secondaire, MainEventNaissanceTri FROM Individus"),
        {}, [&persons](sqlite3_stmt *s) {
            KLIndividusAExporter::Personne p;
            p.marque = sqlite3_column_int(s, 1) != 0;
            p.confidentiel = sqlite3_column_int(s, 2) != 0;
            p.secondaire = sqlite3_column_int(s, 3) != 0;
            p.naissanceTri = sqlite3_column_double(s, 4);
            persons.insert(sqlite3_column_int64(s, 0), p);
            return true;
        });
    if (!ok)
        return klError(KLErrorCode::SearchFailed, {}, db->lastErrorMessage());
    return persons;
}

} // namespace

KLResult<KLExportSelection> KLExportSelection::choisir(MyDocument *document,
    const std::shared_ptr<KLDatabase> &connection, const KLExportKinloomPrefs &prefs, int scope, qint64 root)
{
    KLExportSelection selection;
    const KLIndividusAExporter filtre = KLIndividusAExporter::fromExportPrefs(prefs);
    if (scope < 1 || scope > 3) {
        auto ids = wholeFile(document, connection, filtre);
        if (!ids)
            return ids.error();
        selection.individus = ids.takeValue();
    } else {
        QList<qint64> found;
        // The descendants of both branches come first, with their spouses
        // only; the main branch takes the witnesses and linked persons.
        if (scope == 3) {
            auto descendants = branch(document, connection, root, { 101, prefs.nbGenDesc, 0, false, false });
            if (!descendants)
                return descendants.error();
            found = descendants.takeValue();
        }
        const Branch main = scope == 2
            ? Branch { 101, prefs.nbGenDesc, 0, prefs.exporteTemoins, prefs.exporteIndisLies }
            : Branch { 100, prefs.nbGenAsc, prefs.nbGenCollateraux, prefs.exporteTemoins,
                  prefs.exporteIndisLies };
        auto ids = branch(document, connection, root, main);
        if (!ids)
            return ids.error();
        found << ids.value();
        auto persons = readPersons(connection);
        if (!persons)
            return persons.error();
        const double limite = filtre.limiteNaissanceTri();
        for (const qint64 id : std::as_const(found)) {
            const auto p = persons.value().constFind(id);
            if (p != persons.value().cend() && filtre.inclut(*p, limite))
                selection.individus << id;
        }
    }
    std::sort(selection.individus.begin(), selection.individus.end());
    selection.individus.erase(
        std::unique(selection.individus.begin(), selection.individus.end()), selection.individus.end());
    selection.indexe();
    return selection;
}

void KLExportSelection::indexe()
{
    m_dense.clear();
    m_exportes.clear();
    qint64 highest = 0;
    for (const qint64 id : std::as_const(individus))
        highest = std::max(highest, id);
    // A bit for each identifier up to the highest, unless they are far
    // apart (a file of large identifiers keeps the set).
    if (highest < qint64(individus.size()) * 64 + (1 << 20)) {
        m_dense.assign(size_t(highest) + 1, false);
        for (const qint64 id : std::as_const(individus)) {
            if (id > 0)
                m_dense[size_t(id)] = true;
        }
    } else {
        m_exportes = QSet<qint64>(individus.cbegin(), individus.cend());
    }
}
