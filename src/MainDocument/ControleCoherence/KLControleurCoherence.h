#pragma once

#include <QStringList>
#include <QtGlobal>

#include <memory>

class KLCoherenceSubject;
class MyDocument;

// A consistency checker for one person of a document. Each question judges
// the database as it is at the moment it is asked, so a caller can ask before
// and after a change and compare. With withAllIncoherence every rule runs and
// every finding is kept (the consistency window); without it a question stops
// at the first finding (edits, the toolbar, the search filter).
//
// The findings gather in listeIncoherence, one entry per rule that found
// something, in the order the rules ran; a second question appends to them.
//
// The rules come from the rule base of the process: the program's own
// (KLCoherenceRuleBase), or one installed in its place (setRules, tests).
// One checker serves one thread at a time; checkers on several threads share
// the rules.
class KLControleurCoherence
{
public:
    // The groups of rules, each judged on its own.
    enum class Group { Individu, Unions, Enfants, Pere, Mere, Liens };

    class Rules
    {
    public:
        virtual ~Rules() = default;
        // True when no rule of the group finds a problem for the person of
        // the check; each rule that finds one appends its text to findings.
        // With withAllIncoherence false the group stops at the first one.
        virtual bool groupHolds(
            KLCoherenceSubject &subject, Group group, bool withAllIncoherence, QStringList &findings)
            = 0;
    };

    // Installs a rule base for the whole process; nullptr restores the
    // program's rules. Returns the one it replaces (nullptr for the
    // program's).
    static std::shared_ptr<Rules> setRules(std::shared_ptr<Rules> rules);
    // The rule base in use.
    static std::shared_ptr<Rules> rules();

    KLControleurCoherence(qint64 codeIDIndi, MyDocument *document, bool withAllIncoherence);
    ~KLControleurCoherence();
    KLControleurCoherence(const KLControleurCoherence &) = delete;
    KLControleurCoherence &operator=(const KLControleurCoherence &) = delete;

    // Every group: individual, unions, children, father, mother and links.
    // Without all problems, false at the first group that fails.
    bool isIndividuPrincipalCoherent();
    bool isEnfantsIndividuPrincipalCoherent();
    bool isUnionIndividuPrincipalCoherentes();
    bool isPereIndividuPrincipalCoherent();
    bool isMereIndividuPrincipalCoherente();
    bool isLiensIndividuPrincipalCoherent();

    QStringList listeIncoherence() const { return m_listeIncoherence; }
    void setListeIncoherence(const QStringList &liste) { m_listeIncoherence = liste; }

    // Lets go of the document, the rule base and the findings. The
    // destructor does it too, so a checker that leaves scope early never
    // holds them; after it every question answers true.
    void free();

    qint64 codeIDIndi() const { return m_codeIDIndi; }

private:
    bool holds(std::initializer_list<Group> groups);

    qint64 m_codeIDIndi;
    MyDocument *m_document;
    bool m_withAllIncoherence;
    std::shared_ptr<Rules> m_rules;
    QStringList m_listeIncoherence;
};
