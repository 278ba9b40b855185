// The witness list's widgets: the rows shown, the band and disclosure, the
// buttons driven by the table's selection, and the commands reached through
// the buttons and the table.
#include "Saisie/Temoins/Fenetres/KLTemoinsController.h"

#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Saisie/Temoins/KLTemoinsFixture.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// Works on real widgets inside a shown host, because isVisible() is true only when the widget's
// ancestors are shown too. Commands enter through the table and the buttons, and their effects are
// read back from the widgets, the list and the recording owner.
class KLTemoinsControllerTest : public KLTemoinsFixture
{
protected:
    void SetUp() override
    {
        KLTemoinsFixture::SetUp();
        host = std::make_unique<QWidget>();
        host->resize(500, 300);
        // The layout belongs to the host it is given as parent, so nothing else has to delete it.
        new QVBoxLayout(host.get());
    }
    void TearDown() override
    {
        // The controller goes before the host that holds its view, and both go before the base
        // fixture's teardown.
        controller.reset();
        host.reset();
        // Objects released with deleteLater() normally wait for an event loop, which a test does
        // not run, so their deletion is forced here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLTemoinsFixture::TearDown();
    }
    // Builds the controller, hands its view to the host's layout, shows the host and fills in the
    // three rows of the birth. The returned reference is good until TearDown() or another call of
    // make(), which replaces the controller.
    KLTemoinsController &make(KLTemoinsOwner &owner)
    {
        controller = std::make_unique<KLTemoinsController>(&owner, true);
        host->layout()->addWidget(controller->mainView());
        host->show();
        fill(controller->liste());
        return *controller;
    }
    // Reads the model's display text, so a row need not be scrolled into view or painted.
    static QString cell(KLTemoinsController &c, int row, int column)
    {
        return c.tableViewTemoins()->model()->index(row, column).data().toString();
    }
    // The order is add, remove, edit, navigate, as in the view double's list of buttons.
    QList<bool> enabled(KLTemoinsController &c)
    {
        return { c.btnAddTemoin()->isEnabled(), c.btnRemoveTemoin()->isEnabled(),
            c.btnEditTemoin()->isEnabled(), c.btnNavigate()->isEnabled() };
    }

    std::unique_ptr<QWidget> host;
    std::unique_ptr<KLTemoinsController> controller;
};

TEST_F(KLTemoinsControllerTest, ShowsTheRowsWithTheirRolesAndTheCountInTheBand)
{
    KLRecordingTemoinsOwner owner(&doc());
    KLTemoinsController &c = make(owner);
    KLLienIndividu parrain = link(paul, 12, 104);
    parrain.setAge(QStringLiteral("30"));
    // These two links replace the three rows that make() put in, hence two rows and a band that
    // says (2).
    c.setArrTemoins({ link(marie, 11), parrain });
    ASSERT_EQ(c.tableViewTemoins()->model()->rowCount(), 2);
    EXPECT_EQ(cell(c, 0, 0), name(marie));
    // The expected role comes from an equal link built afresh, so the wording of the roles is not
    // fixed here.
    EXPECT_EQ(cell(c, 0, 1), link(marie, 11).strType());
    EXPECT_EQ(cell(c, 1, 1), parrain.strType());
    EXPECT_EQ(cell(c, 1, 2), QStringLiteral("30"));
    EXPECT_EQ(c.mainView()->findChild<QLabel *>(QStringLiteral("bStrBandeau"))->text(),
        QStringLiteral("Witnesses (2)"));
    EXPECT_EQ(
        c.tableViewTemoins()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Role"));
}

TEST_F(KLTemoinsControllerTest, TheTableSelectionDrivesTheButtons)
{
    KLRecordingTemoinsOwner owner(&doc());
    KLTemoinsController &c = make(owner);
    // Filling the list selects no row, so adding is the one command on offer.
    EXPECT_EQ(enabled(c), (QList<bool> { true, false, false, false }));
    // The row is selected in the table and then read from the list, which shows that the table's
    // selection reaches it.
    c.tableViewTemoins()->selectRow(1);
    EXPECT_EQ(c.liste().selectedRow(), 1);
    EXPECT_EQ(enabled(c), (QList<bool> { true, true, true, true }));
    c.setAllowAddTemoin(false);
    EXPECT_FALSE(c.btnAddTemoin()->isEnabled());

    // The navigate button names the selected row's person.
    QTest::mouseClick(c.btnNavigate(), Qt::LeftButton);
    EXPECT_EQ(owner.calls.last(), QStringLiteral("navigate %1 0").arg(paul));

    // The remove button asks, removes and selects the row before.
    alerts.answer(KLAlertButton::Default);
    QTest::mouseClick(c.btnRemoveTemoin(), Qt::LeftButton);
    EXPECT_EQ(c.tableViewTemoins()->model()->rowCount(), 2);
    // Removing row 1 of three leaves links 11 and 13 and selects row 0. Should no row be selected,
    // value(0) gives an invalid index whose row is -1, so the check fails without a crash.
    EXPECT_EQ(c.tableViewTemoins()->selectionModel()->selectedRows().value(0).row(), 0);
    EXPECT_EQ(owner.calls.last(), QStringLiteral("remove 12"));
}

TEST_F(KLTemoinsControllerTest, TheDisclosureHidesTheTableAndButtonsUnlessTheBandIsHidden)
{
    KLRecordingTemoinsOwner owner(&doc());
    KLTemoinsController &c = make(owner);
    EXPECT_TRUE(c.disclosureButton()->isChecked());
    EXPECT_TRUE(c.tableViewTemoins()->isVisible());
    // Taken while the list is open, to compare with the height once it is collapsed.
    const double open = c.hauteurAffichage();
    QTest::mouseClick(c.disclosureButton(), Qt::LeftButton);
    EXPECT_FALSE(c.disclosureButton()->isChecked());
    EXPECT_FALSE(c.tableViewTemoins()->isVisible());
    EXPECT_FALSE(c.buttonBar()->isVisible());
    EXPECT_LT(c.hauteurAffichage(), open);
    EXPECT_EQ(owner.calls.last(), QStringLiteral("positionneVues"));
    // The click also changed the stored preference. The fixture sets it back to true around each
    // test, so the collapsed state does not reach the next one.
    EXPECT_FALSE(KLUserDefaults::standardUserDefaults().boolForKey(QStringLiteral("KLTemoinsDisclosure")));

    // The event panel's list has no band: its rows always show.
    c.setTitleBandHidden(true);
    EXPECT_FALSE(c.imageBandeau()->isVisible());
    // The disclosure is still off from the click above; hiding the band is enough to bring the
    // rows back.
    EXPECT_TRUE(c.tableViewTemoins()->isVisible());
    EXPECT_TRUE(c.buttonBar()->isVisible());
}

TEST_F(KLTemoinsControllerTest, ADoubleClickOnARowEditsItAndOutsideDoesNothing)
{
    // Declared before its installation, so that it is destroyed after it.
    KLFakeTemoinWindowMaker maker;
    KLInstalledWindowMaker<KLNewTemoinWindowMaker> installed(&maker);
    KLRecordingTemoinsOwner owner(&doc());
    KLTemoinsController &c = make(owner);
    KLTableView *table = c.tableViewTemoins();
    // Row 2 is Louise's link, identifier 13. visualRect() gives viewport coordinates, and an item
    // view takes its mouse events there, so both clicks go to the viewport.
    const QRect row = table->visualRect(table->model()->index(2, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row.center());
    ASSERT_EQ(maker.log.made, 1);
    EXPECT_EQ(maker.log.editing->codeID(), 13);
    EXPECT_TRUE(owner.calls.contains(QStringLiteral("click %1").arg(louise)));
    // An empty answer closes the window without a change. It is needed before the next click,
    // since a command does nothing while a witness window is open.
    c.liste().didEditTemoin(std::nullopt);

    // The add button opens the window for a new witness.
    QTest::mouseClick(c.btnAddTemoin(), Qt::LeftButton);
    EXPECT_EQ(maker.log.made, 2);
    // Unlike an edit, an addition passes no link and leaves the list of persons visible.
    EXPECT_FALSE(maker.log.editing);
    EXPECT_FALSE(maker.log.hidesListeIndis);
    c.liste().didChooseNewTemoin(std::nullopt);
    EXPECT_EQ(maker.log.destroyed, 2);
}

TEST_F(KLTemoinsControllerTest, OnlyTheEventPanelsRowsHaveTheNavigationMenu)
{
    KLRecordingTemoinsOwner owner(&doc());
    KLTemoinsController &c = make(owner);
    // The expected value is an optional that holds a null pointer, which is not equal to
    // std::nullopt.
    EXPECT_EQ(c.tableViewMenuForRow(c.tableViewTemoins(), 0), std::optional<QMenu *>(nullptr));
    owner.eventPanel = true;
    const std::optional<QMenu *> menu = c.tableViewMenuForRow(c.tableViewTemoins(), 0);
    // Two checks are needed before the menu is used: that the optional holds a value, then that
    // the pointer in it is not null.
    ASSERT_TRUE(menu);
    ASSERT_TRUE(*menu);
    EXPECT_FALSE((*menu)->actions().isEmpty());
    // Row 5 lies beyond the three rows, so it has no menu even in the event panel.
    EXPECT_EQ(c.tableViewMenuForRow(c.tableViewTemoins(), 5), std::optional<QMenu *>(nullptr));
}

} // namespace
