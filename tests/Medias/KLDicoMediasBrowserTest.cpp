// The media dictionary's search: its filters, its sorts (an ascending name
// indicator lists Z to A; dated media first both ways), the missing files,
// the count text and the progress of the grid.
#include "Medias/KLDicoMediasBrowser.h"

#include "KLDicoMediasFixture.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QFile>

namespace
{

using Ids = QList<qint64>;
using KLDicoMediasBrowser::Criteria;

// The fixture seeds the same four media before each test, so expected lists can name them
// directly. A test may change that data, as the missing copy test does, without touching the next
// one.
class KLDicoMediasBrowserTest : public KLDicoMediasFixture
{
protected:
    // Keeps the rows in the order the search gave them, so one helper checks filters and sorts
    // alike. A media returned twice would appear twice here and fail the comparison.
    Ids ids(const Criteria &criteria)
    {
        KLResult<QList<KLDicoMediasBrowser::Row>> rows = KLDicoMediasBrowser::search(&doc(), criteria);
        EXPECT_TRUE(rows.ok());
        Ids found;
        for (const KLDicoMediasBrowser::Row &row : rows.value())
            found << row.codeID;
        return found;
    }
    // Sets the sort alone and leaves the filters and the text at their defaults, so a caller adds
    // just what it wants to test.
    static Criteria sorted(const char *key, bool ascending)
    {
        Criteria c;
        c.sortKey = QLatin1String(key);
        c.ascending = ascending;
        return c;
    }
};

TEST_F(KLDicoMediasBrowserTest, FiltersListTheirMediaByName)
{
    struct Case {
        const char *what;
        Criteria criteria;
        Ids expected;
    };
    // By name A to Z: the descending indicator.
    const auto with = [](int type, int extension, const char *text = "", bool begins = false) {
        Criteria c = sorted("FileName", false);
        c.filtreType = type;
        c.filtreExtension = extension;
        c.text = QString::fromUtf8(text);
        c.beginsWith = begins;
        return c;
    };
    // The expected lists come from the links the fixture seeds. Alpha is linked twice to Jean yet
    // must be listed once under "used by a person". Delta also has links to -3 and 9999, which
    // must not bring it into another owner's list. "TÂ" has to match BETA and DELTA, whatever the
    // case or the accent.
    const Case cases[] = {
        { "everything", with(0, 0), { Alpha, Beta, Cedre, Delta } },
        { "used by a person", with(1, 0), { Alpha } },
        { "used by a union", with(2, 0), { Beta } },
        { "used by a source", with(3, 0), {} },
        { "used by an event", with(4, 0), { Alpha } },
        { "used by a surname", with(5, 0), { Delta } },
        { "used by a first name", with(6, 0), {} },
        { "used by a place", with(7, 0), { Alpha } },
        { "the separator is no choice", with(8, 0), { Alpha, Beta, Cedre, Delta } },
        { "used by nothing", with(9, 0), { Cedre } },
        { "images (a pdf among them)", with(0, 1), { Alpha, Cedre } },
        { "sounds", with(0, 2), { Beta } },
        { "videos", with(0, 3), {} },
        { "other files", with(0, 4), { Delta } },
        { "files not found", with(0, 6), { Cedre } },
        { "private media", with(0, 8), { Beta } },
        { "contains, case and accents folded", with(0, 0, "TÂ"), { Beta, Delta } },
        { "begins with", with(0, 0, "de", true), { Delta } },
        { "two filters at once", with(9, 6), { Cedre } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ids(c.criteria), c.expected) << c.what;
}

TEST_F(KLDicoMediasBrowserTest, SortsFollowTheirIndicatorAndDatedMediaComeFirst)
{
    struct Case {
        const char *key;
        bool ascending;
        Ids expected;
    };
    // The indicator does not mean the same for both keys: true gives names from Z to A, but dates
    // from the oldest, 1850, 1900, 1950. Beta has no date and stays last either way. Under
    // "Prive", Beta comes first as the one private media and the others follow by name.
    const Case cases[] = {
        { "FileName", true, { Delta, Cedre, Beta, Alpha } },
        { "FileName", false, { Alpha, Beta, Cedre, Delta } },
        { "DateGed", true, { Cedre, Alpha, Delta, Beta } },
        { "DateGed", false, { Delta, Alpha, Cedre, Beta } },
        { "Prive", false, { Beta, Alpha, Cedre, Delta } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ids(sorted(c.key, c.ascending)), c.expected) << c.key << ' ' << c.ascending;
    // The sort key also gives its position in the pop-up; -1 is the answer for "Note", which has
    // no position there.
    EXPECT_EQ(KLDicoMediasBrowser::sortFor(QStringLiteral("FileName"), true).popUpItem, 0);
    EXPECT_EQ(KLDicoMediasBrowser::sortFor(QStringLiteral("DateGed"), true).popUpItem, 1);
    EXPECT_EQ(KLDicoMediasBrowser::sortFor(QStringLiteral("Note"), true).popUpItem, -1);
}

TEST_F(KLDicoMediasBrowserTest, AMissingCopyIsListedEvenWhenTheOriginalExists)
{
    Criteria missing = sorted("FileName", false);
    missing.filtreExtension = KLDicoMediasBrowser::kFiltreFichiersManquants;
    // Stops the test if the copy cannot be removed, since Alpha would then be rightly absent from
    // the list.
    ASSERT_TRUE(
        QFile::remove(KLMediaFiles::folderPath(doc().packagePath(), Alpha) + QStringLiteral("/alpha.jpg")));
    const QString original = root.filePath(QStringLiteral("alpha.jpg"));
    writeFile(original, "picture");
    // Points Alpha, whose CodeID is 10, at a file that really exists outside the package. The
    // search must still judge by the package copy.
    seed(QStringLiteral("UPDATE Medias SET FilePath = '%1' WHERE CodeID = 10;").arg(original));
    EXPECT_EQ(ids(missing), (Ids { Alpha, Cedre }));
}

TEST_F(KLDicoMediasBrowserTest, TheCountWordFollowsTheFilesTotal)
{
    EXPECT_EQ(KLDicoMediasBrowser::countText(0, 0), QStringLiteral("0/0 ") + loc("KLLOC_MEDIA"));
    EXPECT_EQ(KLDicoMediasBrowser::countText(0, 1), QStringLiteral("0/1 ") + loc("KLLOC_MEDIA"));
    // The second number picks the word: 0/1 stays singular, while 1/2 is plural although its first
    // number is 1.
    EXPECT_EQ(KLDicoMediasBrowser::countText(1, 2), QStringLiteral("1/2 ") + loc("KLLOC_MEDIA_PL"));
}

TEST_F(KLDicoMediasBrowserTest, TheGridAnnouncesItsProgressEveryFiveHundredItems)
{
    QList<KLDicoMediasBrowser::Row> rows;
    // One more than two full steps of 500, so the end of the list does not fall on a step.
    for (qint64 id = 1; id <= 1001; ++id)
        rows.append({ id, QStringLiteral("p%1.jpg").arg(id) });
    int progress = 0;
    int ends = 0;
    QVariantMap last;
    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    // Only the address matters: it identifies this run, and the observers are registered for that
    // same sender.
    const int sender = 0;
    const auto a = center.addObserver(KLProgress, &sender, [&](const KLNotification &n) {
        ++progress;
        last = n.userInfo;
    });
    const auto b = center.addObserver(KLEndProgress, &sender, [&](const KLNotification &) { ++ends; });
    const QList<KLImageObjectItem> items = KLDicoMediasBrowser::gridItems(
        &doc(), rows, &sender, { { QStringLiteral("title"), QStringLiteral("t") } });
    // The default centre outlives this test and the observers hold references to its local
    // variables, so they must be removed before the function returns.
    center.removeObserver(a);
    center.removeObserver(b);
    EXPECT_EQ(progress, 3);
    EXPECT_EQ(ends, 1);
    // The last notice carries the full total, not the last multiple of 500, along with the
    // caller's own "title" entry.
    EXPECT_EQ(last.value(QStringLiteral("number")).toLongLong(), 1001);
    EXPECT_EQ(last.value(QStringLiteral("title")).toString(), QStringLiteral("t"));
    ASSERT_EQ(items.size(), 1001);
    // Identifiers start at 1, so index 4 holds media 5. Its title is the file name without the
    // extension, and its path is built from the row although the test creates no such file.
    EXPECT_EQ(items.at(4).codeIDMedia(), 5);
    EXPECT_EQ(items.at(4).title(), QStringLiteral("p5"));
    EXPECT_EQ(
        items.at(4).path(), KLMediaFiles::folderPath(doc().packagePath(), 5) + QStringLiteral("/p5.jpg"));
}

} // namespace
