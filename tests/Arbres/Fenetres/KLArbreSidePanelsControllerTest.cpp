#include "Arbres/Fenetres/KLArbreSidePanelsController.h"

#include "Application/KLAppControllerFixture.h"
#include "Arbres/Fenetres/KLArbreTestHostWindow.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLInstantPaletteTimings.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

namespace
{

// Tree windows (dividers 1 point thick, the left pane 250 points wide and
// the right one 220) over the application database's template, with a
// clock the tests move for the side buttons.
class KLArbreSidePanelsControllerTest : public KLAppControllerFixture
{
protected:
    void SetUp() override
    {
        KLAppControllerFixture::SetUp();
        ASSERT_TRUE(useAppSupport().connectDbPreferencesApplication(false));
        db = support->connexionAppBase();
    }
    void TearDown() override
    {
        window.reset();
        KLAppControllerFixture::TearDown();
    }

    std::unique_ptr<KLArbreTestHostWindow> open(
        int width = 1200, int leftWidth = 250, bool ownClock = true, int animationMilliseconds = 0)
    {
        KLArbreTestHostWindow::Options options;
        options.animationMilliseconds = animationMilliseconds;
        options.width = width;
        options.leftWidth = leftWidth;
        if (ownClock)
            options.clock = [this] { return now; };
        return std::make_unique<KLArbreTestHostWindow>(options);
    }
    static void show(KLArbreTestHostWindow &host)
    {
        const int width = host.width();
        host.show();
        EXPECT_TRUE(klWaitFor([&] { return host.split->width() == width; }));
    }
    // Clicks a side button a second after the previous click.
    void click(QAbstractButton *button)
    {
        now += 1;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QString storedVisible(int position) const
    {
        return scalar(db,
            QStringLiteral("SELECT Visible FROM MultiPalettes WHERE Proprietaire = 'KLArbrePalettes' "
                           "AND Position = %1")
                .arg(position));
    }
    void storeVisible(int position, bool visible)
    {
        seed(db,
            QStringLiteral("UPDATE MultiPalettes SET Visible = %1 WHERE Proprietaire = 'KLArbrePalettes' "
                           "AND Position = %2;")
                .arg(int(visible))
                .arg(position));
    }
    // The panes' frames, left to right, in the split view.
    static QList<QRect> frames(const KLArbreTestHostWindow &host) { return host.split->subviewFrames(); }
    static QRect frame(int x, int width) { return QRect(x, 0, width, 0); }
    // Frames compared along the split only.
    static QList<QRect> along(QList<QRect> list)
    {
        for (QRect &r : list)
            r.setHeight(0);
        return list;
    }

    KLInstantPaletteTimings timings;
    Database db;
    double now = 100;
    std::unique_ptr<KLArbreTestHostWindow> window;
};

TEST_F(KLArbreSidePanelsControllerTest, AButtonHidesItsColumnBeyondTheWindowsEdgeAndStoresIt)
{
    window = open();
    show(*window);
    EXPECT_EQ(along(frames(*window)), (QList<QRect> { frame(0, 250), frame(251, 728), frame(980, 220) }));
    EXPECT_TRUE(window->btnLeftCollapse->isChecked());
    EXPECT_TRUE(window->btnRightCollapse->isChecked());
    EXPECT_TRUE(window->paletteIndividus->isPaletteVisible());
    const QStringList palettes = dumpTable(db, QStringLiteral("Palettes"));

    // Left: the pane keeps its width left of the window; the canvas takes its room.
    click(window->btnLeftCollapse);
    EXPECT_TRUE(window->sidePanels->leftPanelCollapsed());
    EXPECT_FALSE(window->btnLeftCollapse->isChecked());
    EXPECT_EQ(along(frames(*window)), (QList<QRect> { frame(-251, 250), frame(0, 979), frame(980, 220) }));
    EXPECT_FALSE(window->vueListes->isVisible());
    EXPECT_FALSE(window->paletteIndividus->isPaletteVisible());
    EXPECT_EQ(storedVisible(0), "0");
    EXPECT_EQ(storedVisible(1), "1");
    EXPECT_FALSE(window->gestionPalettes->isMultiPaletteVisibleAtIndex(0));
    // The columns' visibility is stored, not the palettes.
    EXPECT_EQ(dumpTable(db, QStringLiteral("Palettes")), palettes);

    // A narrower window: the hidden pane stays out.
    window->resize(1000, 700);
    ASSERT_TRUE(klWaitFor([&] { return window->split->width() == 1000; }));
    EXPECT_EQ(along(frames(*window)), (QList<QRect> { frame(-251, 250), frame(0, 779), frame(780, 220) }));

    // Right: beyond the right edge.
    click(window->btnRightCollapse);
    EXPECT_TRUE(window->sidePanels->rightPanelCollapsed());
    EXPECT_EQ(along(frames(*window)), (QList<QRect> { frame(-251, 250), frame(0, 1000), frame(1001, 220) }));
    EXPECT_FALSE(window->vuePalettes->isVisible());
    EXPECT_EQ(storedVisible(1), "0");

    // Left again: it comes back at its width, the right one stays out.
    click(window->btnLeftCollapse);
    EXPECT_FALSE(window->sidePanels->leftPanelCollapsed());
    EXPECT_TRUE(window->btnLeftCollapse->isChecked());
    EXPECT_EQ(along(frames(*window)), (QList<QRect> { frame(0, 250), frame(251, 749), frame(1001, 220) }));
    EXPECT_TRUE(window->vueListes->isVisible());
    EXPECT_TRUE(window->paletteIndividus->isPaletteVisible());
    EXPECT_EQ(storedVisible(0), "1");
    EXPECT_TRUE(window->gestionPalettes->isMultiPaletteVisibleAtIndex(0));
}

TEST_F(KLArbreSidePanelsControllerTest, ThePanesMoveOnceTheWindowHasLoaded)
{
    // While the window loads, a column stored hidden goes out at once.
    storeVisible(1, false);
    window = open(1200, 250, true, 120);
    EXPECT_FALSE(window->sidePanels->isAnimating());
    show(*window);
    EXPECT_EQ(along(frames(*window)), (QList<QRect> { frame(0, 250), frame(251, 949), frame(1201, 220) }));

    // Afterwards hiding and showing move the panes to the same frames.
    click(window->btnLeftCollapse);
    EXPECT_TRUE(window->sidePanels->isAnimating());
    // A resize on the way does not stop the move.
    window->resize(1100, 700);
    ASSERT_TRUE(klWaitFor([&] { return !window->sidePanels->isAnimating(); }));
    ASSERT_TRUE(klWaitFor([&] { return window->split->width() == 1100; }));
    EXPECT_EQ(along(frames(*window)), (QList<QRect> { frame(-251, 250), frame(0, 1100), frame(1101, 220) }));
    EXPECT_FALSE(window->vueListes->isVisible());
    click(window->btnRightCollapse);
    EXPECT_TRUE(window->vuePalettes->isVisible());
    ASSERT_TRUE(klWaitFor([&] { return !window->sidePanels->isAnimating(); }));
    EXPECT_EQ(along(frames(*window)), (QList<QRect> { frame(-251, 250), frame(0, 879), frame(880, 220) }));
}

TEST_F(KLArbreSidePanelsControllerTest, ASecondClickWithinHalfASecondIsRefused)
{
    window = open();
    show(*window);
    const QList<QRect> shown = frames(*window);
    QTest::mouseClick(window->btnLeftCollapse, Qt::LeftButton);
    ASSERT_TRUE(window->sidePanels->leftPanelCollapsed());
    const QList<QRect> hidden = frames(*window);

    now += 0.25;
    QTest::mouseClick(window->btnLeftCollapse, Qt::LeftButton);
    EXPECT_TRUE(window->sidePanels->leftPanelCollapsed());
    EXPECT_FALSE(window->btnLeftCollapse->isChecked());
    EXPECT_EQ(frames(*window), hidden);
    EXPECT_EQ(storedVisible(0), "0");
    // The other button keeps a time of its own.
    QTest::mouseClick(window->btnRightCollapse, Qt::LeftButton);
    EXPECT_TRUE(window->sidePanels->rightPanelCollapsed());

    // Half a second after the refused click, which counted as the last one.
    now += 0.5;
    QTest::mouseClick(window->btnLeftCollapse, Qt::LeftButton);
    EXPECT_FALSE(window->sidePanels->leftPanelCollapsed());
    EXPECT_TRUE(window->btnLeftCollapse->isChecked());
    EXPECT_EQ(frames(*window)[0], shown[0]);
    EXPECT_EQ(storedVisible(0), "1");
}

TEST_F(KLArbreSidePanelsControllerTest, TwoWindowsOpenedAtOnceKeepTheirStoredHiddenColumns)
{
    storeVisible(0, false);
    // The real clock: both windows load within the same half second.
    std::unique_ptr<KLArbreTestHostWindow> first = open(1200, 250, false);
    std::unique_ptr<KLArbreTestHostWindow> second = open(1200, 250, false);
    for (KLArbreTestHostWindow *host : { first.get(), second.get() }) {
        EXPECT_TRUE(host->sidePanels->leftPanelCollapsed());
        EXPECT_FALSE(host->sidePanels->rightPanelCollapsed());
        EXPECT_FALSE(host->btnLeftCollapse->isChecked());
        EXPECT_TRUE(host->btnRightCollapse->isChecked());
        show(*host);
        EXPECT_EQ(along(frames(*host)), (QList<QRect> { frame(-251, 250), frame(0, 979), frame(980, 220) }));
    }
    EXPECT_EQ(storedVisible(0), "0");
    // Loading did not count as a click: the user's first click acts.
    QTest::mouseClick(second->btnLeftCollapse, Qt::LeftButton);
    EXPECT_FALSE(second->sidePanels->leftPanelCollapsed());
    EXPECT_EQ(along(frames(*second)).first(), frame(0, 250));
}

TEST_F(KLArbreSidePanelsControllerTest, BothColumnsStoredHiddenOpenHiddenWithNothingStored)
{
    storeVisible(0, false);
    storeVisible(1, false);
    const QStringList stored = dumpTable(db, QStringLiteral("MultiPalettes"));
    window = open();
    EXPECT_TRUE(window->sidePanels->leftPanelCollapsed());
    EXPECT_TRUE(window->sidePanels->rightPanelCollapsed());
    EXPECT_FALSE(window->btnLeftCollapse->isChecked());
    EXPECT_FALSE(window->btnRightCollapse->isChecked());
    EXPECT_TRUE(window->sidePanels->collapseWithAnimation());
    show(*window);
    EXPECT_EQ(along(frames(*window)), (QList<QRect> { frame(-251, 250), frame(0, 1200), frame(1201, 220) }));
    EXPECT_EQ(dumpTable(db, QStringLiteral("MultiPalettes")), stored);

    // One column stored hidden is hidden as its button would, and stored again.
    window.reset();
    storeVisible(0, true);
    window = open();
    EXPECT_FALSE(window->sidePanels->leftPanelCollapsed());
    EXPECT_TRUE(window->sidePanels->rightPanelCollapsed());
    EXPECT_EQ(storedVisible(1), "0");
}

TEST_F(KLArbreSidePanelsControllerTest, ShowingAColumnInANarrowWindowSqueezesThePanes)
{
    // 850 points: the left pane gave the canvas its 350 points.
    window = open(850, 400);
    show(*window);
    EXPECT_EQ(along(frames(*window)), (QList<QRect> { frame(0, 278), frame(279, 350), frame(630, 220) }));
    click(window->btnLeftCollapse);
    EXPECT_EQ(along(frames(*window)), (QList<QRect> { frame(-279, 278), frame(0, 629), frame(630, 220) }));

    // The canvas would keep less than 400 points: every pane gives way, the
    // columns down to 200, and the canvas takes what is left.
    click(window->btnLeftCollapse);
    EXPECT_FALSE(window->sidePanels->leftPanelCollapsed());
    EXPECT_EQ(along(frames(*window)), (QList<QRect> { frame(0, 200), frame(201, 448), frame(650, 200) }));
    EXPECT_TRUE(window->vueListes->isVisible());
}

TEST_F(KLArbreSidePanelsControllerTest, TheDividerOfAHiddenPaneCannotBeDragged)
{
    window = open();
    show(*window);
    KLSplitView *split = window->split;
    // Shown, the left divider drags.
    const QPoint grip(split->dividerRect(0).center());
    QTest::mousePress(split, Qt::LeftButton, {}, grip);
    QTest::mouseMove(split, grip + QPoint(30, 0));
    QTest::mouseRelease(split, Qt::LeftButton, {}, grip + QPoint(30, 0));
    EXPECT_EQ(split->subview(0)->width(), 280);

    click(window->btnLeftCollapse);
    EXPECT_FALSE(split->dividerRect(0).isEmpty());
    EXPECT_TRUE(split->effectiveRectOfDivider(0).isEmpty());
    EXPECT_EQ(split->effectiveRectOfDivider(1), split->dividerRect(1));
    click(window->btnRightCollapse);
    EXPECT_TRUE(split->effectiveRectOfDivider(1).isEmpty());

    click(window->btnLeftCollapse);
    EXPECT_EQ(split->effectiveRectOfDivider(0), split->dividerRect(0));
    EXPECT_EQ(split->subview(0)->width(), 280);
}

} // namespace
