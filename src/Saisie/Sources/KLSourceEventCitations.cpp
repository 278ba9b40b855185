/*
 * Reads an event's citations from the database and writes single changes back to it. Each change
 * function saves or deletes through the undoable or request call, returns the error at once on
 * failure, and posts the change notice only after success. They use the document without a null
 * test, so the caller must pass a valid one.
 */
#include "Saisie/Sources/KLSourceEventCitations.h"

#include "Database/Requetes/KLRequeteSources.h"
#include "MainDocument/MyDocument.h"

namespace KLSourceEventCitations
{

QList<KLCoupleSourceLien> loadSources(MyDocument *document, qint64 codeEvenement)
{
    QList<KLCoupleSourceLien> rows;
    if (!document || codeEvenement == 0)
        return rows;
    KLRequeteSources requete(document);
    for (const qint64 codeLien : requete.arrayCodeIDLiensSources(codeEvenement)) {
        // The link record is loaded first because it holds the identifier of the source it cites.
        const KLLienSource lien(codeLien, document);
        rows.append(KLCoupleSourceLien(KLSource(lien.xrefSource(), document), lien));
    }
    return rows;
}

KLResult<qint64> saveNewCitation(MyDocument *document, qint64 codeEvenement, const KLSourceChoice &choice)
{
    KLLienSource lien(document);
    lien.setXrefSource(choice.codeID);
    lien.setCitation(choice.citation);
    lien.setXrefProprietaire(codeEvenement);
    if (auto saved = lien.saveLienSourceWithUndo(); !saved)
        return saved.error();
    document->postDatabaseHasChanged(document);
    // The identifier is read after the save, from the object that was saved.
    return lien.codeID();
}

KLResult<void> removeCitation(MyDocument *document, qint64 codeLienSource)
{
    KLRequeteSources requete(document);
    if (auto deleted = requete.deleteLienSource(codeLienSource, true); !deleted)
        return deleted;
    document->postDatabaseHasChanged(document);
    return {};
}

KLResult<void> editCitation(MyDocument *document, const KLSourceEdit &edit)
{
    // Works on a copy, since the edit is const, and attaches it to the document before saving.
    KLLienSource lien = edit.lienSource;
    lien.setMainDocument(document);
    lien.setXrefSource(edit.codeID);
    lien.setCitation(edit.citation);
    if (auto saved = lien.saveLienSourceWithUndo(); !saved)
        return saved;
    document->postDatabaseHasChanged(document);
    return {};
}

} // namespace KLSourceEventCitations
