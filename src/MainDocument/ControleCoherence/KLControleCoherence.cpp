/*
 * Runs a full check on one person and keeps its outcome as an image name and a text, both rebuilt
 * after each saved change of the approval flag. The constructor and the setter share one path, and
 * the phase flag decides whether a value is only stored or also written to the document. The state
 * at opening is kept apart so that closing can compare against it.
 */
#include "MainDocument/ControleCoherence/KLControleCoherence.h"

#include "MainDocument/ControleCoherence/KLControleurCoherence.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

KLControleCoherence::KLControleCoherence(MyDocument *document, const KLIndividu &indiReference)
    : m_mainIndi(indiReference.codeID(), document)
    , m_mainDocument(document)
{
    // Must be set before initialState(), which goes through the setter: while it is true the value
    // is stored without a save or an undo step.
    m_inPhaseInitialisation = true;
    m_etatInitialIndiNoteCoherent = m_mainIndi.ficheCoherente();
    m_editableNO = false;
    initialState();
    m_inPhaseInitialisation = false;
}

void KLControleCoherence::initialState()
{
    m_descIndi = m_mainIndi.strNomPrenomsDatesCourtes(true);
    (void)setIsIndiNoteCoherent(m_mainIndi.ficheCoherente());
    majDonneeCoherence();
}

void KLControleCoherence::majDonneeCoherence()
{
    KLControleurCoherence controleur(m_mainIndi.codeID(), m_mainDocument, true);
    const bool coherent = controleur.isIndividuPrincipalCoherent();
    // Approval wins for the image only: an approved person with two findings gets "coherentOui"
    // while the text still lists both.
    m_imgIncoherence = m_mainIndi.ficheCoherente() || coherent ? QStringLiteral("coherentOui")
                                                               : QStringLiteral("coherentNon");
    // Each entry's lines already begin with " - " and end with a line break.
    m_txtIncoherence = coherent
        ? KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_COHERENCE_AUCUNE_INCOHERENCE"))
        : controleur.listeIncoherence().join(QString());
    controleur.free();
}

KLResult<void> KLControleCoherence::setIsIndiNoteCoherent(bool value)
{
    if (m_inPhaseInitialisation) {
        m_isIndiNoteCoherent = value;
        return {};
    }
    if (!m_mainDocument)
        return klError(
            KLErrorCode::RecordNoDocument, {}, QStringLiteral("the consistency window has no document"));
    // The person as the file holds it now, so that the save writes back
    // nothing but the flag.
    KLIndividu person(m_mainIndi.codeID(), m_mainDocument);
    person.setFicheCoherente(value);
    KLResult<void> saved = person.saveIndividuWithUndo();
    // Leaving here keeps the person, flag, image and text as they were before the attempt.
    if (!saved)
        return saved;
    // Replaced before the new check, because majDonneeCoherence() reads the approval from
    // m_mainIndi.
    m_mainIndi = person;
    m_isIndiNoteCoherent = value;
    majDonneeCoherence();
    return saved;
}

bool KLControleCoherence::fermer(const void *sender)
{
    // Only the net change counts: a flag switched on and off again posts nothing.
    if (!m_mainDocument || m_mainIndi.ficheCoherente() == m_etatInitialIndiNoteCoherent)
        return false;
    KLNotificationCenter::defaultCenter().post(
        KLDatabaseHasChanged, sender, { { KLDOCUMENT_URL, m_mainDocument->fileURL() } });
    return true;
}
