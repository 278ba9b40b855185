// The filters and sort columns that the criteria of the individuals palette
// give: a table of criteria against the filters they must produce (type,
// comparison, value, options, in order), the checks of typed years and
// dates, and a few whole searches on a small family file.
#include "MainDocument/Palettes/KLIndividusFiltres.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Dates/KLDate.h"
#include "MainDocument/KLIndiNavigation.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

namespace
{

using Values = KLIndividusCriteresValues;

// "type,comparison,value" and, when there are options, "{key:value,…}" in
// key order; dates show their GEDCOM text, lists their identifiers.
QString describe(const KLFiltre &filtre)
{
    // The text form makes each expected filter a short literal. It goes by the exact stored type,
    // so a filter value kept as a boolean reads "true" and one kept as a number reads "1": the two
    // are not interchangeable in the expected lines.
    const QVariant &value = filtre.getValeurFiltre();
    QString shown;
    if (value.canConvert<KLDate>() && value.metaType() == QMetaType::fromType<KLDate>())
        shown = value.value<KLDate>().dateGed();
    else if (value.metaType() == QMetaType::fromType<QList<qint64>>()) {
        // Identifiers are separated by spaces because commas already separate the parts of the
        // line: 7 and 8 give "[7 8]".
        QStringList ids;
        for (const qint64 id : value.value<QList<qint64>>())
            ids << QString::number(id);
        shown = QLatin1Char('[') + ids.join(QLatin1Char(' ')) + QLatin1Char(']');
    } else if (value.metaType() == QMetaType::fromType<bool>())
        shown = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    else
        shown = value.toString();
    // The free text is put in last, after the two numbers, so a percent sign typed in it is not
    // taken for a place to fill. Type 1, comparison 4 and Dupont give "1,4,Dupont".
    QString text
        = QStringLiteral("%1,%2,%3").arg(filtre.getTypeFiltre()).arg(filtre.getTypeComparaison()).arg(shown);
    // The braces appear only when there are options. An option with an empty value therefore still
    // shows, as "{surcharge:}", and differs from a filter with no option at all.
    if (!filtre.getOption().isEmpty()) {
        QStringList options;
        for (auto it = filtre.getOption().cbegin(); it != filtre.getOption().cend(); ++it) {
            const QVariant &option = it.value();
            const QString optionText = option.metaType() == QMetaType::fromType<bool>()
                ? (option.toBool() ? QStringLiteral("true") : QStringLiteral("false"))
                : option.toString();
            options << it.key() + QLatin1Char(':') + optionText;
        }
        text += QStringLiteral(",{") + options.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    return text;
}

// Keeps the order of the filters, so comparing two lists checks the order as well as the content.
QStringList describe(const QList<KLFiltre> &filtres)
{
    QStringList lines;
    for (const KLFiltre &filtre : filtres)
        lines << describe(filtre);
    return lines;
}

// One row of a table: the text shown on failure, a function that changes a default set of
// criteria, and one line per expected filter. An empty list means that the criteria must give no
// filter.
struct FilterCase {
    const char *what;
    std::function<void(Values &)> set;
    QStringList expected;
};

// In order: the centre person, the root person, the individuals listed and the number of
// individuals in the file. The two persons' identifiers are above 4294967296, so a cut to 32 bits
// anywhere on the way would change them. Two listed out of 20 leaves the listed scope a real
// restriction.
const KLIndividusFiltresContexte contexte { 5000000001, 5000000002, { 7, 8 }, 20 };

// Runs one row from default criteria to the described filters. The error detail after << is
// evaluated only when the check fails, so it is not read from a successful result.
QStringList filtersOf(const std::function<void(Values &)> &set)
{
    Values values;
    set(values);
    auto all = KLIndividusFiltres::filtres(values, contexte);
    EXPECT_TRUE(all.ok()) << qPrintable(all.error().detail);
    return describe(all.value());
}

// Counts back from the day set as today and gives the GEDCOM text. With 15 June 2024 in force, (0,
// 0, 7) is 8 June and (0, 1, 0) is 15 May. Call it only while the fixture holds that day.
QString today(qint64 years, qint64 months, qint64 days)
{
    return KLDate::dateDuJour().dateBySubstractingYear(years, months, days).dateGed();
}

class KLIndividusFiltresTableTest : public ::testing::Test
{
protected:
    // Today is fixed because some computed filters are relative to it. The null date set on the
    // way out keeps the fixed day from staying in force for later tests.
    void SetUp() override { KLDate::setAujourdhui(QDate(2024, 6, 15)); }
    void TearDown() override { KLDate::setAujourdhui(QDate()); }

    // Uses EXPECT and not ASSERT, so one wrong row does not hide the ones after it, and the
    // failure names its row.
    static void check(const QList<FilterCase> &cases)
    {
        for (const FilterCase &c : cases)
            EXPECT_EQ(filtersOf(c.set), c.expected) << c.what;
    }
};

// --- The quick search ---------------------------------------------------------------------

TEST_F(KLIndividusFiltresTableTest, QuickSearchFields)
{
    // Surname, first names and sex give filters 1, 2 and 0. Blank text is treated differently by
    // field: a surname of spaces is searched as it is, while first names made only of blanks are
    // dropped. The sex is compared by character code, 63 being '?'.
    check({
        { "nothing typed", [](Values &) {}, {} },
        { "a surname alone, with variants", [](Values &v) { v.nom = QStringLiteral("Dupont"); },
            { "1,4,Dupont,{withVariantes:true}" } },
        { "a surname of spaces is a search", [](Values &v) { v.nom = QStringLiteral("  "); },
            { "1,4,  ,{withVariantes:true}" } },
        { "first names of spaces only", [](Values &v) { v.prenoms = QStringLiteral("  \t"); }, {} },
        { "first names handed on untrimmed", [](Values &v) { v.prenoms = QStringLiteral(" Jean "); },
            { "2,4, Jean ,{withVariantes:true}" } },
        { "male", [](Values &v) { v.sexeIndex = 1; }, { "0,2,109" } },
        { "female", [](Values &v) { v.sexeIndex = 2; }, { "0,2,102" } },
        { "undetermined sex is '?', not an empty value", [](Values &v) { v.sexeIndex = 3; }, { "0,2,63" } },
        { "surname, sex, then first names",
            [](Values &v) {
                // Assigned in the opposite order to the expected one: the order of the filters
                // comes from the code that builds them, not from the order in which fields are
                // filled.
                v.prenoms = QStringLiteral("Jean");
                v.sexeIndex = 1;
                v.nom = QStringLiteral("Martin");
            },
            { "1,4,Martin,{withVariantes:true}", "0,2,109", "2,4,Jean,{withVariantes:true}" } },
    });
}

// --- Identities ---------------------------------------------------------------------------

TEST_F(KLIndividusFiltresTableTest, IdentityPanel)
{
    // Opens panel 1 before the row's own changes; without it the identity fields would not be
    // looked at. The row's function is captured by copy, since the returned lambda outlives this
    // call.
    auto identity = [](std::function<void(Values &)> more) {
        return [more](Values &v) {
            v.critere = 1;
            more(v);
        };
    };
    // The same panel with a fixed text "x", for the rows in which only the identity field varies.
    auto text = [](int qualite) {
        return [qualite](Values &v) {
            v.critere = 1;
            v.qualite = qualite;
            v.searchQualite.text = QStringLiteral("x");
        };
    };
    // Comparison 5 is "contains" and 6 tests emptiness, with the value true for empty and false
    // for filled. An identity tag out of range falls back to the name prefix, filter 12, whereas
    // an unknown other criterion adds nothing.
    check({
        { "name prefix", text(0), { "12,5,x" } },
        { "name suffix", text(1), { "13,5,x" } },
        { "nickname", text(2), { "14,5,x" } },
        { "the profession, the only one with variants", text(3), { "15,5,x,{withVariantes:true}" } },
        { "title", text(4), { "16,5,x" } },
        { "personal number", text(5), { "6,5,x" } },
        { "an unknown identity tag searches the prefix", text(9), { "12,5,x" } },
        { "empty profession", identity([](Values &v) {
             v.qualite = 3;
             // A text is left in on purpose: with the empty type it must not reach the filter,
             // whose value is true.
             v.searchQualite = { QStringLiteral("ignored"), KLIndividusSearchType::Vide, {} };
         }),
            { "15,6,true,{withVariantes:true}" } },
        { "user-defined field 4 is filter 27", identity([](Values &v) {
             v.rubriquePerso = 4;
             v.searchRubriquesPerso.text = QStringLiteral("abc");
         }),
            { "27,5,abc" } },
        { "user-defined field 12 filled", identity([](Values &v) {
             // 23 plus 12 gives filter 35. The filled type is expected as comparison 6 with false.
             v.rubriquePerso = 12;
             v.searchRubriquesPerso.typeSearch = KLIndividusSearchType::NonVide;
         }),
            { "35,6,false" } },
        { "no user-defined field in use", identity([](Values &v) {
             // Tag -1 is that of the menu item shown when no field is in use. The plain sum would
             // be 22, which is the private note's filter, so 23 is expected here.
             v.rubriquePerso = -1;
             v.searchRubriquesPerso.text = QStringLiteral("abc");
         }),
            { "23,5,abc" } },
        { "other criterion off", identity([](Values &v) { v.filiation = 4; }), {} },
        { "secondary individual", identity([](Values &v) {
             // The box must be on: the row above sets the same criterion 4 without it and gets no
             // filter.
             v.cbIdentiteDivers = true;
             v.filiation = 4;
             v.filiationOuiNon = 1;
         }),
            { "5,2,1" } },
        { "signature", identity([](Values &v) {
             v.cbIdentiteDivers = true;
             v.filiation = 1;
             v.filiationOuiNon = 2;
         }),
            { "18,2,2" } },
        { "has media", identity([](Values &v) {
             v.cbIdentiteDivers = true;
             v.filiation = 7;
             v.filiationOuiNon = 1;
         }),
            { "36,2,1" } },
        { "has private media", identity([](Values &v) {
             // For media the value picks the filter as well: 1 gives filter 36, while 2 moves to
             // 37 and is still passed on as 2.
             v.cbIdentiteDivers = true;
             v.filiation = 7;
             v.filiationOuiNon = 2;
         }),
            { "37,2,2" } },
        { "an unknown other criterion adds nothing", identity([](Values &v) {
             v.cbIdentiteDivers = true;
             v.filiation = 8;
         }),
            {} },
        { "empty note and private note", identity([](Values &v) {
             // The search in the note and the private note box are independent, so each adds its
             // own filter.
             v.searchNoteIndi.typeSearch = KLIndividusSearchType::Vide;
             v.noteIndiPrivee = true;
         }),
            { "21,6,true", "22,2,true" } },
        { "contains with an empty text adds nothing", identity([](Values &v) { v.qualite = 2; }), {} },
    });
}

// --- Related persons ------------------------------------------------------------------------

TEST_F(KLIndividusFiltresTableTest, RelatedPersonsPanel)
{
    // Opens panel 2 and chooses the relation, from 0 (father) to 5 (linked person), before the
    // row's own changes.
    auto related = [](int relatif, std::function<void(Values &)> more) {
        return [relatif, more](Values &v) {
            v.critere = 2;
            v.indiLiesType = relatif;
            more(v);
        };
    };
    // Each relation has two filters with consecutive numbers, surname then first names: 38 and 39
    // for the father, 65 and 66 for the linked person. Only the surname asks for variants.
    auto names = [](Values &v) {
        v.indiLiesNom = QStringLiteral("Roy");
        v.indiLiesPrenom = QStringLiteral("Ana");
    };
    // Fills every union field at once, so the same function can show three filters for a spouse
    // and none for a father.
    auto statusAndNote = [](Values &v) {
        v.cbIndiLiesStatutUnion = true;
        v.indiLiesStatutUnionIndex = 3;
        v.indiLiesStatutUnionTag = 3;
        v.searchIndiLiesNoteUnion.typeSearch = KLIndividusSearchType::NonVide;
        v.indiLiesNoteUnionPrivee = true;
    };
    check({
        { "father's names; first names without variants", related(0, names),
            { "38,4,Roy,{withVariantes:true}", "39,4,Ana" } },
        { "mother", related(1, names), { "40,4,Roy,{withVariantes:true}", "41,4,Ana" } },
        { "spouse", related(2, names), { "48,4,Roy,{withVariantes:true}", "49,4,Ana" } },
        { "child", related(3, names), { "42,4,Roy,{withVariantes:true}", "43,4,Ana" } },
        { "sibling", related(4, names), { "44,4,Roy,{withVariantes:true}", "45,4,Ana" } },
        { "linked person", related(5, names), { "65,4,Roy,{withVariantes:true}", "66,4,Ana" } },
        { "spouse: union type, filled note, private note", related(2, statusAndNote),
            { "50,2,3", "51,6,false", "52,2,true" } },
        { "union fields are the spouse's only", related(0, statusAndNote), {} },
        { "linked person: all link types and filled comment",
            related(5,
                [](Values &v) {
                    // The private note box is ticked but no filter comes from it: it counts for a
                    // spouse (filter 52) and not for a linked person. Tag -1 stands for all link
                    // types and goes through without an option.
                    v.cbIndiLiesStatutUnion = true;
                    v.indiLiesStatutUnionTag = -1;
                    v.searchIndiLiesNoteUnion.typeSearch = KLIndividusSearchType::NonVide;
                    v.indiLiesNoteUnionPrivee = true;
                }),
            { "67,2,-1", "68,6,false" } },
        { "linked person: a titled link",
            related(5,
                [](Values &v) {
                    // Tag 15 is shared by the titled links, so the title goes along as "surcharge"
                    // to tell them apart.
                    v.cbIndiLiesStatutUnion = true;
                    v.indiLiesStatutUnionTag = 15;
                    v.indiLiesStatutUnionTitre = QStringLiteral("Parrain");
                }),
            { "67,2,15,{surcharge:Parrain}" } },
        { "linked person: the untitled other link",
            related(5,
                [](Values &v) {
                    // The option is there even without a title. Its empty value asks for the
                    // untitled link, which is not the same search as tag 15 with no condition on
                    // the title.
                    v.cbIndiLiesStatutUnion = true;
                    v.indiLiesStatutUnionTag = 15;
                }),
            { "67,2,15,{surcharge:}" } },
        { "linked person: comment contains",
            related(5, [](Values &v) { v.searchIndiLiesNoteUnion.text = QStringLiteral("voisin"); }),
            { "68,5,voisin" } },
    });
}

// --- Events -----------------------------------------------------------------------------------

TEST_F(KLIndividusFiltresTableTest, EventPanel)
{
    // Opens panel 3 before the row's own changes. The kind of event starts at "any event", which
    // gives no filter by itself.
    auto events = [](std::function<void(Values &)> more) {
        return [more](Values &v) {
            v.critere = 3;
            more(v);
        };
    };
    // Builds the chosen kind as the menu would give it: a tag alone for a group, or tag 0 with an
    // event type and possibly a label.
    auto kind = [](int tag, qint64 type = 0, const char *surcharge = "") {
        KLIndividusEvenementChoisi choix;
        choix.tag = tag;
        choix.eventType = type;
        choix.surcharge = QString::fromUtf8(surcharge);
        return choix;
    };
    check({
        { "any event adds nothing", events([](Values &) {}), {} },
        { "no event at all, and nothing else of the panel", events([kind](Values &v) {
             // Every other field is filled as well, to show that "no event at all" silences them:
             // a person without events cannot have a place, a year or a kind of date.
             v.evenement = kind(4);
             v.isChampsEvenementEnabled = false;
             v.evenementLieu = QStringLiteral("Lyon");
             v.evenementAnneeDebut = QStringLiteral("1850");
             v.cbEventDivers = true;
             v.evenementFormatDate = 2;
         }),
            { "204,2,4" } },
        { "no event at all even with the fields left enabled", events([kind](Values &v) {
             // The enabled flag keeps its default here, so tag 4 alone must be enough to leave the
             // place out.
             v.evenement = kind(4);
             v.evenementLieu = QStringLiteral("Lyon");
         }),
            { "204,2,4" } },
        { "birth or baptism", events([kind](Values &v) { v.evenement = kind(5); }), { "204,2,5" } },
        { "one type without label", events([kind](Values &v) { v.evenement = kind(0, 16); }),
            { "204,2,0,{typeEvent:16}" } },
        { "one type with its label", events([kind](Values &v) { v.evenement = kind(0, 16, "Communion"); }),
            { "204,2,0,{surcharge:Communion,typeEvent:16}" } },
        { "place, subdivision, note, private note and kind of date", events([](Values &v) {
             // Five filters in a fixed order. The kind of date 0 is a real choice and gives filter
             // 224; the rows that leave this field at its default get no such filter.
             v.evenementLieu = QStringLiteral("Lyon");
             v.evenementSubdivision = QStringLiteral("Croix-Rousse");
             v.searchEvenementNote.text = QStringLiteral("acte");
             v.evenementNotePrivee = true;
             v.evenementFormatDate = 0;
         }),
            { "215,5,Lyon", "216,5,Croix-Rousse", "217,5,acte", "218,2,true", "224,2,0" } },
        { "years in order", events([](Values &v) {
             // A year becomes a full day at the edge of the range: the first year its 1 January
             // with comparison 0, the last year its 31 December with comparison 1.
             v.evenementAnneeDebut = QStringLiteral("1850");
             v.evenementAnneeFin = QStringLiteral("1900");
         }),
            { "203,0,1 JAN 1850", "203,1,31 DEC 1900" } },
        { "years swapped", events([](Values &v) {
             // Reversed years must give exactly the filters of the row above. The builder puts
             // them in order itself and does not count on the palette having swapped them.
             v.evenementAnneeDebut = QStringLiteral("1900");
             v.evenementAnneeFin = QStringLiteral("1850");
         }),
            { "203,0,1 JAN 1850", "203,1,31 DEC 1900" } },
        { "a month and year, a full date and a word are not years", events([](Values &v) {
             // Both texts hold a year, but neither is a bare year, so neither gives a bound and no
             // error comes from building the filters.
             v.evenementAnneeDebut = QStringLiteral("MAR 1850");
             v.evenementAnneeFin = QStringLiteral("12 MAR 1850");
         }),
            {} },
        { "12/1850 is not a year", events([](Values &v) { v.evenementAnneeFin = QStringLiteral("12/1850"); }),
            {} },
        { "a last year alone", events([](Values &v) { v.evenementAnneeFin = QStringLiteral("1789"); }),
            { "203,1,31 DEC 1789" } },
    });
}

TEST_F(KLIndividusFiltresTableTest, OtherEventCriterion)
{
    // Opens panel 3 with the box on. The title is captured as a pointer, which holds because the
    // callers pass string literals.
    auto other = [](int divers, int valeur, const char *titre = "") {
        return [=](Values &v) {
            v.critere = 3;
            v.cbEventDivers = true;
            v.eventDivers = divers;
            v.eventDiversOuiNon = valeur;
            v.eventDiversOuiNonTitre = QString::fromUtf8(titre);
        };
    };
    // One pop-up can lead to different filters by value. For sources, 1 and 2 stay values of
    // filter 201, while 3 and 4 become filter 219 with 0 and 1. For media, 0 and 1 go to filter
    // 222, and 2 becomes filter 223 with the value 1.
    check({
        { "source to be searched", other(0, 1), { "201,2,1" } },
        { "source not found", other(0, 2), { "201,2,2" } },
        { "without source", other(0, 3), { "219,2,0" } },
        { "with a source", other(0, 4), { "219,2,1" } },
        { "any witness", other(1, -1), { "220,2,-1" } },
        { "a built-in role", other(1, 102), { "221,2,102" } },
        { "the untitled other role", other(1, 107), { "221,2,107,{surcharge:}" } },
        { "a titled role", other(1, 107, "Parrain"), { "221,2,107,{surcharge:Parrain}" } },
        { "with media", other(2, 1), { "222,2,1" } },
        { "without media", other(2, 0), { "222,2,0" } },
        { "private media", other(2, 2), { "223,2,1" } },
        { "private event", other(3, 1), { "200,2,1" } },
        { "cause of death contains",
            [other](Values &v) {
                // The common function is applied first and the text added after it. For criterion
                // 4 the text field is what counts: the yes or no value 0 does not appear in the
                // filter.
                other(4, 0)(v);
                v.searchEvenementCauseDeces.text = QStringLiteral("fièvre");
            },
            { "225,5,fièvre" } },
        { "cause of death empty",
            [other](Values &v) {
                other(4, 0)(v);
                v.searchEvenementCauseDeces.typeSearch = KLIndividusSearchType::Vide;
            },
            { "225,6,true" } },
        { "an unknown other criterion", other(9, 1), {} },
        { "the box off",
            [other](Values &v) {
                // The same choice as the first row, with the box then unticked: the pop-ups keep
                // their values and must be ignored.
                other(0, 1)(v);
                v.cbEventDivers = false;
            },
            {} },
    });
}

// --- Computed and genealogical ----------------------------------------------------------------

TEST_F(KLIndividusFiltresTableTest, ComputedPanel)
{
    // Opens panel 5 with a computed field, a comparison and a typed value, the three things the
    // filter is made of.
    auto computed = [](int champ, int operateur, const char *value) {
        return [=](Values &v) {
            v.critere = 5;
            v.champCalcule = champ;
            v.champCalculeOperateur = operateur;
            v.champCalculeValue = QString::fromUtf8(value);
        };
    };
    // Read after SetUp has fixed the day, and through the same helper as the rows below, so the
    // two sides agree on what today is.
    const QString now = today(0, 0, 0);
    // The filter type is 57 plus the field: 1 gives 58 and 7 gives 64. A number must be written
    // plainly, so "030", " 30" and "30 ans" are dropped without an error. For dates, 500 becomes
    // equality with today, while 501 and 502 become comparison 7 with a day one week or one month
    // back.
    check({
        { "no computed field", computed(0, 0, "30"), {} },
        { "age at death greater than 30", computed(1, 0, "30"), { "58,0,30" } },
        { "030 is not a plain integer", computed(1, 0, "030"), {} },
        { "a leading space", computed(1, 0, " 30"), {} },
        { "a trailing word", computed(1, 0, "30 ans"), {} },
        { "an empty value", computed(1, 2, ""), {} },
        { "a negative gap", computed(3, 1, "-2"), { "60,1,-2" } },
        { "number of unions", computed(5, 2, "2"), { "62,2,2" } },
        { "modified today", computed(6, 500, ""), { QStringLiteral("63,2,") + now } },
        { "created within the week", computed(7, 501, ""), { QStringLiteral("64,7,") + today(0, 0, 7) } },
        { "modified within the month", computed(6, 502, ""), { QStringLiteral("63,7,") + today(0, 1, 0) } },
        { "created on or before a typed date", computed(7, 8, "12/03/2020"),
            { QStringLiteral("64,8,")
                + KLDate::dateTextGedcomFromSaisie(KLDate::dateTextFromSaisie("12/03/2020", 7)) } },
        { "an empty typed date adds nothing", computed(6, 7, ""), {} },
    });
}

TEST_F(KLIndividusFiltresTableTest, AnIncompleteTypedDateIsAnErrorNamingTheText)
{
    // An empty date adds nothing, but a date without its day, or a word, stops the search with an
    // error. Filtering on a guessed day would give results the user did not ask for.
    for (const char *typed : { "03/2020", "2020", "no date" }) {
        Values v;
        v.critere = 5;
        v.champCalcule = 6;
        v.champCalculeOperateur = 7;
        v.champCalculeValue = QString::fromUtf8(typed);
        const auto result = KLIndividusFiltres::filtres(v, contexte);
        // Asserted, because the error read on the next lines exists only when the result has
        // failed.
        ASSERT_FALSE(result.ok()) << typed;
        EXPECT_EQ(result.error().messageKey, QStringLiteral("KLLOC_ALERT_DATE_INVALIDE_MESS"));
        // The typed text is expected unchanged among the arguments, so that the message can show
        // it to the user.
        EXPECT_EQ(result.error().arguments, QStringList { QString::fromUtf8(typed) });
        EXPECT_TRUE(result.error().detail.contains(QString::fromUtf8(typed)))
            << qPrintable(result.error().detail);
    }
}

TEST_F(KLIndividusFiltresTableTest, GenealogicalPanel)
{
    // Indexed by tag. Tag 6 is the choice that filters nothing and tag 8 is out of range, so both
    // are empty. Not all values are true: tag 3 compares with 0 and tag 5 with false.
    const QStringList expected[] = { { "11,2,true" }, { "55,2,true" }, { "53,2,true" }, { "54,2,0" },
        { "57,2,true" }, { "56,2,false" }, {}, { "69,2,true" }, {} };
    for (int tag = 0; tag <= 8; ++tag) {
        EXPECT_EQ(filtersOf([tag](Values &v) {
            v.critere = 4;
            v.critGen = tag;
        }),
            expected[tag])
            << "tag " << tag;
    }
}

// --- Scope, order of the groups, sort columns --------------------------------------------------

TEST_F(KLIndividusFiltresTableTest, ScopeAppliesOnlyWithAnAdvancedPanel)
{
    auto scope = [](int critere, int choix) {
        return [=](Values &v) {
            v.critere = critere;
            // Criterion 6 adds no filter of its own, which leaves the scope's filter alone in the
            // result.
            v.critGen = 6;
            v.choixIndiDansFichier = choix;
        };
    };
    // The scope needs an open panel: the first row has a choice but no panel and gets nothing.
    // Ancestors and descendants start from the centre person, the numbering from the root person,
    // and the listed scope passes the identifiers themselves.
    check({
        { "quick search alone ignores the scope", scope(0, 1), {} },
        { "ancestors of the centre person, at full width", scope(4, 1), { "100,2,5000000001" } },
        { "descendants", scope(4, 2), { "101,2,5000000001" } },
        { "the root person's numbering", scope(4, 3), { "8,2,5000000002" } },
        { "the individuals listed", scope(4, 4), { "102,2,[7 8]" } },
        { "whole file", scope(4, 0), {} },
    });
    Values v;
    v.critere = 4;
    v.choixIndiDansFichier = 4;
    // Two listed out of two in the file: the restriction would exclude nobody, so it is left out.
    // The shared context lists the same two persons out of 20 and does get filter 102.
    const KLIndividusFiltresContexte everyone { 1, 1, { 7, 8 }, 2 };
    EXPECT_TRUE(KLIndividusFiltres::filtres(v, everyone).value().isEmpty())
        << "all individuals listed: no restriction";
}

TEST_F(KLIndividusFiltresTableTest, GroupsComeInOrderQuickSearchPanelScope)
{
    // One criterion from each group, with the scope and panel assigned before the surname. The
    // text typed for the profession belongs to panel 1 and must not leak into a search made with
    // panel 4.
    EXPECT_EQ(filtersOf([](Values &v) {
        v.critere = 4;
        v.critGen = 0;
        v.choixIndiDansFichier = 2;
        v.nom = QStringLiteral("Roy");
        v.qualite = 3; // of another panel: not applied
        v.searchQualite.text = QStringLiteral("notaire");
    }),
        (QStringList { "1,4,Roy,{withVariantes:true}", "11,2,true", "101,2,5000000001" }));
}

TEST_F(KLIndividusFiltresTableTest, SortOrders)
{
    struct Case {
        int tri;
        QList<int> types;
        QList<bool> ascending;
    };
    // The first type is the main sort column and the others settle ties. Sort 2 is the only one of
    // these that starts in descending order. Sort 7 is not a known choice and falls back to the
    // columns of sort 0.
    const Case cases[] = {
        { 0, { 11, 12, 13, 15 }, { true, true, true, true } },
        { 1, { 13, 11, 12, 15 }, { true, true, true, true } },
        { 2, { 36, 11, 12 }, { false, true, true } },
        { 7, { 11, 12, 13, 15 }, { true, true, true, true } },
    };
    for (const Case &c : cases) {
        const KLIndividusColonnesTri colonnes = KLIndividusFiltres::colonnesTri(c.tri);
        // The columns fetched and the columns sorted on are collected apart, because both lists
        // must hold the same types in the same order.
        QList<int> types, sortTypes;
        QList<bool> ascending;
        for (const KLColonne &colonne : colonnes.colonnes) {
            types << colonne.getTypeColonne();
            EXPECT_TRUE(colonne.isIndexed()) << "sort " << c.tri;
        }
        for (const KLColonneTri &tri : colonnes.tri) {
            sortTypes << tri.mTypeColonne();
            ascending << tri.mTriAsc();
        }
        EXPECT_EQ(types, c.types) << "sort " << c.tri;
        EXPECT_EQ(sortTypes, c.types) << "sort " << c.tri;
        EXPECT_EQ(ascending, c.ascending) << "sort " << c.tri;
    }
}

// --- Year checks ------------------------------------------------------------------------------

TEST(KLIndividusFiltresYearTest, OnlyABareYearPasses)
{
    EXPECT_EQ(KLIndividusFiltres::anneeSeule(QStringLiteral("1850")), 1850);
    // A false result means that there is no objection: the function returns an error only when the
    // text must be refused.
    EXPECT_FALSE(KLIndividusFiltres::verifieAnnee(QStringLiteral("1850")));
    EXPECT_FALSE(KLIndividusFiltres::verifieAnnee(QString())) << "an empty field brings nothing";
    // Each of these is refused by the check and also gives no year. The two functions must agree,
    // or a text could be refused on screen and still be searched, or the reverse.
    for (const char *typed : { "MAR 1850", "12 MAR 1850", "12/1850", "abc" }) {
        const auto error = KLIndividusFiltres::verifieAnnee(QString::fromUtf8(typed));
        ASSERT_TRUE(error) << typed;
        EXPECT_EQ(error->messageKey, QStringLiteral("KLLOC_ALERT_DATE_INVALIDE_MESS"));
        EXPECT_TRUE(error->detail.contains(QString::fromUtf8(typed))) << qPrintable(error->detail);
        EXPECT_FALSE(KLIndividusFiltres::anneeSeule(QString::fromUtf8(typed))) << typed;
    }
}

TEST(KLIndividusFiltresYearTest, APercentSignIsShownAsTyped)
{
    // "%1" and "%2" are the marks QString::arg fills in. If the typed text were inserted before
    // another argument, that argument would replace part of it, and the message would show
    // something the user never typed.
    const auto error = KLIndividusFiltres::verifieAnnee(QStringLiteral("18%1%2"));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->detail.contains(QStringLiteral("18%1%2"))) << qPrintable(error->detail);
}

// --- Whole searches on a small family file -------------------------------------------------------

// Twenty persons saved through their records: the Martin and Roy families
// over three generations, a few others, with births and professions.
class KLIndividusFiltresSearchTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        MyDocument &doc = familyDocument();
        // The persons are created first, because the parent links below need their identifiers.
        grandPere = person("Martin", "Louis", KLIndividu::kSexeMasculin, "1820");
        grandMere = person("Roy", "Anne", KLIndividu::kSexeFeminin, "1825");
        pere = person("Martin", "Pierre", KLIndividu::kSexeMasculin, "1850");
        mere = person("Dubois", "Marie", KLIndividu::kSexeFeminin, "1855");
        centre = person("Martin", "Jean", KLIndividu::kSexeMasculin, "1880");
        soeur = person("Martin", "Jeanne", KLIndividu::kSexeFeminin, "1883");
        fils = person("Martin", "Paul", KLIndividu::kSexeMasculin, "1905");
        petitFils = person("Martin", "André", KLIndividu::kSexeMasculin, "1930");
        parents(pere, grandPere, grandMere);
        parents(centre, pere, mere);
        parents(soeur, pere, mere);
        // The mother is given as 0: the son and the grandson are linked to a father only.
        parents(fils, centre, 0);
        parents(petitFils, fils, 0);
        const char *others[][2] = { { "Roy", "Émile" }, { "Roy", "Lucie" }, { "Lefèvre", "Jacques" },
            { "Lefèvre", "Claire" }, { "Moreau", "Henri" }, { "Moreau", "Alice" }, { "Girard", "Luc" },
            { "Girard", "Rose" }, { "Martinez", "Carlos" }, { "Bernard", "Hugo" }, { "Petit", "Inès" } };
        // The year is raised before use, so births run from 1867 to 1937 in steps of 7.
        int year = 1860;
        // These eleven have an undetermined sex, so a search for men leaves them out, even
        // Martinez, whose surname begins like Martin.
        for (const auto &names : others)
            person(names[0], names[1], KLIndividu::kSexeIndetermine, QString::number(year += 7).toLatin1());
        // Only the father gets a profession, so a search for it has a single right answer.
        KLIndividu notaire(pere, &doc);
        ASSERT_TRUE(notaire.setBProfessionSave(QStringLiteral("Notaire")).ok());
        klEndTurn();
        // Eight persons of the family and eleven others make 19. The search helper passes the same
        // number as the size of the file, so the two must change together.
        ASSERT_EQ(scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM Individus")),
            QStringLiteral("19"));
        // The centre person is what the ancestor and descendant scopes start from, so it is set
        // before any search.
        doc.navigation()->loadPCWithCodeID(centre, false);
        klEndTurn();
    }

    // Saves the person, then the surname, then a birth event, so everybody made here has one
    // event. Tests that look for persons without events rely on this.
    qint64 person(const char *nom, const char *prenoms, qint64 sexe, const QByteArray &birthYear)
    {
        MyDocument &doc = familyDocument();
        const qint64 id = klNewPerson(doc, QString::fromUtf8(prenoms), sexe);
        KLIndividu individu(id, &doc);
        EXPECT_TRUE(individu.setBNomSave(QString::fromUtf8(nom)).ok());
        KLEvenement naissance(&doc);
        naissance.setCodeProprietaire(id);
        naissance.setEventType(KLEvenement::kNaissance);
        // The date is given twice, as GEDCOM text and as a parsed date, both from the same year so
        // that they cannot disagree.
        naissance.setDateGed(QString::fromLatin1(birthYear));
        naissance.setDate(KLDate().initWithGedcom(QString::fromLatin1(birthYear), QString()));
        const auto saved = naissance.saveEvenement();
        EXPECT_TRUE(saved.ok()) << qPrintable(saved.error().detail);
        return id;
    }
    void parents(qint64 child, qint64 father, qint64 mother)
    {
        // The order of the arguments changes here: the helper takes the child first, the request
        // takes it last.
        ASSERT_TRUE(KLRequeteUnions(&familyDocument()).addLiensParentsForPereID(father, mother, child).ok());
    }
    QList<qint64> search(const Values &values, const QList<qint64> &listed = {})
    {
        // Uses the context of the real document, so the centre person set in SetUp takes part in
        // the search. The persons listed matter only to scope 4.
        const auto contexte = KLIndividusFiltresContexte::forDocument(familyDocument(), listed, 19);
        auto found = KLIndividusFiltres::rechercher(&familyDocument(), values, contexte);
        EXPECT_TRUE(found.ok()) << qPrintable(found.error().detail);
        return found.value();
    }
    // Keeps the order of the identifiers, which lets the tests check the sort as well as the
    // persons found.
    QStringList firstNames(const QList<qint64> &ids)
    {
        QStringList names;
        for (const qint64 id : ids)
            names << KLIndividu(id, &familyDocument()).prenoms();
        return names;
    }

    qint64 grandPere = 0, grandMere = 0, pere = 0, mere = 0, centre = 0, soeur = 0, fils = 0, petitFils = 0;
};

TEST_F(KLIndividusFiltresSearchTest, ContextTakesTheDocumentsCentrePerson)
{
    const auto contexte = KLIndividusFiltresContexte::forDocument(familyDocument(), { 1 }, 19);
    // The centre is the person loaded in SetUp, so the context follows the navigation of the
    // document.
    EXPECT_EQ(contexte.indiCentralID, centre);
    EXPECT_EQ(contexte.deCujusID, familyDocument().deCujusID());
}

TEST_F(KLIndividusFiltresSearchTest, QuickSearchBySurnameInEachSortOrder)
{
    Values values;
    values.nom = QStringLiteral("Martin");
    values.sexeIndex = 1;
    // The five men share one surname, so the first names decide. Jeanne has the surname too but is
    // left out by her sex.
    EXPECT_EQ(firstNames(search(values)), (QStringList { "André", "Jean", "Louis", "Paul", "Pierre" }))
        << "by surname then first names; Martinez begins with Martin but is not male";
    values.tri = 1;
    // Sort 1 follows the births: 1820, 1850, 1880, 1905 and 1930.
    EXPECT_EQ(firstNames(search(values)), (QStringList { "Louis", "Pierre", "Jean", "Paul", "André" }));
}

TEST_F(KLIndividusFiltresSearchTest, AncestorsAndDescendantsLeaveTheCentrePersonOut)
{
    Values values;
    // A scope is ignored without an advanced panel. Panel 4 is opened with its default criterion,
    // which adds no filter, so the scope alone makes the selection.
    values.critere = 4;
    values.choixIndiDansFichier = 1;
    // Two generations up from Jean, sorted by surname: Dubois, then the two Martins by first name,
    // then Roy.
    EXPECT_EQ(firstNames(search(values)), (QStringList { "Marie", "Louis", "Pierre", "Anne" }));
    values.choixIndiDansFichier = 2;
    EXPECT_EQ(firstNames(search(values)), (QStringList { "André", "Paul" }));
}

TEST_F(KLIndividusFiltresSearchTest, ListedScopeNarrowsTheNextSearch)
{
    Values values;
    values.critere = 3;
    values.choixIndiDansFichier = 4;
    // The years are reversed on purpose, so the search must put them in order before it compares.
    values.evenementAnneeDebut = QStringLiteral("1900");
    values.evenementAnneeFin = QStringLiteral("1850");
    // The four listed were born in 1880, 1883, 1905 and 1820, and only the first two fall in the
    // range. Pierre (1850) and Marie (1855) would fit as well but are not listed.
    EXPECT_EQ(
        firstNames(search(values, { centre, soeur, fils, grandPere })), (QStringList { "Jean", "Jeanne" }))
        << "born 1850 to 1900 among the listed";
}

TEST_F(KLIndividusFiltresSearchTest, ProfessionAndNoEventAtAll)
{
    Values values;
    values.critere = 1;
    values.qualite = 3;
    // Typed in lower case while the profession was saved as "Notaire": the search must find it
    // whatever the case.
    values.searchQualite.text = QStringLiteral("notaire");
    EXPECT_EQ(search(values), QList<qint64> { pere });

    Values none;
    none.critere = 3;
    none.evenement.tag = 4;
    none.isChampsEvenementEnabled = false;
    // No event has this place. If it were taken into account the result would be empty, so finding
    // somebody proves that it is ignored.
    none.evenementLieu = QStringLiteral("Nowhere");
    // Created without a birth, unlike everybody made by person(), which makes this the only person
    // with no event in the file.
    const qint64 sans = klNewPerson(familyDocument(), QStringLiteral("Sans"));
    EXPECT_EQ(search(none), QList<qint64> { sans });
}

} // namespace
