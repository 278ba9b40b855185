// The rules of the children group, on the person as a parent: the age at
// each child's birth, the person alive then, and the spacing of a mother's
// children.
#include "MainDocument/ControleCoherence/KLCoherenceSubject.h"
#include "MainDocument/ControleCoherence/KLObjetComparatorCoherenceRegles.h"

#include <cstdlib>

namespace
{

using Regle = KLObjetComparatorCoherence;

// A birth up to this many days after the parent's death is still possible.
qint64 joursApresDeces(qint64 sexe)
{
    // The limit is inclusive: for a father, day 270 after the death passes and day 271 is
    // reported.
    return Regle::isFeminin(sexe) ? 2 : 270;
}

const char *parSexe(qint64 sexe, const char *feminin, const char *masculin)
{
    return Regle::isFeminin(sexe) ? feminin : masculin;
}

} // namespace

// Judges each dated child against the parent's birth date and adds at most one line per child,
// since the branches exclude each other. All children are gone through whether or not every
// problem is asked for.
QString KLObjetComparatorCoherence_AgeALaNaissanceEnfant::compareIndiPrincipal(
    KLCoherenceSubject &indi, bool) const
{
    KLIndividu &parent = indi.individu();
    const std::optional<KLDate> naissance = KLCoherenceSubject::dateNaissance(&parent);
    if (!naissance)
        return {};
    const std::optional<KLDate> deces = KLCoherenceSubject::dateDeces(&parent);
    const qint64 sexe = parent.sexe();
    // Both age limits are themselves accepted: only an age below the minimum or above the maximum
    // is reported.
    const qint64 ageMini
        = reglage(isFeminin(sexe) ? "KLPrefsAgeMiniNaissanceFemme" : "KLPrefsAgeMiniNaissanceHomme");
    const qint64 ageMaxi
        = reglage(isFeminin(sexe) ? "KLPrefsAgeMaxiNaissanceFemme" : "KLPrefsAgeMaxiNaissanceHomme");
    const qint64 limite = joursApresDeces(sexe);
    QString result;
    for (const qint64 id : indi.enfantsDe(parent)) {
        KLIndividu *enfant = indi.personne(id);
        const std::optional<KLDate> naissanceEnfant = KLCoherenceSubject::dateNaissance(enfant);
        // A child that could not be loaded has no date either, so past this point enfant is not
        // null and its name can be read.
        if (!naissanceEnfant)
            continue;
        // Counted from the parent's birth, so a negative age means that the child was born first.
        const std::optional<int> age = naissance->ageALaDate(*naissanceEnfant);
        if (!age)
            continue;
        if (*age < 0) {
            result = getLibelleIncoherenceFormate(message(parSexe(sexe, "KLLOC_COHERENCE_ENFANT_ELLE_NON_NE",
                                                              "KLLOC_COHERENCE_ENFANT_IL_NON_NE"),
                                                      enfant->strNomPrenomsDatesCourtes(true)),
                result);
        } else if (*age < ageMini || *age > ageMaxi) {
            // Dead long before the birth: the alive rule's case.
            if (deces && naissanceEnfant->EcartJourAvecLaDate(*deces) < -limite)
                continue;
            result = getLibelleIncoherenceFormate(
                message("KLLOC_COHERENCE_ENFANT_BAD_AGE", pronom(sexe), strNombreAnneeForYear(*age),
                    enfant->strNomPrenomsDatesCourtes(true)),
                result);
        } else {
            // Reached only when the age at birth is within the limits. It compares the child's
            // death with the parent's birth, and a negative gap means that the child died before
            // the parent was born.
            const std::optional<KLDate> decesEnfant = KLCoherenceSubject::dateDeces(enfant);
            if (decesEnfant && naissance->EcartJourAvecLaDate(*decesEnfant) < 0)
                result = getLibelleIncoherenceFormate(
                    message(parSexe(sexe, "KLLOC_COHERENCE_ENFANT_ELLE_APRES_DECES",
                                "KLLOC_COHERENCE_ENFANT_IL_APRES_DECES"),
                        enfant->strNomPrenomsDatesCourtes(true)),
                    result);
        }
    }
    return result;
}

// Reports each child born too long after the parent's death. It takes over the cases that the age
// rule skips: with a father dead 300 days before the birth, that rule sees -300 < -270 and passes
// on, and this one sees 300 > 270 and reports.
QString KLObjetComparatorCoherence_EnVieALaNaissanceEnfant::compareIndiPrincipal(
    KLCoherenceSubject &indi, bool) const
{
    KLIndividu &parent = indi.individu();
    const std::optional<KLDate> deces = KLCoherenceSubject::dateDeces(&parent);
    if (!deces)
        return {};
    const qint64 sexe = parent.sexe();
    const qint64 limite = joursApresDeces(sexe);
    QString result;
    for (const qint64 id : indi.enfantsDe(parent)) {
        KLIndividu *enfant = indi.personne(id);
        const std::optional<KLDate> naissanceEnfant = KLCoherenceSubject::dateNaissance(enfant);
        if (!naissanceEnfant || deces->EcartJourAvecLaDate(*naissanceEnfant) <= limite)
            continue;
        // The age function is used here from the death date, so it gives the years between the
        // death and the birth, not an age.
        const std::optional<int> annees = deces->ageALaDate(*naissanceEnfant);
        if (!annees)
            continue;
        result = getLibelleIncoherenceFormate(
            message(parSexe(sexe, "KLLOC_COHERENCE_ENFANT_ELLE_DECEDE", "KLLOC_COHERENCE_ENFANT_IL_DECEDE"),
                strNombreAnneeForYear(std::abs(*annees)), enfant->strNomPrenomsDatesCourtes(true)),
            result);
    }
    return result;
}

// Looks for two births of one mother that are too far apart for twins and too close for separate
// pregnancies. Each dated child is compared with all those seen before it, not just the previous
// one, so the result does not depend on the children being in birth order.
QString KLObjetComparatorCoherence_EcartAgeEntreEnfants::compareIndiPrincipal(
    KLCoherenceSubject &indi, bool) const
{
    KLIndividu &mere = indi.individu();
    // The spacing of a father's children is not looked at.
    if (!isFeminin(mere.sexe()))
        return {};
    const qint64 jumeaux = reglage("KLPrefsNbJoursEntreDeuxNaissances_Jumeaux");
    const qint64 uniques = reglage("KLPrefsNbJoursEntreDeuxNaissances_Uniques");
    QList<KLDate> vues;
    for (const qint64 id : indi.enfantsDe(mere)) {
        const std::optional<KLDate> naissance = KLCoherenceSubject::dateNaissance(indi.personne(id));
        if (!naissance)
            continue;
        for (const KLDate &vue : std::as_const(vues)) {
            // The stored order may put the younger child first, so the sign of the gap is dropped.
            const qint64 ecart = std::llabs(naissance->EcartJourAvecLaDate(vue));
            // Both bounds are exclusive. If the settings were 2 and 200, gaps of 2 and 200 days
            // would pass and those from 3 to 199 would be reported. The first such pair ends the
            // rule, as the message names no child and would only repeat itself.
            if (ecart > jumeaux && ecart < uniques)
                return seul(message("KLLOC_COHERENCE_ENFANT_AGE_NON_COHERENT"));
        }
        // Added after the comparisons, so that a child is not measured against itself and each
        // pair is judged once.
        vues.append(*naissance);
    }
    return {};
}
