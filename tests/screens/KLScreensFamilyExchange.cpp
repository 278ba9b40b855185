// Pictures of the selection export and the family-file import windows, in
// English and French.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Imports-Exports/Exports/Kinloom/Fenetres/KLExportKinloomWinController.h"
#include "Imports-Exports/Imports/Kinloom/Fenetres/KLImportKinloomWinController.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>

namespace
{
using namespace KLScreenShots;

TEST_F(KLScreens, FamilyFileExchange)
{
    const QString root = qEnvironmentVariable("KINLOOM_SCREENS_DIR");
    if (root.isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    // The local root above hides the fixture's member, so this-> is needed to put the second
    // family file in the test's folder and not among the pictures.
    const QString other = this->root.filePath(QStringLiteral("Cousins.kmw"));
    const QString working = this->root.filePath(QStringLiteral("cousins.kinloom"));
    auto created = KLDatabaseFiler::CreateNewFamilyFile(other, working);
    ASSERT_TRUE(created.ok());
    // The new file is saved from its working database and that database is then closed, so the
    // import window below opens a finished file that this test no longer holds open.
    ASSERT_TRUE(KLDatabaseFiler::SaveFiler(other, working, created.value()).ok());
    created.value()->close();
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = root + QLatin1Char('/') + QString::fromLatin1(language);
        ASSERT_TRUE(QDir().mkpath(folder));
        {
            // Each window lives in its own block, so the export window is destroyed before the
            // import window is made over the same document.
            KLExportKinloomWinController window(familyDocument());
            window.popToutLeFichier()->setCurrentIndex(3);
            window.open([](int) {});
            window.window()->adjustSize();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.window()));
            writeScreen(window.window(), folder, QStringLiteral("export-kinloom"));
            window.close();
        }
        {
            KLImportKinloomWinController::Maker maker;
            auto window = maker.make(familyDocument(), other);
            ASSERT_TRUE(window);
            // The maker returns the window through a more general type. The cast gives access to
            // the progress method, and the reference is valid as long as the owning variable above
            // lives.
            auto &controller = static_cast<KLImportKinloomWinController &>(*window);
            controller.open([](int) {});
            // The progress is set by hand and no import is started here, so the bar stands at the
            // same value in each run and language.
            controller.progressKinloom(40);
            controller.window()->adjustSize();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(controller.window()));
            writeScreen(controller.window(), folder, QStringLiteral("import-kinloom"));
            controller.close();
        }
    }
}

} // namespace
