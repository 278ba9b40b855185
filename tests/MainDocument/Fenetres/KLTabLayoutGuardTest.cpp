#include "MainDocument/Fenetres/KLTabLayoutGuard.h"

#include "support/KLWaitFor.h"

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace
{

// A widget that counts its paints.
class Counted : public QWidget
{
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

void settle()
{
    for (int turn = 0; turn < 10; ++turn) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A tab widget whose first page holds a label over a counted widget.
struct Tabs {
    QWidget window;
    QTabWidget *tabs = new QTabWidget(&window);
    QWidget *page = new QWidget;
    QLabel *label = new QLabel(QStringLiteral("Short"), page);
    Counted *unchanged = new Counted(page);

    explicit Tabs(bool guarded)
    {
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(label);
        layout->addWidget(unchanged);
        tabs->addTab(page, QStringLiteral("One"));
        tabs->addTab(new QWidget, QStringLiteral("Two"));
        (new QVBoxLayout(&window))->addWidget(tabs);
        if (guarded)
            KLTabLayoutGuard::install(tabs);
        window.resize(400, 300);
        window.show();
        EXPECT_TRUE(klWaitFor([this] { return unchanged->paints > 0; }));
        settle();
        unchanged->paints = 0;
    }
};

} // namespace

// A text that changes inside a page paints its label, not the whole page;
// without the guard the tab widget paints it all.
TEST(KLTabLayoutGuard, AChangeInsideAPagePaintsTheChangedWidgetsOnly)
{
    for (const bool guarded : { false, true }) {
        SCOPED_TRACE(guarded ? "guarded" : "plain");
        Tabs t(guarded);
        t.label->setText(QStringLiteral("A longer text than before"));
        settle();
        EXPECT_EQ(t.unchanged->paints, guarded ? 0 : 1);
        EXPECT_EQ(t.label->text(), QStringLiteral("A longer text than before"));
    }
}

// What the tab widget places its parts by still places them: its tabs, its
// size, and the hints of its pages, which reach the layout around it.
TEST(KLTabLayoutGuard, TheTabWidgetStillFollowsItsTabsSizeAndPages)
{
    Tabs t(true);
    const QRect bar = t.tabs->tabBar()->geometry();
    t.tabs->setTabText(0, QStringLiteral("A much longer first tab"));
    settle();
    EXPECT_GT(t.tabs->tabBar()->geometry().width(), bar.width()) << "the tab bar placed again";

    t.tabs->addTab(new QWidget, QStringLiteral("Three"));
    settle();
    EXPECT_EQ(t.tabs->count(), 3);
    EXPECT_GT(t.tabs->tabBar()->geometry().width(), bar.width());

    const QSize before = t.tabs->minimumSizeHint();
    t.unchanged->setMinimumSize(600, 500);
    settle();
    EXPECT_GT(t.tabs->minimumSizeHint().width(), before.width());
    EXPECT_GE(t.window.width(), 600) << "the window grew to the page's new minimum";
    EXPECT_GE(t.page->width(), 600) << "and the page with it";

    t.window.resize(900, 700);
    settle();
    EXPECT_GE(t.page->width(), 850) << "a resize places the page at once";
}
