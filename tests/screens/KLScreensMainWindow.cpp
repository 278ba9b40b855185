// Pictures of a family file's main window: the family-core tab and the
// person-entry tab with their palette columns, with the other parts'
// controllers still empty.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/Fenetres/KLWindow.h"
#include "MainDocument/Fenetres/MyDocumentMainPalettes.h"
#include "MainDocument/Fenetres/MyDocumentWindowController.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

TEST_F(KLScreens, MainWindow)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    MyDocumentWindowFactory factory;
    factory.setTimings({ 0, 0, 0 });
    factory.setPaletteColumnsMaker(MyDocumentMainPalettes::maker());
    KLDocumentWindowFactory *previous = KLDocumentWindowFactory::setCurrent(&factory);
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        MyDocument document;
        ASSERT_TRUE(document.createFamilyFile(
            url(packagePath(QStringLiteral("Famille-%1").arg(QLatin1String(language))))));
        const qint64 root = klNewPerson(document, QStringLiteral("Jeanne"));
        seed(document.connection(), QStringLiteral("UPDATE Preferences SET Num1Sosa = %1;").arg(root));
        document.windowControllerDidLoadNib();
        ASSERT_TRUE(klWaitFor([&] { return document.mainWindowBuilt(); }));
        auto *controller = static_cast<MyDocumentWindowController *>(document.documentWindow());
        KLWindow *window = controller->window();
        window->resize(1180, 760);
        ASSERT_TRUE(klWaitFor([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
        auto *tabs = controller->content()->findChild<QTabWidget *>(QStringLiteral("mainTabView"));
        tabs->setCurrentIndex(0);
        writeScreen(window, folder, QStringLiteral("main-window-family-core"));
        tabs->setCurrentIndex(1);
        writeScreen(window, folder, QStringLiteral("main-window-person-entry"));
        document.close();
    }
    KLDocumentWindowFactory::setCurrent(previous);
}

} // namespace
