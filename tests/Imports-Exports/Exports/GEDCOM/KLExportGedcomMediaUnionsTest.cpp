// What the export writes of media (their title, and paths that name no
// folder of this machine's package) and of unions with one partner or none.
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomTestSupport.h"

namespace
{

// The lines of the OBJE structure whose FILE line is given, in the record.
QStringList mediaLines(const QStringList &record, const QString &file)
{
    const qsizetype at = record.indexOf(file);
    if (at < 0)
        return {};
    qsizetype begin = at;
    while (begin > 0 && !record.at(begin).endsWith(QLatin1String(" OBJE")))
        --begin;
    const int level = record.at(begin).section(QLatin1Char(' '), 0, 0).toInt();
    QStringList out { record.at(begin) };
    for (qsizetype k = begin + 1; k < record.size(); ++k) {
        if (record.at(k).section(QLatin1Char(' '), 0, 0).toInt() <= level)
            break;
        out << record.at(k);
    }
    return out;
}

TEST_F(KLExportGedcomFixture, MediaGoOutWithTheirTitleAndNoPathOfThePackage)
{
    // Lucien's photo has a title at the head of its note; Yves's photo is a
    // file of the package itself.
    const QString package = familyDocument().packagePath();
    ASSERT_TRUE(QDir().mkpath(package + QStringLiteral("/Media/#703")));
    writeFile(package + QStringLiteral("/Media/#703/c.jpg"), "third");
    seed(QStringLiteral(
        "UPDATE Notes SET Note = 'TITL: Lucien à vingt ans\nPhoto de famille' WHERE CodeID = 1003;"
        "INSERT INTO Medias (CodeID, FileName, FilePath) VALUES (703, 'c.jpg', '%1');"
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire, MediaPrincipal, Ordre) "
        "VALUES (804, 703, 5, 0, 0);")
             .arg(package + QStringLiteral("/Media/#703/c.jpg")));

    ASSERT_TRUE(run(klAllOn()).ok());
    EXPECT_EQ(mediaLines(record(QStringLiteral("0 @I1@ INDI")), QStringLiteral("2 FILE /photos/one/a.jpg")),
        (QStringList { "1 OBJE", "2 FORM jpg", "2 TITL Lucien à vingt ans", "2 FILE /photos/one/a.jpg",
            "2 DATE 1900", "2 _PRIM Y", "2 NOTE Photo de famille" }));
    EXPECT_EQ(mediaLines(record(QStringLiteral("0 @I5@ INDI")), QStringLiteral("2 FILE Media/#703/c.jpg")),
        (QStringList { "1 OBJE", "2 FORM jpg", "2 FILE Media/#703/c.jpg" }));
    EXPECT_TRUE(lines().filter(package).isEmpty());

    // Copied beside the export: relative to the GEDCOM file, the title kept.
    KLExportKinloomPrefs p = klAllOn();
    p.exporteMediasFolder = true;
    ASSERT_TRUE(run(p).ok());
    EXPECT_EQ(mediaLines(record(QStringLiteral("0 @I1@ INDI")), QStringLiteral("2 FILE family-Media/a.jpg")),
        (QStringList { "1 OBJE", "2 FORM jpg", "2 TITL Lucien à vingt ans", "2 FILE family-Media/a.jpg",
            "2 DATE 1900", "2 _PRIM Y", "2 NOTE Photo de famille" }));
    EXPECT_TRUE(record(QStringLiteral("0 @I5@ INDI")).contains(QStringLiteral("2 FILE family-Media/c.jpg")));

    // A private note keeps its title in with it.
    seed(QStringLiteral("UPDATE Notes SET NotePrivee = 1 WHERE CodeID = 1003;"));
    ASSERT_TRUE(run(klAllOn()).ok());
    EXPECT_TRUE(lines().filter(QStringLiteral("vingt")).isEmpty());
}

// A media path is resolved once a run, for all the records that name it,
// not once a writer: a link into the package made between two runs makes
// the path one of the package's at the next run.
TEST_F(KLExportGedcomFixture, EachRunResolvesTheMediaPathsAgain)
{
    const QString package = familyDocument().packagePath();
    ASSERT_TRUE(QDir().mkpath(package + QStringLiteral("/Media/#700")));
    writeFile(package + QStringLiteral("/Media/#700/a.jpg"), "first");
    const QString link = outDir + QStringLiteral("/photos");
    const QString outside = QStringLiteral("2 FILE ") + link + QStringLiteral("/a.jpg");
    const QString inside = QStringLiteral("2 FILE Media/#700/a.jpg");
    seed(QStringLiteral("UPDATE Medias SET FilePath = '%1' WHERE CodeID = 700;").arg(link + "/a.jpg"));
    KLExportGedcom writer(&familyDocument());
    writer.setGedcomFilePath(outDir + QStringLiteral("/family.ged"));
    writer.setOptions(klAllOn());
    writer.setScope(0, 1);
    writer.setCaracteres(2);

    ASSERT_TRUE(writer.exportGedcom().ok());
    const qsizetype named = lines().filter(outside).size();
    EXPECT_GE(named, 1);
    EXPECT_TRUE(lines().filter(inside).isEmpty());

    ASSERT_TRUE(QFile::link(package + QStringLiteral("/Media/#700"), link));
    ASSERT_TRUE(writer.exportGedcom().ok());
    EXPECT_TRUE(lines().filter(outside).isEmpty());
    EXPECT_EQ(lines().filter(inside).size(), named);
}

TEST_F(KLExportGedcomFixture, UnionsWithOnePartnerOrNoneAreWritten)
{
    // Anne alone, with a note and a marriage and no child; a union of nobody
    // with its marriage only.
    seed(QStringLiteral(
        "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES (107, 0, 4, 0), (108, 0, 0, 0);"
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri) VALUES "
        "(211, 107, 61, '1910', 2418673.5), (212, 108, 61, '1911', 2419038.5);"
        "INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note, NoteRTF, NotePrivee) VALUES "
        "(1006, 107, 2, 'Veuve', '', 0), (1007, 103, 2, 'Seul', '', 0);"));
    ASSERT_TRUE(run(klAllOn()).ok());
    const struct {
        const char *head;
        QStringList lines;
    } cases[] = {
        { "0 @F103@ FAM", { "0 @F103@ FAM", "1 HUSB @I7@", "1 NOTE Seul", "1 MARR", "2 DATE 1899" } },
        { "0 @F107@ FAM", { "0 @F107@ FAM", "1 WIFE @I4@", "1 NOTE Veuve", "1 MARR", "2 DATE 1910" } },
        { "0 @F108@ FAM", { "0 @F108@ FAM", "1 MARR", "2 DATE 1911" } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(record(QString::fromLatin1(c.head)), c.lines) << c.head;
    EXPECT_TRUE(record(QStringLiteral("0 @I7@ INDI")).contains(QStringLiteral("1 FAMS @F103@")));
    EXPECT_TRUE(record(QStringLiteral("0 @I4@ INDI")).contains(QStringLiteral("1 FAMS @F107@")));
}

} // namespace
