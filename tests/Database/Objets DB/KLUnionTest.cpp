// The union record: its types, its save with the main event, the ages and
// the search form of its type, its children in birth and stored order, and
// the refusal of a second union between the same two persons.
#include "Database/Objets DB/KLUnion.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

namespace
{

// Opens a new family document for a test and gives it raw SQL access to the same file. Rows seeded
// this way bypass the record classes, so a test can change the file behind a loaded KLUnion and
// see whether the object notices.
class KLUnionTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    MyDocument &doc() { return familyDocument(); }
    // The result is text whatever the column's type, which is why numbers are compared with
    // strings such as "0|0.0".
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    // Reads the stored row, not the object, so it proves what a save wrote. The columns argument
    // is pasted in as SQL and may be an expression joining several columns with '|'.
    QString unionColumns(qint64 id, const QString &columns)
    {
        return value(QStringLiteral("SELECT %1 FROM Unions WHERE CodeID = %2;").arg(columns).arg(id));
    }
    // The sort value is passed on its own and is not derived from dateGed, so a test can place an
    // event in time without a date text; 0 makes it undated.
    void event(qint64 id, qint64 owner, int type, double tri, const QString &dateGed = {})
    {
        // Fixed notation with one decimal keeps the sort value exact: the default number format
        // has six significant digits and would round a seven-digit value such as 2400801.
        seed(QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateTri, DateGed) "
                            "VALUES (%1, %2, %3, %4, '%5');")
                 .arg(id)
                 .arg(owner)
                 .arg(type)
                 .arg(tri, 0, 'f', 1)
                 .arg(dateGed));
    }
};

// A reader that keeps its records checks the cached main event against the
// event as its snapshot holds it: the answer is the one the file gives
// without a memo, for an event still main, retyped, of another union, or
// missing.
TEST_F(KLUnionTest, TheCachedMainEventCountsAsTheFileHoldsItWhileAMemoLives)
{
    // Union 501 exists just to own event 17, a civil marriage earlier than those of union 500. It
    // would win if the owner were not checked.
    seed(QStringLiteral("INSERT INTO Unions (CodeID) VALUES (500), (501);"));
    event(13, 500, 68, 2399000.0);
    event(15, 500, 61, 2400800.0);
    event(16, 500, 57, 2390000.0);
    event(17, 501, 61, 2380000.0);
    // Without a usable cached identifier the answer is 15: it is civil, which outranks the
    // religious 13 even though 13 is earlier.
    const struct {
        qint64 cached;
        qint64 expected;
    } cases[] = {
        { 13, 13 }, // still one of the union's main events
        { 15, 15 },
        { 16, 15 }, // an event of the union outside the main types
        { 17, 15 }, // another union's marriage
        { 999, 15 }, // no such event
        { 0, 15 },
    };
    for (const auto &c : cases) {
        // Builds the union anew at each call and sets the cached identifier again, because a
        // lookup may replace it and the next call would then start from the corrected value.
        const auto mainEvent = [&] {
            KLUnion loaded(500, &doc());
            loaded.setMainEventMariageID(c.cached);
            return loaded.mainEventMariageCodeID();
        };
        EXPECT_EQ(mainEvent(), c.expected) << c.cached;
        // Lives until the end of the loop body, so the first check of the next case again runs
        // without a memo.
        const KLNameTextMemo memo;
        // Once with the event not kept yet, once kept.
        EXPECT_EQ(mainEvent(), c.expected) << c.cached;
        EXPECT_EQ(mainEvent(), c.expected) << c.cached;
    }
}

TEST(KLUnionTypes, MenuIndexesNamesAndLabels)
{
    // Codes 1 to 6 map to the same index; a code outside the range, such as 7 or -1, falls back to
    // 0, the marriage.
    const struct {
        qint64 code;
        qint64 index;
    } byType[] = { { 0, 0 }, { 7, 0 }, { -1, 0 }, { 4, 4 }, { 1, 1 }, { 6, 6 } };
    for (const auto &c : byType)
        EXPECT_EQ(KLUnion::indexMenuTypeUnionByType(c.code), c.index) << c.code;
    // The reverse mapping has the same fallback: indexes 9 and -2 give type 0.
    const struct {
        qint64 index;
        qint64 code;
    } byIndex[] = { { 6, 6 }, { 9, 0 }, { 0, 0 }, { 3, 3 }, { -2, 0 } };
    for (const auto &c : byIndex)
        EXPECT_EQ(KLUnion::typeUnionByMenuIndex(c.index), c.code) << c.index;

    EXPECT_EQ(KLUnion::strForTypeUnion(0), QStringLiteral("Marriage"));
    EXPECT_EQ(KLUnion::strForTypeUnion(5), QStringLiteral("Free union"));
    EXPECT_EQ(KLUnion::strAdjForTypeUnion(3), QStringLiteral("divorced"));
    // The labels do not fall back as the indexes do: an unknown type gives an empty text, not
    // "Marriage".
    for (const int outside : { 7, -1, 100 }) {
        EXPECT_TRUE(KLUnion::strForTypeUnion(outside).isEmpty()) << outside;
        EXPECT_TRUE(KLUnion::strAdjForTypeUnion(outside).isEmpty()) << outside;
    }
    EXPECT_EQ(KLUnion::strNumeroUnionAbrege(3), QStringLiteral("U3"));
}

TEST(KLUnionTypes, SpousesOfARecordWithoutDocument)
{
    // Without a document there is nothing to look up, so these answers must come from the two
    // identifiers alone or be empty.
    KLUnion u;
    u.setEpouxID(0);
    u.setEpouseID(12);
    EXPECT_TRUE(u.isMonoparentale());
    EXPECT_FALSE(u.epoux().has_value());
    // The other spouse of 12 is the unset husband, so the answer is 0, meaning nobody.
    EXPECT_EQ(u.conjointIdForIndiId(12), 0);
    u.setEpouxID(11);
    EXPECT_FALSE(u.isMonoparentale());
    EXPECT_EQ(u.conjointIdForIndiId(12), 11);
    EXPECT_EQ(u.conjointIdForIndiId(11), 12);
    EXPECT_EQ(u.conjointIdForIndiId(99), 11) << "neither spouse: the husband";
    EXPECT_TRUE(u.enfants().isEmpty());
    EXPECT_EQ(u.mainEventMariageTri(), 0.0);
}

TEST_F(KLUnionTest, ASaveWritesTheMainEventTheAgesAndTheTypeSearchForm)
{
    // The husband's birth sort value is the base of the ages checked below: the marriage at
    // 2390000 less the birth at 2380000 gives 10000.0.
    const qint64 mari = klNewPerson(doc(), QStringLiteral("Pierre"), 'm', 2380000.0);
    const qint64 femme = klNewPerson(doc(), QStringLiteral("Jeanne"), 'f'); // undated birth
    KLUnion u(&doc());
    u.setEpouxID(mari);
    u.setEpouseID(femme);
    u.setTypeUnion(KLUnion::kUnionLibre);
    ASSERT_TRUE(u.saveUnionWithoutUndo().ok());
    // The search form is stored in capitals in a column of its own, and the save must write it
    // along with the type.
    EXPECT_EQ(unionColumns(u.codeID(), QStringLiteral("TypeUnionUCD")), QStringLiteral("FREE UNION"));
    EXPECT_EQ(unionColumns(u.codeID(), QStringLiteral("CodeMainEventMariage || '|' || MainEventMariageTri")),
        QStringLiteral("0|0.0"));

    // A dated contract, a later civil marriage and an undated religious one:
    // the civil marriage is the main event.
    event(900, u.codeID(), 59, 2389000.0);
    event(901, u.codeID(), 61, 2390000.0);
    event(902, u.codeID(), 68, 0);
    ASSERT_TRUE(u.saveUnionWithoutUndo().ok());
    // The save also updates the object it is called on, not just the row.
    EXPECT_EQ(u.mainEventMariageID(), 901);
    EXPECT_EQ(
        unionColumns(u.codeID(),
            QStringLiteral("CodeMainEventMariage || '|' || MainEventMariageTri || '|' || AgeUnionEpouxTri "
                           "|| '|' || AgeUnionEpouseTri")),
        QStringLiteral("901|2390000.0|10000.0|0.0"))
        << "the wife's undated birth gives her age 0";

    // The main event goes: the save takes the file's next choice, then none.
    seed(QStringLiteral("DELETE FROM Evenements WHERE CodeID = 901;"));
    // The object still holds 901 as its main event, so the save has to find that the row is gone.
    // It then takes 900: the contract ranks below the religious marriage 902, but it has a date
    // and 902 has none.
    ASSERT_TRUE(u.saveUnionWithoutUndo().ok());
    EXPECT_EQ(unionColumns(u.codeID(), QStringLiteral("CodeMainEventMariage || '|' || MainEventMariageTri")),
        QStringLiteral("900|2389000.0"));
    seed(QStringLiteral("DELETE FROM Evenements WHERE CodeID IN (900, 902);"));
    ASSERT_TRUE(u.saveUnionWithoutUndo().ok());
    EXPECT_EQ(unionColumns(u.codeID(), QStringLiteral("CodeMainEventMariage || '|' || MainEventMariageTri")),
        QStringLiteral("0|0.0"));
    // 9000.0 is left from the previous save, when the contract at 2389000 was the main event:
    // 2389000 less 2380000.
    EXPECT_EQ(unionColumns(u.codeID(), QStringLiteral("AgeUnionEpouxTri")), QStringLiteral("9000.0"))
        << "without a dated main event the stored ages stay";
}

TEST_F(KLUnionTest, TheMainEventPrefersDatedEventsThenCivilReligiousOtherContract)
{
    const qint64 u = 500;
    seed(QStringLiteral("INSERT INTO Unions (CodeID) VALUES (500);"));
    KLRequeteUnions r(&doc());
    // Events are then added one at a time, and each newcomer from 11 to 15 takes over as the main
    // event, which shows one rule of the ranking per step.
    EXPECT_EQ(r.mainEventMariageForUnionId(u), 0);
    event(10, u, 61, 0); // undated civil marriage
    event(11, u, 59, 2400000.0); // dated contract
    EXPECT_EQ(r.mainEventMariageForUnionId(u), 11) << "a dated contract before an undated civil marriage";
    event(12, u, 69, 2400500.0);
    // Event 12 is later than the contract 11 and still wins, so among dated events the type is
    // compared before the date.
    EXPECT_EQ(r.mainEventMariageForUnionId(u), 12);
    event(13, u, 68, 2399000.0);
    EXPECT_EQ(r.mainEventMariageForUnionId(u), 13);
    event(14, u, 61, 2401000.0);
    EXPECT_EQ(r.mainEventMariageForUnionId(u), 14)
        << "the civil marriage even when the religious one is earlier";
    event(15, u, 61, 2400800.0);
    EXPECT_EQ(r.mainEventMariageForUnionId(u), 15) << "the earliest of the civil marriages";

    KLUnion loaded(u, &doc());
    // The file's own choice is 15 at this point, so the 13 expected below can come only from the
    // cached identifier.
    loaded.setMainEventMariageID(13);
    EXPECT_EQ(loaded.mainEventMariageCodeID(), 13) << "the cached main event while it is one of the union's";
    // The row changes behind the loaded object, which is not read again. The next answer therefore
    // shows that the cached event's type is checked at the call and not just when it is set.
    seed(QStringLiteral("UPDATE Evenements SET EventType = 57 WHERE CodeID = 13;"));
    EXPECT_EQ(loaded.mainEventMariageCodeID(), 15)
        << "an event retyped out of the main types no longer counts";
    // Puts the stale identifier back, as the call above may already have replaced it. The sort
    // value must then be that of event 15, and the identifier must follow it.
    loaded.setMainEventMariageID(13);
    EXPECT_EQ(loaded.mainEventMariageTri(), 2400800.0);
    EXPECT_EQ(loaded.mainEventMariageID(), 15);

    EXPECT_EQ(r.eventFinForUnionId(u), 0);
    event(20, u, 54, 0);
    EXPECT_EQ(r.eventFinForUnionId(u), 20) << "an undated divorce when it is the only end";
    event(21, u, 65, 2410000.0);
    event(22, u, 55, 2409000.0);
    // Three ends compete: the divorce 20 has no date, the separation 21 is at 2410000, and 22 wins
    // at 2409000. Type 55 thus counts as an end here.
    EXPECT_EQ(r.eventFinForUnionId(u), 22) << "the earliest dated end event";
}

TEST_F(KLUnionTest, ChildrenComeInBirthOrderThenInTheStoredOrder)
{
    const qint64 pere = klNewPerson(doc(), QStringLiteral("Pierre"), 'm');
    const qint64 mere = klNewPerson(doc(), QStringLiteral("Jeanne"), 'f');
    KLUnion u(&doc());
    u.setEpouxID(pere);
    u.setEpouseID(mere);
    ASSERT_TRUE(u.saveUnionWithoutUndo().ok());
    // The children are created in an order that differs from their births, so a list sorted by
    // identifier would not pass for the birth order.
    const qint64 d = klNewPerson(doc(), QStringLiteral("D")); // undated: last
    const qint64 b = klNewPerson(doc(), QStringLiteral("B"), '?', 2400200.0);
    const qint64 a = klNewPerson(doc(), QStringLiteral("A"), '?', 2400100.0);
    const qint64 c = klNewPerson(doc(), QStringLiteral("C"), '?', 2400300.0);
    // Born before the others but given just the father in the update below, with no mother and no
    // parents' union. He would come first if the father alone decided who belongs to the union.
    const qint64 autre = klNewPerson(doc(), QStringLiteral("Autre"), '?', 2400000.0);
    seed(QStringLiteral("UPDATE Individus SET CodePere = %1, CodeMere = %2, CodeUnionParents = %3 "
                        "WHERE CodeID IN (%4, %5, %6, %7);"
                        "UPDATE Individus SET CodePere = %1 WHERE CodeID = %8;")
             .arg(pere)
             .arg(mere)
             .arg(u.codeID())
             .arg(a)
             .arg(b)
             .arg(c)
             .arg(d)
             .arg(autre));
    EXPECT_EQ(u.enfantsID(), (QList<qint64> { a, b, c, d }));
    EXPECT_EQ(u.orderedEnfantsID(), u.enfantsID()) << "no stored order";
    // Lists two of the four children. By birth the order is a, b, c, d, with a and c in the first
    // and third places; the stored order puts c before a, so they trade those places while b and d
    // keep theirs, which gives c, b, a, d.
    seed(QStringLiteral("INSERT INTO OrdreEnfants VALUES (%1); INSERT INTO OrdreEnfants VALUES (%2);")
             .arg(c)
             .arg(a));
    EXPECT_EQ(u.orderedEnfantsID(), (QList<qint64> { c, b, a, d }));
    // A complete list decides the whole order, and even the undated d can come first.
    seed(QStringLiteral("DELETE FROM OrdreEnfants; INSERT INTO OrdreEnfants VALUES (%1), (%2), (%3), (%4);")
             .arg(d)
             .arg(c)
             .arg(b)
             .arg(a));
    EXPECT_EQ(u.orderedEnfantsID(), (QList<qint64> { d, c, b, a }));
    // The size must hold before first() is called, which requires a list that is not empty.
    ASSERT_EQ(u.orderedEnfants().size(), 4);
    EXPECT_EQ(u.orderedEnfants().first().prenoms(), QStringLiteral("D"));
    // 0 stands for no parent, so a pair of zeros must not match the persons whose parents are
    // unknown.
    EXPECT_TRUE(KLRequeteUnions(&doc()).enfantsIdForEpoux(0, 0).isEmpty());
}

TEST_F(KLUnionTest, ASecondUnionBetweenTheSamePersonsIsRefusedWithItsReason)
{
    // The "%2" in the name is deliberate: it looks like a marker of the alert's text and must
    // reach the message unchanged.
    const qint64 mari = klNewPerson(doc(), QStringLiteral("Pierre %2"), 'm');
    const qint64 femme = klNewPerson(doc(), QStringLiteral("Jeanne"), 'f');
    const qint64 autre = klNewPerson(doc(), QStringLiteral("Paul"), 'm');
    // Pierre's birth and death, which his name in the alert shows.
    ASSERT_TRUE(klInsertEvent(doc(), 900, mari, 4, QStringLiteral("12 MAR 1850")));
    ASSERT_TRUE(klInsertEvent(doc(), 901, mari, 12, QStringLiteral("1910")));
    KLRequeteUnions r(&doc());
    const auto first = r.addUnionForEpouxID(mari, femme);
    ASSERT_TRUE(first.ok());
    const QString pierre = KLIndividu(mari, &doc()).strNomPrenomsDatesCourtes(true);
    // Makes sure that the name really shows both dates; otherwise the comparisons below would pass
    // without proving that the alert has them.
    ASSERT_TRUE(pierre.contains(QStringLiteral("1850")) && pierre.contains(QStringLiteral("1910")))
        << qPrintable(pierre);

    // Asked in the other role too.
    KLUnion again(&doc());
    // The existing union has these two in the opposite roles. The refusal names them in the order
    // asked, so the wife's name comes first in the arguments.
    again.setEpouxID(femme);
    again.setEpouseID(mari);
    const auto check = again.checkCreateUnion();
    EXPECT_EQ(check.code(), KLErrorCode::UnionExists);
    EXPECT_EQ(check.error().arguments,
        (QStringList { KLIndividu(femme, &doc()).strNomPrenomsDatesCourtes(true), pierre }))
        << "each person with the short dates";
    EXPECT_TRUE(alerts.requests.isEmpty()) << "the check alone shows nothing";
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        // Empties the record of alerts so that the count of 1 below belongs to this language
        // alone.
        alerts.requests.clear();
        EXPECT_FALSE(again.shouldCreateUnion());
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests.first().style, KLAlertRequest::Style::Warning);
        // Pierre's name goes in last, so the "%2" inside it is not taken for a marker and replaced
        // in turn.
        EXPECT_EQ(alerts.requests.first().messageText,
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ALERT_UNION_EXISTS_MESS"))
                .replace(QStringLiteral("%1"), KLIndividu(femme, &doc()).strNomPrenomsDatesCourtes(true))
                .replace(QStringLiteral("%2"), pierre));
        EXPECT_EQ(alerts.requests.first().informativeText,
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ALERT_UNION_EXISTS_INFO")));
    }
    // Clears the last warning, or the check below that no alert was shown would fail.
    alerts.requests.clear();

    // Adding refuses the pair by itself, without shouldCreateUnion() being called first, and the
    // count confirms that no second row was written.
    EXPECT_EQ(r.addUnionForEpouxID(femme, mari).code(), KLErrorCode::UnionExists);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Unions;")), QStringLiteral("1"));

    KLUnion other(&doc());
    other.setEpouxID(autre);
    other.setEpouseID(femme);
    // Jeanne already has a union with Pierre. The rule concerns the pair, so she may form another
    // with Paul.
    EXPECT_TRUE(other.shouldCreateUnion());
    EXPECT_TRUE(alerts.requests.isEmpty()) << "no alert when the two form no union";
    EXPECT_TRUE(r.addUnionForEpouxID(autre, femme).ok());
}

TEST_F(KLUnionTest, LookupsBetweenTwoPersons)
{
    // Union 70 has two spouses and 71 has one, with 0 for the missing wife. That is why the count
    // of two-parent unions below is 1 while the list of unions holds both.
    seed(QStringLiteral(
        "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES (70, 1, 2, 3), (71, 3, 0, 0);"));
    KLRequeteUnions r(&doc());
    EXPECT_EQ(r.unionIDForIndiID(1, 2), 70);
    EXPECT_EQ(r.unionIDForIndiID(2, 1), 70);
    EXPECT_EQ(r.unionIDForEpouxID(1, 2), 70);
    EXPECT_EQ(r.unionIDForEpouxID(2, 1), 0) << "only in these roles";
    const auto found = r.unionIdAndTypeForIndiID(2, 1);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->typeUnion, 3);
    // Persons 1 and 3 are each in a union, but not in the same one, so there is no result.
    EXPECT_FALSE(r.unionIdAndTypeForIndiID(1, 3).has_value());
    EXPECT_EQ(r.nombreUnionsBiparentales(), 1);
    EXPECT_EQ(r.fastArrayUnions(), (QList<qint64> { 70, 71 }));
}

TEST_F(KLUnionTest, ABoundTypeEditSavesWithUndo)
{
    KLUnion u(&doc());
    // The creation is saved without undo and its turn is ended before the edit, so the undo below
    // concerns the change of type and the row itself stays.
    ASSERT_TRUE(u.saveUnionWithoutUndo().ok());
    klEndTurn();
    KLUnion edited(u.codeID(), &doc());
    // The setter saves by itself: no save call follows, and the row already holds the new type at
    // the next check.
    ASSERT_TRUE(edited.setBTypeUnionSave(KLUnion::kDivorce).ok());
    klEndTurn();
    EXPECT_EQ(unionColumns(u.codeID(), QStringLiteral("TypeUnion || '|' || TypeUnionUCD")),
        QStringLiteral("3|DIVORCE"));
    doc().undoManager()->undo();
    klEndTurn();
    // The undo must bring back the type and its search form together; a row with type 0 and
    // "DIVORCE" would be found under the wrong word.
    EXPECT_EQ(unionColumns(u.codeID(), QStringLiteral("TypeUnion || '|' || TypeUnionUCD")),
        QStringLiteral("0|MARRIAGE"));
}

} // namespace
