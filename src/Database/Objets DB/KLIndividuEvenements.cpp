// The chronological order of a person's events: dated events by date, moved
// where approximate dates allow it around births, baptisms, deaths and
// burials, then the undated events placed by their type.
#include "Database/Objets DB/KLIndividu.h"

#include "Database/Requetes/KLRequeteEvenements.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"

#include <QHash>

#include <array>

namespace
{

constexpr qint64 naissance = KLEvenement::kNaissance;
constexpr qint64 bapteme = KLEvenement::kBapteme;
constexpr qint64 deces = KLEvenement::kDeces;
constexpr qint64 inhumation = KLEvenement::kInhumation;
constexpr qint64 cremation = 35;
constexpr qint64 postMortem = 38;

// The union events in the order of a couple's life: engagement, marriage
// contract, civil marriage, religious marriage, separation, annulment,
// divorce.
constexpr std::array<qint64, 7> unionOrder { 56, 59, 61, 68, 65, 67, 54 };

int unionRank(qint64 type)
{
    for (size_t k = 0; k < unionOrder.size(); ++k) {
        if (unionOrder[k] == type)
            return int(k);
    }
    return -1;
}

bool isNaissanceOrBapteme(qint64 type)
{
    return type == naissance || type == bapteme;
}

bool isAfterDeath(qint64 type)
{
    return type == cremation || type == postMortem;
}

bool isDeathGroup(qint64 type)
{
    return type == deces || type == inhumation || isAfterDeath(type);
}

bool isDated(const KLEvenement &e)
{
    return e.dateTri() > 0;
}

// Whether a's date may lie before (after) b's; yes when either text is empty
// or does not read.
bool canBeBefore(const QString &a, const QString &b)
{
    return KLDate::date().initWithGedcom(a, QString()).canBeBefore(b);
}

bool canBeAfter(const QString &a, const QString &b)
{
    return KLDate::date().initWithGedcom(a, QString()).canBeAfter(b);
}

// The answers of canBeBefore and canBeAfter while one list is ordered: a
// list names the same dates many times, and each pair is read once.
class DateOrderMemo
{
public:
    bool before(const QString &a, const QString &b) { return answer(m_before, a, b, canBeBefore); }
    bool after(const QString &a, const QString &b) { return answer(m_after, a, b, canBeAfter); }

private:
    using Answers = QHash<std::pair<QString, QString>, bool>;
    static bool answer(
        Answers &known, const QString &a, const QString &b, bool (*ask)(const QString &, const QString &))
    {
        const auto key = std::make_pair(a, b);
        if (const auto found = known.constFind(key); found != known.cend())
            return *found;
        return *known.insert(key, ask(a, b));
    }
    Answers m_before;
    Answers m_after;
};

qsizetype positionOf(const QList<const KLEvenement *> &list, qint64 codeID)
{
    for (qsizetype k = 0; k < list.size(); ++k) {
        if (list.at(k)->codeID() == codeID)
            return k;
    }
    return -1;
}

// Moves the event at `from` to the place `to` had before the move (appended
// when that lies past the end of the shortened list).
void moveTo(QList<const KLEvenement *> &w, qsizetype from, qsizetype to)
{
    const KLEvenement *moved = w.takeAt(from);
    if (to >= w.size())
        w.append(moved);
    else
        w.insert(to, moved);
}

qsizetype afterLastOfType(const QList<KLEvenement> &events, qint64 type)
{
    for (qsizetype k = events.size() - 1; k >= 0; --k) {
        if (events.at(k).eventType() == type)
            return k + 1;
    }
    return -1;
}

qsizetype atFirstOfType(const QList<KLEvenement> &events, qint64 type)
{
    for (qsizetype k = 0; k < events.size(); ++k) {
        if (events.at(k).eventType() == type)
            return k;
    }
    return -1;
}

// Whether c is a candidate for placing e (a birth, baptism, death, burial or
// after-death event) among the others.
bool isCandidateFor(const KLEvenement &e, const KLEvenement &c)
{
    if (c.codeID() == e.codeID())
        return false;
    switch (e.eventType()) {
    case naissance:
        return isNaissanceOrBapteme(c.eventType());
    case bapteme:
        // A baptism never moves before a birth.
        return c.eventType() == bapteme;
    case deces:
        return c.eventType() != inhumation && !isAfterDeath(c.eventType());
    case inhumation:
        return !isAfterDeath(c.eventType());
    default:
        return true;
    }
}

} // namespace

void KLIndividu::triDatesApproximatives(QList<KLEvenement> &dated)
{
    // The events are moved about as pointers into the list as it came: an
    // event is a large record, slow to move in a list.
    const QList<KLEvenement> l = dated;
    DateOrderMemo memo;
    QList<const KLEvenement *> w;
    w.reserve(l.size());
    for (const KLEvenement &e : l)
        w << &e;

    // Births, baptisms, deaths, burials and after-death events first; the
    // others are placed afterwards.
    QList<const KLEvenement *> others;
    for (qsizetype p = 0; p < l.size(); ++p) {
        const KLEvenement &e = l.at(p);
        const qint64 type = e.eventType();
        qsizetype target = -1;
        if (isNaissanceOrBapteme(type)) {
            // Just before the first earlier birth or baptism it may precede.
            for (qsizetype j = 0; j < w.size() && j < p; ++j) {
                const KLEvenement &c = *w.at(j);
                if (isCandidateFor(e, c) && memo.before(e.dateGed(), c.dateGed())) {
                    target = j;
                    break;
                }
            }
        } else if (isDeathGroup(type)) {
            // Just after the last later event it may follow.
            const QString date = KLDate::dateTextWithoutComment(e.dateGed());
            for (qsizetype j = w.size() - 1; j > p; --j) {
                const KLEvenement &c = *w.at(j);
                if (isCandidateFor(e, c) && memo.after(date, KLDate::dateTextWithoutComment(c.dateGed()))) {
                    target = j;
                    break;
                }
            }
        } else {
            others << &e;
            continue;
        }
        if (target >= 0)
            moveTo(w, positionOf(w, e.codeID()), target);
    }

    const qsizetype n = w.size();
    for (const KLEvenement *other : std::as_const(others)) {
        const KLEvenement &e = *other;
        const qsizetype q = positionOf(w, e.codeID());
        // Before the first event dated later, unless that is a birth or a
        // baptism that may come before it.
        bool moved = false;
        for (qsizetype j = 0; j < q; ++j) {
            const KLEvenement &c = *w.at(j);
            if (c.dateTri() <= e.dateTri())
                continue;
            if (isNaissanceOrBapteme(c.eventType()) && memo.before(c.dateGed(), e.dateGed()))
                continue;
            moveTo(w, q, j);
            moved = true;
            break;
        }
        if (moved)
            continue;

        // After the last birth or baptism when it lies behind it and that
        // birth may come before it.
        qsizetype b = -1;
        for (qsizetype k = n - 1; k >= 0; --k) {
            if (isNaissanceOrBapteme(w.at(k)->eventType())) {
                b = k;
                break;
            }
        }
        if (b >= 0 && q < b) {
            std::optional<QString> d;
            for (qsizetype k = b; k >= 0; --k) {
                if (isNaissanceOrBapteme(w.at(k)->eventType()) && !w.at(k)->dateGed().isEmpty()) {
                    d = w.at(k)->dateGed();
                    break;
                }
            }
            if (!d || memo.before(*d, e.dateGed()))
                moveTo(w, positionOf(w, e.codeID()), b);
        }

        // Before the first death, burial or after-death event when it lies
        // after it and that event is not dated earlier.
        qsizetype f = -1;
        for (qsizetype k = 0; k < w.size(); ++k) {
            if (isDeathGroup(w.at(k)->eventType())) {
                f = k;
                break;
            }
        }
        if (f >= 0 && q > f && w.at(f)->dateTri() >= e.dateTri())
            moveTo(w, positionOf(w, e.codeID()), f);
    }
    QList<KLEvenement> ordered;
    ordered.reserve(w.size());
    for (const KLEvenement *e : std::as_const(w))
        ordered << *e;
    dated = std::move(ordered);
}

qsizetype KLIndividu::indexOfUndatedIndiEventOfType(qint64 type, const QList<KLEvenement> &events)
{
    switch (type) {
    case naissance:
        return std::max<qsizetype>(afterLastOfType(events, naissance), 0);
    case bapteme: {
        const qsizetype after = afterLastOfType(events, bapteme);
        return after >= 0 ? after : std::max<qsizetype>(afterLastOfType(events, naissance), 0);
    }
    case deces:
        return indexOfUndatedMinorIndiEvents(events);
    case inhumation: {
        const qsizetype at = atFirstOfType(events, inhumation);
        return at >= 0 ? at : events.size();
    }
    default:
        return 0;
    }
}

qsizetype KLIndividu::indexOfUndatedMinorIndiEvents(const QList<KLEvenement> &events)
{
    qsizetype at = atFirstOfType(events, deces);
    if (at < 0)
        at = atFirstOfType(events, inhumation);
    return at >= 0 ? at : events.size();
}

qsizetype KLIndividu::indexOfUndatedUnionEventOfType(
    qint64 type, const QList<KLEvenement> &events, qint64 proprietaire)
{
    const int rank = unionRank(type);
    if (rank < 0)
        return indexOfUndatedMinorIndiEvents(events);
    qsizetype afterSame = -1;
    qsizetype beforeLater = -1;
    for (qsizetype k = 0; k < events.size(); ++k) {
        const KLEvenement &e = events.at(k);
        if (e.codeProprietaire() != proprietaire)
            continue;
        if (e.eventType() == type)
            afterSame = k + 1;
        else if (beforeLater < 0 && unionRank(e.eventType()) > rank)
            beforeLater = k;
    }
    if (afterSame >= 0)
        return afterSame;
    if (beforeLater >= 0)
        return beforeLater;
    return indexOfUndatedMinorIndiEvents(events);
}

QList<KLEvenement> KLIndividu::orderEvents(const QList<KLEvenement> &events, bool withUnions)
{
    QList<KLEvenement> l;
    QHash<qint64, QList<KLEvenement>> undated;
    QList<KLEvenement> minor;
    QList<KLEvenement> afterDeath;
    for (const KLEvenement &e : events) {
        const qint64 type = e.eventType();
        if (isDated(e))
            l << e;
        else if (type == naissance || type == bapteme || type == deces || type == inhumation)
            undated[type] << e;
        else if (withUnions && isAfterDeath(type))
            afterDeath << e;
        else if (withUnions && unionRank(type) >= 0)
            undated[type] << e;
        else
            minor << e;
    }
    triDatesApproximatives(l);

    // A group that goes in at one place, computed once, ends up in the
    // reverse of its order.
    auto insertGroup = [&l](const QList<KLEvenement> &group, qsizetype index) {
        for (const KLEvenement &e : group)
            l.insert(index, e);
    };
    insertGroup(undated.value(naissance), indexOfUndatedIndiEventOfType(naissance, l));
    insertGroup(undated.value(bapteme), indexOfUndatedIndiEventOfType(bapteme, l));
    insertGroup(minor, indexOfUndatedMinorIndiEvents(l));
    if (withUnions) {
        for (const qint64 type : unionOrder) {
            for (const KLEvenement &e : undated.value(type))
                l.insert(indexOfUndatedUnionEventOfType(type, l, e.codeProprietaire()), e);
        }
    }
    insertGroup(undated.value(deces), indexOfUndatedIndiEventOfType(deces, l));
    insertGroup(undated.value(inhumation), indexOfUndatedIndiEventOfType(inhumation, l));
    l << afterDeath;
    return l;
}

namespace
{

QList<qint64> orderedIds(const QList<qint64> &ids, MyDocument *document, bool withUnions)
{
    QList<qint64> result;
    result.reserve(ids.size());
    // Only the type, date and owner place an event: they are read in one go.
    for (const KLEvenement &e :
        KLIndividu::orderEvents(KLRequeteEvenements(document).evenementsForOrdering(ids), withUnions))
        result << e.codeID();
    return result;
}

} // namespace

QList<qint64> KLIndividu::orderedEventsIndiUnions(bool indiOnly) const
{
    MyDocument *document = mainDocument();
    if (!document || codeID() < 1)
        return {};
    return orderedIds(
        KLRequeteEvenements(document).evenementsIndiUnionsForIndividuID(codeID(), indiOnly), document, true);
}

QList<qint64> KLIndividu::orderedEvents(int typeEvenements) const
{
    MyDocument *document = mainDocument();
    // A person not saved yet owns no event (owner 0 would be the orphans).
    if (!document || codeID() < 1)
        return {};
    return orderedIds(
        KLRequeteEvenements(document).evenementsForProprietaireID(codeID(), typeEvenements), document, false);
}
