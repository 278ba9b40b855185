/*
 * Carries one media attachment between its callers and KLRequeteMedias, which reads and writes the
 * row. Loading and saving need a document: without one a load leaves the fields empty and a save
 * returns an error. The save methods share one private save() and differ in undo flag and mode.
 */
#include "Database/Objets DB/KLLienMedia.h"

#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/MyDocument.h"

KLLienMedia::KLLienMedia()
{
    reset();
}

KLLienMedia::KLLienMedia(MyDocument *document)
    : KLLienMedia(0, document)
{
}

KLLienMedia::KLLienMedia(qint64 codeID, MyDocument *document)
{
    // Must precede initRecord(), or it would wipe the identifier and any loaded fields.
    reset();
    initRecord(codeID, document);
}

void KLLienMedia::reset()
{
    setCodeID(0);
    setDateCreation(QString());
    setDateModification(QString());
    setStored(false);
    m_xrefMedia = 0;
    m_xrefProprietaire = 0;
    m_mediaPrincipal = false;
    m_cadre.clear();
}

void KLLienMedia::loadLienMedia(qint64 codeID)
{
    // Clears the previous link first, so that none of its values remain if no row is read.
    reset();
    setCodeID(codeID);
    if (mainDocument())
        KLRequeteMedias(mainDocument()).loadLienMedia(*this, codeID);
}

KLResult<void> KLLienMedia::saveLienMedia()
{
    return save(false, SaveMode::Normal);
}

KLResult<void> KLLienMedia::saveLienMediaWithUndo()
{
    return save(true, SaveMode::Normal);
}

KLResult<void> KLLienMedia::restoreLienMediaWithUndo()
{
    return save(true, SaveMode::Restore);
}

KLResult<void> KLLienMedia::saveRecord(bool withUndo)
{
    return save(withUndo, SaveMode::Normal);
}

KLResult<void> KLLienMedia::save(bool withUndo, SaveMode mode)
{
    // Tested here once for all the saves, saveRecord() included.
    if (!mainDocument())
        return noDocumentError();
    return KLRequeteMedias(mainDocument()).saveLienMedia(*this, withUndo, mode);
}

QString KLLienMedia::description() const
{
    return QStringLiteral("LienMedia %1: media %2, owner %3%4")
        .arg(codeID())
        .arg(m_xrefMedia)
        .arg(m_xrefProprietaire)
        .arg(m_mediaPrincipal ? QStringLiteral(" (main)") : QString());
}
