/*
 * Checks the event search against ten events owned by persons or by unions, where a union's event
 * belongs to both spouses. Filters are tested as sets, sorts against hand-written SQL, and
 * refusals by their error code. Two helpers collect the rows handed to a plain or a typed sink,
 * and these must equal the rows of resultRows for the same columns and keys. A requester is filled
 * with filters and columns first, may then run several searches, and is freed at the end. Tests
 * that need more events insert them after the common records.
 */
#include "Database/Requetes/Requester/KLRequesterEvenement.h"
#include "Database/Requetes/Requester/KLRequesterIndividu.h"

#include "KLSearchFixture.h"

namespace
{

// Four persons, two unions and their events around the turn of a year and
// the years 1800 to 1850, under a French locale, today being 15 June 2024.
//   1 Jean Martin (m, marked, 1800)   2 Marie Durand (f, 1810, first name 801)
//   3 Paul Martinez (m, marked, undated)   4 Anne Durand (f, 2000)
//   unions 301 (1 and 2), 302 (3 and 4); surnames Martin and Martinez are
//   variants of one another.
class KLRequesterEvenementTest : public KLSearchFixture
{
protected:
    // Unions own events through the same CodeProprietaire column as persons, so union numbers must
    // stay apart from person numbers.
    QString records() const override
    {
        // On a person's row 1e11 stands for a missing birth or death date, while an event without
        // a date stores 0. Sexe holds the character code, 109 for m and 102 for f. Martin and
        // Martinez share Rattachement 101; Durand has 0 and so belongs to no group.
        QString sql = QStringLiteral(
            "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD, Rattachement) VALUES "
            "(101, 'Martin', 'MARTIN', 'MARTIN', 101), (102, 'Martinez', 'MARTINEZ', 'MARTINEZ', 101), "
            "(103, 'Durand', 'DURAND', 'DURAND', 0);"
            "INSERT INTO Lieux (CodeID, Ville, VilleUCD, CodeLieu, CodeLieuUCD, Departement, DepartementUCD, "
            "Region, RegionUCD, Pays, PaysUCD, Rattachement) VALUES "
            "(501, 'Paris', 'PARIS', '75056', '75056', 'Seine', 'SEINE', 'Île-de-France', 'ILE DE FRANCE', "
            "'France', 'FRANCE', 0), "
            "(502, 'Parisot', 'PARISOT', '81', '81', 'Tarn', 'TARN', '', '', 'France', 'FRANCE', 0), "
            "(503, 'Saint-Malo', 'SAINT MALO', 'O''35', 'O''35', 'Ille-et-Vilaine', 'ILLE ET VILAINE', "
            "'Bretagne', 'BRETAGNE', 'France', 'FRANCE', 0), "
            "(504, 'L''Haÿ-les-Roses', 'LHAY LES ROSES', '', '', '', '', '', '', '', '', 0);"
            "INSERT INTO Individus (CodeID, CodeNom, Prenoms, PrenomsUCD, Sexe, Marque, "
            "MainEventNaissanceTri, "
            "MainEventDecesTri) VALUES "
            "(1, 101, 'Jean', 'JEAN', 109, 1, %1, 1e11), (2, 103, 'Marie', 'MARIE', 102, 0, %2, 1e11), "
            "(3, 102, 'Paul', 'PAUL', 109, 1, 1e11, 1e11), (4, 103, 'Anne', 'ANNE', 102, 0, %3, 1e11);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (301, 1, 2), (302, 3, 4);"
            "INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom) VALUES (821, 2, 801);")
                          .arg(real(sortValue(QStringLiteral("1 JAN 1800"))),
                              real(sortValue(QStringLiteral("25 DEC 1810"))),
                              real(sortValue(QStringLiteral("1 JAN 2000"))));
        // Identifier, owner, type, date, day of the year, place, note, type's sort form.
        struct Event {
            int id, owner, type;
            const char *date;
            int day, place, note;
            const char *typeTri;
        };
        // Days of the year are numbered as in a leap year, whatever the year: 1 May is 31 + 29 +
        // 31 + 30 + 1 = 122 and 31 December is 366, even in 1830 and 1849. An event without an
        // exact day, such as ABT 1820, has day 0.
        const Event events[] = {
            { 201, 1, 4, "1 JAN 1800", 1, 501, 0, "NAISSANCE" },
            { 202, 2, 4, "25 DEC 1810", 360, 502, 901, "NAISSANCE" },
            { 203, 1, 12, "31 DEC 1849", 366, 503, 0, "DECES" },
            { 204, 2, 12, "4 JAN 1850", 4, 504, 0, "DECES" },
            { 205, 3, 8, "5 JAN 1851", 5, 0, 902, "BAPTEME" },
            { 206, 4, 8, "24 DEC 1799", 359, 501, 0, "BAPTEME" },
            { 207, 3, 44, "", 0, 0, 0, "DISTINCTION" },
            { 208, 4, 44, "ABT 1820", 0, 0, 0, "DISTINCTION" },
            { 209, 301, 59, "1 MAY 1830", 122, 503, 0, "MARIAGE" },
            { 210, 302, 61, "", 0, 0, 0, "CONTRAT" },
        };
        for (const Event &e : events) {
            const QString ged = QString::fromLatin1(e.date);
            // The nine placeholders are filled in order, and the date text and its sort value go
            // in through one call. An empty date gets 0 directly instead of a computed sort value,
            // which is what the undated cases below rely on.
            sql += QStringLiteral(
                "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri, "
                "JourDeLAnnee, CodeLieu, CodeNote, TriTypeUCD, Subdivision, SubdivisionUCD) "
                "VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, '', '');")
                       .arg(e.id)
                       .arg(e.owner)
                       .arg(e.type)
                       .arg(KLSqlLiteral::text(ged), real(ged.isEmpty() ? 0.0 : sortValue(ged)))
                       .arg(e.day)
                       .arg(e.place)
                       .arg(e.note)
                       .arg(KLSqlLiteral::text(QString::fromLatin1(e.typeTri)));
        }
        return sql;
    }
    // Puts sort keys before columns, as searchWith does, which is easy to swap since both are
    // lists of braced pairs.
    KLResult<QList<qint64>> search(const QList<KLFiltre> &filtres, bool andMode = true,
        const QList<KLColonneTri> &tri = {}, const QList<KLColonne> &colonnes = {})
    {
        return searchWith<KLRequesterEvenement>(filtres, andMode, tri, colonnes);
    }
};

// An owner filter accepts a union's event as soon as one spouse passes. Marked owners are 1 and 3,
// so marriage 209 comes through person 1 and contract 210 through person 3. An undated owner
// passes both age comparisons: person 3 is in the set for older than 100 and in the one for
// younger.
TEST_F(KLRequesterEvenementTest, EventAndOwnerFiltersGiveTheirSets)
{
    // With this option a surname widens to the names sharing its Rattachement: 102 leads to 101
    // and so to persons 1 and 3. Surname 103 has Rattachement 0 and stays by itself.
    const QVariantMap variantes { { QStringLiteral("withVariantes"), true } };
    // The precision extends the window forward from the given day and includes its last day. Day
    // 360 with ten days reaches 370, which passes the end of the year and becomes days 360 to 366
    // and 1 to 4; the event on day 5 is left out.
    auto precision = [](int days) { return QVariantMap { { QStringLiteral("withPrecision"), days } }; };
    // Date bounds include their own day. An upper bound alone also keeps undated events, whose
    // sort value 0 lies below it, while a lower bound drops them. Town text is folded before it is
    // compared: "st-malo" meets SAINT MALO and "l'haÿ" meets LHAY LES ROSES. A place code is only
    // raised to capitals and keeps its apostrophe. The first-name filter restricts even in OR
    // mode, so the marked owners add nothing to the events of person 2.
    const KLSearchCase cases[] = {
        { "no filter: every event", {}, true, { 201, 202, 203, 204, 205, 206, 207, 208, 209, 210 } },
        { "the years 1800 to 1850",
            { { 203, 0, date(QStringLiteral("1 JAN 1800")) },
                { 203, 1, date(QStringLiteral("31 DEC 1850")) } },
            true, { 201, 202, 203, 204, 208, 209 } },
        { "until 1800 keeps the undated", { { 203, 1, date(QStringLiteral("31 DEC 1799")) } }, true,
            { 206, 207, 210 } },
        { "a date as GEDCOM text", { { 203, 2, QStringLiteral("1 MAY 1830") } }, true, { 209 } },
        { "dated", { { 202, 2, true } }, true, { 201, 202, 203, 204, 205, 206, 208, 209 } },
        { "undated", { { 202, 2, false } }, true, { 207, 210 } },
        { "dated with another comparison adds nothing", { { 202, 0, true } }, true,
            { 201, 202, 203, 204, 205, 206, 207, 208, 209, 210 } },
        { "not the main union events", { { 204, 3, QStringLiteral("61, 68, 59, 69") } }, true,
            { 201, 202, 203, 204, 205, 206, 207, 208 } },
        { "births and deaths", { { 204, 2, QStringLiteral("4,12") } }, true, { 201, 202, 203, 204 } },
        { "types as a list", { { 204, 2, QVariantList { 8, 44 } } }, true, { 205, 206, 207, 208 } },
        { "with a place", { { 205, 2, true } }, true, { 201, 202, 203, 204, 206, 209 } },
        { "town begins with paris", { { 206, 4, QStringLiteral("paris") } }, true, { 201, 202, 206 } },
        { "town is Paris, not Parisot", { { 206, 2, QStringLiteral("Paris") } }, true, { 201, 206 } },
        { "town with st and a hyphen", { { 206, 4, QStringLiteral("st-malo") } }, true, { 203, 209 } },
        { "town with an apostrophe", { { 206, 5, QStringLiteral("l'haÿ") } }, true, { 204 } },
        { "underscore stays a wildcard", { { 206, 5, QStringLiteral("p_r") } }, true, { 201, 202, 206 } },
        { "percent stays a wildcard", { { 206, 4, QStringLiteral("s%malo") } }, true, { 203, 209 } },
        { "a quote cannot leave the literal", { { 206, 2, QStringLiteral("x' OR '1'='1") } }, true, {} },
        { "place code keeps its apostrophe", { { 207, 2, QStringLiteral("o'35") } }, true, { 203, 209 } },
        { "department and region share one place join",
            { { 208, 4, QStringLiteral("ille") }, { 209, 2, QStringLiteral("Bretagne") } }, true,
            { 203, 209 } },
        { "country or town, OR mode",
            { { 210, 2, QStringLiteral("gaule") }, { 206, 2, QStringLiteral("parisot") } }, false, { 202 } },
        { "day 360 and ten days", { { 212, 0, 360, precision(10) } }, true, { 202, 203, 201, 204 } },
        { "day 1 alone", { { 212, 0, 1 } }, true, { 201 } },
        { "days 1 to 4", { { 212, 0, 1, precision(3) } }, true, { 201, 204 } },
        // Owner filters.
        { "marked owners", { { 3, 2, 1 } }, true, { 201, 203, 205, 207, 209, 210 } },
        { "a flag with another comparison marks only", { { 3, 0, 1 } }, true,
            { 201, 202, 203, 204, 205, 206, 207, 208, 209, 210 } },
        { "surname alone", { { 211, 2, 102 } }, true, { 205, 207, 210 } },
        { "surname with its variants", { { 211, 2, 102, variantes } }, true,
            { 201, 203, 205, 207, 209, 210 } },
        { "surname that stands alone with variants", { { 211, 2, 103, variantes } }, true,
            { 202, 204, 206, 208, 209, 210 } },
        { "older than 100 or undated", { { 9, 0, 100 } }, true, { 201, 202, 203, 204, 205, 207, 209, 210 } },
        { "younger than 100", { { 9, 1, 100 } }, true, { 205, 206, 207, 208, 210 } },
        { "first-name link still restricts in OR mode", { { 213, 2, 801 }, { 3, 2, 1 } }, false,
            { 202, 204, 209 } },
        { "event filter and owner filter", { { 204, 2, QStringLiteral("4") }, { 3, 2, 0 } }, true, { 202 } },
        { "two surname filters", { { 211, 2, 101 }, { 211, 2, 101 } }, true, { 201, 203, 209 } },
    };
    // Expected identifiers may be listed in whatever order reads best, as for the window that
    // crosses the new year, because they are sorted before the comparison.
    for (const KLSearchCase &c : cases)
        EXPECT_EQ(idSet<KLRequesterEvenement>(c.filtres, c.andMode), sorted(c.ids)) << c.what;
}

// An owner born on the very day of the age limit is old enough, in the event
// search as in the individual search.
TEST_F(KLRequesterEvenementTest, OwnerAgeBoundIsTheIndividualSearchOne)
{
    // The single argument fills both %1, so the person's row and the birth event carry the same
    // sort value. Born on 15 June 1924, the person turns exactly 100 on the fixture's today.
    seed(QStringLiteral(
        "INSERT INTO Individus (CodeID, CodeNom, Sexe, MainEventNaissanceTri, MainEventDecesTri) "
        "VALUES (5, 103, 102, %1, 1e11);"
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri) "
        "VALUES (211, 5, 4, '15 JUN 1924', %1);")
             .arg(real(sortValue(QStringLiteral("15 JUN 1924")))));
    const QList<KLFiltre> hundred { { 9, 0, 100 } };
    EXPECT_TRUE(idSet<KLRequesterEvenement>(hundred).contains(211));
    // The individual search runs the same filter object, so a change to the bound in one search
    // but not in the other shows up here.
    auto persons = searchWith<KLRequesterIndividu>(hundred, true, {}, { { 0, false } });
    ASSERT_TRUE(persons.ok()) << qPrintable(persons.error().detail);
    EXPECT_TRUE(persons.value().contains(5));
    // Against 101 years it is too young.
    EXPECT_FALSE(idSet<KLRequesterEvenement>({ { 9, 0, 101 } }).contains(211));
}

TEST_F(KLRequesterEvenementTest, PeriodEqualsHandWrittenSql)
{
    // The lower bound leaves out the undated events and no two of the remaining dates are equal,
    // so DateTri alone fixes the order.
    const QList<qint64> want = expected(
        QStringLiteral("SELECT CodeID FROM Evenements WHERE DateTri >= %1 AND DateTri <= %2 ORDER BY DateTri")
            .arg(real(sortValue(QStringLiteral("1 JAN 1800"))),
                real(sortValue(QStringLiteral("31 DEC 1850")))));
    // Column 101 is requested along with sort key 101, since a sort may only use what the columns
    // have brought in.
    auto found = search(
        { { 203, 0, date(QStringLiteral("1 JAN 1800")) }, { 203, 1, date(QStringLiteral("31 DEC 1850")) } },
        true, { { 101, true } }, { { 101, true } });
    ASSERT_TRUE(found.ok()) << qPrintable(found.error().detail);
    EXPECT_EQ(found.value(), want);
}

TEST_F(KLRequesterEvenementTest, RefusedFiltersColumnsAndSorts)
{
    // Each case leaves empty the lists it does not test, so that the expected code can come from
    // one cause only.
    struct Refused {
        const char *what;
        QList<KLFiltre> filtres;
        QList<KLColonne> colonnes;
        QList<KLColonneTri> tri;
        KLErrorCode code;
    };
    // Three codes are told apart. SearchInvalidFilter is for a known filter with a value or
    // comparison it cannot take: type lists must hold integers and at least one, and days run from
    // 1 to 366, so 0 and 367 both fail. SearchNotAccepted is for numbers this search does not
    // offer. SearchFailed is for an offered sort whose column was not selected, such as 104 by its
    // folded town when the column was added with false.
    const Refused cases[] = {
        { "types that are not integers", { { 204, 2, QStringLiteral("4) OR (1=1") } }, {}, {},
            KLErrorCode::SearchInvalidFilter },
        { "types with a statement", { { 204, 2, QStringLiteral("4; DROP TABLE Evenements") } }, {}, {},
            KLErrorCode::SearchInvalidFilter },
        { "no type", { { 204, 2, QString() } }, {}, {}, KLErrorCode::SearchInvalidFilter },
        { "types with an unknown comparison", { { 204, 4, QStringLiteral("4") } }, {}, {},
            KLErrorCode::SearchInvalidFilter },
        { "date with an unknown comparison", { { 203, 5, date(QStringLiteral("1800")) } }, {}, {},
            KLErrorCode::SearchInvalidFilter },
        { "owner age with an unknown comparison", { { 9, 4, 10 } }, {}, {},
            KLErrorCode::SearchInvalidFilter },
        { "day 0", { { 212, 0, 0 } }, {}, {}, KLErrorCode::SearchInvalidFilter },
        { "day 367", { { 212, 0, 367 } }, {}, {}, KLErrorCode::SearchInvalidFilter },
        { "a filter of the individual search", { { 1, 2, QStringLiteral("Martin") } }, {}, {},
            KLErrorCode::SearchNotAccepted },
        { "filter 215", { { 215, 2, QStringLiteral("Paris") } }, {}, {}, KLErrorCode::SearchNotAccepted },
        { "column 100", {}, { { 100, false } }, {}, KLErrorCode::SearchNotAccepted },
        { "sort 121", {}, {}, { { 121, true } }, KLErrorCode::SearchNotAccepted },
        { "an owner sort without the owner mark", {}, {}, { { 108, true } }, KLErrorCode::SearchFailed },
        { "a sort on a twin not selected", {}, { { 104, false } }, { { 104, true } },
            KLErrorCode::SearchFailed },
    };
    // Filters, columns and sorts go through the same call, so the cases need no separate handling
    // for what they refuse.
    for (const Refused &c : cases)
        EXPECT_EQ(search(c.filtres, true, c.tri, c.colonnes).code(), c.code) << c.what;
    // The refused statement never reached the file.
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM Evenements")), QStringLiteral("10"));
}

TEST_F(KLRequesterEvenementTest, UndatedEventsSortLastInBothDirections)
{
    KLRequesterEvenement requester(&familyDocument(), true);
    requester.addColonne({ 101, true });
    requester.setMNombreMaxiResultats(2); // not applied by the event search
    // The eight dated events have distinct dates, so one ascending list serves both directions,
    // reversed for the descending one.
    const QList<qint64> dated
        = expected(QStringLiteral("SELECT CodeID FROM Evenements WHERE DateTri != 0 ORDER BY DateTri"));
    // The same requester answers both directions; only the sort key changes between the two calls.
    for (bool ascending : { true, false }) {
        auto found = requester.resultIDs({ { 101, ascending } });
        ASSERT_TRUE(found.ok()) << qPrintable(found.error().detail);
        // Ten results also show that the maximum of 2 set above had no effect.
        ASSERT_EQ(found.value().size(), 10);
        QList<qint64> want = dated;
        if (!ascending)
            std::reverse(want.begin(), want.end());
        // The dated events fill positions 0 to 7 in either direction.
        EXPECT_EQ(found.value().mid(0, 8), want) << ascending;
        // Events 207 and 210 tie as undated, so their order is left open and only their presence
        // in the last two places is checked.
        EXPECT_EQ(QList<qint64>({ found.value()[8], found.value()[9] }).count(207), 1);
        EXPECT_EQ(QList<qint64>({ found.value()[8], found.value()[9] }).count(210), 1);
    }
    auto rows = requester.resultRows({ { 101, true } });
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(
        rows.value().first().value(QStringLiteral("DateGed")).toString(), QStringLiteral("24 DEC 1799"));
    // Despite its name, hasDate is 1 on a row without a date. Sorted ascending ahead of the date,
    // that value is what sends undated events to the end.
    EXPECT_EQ(rows.value().last().value(QStringLiteral("hasDate")).toString(), QStringLiteral("1"));
    requester.free();
}

TEST_F(KLRequesterEvenementTest, SortsOnTypeNotePlaceAndDay)
{
    KLRequesterEvenement requester(&familyDocument(), true);
    // Without the union events only 207 is undated and the other seven dates differ, so the date
    // works as a final key that leaves no ties.
    requester.addFiltre({ 204, 3, QStringLiteral("59, 61") });
    // The true on 102 and 104 also brings the folded twins TriTypeUCD and VilleUCD, which the
    // sorts below use.
    requester.addColonnes(
        { { 102, true }, { 104, true }, { 117, false }, { 115, false }, { 116, false }, { 101, true } });
    struct SortCase {
        const char *what;
        QList<KLColonneTri> tri;
        QString order;
    };
    // In SQLite a comparison yields 0 or 1, so ascending on CodeNote > 0 lists events without a
    // note first. The town case sorts on emptiness before the name, which keeps events 205, 207
    // and 208 last although the names descend.
    const SortCase cases[] = {
        { "type's name descending, then type", { { 102, false }, { 101, true } },
            "TriTypeUCD DESC, EventType" },
        { "events without a note first", { { 115, true }, { 101, true } }, "CodeNote > 0" },
        { "events with a note first", { { 115, false }, { 101, true } }, "CodeNote > 0 DESC" },
        { "town, the placeless last", { { 104, false }, { 101, true } },
            "ifnull(VilleUCD, '') = '', VilleUCD DESC" },
    };
    for (const SortCase &c : cases) {
        // Each sort is given to the same requester, whose filter and columns stay in place from
        // one call to the next.
        auto found = requester.resultIDs(c.tri);
        ASSERT_TRUE(found.ok()) << c.what << qPrintable(found.error().detail);
        // The LEFT JOIN keeps events without a place in the reference list. The shared ending on
        // DateTri = 0, then DateTri, mirrors sort key 101 with undated events last.
        EXPECT_EQ(found.value(),
            expected(
                QStringLiteral("SELECT e.CodeID FROM Evenements e LEFT JOIN Lieux l ON l.CodeID = e.CodeLieu "
                               "WHERE EventType NOT IN (59, 61) ORDER BY ")
                + QString(c.order).replace(QStringLiteral("VilleUCD"), QStringLiteral("l.VilleUCD"))
                + QStringLiteral(", DateTri = 0, DateTri")))
            << c.what;
    }
    auto rows = requester.resultRows({ { 116, true } });
    ASSERT_TRUE(rows.ok());
    const QVariantMap &first = rows.value().first();
    // These keys come from the columns alone, so an undated or placeless first row must still
    // carry them all.
    for (const char *key : { "CodeID", "EventType", "TriTypeUCD", "Ville", "VilleUCD", "rattachementLieu",
             "CodeNoteEvent", "JourDeLAnnee" })
        EXPECT_TRUE(first.contains(QLatin1String(key))) << key;
    // The owner's code comes only when owner columns are requested; compare the spouse rows of the
    // next test, which do have it.
    EXPECT_FALSE(first.contains(QStringLiteral("CodeProprietaire")));
    requester.free();
}

TEST_F(KLRequesterEvenementTest, OwnerColumnsGiveOneRowPerSpouse)
{
    KLRequesterEvenement requester(&familyDocument(), true);
    // Type 59 leaves marriage 209 alone, whose union 301 has two spouses and therefore gives two
    // rows.
    requester.addFiltre({ 204, 2, QStringLiteral("59") });
    requester.addColonnes({ { 101, true }, { 108, false }, { 109, false } });
    auto rows = requester.resultRows({ { 108, true }, { 109, true } });
    ASSERT_TRUE(rows.ok()) << qPrintable(rows.error().detail);
    ASSERT_EQ(rows.value().size(), 2);
    // The rows differ by spouse: Durand sorts before Martin, so person 2 comes first although
    // person 1 is the husband.
    EXPECT_EQ(rows.value()[0].value(QStringLiteral("Nom")).toString(), QStringLiteral("Durand"));
    EXPECT_EQ(rows.value()[0].value(QStringLiteral("codeIndi")).toString(), QStringLiteral("2"));
    EXPECT_EQ(rows.value()[1].value(QStringLiteral("Nom")).toString(), QStringLiteral("Martin"));
    EXPECT_EQ(rows.value()[1].value(QStringLiteral("Prenoms")).toString(), QStringLiteral("Jean"));
    for (const QVariantMap &row : rows.value()) {
        // Both rows keep the event's identifier and name the union as owner; codeIndi is what
        // tells the spouses apart.
        EXPECT_EQ(row.value(QStringLiteral("CodeID")).toString(), QStringLiteral("209"));
        EXPECT_EQ(row.value(QStringLiteral("CodeProprietaire")).toString(), QStringLiteral("301"));
    }
    // Every event of an owner, a union's events once per spouse, sorted by
    // the owner's surname record; the quick list reads these keys.
    requester.clearFiltre();
    // Clearing the filter keeps the owner columns, and these are enough for sort keys 118 and 119.
    auto all = requester.resultRows({ { 118, true }, { 119, true } });
    ASSERT_TRUE(all.ok()) << qPrintable(all.error().detail);
    // Eight events of persons give one row each and two events of unions give two each: 8 + 2 * 2
    // = 12.
    EXPECT_EQ(all.value().size(), 12);
    EXPECT_EQ(all.value().first().value(QStringLiteral("codeNom")).toString(), QStringLiteral("101"));
    EXPECT_EQ(all.value().first().value(QStringLiteral("rattachementNom")).toString(), QStringLiteral("101"));
    requester.free();

    // Without owner columns, a union event whose two spouses pass is one row.
    auto marked = search({ { 3, 2, 1 }, { 204, 2, QStringLiteral("59, 61") } });
    ASSERT_TRUE(marked.ok());
    EXPECT_EQ(marked.value().size(), 2);
    // Here both spouses of 301 pass, born in 1800 and 1810, and the marriage must still be listed
    // once.
    auto both = search({ { 204, 2, QStringLiteral("59") }, { 9, 0, 18 } });
    ASSERT_TRUE(both.ok());
    EXPECT_EQ(both.value(), QList<qint64> { 209 });
}

// The rows a row sink receives, in order, with every value as text; ok
// tells whether the search succeeded.
QList<QVariantMap> sinkRows(KLRequester &requester, const QList<KLColonneTri> &tri, bool &integers, bool &ok)
{
    QList<QVariantMap> rows;
    // Starts as true and can only be lowered, so a search without rows leaves it true; callers
    // must check the rows as well.
    integers = true;
    // The sink captures this function's locals by reference and is called while the search runs.
    requester.setRowSink([&](const QVariantMap &row) {
        QVariantMap texts;
        for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
            texts.insert(it.key(), it.value().toString());
            // The type is read before the value's text is compared, since turning the identifier
            // into text would hide a wrong type.
            const bool number = it.value().typeId() == QMetaType::LongLong;
            if (it.key() == QLatin1String("CodeID") && !number)
                integers = false;
        }
        rows.append(texts);
    });
    const auto found = requester.results(tri, false);
    // The requester outlives this function, so the sink is emptied before the captured locals
    // disappear.
    requester.setRowSink({});
    ok = found.ok();
    return rows;
}

// The same through the typed sink: each row's texts by its column names;
// integers tells whether every identifier came as a number equal to its
// text, and a column that is not there read as a NULL.
QList<QVariantMap> typedSinkRows(
    KLRequester &requester, const QList<KLColonneTri> &tri, bool &integers, bool &ok)
{
    QList<QVariantMap> rows;
    integers = true;
    // The row object is read within the call, and only texts copied out of it are kept.
    requester.setTypedRowSink([&](const KLRequesterLigne &row) {
        QVariantMap texts;
        // Columns are walked by position and stored by name, which gives maps that can be compared
        // with those of resultRows.
        for (int i = 0; i < row.noms().size(); ++i) {
            texts.insert(row.noms().at(i), row.texte(i));
            // The bytes a text gives are its text's.
            if (const auto bytes = row.utf8(i); bytes && QString::fromUtf8(*bytes) != row.texte(i))
                integers = false;
        }
        // A negative position means the column is missing. The other tests check that the
        // identifier is held as an integer, is not null and prints as the very text the row gives.
        const int codeID = row.colonne(u"CodeID");
        if (codeID < 0 || !row.isEntier(codeID) || row.isNull(codeID)
            || QString::number(row.entier(codeID)) != row.texte(codeID))
            integers = false;
        // The position -1 is passed on to every accessor on purpose: a missing column must read as
        // null, as 0 and as empty text.
        const int absente = row.colonne(u"NoSuchColumn");
        if (absente != -1 || !row.isNull(absente) || row.isEntier(absente) || row.entier(absente) != 0
            || !row.texte(absente).isEmpty())
            integers = false;
        rows.append(texts);
    });
    const auto found = requester.results(tri, false);
    requester.setTypedRowSink({});
    // With a typed sink the rows go to the sink alone, so a successful search must also return an
    // empty list.
    ok = found.ok() && found.value().isEmpty();
    return rows;
}

// The added event has identifier 2^40 + 5, too large for 32 bits, and names place 70000, for which
// no record is inserted. Each case takes resultRows as the reference and then asks both sinks for
// the same rows in the same order.
TEST_F(KLRequesterEvenementTest, SinkRowsComeInTheDatabasesOrder)
{
    // An identifier above 2^40 and a date's sort value with a long fraction.
    ASSERT_TRUE(familyConnection()->executeUpdate(QStringLiteral(
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri, "
        "CodeLieu, TriTypeUCD) VALUES (1099511627781, 1, 20, '1820', 2385963.123456789, 70000, "
        "'RESIDENCE')")));
    struct SinkCase {
        const char *what;
        QList<KLFiltre> filtres;
        QList<KLColonne> colonnes;
        QList<KLColonneTri> tri;
    };
    // Columns 102 and 104 carry their folded forms, needed by the sorts on type and town.
    const QList<KLColonne> eventColumns
        = { { 102, true }, { 104, true }, { 115, false }, { 116, false }, { 101, true } };
    // Adding the owner columns makes a union's event come once per spouse, so the sinks must
    // repeat it as resultRows does.
    const QList<KLColonne> ownerColumns = { { 101, true }, { 102, true }, { 108, false }, { 109, false } };
    // The cases mix directions within one list of keys, and cover an owner filter with and without
    // owner columns as well as a search without keys, where both ways must still agree on the
    // order.
    const SinkCase cases[] = {
        { "type's name descending, then date", {}, eventColumns, { { 102, false }, { 101, true } } },
        { "town, the placeless last, then date descending", {}, eventColumns,
            { { 104, true }, { 101, false }, { 102, true } } },
        { "note, day of the year descending", {}, eventColumns,
            { { 115, true }, { 116, false }, { 102, true }, { 101, true } } },
        { "owner's names, a union's event per spouse", {}, ownerColumns,
            { { 108, true }, { 109, true }, { 101, true }, { 102, true } } },
        { "owner's first names descending, marked owners", { { 3, 2, 1 } }, ownerColumns,
            { { 109, false }, { 101, true }, { 102, true } } },
        { "an owner filter without owner columns", { { 3, 2, 1 } }, eventColumns,
            { { 101, false }, { 102, true } } },
        { "a first-name filter", { { 213, 2, 801 } }, ownerColumns, { { 101, true }, { 102, true } } },
        { "no sort keys", {}, eventColumns, {} },
    };
    for (const SinkCase &c : cases) {
        // A fresh requester per case keeps the filters and columns of one case out of the next.
        KLRequesterEvenement requester(&familyDocument(), true);
        requester.addFiltres(c.filtres);
        requester.addColonnes(c.colonnes);
        const auto want = requester.resultRows(c.tri);
        ASSERT_TRUE(want.ok()) << c.what << qPrintable(want.error().detail);
        // Two empty lists would be equal and leave the integer check without a row, so a case must
        // find something.
        ASSERT_FALSE(want.value().isEmpty()) << c.what;
        bool integers = false;
        bool ok = false;
        const QList<QVariantMap> got = sinkRows(requester, c.tri, integers, ok);
        EXPECT_TRUE(ok) << c.what;
        EXPECT_EQ(got, want.value()) << c.what;
        EXPECT_TRUE(integers) << c.what;
        // The typed helper resets integers and ok itself, so the values left by the plain sink do
        // not carry over.
        const QList<QVariantMap> typed = typedSinkRows(requester, c.tri, integers, ok);
        EXPECT_TRUE(ok) << c.what;
        EXPECT_EQ(typed, want.value()) << c.what;
        EXPECT_TRUE(integers) << c.what;
        requester.free();
    }

    // An unknown key fails as the database's own order would.
    KLRequesterEvenement requester(&familyDocument(), true);
    // Only the date is selected, so the town key 104 has no column to sort on.
    requester.addColonne({ 101, false });
    bool integers = false;
    // Set to true beforehand so that the false expected below can only come from the helper.
    bool ok = true;
    EXPECT_TRUE(sinkRows(requester, { { 104, true } }, integers, ok).isEmpty());
    EXPECT_FALSE(ok);
    // Set again because the first call has already lowered it.
    ok = true;
    EXPECT_TRUE(typedSinkRows(requester, { { 104, true } }, integers, ok).isEmpty());
    EXPECT_FALSE(ok);
    requester.free();
}

// Thousands of events with distinct keys: the rows sorted in memory come in
// the database's order whether the ranks of their keys fit in one number
// per row (two keys) or not (four keys of 20,000 values each).
TEST_F(KLRequesterEvenementTest, ManyDistinctKeysSortAsTheDatabaseDoes)
{
    // Each modulus is above 20000 and shares no factor with its multiplier, so the date, type,
    // title and subdivision keys are distinct for all i while their order is scattered. The day is
    // i % 366 and repeats about 55 times per value.
    ASSERT_TRUE(familyConnection()->executeUpdate(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri, JourDeLAnnee, "
        "CodeLieu, TriTypeUCD, TriTitreUCD, Subdivision, SubdivisionUCD) SELECT 100000 + i, 1, 20, '', "
        "2300000 + (i * 7) % 20011 + 0.5, i % 366, 0, 'T' || ((i * 31) % 20023), 'R' || ((i * 17) % 20021), "
        "'S', 'S' || ((i * 13) % 20029) FROM n")));
    const QList<KLColonne> colonnes
        = { { 102, true }, { 110, true }, { 111, true }, { 116, false }, { 101, true } };
    // The first order has many equal days, settled by the descending date. The second starts with
    // a text key and mixes directions over three texts and a date.
    const QList<QList<KLColonneTri>> orders = {
        { { 116, true }, { 101, false } },
        { { 102, true }, { 110, false }, { 111, true }, { 101, true } },
    };
    for (const QList<KLColonneTri> &tri : orders) {
        KLRequesterEvenement requester(&familyDocument(), true);
        requester.addColonnes(colonnes);
        const auto want = requester.resultRows(tri);
        ASSERT_TRUE(want.ok()) << qPrintable(want.error().detail);
        // The ten events of the common records come on top of the 20000 inserted, which makes the
        // count strictly greater.
        ASSERT_GT(want.value().size(), 20000);
        bool integers = false;
        bool ok = false;
        // The number of keys is printed on failure, which tells the two orders apart.
        EXPECT_EQ(typedSinkRows(requester, tri, integers, ok), want.value()) << tri.size();
        EXPECT_TRUE(ok);
        requester.free();
    }
}

TEST_F(KLRequesterEvenementTest, KeysWithoutOrderBringTheirColumnsAndEachOwnerRowOnce)
{
    // A union whose wife is recorded as its husband too.
    ASSERT_TRUE(familyConnection()->executeUpdate(
        QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (303, 4, 4)")));
    ASSERT_TRUE(familyConnection()->executeUpdate(
        QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri, "
                       "TriTypeUCD) VALUES (211, 303, 61, '', 0, 'CONTRAT')")));
    // Person 4 stands on both sides of union 303, so a join on either spouse could give event 211
    // twice for one owner.
    KLRequesterEvenement requester(&familyDocument(), true);
    requester.addColonnes({ { 103, true }, { 118, true }, { 119, true }, { 102, false } });
    // The third value set to false asks for a key's columns without sorting by it, which is why
    // the checks below count pairs and never look at positions.
    const QList<KLColonneTri> tri = { { 103, true, false }, { 119, true, false }, { 118, true, false } };
    auto rows = requester.resultRows(tri);
    ASSERT_TRUE(rows.ok()) << qPrintable(rows.error().detail);
    // An event and an owner together identify a row, since a union's event appears under each of
    // its spouses.
    QList<QPair<qint64, qint64>> seen;
    for (const QVariantMap &row : rows.value()) {
        EXPECT_TRUE(row.contains(QStringLiteral("codeNom")));
        EXPECT_TRUE(row.contains(QStringLiteral("rattachementNom")));
        seen.append({ row.value(QStringLiteral("CodeID")).toLongLong(),
            row.value(QStringLiteral("codeIndi")).toLongLong() });
    }
    // Eight events of persons, three of unions once for each spouse, and
    // the union of one person once.
    EXPECT_EQ(seen.size(), 8 + 2 * 2 + 1);
    EXPECT_EQ(seen.count({ 211, 4 }), 1);
    EXPECT_EQ(seen.count({ 209, 1 }), 1);
    EXPECT_EQ(seen.count({ 209, 2 }), 1);
    // The same rows as the ordered search.
    auto ordered = requester.resultRows({ { 103, true }, { 119, true }, { 118, true } });
    ASSERT_TRUE(ordered.ok());
    EXPECT_EQ(ordered.value().size(), seen.size());
    requester.free();
}

} // namespace
