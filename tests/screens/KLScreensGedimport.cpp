// Pictures of the GEDCOM import window, ready to import a file whose
// software asks for the place order.
#include "KLScreensSupport.h"

#include "Imports-Exports/Imports/GEDCOM/Fenetres/KLImportGedcomWindow.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace
{
using namespace KLScreenShots;

TEST_F(KLScreens, ImportGedcom)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    const QString ged = root.filePath(QStringLiteral("Martin.ged"));
    // The two places differ in length: the first has six parts, ending in Croix-Rousse, and the
    // second has five, ending in the country. The examples in the window therefore show a place
    // with a last part and one without.
    writeFile(ged,
        "0 HEAD\n1 SOUR GENEATIQUE\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Jean /Martin/\n1 BIRT\n"
        "2 PLAC Lyon,69123,Rhône,Auvergne-Rhône-Alpes,France,Croix-Rousse\n"
        "0 @I2@ INDI\n1 NAME Anne /Martin/\n1 BIRT\n2 PLAC Paris,75056,Paris,Île-de-France,France\n0 TRLR\n");
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        KLImportGedcomWindow window(familyDocument(), ged);
        window.open([](int) {});
        // Opening the window does not mean that the file has been read, so the test waits for the
        // Ready state before it looks at the contents.
        ASSERT_TRUE(
            klWaitFor([&] { return window.state().state() == KLImportGedcomWindowState::State::Ready; }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.dialog()));
        // The examples of places scroll sideways beside the field codes.
        allowSidewaysScrolling(window.dialog());
        writeScreen(window.dialog(), folder, QStringLiteral("import-gedcom"));
        // The import is never launched in this test. Cancelling leaves the family document as it
        // was, so the second language starts from the same state.
        window.cancelImportGedcom();
    }
}

// The window while a file of some thousands of persons is being imported:
// the progress, and the cancel that rolls it back.
TEST_F(KLScreens, ImportGedcomRunning)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    const QString ged = root.filePath(QStringLiteral("Durand.ged"));
    QByteArray text = "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n";
    constexpr int kFamilies = 4000;
    // Each turn writes three linked records. For f = 1 these are the husband @H1@, the wife @W1@
    // and the family @F1@ that names both, so 4000 turns give 8000 persons and 4000 families,
    // enough for the import to be caught while it runs.
    for (int f = 1; f <= kFamilies; ++f) {
        const QByteArray n = QByteArray::number(f);
        text += "0 @H" + n
            + "@ INDI\n1 NAME Pierre /Durand/\n1 SEX M\n1 BIRT\n2 DATE 12 MAR 1850\n"
              "2 PLAC Lyon,69123,Rhône,Auvergne-Rhône-Alpes,France\n1 FAMS @F"
            + n + "@\n";
        text += "0 @W" + n + "@ INDI\n1 NAME Marie /Blanc/\n1 SEX F\n1 FAMS @F" + n + "@\n";
        text += "0 @F" + n + "@ FAM\n1 HUSB @H" + n + "@\n1 WIFE @W" + n + "@\n1 MARR\n2 DATE 1875\n";
    }
    text += "0 TRLR\n";
    writeFile(ged, text);
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        KLImportGedcomWindow window(familyDocument(), ged);
        // Set by the callback when the window ends, whether by a completed import or by the
        // cancel, so the waits below can tell a running import from a finished one.
        bool ended = false;
        window.open([&ended](int) { ended = true; });
        ASSERT_TRUE(
            klWaitFor([&] { return window.state().state() == KLImportGedcomWindowState::State::Ready; }));
        window.launchButton()->click();
        // The wait also stops when the import ends, instead of running to its limit for a progress
        // that can no longer come. The next line then separates the two outcomes and fails if the
        // import was too quick.
        ASSERT_TRUE(klWaitFor([&] { return window.progressBar()->value() > 5 || ended; }, 60000));
        ASSERT_FALSE(ended) << "the import ended before its progress could be seen";
        writeScreen(window.dialog(), folder, QStringLiteral("import-gedcom-running"));
        window.cancelButton()->click();
        // The cancel is a request, and the window must not be destroyed before it has been carried
        // out. Waiting for the end also means that the second language does not begin its import
        // while this one is still being undone.
        ASSERT_TRUE(klWaitFor([&] { return ended; }, 60000));
    }
}

} // namespace
