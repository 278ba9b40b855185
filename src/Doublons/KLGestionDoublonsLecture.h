#pragma once

#include "Database/Requetes/KLRequeteIndividus.h"
#include "Doublons/KLGestionDoublonsCascade.h"
#include "Doublons/KLGestionDoublonsDescIndi.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class KLDatabase;

// The reader of one duplicate search: it fills the parts of the search's
// descriptors, each part once and in bulk (one statement or two for all the
// individuals of the search) the first time a criterion asks for it, and
// holds what the criteria need besides: the relatives' light descriptors,
// every person's parents for the descent test and the pairs marked as not
// duplicates.
//
// The search's descriptors are the list it is given, which it never resizes;
// they are filled for the persons of its scope (all of them unless a scope
// is set). A descriptor that is not in the list gets its part read for itself
// alone, as the landed per-person readers do.
//
// The criteria of several threads may ask at once: a part is loaded under one
// lock and published by a flag, and a descriptor's part is read only after
// its loader has returned, so nothing is written once it is read.
class KLGestionDoublonsLecture
{
public:
    enum Partie {
        Noms,
        Prenoms,
        DatesUnions,
        Parents,
        Conjoints,
        Enfants,
        DatesGenerales,
        DatesExactes,
        Filiations,
        NombreDeParties
    };

    // On a connection (the search's own, or the document's) over the
    // descriptors of a search.
    KLGestionDoublonsLecture(
        std::shared_ptr<KLDatabase> connection, QList<KLGestionDoublonsDescIndi> *descripteurs);
    KLGestionDoublonsLecture(const KLGestionDoublonsLecture &) = delete;
    KLGestionDoublonsLecture &operator=(const KLGestionDoublonsLecture &) = delete;

    // The persons whose parts are read (before any part is): by default all
    // of the list's, read without restriction when the list is the whole file.
    void setPortee(const QList<qint64> &codeIDs) { m_portee = codeIDs; }
    void setFichierEntier(bool fichierEntier) { m_fichierEntier = fichierEntier; }

    // Fills the part of the descriptor.
    void remplit(Partie partie, KLGestionDoublonsDescIndi &desc);
    bool estChargee(Partie partie) const { return m_chargees[partie].load(std::memory_order_acquire); }
    // Loads the part for the whole list when it is not loaded yet.
    void assure(Partie partie);
    // The surname and first-name keys of the list's descriptors, packed, by
    // place in the list: their surname fields once the surname part is
    // loaded, their first names once that part is.
    const KLGestionDoublonsCles *cles() const { return m_cles.data(); }
    // The six columns of the list's descriptors by place, column by column,
    // with the surname keys once the surname part is loaded.
    const KLGestionDoublonsTable &table() const { return m_table; }

    // Whether `descendant` descends from `ancetre` through the parent links
    // of the file, walked as KLIndividu::estDescendantDe does.
    bool estDescendantDe(qint64 descendant, qint64 ancetre);
    // Whether the pair is marked as not duplicates, in either order.
    bool estExclu(qint64 indi1, qint64 indi2);

    // The whole-number sort value of the person's earliest dated event (its
    // own, or one it has a role in); -1 without one.
    double dateEvenementIndividuel(KLGestionDoublonsDescIndi &desc);
    double dateEvenementTemoin(KLGestionDoublonsDescIndi &desc);

    KLRequeteIndividus &requete() { return m_requete; }

private:
    // The same, the lock held.
    void assureVerrouille(Partie partie);
    void charge(Partie partie);
    KLRequeteIndividus::Portee portee() const;
    KLGestionDoublonsDescIndi *dansLaListe(KLGestionDoublonsDescIndi &desc);
    void chargeUnions();
    void chargeEnfants();
    // The light descriptors of the persons given that are not held yet.
    void chargeLegers(const QList<qint64> &codeIDs);
    std::shared_ptr<const KLGestionDoublonsDescIndi> leger(qint64 codeID) const;
    void remplitSeul(Partie partie, KLGestionDoublonsDescIndi &desc);

    KLRequeteIndividus m_requete;
    QList<KLGestionDoublonsDescIndi> *m_descripteurs;
    QHash<qint64, qsizetype> m_index;
    std::vector<KLGestionDoublonsCles> m_cles;
    KLGestionDoublonsTable m_table;
    std::optional<QList<qint64>> m_portee;
    bool m_fichierEntier = false;
    std::mutex m_lock;
    std::array<std::atomic<bool>, NombreDeParties> m_chargees {};

    bool m_unionsLues = false;
    bool m_enfantsLus = false;
    bool m_tousLesLegers = false;
    QHash<qint64, QList<qint64>> m_conjoints; // by person, in identifier order
    QHash<qint64, QList<double>> m_datesUnions;
    QHash<qint64, QList<qint64>> m_enfants;
    QHash<qint64, std::shared_ptr<const KLGestionDoublonsDescIndi>> m_legers;
    QHash<qint64, std::pair<qint64, qint64>> m_filiations;
    bool m_datesEvenementsLues = false;
    QHash<qint64, double> m_datesEvenements;
    QHash<qint64, double> m_datesTemoins;
    std::once_flag m_exclusionsLues;
    QSet<std::pair<qint64, qint64>> m_exclusions;
};
