// A file of another program imported, exported and imported again: the
// second import holds every text of the first, long texts and texts on
// several lines included.

#include "Imports-Exports/Exports/GEDCOM/KLExportGedcom.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomImportDump.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomImportFixture.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QHash>

namespace
{

class KLImportGedcomRoundTripTest : public KLGedcomImportFixture
{
protected:
    static void importInto(MyDocument &document, const QString &file)
    {
        KLImportGedcom importer(file, &document);
        const auto prepared = importer.prepareImport();
        ASSERT_TRUE(prepared.ok()) << qPrintable(prepared.error().detail);
        const auto imported = importer.import();
        ASSERT_TRUE(imported.ok()) << qPrintable(imported.error().detail);
    }
};

TEST_F(KLImportGedcomRoundTripTest, AReExportLosesNoText)
{
    const QByteArray longTitle = QByteArray(130, 't') + " " + QByteArray(130, 'u');
    const QByteArray longName = "Archives " + QByteArray(260, 'n');
    const QByteArray longNote = QByteArray(180, 'x') + "   " + QByteArray(150, 'y');
    const QString original = root.filePath(QStringLiteral("other.ged"));
    writeFile(original,
        "0 HEAD\n1 SOUR OTHERPROGRAM\n1 CHAR UTF-8\n"
        "0 @N1@ NOTE Shared note\n1 CONT on two lines\n"
        "0 @R1@ REPO\n1 NAME "
            + longName.left(200) + "\n2 CONC " + longName.mid(200) + "\n0 @S1@ SOUR\n1 TITL "
            + longTitle.left(200) + "\n2 CONC " + longTitle.mid(200)
            + "\n1 ABBR Reg.\n1 AUTH Curé Martin\n2 CONT et son vicaire\n1 REPO @R1@\n2 CALN 3 E 12\n"
              "1 TEXT Source text\n2 CONT line two\n1 NOTE Second source note\n"
              "0 @I1@ INDI\n1 NAME Anne /Roux/\n1 SEX F\n1 TITL Comtesse\n2 CONT de Lyon\n"
              "1 OCCU Dentellière\n2 CONC  et brodeuse\n"
              "1 NOTE "
            + longNote.left(200) + "\n2 CONC " + longNote.mid(200)
            + "\n2 CONT \n2 CONT last line\n1 NOTE @N1@\n"
              "1 BIRT Born at home\n2 CONT in the morning\n2 DATE 1 MAR 1850\n3 TIME 10:30\n"
              "2 CAUS Long\n3 CONT labour\n2 SOUR @S1@\n3 PAGE p. 12\n"
              "2 NOTE First event note\n2 NOTE Second event note\n"
              "0 @I2@ INDI\n1 NAME Paul /Roux/\n1 SEX M\n1 NOTE @N1@\n"
              "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 NOTE One\n1 NOTE Two\n"
              "1 MARR\n2 DATE 1875\n2 NOTE Wedding\n3 CONT in May\n"
              "0 TRLR\n");
    importInto(familyDocument(), original);
    const QStringList first = KLGedcomImportDump::dump(familyConnection());
    // The long texts came in whole.
    for (const QByteArray &text : { longTitle, longName, longNote })
        EXPECT_FALSE(first.filter(QString::fromLatin1(text)).isEmpty()) << text.constData();

    KLExportKinloomPrefs prefs;
    prefs.exporteNotes = prefs.exporteSources = prefs.exporteMinorEvents = true;
    prefs.exporteIndisSecondaires = prefs.exporteIndisMarques = prefs.exporteIndisConfidentiels = true;
    prefs.exporteIndisMoinsXxxAns = true;
    prefs.miseEnFormeNotes = 1;
    const QString exported = root.filePath(QStringLiteral("again.ged"));
    KLExportGedcom writer(&familyDocument());
    writer.setGedcomFilePath(exported);
    writer.setOptions(prefs);
    writer.setScope(0, 0);
    writer.setCaracteres(2);
    const auto written = writer.exportGedcom();
    ASSERT_TRUE(written.ok()) << qPrintable(written.error().detail);

    MyDocument second;
    ASSERT_TRUE(second.createFamilyFile(url(root.filePath(QStringLiteral("Second.kmw")))));
    importInto(second, exported);
    EXPECT_EQ(KLGedcomImportDump::dump(second.connection()), first);
    second.close();
}

// Every date form of the grammar comes back from an export with the day it
// stands for (its sort value); with the dates written as stored, with the
// same text too. A text the engine does not read comes back as it was.
TEST_F(KLImportGedcomRoundTripTest, DatesKeepTheirSortValues)
{
    const auto events = [](const std::shared_ptr<KLDatabase> &db) {
        QHash<QString, std::pair<QString, double>> out;
        auto rs
            = db->executeQuery(QStringLiteral("SELECT EventType, Titre, DateGed, DateTri FROM Evenements"));
        while (rs && rs->next())
            out.insert(rs->stringForColumnIndex(0) + QLatin1Char('|') + rs->stringForColumnIndex(1),
                { rs->stringForColumnIndex(2), rs->doubleForColumnIndex(3) });
        return out;
    };
    importInto(familyDocument(),
        QStringLiteral(KINLOOM_TEST_DATA_DIR "/Imports-Exports/Imports/GEDCOM/golden/dates-55.ged"));
    const auto first = events(familyConnection());
    ASSERT_EQ(first.size(), 17);

    for (const bool gregorian : { true, false }) {
        KLUserDefaults::standardUserDefaults().setBool(gregorian, QStringLiteral("ExpGedDatesGregorien"));
        KLExportKinloomPrefs prefs;
        prefs.exporteMinorEvents = true;
        prefs.exporteIndisSecondaires = prefs.exporteIndisMarques = prefs.exporteIndisConfidentiels = true;
        prefs.exporteIndisMoinsXxxAns = true;
        const QString name = gregorian ? QStringLiteral("gregorian") : QStringLiteral("stored");
        const QString exported = root.filePath(name + QStringLiteral(".ged"));
        KLExportGedcom writer(&familyDocument());
        writer.setGedcomFilePath(exported);
        writer.setOptions(prefs);
        writer.setScope(0, 0);
        writer.setCaracteres(2);
        const auto written = writer.exportGedcom();
        ASSERT_TRUE(written.ok()) << qPrintable(written.error().detail);

        MyDocument second;
        ASSERT_TRUE(second.createFamilyFile(url(root.filePath(name + QStringLiteral(".kmw")))));
        importInto(second, exported);
        const auto again = events(second.connection());
        EXPECT_EQ(again.size(), first.size());
        for (auto it = first.cbegin(); it != first.cend(); ++it) {
            const auto back = again.value(it.key());
            EXPECT_EQ(back.second, it->second)
                << qPrintable(it.key() + QLatin1Char(' ') + it->first) << " as " << qPrintable(back.first)
                << " gregorian " << gregorian;
            if (!gregorian || it->second == 0) {
                EXPECT_EQ(back.first, it->first) << qPrintable(it.key());
            }
        }
        second.close();
    }
    KLUserDefaults::standardUserDefaults().setBool(true, QStringLiteral("ExpGedDatesGregorien"));
}

} // namespace
