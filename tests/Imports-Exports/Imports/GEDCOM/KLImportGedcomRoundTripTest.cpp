// A file of another program imported, exported and imported again: the
// second import holds every text of the first, long texts and texts on
// several lines included.

#include "Database/Objets DB/KLIndividu.h"
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcom.h"
#include "Imports-Exports/Exports/GEDCOM/KLGedcomGoldenImports.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomImportDump.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomImportFixture.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLTestSupport.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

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

    // The whole family file of the document written as UTF-8; its lines.
    QStringList exportLines(MyDocument &document, const QString &name)
    {
        const QString path = root.filePath(name + QStringLiteral(".ged"));
        const auto written = KLGedcomGoldenImports::exportTo(document, path);
        EXPECT_TRUE(written.ok()) << qPrintable(written.error().detail);
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(in.readAll()).split(QStringLiteral("\r\n"));
    }

    // The text that stands for a missing surname in a language.
    static QString sansNomIn(const char *language)
    {
        KLScopedLanguage scoped(QString::fromLatin1(language));
        return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SANS_NOM"));
    }

    // What the file says of the persons without surname: the number of
    // entries that stand for a missing surname, and the surname text of each
    // given person (by the beginning of his first names) that bears one.
    struct SansNom {
        int entries = 0;
        QStringList bearers;
    };
    static SansNom sansNomOf(const Database &db, const QStringList &persons)
    {
        const QString texts = QStringLiteral("('%1', '%2')").arg(sansNomIn("en"), sansNomIn("fr"));
        SansNom out;
        out.entries = scalar(db, QStringLiteral("SELECT COUNT(*) FROM Noms WHERE Nom IN ") + texts).toInt();
        for (const QString &person : persons)
            out.bearers << scalar(db,
                QStringLiteral("SELECT n.Nom FROM Individus i JOIN Noms n ON n.CodeID = i.CodeNom "
                               "WHERE i.Prenoms LIKE '%1%'")
                    .arg(person));
        return out;
    }
};

// The persons of a NAME with nothing between its slashes, or with no
// slashes, share the one entry that stands for a missing surname, shown in
// the language of the program. The export gives the NAME back as it came,
// with an empty SURN and no word of that entry's text, and importing the
// export gives the same persons that entry again.
const QByteArray kSansNomRecords = "0 @I1@ INDI\n1 NAME Victoria Adelaide Mary//\n1 SEX F\n"
                                   "0 @I2@ INDI\n1 NAME Albert /Saxe/\n1 SEX M\n"
                                   "0 @I3@ INDI\n1 NAME Louise\n2 GIVN Louise\n1 SEX F\n"
                                   "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 CHIL @I3@\n";

TEST_F(KLImportGedcomRoundTripTest, APersonWithoutSurnameComesBackWithoutOne)
{
    const QStringList persons { QStringLiteral("Victoria"), QStringLiteral("Louise") };
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString sansNom = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SANS_NOM"));
        const QString name = QString::fromLatin1(language);
        const QString ged = root.filePath(name + QStringLiteral("-records.ged"));
        writeFile(ged, "0 HEAD\n1 CHAR UTF-8\n" + kSansNomRecords + "0 TRLR\n");

        MyDocument first;
        ASSERT_TRUE(first.createFamilyFile(url(root.filePath(name + QStringLiteral("-first.kmw")))));
        importInto(first, ged);
        SansNom imported = sansNomOf(first.connection(), persons);
        EXPECT_EQ(imported.entries, 1);
        EXPECT_EQ(imported.bearers, QStringList({ sansNom, sansNom }));

        const QStringList lines = exportLines(first, name);
        const QStringList victoria
            = klGedcomRecordWithName(lines, QStringLiteral("Victoria Adelaide Mary//"));
        ASSERT_FALSE(victoria.isEmpty()) << qPrintable(lines.join(u'\n'));
        EXPECT_EQ(victoria.filter(QRegularExpression(QStringLiteral("^\\d SURN"))),
            QStringList({ QStringLiteral("2 SURN ") }))
            << qPrintable(victoria.join(u'\n'));
        EXPECT_FALSE(klGedcomRecordWithName(lines, QStringLiteral("Louise//")).isEmpty());
        EXPECT_TRUE(lines.contains(QStringLiteral("2 SURN Saxe")));
        for (const char *other : { "en", "fr" })
            EXPECT_TRUE(lines.filter(sansNomIn(other)).isEmpty()) << qPrintable(lines.join(u'\n'));
        first.close();

        MyDocument second;
        ASSERT_TRUE(second.createFamilyFile(url(root.filePath(name + QStringLiteral("-second.kmw")))));
        importInto(second, root.filePath(name + QStringLiteral(".ged")));
        const SansNom again = sansNomOf(second.connection(), persons);
        EXPECT_EQ(again.entries, 1);
        EXPECT_EQ(again.bearers, imported.bearers);
        second.close();
    }
}

// A file whose persons without surname came in while the program ran in
// English, opened in French: an import of more such persons gives them the
// same entry, the entry shows in French, and the export writes no word of it.
TEST_F(KLImportGedcomRoundTripTest, TheEntryOfAnotherLanguageServesAndStaysOutOfTheExport)
{
    {
        KLScopedLanguage english(QStringLiteral("en"));
        ASSERT_TRUE(import(kSansNomRecords).ok());
    }
    KLScopedLanguage french(QStringLiteral("fr"));
    // The text earlier exports wrote for a missing surname is no surname either.
    ASSERT_TRUE(import("0 @I1@ INDI\n1 NAME Adélaïde//\n1 SEX F\n"
                       "0 @I2@ INDI\n1 NAME Ernest /"
        + sansNomIn("en").toUtf8() + "/\n2 SURN " + sansNomIn("en").toUtf8() + "\n")
                    .ok());
    const SansNom imported = sansNomOf(familyConnection(),
        { QStringLiteral("Victoria"), QStringLiteral("Adélaïde"), QStringLiteral("Ernest") });
    EXPECT_EQ(imported.entries, 1);
    EXPECT_EQ(imported.bearers, QStringList({ sansNomIn("en"), sansNomIn("en"), sansNomIn("en") }))
        << "the entry the file holds is kept as it is stored";
    KLIndividu adelaide(
        scalar(familyConnection(), QStringLiteral("SELECT CodeID FROM Individus WHERE Prenoms LIKE 'Adé%'"))
            .toLongLong(),
        &familyDocument());
    EXPECT_EQ(adelaide.strNom(), sansNomIn("fr"));

    const QStringList lines = exportLines(familyDocument(), QStringLiteral("french"));
    EXPECT_FALSE(klGedcomRecordWithName(lines, QStringLiteral("Adélaïde//")).isEmpty())
        << qPrintable(lines.join(u'\n'));
    EXPECT_FALSE(klGedcomRecordWithName(lines, QStringLiteral("Victoria Adelaide Mary//")).isEmpty());
    EXPECT_FALSE(klGedcomRecordWithName(lines, QStringLiteral("Ernest//")).isEmpty());
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^\\d SURN ?$"))).size(), 4)
        << "an empty surname for each of the four";
    for (const char *other : { "en", "fr" })
        EXPECT_TRUE(lines.filter(sansNomIn(other)).isEmpty()) << qPrintable(lines.join(u'\n'));
}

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

// An attribute with no field of its own becomes an event titled with the
// attribute's name in the language the program runs in; a family file
// imported in one language and exported in the other gives each attribute
// back under its tag, its value on its line.
TEST_F(KLImportGedcomRoundTripTest, AttributesAreTitledInTheUsersLanguageAndGoBackUnderTheirTags)
{
    const QByteArray records = "0 @I1@ INDI\n1 NAME Louis /Marchand/\n1 RELI Catholique\n1 EDUC Lycée\n"
                               "1 DSCR Grand\n1 SSN 123\n0 @I2@ INDI\n1 NAME Anne /Roux/\n"
                               "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 NCHI 4\n";
    const QStringList tags { "RELI", "EDUC", "DSCR", "SSN", "NCHI" };
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        const QString name = QString::fromLatin1(language) + QStringLiteral("-attributes");
        const QString ged = root.filePath(name + QStringLiteral("-records.ged"));
        writeFile(ged, "0 HEAD\n1 CHAR UTF-8\n" + records + "0 TRLR\n");
        MyDocument document;
        ASSERT_TRUE(document.createFamilyFile(url(root.filePath(name + QStringLiteral(".kmw")))));
        QStringList expected;
        {
            KLScopedLanguage scoped(QString::fromLatin1(language));
            for (const QString &tag : tags)
                expected << KLStringCat::localizedStringForKey(
                    QStringLiteral("KLLOC_GEDCOM_ATTRIBUTE_") + tag);
            importInto(document, ged);
        }
        QStringList titles
            = scalar(document.connection(), QStringLiteral("SELECT group_concat(Titre, '|') FROM Evenements"))
                  .split(u'|');
        titles.sort();
        expected.sort();
        EXPECT_EQ(titles, expected);

        KLScopedLanguage other(QString::fromLatin1(QByteArray(language) == "en" ? "fr" : "en"));
        const QStringList lines = exportLines(document, name);
        for (const char *line :
            { "1 RELI Catholique", "1 EDUC Lycée", "1 DSCR Grand", "1 SSN 123", "1 NCHI 4" })
            EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n"
                                                                 << qPrintable(lines.join(u'\n'));
        EXPECT_TRUE(lines.filter(QRegularExpression(QStringLiteral("^\\d (EVEN|TYPE)"))).isEmpty())
            << qPrintable(lines.join(u'\n'));
        document.close();
    }
}

} // namespace
