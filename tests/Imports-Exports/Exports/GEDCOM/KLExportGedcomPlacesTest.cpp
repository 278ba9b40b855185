// Place lines of the GEDCOM export: each one has the parts of the header's
// PLAC FORM, in its order, trimmed, empty positions kept, so that a reader
// maps each part to the jurisdiction the header names; and the import of
// the export gives each place its fields back.

#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomTestSupport.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomImportDump.h"
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"

namespace
{

class KLExportGedcomPlacesTest : public KLExportGedcomFixture
{
protected:
    void SetUp() override
    {
        KLExportGedcomFixture::SetUp();
        // Fields with blanks around them, a comma inside a field and inside
        // a subdivision, empty positions before and after the country.
        seed(QStringLiteral(
            "INSERT INTO Lieux (CodeID, Ville, CodeLieu, Departement, Region, Pays) VALUES "
            "(310, ' Kerlouan ', '', 'Finistère ', '', 'France'),"
            "(311, 'Saint-Pol, Léon', '29250', '', 'Bretagne', ' France'),"
            "(312, '', '', '', '', 'Sweden');"
            "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, CodeLieu, Subdivision) VALUES "
            "(220, 6, 7, 310, ' Meneham '), (221, 6, 30, 311, 'Rue A, n° 3'), (222, 6, 31, 312, '');"));
    }
};

TEST_F(KLExportGedcomPlacesTest, PlaceLinesFollowTheHeaderForm)
{
    ASSERT_TRUE(run(klAllOn()).ok());
    const QStringList all = lines();
    const qsizetype plac = all.indexOf(QStringLiteral("1 PLAC"));
    ASSERT_GT(plac, 0);
    ASSERT_TRUE(all.value(plac + 1).startsWith(QLatin1String("2 FORM "))) << qPrintable(all.value(plac + 1));
    const QStringList form = all.value(plac + 1).mid(7).split(QLatin1Char(','));
    ASSERT_EQ(form.size(), 6);

    const QStringList places = all.filter(QRegularExpression(QStringLiteral("^2 PLAC ")));
    ASSERT_FALSE(places.isEmpty());
    for (const QString &line : places) {
        const QStringList parts = line.mid(7).split(QLatin1Char(','));
        EXPECT_EQ(parts.size(), form.size()) << qPrintable(line);
        for (const QString &part : parts)
            EXPECT_EQ(part, part.trimmed()) << qPrintable(line);
    }
    const QStringList paul = record(QStringLiteral("0 @I6@ INDI"));
    for (const char *line : { "2 PLAC Kerlouan,,Finistère,,France,Meneham",
             "2 PLAC Saint-Pol  Léon,29250,,Bretagne,France,Rue A  n° 3", "2 PLAC ,,,,Sweden," })
        EXPECT_TRUE(paul.contains(QString::fromUtf8(line))) << line << "\n" << qPrintable(paul.join('\n'));
}

TEST_F(KLExportGedcomPlacesTest, TheImportOfTheExportKeepsEachPlace)
{
    ASSERT_TRUE(run(klAllOn()).ok());
    MyDocument second;
    ASSERT_TRUE(second.createFamilyFile(url(root.filePath(QStringLiteral("Second.kmw")))));
    KLImportGedcom importer(outDir + QStringLiteral("/family.ged"), &second);
    ASSERT_TRUE(importer.prepareImport().ok());
    ASSERT_TRUE(importer.import().ok());

    const auto placesOf = [](const std::shared_ptr<KLDatabase> &db) {
        QStringList out = KLGedcomImportDump::rows(db,
            QStringLiteral("SELECT e.EventType, l.Ville, l.CodeLieu, l.Departement, l.Region, l.Pays, "
                           "e.Subdivision FROM Evenements e JOIN Lieux l ON l.CodeID = e.CodeLieu "
                           "JOIN Individus i ON i.CodeID = e.CodeProprietaire WHERE i.Prenoms = 'Paul'"),
            7);
        out.sort();
        return out;
    };
    EXPECT_EQ(placesOf(second.connection()),
        (QStringList { QStringLiteral("30|Saint-Pol  Léon|29250||Bretagne|France|Rue A  n° 3"),
            QStringLiteral("31|||||Sweden|"), QStringLiteral("7|Kerlouan||Finistère||France|Meneham") }));
    second.close();
}

} // namespace
