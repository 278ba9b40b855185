// The one table of place jurisdictions, both ways: a place text read by the
// import (by a FORM or from its end) and written back by the export's place
// line gives the same fields and subdivision when read again, and a text
// without FORM comes back with its parts in the order it had them.

#include "Imports-Exports/Imports/GEDCOM/KLGedcomPlaceForm.h"

#include <gtest/gtest.h>

namespace
{

namespace F = KLGedcomPlaceForm;

// The place fields of a split, in the export's order.
QStringList fieldsOf(const F::Split &split)
{
    QStringList out;
    for (const char *key : { "ville", "codeLieu", "departement", "region", "pays" })
        out << split.fields.value(QString::fromLatin1(key));
    return out;
}

QStringList trimmedParts(const QString &text)
{
    QStringList parts = text.split(QLatin1Char(','));
    for (QString &part : parts)
        part = part.trimmed();
    return parts;
}

TEST(KLGedcomPlaceFormTest, APlaceLineIsReadBackAsItWasWritten)
{
    const struct {
        const char *text;
        const char *form; // the file's FORM; null: read from the end
        const char *value; // the place line the export writes
        const char *ownForm; // its FORM; null: the header's
    } cases[] = {
        // Without FORM: a text of five parts or more gives its parts back in
        // their order, the subdivision after the town.
        { "Ash House, Darnhall, Winsford, Cheshire, England", nullptr,
            "Ash House,Darnhall,Winsford,Cheshire,England", "Town, Subdivision, County, Region, Country" },
        { "St, Marys, St, Marys, PA, USA", nullptr, "St,Marys,St,Marys,PA,USA",
            "Town, Subdivision, Subdivision, County, Region, Country" },
        { "ligature ae (Æ), ligature oe (Œ), eszett (ß), thorn (Þ), eth (Ð), Norway", nullptr,
            "ligature ae (Æ),ligature oe (Œ),eszett (ß),thorn (Þ),eth (Ð),Norway",
            "Town, Subdivision, Subdivision, County, Region, Country" },
        { ", Spencer, Formerly Shelby, Kentucky, USA", nullptr, ",Spencer,Formerly Shelby,Kentucky,USA",
            "Town, Subdivision, County, Region, Country" },
        { "Harrodsburg, Mercer, , Kentucky, USA", nullptr, "Harrodsburg,Mercer,,Kentucky,USA",
            "Town, Subdivision, County, Region, Country" },
        // Nothing for the subdivision: the header's positions.
        { ", , Formerly Shelby, Kentucky, USA", nullptr, ",,Formerly Shelby,Kentucky,USA,", nullptr },
        { "Boston, USA", nullptr, "Boston,,,,USA,", nullptr },
        { "Löderup", nullptr, "Löderup,,,,,", nullptr },
        // A FORM names each part; a part it gives no field keeps its place
        // after the town and its code.
        { "Ieper, 8900, Menin Gate, , West-Vlaanderen, Belgium",
            "City, Postal code, Memorial, County, Province, Country",
            "Ieper,8900,Menin Gate,,West-Vlaanderen,Belgium",
            "Town, Area code, Subdivision, County, Region, Country" },
        { "Brest, 29200, Finistère, Bretagne, France",
            "Commune, Code postal, Département, Région, Pays, Lieu-dit",
            "Brest,29200,Finistère,Bretagne,France,", nullptr },
        // Elsewhere in the text, it comes after the town too.
        { "Kerlouan, , Finistère, , France, Meneham",
            "Town , Area code , County , Region , Country , Subdivision",
            "Kerlouan,Meneham,Finistère,,France", "Town, Subdivision, County, Region, Country" },
        { "Row F, Grave 49, Elverdinghe, West-Vlaanderen, Belgium", "Row, Grave, City, Province, Country",
            "Elverdinghe,Row F,Grave 49,,West-Vlaanderen,Belgium",
            "Town, Subdivision, Subdivision, County, Region, Country" },
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        const QStringList order = c.form ? F::orderFromForm(QString::fromUtf8(c.form))
                                         : F::orderFromEnd(text.count(QLatin1Char(',')) + 1);
        const F::Split read = F::split(text, order);
        const F::Line line = F::line(fieldsOf(read), read.subdivision);
        EXPECT_EQ(line.value, QString::fromUtf8(c.value));
        EXPECT_EQ(line.form, c.ownForm ? QString::fromUtf8(c.ownForm) : QString());
        const QString form = line.form.isEmpty() ? F::headerForm() : line.form;
        EXPECT_EQ(trimmedParts(line.value).size(), F::orderFromForm(form).size());
        const F::Split again = F::split(line.value, F::orderFromForm(form));
        EXPECT_EQ(fieldsOf(again), fieldsOf(read));
        EXPECT_EQ(again.subdivision, read.subdivision);
    }
}

// The header's FORM names what the table writes, and every name the export
// writes is read back as the key it stands for.
TEST(KLGedcomPlaceFormTest, TheHeaderFormIsTheTable)
{
    EXPECT_EQ(F::headerForm(), QStringLiteral("Town , Area code , County , Region , Country , Subdivision"));
    EXPECT_EQ(F::orderFromForm(F::headerForm()),
        (QStringList { "ville", "codeLieu", "departement", "region", "pays", "subdivision" }));
    EXPECT_EQ(F::orderFromForm(QStringLiteral("Ville, Code postal, Département, État, Pays, Lieu-dit")),
        (QStringList { "ville", "codeLieu", "departement", "region", "pays", "subdivision" }));
}

} // namespace
