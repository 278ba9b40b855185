// The order of a union's events, its main events and its end: the part of
// KLUnion that reads the union's events.
#include "Database/Objets DB/KLUnion.h"

#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace
{

// The logical sequence of a couple's life: engagement, banns, other kind of
// union, civil marriage, religious marriage; and separation, annulment,
// divorce at its end.
constexpr std::array<qint64, 5> beginningChain { 56, 58, 69, 61, 68 };
constexpr std::array<qint64, 3> endChain { 65, 67, 54 };

// Gives the place of a type in a chain, or -1 when the type is not part of it; callers use the
// sign of the result as the membership test. In beginningChain, type 61 has rank 3 and type 54 has
// rank -1.
template <size_t N> int rankIn(const std::array<qint64, N> &chain, qint64 type)
{
    for (size_t k = 0; k < N; ++k) {
        if (chain[k] == type)
            return int(k);
    }
    return -1;
}

// The result is an index for insertion, one past the last match, so it may equal the size of the
// list. For the types 58, 61, 58 and the type 58 it is 3. -1 means no such event, since 0 is a
// possible index for beforeFirst.
qint64 afterLast(qint64 type, const QList<KLUnionEventKey> &events)
{
    for (qsizetype k = events.size() - 1; k >= 0; --k) {
        if (events.at(k).eventType == type)
            return k + 1;
    }
    return -1;
}

qint64 beforeFirst(qint64 type, const QList<KLUnionEventKey> &events)
{
    for (qsizetype k = 0; k < events.size(); ++k) {
        if (events.at(k).eventType == type)
            return k;
    }
    return -1;
}

// targetIndex counts in the list once the entry has been taken out. Moving back puts the entry
// just before the one that stood there; moving forward puts it just after, because that one has
// slid down by one. With a, b, c, moving 0 to 2 leaves b, c, then appends a.
void moveTo(QList<KLUnionEventKey> &w, qsizetype from, qsizetype targetIndex)
{
    const KLUnionEventKey moved = w.takeAt(from);
    if (targetIndex >= w.size())
        w.append(moved);
    else
        w.insert(targetIndex, moved);
}

} // namespace

// The recursion walks down the beginning chain to rank 0, which gives index 0, or up the end chain
// to its last rank, which gives the end of the list. For type 61 in a list of types 58, 67,
// neither 61 nor 69 is found, then 58 is found at 0, so the index is 1. A type outside both chains
// gets 0.
qint64 KLUnion::indexOfUndatedEventOfType(qint64 type, const QList<KLUnionEventKey> &events)
{
    // Each type of the beginning chain goes after the last event of its own
    // type, else where the type before it in the chain would go; each type
    // of the end chain before the first of its own type, else where the type
    // after it would go.
    switch (type) {
    case 68:
    case 61:
    case 69:
    case 58:
    case 56: {
        const qint64 after = afterLast(type, events);
        if (after >= 0)
            return after;
        const int rank = rankIn(beginningChain, type);
        return rank == 0 ? 0 : indexOfUndatedEventOfType(beginningChain.at(size_t(rank - 1)), events);
    }
    case 65:
    case 67:
    case 54: {
        const qint64 before = beforeFirst(type, events);
        if (before >= 0)
            return before;
        const int rank = rankIn(endChain, type);
        return rank == int(endChain.size()) - 1
            ? events.size()
            : indexOfUndatedEventOfType(endChain.at(size_t(rank + 1)), events);
    }
    default:
        return 0;
    }
}

qint64 KLUnion::indexOfUndatedMinorEvents(const QList<KLUnionEventKey> &events)
{
    // Minor events borrow the place of a separation: before the first 65, else before the first
    // 67, else before the first 54, else at the end of the list.
    return indexOfUndatedEventOfType(65, events);
}

void KLUnion::triDatesApproximatives(QList<KLUnionEventKey> &dated)
{
    // The loop reads from l, which stays as it came in, while moves are made in w. This keeps e
    // valid through the moves; o refers into w, so the loop must be left right after moveTo.
    const QList<KLUnionEventKey> l = dated;
    QList<KLUnionEventKey> w = dated;
    auto positionIn = [](const QList<KLUnionEventKey> &list, qint64 codeID) {
        for (qsizetype k = 0; k < list.size(); ++k) {
            if (list.at(k).codeID == codeID)
                return k;
        }
        return qsizetype(-1);
    };
    for (qsizetype i = 0; i < l.size(); ++i) {
        const KLUnionEventKey &e = l.at(i);
        if (e.dateTri == 0)
            continue;
        const int beginRank = rankIn(beginningChain, e.eventType);
        const int endRank = rankIn(endChain, e.eventType);
        if (beginRank >= 0) {
            KLDate date;
            date.initWithGedcom(e.dateGed, QString());
            for (qsizetype j = 0; j < w.size(); ++j) {
                const KLUnionEventKey &o = w.at(j);
                const int otherRank = rankIn(beginningChain, o.eventType);
                // Events of an earlier rank in the chain are passed over, as they belong before
                // this one. Events of the same rank or outside the chain remain candidates.
                if (o.codeID == e.codeID || o.dateTri == 0 || (otherRank >= 0 && otherRank < beginRank))
                    continue;
                // The scan runs from the front, so the event goes before the first candidate its
                // date allows. With a divorce at 0 and a marriage at 1 whose date can be before
                // it, the marriage moves to 0. The position in w is looked up by codeID because
                // earlier moves may have shifted it.
                if (j < i && date.canBeBefore(o.dateGed)) {
                    moveTo(w, positionIn(w, e.codeID), j);
                    break;
                }
            }
        } else if (endRank >= 0) {
            KLDate date;
            date.initWithGedcom(KLDate::dateTextWithoutComment(e.dateGed), QString());
            // The mirror case scans from the back and passes over later ranks of the end chain. A
            // divorce at 0 followed by a marriage at 1 is moved to 1, hence after the marriage, if
            // its date can be after it.
            for (qsizetype j = w.size() - 1; j >= 0; --j) {
                const KLUnionEventKey &o = w.at(j);
                const int otherRank = rankIn(endChain, o.eventType);
                if (o.codeID == e.codeID || o.dateTri == 0 || otherRank > endRank)
                    continue;
                if (i < j && date.canBeAfter(KLDate::dateTextWithoutComment(o.dateGed))) {
                    moveTo(w, positionIn(w, e.codeID), j);
                    break;
                }
            }
        }
    }
    dated = w;
}

// Dated events keep the order they came in, are adjusted among themselves, and then serve as the
// frame into which the undated ones are inserted. A dateTri of zero or less counts as undated.
QList<KLUnionEventKey> KLUnion::orderEvents(const QList<KLUnionEventKey> &events)
{
    QList<KLUnionEventKey> l;
    // The undated events, by type, in the file's order.
    constexpr std::array<qint64, 8> grouped { 54, 56, 58, 61, 65, 67, 68, 69 };
    QHash<qint64, QList<KLUnionEventKey>> undated;
    QList<KLUnionEventKey> others;
    for (const KLUnionEventKey &e : events) {
        if (e.dateTri > 0)
            l << e;
        else if (std::find(grouped.begin(), grouped.end(), e.eventType) != grouped.end())
            undated[e.eventType] << e;
        else
            others << e;
    }
    triDatesApproximatives(l);

    // Each group goes in at one index, computed once: a group of several
    // ends up in the reverse of its order.
    auto insertGroup = [&l](const QList<KLUnionEventKey> &group, qint64 index) {
        for (const KLUnionEventKey &e : group)
            l.insert(qsizetype(index), e);
    };
    // The types follow the beginning chain, so each index is computed on a list that already holds
    // the undated events of the earlier steps. With no dated event, an undated 58 goes to 0 and an
    // undated 61 then finds it and goes to 1.
    for (const qint64 type : { 56, 58, 69, 61, 68 }) {
        if (undated.contains(type))
            insertGroup(undated.value(type), indexOfUndatedEventOfType(type, l));
    }
    if (!others.isEmpty())
        insertGroup(others, indexOfUndatedMinorEvents(l));
    // Undated separations go where an annulment would, undated annulments
    // where a divorce would: after every event of their own type.
    if (undated.contains(65))
        insertGroup(undated.value(65), indexOfUndatedEventOfType(67, l));
    // With a lone dated marriage and one undated event of each end type, the separation goes to 1,
    // the annulment to 2 and the divorce to 3.
    if (undated.contains(67))
        insertGroup(undated.value(67), indexOfUndatedEventOfType(54, l));
    if (undated.contains(54))
        insertGroup(undated.value(54), l.size());
    return l;
}

QList<qint64> KLUnion::orderedEvents(int kind) const
{
    if (!mainDocument())
        return {};
    QList<qint64> ids;
    for (const KLUnionEventKey &e :
        orderEvents(KLRequeteUnions(mainDocument()).evenementsForUnion(codeID(), kind)))
        ids << e.codeID;
    return ids;
}

// Unlike orderedEvents, this keeps the order given by the query and does not go through
// orderEvents.
QList<qint64> KLUnion::evenementsMineursID() const
{
    if (!mainDocument())
        return {};
    QList<qint64> ids;
    for (const KLUnionEventKey &e :
        KLRequeteUnions(mainDocument()).evenementsForUnion(codeID(), kEvenementsMineurs))
        ids << e.codeID;
    return ids;
}

qint64 KLUnion::eventFinUnionID() const
{
    if (!mainDocument())
        return 0;
    const qint64 found = KLRequeteUnions(mainDocument()).eventFinForUnionId(codeID());
    // A negative result is brought to 0, so that 0 is the one value for "none" that callers have
    // to test.
    return found > 0 ? found : 0;
}

// Takes the first event of an end type in the query's order that has a positive dateTri. Undated
// ends are ignored, so this may give 0 where eventFinUnionID, which leaves the choice to its own
// query, finds an event.
qint64 KLUnion::firstEventEndOfUnionID() const
{
    if (!mainDocument())
        return 0;
    for (const KLUnionEventKey &e :
        KLRequeteUnions(mainDocument()).evenementsForUnion(codeID(), kTousEvenements)) {
        if ((e.eventType == 67 || e.eventType == 65 || e.eventType == 54) && e.dateTri > 0)
            return e.codeID;
    }
    return 0;
}

namespace
{

QList<KLEvenement> loaded(const QList<qint64> &ids, MyDocument *document)
{
    QList<KLEvenement> events;
    events.reserve(ids.size());
    for (const qint64 id : ids)
        events << KLEvenement(id, document);
    return events;
}

// Turns the 0 that the ID methods return for "none" into an empty optional, so no event object is
// built for it.
std::optional<KLEvenement> loadedOrNone(qint64 id, MyDocument *document)
{
    if (id <= 0 || !document)
        return std::nullopt;
    return KLEvenement(id, document);
}

} // namespace

QList<KLEvenement> KLUnion::evenementsMajeurs() const
{
    return loaded(evenementsMajeursID(), mainDocument());
}

QList<KLEvenement> KLUnion::evenementsMineurs() const
{
    return loaded(evenementsMineursID(), mainDocument());
}

// Without a main marriage the result is a default KLEvenement, not an empty optional; a caller
// that must tell the difference tests codeID(), as strDureeUnion does.
KLEvenement KLUnion::mainEventMariage() const
{
    const qint64 id = mainEventMariageCodeID();
    return id > 0 ? KLEvenement(id, mainDocument()) : KLEvenement();
}

std::optional<KLEvenement> KLUnion::eventFinUnion() const
{
    return loadedOrNone(eventFinUnionID(), mainDocument());
}

std::optional<KLEvenement> KLUnion::firstEventEndOfUnion() const
{
    return loadedOrNone(firstEventEndOfUnionID(), mainDocument());
}

KLResult<void> KLUnion::deleteEvenement(qint64 eventID)
{
    if (!mainDocument())
        return noDocumentError();
    return KLRequeteEvenements(mainDocument()).deleteEvenement(eventID, true);
}
