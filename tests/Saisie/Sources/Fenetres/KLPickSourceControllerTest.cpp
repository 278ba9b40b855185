/*
 * Drives the source picker through its real widgets, on a file that starts with five sources, and
 * checks what is displayed and what its owner is told. Each test builds a shown picker, types,
 * clicks or emits a signal, then reads the counter, the table or the recording owner. OK, Cancel
 * and a double click reach the owner as an optional id, and New source through a call of its own.
 * The picker stays open after an answer, so one instance can take several in a row.
 */
#include "Saisie/Sources/Fenetres/KLPickSourceController.h"

#include "Application/Fenetres/KLWindow.h"
#include "MainDocument/MyDocument.h"
#include "Saisie/Sources/KLPickSourceModel.h"
#include "Saisie/Sources/KLPickSourceOwner.h"
#include "Saisie/Sources/KLSourcesFixture.h"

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

// Keeps the answers in order; std::nullopt stands for Cancel.
class RecordingOwner : public KLPickSourceOwner
{
public:
    void didPickSource(std::optional<qint64> codeID) override { picked << codeID; }
    void didClickNewSource() override { ++newSource; }
    QList<std::optional<qint64>> picked;
    int newSource = 0;
};

class KLPickSourceControllerTest : public KLSourcesFixture
{
protected:
    void TearDown() override
    {
        // Objects released with deleteLater go only when this event is delivered, so it is sent
        // before the base class takes the family file down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLSourcesFixture::TearDown();
    }
    // With 0 nothing is preselected and the New source button stays visible.
    std::unique_ptr<KLPickSourceController> picker(qint64 selected = 0)
    {
        auto c = std::make_unique<KLPickSourceController>(&familyDocument(), &owner, selected);
        c->window()->show();
        return c;
    }
    static QString title(const KLPickSourceController &c, int row)
    {
        // Reads through the view's own model, so the row is the one displayed after searching and
        // sorting.
        return c.tableViewListeSources()
            ->model()
            ->index(row, KLPickSourceModel::ColumnTitre)
            .data()
            .toString();
    }
    RecordingOwner owner;
};

TEST_F(KLPickSourceControllerTest, ListsEverySourceAndSearchesAsTheUserTypes)
{
    auto c = picker();
    // Checks the model's signals and indexes at each change and aborts on the first inconsistency.
    // Declared after the picker, it is destroyed before the model it watches.
    QAbstractItemModelTester tester(c->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(c->counter()->text(), QStringLiteral("5/5"));
    EXPECT_EQ(c->tableViewListeSources()->currentIndex().row(), 0);
    EXPECT_TRUE(c->btnOK()->isEnabled());
    EXPECT_TRUE(c->btnNewSource()->isVisibleTo(c->window()));

    // "etat" finds "État": neither case nor accents count.
    QTest::keyClicks(c->searchField(), QStringLiteral("etat"));
    EXPECT_EQ(c->counter()->text(), QStringLiteral("1/5"));
    EXPECT_EQ(title(*c, 0), QStringLiteral("État civil de Nantes"));

    // No match: OK goes grey and answers nothing.
    QTest::keyClicks(c->searchField(), QStringLiteral("zz"));
    EXPECT_EQ(c->counter()->text(), QStringLiteral("0/5"));
    EXPECT_FALSE(c->btnOK()->isEnabled());
    // Called directly, since a click on a disabled button would not reach it.
    c->validateModalWindow();
    EXPECT_TRUE(owner.picked.isEmpty());
}

TEST_F(KLPickSourceControllerTest, MenuSwitchesTheStoredModeAndHeadersSort)
{
    auto c = picker();
    const QList<QAction *> items = c->searchMenu()->actions();
    // Begins with, contains, a separator, the unused filter.
    ASSERT_EQ(items.size(), 4);
    EXPECT_FALSE(items.at(0)->isChecked());
    EXPECT_TRUE(items.at(1)->isChecked());
    items.at(0)->trigger();
    EXPECT_TRUE(items.at(0)->isChecked());
    EXPECT_FALSE(items.at(1)->isChecked());
    EXPECT_TRUE(KLPickSourceModel::searchBeginsWith());
    // "civil" stands inside "État civil de Nantes" but begins nothing, so the first mode finds 0
    // and the second 1.
    c->searchField()->setText(QStringLiteral("civil"));
    EXPECT_EQ(c->counter()->text(), QStringLiteral("0/5"));
    // Changing the mode searches again with the text in place.
    items.at(1)->trigger();
    EXPECT_EQ(c->counter()->text(), QStringLiteral("1/5"));

    // Brings all the sources back, so the sort is checked on the full list.
    c->searchField()->clear();
    QHeaderView *header = c->tableViewListeSources()->horizontalHeader();
    emit header->sectionClicked(KLPickSourceModel::ColumnNote);
    EXPECT_EQ(title(*c, 0), QStringLiteral("Notes de l'abbé Martin"));
    EXPECT_EQ(header->sortIndicatorSection(), int(KLPickSourceModel::ColumnNote));
}

TEST_F(KLPickSourceControllerTest, ButtonsAndDoubleClickAnswerTheOwner)
{
    auto c = picker();
    c->tableViewListeSources()->setCurrentIndex(
        c->tableViewListeSources()->model()->index(2, KLPickSourceModel::ColumnTitre));
    EXPECT_EQ(c->model()->laSource().codeID(), abbe);
    QTest::mouseClick(c->btnOK(), Qt::LeftButton);
    QTest::mouseClick(c->btnCancel(), Qt::LeftButton);
    QTest::mouseClick(c->btnNewSource(), Qt::LeftButton);
    const QModelIndex fourth = c->tableViewListeSources()->model()->index(3, KLPickSourceModel::ColumnTitre);
    // The current row is still the third, so the answer must come from the index that the signal
    // carries.
    emit c->tableViewListeSources()->doubleClicked(fourth);
    EXPECT_EQ(owner.picked, (QList<std::optional<qint64>> { abbe, std::nullopt, recensement }));
    EXPECT_EQ(owner.newSource, 1);
    // The picker never closes itself.
    EXPECT_FALSE(c->isClosed());
}

TEST_F(KLPickSourceControllerTest, PreselectedSourceHidesNewSourceAndFileChangesSearchAgain)
{
    auto c = picker(recensement);
    EXPECT_EQ(c->model()->laSource().codeID(), recensement);
    EXPECT_EQ(
        title(*c, c->tableViewListeSources()->currentIndex().row()), QStringLiteral("Recensement 1851"));
    EXPECT_FALSE(c->btnNewSource()->isVisibleTo(c->window()));

    source([](KLSource &s) { s.setTitre(QStringLiteral("Acte notarié")); });
    familyDocument().postDatabaseHasChanged(this);
    EXPECT_EQ(c->counter()->text(), QStringLiteral("6/6"));
    // The selection follows the source's id through the reload, whatever row the added source
    // takes.
    EXPECT_EQ(c->model()->laSource().codeID(), recensement);
}

} // namespace
