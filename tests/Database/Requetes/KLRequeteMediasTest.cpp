// Media records, thumbnails and links through the data access: lookups by
// exact path, an owner's lists and order, the main image, temporary owners,
// merging media, and files attached to an owner.
#include "Database/Requetes/KLRequeteMedias.h"

#include "Database/Moteur SQL/KLFileCopy.h"
#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

namespace
{

// Gives each test a new family document and a folder for real files outside the package. The
// helpers save through the record classes and the data access, while seed() writes SQL directly
// where a test needs a state those calls would not produce.
class KLRequeteMediasTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // A fatal failure here keeps the test body from running without a document.
        ASSERT_TRUE(createFamilyDocument());
        files = root.filePath(QStringLiteral("files"));
        ASSERT_TRUE(QDir().mkpath(files));
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    // Creates a file that really exists on disk. Tests that only need a path give media() an
    // invented one such as "/u.jpg", which the save accepts.
    QString file(const QString &name, const QByteArray &bytes = "bytes")
    {
        const QString path = files + QLatin1Char('/') + name;
        writeFile(path, bytes);
        return path;
    }
    // A media row of the path, with its file name and date.
    qint64 media(const QString &path, const QString &fileName = QStringLiteral("a.txt"), double dateTri = 0)
    {
        // Saved with false, the new row leaves nothing to undo: in the last test of this file it
        // is the one media that remains after everything has been undone.
        KLMedia m(&doc());
        m.setOriginalFilePath(path);
        m.setFileName(fileName);
        m.setDateTri(dateTri);
        EXPECT_TRUE(klShown(KLRequeteMedias(&doc()).saveMedia(m, false)));
        return m.codeID();
    }
    // Returns the identifier of the link, not of the media. The calls that save orders or delete a
    // link take this one.
    qint64 link(qint64 owner, qint64 mediaID)
    {
        KLLienMedia l(&doc());
        l.setXrefProprietaire(owner);
        l.setXrefMedia(mediaID);
        EXPECT_TRUE(klShown(l.saveLienMedia()));
        return l.codeID();
    }
    // Lists the orders by link identifier, that is by creation and not by display. "1,2,0,3" means
    // that the third link made is shown first and the fourth last.
    QString ordres(qint64 owner)
    {
        return value(
            QStringLiteral("SELECT group_concat(Ordre, ',') FROM (SELECT Ordre FROM LiensMedias WHERE "
                           "XrefProprietaire = %1 ORDER BY CodeID)")
                .arg(owner));
    }

    QString files;
};

TEST_F(KLRequeteMediasTest, MediaAreFoundByTheirExactPathOnly)
{
    KLRequeteMedias r(&doc());
    // The neighbouring paths would be mixed up by a pattern search: "_" in IMG_1.jpg would match
    // IMGx1.jpg, and the .bak path begins with the whole of the first one.
    const qint64 img = media(QStringLiteral("/photos/IMG_1.jpg"));
    const qint64 bak = media(QStringLiteral("/photos/IMG_1.jpg.bak"));
    const qint64 other = media(QStringLiteral("/photos/IMGx1.jpg"));
    const qint64 accent = media(QStringLiteral("/photos/Élise.jpg"));
    const struct {
        const char *path;
        qint64 id;
    } cases[] = {
        { "/photos/IMG_1.jpg", img },
        { "/photos/IMG_1.jpg.bak", bak },
        { "/photos/IMGx1.jpg", other },
        { "/photos/IMG_%.jpg", 0 },
        { "/photos/img_1.jpg", 0 },
        { "/photos/IMG_1", 0 },
        { "/photos/", 0 },
        { "", 0 },
        { "/photos/Élise.jpg", accent },
    };
    // The two lookups have to agree, 0 being the answer for a path without a media.
    for (const auto &c : cases) {
        EXPECT_EQ(r.codeIDMediaWithFilePath(QString::fromUtf8(c.path)), c.id) << c.path;
        EXPECT_EQ(r.mediaPathExist(QString::fromUtf8(c.path)), c.id != 0) << c.path;
    }
    // A path with a character MacRoman lacks is stored as it is.
    const qint64 cyrillic = media(QStringLiteral("/photos/Пётр.jpg"));
    EXPECT_EQ(value(QStringLiteral("SELECT FilePath FROM Medias WHERE CodeID = %1").arg(cyrillic)),
        QStringLiteral("/photos/Пётр.jpg"));
    // A record of an older file, stored in the form reduced to MacRoman, is
    // found only when it can be nothing else: no file of its own at the
    // reduced path, and no second record of that form.
    const qint64 older = media(QStringLiteral("/old/????.jpg"));
    const qint64 realFile = media(file(QStringLiteral("????.jpg")));
    // Two records share the reduced path, so "/twice/Ян.jpg" could be either and is not resolved.
    media(QStringLiteral("/twice/??.jpg"));
    media(QStringLiteral("/twice/??.jpg"));
    const struct {
        QString path;
        qint64 id;
    } reduced[] = {
        { QStringLiteral("/photos/Пётр.jpg"), cyrillic },
        { QStringLiteral("/old/Анна.jpg"), older },
        { files + QStringLiteral("/Анна.jpg"), 0 },
        { files + QStringLiteral("/????.jpg"), realFile },
        { QStringLiteral("/twice/Ян.jpg"), 0 },
    };
    for (const auto &c : reduced) {
        EXPECT_EQ(r.codeIDMediaWithFilePathUTF8Encoding(c.path), c.id) << qPrintable(c.path);
        EXPECT_EQ(r.mediaPathExist(c.path), c.id != 0) << qPrintable(c.path);
    }

    // Find or create.
    KLMedia found(&doc());
    found.setOriginalFilePath(QStringLiteral("/photos/IMG_1.jpg"));
    // codeIDMedia returns the media already at that path, or saves the given one. For IMG_2.jpg
    // the first call creates a row and the second finds it again under the same identifier.
    EXPECT_EQ(r.codeIDMedia(found).value(), img);
    KLMedia created(&doc());
    created.setOriginalFilePath(QStringLiteral("/photos/IMG_2.jpg"));
    const qint64 newID = r.codeIDMedia(created).value();
    EXPECT_GT(newID, accent);
    EXPECT_EQ(r.codeIDMedia(created).value(), newID);
    seed(QStringLiteral("UPDATE Medias SET CodeGUID = 'G-1' WHERE CodeID = %1;").arg(bak));
    EXPECT_EQ(r.codeIDMediaWithCodeGUID(QStringLiteral("G-1")), bak);
    // The "%" has to be taken literally; as a pattern it would find "G-1".
    EXPECT_EQ(r.codeIDMediaWithCodeGUID(QStringLiteral("G-%")), 0);
}

TEST_F(KLRequeteMediasTest, TextsAreStoredAndReadBackAsTheyAre)
{
    KLMedia m(&doc());
    // The doubled quotes would come back single if the path were pasted into an SQL literal
    // without escaping, and a lone apostrophe would end the literal.
    m.setOriginalFilePath(QStringLiteral("/it's/a ''quoted'' \\name.txt"));
    m.setCodeGUID(QStringLiteral("a'b"));
    ASSERT_TRUE(KLRequeteMedias(&doc()).saveMedia(m, false).ok());
    // Loaded afresh by identifier, so the comparison is with what the database holds and not with
    // the object just saved.
    const KLMedia back(m.codeID(), &doc());
    EXPECT_EQ(back.originalFilePath(), m.originalFilePath());
    EXPECT_EQ(back.codeGUID(), QStringLiteral("a'b"));
}

TEST_F(KLRequeteMediasTest, TheFileStampIsReadAtEachSaveAndKeptWhenTheFileIsGone)
{
    const QString path = file(QStringLiteral("s.txt"));
    // The time is in milliseconds since 1970: 1,600,000,000 seconds is 2020-09-13 12:26:40 UTC,
    // the text expected below.
    ASSERT_TRUE(KLFileCopy::setModificationTime(path, 1'600'000'000'000));
    const qint64 id = media(path);
    const QString query = QStringLiteral("SELECT DateModifFile FROM Medias WHERE CodeID = %1").arg(id);
    EXPECT_EQ(value(query), QStringLiteral("2020-09-13 12:26:40 +0000"));
    // With the file gone the next save has no date to read, and must not replace the stored one
    // with an empty value.
    ASSERT_TRUE(QFile::remove(path));
    KLMedia m(id, &doc());
    ASSERT_TRUE(KLRequeteMedias(&doc()).saveMedia(m, false).ok());
    EXPECT_EQ(value(query), QStringLiteral("2020-09-13 12:26:40 +0000"));

    // Changed files among media already known.
    KLRequeteMedias r(&doc());
    const QString kept = file(QStringLiteral("kept.txt"));
    const qint64 same = media(kept);
    EXPECT_EQ(r.numberOfDoublonsMedias({}), 0);
    // The count is of media whose file no longer agrees with the stored stamp. It is 0 here; once
    // the date of kept.txt is changed it counts that one, and the removed s.txt makes 2.
    EXPECT_EQ(r.numberOfDoublonsMedias({ same }), 0);
    ASSERT_TRUE(KLFileCopy::setModificationTime(kept, 1'700'000'000'000));
    EXPECT_EQ(r.numberOfDoublonsMedias({ same, id }), 2) << "changed, and unreadable";
}

TEST_F(KLRequeteMediasTest, AnOwnersMediaInItsOrdersAndTheMediaOfSeveralOwners)
{
    KLRequeteMedias r(&doc());
    const qint64 owner = klNewPerson(doc(), QStringLiteral("Anne"));
    const qint64 other = klNewPerson(doc(), QStringLiteral("Bruno"));
    // The date is left at 0, which stands for no date and sorts after the real ones: by date the
    // list is early, late, undated, although 0 is the smallest number. The file names are chosen
    // to give a different order, a, b, c for late, early, undated.
    const qint64 undated = media(QStringLiteral("/u.jpg"), QStringLiteral("c.jpg"));
    const qint64 late = media(QStringLiteral("/l.jpg"), QStringLiteral("a.jpg"), 2'450'000);
    const qint64 early = media(QStringLiteral("/e.jpg"), QStringLiteral("b.jpg"), 2'400'000);
    seed(QStringLiteral("UPDATE Medias SET Private = 1 WHERE CodeID = %1;").arg(late));
    const qint64 lu = link(owner, undated);
    const qint64 ll = link(owner, late);
    const qint64 le = link(owner, early);
    // The same media for a second owner, also at order 0, so that the combined list has a
    // duplicate to drop.
    const qint64 otherLink = link(other, early);
    // The first links get no order of their own.
    EXPECT_EQ(ordres(owner), QStringLiteral("0,0,0"));
    EXPECT_EQ(r.mediasWithTriForProprietaireID(owner), (QList<qint64> { early, late, undated }));
    {
        // Read whole, the list holds the same media as loaded one by one.
        const QList<KLMedia> whole = r.loadMediasWithTriForProprietaireID(owner);
        // Fatal, because the loop compares the two lists position by position.
        ASSERT_EQ(whole.size(), 3);
        for (qsizetype i = 0; i < whole.size(); ++i) {
            const KLMedia alone(r.mediasWithTriForProprietaireID(owner).at(i), &doc());
            EXPECT_EQ(whole.at(i).codeID(), alone.codeID());
            EXPECT_TRUE(whole.at(i).isStored());
            EXPECT_EQ(whole.at(i).originalFilePath(), alone.originalFilePath());
            EXPECT_EQ(whole.at(i).fileName(), alone.fileName());
            EXPECT_EQ(whole.at(i).dateTri(), alone.dateTri());
            EXPECT_EQ(whole.at(i).prive(), alone.prive());
            EXPECT_EQ(whole.at(i).dateModification(), alone.dateModification());
            EXPECT_EQ(whole.at(i).mainDocument(), &doc());
        }
        EXPECT_TRUE(r.loadMediasWithTriForProprietaireID(99999).isEmpty());
    }
    EXPECT_EQ(r.mediasWithTriWithNameForProprietaireID(owner), (QList<qint64> { late, early, undated }));
    EXPECT_EQ(r.mediasPrivesForProprietaireID(owner), QList<qint64> { late });
    EXPECT_EQ(r.nombreMediasForProprietaireID(owner), 3);
    EXPECT_EQ(r.mediasForListeProprietairesID({}), QList<qint64> {});
    EXPECT_EQ(r.mediasForListeProprietairesID({ owner, other }), (QList<qint64> { early, late, undated }))
        << "the same media at the same order comes once";

    // Dragged into an order of the owner's own: a link made afterwards goes last.
    ASSERT_TRUE(r.saveLiensMediaOrders({ le, lu, ll }));
    EXPECT_EQ(r.mediasForProprietaireID(owner), (QList<qint64> { early, undated, late }));
    const qint64 extra = media(QStringLiteral("/x.jpg"), QStringLiteral("x.jpg"));
    link(owner, extra);
    // Read by creation: undated has 1, late 2 and early 0, their places in the saved list. The new
    // link takes 3, one past the highest.
    EXPECT_EQ(ordres(owner), QStringLiteral("1,2,0,3"));
    EXPECT_EQ(
        r.mediasForListeProprietairesID({ owner, other }), (QList<qint64> { early, undated, late, extra }));
    // Duplicates are dropped per media and order. Early is now at 0 for one owner and at 7 for the
    // other, so it appears at both places.
    ASSERT_TRUE(r.updateOrdreLienMediaForLienMediaID(otherLink, 7));
    EXPECT_EQ(r.selectOrdreLienMediaForLienMediaID(otherLink), 7);
    EXPECT_EQ(r.mediasForListeProprietairesID({ owner, other }),
        (QList<qint64> { early, undated, late, extra, early }))
        << "a media at two different orders comes twice";
    // After a drop each link takes the order given beside it.
    ASSERT_TRUE(r.saveLiensMediaOrdersWithValues({ { le, 0 }, { lu, 2 }, { ll, 1 } }));
    EXPECT_EQ(r.mediasForProprietaireID(owner), (QList<qint64> { early, late, undated, extra }));
    // Sorted by date: no order any more, and a new link gets none.
    ASSERT_TRUE(r.saveLiensMediaOrdersZero(r.liensMediaIdForProprietaire(owner)));
    link(owner, media(QStringLiteral("/y.jpg")));
    // Orders that are all 0 mean sorting by date. A new link that took order 1 would start an
    // order of its own and break that sorting.
    EXPECT_EQ(ordres(owner), QStringLiteral("0,0,0,0,0"));
    EXPECT_EQ(r.maxValueOrderLienMediaForProprioID(owner), 0);
    // The next index is one past the highest order for an owner that has links, even when that
    // highest is 0. An owner without links starts at 0.
    EXPECT_EQ(r.lienMediaNextOrderIndexForProprietaire(owner), 1);
    EXPECT_EQ(r.lienMediaNextOrderIndexForProprietaire(99999), 0);

    // Counters.
    ASSERT_TRUE(r.majNbMediasForProprietaireIndividus(owner));
    // The five are the three first links, extra and the last one made. An owner of 0 is refused.
    EXPECT_EQ(value(QStringLiteral("SELECT NombreMedias FROM Individus WHERE CodeID = %1").arg(owner)),
        QStringLiteral("5"));
    EXPECT_FALSE(r.majNbMediasForProprietaireIndividus(0));
}

// Under a reader's memo, owners without links are answered without a read,
// the others as without the memo, and a link made under it is seen at once.
TEST_F(KLRequeteMediasTest, OwnersWithoutLinksUnderAReadersMemo)
{
    KLRequeteMedias r(&doc());
    const qint64 owner = klNewPerson(doc(), QStringLiteral("Anne"));
    const qint64 bare = klNewPerson(doc(), QStringLiteral("Bruno"));
    const qint64 image = media(QStringLiteral("/i.jpg"), QStringLiteral("i.jpg"));
    link(owner, image);
    EXPECT_TRUE(r.mayHaveMediaLinks(bare)) << "without a memo nothing is known";

    // The memo takes effect by being alive, so it has to stay a named local until the end of the
    // test.
    const KLNameTextMemo memo;
    // The second pass repeats the questions when the memo may already hold the answers; both
    // passes have to agree.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(r.mayHaveMediaLinks(owner));
        EXPECT_FALSE(r.mayHaveMediaLinks(bare));
        EXPECT_EQ(r.mediaIDToShowForProprietaireID(owner), image);
        EXPECT_EQ(r.mediaIDToShowForProprietaireID(bare), 0);
        EXPECT_EQ(r.mediasForListeProprietairesID({ bare, owner }), QList<qint64> { image });
        EXPECT_TRUE(r.mediasForListeProprietairesID({ bare }).isEmpty());
    }
    // A memo that still held the earlier answer for this person would hide the new image.
    link(bare, image);
    EXPECT_TRUE(r.mayHaveMediaLinks(bare)) << "linked under the memo";
    EXPECT_EQ(r.mediaIDToShowForProprietaireID(bare), image);
    EXPECT_EQ(r.mediasForListeProprietairesID({ bare }), QList<qint64> { image });
}

TEST_F(KLRequeteMediasTest, TheMainImageIsTheFirstImageAndStaysOnePerOwner)
{
    KLRequeteMedias r(&doc());
    const qint64 owner = klNewPerson(doc(), QStringLiteral("Anne"));
    const qint64 sound = media(QStringLiteral("/s.mp3"), QStringLiteral("s.mp3"));
    const qint64 first = media(QStringLiteral("/1.jpg"), QStringLiteral("1.jpg"));
    const qint64 second = media(QStringLiteral("/2.jpg"), QStringLiteral("2.jpg"));
    EXPECT_EQ(r.firstMediaIDToShowForProprietaireID(owner), 0);
    link(owner, sound);
    const qint64 l1 = link(owner, first);
    link(owner, second);
    // Linking media does not choose a main image by itself.
    EXPECT_EQ(r.imagePrincipaleIDForProprietaireID(owner), 0);
    // This lookup also writes: it marks the image it finds as the main one, as the next check
    // shows. The sound comes first in the list but is passed over.
    EXPECT_EQ(r.firstMediaIDToShowForProprietaireID(owner), first) << "the first image, not the sound";
    EXPECT_EQ(r.imagePrincipaleIDForProprietaireID(owner), first);

    // Puts the table in a state the rule forbids, with the three links marked, so that
    // changeImagePrincipale has to clear the others as well as set its own.
    seed(QStringLiteral("UPDATE LiensMedias SET MediaPrincipal = 1;"));
    ASSERT_TRUE(r.changeImagePrincipale(second, owner, false).ok());
    EXPECT_EQ(
        value(QStringLiteral("SELECT group_concat(XrefMedia) FROM LiensMedias WHERE MediaPrincipal = 1")),
        QString::number(second));
    // Naming a media that is not linked to the owner succeeds and leaves the owner without a main
    // image.
    ASSERT_TRUE(r.changeImagePrincipale(99999, owner, false).ok());
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM LiensMedias WHERE MediaPrincipal = 1")),
        QStringLiteral("0"));

    ASSERT_TRUE(r.changeImagePrincipale(first, owner, false).ok());
    // Deleting the link of the main image passes the mark on to the next image, second, and not to
    // the sound.
    ASSERT_TRUE(r.deleteLienMedia(l1, false).ok());
    EXPECT_EQ(r.imagePrincipaleIDForProprietaireID(owner), second);
    ASSERT_TRUE(r.deleteLienMediaSansNouveauPrincipal(r.lienMediaIdForMedia(second, owner)));
    EXPECT_EQ(r.imagePrincipaleIDForProprietaireID(owner), 0);
    EXPECT_EQ(r.firstMediaIDToShowForProprietaireID(owner), sound) << "only a sound is left: no main image";
    // The sound was returned as something to show, but unlike an image it is not marked.
    EXPECT_EQ(r.imagePrincipaleIDForProprietaireID(owner), 0);
}

TEST_F(KLRequeteMediasTest, LinksUndoAndStampTheirMedia)
{
    // klEndTurn closes an undo step. What lies between two calls is undone together, so the person
    // and the media created first stay out of the steps tested below.
    klEndTurn();
    KLRequeteMedias r(&doc());
    KLUndoManager &undo = *doc().undoManager();
    const qint64 owner = klNewPerson(doc(), QStringLiteral("Anne"));
    const qint64 m = media(QStringLiteral("/m.jpg"), QStringLiteral("m.jpg"));
    klEndTurn();
    ASSERT_TRUE(r.addLienMediaforProprietaire(owner, m).ok());
    // Adding the same media to the same owner again succeeds without a second link.
    ASSERT_TRUE(r.addLienMediaforProprietaire(owner, m).ok());
    klEndTurn();
    EXPECT_EQ(r.nombreMediasForProprietaireID(owner), 1);
    EXPECT_NE(
        value(QStringLiteral("SELECT DateUtilisation FROM Medias WHERE CodeID = %1").arg(m)), QString());
    const qint64 lien = r.lienMediaIdForMedia(m, owner);
    ASSERT_TRUE(r.deleteLienMedia(lien, true).ok());
    klEndTurn();
    EXPECT_EQ(r.nombreMediasForProprietaireID(owner), 0);
    undo.undo();
    EXPECT_EQ(r.lienMediaIdForMedia(m, owner), lien) << "the link is back under its identifier";
    // The first undo took back the deletion; this one takes back the adding of the link, and the
    // redo adds it again.
    undo.undo();
    EXPECT_EQ(r.nombreMediasForProprietaireID(owner), 0);
    undo.redo();
    EXPECT_EQ(r.nombreMediasForProprietaireID(owner), 1);
    // A link that does not exist is reported as an error and not passed over as already deleted.
    EXPECT_EQ(r.deleteLienMedia(987654, true).code(), KLErrorCode::RecordDeleted);

    // Deleting the media takes its links and its thumbnail; its undo puts the row back.
    ASSERT_TRUE(r.insertVignetteForMediasID(m, "thumb 1"));
    // A media has one thumbnail, so the second insert replaces the first.
    ASSERT_TRUE(r.insertVignetteForMediasID(m, "thumb 2"));
    EXPECT_EQ(
        dumpTable(QStringLiteral("MediasVignette")), QStringList { QStringLiteral("%1|thumb 2").arg(m) });
    // The redo has already restored this link, so nothing is added; with the one for Paul there
    // are two links in all.
    ASSERT_TRUE(r.addLienMediaforProprietaire(owner, m).ok());
    const qint64 other = klNewPerson(doc(), QStringLiteral("Paul"));
    ASSERT_TRUE(r.addLienMediaforProprietaire(other, m).ok());
    // Marks one of the links, so that the undo has something more than its owner and media to
    // restore.
    ASSERT_TRUE(r.changeImagePrincipale(m, other, false).ok());
    klEndTurn();
    // Whole rows are kept as text, so a column lost on the way through undo would show in the
    // comparison.
    const QStringList linksBefore = dumpTable(QStringLiteral("LiensMedias"));
    const QStringList rowBefore = dumpTable(QStringLiteral("Medias"));
    ASSERT_EQ(linksBefore.size(), 2);
    ASSERT_TRUE(r.deleteMedia(m, true).ok());
    klEndTurn();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM LiensMedias")), QStringLiteral("0"));
    EXPECT_FALSE(r.selectVignetteForMediasID(m));
    EXPECT_EQ(r.deleteMedia(m, true).code(), KLErrorCode::RecordDeleted);
    // The undo puts back the row, both links (the main image too) and the
    // thumbnail as they were; redo and undo again go the same way.
    for (int round = 0; round < 2; ++round) {
        // A second round is needed because an undo has to leave a redo behind it, and that redo an
        // undo with the links and the thumbnail still in it.
        undo.undo();
        EXPECT_EQ(dumpTable(QStringLiteral("Medias")), rowBefore) << round;
        EXPECT_EQ(dumpTable(QStringLiteral("LiensMedias")), linksBefore) << round;
        EXPECT_EQ(r.selectVignetteForMediasID(m).value_or(QByteArray()), QByteArray("thumb 2")) << round;
        EXPECT_EQ(r.imagePrincipaleIDForProprietaireID(other), m) << round;
        undo.redo();
        EXPECT_FALSE(KLMedia(m, &doc()).isStored()) << round;
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM LiensMedias")), QStringLiteral("0")) << round;
    }
}

TEST_F(KLRequeteMediasTest, TemporaryOwnersAndReplacedLinks)
{
    KLRequeteMedias r(&doc());
    const qint64 owner = klNewPerson(doc(), QStringLiteral("Anne"));
    const qint64 m1 = media(QStringLiteral("/1.jpg"), QStringLiteral("1.jpg"));
    const qint64 m2 = media(QStringLiteral("/2.jpg"), QStringLiteral("2.jpg"));
    // A negative owner is a temporary one, used before the links are moved to a real record.
    link(-3, m1);
    link(owner, m2);
    // Both calls refuse a positive owner. Otherwise a mistaken identifier would delete or move the
    // links of a real person, whose single link is counted just after.
    EXPECT_FALSE(r.deleteLiensMediasForIdNegatif(owner)) << "only a temporary owner";
    EXPECT_FALSE(r.replaceLiensMediaCodeNegatif(owner, 5));
    EXPECT_EQ(r.nombreMediasForProprietaireID(owner), 1);
    ASSERT_TRUE(r.replaceLiensMediaCodeNegatif(-3, owner));
    EXPECT_EQ(r.mediasForProprietaireID(owner), (QList<qint64> { m1, m2 }));
    link(-3, m2);
    ASSERT_TRUE(r.deleteLiensMediasForIdNegatif(-3));
    EXPECT_EQ(r.nombreMediasForProprietaireID(-3), 0);

    // The links as a window opened them, put back.
    QList<KLLienMedia> kept;
    // The links are loaded in full before they are deleted, as their identifiers are needed to put
    // them back.
    for (const qint64 id : r.arrayCodeIDLiensMediasWithParams({ { QStringLiteral("Proprietaire"), owner } }))
        kept << KLLienMedia(id, &doc());
    ASSERT_TRUE(r.deleteLiensMediaForProprietaireID(owner));
    link(owner, media(QStringLiteral("/3.jpg")));
    // The owner's links are replaced and not added to: the one to 3.jpg, made in the meantime,
    // disappears, and the former two return under their old identifiers.
    ASSERT_TRUE(r.replaceLiensMedia(kept, owner, true).ok());
    EXPECT_EQ(r.mediasForProprietaireID(owner), (QList<qint64> { m1, m2 }));
    EXPECT_EQ(
        r.liensMediaIdForProprietaire(owner), (QList<qint64> { kept.at(0).codeID(), kept.at(1).codeID() }));
}

TEST_F(KLRequeteMediasTest, LinkSearchesTakePlainColumnsOnly)
{
    KLRequeteMedias r(&doc());
    const qint64 owner = klNewPerson(doc(), QStringLiteral("Anne"));
    const qint64 l1 = link(owner, media(QStringLiteral("/1.jpg"), QStringLiteral("1.jpg")));
    const qint64 l2 = link(owner, media(QStringLiteral("/2.jpg"), QStringLiteral("2.jpg"), 2'400'000));
    const qint64 l3 = link(owner, media(QStringLiteral("/3.jpg"), QStringLiteral("3.jpg"), 2'300'000));
    const QVariantMap byDate { { QStringLiteral("Proprietaire"), owner },
        { QStringLiteral("OrderBy"), QStringLiteral("Medias.DateTri") } };
    // By date the order is 2,300,000, then 2,400,000, then the link whose media has no date, so
    // undated media come last here as well.
    EXPECT_EQ(r.arrayCodeIDLiensMediasWithParams(byDate), (QList<qint64> { l3, l2, l1 }));
    EXPECT_EQ(r.arrayCodeIDLiensMediasWithParams(
                  { { QStringLiteral("OrderBy"), QStringLiteral("Medias.FileName DESC") },
                      { QStringLiteral("Limit"), 2 } }),
        (QList<qint64> { l3, l2 }));
    // An order or a limit that is not what the calling code writes is ignored.
    EXPECT_EQ(r.arrayCodeIDLiensMediasWithParams(
                  { { QStringLiteral("OrderBy"), QStringLiteral("CodeID; DELETE FROM LiensMedias") },
                      { QStringLiteral("Limit"), QStringLiteral("1; DROP TABLE Medias") } }),
        (QList<qint64> { l1, l2, l3 }));
    // The three rows show that neither the DELETE nor the DROP placed in the parameters was
    // executed.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM LiensMedias")), QStringLiteral("3"));
}

TEST_F(KLRequeteMediasTest, ReplacingAMediaMovesItsLinksAndNotesKeepingOneLinkPerOwner)
{
    KLRequeteMedias r(&doc());
    const qint64 a = klNewPerson(doc(), QStringLiteral("Anne"));
    const qint64 b = klNewPerson(doc(), QStringLiteral("Bruno"));
    const qint64 kept = media(QStringLiteral("/k.jpg"), QStringLiteral("k.jpg"));
    const qint64 gone = media(QStringLiteral("/g.jpg"), QStringLiteral("g.jpg"));
    // Anne has both media, Bruno only the one to be replaced. Moving the links as they are would
    // leave Anne with kept twice.
    link(a, kept);
    link(a, gone);
    link(b, gone);
    // The main image is the media about to go, so its mark has to pass to the link that stays.
    ASSERT_TRUE(r.changeImagePrincipale(gone, a, false).ok());
    seed(QStringLiteral(
        "INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note) VALUES (800, %1, 9, 'n');")
             .arg(gone));
    ASSERT_TRUE(r.replaceMedia(gone, kept).ok());
    EXPECT_EQ(r.mediasForProprietaireID(a), QList<qint64> { kept });
    EXPECT_EQ(r.imagePrincipaleIDForProprietaireID(a), kept);
    EXPECT_EQ(r.mediasForProprietaireID(b), QList<qint64> { kept });
    EXPECT_EQ(value(QStringLiteral("SELECT CodeProprietaire FROM Notes WHERE CodeID = 800")),
        QString::number(kept));
    EXPECT_TRUE(KLMedia(gone, &doc()).isStored()) << "the caller deletes the replaced row";

    // When both media have a note, the replaced one's text joins the kept
    // one's: a media shows one note, and none is left hidden behind it.
    const qint64 third = media(QStringLiteral("/t.jpg"), QStringLiteral("t.jpg"));
    seed(QStringLiteral(
        "INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note) VALUES (801, %1, 9, 'third');")
             .arg(third));
    ASSERT_TRUE(r.replaceMedia(third, kept).ok());
    // Note 801 is gone, its text having been added to note 800 after the separator.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(CodeID) FROM Notes")), QStringLiteral("800"));
    EXPECT_EQ(KLMedia(kept, &doc()).note().note(),
        QStringLiteral("n") + KLNote::kSeparateurNotes + QStringLiteral("third"));

    // A failure leaves both media as they were.
    const qint64 fourth = media(QStringLiteral("/f.jpg"), QStringLiteral("f.jpg"));
    link(a, fourth);
    // Both media have a note, so the replacement must delete one after merging the texts, and the
    // trigger makes that deletion fail. Being TEMP, the trigger belongs to this connection and is
    // not written to the family file.
    seed(QStringLiteral(
        "INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note) VALUES (802, %1, 9, 'fourth');"
        "CREATE TEMP TRIGGER fail_note AFTER DELETE ON Notes BEGIN SELECT RAISE(ABORT, 'injected'); END;")
             .arg(fourth));
    const QStringList links = dumpTable(QStringLiteral("LiensMedias"));
    const QStringList notes = dumpTable(QStringLiteral("Notes"));
    EXPECT_EQ(r.replaceMedia(fourth, kept).code(), KLErrorCode::RecordWriteFailed);
    // The links and the notes are compared whole, so a link moved or a text merged before the
    // failure must have been rolled back.
    EXPECT_EQ(dumpTable(QStringLiteral("LiensMedias")), links);
    EXPECT_EQ(dumpTable(QStringLiteral("Notes")), notes);
}

TEST_F(KLRequeteMediasTest, AttachingFilesLinksEachOnceAndCreatesOnlyWhatIsUnknown)
{
    klEndTurn();
    KLRequeteMedias r(&doc());
    const qint64 owner = klNewPerson(doc(), QStringLiteral("Anne"));
    const QString known = file(QStringLiteral("IMG_1.txt"), "known");
    const qint64 knownID = media(known, QStringLiteral("IMG_1.txt"));
    // This path begins with the whole path of a known media, which a search by prefix would take
    // for the same file.
    const QString prefix = file(QStringLiteral("IMG_1.txt.bak"), "other");
    const QString fresh = file(QStringLiteral("fresh.txt"), "fresh");
    klEndTurn();

    // The list mixes the cases: a known file given twice, a folder, and two files not known yet.
    // Two media are created, and the owner gets three links.
    const auto result = r.addLiensMediaforProprietaire(owner, { known, files, fresh, known, prefix });
    ASSERT_TRUE(result.ok());
    klEndTurn();
    const qint64 freshID = r.codeIDMediaWithFilePath(fresh);
    const qint64 prefixID = r.codeIDMediaWithFilePath(prefix);
    EXPECT_NE(prefixID, knownID) << "a path that begins with a known one is another file";
    EXPECT_EQ(result.value(), knownID) << "the file dropped again is the last one handled";
    EXPECT_EQ(r.mediasForProprietaireID(owner), (QList<qint64> { knownID, freshID, prefixID }));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Medias")), QStringLiteral("3"))
        << "no media for the folder";
    // The file is copied into the package, so the media no longer depends on the original path for
    // its content.
    EXPECT_EQ(readFile(KLMedia(freshID, &doc()).filePathInPackage()), QByteArray("fresh"));

    // A file of the package is the media of its folder.
    const QString inPackage = KLMedia(freshID, &doc()).filePathInPackage();
    const qint64 other = klNewPerson(doc(), QStringLiteral("Bruno"));
    // Given the path of the copy, the call finds the media it belongs to; no second copy or row is
    // made.
    EXPECT_EQ(r.addLiensMediaforProprietaire(other, { inPackage }).value(), freshID);
    EXPECT_EQ(r.mediasForProprietaireID(other), QList<qint64> { freshID });

    // Dropped again once changed on disk: refreshed from its file.
    writeFile(fresh, "fresh, changed");
    // The date is set by hand because two writes made close together could carry the same one, and
    // the change would go unnoticed.
    ASSERT_TRUE(KLFileCopy::setModificationTime(fresh, 1'700'000'000'000));
    EXPECT_EQ(r.addLiensMediaforProprietaire(owner, { fresh }).value(), freshID);
    // The copy is rewritten at the path it already had, and the owner still has three links.
    EXPECT_EQ(readFile(inPackage), QByteArray("fresh, changed"));
    EXPECT_EQ(r.nombreMediasForProprietaireID(owner), 3);

    // Everything undoes: the new media and the links.
    while (doc().undoManager()->canUndo())
        doc().undoManager()->undo();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM LiensMedias")), QStringLiteral("0"));
    // The one left is the media of IMG_1.txt, saved by the helper without an undo.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Medias")), QStringLiteral("1"));
}

} // namespace
