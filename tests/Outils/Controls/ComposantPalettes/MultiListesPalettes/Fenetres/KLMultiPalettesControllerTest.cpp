/*
 * Runs a real KLMultiPalettesController in a shown window, against a fake manager and stub
 * palettes, and checks its menu, its columns and its splitter widths. A test first lays out
 * columns with arrange(), then hands over the free palettes with loadPalettesLibres(), and acts by
 * passing didSelectMenuItem() the index of a command. The block asks the manager for palettes and
 * for the width it may take, so the manager's public fields steer the outcome and its counters
 * record what the block reported. The fixture keeps the palettes alive for longer than the window,
 * because the block and the manager hold plain pointers to them.
 */
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/Fenetres/KLMultiPalettesController.h"

#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteDoubles.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteManager.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLInstantPaletteTimings.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettes.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettesController.h"
#include "support/KLScriptedServices.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QMenu>
#include <QSplitter>
#include <QTest>

#include <memory>

namespace
{

// A manager over one block: it serves stub palettes by name and tag and, on
// every change, gives the block back the arrangement it holds, as the real
// one does.
class FakeManager : public KLPaletteManager
{
public:
    void didPalettesChanged() override
    {
        // Counted before the block is checked, so a change reported while no block is set still
        // shows in the count.
        ++changes;
        if (!block)
            return;
        // The whole arrangement is gathered before loadListes() is called, so the columns are not
        // being walked while the block lays them out again.
        QList<QList<KLExpandablePaletteController *>> lists;
        for (KLListePalettesController *column : block->arrListesCtrl())
            lists << column->arrPalettesController();
        block->loadListes(lists, false, false);
    }
    void saveStateListes(bool listes, bool palettes) override
    {
        saves << QPair<bool, bool>(listes, palettes);
    }
    KLExpandablePaletteController *createPaletteWithName(const QString &name) override
    {
        // A linear search in ascending tag order: if two palettes had the same name, the one with
        // the lower tag would be returned. An unknown name gives null.
        for (KLExpandablePaletteController *palette : std::as_const(byTag))
            if (palette->controllerName() == name)
                return palette;
        return nullptr;
    }
    KLExpandablePaletteController *createPaletteWithTag(qint64 codeID) override
    {
        // value() gives null for an unknown tag and, unlike operator[], adds no entry to the map.
        return byTag.value(codeID);
    }
    double maxWidthforMultiPalette(KLMultiPalettesController *) const override { return granted; }
    void didAddColonnesInMultiPalette(KLMultiPalettesController *) override { ++widened; }
    std::optional<qint64> paletteCodeLimit() const override { return limit; }

    // Stays null while the block's constructor runs, since SetUp can set it only afterwards;
    // didPalettesChanged() checks for that.
    KLMultiPalettesController *block = nullptr;
    // Plain pointers that own nothing: the palettes belong to the fixture's m_palettes.
    QMap<qint64, KLExpandablePaletteController *> byTag;
    // Total width in points the block may take, at 198 points a column: 396 lets it have two
    // columns, 395 only one. The initial 0 leaves no room to add any.
    double granted = 0;
    // Palettes with this tag or a higher one are not offered in the menu; without a value there is
    // no limit.
    std::optional<qint64> limit;
    QList<QPair<bool, bool>> saves;
    int changes = 0;
    int widened = 0;
};

// A block 401 points wide in a window, with stub palettes A to F tagged 1
// to 6 and a tree-window palette tagged 101.
class KLMultiPalettesControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tags follow the order of the names, so A is 1 and F is 6; the tests refer to
        // palettes by these numbers.
        qint64 tag = 1;
        for (const char *name : { "A", "B", "C", "D", "E", "F" })
            addPalette(QString::fromLatin1(name), tag++);
        addPalette(QStringLiteral("Tree"), 101);

        window = std::make_unique<QWidget>();
        window->resize(401, 500);
        block = new KLMultiPalettesController(&manager, window.get());
        manager.block = block;
        // As a child widget the view is deleted with the window. The width of 401 leaves 400
        // points for two columns beside a divider of 1 point, which the width test counts on.
        block->view()->setParent(window.get());
        block->view()->setGeometry(0, 0, 401, 500);
        window->show();
        // A fatal failure here keeps the test body from running, so no test measures widths in a
        // window that was never exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override
    {
        // The window goes first, while the palettes still exist: the columns refer to them, and a
        // listed palette's view is a child of a column's stack widget.
        window.reset();
        m_palettes.clear();
    }

    void addPalette(const QString &name, qint64 tag)
    {
        auto palette = std::make_unique<KLStubPalette>(name, 100);
        // The map takes the address before ownership moves to the vector. The palette itself stays
        // where it is on the heap, so the pointer holds even when the vector grows.
        manager.byTag.insert(tag, palette.get());
        m_palettes.push_back(std::move(palette));
    }
    KLStubPalette *palette(qint64 tag) const
    {
        // The cast is valid because addPalette() fills the map with KLStubPalette objects. An
        // unknown tag gives null, which callers must not dereference.
        return static_cast<KLStubPalette *>(manager.byTag.value(tag));
    }

    // Columns of the named palettes (by tag), laid out by the block.
    void arrange(const QList<QList<qint64>> &columns)
    {
        // Grants 594 points, enough for three columns, whatever the window's real width. A test
        // that needs another grant must set it after calling arrange().
        manager.granted = 198 * 3;
        QList<QList<KLExpandablePaletteController *>> lists;
        for (const QList<qint64> &tags : columns) {
            QList<KLExpandablePaletteController *> list;
            for (qint64 tag : tags)
                list << palette(tag);
            lists << list;
        }
        block->loadListes(lists, false, false);
    }
    QList<QStringList> arrangement() const
    {
        QList<QStringList> result;
        for (KLListePalettesController *column : block->arrListesCtrl()) {
            QStringList names;
            for (KLExpandablePaletteController *listed : column->arrPalettesController())
                names << listed->controllerName();
            result << names;
        }
        return result;
    }
    // Gives the position of a command, which is what didSelectMenuItem() takes, or -1 if there is
    // none. Commands that concern no palette carry the code 0, so the default argument finds them.
    qsizetype indexOf(KLMultiPalettesMenu::Command::Kind kind, qint64 codeID = 0) const
    {
        const QList<KLMultiPalettesMenu::Command> &commands = block->menuDescription().commands;
        for (qsizetype i = 0; i < commands.size(); ++i)
            if (commands.at(i).kind == kind && commands.at(i).codeID == codeID)
                return i;
        return -1;
    }
    // The open menu as it shows: title, tag and enabled state of each item.
    QStringList shownMenu() const
    {
        // Refreshes the menu as opening it would, so the enabled and checked states read below
        // match the present columns and solo mode.
        block->menuNeedsUpdate();
        QStringList result;
        for (QAction *action : block->menuOptionsPalettes()->actions()) {
            if (action->isSeparator()) {
                result << QStringLiteral("---");
                continue;
            }
            // An action with no number in its data reads as 0, as the heading does: "Add a
            // palette|0|off".
            result << QStringLiteral("%1|%2|%3%4")
                          .arg(action->text())
                          .arg(action->data().toInt())
                          .arg(action->isEnabled() ? "on" : "off")
                          .arg(action->isChecked() ? "|checked" : "");
        }
        return result;
    }

    KLInstantPaletteTimings timings;
    // Members are destroyed in reverse order, so the manager outlives the window and the block,
    // which was given its address.
    FakeManager manager;
    KLScriptedAlertService alerts;
    std::unique_ptr<QWidget> window;
    KLMultiPalettesController *block = nullptr;

private:
    std::vector<std::unique_ptr<KLStubPalette>> m_palettes;
};

using Kind = KLMultiPalettesMenu::Command::Kind;

TEST_F(KLMultiPalettesControllerTest, MenuListsTheOwnersFreePalettesThenTheColumnItems)
{
    arrange({ { 1 } });
    // Tags 3 and 5 are below 12 and get listed; 101 is not, so "Tree" is missing from the expected
    // menu.
    manager.limit = 12;
    block->loadPalettesLibres(
        { { 3, QStringLiteral("C") }, { 5, QStringLiteral("E") }, { 101, QStringLiteral("Tree") } });
    EXPECT_EQ(shownMenu(),
        (QStringList { "Add a palette|0|off", "    C|3|on", "    E|5|on", "---", "    Add a column|100|on",
            "    Remove a column|101|off", "---", "    Solo mode|200|on" }));

    // Two columns: the remove item is enabled when the menu opens.
    manager.granted = 198 * 2;
    // The grant of 396 is exactly two columns, so one more fits beside the first.
    block->didSelectMenuItem(indexOf(Kind::AddColumn));
    ASSERT_EQ(block->listesCount(), 2);
    // Position 5 follows the heading, C, E, the separator and the add item.
    EXPECT_EQ(shownMenu().at(5), "    Remove a column|101|on");

    // Nothing to offer: no heading, the column items unindented.
    block->loadPalettesLibres({});
    EXPECT_EQ(shownMenu(),
        (QStringList { "Add a column|100|on", "Remove a column|101|on", "---", "Solo mode|200|on" }));
}

TEST_F(KLMultiPalettesControllerTest, APaletteTaggedLikeAColumnItemIsStillAPalette)
{
    // A tree window's palettes are numbered from 101, the remove item's tag.
    arrange({ { 1 }, { 2 } });
    manager.limit = 114;
    block->loadPalettesLibres({ { 101, QStringLiteral("Tree") } });
    // Tag 101 is also that of "Remove a column". Acting on the tag would leave one column; acting
    // on the command adds the palette. Both columns hold one palette, and the tie goes to the left
    // one.
    block->didSelectMenuItem(indexOf(Kind::AddPalette, 101));
    EXPECT_EQ(block->listesCount(), 2);
    EXPECT_EQ(arrangement(), (QList<QStringList> { { "A", "Tree" }, { "B" } }));
}

TEST_F(KLMultiPalettesControllerTest, AChosenPaletteGoesToTheEmptiestColumnUnfolded)
{
    arrange({ { 1, 2 }, { 3 } });
    // Folded beforehand, so that the check below proves that adding a palette unfolds it.
    palette(4)->changeBoxExpanded(false);
    block->loadPalettesLibres({ { 4, QStringLiteral("D") } });
    block->didSelectMenuItem(indexOf(Kind::AddPalette, 4));
    EXPECT_EQ(arrangement(), (QList<QStringList> { { "A", "B" }, { "C", "D" } }));
    EXPECT_TRUE(palette(4)->isBoxExpanded());
    EXPECT_EQ(palette(4)->loads, 1);
    EXPECT_EQ(palette(4)->view()->parentWidget(), block->arrListesCtrl().at(1)->liste()->stackWidget());
}

TEST_F(KLMultiPalettesControllerTest, NoColumnFitsShowsTheAlertAndChangesNothing)
{
    arrange({ { 1 } });
    // 395 points, one short of two columns.
    manager.granted = 2 * 198 - 1;
    block->loadPalettesLibres({});
    // Taken after the setup calls, so the later comparison covers the menu choice alone.
    const int changes = manager.changes;
    block->didSelectMenuItem(indexOf(Kind::AddColumn));
    // Fatal on failure, since first() must not be called on an empty list.
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().style, KLAlertRequest::Style::Informational);
    EXPECT_EQ(alerts.requests.first().messageText, "No column can be added.");
    EXPECT_FALSE(alerts.requests.first().informativeText.isEmpty());
    EXPECT_EQ(block->listesCount(), 1);
    EXPECT_EQ(manager.changes, changes);
    EXPECT_EQ(manager.widened, 0);
}

TEST_F(KLMultiPalettesControllerTest, ARemovedColumnsPalettesGoToTheEmptiestOnes)
{
    arrange({ { 1, 2 }, { 3 }, { 4, 5 } });
    ASSERT_EQ(block->listesCount(), 3);
    block->loadPalettesLibres({});
    block->didSelectMenuItem(indexOf(Kind::RemoveColumn));
    // D joins the column with one palette; then both hold two and E goes
    // to the leftmost.
    EXPECT_EQ(arrangement(), (QList<QStringList> { { "A", "B", "E" }, { "C", "D" } }));
    // The palette must also point to its new column, not to the one that was removed.
    EXPECT_EQ(palette(5)->listeCtrl(), block->arrListesCtrl().at(0));
    EXPECT_EQ(block->nombreListes(), 2);
    EXPECT_EQ(block->splitListes()->count(), 2);

    // The last column never goes.
    block->choixNombreColonnes(1);
    block->loadPalettesLibres({});
    block->didSelectMenuItem(indexOf(Kind::RemoveColumn));
    EXPECT_EQ(block->listesCount(), 1);
    // All five palettes are still there: the remove command did nothing with a single column left.
    EXPECT_EQ(arrangement().first().size(), 5);
}

TEST_F(KLMultiPalettesControllerTest, SoloModeFoldsAllButOnePalettePerColumn)
{
    // C is folded before it is laid out, which gives the second column no unfolded palette when
    // solo mode starts.
    palette(3)->changeBoxExpanded(false);
    arrange({ { 1, 2 }, { 3 } });
    block->loadPalettesLibres({});
    block->didSelectMenuItem(indexOf(Kind::SoloMode));
    EXPECT_TRUE(block->modeSolo());
    EXPECT_TRUE(palette(1)->isBoxExpanded());
    EXPECT_FALSE(palette(2)->isBoxExpanded());
    // A column whose palettes were all folded unfolds its first one.
    EXPECT_TRUE(palette(3)->isBoxExpanded());
    EXPECT_TRUE(shownMenu().last().endsWith("|checked"));

    block->didSelectMenuItem(indexOf(Kind::SoloMode));
    EXPECT_FALSE(block->modeSolo());
    // Leaving solo mode does not unfold what it folded.
    EXPECT_FALSE(palette(2)->isBoxExpanded());
}

TEST_F(KLMultiPalettesControllerTest, WidthsAreComputedStoredAndApplied)
{
    // Not computed before the block has received its palettes.
    block->setLargeursListesStr(QStringLiteral("0.5%0.5"));
    block->positionneListes();
    block->calculLargeurListes();
    EXPECT_EQ(block->largeursListesStr(), "0.5%0.5");
    EXPECT_EQ(block->listesCount(), 2);

    arrange({ { 1 }, { 2 } });
    QSplitter *split = block->splitListes();
    // The figures below depend on this width, so the test stops here if the splitter has another
    // one.
    ASSERT_EQ(split->width(), 401);
    split->setSizes({ 200, 200 });
    block->calculLargeurListes();
    EXPECT_EQ(block->largeursListesStr(), "0.5%0.5");

    block->setLargeursListesStr(QStringLiteral("0.25%0.75"));
    block->positionneListes();
    // 0.75 of the 400 usable points is 300 for the right column, and the left one takes the
    // remaining 100, even though that is under the minimum.
    EXPECT_EQ(split->sizes(), (QList<int> { 100, 300 }));
    // The fix-up keeps each column at 198 points at least.
    block->fixUpColumnWidths();
    // The left column lacks 98 points and takes them from the right one: 300 - 98 = 202.
    EXPECT_EQ(split->sizes(), (QList<int> { 198, 202 }));
    block->calculLargeurListes();
    block->positionneListes();
    // A round trip through the stored text, 198 / 400 = 0.495 and 202 / 400 = 0.505, gives the
    // same whole widths back.
    EXPECT_EQ(split->sizes(), (QList<int> { 198, 202 }));
}

} // namespace
