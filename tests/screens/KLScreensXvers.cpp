// Pictures of the conversion window of an older-format file, part way
// through its run.
#include "KLScreensSupport.h"

#include "Imports-Exports/Imports/XversKLTessel/Fenetres/KLXversKLTesselController.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QProgressBar>
#include <QTest>

namespace
{
using namespace KLScreenShots;

TEST_F(KLScreens, ConversionAncienFormat)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        // Shown without being opened: no run starts, and the window shows
        // what a run has reported to it.
        KLXversKLTesselController window(root.filePath(QStringLiteral("Famille Dupont-Lefebvre")), 1,
            root.filePath(QStringLiteral("Converti.kmw/Converti.kinloom")));
        window.centre();
        window.dialog()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.dialog()));
        window.setProgressbarMaxValue(100);
        window.setProgressbarCurrentValue(40);
        klEndTurn();
        ASSERT_EQ(window.progressBar()->value(), 40);
        writeScreen(window.dialog(), folder, QStringLiteral("conversion-ancien-format"));
        window.close();
    }
}

} // namespace
