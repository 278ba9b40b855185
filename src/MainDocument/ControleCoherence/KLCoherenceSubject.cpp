/*
 * Gives the rules the data of one person and the people around them, reading each piece at first
 * use and keeping it for later rules. People, children, siblings, events and roles are kept by
 * identifier, while the unions and the roles held belong to the subject's own person. Empty
 * results are kept too, so they are not queried again. The getters fill these stores without a
 * lock, so one subject must not be shared between threads.
 */
#include "MainDocument/ControleCoherence/KLCoherenceSubject.h"

#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteLiens.h"

#include <algorithm>

// Reads nothing yet; the first getter does.
KLCoherenceSubject::KLCoherenceSubject(qint64 codeIDIndi, MyDocument *document)
    : m_codeIDIndi(codeIDIndi)
    , m_document(document)
{
}

// Always gives a person, so callers need no null check, unlike with personne().
KLIndividu &KLCoherenceSubject::individu()
{
    if (KLIndividu *person = personne(m_codeIDIndi))
        return *person;
    // No such person: an empty one, which no rule finds anything about.
    if (!m_sansFiche)
        m_sansFiche.emplace(m_document);
    return *m_sansFiche;
}

// Null means an identifier below 1 or no document. An identifier without a record still gives an
// object, and repeated calls return the same one.
KLIndividu *KLCoherenceSubject::personne(qint64 codeID)
{
    if (codeID < 1 || !m_document)
        return nullptr;
    auto found = m_personnes.find(codeID);
    if (found == m_personnes.end())
        found = m_personnes.emplace(codeID, KLIndividu(codeID, m_document)).first;
    return &found->second;
}

KLIndividu *KLCoherenceSubject::pere()
{
    // An unknown father has code 0, which personne() turns into null.
    return personne(individu().codePere());
}

KLIndividu *KLCoherenceSubject::mere()
{
    return personne(individu().codeMere());
}

const QList<qint64> &KLCoherenceSubject::enfantsDe(KLIndividu &parent)
{
    auto found = m_enfants.find(parent.codeID());
    // A parent without an identifier gets an empty list and no query.
    if (found == m_enfants.end())
        found = m_enfants.insert(parent.codeID(), parent.codeID() > 0 ? parent.idEnfants() : QList<qint64>());
    return found.value();
}

const QList<qint64> &KLCoherenceSubject::fratrieDe(KLIndividu &person)
{
    auto found = m_fratries.find(person.codeID());
    if (found == m_fratries.end())
        found
            = m_fratries.insert(person.codeID(), person.codeID() > 0 ? person.idFratrie() : QList<qint64>());
    return found.value();
}

const QList<KLCoherenceSubject::Union> &KLCoherenceSubject::unions()
{
    if (m_unions)
        return *m_unions;
    // Created before the early return, so that a subject without a record also has its empty list
    // kept.
    m_unions.emplace();
    KLIndividu &person = individu();
    if (person.codeID() < 1)
        return *m_unions;
    for (const KLUnion &record : person.unions()) {
        // The main event starts as null and stays so when the union names none or when it is not
        // among the union's events.
        Union u { record, record.conjointIdForIndiId(person.codeID()), nullptr };
        const qint64 mainID = record.mainEventMariageCodeID();
        if (mainID > 0) {
            for (const KLEvenement &event : evenementsDe(record.codeID())) {
                // Points into the list kept in m_evenements, so the loop must take the event by
                // reference; the address of a copy would dangle.
                if (event.codeID() == mainID)
                    u.mainEvent = &event;
            }
        }
        m_unions->append(u);
    }
    return *m_unions;
}

// The owner can be a person or a union: unions() passes a union's identifier here.
const QList<KLEvenement> &KLCoherenceSubject::evenementsDe(qint64 codeIDProprietaire)
{
    auto found = m_evenements.find(codeIDProprietaire);
    if (found == m_evenements.end()) {
        QList<KLEvenement> events;
        // All of them in one statement.
        if (codeIDProprietaire > 0 && m_document)
            events = KLRequeteEvenements(m_document)
                         .loadEvenementsForProprietaire(codeIDProprietaire, KLRequeteEvenements::AllEvents);
        found = m_evenements.emplace(codeIDProprietaire, std::move(events)).first;
    }
    return found->second;
}

const QList<KLCoherenceSubject::Role> &KLCoherenceSubject::rolesTenus()
{
    if (m_rolesTenus)
        return *m_rolesTenus;
    m_rolesTenus.emplace();
    if (m_codeIDIndi < 1 || !m_document)
        return *m_rolesTenus;
    // The links with their events, read in one statement.
    for (KLRoleEvenement &role : KLRequeteLiens(m_document).rolesEvenementsForTemoin(m_codeIDIndi))
        m_rolesTenus->append(Role { std::move(role.lien), std::move(role.evenement) });
    return *m_rolesTenus;
}

const QList<KLCoherenceSubject::Role> &KLCoherenceSubject::rolesSurEvenementsDe(qint64 codeIDProprietaire)
{
    auto found = m_rolesSur.find(codeIDProprietaire);
    if (found != m_rolesSur.end())
        return found->second;
    QList<Role> roles;
    if (codeIDProprietaire > 0 && m_document) {
        const QList<qint64> ids
            = KLRequeteLiens(m_document).arrayCodeIDLiensEvenementsForProprietaire(codeIDProprietaire);
        // The events are read only when there is at least one link to match with them.
        if (!ids.isEmpty()) {
            const QList<KLEvenement> &events = evenementsDe(codeIDProprietaire);
            roles.reserve(ids.size());
            for (const qint64 id : ids) {
                KLLienIndividu lien(id, m_document);
                // Taken before the link is moved into its role below.
                const qint64 eventID = lien.xrefOrigine();
                auto event = std::find_if(events.cbegin(), events.cend(),
                    [eventID](const KLEvenement &e) { return e.codeID() == eventID; });
                // An event missing from the owner's list is read by its own identifier, so each
                // link still yields one role.
                roles.append(Role {
                    std::move(lien), event != events.cend() ? *event : KLEvenement(eventID, m_document) });
            }
        }
    }
    return m_rolesSur.emplace(codeIDProprietaire, std::move(roles)).first->second;
}

// A date that is invalid or empty counts as no date, so a rule has a single case to test before
// comparing.
std::optional<KLDate> KLCoherenceSubject::usableDate(const KLEvenement &event)
{
    const KLDate &date = event.date();
    if (!date.isValide() || date.estVide())
        return std::nullopt;
    return date;
}

std::optional<KLDate> KLCoherenceSubject::usableDate(const std::optional<KLEvenement> &event)
{
    if (!event)
        return std::nullopt;
    return usableDate(*event);
}

// Accepts null, so the result of pere() or mere() can be passed directly: an unknown father simply
// has no birth date.
std::optional<KLDate> KLCoherenceSubject::dateNaissance(KLIndividu *person)
{
    return person ? usableDate(person->mainEventNaissance()) : std::nullopt;
}

std::optional<KLDate> KLCoherenceSubject::dateDeces(KLIndividu *person)
{
    return person ? usableDate(person->mainEventDeces()) : std::nullopt;
}
