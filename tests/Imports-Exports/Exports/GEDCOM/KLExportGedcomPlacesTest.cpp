// Place lines of the GEDCOM export: each one has the parts of the header's
// PLAC FORM, in its order, trimmed, empty positions kept, so that a reader
// maps each part to the jurisdiction the header names; a subdivision of
// several parts goes after the town under a FORM of the place's own; and
// the import of the export gives each place its fields back.

#include "Imports-Exports/Exports/GEDCOM/KLExportGedcom.h"
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomTestSupport.h"
#include "Imports-Exports/Exports/GEDCOM/KLGedcomGoldenImports.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomImportDump.h"
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"

#include <QFile>

#include <algorithm>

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

    // Each place line has as many parts as the FORM that applies to it: its
    // own when the next line is one, else the header's.
    qsizetype places = 0;
    for (qsizetype k = 0; k < all.size(); ++k) {
        if (!all.at(k).startsWith(QLatin1String("2 PLAC ")))
            continue;
        ++places;
        const QStringList parts = all.at(k).mid(7).split(QLatin1Char(','));
        const QString own = all.value(k + 1);
        const qsizetype expected = own.startsWith(QLatin1String("3 FORM "))
            ? own.mid(7).split(QLatin1Char(',')).size()
            : form.size();
        EXPECT_EQ(parts.size(), expected) << qPrintable(all.at(k));
        for (const QString &part : parts)
            EXPECT_EQ(part, part.trimmed()) << qPrintable(all.at(k));
    }
    EXPECT_GT(places, 0);
    const QStringList paul = record(QStringLiteral("0 @I6@ INDI"));
    const struct {
        const char *place, *form;
    } cases[] = {
        { "2 PLAC Kerlouan,Meneham,Finistère,,France", "3 FORM Town, Subdivision, County, Region, Country" },
        // A comma inside a field would move the fields after it; the parts
        // of a subdivision follow the town and its code.
        { "2 PLAC Saint-Pol  Léon,29250,Rue A,n° 3,,Bretagne,France",
            "3 FORM Town, Area code, Subdivision, Subdivision, County, Region, Country" },
        { "2 PLAC ,,,,Sweden,", nullptr },
    };
    for (const auto &c : cases) {
        const qsizetype at = paul.indexOf(QString::fromUtf8(c.place));
        ASSERT_GE(at, 0) << c.place << "\n" << qPrintable(paul.join('\n'));
        const QString next = paul.value(at + 1);
        if (c.form)
            EXPECT_EQ(next, QString::fromUtf8(c.form)) << c.place;
        else
            EXPECT_FALSE(next.startsWith(QLatin1String("3 FORM"))) << c.place;
    }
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
        (QStringList { QStringLiteral("30|Saint-Pol  Léon|29250||Bretagne|France|Rue A, n° 3"),
            QStringLiteral("31|||||Sweden|"), QStringLiteral("7|Kerlouan||Finistère||France|Meneham") }));
    second.close();
}

// A place's line is made once a run: another event at the same place has
// the same line, one with a subdivision its own, and the next run of the
// same writer follows a change of the place.
TEST_F(KLExportGedcomPlacesTest, APlaceLineFollowsItsPlaceAndSubdivision)
{
    seed(QStringLiteral(
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, CodeLieu, Subdivision) "
        "VALUES (223, 6, 32, 310, ''), (224, 6, 33, 312, ''), (225, 6, 34, 310, 'Le Bourg');"));
    KLExportGedcom writer(&familyDocument());
    writer.setGedcomFilePath(outDir + QStringLiteral("/family.ged"));
    writer.setOptions(klAllOn());
    writer.setScope(0, 1);
    writer.setCaracteres(2);
    const auto placesOfPaul = [this] {
        QStringList out;
        for (const QString &line : record(QStringLiteral("0 @I6@ INDI")))
            if (line.startsWith(QLatin1String("2 PLAC ")))
                out << line;
        out.sort();
        return out;
    };
    ASSERT_TRUE(writer.exportGedcom().ok());
    EXPECT_EQ(placesOfPaul(),
        (QStringList { QStringLiteral("2 PLAC ,,,,Sweden,"), QStringLiteral("2 PLAC ,,,,Sweden,"),
            QStringLiteral("2 PLAC Kerlouan,,Finistère,,France,"),
            QStringLiteral("2 PLAC Kerlouan,Le Bourg,Finistère,,France"),
            QStringLiteral("2 PLAC Kerlouan,Meneham,Finistère,,France"),
            QStringLiteral("2 PLAC Saint-Pol  Léon,29250,Rue A,n° 3,,Bretagne,France") }));

    ASSERT_TRUE(familyConnection()->executeUpdate(
        QStringLiteral("UPDATE Lieux SET Ville = 'Brest' WHERE CodeID = 310")));
    ASSERT_TRUE(familyConnection()->executeUpdate(
        QStringLiteral("UPDATE Lieux SET Pays = 'Norge' WHERE CodeID IN (310, 312)")));
    ASSERT_TRUE(writer.exportGedcom().ok());
    EXPECT_EQ(placesOfPaul(),
        (QStringList { QStringLiteral("2 PLAC ,,,,Norge,"), QStringLiteral("2 PLAC ,,,,Norge,"),
            QStringLiteral("2 PLAC Brest,,Finistère,,Norge,"),
            QStringLiteral("2 PLAC Brest,Le Bourg,Finistère,,Norge"),
            QStringLiteral("2 PLAC Brest,Meneham,Finistère,,Norge"),
            QStringLiteral("2 PLAC Saint-Pol  Léon,29250,Rue A,n° 3,,Bretagne,France") }));
}

// What a reader takes from the place lines of files whose places do not fit
// the header's FORM: the parts in the order the file gave them, each under
// the jurisdiction its own FORM names.
class KLExportGedcomPlacesOrderTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }

    // The PLAC line of each event of the export, with the FORM under it,
    // sorted: the order of the events is not the subject here.
    QStringList placesOf(const char *file)
    {
        if (!KLGedcomGoldenImports::importInto(
                familyDocument(), KLGedcomGoldenImports::folder() + QString::fromLatin1(file))) {
            ADD_FAILURE() << file << " is refused by the import";
            return {};
        }
        const QStringList lines = KLGedcomGoldenImports::exportedLines(
            familyDocument(), root.filePath(QStringLiteral("export.ged")));
        QStringList out;
        for (qsizetype k = 0; k < lines.size(); ++k) {
            if (!lines.at(k).startsWith(QLatin1String("2 PLAC ")))
                continue;
            const QString next = lines.value(k + 1);
            out << lines.at(k)
                    + (next.startsWith(QLatin1String("3 FORM ")) ? QLatin1Char('\n') + next : QString());
        }
        out.sort();
        return out;
    }

    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }
};

// Read from their end: the parts between the town and the county.
TEST_F(KLExportGedcomPlacesOrderTest, PartsReadFromTheEndKeepTheirOrder)
{
    EXPECT_EQ(placesOf("places-order.ged"),
        sorted({ "2 PLAC St,Marys,St,Marys,PA,USA\n3 FORM Town, Subdivision, Subdivision, County, Region, "
                 "Country",
            "2 PLAC Spencer,,Formerly Shelby,Kentucky,USA,",
            "2 PLAC àé,îõ,üç,ñß,æø,œå,ÿ\n3 FORM Town, Subdivision, Subdivision, Subdivision, County, Region, "
            "Country",
            "2 PLAC Harrodsburg,Mercer,,Kentucky,USA\n3 FORM Town, Subdivision, County, Region, Country" }));
}

// A file of another program: the parts of a text without FORM that hold
// something go out in the order they came, each trimmed (a text of five
// parts or more, read from its end, as it came), and no part of a text
// under a FORM of its own is left out.
TEST_F(KLExportGedcomPlacesOrderTest, TextsOfAnotherProgramComeBackAsTheyCame)
{
    QFile file(KLGedcomGoldenImports::folder() + QStringLiteral("peer-places.ged"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList original = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QStringList exported = placesOf("peer-places.ged");
    for (QString &line : exported)
        line = line.section(QLatin1Char('\n'), 0, 0).mid(7);
    // The parts that hold something, trimmed, in their order or sorted.
    const auto filled = [](const QString &text, bool sorted) {
        QStringList out;
        for (const QString &part : text.split(QLatin1Char(',')))
            if (!part.trimmed().isEmpty())
                out << part.trimmed();
        if (sorted)
            std::sort(out.begin(), out.end());
        return out;
    };
    qsizetype fromEnd = 0;
    for (qsizetype k = 0; k < original.size(); ++k) {
        if (!original.at(k).startsWith(QLatin1String("2 PLAC ")))
            continue;
        const QString text = original.at(k).mid(7).trimmed();
        const bool ownForm = original.value(k + 1).startsWith(QLatin1String("3 FORM "));
        fromEnd += ownForm ? 0 : 1;
        const bool found = std::any_of(exported.cbegin(), exported.cend(),
            [&](const QString &line) { return filled(line, ownForm) == filled(text, ownForm); });
        EXPECT_TRUE(found) << qPrintable(text) << "\n" << qPrintable(exported.join(QLatin1Char('\n')));
    }
    EXPECT_GE(fromEnd, 5);
    for (const char *whole :
        { "Ash House,Darnhall,Winsford,Cheshire,England", ",Spencer,Formerly Shelby,Kentucky,USA",
            "St,Marys,St,Marys,PA,USA", "Harrodsburg,Mercer,,Kentucky,USA" })
        EXPECT_TRUE(exported.contains(QString::fromUtf8(whole))) << whole;
}

// Named by a FORM or beyond it: the parts of a subdivision follow the town
// and its code, each named by the place's own FORM.
TEST_F(KLExportGedcomPlacesOrderTest, SubdivisionsOfAFormFollowTheTown)
{
    EXPECT_EQ(placesOf("places-commas.ged"),
        sorted({ "2 PLAC Elverdinghe,Row F,Grave 49,Bleuet Farm Cemetery,,West-Vlaanderen,Belgium\n3 FORM "
                 "Town, Subdivision, Subdivision, Subdivision, County, Region, Country",
            "2 PLAC Tunbridge Wells,Church of King Charles the Martyr,Mount Sion,,Kent,England\n3 FORM Town, "
            "Subdivision, Subdivision, County, Region, Country",
            "2 PLAC Ieper,8900,Menin Gate,Panel 11,,West-Vlaanderen,Belgium\n3 FORM Town, Area code, "
            "Subdivision, Subdivision, County, Region, Country",
            "2 PLAC Falmouth,Chapel,,Cornwall,England\n3 FORM Town, Subdivision, County, Region, Country" }));
}

} // namespace
