// The event panel's side of its witness list: the rows are the stored links
// of the shown event, and each change the list reports is saved with undo and
// announced with the document.
#include "Saisie/Evenements/Fenetres/KLSaisieEventController.h"

#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Saisie/Temoins/Fenetres/KLTemoinsController.h"
#include "Saisie/Temoins/KLTemoinsFixture.h"

namespace
{

// Runs the real panel on Jean's birth and drives it through the KLTemoinsOwner interface it offers
// its list. The results are read from three places: the rows the list holds, the LiensIndividus
// table, and posted, which gathers the document URL of each KLDatabaseHasChanged notification.
class KLSaisieEventTemoinsTest : public KLTemoinsFixture
{
protected:
    void SetUp() override
    {
        KLTemoinsFixture::SetUp();
        // The lambda writes to posted through this, so the token is kept and TearDown removes the
        // observer before the fixture goes.
        token = KLNotificationCenter::defaultCenter().addObserver(
            KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) { posted << n.documentURL(); });
        host = std::make_unique<QWidget>();
        host->resize(900, 700);
        panel = std::make_unique<KLSaisieEventController>(0, doc(), host.get());
    }
    void TearDown() override
    {
        // The panel is invalidated and released before the host widget it was built on.
        panel->invalidate();
        panel.reset();
        host.reset();
        KLNotificationCenter::defaultCenter().removeObserver(token);
        // Objects given to deleteLater() wait for an event loop, and none runs here. Delivering
        // the deferred deletions now ends them while the base fixture is still up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLTemoinsFixture::TearDown();
    }
    // Shows the birth of Jean in the panel.
    void show()
    {
        // Passing false does not keep an earlier selection, so the assertion confirms that the
        // birth is the event shown. A failed ASSERT leaves only this helper; the calling test goes
        // on.
        panel->setProprietaire(jean, false);
        ASSERT_EQ(panel->model().currentEvent()->codeID(), naissance);
    }
    KLTemoinsOwner &owner() { return *panel; }
    const QList<KLLienIndividu> &rows() { return panel->temoinsController()->arrTemoins(); }
    qint64 stored(qint64 destination, qint64 type = KLLienIndividu::kTemoin)
    {
        // Saves the link through the record itself, not through the panel, so a test can prepare
        // rows before show() reads them.
        KLLienIndividu lien = link(destination, 0, type);
        EXPECT_TRUE(lien.saveLienIndividu().ok());
        return lien.codeID();
    }
    QString roles()
    {
        // Gives the whole table as destination:type pairs in the order of CodeID, for example
        // "5:106,6:104". With no rows group_concat yields NULL, which the tests compare with an
        // empty string.
        return scalar(familyConnection(),
            QStringLiteral("SELECT group_concat(XrefDestination || ':' || TypeLienIndividu, ',') FROM "
                           "(SELECT * FROM LiensIndividus ORDER BY CodeID)"));
    }

    KLNotificationCenter::Token token = 0;
    QList<QUrl> posted;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<KLSaisieEventController> panel;
};

TEST_F(KLSaisieEventTemoinsTest, TheRowsAreTheStoredLinksOfTheEvent)
{
    const qint64 first = stored(marie);
    const qint64 second = stored(paul, 104);
    // A link of another origin is not a row.
    KLLienIndividu other = link(louise);
    other.setXrefOrigine(jean);
    other.setTypeLienIndividu(KLLienIndividu::kAmi);
    ASSERT_TRUE(other.saveLienIndividu().ok());
    show();
    ASSERT_EQ(rows().size(), 2);
    EXPECT_EQ(rows()[0].codeID(), first);
    EXPECT_EQ(rows()[1].codeID(), second);
    EXPECT_EQ(rows()[1].typeLienIndividu(), 104);
    // The links have the event as origin, but the list's event owner is the person the event
    // belongs to.
    EXPECT_EQ(panel->temoinsController()->eventOwner()->codeID(), jean);
}

TEST_F(KLSaisieEventTemoinsTest, ANewWitnessGetsTheEventAsOriginIsSavedWithUndoAndAnnounced)
{
    show();
    // No origin is set here: the panel has to fill in the shown event before it saves.
    KLLienIndividu lien(&doc());
    lien.setXrefDestination(marie);
    lien.setTypeLienIndividu(KLLienIndividu::kHuissier);
    owner().didChooseNewTemoin(lien);
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows()[0].xrefOrigine(), naissance);
    EXPECT_EQ(rows()[0].xrefDestination(), marie);
    EXPECT_EQ(rows()[0].typeLienIndividu(), KLLienIndividu::kHuissier);
    EXPECT_EQ(posted, QList<QUrl> { doc().fileURL() });
    // Ending the turn closes the undo step, so undo() takes back the whole addition.
    klEndTurn();
    doc().undoManager()->undo();
    EXPECT_EQ(roles(), QString());
}

TEST_F(KLSaisieEventTemoinsTest, AnEditIsSavedAndARemovalDeletedBothUndoable)
{
    const qint64 codeID = stored(marie);
    show();
    KLLienIndividu edited(codeID, &doc());
    edited.setTypeLienIndividu(104);
    owner().didEditTemoin(edited);
    EXPECT_EQ(roles(), QStringLiteral("%1:104").arg(marie));
    // The edit and the removal get a turn each, so that each undo() below reverts just one of
    // them.
    klEndTurn();
    owner().removeTemoin(KLLienIndividu(codeID, &doc()));
    EXPECT_EQ(roles(), QString());
    EXPECT_EQ(posted.size(), 2);
    klEndTurn();
    doc().undoManager()->undo();
    // The first undo brings the removed link back with its edited type 104, the second returns
    // that type to 106.
    EXPECT_EQ(roles(), QStringLiteral("%1:104").arg(marie));
    klEndTurn();
    doc().undoManager()->undo();
    EXPECT_EQ(roles(), QStringLiteral("%1:106").arg(marie));

    // A row that was never saved deletes nothing and announces nothing.
    posted.clear();
    owner().removeTemoin(link(paul));
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(KLSaisieEventTemoinsTest, TheListRemovesThroughThePanelAndKeepsTheRowBeforeSelected)
{
    stored(marie);
    const qint64 second = stored(paul);
    stored(louise);
    show();
    KLTemoinsController &list = *panel->temoinsController();
    // Selects louise, the last of three rows. After her removal the row before, paul at index 1,
    // must be the current one.
    list.liste().tableViewSelectionDidChange(2);
    // The answer is set beforehand because removeTemoin() asks its question before it deletes.
    alerts.answer(KLAlertButton::Default);
    list.removeTemoin();
    EXPECT_EQ(roles(), QStringLiteral("%1:106,%2:106").arg(marie).arg(paul));
    klEndTurn();
    ASSERT_EQ(list.arrTemoins().size(), 2);
    EXPECT_EQ(list.liste().currentTemoin()->codeID(), second);
    // The question names the event and the centre person.
    EXPECT_TRUE(alerts.requests.last().informativeText.endsWith(
        QStringLiteral(" of ") + name(jean) + QLatin1Char('.')));
}

} // namespace
