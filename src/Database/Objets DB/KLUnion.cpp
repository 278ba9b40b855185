#include "Database/Objets DB/KLUnion.h"

#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/MyDocument.h"

KLUnion::KLUnion()
{
    reset();
}

KLUnion::KLUnion(MyDocument *document)
    : KLUnion(0, document)
{
}

KLUnion::KLUnion(qint64 codeID, MyDocument *document)
{
    reset();
    initRecord(codeID, document);
}

void KLUnion::reset()
{
    setDateCreation(QString());
    setDateModification(QString());
    setStored(false);
    m_epouxID = 0;
    m_epouseID = 0;
    m_typeUnion = 0;
    m_statutUnion = 0;
    m_confidentiel = false;
    m_marque = false;
    m_mainEventMariageTri = 0;
    m_storedMainEventMariageTri = 0;
    m_mainEventMariageID = 0;
}

void KLUnion::loadUnion(qint64 codeID)
{
    reset();
    setCodeID(codeID);
    if (mainDocument())
        KLRequeteUnions(mainDocument()).loadUnion(*this, codeID);
}

KLResult<void> KLUnion::saveUnionWithoutUndo()
{
    return save(false, SaveMode::Normal);
}

KLResult<void> KLUnion::saveUnionWithUndo()
{
    return save(true, SaveMode::Normal);
}

KLResult<void> KLUnion::restoreUnionWithUndo()
{
    return save(true, SaveMode::Restore);
}

KLResult<void> KLUnion::saveRecord(bool withUndo)
{
    return save(withUndo, SaveMode::Normal);
}

KLResult<void> KLUnion::save(bool withUndo, SaveMode mode)
{
    if (!mainDocument())
        return noDocumentError();
    return KLRequeteUnions(mainDocument()).saveUnion(*this, withUndo, mode);
}
