// The display-options sheet over real widgets and a fresh copy of the
// application database's template: its rows and height per owner, the
// check boxes clicked with the mouse, and the fake-modal level it takes over
// its owner's window.
#include "Application/Fenetres/KLOptionsAffichageWinController.h"
#include "Application/Fenetres/KLAppWindows.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLFauxModal.h"
#include "Application/KLOptionsAffichageFixture.h"
#include "Application/KLOptionsAffichageModel.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <QWindow>

namespace
{

// Adds to the base fixture what only the window tests need: where to click for a check box, and a
// window to own a sheet. The controller, the database, the defaults and the list of posted
// notifications come from the base.
class KLOptionsAffichageWinControllerTest : public KLOptionsAffichageFixture
{
protected:
    // The middle of the row's check box, in the table's viewport.
    static QPoint checkBoxOf(QTableView *table, int row)
    {
        const QModelIndex index = table->model()->index(row, 0);
        QStyleOptionViewItem option;
        // The style works out the box from the whole option, not from the index, so the option is
        // filled in much as the view does when it paints the row: palette and state from the
        // viewport, rectangle from the row, then features and text. Without HasCheckIndicator the
        // style would reserve no room for a box, and the click would land elsewhere.
        option.initFrom(table->viewport());
        option.rect = table->visualRect(index);
        option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = index.data().toString();
        option.widget = table;
        return table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table).center();
    }

    // A plain window of the program to open sheets on.
    static std::unique_ptr<KLWindow> ownerWindow()
    {
        auto window = std::make_unique<KLWindow>();
        window->setGeometry(60, 40, 640, 520);
        window->show();
        return window;
    }
};

TEST_F(KLOptionsAffichageWinControllerTest, EachOwnersSheetHasItsRowsHeightAndTitle)
{
    const struct {
        int owner;
        int rows;
        int height;
        const char *title;
    } owners[] = {
        { 0, 15, 388, "Items shown in quick entry" },
        { 1, 9, 272, "Items shown in grouped entry" },
        { 2, 19, 462, "Items shown in person entry" },
        // Another code: no rows, the layout's height, the person-entry title.
        { 6, 0, KLOptionsAffichageWinController::kLayoutHeight, "Items shown in person entry" },
    };
    for (const auto &o : owners) {
        SCOPED_TRACE(o.owner);
        // Built directly and not through open(), so the sheet has no owner window and takes no
        // fake-modal level; only its layout is under test here.
        KLOptionsAffichageWinController sheet(*controller, o.owner);
        KLWindow *window = sheet.window();
        window->show();
        // Row rectangles and the scroll bar's range settle when the window is laid out and shown,
        // so nothing is measured before it is exposed.
        ASSERT_TRUE(klWaitFor([&] { return window->windowHandle()->isExposed(); }));
        EXPECT_EQ(window->height(), o.height);
        EXPECT_EQ(window->width(), KLOptionsAffichageWinController::kLayoutWidth) << "the width stays";
        EXPECT_EQ(sheet.labelTitre()->text(), QLatin1String(o.title));
        QTableView *table = sheet.tableViewOptionsAffichage();
        // Asserted, not just expected, because the last row's index below is computed from this
        // count.
        ASSERT_EQ(table->model()->rowCount(), o.rows);
        EXPECT_EQ(table->model()->columnCount(), 1);
        // Every row shows without scrolling.
        EXPECT_EQ(table->verticalScrollBar()->maximum(), 0);
        if (o.rows > 0) {
            // For owner 0 this is row 14, the last of 15; its lower edge must fall within the
            // viewport.
            EXPECT_LE(table->visualRect(table->model()->index(o.rows - 1, 0)).bottom(),
                table->viewport()->height());
            EXPECT_TRUE(sheet.model()->isGroupRow(0)) << "the table opens on a section";
            // Row 0 is a section, so the current index skips it. Being current is separate from
            // being selected in Qt: the keyboard has a starting point while no row is highlighted.
            EXPECT_EQ(table->currentIndex().row(), 1) << "the keyboard starts on the first item";
            EXPECT_FALSE(table->selectionModel()->hasSelection());
        }
        sheet.close();
    }
}

TEST_F(KLOptionsAffichageWinControllerTest, ClickingACheckBoxStoresItAndSectionsCannotBeSelected)
{
    KLOptionsAffichageWinController sheet(*controller, KLAppController::ownerSaisieFlash);
    sheet.window()->show();
    ASSERT_TRUE(klWaitFor([&] { return sheet.window()->windowHandle()->isExposed(); }));
    QTableView *table = sheet.tableViewOptionsAffichage();
    QWidget *viewport = table->viewport();

    // The age of the quick entry: row 9.
    ASSERT_EQ(table->model()->index(9, 0).data().toString(), QStringLiteral("Age"));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, checkBoxOf(table, 9));
    EXPECT_EQ(table->model()->index(9, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // The row is looked up by its tag, 21, and not by its place in the table, which shows that
    // table row 9 is stored under the right tag.
    EXPECT_EQ(scalar(db,
                  QStringLiteral("SELECT State FROM MenusSaisieOptions WHERE TypeProprietaire = 0 AND "
                                 "TagMenu = 21")),
        QStringLiteral("0"));
    // The sum covers all the rows of this owner, so it would reveal a click that also changed the
    // state of another item.
    EXPECT_EQ(
        scalar(db, QStringLiteral("SELECT sum(State) FROM MenusSaisieOptions WHERE TypeProprietaire = 0")),
        QStringLiteral("12"));
    // One click posts one notification, and its userInfo holds just the changed item: the tag as
    // text, mapped to the new state.
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.at(0).name, KLPrefsOptionsSaisieFlashChanged);
    EXPECT_EQ(posted.at(0).userInfo, QVariantMap({ { QStringLiteral("21"), false } }));

    // A section row takes no selection; an item's label selects its row
    // and leaves its box as it is.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, table->visualRect(table->model()->index(7, 0)).center());
    EXPECT_FALSE(table->selectionModel()->hasSelection());
    // The middle of the row lies on the label, away from the check box, so this click selects
    // without ticking.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, table->visualRect(table->model()->index(8, 0)).center());
    EXPECT_EQ(table->selectionModel()->selectedRows(), QModelIndexList({ table->model()->index(8, 0) }));
    // Still the one notification from the first click: selecting a row stores and announces
    // nothing.
    EXPECT_EQ(posted.size(), 1);

    // The space bar ticks the selected item.
    QTest::keyClick(table, Qt::Key_Space);
    // The key acts on the current row, which the click on the label made row 8. Its tag is 20 and
    // its box was ticked, so the new state is false.
    EXPECT_EQ(posted.size(), 2);
    EXPECT_EQ(posted.last().userInfo, QVariantMap({ { QStringLiteral("20"), false } }));

    // Closing stores nothing more.
    const QStringList before = dumpTable(db, QStringLiteral("MenusSaisieOptions"));
    QTest::mouseClick(sheet.closeButton(), Qt::LeftButton);
    EXPECT_TRUE(sheet.isClosed());
    EXPECT_FALSE(sheet.window()->isVisible());
    // The whole table is compared with its copy from before the click, so a late write to any row
    // would show.
    EXPECT_EQ(dumpTable(db, QStringLiteral("MenusSaisieOptions")), before);
    EXPECT_EQ(posted.size(), 2);
}

TEST_F(KLOptionsAffichageWinControllerTest, TheSheetDropsFromItsOwnersWindowAndHoldsItUntilClosed)
{
    const std::unique_ptr<KLWindow> owner = ownerWindow();
    ASSERT_TRUE(klWaitFor([&] { return owner->windowHandle()->isExposed(); }));
    int done = 0;
    // The sheet deletes itself after closing, so the test holds it through a QPointer, which
    // becomes null at that moment instead of dangling.
    QPointer<KLOptionsAffichageWinController> sheet = KLOptionsAffichageWinController::open(
        *controller, KLAppController::ownerSaisieParente, owner.get(), [&] { ++done; });
    ASSERT_TRUE(sheet);
    KLWindow *window = sheet->window();
    ASSERT_TRUE(klWaitFor([&] { return window->windowHandle()->isExposed(); }));

    EXPECT_EQ(KLFauxModal::modalWindow(), window) << "the owner's window waits for the sheet";
    // The transient parent ties the two windows together for the window system, which keeps the
    // sheet above its owner.
    EXPECT_EQ(window->windowHandle()->transientParent(), owner->windowHandle());
    // At the top of the owner's window, across its middle.
    EXPECT_EQ(window->frameGeometry().top(), owner->geometry().top());
    // One point of tolerance, because the centre of a rectangle is rounded to whole points when
    // its width is even.
    EXPECT_LE(std::abs(window->frameGeometry().center().x() - owner->geometry().center().x()), 1);

    QTest::mouseClick(sheet->closeButton(), Qt::LeftButton);
    // The callback has already run and the level is already free when the click returns; only the
    // deletion waits for the event loop.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(KLFauxModal::fauxModalEnCours());
    // No event loop runs here to carry out the deferred deletion, so it is forced before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(sheet) << "the sheet goes once closed";
}

TEST_F(KLOptionsAffichageWinControllerTest, OverAFakeModalWindowTheSheetTakesTheSecondLevel)
{
    // The quick-entry window is itself fake-modal over its document.
    const std::unique_ptr<KLWindow> document = ownerWindow();
    // The order matters: window, content and geometry are in place before awakeFromNib runs, and
    // the first level is taken last, once there is a window to hold.
    KLWindowController entry;
    entry.setWindow(new KLWindow);
    auto *content = new QWidget;
    auto *entryButton = new QPushButton(QStringLiteral("OK"), content);
    entry.window()->setCentralWidget(content);
    entry.window()->setGeometry(100, 60, 560, 480);
    entry.awakeFromNib();
    entry.openModalFirstLevelWithOwner(document.get());
    ASSERT_TRUE(klWaitFor([&] { return entry.window()->windowHandle()->isExposed(); }));

    int done = 0;
    QPointer<KLOptionsAffichageWinController> sheet = KLOptionsAffichageWinController::open(
        *controller, KLAppController::ownerSaisieFlash, entry.window(), [&] { ++done; });
    // The two levels are reported apart. modalWindow stays the entry window, which holds the first
    // level, while topWindow names the sheet above it. Over a plain window, as in the test before,
    // the sheet itself is the modalWindow.
    EXPECT_EQ(KLFauxModal::modalWindow(), entry.window());
    EXPECT_EQ(KLFauxModal::topWindow(), sheet->window());
    EXPECT_FALSE(entryButton->isEnabled()) << "the entry window waits for the sheet";

    // Neither the window behind the entry nor the entry under its sheet
    // takes another sheet.
    KLScriptedAlertService alerts;
    // Both calls must return null and raise one alert each, hence two requests, and the sheet
    // already open must keep the second level.
    for (QWidget *other : { static_cast<QWidget *>(document.get()), static_cast<QWidget *>(entry.window()) })
        EXPECT_FALSE(
            KLOptionsAffichageWinController::open(*controller, KLAppController::ownerSaisieIndi, other));
    EXPECT_EQ(alerts.requests.size(), 2) << "the entry-in-progress alert, each time";
    EXPECT_EQ(KLFauxModal::topWindow(), sheet->window());

    // Closed from its title bar: the entry window has its level back.
    sheet->window()->close();
    // Closing the window itself must go through the same ending as the close button: the callback
    // runs once and the second level is given back.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(KLFauxModal::topWindow(), nullptr);
    EXPECT_EQ(KLFauxModal::modalWindow(), entry.window());
    EXPECT_TRUE(entryButton->isEnabled());
    // The fake-modal state is static and shared by the whole process, so the first level is
    // released too, or the next test would start with a window still held.
    entry.closeModalFirstLevel();
    EXPECT_FALSE(KLFauxModal::fauxModalEnCours());
}

TEST_F(KLOptionsAffichageWinControllerTest, TheCustomiseItemOpensTheOwnersSheetInThePersonalMode)
{
    // Declared before the application controller, which is built on it, so that it is destroyed
    // after it.
    KLAppWindows windows;
    KLAppController application(windows, *defaults);
    const std::unique_ptr<KLWindow> owner = ownerWindow();
    // One call does two things: it switches this owner to the personal mode and opens the sheet.
    application.customiseOptionsAffichageForOwner(KLAppController::ownerSaisieIndi, owner.get());
    EXPECT_EQ(application.loadOptionsModeForOwner(KLAppController::ownerSaisieIndi),
        KLAppController::modePersonnel);

    KLOptionsAffichageWinController *sheet = nullptr;
    // The command returns no pointer to the sheet, so it is found by its type among the open
    // controllers.
    for (KLWindowController *open : KLWindowController::openControllers()) {
        if (auto *found = qobject_cast<KLOptionsAffichageWinController *>(open))
            sheet = found;
    }
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->type(), KLAppController::ownerSaisieIndi);
    EXPECT_EQ(sheet->window()->windowHandle()->transientParent(), owner->windowHandle());
    sheet->closeSheetOptions();
    EXPECT_FALSE(KLFauxModal::fauxModalEnCours());
    // The sheet was opened through an application controller local to this test, so its deletion
    // is carried out here and not left to a later event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(KLWindowController::openControllers().isEmpty());
}

} // namespace
