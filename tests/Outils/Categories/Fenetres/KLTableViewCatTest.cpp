/*
 * Runs the KLTableViewCat helpers on real Qt views backed by a small columns model. Columns are
 * added, removed, resized and sorted, and the outcome is read from three places that have to
 * agree: the model's column list, the sections of the view's header and the delegates set per
 * column. The fixture shows a tree view with a viewport of known width, so that expected section
 * sizes can be worked out by hand. The last two tests build their own views, one for cell editing
 * and one for other kinds of view and model.
 */
#include "Outils/Categories/Fenetres/KLTableViewCat.h"
#include "Outils/Controls/Fenetres/KLTableHeaderView.h"
#include "Outils/Controls/Fenetres/KLTextFieldCellWithHintDescription.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTreeView>

namespace
{

// Rows of texts: the cell of a row is "<identifier>:<row>"; the note column
// ("32") is set on even rows.
class FakeColumns : public KLTableColumnsModel
{
public:
    explicit FakeColumns(int rows)
        : m_rows(rows)
    {
    }
    // A valid parent has no rows, which keeps the model flat: a tree view would otherwise find
    // children under its cells.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_rows;
    }

protected:
    // Answers the display role alone. The boolean for "32" is what the check box column turns into
    // a check state: row 0 gives true, row 1 gives false.
    QVariant cellData(int row, const KLTableColumn &column, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (column.identifier == QLatin1String("32"))
            return row % 2 == 0;
        return column.identifier + QLatin1Char(':') + QString::number(row);
    }

private:
    int m_rows;
};

class KLTableViewCatTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The viewport must not change width with the contents, hence no scroll bars, and the last
        // section must not stretch, or its size would hide the width given to its column.
        view.setModel(&model);
        view.setRootIsDecorated(false);
        view.setUniformRowHeights(true);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.header()->setStretchLastSection(false);
        view.resize(700, 300);
        view.show();
        // A viewport exactly 600 points wide.
        view.resize(600 + view.width() - view.viewport()->width(), 300);
        ASSERT_EQ(view.viewport()->width(), 600);
    }

    // The identifier also gives the title ("T3"), the hint ("H3") and the sort key, so a test can
    // tell columns apart by any of them. Without a sort descriptor the column does not react to
    // clicks on its header.
    void add(const QString &id, double width, bool sortable = true)
    {
        std::optional<KLSortDescriptor> sort;
        if (sortable)
            sort = KLSortDescriptor { id, true };
        KLTableViewCat::addTableColumnWithIdentifier(
            &view, id, QStringLiteral("T") + id, QStringLiteral("H") + id, width, sort);
    }

    // Maps the helper's column numbers, which are model indexes listed in header order, back to
    // identifiers that stay readable after a move or a removal.
    QStringList identifiers() const
    {
        QStringList ids;
        for (int column : KLTableViewCat::columnsInDisplayOrder(&view))
            ids.append(model.tableColumns().at(column).identifier);
        return ids;
    }

    // Takes a model column, not a position on screen. The click lands in the middle of the section
    // because the edges serve as resize handles, and goes to the header's viewport, which is the
    // widget that receives its mouse events.
    void clickHeader(int column)
    {
        QHeaderView *header = view.header();
        const QPoint at(
            header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }

    // The model is declared before the view so that the view is destroyed first, while its model
    // still exists.
    FakeColumns model { 6 };
    QTreeView view;
};

} // namespace

TEST_F(KLTableViewCatTest, TheModelPassesTheItemModelChecks)
{
    // The tester is attached before the first column exists, so it follows the insertions, the
    // removal of a column with another one behind it, and the final emptying. Fatal mode aborts at
    // the first inconsistency between the signals and the counts.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    add(QStringLiteral("3"), 100);
    KLTableViewCat::addCheckBoxTableColumnWithIdentifier(
        &view, QStringLiteral("32"), QStringLiteral("N"), {}, 30, {});
    KLTableViewCat::removeTableColumnWithIdentifier(&view, QStringLiteral("3"));
    KLTableViewCat::deleteAllColumn(&view);
}

TEST_F(KLTableViewCatTest, SharesTheWidthEvenlyWithAMinimumOf40)
{
    // A table without columns gets nothing.
    KLTableViewCat::optimizeWidthColonnes(&view);
    KLTableViewCat::deleteAllColumn(&view);
    EXPECT_EQ(model.columnCount(), 0);

    for (const char *id : { "3", "4", "5", "6" })
        add(QString::fromLatin1(id), 70);
    KLTableViewCat::optimizeWidthColonnes(&view);
    // Four columns share 600, so each gets 150 whatever width it was added with, both in the
    // header and in the model.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(view.header()->sectionSize(i), 150);
        EXPECT_DOUBLE_EQ(model.tableColumns().at(i).width, 150.0);
        EXPECT_DOUBLE_EQ(model.tableColumns().at(i).minWidth, 40.0);
    }
    EXPECT_EQ(view.header()->minimumSectionSize(), 40);
    view.header()->resizeSection(0, 10);
    EXPECT_EQ(view.header()->sectionSize(0), 40);

    // Seventeen narrow columns: 600 / 17 is kept, but no column is narrower than 40.
    KLTableViewCat::deleteAllColumn(&view);
    // The header still has its minimum of 40 from the first part. Left so, the columns of 20 would
    // be held at 40, their total would be 680 at once and the share would be 40 instead of 600 /
    // 17.
    view.header()->setMinimumSectionSize(10);
    for (int i = 0; i < 17; ++i)
        add(QString::number(i), 20);
    KLTableViewCat::optimizeWidthColonnes(&view);
    // The model keeps the exact share, about 35.29, while the header section is held at the
    // minimum of 40. The two differ on purpose here.
    EXPECT_DOUBLE_EQ(model.tableColumns().at(0).width, 600.0 / 17);
    EXPECT_EQ(view.header()->sectionSize(16), 40);
    // Columns wider than the view share their own width.
    KLTableViewCat::optimizeWidthColonnes(&view);
    // The 17 sections now take 17 * 40 = 680, more than the 600 of the viewport, so the larger
    // total is shared and the model's width becomes 40.
    EXPECT_DOUBLE_EQ(model.tableColumns().at(0).width, 680.0 / 17);
}

TEST_F(KLTableViewCatTest, TextAndCheckBoxColumns)
{
    add(QStringLiteral("3"), 200.4);
    KLTableViewCat::addCheckBoxTableColumnWithIdentifier(
        &view, QStringLiteral("32"), QStringLiteral("Note"), QStringLiteral("Has a note"), 30, {});

    ASSERT_EQ(model.columnCount(), 2);
    // Sections are whole pixels: 200.4 becomes 200.
    EXPECT_EQ(view.header()->sectionSize(0), 200);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("T3"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, KLTableColumnsModel::IdentifierRole).toString(),
        QStringLiteral("3"));
    // The text column keeps its hint to itself; the check box shows it.
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("Has a note"));

    const QModelIndex texte = model.index(1, 0);
    const QModelIndex note0 = model.index(0, 1);
    const QModelIndex note1 = model.index(1, 1);
    EXPECT_EQ(texte.data().toString(), QStringLiteral("3:1"));
    // The invalid value matters, since Qt's delegates draw a check box for a cell with a valid
    // check state.
    EXPECT_FALSE(texte.data(Qt::CheckStateRole).isValid());
    // A check box shows its image only.
    EXPECT_FALSE(note0.data().isValid());
    EXPECT_EQ(note0.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(note1.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // Nothing can be edited or ticked by the user.
    for (const QModelIndex &index : { texte, note0 }) {
        EXPECT_FALSE(model.flags(index) & Qt::ItemIsEditable);
        EXPECT_FALSE(model.flags(index) & Qt::ItemIsUserCheckable);
    }
    // Text cells are description-hint cells; check boxes are not.
    EXPECT_NE(qobject_cast<KLTextFieldCellWithHintDescription *>(view.itemDelegateForColumn(0)), nullptr);
    EXPECT_NE(view.itemDelegateForColumn(1), nullptr);
    EXPECT_EQ(qobject_cast<KLTextFieldCellWithHintDescription *>(view.itemDelegateForColumn(1)), nullptr);
}

TEST_F(KLTableViewCatTest, RemovingColumnsKeepsEachCellWithItsColumn)
{
    add(QStringLiteral("3"), 100);
    KLTableViewCat::addCheckBoxTableColumnWithIdentifier(
        &view, QStringLiteral("32"), QStringLiteral("N"), {}, 30, {});
    add(QStringLiteral("4"), 120);
    // An unknown identifier is reported by false and leaves the columns as they are.
    EXPECT_FALSE(KLTableViewCat::removeTableColumnWithIdentifier(&view, QStringLiteral("99")));
    ASSERT_TRUE(KLTableViewCat::removeTableColumnWithIdentifier(&view, QStringLiteral("3")));
    EXPECT_EQ(identifiers(), (QStringList { QStringLiteral("32"), QStringLiteral("4") }));
    // Qt stores these delegates by column number and does not shift them when a column goes.
    // Removing "3" moves "32" from 1 to 0 and "4" from 2 to 1, so the delegates have to be moved
    // along, and column 2 must not keep a leftover one.
    EXPECT_EQ(qobject_cast<KLTextFieldCellWithHintDescription *>(view.itemDelegateForColumn(0)), nullptr);
    EXPECT_NE(qobject_cast<KLTextFieldCellWithHintDescription *>(view.itemDelegateForColumn(1)), nullptr);
    EXPECT_EQ(view.itemDelegateForColumn(2), nullptr);
    EXPECT_EQ(view.header()->sectionSize(1), 120);

    KLTableViewCat::deleteAllColumn(&view);
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_EQ(view.itemDelegateForColumn(0), nullptr);
    // Removing all columns of a table with none does nothing.
    KLTableViewCat::deleteAllColumn(&view);
    EXPECT_EQ(model.columnCount(), 0);
}

TEST_F(KLTableViewCatTest, MovedAndHiddenColumnsFollowTheHeader)
{
    add(QStringLiteral("3"), 100);
    add(QStringLiteral("4"), 150);
    add(QStringLiteral("5"), 200);
    // moveSection takes positions on screen, whereas the hide and resize calls below take model
    // columns. Here the third section, "5", goes to the front and the model's own order stays 3,
    // 4, 5.
    view.header()->moveSection(2, 0);
    EXPECT_EQ(identifiers(), (QStringList { QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("4") }));
    // Model column 0 is "3", although "5" is now displayed first.
    view.header()->setSectionHidden(0, true);
    EXPECT_EQ(identifiers(), (QStringList { QStringLiteral("5"), QStringLiteral("4") }));
    view.header()->setSectionHidden(0, false);
    view.header()->resizeSection(1, 90);
    EXPECT_EQ(identifiers(), (QStringList { QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("4") }));
    // The width comes from the header as resized, 90, and not from the 150 the column was added
    // with.
    EXPECT_DOUBLE_EQ(KLTableViewCat::widthOfColumn(&view, 1), 90.0);
}

TEST_F(KLTableViewCatTest, OnlyColumnsWithASortOrderSortWhenTheirHeaderIsClicked)
{
    add(QStringLiteral("3"), 150);
    add(QStringLiteral("9"), 150, false);
    // Created after the columns are added, so that the count covers the clicks alone.
    QSignalSpy changes(&model, &KLTableColumnsModel::sortDescriptorsChanged);

    clickHeader(1);
    EXPECT_TRUE(model.sortDescriptors().isEmpty());
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(view.header()->sortIndicatorSection(), -1);

    // The first click uses the column's own descriptor, which add() made ascending.
    clickHeader(0);
    ASSERT_EQ(model.sortDescriptors().size(), 1);
    EXPECT_EQ(model.sortDescriptors().first(), (KLSortDescriptor { QStringLiteral("3"), true }));
    EXPECT_EQ(view.header()->sortIndicatorSection(), 0);
    EXPECT_EQ(view.header()->sortIndicatorOrder(), Qt::AscendingOrder);

    // Again on the same column: the other way round; on the unsortable one: no change.
    clickHeader(0);
    EXPECT_EQ(model.sortDescriptors().first(), (KLSortDescriptor { QStringLiteral("3"), false }));
    EXPECT_EQ(view.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    clickHeader(1);
    EXPECT_EQ(model.sortDescriptors().first(), (KLSortDescriptor { QStringLiteral("3"), false }));
    // A Qt header can move its sort indicator to the clicked section by itself, so the indicator
    // is checked as well as the model.
    EXPECT_EQ(view.header()->sortIndicatorSection(), 0);
    // Two changes for four clicks: the two on column 0 count, the two on column 1 do not.
    EXPECT_EQ(changes.count(), 2);
}

TEST(KLTableViewCat, TheEditedCellAndTheEndOfItsEdit)
{
    // A table of other windows, whose cells can be edited.
    class Editable : public FakeColumns
    {
    public:
        Editable()
            : FakeColumns(3)
        {
        }
        // The view opens an editor only on cells with this flag, which the columns model does not
        // give by itself.
        Qt::ItemFlags flags(const QModelIndex &index) const override
        {
            return FakeColumns::flags(index) | Qt::ItemIsEditable;
        }
        // Records the text instead of storing it, so the test can see that the editor's value
        // reached the model. The cell goes on showing its generated text.
        bool setData(const QModelIndex &, const QVariant &value, int) override
        {
            written = value.toString();
            return true;
        }
        QString written;
    } model;
    QTreeView view;
    view.setModel(&model);
    view.show();
    KLTableViewCat::addTableColumnWithIdentifier(
        &view, QStringLiteral("3"), QStringLiteral("T"), {}, 150, {});
    KLTableViewCat::addTableColumnWithIdentifier(
        &view, QStringLiteral("4"), QStringLiteral("U"), {}, 150, {});

    // With no cell in editing, none.
    EXPECT_FALSE(KLTableViewCat::editedCell(&view).index.isValid());
    // The return value tells whether an edit was in progress: false here, true once an editor is
    // open.
    EXPECT_FALSE(KLTableViewCat::endEditing(&view));

    const QModelIndex cell = model.index(2, 1);
    view.setCurrentIndex(cell);
    view.edit(cell);
    const KLEditedCell edited = KLTableViewCat::editedCell(&view);
    EXPECT_EQ(edited.index, cell);
    auto *editor = qobject_cast<QLineEdit *>(edited.editor.data());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("typed"));

    // Ending it keeps what was typed.
    EXPECT_TRUE(KLTableViewCat::endEditing(&view));
    EXPECT_EQ(model.written, QStringLiteral("typed"));
    EXPECT_FALSE(KLTableViewCat::editedCell(&view).index.isValid());
}

TEST(KLTableViewCat, TablesTreesWithTheProgramsHeaderAndOtherModels)
{
    FakeColumns model(2);
    QTableView table;
    table.setModel(&model);
    KLTableViewCat::addTableColumnWithIdentifier(
        &table, QStringLiteral("3"), QStringLiteral("T"), {}, 120, {});
    // A table view has two headers, and the helper must pick the horizontal one, since that is
    // where the columns are.
    EXPECT_EQ(KLTableViewCat::header(&table), table.horizontalHeader());
    EXPECT_EQ(table.horizontalHeader()->sectionSize(0), 120);

    FakeColumns other(2);
    QTreeView tree;
    auto *header = new KLTableHeaderView(&tree);
    // The header is replaced before the columns are added, and the helpers must find the new one.
    // The tree takes ownership of it.
    tree.setHeader(header);
    tree.setModel(&other);
    KLTableViewCat::addCheckBoxTableColumnWithIdentifier(
        &tree, QStringLiteral("32"), QStringLiteral("N"), {}, 50, {});
    EXPECT_EQ(KLTableViewCat::header(&tree), header);
    EXPECT_EQ(header->sectionSize(0), 50);

    // A view of another model is left alone.
    QStandardItemModel plain(2, 2);
    QTreeView foreign;
    foreign.setModel(&plain);
    KLTableViewCat::addTableColumnWithIdentifier(
        &foreign, QStringLiteral("3"), QStringLiteral("T"), {}, 120, {});
    KLTableViewCat::deleteAllColumn(&foreign);
    KLTableViewCat::optimizeWidthColonnes(&foreign);
    EXPECT_EQ(plain.columnCount(), 2);
    EXPECT_EQ(KLTableViewCat::columnsModel(&foreign), nullptr);
    EXPECT_TRUE(KLTableViewCat::columnsInDisplayOrder(&foreign).isEmpty());
}
