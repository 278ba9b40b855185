// Research tasks and their links to persons and addresses.
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLLienTacheAdresse.h"
#include "Database/Objets DB/KLLienTacheIndividu.h"
#include "Database/Objets DB/KLTache.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLMutableDictionaryCat.h"

#include <QMutexLocker>

namespace
{

using KLRecordAccess::id;
using KLRecordAccess::noDocument;
using KLRecordAccess::writeFailed;

// A link row of the pair, as (task, other end), or none; no value when
// the lookup could not run.
std::optional<std::optional<std::pair<qint64, qint64>>> storedPair(
    const std::shared_ptr<KLDatabase> &db, const QString &sql, qint64 tache, qint64 other)
{
    // An empty outer optional says the lookup could not run: no connection here, or no result set
    // below. Callers can tell that apart from a pair that is not stored.
    if (!db)
        return std::nullopt;
    auto rs = db->executeQuery(sql, { id(tache), id(other) });
    if (!rs)
        return std::nullopt;
    // The inner type is spelled out on purpose. A plain std::nullopt here would empty the outer
    // optional and turn "no such link" into "could not look".
    if (!rs->next())
        return std::optional<std::pair<qint64, qint64>>();
    return std::optional<std::pair<qint64, qint64>>(
        std::pair(rs->longLongIntForColumnIndex(0), rs->longLongIntForColumnIndex(1)));
}

// Both pair queries select the task first and the other end second, because storedPair reads the
// columns by position. One row is enough, as only the first is read.
const QString personPairQuery = QStringLiteral(
    "SELECT TachePtr, IndisPtr FROM LiensTachesIndis WHERE TachePtr = ? AND IndisPtr = ? LIMIT 1");
const QString addressPairQuery = QStringLiteral(
    "SELECT TachePtr, AdressesPtr FROM LiensTachesAdresses WHERE TachePtr = ? AND AdressesPtr = ? LIMIT 1");

} // namespace

// The row goes through KLRecordAccess::saveRecordRow, and the callback supplies the columns that
// belong to a task. The unnamed bool is ignored, as it is in the other save and delete methods
// here.
KLResult<void> KLRequeteAdresses::saveTache(KLTache &tache, bool)
{
    const auto saved = KLRecordAccess::saveRecordRow(*this, tache, QStringLiteral("Taches"),
        KLRecord::SaveMode::Normal, { .columns = [&tache](QVariantMap &d, bool) {
            using KLMutableDictionaryCat::setSQLValue;
            const std::pair<const QString &, const char *> texts[] = {
                { tache.titreTache(), "Titre" },
                { tache.descriptionTache(), "Description" },
                { tache.dateEcheanceGed(), "DateEcheanceGed" },
                { tache.dateAlerteGed(), "DateAlerteGed" },
            };
            // A null text adds no entry to the column map, while an empty but non-null text does.
            // A task with a null title and the description "" thus hands over Description and not
            // Titre.
            for (const auto &[value, column] : texts)
                if (!value.isNull())
                    setSQLValue(d, value, QLatin1String(column));
            setSQLValue(d, id(tache.prioriteTache()), QStringLiteral("Priorite"));
            // The flag is handed over as the integer 0 or 1; loadTache reads it back as a bool.
            setSQLValue(d, int(tache.tacheRealisee()), QStringLiteral("TacheRealisee"));
        } });
    // Whatever a successful save returns is dropped, so the caller learns only of success or of
    // the error.
    if (!saved)
        return saved.error();
    return {};
}

// SELECT * promises no column order, so the callback reads by name. The names must stay the same
// as those saveTache writes, or a saved value would not come back.
bool KLRequeteAdresses::loadTache(KLTache &tache, qint64 codeID)
{
    return KLRecordAccess::loadRecordRow(connection(), tache,
        QStringLiteral("SELECT * FROM Taches WHERE CodeID = ?"), codeID, [&tache](KLResultSet &rs) {
            tache.setTitreTache(rs.stringForColumn(QStringLiteral("Titre")));
            tache.setDescriptionTache(rs.stringForColumn(QStringLiteral("Description")));
            tache.setPrioriteTache(rs.longLongIntForColumn(QStringLiteral("Priorite")));
            tache.setTacheRealisee(rs.boolForColumn(QStringLiteral("TacheRealisee")));
            tache.setDateEcheanceGed(rs.stringForColumn(QStringLiteral("DateEcheanceGed")));
            tache.setDateAlerteGed(rs.stringForColumn(QStringLiteral("DateAlerteGed")));
        });
}

// Removes the task with both kinds of link in one transaction, so that no link row is left
// pointing at a deleted task.
KLResult<void> KLRequeteAdresses::deleteTache(qint64 codeID, bool)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    // The lock is declared before the transaction. C++ destroys locals in reverse order, so the
    // document stays locked until the transaction object is gone, on the error path too.
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    // The || chain stops at the first failure: a failed delete skips the later ones, and commit
    // runs only after all three deletes have succeeded. Links go before the task they refer to.
    if (!tx
        || !executeSQL(QStringLiteral("DELETE FROM LiensTachesAdresses WHERE TachePtr = ?"), { id(codeID) })
        || !executeSQL(QStringLiteral("DELETE FROM LiensTachesIndis WHERE TachePtr = ?"), { id(codeID) })
        || !executeSQL(QStringLiteral("DELETE FROM Taches WHERE CodeID = ?"), { id(codeID) }) || !tx.commit())
        return writeFailed(db, QStringLiteral("delete task"));
    return {};
}

QList<qint64> KLRequeteAdresses::fastArrayTaches()
{
    return KLRecordAccess::codeIDs(
        connection(), QStringLiteral("SELECT CodeID FROM Taches ORDER BY CodeID"), {});
}

// Returns the identifiers of the link rows, not those of the addresses. arrayLienTacheIndi
// differs: it returns the persons at the other end.
QList<qint64> KLRequeteAdresses::arrayLienTacheAdresse(qint64 tacheID)
{
    return KLRecordAccess::codeIDs(connection(),
        QStringLiteral("SELECT CodeID FROM LiensTachesAdresses WHERE TachePtr = ? ORDER BY CodeID"),
        { id(tacheID) });
}

// Gives the person ends of the links, ordered by the table's rowid rather than by person.
QList<qint64> KLRequeteAdresses::arrayLienTacheIndi(qint64 tacheID)
{
    return KLRecordAccess::codeIDs(connection(),
        QStringLiteral("SELECT IndisPtr FROM LiensTachesIndis WHERE TachePtr = ? ORDER BY rowid"),
        { id(tacheID) });
}

// Fills lien only when the pair is stored; otherwise lien keeps what it held. False covers both a
// missing link and a lookup that could not run.
bool KLRequeteAdresses::hasLienTacheIndividu(KLLienTacheIndividu &lien, qint64 tachePtr, qint64 indiPtr)
{
    const auto found = storedPair(connection(), personPairQuery, tachePtr, indiPtr);
    // The first test looks at the outer optional (no lookup), the second at the inner one (no
    // row). Both are needed before (*found)-> may be used.
    if (!found || !*found)
        return false;
    lien.setTachePtr((*found)->first);
    lien.setIndividuPtr((*found)->second);
    return true;
}

bool KLRequeteAdresses::hasLienTacheAdresse(KLLienTacheAdresse &lien, qint64 tachePtr, qint64 adressePtr)
{
    const auto found = storedPair(connection(), addressPairQuery, tachePtr, adressePtr);
    if (!found || !*found)
        return false;
    lien.setTachePtr((*found)->first);
    lien.setAdressePtr((*found)->second);
    return true;
}

// The same two values serve the insert and the count, so the column list and the WHERE clause must
// both name the task before the person. The last argument is false where the column list has no
// CodeID; saveLienTacheAdresse lists CodeID last and passes true.
KLResult<void> KLRequeteAdresses::saveLienTacheIndividu(KLLienTacheIndividu &lien, bool)
{
    return insertLinkOnce(QStringLiteral("LiensTachesIndis (TachePtr, IndisPtr)"),
        QStringLiteral("SELECT COUNT(*) FROM LiensTachesIndis WHERE TachePtr = ? AND IndisPtr = ?"),
        { id(lien.tachePtr()), id(lien.individuPtr()) }, false);
}

KLResult<void> KLRequeteAdresses::saveLienTacheAdresse(KLLienTacheAdresse &lien, bool)
{
    // The row's identifier comes from the file's counter like every other
    // row's: one the database chose could meet the identifier of a record
    // that an import brings.
    return insertLinkOnce(QStringLiteral("LiensTachesAdresses (TachePtr, AdressesPtr, CodeID)"),
        QStringLiteral("SELECT COUNT(*) FROM LiensTachesAdresses WHERE TachePtr = ? AND AdressesPtr = ?"),
        { id(lien.tachePtr()), id(lien.adressePtr()) }, true);
}

// The link is found by its two ends, not by a row identifier, so lien needs only those two fields
// set. Any further row with the same pair goes with it.
KLResult<void> KLRequeteAdresses::deleteLienTacheIndividu(const KLLienTacheIndividu &lien, bool)
{
    if (!connection())
        return noDocument();
    if (!executeSQL(QStringLiteral("DELETE FROM LiensTachesIndis WHERE TachePtr = ? AND IndisPtr = ?"),
            { id(lien.tachePtr()), id(lien.individuPtr()) }))
        return writeFailed(connection(), QStringLiteral("delete task link"));
    return {};
}

KLResult<void> KLRequeteAdresses::deleteLienTacheAdresse(const KLLienTacheAdresse &lien, bool)
{
    if (!connection())
        return noDocument();
    if (!executeSQL(QStringLiteral("DELETE FROM LiensTachesAdresses WHERE TachePtr = ? AND AdressesPtr = ?"),
            { id(lien.tachePtr()), id(lien.adressePtr()) }))
        return writeFailed(connection(), QStringLiteral("delete task link"));
    return {};
}
