/*
 * Holds one person-to-profession link and hands its reads and writes to KLRequeteNoms; without a
 * document, loading sets only the identifier and saving returns an error.
 */
#include "Database/Objets DB/KLLienProfessionIndi.h"

#include "Database/Requetes/KLRequeteNoms.h"

KLLienProfessionIndi::KLLienProfessionIndi()
{
    reset();
}

KLLienProfessionIndi::KLLienProfessionIndi(MyDocument *document)
    : KLLienProfessionIndi(0, document)
{
}

KLLienProfessionIndi::KLLienProfessionIndi(qint64 codeID, MyDocument *document)
{
    // reset() sets the identifier to 0, so it must run before initRecord() receives codeID.
    reset();
    initRecord(codeID, document);
}

void KLLienProfessionIndi::reset()
{
    setCodeID(0);
    setStored(false);
    m_indiPtr = 0;
    m_professionPtr = 0;
}

void KLLienProfessionIndi::loadLienProfession(qint64 codeID)
{
    MyDocument *document = mainDocument();
    reset();
    setCodeID(codeID);
    if (document)
        KLRequeteNoms(document).loadLienProfessionIndi(*this, codeID);
}

KLResult<void> KLLienProfessionIndi::saveLienProfessionIndi()
{
    if (!mainDocument())
        return noDocumentError();
    return KLRequeteNoms(mainDocument()).saveLienProfessionIndi(*this);
}
