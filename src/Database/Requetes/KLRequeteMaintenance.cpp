/*
 * Two clean-up passes over a family file, one for parents' unions and one for places. Each opens
 * its own transaction on the document's connection, works through short-lived request objects made
 * for the same document, and commits as its last step, so a return on a failed write leaves the
 * commit undone. The passes share no state, but inside each one the order matters: an early step
 * releases unions or places that a later step then finds unused and deletes.
 */
#include "Database/Requetes/KLRequeteMaintenance.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLSharedData.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Database/Requetes/KLRequeteLieux.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Outils/Categories/KLStringCat.h"

#include <vector>

namespace
{

using KLRecordAccess::id;

using KLRecordAccess::noDocument;
using KLRecordAccess::writeFailed;

} // namespace

KLRequeteMaintenance::KLRequeteMaintenance(MyDocument *document)
    : KLRequete(document)
{
}

// --- Clean-up passes over unions and places ---------------------------------------------

KLResult<void> KLRequeteMaintenance::nettoyageUnions()
{
    const auto db = connection();
    if (!db)
        return noDocument();
    KLTransaction tx(db);
    if (!tx
        || !executeSQL(
            QStringLiteral("UPDATE Individus SET CodeUnionParents = 0 WHERE CodePere = 0 AND CodeMere = 0 "
                           "AND CodeUnionParents != 0")))
        return writeFailed(db, QStringLiteral("persons without parents"));
    // Runs after the update above, which can free a union: if the only person pointing to union 7
    // has neither father nor mother, that link is now 0, and union 7 is listed when one of its
    // spouses is 0. The identifiers are gathered into a list before the first deletion.
    const QList<qint64> unions = KLRecordAccess::codeIDs(db,
        QStringLiteral("SELECT CodeID FROM Unions WHERE (Epoux = 0 OR Epouse = 0) AND CodeID NOT IN "
                       "(SELECT CodeUnionParents FROM Individus)"),
        {});
    KLRequeteUnions requeteUnions(mainDocument());
    for (const qint64 codeID : unions) {
        if (const auto deleted = requeteUnions.deleteUnion(codeID, false); !deleted)
            return deleted.error();
    }
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("clean-up of unions"));
    return {};
}

KLResult<void> KLRequeteMaintenance::nettoyageLieux(qint64 fromCodeID)
{
    const auto db = connection();
    if (!db)
        return noDocument();
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    KLRequeteLieux requeteLieux(mainDocument());

    // 1. Events on a place without town: a part of the subdivision that names
    // a town of the file moves the event there.
    struct Event {
        qint64 codeID;
        QString subdivision;
    };
    // Read in full before anything is written, because the updates below change the very columns
    // this query filters on.
    std::vector<Event> events;
    if (auto rs = db->executeQuery(
            QStringLiteral(
                "SELECT CodeID, Subdivision FROM Evenements WHERE CodeID >= ? AND Subdivision != '' "
                "AND CodeLieu IN (SELECT CodeID FROM Lieux WHERE Ville = '')"),
            { QVariant::fromValue(fromCodeID) })) {
        while (rs->next())
            events.push_back({ rs->longLongIntForColumnIndex(0), rs->stringForColumnIndex(1) });
    }
    for (const Event &event : events) {
        QStringList parts = event.subdivision.split(QLatin1Char(','));
        qsizetype i = 0;
        // Each turn either advances i or shortens the list, so the loop ends. With
        // "Ferme,Lyon,Paris" where the file has both towns, the event first moves to Lyon keeping
        // "Ferme,Paris", then to Paris keeping "Ferme": the last matching part decides the place.
        while (i < parts.size()) {
            const QString part = parts.at(i);
            // A blank part names no town (it would match every place without one).
            const qint64 town = KLStringCat::stringByTrimmingWhiteSpace(part).isEmpty()
                ? 0
                : requeteLieux.codeIdVille(part);
            if (town == 0) {
                ++i;
                continue;
            }
            // The part that now stands at i is tested next.
            parts.removeAll(part);
            const QString subdivision = parts.join(QLatin1Char(','));
            // The folded twin SubdivisionUCD is written along with the text, since this statement
            // bypasses any record object that could recompute it.
            if (!executeSQL(
                    QStringLiteral("UPDATE Evenements SET CodeLieu = ?, Subdivision = ?, SubdivisionUCD = ? "
                                   "WHERE CodeID = ?"),
                    { id(town), subdivision, KLStringCat::upperCaseNoDiacritic(subdivision),
                        id(event.codeID) }))
                return writeFailed(db, QStringLiteral("event moved to its town"));
        }
    }

    // 2. Places that no event uses, those emptied above among them.
    if (const auto deleted = requeteLieux.deleteUnusedLieu(fromCodeID); !deleted)
        return deleted.error();

    // 3. Places without town whose department or region is a town.
    const auto shared = KLSharedData::sharedData();
    // Listed after the deletion, so places just removed are not looked up or saved again.
    for (const qint64 codeID : requeteLieux.lieuxWithoutCommune(fromCodeID)) {
        KLLieu lieu(codeID, mainDocument());
        const QString departement
            = lieu.departement().isEmpty() ? QString() : shared->traiteChaine(lieu.departement());
        const QString region = lieu.region().isEmpty() ? QString() : shared->traiteChaine(lieu.region());
        // The department takes precedence; the region is tried only when the department is no
        // known town. The name moves up as the place spells it, not in the form used for the
        // search, and its old field is emptied so that it does not stand at two levels.
        if (shared->searchCommune(departement) >= 1) {
            lieu.setVille(lieu.departement());
            lieu.setDepartement(QString());
        } else if (shared->searchCommune(region) > 0) {
            lieu.setVille(lieu.region());
            lieu.setRegion(QString());
        }
        if (const auto saved = lieu.saveLieu(); !saved)
            return saved.error();
    }
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("clean-up of places"));
    return {};
}
