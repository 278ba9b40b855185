// The quick search of individuals by a parameter dictionary, over a family
// of about thirty persons: surnames with variants, first names, texts with
// quotes and LIKE wildcards, dates, places, sources, Sosa numbers, orders of
// plain and compound searches, and refused criteria.
#include "Database/Requetes/KLRequeteIndividus.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using Search = KLIndividuSearch;

// The family of the searches (see seedFamily for who is who).
const char *const kFamily = R"SQL(
INSERT INTO Noms (CodeID, Nom, NomUCD, NomTri, Rattachement) VALUES
 (1, 'Bernard', 'BERNARD', 'BERNARD', 0), (2, 'Bertin', 'BERTIN', 'BERTIN', 0),
 (3, 'Hubert', 'HUBERT', 'HUBERT', 0), (4, 'O''Brien', 'O BRIEN', 'O''BRIEN', 0),
 (5, 'de la Roche', 'DE LA ROCHE', 'ROCHE', 5), (6, 'Roche', 'ROCHE', 'ROCHE', 5),
 (7, 'And', 'AND', 'AND', 0), (8, 'André', 'ANDRE', 'ANDRE', 0),
 (9, 'Dupont', 'DUPONT', 'DUPONT', 9), (10, 'Dupond', 'DUPOND', 'DUPOND', 9),
 (11, 'Martin', 'MARTIN', 'MARTIN', 0);
INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD, Rattachement) VALUES
 (21, 'Jean', 'JEAN', 21), (22, 'Anne-Sophie', 'ANNE-SOPHIE', 0), (23, 'Anne', 'ANNE', 0),
 (24, 'Sophie', 'SOPHIE', 0), (25, 'Marie', 'MARIE', 0), (26, 'Aline', 'ALINE', 0),
 (27, 'Marius', 'MARIUS', 0), (28, 'Andrea', 'ANDREA', 0), (29, 'Paul', 'PAUL', 0),
 (30, 'Pierre', 'PIERRE', 0), (31, 'Jehan', 'JEHAN', 21), (32, 'Marin', 'MARIN', 0),
 (33, 'Alix', 'ALIX', 0), (34, 'Odile', 'ODILE', 0);
INSERT INTO Lieux (CodeID, Ville, VilleUCD) VALUES (951, 'Paris', 'PARIS'), (952, 'Saint-Denis', 'SAINT DENIS');
INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateTri, CodeLieu) VALUES
 (901, 122, 4, 2396759, 951), (902, 123, 12, 2415021, 0), (903, 124, 12, 2416000, 0),
 (904, 801, 61, 2404064, 952), (905, 125, 4, 2405000, 952);
INSERT INTO Sources (CodeID, Titre) VALUES (960, 'Registre');
INSERT INTO LiensSources (CodeID, XrefSource, XrefProprietaire) VALUES (961, 960, 903);
INSERT INTO Unions (CodeID, Epoux, Epouse, MainEventMariageTri, CodeMainEventMariage) VALUES
 (801, 124, 123, 2404064, 904);
INSERT INTO NumerosSosa (CodeIndi, SosaNum, CodeDeCujus) VALUES (101, 1, 101), (103, 3, 101), (104, 1, 104);
)SQL";

// One entry becomes a row of Individus, a row of IndividusFullText under the same number and one
// LiensPrenoms row per linked first name. The texts and the links are written by hand and must
// agree, because nothing here derives one from the other.
struct Person {
    qint64 id;
    // CodeID of a row of Noms, used also as the index into the list of surnameKey, so it has to
    // stay within 1 to 11.
    qint64 nom;
    const char *prenoms;
    // CodeIDs of Prenoms, one per separate first name. Person 102, "Anne-Sophie", has the single
    // link 22, while 118, "Anne Sophie", has 23 and 24; the first-name cases rely on that
    // difference.
    QList<qint64> prenomLinks;
    // Stored as its character code: 'f' goes into the column as 102, the number the "women" case
    // searches for, and '?' stands for undetermined.
    char sexe;
    // Pasted into an UPDATE as it stands, so a quote inside a value must already be doubled, as in
    // 'L''ANCIEN'.
    const char *extra = ""; // more "Column = value" pairs for the row
};

// Many entries exist to be near misses. 117 has 'AXB' beside the 'A_B' of 116, so an underscore
// taken as a wildcard would find both; 115 has '100 ANS' beside the '100%' of 114. The event codes
// and dates in the last column repeat rows 901 to 905 of kFamily and must change together with
// them.
const QList<Person> kPersons {
    { 101, 1, "Jean", { 21 }, 'm' },
    { 102, 1, "Anne-Sophie", { 22 }, 'f' },
    { 103, 2, "Marie", { 25 }, 'f' },
    { 104, 3, "Jean", { 21 }, 'm' },
    { 105, 4, "Paul", { 29 }, 'm', "SurnomUCD = 'L''ANCIEN'" },
    { 106, 5, "Aline Marius", { 26, 27 }, 'f' },
    { 107, 6, "Marin Alix", { 32, 33 }, 'm' },
    { 108, 9, "Aline Odile", { 26, 34 }, 'f' },
    { 109, 10, "Sophie", { 24 }, 'f' },
    { 110, 7, "Pierre", { 30 }, 'm' },
    { 111, 8, "Andrea", { 28 }, 'f' },
    { 112, 1, "Anne", { 23 }, 'f' },
    { 113, 11, "Jehan", { 31 }, 'm' },
    { 114, 11, "Paul", { 29 }, 'm', "SurnomUCD = '100%'" },
    { 115, 11, "Pierre", { 30 }, 'm', "SurnomUCD = '100 ANS'" },
    { 116, 11, "Jean", { 21 }, 'm', "ProfessionUCD = 'A_B'" },
    { 117, 11, "Paul", { 29 }, 'm', "ProfessionUCD = 'AXB'" },
    { 118, 11, "Anne Sophie", { 23, 24 }, 'f' },
    { 119, 11, "Marie", { 25 }, '?' },
    { 120, 11, "Pierre", { 30 }, 'm', "NomTri = ''" },
    { 121, 2, "Jean", { 21 }, 'm', "TitreUCD = 'D''ARTAGNAN'" },
    { 122, 11, "Paul", { 29 }, 'm', "MainEventNaissanceTri = 2396759, CodeMainEventNaissance = 901" },
    { 123, 11, "Marie", { 25 }, 'f', "MainEventDecesTri = 2415021, CodeMainEventDeces = 902" },
    { 124, 11, "Jean", { 21 }, 'm', "MainEventDecesTri = 2416000, CodeMainEventDeces = 903" },
    { 125, 11, "Pierre", { 30 }, 'm',
        "CodePere = 124, CodeMere = 123, MainEventNaissanceTri = 2405000, CodeMainEventNaissance = 905" },
    { 126, 11, "Odile", { 34 }, 'f' },
    { 127, 11, "Alix", { 33 }, 'f' },
    { 128, 11, "Marin", { 32 }, 'm' },
    { 129, 3, "Marius", { 27 }, 'm' },
    { 130, 3, "Aline", { 26 }, 'f' },
};

// Gives the sort name for a surname code, repeating the NomTri column of Noms in kFamily. Codes 5
// and 6 both give ROCHE, since "de la Roche" is sorted without its particle.
QString surnameKey(qint64 nom)
{
    // The empty first element fills index 0, so that code 1 lands on BERNARD. A new row in Noms
    // needs its key added at the same position, as the lookup does no range check of its own.
    static const QStringList keys { {}, QStringLiteral("BERNARD"), QStringLiteral("BERTIN"),
        QStringLiteral("HUBERT"), QStringLiteral("O'BRIEN"), QStringLiteral("ROCHE"), QStringLiteral("ROCHE"),
        QStringLiteral("AND"), QStringLiteral("ANDRE"), QStringLiteral("DUPONT"), QStringLiteral("DUPOND"),
        QStringLiteral("MARTIN") };
    return keys.at(nom);
}

// Rebuilds the whole family before each test, so a search that altered the file could not affect
// another test.
class KLRequeteIndividusRechercheTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // A failure here leaves SetUp before any seeding, and the test body is then not run.
        ASSERT_TRUE(createFamilyDocument());
        // Read as UTF-8 because of 'André'. Its events, union and numbering already name persons
        // that the loop below inserts, so the identifiers on both sides have to match.
        seed(QString::fromUtf8(kFamily));
        // Starts above the identifiers written by hand, the highest of which is 961, and rises by
        // one per link.
        qint64 link = 2000;
        for (const Person &p : kPersons) {
            QString prenoms = QString::fromLatin1(p.prenoms);
            // Doubled for the SQL literal. This happens before the upper-case form is made, so
            // both columns get the escaped text.
            prenoms.replace(QLatin1Char('\''), QStringLiteral("''"));
            // Each single arg fills the lowest marker left, so the calls must follow the order of
            // the columns; the three texts go into %3 to %5 in one call.
            seed(QStringLiteral(
                "INSERT INTO Individus (CodeID, CodeNom, NomTri, Prenoms, PrenomsUCD, Sexe) VALUES "
                "(%1, %2, '%3', '%4', '%5', %6);"
                "INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD) VALUES "
                "(%1, %1, '%5');")
                     .arg(p.id)
                     .arg(p.nom)
                     .arg(surnameKey(p.nom).replace(QLatin1Char('\''), QStringLiteral("''")), prenoms,
                         prenoms.toUpper())
                     .arg(int(p.sexe)));
            // Runs after the insert so that it can override what was just written: person 120 gets
            // the key MARTIN first and then the empty NomTri that the "no sort name" case looks
            // for.
            if (*p.extra)
                seed(QStringLiteral("UPDATE Individus SET %1 WHERE CodeID = %2;")
                         .arg(QString::fromLatin1(p.extra))
                         .arg(p.id));
            for (const qint64 prenom : p.prenomLinks)
                seed(QStringLiteral(
                    "INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom) VALUES (%1, %2, %3);")
                         .arg(link++)
                         .arg(p.id)
                         .arg(prenom));
        }
    }
    // Returns the identifiers in the order the query gave them, which the ordered cases depend on.
    QList<qint64> search(const QVariantMap &params)
    {
        return KLRequeteIndividus(&familyDocument()).arrayCodeIDIndividusWithParams(params);
    }
};

struct Case {
    const char *name;
    QVariantMap params;
    // Identifiers of the persons found. With "Count" the list holds one element, the number
    // itself: 30 for the whole family, 4 for the range. A refused criterion is expected to give an
    // empty list, just like a search without a match.
    QList<qint64> expected;
    bool ordered = false; // else compared as sets
};

// Wraps the enumerator with its own type. Plain text under the same key is expected to yield
// nothing, as the "given as SQL text" cases check.
QVariant group(Search::GroupBy g)
{
    return QVariant::fromValue(g);
}
QVariant order(Search::OrderBy o)
{
    return QVariant::fromValue(o);
}
const QString any = QStringLiteral("1");
// Bounds on the same scale as the DateTri columns. The births of 122 (2396759) and 125 (2405000)
// fall inside; the deaths of 123 (2415021) and 124 (2416000) fall outside, so those two are found
// only through their marriage at 2404064.
const QVariantMap range { { QStringLiteral("AnneeDebut"), 2390000.0 },
    { QStringLiteral("AnneeFin"), 2410000.0 } };
// Takes the base by value, so the shared range stays unchanged; where both maps have a key, the
// value from the second wins.
QVariantMap with(QVariantMap base, const QVariantMap &more)
{
    base.insert(more);
    return base;
}

TEST_F(KLRequeteIndividusRechercheTest, ParameterDictionariesGiveTheirPersonsInBothLanguages)
{
    QList<qint64> everyone;
    for (const Person &p : kPersons)
        everyone << p.id;
    // Expected lists follow from the seed rows. "roche" alone finds 107 but not 106, whose NomUCD
    // begins with DE LA; ShowVariantes adds 106 because both surnames share Rattachement 5. "Death
    // without source" drops 124, whose death 903 has a citation, and keeps 123. "Ends of branches"
    // leaves out the third Pierre Martin, 125, who has parents; having both, he is no match for
    // MonoParental either. The compound search limited to 2 sorts Jean, Marie, Paul, Pierre and
    // keeps 124 and 123.
    const QList<Case> cases {
        { "empty dictionary", {}, everyone },
        { "count", { { "Count", any } }, { qint64(kPersons.size()) } },
        { "surname begins with", { { "Nom", "ber" } }, { 101, 102, 103, 112, 121 } },
        { "surname contains", { { "Nom", "ber" }, { "RQNomContains", any } },
            { 101, 102, 103, 104, 112, 121, 129, 130 } },
        { "surname with a quote", { { "Nom", "O'B" } }, { 105 } },
        { "surname alone", { { "Nom", "roche" } }, { 107 } },
        { "surname with variants", { { "Nom", "roche" }, { "ShowVariantes", any } }, { 106, 107 } },
        { "percent is no wildcard in a surname", { { "Nom", "%" } }, {} },
        { "underscore is no wildcard in a surname", { { "Nom", "b_r" } }, {} },
        { "AND is a surname like any other", { { "Nom", "AND" } }, { 110, 111 } },
        { "surname entry", { { "CodeNom", 9 } }, { 108 } },
        { "surname entry with variants", { { "CodeNom", 9 }, { "ShowVariantes", any } }, { 108, 109 } },
        { "hyphenated first name", { { "Prenom", "Anne-Sophie" } }, { 102 } },
        { "first name begun", { { "Prenom", "anne" } }, { 102, 112, 118 } },
        { "first name finished", { { "Prenom", "anne " } }, { 112, 118 } },
        { "first name after a hyphen", { { "Prenom", "soph" } }, { 102, 109, 118 } },
        { "AND begins a first name", { { "Prenom", "and" } }, { 111 } },
        { "percent is no wildcard in a first name", { { "Prenom", "%" } }, {} },
        { "nickname with a percent sign", { { "Surnom", "100%" } }, { 114 } },
        { "nickname begun", { { "Surnom", "100" } }, { 114, 115 } },
        { "nickname with a quote", { { "Surnom", "l'" } }, { 105 } },
        { "profession with an underscore", { { "Profession", "a_b" } }, { 116 } },
        { "title with a quote, contained", { { "Titre", "'art" }, { "RQNomContains", any } }, { 121 } },
        { "women", { { "Sexe", 102 } }, { 102, 103, 106, 108, 109, 111, 112, 118, 123, 126, 127, 130 } },
        { "women and undetermined", { { "SexePlusIndetermine", 102 } },
            { 102, 103, 106, 108, 109, 111, 112, 118, 119, 123, 126, 127, 130 } },
        { "no sort name", { { "NomTriVide", any } }, { 120 } },
        { "born, died or married in the range", range, { 122, 123, 124, 125 } },
        { "married in the range", with(range, { { "Union", any } }), { 123, 124 } },
        { "born at a place", { { "Naissance", any }, { "Lieu", "paris" } }, { 122 } },
        { "born at a saint's town", { { "Naissance", any }, { "Lieu", "st denis" } }, { 125 } },
        { "place of any main event, town only",
            { { "Lieu", "saint" }, { "ParamsLieu", QVariantMap { { "Ville", any } } } }, { 123, 124, 125 } },
        { "death without source", { { "Deces", any }, { "EventSansSource", any } }, { 123 } },
        { "numbered from a root", { { "SosaOnly", 101 } }, { 101, 103 } },
        { "excluded person", { { "Nom", "ber" }, { "ExclureIndiID", 101 } }, { 102, 103, 112, 121 } },
        { "ends of branches", { { "Nom", "martin" }, { "Prenom", "pierre" }, { "BoutsDeBranche", any } },
            { 115, 120 } },
        { "only known parent", { { "MonoParental", any } }, {} },
        { "spouse's name", { { "NomConjoint", "mart" } }, { 123, 124 } },
        { "ordered by name", { { "Nom", "ber" }, { "OrderBy", order(Search::OrderBy::NomPrenoms) } },
            { 112, 102, 101, 121, 103 }, true },
        { "ordered compound search with a limit",
            with(range, { { "OrderBy", order(Search::OrderBy::NomPrenoms) }, { "Limit", 2 } }), { 124, 123 },
            true },
        { "count of a compound search", with(range, { { "Count", any } }), { 4 } },
        { "grouped by first name",
            { { "Nom", "bernard" }, { "Prenom", "anne" }, { "GroupBy", group(Search::GroupBy::Prenom) },
                { "OrderBy", order(Search::OrderBy::Prenom) } },
            { 112, 102 }, true },
        { "limit given as digits",
            { { "Nom", "ber" }, { "OrderBy", order(Search::OrderBy::CodeID) }, { "Limit", "2" } },
            { 101, 102 }, true },
        { "limit given as SQL text", { { "Limit", "1; DELETE FROM Individus" } }, {} },
        { "order given as SQL text", { { "OrderBy", "Individus.CodeID; DELETE FROM Individus" } }, {} },
        { "grouping given as SQL text", { { "GroupBy", "Individus.CodeID" } }, {} },
        { "order by first name without a first-name criterion",
            { { "OrderBy", order(Search::OrderBy::Prenom) } }, {} },
    };
    // The same expected lists serve both languages, so a result that changed with the interface
    // language would fail.
    for (const char *language : { "en", "fr" }) {
        // Declared inside the loop so that its lifetime covers one language's pass over the cases.
        KLScopedLanguage scoped { QString::fromLatin1(language) };
        for (const Case &c : cases) {
            QList<qint64> found = search(c.params);
            QList<qint64> expected = c.expected;
            // Sorting both sides ignores order but keeps duplicates, so a person returned twice,
            // for instance through both a birth and a marriage, still fails the case.
            if (!c.ordered) {
                std::sort(found.begin(), found.end());
                std::sort(expected.begin(), expected.end());
            }
            // Does not stop at a failure, so one run reports each failing case with its name and
            // language.
            EXPECT_EQ(found, expected) << c.name << " (" << language << ")";
        }
    }
    // Nothing was run that the texts held.
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM Individus;")),
        QString::number(kPersons.size()));
}

} // namespace
