// The display order of a union's events on a table of dated, approximate,
// ranged and undated events; the main marriage event and the end of the
// union.
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

namespace
{

// One event: identifier, type and GEDCOM date ("" undated); its sort value is
// the date engine's.
struct Ev {
    qint64 id;
    qint64 type;
    const char *date;
};

// Gives the tests one union, 500, whose spouses are both 0, so its events are what varies. A test
// swaps them through events() and reads the result back through a KLUnion.
class KLUnionEventsTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // A failed ASSERT returns from SetUp, and GoogleTest then skips the test body, so no test
        // runs without a document.
        ASSERT_TRUE(createFamilyDocument());
        seed(QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (500, 0, 0);"));
    }
    MyDocument &doc() { return familyDocument(); }
    void events(const QList<Ev> &list)
    {
        // Clears the previous case's rows first, so the next list can use the identifiers 1, 2, 3
        // again.
        seed(QStringLiteral("DELETE FROM Evenements;"));
        for (const Ev &e : list) {
            const QString date = QString::fromLatin1(e.date);
            // An undated event gets the sort value 0.0. The GEDCOM text is stored beside the
            // number, which lets the cases tell a bare year, a range and an exact day apart.
            const double tri = date.isEmpty() ? 0.0 : KLDate::sdnFromGedcom(date, QString());
            familyConnection()->executeUpdate(
                QStringLiteral(
                    "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateTri, DateGed) "
                    "VALUES (?, 500, ?, ?, ?)"),
                { QVariant::fromValue(e.id), QVariant::fromValue(e.type), tri, date });
        }
    }
    // A new KLUnion is built per call, so nothing an earlier object held can reach the result.
    QList<qint64> ordered(int kind = KLUnion::kTousEvenements)
    {
        return KLUnion(500, &doc()).orderedEvents(kind);
    }
};

TEST_F(KLUnionEventsTest, DisplayOrderOfDatedApproximateRangedAndUndatedEvents)
{
    // The case names give the meaning of the main types: 56 is an engagement, 61 a civil and 68 a
    // religious marriage, 54 a divorce, 65 a separation, 67 an annulment.
    const struct {
        const char *name;
        QList<Ev> events;
        // Identifiers in display order. Take a religious marriage of "1850" (1) and a civil one of
        // "12 MAR 1850" (2): the bare year leaves room for a later day, so the civil one moves
        // ahead and the list is 2, 1. With "1849" for the religious one there is no such room, and
        // the list stays 1, 2.
        QList<qint64> expected;
    } cases[] = {
        { "an undated marriage after a dated engagement", { { 1, 61, "" }, { 2, 56, "2 MAY 1850" } },
            { 2, 1 } },
        { "an undated religious marriage just after the last civil one",
            { { 1, 61, "1850" }, { 2, 61, "1852" }, { 3, 57, "1851" }, { 4, 68, "" }, { 5, 54, "1890" } },
            { 1, 3, 2, 4, 5 } },
        { "two undated divorces last, in the reverse of the file's order",
            { { 1, 54, "" }, { 2, 54, "" }, { 3, 61, "1850" }, { 4, 57, "1860" } }, { 3, 4, 2, 1 } },
        { "an undated minor event just before a dated divorce",
            { { 1, 57, "" }, { 2, 54, "1890" }, { 3, 61, "1850" } }, { 3, 1, 2 } },
        { "an undated minor event last without end events", { { 1, 57, "" }, { 2, 61, "1850" } }, { 2, 1 } },
        { "an undated separation after the dated one, before the annulment",
            { { 1, 65, "" }, { 2, 65, "1880" }, { 3, 67, "1890" } }, { 2, 1, 3 } },
        { "a civil marriage of a known day moved before a religious one of the same year",
            { { 1, 68, "1850" }, { 2, 61, "12 MAR 1850" } }, { 2, 1 } },
        { "a divorce of a known year moved after an annulment of that year",
            { { 1, 54, "1900" }, { 2, 67, "5 MAY 1900" } }, { 2, 1 } },
        { "a ranged civil marriage that may come first goes before the religious one",
            { { 1, 68, "5 JUN 1850" }, { 2, 61, "BET 1850 AND 1851" } }, { 2, 1 } },
        { "a ranged civil marriage certainly after the religious one keeps its place",
            { { 1, 68, "1849" }, { 2, 61, "BET 1850 AND 1851" } }, { 1, 2 } },
        { "an approximate engagement stays before a later dated marriage",
            { { 1, 56, "ABT 1849" }, { 2, 61, "3 JUN 1850" } }, { 1, 2 } },
        { "a civil marriage dated certainly after the religious one keeps its place",
            { { 1, 68, "1849" }, { 2, 61, "12 MAR 1850" } }, { 1, 2 } },
        { "the undated beginning chain in its logical order",
            { { 1, 68, "" }, { 2, 61, "" }, { 3, 69, "" }, { 4, 58, "" }, { 5, 56, "" }, { 6, 59, "" } },
            { 5, 4, 3, 2, 1, 6 } },
        { "the undated end chain after everything",
            { { 1, 54, "" }, { 2, 67, "" }, { 3, 65, "" }, { 4, 57, "" }, { 5, 61, "1850" } },
            { 5, 4, 3, 2, 1 } },
        { "events of other types between dated ones by date",
            { { 1, 62, "1860" }, { 2, 61, "1850" }, { 3, 66, "1855" } }, { 2, 3, 1 } },
        { "no events", {}, {} },
    };
    for (const auto &c : cases) {
        // Names the case in a failure message, since the EXPECT below lets the loop go on after
        // one.
        SCOPED_TRACE(c.name);
        events(c.events);
        EXPECT_EQ(ordered(), c.expected);
    }
}

TEST_F(KLUnionEventsTest, KindsMainEventAndEndOfTheUnion)
{
    // The events split into two kinds: 61, 59 and 68 are major, while 57, 54 and 62 are minor. The
    // divorce is thus listed as minor although it ends the union.
    events({ { 1, 61, "" }, { 2, 59, "1849" }, { 3, 57, "" }, { 4, 54, "" }, { 5, 68, "1851" },
        { 6, 62, "1860" } });
    // An undated civil marriage without any earlier link of the chain goes
    // first.
    EXPECT_EQ(ordered(KLUnion::kEvenementsMajeurs), (QList<qint64> { 1, 2, 5 }));
    KLUnion u(500, &doc());
    EXPECT_EQ(u.evenementsMajeursID(), (QList<qint64> { 1, 2, 5 }));
    EXPECT_EQ(u.evenementsMineursID(), (QList<qint64> { 6, 3, 4 })) << "the file's order: undated last";
    // The main event is not the head of the display order: event 1 stands first among the major
    // ones, yet 5 is chosen because having a date outweighs being civil.
    EXPECT_EQ(u.mainEventMariageCodeID(), 5) << "a dated religious marriage before an undated civil one";
    // The two end lookups differ: eventFinUnionID() accepts an undated end when there is no other,
    // while firstEventEndOfUnionID() wants a date and answers 0 without one.
    EXPECT_EQ(u.eventFinUnionID(), 4) << "the only end event, undated";
    EXPECT_EQ(u.firstEventEndOfUnionID(), 0) << "never an undated one";
    EXPECT_FALSE(u.firstEventEndOfUnion().has_value());
    // Stops the test before the next line would dereference an empty optional.
    ASSERT_TRUE(u.eventFinUnion().has_value());
    EXPECT_EQ(u.eventFinUnion()->eventType(), 54);
    EXPECT_EQ(u.mainEventMariage().eventType(), 68);
    ASSERT_EQ(u.evenementsMajeurs().size(), 3);
    EXPECT_EQ(u.evenementsMajeurs().first().codeID(), 1);
    EXPECT_EQ(u.evenementsMineurs().last().codeID(), 4);

    events({ { 1, 61, "" }, { 2, 59, "1849" } });
    EXPECT_EQ(KLUnion(500, &doc()).mainEventMariageCodeID(), 2)
        << "a dated contract before an undated marriage";
    // Type 55 in 1880 precedes the separation of 1885, so eventFinUnionID() gives 3, while
    // firstEventEndOfUnionID() passes over 55 and gives 4.
    events({ { 1, 61, "1852" }, { 2, 68, "1850" }, { 3, 55, "1880" }, { 4, 65, "1885" } });
    KLUnion two(500, &doc());
    EXPECT_EQ(two.mainEventMariageCodeID(), 1) << "the civil marriage even when the religious one is earlier";
    EXPECT_GT(two.mainEventMariageTri(), 0.0);
    // The seeds write no main event on the union's row, so this 1 comes from a lookup among the
    // events.
    EXPECT_EQ(two.mainEventMariageID(), 1);
    EXPECT_EQ(two.eventFinUnionID(), 3);
    EXPECT_EQ(two.firstEventEndOfUnionID(), 4) << "a filed divorce does not end the union here";

    // Without events the identifiers and the sort value are 0, and mainEventMariage() still
    // returns an event, with codeID 0, where firstEventEndOfUnion() above returns an empty
    // optional.
    events({});
    KLUnion none(500, &doc());
    EXPECT_EQ(none.mainEventMariageTri(), 0.0);
    EXPECT_EQ(none.mainEventMariageID(), 0);
    EXPECT_EQ(none.eventFinUnionID(), 0);
    EXPECT_EQ(none.mainEventMariage().codeID(), 0) << "an empty event";
    EXPECT_EQ(none.mainEventMariage().eventType(), 0);
}

} // namespace
