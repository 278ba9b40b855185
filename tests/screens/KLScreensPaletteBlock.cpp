// Pictures of a block of palette columns: two columns side by side, the
// left one with two palettes (the second folded), the right one with one.
#include "KLScreensSupport.h"

#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteDoubles.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteManager.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLInstantPaletteTimings.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettes.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettesController.h"
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/Fenetres/KLMultiPalettesController.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QSplitter>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace
{
using namespace KLScreenShots;

// Builds a block of two palette columns from stub palettes, shows it in a bare window and writes
// one picture per language. The manager ignores the block's change and save-state notices and
// returns null when asked to make a palette by name, so the test creates the palettes itself and
// lends them to the block as raw pointers. Loading needs an exposed window, and the picture waits
// until each column has stopped resizing and been laid out again.
class ShownManager : public KLPaletteManager
{
public:
    void didPalettesChanged() override { }
    void saveStateListes(bool, bool) override { }
    KLExpandablePaletteController *createPaletteWithName(const QString &) override { return nullptr; }
};

std::unique_ptr<KLStubPalette> shownPalette(const char *key, int height)
{
    auto palette = std::make_unique<KLStubPalette>(QString::fromLatin1(key), height);
    palette->titre()->setText(text(key));
    return palette;
}

TEST_F(KLScreens, PaletteBlock)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    // Declared ahead of the loop so that it outlives the palettes and blocks of both passes.
    KLInstantPaletteTimings timings;
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);

        // The unique pointers keep ownership, and loadListes gets plain pointers. Locals die in
        // reverse order, so the block goes before the palettes it points to.
        auto persons = shownPalette("KLLOC_PALETTE_INDIVIDUS", 200);
        auto favourites = shownPalette("KLLOC_PALETTE_FAVORIS", 120);
        favourites->changeBoxExpanded(false);
        auto navigation = shownPalette("KLLOC_PALETTE_NAVIGATION", 160);
        ShownManager manager;
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        KLMultiPalettesController block(&manager);
        // One share for each column, so the count has to match the two inner lists given to
        // loadListes.
        block.setLargeursListesStr(QStringLiteral("0.5%0.5"));
        layout->addWidget(block.view());
        window.resize(401, 460);
        window.show();
        ASSERT_TRUE(klWaitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
        block.positionneListes();
        block.loadListes({ { persons.get(), favourites.get() }, { navigation.get() } }, false, false);
        for (KLListePalettesController *column : block.arrListesCtrl()) {
            // A column may still be settling to the window's size; placing its palettes after that
            // gives the picture the final heights.
            ASSERT_TRUE(klWaitFor([&] { return !column->liste()->isWindowResizing(); }));
            column->liste()->positionnePalettes(false);
        }
        writeScreen(&window, folder, QStringLiteral("palette-block"));
    }
}

} // namespace
