// The rules of the links group, on roles in events (witness, godparent and
// the like): the person born and alive at each event in which it holds a
// role, and the holders of roles in the person's own and unions' events
// born and alive at them.
#include "MainDocument/ControleCoherence/KLCoherenceSubject.h"
#include "MainDocument/ControleCoherence/KLObjetComparatorCoherenceRegles.h"

namespace
{

using Regle = KLObjetComparatorCoherence;

// The holders of the roles on the owner's events, born and alive at them;
// each line ends with the name of the person checked.
QString temoinsDesEvenements(KLCoherenceSubject &indi, qint64 codeIDProprietaire, QString result)
{
    for (const KLCoherenceSubject::Role &role : indi.rolesSurEvenementsDe(codeIDProprietaire)) {
        const std::optional<KLDate> date = KLCoherenceSubject::usableDate(role.evenement);
        if (!date)
            continue;
        KLIndividu *temoin = indi.personne(role.lien.xrefDestination());
        const std::optional<KLDate> naissance = KLCoherenceSubject::dateNaissance(temoin);
        const std::optional<KLDate> deces = KLCoherenceSubject::dateDeces(temoin);
        const bool nonNe = naissance && naissance->EcartJourAvecLaDate(*date) < 0;
        const bool decede = deces && deces->EcartJourAvecLaDate(*date) > 0;
        for (const char *key : { nonNe ? "KLLOC_COHERENCE_LIEN_TEMOIN_NON_NE" : nullptr,
                 decede ? "KLLOC_COHERENCE_LIEN_TEMOIN_DECEDE" : nullptr }) {
            if (key)
                result = Regle::getLibelleIncoherenceFormate(
                    Regle::message(key, temoin->strNomPrenomsDatesCourtes(true), role.evenement.strType(),
                        indi.individu().strNomPrenomsDatesCourtes(true)),
                    result);
        }
    }
    return result;
}

} // namespace

QString KLObjetComparatorCoherence_LienEstTemoin::compareIndiPrincipal(KLCoherenceSubject &indi, bool) const
{
    KLIndividu &individu = indi.individu();
    const std::optional<KLDate> naissance = KLCoherenceSubject::dateNaissance(&individu);
    const std::optional<KLDate> deces = KLCoherenceSubject::dateDeces(&individu);
    if (!naissance && !deces)
        return {};
    QString result;
    for (const KLCoherenceSubject::Role &role : indi.rolesTenus()) {
        const std::optional<KLDate> date = KLCoherenceSubject::usableDate(role.evenement);
        if (!date)
            continue;
        const bool nonNe = naissance && naissance->EcartJourAvecLaDate(*date) < 0;
        const bool decede = deces && deces->EcartJourAvecLaDate(*date) > 0;
        for (const char *key : { nonNe ? "KLLOC_COHERENCE_LIEN_NON_NE" : nullptr,
                 decede ? "KLLOC_COHERENCE_LIEN_DECEDE" : nullptr }) {
            if (key)
                result = getLibelleIncoherenceFormate(
                    message(key, role.evenement.strType(), role.evenement.strProprietaireWithDatesCourtes()),
                    result);
        }
    }
    return result;
}

QString KLObjetComparatorCoherence_LienAPourTemoinIndi::compareIndiPrincipal(
    KLCoherenceSubject &indi, bool) const
{
    return temoinsDesEvenements(indi, indi.individu().codeID(), QString());
}

QString KLObjetComparatorCoherence_LienAPourTemoinUnion::compareIndiPrincipal(
    KLCoherenceSubject &indi, bool) const
{
    QString result;
    for (const KLCoherenceSubject::Union &u : indi.unions())
        result = temoinsDesEvenements(indi, u.record.codeID(), result);
    return result;
}
