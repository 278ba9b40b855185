// The unions and person-links tables installed on real tables: the table's
// selection and the navigation's stay one, the union note follows the
// selected row, the link buttons follow the links, palette persons dragged
// over the tables are taken or refused, and a row's context menu is the
// person's navigation menu.
#include "MainDocument/Noyau/Fenetres/KLNoyauTables.h"

#include "MainDocument/Noyau/KLNoyauLiensModel.h"
#include "MainDocument/Noyau/KLNoyauTablesFixture.h"
#include "MainDocument/Noyau/KLNoyauUnionsModel.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "support/KLTestSupport.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace
{

class KLNoyauTablesTest : public KLNoyauTablesFixture
{
protected:
    void SetUp() override
    {
        KLNoyauTablesFixture::SetUp();
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        unions = new KLTableView;
        liens = new KLTableView;
        note = new QTextEdit;
        for (QPushButton *&button : buttons)
            button = new QPushButton;
        for (QWidget *widget : std::initializer_list<QWidget *> { unions, liens, note })
            layout->addWidget(widget);
        for (QPushButton *button : buttons)
            layout->addWidget(button);
        window->resize(500, 600);
        tables = KLNoyauTables::install(
            { unions, liens, note, buttons[0], buttons[1], buttons[2], buttons[3] }, doc());
        ASSERT_TRUE(tables);
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        KLNoyauTablesFixture::TearDown();
    }
    int selectedRow(const QTableView *table) const
    {
        const QModelIndexList rows = table->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    QPoint centreOfRow(const QTableView *table, int row) const
    {
        return table->visualRect(table->model()->index(row, 1)).center();
    }
    // A drag entering the table at the row: the action it was given, none
    // when refused.
    Qt::DropAction enter(KLTableView *table, QMimeData *data, int row)
    {
        QDragEnterEvent event(
            centreOfRow(table, row), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &event);
        return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
    }
    bool drop(KLTableView *table, QMimeData *data, int row)
    {
        enter(table, data, row);
        QDropEvent event(
            centreOfRow(table, row), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &event);
        return event.isAccepted();
    }

    std::unique_ptr<QWidget> window;
    KLTableView *unions = nullptr;
    KLTableView *liens = nullptr;
    QTextEdit *note = nullptr;
    QPushButton *buttons[4] = {};
    KLNoyauTables *tables = nullptr;
};

} // namespace

TEST_F(KLNoyauTablesTest, TheTablesShowTheCentrePersonsUnionsAndLinks)
{
    // Both models through loads, selections, a reorder and a type edit.
    QAbstractItemModelTester unionsTester(
        unions->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester liensTester(
        liens->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(unions->model(), tables->unionsModel());
    EXPECT_EQ(liens->model(), tables->liensModel());
    EXPECT_EQ(unions->model()->rowCount(), 3);
    EXPECT_EQ(liens->model()->rowCount(), 4);
    EXPECT_EQ(selectedRow(unions), nav().indexOfSelectedUnion());
    EXPECT_TRUE(unions->customHighlightOnExternalMouseDrag());
    EXPECT_TRUE(liens->customHighlightOnExternalMouseDrag());

    unions->selectRow(1);
    ASSERT_TRUE(tables->unionsModel()->moveUnion(1, 0));
    EXPECT_TRUE(unions->model()->setData(unions->model()->index(0, KLNoyauUnionsModel::Type), 2));
    liens->selectRow(2);
    nav().loadPCWithCodeID(8, false);
    EXPECT_EQ(liens->model()->rowCount(), 1);
    EXPECT_EQ(unions->model()->rowCount(), 0);
    nav().loadPCWithCodeID(0, false);
    EXPECT_EQ(liens->model()->rowCount(), 0);
}

TEST_F(KLNoyauTablesTest, SelectingAUnionRowSelectsTheUnionAndShowsItsNote)
{
    unions->selectRow(0);
    EXPECT_EQ(nav().indexOfSelectedUnion(), 0);
    EXPECT_EQ(note->toPlainText(), QStringLiteral("Mariés à Lyon"));
    unions->selectRow(1);
    EXPECT_EQ(nav().indexOfSelectedUnion(), 1);
    EXPECT_TRUE(note->toPlainText().isEmpty()) << "a union without a note after one with a note";
    unions->clearSelection();
    EXPECT_EQ(nav().indexOfSelectedUnion(), -1);
    EXPECT_TRUE(note->toPlainText().isEmpty());

    // What was typed into the empty view, text or format, goes at the next
    // union without a note.
    unions->selectRow(1);
    note->insertPlainText(QStringLiteral("typed"));
    unions->clearSelection();
    EXPECT_TRUE(note->toPlainText().isEmpty());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    note->setCurrentCharFormat(bold);
    unions->selectRow(1);
    EXPECT_TRUE(note->toPlainText().isEmpty());
    EXPECT_NE(note->currentCharFormat().fontWeight(), QFont::Bold) << "the empty view starts plain again";

    // The navigation's own choice shows in the table.
    nav().selectUnionByIndex(0);
    EXPECT_EQ(selectedRow(unions), 0);
    EXPECT_EQ(note->toPlainText(), QStringLiteral("Mariés à Lyon"));
}

TEST_F(KLNoyauTablesTest, AReloadKeepsTheSelectedRowsOfBothTables)
{
    unions->selectRow(2);
    liens->selectRow(1);
    ASSERT_EQ(nav().selectedLienIndiRow(), 1);
    reload();
    EXPECT_EQ(nav().indexOfSelectedUnion(), 2) << "the model's reset did not clear the union";
    EXPECT_EQ(selectedRow(unions), 2);
    EXPECT_EQ(selectedRow(liens), nav().selectedLienIndiRow());
}

TEST_F(KLNoyauTablesTest, AMovedUnionStaysSelectedInItsNewRow)
{
    unions->selectRow(2);
    ASSERT_TRUE(tables->unionsModel()->moveUnion(2, 0));
    EXPECT_EQ(unionIDs(), (QList<qint64> { 23, 21, 22 }));
    EXPECT_EQ(selectedRow(unions), 0);
    EXPECT_EQ(nav().indexOfSelectedUnion(), 0);
}

TEST_F(KLNoyauTablesTest, TheLinkButtonsFollowTheLinks)
{
    for (QPushButton *button : buttons)
        EXPECT_TRUE(button->isEnabled());
    nav().loadPCWithCodeID(7, false);
    EXPECT_TRUE(buttons[0]->isEnabled()) << "a link can always be added";
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(buttons[i]->isEnabled()) << i;

    // Following the selected link makes its other person the centre person.
    nav().loadPCWithCodeID(10, false);
    liens->selectRow(1);
    buttons[3]->click();
    EXPECT_EQ(nav().indiCentralID(), 3);
}

TEST_F(KLNoyauTablesTest, PalettePersonsDraggedOverTheTablesAreTakenOrRefused)
{
    auto woman = dragged(9);
    auto man = dragged(3);
    auto himself = dragged(10);
    auto foreign = dragged(QStringLiteral("9"), root.filePath(QStringLiteral("Autre")));
    EXPECT_EQ(enter(unions, woman.get(), 0), Qt::CopyAction);
    EXPECT_EQ(enter(unions, man.get(), 0), Qt::IgnoreAction);
    EXPECT_EQ(enter(unions, foreign.get(), 0), Qt::IgnoreAction);
    EXPECT_EQ(enter(liens, man.get(), 0), Qt::CopyAction);
    EXPECT_EQ(enter(liens, himself.get(), 0), Qt::IgnoreAction);

    // A refused drop asks nothing of the document; a taken one opens the
    // entry of a link towards that person (here, with no such window made,
    // the notice that it is not available yet).
    drop(liens, himself.get(), 0);
    drop(unions, man.get(), 0);
    EXPECT_TRUE(alerts.requests.isEmpty());
    drop(liens, man.get(), 0);
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(liens->model()->rowCount(), 4);
}

TEST_F(KLNoyauTablesTest, ARowsMenuIsItsPersonsNavigationMenu)
{
    QMenu *menu = unions->menuForEvent(centreOfRow(unions, 1));
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->actions().isEmpty());
    EXPECT_EQ(selectedRow(unions), 1);

    // The links table: the other person of the link clicked.
    EXPECT_TRUE(liens->menuForEvent(centreOfRow(liens, 0)));
    nav().loadPCWithCodeID(0, false);
    EXPECT_EQ(unions->menuForEvent(QPoint(5, 5)), nullptr) << "no centre person, no rows, no menu";
}

TEST_F(KLNoyauTablesTest, TheTypeCellOffersTheUnionTypesAndSavesTheChoiceOnItsRow)
{
    unions->selectRow(0);
    const QModelIndex cell = unions->model()->index(2, KLNoyauUnionsModel::Type);
    unions->edit(cell);
    auto *combo = unions->viewport()->findChild<QComboBox *>();
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->count(), 7);
    EXPECT_EQ(combo->currentIndex(), KLUnion::indexMenuTypeUnionByType(1));
    combo->setCurrentIndex(3);
    emit combo->activated(3);
    EXPECT_EQ(KLUnion(23, &doc()).typeUnion(), KLUnion::typeUnionByMenuIndex(3));
    EXPECT_EQ(KLUnion(21, &doc()).typeUnion(), 1);
}

TEST_F(KLNoyauTablesTest, TheLinkButtonsAndTheDoubleClickActOnTheSelectedLink)
{
    // Nothing selected: the remove and edit buttons ask nothing.
    liens->clearSelection();
    buttons[1]->click();
    buttons[2]->click();
    EXPECT_TRUE(alerts.requests.isEmpty());

    // The double click on a row edits its link (here, with no link window
    // made, the notice that it is not available yet).
    const QPoint row1 = centreOfRow(liens, 1);
    QTest::mouseClick(liens->viewport(), Qt::LeftButton, {}, row1);
    QTest::mouseDClick(liens->viewport(), Qt::LeftButton, {}, row1);
    EXPECT_EQ(nav().selectedLienIndiRow(), 1);
    ASSERT_EQ(alerts.requests.size(), 1);

    // The remove button asks first, naming both ends; confirmed, that link
    // goes.
    alerts.answer(KLAlertButton::Default);
    buttons[1]->click();
    ASSERT_EQ(alerts.requests.size(), 2);
    EXPECT_TRUE(alerts.requests.last().informativeText.contains(QStringLiteral("Paul")));
    EXPECT_FALSE(KLLienIndividu(31, &doc()).isStored());
    EXPECT_TRUE(KLLienIndividu(30, &doc()).isStored());
}

// At the width the family core gives the table (its tab's least width), in
// each language, every column of the unions lies in sight, each at least
// as wide as its title, the type as wide as its longest name, the year as
// its text.
TEST_F(KLNoyauTablesTest, EveryColumnOfTheUnionsShowsWholeInTheFamilyCoresWidth)
{
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        auto *table = new KLTableView;
        layout->addWidget(table);
        host.resize(330, 300);
        ASSERT_TRUE(
            KLNoyauTables::install({ table, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr }, doc()));
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ASSERT_GT(table->model()->rowCount(), 0);
        const QHeaderView *header = table->horizontalHeader();
        const QFontMetrics metrics = table->fontMetrics();
        for (int column = 0; column < KLNoyauUnionsModel::ColumnCount; ++column) {
            SCOPED_TRACE(column);
            const int at = header->sectionViewportPosition(column);
            EXPECT_GE(at, 0);
            EXPECT_LE(at + header->sectionSize(column), table->viewport()->width()) << "out of sight";
            const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
            EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(title));
        }
        for (const QString &name : KLNoyauUnionsModel::typeNames())
            EXPECT_GE(header->sectionSize(KLNoyauUnionsModel::Type), metrics.horizontalAdvance(name))
                << qPrintable(name);
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QString year = table->model()->index(row, KLNoyauUnionsModel::Date).data().toString();
            EXPECT_GE(header->sectionSize(KLNoyauUnionsModel::Date), metrics.horizontalAdvance(year))
                << qPrintable(year);
        }
    }
}
