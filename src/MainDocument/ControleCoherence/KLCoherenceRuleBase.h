#pragma once

#include "MainDocument/ControleCoherence/KLControleurCoherence.h"

#include <array>
#include <memory>
#include <vector>

class KLObjetComparatorCoherence;

// The program's consistency rules in their six groups, built once for the
// process (shared()) and never changed afterwards, so that checks run on
// any thread. A group runs its rules in order; each rule that finds
// something adds one entry to the findings.
class KLCoherenceRuleBase final : public KLControleurCoherence::Rules
{
public:
    using Group = KLControleurCoherence::Group;

    static const std::shared_ptr<KLCoherenceRuleBase> &shared();

    KLCoherenceRuleBase();
    ~KLCoherenceRuleBase() override;

    bool groupHolds(
        KLCoherenceSubject &subject, Group group, bool withAllIncoherence, QStringList &findings) override;

    // The rules of a group, in the order they run (tests).
    const std::vector<std::unique_ptr<const KLObjetComparatorCoherence>> &group(Group group) const
    {
        return m_groups[static_cast<size_t>(group)];
    }

private:
    std::array<std::vector<std::unique_ptr<const KLObjetComparatorCoherence>>, 6> m_groups;
};
