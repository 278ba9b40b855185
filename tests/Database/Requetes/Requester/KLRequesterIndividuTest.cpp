/*
 * Checks KLRequesterIndividu, which turns filters, columns and sorts into temporary SQLite views
 * and reads person identifiers or rows from them. The fixture gives each test a fresh family
 * database of thirty persons whose fields are arithmetic on their identifiers 1 to 30, so an
 * expected set can be worked out by hand. Filter results are compared with plain SQL run on the
 * same connection; the other tests follow sorting, view reuse, error codes and clean-up. A
 * requester is filled, searched one or more times, then freed, because its views and tables stay
 * in the connection's temporary schema until then.
 */
#include "Database/Requetes/Requester/KLRequesterIndividu.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Requetes/Requester/KLSqlLiteral.h"
#include "Dates/KLDate.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <algorithm>

namespace
{

// Sort values count minutes: the seed stores an age at death as the difference of two of them, and
// the age cases below compare it with years of 365.25 * 1440. The second argument, an empty string
// here, is passed the same way throughout.
double sortValue(const QString &gedcom)
{
    return KLDate::sdnFromGedcom(gedcom, QString());
}

// Doubles enter the SQL text through the same literal helper in the seed and in the expected
// conditions, so both sides of a date comparison carry the same digits and a boundary value cannot
// differ by rounding.
QString real(double value)
{
    return KLSqlLiteral::real(value);
}

// About thirty persons with names, first names, flags, texts, notes, media,
// events, unions, person links and Sosa numbers, today being 15 June 2024.
class KLRequesterIndividuTest : public KLShippedFamilyFileFixture
{
protected:
    // The base fixture comes first because the family document needs its files. Today and the
    // locale are set before seeding. If the document cannot be created, the fatal assertion leaves
    // SetUp before any row is written, and Google Test then skips the test body.
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // Ages and the presumed-living limits depend on today, so the expected sets hold only for
        // this fixed day.
        KLDate::setAujourdhui(QDate(2024, 6, 15));
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        ASSERT_TRUE(createFamilyDocument());
        seedFixture();
    }
    void TearDown() override
    {
        // Today and the default locale are process-wide, so both are put back before the base
        // fixture is torn down; otherwise tests run later in the same process would inherit them.
        KLDate::setAujourdhui(QDate());
        QLocale::setDefault(QLocale::c());
        KLShippedFamilyFileFixture::TearDown();
    }

    // Builds one long SQL batch and runs it at the end. Evenements.CodeProprietaire may hold a
    // person or a union, and LiensIndividus.XrefOrigine a person or an event, so the number ranges
    // must stay apart: persons 1 to 30, events 201 to 293, unions 301 to 305, notes 401 to 430. A
    // new row that reuses a number across these tables would attach itself to a second owner.
    void seedFixture()
    {
        // Rattachement groups variants under a head row: Martin and Martinez share 101, Jean and
        // Jehan 801, Paris and Lutèce 502, Vigneron and Vinier 901. A zero leaves the row outside
        // any group. The doubled quotes are SQL escapes, so 103 is stored as d'Arc.
        QString sql = QStringLiteral(
            "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD, Rattachement) VALUES "
            "(101, 'Martin', 'MARTIN', 'MARTIN', 101), (102, 'Durand', 'DURAND', 'DURAND', 0), "
            "(103, 'd''Arc', 'ARC', 'D ARC', 0), (104, 'de la Tour', 'TOUR', 'DE LA TOUR', 0), "
            "(105, 'Martinez', 'MARTINEZ', 'MARTINEZ', 101), (106, 'Or', 'OR', 'OR', 0);"
            "INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD, Rattachement) VALUES "
            "(801, 'Jean', 'JEAN', 801), (802, 'Jehan', 'JEHAN', 801), (803, 'Anne', 'ANNE', 0);"
            "INSERT INTO Lieux (CodeID, Ville, VilleUCD, DepartementUCD, PaysUCD, Rattachement) VALUES "
            "(501, 'Saint-Étienne', 'SAINT ETIENNE', 'LOIRE', 'FRANCE', 0), "
            "(502, 'Paris', 'PARIS', 'SEINE', 'FRANCE', 502), (503, 'Lutèce', 'LUTECE', '', 'GAULE', 502);"
            "INSERT INTO Professions (CodeID, NomProfession, NomProfessionUCD, Rattachement) VALUES "
            "(901, 'Vigneron', 'VIGNERON', 901), (902, 'Vinier', 'VINIER', 901);");
        // Picked by i % 10, so each entry goes to three persons. Or and Near are operator words in
        // SQLite full-text queries and must still be found as names. The empty entry falls to 6,
        // 16 and 26, the persons without a first name.
        const QStringList prenoms
            = { QStringLiteral("Anne-Sophie"), QStringLiteral("Jean"), QStringLiteral("Marie Anne"),
                  QStringLiteral("Or"), QStringLiteral("Pierre-Paul"), QStringLiteral("Near"), QString(),
                  QStringLiteral("Annette"), QStringLiteral("Jehan"), QStringLiteral("Jeanne d'Arc") };
        // Picked by i % 6. The values 1000 and axb are decoys: with % and _ left as LIKE
        // wildcards, a search for "0%" would also bring 1000 and one beginning with "a_" would
        // also bring axb.
        const QStringList champs = { QStringLiteral("100%"), QStringLiteral("a_b"), QStringLiteral("it's"),
            QStringLiteral("1000"), QStringLiteral("axb"), QString() };
        const QStringList professions = { QStringLiteral("LABOUREUR"), QStringLiteral("MARCHAND DE VIN"),
            QString(), QStringLiteral("VIGNERON"), QStringLiteral("GARDE VIGNERON") };
        // Chosen by (i / 4) % 4 among the persons with a note, so 1 gets the first text, 5 the
        // second, 9 the third and 13 the fourth. They cover an accent, a percent sign, an
        // apostrophe and the operator words.
        const QStringList notes = { QStringLiteral("né à Paris"), QStringLiteral("100% sûr"),
            QStringLiteral("l'aîné"), QStringLiteral("AND OR NOT") };
        for (int i = 1; i <= 30; ++i) {
            const QString p = prenoms[i % prenoms.size()];
            // A person without a first name is stored with four U+00FF characters in PrenomsUCD,
            // while Prenoms itself stays empty. This is the marker that the first-name sort test
            // expects at the end in both directions.
            const QString pUCD = p.isEmpty() ? QString(4, QChar(0xFF)) : KLStringCat::stringUCD(p);
            // Ten persons of each sex: multiples of 3 get 109, those leaving 1 get 102, and the
            // others get 63, the undetermined value.
            const int sexe = i % 3 == 0 ? 109 : i % 3 == 1 ? 102 : 63;
            // Persons 11 to 25 have father i - 10, 26 to 29 share father 16, and 1 to 10 and 30
            // have none. Thus 21 is a child of 11, and 11 a child of 1.
            const qint64 pere = i > 10 && i <= 25 ? i - 10 : i > 25 && i < 30 ? 16 : 0;
            // The mother is i - 9 for 11 to 25, except for 12, 16, 20 and 24, which have a father
            // but no mother and so show that one missing parent is enough for that filter. Person
            // 21 has mother 12, and 11 has mother 2.
            const qint64 mere = i > 10 && i <= 25 && i % 4 != 0 ? i - 9 : 0;
            // Years run from 1805 for person 1 to 1930 for person 26, then jump to 2021 to 2024
            // for 27 to 30, which provides the minors for the age filters.
            const int year = i > 26 ? 1994 + i : 1800 + 5 * i;
            // Persons 4, 9, 14, 19, 24 and 29 have no birth date. Their sort value is 1e11, the
            // no-date value, which is larger than any real date and has to be singled out in
            // comparisons and descending sorts.
            const bool dated = i % 5 != 4;
            const double naissance = dated ? sortValue(QStringLiteral("1 JAN %1").arg(year)) : 1e11;
            // The dead are 3, 6, 9 and so on up to 24. Death falls on 1 July, 40 + i years after
            // the birth year, so person 12, born in 1860, dies in 1912 at 52 and a half; the half
            // year keeps ages clear of the boundary between two whole years.
            const bool dead = i % 3 == 0 && i <= 26;
            const double deces = dead ? sortValue(QStringLiteral("1 JUL %1").arg(year + 40 + i)) : 1e11;
            // Persons 1, 5, 9 and so on up to 29 own notes 401 to 429 in steps of four. This
            // leaves 420 and 430 free for the event note and the union note added at the end.
            const qint64 note = i % 4 == 1 ? 400 + i : 0;
            // The counts of media, children and unions are set by formula and do not follow the
            // link tables, so an expected set must read the column that the filter reads. Person
            // 30 is given no children on purpose: the formula would give 2, and nobody would then
            // be without parents, children and unions. Placeholder 25 is used twice, so creation
            // and modification carry the same time; for person 4 that is 2012-03-05 14:00:00
            // +0100.
            sql += QStringLiteral(
                "INSERT INTO Individus (CodeID, CodeNom, NomTri, Prenoms, PrenomsUCD, Sexe, CodePere, "
                "CodeMere, Marque, "
                "Confidentiel, Secondaire, Numero, TitreUCD, ProfessionUCD, Champ0, CodeNote, NombreMedias, "
                "NombreEnfants, NombreUnions, MainEventNaissanceTri, MainEventDecesTri, "
                "CodeMainEventNaissance, "
                "CodeMainEventDeces, AgeAuDecesTri, DateModification, DateCreation, SansPosterite) VALUES "
                "(%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15, %16, %17, %18, %19, %20, "
                "%21, %22, "
                "%23, %24, %25, %25, %26);")
                       .arg(i)
                       .arg(101 + i % 6)
                       .arg(KLSqlLiteral::text(QStringLiteral("N%1").arg(i % 6)), KLSqlLiteral::text(p),
                           KLSqlLiteral::text(pUCD))
                       .arg(sexe)
                       .arg(pere)
                       .arg(mere)
                       .arg(i % 2)
                       .arg(i % 4 == 0 ? 1 : 0)
                       .arg(i % 5 == 0 ? 1 : 0)
                       .arg(KLSqlLiteral::text(i % 6 == 0 ? QString() : QStringLiteral("N%1").arg(i)),
                           KLSqlLiteral::text(i % 7 == 0 ? QStringLiteral("COMTE") : QString()),
                           KLSqlLiteral::text(professions[i % professions.size()]),
                           KLSqlLiteral::text(champs[i % champs.size()]))
                       .arg(note)
                       .arg(i % 3)
                       .arg(i == 30 ? 0 : i % 4)
                       .arg(i % 3)
                       .arg(real(naissance), real(deces))
                       .arg(dated ? 200 + i : 0)
                       .arg(dead ? 250 + i : 0)
                       .arg(real(dated && dead ? deces - naissance : 0.0),
                           KLSqlLiteral::text(QStringLiteral("2012-03-%1 1%2:00:00 +0100")
                                                  .arg(i % 9 + 1, 2, 10, QLatin1Char('0'))
                                                  .arg(i % 10)))
                       .arg(i % 8 == 0 ? 1 : 0);
            // The full-text row repeats the normalised first names, marker included, but leaves
            // the profession empty for everyone. The profession cases therefore find their persons
            // through Individus or the profession links, not through this table.
            sql += QStringLiteral("INSERT INTO IndividusFullText (XrefIndividu, PrenomsUCD, ProfessionUCD) "
                                  "VALUES (%1, %2, '');")
                       .arg(i)
                       .arg(KLSqlLiteral::text(pUCD));
            // The note row must exist whenever CodeNote is set, since the note filters go through
            // that number. Notes of 1, 9, 17 and 25 are private.
            if (note)
                sql += QStringLiteral(
                    "INSERT INTO Notes (CodeID, CodeProprietaire, Note, NotePrivee) VALUES (%1, %2, %3, %4);")
                           .arg(note)
                           .arg(i)
                           .arg(KLSqlLiteral::text(notes[(i / 4) % notes.size()]))
                           .arg(i % 8 == 1 ? 1 : 0);
            // Undated persons get no birth event at all. With no death and no union event either,
            // 4, 14 and 19 are the persons whom the "no event at all" case must find.
            if (dated) {
                // Chosen by i % 4 to give plain, approximate, Julian and range dates. DateTri
                // keeps the value of the plain Gregorian 1 January whatever the form, so date
                // limits and date-form filters can be checked independently. The range holds the
                // placeholder twice and one arg call fills both.
                const QStringList forms = { QStringLiteral("1 JAN %1"), QStringLiteral("ABT %1"),
                    QStringLiteral("@#DJULIAN@ 1 JAN %1"), QStringLiteral("BET 1 JAN %1 AND 1 FEB %1") };
                // Event 200 + i belongs to person i. Type 8 replaces 4 for 2, 16, 23 and 30, so a
                // filter on birth or baptism has to accept both types. Place, subdivision,
                // privacy, sources and record state use different divisors, which keeps their sets
                // from coinciding.
                sql += QStringLiteral(
                    "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri, "
                    "CodeLieu, SubdivisionUCD, Prive, NombreSources, RechercheActe) VALUES "
                    "(%1, %2, %3, %4, %5, %6, %7, %8, %9, %10);")
                           .arg(200 + i)
                           .arg(i)
                           .arg(i % 7 == 2 ? 8 : 4)
                           .arg(KLSqlLiteral::text(forms[i % forms.size()].arg(year)), real(naissance))
                           .arg(501 + i % 3)
                           .arg(KLSqlLiteral::text(i % 2 ? QStringLiteral("RUE DE LA PAIX") : QString()))
                           .arg(i % 6 == 1 ? 1 : 0)
                           .arg(i % 4)
                           .arg(i % 3);
            }
            // Event 250 + i is the death of person i. Odd persons get a cause and even ones an
            // empty one, for the filters with and without cause. Event 259 of person 9 alone
            // points to note 420.
            if (dead)
                sql += QStringLiteral(
                    "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri, "
                    "CauseUCD, CodeNote) VALUES (%1, %2, 12, %3, %4, %5, %6);")
                           .arg(250 + i)
                           .arg(i)
                           .arg(KLSqlLiteral::text(QStringLiteral("1 JUL %1").arg(year + 40 + i)),
                               real(deces), KLSqlLiteral::text(i % 2 ? QStringLiteral("FIEVRE") : QString()))
                           .arg(i == 9 ? 420 : 0);
        }
        // Placeholders 1 to 4 are ages at the union in minutes, and 5 is the marriage date, shared
        // by union 301 and its event 281. Union 301 joins ages 20.5 and 18, so a search for age 20
        // finds husband 3; union 302 joins 35 and 22, a gap of 13 years that exceeds the 10 asked
        // for. Unions 303 and 304 lack a partner. Links 601 to 603 start from persons and 604 to
        // 606 from events, told apart by a type below or above 100.
        sql += QStringLiteral(
            // An undated event and one without date of person 30, a French
            // Republican and a Hebrew date.
            "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri, TitreUCD) VALUES "
            "(291, 30, 44, '', 0, 'MEDAILLE DE L''ORDRE'), (292, 29, 44, '@#DFRENCH R@ 1 VEND 2', 1.0, ''), "
            "(293, 28, 6, '@#DHEBREW@ 1 TSH 5600', 2.0, '');"
            "INSERT INTO Notes (CodeID, CodeProprietaire, Note, NotePrivee) VALUES (420, 259, 'mort d''une "
            "fièvre', 1),"
            "(430, 301, 'contrat chez le notaire', 0);"
            // Unions: husband, wife, type, children, note, ages.
            "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion, NombreEnfants, CodeNote, "
            "AgeUnionEpouxTri, "
            "AgeUnionEpouseTri, MainEventMariageTri) VALUES "
            "(301, 3, 2, 1, 2, 430, %1, %2, %5), (302, 6, 5, 2, 0, 0, %3, %4, 0), (303, 9, 0, 1, 1, 0, 0, 0, "
            "0), "
            "(304, 0, 8, 1, 0, 0, 0, 0, 0), (305, 12, 7, 3, 0, 0, 0, 0, 0);"
            "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri) VALUES "
            "(281, 301, 59, '1 MAY 1830', %5), (282, 302, 61, '', 0);"
            // Links between persons (origin, destination, type, comment, title)
            // and two roles in events.
            "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu, "
            "Commentaire, Titre) VALUES "
            "(601, 1, 2, 3, 'voisin', ''), (602, 4, 8, 5, '', 'Ami d''enfance'), (603, 10, 11, 3, '100% "
            "fiable', ''),"
            "(604, 201, 4, 101, '', 'Parrain d''honneur'), (605, 202, 8, 102, '', ''), (606, 203, 6, 101, "
            "'', '');"
            "INSERT INTO Medias (CodeID, FileName, Private) VALUES (701, 'a.jpg', 1), (702, 'b.jpg', 0);"
            "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (711, 701, 1), (712, 702, "
            "2), "
            "(713, 701, 203);"
            "INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom) VALUES (821, 11, 801), (822, 18, "
            "802), (823, 20, 803);"
            "INSERT INTO LiensSources (CodeID, XrefProprietaire) VALUES (951, 201), (952, 205);"
            "INSERT INTO LiensProfessionsIndi (CodeID, IndiPtr, ProfessionPtr) VALUES (921, 13, 902);"
            "INSERT INTO NumerosSosa (CodeIndi, SosaNum, Multiple, FirstSosaNum, Generation, CodeDeCujus) "
            "VALUES "
            "(21, 1, 0, 0, 1, 21), (11, 2, 0, 0, 2, 21), (12, 3, 0, 0, 2, 21), (1, 4, 0, 0, 3, 21), (2, 5, "
            "0, 0, 3, 21);")
                   .arg(real(20.5 * 365.25 * 1440), real(18.0 * 365.25 * 1440), real(35.0 * 365.25 * 1440),
                       real(22.0 * 365.25 * 1440), real(sortValue(QStringLiteral("1 MAY 1830"))));
        // The batch runs in one call after all rows are collected, so the order of inserts in the
        // text is the order in which the tables are filled.
        seed(sql);
    }

    // The identifiers of a hand-written query, in order.
    QList<qint64> expected(const QString &sql)
    {
        QList<qint64> ids;
        auto rs = familyConnection()->executeQuery(sql);
        // A query that fails is recorded as a test failure with its SQL, and the loop below then
        // stops at once, so the caller gets an empty list instead of using a missing result set.
        EXPECT_TRUE(rs) << qPrintable(sql);
        while (rs && rs->next())
            ids.append(rs->longLongIntForColumnIndex(0));
        return ids;
    }
    // Takes its list by value and sorts that copy, so the caller's list keeps its order. It is
    // used where a search promises a set and not a sequence.
    static QList<qint64> sorted(QList<qint64> ids)
    {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Runs one search on a requester of its own, so no filter or view is carried from one case to
    // the next. Results come back sorted by identifier, as no sort was asked for.
    QList<qint64> search(const QList<KLFiltre> &filtres, bool andMode = true)
    {
        KLRequesterIndividu requester(&familyDocument(), andMode);
        requester.addFiltres(filtres);
        // Adding a column makes the search build its column view on top of the filter view, so the
        // filter cases pass through both stages.
        requester.addColonne({ 0, false });
        auto found = requester.resultIDs();
        EXPECT_TRUE(found.ok()) << qPrintable(found.error().detail);
        // Freed before returning; the list already read does not depend on the views.
        requester.free();
        return sorted(found.value());
    }
};

// One row of the filter table: the label printed on failure, the filters, how they combine, and
// the set they must give.
struct FilterCase {
    const char *what;
    // A filter is a type, a comparison, a value and sometimes options. As the cases show, 0 is
    // more than, 1 less than, 2 equal, 4 begins with, 5 contains and 6 empty or filled according
    // to a true or false value; 7 and 8 are from and up to a day.
    QList<KLFiltre> filtres;
    // True when a person must meet all the filters, false when one of them is enough.
    bool andMode;
    // An SQL condition placed after WHERE on Individus. Columns without a prefix belong to the
    // person being tested.
    QString where;
};

// Filters of each family, with the set they must give, written by hand.
TEST_F(KLRequesterIndividuTest, FiltersGiveTheirHandWrittenSets)
{
    const QVariantMap variantes { { QStringLiteral("withVariantes"), true } };
    // Exactly eighteen years before today. A person born on that day counts as an adult, hence the
    // inclusive comparison for adults and the strict one for minors; undated persons are expected
    // in both sets.
    const double eighteen = KLDate::sdnFromGedcom(QStringLiteral("15 JUN 2006"), QString());
    // The presumed-living limits are 100 years before today for sex 102 and 90 years for the
    // others, undetermined included. Here an undated person is left out, unlike in the adult and
    // minor cases.
    const double woman = KLDate::sdnFromGedcom(QStringLiteral("15 JUN 1924"), QString());
    const double man = KLDate::sdnFromGedcom(QStringLiteral("15 JUN 1934"), QString());
    // A mean year in minutes: 365.25 * 1440 = 525960. Age at death is matched in whole years: 52
    // means between 52 and 53 of these, and more than 60 begins at 61, so person 21, who dies at
    // 61 and a half, is found.
    const double year = 1461.0 / 4 * 1440;
    // Holds 5 March 2012. One case passes this date object as the filter value and the next two
    // pass the same day as text, so both forms of value are covered.
    const KLDate firstMarch = KLDate().initWithGedcom(QStringLiteral("5 MAR 2012"), QString());
    const KLDate from1900 = KLDate().initWithGedcom(QStringLiteral("1 JAN 1900"), QString());
    // Persons having an event that meets a condition, either their own or one of a union in which
    // they are husband or wife. The placeholder occurs three times and one arg call fills them
    // all. A missing partner adds 0, which is nobody's identifier.
    const QString ev = QStringLiteral("CodeID IN (SELECT e.CodeProprietaire FROM Evenements e WHERE %1 UNION "
                                      "SELECT u.Epoux FROM Unions u JOIN "
                                      "Evenements e ON e.CodeProprietaire = u.CodeID WHERE %1 UNION SELECT "
                                      "u.Epouse FROM Unions u JOIN Evenements e "
                                      "ON e.CodeProprietaire = u.CodeID WHERE %1)");
    // The alias c is the partner and u the union; the person found is on the other side. Both must
    // exist, so unions 303 and 304 give nobody. For surname Durand, union 305 gives 12 because his
    // wife 7 has that name. The condition follows an AND, so one containing OR must bring its own
    // parentheses.
    const QString un = QStringLiteral("CodeID IN (SELECT u.Epoux FROM Unions u JOIN Individus c ON c.CodeID "
                                      "= u.Epouse WHERE u.Epouse > 0 AND %1 "
                                      "UNION SELECT u.Epouse FROM Unions u JOIN Individus c ON c.CodeID = "
                                      "u.Epoux WHERE u.Epoux > 0 AND %1)");
    // Links are read in both directions, with c as the person at the other end. The limit below
    // 100 keeps out event roles, whose origin is an event number. For Durand with type 3, link 601
    // gives person 2, since person 1 bears the name. Here too, an OR in the condition needs
    // parentheses.
    const QString ln = QStringLiteral("CodeID IN (SELECT l.XrefOrigine FROM LiensIndividus l JOIN Individus "
                                      "c ON c.CodeID = l.XrefDestination WHERE "
                                      "l.TypeLienIndividu < 100 AND %1 UNION SELECT l.XrefDestination FROM "
                                      "LiensIndividus l JOIN Individus c ON "
                                      "c.CodeID = l.XrefOrigine WHERE l.TypeLienIndividu < 100 AND %1)");
    // The expected side is written from the meaning of a filter on the base tables, not copied
    // from the SQL that the requester generates, so the two can disagree. When adding a case,
    // choose a value that separates persons; a condition true for everyone proves little unless
    // that is the point, as for the flag with an unsuitable comparison.
    const FilterCase cases[] = {
        // Flags and codes.
        { "sex", { { 0, 2, 109 } }, true, "Sexe = 109" },
        { "sex with undetermined", { { 0, 2, 102, { { "withIndetermine", true } } } }, true,
            "Sexe IN (102, 63)" },
        { "undetermined with undetermined", { { 0, 2, 63, { { "withIndetermine", true } } } }, true,
            "Sexe = 63" },
        { "unmarked and confidential", { { 3, 2, 0 }, { 4, 2, 1 } }, true,
            "Marque = 0 AND Confidentiel = 1" },
        { "marked or secondary", { { 3, 2, 1 }, { 5, 2, 1 } }, false, "Marque = 1 OR Secondaire = 1" },
        { "no descendants", { { 19, 2, 1 } }, true, "SansPosterite = 1" },
        { "a flag with another code adds nothing", { { 3, 0, 1 } }, true, "1" },
        // Texts.
        { "number empty", { { 6, 6, true } }, true, "Numero = ''" },
        { "number filled", { { 6, 6, false } }, true, "Numero != ''" },
        { "title", { { 16, 2, QStringLiteral("comté") } }, true, "TitreUCD = 'COMTE'" },
        { "field with percent", { { 23, 5, QStringLiteral("0%") } }, true, "Champ0 = '100%'" },
        { "field with underscore", { { 23, 4, QStringLiteral("a_") } }, true, "Champ0 = 'a_b'" },
        { "field with quote", { { 23, 2, QStringLiteral("it's") } }, true, "Champ0 = 'it''s'" },
        // Names, first names and professions.
        { "surname begins", { { 1, 4, QStringLiteral("mar") } }, true, "CodeNom IN (101, 105)" },
        { "surname word begins", { { 1, 4, QStringLiteral("la") } }, true, "CodeNom = 104" },
        { "surname with quote", { { 1, 2, QStringLiteral("D'ARC") } }, true, "CodeNom = 103" },
        { "surname OR", { { 1, 2, QStringLiteral("or") } }, true, "CodeNom = 106" },
        { "surname exact with variants", { { 1, 2, QStringLiteral("Martinez"), variantes } }, true,
            "CodeNom IN (101, 105)" },
        { "first names of two words", { { 2, 2, QStringLiteral("Anne-Sophie") } }, true,
            "' ' || PrenomsUCD || ' ' LIKE '% ANNE %' AND ' ' || PrenomsUCD || ' ' LIKE '% SOPHIE %'" },
        { "first name begins", { { 2, 4, QStringLiteral("Ann") } }, true, "' ' || PrenomsUCD LIKE '% ANN%'" },
        { "first name contains", { { 2, 5, QStringLiteral("nne") } }, true, "PrenomsUCD LIKE '%NNE%'" },
        { "first name that is an operator", { { 2, 2, QStringLiteral("OR") } }, true, "PrenomsUCD = 'OR'" },
        { "first name NEAR", { { 2, 4, QStringLiteral("near") } }, true, "PrenomsUCD = 'NEAR'" },
        { "first names NEAR and NOT", { { 2, 4, QStringLiteral("NEAR NOT") } }, true, "0" },
        { "first name with quote", { { 2, 2, QStringLiteral("d'Arc") } }, true,
            "PrenomsUCD = 'JEANNE D ARC'" },
        { "first name of punctuation only", { { 2, 2, QStringLiteral("-'\"") } }, true, "1" },
        { "first name with variants", { { 2, 2, QStringLiteral("Jean"), variantes } }, true,
            "' ' || PrenomsUCD || ' ' LIKE '% JEAN %' OR CodeID = 18" },
        { "profession contains", { { 15, 5, QStringLiteral("vin") } }, true, "ProfessionUCD LIKE '%VIN%'" },
        { "profession empty", { { 15, 6, true, variantes } }, true, "ProfessionUCD = ''" },
        { "profession with variants", { { 15, 2, QStringLiteral("vinier"), variantes } }, true,
            "ProfessionUCD = 'VINIER' OR CodeID = 13" },
        // Relatives.
        { "father's surname", { { 38, 2, QStringLiteral("Durand") } }, true,
            "CodePere IN (SELECT CodeID FROM Individus WHERE CodeNom = 102)" },
        { "mother's first name", { { 41, 4, QStringLiteral("jea") } }, true,
            "CodeMere IN (SELECT CodeID FROM Individus WHERE PrenomsUCD LIKE 'JEA%')" },
        { "father's first names without a word keep the join", { { 39, 2, QStringLiteral("  ") } }, true,
            "CodePere IN (SELECT CodeID FROM Individus)" },
        { "one child with both", { { 42, 2, QStringLiteral("Or") }, { 43, 4, QStringLiteral("Jea") } }, true,
            "CodeID IN (SELECT CodePere FROM Individus WHERE CodeNom = 106 AND PrenomsUCD LIKE 'JEA%' UNION "
            "SELECT CodeMere FROM Individus WHERE CodeNom = 106 AND PrenomsUCD LIKE 'JEA%')" },
        { "a child with either", { { 42, 2, QStringLiteral("Or") }, { 43, 4, QStringLiteral("Near") } },
            false,
            "CodeID IN (SELECT CodePere FROM Individus WHERE CodeNom = 106 OR PrenomsUCD LIKE 'NEAR%' UNION "
            "SELECT CodeMere FROM Individus WHERE CodeNom = 106 OR PrenomsUCD LIKE 'NEAR%')" },
        { "brother or sister", { { 44, 2, QStringLiteral("Martinez") } }, true,
            "EXISTS (SELECT 1 FROM Individus f WHERE f.CodeID != Individus.CodeID AND f.CodeNom = 105 AND "
            "((f.CodePere = Individus.CodePere AND Individus.CodePere != 0) OR (f.CodeMere = "
            "Individus.CodeMere AND "
            "Individus.CodeMere != 0)))" },
        // Notes and media.
        { "note contains", { { 21, 5, QStringLiteral("100%") } }, true,
            "CodeNote IN (SELECT CodeID FROM Notes WHERE Note LIKE '100%')" },
        { "note with quote", { { 21, 5, QStringLiteral("l'a") } }, true,
            "CodeNote IN (SELECT CodeID FROM Notes WHERE Note LIKE '%l''a%')" },
        { "no note", { { 21, 6, true } }, true, "CodeNote = 0" },
        { "private note", { { 22, 2, 1 } }, true,
            "CodeNote IN (SELECT CodeID FROM Notes WHERE NotePrivee = 1)" },
        { "with media", { { 36, 2, true } }, true, "NombreMedias > 0" },
        { "private media", { { 37, 2, true } }, true, "CodeID = 1" },
        // Sosa.
        { "Sosa number", { { 7, 2, 3, { { "codeDeCujus", 21 } } } }, true, "CodeID = 12" },
        { "Sosa numbers of a root", { { 8, 2, 21 } }, true, "CodeID IN (21, 11, 12, 1, 2)" },
        { "two Sosa numbers",
            { { 7, 2, 2, { { "codeDeCujus", 21 } } }, { 7, 2, 5, { { "codeDeCujus", 21 } } } }, false,
            "CodeID IN (11, 2)" },
        // Ages and counts, today 15 June 2024.
        { "adults", { { 9, 0, 18 } }, true,
            QStringLiteral("MainEventNaissanceTri = 1e11 OR MainEventNaissanceTri <= %1")
                .arg(real(eighteen)) },
        { "minors", { { 9, 1, 18 } }, true,
            QStringLiteral("MainEventNaissanceTri = 1e11 OR MainEventNaissanceTri > %1")
                .arg(real(eighteen)) },
        { "presumed living", { { 11, 2, 0 } }, true,
            QStringLiteral("CodeMainEventDeces = 0 AND MainEventNaissanceTri != 1e11 AND ((Sexe = 102 AND "
                           "MainEventNaissanceTri >= %1) OR (Sexe != 102 AND MainEventNaissanceTri >= %2))")
                .arg(real(woman), real(man)) },
        { "age at death", { { 58, 2, 52 } }, true,
            QStringLiteral(
                "MainEventDecesTri < 1e11 AND MainEventNaissanceTri < 1e11 AND AgeAuDecesTri > %1 AND "
                "AgeAuDecesTri < %2")
                .arg(real(52 * year), real(53 * year)) },
        { "older at death", { { 58, 0, 60 } }, true,
            QStringLiteral("MainEventDecesTri < 1e11 AND MainEventNaissanceTri < 1e11 AND AgeAuDecesTri > %1")
                .arg(real(61 * year)) },
        { "children", { { 61, 0, 2 } }, true, "NombreEnfants > 2" },
        { "unions", { { 62, 1, 1 } }, true, "NombreUnions < 1" },
        { "changed that day", { { 63, 2, QVariant::fromValue(firstMarch) } }, true,
            "DateModification LIKE '2012-03-05 %'" },
        { "created from that day", { { 64, 7, QStringLiteral("5 MAR 2012") } }, true,
            "DateCreation >= '2012-03-05'" },
        { "changed up to that day", { { 63, 8, QStringLiteral("5 MAR 2012") } }, true,
            "DateModification < '2012-03-06'" },
        // Family situation.
        { "alone in a union", { { 53, 2, true } }, true, "CodeID IN (9, 8)" },
        { "a parent missing", { { 55, 2, true } }, true, "CodePere = 0 OR CodeMere = 0" },
        { "isolated", { { 69, 2, true } }, true,
            "CodePere = 0 AND CodeMere = 0 AND NombreEnfants = 0 AND NombreUnions = 0" },
        // Events.
        { "birth or baptism from 1900", { { 204, 2, 5 }, { 203, 0, QVariant::fromValue(from1900) } }, true,
            ev.arg(QStringLiteral("e.EventType IN (4, 8) AND e.DateTri >= %1")
                       .arg(real(from1900.sdnFromGedcom(QStringLiteral("1 JAN 1900"), QString())))) },
        { "a death, or an event from 1900", { { 204, 2, 6 }, { 203, 0, QVariant::fromValue(from1900) } },
            false,
            ev.arg(QStringLiteral("e.EventType IN (12, 6) OR e.DateTri >= %1")
                       .arg(real(sortValue(QStringLiteral("1 JAN 1900"))))) },
        { "no event at all", { { 204, 2, 4 } }, true, QStringLiteral("NOT ") + ev.arg(QStringLiteral("1")) },
        { "no death or burial", { { 204, 2, 4 }, { 204, 2, 6 } }, true,
            QStringLiteral("NOT ") + ev.arg(QStringLiteral("e.EventType IN (12, 6)")) },
        { "union events", { { 204, 2, 3 } }, true, ev.arg(QStringLiteral("e.EventType > 53")) },
        { "an event type with its title",
            { { 204, 2, 0, { { "typeEvent", 44 }, { "surcharge", "Médaille de l'ordre" } } } }, true,
            ev.arg(QStringLiteral("e.EventType = 44 AND e.TitreUCD = 'MEDAILLE DE L''ORDRE'")) },
        { "undated events before", { { 203, 1, QStringLiteral("1 JAN 1850") } }, true,
            ev.arg(QStringLiteral("e.DateTri > 0 AND e.DateTri <= %1")
                       .arg(real(sortValue(QStringLiteral("1 JAN 1850"))))) },
        { "place begins with st", { { 215, 4, QStringLiteral("st etienne") } }, true,
            ev.arg(QStringLiteral("e.CodeLieu = 501")) },
        { "place of a variant group", { { 215, 2, QStringLiteral("Lutèce") } }, true,
            ev.arg(QStringLiteral("e.CodeLieu IN (502, 503)")) },
        { "subdivision", { { 216, 5, QStringLiteral("de la") } }, true,
            ev.arg(QStringLiteral("e.SubdivisionUCD != ''")) },
        { "event note", { { 217, 5, QStringLiteral("fièvre") } }, true,
            ev.arg(QStringLiteral("e.CodeNote = 420")) },
        { "private event note", { { 218, 2, 1 } }, true, ev.arg(QStringLiteral("e.CodeNote = 420")) },
        { "cause", { { 225, 5, QStringLiteral("fièv") } }, true,
            ev.arg(QStringLiteral("e.CauseUCD LIKE '%FIEV%'")) },
        { "death without cause", { { 225, 6, true } }, true,
            ev.arg(QStringLiteral("e.EventType = 12 AND e.CauseUCD = ''")) },
        { "private events", { { 200, 2, 1 } }, true, ev.arg(QStringLiteral("e.Prive = 1")) },
        { "record to search", { { 201, 2, 2 } }, true, ev.arg(QStringLiteral("e.RechercheActe = 2")) },
        { "events with sources", { { 219, 2, true } }, true, ev.arg(QStringLiteral("e.NombreSources > 0")) },
        { "any role", { { 221, 2, -1 } }, true,
            ev.arg(QStringLiteral(
                "e.CodeID IN (SELECT XrefOrigine FROM LiensIndividus WHERE TypeLienIndividu > 100)")) },
        { "a role with its title", { { 221, 2, 101, { { "surcharge", "Parrain d'honneur" } } } }, true,
            ev.arg(QStringLiteral("e.CodeID = 201")) },
        { "role and its holder's surname", { { 221, 2, 101 }, { 46, 2, QStringLiteral("Martinez") } }, true,
            ev.arg(QStringLiteral("e.CodeID = 201")) },
        { "holder's first names of punctuation", { { 47, 2, QStringLiteral("!!") } }, true,
            ev.arg(QStringLiteral("e.CodeID IN (SELECT XrefOrigine FROM LiensIndividus)")) },
        { "event media", { { 223, 2, 1 } }, true, ev.arg(QStringLiteral("e.CodeID = 203")) },
        { "qualified dates", { { 224, 2, 0 } }, true,
            ev.arg(QStringLiteral("e.DateGed LIKE 'ABT %' OR e.DateGed LIKE 'BET %'")) },
        { "no date", { { 224, 2, 1 } }, true, ev.arg(QStringLiteral("e.DateGed = ''")) },
        { "Gregorian dates", { { 224, 2, 2 } }, true,
            ev.arg(QStringLiteral("e.DateGed != '' AND substr(e.DateGed, 1, 2) != '@#'")) },
        { "Julian dates", { { 224, 2, 3 } }, true, ev.arg(QStringLiteral("e.DateGed LIKE '@#DJULIAN@%'")) },
        { "French Republican dates", { { 224, 2, 4 } }, true,
            ev.arg(QStringLiteral("e.DateGed LIKE '@#DFRENCH R@%'")) },
        { "Hebrew dates", { { 224, 2, 5 } }, true, ev.arg(QStringLiteral("e.DateGed LIKE '@#DHEBREW@%'")) },
        // Unions.
        { "spouse's surname", { { 48, 2, QStringLiteral("Durand") } }, true,
            un.arg(QStringLiteral("c.CodeNom = 102")) },
        { "union type and children", { { 50, 2, 1 }, { 54, 2, 2 } }, true,
            un.arg(QStringLiteral("u.TypeUnion = 1 AND u.NombreEnfants = 2")) },
        { "union type or childless", { { 50, 2, 3 }, { 54, 2, 0 } }, false,
            un.arg(QStringLiteral("(u.TypeUnion = 3 OR u.NombreEnfants = 0)")) },
        { "union note", { { 51, 5, QStringLiteral("notaire") } }, true,
            un.arg(QStringLiteral("u.CodeNote = 430")) },
        { "age at the union", { { 59, 2, 20 } }, true, "CodeID IN (3)" },
        { "age gap", { { 60, 0, 10 } }, true, "CodeID IN (6, 5)" },
        // Person links.
        { "linked person's surname and link type", { { 65, 2, QStringLiteral("Durand") }, { 67, 2, 3 } },
            true, ln.arg(QStringLiteral("c.CodeNom = 102 AND l.TypeLienIndividu = 3")) },
        { "linked person's surname alone, OR mode", { { 65, 2, QStringLiteral("Durand") } }, false,
            ln.arg(QStringLiteral("c.CodeNom = 102")) },
        { "link title", { { 67, 2, 5, { { "surcharge", "Ami d'enfance" } } } }, true, "CodeID IN (4, 8)" },
        { "link comment", { { 68, 5, QStringLiteral("100%") } }, true, "CodeID IN (10, 11)" },
        { "any person link", { { 67, 2, -1 } }, true, "CodeID IN (1, 2, 4, 8, 10, 11)" },
        // Everything together, OR mode.
        { "a flag, an event and a union", { { 19, 2, 1 }, { 204, 2, 7 }, { 54, 2, 1 } }, false,
            QStringLiteral("SansPosterite = 1 OR ")
                + ev.arg(QStringLiteral("e.EventType IN (59, 61, 68, 69)")) + QStringLiteral(" OR ")
                + un.arg(QStringLiteral("u.NombreEnfants = 1")) },
    };
    for (const FilterCase &c : cases) {
        // Both lists are sorted before comparison, and neither is stripped of duplicates, so a
        // person returned twice by a join fails the case.
        const QList<qint64> want
            = sorted(expected(QStringLiteral("SELECT CodeID FROM Individus WHERE ") + c.where));
        // A mismatch does not stop the loop; the label tells which case failed and the rest still
        // run.
        EXPECT_EQ(search(c.filtres, c.andMode), want) << c.what;
    }
    // The cases must tell sets apart: none of these is everyone or no one.
    EXPECT_EQ(search({ { 0, 2, 109 } }).size(), 10);
}

// One requester serves a series of searches that change just the sort or the limit. The surname
// filter matches Martin and Martinez, that is the ten persons 4, 6, 10, 12, 16, 18, 22, 24, 28 and
// 30, of whom 4 and 24 have no birth date.
TEST_F(KLRequesterIndividuTest, ColumnsSortsAndLimit)
{
    KLRequesterIndividu requester(&familyDocument(), true);
    requester.addFiltre({ 1, 4, QStringLiteral("MAR") });
    requester.addColonnes({ { 11, true }, { 13, true }, { 15, true }, { 35, false }, { 1, false } });
    // The identifier is the second sort key, so the two undated persons have a fixed order and the
    // rows can be compared one by one.
    auto rows = requester.resultRows({ { 13, true }, { 0, true } });
    ASSERT_TRUE(rows.ok()) << qPrintable(rows.error().detail);
    // The first sort expression is 0 for a dated person and 1 for an undated one, which puts the
    // dated ones first. The expected order is 6, 10, 12, 16, 18, 22, 28, 30, then 4 and 24.
    const QList<qint64> byBirth = expected(QStringLiteral(
        "SELECT CodeID FROM Individus WHERE CodeNom IN (101, 105) ORDER BY MainEventNaissanceTri = 1e11, "
        "MainEventNaissanceTri, CodeID"));
    // Fatal on purpose: the loop that follows indexes both lists by the same number.
    ASSERT_EQ(rows.value().size(), byBirth.size());
    for (int i = 0; i < byBirth.size(); ++i)
        EXPECT_EQ(rows.value()[i].value(QStringLiteral("CodeID")).toLongLong(), byBirth[i]);
    const QVariantMap &first = rows.value().first();
    // One requested column may bring several keys, such as a displayed date with its sort value,
    // and callers look them up by these names.
    for (const char *key : { "CodeID", "Nom", "NomTri", "DateNaissance", "DateNaissanceTri", "DateDeces",
             "DateDecesTri", "CodeNote", "SosaNum", "hasDateNaissance" })
        EXPECT_TRUE(first.contains(QLatin1String(key))) << key;
    // Undated persons come last in both directions.
    auto descending = requester.resultIDs({ { 13, false } });
    ASSERT_TRUE(descending.ok());
    const QList<qint64> undated = expected(QStringLiteral(
        "SELECT CodeID FROM Individus WHERE CodeNom IN (101, 105) AND MainEventNaissanceTri = 1e11"));
    // Without an undated person in the selection, the checks on the last row would have nothing to
    // show.
    ASSERT_FALSE(undated.isEmpty());
    EXPECT_TRUE(undated.contains(descending.value().last()));
    EXPECT_TRUE(undated.contains(rows.value().last().value(QStringLiteral("CodeID")).toLongLong()));
    // Reversing the plain sort value would start with 1e11. The first person must instead be the
    // latest dated one, number 30, born in 2024.
    EXPECT_FALSE(undated.contains(descending.value().first()));
    // A person without a death date: the empty date and the no-date value.
    for (const QVariantMap &row : rows.value()) {
        if (row.value(QStringLiteral("DateDeces")).toString().isEmpty()) {
            // The value is compared as text: 1e11 is expected written out in full with one
            // decimal, not in exponent form.
            EXPECT_EQ(row.value(QStringLiteral("DateDecesTri")).toString(), QStringLiteral("100000000000.0"));
        }
    }
    // Notes first.
    auto notesFirst = requester.resultIDs({ { 35, true }, { 0, true } });
    ASSERT_TRUE(notesFirst.ok());
    EXPECT_EQ(notesFirst.value(),
        expected(QStringLiteral(
            "SELECT CodeID FROM Individus WHERE CodeNom IN (101, 105) ORDER BY CodeNote = 0, CodeID")));
    // The limit goes into the final select.
    requester.setMNombreMaxiResultats(3);
    auto limited = requester.resultIDs({ { 0, false } });
    ASSERT_TRUE(limited.ok());
    // The limit applies after sorting, so the three highest of the ten identifiers remain: 30, 28
    // and 24.
    EXPECT_EQ(limited.value(),
        expected(QStringLiteral(
            "SELECT CodeID FROM Individus WHERE CodeNom IN (101, 105) ORDER BY CodeID DESC LIMIT 3")));
    auto count = requester.nombreResultsLastSearch();
    ASSERT_TRUE(count.ok());
    // The count ignores the limit: it is still 10 although the last search returned 3.
    EXPECT_EQ(count.value(), byBirth.size());
    // A sort on a column the view does not carry is an error, not "no match".
    auto missing = requester.resultIDs({ { 17, true } });
    // The two errors differ: a known sort key whose column was not added fails when the search
    // runs, while key 40 is rejected as not belonging to persons.
    EXPECT_EQ(missing.code(), KLErrorCode::SearchFailed);
    // Sort keys outside the columns of individuals are refused.
    EXPECT_EQ(requester.resultIDs({ { 40, true } }).code(), KLErrorCode::SearchNotAccepted);
    requester.free();
}

// Persons 6, 16 and 26 carry the marker of high characters, which sorts last going up but would
// come first going down. The marker must stay last both ways and must not appear in the displayed
// first names.
TEST_F(KLRequesterIndividuTest, FirstNameSortPutsTheNoFirstNameMarkerLast)
{
    KLRequesterIndividu requester(&familyDocument(), true);
    requester.addColonne({ 12, true });
    for (bool ascending : { true, false }) {
        auto rows = requester.resultRows({ { 12, ascending } });
        ASSERT_TRUE(rows.ok());
        // No filter is set, so all thirty persons are expected. Stopping here on another size also
        // protects the first and last accesses below.
        ASSERT_EQ(rows.value().size(), 30);
        EXPECT_EQ(rows.value().last().value(QStringLiteral("Prenoms")).toString(), QString());
        EXPECT_FALSE(rows.value().first().value(QStringLiteral("Prenoms")).toString().isEmpty());
    }
    requester.free();
}

// Follows one requester through successive changes and reads after each search which statements it
// ran. The list covers the latest search alone, which is why one added column gives a size of 1
// and not 2.
TEST_F(KLRequesterIndividuTest, ViewChainIsRebuiltOnlyWhereItChanged)
{
    KLRequesterIndividu requester(&familyDocument(), true);
    // View names are this stem followed by an underscore and a position, as in the _1 of the first
    // view. The requester's number keeps them apart from those of other requesters on the same
    // connection.
    const QString stem = QStringLiteral("Vue%1").arg(requester.mNumeroRequester());
    EXPECT_EQ(requester.mNomVue(), stem);
    EXPECT_EQ(requester.mNomTableAscendance(),
        QStringLiteral("Ascendance_Requester%1").arg(requester.mNumeroRequester()));
    ASSERT_TRUE(requester.resultIDs().ok());
    EXPECT_EQ(requester.executedStatements(),
        QStringList {
            QStringLiteral("CREATE TEMPORARY VIEW %1_1 AS SELECT DISTINCT(Individus.CodeID) FROM Individus")
                .arg(stem) });
    auto count = requester.nombreResultsLastSearch();
    ASSERT_TRUE(count.ok());
    EXPECT_EQ(count.value(), 30);
    // A new column: only the column view.
    requester.addColonne({ 9, false });
    ASSERT_TRUE(requester.resultIDs().ok());
    EXPECT_EQ(requester.executedStatements().size(), 1);
    // A new filter: both.
    requester.addFiltre({ 0, 2, 102 });
    auto women = requester.resultRows();
    ASSERT_TRUE(women.ok());
    // The column view is built on the filter view, so a changed filter makes both be created
    // again, whereas a new column left the filter view in place.
    EXPECT_EQ(requester.executedStatements().size(), 2);
    EXPECT_EQ(women.value().size(), 10);
    EXPECT_EQ(women.value().first().value(QStringLiteral("Sexe")).toString(), QStringLiteral("102"));
    // A second requester searched meanwhile takes other names.
    KLRequesterIndividu other(&familyDocument(), false);
    EXPECT_NE(other.mNumeroRequester(), requester.mNumeroRequester());
    ASSERT_TRUE(other.resultIDs().ok());
    // The first requester still finds its ten persons after the other has searched, so neither
    // replaced the views of the other.
    EXPECT_EQ(requester.resultIDs().value().size(), 10);
    other.free();

    // The union-row view: one row per union as husband and as wife.
    requester.clear();
    requester.addFiltres({ { 10, 2, true }, { 62, 0, 0 } });
    auto perUnion = requester.resultIDs();
    ASSERT_TRUE(perUnion.ok());
    // Asking for one row per union takes a second view after the filter view.
    EXPECT_EQ(requester.mNombreVue(), 2);
    // Repeated identifiers are kept on both sides, because a person counts once per joined union.
    // The left joins still leave one row for a person with no complete union, such as 8, whose
    // union 304 has no husband.
    EXPECT_EQ(sorted(perUnion.value()),
        sorted(expected(
            QStringLiteral("SELECT i.CodeID FROM Individus i LEFT JOIN Unions u1 ON (i.CodeID = u1.Epoux AND "
                           "u1.Epouse > 0) LEFT JOIN Unions "
                           "u2 ON (i.CodeID = u2.Epouse AND u2.Epoux > 0) WHERE i.NombreUnions > 0"))));

    // After free nothing of the requester is left in the temporary schema.
    requester.free();
    // The underscore is escaped because LIKE takes it as any character: unescaped, the stem Vue1
    // would also match Vue12_1, a view of another requester.
    EXPECT_EQ(scalar(familyConnection(),
                  QStringLiteral("SELECT COUNT(*) FROM sqlite_temp_master WHERE name LIKE '%1\\_%' "
                                 "ESCAPE '\\'")
                      .arg(stem)),
        QStringLiteral("0"));
    // Freeing ends the use of a requester: a later search reports an error instead of building the
    // views again.
    EXPECT_EQ(requester.resultIDs().code(), KLErrorCode::SearchFailed);
}

// Filter types and columns outside the accepted ones must give an error code, not an empty result
// that would read as no match.
TEST_F(KLRequesterIndividuTest, TypesOutsideTheSearchGiveNil)
{
    // Most of these lie next to accepted types: 70 follows 69, 99 and 103 surround 100 to 102, 202
    // falls between 201 and 203, 205 and 214 lie between 204 and 215, and 226 follows 225. They
    // would catch a range check that is off by one.
    const int refused[] = { 70, 99, 103, 199, 202, 205, 214, 226, -1 };
    for (int type : refused) {
        KLRequesterIndividu requester(&familyDocument(), true);
        requester.addFiltre({ type, 2, 1 });
        EXPECT_EQ(requester.resultIDs().code(), KLErrorCode::SearchNotAccepted) << type;
        // The refusal comes before any SQL is run, so no view is left behind.
        EXPECT_TRUE(requester.executedStatements().isEmpty());
        requester.free();
    }
    KLRequesterIndividu columns(&familyDocument(), true);
    columns.addColonne({ 40, false });
    EXPECT_EQ(columns.resultIDs().code(), KLErrorCode::SearchNotAccepted);
    // Removing the refused column is enough to make the same requester usable again. Column 39,
    // just below the refused 40, is then accepted.
    columns.clearColonne();
    columns.addColonne({ 39, false });
    EXPECT_TRUE(columns.resultIDs().ok());
    // A comparison a filter type does not take is an error of the search.
    columns.addFiltre({ 2, 0, QStringLiteral("Jean") });
    const auto invalid = columns.resultIDs();
    // Type 2 is accepted, but "more than" has no meaning for a first name. This gives a different
    // code from an unknown type, so a caller can tell a bad filter from an unsupported one.
    EXPECT_EQ(invalid.code(), KLErrorCode::SearchInvalidFilter);
    columns.free();
}

// The inner block ends the requester's life without a call to free, so any clean-up has to come
// from its destruction.
TEST_F(KLRequesterIndividuTest, RequesterReleasedWithoutFreeCleansUp)
{
    // Kept outside the block, since the view names are still needed once the requester is gone.
    QString stem;
    {
        KLRequesterIndividu requester(&familyDocument(), true);
        stem = requester.mNomVue();
        requester.addColonne({ 13, true });
        ASSERT_TRUE(requester.resultIDs({ { 13, true } }).ok());
        // Two views, one for the filter stage and one for the column, exist at this point. Without
        // this check the zero count after the block could pass because nothing had been created.
        EXPECT_EQ(
            scalar(familyConnection(),
                QStringLiteral("SELECT COUNT(*) FROM sqlite_temp_master WHERE name LIKE '%1\\_%' ESCAPE '\\'")
                    .arg(stem)),
            QStringLiteral("2"));
    }
    EXPECT_EQ(
        scalar(familyConnection(),
            QStringLiteral("SELECT COUNT(*) FROM sqlite_temp_master WHERE name LIKE '%1\\_%' ESCAPE '\\'")
                .arg(stem)),
        QStringLiteral("0"));
}

// An ancestry search fills a temporary table in addition to its views, and the column view has to
// read from it.
TEST_F(KLRequesterIndividuTest, ColumnViewOfAnAncestrySearch)
{
    // 21's parents are 11 and 12, whose fathers are 1 and 2; 11's mother
    // is 2 as well.
    KLRequesterIndividu requester(&familyDocument(), true);
    requester.addFiltre({ 100, 2, 21 });
    requester.addColonnes({ { 0, false } });
    auto ids = requester.resultIDs({ { 0, true } });
    ASSERT_TRUE(ids.ok()) << qPrintable(ids.error().detail);
    // The searched person belongs to the result. Person 2 is reached twice, as mother of 11 and as
    // father of 12, but is listed once.
    EXPECT_EQ(ids.value(), (QList<qint64> { 1, 2, 11, 12, 21 }));
    requester.free();
    // The table name can still be read from the requester after free, and the table itself must be
    // gone. An exact comparison is used here, so the underscore in the name needs no escape.
    EXPECT_EQ(scalar(familyConnection(),
                  QStringLiteral("SELECT COUNT(*) FROM sqlite_temp_master WHERE name = '%1'")
                      .arg(requester.mNomTableAscendance())),
        QStringLiteral("0"));
}

} // namespace
