#pragma once

#include <QtGlobal>

#include <memory>

class MyDocument;

// A consistency checker for one person of a document. Each question judges
// the database as it is at the moment it is asked, so a caller can ask before
// and after a change and compare.
//
// The rules themselves are supplied by a rule base installed once for the
// process (setRules). Until one is installed every group holds, so a
// consistency watch stays silent and a search for inconsistent persons keeps
// nobody.
class KLControleurCoherence
{
public:
    // The groups of rules, each judged on its own.
    enum class Group { Individu, Unions, Enfants, Pere, Mere, Liens };

    class Rules
    {
    public:
        virtual ~Rules() = default;
        // True when no rule of the group finds a problem for the person.
        // With withAllIncoherence false the rules may stop at the first one.
        virtual bool groupHolds(MyDocument *document, qint64 codeIDIndi, Group group, bool withAllIncoherence)
            = 0;
    };

    // Installs the rule base for the whole process; nullptr restores the
    // default under which every group holds. Returns the one it replaces.
    static std::shared_ptr<Rules> setRules(std::shared_ptr<Rules> rules);
    static std::shared_ptr<Rules> rules();

    KLControleurCoherence(qint64 codeIDIndi, MyDocument *document, bool withAllIncoherence);
    ~KLControleurCoherence();
    KLControleurCoherence(const KLControleurCoherence &) = delete;
    KLControleurCoherence &operator=(const KLControleurCoherence &) = delete;

    // Every group, individual, unions, children, father, mother and links;
    // false at the first one that fails.
    bool isIndividuPrincipalCoherent();
    bool isEnfantsIndividuPrincipalCoherent();
    bool isUnionIndividuPrincipalCoherentes();
    bool isPereIndividuPrincipalCoherent();
    bool isMereIndividuPrincipalCoherente();

    // Lets go of the document and the rule base. The destructor does it too,
    // so a checker that leaves scope early never holds them; after it every
    // question answers true.
    void free();

    qint64 codeIDIndi() const { return m_codeIDIndi; }

private:
    bool holds(Group group);

    qint64 m_codeIDIndi;
    MyDocument *m_document;
    bool m_withAllIncoherence;
    std::shared_ptr<Rules> m_rules;
};
