/*
 * Seeds one small family file and checks which media a search returns, in what order, with which
 * row keys and with which error code. A table of filter lists covers the sets. A hand-written
 * query serves as a second opinion for the widest filter, which gathers what one person reaches
 * through events, unions, places and sources. The last test reuses one requester for several sorts
 * and frees it afterwards, because rows and identifiers are read from the same columns.
 */
#include "Database/Requetes/Requester/KLREquesterMedia.h"

#include "KLSearchFixture.h"

namespace
{

// Media linked to person 1, to its birth 201, its union 301 and the union's
// marriage 209, to the places of both events, to the sources cited on them,
// to person 2, a surname and a first name; one media unused.
class KLREquesterMediaTest : public KLSearchFixture
{
protected:
    // The links decide the expected sets, so a changed row here moves several cases at once. Media
    // 701 hangs on both person 1 and birth 201, to show that two links give one result. Media 708
    // hangs on person 2 and on source 602, which is cited on the marriage of person 1.
    QString records() const override
    {
        // Undated media store 0 as sort value beside an empty date text. Media 707 is the one with
        // neither a link nor a DateUtilisation, which makes it the single unused media.
        return QStringLiteral(
            "INSERT INTO Noms (CodeID, Nom) VALUES (101, 'Martin');"
            "INSERT INTO Prenoms (CodeID, Prenom) VALUES (801, 'Jean');"
            "INSERT INTO Individus (CodeID, CodeNom) VALUES (1, 101), (2, 101), (3, 101);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (301, 1, 2);"
            "INSERT INTO Lieux (CodeID, Ville) VALUES (501, 'Paris'), (502, 'Lyon');"
            "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, CodeLieu) VALUES (201, 1, 4, 501), "
            "(209, 301, 59, 502);"
            "INSERT INTO Sources (CodeID) VALUES (601), (602);"
            "INSERT INTO LiensSources (CodeID, XrefSource, XrefProprietaire) VALUES (651, 601, 201), "
            "(652, 602, 209);"
            "INSERT INTO Medias (CodeID, FileName, FileNameUCD, DateGed, DateTri, Private, DateUtilisation) "
            "VALUES "
            "(701, 'photo.JPG', 'PHOTO.JPG', '1 JAN 1900', %1, 0, '2024-01-01 10:00:00 +0100'), "
            "(702, 'song.mp3', 'SONG.MP3', '1 JAN 1950', %2, 0, '2024-01-01 10:00:00 +0100'), "
            "(703, 'movie.mov', 'MOVIE.MOV', '1 JAN 1920', %3, 0, '2024-01-01 10:00:00 +0100'), "
            "(704, 'clip.mp4', 'CLIP.MP4', '', 0, 0, '2024-01-01 10:00:00 +0100'), "
            "(705, 'scan.PDF', 'SCAN.PDF', '', 0, 0, '2024-01-01 10:00:00 +0100'), "
            "(706, 'notes.txt', 'NOTES.TXT', '', 0, 1, '2024-01-01 10:00:00 +0100'), "
            "(707, 'photo_1.png', 'PHOTO_1.PNG', '', 0, 0, ''), "
            "(708, 'film.avi', 'FILM.AVI', '', 0, 0, '2024-01-01 10:00:00 +0100'), "
            "(709, 'x.jpg', 'X.JPG', '', 0, 0, '2024-01-01 10:00:00 +0100'), "
            "(710, 'map.gif', 'MAP.GIF', '', 0, 0, '2024-01-01 10:00:00 +0100'), "
            "(711, 'deed.bmp', 'DEED.BMP', '', 0, 0, '2024-01-01 10:00:00 +0100');"
            "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES "
            "(721, 701, 1), (722, 701, 201), (723, 702, 201), (724, 703, 301), (725, 704, 209), (726, 705, "
            "501), "
            "(727, 706, 601), (728, 708, 2), (729, 708, 602), (730, 709, 101), (731, 709, 801), (732, 710, "
            "502), "
            "(733, 711, 602);")
            .arg(real(sortValue(QStringLiteral("1 JAN 1900"))), real(sortValue(QStringLiteral("1 JAN 1950"))),
                real(sortValue(QStringLiteral("1 JAN 1920"))));
    }
};

// A filter reads as its number, a comparison and a value. The link filters from 300 to 306 act
// only with comparison 2; with 0 the same filter leaves the set whole.
TEST_F(KLREquesterMediaTest, FiltersGiveTheirSets)
{
    // The whole table, expected wherever a filter is accepted but restricts nothing.
    const QList<qint64> all { 701, 702, 703, 704, 705, 706, 707, 708, 709, 710, 711 };
    // Kinds of file may overlap: movie.mov and clip.mp4 count as videos under kind 2 and again
    // under kind 3, while film.avi is a video only. A PDF counts as an image. File names are
    // matched on their folded form, so "phôto" finds PHOTO.JPG and PHOTO_1.PNG, and "O_O" finds
    // both through the letters OTO.
    const KLSearchCase cases[] = {
        { "no filter", {}, true, all },
        { "linked to a person", { { 300, 2, 0 } }, true, { 701, 708 } },
        { "linked to a person, twice", { { 300, 2, 0 }, { 300, 2, 0 } }, true, { 701, 708 } },
        { "linked to a person and to a source", { { 300, 2, 0 }, { 301, 2, 0 } }, true, { 708 } },
        { "linked to a union", { { 302, 2, 0 } }, true, { 703 } },
        { "linked to a place", { { 303, 2, 0 } }, true, { 705, 710 } },
        { "linked to an event", { { 304, 2, 0 } }, true, { 701, 702, 704 } },
        { "linked to a surname", { { 305, 2, 0 } }, true, { 709 } },
        { "linked to a first name", { { 306, 2, 0 } }, true, { 709 } },
        { "a link filter with another comparison adds nothing", { { 300, 0, 0 } }, true, all },
        { "linked to person 2", { { 307, 2, 2 } }, true, { 708 } },
        { "linked and unused: nothing", { { 300, 2, 0 }, { 309, 2, 0 } }, true, {} },
        { "unused", { { 309, 2, 0 } }, true, { 707 } },
        { "images, whatever the case of the extension", { { 308, 2, 0 } }, true,
            { 701, 705, 707, 709, 710, 711 } },
        { "sounds", { { 308, 2, 1 } }, true, { 702 } },
        { "videos", { { 308, 2, 2 } }, true, { 703, 704, 708 } },
        { "other files list mov and mp4", { { 308, 2, 3 } }, true, { 703, 704, 706 } },
        { "all kinds, then used", { { 308, 2, 4 }, { 311, 2, 0 } }, true,
            { 701, 702, 703, 704, 705, 706, 708, 709, 710, 711 } },
        { "private", { { 308, 2, 5 } }, true, { 706 } },
        { "an unknown kind adds nothing", { { 308, 2, 9 } }, true, all },
        { "file name begins, folded by the search", { { 310, 4, QStringLiteral("phôto") } }, true,
            { 701, 707 } },
        { "underscore stays a wildcard", { { 310, 5, QStringLiteral("O_O") } }, true, { 701, 707 } },
        { "file name equal", { { 310, 2, QStringLiteral("song.mp3") } }, true, { 702 } },
        { "an apostrophe stays inside the literal", { { 310, 5, QStringLiteral("x' OR 'a'='a") } }, true,
            {} },
        { "images or sounds, OR mode", { { 308, 2, 1 }, { 310, 4, QStringLiteral("map") } }, false,
            { 702, 710 } },
        { "person 1's media, each once", { { 312, 2, 1 } }, true,
            { 701, 702, 703, 704, 705, 706, 708, 710, 711 } },
        { "a person without links", { { 312, 2, 3 } }, true, {} },
    };
    // The expected identifiers are sorted first, so this table tests membership and not order.
    for (const KLSearchCase &c : cases)
        EXPECT_EQ(idSet<KLREquesterMedia>(c.filtres, c.andMode), sorted(c.ids)) << c.what;
}

// Person 1 reaches 708 through source 602 and not through the spouse. Media 709 stays out, since
// links to a surname or a first name do not count as the person's own.
TEST_F(KLREquesterMediaTest, PersonMediaEqualHandWrittenSql)
{
    // DISTINCT is needed because 701 matches twice, by the person and by the birth.
    const QString sql = QStringLiteral(
        "SELECT DISTINCT m.CodeID FROM Medias m JOIN LiensMedias l ON l.XrefMedia = m.CodeID WHERE "
        "l.XrefProprietaire = 1 "
        "OR l.XrefProprietaire IN (SELECT CodeID FROM Evenements WHERE CodeProprietaire = 1 "
        "  OR CodeProprietaire IN (SELECT CodeID FROM Unions WHERE Epoux = 1 OR Epouse = 1)) "
        "OR l.XrefProprietaire IN (SELECT CodeID FROM Unions WHERE Epoux = 1 OR Epouse = 1) "
        "OR l.XrefProprietaire IN (SELECT CodeLieu FROM Evenements WHERE CodeProprietaire = 1 "
        "  OR CodeProprietaire IN (SELECT CodeID FROM Unions WHERE Epoux = 1 OR Epouse = 1)) "
        "OR l.XrefProprietaire IN (SELECT XrefSource FROM LiensSources WHERE XrefProprietaire IN (SELECT "
        "CodeID "
        "  FROM Evenements WHERE CodeProprietaire = 1 OR CodeProprietaire IN (SELECT CodeID FROM Unions "
        "WHERE "
        "  Epoux = 1 OR Epouse = 1))) ORDER BY m.CodeID");
    // Sorting on key 200 matches the ORDER BY on CodeID, so the two lists can be compared element
    // by element.
    auto found = searchWith<KLREquesterMedia>({ { 312, 2, 1 } }, true, { { 200, true } }, { { 201, false } });
    ASSERT_TRUE(found.ok()) << qPrintable(found.error().detail);
    EXPECT_EQ(found.value(), expected(sql));
}

TEST_F(KLREquesterMediaTest, RowsAndSorts)
{
    KLREquesterMedia requester(&familyDocument(), true);
    // Column 201 brings the file name that rows cannot do without. Columns 202 and 206 add no key
    // of their own to the rows.
    requester.addColonnes({ { 201, false }, { 202, false }, { 203, true }, { 206, false } });
    // The second sort key settles ties among the undated media: 704 has the lowest identifier of
    // them and comes fourth.
    auto rows = requester.resultRows({ { 203, false }, { 200, true } });
    ASSERT_TRUE(rows.ok()) << qPrintable(rows.error().detail);
    ASSERT_EQ(rows.value().size(), 11);
    // The dated media from the latest, then the undated ones.
    QStringList names;
    for (const QVariantMap &row : rows.value())
        names << row.value(QStringLiteral("FileName")).toString();
    EXPECT_EQ(names.mid(0, 4), (QStringList { "song.mp3", "movie.mov", "photo.JPG", "clip.mp4" }));
    // A QVariantMap lists its keys alphabetically, so this checks the exact set of keys and not
    // the order of the columns.
    EXPECT_EQ(rows.value().first().keys(), (QStringList { "CodeID", "FileName", "hasDate" }));
    // Turning the direction reverses the dated media only: 1900, 1920, 1950, then 704 again, since
    // the undated stay at the end.
    auto ascending = requester.resultIDs({ { 203, true }, { 200, true } });
    ASSERT_TRUE(ascending.ok());
    EXPECT_EQ(ascending.value().mid(0, 4), (QList<qint64> { 701, 703, 702, 704 }));
    // Descending on 206 puts the private media 706 ahead of the others, which then follow by
    // folded file name.
    auto byName = requester.resultIDs({ { 206, false }, { 201, true } });
    ASSERT_TRUE(byName.ok());
    EXPECT_EQ(byName.value(),
        expected(QStringLiteral("SELECT CodeID FROM Medias ORDER BY Private DESC, FileNameUCD")));
    requester.free();

    // Rows need the file name column; without it the search fails and says so.
    KLREquesterMedia withoutName(&familyDocument(), true);
    withoutName.addColonne({ 202, false });
    // Only rows depend on the file name; the identifiers of the same requester still come, all
    // eleven.
    EXPECT_EQ(withoutName.resultRows().code(), KLErrorCode::SearchFailed);
    EXPECT_EQ(withoutName.resultIDs().value().size(), 11);
    withoutName.free();

    // A filter, a sort and a column with numbers outside the media search are each refused with
    // the same code, distinct from the failure of an accepted search.
    EXPECT_EQ(searchWith<KLREquesterMedia>({ { 313, 2, 0 } }, true).code(), KLErrorCode::SearchNotAccepted);
    EXPECT_EQ(
        searchWith<KLREquesterMedia>({}, true, { { 208, true } }).code(), KLErrorCode::SearchNotAccepted);
    EXPECT_EQ(searchWith<KLREquesterMedia>({}, true, {}, { { 199, false } }).code(),
        KLErrorCode::SearchNotAccepted);
}

} // namespace
