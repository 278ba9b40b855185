// The records decoded from a file of the older format, written into the new
// family file through the records' own saves. Identifiers are the older
// file's; the notes made from texts of other records take new ones.
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTessel.h"

#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselRtfText.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Objets DB/KLAdresse.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

using namespace KLXversKLTesselRecords;

namespace
{

// Builds the error for a database call that answers only yes or no. The detail is the connection's
// last message, so call this straight after the failure, before another statement on that
// connection can replace the message. Without a document or a connection the detail ends after the
// colon.
KLError writeFailed(const QString &what, MyDocument *document)
{
    const auto db = document ? document->connection() : nullptr;
    return klError(KLErrorCode::RecordWriteFailed, {},
        what + QStringLiteral(": ") + (db ? db->lastErrorMessage() : QString()));
}

// The display name of an event's type; empty for a type that has none (its
// key has no text).
QString typeDisplayName(const KLEvenement &evenement)
{
    const QString name = evenement.strType();
    // A type without text is recognised by comparing with the marker that stands for its missing
    // key: type 12 is compared with "xxxKLLOC_EVENT_TYPE_12_CAP". Should the form of that marker
    // change, this string must follow, or the marker would pass for a real name.
    const QString missing = QStringLiteral("xxxKLLOC_EVENT_TYPE_%1_CAP").arg(qint32(evenement.eventType()));
    return name == missing ? QString() : name;
}

} // namespace

// Writes the text that another record carries as a note of its own, tied to that record by owner
// and kind. An empty text writes nothing and counts as success, so callers pass their text without
// testing it. No identifier is set on the note here.
KLResult<void> KLXversKLTessel::writeOwnedNote(const QString &text, qint64 owner, qint64 typeNote)
{
    if (text.isEmpty())
        return {};
    KLNote note(m_mainDocument, typeNote);
    note.setCodeProprietaire(owner);
    note.setNote(text);
    return note.saveNote();
}

KLResult<qint64> KLXversKLTessel::sansNomID()
{
    // The entry is looked up once and its identifier kept for all later persons without a name.
    // Zero or less means not looked up yet; a failed lookup stores nothing, so the next call tries
    // again.
    if (m_sansNomID > 0)
        return m_sansNomID;
    KLNom nom(m_mainDocument);
    nom.setNom(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SANS_NOM")));
    KLResult<qint64> found = KLRequeteNoms(m_mainDocument).codeIDNom(nom);
    if (!found)
        return found.error();
    m_sansNomID = found.value();
    return m_sansNomID;
}

KLResult<void> KLXversKLTessel::writeNom(const Nom &record)
{
    KLNom nom(m_mainDocument);
    nom.setCodeID(record.codeID);
    // Zero means the name is attached to no other. Otherwise the name it is attached to is also
    // reported through addMasterNom, which is separate from setting the link on this record.
    if (record.rattachement != 0) {
        nom.setRattachement(record.rattachement);
        addMasterNom(record.rattachement);
    }
    nom.setUppercaseByUser(record.uppercaseByUser);
    nom.setNom(record.nom);
    // Works on the name set just above, so it has to stay after setNom and before the save.
    nom.separeNomParticule();
    // The note goes first and needs only the identifier from the file, not a saved name. If it
    // fails, the name itself is not saved and the error goes up to the caller.
    if (auto note = writeOwnedNote(record.note, record.codeID, KLNote::kTypeNoteNom); !note)
        return note;
    return nom.saveNom();
}

KLResult<void> KLXversKLTessel::writeLieu(const Lieu &record)
{
    KLLieu lieu(m_mainDocument);
    lieu.setCodeID(record.codeID);
    // Same rule as for names: zero is no attachment, any other value sets the link and reports the
    // master place.
    if (record.rattachement != 0) {
        lieu.setRattachement(record.rattachement);
        addMasterLieu(record.rattachement);
    }
    lieu.setUppercaseByUser(record.uppercaseByUser);
    lieu.setVille(record.ville);
    lieu.setCodeLieu(record.codeLieu);
    lieu.setDepartement(record.departement);
    lieu.setRegion(record.region);
    lieu.setPays(record.pays);
    if (auto note = writeOwnedNote(record.note, record.codeID, KLNote::kTypeNoteLieu); !note)
        return note;
    return lieu.saveLieu();
}

// Writes a person in three steps: the fields and parents, the user fields with their activation,
// then the save followed by the date stamps. It reads m_spouses, so that map must be filled before
// the first person is written.
KLResult<void> KLXversKLTessel::writeIndividu(const Individu &record)
{
    KLIndividu individu(m_mainDocument);
    individu.setCodeID(record.codeID);
    individu.setCodeUnionParents(record.codeUnionParents);
    // Every union was written in the first pass: its spouses are the
    // parents, none when the union is not in the file.
    const std::pair<qint64, qint64> parents = m_spouses.value(record.codeUnionParents);
    // A union absent from the map gives the default pair, so both parent codes are then 0.
    individu.setCodePere(parents.first);
    individu.setCodeMere(parents.second);
    individu.setSexe(record.sexe);
    if (record.codeNom != 0) {
        individu.setCodeNom(record.codeNom);
    } else {
        // A person without a name code gets the shared "no name" entry instead of a zero code.
        // Failing to obtain that entry ends the write before the person is saved.
        const KLResult<qint64> sansNom = sansNomID();
        if (!sansNom)
            return sansNom.error();
        individu.setCodeNom(sansNom.value());
    }
    individu.setSignature(record.signature);
    individu.setSansPosterite(record.sansPosterite);
    individu.setMarque(record.marque);
    individu.setConfidentiel(record.confidentiel);
    individu.setFicheComplete(record.ficheComplete);
    individu.setFicheCoherente(record.ficheCoherente);
    individu.setPrenoms(record.prenoms);
    individu.setSuffixe(record.suffixe);
    individu.setSurnom(record.surnom);
    individu.setProfession(record.profession);
    individu.setTitre(record.titre);
    individu.setNumero(record.numero);
    // The position in champs is the number of the user field, counted from 0; empty fields are
    // skipped and do not shift the following ones.
    for (int k = 0; k < int(record.champs.size()); ++k) {
        const QString &champ = record.champs.at(size_t(k));
        if (champ.isEmpty())
            continue;
        individu.setChamp(k, champ);
        // Each field is put in use once, with the label "Champ" and its number.
        if ((m_champsActives & (1u << k)) == 0) {
            // m_champsActives holds one bit per field and outlives this call, so a field activated
            // for one person is not activated again for the next. Field 3 tests and sets 1u << 3,
            // which is 8. The bit is set only after the activation succeeds, and k must stay below
            // the 32 bits of the mask.
            if (auto activated = KLRequeteAdresses(m_mainDocument).activateChampUtilisateurFromR7(k);
                !activated)
                return activated;
            m_champsActives |= 1u << k;
        }
    }
    if (auto saved = individu.saveIndividuKeepingID(); !saved)
        return saved;
    // The stamps are set by a separate request that finds the person by identifier, hence after
    // the save. It answers only yes or no, so writeFailed supplies the error.
    if (!KLRequeteIndividus(m_mainDocument)
             .updateDateCreation(record.dateCreation, record.dateModification, record.codeID))
        return writeFailed(QStringLiteral("stamps of a person"), m_mainDocument);
    return {};
}

KLResult<void> KLXversKLTessel::writeUnion(const Union &record)
{
    KLUnion union_(m_mainDocument);
    union_.setCodeID(record.codeID);
    union_.setEpouxID(record.epouxID);
    union_.setEpouseID(record.epouseID);
    // The type is optional in the record; when absent, the union keeps the type it was constructed
    // with.
    if (record.typeUnion)
        union_.setTypeUnion(*record.typeUnion);
    return union_.saveUnionKeepingID();
}

KLResult<void> KLXversKLTessel::writeEvenement(const Evenement &record)
{
    KLEvenement evenement(m_mainDocument);
    evenement.setEventType(record.eventType);
    evenement.setCodeProprietaire(record.codeProprietaire);
    evenement.setCodeID(record.codeID);
    evenement.setCodeLieu(record.codeLieu);
    evenement.setDateGed(record.dateGed);
    evenement.setTimeGed(record.timeGed);
    evenement.setRechercheActe(record.rechercheActe);
    evenement.setPrive(record.prive);
    // typeDisplayName reads the type from the event, so setEventType must already have been
    // called. An event type without text hands an empty name to titreConserve.
    evenement.setTitre(titreConserve(record.titre, typeDisplayName(evenement)));
    if (auto note = writeOwnedNote(record.note, record.codeID, KLNote::kTypeNoteEvenement); !note)
        return note;
    evenement.setAgeLui(record.ageLui);
    evenement.setAgeElle(record.ageElle);
    evenement.setCause(record.cause);
    evenement.setSubdivision(record.subdivision);
    // Its owner is written after it and takes its main events then.
    return evenement.saveEvenementLeavingOwner();
}

KLResult<void> KLXversKLTessel::writeLienIndividu(const LienIndividu &record)
{
    KLLienIndividu lien(m_mainDocument);
    // As with unions, an absent type leaves the one the new link starts with.
    if (record.typeLienIndividu)
        lien.setTypeLienIndividu(*record.typeLienIndividu);
    lien.setCodeID(record.codeID);
    lien.setXrefOrigine(record.xrefOrigine);
    lien.setXrefDestination(record.xrefDestination);
    lien.setCommentaire(record.commentaire);
    lien.setTitre(record.titre);
    return lien.saveLienIndividu();
}

KLResult<void> KLXversKLTessel::writeRepository(const Repository &record)
{
    // The sources of the second pass take the name in every case.
    m_repositories.insert(record.codeID, record.nomsIndividus);
    // A record that is not an address leaves only its name in m_repositories: neither an address
    // nor a note is written for it.
    if (!record.isAddress)
        return {};
    KLAdresse adresse(m_mainDocument);
    adresse.setCodeID(record.codeID);
    adresse.setNomsIndividus(record.nomsIndividus);
    adresse.setAdresse1(record.adresse1);
    adresse.setAdresse2(record.adresse2);
    adresse.setVille(record.ville);
    adresse.setTel(record.tel);
    adresse.setPageWeb(record.pageWeb);
    adresse.setEmail(record.email);
    if (auto note = writeOwnedNote(record.note, record.codeID, KLNote::kTypeNoteRepository); !note)
        return note;
    return adresse.saveAdresse();
}

KLResult<void> KLXversKLTessel::writeSource(const Source &record)
{
    KLSource source(m_mainDocument);
    source.setCodeID(record.codeID);
    source.setDateGED(record.dateGED);
    // An absent type leaves the source's initial one in place.
    if (record.typeSource)
        source.setTypeSource(*record.typeSource);
    source.setNatureActe(record.natureActe);
    source.setRepository(record.repository);
    source.setCertitude(record.certitude);
    source.setSourcePrivee(record.sourcePrivee);
    source.setTitre(record.titre);
    source.setDocument(record.document);
    source.setAuteur(record.auteur);
    source.setCote(record.cote);
    source.setArchivage(record.archivage);
    source.setEmail(record.email);
    source.setUrl(record.url);
    // Joined to the source's note once every note is written.
    if (!record.commentaire.isEmpty())
        m_commentairesSources.insert(record.codeID, record.commentaire);
    return source.saveSource();
}

KLResult<void> KLXversKLTessel::writeLienSource(const LienSource &record)
{
    KLLienSource lien(m_mainDocument);
    lien.setCodeID(record.codeID);
    lien.setXrefSource(record.xrefSource);
    lien.setTypeProprietaire(record.typeProprietaire);
    lien.setXrefProprietaire(record.xrefProprietaire);
    lien.setCitation(record.citation);
    return lien.saveLienSource();
}

KLResult<void> KLXversKLTessel::writeNote(const Note &record, const KLXversKLTesselBlock &block)
{
    // The note starts as free-standing and changes kind only if its owner is found in one of the
    // two sets below. Both must be filled before notes are written, or a note whose owner is added
    // later keeps this kind.
    KLNote note(m_mainDocument, KLNote::kTypeNoteLibre);
    note.setCodeProprietaire(record.codeProprietaire);
    note.setCodeID(record.codeID);
    note.setNotePrivee(record.notePrivee);
    // A refused text is not an error of the import: the fallback fills the note and the save below
    // still runs.
    if (!note.decodeGedcom(record.texte, false)) {
        // A formatted text that the note reader refuses keeps its
        // characters, as plain text, and the log says so.
        note.setNote(KLXversKLTesselRtfText::plainText(record.texte));
        // Empties the formatted version so that the plain text set above is the only content of
        // the note.
        note.setNoteRTF(QString());
        ++m_report.notesKeptAsText;
        // The block number is counted from 0 in memory and from 1 in the log: block.number 41 is
        // shown as 42.
        m_report.log.append(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_XVERS_LOG_NOTE_TEXTE"))
                                .arg(record.codeID)
                                .arg(block.number + 1));
    }
    // The owner's kind, among the records of the file: a person or a union,
    // else a source; any other owner (an event among them) leaves the
    // free-standing kind.
    if (m_personsAndUnions.contains(record.codeProprietaire))
        note.setTypeNote(KLNote::kTypeNoteIndividu);
    else if (m_sources.contains(record.codeProprietaire))
        note.setTypeNote(KLNote::kTypeNoteSource);
    return note.saveNote();
}

// Writes up to three records from one: the media, the link to its owner, and the comment as a note
// owned by the media.
KLResult<void> KLXversKLTessel::writeMedia(const Media &record)
{
    KLMedia media(m_mainDocument);
    media.setCodeID(record.codeID);
    // The files stay where they are: in the folder of the new family file, or
    // a folder "Images <n>" in it, by folder key.
    const QString folder = folderForKey(record.cleDossier, m_baseFolder);
    media.setPrive(record.prive);
    media.setDateGed(record.dateGed);
    // Only the path is recorded; the picture is neither opened nor copied here. A folder ending in
    // "Images 2" and the file "a.jpg" give a path ending in "Images 2/a.jpg".
    media.setOriginalFilePath(folder + QLatin1Char('/') + record.fileName);
    // The media is saved before the link that refers to its identifier; if this fails, no link is
    // written.
    if (auto saved = media.saveMedia(); !saved)
        return saved;
    KLLienMedia lien(m_mainDocument);
    lien.setXrefMedia(record.codeID);
    lien.setXrefProprietaire(record.xrefProprietaire);
    lien.setMediaPrincipal(record.mediaPrincipal);
    if (auto saved = lien.saveLienMedia(); !saved)
        return saved;
    // Here the note comes last, unlike in the other writers, so when it fails the saves of the
    // media and its link have already been made.
    return writeOwnedNote(record.commentaire, record.codeID, KLNote::kTypeNoteMedia);
}
