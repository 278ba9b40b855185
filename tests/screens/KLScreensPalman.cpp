// Pictures of the main window's palettes as its palette manager shows the
// stored layout of the application database's template: the individuals
// and favourites palettes (folded) at the left, the navigation, summary
// and media (folded) palettes at the right.
#include "KLScreensSupport.h"

#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteDoubles.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLInstantPaletteTimings.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettes.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettesController.h"
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/Fenetres/KLMultiPalettesController.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QWindow>

#include <memory>

namespace
{
using namespace KLScreenShots;

// Has the main window's palette manager show the layout stored in a fresh application database,
// with a stub standing in for each named palette, and writes one picture per language. The
// database, settings and controller are set up once, while each pass builds its own manager and
// window. Within a pass the two blocks are added and the window exposed before the manager loads
// the content; each column must then settle before the picture. The manager is invalidated while
// its views still exist.
TEST_F(KLScreens, MainWindowPalettes)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    KLInstantPaletteTimings timings;
    KLUserDefaults defaults(root.filePath(QStringLiteral("settings.ini")));
    defaults.registerDefaults(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
    KLAppSupport support(root.filePath(QStringLiteral("internalDb.sqlite")));
    // The controller class keeps this pointer in static state, so it is set before the controller
    // is built and cleared at the end, before the local it points to goes away.
    KLAppController::setAppSupport(&support);
    ASSERT_TRUE(support.connectDbPreferencesApplication(false));
    KLAppControllerServices services;
    KLAppController controller(services, defaults);

    KLPaletteMakers makers;
    for (const QString &name : KLGestionPalMainDoc::paletteNames()) {
        // The name is captured by value because the maker runs long after this loop has ended. The
        // title is looked up when the maker runs, not when it is added, so one set of makers
        // serves both languages.
        makers.add(name, [name](KLGestionPalettes *manager) {
            auto *palette = new KLStubPalette(name, 120, manager);
            palette->titre()->setText(text(name.toLatin1().constData()));
            palette->contenuBox()->setAutoFillBackground(true);
            return palette;
        });
    }
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        KLMainDocPalettesOwner owner;
        KLGestionPalMainDoc manager(&owner, QLatin1String(KLAppController::ownerMainDocPalettes), makers);
        QWidget window;
        window.resize(700, 520);
        // Position 0 sits at x = 0 and position 1 at x = 480, each 220 wide. The second block ends
        // at 480 + 220 = 700, the window's width, and the space from 220 to 480 stays empty.
        for (qint64 position : { 0, 1 }) {
            KLMultiPalettesController *block
                = manager.addMultiPaletteForProprietaire(manager.ownerString(), position);
            block->view()->setParent(&window);
            block->view()->setGeometry(position == 0 ? 0 : 480, 0, 220, 520);
        }
        window.show();
        ASSERT_TRUE(klWaitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
        manager.affichePalettesAndLoadContent(true, false, false);
        for (KLMultiPalettesController *block : manager.multiPalettesArr()) {
            for (KLListePalettesController *column : block->arrListesCtrl()) {
                // Each column settles by itself, so each gets its own wait and its own final
                // placement.
                ASSERT_TRUE(klWaitFor([&] { return !column->liste()->isWindowResizing(); }));
                column->liste()->positionnePalettes(false);
            }
        }
        writeScreen(&window, folder, QStringLiteral("main-window-palettes"));
        // The window was declared after the manager and is destroyed first, along with the block
        // views parented to it, so the manager is shut down while they are still there.
        manager.invalidate();
    }
    KLAppController::setAppSupport(nullptr);
}

} // namespace
