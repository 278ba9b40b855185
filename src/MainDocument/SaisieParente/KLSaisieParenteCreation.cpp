/*
 * Creates the person typed into a family entry row, as a parent, spouse or child of the centre
 * person or as a spouse of one of its children, and links them to the family. Each creation takes
 * the typed values as a map by column identifier and runs its steps through inSavepoint, which
 * puts them in one transaction and one undo group. The steps depend on each other's identifiers:
 * the person is saved first, then the union or parent link, and an event needs its owner's
 * identifier before the owner can point back to it. The first step that fails returns its error,
 * and everything written before it is rolled back.
 */
#include "MainDocument/SaisieParente/KLSaisieParenteCreation.h"

#include "Application/KLUndoManager.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Saisie/CreationRapide/KLNewIndiCreation.h"

#include <QMutexLocker>

namespace
{

KLError writeFailed(const char *what)
{
    return klError(KLErrorCode::RecordWriteFailed, {}, QString::fromLatin1(what));
}

// A column that was not typed reads as an empty text here, and as 0 or false in the two helpers
// below, so callers need no test for a missing key unless absence means something different.
QString textOf(const QVariantMap &values, const char *key)
{
    return values.value(QLatin1String(key)).toString();
}

qint64 numberOf(const QVariantMap &values, const char *key)
{
    return values.value(QLatin1String(key)).toLongLong();
}

bool flagOf(const QVariantMap &values, const char *key)
{
    return values.value(QLatin1String(key)).toBool();
}

} // namespace

KLSaisieParenteCreation::KLSaisieParenteCreation(MyDocument &document)
    : m_document(&document)
{
}

// A person of undetermined sex gets a male spouse. This agrees with unionWith, which puts such a
// person on the wife's side and so the new spouse on the husband's.
qint64 KLSaisieParenteCreation::sexeConjointOf(const KLIndividu &person)
{
    return person.sexe() == KLIndividu::kSexeMasculin ? KLIndividu::kSexeFeminin : KLIndividu::kSexeMasculin;
}

KLResult<qint64> KLSaisieParenteCreation::unionWith(const KLIndividu &person, qint64 conjointID)
{
    // The person is the husband when his sex is 'm', the wife otherwise.
    const bool husband = person.sexe() == KLIndividu::kSexeMasculin;
    return KLRequeteUnions(m_document)
        .addUnionForEpouxID(husband ? person.codeID() : conjointID, husband ? conjointID : person.codeID());
}

// Runs the steps as a unit: they signal failure by returning an error, and must not commit or
// close the undo group themselves. They run before this method returns, so the callers' lambdas
// can capture their arguments by reference.
template <typename Steps>
KLResult<KLSaisieParenteCreation::Made> KLSaisieParenteCreation::inSavepoint(const char *what, Steps &&steps)
{
    MyDocument *document = m_document;
    if (!document || !document->connection())
        return klError(KLErrorCode::RecordNoDocument);
    KLUndoManager *undo = document->undoManager();
    // The document's lock before the transaction, as every writer that
    // needs both takes them.
    QMutexLocker documentLock(&document->documentLock());
    // Declared after the lock, so it is destroyed first: the document stays locked until the
    // transaction is over, on the early returns too.
    KLTransaction tx(document->connection());
    if (!tx)
        return writeFailed(what);
    // Opened once the transaction has begun, so that the return just above leaves no undo group
    // open.
    if (undo)
        undo->beginUndoGrouping();
    const KLResult<Made> made = steps();
    // When the steps failed, the commit is not attempted and their own error is returned. When the
    // commit itself fails, made still holds identifiers of rows that are rolled back, so a write
    // error replaces it.
    if (!made || !tx.commit()) {
        tx.rollback();
        if (undo)
            undo->discardUndoGrouping();
        return made ? KLResult<Made>(writeFailed(what)) : made;
    }
    if (undo)
        undo->endUndoGrouping();
    return made;
}

// Returns 0, which is a success, when there is neither a date nor a place: an event type chosen
// alone creates nothing. Callers therefore test for an error first, then for a value above 0
// before storing the identifier.
KLResult<qint64> KLSaisieParenteCreation::createMainEvent(
    qint64 owner, qint64 type, const QString &dateGed, qint64 lieu)
{
    if (dateGed.isEmpty() && lieu <= 0)
        return qint64(0);
    KLEvenement event(m_document);
    event.setCodeProprietaire(owner);
    event.setEventType(type);
    if (!dateGed.isEmpty())
        event.setDateGed(dateGed);
    if (lieu > 0)
        event.setCodeLieu(lieu);
    if (const KLResult<void> saved = event.saveEvenementWithUndo(); !saved)
        return saved.error();
    return event.codeID();
}

// Saves the person, then its birth and death events when withEvents is set. It opens no
// transaction of its own: a failure after the person is saved relies on the caller's inSavepoint
// to take the person back.
KLResult<qint64> KLSaisieParenteCreation::createPerson(
    const QVariantMap &values, const QString &nom, qint64 sexe, bool withEvents)
{
    MyDocument *document = m_document;
    KLFlashIndiValues person;
    person.personne.nom = nom;
    person.personne.prenoms = textOf(values, "prenoms");
    person.personne.sexe = sexe;
    person.personne.secondaire = flagOf(values, "secondaire");
    person.personne.sansAlliance = flagOf(values, "sansAlliance");
    person.personne.sansPosterite = flagOf(values, "sansPosterite");
    // The presence of the key decides, not its text; without it the person keeps the default usual
    // first name identifier.
    if (values.contains(QStringLiteral("prenomUsuel"))) {
        KLPrenom usuel(document);
        usuel.setPrenom(textOf(values, "prenomUsuel"));
        const KLResult<qint64> codeID = KLRequeteNoms(document).codeIDPrenom(usuel);
        if (!codeID)
            return codeID.error();
        person.personne.prenomUsuelID = codeID.value();
    }
    // The dictionary entries the person adds are undone with it.
    const KLResult<qint64> made = KLNewIndiCreation(document).createIndividu(person);
    if (!made || !withEvents)
        return made;
    const qint64 indiID = made.value();

    const KLResult<qint64> naissance = createMainEvent(indiID,
        KLEvenement::typeEvenementMajeurNaissanceByMenuIndex(numberOf(values, "typeEventNaissance")),
        textOf(values, "dateNaissance"), numberOf(values, "lieuNaissance"));
    if (!naissance)
        return naissance.error();
    const KLResult<qint64> deces = createMainEvent(indiID,
        KLEvenement::typeEvenementMajeurDecesByMenuIndex(numberOf(values, "typeEventDeces")),
        textOf(values, "dateDeces"), numberOf(values, "lieuDeces"));
    if (!deces)
        return deces.error();
    // The events needed the person's identifier as owner, so the person is saved a second time to
    // point to them. With a birth event 57 and no death event (0), just the birth is set; with
    // both at 0 the second save is skipped.
    if (naissance.value() > 0 || deces.value() > 0) {
        KLIndividu saved(indiID, document);
        if (naissance.value() > 0)
            saved.setMainEventNaissanceID(naissance.value());
        if (deces.value() > 0)
            saved.setMainEventDecesID(deces.value());
        if (const KLResult<void> again = saved.saveIndividuWithUndo(); !again)
            return again.error();
    }
    return indiID;
}

KLResult<KLSaisieParenteCreation::Made> KLSaisieParenteCreation::createParent(
    const QVariantMap &values, bool father, const KLIndividu &centre)
{
    return inSavepoint("new parent", [&]() -> KLResult<Made> {
        const KLResult<qint64> person = createPerson(values, textOf(values, "nom").trimmed(),
            father ? KLIndividu::kSexeMasculin : KLIndividu::kSexeFeminin, true);
        if (!person)
            return person.error();
        KLRequeteUnions requete(m_document);
        // The new person is the parent and comes first, the centre person is the child. The union
        // identifier returned below is 0, since no union is handled here.
        const KLResult<void> linked = father ? requete.addLienPereID(person.value(), centre.codeID())
                                             : requete.addLienMereID(person.value(), centre.codeID());
        if (!linked)
            return linked.error();
        return Made { person.value(), 0 };
    });
}

KLResult<KLSaisieParenteCreation::Made> KLSaisieParenteCreation::createConjoint(
    const QVariantMap &values, const KLIndividu &centre)
{
    return inSavepoint("new spouse", [&]() -> KLResult<Made> {
        // No events are asked for: the date and place of a spouses row belong to the union and are
        // saved with it below.
        const KLResult<qint64> person
            = createPerson(values, textOf(values, "nom").trimmed(), sexeConjointOf(centre), false);
        if (!person)
            return person.error();
        // The union straight from the data layer: the panel alerts a refusal,
        // and offers the new spouse to the children itself once it is saved.
        const KLResult<qint64> unionID = unionWith(centre, person.value());
        if (!unionID)
            return unionID.error();
        KLUnion couple(unionID.value(), m_document);
        if (values.contains(QStringLiteral("typeUnion")))
            couple.setTypeUnion(int(KLUnion::typeUnionByMenuIndex(numberOf(values, "typeUnion"))));
        // The event's owner is the union, not the new spouse. It is created before the union is
        // saved, so that one save stores both the union type and the event.
        const KLResult<qint64> event = createMainEvent(unionID.value(),
            KLEvenement::typeEvenementMajeurUnionByMenuIndex(numberOf(values, "typeEventUnion")),
            textOf(values, "date"), numberOf(values, "lieu"));
        if (!event)
            return event.error();
        if (event.value() > 0)
            couple.setMainEventMariageID(event.value());
        if (const KLResult<void> saved = couple.saveUnionWithUndo(); !saved)
            return saved.error();
        return Made { person.value(), unionID.value() };
    });
}

KLResult<KLSaisieParenteCreation::Made> KLSaisieParenteCreation::createEnfant(
    const QVariantMap &values, const KLIndividu &centre, qint64 autreParentID)
{
    return inSavepoint("new child", [&]() -> KLResult<Made> {
        const QString sexeText = textOf(values, "sexe");
        // An empty sex is settled here as undetermined and is not passed to sexeByString.
        const qint64 sexe
            = sexeText.isEmpty() ? KLIndividu::kSexeIndetermine : KLIndividu::sexeByString(sexeText);
        const KLResult<qint64> person = createPerson(values, textOf(values, "nom").trimmed(), sexe, true);
        if (!person)
            return person.error();
        const qint64 childID = person.value();
        KLRequeteUnions requete(m_document);
        const bool centreIsMother = centre.sexe() == KLIndividu::kSexeFeminin;
        KLResult<void> linked;
        // With another parent known, both links are made in one call, father first. A centre
        // person who is not male is passed second, the same split as in unionWith.
        if (autreParentID > 0) {
            linked = centre.sexe() == KLIndividu::kSexeMasculin
                ? requete.addLiensParentsForPereID(centre.codeID(), autreParentID, childID)
                : requete.addLiensParentsForPereID(autreParentID, centre.codeID(), childID);
        } else {
            // A centre person of unknown sex becomes the father.
            linked = centreIsMother ? requete.addLienMereID(centre.codeID(), childID)
                                    : requete.addLienPereID(centre.codeID(), childID);
        }
        if (!linked)
            return linked.error();
        return Made { childID, 0 };
    });
}

KLResult<KLSaisieParenteCreation::Made> KLSaisieParenteCreation::createConjointEnfant(
    const QVariantMap &values, const KLIndividu &child)
{
    return inSavepoint("new spouse of a child", [&]() -> KLResult<Made> {
        QString nom = textOf(values, "nomConjoint");
        // A name made of spaces counts as empty and gets the localized default name, so this
        // spouse can be created from first names alone.
        if (nom.trimmed().isEmpty())
            nom = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_NOM_PAR_DEFAUT"));
        // The row's values describe the child, so just the spouse's first names are copied, under
        // the key createPerson reads. Passing the whole map would give the spouse the child's
        // usual first name and its "sansAlliance" and "sansPosterite" flags.
        QVariantMap names;
        names.insert(QStringLiteral("prenoms"), textOf(values, "prenomsConjoint"));
        const KLResult<qint64> person = createPerson(names, nom.trimmed(), sexeConjointOf(child), false);
        if (!person)
            return person.error();
        const KLResult<qint64> unionID = unionWith(child, person.value());
        if (!unionID)
            return unionID.error();
        KLUnion couple(unionID.value(), m_document);
        couple.setTypeUnion(0);
        if (const KLResult<void> saved = couple.saveUnionWithUndo(); !saved)
            return saved.error();
        return Made { person.value(), unionID.value() };
    });
}
