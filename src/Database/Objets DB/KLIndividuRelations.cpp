// A person's relatives: parents, unions and spouses, children, siblings,
// grandparent roles, descent and ancestors. Each call reads the family file
// afresh, but for the ordered unions, children and siblings, which a
// reader's memo keeps while it lives.
#include "Database/Objets DB/KLIndividu.h"

#include "Database/Objets DB/KLCoupleUnionConjoint.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLArrayCat.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace
{

// A parent code of zero or below stands for no recorded parent, so it gives an empty optional
// rather than a person built on an invalid identifier. Only the code and the document are tested
// here; whether the row exists is not looked up.
std::optional<KLIndividu> loadedPerson(qint64 codeID, MyDocument *document)
{
    if (codeID <= 0 || !document)
        return std::nullopt;
    return KLIndividu(codeID, document);
}

// The list rearranged by the stored sequence; the flag tells whether the
// sequence holds any of it.
QList<qint64> inStoredOrder(const QList<qint64> &ids, const QList<qint64> &sequence, bool *userOrder)
{
    if (userOrder)
        *userOrder = !sequence.isEmpty();
    return KLArrayCat::arrayWithArrayOrder(ids, sequence);
}

} // namespace

std::optional<KLIndividu> KLIndividu::pere() const
{
    return loadedPerson(m_codePere, mainDocument());
}

std::optional<KLIndividu> KLIndividu::mere() const
{
    return loadedPerson(m_codeMere, mainDocument());
}

// The flag is kept in the memo beside the identifiers, so a call answered from the memo reports
// the same userOrder as the call that ran the queries. Both this method and idEnfants work this
// way.
QList<qint64> KLIndividu::idUnions(bool *userOrder)
{
    // Reset before the early return, so the caller gets a defined value even without a document.
    if (userOrder)
        *userOrder = false;
    MyDocument *document = mainDocument();
    if (!document)
        return {};
    const KLNameTextMemo::KeptIds ordered
        = KLNameTextMemo::lookedUp(KLNameTextMemo::Lookup::OrderedUnions, document, codeID(), 0, [&] {
              const QList<qint64> ids = KLRequeteIndividus(document).unionsIdForIndividu(codeID(), m_sexe);
              KLNameTextMemo::KeptIds kept;
              kept.ids = inStoredOrder(ids, KLRequeteUnions(document).loadOrdreUnions(ids), &kept.userOrder);
              return kept;
          });
    if (userOrder)
        *userOrder = ordered.userOrder;
    // A union found contradicts m_sansAlliance, so the flag is cleared on this object in memory;
    // this is why the method is not const. An empty list leaves the flag as it was.
    if (!ordered.ids.isEmpty())
        m_sansAlliance = false;
    return ordered.ids;
}

QList<KLUnion> KLIndividu::unions(bool *userOrder)
{
    return klLoadedRecords<KLUnion>(idUnions(userOrder), mainDocument());
}

// Counts the records that unions() hands back, not the identifiers, so the figure agrees with the
// list a caller would walk. hasUnions therefore loads the records too.
qint64 KLIndividu::nombreUnions()
{
    return unions().size();
}

bool KLIndividu::hasUnions()
{
    return nombreUnions() > 0;
}

// One entry for each union, in union order and without removing duplicates: two unions with the
// same spouse give that spouse twice.
QList<qint64> KLIndividu::conjoints()
{
    QList<qint64> result;
    for (const KLUnion &u : unions())
        result << u.conjointIdForIndiId(codeID());
    return result;
}

std::optional<KLIndividu> KLIndividu::premierConjoint()
{
    const QList<qint64> spouses = conjoints();
    if (spouses.isEmpty())
        return std::nullopt;
    return KLIndividu(spouses.first(), mainDocument());
}

// The pairs follow the order of unions(), and userOrder is passed through from idUnions.
QList<KLCoupleUnionConjoint> KLIndividu::couplesUnionConjoint(bool *userOrder)
{
    QList<KLCoupleUnionConjoint> result;
    for (const KLUnion &u : unions(userOrder))
        result << KLCoupleUnionConjoint(u, KLIndividu(u.conjointIdForIndiId(codeID()), mainDocument()));
    return result;
}

std::optional<KLUnion> KLIndividu::unionMonoparentale() const
{
    MyDocument *document = mainDocument();
    if (!document || codeID() <= 0)
        return std::nullopt;
    const qint64 id = KLRequeteUnions(document).unionMonoparentaleIDForIndividuID(codeID());
    if (id <= 0)
        return std::nullopt;
    return KLUnion(id, document);
}

QList<qint64> KLIndividu::idEnfants(bool *userOrder)
{
    if (userOrder)
        *userOrder = false;
    MyDocument *document = mainDocument();
    if (!document)
        return {};
    const KLNameTextMemo::KeptIds ordered
        = KLNameTextMemo::lookedUp(KLNameTextMemo::Lookup::OrderedChildren, document, codeID(), 0, [&] {
              const QList<qint64> ids = KLRequeteIndividus(document).enfantsIdForIndividu(codeID(), m_sexe);
              KLNameTextMemo::KeptIds kept;
              kept.ids = inStoredOrder(ids, KLRequeteUnions(document).loadOrdreEnfants(ids), &kept.userOrder);
              return kept;
          });
    if (userOrder)
        *userOrder = ordered.userOrder;
    // Same rule as for unions: a child found clears m_sansPosterite, and an empty list changes
    // nothing.
    if (!ordered.ids.isEmpty())
        m_sansPosterite = false;
    return ordered.ids;
}

QList<KLIndividu> KLIndividu::enfants(bool *userOrder)
{
    const QList<qint64> ids = idEnfants(userOrder);
    if (MyDocument *document = mainDocument())
        KLRequeteIndividus(document).keepIndividus(ids);
    return klLoadedRecords<KLIndividu>(ids, mainDocument());
}

qint64 KLIndividu::nombreEnfants()
{
    return enfants().size();
}

bool KLIndividu::hasEnfants()
{
    return nombreEnfants() > 0;
}

namespace
{

// The query receives the person, but the memo entry is filed under the two parent codes, so
// brothers and sisters share one ordered list. The order comes from loadOrdreEnfants, as in
// idEnfants.
QList<qint64> fratrieIds(const KLIndividu &person)
{
    MyDocument *document = person.mainDocument();
    if (!document)
        return {};
    // The group is the same for every child of the parents.
    return KLNameTextMemo::lookedUp(KLNameTextMemo::Lookup::OrderedSiblings, document, person.codePere(),
        person.codeMere(),
        [&] {
            const QList<qint64> ids = KLRequeteIndividus(document).fratrieIdForIndividu(
                person.codeID(), person.codePere(), person.codeMere());
            return KLNameTextMemo::KeptIds { KLArrayCat::arrayWithArrayOrder(
                ids, KLRequeteUnions(document).loadOrdreEnfants(ids)) };
        })
        .ids;
}

} // namespace

QList<KLIndividu> KLIndividu::fratrie() const
{
    return klLoadedRecords<KLIndividu>(fratrieIds(*this), mainDocument());
}

QList<qint64> KLIndividu::idFratrie() const
{
    return fratrieIds(*this);
}

// The rank counts from 1, and 0 means the person is not in the list. With siblings 12, 7, 30,
// person 7 is at index 1 and gets rank 2.
qint64 KLIndividu::placeFratrie() const
{
    const QList<qint64> ids = fratrieIds(*this);
    const qsizetype at = ids.indexOf(codeID());
    return at < 0 ? 0 : at + 1;
}

bool KLIndividu::isPere() const
{
    return mainDocument() && KLRequeteIndividus(mainDocument()).isPere(codeID());
}

bool KLIndividu::isMere() const
{
    return mainDocument() && KLRequeteIndividus(mainDocument()).isMere(codeID());
}

namespace
{

// Whether one of the person's children of the sex has a child.
bool hasChildOfSexWithChildren(QList<KLIndividu> children, qint64 sexe)
{
    // The children are taken by value and walked by mutable reference because hasEnfants is not
    // const. The sex is compared first, which spares the loading of grandchildren for a child of
    // the wrong sex.
    for (KLIndividu &child : children) {
        if (child.sexe() == sexe && child.hasEnfants())
            return true;
    }
    return false;
}

} // namespace

// Paternal means through a son. The four grandparent tests exclude only the opposite sex, so a
// person of undetermined sex whose son has a child is true for both the grandfather and the
// grandmother form.
bool KLIndividu::isGrandPerePaternel()
{
    return m_sexe != kSexeFeminin && hasChildOfSexWithChildren(enfants(), kSexeMasculin);
}

bool KLIndividu::isGrandMerePaternelle()
{
    return m_sexe != kSexeMasculin && hasChildOfSexWithChildren(enfants(), kSexeMasculin);
}

bool KLIndividu::isGrandPereMaternel()
{
    return m_sexe != kSexeFeminin && hasChildOfSexWithChildren(enfants(), kSexeFeminin);
}

bool KLIndividu::isGrandMereMaternelle()
{
    return m_sexe != kSexeMasculin && hasChildOfSexWithChildren(enfants(), kSexeFeminin);
}

// The first eligible child with a Sosa number, or with -1, wins over earlier children without one.
// Eligible children numbered 0, 0, 6 give the third; 0, 0, 0 give the first, through fallback.
std::optional<KLIndividu> KLIndividu::enfantPrincipaldeSexe(qint64 sexe, bool withPetitsEnfants)
{
    // With a sex other than these three no child is considered.
    const bool anySex = sexe == kSexeIndetermine;
    const bool knownSex = sexe == kSexeMasculin || sexe == kSexeFeminin;
    std::optional<KLIndividu> fallback;
    for (KLIndividu &child : enfants()) {
        if (withPetitsEnfants && !child.hasEnfants())
            continue;
        if (!anySex && !(knownSex && child.sexe() == sexe))
            continue;
        const qint64 sosa = child.numSosa();
        if (sosa == -1 || sosa > 0)
            return child;
        if (!fallback)
            fallback = child;
    }
    return fallback;
}

bool KLIndividu::estDescendantDe(qint64 ancetreID) const
{
    // A person counts as their own descendant, and this answer needs no read of the file.
    if (codeID() == ancetreID)
        return true;
    // Nobody descends from an unknown person.
    if (ancetreID <= 0 || !mainDocument())
        return false;
    KLRequeteIndividus requete(mainDocument());
    // Depth first, fathers' lines before mothers'; each person is examined
    // once, so the walk ends on any data, looped or not.
    QSet<qint64> visited;
    QList<qint64> pending { codeID() };
    while (!pending.isEmpty()) {
        const qint64 person = pending.takeLast();
        if (person <= 0 || visited.contains(person))
            continue;
        visited.insert(person);
        const auto parents = requete.parentsForIndividu(person);
        if (!parents)
            continue;
        if (parents->pere == ancetreID || parents->mere == ancetreID)
            return true;
        // takeLast removes the entry added last, so the mother goes in first for the father to be
        // examined first. A missing parent may be added as well, since codes of zero or below are
        // dropped when taken out.
        pending << parents->mere << parents->pere;
    }
    return false;
}

// Fills the list by Sosa position: number n sits at index n-1, its father at 2n-1, its mother at
// 2n, and 0 marks an unknown ancestor. Entries are appended, so a start at generation 1 needs an
// empty list, and a later start needs the earlier generations and its own already there. Each pass
// adds the parents of its generation: from 1 with a maximum of 2, the list ends with 7 entries,
// grandparents included.
void KLIndividu::calcAncetres(QList<qint64> &ancetres, qint64 generation, qint64 maxGenerations) const
{
    if (generation < 1)
        return;
    // Each generation doubles the entries, so the caller's maximum is capped.
    const qint64 last = std::min(maxGenerations, kMaxGenerationsAncetres);
    MyDocument *document = mainDocument();
    // Each person's parents are read once, however often the person comes
    // back in the tree (shared ancestors, or a loop in a damaged file).
    QHash<qint64, KLRequeteIndividus::Parents> known;
    auto parentsOf = [&](qint64 person) {
        const auto found = known.constFind(person);
        if (found != known.constEnd())
            return *found;
        KLRequeteIndividus::Parents parents;
        if (document) {
            if (const auto read = KLRequeteIndividus(document).parentsForIndividu(person))
                parents = *read;
        }
        // A failed read is remembered too, with default parents, and is not tried again during
        // this call.
        known.insert(person, parents);
        return parents;
    };
    for (qint64 g = generation; g <= last; ++g) {
        // For g = 3 the size is 4, and mid(3, 4) takes indexes 3 to 6, which are numbers 4 to 7.
        const qsizetype size = qsizetype(1) << (g - 1);
        QList<qint64> members;
        if (g == 1) {
            ancetres.append(codeID());
            members << codeID();
        } else {
            // The generation's entries, as far as the list holds them.
            members = ancetres.mid(size - 1, size);
        }
        bool anyParent = false;
        for (const qint64 member : std::as_const(members)) {
            // An unknown ancestor still yields two zeros; without them every later entry would
            // shift and the positions would no longer give the kinship.
            if (member == 0) {
                ancetres << 0 << 0;
                continue;
            }
            const KLRequeteIndividus::Parents parents = parentsOf(member);
            // Negative codes become 0, the one value the next pass recognises as an empty place.
            ancetres << std::max<qint64>(parents.pere, 0) << std::max<qint64>(parents.mere, 0);
            anyParent = anyParent || parents.pere > 0 || parents.mere > 0;
        }
        // The test comes after the zeros are written, so a person without parents leaves three
        // entries: their own code, 0 and 0.
        if (!anyParent)
            return;
    }
}
