/*
 * Builds the country list from three records and checks which names each country gets, in which
 * order, and in the forms used for search and for display. The records bring together codes among
 * the other spellings, a name repeated within one country and a name that two countries share.
 */
#include "KLRefDbCountries.h"

#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace
{

TEST(KLRefDbCountries, NameEachCountryOnceForDisplayAndUnderItsOtherNames)
{
    const QJsonArray countries = QJsonDocument::fromJson(R"json([
        {"cca2":"GB","latlng":[54,-2],"altSpellings":["GB","UK","Great Britain"],
         "name":{"common":"United Kingdom","official":"United Kingdom of Great Britain and Northern Ireland",
                 "native":{"eng":{"common":"United Kingdom","official":"United Kingdom"}}},
         "translations":{"fra":{"common":"Royaume-Uni","official":"Royaume-Uni"},"deu":{"common":"Vereinigtes Königreich"}}},
        {"cca2":"CG","latlng":[-1,15],"altSpellings":["CG","Congo"],
         "name":{"common":"Republic of the Congo","official":"Republic of the Congo"},
         "translations":{"fra":{"common":"Congo","official":"République du Congo"}}},
        {"cca2":"CD","latlng":[0,25],"altSpellings":["CD","Congo"],
         "name":{"common":"DR Congo","official":"Democratic Republic of the Congo"},
         "translations":{"fra":{"common":"Congo (Rép. dém.)"}}}
    ])json")
                                     .array();
    KLRefDbCountries list;
    // The second argument gives extra names by country code: Angleterre comes after the names and
    // spellings of GB's own record and before the German translation.
    list.build(countries, { { QStringLiteral("GB"), QStringLiteral("Angleterre") } }, KLRefDbPlaceKey());

    QStringList gb, cd;
    // Each row becomes "id:name", so one comparison covers the names, their numbering and their
    // order.
    for (const KLRefDbCountryName &row : list.pays()) {
        if (row.codePays == QStringLiteral("GB"))
            gb.append(QStringLiteral("%1:%2").arg(row.id).arg(row.nomUCD));
        // The French name "Congo (Rép. dém.)" is expected to lose its parenthesis and come out as
        // CONGO, the same search form as CG's.
        if (row.codePays == QStringLiteral("CD"))
            cd.append(QStringLiteral("%1:%2").arg(row.id).arg(row.nomUCD));
        // Fails only when both numbers are zero: CD, at latitude 0 and longitude 25, passes.
        if (row.id == 0) {
            EXPECT_FALSE(row.latitude == 0 && row.longitude == 0) << row.codePays.toStdString();
        }
    }
    EXPECT_EQ(gb,
        (QStringList { QStringLiteral("0:ROYAUME UNI"), QStringLiteral("1:UNITED KINGDOM"),
            QStringLiteral("2:UNITED KINGDOM OF GREAT BRITAIN AND NORTHERN IRELAND"),
            QStringLiteral("3:GREAT BRITAIN"), QStringLiteral("4:ANGLETERRE"),
            QStringLiteral("5:VEREINIGTES KONIGREICH") }))
        << "codes (UK) and repeated names are left out";
    // "Congo" is the French name of CG: CD keeps it only as its shown name.
    EXPECT_EQ(cd,
        (QStringList { QStringLiteral("0:CONGO"), QStringLiteral("1:DR CONGO"),
            QStringLiteral("2:DEMOCRATIC REPUBLIC OF THE CONGO") }));

    // Ends the test on a wrong size, before at(0) is read.
    ASSERT_EQ(list.listePays().size(), 3);
    EXPECT_EQ(list.listePays().at(0).nomPaysFR, QStringLiteral("Royaume-Uni"));
    EXPECT_EQ(list.listePays().at(0).nomPaysUS, QStringLiteral("United Kingdom"));
    EXPECT_EQ(list.frenchName(QStringLiteral("CG")), QStringLiteral("Congo"));
}

} // namespace
