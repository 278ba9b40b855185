// A person's main birth and death: which events the file chooses, when a
// read may write (only to repair a stale pointer, on the document's thread,
// outside a save), what a save stores; major and minor events, the first
// event of a type, events after the year of death, and a calculated birth
// from an age written on a record.
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QThread>

namespace
{

// Checks how a person's main birth and death are chosen among the event rows, kept as pointers and
// sort values in the person's row, and repaired or saved. reseed replaces the persons and events,
// a new KLIndividu loads the row, a getter settles the event, and row reads the columns back to
// show what was written. Event types 4, 8, 12 and 6 are birth, baptism, death and burial, and 1e11
// is the sort value when there is no dated main event. The later tests cover event lists, the
// first event of a type, and births calculated from an age.
constexpr qint64 person = 100;

// One event to insert. The id is chosen by the test because it decides ties, the lower id being
// the older record; an empty date means undated.
struct Ev {
    qint64 id;
    qint64 type;
    const char *date;
    qint64 owner = person;
};

// Gives each test persons 100 and 101 without events, and short ways to read single values back
// from the file by SQL, apart from the records under test.
class KLIndividuMainEventsTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        reseed({}, 0, 0);
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    QString row(const QString &columns)
    {
        return value(QStringLiteral("SELECT %1 FROM Individus WHERE CodeID = 100").arg(columns));
    }
    // The person 100 and 101, with the events and the stored pointers given.
    void reseed(const QList<Ev> &list, qint64 naissance, qint64 deces)
    {
        // The pointers are stored as given, even if they name no event or another person's, which
        // is how the tests make stale ones. 'stamp' is no real date, so a test can check that
        // DateModification was left alone.
        seed(QStringLiteral("DELETE FROM Evenements; DELETE FROM Individus;"
                            "INSERT INTO Individus (CodeID, CodeNom, Sexe, Prenoms, DateModification, "
                            "CodeMainEventNaissance, CodeMainEventDeces) VALUES "
                            "(100, 1, 109, 'Jean', 'stamp', %1, %2), (101, 1, 102, 'Anne', 'stamp', 0, 0);")
                 .arg(naissance)
                 .arg(deces));
        for (const Ev &e : list)
            ASSERT_TRUE(klInsertEvent(doc(), e.id, e.owner, e.type, QString::fromLatin1(e.date)));
    }
    double tri(qint64 event)
    {
        // The sort value as stored, read as a number so that it can be compared with what the
        // records return.
        return value(QStringLiteral("SELECT DateTri FROM Evenements WHERE CodeID = %1").arg(event))
            .toDouble();
    }
};

TEST_F(KLIndividuMainEventsTest, TheFileChoosesTheMainBirthAndDeath)
{
    // The cases show the order of choice. A dated event beats an undated one; then a birth beats a
    // baptism and a death beats a burial, even with a later date. Two births are settled by the
    // earlier date, then the lower id. Two deaths are settled by the id alone: record 3 of 1900
    // wins over record 5 of 1890.
    const struct {
        const char *name;
        QList<Ev> events;
        qint64 naissance, deces;
    } cases[] = {
        { "no event", {}, 0, 0 },
        { "an undated baptism alone", { { 1, 8, "" } }, 1, 0 },
        { "a dated baptism before an undated birth", { { 1, 8, "1850" }, { 2, 4, "" } }, 1, 0 },
        { "a birth before an earlier baptism", { { 1, 4, "1851" }, { 2, 8, "1850" } }, 1, 0 },
        { "the earliest of two births", { { 1, 4, "1852" }, { 2, 4, "1850" } }, 2, 0 },
        { "a dated burial before an undated death", { { 3, 12, "" }, { 4, 6, "1900" } }, 0, 4 },
        { "a death before a burial", { { 3, 6, "1899" }, { 4, 12, "1900" } }, 0, 4 },
        { "of two deaths the older record", { { 5, 12, "1890" }, { 3, 12, "1900" } }, 0, 3 },
        { "of two undated births the older record", { { 2, 4, "" }, { 1, 4, "" } }, 1, 0 },
        { "another person's birth is not the person's", { { 1, 4, "1850", 101 } }, 0, 0 },
    };
    for (const auto &c : cases) {
        reseed(c.events, 0, 0);
        // A writer that has just stored the events takes the same ones
        // without asking the file.
        QList<KLEvenement> stored;
        for (const Ev &e : c.events)
            stored << KLEvenement(e.id, &doc());
        // Made before p, whose reads repair the row: loaded afterwards, this record would already
        // hold the right pointers and prove nothing about takeMainEventsFrom.
        KLIndividu taken(person, &doc());
        taken.takeMainEventsFrom(stored);
        EXPECT_EQ(taken.mainEventNaissanceID(), c.naissance) << c.name << " (taken)";
        EXPECT_EQ(taken.mainEventDecesID(), c.deces) << c.name << " (taken)";
        // An event can be the main one and still have no place in time: without a positive DateTri
        // the sort value stays 1e11.
        EXPECT_EQ(
            taken.mainEventNaissanceTri(), c.naissance && tri(c.naissance) > 0 ? tri(c.naissance) : 1e11)
            << c.name << " (taken)";
        KLIndividu p(person, &doc());
        const auto naissance = p.mainEventNaissance();
        const auto deces = p.mainEventDeces();
        // With a document the getters return an event even when there is none to choose, with id
        // 0; only the person without a document, after the loop, gets a null one.
        ASSERT_TRUE(naissance && deces) << c.name;
        EXPECT_EQ(naissance->codeID(), c.naissance) << c.name;
        EXPECT_EQ(deces->codeID(), c.deces) << c.name;
        EXPECT_EQ(p.mainEventNaissanceTri(), c.naissance && tri(c.naissance) > 0 ? tri(c.naissance) : 1e11)
            << c.name;
        EXPECT_EQ(p.mainEventDecesTri(), c.deces && tri(c.deces) > 0 ? tri(c.deces) : 1e11) << c.name;
        EXPECT_EQ(p.mainEventNaissanceID(), c.naissance) << c.name;
        EXPECT_EQ(p._mainEventNaissanceTri(), p.cachedMainEventNaissanceTri()) << c.name;
        // A stored pointer of 0 beside a main-type event is stale: the read
        // repaired it.
        EXPECT_EQ(row(QStringLiteral("CodeMainEventNaissance || '|' || CodeMainEventDeces")),
            QStringLiteral("%1|%2").arg(c.naissance).arg(c.deces))
            << c.name;
    }
    EXPECT_FALSE(KLIndividu().mainEventNaissance()) << "no document, no event";
}

TEST_F(KLIndividuMainEventsTest, AReadWritesOnlyToRepairAStalePointer)
{
    // For person 100 the file would choose event 2, the dated birth, over the undated baptism 1.
    // Event 5 is earlier but belongs to person 101.
    const QList<Ev> events { { 1, 8, "" }, { 2, 4, "1850" }, { 5, 4, "1840", 101 } };
    {
        // A valid pointer stays, even when the file would now choose another
        // event, and nothing is written, not even the record's own edits.
        reseed(events, 1, 0);
        KLIndividu p(person, &doc());
        // An edit left unsaved: if a read saved the whole record, the new first name would show up
        // in the row.
        p.setPrenoms(QStringLiteral("Edited"));
        EXPECT_EQ(p.mainEventNaissance()->codeID(), 1);
        EXPECT_EQ(row(QStringLiteral("Prenoms || '|' || DateModification || '|' || CodeMainEventNaissance")),
            QStringLiteral("Jean|stamp|1"));
        // Forgotten, it is chosen again; the caller that forgot it saves.
        p.didChangeMainNaissanceEvent();
        // The id getter only reports what is held, so it gives 0 until mainEventNaissance has
        // chosen again.
        EXPECT_EQ(p.mainEventNaissanceID(), 0);
        EXPECT_EQ(p.mainEventNaissance()->codeID(), 2);
        // The row still has the old pointer here; the save that follows writes the new one
        // together with the edited first name.
        EXPECT_EQ(row(QStringLiteral("CodeMainEventNaissance")), QStringLiteral("1"));
        ASSERT_TRUE(p.saveIndividu().ok());
        EXPECT_EQ(
            row(QStringLiteral("Prenoms || '|' || CodeMainEventNaissance")), QStringLiteral("Edited|2"));
        EXPECT_EQ(row(QStringLiteral("MainEventNaissanceTri")).toDouble(), tri(2));
    }
    // No event has id 999, while event 5 exists but has another owner: a check that the event
    // exists would miss the second.
    for (const qint64 stale : { qint64(999), qint64(5) }) {
        // A pointer to a missing event, or to another person's, is repaired
        // with the row as stored, without the record's unsaved edits.
        reseed(events, stale, 0);
        KLIndividu p(person, &doc());
        p.setPrenoms(QStringLiteral("Edited"));
        EXPECT_EQ(p.mainEventNaissance()->codeID(), 2) << stale;
        EXPECT_EQ(row(QStringLiteral("Prenoms || '|' || CodeMainEventNaissance")), QStringLiteral("Jean|2"))
            << stale;
        EXPECT_EQ(row(QStringLiteral("MainEventNaissanceTri")).toDouble(), tri(2)) << stale;
    }
    {
        // During a save, and off the document's thread, a read never writes.
        reseed(events, 999, 0);
        KLIndividu p(person, &doc());
        // Set before the first read, as that read would otherwise repair the row. The right event
        // is still returned; only the row keeps 999.
        p.setIsSaving(true);
        EXPECT_EQ(p.mainEventNaissance()->codeID(), 2);
        EXPECT_EQ(row(QStringLiteral("CodeMainEventNaissance")), QStringLiteral("999"));

        // A second record, not marked as saving, so that the thread alone is what holds back the
        // write.
        KLIndividu q(person, &doc());
        // A value no event has, so a worker that never ran is not taken for one that found no
        // event.
        qint64 resolved = -1;
        // QThread::create leaves the thread to its caller, hence the unique_ptr. The lambda holds
        // q and resolved by reference, so both must outlive the run.
        std::unique_ptr<QThread> worker(
            QThread::create([&] { resolved = q.mainEventNaissance()->codeID(); }));
        worker->start();
        // Waits at most a minute; resolved may be read only once the thread has ended.
        ASSERT_TRUE(worker->wait(60000));
        EXPECT_EQ(resolved, 2);
        EXPECT_EQ(row(QStringLiteral("CodeMainEventNaissance")), QStringLiteral("999"));
    }
}

TEST_F(KLIndividuMainEventsTest, ASaveStoresTheMainEventsAsTheyAreInTheFile)
{
    reseed({ { 1, 4, "1850" }, { 2, 8, "1851" }, { 3, 12, "1900" } }, 1, 3);
    // Loaded before the SQL below, so it still holds the 1850 birth and the deleted death; the
    // save must look at the file instead of storing these.
    KLIndividu stale(person, &doc());
    // Changed since the record was loaded: the birth redated, the death deleted.
    seed(QStringLiteral("UPDATE Evenements SET DateGed = '1849', DateTri = %1 WHERE CodeID = 1;"
                        "DELETE FROM Evenements WHERE CodeID = 3;")
             .arg(KLDate::sdnFromGedcom(QStringLiteral("1849"), QString()), 0, 'f', 6));
    stale.setPrenoms(QStringLiteral("Jean Paul"));
    ASSERT_TRUE(stale.saveIndividu().ok());
    // Redating the birth does not unseat it, as a birth still beats the baptism; with event 3
    // deleted no death or burial is left, so that pointer becomes 0.
    EXPECT_EQ(
        row(QStringLiteral("CodeMainEventNaissance || '|' || CodeMainEventDeces")), QStringLiteral("1|0"));
    EXPECT_EQ(row(QStringLiteral("MainEventNaissanceTri")).toDouble(), tri(1));
    EXPECT_EQ(row(QStringLiteral("MainEventDecesTri")).toDouble(), 1e11);

    // A new person has no main events, whatever events lack an owner.
    seed(QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateTri, DateGed) "
                        "VALUES (7, 0, 4, 100, '1800');"));
    // Before its first save this person has id 0, the same as the owner of event 7; a search by
    // owner at that moment would take the event for its own.
    KLIndividu fresh(&doc());
    fresh.setCodeNom(1);
    ASSERT_TRUE(fresh.saveIndividu().ok());
    EXPECT_EQ(fresh.mainEventNaissanceID(), 0);
    EXPECT_EQ(fresh.cachedMainEventNaissanceTri(), 1e11);
}

TEST_F(KLIndividuMainEventsTest, MajorMinorAndFirstEventsOfAType)
{
    reseed(
        { { 1, 12, "1900" }, { 2, 20, "" }, { 3, 4, "1850" }, { 4, 20, "1880" }, { 5, 8, "" }, { 6, 6, "" } },
        0, 0);
    KLIndividu p(person, &doc());
    QList<qint64> majeurs;
    for (const KLEvenement &e : p.evenementsMajeurs())
        majeurs << e.codeID();
    // Not a plain sort by date: the undated baptism 5 comes between the birth and the death, and
    // the undated burial 6 after the death.
    EXPECT_EQ(majeurs, (QList<qint64> { 3, 5, 1, 6 })) << "in chronological order";
    QList<qint64> mineurs;
    for (const KLEvenement &e : p.evenementsMineurs())
        mineurs << e.codeID();
    EXPECT_EQ(mineurs, (QList<qint64> { 4, 2 })) << "dated by date, then undated";
    // The opposite of the list above: among events of one type the undated one comes first here,
    // but last in evenementsMineurs.
    EXPECT_EQ(p.eventOfType(20)->codeID(), 2) << "an undated event first";
    EXPECT_EQ(p.eventOfType(4)->codeID(), 3);
    EXPECT_FALSE(p.eventOfType(35));
    EXPECT_FALSE(KLIndividu(&doc()).eventOfType(4));
}

// The first event of each main type, read alone or, under a reader's memo,
// with the other main types in one read: the same events, and a write under
// the memo is seen at once.
TEST_F(KLIndividuMainEventsTest, FirstEventsOfTheMainTypesUnderAReadersMemo)
{
    // Expected ids, 0 meaning none. Unlike the choice of a main event, an undated death here comes
    // before a dated one; on equal dates the lower id wins, so burial 5 comes before 7.
    const struct {
        const char *name;
        QList<Ev> events;
        qint64 naissance, bapteme, deces, inhumation;
        qint64 autre = 0; // the first event of type 20
    } cases[] = {
        { "no event", {}, 0, 0, 0, 0 },
        { "one of each type", { { 1, 4, "1850" }, { 2, 8, "1850" }, { 3, 12, "1900" }, { 4, 6, "1900" } }, 1,
            2, 3, 4 },
        { "the earliest of two births", { { 1, 4, "1852" }, { 2, 4, "1850" } }, 2, 0, 0, 0 },
        { "an undated death before a dated one", { { 1, 12, "1900" }, { 2, 12, "" } }, 0, 0, 2, 0 },
        { "of two burials on one date the older record", { { 7, 6, "1900" }, { 5, 6, "1900" } }, 0, 0, 0, 5 },
        { "another person's baptism, another type", { { 1, 8, "1850", 101 }, { 2, 20, "1850" } }, 0, 0, 0, 0,
            2 },
    };
    for (const auto &c : cases) {
        reseed(c.events, 0, 0);
        // Turns a missing event into 0, and asks for the types in the same order as the expected
        // list below.
        const auto firsts = [](const KLIndividu &p) {
            QList<qint64> ids;
            for (const qint64 type : { KLEvenement::kNaissance, KLEvenement::kBapteme, KLEvenement::kDeces,
                     KLEvenement::kInhumation })
                ids << (p.eventOfType(type) ? p.eventOfType(type)->codeID() : 0);
            return ids;
        };
        const QList<qint64> expected { c.naissance, c.bapteme, c.deces, c.inhumation };
        EXPECT_EQ(firsts(KLIndividu(person, &doc())), expected) << c.name;
        // Made after the plain read, so that one runs without a memo, and gone at the end of each
        // turn, before the next reseed.
        const KLNameTextMemo memo;
        const KLIndividu p(person, &doc());
        EXPECT_EQ(firsts(p), expected) << c.name << " (memo)";
        if (const auto birth = p.eventOfType(KLEvenement::kNaissance)) {
            EXPECT_EQ(birth->dateGed(), KLEvenement(c.naissance, &doc()).dateGed()) << c.name;
        }
        // Type 20 is not one of the main types read together, and must still be found while the
        // memo lives.
        EXPECT_EQ(p.eventOfType(20) ? p.eventOfType(20)->codeID() : 0, c.autre) << c.name;
    }

    reseed({ { 1, 4, "1850" } }, 0, 0);
    const KLNameTextMemo memo;
    const KLIndividu p(person, &doc());
    EXPECT_EQ(p.eventOfType(KLEvenement::kNaissance)->codeID(), 1);
    // The new birth of 1849 precedes that of 1850, so the answer must change from 1 to 2 on the
    // very record that has just given 1.
    ASSERT_TRUE(klInsertEvent(doc(), 2, person, KLEvenement::kNaissance, QStringLiteral("1849")));
    EXPECT_EQ(p.eventOfType(KLEvenement::kNaissance)->codeID(), 2) << "written under the memo";
}

TEST_F(KLIndividuMainEventsTest, EventsAfterTheYearOfDeath)
{
    reseed({ { 1, 12, "5 MAY 1900" }, { 2, 20, "1900" }, { 3, 20, "2 JAN 1901" }, { 4, 20, "1899" },
               { 5, 20, "" } },
        0, 0);
    KLIndividu p(person, &doc());
    // Only the years are compared: "1900" is not after a death on 5 May 1900, while 2 January 1901
    // is. An undated event is never after.
    EXPECT_FALSE(p.isEventYearAfterDeath(KLEvenement(2, &doc()))) << "the year of death";
    EXPECT_TRUE(p.isEventYearAfterDeath(KLEvenement(3, &doc())));
    EXPECT_FALSE(p.isEventYearAfterDeath(KLEvenement(4, &doc())));
    EXPECT_FALSE(p.isEventYearAfterDeath(KLEvenement(5, &doc())));
    // With no year of death to compare with, even an event dated 1901 does not count as after it.
    reseed({ { 1, 12, "" }, { 3, 20, "1901" } }, 0, 0);
    KLIndividu undated(person, &doc());
    EXPECT_FALSE(undated.isEventYearAfterDeath(KLEvenement(3, &doc()))) << "no dated death";
}

TEST_F(KLIndividuMainEventsTest, ACalculatedBirthFromAnAgeOnARecord)
{
    // Taken from KLIndividu's own lists instead of being written out, so the ages use the words
    // the class itself offers.
    const QString month = KLIndividu::listeMotsMois().at(1);
    const QString monthInitial = KLIndividu::listeMotsMois().at(0);
    const QString days = KLIndividu::listeMotsJours().at(2);
    const QString years = KLIndividu::listeMotsAns().at(2);
    // The result is only as exact as the age and the date allow. 30 years before 1850 gives 1820;
    // 3 months before March 1850 gives December 1849; 20 days before 12 March gives 20 February,
    // as February 1850 has 28 days. With years and months only the years count: 2 years 3 months
    // gives 1850 - 2 = 1848. Nothing is stored for an unknown word, text before the number, an
    // empty age or date, a number too long for 64 bits, or an age greater than the year.
    const struct {
        QString age;
        const char *date;
        const char *naissance; // nullptr: nothing stored
    } cases[] = {
        { QStringLiteral("30"), "12 MAR 1850", "CAL 1820" },
        { QStringLiteral("3 ") + month, "12 MAR 1850", "CAL DEC 1849" },
        { QStringLiteral("3") + monthInitial, "12 MAR 1850", "CAL DEC 1849" },
        { QStringLiteral("20 ") + days, "12 MAR 1850", "CAL 20 FEB 1850" },
        { QStringLiteral("10 ") + days, "MAR 1850", "CAL FEB 1850" },
        { QStringLiteral("2 ") + years + QStringLiteral(" 3 ") + month, "12 MAR 1850", "CAL 1848" },
        { QStringLiteral("  45   ") + years + QStringLiteral(" "), "1900", "CAL 1855" },
        { QStringLiteral("6 ") + month, "ABT 1850", "CAL 1849" },
        { QStringLiteral("about 30"), "12 MAR 1850", nullptr },
        { QStringLiteral("3 weeks"), "12 MAR 1850", nullptr },
        { QStringLiteral("3 ") + month.toUpper() + QStringLiteral("X"), "12 MAR 1850", nullptr },
        { QString(), "12 MAR 1850", nullptr },
        { QStringLiteral("30"), "", nullptr },
        { QStringLiteral("99999999999999999999"), "12 MAR 1850", nullptr },
        { QStringLiteral("5000"), "12 MAR 1850", nullptr },
    };
    for (const int order : { 1, 2 }) {
        // The stored text does not depend on the user's day/month order.
        KLDate::initDateWithOrder(order);
        for (const auto &c : cases) {
            // Clears the events for each case, so the queries below, which name no id, can find
            // only the event this call made.
            reseed({}, 0, 0);
            KLIndividu p(person, &doc());
            const QString context = c.age + QStringLiteral(" / ") + QString::fromLatin1(c.date);
            // An age that cannot be used is no error: the call still succeeds and simply stores
            // nothing.
            ASSERT_TRUE(p.checkNaissanceEventWithAgeSurActe(
                             c.age, KLDate::date().initWithGedcom(QString::fromLatin1(c.date), QString()))
                            .ok())
                << qPrintable(context);
            if (!c.naissance) {
                EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Evenements")), QStringLiteral("0"))
                    << qPrintable(context);
                continue;
            }
            EXPECT_EQ(value(QStringLiteral("SELECT DateGed || '|' || EventType || '|' || CodeProprietaire "
                                           "FROM Evenements")),
                QStringLiteral("%1|4|100").arg(QString::fromLatin1(c.naissance)))
                << qPrintable(context) << " order " << order;
            const qint64 id = value(QStringLiteral("SELECT CodeID FROM Evenements")).toLongLong();
            EXPECT_GT(tri(id), 0) << qPrintable(context);
            // No saveIndividu is called here: the calculation must itself store the pointer and
            // the sort value in the person's row.
            EXPECT_EQ(row(QStringLiteral("CodeMainEventNaissance")).toLongLong(), id) << qPrintable(context);
            EXPECT_EQ(row(QStringLiteral("MainEventNaissanceTri")).toDouble(), tri(id))
                << qPrintable(context);
            EXPECT_EQ(p.mainEventNaissanceID(), id);
        }
    }
    // The order is a setting of KLDate that outlasts the call, so it is put back to 1 for the
    // tests that follow.
    KLDate::initDateWithOrder(1);
}

TEST_F(KLIndividuMainEventsTest, ACalculatedBirthKeepsADatedBirthAndReusesAnUndatedOne)
{
    const KLDate date = KLDate::date().initWithGedcom(QStringLiteral("12 MAR 1850"), QString());
    // 1821 differs from the 1820 that the age would give, so overwriting the birth would show; a
    // second event would show as another item in GROUP_CONCAT.
    reseed({ { 1, 4, "1821" } }, 1, 0);
    KLIndividu dated(person, &doc());
    ASSERT_TRUE(dated.checkNaissanceEventWithAgeSurActe(QStringLiteral("30"), date).ok());
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(DateGed) FROM Evenements")), QStringLiteral("1821"));

    reseed({ { 1, 8, "" } }, 1, 0);
    KLIndividu undated(person, &doc());
    ASSERT_TRUE(undated.checkNaissanceEventWithAgeSurActe(QStringLiteral("30"), date).ok());
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(CodeID || ':' || EventType || ':' || DateGed) "
                                   "FROM Evenements")),
        QStringLiteral("1:8:CAL 1820"))
        << "the undated baptism takes the date and keeps its type";
    EXPECT_EQ(row(QStringLiteral("CodeMainEventNaissance")), QStringLiteral("1"));

    KLIndividu unsaved(&doc());
    EXPECT_FALSE(unsaved.checkNaissanceEventWithAgeSurActe(QStringLiteral("30"), date).ok())
        << "a person not saved cannot own the birth";
}

} // namespace
