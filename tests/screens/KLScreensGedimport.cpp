// Pictures of the GEDCOM import window, ready to import a file whose
// software asks for the place order.
#include "KLScreensSupport.h"

#include "Imports-Exports/Imports/GEDCOM/Fenetres/KLImportGedcomWindow.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>

namespace
{
using namespace KLScreenShots;

TEST_F(KLScreens, ImportGedcom)
{
    const QString root = qEnvironmentVariable("KINLOOM_SCREENS_DIR");
    if (root.isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    const QString ged = this->root.filePath(QStringLiteral("Martin.ged"));
    writeFile(ged,
        "0 HEAD\n1 SOUR GENEATIQUE\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Jean /Martin/\n1 BIRT\n"
        "2 PLAC Lyon,69123,Rhône,Auvergne-Rhône-Alpes,France,Croix-Rousse\n"
        "0 @I2@ INDI\n1 NAME Anne /Martin/\n1 BIRT\n2 PLAC Paris,75056,Paris,Île-de-France,France\n0 TRLR\n");
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = root + QLatin1Char('/') + QString::fromLatin1(language);
        ASSERT_TRUE(QDir().mkpath(folder));
        KLImportGedcomWindow window(familyDocument(), ged);
        window.open([](int) {});
        ASSERT_TRUE(
            klWaitFor([&] { return window.state().state() == KLImportGedcomWindowState::State::Ready; }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.dialog()));
        writeScreen(window.dialog(), folder, QStringLiteral("import-gedcom"));
        window.cancelImportGedcom();
    }
}

} // namespace
