/*
 * Runs real column controllers in a shown window, surrounded by stub palettes, a fake manager and
 * a fake block. Tests fill a column through show(), act on it with splitter, drop, solo or removal
 * calls, then compare the controller's list, the view's entries and the palettes' geometry. When
 * the manager is told of a change, it counts it and loads each column again from that column's own
 * list, so the results checked include that second pass. Durations are zero unless a test sets
 * one, which lets results be read right after the call.
 */
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettesController.h"

#include "Outils/Controls/ComposantPalettes/Fenetres/KLEndPalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteDoubles.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteManager.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLInstantPaletteTimings.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettes.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLPaletteBlock.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMap>
#include <QTest>

#include <memory>

namespace
{

// A manager that serves its stub palettes by name and, on every change,
// sends each column its own list again, as the real one does.
class FakeManager : public KLPaletteManager
{
public:
    void didPalettesChanged() override
    {
        ++changes;
        // The first flag is false, so this pass does not load the palettes' contents again and
        // leaves the tests' load counts alone.
        for (KLListePalettesController *column : std::as_const(columns))
            column->loadPalettes(column->arrPalettesController(), false, false);
    }
    void saveStateListes(bool listes, bool palettes) override
    {
        // The lists flag comes first, the palettes flag second.
        saves << QPair<bool, bool>(listes, palettes);
    }
    KLExpandablePaletteController *createPaletteWithName(const QString &name) override
    {
        // Nothing is created: the fixture's own instance is handed back and stays owned there. A
        // name missing from the map gives a null pointer, which is how the drop of "Z" comes to be
        // refused.
        return palettes.value(name);
    }

    QList<KLListePalettesController *> columns;
    QMap<QString, KLExpandablePaletteController *> palettes;
    QList<QPair<bool, bool>> saves;
    int changes = 0;
};

// Lets a test switch solo mode on and choose where removed palettes fly to; the destination stays
// null unless a test sets it.
class FakeBlock : public KLPaletteBlock
{
public:
    bool modeSolo() const override { return solo; }
    QWidget *viewCollapsePaletteDestination() const override { return destination; }

    bool solo = false;
    QWidget *destination = nullptr;
};

// Two columns side by side in a window, each 220 wide, with palettes that
// fold, unfold and fly away at once unless a test says otherwise.
class KLListePalettesControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(460, 640);
        for (int i = 0; i < 2; ++i) {
            // The window is the parent and deletes the column; manager.columns only holds plain
            // pointers.
            auto *column = new KLListePalettesController(&manager, &block, window.get());
            column->view()->setParent(window.get());
            // The columns start at 0 and 230, which leaves a gap of 10 between them and ends the
            // second at 450, inside the 460 of the window.
            column->view()->setGeometry(i * 230, 0, 220, 600);
            // With no animation and no debounce, tests can read heights and positions without
            // waiting.
            column->liste()->setAnimationDuration(0);
            column->liste()->setResizeDebounce(0);
            manager.columns << column;
        }
        for (const char *name : { "A", "B", "C", "D" }) {
            auto palette = std::make_unique<KLStubPalette>(QString::fromLatin1(name), 120);
            // The splitter test counts on this minimum of 60 when it drags past both ends.
            palette->palette()->setMinHeight(60);
            // The map takes the pointer before the move on the next line, after which palette
            // would be null.
            manager.palettes.insert(palette->controllerName(), palette.get());
            m_palettes.push_back(std::move(palette));
        }
        window->show();
        // A fatal failure here keeps the test body from running against a window that never
        // appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override
    {
        // This order must stay explicit: the columns give the palettes' views back while the
        // palettes are still alive. Members are destroyed in reverse order of declaration, so
        // without these two lines m_palettes would go before the window.
        window.reset();
        m_palettes.clear();
    }

    KLListePalettesController *column(int index) const { return manager.columns.at(index); }
    KLStubPalette *palette(const char *name) const
    {
        // The cast holds because SetUp puts nothing but KLStubPalette objects in the map. An
        // unknown name gives null.
        return static_cast<KLStubPalette *>(manager.palettes.value(QString::fromLatin1(name)));
    }
    void show(int index, const QList<const char *> &names)
    {
        // Names must be among those SetUp made; another one would put a null pointer in the list.
        QList<KLExpandablePaletteController *> list;
        for (const char *name : names)
            list << palette(name);
        column(index)->loadPalettes(list, false, false);
    }
    QStringList names(int index) const
    {
        QStringList result;
        for (KLExpandablePaletteController *listed : column(index)->arrPalettesController())
            result << listed->controllerName();
        return result;
    }
    // The column view's pieces: "P" for a palette, "S" for a splitter.
    QString pieces(int index) const
    {
        QString result;
        for (const KLListePalettes::Entry &entry : column(index)->liste()->entries())
            result += entry.splitter ? QLatin1Char('S') : QLatin1Char('P');
        return result;
    }
    QList<QLabel *> snapshots() const
    {
        return window->findChildren<QLabel *>(QStringLiteral("removalSnapshot"));
    }

    // Built with the fixture, before SetUp runs, so the defaults are already zero when the
    // palettes and columns are made.
    KLInstantPaletteTimings timings;
    FakeManager manager;
    FakeBlock block;
    std::unique_ptr<QWidget> window;

private:
    // Declared after the window: the window's columns give the palettes' views
    // back before the palettes go.
    std::vector<std::unique_ptr<KLStubPalette>> m_palettes;
};

TEST_F(KLListePalettesControllerTest, SplittersStandOnlyBetweenResizableUnfoldedPalettes)
{
    struct Case {
        const char *what;
        QList<bool> resizable;
        QList<bool> expanded;
        QString pieces;
    };
    // A splitter stands right after the upper palette of the pair it serves. In "PSPP" it links
    // the first and third palettes, and the one between has no splitter of its own.
    const QList<Case> cases {
        { "two resizable", { true, true }, { true, true }, "PSP" },
        { "three resizable", { true, true, true }, { true, true, true }, "PSPSP" },
        { "a folded one between", { true, true, true }, { true, false, true }, "PSPP" },
        { "a fixed one between", { true, false, true }, { true, true, true }, "PSPP" },
        { "folded at the top", { true, true }, { false, true }, "PP" },
        { "fixed at the bottom", { true, false }, { true, true }, "PP" },
        { "a single palette", { true }, { true }, "P" },
    };
    const QList<const char *> all { "A", "B", "C" };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QList<const char *> shown;
        for (qsizetype i = 0; i < c.resizable.size(); ++i) {
            // The same palettes serve each case, so both flags are set again before the column is
            // filled.
            palette(all.at(i))->palette()->setResizable(c.resizable.at(i));
            palette(all.at(i))->changeBoxExpanded(c.expanded.at(i));
            shown << all.at(i);
        }
        show(0, shown);
        EXPECT_EQ(pieces(0), c.pieces);
        for (const KLListePalettes::Entry &entry : column(0)->liste()->entries()) {
            if (entry.splitter) {
                EXPECT_EQ(entry.splitter->owner(), column(0));
            }
        }
    }
}

TEST_F(KLListePalettesControllerTest, SplitterDragKeepsTheSumAndStopsAtBothMinimums)
{
    // With B folded, the one splitter works on A and C, and B has to travel with it.
    palette("B")->changeBoxExpanded(false);
    show(0, { "A", "B", "C" });
    ASSERT_EQ(pieces(0), "PSPP");
    // The check above makes index 1 certain to be a splitter; for a palette entry this pointer is
    // null.
    KLHorizontalSplitter *splitter = column(0)->liste()->entries().at(1).splitter;
    QWidget *a = palette("A")->view();
    QWidget *b = palette("B")->view();
    QWidget *c = palette("C")->view();
    const int sum = a->height() + c->height();
    const int aHeight = a->height();

    struct Step {
        const char *what;
        int offset;
        int expectedA; // -1: only the sum and the order are checked
    };
    // A positive offset moves the splitter up: 30 takes 30 from A and gives it to C. Offsets that
    // go too far are cut at the limits: 5000 leaves A at 60, and -5000 leaves C at 60, so A gets
    // sum - 60.
    const QList<Step> steps {
        { "up a little", 30, aHeight - 30 },
        { "down a little", -20, aHeight + 20 },
        { "up beyond the upper minimum", 5000, 60 },
        { "down beyond the lower minimum", -5000, sum - 60 },
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        column(0)->splitterMouseDown(splitter);
        column(0)->splitterMoved(splitter, step.offset);
        EXPECT_EQ(a->height(), step.expectedA);
        EXPECT_EQ(a->height() + c->height(), sum);
        // The remembered unfolded heights must follow the drag, or a later fold and unfold would
        // bring the old ones back.
        EXPECT_EQ(palette("A")->paletteExpandedHeight(), a->height());
        EXPECT_EQ(palette("C")->paletteExpandedHeight(), c->height());
        // The splitter and the folded palette follow the upper palette's
        // bottom edge; the lower palette ends where it ended.
        EXPECT_EQ(splitter->y(), a->y() + a->height());
        EXPECT_EQ(b->y(), splitter->y() + splitter->height());
        EXPECT_EQ(c->y(), b->y() + b->height());
        column(0)->splitterMouseUp(splitter);
        // Back to the starting heights for the next step.
        column(0)->splitterMouseDown(splitter);
        // The difference from the starting height undoes the step: when A has grown by 20, an
        // offset of 20 moves the splitter up by as much.
        column(0)->splitterMoved(splitter, a->height() - aHeight);
    }
    // The return drags have no mouse up and must not save, so the count equals the number of
    // steps. Such a save concerns the palettes and not the lists.
    EXPECT_EQ(manager.saves.size(), steps.size());
    EXPECT_EQ(manager.saves.first(), (QPair<bool, bool>(false, true)));
}

TEST_F(KLListePalettesControllerTest, DropsGoBeforeTheDestinationOrAtTheEnd)
{
    struct Case {
        const char *what;
        const char *dropped;
        const char *destination; // nullptr: the drop zone
        bool accepted;
        QStringList first;
        QStringList second;
    };
    const QList<Case> cases {
        { "before a palette", "A", "C", true, { "B", "A", "C" }, { "D" } },
        { "on itself", "B", "B", false, { "A", "B", "C" }, { "D" } },
        { "on its own column's drop zone", "A", nullptr, true, { "B", "C", "A" }, { "D" } },
        { "from the other column", "D", "B", true, { "A", "D", "B", "C" }, {} },
        { "a name no one serves", "Z", nullptr, false, { "A", "B", "C" }, { "D" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The drop of the previous case may have reordered the first column or emptied the second,
        // so both are filled again.
        show(0, { "A", "B", "C" });
        show(1, { "D" });
        column(0)->setCurrentDropDestination(c.destination ? palette(c.destination) : nullptr);
        const int changes = manager.changes;
        EXPECT_EQ(column(0)->ajoutPaletteWithName(QString::fromLatin1(c.dropped)), c.accepted);
        EXPECT_EQ(names(0), c.first);
        EXPECT_EQ(names(1), c.second);
        // An accepted drop notifies the manager once, even when the palette comes from the other
        // column and two lists change. A refused one does not notify it.
        EXPECT_EQ(manager.changes, changes + (c.accepted ? 1 : 0));
        if (c.accepted) {
            EXPECT_EQ(palette(c.dropped)->listeCtrl(), column(0));
            // The view has to move along with the controller, or the palette would be listed in
            // one column and drawn in another.
            EXPECT_EQ(palette(c.dropped)->view()->parentWidget(), column(0)->liste()->stackWidget());
        }
    }
}

TEST_F(KLListePalettesControllerTest, DropOnTheDropZoneReachesTheColumn)
{
    show(0, { "A" });
    // The cast gives null if the box at the bottom is of another type, and the check below then
    // stops the test.
    auto *zone = qobject_cast<KLEndPalette *>(column(0)->liste()->downBox());
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->owner(), column(0));
}

TEST_F(KLListePalettesControllerTest, SoloModeDropUnfoldsTheDroppedPaletteAlone)
{
    block.solo = true;
    show(0, { "A", "B" });
    show(1, { "C" });
    // C is folded beforehand, so finding it unfolded later shows that the drop did it.
    palette("C")->changeBoxExpanded(false);
    column(0)->setCurrentDropDestination(nullptr);
    ASSERT_TRUE(column(0)->ajoutPaletteWithName(QStringLiteral("C")));
    EXPECT_TRUE(palette("C")->isBoxExpanded());
    EXPECT_FALSE(palette("A")->isBoxExpanded());
    EXPECT_FALSE(palette("B")->isBoxExpanded());
    // show() loads no contents, so this single load comes from the drop.
    EXPECT_EQ(palette("C")->loads, 1);
}

TEST_F(KLListePalettesControllerTest, SoloFoldKeepsOnePaletteUnfolded)
{
    show(0, { "A", "B", "C" });
    // All three are unfolded at this point, and the first in the column is the one kept.
    column(0)->collapsePalettesForModeSolo();
    EXPECT_TRUE(palette("A")->isBoxExpanded());
    EXPECT_FALSE(palette("B")->isBoxExpanded());
    EXPECT_FALSE(palette("C")->isBoxExpanded());

    palette("A")->changeBoxExpanded(false);
    // With every palette folded, the first one is unfolded again. Its content comes back through
    // the reload that keeps the criteria, hence the count of 1.
    column(0)->collapsePalettesForModeSolo();
    EXPECT_TRUE(palette("A")->isBoxExpanded());
    EXPECT_EQ(palette("A")->reloads, 1);

    // In solo mode, unfolding one palette folds the others.
    block.solo = true;
    palette("C")->changeBoxExpanded(true);
    // The column is notified by hand. The palette named in the call stays unfolded, although A
    // stands first in the column.
    column(0)->redrawAfterBoxDidExpand(palette("C"));
    EXPECT_FALSE(palette("A")->isBoxExpanded());
    EXPECT_TRUE(palette("C")->isBoxExpanded());
}

TEST_F(KLListePalettesControllerTest, RebuildShowsTheListAndLoadsWhenAsked)
{
    show(0, { "A", "B", "C" });
    // The first flag asks for contents: C and A load once each, while B, no longer in the list,
    // does not load.
    column(0)->loadPalettes({ palette("C"), palette("A") }, true, false);
    EXPECT_EQ(names(0), (QStringList { "C", "A" }));
    EXPECT_EQ(palette("C")->loads, 1);
    EXPECT_EQ(palette("A")->loads, 1);
    EXPECT_EQ(palette("B")->loads, 0);
    // A palette left out of the new list must also leave the stack, or its view would remain among
    // the others.
    EXPECT_NE(palette("B")->view()->parentWidget(), column(0)->liste()->stackWidget());
    EXPECT_LT(palette("C")->view()->y(), palette("A")->view()->y());

    // Index 0 puts the palette at the top, above those already there.
    column(0)->ajoutPaletteWithPalette(palette("B"), 0);
    EXPECT_EQ(names(0), (QStringList { "B", "C", "A" }));
    EXPECT_TRUE(palette("B")->view()->isVisible());
}

TEST_F(KLListePalettesControllerTest, TwoQuickRemovalsBothCompleteAndLeaveNoSnapshot)
{
    auto destination = new QWidget(window.get());
    destination->setGeometry(400, 610, 20, 20);
    block.destination = destination;
    show(0, { "A", "B", "C" });
    // Long enough for both removals to be under way together, short enough to wait for.
    column(0)->setRemovalDuration(40);

    column(0)->removePalette(palette("A"));
    column(0)->removePalette(palette("B"));
    // A second close of a palette already flying starts nothing more.
    column(0)->removePalette(palette("A"));
    EXPECT_EQ(snapshots().size(), 2);
    // The palettes stay in the column while their snapshots fly.
    EXPECT_EQ(names(0), (QStringList { "A", "B", "C" }));

    // Waits for the column's own record of removals to empty instead of sleeping for a fixed time.
    ASSERT_TRUE(klWaitFor([&] { return column(0)->palettesBeingRemoved().isEmpty(); }));
    EXPECT_EQ(names(0), (QStringList { "C" }));
    EXPECT_TRUE(snapshots().isEmpty());
    // One notification for each finished removal; the repeated call for A added none.
    EXPECT_EQ(manager.changes, 2);
    // The last palette moves up to the top once the two above it are gone.
    EXPECT_EQ(palette("C")->view()->y(), 0);
}

TEST_F(KLListePalettesControllerTest, ARemovalEndsWithItsColumn)
{
    show(0, { "A", "B" });
    // Ten seconds keeps the flight from ending by itself, so a snapshot that disappears does so
    // because of the column.
    column(0)->setRemovalDuration(10000);
    column(0)->removePalette(palette("A"));
    ASSERT_EQ(snapshots().size(), 1);

    // Invalidated: the snapshot goes, the palette stays where it was.
    column(1)->loadPalettes({ palette("C") }, false, false);
    column(1)->setRemovalDuration(10000);
    column(1)->removePalette(palette("C"));
    ASSERT_EQ(snapshots().size(), 2);
    column(1)->invalidate();
    // Only the second column's snapshot goes; the one for A is still flying from the first.
    EXPECT_EQ(snapshots().size(), 1);
    // The outer call is the fixture's lookup, the inner one asks C for its view. After
    // invalidate() that view is gone, while the controller lives on in the fixture.
    EXPECT_EQ(palette("C")->palette(), nullptr);

    // Destroyed mid-removal: no snapshot is left on the window.
    KLListePalettesController *first = column(0);
    // The manager's list holds plain pointers, so the column is taken out before it is deleted;
    // otherwise a later change would load a dead column.
    manager.columns.removeAll(first);
    delete first;
    EXPECT_TRUE(snapshots().isEmpty());
    EXPECT_EQ(palette("A")->listeCtrl(), nullptr);
    // Lets anything still queued by the removal run now, while the test can catch a callback that
    // uses the deleted column.
    QCoreApplication::processEvents();
}

TEST_F(KLListePalettesControllerTest, ADeletedPaletteLeavesTheColumn)
{
    // Kept out of the manager's map, so the test alone decides when this palette dies.
    auto extra = std::make_unique<KLStubPalette>(QStringLiteral("E"));
    show(0, { "A" });
    column(0)->loadPalettes({ palette("A"), extra.get() }, false, false);
    column(0)->setCurrentDropDestination(extra.get());
    // Destroyed while it is both listed and the drop destination; the column must drop its pointer
    // in both places.
    extra.reset();
    EXPECT_EQ(names(0), (QStringList { "A" }));
    EXPECT_EQ(column(0)->currentDropDestination(), nullptr);
    // The splitter that served the pair has to go too, since A is left alone.
    EXPECT_EQ(pieces(0), "P");
}

} // namespace
