/*
 * Writes each change reported by a witness list to the family file at once, then posts the change
 * on the document. New and edited links go through save(), while a removal goes straight to
 * KLRequeteLiens. When the file refuses a change, an alert is shown and nothing is posted.
 */
#include "Saisie/Temoins/KLSaisieEventTemoins.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"

KLSaisieEventTemoins::KLSaisieEventTemoins(MyDocument *document, std::function<void()> enableControls)
    : m_document(document)
    , m_enableControls(std::move(enableControls))
{
}

// An event whose identifier is below 1 gives no rows, just like a null one.
QList<KLLienIndividu> KLSaisieEventTemoins::loadTemoins(MyDocument *document, const KLEvenement *event)
{
    QList<KLLienIndividu> rows;
    if (!document || !event || event->codeID() < 1)
        return rows;
    for (const qint64 codeID : KLRequeteLiens(document).arrayCodeIDLiensIndis(event->codeID()))
        rows << KLLienIndividu(codeID, document);
    return rows;
}

bool KLSaisieEventTemoins::save(KLLienIndividu lien)
{
    const KLResult<void> saved = lien.saveLienIndividuWithUndo();
    if (!saved) {
        KLFamilyFileAlerts::show(saved.error());
        return false;
    }
    m_document->postDatabaseHasChanged(nullptr);
    return true;
}

void KLSaisieEventTemoins::didChooseNewTemoin(const KLLienIndividu &lien)
{
    if (!m_document || m_eventID < 1)
        return;
    KLLienIndividu stored = lien;
    // The origin is set on a copy, so the row held by the list keeps the origin it came with.
    stored.setXrefOrigine(m_eventID);
    save(stored);
    // Runs after a refused save too, so the panel's buttons are refreshed either way.
    enableControls();
}

void KLSaisieEventTemoins::removeTemoin(const KLLienIndividu &lien)
{
    // A row never saved has nothing to delete.
    if (!m_document || lien.codeID() < 1)
        return;
    const KLResult<void> deleted = KLRequeteLiens(m_document).deleteLienIndividu(lien.codeID(), true);
    // A refused deletion posts nothing, although the list has already dropped the row from memory.
    if (!deleted) {
        KLFamilyFileAlerts::show(deleted.error());
        return;
    }
    m_document->postDatabaseHasChanged(nullptr);
}

void KLSaisieEventTemoins::didEditTemoin(const KLLienIndividu &lien)
{
    if (!m_document)
        return;
    save(lien);
    enableControls();
}

void KLSaisieEventTemoins::didClickInListeTemoins(KLTemoinsListe &, qint64 indiID)
{
    if (m_document && m_document->navigation())
        m_document->navigation()->showResumeForIndiId(indiID);
}

void KLSaisieEventTemoins::navigateToTemoin(const KLNavigationItem &item)
{
    if (m_document && m_document->navigation())
        m_document->navigation()->navigate(item);
}

void KLSaisieEventTemoins::enableControls()
{
    // The callback is optional, and calling an empty std::function would throw.
    if (m_enableControls)
        m_enableControls();
}
