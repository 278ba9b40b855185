#pragma once

#include "Dates/KLDate.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class KLGestionDoublonsLecture;

// What the duplicate search compares of one individual: its identifiers and
// those of its parents, its sex, its main dates, its surname and first names
// with their variant groups, the dates of its unions, its spouses and
// children, its general date and its exact birth and death dates.
//
// The data access creates it with a few fields (KLRequeteIndividus,
// duplicate detection support); every other part is filled by its loader the
// first time a criterion asks for it, then kept for the rest of the search.
// An absent optional is a part not loaded yet. The loaders take the reader of
// the running search (KLGestionDoublonsLecture), which reads each part once
// for all the individuals of the search.
//
// Relatives (father, mother, spouses, children) are light descriptors whose
// surname key and first names are read at creation and whose own parts are
// never loaded.
struct KLGestionDoublonsDescIndi {
    // The sort value of a main birth or death that has no date.
    static constexpr double kSansDate = 100000000000.0;

    qint64 idIndi = 0;
    qint64 idPereIndi = 0;
    qint64 idMereIndi = 0;
    qint64 sexeIndi = 0; // the sex code; 0 where it was not read (spouses, children)
    double dateNaissanceTri = 0;
    double dateDecesTri = 0;
    qint64 idNom = 0; // 0 or less: the surname part is not loaded (or there is none)
    qint64 idNomMaitre = 0; // the surname's variant group, 0 when alone
    QString nomUCD;
    QString prenomsUCD;
    // One entry per first-name link: its group when it has one, else the
    // first name itself. Empty: no first names.
    std::optional<QList<qint64>> arrayIdPrenom;
    // The marriage sort values of the dated unions.
    std::optional<QList<double>> arrayDateUnionTri;
    // Absent when not loaded, or when the parent has no light descriptor.
    std::shared_ptr<const KLGestionDoublonsDescIndi> pere;
    std::shared_ptr<const KLGestionDoublonsDescIndi> mere;
    std::optional<QList<KLGestionDoublonsDescIndi>> arrayOfDescIndiConjoints;
    std::optional<QList<KLGestionDoublonsDescIndi>> arrayOfDescIndiEnfants;
    // 0: not computed yet; -1: nothing dated found.
    double dateGeneraleIndi = 0;
    std::optional<KLDate> dateNaissance;
    std::optional<KLDate> dateDeces;
    QList<qint64> arrayOfIdIndiDoublon;

    // The loaders: each fills its part when it is not loaded, through the
    // search's reader; again costs nothing.
    void majInformationsNomWithDoc(KLGestionDoublonsLecture &doc);
    void majInformationsPrenomWithDoc(KLGestionDoublonsLecture &doc);
    void majInformationsDatesUnionsWithDoc(KLGestionDoublonsLecture &doc);
    void majInformationsPereWithDoc(KLGestionDoublonsLecture &doc);
    void majInformationsMereWithDoc(KLGestionDoublonsLecture &doc);
    void majInformationsConjointsWithDoc(KLGestionDoublonsLecture &doc);
    void majInformationsEnfantsWithDoc(KLGestionDoublonsLecture &doc);
    // The general date: the first dated value of the chain birth, death,
    // first dated union, own event, spouses, father, mother, children,
    // events with a role; -1 when none.
    void majInformationsDateGenerale(KLGestionDoublonsLecture &doc);
    void majInformationsDateExacte(KLGestionDoublonsLecture &doc);

    // The surname key: the variant group when there is one, else the entry.
    qint64 cleNom() const { return idNomMaitre > 0 ? idNomMaitre : idNom; }
    // Same surname key and at least one first-name key in common (both name
    // keys loaded).
    bool isSimilaireToDescIndi(const KLGestionDoublonsDescIndi &other) const;
    static bool estDatee(double tri) { return tri != kSansDate; }

    // The general date's chain over what is loaded (every part it reads
    // loaded before): for the reader, which computes it for many at once.
    double calculeDateGenerale(double dateEvenement, double dateTemoin) const;
    // The chain for one descriptor, each step read only when the steps
    // before it found nothing.
    double chaineDateGenerale(KLGestionDoublonsLecture &doc);
};
