// Pictures of the GEDCOM export window, in English and French.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Imports-Exports/Exports/GEDCOM/Fenetres/KLExportGedcomWinController.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>

namespace
{
using namespace KLScreenShots;

TEST_F(KLScreens, ExportGedcom)
{
    const QString root = qEnvironmentVariable("KINLOOM_SCREENS_DIR");
    if (root.isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = root + QLatin1Char('/') + QString::fromLatin1(language);
        // mkpath() also creates missing parent folders and succeeds when the folder already
        // exists, so the pictures can be taken again into the same place.
        ASSERT_TRUE(QDir().mkpath(folder));
        KLExportGedcomWinController window(familyDocument());
        // The choice is made before the window opens, and the size is fitted after, so the window
        // is measured with this choice in effect. The empty callback means the way the window ends
        // is of no interest here.
        window.popToutLeFichier()->setCurrentIndex(1);
        window.open([](int) {});
        window.window()->adjustSize();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.window()));
        writeScreen(window.window(), folder, QStringLiteral("export-gedcom"));
        window.close();
    }
}

} // namespace
