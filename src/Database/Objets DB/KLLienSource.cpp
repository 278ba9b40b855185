/*
 * Reads, writes and edits one source citation. Loading asks KLNameTextMemo for a known copy before
 * it queries KLRequeteSources, and a row read from the database is then kept in the memo. The
 * public saves and saveRecord() all end in save(), which they call with different undo flags and
 * modes. setBCitationSave() builds on them and puts the former text back when the save fails.
 */
#include "Database/Objets DB/KLLienSource.h"

#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

KLLienSource::KLLienSource()
    : KLLienSource(0, nullptr)
{
}

KLLienSource::KLLienSource(MyDocument *document)
    : KLLienSource(0, document)
{
}

KLLienSource::KLLienSource(qint64 codeID, MyDocument *document)
{
    reset();
    initRecord(codeID, document);
}

void KLLienSource::reset()
{
    setCodeID(0);
    setDateCreation(QString());
    setDateModification(QString());
    setStored(false);
    m_xrefProprietaire = 0;
    m_typeProprietaire = kProprietaireEvenement;
    m_xrefSource = 0;
    m_citation = QStringLiteral("");
}

void KLLienSource::loadLienSource(qint64 codeID)
{
    reset();
    setCodeID(codeID);
    if (const KLLienSource *known = KLNameTextMemo::knownRecord<KLLienSource>(mainDocument(), codeID)) {
        *this = *known;
        return;
    }
    // Only a row reported as loaded is kept; otherwise a failed read could be handed out later as
    // a known record.
    if (mainDocument() && KLRequeteSources(mainDocument()).loadLienSource(*this, codeID))
        KLNameTextMemo::keepRecord(*this);
}

KLResult<void> KLLienSource::saveLienSource()
{
    return save(false, SaveMode::Normal);
}

KLResult<void> KLLienSource::saveLienSourceWithUndo()
{
    return save(true, SaveMode::Normal);
}

KLResult<void> KLLienSource::restoreLienSourceWithUndo()
{
    return save(true, SaveMode::Restore);
}

KLResult<void> KLLienSource::save(bool withUndo, SaveMode mode)
{
    if (!mainDocument())
        return noDocumentError();
    return KLRequeteSources(mainDocument()).saveLienSource(*this, withUndo, mode);
}

QString KLLienSource::description() const
{
    return QStringLiteral("\nSource : %1\nPropriétaire : %2\nCitation : %3\n")
        .arg(m_xrefSource)
        .arg(m_xrefProprietaire)
        .arg(m_citation);
}

KLResult<void> KLLienSource::setBCitationSave(const QString &citation)
{
    MyDocument *document = mainDocument();
    if (!document)
        return noDocumentError();
    // The save writes the members of this object, so the new text must be in m_citation before the
    // call; the former one is held here for the failure path.
    const QString former = m_citation;
    m_citation = citation;
    KLResult<void> saved = saveLienSource();
    if (!saved) {
        // Nothing announced: no observer waits for a change that did not happen.
        m_citation = former;
        KLFamilyFileAlerts::show(saved.error());
        return saved;
    }
    // Both announced within the edit, so that the event entry that shows
    // the citation reloads at once.
    KLNotificationCenter::defaultCenter().post(KLDatabaseWillChange, this);
    document->postDatabaseHasChanged(this);
    return saved;
}
