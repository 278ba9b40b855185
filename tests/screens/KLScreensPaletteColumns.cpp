// Pictures of a column of palettes: three palettes, the middle one folded,
// with the splitter between the two unfolded ones and the drop zone below.
#include "KLScreensSupport.h"

#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettes.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettesPalette.h"
#include "Outils/Controls/Fenetres/KLHorizontalSplitter.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace
{
using namespace KLScreenShots;

// A palette with its title band and an empty content box.
class ShownPalette : public KLListePalettesPalette
{
public:
    // Builds the whole palette view once: a title of fixed height above a content box. The folded
    // or unfolded state is chosen here and no method changes it later, so the content's visibility
    // is set just once. The title is looked up here too, so the palette must be built while the
    // wanted language is in force.
    ShownPalette(const char *titleKey, double height, double minimum, bool expanded)
        : m_view(std::make_unique<QFrame>())
        , m_height(height)
        , m_minimum(minimum)
        , m_expanded(expanded)
    {
        m_view->setFrameShape(QFrame::Box);
        auto *layout = new QVBoxLayout(m_view.get());
        layout->setContentsMargins(1, 1, 1, 1);
        layout->setSpacing(0);
        auto *title = new QLabel(text(titleKey));
        title->setFixedHeight(17);
        title->setIndent(6);
        title->setStyleSheet(QStringLiteral("background: #c9d1dc; font-weight: bold;"));
        layout->addWidget(title);
        auto *content = new QWidget;
        content->setAutoFillBackground(true);
        content->setVisible(expanded);
        // The stretch gives the content box the height that the fixed title leaves over.
        layout->addWidget(content, 1);
    }

    QWidget *paletteView() const override { return m_view.get(); }
    bool expanded() const override { return m_expanded; }
    bool resizable() const override { return true; }
    double expandedHeight() const override { return m_height; }
    // The column can write a new height back, which expandedHeight then returns in place of the
    // constructor's value.
    void setExpandedHeight(double height) override { m_height = height; }
    // Title of 17 plus the layout's top and bottom margins of 1 each: 17 + 1 + 1 = 19. A change to
    // the title height or the margins needs the same change here.
    double collapsedHeight() const override { return 19; }
    double minHeight() const override { return m_minimum; }
    bool didExpandCollapse() const override { return false; }
    void setDidExpandCollapse(bool) override { }
    // The second argument is ignored: the new frame applies at once.
    void changeFrame(const QRect &frame, bool) override { m_view->setGeometry(frame); }

private:
    std::unique_ptr<QFrame> m_view;
    double m_height;
    double m_minimum;
    bool m_expanded;
};

class SplitterOwner : public KLHorizontalSplitterOwner
{
};

TEST_F(KLScreens, PaletteColumn)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);

        // Heights asked for: 220 for the first, 19 for the folded second (its 160 does not count)
        // and 140 for the third, 379 in all. The window is 440 high, which leaves 61 for the
        // splitter and the drop zone.
        ShownPalette persons("KLLOC_PALETTE_INDIVIDUS", 220, 120, true);
        ShownPalette favourites("KLLOC_PALETTE_FAVORIS", 160, 80, false);
        ShownPalette navigation("KLLOC_PALETTE_NAVIGATION", 140, 100, true);
        SplitterOwner splitterOwner;
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *column = new KLListePalettes;
        // With no animation and no resize delay, the layout can reach its final state without
        // running through timed steps.
        column->setAnimationDuration(0);
        column->setResizeDebounce(0);
        layout->addWidget(column);
        column->setPalettes({ &persons, &favourites, &navigation }, &splitterOwner);
        window.resize(240, 440);
        window.show();
        ASSERT_TRUE(klWaitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
        // Exposure alone does not mean the column has finished following the window's size, so
        // this second wait comes before the final placement.
        ASSERT_TRUE(klWaitFor([&] { return !column->isWindowResizing(); }));
        column->positionnePalettes(false);
        writeScreen(&window, folder, QStringLiteral("palette-column"));
    }
}

} // namespace
