// Pictures of the home page, with recent family files of which two share
// their name, and of the debug window it opens.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLDebugWindowController.h"
#include "Application/Fenetres/KLHomePageController.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QWindow>

#include <memory>

namespace
{
using namespace KLScreenShots;

// The recent files and the open document are set up once. Each language then gets a new home page,
// so that its texts are built under that language, and the debug window is opened from that page.
TEST_F(KLScreens, HomePageAndDebugWindow)
{
    // This local hides the fixture's root, hence this->root in the paths below.
    const QString root = qEnvironmentVariable("KINLOOM_SCREENS_DIR");
    if (root.isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";

    KLAppControllerServices services;
    KLUserDefaults defaults(this->root.filePath(QStringLiteral("settings.ini")));
    KLAppController controller(services, defaults);
    // Two "Famille" in two folders, and one of its own name.
    for (const char *package : { "Dupont/Famille.kmw", "Martin/Cousins Martin.kmw", "Martin/Famille.kmw" }) {
        const QString path = this->root.filePath(QLatin1String(package));
        // mkpath makes each package as a folder along with its parents, and it succeeds when
        // Martin is already there for the third one.
        ASSERT_TRUE(QDir().mkpath(path));
        controller.documents().noteNewRecentDocumentURL(QUrl::fromLocalFile(path));
    }
    auto document = std::make_unique<MyDocument>();
    // The URL is set before the move into addDocument, after which this pointer is null.
    document->setFileURL(QUrl::fromLocalFile(this->root.filePath(QStringLiteral("Martin/Famille.kmw"))));
    controller.documents().addDocument(std::move(document));

    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        // Declared before home, so the page is destroyed first, while the language still holds.
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        ASSERT_FALSE(folder.isEmpty());

        KLHomePageController home(&controller, &defaults);
        home.show();
        // The native window exists only after showing, so its handle is tested before isExposed.
        ASSERT_TRUE(klWaitFor([&] { return home.windowHandle() && home.windowHandle()->isExposed(); }));
        writeScreen(&home, folder, QStringLiteral("home"));

        home.testDebug();
        KLWindow *debug = home.debugController()->window();
        ASSERT_TRUE(klWaitFor([&] { return debug->windowHandle() && debug->windowHandle()->isExposed(); }));
        home.debugController()->checkOpenedWindows();
        writeScreen(debug, folder, QStringLiteral("debug-window"));
    }
    controller.documents().removeAllDocuments();
}

} // namespace
