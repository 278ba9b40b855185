// Pictures of the new-tree chooser, on the illustrated tree with its first
// model shown.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Arbres/Fenetres/KLModeleArbreWindowController.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QWindow>

namespace
{
using namespace KLScreenShots;

TEST_F(KLScreens, ModeleArbre)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        // Nothing is stored: the options of each kind stay as they are.
        KLModeleArbreWindowController chooser(
            &document, 0, {}, KLModeleArbreWindowController::Delais { 0 }, KLModeleArbreChoix::Stockage {});
        chooser.window()->show();
        ASSERT_TRUE(klWaitFor([&] {
            return chooser.window()->windowHandle() && chooser.window()->windowHandle()->isExposed()
                && chooser.choix().dicCurrentTheme().has_value();
        }));
        writeScreen(chooser.window(), screensFolder(language), QStringLiteral("modele-arbre"));
        chooser.close();
    }
}

} // namespace
