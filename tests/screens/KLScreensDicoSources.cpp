// Pictures of the source dictionary on a few sources cited by events and a
// person: the window on a source with uses, its options menu and its
// replacement sheet.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Dictionnaires/Fenetres/KLDicoSourcesWindowController.h"
#include "Dictionnaires/Fenetres/KLDictionaryPickSheet.h"
#include "Dictionnaires/KLDictionaryListModel.h"
#include "Dictionnaires/KLSourcesFixture.h"
#include "MainDocument/MyDocument.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

bool exposed(QWidget *widget)
{
    return widget->windowHandle() && widget->windowHandle()->isExposed();
}

TEST_F(KLScreens, DicoSources)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    KLSourcesFixture::seedSources(familyConnection());
    MyDocument &document = familyDocument();
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        KLDicoSourcesWindowController dico(&document);

        dico.window()->show();
        ASSERT_TRUE(klWaitFor([&] { return exposed(dico.window()); }));
        auto *list = dico.window()->findChild<QTableView *>(QStringLiteral("tableViewListeSources"));
        ASSERT_TRUE(list);
        dico.selectSourceById(1);
        ASSERT_TRUE(klWaitFor([&] { return !dico.detailPending(); }));
        // The list of the sources shows its further columns by scrolling.
        allowSidewaysScrolling(dico.window());
        writeScreen(dico.window(), screensFolder(language), QStringLiteral("dico-sources"));

        // The gear menu, open.
        QMenu *options = dico.sourcesOptionsMenu();
        auto *gear = dico.window()->findChild<QToolButton *>(QStringLiteral("popUpOptions"));
        ASSERT_TRUE(gear);
        emit options->aboutToShow();
        options->popup(gear->mapToGlobal(QPoint(0, gear->height())));
        ASSERT_TRUE(klWaitFor([&] { return options->isVisible(); }));
        writeScreenWithMenus(
            dico.window(), { options }, screensFolder(language), QStringLiteral("dico-sources-options"));
        options->hide();

        // The replacement sheet of the parish register.
        dico.showSheetPickReplace();
        ASSERT_TRUE(dico.replaceSheet());
        ASSERT_TRUE(klWaitFor([&] { return exposed(dico.replaceSheet()); }));
        writeScreen(dico.replaceSheet(), screensFolder(language), QStringLiteral("dico-sources-remplacer"));
        dico.replaceSheet()->cancelSheet();
        dico.close();
    }
}

} // namespace
