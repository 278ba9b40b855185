/*
 * Moves a task between memory and its database row by way of KLRequeteAdresses. The constructors
 * meet in the one that resets before initRecord, and loadTache resets again so that no field of a
 * former task survives.
 */
#include "Database/Objets DB/KLTache.h"

#include "Database/Requetes/KLRequeteAdresses.h"

KLTache::KLTache()
    : KLTache(0, nullptr)
{
}

KLTache::KLTache(MyDocument *document)
    : KLTache(0, document)
{
}

KLTache::KLTache(qint64 codeID, MyDocument *document)
{
    reset();
    initRecord(codeID, document);
}

void KLTache::reset()
{
    setCodeID(0);
    setDateCreation(QStringLiteral(""));
    setDateModification(QStringLiteral(""));
    setStored(false);
    m_titre = QStringLiteral("");
    m_description = QStringLiteral("");
    m_priorite = 0;
    m_realisee = false;
    m_dateEcheanceGed = QStringLiteral("");
    m_dateAlerteGed = QStringLiteral("");
}

void KLTache::loadTache(qint64 codeID)
{
    reset();
    setCodeID(codeID);
    if (mainDocument())
        KLRequeteAdresses(mainDocument()).loadTache(*this, codeID);
}

KLResult<void> KLTache::saveTache()
{
    // Passes no undo; the check for a document is left to saveRecord.
    return saveRecord(false);
}

KLResult<void> KLTache::saveRecord(bool withUndo)
{
    if (!mainDocument())
        return noDocumentError();
    return KLRequeteAdresses(mainDocument()).saveTache(*this, withUndo);
}
