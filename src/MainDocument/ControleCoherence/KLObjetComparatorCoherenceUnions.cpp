// The rules of the unions group: the spouses' age gap, the main event and
// the other events of each union against both spouses' lives, the spacing
// of the unions, and unions with a close relative.
#include "MainDocument/ControleCoherence/KLCoherenceSubject.h"
#include "MainDocument/ControleCoherence/KLObjetComparatorCoherenceRegles.h"

#include <cstdlib>

namespace
{

using Regle = KLObjetComparatorCoherence;

// Whether the date lies after the death, by a day at least.
bool apresDeces(const KLDate &date, const std::optional<KLDate> &deces)
{
    // The gap runs from the date to the death and is negative only when the death came first. An
    // event on the day of death gives 0 and doesn't count as after; without a death date the
    // answer is false.
    return deces && date.EcartJourAvecLaDate(*deces) < 0;
}

// The key of the pair for a woman, else the other.
const char *parSexe(qint64 sexe, const char *feminin, const char *masculin)
{
    // An undetermined sex takes the masculine key, as does any other value that isFeminin refuses.
    return Regle::isFeminin(sexe) ? feminin : masculin;
}

// The marriage ages of a person's sex.
struct AgesMariage {
    // Ages in years, both bounds included. They are read from the settings when the object is
    // built, so one object can serve a whole loop.
    qint64 mini;
    qint64 maxi;
    explicit AgesMariage(qint64 sexe)
        : mini(Regle::reglage(
            Regle::isFeminin(sexe) ? "KLPrefsAgeMiniAuMariageFemme" : "KLPrefsAgeMiniAuMariageHomme"))
        , maxi(Regle::reglage(
              Regle::isFeminin(sexe) ? "KLPrefsAgeMaxiAuMariageFemme" : "KLPrefsAgeMaxiAuMariageHomme"))
    {
    }
    bool contains(qint64 age) const { return age >= mini && age <= maxi; }
};

} // namespace

// Measures the gap between the births of the individual and of each spouse, and reports those
// above the setting. Unions where either birth has no date are passed over.
QString KLObjetComparatorCoherence_EcartAgeEpoux::compareIndiPrincipal(KLCoherenceSubject &indi, bool) const
{
    const std::optional<KLDate> naissance = KLCoherenceSubject::dateNaissance(&indi.individu());
    if (!naissance)
        return {};
    const qint64 ecartMaxi = reglage("KLPrefsEcartAgeEntreEpoux");
    QString result;
    for (const KLCoherenceSubject::Union &u : indi.unions()) {
        KLIndividu *conjoint = indi.personne(u.conjointID);
        const std::optional<KLDate> naissanceConjoint = KLCoherenceSubject::dateNaissance(conjoint);
        if (!naissanceConjoint)
            continue;
        // The age of one at the other's birth serves as a signed gap: about 50 when the spouse was
        // born 50 years later, about -50 when 50 years earlier. The absolute value is what gets
        // compared and shown, and a gap equal to the setting passes.
        const std::optional<int> ecart = naissance->ageALaDate(*naissanceConjoint);
        if (!ecart || std::abs(*ecart) <= ecartMaxi)
            continue;
        result = getLibelleIncoherenceFormate(
            message(parSexe(conjoint->sexe(), "KLLOC_COHERENCE_ECART_AGE_CONJOINT_FEMININ",
                        "KLLOC_COHERENCE_ECART_AGE_CONJOINT_MASCULIN"),
                conjoint->strNomPrenomsDatesCourtes(true), strNombreAnneeForYear(std::abs(*ecart))),
            result);
    }
    return result;
}

// Checks the date of each union's main event twice, first against the individual's life, then
// against the spouse's. One union can therefore add several findings, and they are gathered
// whatever the flag says, since it is unused here.
QString KLObjetComparatorCoherence_MainEventMariage::compareIndiPrincipal(
    KLCoherenceSubject &indi, bool) const
{
    KLIndividu &individu = indi.individu();
    const std::optional<KLDate> naissance = KLCoherenceSubject::dateNaissance(&individu);
    const std::optional<KLDate> deces = KLCoherenceSubject::dateDeces(&individu);
    const qint64 sexe = individu.sexe();
    const AgesMariage ages(sexe);
    QString result;
    // Each finding is folded into the text so far, so the order of the calls is the order in which
    // findings are handed on.
    auto add = [&result](const QString &finding) { result = getLibelleIncoherenceFormate(finding, result); };
    for (const KLCoherenceSubject::Union &u : indi.unions()) {
        const std::optional<KLDate> mariage
            = u.mainEvent ? KLCoherenceSubject::usableDate(*u.mainEvent) : std::nullopt;
        if (!mariage)
            continue;
        KLIndividu *conjoint = indi.personne(u.conjointID);
        // Without a spouse, neutral values let the individual's own checks run; the messages then
        // carry an empty name.
        const qint64 sexeConjoint = conjoint ? conjoint->sexe() : KLIndividu::kSexeIndetermine;
        const AgesMariage agesConjoint(sexeConjoint);
        const QString nomConjoint = conjoint ? conjoint->strNomPrenomsDatesCourtes(true) : QString();

        // Kept for the age check below: an event dated after the death often gives an age beyond
        // the maximum too, and only the death is then reported.
        const bool decede = apresDeces(*mariage, deces);
        if (decede)
            add(message(
                parSexe(sexe, "KLLOC_COHERENCE_MAINUNION_ELLE_DECEDE", "KLLOC_COHERENCE_MAINUNION_IL_DECEDE"),
                nomConjoint));
        if (naissance) {
            if (const std::optional<int> age = naissance->ageALaDate(*mariage)) {
                // A negative age means a birth after the event. Its sign is dropped for the
                // message, so -3 is shown as 3 years.
                if (*age < 0)
                    add(message(parSexe(sexe, "KLLOC_COHERENCE_MAINUNION_ELLE_NON_NE",
                                    "KLLOC_COHERENCE_MAINUNION_IL_NON_NE"),
                        strNombreAnneeForYear(std::abs(*age)), nomConjoint));
                else if (!decede && !ages.contains(*age))
                    add(message("KLLOC_COHERENCE_MAINUNION_BAD_AGE", pronom(sexe),
                        strNombreAnneeForYear(*age), nomConjoint));
            }
        }

        // The individual's checks are done by now; the rest reads the spouse.
        if (!conjoint)
            continue;
        const QString nom = individu.strNomPrenomsDatesCourtes(true);
        // The same checks with the roles swapped: the spouse's sex picks the message and the age
        // range, and the individual's name comes last.
        const bool conjointDecede = apresDeces(*mariage, KLCoherenceSubject::dateDeces(conjoint));
        if (conjointDecede)
            add(message(parSexe(sexeConjoint, "KLLOC_COHERENCE_MAINUNION_ELLE_DECEDE_CONJOINT",
                            "KLLOC_COHERENCE_MAINUNION_IL_DECEDE_CONJOINT"),
                nomConjoint, nom));
        const std::optional<KLDate> naissanceConjoint = KLCoherenceSubject::dateNaissance(conjoint);
        if (!naissanceConjoint)
            continue;
        if (const std::optional<int> age = naissanceConjoint->ageALaDate(*mariage)) {
            if (*age < 0)
                add(message(parSexe(sexeConjoint, "KLLOC_COHERENCE_MAINUNION_ELLE_NON_NE_CONJOINT",
                                "KLLOC_COHERENCE_MAINUNION_IL_NON_NE_CONJOINT"),
                    nomConjoint, strNombreAnneeForYear(std::abs(*age)), nom));
            else if (!conjointDecede && !agesConjoint.contains(*age))
                add(message("KLLOC_COHERENCE_MAINUNION_BAD_AGE_CONJOINT", nomConjoint,
                    strNombreAnneeForYear(*age), nom));
        }
    }
    return result;
}

// Checks the events of each union, the main one aside, against both lives. No age range applies
// here, only births and deaths.
QString KLObjetComparatorCoherence_OtherEventMariage::compareIndiPrincipal(
    KLCoherenceSubject &indi, bool) const
{
    KLIndividu &individu = indi.individu();
    const std::optional<KLDate> naissance = KLCoherenceSubject::dateNaissance(&individu);
    const std::optional<KLDate> deces = KLCoherenceSubject::dateDeces(&individu);
    // Born after the date: by a day at least, and by an age that can be told.
    auto nonNe = [](const std::optional<KLDate> &birth, const KLDate &date) {
        // The day gap decides, not the sign of the age, so a single day is enough: a birth on 2
        // May and an event on 1 May give -1.
        return birth && birth->EcartJourAvecLaDate(date) < 0 && birth->ageALaDate(date).has_value();
    };
    QString result;
    auto add = [&result](const QString &finding) { result = getLibelleIncoherenceFormate(finding, result); };
    for (const KLCoherenceSubject::Union &u : indi.unions()) {
        KLIndividu *conjoint = indi.personne(u.conjointID);
        const std::optional<KLDate> naissanceConjoint = KLCoherenceSubject::dateNaissance(conjoint);
        const std::optional<KLDate> decesConjoint = KLCoherenceSubject::dateDeces(conjoint);
        const QString nomConjoint = conjoint ? conjoint->strNomPrenomsDatesCourtes(true) : QString();
        // With no main event the ID is 0, which turns off the test below, so that all the union's
        // events are checked.
        const qint64 mainID = u.mainEvent ? u.mainEvent->codeID() : 0;
        for (const KLEvenement &event : indi.evenementsDe(u.record.codeID())) {
            // The main event belongs to KLObjetComparatorCoherence_MainEventMariage; checking it
            // here as well would report it twice.
            if (mainID > 0 && event.codeID() == mainID)
                continue;
            const std::optional<KLDate> date = KLCoherenceSubject::usableDate(event);
            if (!date)
                continue;
            const QString type = event.strType();
            // The four tests are independent, so one event can bring findings about both spouses.
            if (apresDeces(*date, deces))
                add(message("KLLOC_COHERENCE_OTHERUNION_DECEDE", pronom(individu.sexe()), type, nomConjoint));
            if (nonNe(naissance, *date))
                add(message("KLLOC_COHERENCE_OTHERUNION_NON_NE", pronom(individu.sexe()), type, nomConjoint));
            if (apresDeces(*date, decesConjoint))
                add(message("KLLOC_COHERENCE_OTHERUNION_DECEDE_CONJOINT", nomConjoint, type,
                    individu.strNomPrenomsDatesCourtes(true)));
            // Uses the same key as for the individual, with the spouse's name in the place of the
            // pronoun.
            if (nonNe(naissanceConjoint, *date))
                add(message("KLLOC_COHERENCE_OTHERUNION_NON_NE", nomConjoint, type,
                    individu.strNomPrenomsDatesCourtes(true)));
        }
    }
    return result;
}

// Compares each union's date with those of the unions before it, which covers each pair once, and
// stops at the first pair too close.
QString KLObjetComparatorCoherence_EcartEntreUnion::compareIndiPrincipal(KLCoherenceSubject &indi, bool) const
{
    QList<KLDate> vues;
    for (const KLCoherenceSubject::Union &u : indi.unions()) {
        const std::optional<KLDate> mariage
            = u.mainEvent ? KLCoherenceSubject::usableDate(*u.mainEvent) : std::nullopt;
        // Complete dates only.
        if (!mariage || mariage->day() == 0 || mariage->month() == 0 || mariage->year() == 0)
            continue;
        for (const KLDate &vue : std::as_const(vues)) {
            // Gaps of 0, 1 and 2 days are reported in either order: 10 and 12 June are too close,
            // 10 and 13 June are not.
            if (std::llabs(mariage->EcartJourAvecLaDate(vue)) < 3)
                return seul(message("KLLOC_COHERENCE_UNION_ECART_NON_COHERENT"));
        }
        // Added only after the comparison, or the date would meet itself with a gap of 0.
        vues.append(*mariage);
    }
    return {};
}

// Walks the relatives from the parents outwards and looks each one up among the spouses. With
// withAllIncoherence it gathers every match, and someone related in two ways can appear twice;
// without it, the first match in the order of the walk ends the rule.
QString KLObjetComparatorCoherence_UnionIncestueuse::compareIndiPrincipal(
    KLCoherenceSubject &indi, bool withAllIncoherence) const
{
    QList<qint64> conjoints;
    for (const KLCoherenceSubject::Union &u : indi.unions())
        conjoints.append(u.conjointID);
    // Without a union no relative can match, so the walk through the family is spared.
    if (conjoints.isEmpty())
        return {};
    KLIndividu &individu = indi.individu();
    const QString il = pronom(individu.sexe());
    QString result;
    bool stop = false;
    // Adds the line of a relative who is a spouse; true when the rule is
    // to stop there.
    auto found = [&](qint64 codeID, const char *feminin, const char *masculin, bool withName) {
        // Codes below 1 are refused before the lookup, since a missing parent's code could
        // otherwise equal the spouse ID of a union that has none. Returning stop rather than false
        // keeps the answer true once the rule has ended.
        if (stop || codeID < 1 || !conjoints.contains(codeID))
            return stop;
        KLIndividu *parent = indi.personne(codeID);
        // The relative's sex picks the word, for instance aunt or uncle.
        const char *key = parSexe(parent->sexe(), feminin, masculin);
        result = getLibelleIncoherenceFormate(
            withName ? message(key, il, parent->strNomPrenomsDatesCourtes(true)) : message(key, il), result);
        // The only place where stop changes. When all findings are wanted it stays false, so found
        // keeps returning false even after a match and the callers go on.
        stop = !withAllIncoherence;
        return stop;
    };
    // The brothers and sisters of a parent, the parent left out.
    auto oncles = [&](KLIndividu *parent) {
        if (!parent)
            return false;
        for (const qint64 id : indi.fratrieDe(*parent)) {
            // The parent's own code is tested before found is called, so that a parent who is also
            // a spouse isn't reported as an uncle or aunt.
            if (id != parent->codeID()
                && found(id, "KLLOC_COHERENCE_UNIONINCESTUEUSE_TANTE",
                    "KLLOC_COHERENCE_UNIONINCESTUEUSE_ONCLE", true))
                return true;
        }
        return false;
    };
    // A relative and then each of its children.
    auto avecEnfants = [&](qint64 id, const char *feminin, const char *masculin, const char *enfantFeminin,
                           const char *enfantMasculin) {
        // True means stop, not match: the children are looked at both when the relative is no
        // spouse and when all findings are wanted.
        if (found(id, feminin, masculin, true))
            return true;
        KLIndividu *parent = indi.personne(id);
        if (!parent)
            return false;
        for (const qint64 enfant : indi.enfantsDe(*parent)) {
            if (found(enfant, enfantFeminin, enfantMasculin, true))
                return true;
        }
        return false;
    };
    // Wrapping the walk in a lambda lets a plain return leave it from any depth, while the result
    // is still returned below.
    auto run = [&] {
        KLIndividu *pere = indi.pere();
        KLIndividu *mere = indi.mere();
        // The role already fixes the sex of a parent or grandparent, so the same key is passed for
        // both forms.
        const char *const gpp = "KLLOC_COHERENCE_UNIONINCESTUEUSE_GPP";
        const char *const gmp = "KLLOC_COHERENCE_UNIONINCESTUEUSE_GMP";
        const char *const gpm = "KLLOC_COHERENCE_UNIONINCESTUEUSE_GPM";
        const char *const gmm = "KLLOC_COHERENCE_UNIONINCESTUEUSE_GMM";
        // The chain relies on short-circuit evaluation: it goes on while each call returns false
        // and ends at the first true. The parents are tested by code alone, but the grandparents
        // and the uncles and aunts need the parent's record.
        if (found(individu.codePere(), "KLLOC_COHERENCE_UNIONINCESTUEUSE_PERE",
                "KLLOC_COHERENCE_UNIONINCESTUEUSE_PERE", false)
            || found(individu.codeMere(), "KLLOC_COHERENCE_UNIONINCESTUEUSE_MERE",
                "KLLOC_COHERENCE_UNIONINCESTUEUSE_MERE", false)
            || (pere && found(pere->codePere(), gpp, gpp, false))
            || (pere && found(pere->codeMere(), gmp, gmp, false)) || oncles(pere)
            || (mere && found(mere->codePere(), gpm, gpm, false))
            || (mere && found(mere->codeMere(), gmm, gmm, false)) || oncles(mere))
            return;
        for (const qint64 id : indi.fratrieDe(individu)) {
            // The individual must be left out here, or their own children would be taken for
            // nephews and nieces.
            if (id != individu.codeID()
                && avecEnfants(id, "KLLOC_COHERENCE_UNIONINCESTUEUSE_SOEUR",
                    "KLLOC_COHERENCE_UNIONINCESTUEUSE_FRERE", "KLLOC_COHERENCE_UNIONINCESTUEUSE_NIECE",
                    "KLLOC_COHERENCE_UNIONINCESTUEUSE_NEVEU"))
                return;
        }
        // Children and grandchildren come last, through the same helper as siblings with nephews
        // and nieces.
        for (const qint64 id : indi.enfantsDe(individu)) {
            if (avecEnfants(id, "KLLOC_COHERENCE_UNIONINCESTUEUSE_ENFANTS_FILLE",
                    "KLLOC_COHERENCE_UNIONINCESTUEUSE_ENFANTS_FILS",
                    "KLLOC_COHERENCE_UNIONINCESTUEUSE_PETITSENFANTS_FILLE",
                    "KLLOC_COHERENCE_UNIONINCESTUEUSE_PETITSENFANTS_FILS"))
                return;
        }
    };
    run();
    return result;
}
