// The chronologies of the printed cards: a person's or a couple's events with,
// on request, the events of their relatives that fall within their lives.
#include "Database/Requetes/KLRequeteEvenements.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Outils/Categories/KLArrayCat.h"

#include <algorithm>

namespace
{

using KLRecordAccess::id;

// The rows of a part of a chronology: identifier, undated flag, sort value.
const QString eventRow = QStringLiteral("SELECT CodeID, (DateTri = 0.0) AS hasDate, DateTri FROM Evenements");

// A date window, both ends included.
struct Window {
    double first = 0;
    double last = 0;
};

// The statement of a chronology, part by part, joined by UNION.
struct Chronology {
    QStringList parts;
    QVariantList values;

    void add(const QString &part, const QVariantList &partValues)
    {
        parts << part;
        values << partValues;
    }
    // The main events (births, baptisms, deaths, burials) of the owners
    // within the window.
    void addMainEventsOf(const QList<qint64> &owners, Window w)
    {
        if (owners.isEmpty())
            return;
        add(eventRow
                + QStringLiteral(
                    " WHERE CodeProprietaire IN (SELECT value FROM json_each(?)) AND EventType IN "
                    "(4,8,12,6) AND DateTri >= ? AND DateTri <= ?"),
            { KLRequeteEvenements::boundIdList(owners), w.first, w.last });
    }
    void addEvents(const QList<qint64> &events)
    {
        if (!events.isEmpty())
            add(eventRow + QStringLiteral(" WHERE CodeID IN (SELECT value FROM json_each(?))"),
                { KLRequeteEvenements::boundIdList(events) });
    }
    QList<qint64> run(const std::shared_ptr<KLDatabase> &db) const
    {
        return KLRecordAccess::codeIDs(db,
            parts.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY hasDate, DateTri, CodeID"),
            values);
    }
};

// The main union event of a union within the window: a civil marriage
// before a religious one, before another kind of union, before a contract,
// then the earliest; 0 when none.
qint64 mainUnionEventWithin(const std::shared_ptr<KLDatabase> &db, qint64 unionID, Window w)
{
    return KLRecordAccess::firstCodeID(db,
        QStringLiteral(
            "SELECT CodeID FROM Evenements WHERE CodeProprietaire = ? AND EventType IN (59,61,68,69) "
            "AND DateTri >= ? AND DateTri <= ? ORDER BY (DateTri = 0.0), (EventType != 61), "
            "(EventType != 68), (EventType != 69), DateTri, CodeID LIMIT 1"),
        { id(unionID), w.first, w.last });
}

// The children's main events within the window, and the main event of
// each of their unions.
void addChildren(Chronology &c, const std::shared_ptr<KLDatabase> &db, QList<KLIndividu> children, Window w)
{
    QList<qint64> ids;
    QList<qint64> marriages;
    for (KLIndividu &child : children) {
        ids << child.codeID();
        for (const qint64 unionID : child.idUnions()) {
            if (const qint64 event = mainUnionEventWithin(db, unionID, w))
                marriages << event;
        }
    }
    c.addMainEventsOf(ids, w);
    c.addEvents(marriages);
}

} // namespace

QList<qint64> KLRequeteEvenements::chronologieForIndividu(
    KLIndividu &individu, bool withEvtsMineurs, bool withEvtsCroises)
{
    const auto db = connection();
    const qint64 codeID = individu.codeID();
    if (!db || codeID < 1)
        return {};
    Chronology c;
    c.add(eventRow + QStringLiteral(" WHERE CodeProprietaire = ?")
            + (withEvtsMineurs ? QString() : QStringLiteral(" AND EventType IN (4,8,12,6)")),
        { id(codeID) });
    c.add(
        QStringLiteral("SELECT e.CodeID, (e.DateTri = 0.0), e.DateTri FROM Unions u INNER JOIN Evenements e "
                       "ON u.CodeID = e.CodeProprietaire WHERE (u.Epoux = ? OR u.Epouse = ?)")
            + (withEvtsMineurs ? QString() : QStringLiteral(" AND e.EventType IN (59,61,68,69)")),
        { id(codeID), id(codeID) });
    if (withEvtsCroises) {
        c.add(QStringLiteral("SELECT e.CodeID, (e.DateTri = 0.0), e.DateTri FROM LiensIndividus l INNER JOIN "
                             "Evenements e ON l.XrefOrigine = e.CodeID WHERE l.TypeLienIndividu > 100 AND "
                             "l.XrefDestination = ?"),
            { id(codeID) });
        // The window is read whole: a sort value narrowed to a float would
        // move its ends by minutes.
        KLRequeteIndividus individus(mainDocument());
        const Window w { individus.firstDateTriForIndividuID(codeID),
            individus.lastDateTriForIndividuID(codeID) };
        if (w.first != kNoDateSortValue && w.last != kNoDateSortValue && w.first != w.last) {
            QList<qint64> relatives;
            if (individu.codePere() > 0)
                relatives << individu.codePere();
            if (individu.codeMere() > 0)
                relatives << individu.codeMere();
            relatives << individu.conjoints();
            relatives << individus.fratrieIdForIndividu(codeID, individu.codePere(), individu.codeMere());
            relatives.removeAll(0);
            c.addMainEventsOf(relatives, w);
            addChildren(c, db, individu.enfants(), w);
        }
    }
    return KLArrayCat::arrayWithArrayOrder(c.run(db), individu.orderedEventsIndiUnions(false));
}

QList<qint64> KLRequeteEvenements::chronologieForUnion(
    const KLUnion &union_, bool withEvtsMineurs, bool withEvtsCroises, bool withDecesIndis)
{
    const auto db = connection();
    const qint64 codeID = union_.codeID();
    if (!db || codeID < 1)
        return {};
    Chronology c;
    c.add(eventRow + QStringLiteral(" WHERE CodeProprietaire = ?")
            + (withEvtsMineurs ? QString() : QStringLiteral(" AND EventType IN (59,61,68,69)")),
        { id(codeID) });
    if (withEvtsCroises) {
        // From the earlier of the spouses' first dates to the later of their
        // last ones; a missing spouse counts 0 at both ends.
        KLRequeteIndividus individus(mainDocument());
        auto first
            = [&](qint64 spouse) { return spouse > 0 ? individus.firstDateTriForIndividuID(spouse) : 0.0; };
        auto last
            = [&](qint64 spouse) { return spouse > 0 ? individus.lastDateTriForIndividuID(spouse) : 0.0; };
        const Window w { std::min(first(union_.epouxID()), first(union_.epouseID())),
            std::max(last(union_.epouxID()), last(union_.epouseID())) };
        addChildren(c, db, union_.enfants(), w);
    }
    if (withDecesIndis) {
        // A dated event before an undated one, a death before a burial.
        QList<qint64> deaths;
        for (const qint64 spouse : { union_.epouxID(), union_.epouseID() }) {
            if (spouse < 1)
                continue;
            if (const qint64 death = KLRecordAccess::firstCodeID(db,
                    QStringLiteral(
                        "SELECT CodeID FROM Evenements WHERE CodeProprietaire = ? AND EventType IN "
                        "(12,6) ORDER BY (DateTri = 0.0), EventType DESC, CodeID LIMIT 1"),
                    { id(spouse) }))
                deaths << death;
        }
        c.addEvents(deaths);
    }
    return KLArrayCat::arrayWithArrayOrder(c.run(db), union_.orderedEvents(0));
}
