// The rules of the individual group: the age at death, own events before
// the birth and own events on the wrong side of the death.
#include "MainDocument/ControleCoherence/KLCoherenceSubject.h"
#include "MainDocument/ControleCoherence/KLObjetComparatorCoherenceRegles.h"

#include <cstdlib>

namespace
{

constexpr qint64 kCremation = 35;
// The last individual type, which like a cremation follows the death.
constexpr qint64 kApresDeces = 38;

// Calls the function with each of the person's own events that has a
// usable date, leaving out the main event given, in the order of the events
// (dated ones by their sort value).
template <typename Function>
void forEachOtherDatedEvent(
    KLCoherenceSubject &indi, const std::optional<KLEvenement> &main, Function function)
{
    const qint64 mainID = main ? main->codeID() : 0;
    for (const KLEvenement &event : indi.evenementsDe(indi.individu().codeID())) {
        if (event.codeID() == mainID)
            continue;
        if (const std::optional<KLDate> date = KLCoherenceSubject::usableDate(event))
            function(event, *date);
    }
}

} // namespace

QString KLObjetComparatorCoherence_AgeAuDeces::compareIndiPrincipal(KLCoherenceSubject &indi, bool) const
{
    KLIndividu &individu = indi.individu();
    const std::optional<KLDate> naissance = KLCoherenceSubject::dateNaissance(&individu);
    const std::optional<KLDate> deces = KLCoherenceSubject::dateDeces(&individu);
    if (!naissance || !deces)
        return {};
    const std::optional<int> age = naissance->ageALaDate(*deces);
    if (!age)
        return {};
    const bool feminin = isFeminin(individu.sexe());
    if (*age < 0)
        return seul(message(feminin ? "KLLOC_COHERENCE_ELLE_DECEDE_AVANTNAISSANCE"
                                    : "KLLOC_COHERENCE_IL_DECEDE_AVANTNAISSANCE",
            strNombreAnneeForYear(std::abs(*age))));
    // Unlike the parents' limits, the maximum itself is reported.
    if (*age < reglage(feminin ? "KLPrefsAgeMaxiAuDecesFemme" : "KLPrefsAgeMaxiAuDecesHomme"))
        return {};
    return seul(message(
        feminin ? "KLLOC_COHERENCE_ELLE_DECEDE" : "KLLOC_COHERENCE_IL_DECEDE", strNombreAnneeForYear(*age)));
}

QString KLObjetComparatorCoherence_ArriveeFirst::compareIndiPrincipal(KLCoherenceSubject &indi, bool) const
{
    KLIndividu &individu = indi.individu();
    const std::optional<KLEvenement> mainNaissance = individu.mainEventNaissance();
    const std::optional<KLDate> naissance = KLCoherenceSubject::usableDate(mainNaissance);
    if (!naissance)
        return {};
    QString result;
    forEachOtherDatedEvent(indi, mainNaissance, [&](const KLEvenement &event, const KLDate &date) {
        if (naissance->EcartJourAvecLaDate(date) < 0)
            result = getLibelleIncoherenceFormate(
                message("KLLOC_COHERENCE_EVENT_AVANT_NAISSANCE", pronom(individu.sexe()), event.strType()),
                result);
    });
    return result;
}

QString KLObjetComparatorCoherence_DepartLast::compareIndiPrincipal(KLCoherenceSubject &indi, bool) const
{
    KLIndividu &individu = indi.individu();
    const std::optional<KLEvenement> mainDeces = individu.mainEventDeces();
    const std::optional<KLDate> deces = KLCoherenceSubject::usableDate(mainDeces);
    if (!deces)
        return {};
    QString result;
    forEachOtherDatedEvent(indi, mainDeces, [&](const KLEvenement &event, const KLDate &date) {
        const qint64 jours = deces->EcartJourAvecLaDate(date);
        QString finding;
        if (event.eventType() == KLEvenement::kInhumation) {
            if (jours < 0)
                finding = message("KLLOC_COHERENCE_INHUMATION_AVANT_DECES", pronom(individu.sexe()));
        } else if (event.eventType() == kCremation || event.eventType() == kApresDeces) {
            if (jours < 0)
                finding
                    = message("KLLOC_COHERENCE_EVENT_AVANT_DECES", pronom(individu.sexe()), event.strType());
        } else if (jours > 0) {
            finding = message("KLLOC_COHERENCE_EVENT_APRES_DECES", pronom(individu.sexe()), event.strType());
        }
        if (!finding.isEmpty())
            result = getLibelleIncoherenceFormate(finding, result);
    });
    return result;
}
