// Pictures of the link-line designer as it opens: the default line between
// its three sample boxes.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationTraitController.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Opens the link-line designer without an owner window in English and then in French, waits until
// it is on screen and writes its picture. It needs no document, and a new panel is built for each
// language.
TEST_F(KLScreens, LinkLineDesigner)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        KLArbreCreationTraitController panel;
        // The callback ignores its argument, since only the look of the panel matters here.
        // validate() ends the panel after the picture.
        panel.open(nullptr, [](int) {});
        KLWindow *window = panel.window();
        ASSERT_TRUE(klWaitFor([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
        writeScreen(window, screensFolder(language), QStringLiteral("designer-trait"));
        panel.validate();
    }
}

} // namespace
