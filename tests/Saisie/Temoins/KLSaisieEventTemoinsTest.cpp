// The event panel's side of the witness list: the stored rows of an event,
// and each reported change saved with undo and announced with the document.
#include "KLTemoinsFixture.h"

#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Saisie/Temoins/KLSaisieEventTemoins.h"

namespace
{

// Checks the stored links through SQL or a fresh load, and collects in posted the document address
// carried by each change notification.
class KLSaisieEventTemoinsTest : public KLTemoinsFixture
{
protected:
    void SetUp() override
    {
        KLTemoinsFixture::SetUp();
        // Registered after the base fixture has created the persons and the birth, so posted holds
        // what the test itself causes.
        token = KLNotificationCenter::defaultCenter().addObserver(
            KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) { posted << n.documentURL(); });
    }
    void TearDown() override
    {
        // The callback captures this, so it must be removed before the test object is destroyed.
        KLNotificationCenter::defaultCenter().removeObserver(token);
        KLTemoinsFixture::TearDown();
    }
    // Saves a link of the birth directly, without going through the owner under test. The link
    // starts with identifier 0 and the one returned is read after the save.
    qint64 stored(qint64 destination, qint64 type = KLLienIndividu::kTemoin)
    {
        KLLienIndividu lien = link(destination, 0, type);
        EXPECT_TRUE(lien.saveLienIndividu().ok());
        return lien.codeID();
    }
    // Gives every link in the file as "person:role", in order of identifier: persons 5 and 6 with
    // roles 104 and 106 read "5:104,6:106". The inner query sets the order in which group_concat
    // joins the rows. Without links the tests expect an empty string.
    QString roles()
    {
        return scalar(familyConnection(),
            QStringLiteral("SELECT group_concat(XrefDestination || ':' || TypeLienIndividu, ',') FROM "
                           "(SELECT * FROM LiensIndividus ORDER BY CodeID)"));
    }

    KLNotificationCenter::Token token = 0;
    QList<QUrl> posted;
};

TEST_F(KLSaisieEventTemoinsTest, TheRowsAreTheStoredLinksOfTheEvent)
{
    const qint64 first = stored(marie);
    const qint64 second = stored(paul, 104);
    // A link of another origin is not a row.
    KLLienIndividu other = link(louise);
    // The origin moves from the birth to Jean himself, so the link is in the same table but does
    // not belong to the event.
    other.setXrefOrigine(jean);
    other.setTypeLienIndividu(KLLienIndividu::kAmi);
    ASSERT_TRUE(other.saveLienIndividu().ok());
    const KLEvenement birth = event();
    const QList<KLLienIndividu> rows = KLSaisieEventTemoins::loadTemoins(&doc(), &birth);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].codeID(), first);
    EXPECT_EQ(rows[1].codeID(), second);
    EXPECT_EQ(rows[1].typeLienIndividu(), 104);
    // A null event is accepted and has no rows.
    EXPECT_TRUE(KLSaisieEventTemoins::loadTemoins(&doc(), nullptr).isEmpty());
}

TEST_F(KLSaisieEventTemoinsTest, ANewWitnessGetsTheEventAsOriginIsSavedWithUndoAndAnnounced)
{
    int refreshed = 0;
    KLSaisieEventTemoins owner(&doc(), [&] { ++refreshed; });
    owner.setCurrentEventID(naissance);
    KLLienIndividu lien(&doc());
    // No origin is set on this link. The load by event further down can find it only if the owner
    // filled in the current event's identifier.
    lien.setXrefDestination(marie);
    lien.setTypeLienIndividu(KLLienIndividu::kHuissier);
    owner.didChooseNewTemoin(lien);
    const KLEvenement birth = event();
    const QList<KLLienIndividu> rows = KLSaisieEventTemoins::loadTemoins(&doc(), &birth);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].xrefDestination(), marie);
    EXPECT_EQ(rows[0].typeLienIndividu(), KLLienIndividu::kHuissier);
    // Comparing the whole list checks both the document and that there was exactly one
    // announcement.
    EXPECT_EQ(posted, QList<QUrl> { doc().fileURL() });
    EXPECT_EQ(refreshed, 1);
    klEndTurn();
    doc().undoManager()->undo();
    EXPECT_TRUE(KLSaisieEventTemoins::loadTemoins(&doc(), &birth).isEmpty());
}

TEST_F(KLSaisieEventTemoinsTest, AnEditIsSavedAndARemovalDeletedBothUndoable)
{
    KLSaisieEventTemoins owner(&doc());
    owner.setCurrentEventID(naissance);
    const qint64 codeID = stored(marie);
    // Starts from the stored record, so the role is the one value that differs when it is saved.
    KLLienIndividu edited(codeID, &doc());
    edited.setTypeLienIndividu(104);
    owner.didEditTemoin(edited);
    EXPECT_EQ(roles(), QStringLiteral("%1:104").arg(marie));
    // The turn ends between the edit and the removal, and each is then undone on its own: the
    // first undo brings the row back with role 104, the second returns it to 106.
    klEndTurn();
    owner.removeTemoin(KLLienIndividu(codeID, &doc()));
    EXPECT_EQ(roles(), QString());
    // One announcement for the edit and one for the removal.
    EXPECT_EQ(posted.size(), 2);
    klEndTurn();
    doc().undoManager()->undo();
    EXPECT_EQ(roles(), QStringLiteral("%1:104").arg(marie));
    klEndTurn();
    doc().undoManager()->undo();
    EXPECT_EQ(roles(), QStringLiteral("%1:106").arg(marie));

    // A row that was never saved deletes nothing and announces nothing.
    posted.clear();
    // This link has identifier 0, which is how the owner can tell that there is no row to delete.
    owner.removeTemoin(link(paul));
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_TRUE(alerts.requests.isEmpty());
}

} // namespace
