// The rules of the father and mother groups: each parent's age at the
// birth, whether the parent was still alive then, and the spacing of the
// births of the mother's children.
#include "MainDocument/ControleCoherence/KLCoherenceSubject.h"
#include "MainDocument/ControleCoherence/KLObjetComparatorCoherenceRegles.h"

#include <cstdlib>

namespace
{

// What tells the father's rules from the mother's.
struct Parent {
    // A pointer to the subject's accessor lets the two rule functions below serve either parent
    // without a branch on the role.
    KLIndividu *(KLCoherenceSubject::*personne)();
    // A birth up to this many days after the parent's death is still
    // possible: the age rule looks at it, the alive rule from the next day.
    qint64 limiteJours;
    // Keys of settings, looked up at each check; the values are ages in years.
    const char *ageMini;
    const char *ageMaxi;
    // Keys of messages; nonNe is formatted without an argument, mauvaisAge and decede each with a
    // number of years.
    const char *nonNe;
    const char *mauvaisAge;
    const char *decede;
};

constexpr Parent kPere { &KLCoherenceSubject::pere, 270, "KLPrefsAgeMiniNaissanceHomme",
    "KLPrefsAgeMaxiNaissanceHomme", "KLLOC_COHERENCE_PERE_NON_NE", "KLLOC_COHERENCE_PERE_BAD_AGE",
    "KLLOC_COHERENCE_PERE_DECEDE" };
constexpr Parent kMere { &KLCoherenceSubject::mere, 2, "KLPrefsAgeMiniNaissanceFemme",
    "KLPrefsAgeMaxiNaissanceFemme", "KLLOC_COHERENCE_MERE_NON_NE", "KLLOC_COHERENCE_MERE_BAD_AGE",
    "KLLOC_COHERENCE_MERE_DECEDE" };

using Regle = KLObjetComparatorCoherence;

// Yields at most one finding. It stays silent when the birth or the parent's birth has no date, or
// when no age can be told between the two.
QString ageALaNaissance(KLCoherenceSubject &indi, const Parent &role)
{
    const std::optional<KLDate> naissance = KLCoherenceSubject::dateNaissance(&indi.individu());
    if (!naissance)
        return {};
    KLIndividu *parent = (indi.*role.personne)();
    // Dead long before the birth: the alive rule's case.
    const std::optional<KLDate> deces = KLCoherenceSubject::dateDeces(parent);
    // The gap counts from the birth to the death, so it is negative when the parent died first.
    // For the father, a death 271 days before the birth gives -271 and ends here; one 270 days
    // before goes on to the age check. enVieALaNaissance splits at the same limit, so one late
    // birth doesn't bring both an age finding and a death finding.
    if (deces && naissance->EcartJourAvecLaDate(*deces) < -role.limiteJours)
        return {};
    const std::optional<KLDate> naissanceParent = KLCoherenceSubject::dateNaissance(parent);
    if (!naissanceParent)
        return {};
    const std::optional<int> age = naissanceParent->ageALaDate(*naissance);
    if (!age)
        return {};
    // A negative age means that the parent was born after the child. It has to be tested first, or
    // it would be reported as an age below the minimum.
    if (*age < 0)
        return Regle::seul(Regle::message(role.nonNe));
    // Both bounds are accepted ages: with a minimum of 15, an age of 15 passes and 14 is reported.
    if (*age < Regle::reglage(role.ageMini) || *age > Regle::reglage(role.ageMaxi))
        return Regle::seul(Regle::message(role.mauvaisAge, Regle::strNombreAnneeForYear(*age)));
    return {};
}

QString enVieALaNaissance(KLCoherenceSubject &indi, const Parent &role)
{
    const std::optional<KLDate> naissance = KLCoherenceSubject::dateNaissance(&indi.individu());
    if (!naissance)
        return {};
    const std::optional<KLDate> deces = KLCoherenceSubject::dateDeces((indi.*role.personne)());
    if (!deces)
        return {};
    // Here the gap counts from the death to the birth. For a mother who died on 1 March, a birth
    // on 3 March gives 2 and passes, while one on 4 March gives 3 and is reported. A birth before
    // the death gives a negative gap and passes too.
    if (deces->EcartJourAvecLaDate(*naissance) <= role.limiteJours)
        return {};
    // The age is counted from the death instead of a birth, so the message tells for how many
    // years the parent had been dead.
    const std::optional<int> annees = deces->ageALaDate(*naissance);
    if (!annees)
        return {};
    return Regle::seul(Regle::message(role.decede, Regle::strNombreAnneeForYear(*annees)));
}

} // namespace

QString KLObjetComparatorCoherence_PereAgeNaissance::compareIndiPrincipal(
    KLCoherenceSubject &indi, bool) const
{
    return ageALaNaissance(indi, kPere);
}

QString KLObjetComparatorCoherence_MereAgeNaissance::compareIndiPrincipal(
    KLCoherenceSubject &indi, bool) const
{
    return ageALaNaissance(indi, kMere);
}

QString KLObjetComparatorCoherence_PereEnVie::compareIndiPrincipal(KLCoherenceSubject &indi, bool) const
{
    return enVieALaNaissance(indi, kPere);
}

QString KLObjetComparatorCoherence_MereEnVie::compareIndiPrincipal(KLCoherenceSubject &indi, bool) const
{
    return enVieALaNaissance(indi, kMere);
}

// Compares the birth with that of each other child of the mother, whoever the father is, and
// gathers a finding for each one too close.
QString KLObjetComparatorCoherence_FreresSoeurs::compareIndiPrincipal(KLCoherenceSubject &indi, bool) const
{
    KLIndividu &individu = indi.individu();
    const std::optional<KLDate> naissance = KLCoherenceSubject::dateNaissance(&individu);
    if (!naissance)
        return {};
    KLIndividu *mere = indi.mere();
    if (!mere)
        return {};
    const qint64 jumeaux = reglage("KLPrefsNbJoursEntreDeuxNaissances_Jumeaux");
    const qint64 uniques = reglage("KLPrefsNbJoursEntreDeuxNaissances_Uniques");
    QString result;
    for (const qint64 id : indi.enfantsDe(*mere)) {
        // The mother's children can include the individual, whose gap of 0 days says nothing.
        if (id == individu.codeID())
            continue;
        KLIndividu *enfant = indi.personne(id);
        const std::optional<KLDate> naissanceEnfant = KLCoherenceSubject::dateNaissance(enfant);
        if (!naissanceEnfant)
            continue;
        // The absolute value makes the test the same for an elder and a younger sibling.
        const qint64 ecart = std::llabs(naissance->EcartJourAvecLaDate(*naissanceEnfant));
        // Both limits are themselves accepted. With settings of 2 and 240 days, gaps of 2 and 240
        // pass, while 3 and 239 are reported.
        if (ecart <= jumeaux || ecart >= uniques)
            continue;
        // The text so far goes in with the new finding, so the loop builds one result. The pronoun
        // follows the individual's sex, the word for brother or sister that of the sibling.
        result = getLibelleIncoherenceFormate(message("KLLOC_COHERENCE_FRERESOEUR_TROP_RAPPROCHES",
                                                  pronom(individu.sexe()), QString::number(ecart),
                                                  KLStringCat::localizedStringForKey(isFeminin(enfant->sexe())
                                                          ? QStringLiteral("KLLOC_COHERENCE_SA_SOEUR")
                                                          : QStringLiteral("KLLOC_COHERENCE_SON_FRERE")),
                                                  enfant->strNomPrenomsDatesCourtes(true)),
            result);
    }
    return result;
}
