// Pictures of the links and navigation palettes on a family of twenty-two
// persons: the links palette with the parents', siblings' and other links'
// groups open, and the navigation pad of the same centre person.
#include "KLScreensPaletteApp.h"
#include "KLScreensSupport.h"

#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/Palettes/Fenetres/KLMainDocContentPalettes.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteLiensController.h"
#include "MainDocument/Palettes/KLLiensFamilyFixture.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteMakers.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLInstantPaletteTimings.h"
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/Fenetres/KLMultiPalettesController.h"
#include "Outils/Controls/Fenetres/KLOutlineView.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QWindow>

namespace
{
using namespace KLScreenShots;

// The family and the palette settings are prepared once; each language then builds its own manager
// and window, fills the palettes and moves to the centre person.
TEST_F(KLScreens, PalettesLiensNavigation)
{
    // The English folder is asked for only to learn whether pictures are wanted: an empty answer
    // skips the test before anything is set up.
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    KLScreensPaletteApp app(root);
    // The updates below run on the application's own connection, so the test stops here without
    // one. They come before the first manager is built, so that both languages start from the same
    // palette rows.
    ASSERT_TRUE(app.connected());
    // The links palette in use, at the left above the others.
    seed(app.support.connexionAppBase(),
        QStringLiteral("UPDATE Palettes SET Utilisee = 1, Bloc = 0, Rang = -1, Hauteur = 420 "
                       "WHERE Nom = 'KLLOC_PALETTE_LIENS';"
                       "UPDATE Palettes SET Rang = -1 WHERE Nom = 'KLLOC_PALETTE_NAVIGATION';"));

    ASSERT_TRUE(createFamilyDocument());
    // Kept for the whole test, since family.centre is the person loaded in each language.
    KLLiensFamily family;
    family.build(familyDocument());
    // The four groups are marked as open in the user defaults before the palettes exist, so no
    // click is needed to open them.
    for (const char *key : { "KLPrefsExpandNodeParents", "KLPrefsExpandNodeFreresSoeurs",
             "KLPrefsExpandNodeOnclesTantes", "KLPrefsExpandNodeAutresLiens" })
        KLUserDefaults::standardUserDefaults().setBool(true, QLatin1String(key));

    // The registry of makers is filled once and handed to the manager of each turn, which makes
    // its palettes by name from it.
    KLPaletteMakers makers;
    KLMainDocContentPalettes::registerMakers(makers);
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        // Declared before the manager that points to it, so it is destroyed after that manager.
        KLScreensDocumentOwner owner(&familyDocument());
        KLGestionPalMainDoc manager(&owner, QLatin1String(KLAppController::ownerMainDocPalettes), makers);
        QWidget window;
        window.resize(520, 560);
        // Two blocks stand side by side: position 0 at x = 0 and position 1 at x = 270, each 250
        // wide. That leaves a gap of 20 and ends at 520, the width of the window.
        for (qint64 position : { 0, 1 }) {
            KLMultiPalettesController *block
                = manager.addMultiPaletteForProprietaire(manager.ownerString(), position);
            block->view()->setParent(&window);
            block->view()->setGeometry(position == 0 ? 0 : 270, 0, 250, 560);
        }
        window.show();
        ASSERT_TRUE(klWaitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
        // The blocks have to be in the window before the palettes are shown in them, and the
        // palettes have to exist before the centre person is loaded on the next line.
        manager.affichePalettesAndLoadContent(true, false, false);
        familyDocument().navigation()->loadPCWithCodeID(family.centre, false);
        // qobject_cast gives null both when no palette has this name and when it is of another
        // class; the check below stops the test in either case.
        auto *liens = qobject_cast<KLPaletteLiensController *>(
            manager.paletteWithName(QStringLiteral("KLLOC_PALETTE_LIENS")));
        ASSERT_NE(liens, nullptr);
        // The palette is not assumed to follow the navigation at once. The tree may have no root
        // yet, so the root is tested before its code is compared with the centre person.
        ASSERT_TRUE(klWaitFor(
            [&] { return liens->tree().root() && liens->tree().root()->codeID() == family.centre; }));
        // The right root doesn't mean that the rows are painted. processEvents handles what is
        // pending, and that work can post more, hence several rounds before the picture.
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        writeScreen(&window, folder, QStringLiteral("palettes-liens-navigation"));
        // Done while the owner and the window, both used by the manager's palettes, are still in
        // scope.
        manager.invalidate();
    }
}

} // namespace
