// Addresses: their rows, the lookup of an equal address, their links to
// persons and their deletion.
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLLienAdresse.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLMutableDictionaryCat.h"

#include <QMutexLocker>

#include <algorithm>

#include <optional>

namespace
{

using KLRecordAccess::noDocument;
using KLRecordAccess::writeFailed;

const QString adressesTable = QStringLiteral("Adresses");

using KLRecordAccess::id;

// The texts that an equal address must share; the second address is left out.
constexpr KLAdresse::Texte comparedTexts[] = { KLAdresse::NomsIndividus, KLAdresse::Adresse1,
    KLAdresse::Adresse2, KLAdresse::CodePostal, KLAdresse::Ville, KLAdresse::Pays, KLAdresse::Departement,
    KLAdresse::Tel, KLAdresse::Fax, KLAdresse::Email, KLAdresse::Email2, KLAdresse::PageWeb,
    KLAdresse::TelPro, KLAdresse::TelPortable };
// The texts of which one at least makes an address worth storing.
constexpr KLAdresse::Texte mainTexts[] = { KLAdresse::NomsIndividus, KLAdresse::Adresse1, KLAdresse::Adresse2,
    KLAdresse::CodePostal, KLAdresse::Ville, KLAdresse::Pays, KLAdresse::Departement };

// A missing text is stored as the empty text: compare with that.
QString stored(const QString &text)
{
    // In SQL, "= NULL" is never true, so a null text bound as NULL would keep an equal address
    // from being found.
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

// --- Addresses of individuals -----------------------------------------------------------

qint64 KLRequeteAdresses::codeIDAdresseWithoutCreation(const KLAdresse &adresse)
{
    // A lookup that failed gives 0 here, just like no match. codeIDAdresse calls equalAdresse
    // directly because it must tell the two apart before it stores anything.
    const auto found = equalAdresse(adresse);
    return found ? found.value() : 0;
}

KLResult<qint64> KLRequeteAdresses::equalAdresse(const KLAdresse &adresse)
{
    const auto db = connection();
    if (!db)
        return noDocument();
    // Conditions and values grow side by side, so that the nth placeholder receives the nth value:
    // fourteen texts, then the two flags. An entry added to one list needs its counterpart at the
    // same place in the other.
    QStringList conditions;
    QVariantList values;
    for (const KLAdresse::Texte texte : comparedTexts) {
        conditions << KLAdresse::column(texte) + QStringLiteral(" = ?");
        values << stored(adresse.texte(texte));
    }
    conditions << QStringLiteral("Private = ?") << QStringLiteral("Adresse2Activee = ?");
    values << int(adresse.prive()) << int(adresse.adresse2Activee());
    // When several stored addresses are equal, the lowest identifier wins: with 12 and 30 the
    // result is 12, whichever row SQLite meets first.
    auto rs = db->executeQuery(QStringLiteral("SELECT CodeID FROM Adresses WHERE %1 ORDER BY CodeID LIMIT 1")
                                   .arg(conditions.join(QStringLiteral(" AND "))),
        values);
    if (!rs)
        return writeFailed(db, QStringLiteral("address lookup"));
    // No match is a successful result holding 0; only a query that could not run is an error.
    return rs->next() ? rs->longLongIntForColumnIndex(0) : qint64(0);
}

KLResult<qint64> KLRequeteAdresses::codeIDAdresse(KLAdresse &adresse)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    // The lookup and the store see the same addresses.
    QMutexLocker documentLock(&document->documentLock());
    // Both an error and a match leave here; only a successful 0 goes on. Treating an error as "not
    // found" would store a second copy of an address that may already exist.
    if (const auto found = equalAdresse(adresse); !found || found.value() != 0)
        return found;
    // Phones, fax, e-mails, web page and flags do not count here. An address with only a phone
    // number is therefore returned if an equal one was found above, but is never stored by this
    // method.
    const bool worthStoring = std::any_of(std::begin(mainTexts), std::end(mainTexts),
        [&adresse](KLAdresse::Texte texte) { return !adresse.texte(texte).isEmpty(); });
    if (!worthStoring)
        return qint64(0);
    // Makes the object a new address, so that the save allocates an identifier instead of writing
    // under one that the caller left in it.
    adresse.setCodeID(0);
    // saveAdresse locks the document mutex again on this thread, so that mutex has to stay
    // recursive. It also fills in the identifier returned below.
    if (auto saved = saveAdresse(adresse, false); !saved)
        return saved.error();
    return adresse.codeID();
}

KLResult<void> KLRequeteAdresses::deleteAdresse(qint64 codeID, bool withUndo)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    // Set only with undo, and tested again after the commit. Without undo nothing checks that the
    // address exists, and deleting an absent one succeeds.
    std::optional<KLDeletedAdresse> deleted;
    if (withUndo) {
        // The address and its link rows are copied before the deletes, under the same lock and
        // transaction, so the copy matches exactly what is removed.
        deleted.emplace(KLDeletedAdresse { KLAdresse(codeID, document), {} });
        if (!deleted->adresse.isStored())
            return klError(KLErrorCode::RecordDeleted, {}, QStringLiteral("no address %1").arg(codeID));
        const auto persons = KLRowSnapshot::rows(
            db, QStringLiteral("LiensAdresses"), QStringLiteral("AdressePtr = ?"), { id(codeID) });
        const auto tasks = KLRowSnapshot::rows(
            db, QStringLiteral("LiensTachesAdresses"), QStringLiteral("AdressesPtr = ?"), { id(codeID) });
        // This tests for a failed read, not for empty lists: an address without links goes
        // through. Deleting after a failed read would lose links that the undo could not put back.
        if (!persons || !tasks)
            return writeFailed(db, QStringLiteral("links of the address"));
        deleted->rows << *persons << *tasks;
    }
    // Nothing is left that points at the address: its persons' links and
    // its tasks' links go with it.
    if (!executeSQL(QStringLiteral("DELETE FROM LiensAdresses WHERE AdressePtr = ?"), { id(codeID) })
        || !executeSQL(
            QStringLiteral("DELETE FROM LiensTachesAdresses WHERE AdressesPtr = ?"), { id(codeID) })
        || !executeSQL(QStringLiteral("DELETE FROM Adresses WHERE CodeID = ?"), { id(codeID) })
        || !tx.commit())
        return writeFailed(db, QStringLiteral("delete address"));
    // Registered after the commit, so that a failed delete leaves no undo entry for an address
    // that is still there.
    if (deleted && document->undoManager())
        document->undoManager()->registerUndoWithTarget(document, &MyDocument::undoDeleteAdresse, *deleted);
    return {};
}

KLResult<void> KLRequeteAdresses::restoreDeletedAdresse(const KLDeletedAdresse &deleted, bool withUndo)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    // The save works on a copy because the deleted record is const and its former stamps are
    // needed afterwards.
    KLAdresse adresse = deleted.adresse;
    adresse.setMainDocument(document);
    // Restore mode keeps the former identifier, which the saved link rows still name; under a new
    // one they would point at nothing. Undo is off here because the whole restoration is
    // registered once, at the end.
    if (auto saved = saveAdresse(adresse, false, KLRecord::SaveMode::Restore); !saved)
        return saved;
    // The row comes back as it was, its stamps too, not as a new write.
    const KLAdresse &former = deleted.adresse;
    // This has to follow the save, which would otherwise have the last word on the stamps. An
    // address without a modification date skips the step.
    if (!former.dateModification().isEmpty()
        && !updateDateCreationTable(
            former.dateCreation(), former.dateModification(), adresse.codeID(), QStringLiteral("Adresses")))
        return writeFailed(db, QStringLiteral("stamps of the address"));
    // The commit is reached only if the link rows were restored, so address, stamps and links are
    // stored together.
    if (!KLRowSnapshot::restore(*this, deleted.rows) || !tx.commit())
        return writeFailed(db, QStringLiteral("links of the address"));
    if (withUndo && document->undoManager())
        document->undoManager()->registerUndoWithTarget(document, &MyDocument::undoNewAdresse, adresse);
    return {};
}

bool KLRequeteAdresses::loadLienAdresse(KLLienAdresse &lien, qint64 adresseID)
{
    const auto db = connection();
    if (!db)
        return false;
    // The order by rowid makes the choice repeatable when several persons share the address.
    auto rs = db->executeQuery(
        QStringLiteral(
            "SELECT IndiPtr, AdressePtr FROM LiensAdresses WHERE AdressePtr = ? ORDER BY rowid LIMIT 1"),
        { id(adresseID) });
    if (!rs || !rs->next())
        return false;
    lien.setIndiPtr(rs->longLongIntForColumnIndex(0));
    lien.setAdressePtr(rs->longLongIntForColumnIndex(1));
    return true;
}

QList<qint64> KLRequeteAdresses::arrayIndividuIDForAdresseID(qint64 adresseID)
{
    return KLRecordAccess::codeIDs(connection(),
        QStringLiteral("SELECT IndiPtr FROM LiensAdresses WHERE AdressePtr = ? ORDER BY rowid"),
        { id(adresseID) });
}

// Lists the links in rowid order without looking at Adresses, so an identifier appears even if its
// address row is absent. The first or last entry need not be the address that
// adresseForProprietaireID picks.
QList<qint64> KLRequeteAdresses::arrayAdresseIDForProprietaireID(qint64 individuID)
{
    return KLRecordAccess::codeIDs(connection(),
        QStringLiteral("SELECT AdressePtr FROM LiensAdresses WHERE IndiPtr = ? ORDER BY rowid"),
        { id(individuID) });
}

// --- Addresses ----------------------------------------------------------------------------

bool KLRequeteAdresses::loadAdresse(KLAdresse &adresse, qint64 codeID)
{
    // Columns are read by name, so their order in the table does not matter. saveAdresse takes the
    // names from the same KLAdresse::column, which keeps reading and writing in step.
    return KLRecordAccess::loadRecordRow(connection(), adresse,
        QStringLiteral("SELECT * FROM Adresses WHERE CodeID = ?"), codeID, [&adresse](KLResultSet &rs) {
            // Walks the text kinds from 0 to NombreTextes - 1, as saveAdresse does: a kind added
            // to that range is read and written without a change here, but needs its column in the
            // table.
            for (int t = 0; t < KLAdresse::NombreTextes; ++t) {
                const auto texte = KLAdresse::Texte(t);
                adresse.setTexte(texte, rs.stringForColumn(KLAdresse::column(texte)));
            }
            adresse.setAdresse2Activee(rs.boolForColumn(QStringLiteral("Adresse2Activee")));
            adresse.setPrive(rs.boolForColumn(QStringLiteral("Private")));
        });
}

KLResult<void> KLRequeteAdresses::saveAdresse(KLAdresse &adresse, bool withUndo, KLRecord::SaveMode mode)
{
    MyDocument *document = mainDocument();
    if (!document || !connection())
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    // Stays empty for an insert; its presence later decides which undo is registered.
    std::optional<KLAdresse> before;
    const auto saved = KLRecordAccess::saveRecordRow(*this, adresse, adressesTable, mode,
        { .placed =
                [&](bool exists) {
                    // Reads the stored row again by its identifier, since the address passed in
                    // already carries the new values. It must run before the row is written, or
                    // the undo would bring back the new state.
                    if (exists && withUndo)
                        before.emplace(adresse.codeID(), document);
                },
            .columns =
                [&adresse](QVariantMap &d, bool) {
                    using KLMutableDictionaryCat::setSQLValue;
                    // Null and empty differ here: an empty text that is not null is written and
                    // clears its column, while a null one is left out of the dictionary.
                    for (int t = 0; t < KLAdresse::NombreTextes; ++t) {
                        const auto texte = KLAdresse::Texte(t);
                        // A missing text leaves its column as it is.
                        if (!adresse.texte(texte).isNull())
                            setSQLValue(d, adresse.texte(texte), KLAdresse::column(texte));
                    }
                    setSQLValue(d, int(adresse.adresse2Activee()), QStringLiteral("Adresse2Activee"));
                    setSQLValue(d, int(adresse.prive()), QStringLiteral("Private"));
                } });
    // A refused or failed save returns before the undo manager is touched.
    if (!saved)
        return saved.error();
    // An update registers the former state. An insert registers the address itself, after the
    // save, so that it carries the identifier the undo needs.
    if (withUndo && document->undoManager()) {
        if (before)
            document->undoManager()->registerUndoWithTarget(
                document, &MyDocument::undoUpdateAdresse, *before);
        else
            document->undoManager()->registerUndoWithTarget(document, &MyDocument::undoNewAdresse, adresse);
    }
    return {};
}

qint64 KLRequeteAdresses::adresseForProprietaireID(qint64 individuID)
{
    // The inner join skips links whose address row is absent. For a person linked to 4 and 9 the
    // result is 9, or 4 if row 9 does not exist.
    return KLRecordAccess::firstCodeID(connection(),
        QStringLiteral(
            "SELECT a.CodeID FROM Adresses a INNER JOIN LiensAdresses la ON a.CodeID = la.AdressePtr "
            "WHERE la.IndiPtr = ? ORDER BY a.CodeID DESC LIMIT 1"),
        { id(individuID) });
}

KLResult<void> KLRequeteAdresses::saveLienAdresse(const KLLienAdresse &lien)
{
    // The pair follows the order of the column list and of the count's placeholders: person, then
    // address. No identifier is requested, as the column list has no place for one.
    return insertLinkOnce(QStringLiteral("LiensAdresses (IndiPtr, AdressePtr)"),
        QStringLiteral("SELECT COUNT(*) FROM LiensAdresses WHERE IndiPtr = ? AND AdressePtr = ?"),
        { id(lien.indiPtr()), id(lien.adressePtr()) }, false);
}

// The count query and the column list must take the pair in the same order. When counted is true,
// the list must end with the identifier column, because the identifier is appended after the pair.
KLResult<void> KLRequeteAdresses::insertLinkOnce(
    const QString &tableAndColumns, const QString &countSql, const QVariantList &pair, bool counted)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    // The test and the insert see the same rows.
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    const auto found = db->int64ForQuery(countSql, pair);
    if (!found)
        return writeFailed(db, QStringLiteral("link lookup"));
    // A stored pair is a success. The test comes before nextID(), so that a repeated link uses up
    // no identifier; nothing has been written, so there is nothing to commit.
    if (*found > 0)
        return {};
    QVariantList values = pair;
    if (counted) {
        const qint64 codeID = nextID();
        if (codeID < 1)
            return writeFailed(db, QStringLiteral("no identifier"));
        values << id(codeID);
    }
    // One placeholder per value: a plain pair gives "?,?", a counted one "?,?,?". The number must
    // equal that of the columns named in tableAndColumns, or SQLite rejects the statement.
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    // The table and its columns are the program's own.
    if (!executeSQL(
            QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(tableAndColumns, marks.join(QLatin1Char(','))),
            values)
        || !tx.commit())
        return writeFailed(db, QStringLiteral("link"));
    return {};
}
