/*
 * Saves a dictionary entry, its note and its media links as one unit, so that a failure part-way
 * leaves the document's file as it was. The record functions take the document from the record and
 * hand their steps to inTransaction as a lambda. The record is saved first, because the note and
 * the moved links are attached to its identifier. The first failing step ends the lambda, and its
 * error is what the caller receives. liensMedia alone reads without a transaction.
 */
#include "Dictionnaires/KLEntryWrites.h"

#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "MainDocument/MyDocument.h"

#include <QMutexLocker>
#include <QVariantMap>

namespace
{

KLError noDocument()
{
    return klError(KLErrorCode::RecordNoDocument, {}, QStringLiteral("an entry of no open document"));
}

KLError writeFailed(const QString &what)
{
    return klError(KLErrorCode::RecordWriteFailed, {}, what);
}

// Runs the work in one transaction of the document's file.
KLResult<void> inTransaction(MyDocument *document, const std::function<KLResult<void>()> &work)
{
    // Both tests come before the lock, which is reached through the document pointer.
    if (!document || !document->connection())
        return noDocument();
    // Declared before the transaction and therefore destroyed after it: on every return path the
    // transaction has ended before another thread waiting on this lock can go on.
    QMutexLocker lock(&document->documentLock());
    KLTransaction tx(document->connection());
    if (!tx)
        return writeFailed(QStringLiteral("begin"));
    // Returning here skips the commit, so the work already done is rolled back when the
    // transaction object goes.
    if (auto done = work(); !done)
        return done;
    if (!tx.commit())
        return writeFailed(QStringLiteral("commit"));
    return {};
}

KLResult<void> moveTemporaryLiens(MyDocument *document, qint64 temporaryOwner, qint64 owner)
{
    // Nothing to move counts as success. With a temporary owner of -3 and an entry 12, the links
    // of -3 pass to 12; with a temporary owner of 0, or an entry still without an identifier, the
    // file is not touched.
    if (temporaryOwner >= 0 || owner < 1)
        return {};
    if (!KLRequeteMedias(document).replaceLiensMediaCodeNegatif(temporaryOwner, owner))
        return writeFailed(QStringLiteral("moving the temporary media links"));
    return {};
}

// The note takes the entry as owner (now that it has its identifier) and is saved.
template <class Record> KLResult<void> saveNoteOf(Record &record)
{
    KLNote &note = record.note();
    note.setCodeProprietaire(record.codeID());
    return note.saveNote();
}

} // namespace

namespace KLEntryWrites
{

// Builds one link object per identifier the query returns and keeps their order. The result has
// the form that restoreLiensMedia takes back.
QList<KLLienMedia> liensMedia(MyDocument &document, qint64 owner)
{
    QList<KLLienMedia> liens;
    const QList<qint64> ids = KLRequeteMedias(&document).arrayCodeIDLiensMediasWithParams(
        QVariantMap { { QStringLiteral("Proprietaire"), owner } });
    for (const qint64 id : ids)
        liens << KLLienMedia(id, &document);
    return liens;
}

KLResult<void> restoreLiensMedia(
    MyDocument &document, const QList<KLLienMedia> &liens, qint64 owner, qint64 temporaryOwner)
{
    return inTransaction(&document, [&]() -> KLResult<void> {
        KLRequeteMedias requete(&document);
        if (auto restored = requete.replaceLiensMedia(liens, owner, false); !restored)
            return restored;
        // The sign test protects the links of real entries: a temporary owner of 0 or more skips
        // the deletion.
        if (temporaryOwner < 0 && !requete.deleteLiensMediasForIdNegatif(temporaryOwner))
            return writeFailed(QStringLiteral("deleting the temporary media links"));
        return {};
    });
}

KLResult<void> saveNom(KLNom &nom, qint64 temporaryOwner)
{
    MyDocument *document = nom.mainDocument();
    return inTransaction(document, [&]() -> KLResult<void> {
        if (auto saved = nom.saveNom(); !saved)
            return saved;
        if (auto saved = saveNoteOf(nom); !saved)
            return saved;
        // The identifier is read only now, after the save. Read earlier, that of a new surname
        // would still be below 1 and moveTemporaryLiens would return without moving anything.
        return moveTemporaryLiens(document, temporaryOwner, nom.codeID());
    });
}

KLResult<void> savePrenom(KLPrenom &prenom, const QString &previousText, qint64 temporaryOwner)
{
    MyDocument *document = prenom.mainDocument();
    return inTransaction(document, [&]() -> KLResult<void> {
        if (auto saved = prenom.savePrenom(); !saved)
            return saved;
        if (auto saved = saveNoteOf(prenom); !saved)
            return saved;
        // An empty previous text means that no respelling is wanted. Only emptiness is tested
        // here, so a text equal to the new one still goes to modifiePrenom.
        if (!previousText.isEmpty()) {
            if (auto respelled = prenom.modifiePrenom(previousText, prenom.prenom()); !respelled)
                return respelled;
        }
        return moveTemporaryLiens(document, temporaryOwner, prenom.codeID());
    });
}

KLResult<void> respellPrenom(KLPrenom &prenom, const QString &newText)
{
    // Saving an entry with an identifier below 1 would create it, not respell it.
    if (prenom.codeID() < 1)
        return klError(KLErrorCode::RecordIncomplete, {}, QStringLiteral("respelling an unsaved first name"));
    if (newText.isEmpty())
        return klError(KLErrorCode::RecordIncomplete, {}, QStringLiteral("a first name without text"));
    // Kept for two uses: the text to look for in the bearers' names, and the text to put back on
    // failure.
    const QString previous = prenom.prenom();
    if (previous == newText)
        return {};
    MyDocument *document = prenom.mainDocument();
    auto done = inTransaction(document, [&]() -> KLResult<void> {
        prenom.setPrenom(newText);
        if (auto saved = prenom.savePrenom(); !saved)
            return saved;
        return prenom.modifiePrenom(previous, newText);
    });
    // The rollback covers the file but not the object in memory, which would otherwise keep the
    // refused text.
    if (!done)
        prenom.setPrenom(previous);
    return done;
}

KLResult<void> saveProfession(
    KLProfession &profession, const QString &oldWording, bool rewrite, qint64 temporaryOwner)
{
    MyDocument *document = profession.mainDocument();
    auto done = inTransaction(document, [&]() -> KLResult<void> {
        if (auto saved = profession.saveProfession(); !saved)
            return saved;
        if (auto saved = saveNoteOf(profession); !saved)
            return saved;
        // Comes after saveProfession, so the profession already has its identifier when the
        // persons are relinked to it.
        if (rewrite) {
            if (auto rewritten
                = KLRequeteNoms(document).recalculDicoProfessionWithProfession(profession, oldWording);
                !rewritten)
                return rewritten;
        }
        return moveTemporaryLiens(document, temporaryOwner, profession.codeID());
    });
    // Done after success and failure alike. A null document has already made inTransaction fail;
    // the test only keeps it from being dereferenced here.
    if (document) {
        // The lists were read inside the transaction: after a rollback they
        // would hold what is no longer in the file.
        KLRequeteNoms(document).clearProfessionCaches();
    }
    return done;
}

KLResult<void> saveLieu(KLLieu &lieu, qint64 temporaryOwner)
{
    MyDocument *document = lieu.mainDocument();
    // Three steps only: unlike savePrenom, nothing is rewritten from a previous wording.
    return inTransaction(document, [&]() -> KLResult<void> {
        if (auto saved = lieu.saveLieu(); !saved)
            return saved;
        if (auto saved = saveNoteOf(lieu); !saved)
            return saved;
        return moveTemporaryLiens(document, temporaryOwner, lieu.codeID());
    });
}

KLResult<void> saveSource(KLSource &source, qint64 temporaryOwner)
{
    MyDocument *document = source.mainDocument();
    return inTransaction(document, [&]() -> KLResult<void> {
        if (auto saved = source.saveSource(); !saved)
            return saved;
        if (auto saved = saveNoteOf(source); !saved)
            return saved;
        return moveTemporaryLiens(document, temporaryOwner, source.codeID());
    });
}

} // namespace KLEntryWrites
