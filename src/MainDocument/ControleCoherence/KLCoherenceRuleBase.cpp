/*
 * Holds the consistency rules by group and runs one group on a subject. The constructor fills the
 * groups, and groupHolds only reads them, keeping what changes in the caller's subject and
 * findings. The order in which rules are listed matters, because a quick check stops at the first
 * one that finds something.
 */
#include "MainDocument/ControleCoherence/KLCoherenceRuleBase.h"

#include "MainDocument/ControleCoherence/KLObjetComparatorCoherenceRegles.h"

namespace
{

// The fold over the comma operator runs left to right, so the rules keep the order of the template
// arguments.
template <typename... Rules> void fill(std::vector<std::unique_ptr<const KLObjetComparatorCoherence>> &group)
{
    (group.push_back(std::make_unique<const Rules>()), ...);
}

} // namespace

const std::shared_ptr<KLCoherenceRuleBase> &KLCoherenceRuleBase::shared()
{
    // Built once, whichever thread asks first.
    static const std::shared_ptr<KLCoherenceRuleBase> base = std::make_shared<KLCoherenceRuleBase>();
    return base;
}

KLCoherenceRuleBase::KLCoherenceRuleBase()
{
    auto &groups = m_groups;
    // Returns a reference, so that fill appends to the member's own vectors.
    auto at = [&groups](Group group) -> auto &
    {
        return groups[static_cast<size_t>(group)];
    };
    fill<KLObjetComparatorCoherence_PereAgeNaissance, KLObjetComparatorCoherence_PereEnVie>(at(Group::Pere));
    fill<KLObjetComparatorCoherence_MereAgeNaissance, KLObjetComparatorCoherence_MereEnVie,
        KLObjetComparatorCoherence_FreresSoeurs>(at(Group::Mere));
    fill<KLObjetComparatorCoherence_AgeAuDeces, KLObjetComparatorCoherence_ArriveeFirst,
        KLObjetComparatorCoherence_DepartLast>(at(Group::Individu));
    fill<KLObjetComparatorCoherence_EcartAgeEpoux, KLObjetComparatorCoherence_MainEventMariage,
        KLObjetComparatorCoherence_OtherEventMariage, KLObjetComparatorCoherence_EcartEntreUnion,
        KLObjetComparatorCoherence_UnionIncestueuse>(at(Group::Unions));
    fill<KLObjetComparatorCoherence_AgeALaNaissanceEnfant, KLObjetComparatorCoherence_EnVieALaNaissanceEnfant,
        KLObjetComparatorCoherence_EcartAgeEntreEnfants>(at(Group::Enfants));
    fill<KLObjetComparatorCoherence_LienEstTemoin, KLObjetComparatorCoherence_LienAPourTemoinIndi,
        KLObjetComparatorCoherence_LienAPourTemoinUnion>(at(Group::Liens));
}

// Defined here because destroying the rules needs their full type, which the header only declares.
KLCoherenceRuleBase::~KLCoherenceRuleBase() = default;

// Findings are appended to what the list already holds. If the first and third of three rules find
// something, a full check adds two texts and a quick one adds one; both return false.
bool KLCoherenceRuleBase::groupHolds(
    KLCoherenceSubject &subject, Group group, bool withAllIncoherence, QStringList &findings)
{
    bool coherent = true;
    for (const auto &rule : m_groups[static_cast<size_t>(group)]) {
        const QString text = rule->compareIndiPrincipal(subject, withAllIncoherence);
        if (text.isEmpty())
            continue;
        findings.append(text);
        coherent = false;
        if (!withAllIncoherence)
            break;
    }
    return coherent;
}
