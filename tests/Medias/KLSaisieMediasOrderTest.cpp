// The order of an owner's media as the owner's media window stores it
// (moves, sorts by date and by name, the orders after a drop), the principal
// image, and how files become the owner's media (adding, dropping,
// detaching), on family files made from the shipped scripts.
#include "Medias/KLSaisieMediasModel.h"

#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLMediaRecords.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <functional>

namespace
{

using Kind = KLMediaOwner::Kind;

// Checks what the model writes to the links between an owner and its media, chiefly
// LiensMedias.Ordre and MediaPrincipal, and that its own list agrees. SetUp makes a document with
// persons 10 and 11; a test attaches pictures, loads a model for one of them, acts on it and
// compares the list given by shown with the database order given by stored. Manual order keeps
// positions in Ordre, while a date sort sets them to zero so that the dates decide. Other owners'
// links serve to show that an action stays within its owner.
class KLSaisieMediasOrderTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        files = root.filePath(QStringLiteral("files"));
        ASSERT_TRUE(QDir().mkpath(files));
        ASSERT_TRUE(createFamilyDocument());
        seed(QStringLiteral("INSERT INTO Individus (CodeID, Prenoms, Sexe) VALUES "
                            "(10, 'Jean', 109), (11, 'Anne', 102);"));
    }

    MyDocument &doc() { return familyDocument(); }
    QString file(const QString &name) const { return files + QLatin1Char('/') + name; }
    QString picture(const QString &name) { return klPicture(file(name)); }
    // Makes the picture first, then attaches it, and returns the media's code. The name is
    // relative to the files folder and may include a subfolder that already exists.
    qint64 attach(qint64 owner, const QString &name) { return klAttachMedia(doc(), owner, picture(name)); }
    // Four media A, B, C, D of person 10, stored in that order.
    void attachFour()
    {
        // The codes are appended to ids, so a test that calls this again must clear ids first, or
        // links of earlier media would be saved with the new ones.
        for (const char *name : { "A.png", "B.png", "C.png", "D.png" })
            ids << attach(10, QLatin1String(name));
        QList<qint64> liens;
        for (const qint64 media : std::as_const(ids))
            liens << KLRequeteMedias(&doc()).lienMediaIdForMedia(media, 10);
        // Each link gets its position in the list as its order, which gives "A0 B1 C2 D3".
        ASSERT_TRUE(KLRequeteMedias(&doc()).saveLiensMediaOrders(liens));
    }
    // The names of the owner's media in their stored order, with the orders.
    QString stored(qint64 owner)
    {
        // Each media reads as its first letter and its order, such as "D0 A1 B2 C3". Equal orders
        // fall back to the media code, which keeps the text stable. Names in one test need
        // different first letters to be told apart.
        return scalar(familyConnection(),
            QStringLiteral("SELECT group_concat(n, ' ') FROM (SELECT substr(FileName, 1, 1) || "
                           "LiensMedias.Ordre AS n FROM LiensMedias JOIN Medias ON Medias.CodeID = XrefMedia "
                           "WHERE XrefProprietaire = %1 ORDER BY LiensMedias.Ordre, Medias.CodeID)")
                .arg(owner));
    }
    // The names the model shows, in order.
    static QString shown(const KLSaisieMediasModel &model)
    {
        QStringList names;
        for (const KLImageObjectItem &item : model.items())
            names << item.title().left(1);
        return names.join(QLatin1Char(' '));
    }
    // The result comes back as text, so numbers are compared with strings such as "4".
    QString count(const QString &sql) { return scalar(familyConnection(), sql); }

    QString files;
    // Media codes in the order A, B, C, D, filled by attachFour.
    QList<qint64> ids;
};

// --- Moves and sorts ------------------------------------------------------------------------------

TEST_F(KLSaisieMediasOrderTest, AMoveStoresTheNewPositionsOfEveryLinkAndOnlyTheHighestIndexMoves)
{
    struct Case {
        QList<qint64> indexes;
        qint64 destination;
        const char *stored;
    };
    // In the second case A leaves index 0, the other three move down and destination 3 becomes 2,
    // which gives B, C, A, D. In the third, index 3 is the highest, so the outcome equals that of
    // the first.
    const Case cases[] = {
        { { 3 }, 0, "D0 A1 B2 C3" },
        // A comes before the destination, which is lowered by one.
        { { 0 }, 3, "B0 C1 A2 D3" },
        // Of the selection at 1 and 3, only D moves.
        { { 1, 3 }, 0, "D0 A1 B2 C3" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        // Every case starts from four new media, because a move changes the stored orders the next
        // case would begin with.
        attachFour();
        KLSaisieMediasModel model(&doc(), { Kind::Individu, 10 }, 0);
        ASSERT_TRUE(model.reloadMedia());
        ASSERT_EQ(shown(model), QStringLiteral("A B C D"));
        // A is current at index 0. When D moves in front of it, A is at index 1, so the model must
        // find its media again and not keep the index.
        const qint64 current = model.currentMedia()->codeID();
        EXPECT_TRUE(model.moveItems(c.indexes, c.destination));
        EXPECT_EQ(stored(10), QLatin1String(c.stored));
        EXPECT_EQ(model.typeTriMedia(), KLSaisieMediasModel::TriManuel);
        EXPECT_EQ(model.currentMedia()->codeID(), current) << "the current media stays current";
        // Without digits and spaces "D0 A1 B2 C3" becomes "DABC", which must equal the list in
        // memory: model and database may not differ after a move.
        EXPECT_EQ(shown(model).remove(QLatin1Char(' ')),
            QString::fromLatin1(c.stored).remove(QRegularExpression(QStringLiteral("[0-9 ]"))));
        ids.clear();
        seed(QStringLiteral("DELETE FROM LiensMedias; DELETE FROM Medias;"));
    }

    attachFour();
    KLSaisieMediasModel model(&doc(), { Kind::Individu, 10 }, 0);
    ASSERT_TRUE(model.reloadMedia());
    EXPECT_TRUE(model.moveItems({}, 0).ok()) << "an empty selection moves nothing";
    // Index 7 lies outside the four items. It is treated like an empty selection and gives no
    // error.
    EXPECT_TRUE(model.moveItems({ 7 }, 0).ok());
    EXPECT_EQ(stored(10), QStringLiteral("A0 B1 C2 D3"));
    // The mode goes to manual with a real move; calls that move nothing leave it at the date order
    // a new model starts with.
    EXPECT_EQ(model.typeTriMedia(), KLSaisieMediasModel::TriParDate);
}

// Orders the file refuses to write: the error says so, the file keeps its
// orders, the list shows them with the same media current, and neither the
// mode nor the document's change count moves.
TEST_F(KLSaisieMediasOrderTest, AnOrderTheFileRefusesChangesNothingAndIsReported)
{
    attachFour();
    const struct {
        const char *name;
        std::function<KLResult<void>(KLSaisieMediasModel &)> act;
    } cases[] = {
        { "move", [](KLSaisieMediasModel &m) { return m.moveItems({ 3 }, 0); } },
        { "name", [](KLSaisieMediasModel &m) { return m.sortByName(); } },
        { "date", [](KLSaisieMediasModel &m) { return m.sortByDate(); } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts on C, at index 2, so that falling back to the first media would be noticed.
        KLSaisieMediasModel model(&doc(), { Kind::Individu, 10 }, 2);
        // Manual is the mode neither sort would set, so a mode changed in spite of the error shows
        // in the checks below.
        model.setTypeTriMedia(KLSaisieMediasModel::TriManuel);
        ASSERT_TRUE(model.reloadMedia());
        const qint64 current = model.currentMedia()->codeID();
        const auto changes = doc().checkEdited();
        // The trigger makes SQLite abort any update of Ordre, which stands for a file that cannot
        // be written. Being temporary, it belongs to this connection and is not stored in the
        // family file.
        seed(QStringLiteral("CREATE TEMP TRIGGER refused BEFORE UPDATE OF Ordre ON LiensMedias "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        EXPECT_EQ(c.act(model).code(), KLErrorCode::RecordWriteFailed);
        // Dropped before the next case, whose CREATE would otherwise fail because the name is
        // taken.
        seed(QStringLiteral("DROP TRIGGER refused;"));
        EXPECT_EQ(stored(10), QStringLiteral("A0 B1 C2 D3"));
        EXPECT_EQ(shown(model), QStringLiteral("A B C D"));
        EXPECT_EQ(model.currentMedia()->codeID(), current);
        EXPECT_EQ(model.typeTriMedia(), KLSaisieMediasModel::TriManuel);
        // The document must not look edited when nothing was written.
        EXPECT_EQ(doc().checkEdited(), changes);
    }
}

TEST_F(KLSaisieMediasOrderTest, ADateSortZeroesEveryOrderPutsUndatedLastAndKeepsTheCurrentMedia)
{
    attachFour();
    // A and D undated, B 1900, C 1850.
    seed(QStringLiteral("UPDATE Medias SET DateTri = 19000101 WHERE CodeID = %1;"
                        "UPDATE Medias SET DateTri = 18500101 WHERE CodeID = %2;")
             .arg(ids.at(1))
             .arg(ids.at(2)));
    attach(11, QStringLiteral("other.png"));
    // The value 5 differs from the zeros a date sort writes, so touching this owner's link would
    // show.
    seed(QStringLiteral("UPDATE LiensMedias SET Ordre = 5 WHERE XrefProprietaire = 11;"));
    KLSaisieMediasModel model(&doc(), { Kind::Individu, 10 }, 1);
    model.setTypeTriMedia(KLSaisieMediasModel::TriManuel);
    ASSERT_TRUE(model.reloadMedia());
    ASSERT_EQ(model.currentMedia()->codeID(), ids.at(1));

    EXPECT_TRUE(model.sortByDate());
    // With all four orders equal, the stored order no longer decides and the list follows the
    // dates.
    EXPECT_EQ(
        count(QStringLiteral("SELECT group_concat(Ordre) FROM LiensMedias WHERE XrefProprietaire = 10")),
        QStringLiteral("0,0,0,0"));
    EXPECT_EQ(count(QStringLiteral("SELECT Ordre FROM LiensMedias WHERE XrefProprietaire = 11")),
        QStringLiteral("5"))
        << "another owner's links keep their order";
    // C is from 1850 and B from 1900. The check stops there because the order of the two undated
    // media is left open.
    ASSERT_EQ(shown(model).left(3), QStringLiteral("C B")) << "dated first, by date, undated last";
    EXPECT_EQ(model.typeTriMedia(), KLSaisieMediasModel::TriParDate);
    EXPECT_EQ(model.currentMedia()->codeID(), ids.at(1)) << "B stays current at its new place";
    EXPECT_EQ(model.currentMediaIndex(), 1);

    // A later move writes positions again and switches to manual order.
    EXPECT_TRUE(model.moveItems({ 3 }, 0));
    // The sort left four zeros, so the move must number all four links; writing the moved one
    // alone would leave equal orders. The query sorts by Ordre and so checks that the positions
    // are distinct and without gaps, not which media has which.
    EXPECT_EQ(count(QStringLiteral("SELECT group_concat(Ordre) FROM (SELECT Ordre FROM LiensMedias WHERE "
                                   "XrefProprietaire = 10 ORDER BY Ordre)")),
        QStringLiteral("0,1,2,3"));
    EXPECT_EQ(model.typeTriMedia(), KLSaisieMediasModel::TriManuel);
}

TEST_F(KLSaisieMediasOrderTest, ANameSortStoresTheNameOrderWithIdentifiersDecidingBetweenEqualNames)
{
    // Two files with the same name need separate folders.
    ASSERT_TRUE(QDir().mkpath(file(QStringLiteral("x"))));
    ASSERT_TRUE(QDir().mkpath(file(QStringLiteral("y"))));
    const qint64 c = attach(10, QStringLiteral("c.png"));
    const qint64 firstB = attach(10, QStringLiteral("x/b.png"));
    const qint64 a = attach(10, QStringLiteral("a.png"));
    const qint64 secondB = attach(10, QStringLiteral("y/b.png"));
    KLSaisieMediasModel model(&doc(), { Kind::Individu, 10 }, 0);
    ASSERT_TRUE(model.reloadMedia());
    const qint64 current = model.currentMedia()->codeID();

    EXPECT_TRUE(model.sortByName());
    // Expected are a at 0, the b attached first at 1, the other b at 2 and c at 3. The first b has
    // the lower media code, which decides between the equal names.
    EXPECT_EQ(count(QStringLiteral("SELECT group_concat(XrefMedia || ':' || Ordre) FROM (SELECT XrefMedia, "
                                   "Ordre FROM LiensMedias WHERE XrefProprietaire = 10 ORDER BY Ordre)")),
        QStringLiteral("%1:0,%2:1,%3:2,%4:3").arg(a).arg(firstB).arg(secondB).arg(c));
    EXPECT_EQ(model.currentMedia()->codeID(), current);

    // A window opened later in date mode reads the stored name order.
    KLSaisieMediasModel later(&doc(), { Kind::Individu, 10 }, 0);
    // The media have no dates, so in date mode the stored positions decide and the name order is
    // still seen.
    ASSERT_TRUE(later.reloadMedia());
    EXPECT_EQ(shown(later), QStringLiteral("a b b c"));

    // Sorting needs an owner; an owner without media only takes the mode.
    KLSaisieMediasModel none(&doc(), { Kind::Individu, 0 }, 0);
    // With owner code 0 the call succeeds without effect, and the mode stays as it was.
    EXPECT_TRUE(none.sortByName().ok());
    EXPECT_EQ(none.typeTriMedia(), KLSaisieMediasModel::TriParDate);
    KLSaisieMediasModel empty(&doc(), { Kind::Individu, 11 }, 0);
    // Person 11 exists but has no media: there is nothing to write, yet the mode changes.
    EXPECT_TRUE(empty.sortByName().ok());
    EXPECT_EQ(empty.typeTriMedia(), KLSaisieMediasModel::TriParNom);
}

TEST_F(KLSaisieMediasOrderTest, TheOrdersAfterADropFollowTheDropTable)
{
    // The paths as they stand in the list at the time of the drop, with a dropped file already
    // among them.
    const QStringList five { "p0", "p1", "p2", "p3", "p4" };
    struct Case {
        const char *what;
        QString dropped;
        // Set when a thumbnail of the list is dragged onto another; empty for a file from outside.
        std::optional<qint64> dropIndex;
        bool manual;
        QList<qint64> orders;
    };
    // For a file from outside at position 2, manual orders before it keep their index, it gets 2,
    // and those after it get index plus one: p3 becomes 4 and p4 becomes 5. In date order the
    // first three are 0 instead. When p3 is dragged onto 1 it takes 1, p1 and p2 become 2 and 3,
    // and p4 still gets 5. A path not in the list leaves plain positions, or zeros in date order.
    const Case cases[] = {
        // A file from outside, which the list put at position 2.
        { "outside, manual", "p2", std::nullopt, true, { 0, 1, 2, 4, 5 } },
        { "outside, date order", "p2", std::nullopt, false, { 0, 0, 0, 4, 5 } },
        // The thumbnail at 3 dragged onto 1.
        { "dragged 3 onto 1", "p3", 1, true, { 0, 2, 3, 1, 5 } },
        { "no dropped media, manual", "", std::nullopt, true, { 0, 1, 2, 3, 4 } },
        { "no dropped media, date order", "gone", std::nullopt, false, { 0, 0, 0, 0, 0 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The function works on its arguments alone, so the table needs no media or model.
        EXPECT_EQ(KLSaisieMediasModel::ordersAfterDrop(five, c.dropped, c.dropIndex, c.manual), c.orders);
    }
}

// --- Principal image ------------------------------------------------------------------------------

TEST_F(KLSaisieMediasOrderTest, APrincipalImageClearsOnlyThisOwnersOtherLinks)
{
    const qint64 shared = attach(10, QStringLiteral("a.png"));
    const qint64 b = attach(10, QStringLiteral("b.png"));
    ASSERT_TRUE(klShown(KLRequeteMedias(&doc()).addLienMediaforProprietaire(11, shared)));
    // Marks the shared media as principal for both owners, so that clearing by media instead of by
    // owner would also change Anne's link.
    seed(QStringLiteral("UPDATE LiensMedias SET MediaPrincipal = 1 WHERE XrefMedia = %1;").arg(shared));
    KLSaisieMediasModel model(&doc(), { Kind::Individu, 10 }, 0);
    ASSERT_TRUE(model.reloadMedia());
    // The position of b is looked up, as the test does not rely on the list order. A path that is
    // not found must not reach selectMediaAtIndex.
    const qint64 index = model.indexOfPath(KLMedia(b, &doc()).filePathInPackage());
    ASSERT_GE(index, 0);
    model.selectMediaAtIndex(index);
    EXPECT_TRUE(model.bEnablePrincipal());

    const qint64 changes = doc().checkEdited();
    EXPECT_TRUE(klShown(model.makeCurrentPrincipal()));
    EXPECT_GT(doc().checkEdited(), changes) << "the document is marked changed";
    // For Jean the mark moves from the shared media to b. His old mark has to go, since an owner
    // has one principal image.
    EXPECT_EQ(count(QStringLiteral("SELECT group_concat(XrefMedia || ':' || MediaPrincipal) FROM LiensMedias "
                                   "WHERE XrefProprietaire = 10 ORDER BY XrefMedia")),
        QStringLiteral("%1:0,%2:1").arg(shared).arg(b));
    EXPECT_EQ(count(QStringLiteral("SELECT MediaPrincipal FROM LiensMedias WHERE XrefProprietaire = 11")),
        QStringLiteral("1"));
    // The link is read again from the database, so the two states below reflect what was stored.
    model.reloadMedia();
    EXPECT_TRUE(model.bPrincipal());
    EXPECT_FALSE(model.bEnablePrincipal());
}

// --- Files becoming media ---------------------------------------------------------------------------

TEST_F(KLSaisieMediasOrderTest, AFileIsKnownByExactlyItsPathOrItsPackageFolder)
{
    const QString photo = picture(QStringLiteral("a.jpg"));
    // The path of a.jpg is the beginning of this one, so a lookup by prefix would take the older
    // media for a.jpg.
    const KLMedia older = klSavedMedia(doc(), picture(QStringLiteral("a.jpg.old")));
    KLSaisieMediasModel model(&doc(), { Kind::Individu, 10 }, 0);

    const auto first = model.createMedia(photo);
    // Two conditions are needed: the call succeeded, and it gave a media.
    ASSERT_TRUE(first && first.value());
    EXPECT_NE(first.value()->codeID(), older.codeID()) << "a.jpg never takes the media of a.jpg.old";
    const auto again = model.createMedia(photo);
    ASSERT_TRUE(again && again.value());
    EXPECT_EQ(again.value()->codeID(), first.value()->codeID()) << "the same file, the same media";

    // The package copy names its media by its folder.
    const auto packaged = model.createMedia(older.filePathInPackage());
    ASSERT_TRUE(packaged && packaged.value());
    EXPECT_EQ(packaged.value()->codeID(), older.codeID());

    const auto folder = model.createMedia(files);
    ASSERT_TRUE(folder);
    EXPECT_FALSE(folder.value()) << "a folder gives no media";
    // The two media are the older one and the one made for a.jpg; the repeated path, the package
    // copy and the folder added none.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medias")), QStringLiteral("2"));
}

TEST_F(KLSaisieMediasOrderTest, ThreeAddedFilesSelectTheFirstAndOneUndoRemovesThemAll)
{
    attach(10, QStringLiteral("old.png"));
    KLSaisieMediasModel model(&doc(), { Kind::Individu, 10 }, 0);
    ASSERT_TRUE(model.reloadMedia());
    // Pending events run here and again before the undo. The undo must take back the three added
    // files and leave old.png, so the first attachment may not fall into the same undo step.
    QCoreApplication::processEvents();
    const QStringList three { picture(QStringLiteral("p1.png")), picture(QStringLiteral("p2.png")),
        picture(QStringLiteral("p3.png")) };
    const auto added = model.addFiles(three);
    ASSERT_TRUE(added && added.value());
    // Of the files added, the first one's media is returned.
    EXPECT_EQ(added.value()->originalFilePath(), three.first());
    EXPECT_EQ(model.items().size(), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medias")), QStringLiteral("4"));

    // The same files again: nothing new.
    EXPECT_TRUE(model.addFiles(three));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensMedias")), QStringLiteral("4"));

    QCoreApplication::processEvents();
    ASSERT_TRUE(doc().undoManager()->canUndo());
    doc().undoManager()->undo();
    // A single undo takes back links and media records together, leaving old.png and its link.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensMedias")), QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medias")), QStringLiteral("1"));
}

TEST_F(KLSaisieMediasOrderTest, DropsLinkKnownMediaOnceAndRenumberTheOrders)
{
    // Another owner's file is linked, not copied.
    const qint64 others = klAttachMedia(doc(), 11, picture(QStringLiteral("anne.png")));
    attachFour();
    KLSaisieMediasModel model(&doc(), { Kind::Individu, 10 }, 0);
    ASSERT_TRUE(model.reloadMedia());
    ASSERT_EQ(model.typeTriMedia(), KLSaisieMediasModel::TriParDate);

    // The path is already recorded for Anne's media, so the drop returns that media's code and
    // adds a link for Jean.
    const auto dropped = model.performDrop({ file(QStringLiteral("anne.png")) }, std::nullopt);
    ASSERT_TRUE(dropped && dropped.value());
    EXPECT_EQ(*dropped.value(), others);
    EXPECT_EQ(model.typeTriMedia(), KLSaisieMediasModel::TriManuel) << "the owner had an order of its own";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medias")), QStringLiteral("5"));
    // The dropped media goes to the end with order 4. The small a stands for anne.png, the capital
    // for A.png.
    EXPECT_EQ(stored(10), QStringLiteral("A0 B1 C2 D3 a4"));

    // The same file twice: one media, one link.
    EXPECT_TRUE(model.performDrop({ file(QStringLiteral("anne.png")) }, std::nullopt));
    // One link is Anne's and one is Jean's; the second drop added none.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensMedias WHERE XrefMedia = %1").arg(others)),
        QStringLiteral("2"));

    // No file: only the mode is set.
    const auto nothing = model.performDrop({}, std::nullopt);
    ASSERT_TRUE(nothing);
    // The call succeeds but has no media code to return.
    EXPECT_FALSE(nothing.value());
}

TEST_F(KLSaisieMediasOrderTest, DetachingDeletesTheLinkOnlyAndTheBrowsersRemovalOnlyHides)
{
    attachFour();
    KLSaisieMediasModel model(&doc(), { Kind::Individu, 10 }, 1);
    ASSERT_TRUE(model.reloadMedia());
    // Both indexes refer to the list before the removal: A and C go. If 2 were applied after A had
    // gone, D would be removed instead of C.
    model.removeItems({ 0, 2 });
    EXPECT_EQ(shown(model), QStringLiteral("B D"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensMedias")), QStringLiteral("4"));
    model.reloadMedia();
    EXPECT_EQ(shown(model), QStringLiteral("A B C D")) << "a reload shows them again";

    // The reload has restored the four items, so index 1 is B, the media at ids.at(1).
    model.selectMediaAtIndex(1);
    EXPECT_TRUE(klShown(model.detachCurrent()));
    // detachCurrent brings the list up to date itself; no reload is called in between.
    EXPECT_EQ(shown(model), QStringLiteral("A C D"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensMedias WHERE XrefMedia = %1").arg(ids.at(1))),
        QStringLiteral("0"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medias WHERE CodeID = %1").arg(ids.at(1))),
        QStringLiteral("1"))
        << "the media stays";
}

} // namespace
