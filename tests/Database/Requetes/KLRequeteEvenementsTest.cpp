// Event data access on a family file made from the shipped scripts: searches,
// types in use, event lists in date order, retyping, the event-type language
// and the deletion of an event with everything that hangs on it.
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

#include <optional>

namespace
{

// Each test gets a new family document from SetUp. Records made with newEvent and newUnion go
// through the record classes, while seed and value work on the file with plain SQL, so a test can
// set up or read columns without using the code under test.
class KLRequeteEvenementsTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // A fatal failure during SetUp makes GoogleTest skip the test body, so the tests use doc()
        // without checking that the document exists.
        ASSERT_TRUE(createFamilyDocument());
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    // The owner is a person or a union, according to the identifier passed. An empty date gives an
    // undated event, which the ordering tests rely on.
    qint64 newEvent(qint64 owner, qint64 type, const QString &date, const QString &titre = QString(),
        const QString &subdivision = QString())
    {
        KLEvenement e(&doc());
        e.setCodeProprietaire(owner);
        e.setEventType(type);
        e.setDateGed(date);
        e.setTitre(titre);
        e.setSubdivision(subdivision);
        // EXPECT is used because the ASSERT macros need a function returning void. The identifier
        // is read from the record only after the save.
        EXPECT_TRUE(e.saveEvenement().ok());
        return e.codeID();
    }
    // The husband comes first and the wife second. The save is the variant without undo, so a test
    // can add a union without adding a step to the undo history.
    qint64 newUnion(qint64 epoux, qint64 epouse)
    {
        KLUnion u(&doc());
        u.setEpouxID(epoux);
        u.setEpouseID(epouse);
        EXPECT_TRUE(u.saveUnionWithoutUndo().ok());
        return u.codeID();
    }
    KLRequeteEvenements requete() { return KLRequeteEvenements(&doc()); }
};

// The function is called on the class itself, so this test needs no fixture and no document.
TEST(KLRequeteEvenementsIdList, IdentifiersAreBoundAsOneJsonArray)
{
    EXPECT_EQ(KLRequeteEvenements::boundIdList({}), QStringLiteral("[]"));
    EXPECT_EQ(KLRequeteEvenements::boundIdList({ 5 }), QStringLiteral("[5]"));
    // The list is neither sorted nor filtered: negative, zero and largest values keep their
    // places. The largest qint64 must come out digit for digit; passing through a double would
    // round it to 9223372036854775808.
    EXPECT_EQ(KLRequeteEvenements::boundIdList({ -3, 0, std::numeric_limits<qint64>::max(), 42 }),
        QStringLiteral("[-3,0,9223372036854775807,42]"));
}

// Three events carry overlapping places, sources, subdivisions and causes, so that each criterion
// selects a different known subset. The later parts check order, limit, grouping and the
// dictionary form of the same search.
TEST_F(KLRequeteEvenementsTest, SearchesByPlaceSourceSubdivisionAndCause)
{
    const qint64 p = klNewPerson(doc(), QStringLiteral("Anne"));
    // The events are not created in date order: b (1880) comes before a (1901), so an answer in
    // creation order cannot pass for one in date order further down.
    const qint64 a = newEvent(p, 7, QStringLiteral("1901"), QString(), QStringLiteral("Le Bourg"));
    const qint64 b = newEvent(p, 30, QStringLiteral("1880"), QString(), QStringLiteral("Grand Bourg"));
    const qint64 c = newEvent(p, 12, QStringLiteral("1920"), QString(), QStringLiteral("50% Bourg"));
    // Events a and b share place 55, and only c has a cause. Source 77 is linked twice to a and
    // once to c, so a plain join on the links would return a twice.
    seed(QStringLiteral("UPDATE Evenements SET CodeLieu = 55 WHERE CodeID IN (%1, %2);"
                        "UPDATE Evenements SET CauseUCD = 'FIEVRE' WHERE CodeID = %3;"
                        "INSERT INTO LiensSources (CodeID, XrefSource, XrefProprietaire) VALUES "
                        "(990001, 77, %1), (990002, 77, %1), (990003, 77, %3), (990004, 78, %2);")
             .arg(a)
             .arg(b)
             .arg(c));
    // The list is taken by value and sorted here because a search without orderBy is compared as a
    // set. Both sides of the comparison go through it.
    auto sorted = [](QList<qint64> ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    KLRequeteEvenements r = requete();
    struct Case {
        const char *name;
        KLEventSearch search;
        QList<qint64> expected;
    };
    // A search left at its defaults has no criterion and returns all three events.
    KLEventSearch all;
    KLEventSearch lieu;
    lieu.codeLieu = 55;
    KLEventSearch source;
    source.codeSource = 77;
    // Criteria set together must all hold: the place gives a and b, the source gives a and c, so
    // only a remains.
    KLEventSearch both = lieu;
    both.codeSource = 77;
    // With contains left at its default, the text must stand at the start: GRAND finds "Grand
    // Bourg" and not the two others. The capitals also show that case is ignored.
    KLEventSearch begins;
    begins.subdivision = QStringLiteral("GRAND");
    KLEventSearch contains = begins;
    contains.subdivision = QStringLiteral("BOURG");
    contains.contains = true;
    // Used unescaped in a LIKE pattern, the percent sign would match all three subdivisions. Taken
    // literally, it is found only in "50% Bourg".
    KLEventSearch literal;
    literal.subdivision = QStringLiteral("%");
    literal.contains = true;
    KLEventSearch cause;
    cause.cause = QStringLiteral("FIE");
    for (const Case &k : QList<Case> { { "all", all, { a, b, c } }, { "place", lieu, { a, b } },
             { "source, each event once", source, { a, c } }, { "place and source", both, { a } },
             { "begins with", begins, { b } }, { "contains", contains, { a, b, c } },
             { "a percent sign matches itself", literal, { c } }, { "cause", cause, { c } } })
        EXPECT_EQ(sorted(r.arrayCodeIDEventsWithParams(k.search)), sorted(k.expected)) << k.name;

    // In date order the events are b (1880), a (1901) and c (1920). The limit applies after
    // sorting, so the two earliest remain, in that order, and the result is compared unsorted.
    KLEventSearch ordered;
    ordered.orderBy = KLEventSearch::OrderBy::DateTri;
    ordered.limit = 2;
    EXPECT_EQ(r.arrayCodeIDEventsWithParams(ordered), (QList<qint64> { b, a }));
    // Events a and b share place 55 and fall into one group, and c forms the other. Only the size
    // is checked, since which event stands for the shared group is left open.
    KLEventSearch grouped;
    grouped.groupBy = KLEventSearch::GroupBy::Lieu;
    EXPECT_EQ(r.arrayCodeIDEventsWithParams(grouped).size(), 2);

    // The dictionary form takes the program's enumerations, never SQL text.
    const QVariantMap params { { QStringLiteral("CodeLieu"), 55 },
        { QStringLiteral("OrderBy"), QVariant::fromValue(KLEventSearch::OrderBy::CodeID) },
        { QStringLiteral("Limit"), QStringLiteral("1") } };
    // Place 55 leaves a and b, the order by identifier puts the smaller first, and the limit keeps
    // that one. The limit is accepted as text as long as it is a number.
    EXPECT_EQ(r.arrayCodeIDEventsWithParams(params), (QList<qint64> { std::min(a, b) }));
    // An empty dictionary is a search without criteria, unlike a dictionary with an unacceptable
    // value, which returns nothing.
    EXPECT_EQ(sorted(r.arrayCodeIDEventsWithParams(QVariantMap())), sorted({ a, b, c }));
    // Text is refused for OrderBy and GroupBy even when it names a real column, as CodeLieu does.
    // A bad value empties the whole answer; dropping just that key would return all the events
    // instead.
    for (const QVariantMap &refused :
        { QVariantMap { { QStringLiteral("OrderBy"), QStringLiteral("CodeID; DROP TABLE Evenements") } },
            QVariantMap { { QStringLiteral("GroupBy"), QStringLiteral("CodeLieu") } },
            QVariantMap { { QStringLiteral("Limit"), QStringLiteral("1 OR 1") } } })
        EXPECT_TRUE(r.arrayCodeIDEventsWithParams(refused).isEmpty());
    // The table still exists with its three rows, so no part of the refused text was run.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Evenements;")), QStringLiteral("3"));
}

// An entry is a pair of type and title, with its own shown flag. The test builds entries of
// several kinds and checks how the kind and the onlyShown argument filter them.
TEST_F(KLRequeteEvenementsTest, TypesInUseByKindAndVisibility)
{
    const qint64 p = klNewPerson(doc(), QStringLiteral("Anne"));
    const qint64 u = newUnion(p, klNewPerson(doc(), QStringLiteral("Paul")));
    newEvent(p, 4, QStringLiteral("1850"));
    newEvent(p, 7, QStringLiteral("1901"), QStringLiteral("Recensement"));
    newEvent(p, 7, QStringLiteral("1906"), QStringLiteral("RECENSEMENT")); // the same title, other case
    newEvent(p, 7, QStringLiteral("1911"));
    newEvent(p, 45, QStringLiteral("1911")); // an unassigned code
    newEvent(u, 61, QStringLiteral("1875"));
    newEvent(u, 54, QStringLiteral("1890"));
    // The null title addresses only the untitled events of type 7. Those titled "Recensement" keep
    // their flag, so the two entries of one type end up with different visibility.
    ASSERT_TRUE(requete().saveShowInTypesList(false, 7, QString()).ok());

    // Each entry becomes "type:title:flag". The title is lowered because either spelling may stand
    // for the merged entry, and the list is sorted because order is not what this test checks.
    auto codes = [&](int kind, bool onlyShown) {
        QStringList out;
        const auto entries = requete().eventsTypesInDocument(kind, onlyShown);
        for (const KLEventCoupleTypeSurcharge &e : entries.value())
            out << QStringLiteral("%1:%2:%3")
                       .arg(e.eventType())
                       .arg(e.surcharge().toLower())
                       .arg(int(e.showInList()));
        std::sort(out.begin(), out.end());
        return out;
    };
    // The three events of type 7 give two entries: 1901 and 1906 merge under one title, and the
    // untitled event of 1911 stands apart, hidden.
    EXPECT_EQ(codes(KLRequeteEvenements::OtherIndividualEvents, false),
        (QStringList { QStringLiteral("7::0"), QStringLiteral("7:recensement:1") }))
        << "titles differing in case count once; 45 belongs to no kind";
    EXPECT_EQ(codes(KLRequeteEvenements::OtherIndividualEvents, true),
        (QStringList { QStringLiteral("7:recensement:1") }));
    EXPECT_EQ(
        codes(KLRequeteEvenements::MajorIndividualEvents, false), (QStringList { QStringLiteral("4::1") }));
    EXPECT_EQ(codes(KLRequeteEvenements::OtherUnionEvents, false), (QStringList { QStringLiteral("54::1") }));
    EXPECT_EQ(codes(KLRequeteEvenements::MajorUnionEvents, false), (QStringList { QStringLiteral("61::1") }));
    // The six entries are 4, 7 untitled, 7 with its title, 45, 54 and 61. The code 45 counts here
    // although the lists by kind leave it out.
    EXPECT_EQ(codes(KLRequeteEvenements::AllTypes, false).size(), 6);

    // A type and title that no event uses count as shown, so a new kind of event is visible from
    // the start. The title is passed folded to capitals.
    EXPECT_TRUE(requete().showInTypesListForType(13, QStringLiteral("NONE")));
    EXPECT_FALSE(requete().showInTypesListForType(7, QString()));
    EXPECT_TRUE(requete().showInTypesListForType(7, QStringLiteral("RECENSEMENT")));
}

// The shown types and titles come as the grouped pass over every event of
// the kind gives them, in its order: a type stands for itself as soon as
// one of its untitled events is shown, however many hidden ones come first,
// and titles differing in case or accents are one entry.
TEST_F(KLRequeteEvenementsTest, ShownTypesInUseMatchTheGroupedPassOverEveryEvent)
{
    // The test computes the expected lists with a simple grouping query over all the events, then
    // compares them, order included, with what eventsTypesInDocument returns.
    const qint64 p = klNewPerson(doc(), QStringLiteral("Anne"));
    const qint64 u = newUnion(p, klNewPerson(doc(), QStringLiteral("Paul")));
    struct Row {
        qint64 owner;
        qint64 type;
        const char *titre;
        bool shown;
    };
    // The rows mix shown and hidden events of one type, titles that differ by case, and the title
    // "emigration" hidden under type 7 but shown under type 30.
    const Row rows[] = {
        { p, 4, "", true },
        { p, 4, "Baptême civil", true },
        { p, 7, "", false }, // hidden untitled events first...
        { p, 7, "", false },
        { p, 7, "", true }, // ...then a shown one
        { p, 7, "Recensement", true },
        { p, 7, "RECENSEMENT", true },
        { p, 7, "Émigration", false },
        { p, 13, "", false }, // a type with hidden untitled events only
        { p, 13, "Apprentissage", true },
        { p, 30, "", true },
        { p, 30, "emigration", true },
        { p, 45, "", true }, // a code of no kind
        { u, 61, "", true },
        { u, 61, "Mariage à la mairie", true },
        { u, 54, "", false },
        { u, 56, "", true },
    };
    for (const Row &row : rows) {
        const qint64 event
            = newEvent(row.owner, row.type, QStringLiteral("1900"), QString::fromUtf8(row.titre));
        // The flag is written straight to the row because a save gives a new event the flag
        // already in use for its type and title. Untitled events of type 7 with different flags
        // could not be made that way.
        ASSERT_TRUE(familyConnection()->executeUpdate(
            QStringLiteral("UPDATE Evenements SET ShowInTypesList = ? WHERE CodeID = ?"),
            { int(row.shown), event }));
    }

    // The reference: every event of the kind grouped by type, folded title
    // and flag, by the sort keys.
    const auto grouped = [&](const QString &codes) {
        QStringList out;
        // Grouping on ifnull(TitreUCD, '') puts null and empty titles in one entry. Hidden events
        // are filtered out before grouping, so a type stays listed as long as one of its untitled
        // events is shown.
        auto rs = familyConnection()->executeQuery(
            QStringLiteral("SELECT EventType, TitreUCD FROM Evenements WHERE EventType IN (%1) AND "
                           "ShowInTypesList <> 0 GROUP BY ifnull(TitreUCD, ''), EventType, ShowInTypesList "
                           "ORDER BY TriTypeUCD, TriTitreUCD, EventType")
                .arg(codes));
        while (rs && rs->next())
            out << QStringLiteral("%1:%2")
                       .arg(rs->longLongIntForColumnIndex(0))
                       .arg(rs->stringForColumnIndex(1));
        return out;
    };
    // Titles are folded to capitals without accents so that they compare with the TitreUCD column.
    // Nothing is sorted, because the order of the entries is part of what is compared.
    const auto shown = [&](int kind) {
        QStringList out;
        const auto entries = requete().eventsTypesInDocument(kind, true);
        EXPECT_TRUE(entries.has_value());
        for (const KLEventCoupleTypeSurcharge &e : entries.value_or(QList<KLEventCoupleTypeSurcharge>())) {
            EXPECT_TRUE(e.showInList());
            out << QStringLiteral("%1:%2")
                       .arg(e.eventType())
                       .arg(KLStringCat::upperCaseNoDiacritic(e.surcharge()));
        }
        return out;
    };
    // The codes of each kind are written out here, so the expected result does not depend on the
    // lists held by the class. The code 45 is in none of them.
    const QString person
        = QStringLiteral("0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,"
                         "27,28,29,30,31,32,33,34,35,36,37,38");
    // These are the person's codes without the four major ones: 4, 6, 8 and 12.
    const QString otherPerson
        = QStringLiteral("0,1,2,3,5,7,9,10,11,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,"
                         "33,34,35,36,37,38");
    const QString unions = QStringLiteral("54,55,56,57,58,59,60,61,62,63,64,65,66,67,68,69");
    // The union codes 54 to 69 split the same way, into the major 59, 61, 68 and 69 and the twelve
    // others. A code that changes kind must move between both lists.
    const struct {
        int kind;
        QString codes;
    } kinds[] = {
        { KLRequeteEvenements::IndividualEventTypes, person },
        { KLRequeteEvenements::OtherIndividualEvents, otherPerson },
        { KLRequeteEvenements::MajorIndividualEvents, QStringLiteral("4,8,12,6") },
        { KLRequeteEvenements::UnionEventTypes, unions },
        { KLRequeteEvenements::OtherUnionEvents, QStringLiteral("54,55,56,57,58,60,62,63,64,65,66,67") },
        { KLRequeteEvenements::MajorUnionEvents, QStringLiteral("59,61,68,69") },
    };
    for (const auto &k : kinds)
        EXPECT_EQ(shown(k.kind), grouped(k.codes)) << "kind " << k.kind;

    // These checks name the cases that matter, since comparing two queries alone would miss a
    // mistake made by both. Type 7 is listed thanks to its third untitled event, while type 13 has
    // only a hidden untitled one and appears through its title.
    const QStringList persons = shown(KLRequeteEvenements::IndividualEventTypes);
    EXPECT_TRUE(persons.contains(QStringLiteral("7:")));
    EXPECT_FALSE(persons.contains(QStringLiteral("13:")));
    EXPECT_TRUE(persons.contains(QStringLiteral("13:APPRENTISSAGE")));
    EXPECT_EQ(persons.count(QStringLiteral("7:RECENSEMENT")), 1);
    // Visibility belongs to the pair of type and title: the same folded title is hidden for type 7
    // and shown for type 30.
    EXPECT_FALSE(persons.contains(QStringLiteral("7:EMIGRATION")));
    EXPECT_TRUE(persons.contains(QStringLiteral("30:EMIGRATION")));
    EXPECT_FALSE(persons.contains(QStringLiteral("45:")));
    EXPECT_EQ(shown(KLRequeteEvenements::UnionEventTypes).count(QStringLiteral("54:")), 0);
}

// The events read for ordering a list come in the order asked, with what
// places them; an identifier without a row is left out.
TEST_F(KLRequeteEvenementsTest, EventsForOrderingKeepTheOrderAskedAndLeaveOutMissingRows)
{
    const qint64 p = klNewPerson(doc(), QStringLiteral("Anne"));
    const qint64 deces = newEvent(p, 12, QStringLiteral("ABT 1920"));
    const qint64 naissance = newEvent(p, 4, QStringLiteral("12 MAR 1850"));
    const qint64 undated = newEvent(p, 30, QString());
    // The identifiers are asked in an order that is not the date order, with one that has no row
    // in second place. Three events must come back, the later ones moving up without a gap.
    const QList<KLEvenement> events = requete().evenementsForOrdering({ undated, 999999, deces, naissance });
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events.at(0).codeID(), undated);
    // An undated event has the sort value 0, and a dated one a value above it. List code that puts
    // undated events last has to treat 0 as a special case.
    EXPECT_EQ(events.at(0).dateTri(), 0.0);
    EXPECT_EQ(events.at(1).codeID(), deces);
    EXPECT_EQ(events.at(1).eventType(), 12);
    EXPECT_EQ(events.at(1).dateGed(), KLEvenement(deces, &doc()).dateGed());
    EXPECT_EQ(events.at(1).codeProprietaire(), p);
    EXPECT_EQ(events.at(2).codeID(), naissance);
    EXPECT_EQ(events.at(2).dateTri(), KLEvenement(naissance, &doc()).dateTri());
    EXPECT_GT(events.at(2).dateTri(), 0.0);
    EXPECT_TRUE(requete().evenementsForOrdering({}).isEmpty());

    // Under a reader's memo, the events it holds and those it does not
    // give the same fields.
    const auto fields = [](const QList<KLEvenement> &list) {
        QStringList out;
        for (const KLEvenement &e : list)
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(e.codeID())
                       .arg(e.codeProprietaire())
                       .arg(e.eventType())
                       .arg(e.dateGed())
                       .arg(e.dateTri());
        return out;
    };
    const QStringList without = fields(events);
    // The memo must exist before the next line loads the death event, so that it can hold that one
    // while the other two still have to be read. The list asked for afterwards then mixes both
    // cases.
    const KLNameTextMemo memo;
    const KLEvenement held(deces, &doc());
    EXPECT_EQ(fields(requete().evenementsForOrdering({ undated, 999999, deces, naissance })), without);
    // The date is changed by SQL on the document's connection, not through the record class. A
    // memo that kept the earlier text would give "ABT 1920" on the next read.
    ASSERT_TRUE(doc().connection()->executeUpdate(
        QStringLiteral("UPDATE Evenements SET DateGed = 'ABT 1921' WHERE CodeID = ?"), { QVariant(deces) }));
    // value(0) gives a default event if the list is empty, so a missing row shows as a failed
    // comparison and not as an access out of range.
    EXPECT_EQ(requete().evenementsForOrdering({ deces }).value(0).dateGed(), QStringLiteral("ABT 1921"))
        << "written under the memo";
}

// Dated events by their sort values (approximate and ranged dates among
// them), then the undated ones.
TEST_F(KLRequeteEvenementsTest, EventListsComeInDateOrderWithTheUndatedLast)
{
    // The person has events of her own and is the wife in two unions. Events are created out of
    // date order, so the results cannot come from insertion order.
    const qint64 p = klNewPerson(doc(), QStringLiteral("Anne"), 'f');
    const qint64 u1 = newUnion(klNewPerson(doc(), QStringLiteral("Paul"), 'm'), p);
    const qint64 u2 = newUnion(klNewPerson(doc(), QStringLiteral("Louis"), 'm'), p);
    const qint64 undated = newEvent(p, 30, QString());
    const qint64 deces = newEvent(p, 12, QStringLiteral("AFT 1920"));
    // The range is placed by its sort value, which puts it after the marriage about 1875 and
    // before the one of 1910.
    const qint64 range = newEvent(p, 7, QStringLiteral("BET 1880 AND 1890"));
    const qint64 naissance = newEvent(p, 4, QStringLiteral("12 MAR 1850"));
    const qint64 abt = newEvent(p, 21, QStringLiteral("ABT 1915"));
    const qint64 mariage2 = newEvent(u2, 61, QStringLiteral("1910"));
    const qint64 mariage1 = newEvent(u1, 61, QStringLiteral("ABT 1875"));
    const qint64 divorceUndated = newEvent(u1, 54, QString());
    KLRequeteEvenements r = requete();

    EXPECT_EQ(r.evenementsForProprietaireID(p, KLRequeteEvenements::AllEvents),
        (QList<qint64> { naissance, range, abt, deces, undated }));
    // Major and minor split the person's five events without overlap: types 4 and 12 on one side,
    // types 7, 21 and 30 on the other.
    EXPECT_EQ(r.evenementsForProprietaireID(p, KLRequeteEvenements::MajorIndividualEvents),
        (QList<qint64> { naissance, deces }));
    EXPECT_EQ(r.evenementsForProprietaireID(p, KLRequeteEvenements::MinorIndividualEvents),
        (QList<qint64> { range, abt, undated }));
    EXPECT_EQ(r.evenementsForProprietaireID(u1, KLRequeteEvenements::MajorUnionEvents),
        (QList<qint64> { mariage1 }));
    EXPECT_EQ(r.evenementsForProprietaireID(u1, KLRequeteEvenements::MinorUnionEvents),
        (QList<qint64> { divorceUndated }));
    // A number that is no known kind gives an empty list. It must not be read as a request for all
    // the events.
    EXPECT_TRUE(r.evenementsForProprietaireID(p, 5).isEmpty());
    EXPECT_TRUE(r.evenementsForProprietaireID(p, -1).isEmpty());

    // Loaded whole in one statement: the same events in the same order,
    // each as it loads alone.
    const std::pair<qint64, int> lists[] = { { p, KLRequeteEvenements::AllEvents },
        { p, KLRequeteEvenements::MinorIndividualEvents }, { u1, KLRequeteEvenements::MajorUnionEvents },
        { u1, KLRequeteEvenements::MinorUnionEvents }, { p, 5 }, { 424242, KLRequeteEvenements::AllEvents } };
    // The lists include an unknown kind and an owner without events, so the whole loading must
    // agree with the list of identifiers on empty answers too.
    for (const auto &[owner, kind] : lists) {
        const QList<KLEvenement> loaded = r.loadEvenementsForProprietaire(owner, kind);
        QList<qint64> ids;
        for (const KLEvenement &e : loaded) {
            ids << e.codeID();
            // An event read in the group must equal the one read alone. The document and the
            // displayed year are also checked on their own, because an event loaded in bulk must
            // be attached to its document like any other.
            EXPECT_EQ(e, KLEvenement(e.codeID(), &doc())) << e.codeID();
            EXPECT_EQ(e.mainDocument(), &doc());
            EXPECT_EQ(e.strAnnee(), KLEvenement(e.codeID(), &doc()).strAnnee());
        }
        EXPECT_EQ(ids, r.evenementsForProprietaireID(owner, kind)) << owner << " " << kind;
    }

    // By date this gives 1850, about 1875, the range from 1880, 1910, about 1915 and after 1920.
    // Then come the two undated events, the person's before the union's.
    EXPECT_EQ(r.evenementsIndiUnionsForIndividuID(p, false),
        (QList<qint64> { naissance, mariage1, range, mariage2, abt, deces, undated, divorceUndated }))
        << "own and union events interleave by date, undated ones last";
    // With true, the list goes from eight events to five, which is as many as the person has of
    // her own.
    EXPECT_EQ(r.evenementsIndiUnionsForIndividuID(p, true).size(), 5);
    // Zero stands for no person and gives an empty list, here and in the version that loads whole
    // events.
    EXPECT_TRUE(r.evenementsIndiUnionsForIndividuID(0, false).isEmpty());

    // Read whole in one statement: the same events in the same order, each
    // as loadEvenement loads it.
    const QList<KLEvenement> whole = r.loadEvenementsIndiUnionsForIndividuID(p);
    QList<qint64> wholeIDs;
    for (const KLEvenement &event : whole) {
        wholeIDs << event.codeID();
        // Each event is loaded again by its identifier to serve as the reference, which catches
        // columns mixed up in the grouped read.
        const KLEvenement alone(event.codeID(), &doc());
        EXPECT_EQ(event.dateGed(), alone.dateGed()) << event.codeID();
        EXPECT_EQ(event.codeProprietaire(), alone.codeProprietaire()) << event.codeID();
        EXPECT_EQ(event.eventType(), alone.eventType()) << event.codeID();
        EXPECT_EQ(event.dateTri(), alone.dateTri()) << event.codeID();
    }
    EXPECT_EQ(wholeIDs, r.evenementsIndiUnionsForIndividuID(p, false));
    EXPECT_TRUE(r.loadEvenementsIndiUnionsForIndividuID(0).isEmpty());
}

// SQLite limits the number of variables in one statement, so a long list of owners is a case of
// its own. The rows are inserted directly because saving two thousand records one by one is not
// what is tested.
TEST_F(KLRequeteEvenementsTest, ALookupOverTwoThousandOwnersReturnsEveryRow)
{
    QStringList rows;
    QList<qint64> owners;
    for (int i = 0; i < 2000; ++i) {
        const qint64 owner = 500000 + i;
        owners << owner;
        // Row 0 gets the sort value 0 and is therefore undated. The others rise from 2000001 to
        // 2001999, so 600001 must come first and 600000, although the smallest identifier, last.
        rows << QStringLiteral("(%1, %2, 7, %3)").arg(600000 + i).arg(owner).arg(i == 0 ? 0 : 2000000 + i);
    }
    seed(QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateTri) VALUES ")
        + rows.join(QLatin1Char(',')) + QLatin1Char(';'));
    const QList<qint64> found
        = requete().evenementsForProprietairesID(owners, KLRequeteEvenements::AllEvents);
    // The size is asserted before first() and last() are called, since those need a list that is
    // not empty.
    ASSERT_EQ(found.size(), 2000);
    EXPECT_EQ(found.first(), 600001) << "dated first";
    EXPECT_EQ(found.last(), 600000) << "the undated one last";
    // All the rows have type 7, which is not a major type, so the filter on the kind must still
    // apply with a long list of owners.
    EXPECT_TRUE(
        requete().evenementsForProprietairesID(owners, KLRequeteEvenements::MajorIndividualEvents).isEmpty());
    // No owners means no events. The condition on the owner must not vanish when the list is
    // empty.
    EXPECT_TRUE(requete().evenementsForProprietairesID({}, KLRequeteEvenements::AllEvents).isEmpty());
}

// Titles are offered from those already used in the file, separately for persons and for unions.
// The second argument chooses persons when true and unions when false.
TEST_F(KLRequeteEvenementsTest, TitlesOfferedForCompletion)
{
    const qint64 p = klNewPerson(doc(), QStringLiteral("Anne"));
    const qint64 u = newUnion(p, klNewPerson(doc(), QStringLiteral("Paul")));
    newEvent(p, 7, QString(), QStringLiteral("Recensement"));
    newEvent(p, 13, QString(), QStringLiteral("récit"));
    // This title differs from the first only in case but belongs to another type. The two still
    // make one suggestion, because completion is about the title alone.
    newEvent(p, 15, QString(), QStringLiteral("RECENSEMENT"));
    newEvent(u, 57, QString(), QStringLiteral("Réconciliation"));
    KLRequeteEvenements r = requete();
    const QStringList persons = r.eventTypesBeginningWith(QStringLiteral("re"), true);
    // "re" also finds "récit", so accents do not count in the comparison. Which spelling stands
    // for the merged title is not fixed, so only the second entry is read.
    ASSERT_EQ(persons.size(), 2) << "titles differing only in case appear once";
    EXPECT_EQ(persons.at(1), QStringLiteral("récit"));
    EXPECT_EQ(r.eventTypesBeginningWith(QStringLiteral("ré"), false),
        (QStringList { QStringLiteral("Réconciliation") }));
    // An empty beginning offers nothing, and not the complete list. A quote in the typed text is
    // just a character that no title contains here.
    EXPECT_TRUE(r.eventTypesBeginningWith(QString(), true).isEmpty());
    EXPECT_TRUE(r.eventTypesBeginningWith(QStringLiteral("x'"), true).isEmpty());
}

// Retyping changes all the events that have a given type and title. The test follows the event
// row, its sort keys, the owner's main events and the edited state of the document.
TEST_F(KLRequeteEvenementsTest, RetypingRewritesTypeTitleAndSortKeysAndTheOwnersMainEvents)
{
    const qint64 p = klNewPerson(doc(), QStringLiteral("Anne"));
    const qint64 bapteme = newEvent(p, 8, QStringLiteral("1850"), QStringLiteral("Ondoiement"));
    const qint64 other = newEvent(p, 7, QStringLiteral("1901"), QStringLiteral("Ondoiement"));
    // With no birth recorded, the baptism serves as the person's main birth event. The retyping
    // below has to update that pointer as well.
    EXPECT_EQ(KLIndividu(p, &doc()).mainEventNaissanceID(), bapteme);
    KLRequeteEvenements r = requete();
    KLUndoManager &undo = *doc().undoManager();
    klEndTurn();
    // The counter is read once the turn with the setup edits has ended, so the comparisons that
    // follow concern the retyping calls alone.
    const qint64 counter = undo.compteur();

    // Once trimmed, the new title equals the old one and the type is the same, so the call
    // succeeds without counting as an edit.
    ASSERT_TRUE(
        r.saveAllEvenementsOfType(8, QStringLiteral("Ondoiement"), 8, QStringLiteral(" Ondoiement ")).ok());
    EXPECT_EQ(undo.compteur(), counter) << "the same type and title after trimming change nothing";

    ASSERT_TRUE(r.saveAllEvenementsOfType(8, QStringLiteral("Ondoiement"), 15, QString()).ok());
    // In SQL, joining a null gives null, so this result also proves that the emptied title and its
    // folded form are empty texts and not nulls. With no title, both sort keys take the name of
    // the type.
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT EventType || '|' || Titre || '|' || TitreUCD || '|' || TriTypeUCD || '|' "
                  "|| TriTitreUCD FROM Evenements WHERE CodeID = %1;")
                        .arg(bapteme)),
        QStringLiteral("15|||OTHER EVENT|OTHER EVENT"));
    // This event has the same title but type 7. It stays as it was because the type and the title
    // must both match.
    EXPECT_EQ(value(QStringLiteral("SELECT EventType FROM Evenements WHERE CodeID = %1;").arg(other)),
        QStringLiteral("7"));
    // The owner is updated along with the event: type 15 cannot serve as a birth and the person
    // has no other candidate, so the pointer returns to 0.
    EXPECT_EQ(KLIndividu(p, &doc()).mainEventNaissanceID(), 0) << "the baptism is no longer a birth event";
    EXPECT_GT(undo.compteur(), counter) << "the document is marked edited";

    // Type 61 belongs to unions, so the call fails for a person's events, and the check that
    // follows shows that the row was left untouched.
    const auto refused = r.saveAllEvenementsOfType(7, QStringLiteral("Ondoiement"), 61, QString());
    EXPECT_FALSE(refused.ok()) << "a person's events never take a union's type";
    EXPECT_EQ(value(QStringLiteral("SELECT EventType FROM Evenements WHERE CodeID = %1;").arg(other)),
        QStringLiteral("7"));
}

TEST_F(KLRequeteEvenementsTest, ShownFlagsOfAListAreWrittenTogether)
{
    const qint64 p = klNewPerson(doc(), QStringLiteral("Anne"));
    newEvent(p, 7, QString(), QStringLiteral("A"));
    newEvent(p, 13, QString(), QStringLiteral("B"));
    KLEventCoupleTypeSurcharge a(7, QStringLiteral("A"), false);
    KLEventCoupleTypeSurcharge b(13, QStringLiteral("B"), false);
    ASSERT_TRUE(requete().saveShowListForEventsInArray({ a, b }).ok());
    // New events are shown by default and would sum to 2. A sum of 0 means that both entries of
    // the list were written, not just the first.
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(ShowInTypesList) FROM Evenements;")), QStringLiteral("0"));
}

// A bulk writer asks the file once per type and title for the visibility
// of its new events; each event still gets the flag the file would give it.
TEST_F(KLRequeteEvenementsTest, ShownFlagsOfNewEventsAreTheSameWithTheCache)
{
    const qint64 p = klNewPerson(doc(), QStringLiteral("Anne"));
    newEvent(p, 7, QString());
    // The untitled events of type 7 are hidden before the sequence runs, so that the first flag it
    // stores must come from the file and not from the default.
    ASSERT_TRUE(requete().saveShowInTypesList(false, 7, QString()).ok());
    const auto db = familyConnection();

    // The flags stored for one sequence of writes.
    const auto sequence = [&] {
        // The sequence runs once without the cache and once with it, from the same file content.
        // The flags are read back from the rows, so what is compared is what was really stored.
        QStringList flags;
        // Without restoredFlag the event is saved as a new one and takes the flag of its type and
        // title. With it, the event is saved in restore mode with its own flag and folded title.
        const auto add = [&](qint64 type, const QString &titre, std::optional<bool> restoredFlag = {}) {
            KLEvenement e(&doc());
            e.setCodeProprietaire(p);
            e.setEventType(type);
            e.setTitre(titre);
            if (restoredFlag) {
                // An undo puts an event back with its own flag.
                e.setTitreUCD(KLStringCat::upperCaseNoDiacritic(titre));
                e.setShowInTypesList(*restoredFlag);
                EXPECT_TRUE(requete().saveEvenement(e, false, KLRecord::SaveMode::Restore).ok());
            } else {
                EXPECT_TRUE(e.saveEvenementLeavingOwner().ok());
            }
            flags << value(
                QStringLiteral("SELECT ShowInTypesList FROM Evenements WHERE CodeID = %1;").arg(e.codeID()));
        };
        add(7, QString()); // hidden in the file
        add(7, QString());
        add(12, QStringLiteral("Recensement")); // new to the file
        // The second spelling must find the answer of the first, so a cache has to use the folded
        // title as its key.
        add(12, QStringLiteral("recensement"));
        // A type the file lacks, looked up, then first written hidden.
        EXPECT_TRUE(requete().showInTypesListForType(30, QStringLiteral("GARDE")));
        // The lookup just before answered "shown" for a pair the file lacked. This write hides it,
        // so a remembered answer must be replaced or the next event would wrongly be stored as
        // shown.
        add(30, QStringLiteral("Garde"), false);
        add(30, QStringLiteral("Garde"));
        // Changing the visibility of type 7 must also reach the cache; otherwise the last event
        // would still get the hidden flag.
        EXPECT_TRUE(requete().saveShowInTypesList(true, 7, QString()).ok());
        add(7, QString());
        return flags;
    };
    // In order: type 7 hidden twice, type 12 shown twice, the restored event hidden, the new one
    // of the same title hidden after it, and type 7 shown after the change.
    const QStringList expected { "0", "0", "1", "1", "0", "0", "1" };
    {
        // The transaction is never committed, so its rows are rolled back at the end of the block.
        // The second run needs that to start from the same file.
        KLTransaction tx(db);
        EXPECT_EQ(sequence(), expected);
    }
    {
        KLTransaction tx(db);
        // The cache is not passed to the calls: they find it while it exists. It is declared after
        // the transaction and so is destroyed before the rollback, which keeps its answers from
        // outliving the rows they came from.
        KLShowInTypesListCache cache(&doc());
        EXPECT_EQ(sequence(), expected);
        // Type 7 twice (before and after its change), 12 and 30 once.
        EXPECT_EQ(cache.fileLookups(), 4);
    }
}

// The stored sort keys contain type names in one language, and the file records which one.
// Localizing rewrites the keys when that language differs from the application's, and does nothing
// otherwise.
TEST_F(KLRequeteEvenementsTest, SortKeysFollowTheApplicationLanguage)
{
    const qint64 p = klNewPerson(doc(), QStringLiteral("Anne"));
    const qint64 e = newEvent(p, 12, QStringLiteral("1900"));
    // This event has a title of its own. Its title key must stay the same through the change of
    // language, unlike the key of an untitled event.
    newEvent(p, 7, QString(), QStringLiteral("Recensement"));
    KLRequeteEvenements r = requete();
    EXPECT_NE(r.loadPrefLocalisationEvent(), KLLocaleCat::currentAppLanguage())
        << "a new file has no language";
    // The argument false leaves the file unsaved. The saving variant has its own test below.
    ASSERT_TRUE(r.localizeTriEvenement(false).ok());
    EXPECT_EQ(r.loadPrefLocalisationEvent(), KLLocaleCat::currentAppLanguage());
    EXPECT_EQ(value(QStringLiteral("SELECT TriTypeUCD FROM Evenements WHERE CodeID = %1;").arg(e)),
        QStringLiteral("DEATH"));

    const qint64 u = newUnion(p, klNewPerson(doc(), QStringLiteral("Paul")));
    // The wrong key is written directly to the union's row, so a correct value later can only come
    // from the localization.
    seed(QStringLiteral("UPDATE Unions SET TypeUnionUCD = 'STALE' WHERE CodeID = %1;").arg(u));
    // French applies until the object goes out of scope at the end of the test, so the expected
    // union text below is built in French too.
    KLScopedLanguage french(QStringLiteral("fr"));
    const QStringList before = dumpTable(QStringLiteral("Evenements"));
    ASSERT_TRUE(r.localizeTriEvenement(false).ok());
    // An untitled event takes the type name for both keys, in capitals and without accents, so
    // that sorting does not depend on accents.
    EXPECT_EQ(
        value(QStringLiteral("SELECT TriTypeUCD || '|' || TriTitreUCD FROM Evenements WHERE CodeID = %1;")
                  .arg(e)),
        QStringLiteral("DECES|DECES"));
    // The title key comes from the event's own title and not from the type name. The query needs
    // no identifier because the file has a single event of type 7.
    EXPECT_EQ(value(QStringLiteral("SELECT TriTitreUCD FROM Evenements WHERE EventType = 7;")),
        QStringLiteral("RECENSEMENT"));
    EXPECT_EQ(value(QStringLiteral("SELECT TypeUnionUCD FROM Unions WHERE CodeID = %1;").arg(u)),
        KLStringCat::upperCaseNoDiacritic(KLUnion::strForTypeUnion(KLUnion(u, &doc()).typeUnion())));
    const QStringList localized = dumpTable(QStringLiteral("Evenements"));
    // The table is compared whole, so a second call in the same language must not rewrite even a
    // column that has nothing to do with sorting.
    ASSERT_TRUE(r.localizeTriEvenement(false).ok());
    EXPECT_EQ(dumpTable(QStringLiteral("Evenements")), localized) << "the same language changes nothing";
    EXPECT_NE(before, localized);

    seed(QStringLiteral("DELETE FROM Preferences;"));
    EXPECT_TRUE(r.loadPrefLocalisationEvent().isEmpty()) << "no settings row, no language";
}

// With true, localizing also saves the document. The test checks that a refused save reaches the
// caller as an error, and that a successful one puts the language in the file on disk.
TEST_F(KLRequeteEvenementsTest, ALanguageChangeThatSavesTheFileReturnsAFailedSave)
{
    KLRequeteEvenements r = requete();
    const QString language = KLLocaleCat::currentAppLanguage();
    {
        // The document refuses to save inside a transaction of the connection.
        KLTransaction tx(familyConnection());
        // The caller gets the error code and the document shows a single alert, so the caller has
        // no need to report the failure a second time.
        EXPECT_EQ(r.localizeTriEvenement(true).code(), KLErrorCode::FileCopyFailed);
        EXPECT_EQ(alerts.requests.size(), 1) << "the document has told the user";
    } // rolled back
    // The alerts are cleared so that the later check concerns the second call only. That call has
    // work to do because the rollback also removed the language recorded by the first.
    alerts.requests.clear();

    ASSERT_TRUE(r.localizeTriEvenement(true).ok());
    EXPECT_TRUE(alerts.requests.isEmpty());
    // A second, read-only connection opens the document's path, so the value read is the one in
    // the saved file and not the one in the working connection.
    const auto saved = KLDatabase::databaseWithPath(doc().databasePath());
    ASSERT_TRUE(saved->openReadOnly());
    EXPECT_EQ(scalar(saved, QStringLiteral("SELECT LocalisationEvent FROM Preferences")), language)
        << "the language reached the saved file";
}

// --- Deleting an event ---------------------------------------------------------------

class KLDeleteEvenementTest : public KLRequeteEvenementsTest
{
protected:
    void SetUp() override
    {
        KLRequeteEvenementsTest::SetUp();
        person = klNewPerson(doc(), QStringLiteral("Anne"), 'f');
        temoin = klNewPerson(doc(), QStringLiteral("Pierre"), 'm');
        // The baptism is created first and serves as main birth until the birth is saved. It stays
        // in the file as the candidate that must take over when the birth is deleted.
        bapteme = newEvent(person, 8, QStringLiteral("3 MAR 1850"));
        naissance = newEvent(person, 4, QStringLiteral("1 MAR 1850"));
        other = newEvent(person, 7, QStringLiteral("1901"));
        ASSERT_EQ(KLIndividu(person, &doc()).mainEventNaissanceID(), naissance);
        // What hangs on the birth, and a few rows of the other event that
        // must stay.
        seed(QStringLiteral(
            "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu, "
            "Commentaire) VALUES "
            "(990001, %1, %2, 101, 'témoin'), (990002, %3, %2, 102, ''), (990003, %4, %1, 5, 'to the event');"
            "INSERT INTO LiensSources (CodeID, XrefSource, XrefProprietaire, Citation) VALUES "
            "(990011, 77, %1, 'acte 12'), (990012, 77, %3, 'acte 13');"
            "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire, MediaPrincipal, Ordre) VALUES "
            "(990021, 88, %1, 1, 0), (990022, 89, %1, 0, 1), (990023, 88, %3, 1, 0);"
            "INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note) VALUES "
            "(990031, %1, 3, 'Née au matin'), (990032, %3, 3, 'autre');")
                 .arg(naissance)
                 .arg(temoin)
                 .arg(other)
                 .arg(person));
        // The rows above were inserted without naming these columns, yet the event must show one
        // source, two media, one witness and its note. The link of type 5, where the event is the
        // destination, does not count as a witness.
        ASSERT_EQ(value(QStringLiteral(
                      "SELECT NombreSources || '|' || NombreMedias || '|' || NombreTemoins || '|' || "
                      "CodeNote FROM Evenements WHERE CodeID = %1;")
                            .arg(naissance)),
            QStringLiteral("1|2|1|990031"));
        // The turn is ended before the observer is added, so the setup does not count among the
        // announcements.
        klEndTurn();
        m_token = KLNotificationCenter::defaultCenter().addObserver(
            KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) {
                // The notification center is shared, so changes announced for any other document
                // are left out.
                if (n.documentURL() == familyDocument().fileURL())
                    ++announced;
            });
    }
    void TearDown() override
    {
        // The observer uses this fixture and its document, so it must be removed before the base
        // class takes them down.
        KLNotificationCenter::defaultCenter().removeObserver(m_token);
        KLRequeteEvenementsTest::TearDown();
    }
    // The rows that name an event, in every table that holds links.
    QString dangling(qint64 event)
    {
        // Seven counts joined by bars: person links at either end, sources, media, notes, persons'
        // main events, unions' main marriages, and the event itself. All zeros means that the
        // event is gone and no row still names it.
        return value(
            QStringLiteral("SELECT (SELECT COUNT(*) FROM LiensIndividus WHERE XrefOrigine = %1 OR "
                           "XrefDestination = %1) || '|' || "
                           "(SELECT COUNT(*) FROM LiensSources WHERE XrefProprietaire = %1) || '|' || "
                           "(SELECT COUNT(*) FROM LiensMedias WHERE XrefProprietaire = %1) || '|' || "
                           "(SELECT COUNT(*) FROM Notes WHERE CodeProprietaire = %1) || '|' || "
                           "(SELECT COUNT(*) FROM Individus WHERE CodeMainEventNaissance = %1 OR "
                           "CodeMainEventDeces = %1) || '|' || "
                           "(SELECT COUNT(*) FROM Unions WHERE CodeMainEventMariage = %1) || '|' || "
                           "(SELECT COUNT(*) FROM Evenements WHERE CodeID = %1);")
                .arg(event));
    }
    // Every table an event deletion touches, the persons' stamps left out.
    QStringList state()
    {
        QStringList s;
        for (const char *table :
            { "Evenements", "LiensIndividus", "LiensSources", "LiensMedias", "Notes", "Unions" })
            s << dumpTable(QString::fromLatin1(table));
        // For the persons, only the main event columns are taken. Saving an owner changes its
        // stamp, so a complete dump would differ after an undo even with the same family data.
        s << value(
            QStringLiteral("SELECT group_concat(CodeID || ':' || CodeMainEventNaissance || ':' || "
                           "MainEventNaissanceTri || ':' || CodeMainEventDeces, ',') FROM Individus;"));
        return s;
    }

    qint64 person = 0, temoin = 0, bapteme = 0, naissance = 0, other = 0;
    // Number of change notifications received for this document since the end of SetUp. A
    // completed deletion adds one, a failed one none.
    int announced = 0;

private:
    // Kept so that TearDown can remove the observer registered in SetUp.
    KLNotificationCenter::Token m_token = 0;
};

TEST_F(KLDeleteEvenementTest, DeletionLeavesNothingDanglingAndUndoBringsEverythingBack)
{
    const QStringList before = state();
    KLUndoManager &undo = *doc().undoManager();
    ASSERT_TRUE(KLIndividu(person, &doc()).deleteEvenement(naissance).ok());
    // The deletion touches several tables but is announced once, so listeners refresh a single
    // time.
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(dangling(naissance), QStringLiteral("0|0|0|0|0|0|0"));
    const KLIndividu repaired(person, &doc());
    EXPECT_EQ(repaired.mainEventNaissanceID(), bapteme) << "the baptism becomes the main birth";
    // The sort value stored with the pointer must follow it. Otherwise the person would still be
    // ordered by the date of the deleted birth.
    EXPECT_EQ(repaired._mainEventNaissanceTri(), KLEvenement(bapteme, &doc()).dateTri());
    // Three links were seeded and two of them name the birth, one as origin and one as
    // destination. Both must go.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM LiensIndividus;")), QStringLiteral("1"))
        << "the other event's role stays";
    // In SQLite a comparison gives 1 or 0, so the sum counts the rows owned by the other event.
    // One row left and one owned by it means that both media links of the birth went.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) || '|' || SUM(XrefProprietaire = %1) FROM LiensMedias;")
                        .arg(other)),
        QStringLiteral("1|1"));
    klEndTurn();

    undo.undo();
    EXPECT_EQ(state(), before) << "every row back as it was, counts and note pointer included";
    // A redo must do the complete deletion again, links and owner included, and must register its
    // own undo, which the second undo then uses.
    undo.redo();
    EXPECT_EQ(dangling(naissance), QStringLiteral("0|0|0|0|0|0|0"));
    EXPECT_EQ(KLIndividu(person, &doc()).mainEventNaissanceID(), bapteme);
    undo.undo();
    EXPECT_EQ(state(), before);
}

TEST_F(KLDeleteEvenementTest, DeletingAMinorEventLeavesThePersonAlone)
{
    // The complete table is compared, stamps included: an event that is not a main event gives no
    // reason to write its owner's row.
    const QStringList persons = dumpTable(QStringLiteral("Individus"));
    ASSERT_TRUE(requete().deleteEvenement(other, false).ok());
    EXPECT_EQ(dumpTable(QStringLiteral("Individus")), persons);
    EXPECT_EQ(dangling(other), QStringLiteral("0|0|0|0|0|0|0"));
    // The second argument false deletes without registering an undo. The setup leaves no undo step
    // either, so the history is empty.
    EXPECT_FALSE(doc().undoManager()->canUndo());
    // Deleting an event whose row is already gone is reported with its own code, and is not taken
    // for a success.
    EXPECT_EQ(requete().deleteEvenement(other, false).code(), KLErrorCode::RecordDeleted);
}

TEST_F(KLDeleteEvenementTest, AFailureHalfwayLeavesTheFileUnchanged)
{
    const QStringList before = state();
    const QStringList persons = dumpTable(QStringLiteral("Individus"));
    // Each case makes a different step of the deletion fail by means of a trigger, and expects the
    // file to come out the same.
    struct Case {
        const char *name;
        const char *trigger;
    };
    // Failures after the links went, at the event's row, and at the owner's
    // save, the last step.
    for (const Case &c : QList<Case> { { "event row",
                                           "CREATE TEMP TRIGGER fail BEFORE DELETE ON Evenements BEGIN "
                                           "SELECT RAISE(ABORT, 'injected'); END;" },
             { "owner",
                 "CREATE TEMP TRIGGER fail BEFORE UPDATE ON Individus BEGIN SELECT RAISE(ABORT, 'injected'); "
                 "END;" },
             { "notes",
                 "CREATE TEMP TRIGGER fail BEFORE DELETE ON Notes BEGIN SELECT RAISE(ABORT, 'injected'); "
                 "END;" } }) {
        // The trigger is temporary: it lives in the connection and not in the file. In SQLite,
        // RAISE(ABORT) undoes only the failing statement, so the steps already done disappear only
        // if the deletion rolls back its transaction.
        seed(QString::fromLatin1(c.trigger));
        const auto deleted = requete().deleteEvenement(naissance, true);
        EXPECT_EQ(deleted.code(), KLErrorCode::RecordWriteFailed) << c.name;
        EXPECT_EQ(state(), before) << c.name;
        // Unlike state(), this includes the stamps, so the owner must be exactly as before, down
        // to its modification data.
        EXPECT_EQ(dumpTable(QStringLiteral("Individus")), persons) << c.name;
        // The cases share one trigger name, so it has to be dropped before the next case creates
        // its own.
        seed(QStringLiteral("DROP TRIGGER temp.fail;"));
    }
    klEndTurn();
    EXPECT_FALSE(doc().undoManager()->canUndo()) << "a failed deletion registers no undo";
    EXPECT_EQ(announced, 0);
}

// The union's main marriage is followed through two deletions, each leaving fewer candidates, and
// then through one undo.
TEST_F(KLDeleteEvenementTest, DeletingAUnionsMainMarriageResolvesTheNextOne)
{
    const qint64 u = newUnion(temoin, person);
    // The civil and religious marriages have the same date, so the date alone cannot decide
    // between them. The contract is undated and comes last.
    const qint64 civil = newEvent(u, 61, QStringLiteral("1875"));
    const qint64 religieux = newEvent(u, 68, QStringLiteral("1875"));
    const qint64 contrat = newEvent(u, 59, QString());
    ASSERT_EQ(value(QStringLiteral("SELECT CodeMainEventMariage FROM Unions WHERE CodeID = %1;").arg(u))
                  .toLongLong(),
        civil);
    ASSERT_TRUE(requete().deleteEvenement(civil, true).ok());
    EXPECT_EQ(value(QStringLiteral("SELECT CodeMainEventMariage FROM Unions WHERE CodeID = %1;").arg(u))
                  .toLongLong(),
        religieux);
    // Ending the turn here keeps the two deletions as separate undo steps. The last check needs
    // this: undoing both at once would bring back the civil marriage.
    klEndTurn();
    ASSERT_TRUE(requete().deleteEvenement(religieux, true).ok());
    // An undated event can still be the main marriage when nothing else remains. Its sort value is
    // then 0, and the real number reads as "0.0" once joined to text.
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT CodeMainEventMariage || '|' || MainEventMariageTri FROM Unions WHERE CodeID = %1;")
                        .arg(u)),
        QStringLiteral("%1|0.0").arg(contrat))
        << "an undated contract is left";
    klEndTurn();
    // One undo brings back the religious marriage and makes it the main event again, while the
    // civil one stays deleted.
    doc().undoManager()->undo();
    EXPECT_EQ(value(QStringLiteral("SELECT CodeMainEventMariage FROM Unions WHERE CodeID = %1;").arg(u))
                  .toLongLong(),
        religieux);
}

} // namespace
