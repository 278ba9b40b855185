// The chronological order of a person's events on tables of exact,
// approximate, ranged and undated events of the person and of its union.
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

namespace
{

// These identifiers are repeated as literals in the rows seeded by SetUp and must change together
// with them.
constexpr qint64 person = 100;
constexpr qint64 couple = 500;

// One event: identifier, type, GEDCOM date ("" undated) and owner; its sort
// value is the date engine's.
struct Ev {
    // The expected lists name events by this identifier. The owner is the person unless stated;
    // union events give the union's identifier instead.
    qint64 id;
    qint64 type;
    const char *date;
    qint64 owner = person;
};

struct Case {
    const char *name;
    QList<Ev> events;
    QList<qint64> expected;
};

class KLIndividuEvenementsTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // Union 500 joins the tested man and a woman. Union 501 has no spouses, so its events
        // belong to nobody under test and must not appear in the person's list.
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, Sexe) VALUES (100, 1, 109), (101, 1, 102);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (500, 100, 101), (501, 0, 0);"));
    }
    MyDocument &doc() { return familyDocument(); }
    // Empties the table first, so that cases do not mix, then inserts in the order of the list.
    // That order counts: for undated events the expected result depends on it. A failed insertion
    // leaves this helper only, and the caller still goes on to its comparison.
    void events(const QList<Ev> &list)
    {
        seed(QStringLiteral("DELETE FROM Evenements;"));
        for (const Ev &e : list)
            ASSERT_TRUE(klInsertEvent(doc(), e.id, e.owner, e.type, QString::fromLatin1(e.date)));
    }
    // The order is passed as a function, not as a list, so that it is worked out only after this
    // case's events are in the file.
    void check(const Case &c, const std::function<QList<qint64>()> &order)
    {
        events(c.events);
        EXPECT_EQ(order(), c.expected) << c.name;
    }
};

TEST_F(KLIndividuEvenementsTest, DatedEventsAroundBirthsAndDeaths)
{
    // As the case names show, type 4 is a birth, 8 a baptism, 12 a death, 6 a burial, 35 a
    // cremation and 20 an ordinary event. Sorting by date alone puts a bare year before the days
    // of that year, and the moves correct this: a baptism of "1850" precedes a birth of "12 MAR
    // 1850" until the birth is moved ahead, giving 2, 1.
    const Case cases[] = {
        { "exact dates on distinct days in date order",
            { { 1, 4, "1 JAN 1850" }, { 2, 20, "5 MAY 1860" }, { 3, 12, "1 JAN 1900" } }, { 1, 2, 3 } },
        { "a birth of a known day moves before a baptism of that year",
            { { 1, 8, "1850" }, { 2, 4, "12 MAR 1850" } }, { 2, 1 } },
        { "a baptism of a known day never moves before a birth",
            { { 1, 4, "1850" }, { 2, 8, "12 MAR 1850" } }, { 1, 2 } },
        { "a baptism moves before another baptism it may precede",
            { { 1, 8, "1850" }, { 2, 8, "12 MAR 1850" } }, { 2, 1 } },
        { "a death of a known year moves after an event of that year",
            { { 1, 12, "1900" }, { 2, 20, "5 MAY 1900" } }, { 2, 1 } },
        { "a death never moves after a burial", { { 1, 12, "1900" }, { 2, 6, "5 MAY 1900" } }, { 1, 2 } },
        { "a burial of a known year moves after the death of that year",
            { { 1, 6, "1900" }, { 2, 12, "5 MAY 1900" } }, { 2, 1 } },
        { "a death never moves after a cremation", { { 1, 12, "1900" }, { 2, 35, "5 MAY 1900" } }, { 1, 2 } },
        { "an approximate birth moves before a baptism of its year",
            { { 1, 8, "1850" }, { 2, 4, "ABT 1850" } }, { 2, 1 } },
        { "a birth moves before a ranged baptism it may precede",
            { { 1, 8, "BET 1850 AND 1851" }, { 2, 4, "5 JUN 1850" } }, { 2, 1 } },
        { "a birth stays after a ranged baptism it cannot precede",
            { { 1, 8, "BET 1850 AND 1851" }, { 2, 4, "5 JUN 1852" } }, { 1, 2 } },
        { "an event sorted before a birth of its year stays after it",
            { { 1, 8, "1850" }, { 2, 20, "1850" }, { 3, 4, "12 MAR 1850" } }, { 3, 1, 2 } },
        { "an event of a day before the birth moves before it",
            { { 1, 8, "1850" }, { 2, 20, "5 FEB 1850" }, { 3, 4, "12 MAR 1850" } }, { 2, 3, 1 } },
        { "an event of the birth's year goes after the birth", { { 1, 20, "1850" }, { 2, 4, "10 JAN 1850" } },
            { 2, 1 } },
        { "a death of a year moves after an event of its first day",
            { { 1, 4, "1830" }, { 2, 12, "1900" }, { 3, 6, "2 JAN 1900" }, { 4, 20, "1 JAN 1900" } },
            { 1, 4, 2, 3 } },
        { "comments do not hinder the moves of deaths",
            { { 1, 12, "1900 (registre)" }, { 2, 20, "5 MAY 1900" } }, { 2, 1 } },
    };
    // The moves have limits on both sides. In the case with four events the death of "1900" goes
    // after the event of 1 JAN 1900 yet stays before the burial of 2 JAN 1900, giving 1, 4, 2, 3.
    for (const Case &c : cases)
        check(c, [this] { return KLIndividu(person, &doc()).orderedEvents(KLRequeteEvenements::AllEvents); });
}

TEST_F(KLIndividuEvenementsTest, UndatedEventsPlacedByType)
{
    // Undated events are fitted in among the dated ones by type, whatever their place in the file.
    // Each undated birth goes to the very front, so the one read later ends up first: births 1 and
    // 2 come out as 2, 1.
    const Case cases[] = {
        { "two undated births first, in the reverse of the file's order",
            { { 1, 4, "" }, { 2, 4, "" }, { 3, 20, "1850" } }, { 2, 1, 3 } },
        { "an undated baptism just after the undated birth",
            { { 1, 8, "" }, { 2, 4, "" }, { 3, 20, "1850" } }, { 2, 1, 3 } },
        { "an undated baptism after the last dated birth",
            { { 1, 8, "" }, { 2, 20, "1840" }, { 3, 4, "1850" } }, { 2, 3, 1 } },
        { "an undated death last, the undated burial after it",
            { { 1, 6, "" }, { 2, 12, "" }, { 3, 20, "1850" } }, { 3, 2, 1 } },
        { "an undated death before the dated burial", { { 1, 12, "" }, { 2, 6, "1900" }, { 3, 20, "1850" } },
            { 3, 1, 2 } },
        { "an undated minor event before the first death",
            { { 1, 20, "" }, { 2, 12, "1900" }, { 3, 4, "1850" } }, { 3, 1, 2 } },
        { "an undated minor event before the burial without death",
            { { 1, 20, "" }, { 2, 6, "1900" }, { 3, 4, "1850" } }, { 3, 1, 2 } },
        { "an undated minor event last without death or burial", { { 1, 20, "" }, { 3, 4, "1850" } },
            { 3, 1 } },
        { "an undated cremation with the minor events",
            { { 1, 35, "" }, { 2, 12, "1900" }, { 3, 6, "1901" }, { 4, 4, "1850" } }, { 4, 1, 2, 3 } },
    };
    // An undated ordinary event goes before the death, failing that before the burial, failing
    // that last. An undated cremation follows the same path here, not that of the burial.
    for (const Case &c : cases)
        check(c, [this] { return KLIndividu(person, &doc()).orderedEvents(KLRequeteEvenements::AllEvents); });
}

TEST_F(KLIndividuEvenementsTest, EventsOfThePersonAndItsUnions)
{
    // The common base: a birth, a civil marriage owned by the union, and a death. Cases add events
    // numbered from 4, so a 4 in an expected list is the event being placed.
    const QList<Ev> life { { 1, 4, "1830" }, { 2, 61, "1855", couple }, { 3, 12, "1900" } };
    // Type 61 is the civil marriage, 68 the religious one, 56 an engagement and 54 a divorce. The
    // same undated engagement goes just before the marriage when there is one, and otherwise joins
    // the ordinary events before the death. Two undated marriages keep the file's order, unlike
    // undated births.
    const Case cases[] = {
        { "an undated engagement just before the dated civil marriage",
            life + QList<Ev> { { 4, 56, "", couple } }, { 1, 4, 2, 3 } },
        { "an undated divorce without another divorce with the minor events",
            life + QList<Ev> { { 4, 54, "", couple } }, { 1, 2, 4, 3 } },
        { "an undated religious marriage after the civil one", life + QList<Ev> { { 4, 68, "", couple } },
            { 1, 2, 4, 3 } },
        { "two undated marriages keep their order",
            life + QList<Ev> { { 4, 68, "", couple }, { 5, 68, "", couple } }, { 1, 2, 4, 5, 3 } },
        { "an undated engagement of a union without events with the minor events",
            { { 1, 4, "1830" }, { 3, 12, "1900" }, { 4, 56, "", couple } }, { 1, 4, 3 } },
        { "an undated cremation last", life + QList<Ev> { { 4, 35, "" }, { 5, 6, "1901" } },
            { 1, 2, 3, 5, 4 } },
        { "the events of another union are left out", life + QList<Ev> { { 4, 61, "1860", 501 } },
            { 1, 2, 3 } },
    };
    for (const Case &c : cases)
        check(c, [this] { return KLIndividu(person, &doc()).orderedEventsIndiUnions(false); });

    // The same events go through both methods. The marriage 2 is absent from both results, but the
    // undated cremation 4 comes after the death in one and before it in the other; each method has
    // its own rule, so they are not interchangeable.
    events(life + QList<Ev> { { 4, 35, "" } });
    EXPECT_EQ(KLIndividu(person, &doc()).orderedEventsIndiUnions(true), (QList<qint64> { 1, 3, 4 }))
        << "the person's own events only";
    EXPECT_EQ(
        KLIndividu(person, &doc()).orderedEvents(KLRequeteEvenements::AllEvents), (QList<qint64> { 1, 4, 3 }))
        << "an undated cremation before the death among the own events";
    // The two filters split the person's own events without overlap: birth and death on one side,
    // the cremation on the other.
    EXPECT_EQ(KLIndividu(person, &doc()).orderedEvents(KLRequeteEvenements::MajorIndividualEvents),
        (QList<qint64> { 1, 3 }));
    EXPECT_EQ(KLIndividu(person, &doc()).orderedEvents(KLRequeteEvenements::MinorIndividualEvents),
        (QList<qint64> { 4 }));
}

TEST_F(KLIndividuEvenementsTest, APersonWithoutEventsOrIdentifier)
{
    // The event's owner is 0, so it belongs to nobody. Person 100 must not receive it, and neither
    // must an object made without an identifier, for which a plain search by owner could match it.
    events({ { 1, 20, "1850", 0 } });
    EXPECT_TRUE(KLIndividu(person, &doc()).orderedEventsIndiUnions(false).isEmpty());
    EXPECT_TRUE(KLIndividu(&doc()).orderedEventsIndiUnions(false).isEmpty());
    EXPECT_TRUE(KLIndividu(&doc()).orderedEvents(KLRequeteEvenements::AllEvents).isEmpty())
        << "a person not saved is not the owner of orphan events";
}

} // namespace
