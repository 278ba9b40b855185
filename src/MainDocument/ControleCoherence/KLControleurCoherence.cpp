/*
 * Answers consistency questions by passing groups of rules, in a fixed order, to the rule base
 * taken at construction. The public questions all go through holds(), which loads one subject per
 * question and gathers the findings in the checker. The installed rule base is shared by the
 * process and guarded by a mutex.
 */
#include "MainDocument/ControleCoherence/KLControleurCoherence.h"

#include "MainDocument/ControleCoherence/KLCoherenceRuleBase.h"
#include "MainDocument/ControleCoherence/KLCoherenceSubject.h"

#include <mutex>

namespace
{

std::mutex &rulesMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Null means that nothing is installed. The reference is to shared state, so callers hold
// rulesMutex() while they use it.
std::shared_ptr<KLControleurCoherence::Rules> &installedRules()
{
    static std::shared_ptr<KLControleurCoherence::Rules> rules;
    return rules;
}

} // namespace

std::shared_ptr<KLControleurCoherence::Rules> KLControleurCoherence::setRules(std::shared_ptr<Rules> rules)
{
    std::lock_guard<std::mutex> lock(rulesMutex());
    std::shared_ptr<Rules> previous = std::move(installedRules());
    installedRules() = std::move(rules);
    return previous;
}

std::shared_ptr<KLControleurCoherence::Rules> KLControleurCoherence::rules()
{
    {
        // The inner block releases the lock before the program's own rules are fetched.
        std::lock_guard<std::mutex> lock(rulesMutex());
        if (installedRules())
            return installedRules();
    }
    return KLCoherenceRuleBase::shared();
}

// The rule base is fixed here: a later setRules() does not change this checker, and its shared
// pointer keeps the old rules alive until free().
KLControleurCoherence::KLControleurCoherence(qint64 codeIDIndi, MyDocument *document, bool withAllIncoherence)
    : m_codeIDIndi(codeIDIndi)
    , m_document(document)
    , m_withAllIncoherence(withAllIncoherence)
    , m_rules(rules())
{
}

KLControleurCoherence::~KLControleurCoherence()
{
    free();
}

void KLControleurCoherence::free()
{
    m_document = nullptr;
    m_rules.reset();
    m_listeIncoherence.clear();
}

bool KLControleurCoherence::holds(std::initializer_list<Group> groups)
{
    // With nothing to judge the answer is true, which covers an identifier of 0 or less and a
    // checker already freed.
    if (!m_rules || !m_document || m_codeIDIndi <= 0)
        return true;
    // The person, its relatives and events are read once for all the groups.
    KLCoherenceSubject subject(m_codeIDIndi, m_document);
    bool coherent = true;
    for (const Group group : groups) {
        if (!coherent && !m_withAllIncoherence)
            break;
        // groupHolds() stands left of && so that it runs even after a failure; the other way
        // round, a failed first group would suppress the findings of the later ones.
        coherent = m_rules->groupHolds(subject, group, m_withAllIncoherence, m_listeIncoherence) && coherent;
    }
    return coherent;
}

bool KLControleurCoherence::isIndividuPrincipalCoherent()
{
    // This order is also the order of the findings in the list.
    return holds({ Group::Individu, Group::Unions, Group::Enfants, Group::Pere, Group::Mere, Group::Liens });
}

bool KLControleurCoherence::isEnfantsIndividuPrincipalCoherent()
{
    return holds({ Group::Enfants });
}

bool KLControleurCoherence::isUnionIndividuPrincipalCoherentes()
{
    return holds({ Group::Unions });
}

bool KLControleurCoherence::isPereIndividuPrincipalCoherent()
{
    return holds({ Group::Pere });
}

bool KLControleurCoherence::isMereIndividuPrincipalCoherente()
{
    return holds({ Group::Mere });
}

bool KLControleurCoherence::isLiensIndividuPrincipalCoherent()
{
    return holds({ Group::Liens });
}
