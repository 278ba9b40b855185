/*
 * Fills the parts of the descriptors for a duplicate search, reading each part once for the whole
 * list. A request for a listed descriptor loads that part for everyone in scope, under a lock and
 * behind a flag per part, while a descriptor outside the list is read alone. Unions, children and
 * light descriptors are kept in maps that several parts share. Ancestry and excluded pairs are
 * also read once, then answered from memory.
 */
#include "Doublons/KLGestionDoublonsLecture.h"

#include "Database/Moteur SQL/KLDatabase.h"

#include <algorithm>

KLGestionDoublonsLecture::KLGestionDoublonsLecture(
    std::shared_ptr<KLDatabase> connection, QList<KLGestionDoublonsDescIndi> *descripteurs)
    : m_requete(std::move(connection))
    , m_descripteurs(descripteurs)
{
    if (m_descripteurs) {
        // m_cles, m_table and the places in m_index all follow the order of the list, so the list
        // must keep its size and order for as long as this reader is used. The two surname columns
        // are sized here and get their values with the Noms part.
        m_cles.resize(size_t(m_descripteurs->size()));
        m_table.idNom.resize(size_t(m_descripteurs->size()));
        m_table.idNomMaitre.resize(size_t(m_descripteurs->size()));
        m_index.reserve(m_descripteurs->size());
        for (qsizetype i = 0; i < m_descripteurs->size(); ++i) {
            m_index.insert(m_descripteurs->at(i).idIndi, i);
            m_table.append(m_descripteurs->at(i));
        }
        m_table.compacter();
    }
}

// A null result means no restriction. A scope that is set but empty still gives a pointer, to an
// empty list.
KLRequeteIndividus::Portee KLGestionDoublonsLecture::portee() const
{
    if (m_portee)
        return &*m_portee;
    return nullptr;
}

// Membership goes by address, not by idIndi: a copy of a listed descriptor, or a light descriptor
// of the same person, counts as outside and is read alone.
KLGestionDoublonsDescIndi *KLGestionDoublonsLecture::dansLaListe(KLGestionDoublonsDescIndi &desc)
{
    if (!m_descripteurs || m_descripteurs->isEmpty())
        return nullptr;
    // Read-only access: the list is never detached while a search runs.
    const KLGestionDoublonsDescIndi *begin = std::as_const(*m_descripteurs).constData();
    const KLGestionDoublonsDescIndi *end = begin + m_descripteurs->size();
    return &desc >= begin && &desc < end ? &desc : nullptr;
}

void KLGestionDoublonsLecture::remplit(Partie partie, KLGestionDoublonsDescIndi &desc)
{
    if (dansLaListe(desc))
        assure(partie);
    else
        remplitSeul(partie, desc);
}

void KLGestionDoublonsLecture::assure(Partie partie)
{
    // The acquire here pairs with the release in assureVerrouille: a thread that sees the flag set
    // also sees everything charge wrote, and skips the lock.
    if (m_chargees[partie].load(std::memory_order_acquire))
        return;
    std::lock_guard<std::mutex> lock(m_lock);
    assureVerrouille(partie);
}

// The caller must hold m_lock, which is why a relaxed load is enough. It is separate from assure
// so that charge can ask for other parts while the lock is held; going through assure there would
// lock the same mutex twice.
void KLGestionDoublonsLecture::assureVerrouille(Partie partie)
{
    if (m_chargees[partie].load(std::memory_order_relaxed))
        return;
    charge(partie);
    // The flag goes up only after the part is complete, since readers on the fast path use the
    // data without any lock.
    m_chargees[partie].store(true, std::memory_order_release);
}

void KLGestionDoublonsLecture::charge(Partie partie)
{
    QList<KLGestionDoublonsDescIndi> sansListe;
    QList<KLGestionDoublonsDescIndi> &list = m_descripteurs ? *m_descripteurs : sansListe;
    // Gives null for a person who is not in the list, and the rows of such people are dropped.
    auto at = [&](qint64 codeID) -> KLGestionDoublonsDescIndi * {
        const auto it = m_index.constFind(codeID);
        return it == m_index.cend() ? nullptr : &list[*it];
    };
    // The descriptors of the list that the scope holds.
    auto forEachInScope = [&](QList<KLGestionDoublonsDescIndi> &, auto &&f) {
        if (!m_portee) {
            for (KLGestionDoublonsDescIndi &d : list)
                f(d);
            return;
        }
        for (qint64 codeID : std::as_const(*m_portee))
            if (KLGestionDoublonsDescIndi *d = at(codeID))
                f(*d);
    };
    switch (partie) {
    case Noms:
        m_requete.nomsForDescIndis(portee(),
            [&](qint64 codeID, qint64 idNom, qint64 idNomMaitre, const QString &nomUCD,
                const QString &prenomsUCD) {
                if (KLGestionDoublonsDescIndi *d = at(codeID)) {
                    d->idNom = idNom;
                    d->idNomMaitre = idNomMaitre;
                    // The distance from the start of the list is the descriptor's place, the same
                    // in m_cles and in the table's columns. The surname keys are written to all
                    // three so that they agree.
                    KLGestionDoublonsCles &cles = m_cles[size_t(d - list.data())];
                    cles.idNom = idNom;
                    cles.idNomMaitre = idNomMaitre;
                    m_table.idNom[size_t(d - list.data())] = idNom;
                    m_table.idNomMaitre[size_t(d - list.data())] = idNomMaitre;
                    d->nomUCD = nomUCD;
                    d->prenomsUCD = prenomsUCD;
                }
            });
        m_table.compacterNoms();
        break;
    case Prenoms:
        // Everyone in scope gets a list before the rows arrive: the append below dereferences the
        // optional, and a person without first names ends with an empty list, which means loaded,
        // rather than an absent one.
        forEachInScope(list, [](KLGestionDoublonsDescIndi &d) {
            if (!d.arrayIdPrenom)
                d.arrayIdPrenom = QList<qint64>();
        });
        m_requete.prenomsForDescIndis(portee(), [&](qint64 codeID, qint64 cle) {
            if (KLGestionDoublonsDescIndi *d = at(codeID))
                d->arrayIdPrenom->append(cle);
        });
        forEachInScope(list, [&](KLGestionDoublonsDescIndi &d) {
            KLGestionDoublonsCles &cles = m_cles[size_t(&d - list.data())];
            // The count covers all first names, even those that do not fit inline: with five,
            // nbPrenoms is 5, prenoms holds the first three and the last two stay in the
            // descriptor only.
            cles.nbPrenoms = qint32(d.arrayIdPrenom->size());
            for (qsizetype i = 0; i < std::min<qsizetype>(3, d.arrayIdPrenom->size()); ++i)
                cles.prenoms[i] = d.arrayIdPrenom->at(i);
        });
        break;
    case DatesUnions:
        chargeUnions();
        // A person without a dated union gets an empty list, so the part still counts as loaded.
        forEachInScope(
            list, [&](KLGestionDoublonsDescIndi &d) { d.arrayDateUnionTri = m_datesUnions.value(d.idIndi); });
        break;
    case Parents: {
        QList<qint64> parents;
        forEachInScope(list, [&](const KLGestionDoublonsDescIndi &d) {
            if (d.idPereIndi != 0)
                parents << d.idPereIndi;
            if (d.idMereIndi != 0)
                parents << d.idMereIndi;
        });
        // Siblings add the same parent several times; chargeLegers asks for each missing person
        // once.
        chargeLegers(parents);
        forEachInScope(list, [&](KLGestionDoublonsDescIndi &d) {
            if (d.idPereIndi != 0)
                d.pere = leger(d.idPereIndi);
            if (d.idMereIndi != 0)
                d.mere = leger(d.idMereIndi);
        });
        break;
    }
    case Conjoints:
    case Enfants: {
        const bool conjoints = partie == Conjoints;
        // One reading of the unions gives both the marriage dates and the spouses, so this costs
        // nothing more when DatesUnions came first.
        if (conjoints)
            chargeUnions();
        else
            chargeEnfants();
        const QHash<qint64, QList<qint64>> &proches = conjoints ? m_conjoints : m_enfants;
        QList<qint64> ids;
        for (const QList<qint64> &l : proches)
            ids << l;
        chargeLegers(ids);
        forEachInScope(list, [&](KLGestionDoublonsDescIndi &d) {
            QList<KLGestionDoublonsDescIndi> descs;
            for (qint64 codeID : proches.value(d.idIndi)) {
                // A relative without a light descriptor is left out, so the list can be shorter
                // than the list of ids. The sex is cleared on the copy, as the light descriptor
                // itself is shared and const.
                if (const auto l = leger(codeID)) {
                    descs << *l;
                    descs.last().sexeIndi = 0; // spouses and children are read without their sex
                }
            }
            (conjoints ? d.arrayOfDescIndiConjoints : d.arrayOfDescIndiEnfants) = descs;
        });
        break;
    }
    case DatesGenerales:
        // Everything the chain may read, read once for all.
        for (Partie p : { DatesUnions, Parents, Conjoints, Enfants })
            assureVerrouille(p);
        if (!m_datesEvenementsLues) {
            m_requete.datesEvenementsForDescIndis(
                portee(), [&](qint64 codeID, double tri) { m_datesEvenements.insert(codeID, tri); });
            m_requete.datesTemoinsForDescIndis(
                portee(), [&](qint64 codeID, double tri) { m_datesTemoins.insert(codeID, tri); });
            m_datesEvenementsLues = true;
        }
        forEachInScope(list, [&](KLGestionDoublonsDescIndi &d) {
            // 0 means not computed. A person with nothing dated gets -1 from the two defaults, so
            // the result differs from 0 and is kept.
            if (d.dateGeneraleIndi == 0)
                d.dateGeneraleIndi = d.calculeDateGenerale(
                    m_datesEvenements.value(d.idIndi, -1), m_datesTemoins.value(d.idIndi, -1));
        });
        break;
    case DatesExactes:
        forEachInScope(list, [](KLGestionDoublonsDescIndi &d) {
            // Both dates are created together, so testing the birth is enough. The callback below
            // dereferences them, and a person without a row keeps two blank dates.
            if (!d.dateNaissance) {
                d.dateNaissance = KLDate();
                d.dateDeces = KLDate();
            }
        });
        m_requete.datesExactesForDescIndis(
            portee(), [&](qint64 codeID, const QString &naissance, const QString &deces) {
                if (KLGestionDoublonsDescIndi *d = at(codeID)) {
                    d->dateNaissance->setDateGed(naissance);
                    d->dateDeces->setDateGed(deces);
                }
            });
        break;
    case Filiations:
        // Read without the scope, because the walk in estDescendantDe climbs through people who
        // may be outside it.
        m_requete.filiationsForIndividus([&](qint64 codeID, qint64 pere, qint64 mere) {
            m_filiations.insert(codeID, { pere, mere });
        });
        break;
    case NombreDeParties:
        break;
    }
}

// Called from charge, under the lock. It has a flag of its own because two parts, DatesUnions and
// Conjoints, rely on it.
void KLGestionDoublonsLecture::chargeUnions()
{
    if (m_unionsLues)
        return;
    m_unionsLues = true;
    const bool tous = !m_portee;
    QSet<qint64> dansLaPortee;
    if (!tous)
        dansLaPortee = QSet<qint64>(m_portee->cbegin(), m_portee->cend());
    // Records one side of a union. For 12 and 15 with sort value 500, 12 gets the date 500 and the
    // spouse 15, and the second call does the reverse; with a scope of 12 alone, the second call
    // is dropped. An undated union still gives the spouse, and an unknown spouse still leaves the
    // date. A couple with two unions keeps both dates but lists the spouse once.
    auto ajoute = [&](qint64 personne, qint64 conjoint, double tri) {
        if (personne <= 0 || (!tous && !dansLaPortee.contains(personne)))
            return;
        if (tri > 0)
            m_datesUnions[personne] << tri;
        if (conjoint > 0) {
            QList<qint64> &l = m_conjoints[personne];
            if (!l.contains(conjoint))
                l << conjoint;
        }
    };
    m_requete.unionsForDescIndis(portee(), [&](qint64 epoux, qint64 epouse, double tri) {
        ajoute(epoux, epouse, tri);
        if (epouse != epoux)
            ajoute(epouse, epoux, tri);
    });
    // Spouses end in order of id, not of union, and the general date takes the first dated one in
    // that order.
    for (QList<qint64> &l : m_conjoints)
        std::sort(l.begin(), l.end());
}

void KLGestionDoublonsLecture::chargeEnfants()
{
    if (m_enfantsLus)
        return;
    m_enfantsLus = true;
    m_requete.enfantsForDescIndis(portee(), [&](qint64 enfant, qint64 pere, qint64 mere) {
        // A child goes under each known parent; the test on the mother keeps it from being listed
        // twice when both ids are the same.
        if (pere > 0)
            m_enfants[pere] << enfant;
        if (mere > 0 && mere != pere)
            m_enfants[mere] << enfant;
    });
}

// Makes the light descriptors of these people available to leger. When the search covers the whole
// file without a scope, the first call reads everyone whatever the ids, and later calls return at
// once. Otherwise only new ids are asked for: from 7, 7, 0 and 9, with 9 already held, the query
// gets 7 alone.
void KLGestionDoublonsLecture::chargeLegers(const QList<qint64> &codeIDs)
{
    if (m_tousLesLegers)
        return;
    QList<qint64> manquants;
    if (m_fichierEntier && !m_portee) {
        // The whole file: every person once, in one statement.
        m_tousLesLegers = true;
    } else {
        QSet<qint64> vus;
        for (qint64 codeID : codeIDs) {
            if (codeID > 0 && !m_legers.contains(codeID) && !vus.contains(codeID)) {
                vus.insert(codeID);
                manquants << codeID;
            }
        }
        if (manquants.isEmpty())
            return;
    }
    const QList<KLGestionDoublonsDescIndi> legers
        = m_requete.descriptionsLightForIndividus(m_tousLesLegers ? nullptr : &manquants);
    for (const KLGestionDoublonsDescIndi &d : legers)
        m_legers.insert(d.idIndi, std::make_shared<const KLGestionDoublonsDescIndi>(d));
}

std::shared_ptr<const KLGestionDoublonsDescIndi> KLGestionDoublonsLecture::leger(qint64 codeID) const
{
    // Null when the person has no light descriptor. The pointer is shared, so siblings point to
    // the same father.
    return m_legers.value(codeID);
}

double KLGestionDoublonsLecture::dateEvenementIndividuel(KLGestionDoublonsDescIndi &desc)
{
    // The maps answer only once the bulk reading is done; before that an absent entry would look
    // like a person without events.
    if (dansLaListe(desc) && m_datesEvenementsLues)
        return m_datesEvenements.value(desc.idIndi, -1);
    return m_requete.getDateEventIndividuelIndi(desc.idIndi);
}

double KLGestionDoublonsLecture::dateEvenementTemoin(KLGestionDoublonsDescIndi &desc)
{
    if (dansLaListe(desc) && m_datesEvenementsLues)
        return m_datesTemoins.value(desc.idIndi, -1);
    return m_requete.getDateEventIndiTemoin(desc.idIndi);
}

// Reads one part for one descriptor outside the list. There are no flags here: each case looks at
// the field itself to see whether the part is present.
void KLGestionDoublonsLecture::remplitSeul(Partie partie, KLGestionDoublonsDescIndi &d)
{
    switch (partie) {
    case Noms:
        if (d.idNom <= 0)
            m_requete.majNomForDescIndi(d);
        break;
    case Prenoms:
        if (!d.arrayIdPrenom)
            d.arrayIdPrenom = m_requete.getPrenomsForIndividu(d.idIndi);
        break;
    case DatesUnions:
        if (!d.arrayDateUnionTri)
            d.arrayDateUnionTri = m_requete.getUnionsForIndividu(d.idIndi);
        break;
    case Parents:
        if (d.idPereIndi != 0 && !d.pere)
            if (auto p = m_requete.getDescriptionLightForIndividu(d.idPereIndi))
                d.pere = std::make_shared<const KLGestionDoublonsDescIndi>(std::move(*p));
        if (d.idMereIndi != 0 && !d.mere)
            if (auto m = m_requete.getDescriptionLightForIndividu(d.idMereIndi))
                d.mere = std::make_shared<const KLGestionDoublonsDescIndi>(std::move(*m));
        break;
    case Conjoints:
        if (!d.arrayOfDescIndiConjoints)
            d.arrayOfDescIndiConjoints = m_requete.getConjointsForIndividu(d.idIndi);
        break;
    case Enfants:
        if (!d.arrayOfDescIndiEnfants)
            d.arrayOfDescIndiEnfants = m_requete.getEnfantsForIndividu(d.idIndi);
        break;
    case DatesGenerales:
        if (d.dateGeneraleIndi == 0)
            d.dateGeneraleIndi = d.chaineDateGenerale(*this);
        break;
    case DatesExactes:
        if (!d.dateNaissance) {
            m_requete.majDatesExactesForDescIndi(d);
            // Whatever the query left absent becomes a blank date, so that the part counts as
            // loaded next time.
            if (!d.dateNaissance)
                d.dateNaissance = KLDate();
            if (!d.dateDeces)
                d.dateDeces = KLDate();
        }
        break;
    case Filiations:
    case NombreDeParties:
        break;
    }
}

// Climbs from descendant through the parents until it meets ancetre. A person counts as their own
// descendant.
bool KLGestionDoublonsLecture::estDescendantDe(qint64 descendant, qint64 ancetre)
{
    if (descendant == ancetre)
        return true;
    // Unknown parents are recorded as 0 or less and would match an ancestor of 0 in the test
    // below.
    if (ancetre <= 0)
        return false;
    assure(Filiations);
    // Depth first, fathers' lines before mothers'; each person is examined
    // once, so the walk ends on any data, looped or not.
    QSet<qint64> visites;
    QList<qint64> aVoir { descendant };
    while (!aVoir.isEmpty()) {
        const qint64 personne = aVoir.takeLast();
        if (personne <= 0 || visites.contains(personne))
            continue;
        visites.insert(personne);
        const auto it = m_filiations.constFind(personne);
        if (it == m_filiations.cend())
            continue;
        // Parents are tested before they are queued, so an ancestor is found even without an entry
        // of their own in m_filiations.
        if (it->first == ancetre || it->second == ancetre)
            return true;
        // takeLast removes from the end, so the father is pushed last to be examined first:
        // parents 20 and 30 are queued as 30, 20 and 20 comes out next.
        aVoir << it->second << it->first;
    }
    return false;
}

bool KLGestionDoublonsLecture::estExclu(qint64 indi1, qint64 indi2)
{
    // The first caller reads the pairs while other threads wait. Each pair is stored in both
    // orders, so one lookup answers whichever way round the two people are given.
    std::call_once(m_exclusionsLues, [this] {
        m_requete.exclusionsDoublons([this](qint64 a, qint64 b) {
            m_exclusions.insert({ a, b });
            m_exclusions.insert({ b, a });
        });
    });
    return m_exclusions.contains({ indi1, indi2 });
}
