/*
 * Checks the model behind the event list against a real family file: a person's own events and
 * those of the person's unions, merged in date order. Tests either go through the model, which
 * saves with undo, or change the tables by SQL and have the list read again. The model holds the
 * shown person, the current union and the selected row, and most answers depend on them. The owner
 * is set before the union, as in SetUp. Rows move when the list is read again, so the tests find
 * them by event code.
 */
#include "KLSaisieEventFamily.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Dates/KLDate.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Saisie/Evenements/KLSaisieEventModel.h"
#include "Saisie/Evenements/KLSaisieEventTableModel.h"

#include <QMap>
#include <QSet>

#include <algorithm>

namespace
{

using Model = KLSaisieEventModel;

// Starts each test on person 10 with union 21 as the current union, the one that new or removed
// union events are measured against.
class KLSaisieEventModelTest : public KLSaisieEventFamily
{
protected:
    void SetUp() override
    {
        KLSaisieEventFamily::SetUp();
        model = std::make_unique<Model>(&doc());
        model->setProprietaire(10, false);
        model->setCurrentUnion(21);
    }
    // Looked up at each use: a row number kept from before a reload may belong to another event
    // afterwards.
    int rowOf(qint64 eventID) const { return model->rowOfEvent(eventID); }
    // Asks the database itself, so a removal is not taken as done merely because the row has left
    // the list.
    bool isStored(qint64 eventID)
    {
        return scalar(familyConnection(),
                   QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE CodeID = %1").arg(eventID))
            == QStringLiteral("1");
    }
    std::unique_ptr<Model> model;
};

TEST_F(KLSaisieEventModelTest, ListsThePersonsAndUnionsEventsAndFollowsTheSelection)
{
    // Marriages of unions 21 and 22 stand among the person's own events by date, not grouped by
    // owner. Union 23 has no event and adds nothing.
    EXPECT_EQ(model->arrIdEvents(),
        (QList<qint64> { kJulien, kNaissance, kMariage1, kVers1850, kMariage2, kDeces, kInhumation }));
    // Without keep, row 0 is shown.
    EXPECT_EQ(model->selectedRow(), 0);
    // currentEvent() is optional and must hold an event before it is dereferenced.
    ASSERT_TRUE(model->currentEvent());
    EXPECT_EQ(model->currentEvent()->codeID(), kJulien);

    // A reload keeping the selection stays on the event, wherever it is now.
    ASSERT_TRUE(model->selectEventByID(kDeces));
    // The call returns the row it selected. With true it follows the death by its code, not by its
    // former row number.
    EXPECT_EQ(model->setProprietaire(10, true), rowOf(kDeces));
    EXPECT_EQ(model->currentEvent()->codeID(), kDeces);
    // Another person without events: nothing is listed or shown.
    const qint64 other = klNewPerson(doc(), QStringLiteral("Luc"));
    // The result -1 stands for no selection. Union 21 was set as current for person 10, yet its
    // marriage is not listed for this person.
    EXPECT_EQ(model->setProprietaire(other, false), -1);
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_FALSE(model->bHasEvent());
    EXPECT_FALSE(model->selectEventByID(kDeces));
}

TEST_F(KLSaisieEventModelTest, AListReadAgainIsPlacedAgainWhenAnEventMoved)
{
    const QList<qint64> before { kJulien, kNaissance, kMariage1, kVers1850, kMariage2, kDeces, kInhumation };
    model->loadEvenements();
    EXPECT_EQ(model->arrIdEvents(), before) << "read again unchanged";

    // Each change in the file that places an event, made elsewhere, then
    // the list read again.
    const auto changed = [&](const QString &sql) {
        // The SQL goes round the records, so the document is told of the change and the turn ended
        // before the list is read again.
        seed(sql);
        doc().postDatabaseHasChanged(nullptr);
        klEndTurn();
        model->loadEvenements();
        return model->arrIdEvents();
    };
    // The list is ordered by DateTri, not by the text of the date, so the SQL must set both in
    // agreement. The value is written with 'f' and one decimal because the default format of arg()
    // could shorten a large number to a rounded exponent.
    const double tri1830 = KLDate::sdnFromGedcom(QStringLiteral("1830"), QString());
    EXPECT_EQ(
        changed(QStringLiteral("UPDATE Evenements SET DateGed = '1830', DateTri = %1 WHERE CodeID = %2;")
                    .arg(tri1830, 0, 'f', 1)
                    .arg(kMariage2)),
        (QList<qint64> { kJulien, kNaissance, kMariage2, kMariage1, kVers1850, kDeces, kInhumation }))
        << "a marriage dated earlier";
    // Another text of the same sort value: the same place.
    EXPECT_EQ(
        changed(
            QStringLiteral("UPDATE Evenements SET DateGed = 'ABT 1830' WHERE CodeID = %1;").arg(kMariage2)),
        (QList<qint64> { kJulien, kNaissance, kMariage2, kMariage1, kVers1850, kDeces, kInhumation }));
    // In 1900 the marriage follows the burial of 1890 and goes to the end: an event of a union may
    // come after the last of the person's own.
    EXPECT_EQ(
        changed(QStringLiteral("UPDATE Evenements SET DateGed = '1900', DateTri = %1 WHERE CodeID = %2;")
                    .arg(KLDate::sdnFromGedcom(QStringLiteral("1900"), QString()), 0, 'f', 1)
                    .arg(kMariage2)),
        (QList<qint64> { kJulien, kNaissance, kMariage1, kVers1850, kDeces, kInhumation, kMariage2 }))
        << "a marriage dated after the burial";
}

TEST_F(KLSaisieEventModelTest, MovesBetweenPersonsKeepEachListsOrderAndEachPersonsAges)
{
    // Anne (5), wife in union 21, born 1830, shares the first marriage; Berthe
    // (6), wife in union 22, has an undated birth.
    ASSERT_TRUE(klInsertEvent(doc(), 120, 5, 4, QStringLiteral("1830")));
    // Dated like his second marriage in 1852, this event allows two ages at one date to be
    // compared: 22 years after her birth in 1830, 32 after his in 1820.
    ASSERT_TRUE(klInsertEvent(doc(), 121, 5, 13, QStringLiteral("1852")));
    ASSERT_TRUE(klInsertEvent(doc(), 122, 6, 4, QString()));
    ASSERT_TRUE(klInsertEvent(doc(), 123, 6, 13, QStringLiteral("1845")));
    const QList<qint64> order { kJulien, kNaissance, kMariage1, kVers1850, kMariage2, kDeces, kInhumation };
    // The ages are keyed by event code and not by row, so maps taken before and after a change of
    // person can be compared.
    const auto ages = [&] {
        QMap<qint64, QString> shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown.insert(model->eventIDAtRow(row), model->cellText(row, Model::ColAge));
        return shown;
    };
    const QMap<qint64, QString> hisAges = ages();
    // Without an age here, the later check that hers differs from his would pass for the wrong
    // reason.
    ASSERT_FALSE(hisAges.value(kMariage1).isEmpty());

    model->setProprietaire(5, false);
    // Her list takes the first marriage from union 21, which she shares with him, and leaves out
    // his own events and his other union.
    EXPECT_EQ(model->arrIdEvents(), (QList<qint64> { 120, kMariage1, 121 }));
    const QMap<qint64, QString> herAges = ages();
    // The same marriage, and the same dates, counted from her own birth.
    EXPECT_EQ(
        herAges.value(kMariage1), KLIndividu(5, &doc()).strAgeAtEvent(KLEvenement(kMariage1, &doc()), 5));
    EXPECT_NE(herAges.value(kMariage1), hisAges.value(kMariage1));
    // Event 121 has the same date as his second marriage, so the expected age can be worked out
    // from that marriage.
    EXPECT_EQ(herAges.value(121), KLIndividu(5, &doc()).strAgeAtEvent(KLEvenement(kMariage2, &doc()), 5));
    EXPECT_NE(herAges.value(121), hisAges.value(kMariage2));

    // Berthe's birth has no date, so no age can be counted. An age appearing here would have been
    // carried over from the person shown before.
    model->setProprietaire(6, false);
    for (const auto &[event, age] : ages().asKeyValueRange())
        EXPECT_TRUE(age.isEmpty()) << event << " counted from an undated birth: " << qPrintable(age);

    model->setProprietaire(10, false);
    EXPECT_EQ(model->arrIdEvents(), order) << "back to him unchanged";
    EXPECT_EQ(ages(), hisAges);

    // His second marriage dated earlier while another person is shown: back
    // to him, his list is placed again.
    model->setProprietaire(5, false);
    // No change is posted this time, so the return to person 10 must itself notice that the order
    // he had before no longer holds.
    seed(QStringLiteral("UPDATE Evenements SET DateGed = '1830', DateTri = %1 WHERE CodeID = %2;")
             .arg(KLDate::sdnFromGedcom(QStringLiteral("1830"), QString()), 0, 'f', 1)
             .arg(kMariage2));
    model->setProprietaire(10, false);
    EXPECT_EQ(model->arrIdEvents(),
        (QList<qint64> { kJulien, kNaissance, kMariage2, kMariage1, kVers1850, kDeces, kInhumation }));
    // The same change seen from the wife: her marriage, now of 1830, comes before her event of
    // 1845, while her undated birth stays first.
    model->setProprietaire(6, false);
    EXPECT_EQ(model->arrIdEvents(), (QList<qint64> { 122, kMariage2, 123 }));
}

TEST_F(KLSaisieEventModelTest, AsksAboutAMajorEventOnlyWhenTheSameOwnerHasOne)
{
    // The union is part of each case, because a union event is a duplicate only within the
    // selected union.
    struct Case {
        qint64 type;
        qint64 selectedUnion;
        const char *expectedKey; // null: no question
    };
    // The death is asked about even with no union selected, as it belongs to the person. For the
    // marriage type 61 the answer changes with the union: 21 already has one, 23 has none, and 0
    // gives no owner to look at.
    const Case cases[] = {
        { 4, 21, "KLLOC_DOUBLON_EVENT_MESS" }, // a second birth
        { 12, 0, "KLLOC_DOUBLON_EVENT_MESS" },
        { 8, 21, nullptr }, // no baptism yet
        { 13, 21, nullptr }, // not a major type
        { 61, 21, "KLLOC_DOUBLON_EVENT_MESS_UNION" }, // the selected union has one
        { 61, 23, nullptr }, // another union's marriage
        { 61, 0, nullptr }, // no union selected
        { 59, 21, nullptr },
    };
    for (const Case &c : cases) {
        model->setCurrentUnion(c.selectedUnion);
        const auto question = model->duplicateQuestion(c.type);
        SCOPED_TRACE(c.type);
        if (!c.expectedKey) {
            // When no question is expected there is no message to compare, so the rest of the loop
            // is skipped.
            EXPECT_FALSE(question);
            continue;
        }
        ASSERT_TRUE(question);
        QString expected = KLStringCat::localizedStringForKey(QLatin1String(c.expectedKey));
        // The localized text has a %1 that the type name must replace. The check after it makes
        // sure that none is left for the user to see.
        expected.replace(QStringLiteral("%1"), KLEvenement::strTypeEvenement(c.type, true));
        EXPECT_EQ(question->message, expected);
        EXPECT_FALSE(question->message.contains(QStringLiteral("%1")));
        EXPECT_EQ(question->informative,
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_DOUBLON_EVENT_INFO")));
    }
}

TEST_F(KLSaisieEventModelTest, AddsToThePersonOrTheSelectedUnionWithUndoAndPostsAtOnce)
{
    int posts = 0;
    // The lambda counts into a local variable by reference, so the observer has to be removed
    // before the test ends.
    const auto token = KLNotificationCenter::defaultCenter().addObserver(
        KLDatabaseHasChanged, nullptr, [&](const KLNotification &n) {
            // Only notifications that carry the URL of this document are counted.
            if (n.documentURL() == doc().fileURL())
                ++posts;
        });
    // Union 23 has no events, so the owner found below can only come from this selection.
    model->setCurrentUnion(23);
    const KLResult<qint64> added = model->addAnEventOfType(59, QStringLiteral("bans"));
    ASSERT_TRUE(added.ok());
    // The turn has not been ended yet, so the notification was sent by the addition itself.
    EXPECT_EQ(posts, 1);
    const KLEvenement stored(added.value(), &doc());
    EXPECT_EQ(stored.codeProprietaire(), 23);
    EXPECT_EQ(stored.eventType(), 59);
    EXPECT_EQ(stored.titre(), QStringLiteral("bans"));
    // Listed and shown.
    EXPECT_EQ(model->currentEvent()->codeID(), added.value());
    // The seven events of the family and the new one.
    EXPECT_EQ(model->rowCount(), 8);

    // Type 8 belongs to a person, so its owner is 10 although union 23 is still the current one.
    const KLResult<qint64> indi = model->addAnEventOfType(8, QString());
    ASSERT_TRUE(indi.ok());
    EXPECT_EQ(KLEvenement(indi.value(), &doc()).codeProprietaire(), 10);

    // Undo takes the baptism away again.
    klEndTurn();
    ASSERT_TRUE(doc().undoManager()->canUndo());
    doc().undoManager()->undo();
    EXPECT_EQ(scalar(familyConnection(),
                  QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE CodeID = %1").arg(indi.value())),
        QStringLiteral("0"));

    // A union event without a selected union has no owner.
    model->setCurrentUnion(0);
    // The question and the addition must agree: a union event is refused both when asked about and
    // when tried, as there is no union to own it.
    EXPECT_FALSE(model->canAddEventOfType(61));
    EXPECT_FALSE(model->addAnEventOfType(61, QString()).ok());
    // Removed while posts still exists, as the lambda refers to it.
    KLNotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(KLSaisieEventModelTest, ReselectsAfterARemoval)
{
    struct Case {
        int removed;
        int count;
        int expected;
    };
    // The count is the number of rows left after the removal. The row before is chosen, but not
    // below 0: removing 5 with 6 left gives 4, removing 0 gives 0. With no rows left the answer is
    // -1.
    for (const Case &c : { Case { 0, 6, 0 }, Case { 1, 6, 0 }, Case { 5, 6, 4 }, Case { 2, 2, 1 },
             Case { 0, 0, -1 }, Case { 6, 6, 5 } })
        EXPECT_EQ(Model::rowAfterRemoval(c.removed, c.count), c.expected) << c.removed << " of " << c.count;

    // Row 5 (the death) goes with its links; row 4 is then shown.
    model->selectRow(5);
    // Confirms that row 5 is the death before it is removed, since the checks below rely on it.
    ASSERT_EQ(model->currentEvent()->codeID(), kDeces);
    ASSERT_TRUE(model->removeSelectedEvent().ok());
    EXPECT_EQ(model->rowCount(), 6);
    EXPECT_EQ(model->selectedRow(), 4);
    // Row 4 is the second marriage, the event that stood just before the death.
    EXPECT_EQ(model->currentEvent()->codeID(), kMariage2);
    EXPECT_FALSE(isStored(kDeces));

    // A union event is not removed without a selected union.
    model->setCurrentUnion(0);
    model->selectRow(rowOf(kMariage1));
    // The call reports success although it deletes nothing, so ok() alone does not tell that an
    // event is gone; isStored() does.
    ASSERT_TRUE(model->removeSelectedEvent().ok());
    EXPECT_TRUE(isStored(kMariage1));
    // The row is still selected, so giving the model the owning union is enough for the same call
    // to delete the marriage.
    model->setCurrentUnion(21);
    ASSERT_TRUE(model->removeSelectedEvent().ok());
    EXPECT_FALSE(isStored(kMariage1));
}

TEST_F(KLSaisieEventModelTest, TableCellsShowTheYearTheAgeAndTheUnion)
{
    // Holds what each column should show for one event. For the age only its presence is given, as
    // its wording is checked elsewhere.
    struct Case {
        qint64 event;
        QString numero;
        QString year;
        bool slanted;
        bool age; // whether an age is shown
    };
    // The year is the one of the date as written: 25 December 1699 in the Julian calendar is 4
    // January 1700 in the Gregorian, and the cell shows 1699. An age is shown after the birth and
    // up to the death, and not for the later burial. Only the person's unions have a number, 1 or
    // 2 by their place in his list.
    const Case cases[] = {
        { kJulien, QString(), QStringLiteral("1699"), false, false }, // Julian year, before the birth
        { kNaissance, QString(), QStringLiteral("1820"), false, false }, // no age at the birth
        { kMariage1, KLUnion::strNumeroUnionAbrege(1), QStringLiteral("1845"), false, true },
        { kVers1850, QString(), QStringLiteral("1850"), true, true },
        { kMariage2, KLUnion::strNumeroUnionAbrege(2), QStringLiteral("1852"), false, true },
        { kDeces, QString(), QStringLiteral("1880"), false, true },
        { kInhumation, QString(), QStringLiteral("1890"), false, false }, // a year after the death
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.event);
        const int row = rowOf(c.event);
        ASSERT_GE(row, 0);
        EXPECT_EQ(model->cellText(row, Model::ColNumeroUnion), c.numero);
        EXPECT_EQ(model->cellText(row, Model::ColDate), c.year);
        // The slant marks an approximate date such as ABT 1850 and belongs to the date cell; the
        // event's name stays upright.
        EXPECT_EQ(model->isCellSlanted(row, Model::ColDate), c.slanted);
        EXPECT_FALSE(model->isCellSlanted(row, Model::ColEvenement));
        EXPECT_EQ(!model->cellText(row, Model::ColAge).isEmpty(), c.age)
            << qPrintable(model->cellText(row, Model::ColAge));
        EXPECT_EQ(model->cellText(row, Model::ColEvenement), KLEvenement(c.event, &doc()).strType());
    }
    // The Gregorian year of the Julian date is the next one.
    EXPECT_EQ(KLEvenement(kJulien, &doc()).gregorianYear(), 1700);
}

TEST_F(KLSaisieEventModelTest, UnionRowsAreToned)
{
    // The union is chosen in the navigation as well as in the model, and the navigation's choice
    // is the one the tone follows.
    nav().selectUnionByIndex(unionIndex(21));
    model->setCurrentUnion(21);
    EXPECT_EQ(model->rowTone(rowOf(kNaissance)), Model::RowTone::Normal);
    EXPECT_EQ(model->rowTone(rowOf(kMariage1)), Model::RowTone::Normal);
    EXPECT_EQ(model->rowTone(rowOf(kMariage2)), Model::RowTone::OtherUnion);
    // Only the navigation changes here while the model still has union 21, and the tones of the
    // two marriages change places.
    nav().selectUnionByIndex(unionIndex(22));
    EXPECT_EQ(model->rowTone(rowOf(kMariage1)), Model::RowTone::OtherUnion);
    EXPECT_EQ(model->rowTone(rowOf(kMariage2)), Model::RowTone::Normal);
    // The union to select for a row, and whose summary a click shows.
    EXPECT_EQ(model->unionIndexToSelectForRow(rowOf(kMariage2)), unionIndex(22));
    // The person's own event belongs to no union, so -1 leaves the selected union alone.
    EXPECT_EQ(model->unionIndexToSelectForRow(rowOf(kDeces)), -1);
    // A marriage leads to the partner, here 6, the wife in union 22; an event of his own leads to
    // himself, 10.
    EXPECT_EQ(model->resumeIndiIDForRow(rowOf(kMariage2)), 6);
    EXPECT_EQ(model->resumeIndiIDForRow(rowOf(kDeces)), 10);
}

TEST_F(KLSaisieEventModelTest, ToolTipsNameTheUnionAndTheAges)
{
    const QString marriage = model->toolTip(rowOf(kMariage2));
    // Union 22 is the second of his unions, hence the 2. The partner's name comes from the record,
    // so the expected text follows any change in how names are written.
    const QString avec = KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_EVENT_UNION_AVEC"))
                             .arg(2)
                             .arg(KLIndividu(6, &doc()).strNomPrenomsDatesCourtes(true));
    // The union line comes first and ends with a line break; the type of the event follows
    // somewhere below it.
    EXPECT_TRUE(marriage.startsWith(avec + QLatin1Char('\n'))) << qPrintable(marriage);
    EXPECT_TRUE(marriage.contains(KLEvenement(kMariage2, &doc()).strType()));

    const QString birth = model->toolTip(rowOf(kNaissance));
    EXPECT_TRUE(birth.startsWith(KLEvenement(kNaissance, &doc()).strType() + QLatin1Char('\n')));
    // The age is written in brackets after a space, so the absence of " (" shows that the birth
    // has none.
    EXPECT_FALSE(birth.contains(QStringLiteral(" ("))) << qPrintable(birth);
    // An event of the person after the birth has its age at the end.
    const QString death = model->toolTip(rowOf(kDeces));
    EXPECT_TRUE(death.endsWith(QLatin1Char(')'))) << qPrintable(death);
    EXPECT_TRUE(death.contains(KLIndividu(10, &doc()).strAgeAtEvent(KLEvenement(kDeces, &doc()), 1)));
}

TEST_F(KLSaisieEventModelTest, IconsByTheThreeMarks)
{
    // Each name has S, P and M in fixed places, with an underscore for a missing mark: S and M
    // without P give "S_M". All eight combinations are listed.
    const struct {
        bool s, p, m;
        const char *name;
    } cases[] = {
        { true, true, true, "icnEventSPM.png" },
        { true, true, false, "icnEventSP_.png" },
        { true, false, true, "icnEventS_M.png" },
        { true, false, false, "icnEventS__.png" },
        { false, true, true, "icnEvent_PM.png" },
        { false, true, false, "icnEvent_P_.png" },
        { false, false, true, "icnEvent__M.png" },
        { false, false, false, "icnEvent___.png" },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Model::iconNameFor(c.s, c.p, c.m), QLatin1String(c.name));
        // An image must also load under each name, so a renamed or missing picture is found here
        // and not as an empty cell.
        EXPECT_FALSE(KLSaisieEventTableModel::iconImage(QLatin1String(c.name)).isNull());
    }
    // The death has no links, so all three marks are absent.
    EXPECT_EQ(model->iconName(rowOf(kDeces)), QStringLiteral("icnEvent___.png"));
}

// The marks of the whole list are read together at the first row drawn:
// each row keeps its own marks, and the shown event read again keeps its.
TEST_F(KLSaisieEventModelTest, EachRowsMarksWhenTheListsAreReadTogether)
{
    // A source link gives the S, a link from the event to a person the P, and a media link the M.
    // The birth (100) gets a source and a medium, the first marriage (110) a person, and the event
    // about 1850 (104) a medium.
    seed(QStringLiteral("INSERT INTO LiensSources (CodeID, XrefProprietaire) VALUES (1, 100);"
                        "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) "
                        "VALUES (2, 110, 5, 101);"
                        "INSERT INTO LiensMedias (CodeID, XrefProprietaire) VALUES (3, 104), (4, 100);"));
    // The links were added by SQL after SetUp had read the list, so it is read again.
    model->setProprietaire(10, false);
    // The first row asked for is the last of the list, so the common reading must work from any
    // row. The rows without marks show that none spill over from their neighbours.
    const struct {
        qint64 event;
        const char *name;
    } cases[] = {
        { kInhumation, "icnEvent___.png" },
        { kNaissance, "icnEventS_M.png" },
        { kMariage1, "icnEvent_P_.png" },
        { kVers1850, "icnEvent__M.png" },
        { kDeces, "icnEvent___.png" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(model->iconName(rowOf(c.event)), QLatin1String(c.name)) << c.event;
    model->selectEventByID(kNaissance);
    // Reads only the shown event again. Its marks must survive, and so must those of the other
    // rows, which the last check covers.
    model->reloadCurrentEvent();
    EXPECT_EQ(model->iconName(rowOf(kNaissance)), QStringLiteral("icnEventS_M.png"));
    EXPECT_EQ(model->iconName(rowOf(kVers1850)), QStringLiteral("icnEvent__M.png"));
}

TEST_F(KLSaisieEventModelTest, AColumnsDistinctCellsAreOneRowForEachTextAndSlant)
{
    // The year of an approximate date, upright this time, and a second event
    // of the birth's year, which shows the same year but an age.
    ASSERT_TRUE(klInsertEvent(doc(), 120, 10, 13, QStringLiteral("1850")));
    // Shares the year 1820 with the birth but is another row, so the two make one distinct date
    // cell.
    ASSERT_TRUE(klInsertEvent(doc(), 121, 10, 13, QStringLiteral("1820")));
    model->setProprietaire(10, false);
    // Seven events of the family and the two added above.
    ASSERT_EQ(model->rowCount(), 9);
    // The distinct cells are 1699, 1820, 1845, 1850 slanted, 1850 upright, 1852, 1880 and 1890,
    // which makes eight for nine rows.
    const QList<int> dates = model->rowsOfDistinctCells(Model::ColDate);
    EXPECT_EQ(dates.size(), 8) << "1820 twice upright";
    EXPECT_TRUE(dates.contains(rowOf(kVers1850)));
    EXPECT_TRUE(dates.contains(rowOf(120))) << "the same year as ABT 1850, not slanted";
    // Exactly one of the two rows showing 1820 stands for that text, not both and not neither.
    EXPECT_NE(dates.contains(rowOf(kNaissance)), dates.contains(rowOf(121)));
    // The rows come in list order, which callers can rely on.
    EXPECT_TRUE(std::is_sorted(dates.cbegin(), dates.cend()));
    EXPECT_TRUE(dates.contains(rowOf(kNaissance) < rowOf(121) ? rowOf(kNaissance) : rowOf(121)))
        << "the first row of a text";

    // The union numbers: the person's rows show none, each union its own.
    EXPECT_EQ(model->rowsOfDistinctCells(Model::ColNumeroUnion).size(), 3);
    // Gathers the age texts of all rows, the empty one included, so the expected number follows
    // from the cells themselves.
    QSet<QString> ages;
    for (int row = 0; row < model->rowCount(); ++row)
        ages.insert(model->cellText(row, Model::ColAge));
    EXPECT_EQ(model->rowsOfDistinctCells(Model::ColAge).size(), ages.size());

    // A date changed in the file shows at the next reading of the list.
    seed(QStringLiteral("UPDATE Evenements SET DateGed = 'ABT 1902' WHERE CodeID = 121;"));
    // The SQL is unknown to the document until this is posted. Without a fresh reading the cell
    // texts and the distinct rows would still describe the old date.
    doc().postDatabaseHasChanged(nullptr);
    klEndTurn();
    model->loadEvenements();
    EXPECT_EQ(model->cellText(rowOf(121), Model::ColDate), QStringLiteral("1902"));
    // Only the date text was changed, so the slant is taken from that text and its ABT, and not
    // from the sort value.
    EXPECT_TRUE(model->isCellSlanted(rowOf(121), Model::ColDate));
    EXPECT_TRUE(model->rowsOfDistinctCells(Model::ColDate).contains(rowOf(121)));
    // Event 121 no longer shares 1820 with the birth, so its slanted 1902 is a ninth distinct cell
    // and each row now stands for itself.
    EXPECT_EQ(model->rowsOfDistinctCells(Model::ColDate).size(), 9);
}

} // namespace
