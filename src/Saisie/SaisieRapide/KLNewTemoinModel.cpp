/*
 * Holds the state and rules for entering an event's witness or a link between two persons, without
 * touching any widget. The constructor fixes the mode, then open() loads an edited link and
 * selects its menu entry. The typed person feeds loadListeIndis(), and the create and choose
 * clicks decide whether validate() records a new person or uses an existing one. validate() hands
 * the finished link back to the caller, while cancel() discards the media held under the temporary
 * owner.
 */
#include "Saisie/SaisieRapide/KLNewTemoinModel.h"

#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequete.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "MainDocument/KLNewTemoinWindowContract.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

// A null event selects the person-link mode. The event, owner and edited link are copied, so the
// caller's objects need not outlive the constructor.
KLNewTemoinModel::KLNewTemoinModel(MyDocument *document, const KLEvenement *event, const KLIndividu *owner,
    KLNewTemoinController *controller, const KLLienIndividu *editingLien, bool hidesListeIndis,
    qint64 newTemoinID)
    : m_document(document)
    , m_controller(controller)
    , m_isLienIndi(event == nullptr)
    , m_hidesListeIndis(hidesListeIndis)
    , m_newTemoinID(newTemoinID)
{
    if (event)
        m_event = *event;
    if (owner)
        m_owner = *owner;
    if (editingLien)
        m_editedLien = *editingLien;
    // A person supplied while the list is hidden counts as already chosen, so validate() creates
    // nobody.
    if (m_hidesListeIndis && m_newTemoinID > 0) {
        m_newIndiExists = true;
        m_idNewIndi = m_newTemoinID;
    }
    m_menu = m_isLienIndi ? KLLienIndividuMenu::menuLiensIndi(document)
                          : KLLienIndividuMenu::menuTemoin(document);
}

void KLNewTemoinModel::open()
{
    // Media left under the temporary owner by an earlier entry would otherwise be attached to the
    // next person validate() creates.
    dropTemporaryMedia();
    if (m_editedLien) {
        const KLLienIndividu &lien = *m_editedLien;
        age = lien.age();
        titre = lien.titre();
        note = lien.commentaire();
        m_initialMenuIndex = KLLienIndividuMenu::indexForLien(m_menu, lien);
        if (m_isLienIndi) {
            const qint64 ownerID = m_owner ? m_owner->codeID() : 0;
            // True when the owner is not the destination. For owner 12, a link 12 to 40 gives true
            // and 40 to 12 gives false; the saved copy lets later code detect a change of
            // direction.
            intervertirSensLienIndi = ownerID != lien.xrefDestination();
            m_intervertirSave = intervertirSensLienIndi;
        }
    }
    // An index outside the menu falls back to the first entry.
    if (m_initialMenuIndex < 0 || m_initialMenuIndex >= m_menu.size())
        m_initialMenuIndex = 0;
    setMenuIndex(m_initialMenuIndex);
}

// --- Title and information --------------------------------------------------------------

QString KLNewTemoinModel::articleForEventName(const QString &eventName, bool newWithList)
{
    // "Inhumation" starts with a listed vowel and takes the elided article; "Mariage" takes one of
    // the two full forms, as does an empty name.
    static const QString vowels = QStringLiteral("aeiouy");
    if (!eventName.isEmpty() && vowels.contains(eventName.at(0).toLower()))
        return loc("KLLOC_D_APOS");
    return loc(newWithList ? "KLLOC_DE_TO" : "KLLOC_DE");
}

QString KLNewTemoinModel::fillTitle(
    const QString &format, const QString &article, const QString &eventName, const QString &owner)
{
    // The three-argument arg() substitutes in one pass, so a "%1" inside a name is not expanded
    // again.
    return format.arg(article, eventName, owner);
}

QString KLNewTemoinModel::ownerText() const
{
    // An event belonging to a couple is titled with both spouses joined by " & ". A spouse without
    // an identifier is skipped, and if neither has one the owner's name is used, then the
    // controller's text.
    if (m_event && !m_event->isIndividualEvent() && m_event->codeProprietaire() > 0 && m_document) {
        const KLUnion couple(m_event->codeProprietaire(), m_document);
        QStringList names;
        for (const qint64 spouse : { couple.epouxID(), couple.epouseID() }) {
            if (spouse > 0)
                names << KLIndividu(spouse, m_document).strNomPrenomsDatesCourtes(true);
        }
        if (!names.isEmpty())
            return names.join(QStringLiteral(" & "));
    }
    if (m_owner)
        return m_owner->strNomPrenomsDatesCourtes(true);
    return m_controller ? m_controller->strInfosOwner() : QString();
}

QString KLNewTemoinModel::titreSaisieTemoin() const
{
    if (m_isLienIndi) {
        const QString format
            = loc(m_hidesListeIndis ? "KLLOC_TITRE_MODIF_LIEN_INDI" : "KLLOC_TITRE_CHOISIR_LIEN_INDI");
        return format.arg(m_owner ? m_owner->strNomPrenomsDatesCourtes(true) : QString());
    }
    const bool newWithList = !m_hidesListeIndis && !isEditing();
    const QString format = loc(newWithList ? "KLLOC_TITRE_AJOUT_TEMOIN" : "KLLOC_TITRE_MODIF_TEMOIN");
    // The event's own title wins; the name of its type stands in when that is empty.
    QString eventName = m_event ? m_event->titre() : QString();
    if (eventName.isEmpty() && m_event)
        eventName = KLEvenement::strTypeEvenement(m_event->eventType(), false);
    return fillTitle(format, articleForEventName(eventName, newWithList), eventName, ownerText());
}

qint64 KLNewTemoinModel::infoPersonID() const
{
    if (m_hidesListeIndis) {
        if (!m_editedLien)
            return m_newTemoinID;
        if (!m_isLienIndi)
            return m_editedLien->xrefDestination();
        // For a link, the person described is the one at the other end from the owner: with owner
        // 12 and a link 40 to 12, the result is 40.
        const qint64 ownerID = m_owner ? m_owner->codeID() : 0;
        return m_editedLien->isXrefDestination(ownerID) ? m_editedLien->xrefOrigine()
                                                        : m_editedLien->xrefDestination();
    }
    // Zero means a person still to be created, whom strInfos() describes from the typed fields.
    return m_newIndiExists ? m_idNewIndi : 0;
}

QString KLNewTemoinModel::strInfos() const
{
    if (!m_hidesListeIndis && !m_bottomExpanded)
        return QString();
    const qint64 personID = infoPersonID();
    QString personText;
    qint64 sexe = personne.sexe;
    if (personID > 0) {
        const KLIndividu person(personID, m_document);
        personText = person.strNomPrenomsDatesCourtes(true);
        sexe = person.sexe();
    } else if (!m_hidesListeIndis) {
        personText = personne.strNomPrenoms();
    }
    if (!m_isLienIndi)
        return loc("KLLOC_INFOS_TEMOIN").arg(personText);
    // This temporary link carries just the selected type needed to build the sentence; it is never
    // stored.
    KLLienIndividu scratch;
    scratch.setTypeLienIndividu(selectedType());
    return scratch.strLiensIndi(
        personText, m_owner ? m_owner->strNomPrenoms() : QString(), sexe, intervertirSensLienIndi);
}

QString KLNewTemoinModel::strAgeReel() const
{
    if (!m_event || !m_document)
        return QString();
    qint64 personID = 0;
    // An edited witness takes precedence over a chosen person. Someone typed but not yet recorded
    // has no identifier, so the text stays empty.
    if (m_editedLien)
        personID = m_editedLien->xrefDestination();
    else if (m_newIndiExists)
        personID = m_idNewIndi;
    if (personID <= 0)
        return QString();
    return KLIndividu(personID, m_document).strAgeAtEvent(*m_event, 1);
}

// --- The mode's menu --------------------------------------------------------------------

void KLNewTemoinModel::setMenuIndex(qsizetype index)
{
    // A separator or an index out of range leaves the current choice and title untouched.
    if (index < 0 || index >= m_menu.size() || m_menu[index].separator)
        return;
    // The index must be set before showsTitre() is called, since that reads the type from it. For
    // the free-title type, the entry's text then replaces whatever the title held.
    m_menuIndex = index;
    if (showsTitre())
        titre = m_menu[index].representedObject;
}

qint64 KLNewTemoinModel::selectedType() const
{
    if (m_menuIndex < 0 || m_menuIndex >= m_menu.size())
        return m_isLienIndi ? KLLienIndividu::kAieul : KLLienIndividu::kTemoin;
    return m_menu[m_menuIndex].tag;
}

bool KLNewTemoinModel::showsTitre() const
{
    return selectedType() == (m_isLienIndi ? KLLienIndividu::kAutreIndi : KLLienIndividu::kAutreEvenement);
}

// --- Candidates -------------------------------------------------------------------------

void KLNewTemoinModel::loadListeIndis()
{
    m_codesIndi = m_document
        ? KLRequeteIndividus(m_document)
              .arrayDoublonsIDForName(personne.nom, personne.prenoms, personne.sexe, false)
        : QList<qint64>();
    // The first match is preselected, so a choice can be made without clicking a row; with no
    // match, zero makes clickChooseIndi() refuse.
    m_idSelectedIndi = m_codesIndi.isEmpty() ? 0 : m_codesIndi.first();
}

void KLNewTemoinModel::setSelectedRow(int row)
{
    m_idSelectedIndi = row >= 0 && row < m_codesIndi.size() ? m_codesIndi.at(row) : 0;
}

int KLNewTemoinModel::selectedRow() const
{
    return m_idSelectedIndi > 0 ? int(m_codesIndi.indexOf(m_idSelectedIndi)) : -1;
}

// --- Create and Choose ------------------------------------------------------------------

bool KLNewTemoinModel::clickCreateIndi()
{
    // Forgets any person chosen earlier, so that validate() creates one from the typed fields.
    m_newIndiExists = false;
    m_idNewIndi = 0;
    m_didChangeIndiWhileEditing = true;
    // True on the first reveal alone, which tells the caller whether the section still has to be
    // opened.
    const bool revealed = !m_bottomExpanded;
    m_bottomExpanded = true;
    return revealed;
}

bool KLNewTemoinModel::clickChooseIndi()
{
    if (m_idSelectedIndi <= 0)
        return false;
    m_newIndiExists = true;
    m_idNewIndi = m_idSelectedIndi;
    const bool revealed = !m_bottomExpanded;
    m_bottomExpanded = true;
    return revealed;
}

bool KLNewTemoinModel::canValidate() const
{
    bool enabled = canCreate() || m_newIndiExists || m_hidesListeIndis;
    // When editing, this result replaces the one above: something must differ from the stored
    // link. Texts are compared trimmed, as validate() stores them, so adding a trailing space to
    // "Parrain" is not a change.
    if (m_editedLien) {
        const KLLienIndividu &lien = *m_editedLien;
        enabled = m_didChangeIndiWhileEditing || m_idNewIndi > 0 || selectedType() != lien.typeLienIndividu()
            || titre.trimmed() != lien.titre() || note.trimmed() != lien.commentaire()
            || (!m_isLienIndi && age.trimmed() != lien.age())
            || (m_isLienIndi && intervertirSensLienIndi != m_intervertirSave);
    }
    return enabled;
}

// --- Ends -------------------------------------------------------------------------------

KLResult<void> KLNewTemoinModel::checkNaissance(qint64 personID) const
{
    const QString ageActe = age.trimmed();
    // Only a witness with a stated age, a recorded person and an event can be checked; anything
    // else passes as success.
    if (m_isLienIndi || ageActe.isEmpty() || personID <= 0 || !m_event)
        return {};
    KLIndividu person(personID, m_document);
    return person.checkNaissanceEventWithAgeSurActe(ageActe, m_event->date());
}

KLResult<KLLienIndividu> KLNewTemoinModel::validate()
{
    if (!m_document)
        return klError(KLErrorCode::RecordNoDocument);
    if (m_editedLien) {
        // Works on a copy, so a failed birth check leaves the stored link as it was.
        KLLienIndividu lien = *m_editedLien;
        lien.setTypeLienIndividu(selectedType());
        lien.setTitre(titre.trimmed());
        if (m_isLienIndi) {
            // Origin and destination are exchanged only if the direction differs from the one read
            // at opening. A link 12 to 40 whose direction is toggled becomes 40 to 12.
            if (intervertirSensLienIndi != m_intervertirSave)
                lien.swapIndis();
        } else {
            lien.setAge(age.trimmed());
            const KLResult<void> birth = checkNaissance(lien.xrefDestination());
            if (!birth)
                return birth.error();
        }
        lien.setCommentaire(note.trimmed());
        m_editedLien = lien;
        return lien;
    }

    if (!m_newIndiExists) {
        const KLResult<qint64> created = personne.createIndividu(
            m_document, m_isLienIndi ? QString() : age.trimmed(), m_event ? m_event->date() : KLDate());
        if (!created)
            return created.error();
        // The new person is remembered at once. If obtaining the link's identifier then fails,
        // another call reuses this person instead of creating a duplicate.
        m_idNewIndi = created.value();
        m_newIndiExists = true;
        // Media gathered before the person had an identifier now move from the temporary owner to
        // the new person.
        KLRequeteMedias(m_document).replaceLiensMediaCodeNegatif(kProprietaireTemporaire, m_idNewIndi);
    } else {
        // With the list shown, temporary media belonged to the typed person, who is dropped in
        // favour of an existing one.
        if (!m_hidesListeIndis)
            dropTemporaryMedia();
        const KLResult<void> birth = checkNaissance(m_idNewIndi);
        if (!birth)
            return birth.error();
    }

    const qint64 lienID = KLRequete(m_document).nextID();
    if (lienID <= 0)
        return klError(KLErrorCode::RecordWriteFailed);
    KLLienIndividu lien(m_document);
    lien.setCodeID(lienID);
    lien.setTypeLienIndividu(selectedType());
    lien.setTitre(titre.trimmed());
    if (m_isLienIndi) {
        const qint64 ownerID = m_owner ? m_owner->codeID() : 0;
        // Same convention as in open(): for owner 12 and person 40, false gives 40 to 12 and true
        // gives 12 to 40.
        lien.setXrefOrigine(intervertirSensLienIndi ? ownerID : m_idNewIndi);
        lien.setXrefDestination(intervertirSensLienIndi ? m_idNewIndi : ownerID);
    } else {
        lien.setXrefDestination(m_idNewIndi);
        lien.setAge(age.trimmed());
    }
    lien.setCommentaire(note.trimmed());
    return lien;
}

void KLNewTemoinModel::cancel()
{
    dropTemporaryMedia();
}

void KLNewTemoinModel::dropTemporaryMedia()
{
    if (m_document)
        KLRequeteMedias(m_document).deleteLiensMediasForIdNegatif(kProprietaireTemporaire);
}

qint64 KLNewTemoinModel::sexeOfPrenoms(const QString &prenoms) const
{
    // Only the text before the first space is looked up: "Marie Anne" gives "Marie", while
    // "Jean-Pierre" stays whole.
    const QString first = prenoms.trimmed().section(QLatin1Char(' '), 0, 0);
    if (first.isEmpty() || !m_document)
        return KLIndividu::kSexeIndetermine;
    return KLRequeteNoms(m_document).sexeOfPrenom(first);
}
