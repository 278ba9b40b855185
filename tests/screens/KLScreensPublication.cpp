// Pictures of the publishing export window and of the search window, in
// English and French.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Imports-Exports/Exports/QZ/Fenetres/KLExportQZWinController.h"
#include "Imports-Exports/Exports/QZ/Fenetres/KLRechercherQZWinController.h"
#include "MainDocument/KLIndiNavigation.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>

namespace
{
using namespace KLScreenShots;

// Jean Martin and the navigation to him are set up once, before the loop, so both languages
// picture the same person. An ASSERT that fails inside the loop ends the whole test, and the
// scoped language and the windows are then undone by their destructors.
TEST_F(KLScreens, ExportQZ)
{
    const QString root = qEnvironmentVariable("KINLOOM_SCREENS_DIR");
    if (root.isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    const qint64 jean = klNewPerson(familyDocument(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    KLIndividu person(jean, &familyDocument());
    ASSERT_TRUE(person.setBNomSave(QStringLiteral("Martin")).ok());
    familyDocument().navigation()->loadPCWithCodeID(jean, false);
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = root + QLatin1Char('/') + QString::fromLatin1(language);
        // mkpath also succeeds on a folder that is already there, so a second run into the same
        // root passes and overwrites the pictures.
        ASSERT_TRUE(QDir().mkpath(folder));
        {
            // The inner block ends this window's life before the search window is built on the
            // same document.
            KLExportQZWinController window(familyDocument());
            // Index 1 is the second entry of the pop-up, chosen before the window opens so that
            // the picture shows that choice.
            window.popToutLeFichier()->setCurrentIndex(1);
            window.open([](int) {});
            // writeScreen reports texts that lack room, so the window first takes the size its
            // contents ask for.
            window.window()->adjustSize();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.window()));
            writeScreen(window.window(), folder, QStringLiteral("export-qz"));
            window.close();
        }
        KLRechercherQZWinController search(familyDocument());
        search.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(search.window()));
        writeScreen(search.window(), folder, QStringLiteral("recherche-qz"));
        search.close();
    }
}

} // namespace
