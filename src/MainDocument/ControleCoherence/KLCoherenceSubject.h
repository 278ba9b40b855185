#pragma once

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Dates/KLDate.h"

#include <QHash>
#include <QList>

#include <map>
#include <optional>

class MyDocument;

// The person of one consistency check, with what the rules read about it.
// Every relative, list of children and list of events is loaded from the
// family file the first time a rule asks for it and then shared by the
// other rules of the same check; nothing outlives the check, so the next
// check sees the file as it is then. Used by one thread at a time.
class KLCoherenceSubject
{
public:
    KLCoherenceSubject(qint64 codeIDIndi, MyDocument *document);
    KLCoherenceSubject(const KLCoherenceSubject &) = delete;
    KLCoherenceSubject &operator=(const KLCoherenceSubject &) = delete;

    qint64 codeIDIndi() const { return m_codeIDIndi; }
    MyDocument *document() const { return m_document; }

    // The person checked.
    KLIndividu &individu();
    // The person of the identifier, loaded once for the check; none for an
    // identifier below 1.
    KLIndividu *personne(qint64 codeID);
    // The father and the mother of the person checked, none when not known.
    KLIndividu *pere();
    KLIndividu *mere();
    // The children of a person, in the stored children order.
    const QList<qint64> &enfantsDe(KLIndividu &personne);
    // Full and half siblings of a person, the person included, in the
    // stored children order; none without parents.
    const QList<qint64> &fratrieDe(KLIndividu &personne);
    // Every event owned by a person or a union (dated ones first, by their
    // sort value), loaded once each.
    const QList<KLEvenement> &evenementsDe(qint64 codeIDProprietaire);

    // One union of the person checked in which both partners are known.
    struct Union {
        KLUnion record;
        qint64 conjointID = 0;
        // The union's main event: one of its events, none when it has none.
        const KLEvenement *mainEvent = nullptr;
    };
    // The unions in the stored union order, else dated ones first.
    const QList<Union> &unions();

    // A person's role in an event (witness, godparent and the like), with
    // the event it stands on.
    struct Role {
        KLLienIndividu lien;
        KLEvenement evenement;
    };
    // The roles the person checked holds, in the order of their links.
    const QList<Role> &rolesTenus();
    // The roles on the events of a person or a union, in the order of their
    // links; each event is the owner's, as evenementsDe has it.
    const QList<Role> &rolesSurEvenementsDe(qint64 codeIDProprietaire);

    // The date of a person's main birth or main death event when it is
    // usable: it parses and is not empty. None otherwise, and for no person.
    static std::optional<KLDate> dateNaissance(KLIndividu *personne);
    static std::optional<KLDate> dateDeces(KLIndividu *personne);
    static std::optional<KLDate> usableDate(const std::optional<KLEvenement> &event);
    static std::optional<KLDate> usableDate(const KLEvenement &event);

private:
    qint64 m_codeIDIndi;
    MyDocument *m_document;
    std::map<qint64, KLIndividu> m_personnes;
    QHash<qint64, QList<qint64>> m_enfants;
    QHash<qint64, QList<qint64>> m_fratries;
    std::optional<QList<Union>> m_unions;
    std::map<qint64, QList<KLEvenement>> m_evenements;
    std::optional<QList<Role>> m_rolesTenus;
    std::map<qint64, QList<Role>> m_rolesSur;
    std::optional<KLIndividu> m_sansFiche;
};
