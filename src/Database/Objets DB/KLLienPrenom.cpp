/*
 * Keeps one link row in memory and passes its loading and saving to KLRequeteNoms, which needs the
 * record's document. Loading and the constructors first clear the fields with reset().
 */
#include "Database/Objets DB/KLLienPrenom.h"

#include "Database/Requetes/KLRequeteNoms.h"

KLLienPrenom::KLLienPrenom()
{
    reset();
}

KLLienPrenom::KLLienPrenom(MyDocument *document)
    : KLLienPrenom(0, document)
{
}

KLLienPrenom::KLLienPrenom(qint64 codeID, MyDocument *document)
{
    reset();
    initRecord(codeID, document);
}

void KLLienPrenom::reset()
{
    setCodeID(0);
    setDateCreation(QString());
    setDateModification(QString());
    setStored(false);
    m_xrefIndividu = 0;
    m_xrefPrenom = 0;
    m_usuel = false;
}

void KLLienPrenom::loadLienPrenom(qint64 codeID)
{
    MyDocument *document = mainDocument();
    reset();
    // Set before the query, so the record holds the requested identifier even without a document.
    setCodeID(codeID);
    if (document)
        KLRequeteNoms(document).loadLienPrenom(*this, codeID);
}

KLResult<void> KLLienPrenom::saveLienPrenom()
{
    if (!mainDocument())
        return noDocumentError();
    return KLRequeteNoms(mainDocument()).saveLienPrenom(*this);
}
