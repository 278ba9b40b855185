// Pictures of the place dictionary on a few places with a variant group:
// the list with its events, the variants tab, the map tab and the
// histogram of a place's dated events.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Dictionnaires/Fenetres/KLDicoLieuxWindowController.h"
#include "Dictionnaires/Fenetres/KLViewLieu.h"
#include "Dictionnaires/KLDictionaryBrowser.h"
#include "Dictionnaires/KLDictionaryListModel.h"
#include "Dictionnaires/KLLieuxFixture.h"
#include "MainDocument/MyDocument.h"
#include "support/KLCarteFixture.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTableView>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

TEST_F(KLScreens, DicoLieux)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    KLLieuxFixture::seedLieux(familyConnection());
    KLScopedCarte carte;
    MyDocument &document = familyDocument();
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        KLDicoLieuxWindowController dico(&document);
        dico.window()->show();
        ASSERT_TRUE(klWaitFor(
            [&] { return dico.window()->windowHandle() && dico.window()->windowHandle()->isExposed(); }));
        // Paris, principal of its group, with its events and histogram.
        dico.frame().list->setCurrentIndex(dico.model()->index(dico.browser()->rowOf(1), 3));
        ASSERT_TRUE(klWaitFor([&] { return !dico.detailPending(); }));
        // The list of the places shows its further columns by scrolling.
        allowSidewaysScrolling(dico.window());
        writeScreen(dico.window(), screensFolder(language), QStringLiteral("dico-lieux"));
        // Its variant, in the variants tab.
        dico.frame().list->setCurrentIndex(dico.model()->index(dico.browser()->rowOf(2), 3));
        dico.mainTabView()->setCurrentIndex(1);
        ASSERT_TRUE(klWaitFor([&] { return !dico.detailPending(); }));
        writeScreen(dico.window(), screensFolder(language), QStringLiteral("dico-lieux-variantes"));
        // The map of Paris.
        dico.carte()->initialiseCarteWithMap(KLDicoLieuxWindowController::kMapKind, dico.leLieu());
        dico.frame().list->setCurrentIndex(dico.model()->index(dico.browser()->rowOf(1), 3));
        dico.mainTabView()->setCurrentIndex(KLDicoLieuxWindowController::kTabCarte);
        ASSERT_TRUE(klWaitFor([&] { return !dico.detailPending(); }));
        writeScreen(dico.window(), screensFolder(language), QStringLiteral("dico-lieux-carte"));
        dico.close();
    }
}

} // namespace
