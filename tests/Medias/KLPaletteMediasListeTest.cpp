// What the media palette lists under each criterion and sort, its items,
// its count label, and the media that chosen or dropped files give.
#include "Medias/KLPaletteMediasListe.h"

#include "Database/Objets DB/KLMediaFiles.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLMediaRecords.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace
{

using namespace KLPaletteMediasListe;

// Checks what load lists for a criterion, a search text and a sort, what labelNombre writes and
// which media createMedia returns. SetUp makes a family document before each test; the tests then
// write their rows with seed and, where a media must have its file, put one in place with
// packageFile. The listing tests go through codes, which runs load and keeps the media codes in
// list order. Because rows and files are written separately, a media can be in the database with
// nothing in its package folder.
class KLPaletteMediasListeTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        // The document is made after the base set-up. If this assertion fails, GoogleTest skips
        // the test body, so no test works on a document that was not made.
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    MyDocument &doc() { return familyDocument(); }
    // The defaults ask for no search text, a match anywhere in the name, the name sort and no
    // centre person. A failed load returns an empty list but has already recorded a failure, so a
    // test that expects an empty list cannot pass by accident.
    QList<qint64> codes(
        int critere, const QString &texte = {}, bool beginsWith = false, int tri = ParNom, qint64 centre = 0)
    {
        const KLResult<Liste> liste = load(&doc(), { texte, beginsWith, critere, tri, centre });
        EXPECT_TRUE(liste.ok());
        if (!liste.ok())
            return {};
        // The two lists run in parallel: an item and its code share the same index.
        EXPECT_EQ(liste.value().codes.size(), liste.value().items.size());
        return liste.value().codes;
    }
    // Puts a file in the media's package folder.
    void packageFile(qint64 codeID, const QString &name)
    {
        const QString folder = KLMediaFiles::folderPath(doc().packagePath(), codeID);
        // mkpath also succeeds when the folder exists, so several files can go to one media. A
        // failed assertion leaves this helper only; the calling test goes on.
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(folder + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte is enough because the tests look at the file's presence and path, not its
        // content. The QFile closes and flushes when the helper returns, before load runs.
        file.write("x");
    }
};

TEST_F(KLPaletteMediasListeTest, EachCriterionListsItsMedia)
{
    // The link of 703 goes through event 201, which belongs to person 1, so it reaches her by her
    // event and not directly. The raw name "Écluse.jpg" would sort after "pont.jpg" by bytes; its
    // search form ECLUSE.JPG puts it between BAPTEME and PONT.
    seed(QStringLiteral(
        "INSERT INTO Individus (CodeID, Prenoms, Sexe) VALUES (1, 'Anne', 110), (2, 'Paul', 109);"
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType) VALUES (201, 1, 1);"
        "INSERT INTO Medias (CodeID, FileName, FileNameUCD, DateGed, DateTri, Private, DateUtilisation) "
        "VALUES "
        "(701, 'Écluse.jpg', 'ECLUSE.JPG', '', 0, 0, ''),"
        "(702, 'acte.pdf', 'ACTE.PDF', '', 0, 1, '2024-03-01 10:00:00 +0000'),"
        "(703, 'baptême.png', 'BAPTEME.PNG', '', 0, 0, '2024-02-01 10:00:00 +0000'),"
        "(704, 'pont.jpg', 'PONT.JPG', '', 0, 0, '');"
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES "
        "(801, 702, 1), (802, 703, 201), (803, 704, 2);"));
    // Just 701 and 704 get a file, which leaves 702 and 703 as the expected result of Manquants.
    packageFile(701, QStringLiteral("Écluse.jpg"));
    packageFile(704, QStringLiteral("pont.jpg"));

    struct Case {
        const char *what;
        int critere;
        qint64 centre;
        QList<qint64> expected;
    };
    // The two media with an empty DateUtilisation, 701 and 704, must stay out of Derniers instead
    // of sorting last.
    const Case cases[] = {
        { "all, by file name's search form", Tous, 0, { 702, 703, 701, 704 } },
        { "last used, most recent first", Derniers, 0, { 702, 703 } },
        { "linked to nothing", NonUtilises, 0, { 701 } },
        { "private", Prives, 0, { 702 } },
        { "the centre person's and her events'", DeLaPersonne, 1, { 702, 703 } },
        { "another person's", DeLaPersonne, 2, { 704 } },
        { "without centre person", DeLaPersonne, 0, {} },
        { "file absent from the package", Manquants, 0, { 702, 703 } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(codes(c.critere, {}, false, ParNom, c.centre), c.expected) << c.what;

    // The items: the package file, its caption without a "jpg" extension.
    const KLResult<Liste> liste = load(&doc(), {});
    ASSERT_TRUE(liste.ok());
    // A default query lists by name, so 702 is at index 0 and 701 at index 2.
    const KLImageObjectItem &ecluse = liste.value().items.at(2);
    EXPECT_EQ(ecluse.codeIDMedia(), 701);
    EXPECT_EQ(
        ecluse.path(), KLMediaFiles::folderPath(doc().packagePath(), 701) + QStringLiteral("/Écluse.jpg"));
    EXPECT_EQ(ecluse.title(), QStringLiteral("Écluse"));
    // The pdf extension stays in the caption, and 702 has a caption although no file was put in
    // its package folder.
    EXPECT_EQ(liste.value().items.at(0).title(), QStringLiteral("acte.pdf"));
}

TEST_F(KLPaletteMediasListeTest, TheSearchTextMatchesWithoutCaseOrAccentsInBothModes)
{
    seed(QStringLiteral("INSERT INTO Medias (CodeID, FileName, FileNameUCD) VALUES "
                        "(701, 'Écluse.jpg', 'ECLUSE.JPG'), (702, 'acte.pdf', 'ACTE.PDF'),"
                        "(703, 'la mer.png', 'LA MER.PNG');"));
    // The text folds to E, which ACTE.PDF, ECLUSE.JPG and LA MER.PNG contain; as a beginning it
    // fits ECLUSE.JPG alone.
    EXPECT_EQ(codes(Tous, QStringLiteral("é")), (QList<qint64> { 702, 701, 703 }));
    EXPECT_EQ(codes(Tous, QStringLiteral("é"), true), QList<qint64> { 701 });
    EXPECT_EQ(codes(Tous, QStringLiteral("CTE")), QList<qint64> { 702 });
    EXPECT_EQ(codes(Tous, QStringLiteral("CTE"), true), QList<qint64> {});
    // Spaces are a text too.
    EXPECT_EQ(codes(Tous, QStringLiteral(" ")), QList<qint64> { 703 });
}

TEST_F(KLPaletteMediasListeTest, TenLastUsedAtMostAndTheDateSortPutsUndatedLast)
{
    QString values;
    // For i = 7 this adds ",(707, 'm07.jpg', 'M07.JPG', '2024-01-07 10:00:00 +0000')". The
    // two-digit padding keeps the names in number order and the days valid.
    for (int i = 1; i <= 15; ++i)
        values += QStringLiteral("%1(%2, 'm%3.jpg', 'M%3.JPG', '2024-01-%4 10:00:00 +0000')")
                      .arg(i == 1 ? QString() : QStringLiteral(","))
                      .arg(700 + i)
                      .arg(i, 2, 10, QLatin1Char('0'))
                      .arg(i, 2, 10, QLatin1Char('0'));
    seed(QStringLiteral("INSERT INTO Medias (CodeID, FileName, FileNameUCD, DateUtilisation) VALUES ")
        + values);
    QList<qint64> expected;
    // Runs from 715 down to 706: ten codes, the latest use first.
    for (int i = 15; i > 5; --i)
        expected << 700 + i;
    EXPECT_EQ(codes(Derniers), expected);
    EXPECT_EQ(codes(Derniers, {}, false, ParDate), expected);

    // 714 gets the smaller DateTri, so it must come before 715; the thirteen undated media follow,
    // starting with 701.
    seed(QStringLiteral("UPDATE Medias SET DateGed = '1 JAN 1900', DateTri = 2415021 WHERE CodeID = 715;"
                        "UPDATE Medias SET DateGed = '1 JAN 1800', DateTri = 2378497 WHERE CodeID = 714;"));
    const QList<qint64> byDate = codes(Tous, {}, false, ParDate);
    ASSERT_EQ(byDate.size(), 15);
    EXPECT_EQ(byDate.mid(0, 3), (QList<qint64> { 714, 715, 701 }));
}

TEST_F(KLPaletteMediasListeTest, TheLabelTakesItsWordFromTheFilesTotal)
{
    const QString singular = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MEDIA"));
    const QString plural = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MEDIA_PL"));
    // A total of 0 or 1 takes the singular. The count listed plays no part: 0/2 is plural because
    // of the 2.
    EXPECT_EQ(labelNombre(0, 0), QStringLiteral("0/0 ") + singular);
    EXPECT_EQ(labelNombre(1, 1), QStringLiteral("1/1 ") + singular);
    EXPECT_EQ(labelNombre(0, 2), QStringLiteral("0/2 ") + plural);
    EXPECT_EQ(labelNombre(10, 15), QStringLiteral("10/15 ") + plural);
}

TEST_F(KLPaletteMediasListeTest, FilesGiveOneMediaEachAndPackageFilesTheirOwn)
{
    const QString outside = klPicture(root.filePath(QStringLiteral("vue.png")));
    // The result says whether the call worked, the optional inside whether a media came of it.
    // Both must be checked before the media is read.
    const KLResult<std::optional<KLMedia>> made = createMedia(&doc(), outside);
    ASSERT_TRUE(made.ok());
    ASSERT_TRUE(made.value().has_value());
    const qint64 id = made.value()->codeID();
    // Making a media links it to no owner.
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM LiensMedias")), QStringLiteral("0"));

    // The same file again, and the media's package copy: no second media.
    for (const QString &path : { outside, made.value()->filePathInPackage() }) {
        const KLResult<std::optional<KLMedia>> again = createMedia(&doc(), path);
        ASSERT_TRUE(again.ok() && again.value().has_value()) << qPrintable(path);
        EXPECT_EQ(again.value()->codeID(), id) << qPrintable(path);
    }
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM Medias")), QStringLiteral("1"));

    // A folder and an empty path make nothing.
    for (const QString &path : { root.path(), QString() }) {
        // A path that gives no media is not an error: the result is ok and the optional is empty.
        const KLResult<std::optional<KLMedia>> none = createMedia(&doc(), path);
        ASSERT_TRUE(none.ok());
        EXPECT_FALSE(none.value().has_value());
    }
    EXPECT_FALSE(load(nullptr, {}).ok());
}

} // namespace
