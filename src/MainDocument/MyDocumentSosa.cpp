// The root person of the document and the doors to its Sosa numbering.
#include "MainDocument/MyDocument.h"

#include "Application/KLAppController.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/Requester/KLSosaMaker.h"
#include "MainDocument/KLCentrePersonNavigation.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"

#include <QPointer>

void MyDocument::changeDeCujus()
{
    if (KLAppController::fauxModalEnCours()) {
        KLAppController::saisieEnCours();
        return;
    }
    const qint64 centre = m_centrePersonNavigation ? m_centrePersonNavigation->indiCentralCodeID() : 0;
    if (centre < 1 || centre == deCujusID())
        return;
    // Read afresh: the name shown is the one the file holds now.
    const KLIndividu person(centre, this);
    if (!person.isStored())
        return;
    // The name goes in as it is, in one pass: a "%" in it is shown, never
    // read as a place for another text.
    QString informative
        = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ALERT_CHANGE_DECUJUS_INFO"));
    informative.replace(QStringLiteral("%1"), person.strNomPrenomsWithPrefsOrder(true));
    QPointer<MyDocument> self(this);
    KLAlertService::confirm(KLAlertRequest::Style::Informational,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ALERT_CHANGE_DECUJUS_MESS")), informative,
        QString(), KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ANNULER")),
        [self, person](bool confirmed) {
            if (!confirmed || !self || !self->connection())
                return;
            self->changeDeCujus(person);
            // Not undoable: only counted, so that closing asks to save.
            if (KLUndoManager *undo = self->undoManager())
                undo->setCompteur(undo->compteur() + 1);
        });
}

void MyDocument::afficheDeCujus()
{
    if (KLAppController::fauxModalEnCours()) {
        KLAppController::saisieEnCours();
        return;
    }
    if (leaveRefused())
        return;
    const qint64 root = deCujusID();
    if (root > 0 && m_centrePersonNavigation)
        m_centrePersonNavigation->loadPCWithCodeID(root, false);
}

void MyDocument::changeDeCujus(const KLIndividu &individu)
{
    if (individu.codeID() > 0)
        m_sosaMaker->calculSosaWithDeCujusID(individu.codeID());
}

void MyDocument::notifChangeShowNumeroSosa()
{
    const qint64 root = m_sosaMaker->deCujusID();
    if (root < 1)
        return;
    const KLIndividu person(root, this);
    if (person.isStored())
        changeDeCujus(person);
}

void MyDocument::calculSosaWithDeCujusID(qint64 deCujusID)
{
    m_sosaMaker->calculSosaWithDeCujusID(deCujusID);
}

void MyDocument::initialDeCujus()
{
    m_sosaMaker->initialDeCujus();
}

void MyDocument::WaitUntilCalculSosaFinish()
{
    m_sosaMaker->WaitUntilCalculSosaFinish();
}

qint64 MyDocument::nextSosaForNumSosa(qint64 numSosa, qint64 deCujusID) const
{
    return m_sosaMaker->nextSosaForNumSosa(numSosa, deCujusID);
}

qint64 MyDocument::previousSosaForNumSosa(qint64 numSosa, qint64 deCujusID) const
{
    return m_sosaMaker->previousSosaForNumSosa(numSosa, deCujusID);
}
