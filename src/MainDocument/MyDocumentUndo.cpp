// The undo handlers of the document.
//
// The data access registers each reverse action with the document as target
// and one of these handlers; the handler writes the record back through the
// data access with undo, so that the action that write registers becomes
// the redo (or the undo again, when redoing). Then it tells the views.
//
// Handlers whose write can move many rows hold lockMaj() while they write:
// palettes and lists skip their reloads on the change notices posted in the
// middle of it, and reload once on the notice posted after the lock is
// released.
#include "MainDocument/MyDocument.h"

#include "Database/Moteur SQL/KLSharedData.h"
#include "Database/Objets DB/KLAdresse.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/KLCentrePersonNavigation.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QDebug>

#include <algorithm>

namespace
{

// A failed write has been handled by the data access (nothing half done is
// left); the handler goes on and tells the views all the same.
void logFailure(const KLResult<void> &written, const char *what)
{
    if (!written)
        qWarning().noquote() << "Undo:" << what << "could not be written back:" << written.error().detail;
}

// Holds the document's lockMaj for one write; the former value comes back
// after it, so a handler run inside a mass rewrite leaves that one's lock.
template <typename Write> void writeLocked(MyDocument &document, const char *what, Write write)
{
    const bool former = document.lockMaj();
    document.setLockMaj(true);
    const KLResult<void> written = write();
    document.setLockMaj(former);
    logFailure(written, what);
}

// The record with the document as its own, for a write back.
template <typename Record> Record ownedBy(MyDocument *document, const Record &record)
{
    Record copy = record;
    copy.setMainDocument(document);
    return copy;
}

} // namespace

// --- Individuals ---------------------------------------------------------------------------

void MyDocument::undoNewIndividu(const KLIndividu &individu)
{
    writeLocked(*this, "the person's creation",
        [&] { return KLRequeteIndividus(this).deleteIndividu(individu.codeID(), true); });
    postDatabaseHasChanged(this);
    // The person is gone: the history no longer offers him.
    if (m_centrePersonNavigation)
        m_centrePersonNavigation->removeIndiFromHisto(individu.codeID(), 0);
}

void MyDocument::undoUpdateIndividu(const KLIndividu &individu)
{
    writeLocked(*this, "the person", [&] { return ownedBy(this, individu).restoreIndividuWithUndo(); });
    postDatabaseHasChanged(this);
}

void MyDocument::undoDeleteIndividu(const KLIndividuDeletion &deletion)
{
    // When the numbering has run since the deletion (the identifiers of the
    // person's number rows went to others), it runs again once he is back,
    // so that his ancestors are numbered again.
    KLRequeteIndividus requete(this);
    const bool renumbered
        = std::any_of(deletion.deleted.cbegin(), deletion.deleted.cend(), [&requete](const KLStoredRow &row) {
              return row.table == QLatin1String("NumerosSosa")
                  && requete.isCodeIDInTable(
                      row.table, row.columns.value(QStringLiteral("CodeID")).toLongLong());
          });
    writeLocked(*this, "the deleted person", [&] { return requete.undoDeleteIndividu(deletion); });
    if (renumbered)
        notifChangeShowNumeroSosa();
    postDatabaseHasChanged(this);
}

// --- Events --------------------------------------------------------------------------------

void MyDocument::undoNewEvenement(const KLEvenement &evenement)
{
    writeLocked(*this, "the event's creation",
        [&] { return KLRequeteEvenements(this).deleteEvenement(evenement.codeID(), true); });
    notifyUndoEvent(evenement.codeID());
}

void MyDocument::undoUpdateEvenement(const KLEvenement &evenement)
{
    writeLocked(*this, "the event", [&] { return ownedBy(this, evenement).restoreEvenementWithUndo(); });
    notifyUndoEvent(evenement.codeID());
}

void MyDocument::undoDeleteEvenement(const KLDeletedEvent &deleted)
{
    writeLocked(*this, "the deleted event",
        [&] { return KLRequeteEvenements(this).restoreDeletedEvenement(deleted, true); });
    notifyUndoEvent(deleted.evenement.codeID());
}

void MyDocument::notifyUndoEvent(qint64 codeEvenement) const
{
    postDatabaseHasChanged(this);
    KLNotificationCenter::defaultCenter().post(KLEvenementDidUndo, this,
        { { QStringLiteral("mainDocument"), QVariant::fromValue(const_cast<MyDocument *>(this)) },
            { QStringLiteral("evenement"), QVariant::fromValue(codeEvenement) } });
}

// --- Unions --------------------------------------------------------------------------------

void MyDocument::undoNewUnion(const KLUnion &union_)
{
    // No spouse is deleted with it.
    writeLocked(*this, "the union's creation",
        [&] { return KLRequeteUnions(this).deleteUnion(union_.codeID(), true, 0); });
    postDatabaseHasChanged(this);
}

void MyDocument::undoUpdateUnion(const KLUnion &union_)
{
    writeLocked(*this, "the union", [&] { return ownedBy(this, union_).restoreUnionWithUndo(); });
    postDatabaseHasChanged(this);
}

void MyDocument::undoDeleteUnion(const KLUnionDeletion &deletion)
{
    writeLocked(*this, "the deleted union", [&] { return KLRequeteUnions(this).undoDeleteUnion(deletion); });
    postDatabaseHasChanged(this);
}

void MyDocument::undoOrdreEnfants(const QList<qint64> &sequence)
{
    // The write announces the new order itself.
    logFailure(KLRequeteUnions(this).saveOrdreEnfantsWithUndo(sequence), "the order of children");
}

void MyDocument::undoOrdreUnions(const QList<qint64> &sequence)
{
    logFailure(KLRequeteUnions(this).saveOrdreUnionsWithUndo(sequence), "the order of unions");
}

// --- Person links and roles ------------------------------------------------------------------
// A role in an event (a witness) is shown by the event's entry, which is
// told; a link between two persons is told to no one.

void MyDocument::undoNewLienIndividu(const KLLienIndividu &lien)
{
    logFailure(KLRequeteLiens(this).deleteLienIndividu(lien.codeID(), true), "the person link's creation");
    if (lien.isLienEvenement())
        notifyUndoEvent(lien.xrefOrigine());
}

void MyDocument::undoUpdateLienIndividu(const KLLienIndividu &lien)
{
    logFailure(ownedBy(this, lien).restoreLienIndividuWithUndo(), "the person link");
    if (lien.isLienEvenement())
        notifyUndoEvent(lien.xrefOrigine());
}

void MyDocument::undoDeleteLienIndividu(const KLLienIndividu &lien)
{
    undoUpdateLienIndividu(lien);
}

// --- Media and media links -------------------------------------------------------------------

void MyDocument::undoNewMedia(const KLMedia &media)
{
    // Its links go with it.
    writeLocked(*this, "the media's creation",
        [&] { return KLRequeteMedias(this).deleteMedia(media.codeID(), true); });
    postDatabaseHasChanged(this);
}

void MyDocument::undoUpdateMedia(const KLMedia &media)
{
    writeLocked(*this, "the media", [&] { return ownedBy(this, media).restoreMediaWithUndo(); });
    postDatabaseHasChanged(this);
}

void MyDocument::undoDeleteMedia(const KLMediaDeletion &deletion)
{
    writeLocked(*this, "the deleted media", [&] { return KLRequeteMedias(this).undoDeleteMedia(deletion); });
    postDatabaseHasChanged(this);
}

void MyDocument::undoNewLienMedia(const KLLienMedia &lien)
{
    writeLocked(*this, "the media link's creation",
        [&] { return KLRequeteMedias(this).deleteLienMedia(lien.codeID(), true); });
    postDatabaseHasChanged(this);
}

void MyDocument::undoUpdateLienMedia(const KLLienMedia &lien)
{
    writeLocked(*this, "the media link", [&] { return ownedBy(this, lien).restoreLienMediaWithUndo(); });
    postDatabaseHasChanged(this);
}

void MyDocument::undoDeleteLienMedia(const KLLienMedia &lien)
{
    undoUpdateLienMedia(lien);
}

void MyDocument::undoMakeImagePrincipale(const KLLienMedia &) { }

// --- Citations -------------------------------------------------------------------------------

void MyDocument::undoNewLienSource(const KLLienSource &lien)
{
    writeLocked(*this, "the citation's creation",
        [&] { return KLRequeteSources(this).deleteLienSource(lien.codeID(), true); });
    postDatabaseHasChanged(this);
}

void MyDocument::undoUpdateLienSource(const KLLienSource &lien)
{
    writeLocked(*this, "the citation", [&] { return ownedBy(this, lien).restoreLienSourceWithUndo(); });
    postDatabaseHasChanged(this);
}

void MyDocument::undoDeleteLienSource(const KLLienSource &lien)
{
    undoUpdateLienSource(lien);
}

// --- Addresses -------------------------------------------------------------------------------
// The address book reads its rows when it is shown: nothing is told.

void MyDocument::undoNewAdresse(const KLAdresse &adresse)
{
    logFailure(KLRequeteAdresses(this).deleteAdresse(adresse.codeID(), true), "the address's creation");
}

void MyDocument::undoUpdateAdresse(const KLAdresse &adresse)
{
    logFailure(ownedBy(this, adresse).restoreAdresseWithUndo(), "the address");
}

void MyDocument::undoDeleteAdresse(const KLDeletedAdresse &deleted)
{
    logFailure(KLRequeteAdresses(this).restoreDeletedAdresse(deleted, true), "the deleted address");
}

// --- Professions -----------------------------------------------------------------------------

void MyDocument::undoNewProfession(const KLProfession &profession)
{
    logFailure(KLRequeteNoms(this).deleteProfession(profession.codeID(), true), "the profession's creation");
    rebuildProfessionLists();
}

void MyDocument::undoUpdateProfession(const KLProfession &profession)
{
    logFailure(ownedBy(this, profession).restoreProfessionWithUndo(), "the profession");
}

void MyDocument::undoDeleteProfession(const KLProfession &profession)
{
    undoUpdateProfession(profession);
}

void MyDocument::rebuildProfessionLists()
{
    // The application's lists are shared by every document: rebuilt only
    // when they have been built, otherwise their first use builds them.
    const auto shared = KLSharedData::sharedData();
    if (!shared)
        return;
    const std::optional<QStringList> built = shared->professionDicoMutable();
    if (!built || built->isEmpty())
        return;
    KLRequeteNoms requete(this);
    const QStringList dico = requete.professionInDicoProfession();
    {
        QMutexLocker locker(&m_documentLock);
        setProfessionDico(dico);
    }
    // Alphabetical, then the longest first: a longer wording is sought in a
    // text before the shorter ones it holds, and equal lengths stay in
    // alphabetical order.
    QStringList sorted = dico;
    std::sort(
        sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.compare(b) < 0; });
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const QString &a, const QString &b) { return KLStringCat::compareLength(a, b) < 0; });
    shared->setProfessionDicoMutable(sorted);
    if (const auto keys = shared->dicoProfessionToUCD(); keys && !keys->isEmpty())
        shared->setDicoProfessionToUCD(requete.professionKeyToUCD());
}
