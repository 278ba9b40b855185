// The person panel's layout as a function of the display options: rows,
// tab order, the time and age of the death and the needed height.
#include "Saisie/FlashIndi/KLFlashIndiLayout.h"

#include <gtest/gtest.h>

namespace
{

using namespace KLFlashIndiLayout;

// Switches on the given options and no others: { 20, 21 } gives the keys "20" and "21". An option
// left out has no key at all, instead of a false value.
QVariantMap options(std::initializer_list<int> on)
{
    QVariantMap map;
    for (int option : on)
        map.insert(QString::number(option), true);
    return map;
}

// The values are all 0, yet the tests expect these options to count as on: the key's presence
// decides, not its value. Code that read the value as a boolean would fail the test that tabs
// through every field.
QVariantMap allOn()
{
    QVariantMap map;
    for (int option = 0; option <= 26; ++option)
        map.insert(QString::number(option), 0);
    return map;
}

TEST(KLFlashIndiLayout, AllOffShowsTheFixedRowsAndTabsThroughTheirFields)
{
    // A default input has no options and no list rows, so what remains are the rows and fields
    // that need neither.
    const Input input;
    EXPECT_EQ(rowsShown(input),
        QList<Row>({ Row::Identite, Row::Nom, Row::Prenoms, Row::Sexe, Row::Naissance, Row::Deces }));
    EXPECT_EQ(tabulations(input),
        QList<Field>({ Field::Nom, Field::Prenoms, Field::Sexe, Field::NaisDate, Field::NaisLieu,
            Field::DecesDate, Field::DecesLieu }));
}

TEST(KLFlashIndiLayout, AllOnTabsThroughEveryFieldInRowOrder)
{
    Input input;
    input.options = allOn();
    EXPECT_EQ(tabulations(input),
        QList<Field>({ Field::Nom, Field::Prefixe, Field::Suffixe, Field::Prenoms, Field::Surnom, Field::Sexe,
            Field::Profession, Field::Titre, Field::NumeroUtilisateur, Field::NaisDate, Field::NaisHeure,
            Field::NaisLieu, Field::NaisSubdivision, Field::DecesDate, Field::DecesHeure, Field::DecesAge,
            Field::DecesLieu, Field::DecesSubdivision, Field::DecesCause }));
    EXPECT_EQ(rowsShown(input),
        QList<Row>({ Row::Identite, Row::Nom, Row::Prefixe, Row::Suffixe, Row::Prenoms, Row::Surnom,
            Row::Sexe, Row::Profession, Row::Titre, Row::NumeroUtilisateur, Row::InfosIdentite,
            Row::Naissance, Row::NaissanceSubdivision, Row::NaissanceInfos, Row::NaissanceTemoins,
            Row::NaissanceSource, Row::Deces, Row::DecesSubdivision, Row::DecesInfos, Row::DecesCause,
            Row::DecesTemoins, Row::DecesSource }));
}

TEST(KLFlashIndiLayout, AListWithRowsShowsEvenWithItsOptionOff)
{
    // One birth witness and two death sources, without any option, must bring up just those two of
    // the four lists.
    Input input;
    input.temoinsNaissance = 1;
    input.sourcesDeces = 2;
    const QList<Row> rows = rowsShown(input);
    EXPECT_TRUE(rows.contains(Row::NaissanceTemoins));
    EXPECT_FALSE(rows.contains(Row::DecesTemoins));
    EXPECT_FALSE(rows.contains(Row::NaissanceSource));
    EXPECT_TRUE(rows.contains(Row::DecesSource));
    // Each list sits in its own block.
    EXPECT_LT(rows.indexOf(Row::NaissanceTemoins), rows.indexOf(Row::Deces));
    EXPECT_GT(rows.indexOf(Row::DecesSource), rows.indexOf(Row::Deces));
    // Lists add no field to the tab order.
    EXPECT_EQ(tabulations(input), tabulations(Input()));
}

TEST(KLFlashIndiLayout, TheTimeAndAgeOfTheDeathFollowOptions20And21)
{
    // deathFields is the tail of the tab order, from the date of death on.
    struct Case {
        QVariantMap options;
        DecesHeureAge placement;
        QList<Field> deathFields;
    };
    // The four combinations of the two options: 20 brings the time and 21 the age.
    const Case cases[] = {
        { options({ 20, 21 }), DecesHeureAge::HeureEtAge,
            { Field::DecesDate, Field::DecesHeure, Field::DecesAge, Field::DecesLieu } },
        { options({ 21 }), DecesHeureAge::AgeSeul, { Field::DecesDate, Field::DecesAge, Field::DecesLieu } },
        { options({ 20 }), DecesHeureAge::HeureSeule,
            { Field::DecesDate, Field::DecesHeure, Field::DecesLieu } },
        { options({}), DecesHeureAge::Aucun, { Field::DecesDate, Field::DecesLieu } },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(decesHeureAge(c.options), c.placement);
        Input input;
        input.options = c.options;
        const QList<Field> fields = tabulations(input);
        // The death fields close the tab order, so cutting at DecesDate and keeping the rest
        // compares the whole death block, its order included.
        EXPECT_EQ(fields.mid(fields.indexOf(Field::DecesDate)), c.deathFields);
        // Option 20 also brings the time of birth; 21 alone does not.
        EXPECT_EQ(fields.contains(Field::NaisHeure), c.options.contains(QStringLiteral("20")));
    }
}

TEST(KLFlashIndiLayout, TheHeightCountsShownRowsAndAtLeastTheMediaStrip)
{
    // Makes a height function for a given media strip, so that an expectation can vary the strip
    // while the other rows stay fixed: 20 for the identity band, 50 for the birth witnesses, 10
    // for the rest.
    const auto heights = [](double medias) {
        return [medias](Row row) -> double {
            switch (row) {
            case Row::Identite:
                return 20;
            case Row::Medias:
                return medias;
            case Row::NaissanceTemoins:
                return 50;
            default:
                return 10;
            }
        };
    };
    // The first two totals are 20 + max(30, strip) + 20. A strip of 10 fits beside the 30 of the
    // identity rows and gives 70; a strip of 100 takes the place of that 30 and gives 140.
    Input input;
    // Band 20, surname, first names and sex 30; then birth and death 20.
    EXPECT_EQ(hauteurNecessaire(input, heights(10)), 70);
    // A strip reaching below the identity rows pushes the events down.
    EXPECT_EQ(hauteurNecessaire(input, heights(100)), 140);
    // A shown list counts its display height and the gap after it.
    input.temoinsNaissance = 1;
    // The strip is 10 again, so the base is back to 70 and the list adds its 50 and one gap.
    EXPECT_EQ(hauteurNecessaire(input, heights(10)), 70 + 50 + kEcartListe);
}

} // namespace
