#pragma once

// A scripted rule base for the consistency checker: the groups listed as
// failing fail for their person, every other one holds. Installed for the
// life of the object, then the previous rule base comes back.

#include "MainDocument/ControleCoherence/KLCoherenceSubject.h"
#include "MainDocument/ControleCoherence/KLControleurCoherence.h"

#include <QList>
#include <QSet>

#include <functional>

#include <memory>
#include <mutex>
#include <utility>

class KLCoherenceRulesDouble
{
public:
    using Group = KLControleurCoherence::Group;

    struct Call {
        qint64 codeIDIndi;
        Group group;
    };

    KLCoherenceRulesDouble()
        : m_rules(std::make_shared<Scripted>())
        , m_previous(KLControleurCoherence::setRules(m_rules))
    {
    }
    ~KLCoherenceRulesDouble() { KLControleurCoherence::setRules(std::move(m_previous)); }
    KLCoherenceRulesDouble(const KLCoherenceRulesDouble &) = delete;
    KLCoherenceRulesDouble &operator=(const KLCoherenceRulesDouble &) = delete;

    void setFailing(qint64 codeIDIndi, Group group, bool failing = true)
    {
        std::lock_guard<std::mutex> lock(m_rules->mutex);
        if (failing)
            m_rules->failing.insert(key(codeIDIndi, group));
        else
            m_rules->failing.remove(key(codeIDIndi, group));
    }
    // Every group of the person fails, or none does.
    void setInconsistent(qint64 codeIDIndi, bool inconsistent = true)
    {
        for (Group group :
            { Group::Individu, Group::Unions, Group::Enfants, Group::Pere, Group::Mere, Group::Liens })
            setFailing(codeIDIndi, group, inconsistent);
    }
    // Judges every group by the function instead (true: the group holds),
    // for rules that read the family file as it stands when asked.
    using Judge = std::function<bool(MyDocument *document, qint64 codeIDIndi, Group group)>;
    void setJudge(Judge judge)
    {
        std::lock_guard<std::mutex> lock(m_rules->mutex);
        m_rules->judge = std::move(judge);
    }
    QList<Call> calls() const
    {
        std::lock_guard<std::mutex> lock(m_rules->mutex);
        return m_rules->calls;
    }

private:
    static qint64 key(qint64 codeIDIndi, Group group) { return codeIDIndi * 8 + static_cast<int>(group); }

    struct Scripted : KLControleurCoherence::Rules {
        bool groupHolds(KLCoherenceSubject &subject, Group group, bool, QStringList &) override
        {
            std::lock_guard<std::mutex> lock(mutex);
            calls.append({ subject.codeIDIndi(), group });
            if (judge)
                return judge(subject.document(), subject.codeIDIndi(), group);
            return !failing.contains(key(subject.codeIDIndi(), group));
        }
        mutable std::mutex mutex;
        QSet<qint64> failing;
        Judge judge;
        QList<Call> calls;
    };

    std::shared_ptr<Scripted> m_rules;
    std::shared_ptr<KLControleurCoherence::Rules> m_previous;
};
