/*
 * Writes a validated quick entry into the file as one unit that succeeds or fails whole. create()
 * takes the document's lock, opens a transaction and an undo group, then goes through
 * createIndividu() and, for a spouse role, createUnion(); both turn panel values into saved events
 * with createEvent() and attach witnesses and citations with saveLinks(). Errors travel up as
 * results, and create() alone rolls back, so the steps return at the first failure without
 * cleaning up. The helpers at the top keep the surname and first-name dictionaries in step with
 * undo and redo.
 */
#include "Saisie/CreationRapide/KLNewIndiCreation.h"

#include "Application/KLUndoManager.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteLieux.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Dates/KLDate.h"
#include "MainDocument/ControleCoherence/KLControleurCoherence.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLKinshipSteps.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <QDebug>
#include <QMutexLocker>

#include <algorithm>
#include <memory>

namespace
{

// The text goes into the detail of the error, next to a general write-failure code, so it tells
// which step stopped.
KLError writeFailed(const char *what)
{
    return klError(KLErrorCode::RecordWriteFailed, {}, QString::fromLatin1(what));
}

// The surname and first names that a new person added to the file's
// dictionaries. The dictionaries register no undo of their own: the entry
// registers it, so that undoing the creation takes away what it added.
struct DictionaryEntries {
    QList<KLNom> noms;
    QList<KLPrenom> prenoms;
};

// Declared ahead because the two functions register each other: each undo prepares the redo, and
// each redo the next undo.
void restoreEntries(QPointer<MyDocument> document, const DictionaryEntries &entries);

// Runs after the person is gone; an entry someone else bears meanwhile stays.
void removeEntries(QPointer<MyDocument> document, const DictionaryEntries &entries)
{
    // The closures on the undo stack hold a guarded pointer, which turns null when the document is
    // destroyed.
    if (!document)
        return;
    KLRequeteNoms requete(document);
    for (const KLNom &nom : entries.noms) {
        // A refused deletion is logged and the loop goes on, so one entry still in use does not
        // keep the others from being removed.
        if (const KLResult<void> deleted = requete.deleteNomSansPorteur(nom.codeID()); !deleted)
            qWarning().noquote() << "Undo of a new surname:" << deleted.error().detail;
    }
    for (const KLPrenom &prenom : entries.prenoms) {
        if (const KLResult<void> deleted = requete.deletePrenom(prenom.codeID()); !deleted)
            qWarning().noquote() << "Undo of a new first name:" << deleted.error().detail;
    }
    // Registered while the undo runs, this becomes its redo. The entries are captured by value, so
    // the records remain at hand although their rows are deleted.
    if (KLUndoManager *undo = document->undoManager())
        undo->registerUndoWithTarget(
            document.data(), [document, entries] { restoreEntries(document, entries); });
}

// Runs before the person comes back, so that his links find their entries.
void restoreEntries(QPointer<MyDocument> document, const DictionaryEntries &entries)
{
    if (!document)
        return;
    // A copy given its identifier again is written under it.
    for (KLNom nom : entries.noms) {
        // The loop variable is a copy: setting its identifier to 0 and back leaves the captured
        // entries unchanged for the next round.
        const qint64 codeID = nom.codeID();
        nom.setCodeID(0);
        nom.setCodeID(codeID);
        if (const KLResult<void> saved = nom.saveNom(); !saved)
            qWarning().noquote() << "Redo of a new surname:" << saved.error().detail;
    }
    for (KLPrenom prenom : entries.prenoms) {
        const qint64 codeID = prenom.codeID();
        prenom.setCodeID(0);
        prenom.setCodeID(codeID);
        if (const KLResult<void> saved = prenom.savePrenom(); !saved)
            qWarning().noquote() << "Redo of a new first name:" << saved.error().detail;
    }
    if (KLUndoManager *undo = document->undoManager())
        undo->registerUndoWithTarget(
            document.data(), [document, entries] { removeEntries(document, entries); });
}

// The texts of the typed first names that the dictionary lacks (the
// quotes of a usual first name left out).
QStringList missingPrenoms(MyDocument *document, const QString &prenoms)
{
    // A throwaway person splits the typed text into words, so the words compared here come from
    // KLIndividu's own decoding and not from a second parser.
    KLIndividu probe(document);
    probe.setPrenoms(KLStringCat::removeDoubleSpaces(prenoms).trimmed());
    QStringList missing;
    const KLResult<QList<KLPrenom>> decoded = probe.decodePrenomsAndSave(false, false, true);
    // A text that cannot be decoded gives an empty list, and then no first name is noted for the
    // undo.
    if (!decoded)
        return missing;
    KLRequeteNoms requete(document);
    for (const KLPrenom &word : decoded.value()) {
        KLPrenom prenom(document);
        prenom.setPrenom(QString(word.prenom()).remove(QLatin1Char('"')).trimmed());
        // The contains() test keeps a repeated name from being noted twice. With the words Jean,
        // "Paul" and Jean, and a dictionary that has Paul alone, the result is Jean, once.
        if (!prenom.prenom().isEmpty() && !missing.contains(prenom.prenom())
            && requete.codeIDPrenomWithoutCreation(prenom) == 0)
            missing << prenom.prenom();
    }
    return missing;
}

} // namespace

KLNewIndiCreation::KLNewIndiCreation(MyDocument *document)
    : m_document(document)
{
}

KLResult<KLNewIndiCreation::Created> KLNewIndiCreation::create(int typeIndi, const KLIndividu &reference,
    const KLFlashIndiValues &indi, const KLFlashUnionValues &unionValues, qint64 chosenID)
{
    MyDocument *document = m_document;
    if (!document || !document->connection())
        return klError(KLErrorCode::RecordNoDocument);
    // Cleared for each run, so that a refusal alerted in an earlier attempt does not silence the
    // alert of a new failure.
    m_refusalShown = false;
    KLUndoManager *undo = document->undoManager();
    Created created;
    {
        // The document's lock before the transaction, as every writer that
        // needs both takes them.
        QMutexLocker documentLock(&document->documentLock());
        // Declared after the lock, the transaction is destroyed before it, so the lock is still
        // held while the transaction ends.
        KLTransaction tx(document->connection());
        // The undo group is not open yet, so this returns directly: failed() would discard a group
        // that was never begun here.
        if (!tx)
            return writeFailed("begin of the quick entry");
        if (undo)
            undo->beginUndoGrouping();
        // What was written is rolled back, and the undo actions of those
        // writes go with it.
        auto failed = [&tx, undo](const KLError &error) {
            // Both halves are needed: undo actions kept after the rollback would act on records
            // that no longer exist.
            tx.rollback();
            if (undo)
                undo->discardUndoGrouping();
            return error;
        };
        // An existing person chosen as candidate, say 57, becomes the result as it is; the union
        // below is then made with 57. With 0 or less a new person is written.
        if (chosenID > 0) {
            created.indiID = chosenID;
            // The media attached in the panel were for the person that is
            // not created: they go, so that no later person gets them.
            if (indi.mediaOwner < 0
                && !KLRequeteMedias(document).deleteLiensMediasForIdNegatif(indi.mediaOwner))
                return failed(writeFailed("media links of the person not created"));
        } else {
            // An error from here on goes through failed(), since rows and undo actions may already
            // have been written when a step stops.
            const KLResult<qint64> person = createIndividu(indi);
            if (!person)
                return failed(person.error());
            created.indiID = person.value();
        }
        // Runs after the person's step because the union needs the identifier of both spouses. For
        // the other roles unionID stays 0.
        if (roleCreatesUnion(typeIndi)) {
            const KLResult<qint64> made = createUnion(typeIndi, reference, created.indiID, unionValues);
            if (!made)
                return failed(made.error());
            created.unionID = made.value();
        }
        // The commit comes before the undo group is closed, so a commit that fails can still
        // discard the group.
        if (!tx.commit())
            return failed(writeFailed("commit of the quick entry"));
        if (undo)
            undo->endUndoGrouping();
    }
    // Informs only: an inconsistent new person stays in the file.
    if (chosenID <= 0) {
        // The block above has ended, so the lock is released and the data committed before the
        // check, which may show a notice. A chosen candidate is not checked, since this entry did
        // not create it.
        KLControleurCoherence checker(created.indiID, document, false);
        if (!checker.isIndividuPrincipalCoherent())
            klShowCoherenceNotice(document, "KLLOC_COHERENCE_GROWL_ERREUR_CREATION");
        checker.free();
    }
    return created;
}

// The sign tells the two origins apart: 35 is returned as it is, 0 means no place, and -35 asks
// for town 35 of the gazetteer and returns the identifier of the file's own place.
KLResult<qint64> KLNewIndiCreation::placeOf(qint64 idLieu)
{
    if (idLieu >= 0)
        return idLieu;
    // A town of the reference gazetteer: the file's equal place, or the
    // town copied into the file once.
    const KLResult<KLLieu> lieu = KLRequeteLieux(m_document).saveLieuFromBaseCommunesId(-idLieu);
    if (!lieu)
        return lieu.error();
    return lieu.value().codeID();
}

// The owner is a person for a birth or death and a union for a union's event. The event is
// returned after its save, because saveLinks() needs the identifier it then has.
KLResult<KLEvenement> KLNewIndiCreation::createEvent(qint64 owner, const KLFlashEventValues &values)
{
    // The place is settled first, so a town that cannot be copied stops the step before the event
    // is written.
    const KLResult<qint64> lieu = placeOf(values.idLieu);
    if (!lieu)
        return lieu.error();
    KLEvenement event(m_document);
    event.setCodeProprietaire(owner);
    event.setEventType(values.typeEvent);
    // The date is typed as free text and stored in GEDCOM form; the code that dates a calculated
    // birth reads it back in that form.
    event.setDateGed(KLDate::dateTextGedcomFromSaisie(values.date.trimmed()));
    event.setTimeGed(values.heure);
    // With 0, no place was chosen and the event's place is left untouched.
    if (lieu.value() > 0)
        event.setCodeLieu(lieu.value());
    event.setSubdivision(values.subdivision.trimmed());
    event.setCause(values.cause.trimmed());
    event.setAgeSurActe(values.ageSurActe.trimmed());
    event.setAgeLui(values.ageLui.trimmed());
    event.setAgeElle(values.ageElle.trimmed());
    event.setRechercheActe(values.etatRecherche);
    event.setPrive(values.prive);
    if (const KLResult<void> saved = event.saveEvenementWithUndo(); !saved)
        return saved.error();
    return event;
}

// The event must already be saved, since its identifier goes into each link. The first link that
// fails ends the step; those written before it are left to the caller's rollback.
KLResult<void> KLNewIndiCreation::saveLinks(const KLEvenement &event, const KLFlashEventValues &values)
{
    // Each witness is taken by value, so the values handed over by the panel are not altered.
    for (KLLienIndividu temoin : values.temoins) {
        temoin.setXrefOrigine(event.codeID());
        if (const KLResult<void> saved = temoin.saveLienIndividuWithUndo(); !saved)
            return saved.error();
    }
    // The citations too are undone with the rest of the entry.
    for (const KLCoupleSourceLien &couple : values.sources) {
        KLLienSource lien = couple.lien();
        lien.setXrefProprietaire(event.codeID());
        lien.setTypeProprietaire(KLLienSource::kProprietaireEvenement);
        // A link that already names its source keeps it. One still at 0 takes the identifier of
        // the source it is paired with.
        if (lien.xrefSource() == 0)
            lien.setXrefSource(couple.source().codeID());
        if (const KLResult<void> saved = lien.saveLienSourceWithUndo(); !saved)
            return saved.error();
    }
    return {};
}

// The order matters: note what the dictionaries lack, register their undo, save the person, fill
// in what was added, then move the media and write birth and death, which need the person's
// identifier.
KLResult<qint64> KLNewIndiCreation::createIndividu(const KLFlashIndiValues &values)
{
    MyDocument *document = m_document;
    if (!document)
        return klError(KLErrorCode::RecordNoDocument);
    // What the person's save adds to the dictionaries, known before it; the
    // undo of those additions is registered first, so that it runs after the
    // person is gone (and its redo before the person comes back).
    KLNom nom(document);
    nom.setNom(values.personne.nom.trimmed());
    // Must be asked before the save, which would add the surname and make it look as if it had
    // been there before. Code 0 means the dictionary lacks it.
    const bool newNom = KLRequeteNoms(document).codeIDNomWithoutCreation(nom) == 0;
    const QStringList newPrenoms = missingPrenoms(document, values.personne.prenoms);
    // Shared with the undo closure registered just below, which is created while the lists are
    // still empty. They are filled after the save, and the closure sees them because it holds the
    // same object.
    auto added = std::make_shared<DictionaryEntries>();
    QPointer<MyDocument> guarded(document);
    if (KLUndoManager *undo = document->undoManager())
        undo->registerUndoWithTarget(document, [guarded, added] { removeEntries(guarded, *added); });

    // The values are constant, so a copy of the typed person receives the identity fields that the
    // panel keeps apart.
    KLSaisieRapidePersonne personne = values.personne;
    personne.prefixe = values.prefixe;
    personne.suffixe = values.suffixe;
    personne.surnom = values.surnom;
    personne.titre = values.titre;
    personne.numero = values.numeroUtilisateur;
    personne.filiation = values.filiation;
    const KLResult<qint64> made = personne.createIndividu(document);
    if (!made)
        return made.error();
    const qint64 indiID = made.value();
    {
        const KLIndividu person(indiID, document);
        // The surname is loaded by the code the saved person bears, so the noted entry carries the
        // identifier that the undo deletes and the redo writes again.
        if (newNom)
            added->noms << KLNom(person.codeNom(), document);
        KLRequeteNoms requete(document);
        for (const QString &text : newPrenoms) {
            KLPrenom probe(document);
            probe.setPrenom(text);
            // The same lookup as before the save, now expected to find the entry. A text that
            // still gives 0 was not added and is left out of the undo.
            if (const qint64 codeID = requete.codeIDPrenomWithoutCreation(probe))
                added->prenoms << KLPrenom(codeID, document);
        }
    }
    // An owner below 0 is a temporary one. With mediaOwner -1 and a new person 57, the links held
    // under -1 pass to 57.
    if (values.mediaOwner < 0
        && !KLRequeteMedias(document).replaceLiensMediaCodeNegatif(values.mediaOwner, indiID))
        return writeFailed("media links of the new person");

    // Set once the birth and its links are written, so the death below knows whether a birth date
    // must be worked out.
    bool withNaissance = false;
    if (values.naissance.makesEvent()) {
        const KLResult<KLEvenement> naissance = createEvent(indiID, values.naissance);
        if (!naissance)
            return naissance.error();
        if (const KLResult<void> links = saveLinks(naissance.value(), values.naissance); !links)
            return links.error();
        withNaissance = true;
    }
    if (values.deces.makesEvent()) {
        const KLResult<KLEvenement> deces = createEvent(indiID, values.deces);
        if (!deces)
            return deces.error();
        if (const KLResult<void> links = saveLinks(deces.value(), values.deces); !links)
            return links.error();
        // Without a birth, the age at death dates a calculated one.
        if (!withNaissance && !deces.value().dateGed().isEmpty()) {
            // The person is built from the identifier, after the death was saved, and the date
            // from the saved event, so the calculation rests on what was really stored.
            KLIndividu person(indiID, document);
            KLDate date;
            date.initWithGedcom(deces.value().dateGed(), deces.value().timeGed());
            if (const KLResult<void> derived
                = person.checkNaissanceEventWithAgeSurActe(deces.value().ageSurActe(), date);
                !derived)
                return derived.error();
        }
    }
    return indiID;
}

// Checks both spouses before writing, has the document create the union, then sets type and
// status, and adds the event last because it needs the union as its owner.
KLResult<qint64> KLNewIndiCreation::createUnion(
    int typeIndi, const KLIndividu &reference, qint64 newIndiID, const KLFlashUnionValues &values)
{
    MyDocument *document = m_document;
    if (!document)
        return klError(KLErrorCode::RecordNoDocument);
    if (!roleCreatesUnion(typeIndi) || newIndiID < 1)
        return klError(KLErrorCode::RecordIncomplete, {}, QStringLiteral("a union without its spouses"));
    // The union joins the centre person (10) or the selected child (12) to
    // the new spouse, never a person to himself.
    const KLIndiNavigation *navigation = document->navigation();
    // Role 10 ignores the reference argument and asks the navigation for the centre person. No
    // navigation or no centre person gives 0, which the next test refuses.
    const qint64 referenceID = typeIndi == 10
        ? (navigation && navigation->indiCentral() ? navigation->indiCentral()->codeID() : 0)
        : reference.codeID();
    if (referenceID < 1)
        return klError(
            KLErrorCode::RecordIncomplete, {}, QStringLiteral("a union without its reference person"));
    if (referenceID == newIndiID)
        return klError(KLErrorCode::RecordIncomplete, {}, QStringLiteral("a union of a person with himself"));
    // The document alerts a union it refuses; the caller does not alert it again.
    const qint64 unionID
        = typeIndi == 10 ? document->addUnion(newIndiID) : document->addUnionForIndi(reference, newIndiID);
    // The one failure that sets the flag. Other errors leave it false, so the caller knows it has
    // to alert them.
    if (unionID < 1) {
        m_refusalShown = true;
        return writeFailed("union of the new spouse");
    }

    KLUnion couple(unionID, document);
    couple.setTypeUnion(int(KLUnion::typeUnionByMenuIndex(values.typeUnionIndex)));
    // A negative index, such as -1, is stored as status 0.
    couple.setStatutUnion(std::max(0, values.statutUnionIndex));
    if (const KLResult<void> saved = couple.saveUnionWithMajNbUnionIndividu(true, true); !saved)
        return saved.error();

    if (values.evenement.makesEvent()) {
        const KLResult<KLEvenement> made = createEvent(unionID, values.evenement);
        if (!made)
            return made.error();
        KLEvenement event = made.value();
        // The ages are checked on the saved event before its witnesses and citations are written,
        // so an error here stops the union without touching the links.
        if (const KLResult<void> ages = event.checkAgeSurActeLui(true, true); !ages)
            return ages.error();
        if (const KLResult<void> links = saveLinks(event, values.evenement); !links)
            return links.error();
    }
    return unionID;
}

QList<bool> KLNewIndiCreation::miseAJourSources(
    qint64 sourceID, std::initializer_list<QList<KLCoupleSourceLien> *> lists)
{
    QList<bool> matched;
    MyDocument *document = m_document;
    // A null list still adds its false, so that the answers keep the order and number of the lists
    // passed in.
    for (QList<KLCoupleSourceLien> *list : lists) {
        bool any = false;
        if (list && document) {
            for (KLCoupleSourceLien &couple : *list) {
                // Either identifier is enough. For source 12, a pair matches when its source
                // object is 12 although its link still holds 0, and also when the link alone says
                // 12.
                if (couple.source().codeID() != sourceID && couple.lien().xrefSource() != sourceID)
                    continue;
                couple.setSource(KLSource(sourceID, document));
                any = true;
            }
        }
        matched << any;
    }
    // Posted even when no list matched, since the source itself was edited. Without a document
    // nothing is posted and the answers are all false.
    if (document)
        document->postDatabaseHasChanged(nullptr);
    return matched;
}
