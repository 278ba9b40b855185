/*
 * Drives the place picker through its widgets on a fixture document of five places and checks what
 * it tells its owner. The usual path is a picker opened on a town, an action on the search field,
 * menu, table or buttons, then a look at the counter, the rows or the answers the owner recorded.
 * Place records and the document come from the fixture. Place editing goes through an installed
 * window maker, so a fake window shows which place it was given.
 */
#include "Saisie/Fenetres/KLPickLieuController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Saisie/KLPickLieuModel.h"
#include "Saisie/KLPlacesFixture.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace
{

// Answers are kept in order of arrival. Cancel and OK on an empty list both arrive as 0, while an
// empty list means that no answer has come yet.
class RecordingOwner : public KLPickLieuOwner
{
public:
    void didPickLieu(qint64 codeID) override { picked << codeID; }
    void didClickNewLieu() override { ++newLieu; }
    QList<qint64> picked;
    int newLieu = 0;
};

class KLPickLieuControllerTest : public KLPlacesFixture
{
protected:
    // No event loop runs between tests, so objects waiting on deleteLater are destroyed here,
    // before the base class takes down its own state.
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLPlacesFixture::TearDown();
    }
    // The place is a local that ends with this call, so the controller has to take what it needs
    // from it while being built. The window is shown because a field in a hidden window cannot
    // have the focus.
    std::unique_ptr<KLPickLieuController> picker(const QString &ville)
    {
        KLLieu lieu(&familyDocument());
        lieu.setVille(ville);
        auto controller = std::make_unique<KLPickLieuController>(&familyDocument(), &owner, lieu);
        controller->window()->show();
        return controller;
    }
    // Asks the table's own model, so that the row number is the one on screen.
    static QString town(const KLPickLieuController &c, int row)
    {
        return c.tableViewListeLieux()->model()->index(row, KLPickLieuModel::ColumnVille).data().toString();
    }

    RecordingOwner owner;
};

TEST_F(KLPickLieuControllerTest, OpensOnTheTypedTownWithItsCounter)
{
    // Adds a sixth place before the picker is built, hence two matches out of six below.
    secondSaintMalo();
    auto c = picker(QStringLiteral("Saint-Malo"));
    // In fatal mode a broken model rule aborts the run at once, and the tester goes on watching
    // until the test ends.
    QAbstractItemModelTester tester(c->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(c->searchField()->text(), QStringLiteral("Saint-Malo"));
    // A field can report the focus only in an active window, so the focus is demanded only where
    // the platform activated it.
    EXPECT_TRUE(c->searchField()->hasFocus() || !c->window()->isActiveWindow());
    EXPECT_EQ(c->tableViewListeLieux()->model()->rowCount(), 2);
    EXPECT_EQ(c->counter()->text(), QStringLiteral("2/6"));
    EXPECT_EQ(c->tableViewListeLieux()->currentIndex().row(), 0);
    // The menu: the filter, an unused item, begins with, contains (checked).
    const QList<QAction *> items = c->searchMenu()->actions();
    // Fatal, because the indexes read below need all four entries.
    ASSERT_EQ(items.size(), 4);
    EXPECT_FALSE(items.at(0)->isChecked());
    EXPECT_FALSE(items.at(2)->isChecked());
    EXPECT_TRUE(items.at(3)->isChecked());
}

TEST_F(KLPickLieuControllerTest, ButtonsAnswerTheOwner)
{
    auto c = picker(QStringLiteral("Saint"));
    ASSERT_EQ(c->tableViewListeLieux()->model()->rowCount(), 2);
    // The second row, by the table's selection.
    c->tableViewListeLieux()->setCurrentIndex(
        c->tableViewListeLieux()->model()->index(1, KLPickLieuModel::ColumnVille));
    QTest::mouseClick(c->btnOK(), Qt::LeftButton);
    EXPECT_EQ(owner.picked, QList<qint64> { saintMalo });
    QTest::mouseClick(c->btnCancel(), Qt::LeftButton);
    // Cancel uses the same callback as a pick, so an owner has to read 0 as no place.
    EXPECT_EQ(owner.picked.last(), 0);
    QTest::mouseClick(c->btnNewLieu(), Qt::LeftButton);
    EXPECT_EQ(owner.newLieu, 1);
    // The picker never closes itself.
    EXPECT_FALSE(c->isClosed());
}

TEST_F(KLPickLieuControllerTest, EmptyListAnswersZeroOnOk)
{
    auto c = picker(QStringLiteral("Quimper"));
    EXPECT_EQ(c->tableViewListeLieux()->model()->rowCount(), 0);
    EXPECT_EQ(c->counter()->text(), QStringLiteral("0/5"));
    QTest::mouseClick(c->btnOK(), Qt::LeftButton);
    // With no row to select, OK still answers, exactly once.
    EXPECT_EQ(owner.picked, QList<qint64> { 0 });
}

TEST_F(KLPickLieuControllerTest, TypingMenuAndHeaderSearchAgain)
{
    auto c = picker(QString());
    // An empty search text matches every place.
    EXPECT_EQ(c->counter()->text(), QStringLiteral("5/5"));
    c->searchField()->setText(QStringLiteral("lo"));
    EXPECT_EQ(c->counter()->text(), QStringLiteral("2/5"));
    // Begins with.
    c->searchMenu()->actions().at(KLPickLieuModel::MenuBeginsWith)->trigger();
    EXPECT_TRUE(c->searchMenu()->actions().at(KLPickLieuModel::MenuBeginsWith)->isChecked());
    EXPECT_FALSE(c->searchMenu()->actions().at(KLPickLieuModel::MenuContains)->isChecked());
    // "lo" is found in two places, but only one has a value starting with it. That one is Nantes,
    // whose town name has no "lo", so the search looks at more than the town.
    EXPECT_EQ(c->counter()->text(), QStringLiteral("1/5"));
    EXPECT_EQ(town(*c, 0), QStringLiteral("Nantes"));

    // The town header: the second click sorts descending, through the query.
    c->searchField()->clear();
    QHeaderView *header = c->tableViewListeLieux()->horizontalHeader();
    // The signal is emitted directly, so no header position is needed. This first emission already
    // reverses the order: Saint-Malo comes first, and the next one brings Brest back.
    emit header->sectionClicked(KLPickLieuModel::ColumnVille);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(town(*c, 0), QStringLiteral("Saint-Malo"));
    emit header->sectionClicked(KLPickLieuModel::ColumnVille);
    EXPECT_EQ(town(*c, 0), QStringLiteral("Brest"));
}

TEST_F(KLPickLieuControllerTest, DoubleClickPicksTheRow)
{
    auto c = picker(QStringLiteral("Brest"));
    QTableView *table = c->tableViewListeLieux();
    emit table->doubleClicked(table->model()->index(0, KLPickLieuModel::ColumnVille));
    ASSERT_FALSE(owner.picked.isEmpty());
    EXPECT_EQ(owner.picked.last(), brest);
}

TEST_F(KLPickLieuControllerTest, OnlyThisDocumentsChangesReload)
{
    auto c = picker(QStringLiteral("Saint-Malo"));
    EXPECT_EQ(c->counter()->text(), QStringLiteral("1/5"));
    secondSaintMalo();
    // The sender is null in both posts, so the URL in the user info is all that tells the
    // documents apart. Adding the place does not refresh the list by itself: the counter stays at
    // 1/5 until this document's URL is posted.
    KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, nullptr,
        { { KLDOCUMENT_URL, QUrl::fromLocalFile(QStringLiteral("/elsewhere/Other.kmw")) } });
    EXPECT_EQ(c->counter()->text(), QStringLiteral("1/5"));
    KLNotificationCenter::defaultCenter().post(
        KLDatabaseHasChanged, nullptr, { { KLDOCUMENT_URL, familyDocument().fileURL() } });
    EXPECT_EQ(c->counter()->text(), QStringLiteral("2/6"));
    // The reload leaves a current row, so OK would still have a place to answer with.
    EXPECT_EQ(c->tableViewListeLieux()->currentIndex().row(), 0);
}

// Writes the code of the place it receives into a list held by its maker, so the record survives
// the closing of the window.
class EditingWindow : public KLSaisieLieuWindow
{
public:
    explicit EditingWindow(QList<qint64> &edited)
        : m_edited(edited)
    {
    }
    void setLeLieu(const KLLieu &lieu) override { m_edited << lieu.codeID(); }
    void setOriginOwner(KLSaisieLieuOwner *owner) override { originOwner = owner; }
    // Static because the picker holds the window and the test has no pointer to it.
    static inline KLSaisieLieuOwner *originOwner = nullptr;

private:
    QList<qint64> &m_edited;
};

// One list has the codes a window was asked for, the other the places then handed to it, so a
// window opened but never filled would show.
class EditingMaker : public KLSaisieLieuWindowMaker
{
public:
    std::unique_ptr<KLSaisieLieuWindow> make(MyDocument &, qint64 codeIDLieu) override
    {
        madeFor << codeIDLieu;
        return std::make_unique<EditingWindow>(edited);
    }
    QList<qint64> madeFor;
    QList<qint64> edited;
};

TEST_F(KLPickLieuControllerTest, EditingTheSelectedPlaceOpensThePlaceEntryWindow)
{
    auto c = picker(QStringLiteral("Nantes"));
    {
        // Without the window: the under-development alert.
        c->doubleClicListeLieux();
        EXPECT_EQ(alerts.requests.size(), 1);
        EXPECT_FALSE(c->isSaisieLieuOpen());
    }
    EditingMaker maker;
    // Declared after the maker, so it is destroyed first and the maker lives as long as the
    // installation.
    KLInstalledWindowMaker<KLSaisieLieuWindowMaker> installed(&maker);
    c->doubleClicListeLieux();
    EXPECT_EQ(maker.madeFor, QList<qint64> { nantes });
    EXPECT_EQ(maker.edited, QList<qint64> { nantes });
    EXPECT_EQ(EditingWindow::originOwner, c.get());
    ASSERT_TRUE(c->isSaisieLieuOpen());
    // Returning from place entry closes that window only; it does not count as a pick.
    c->retourSaisieLieu(nantes);
    EXPECT_FALSE(c->isSaisieLieuOpen());
    // The picker's answer is still to come.
    EXPECT_TRUE(owner.picked.isEmpty());
}

TEST_F(KLPickLieuControllerTest, MakerGivesAWindowThatItsOwnerCloses)
{
    KLPickLieuController::Maker maker;
    KLLieu lieu(&familyDocument());
    lieu.setVille(QStringLiteral("Brest"));
    std::unique_ptr<KLPickLieuWindow> window = maker.make(familyDocument(), owner, lieu);
    ASSERT_TRUE(window);
    window->setTitle(QStringLiteral("Birth"));
    window->openModalFirstLevel();
    EXPECT_TRUE(KLWindowController::fauxModalEnCours());
    window->closeModalFirstLevel();
    // This state is static, so a level left open here would still be seen by the tests that
    // follow.
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
    window->close();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
