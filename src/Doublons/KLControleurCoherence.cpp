/*
 * Answers consistency questions about one person by passing them to a process-wide rule base. Each
 * checker takes its own shared pointer to that base when it is built, so a later setRules affects
 * only checkers built afterwards. The public questions all go through holds, which settles the
 * cases where nothing can be judged.
 */
#include "KLControleurCoherence.h"

#include <mutex>

namespace
{

std::mutex &rulesMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Gives out a reference to the shared slot itself, so callers keep rulesMutex locked while they
// use it.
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
    // The old base leaves with the return value, so if this was its last owner, its destructor
    // runs after the mutex is released.
    return previous;
}

std::shared_ptr<KLControleurCoherence::Rules> KLControleurCoherence::rules()
{
    std::lock_guard<std::mutex> lock(rulesMutex());
    return installedRules();
}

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
}

bool KLControleurCoherence::holds(Group group)
{
    // An id of 0 or below counts as coherent without reaching the rules.
    if (!m_rules || !m_document || m_codeIDIndi <= 0)
        return true;
    return m_rules->groupHolds(m_document, m_codeIDIndi, group, m_withAllIncoherence);
}

bool KLControleurCoherence::isIndividuPrincipalCoherent()
{
    for (Group group :
        { Group::Individu, Group::Unions, Group::Enfants, Group::Pere, Group::Mere, Group::Liens }) {
        if (!holds(group))
            return false;
    }
    return true;
}

bool KLControleurCoherence::isEnfantsIndividuPrincipalCoherent()
{
    return holds(Group::Enfants);
}

bool KLControleurCoherence::isUnionIndividuPrincipalCoherentes()
{
    return holds(Group::Unions);
}

bool KLControleurCoherence::isPereIndividuPrincipalCoherent()
{
    return holds(Group::Pere);
}

bool KLControleurCoherence::isMereIndividuPrincipalCoherente()
{
    return holds(Group::Mere);
}
