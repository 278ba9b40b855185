// Pictures of the profession dictionary on a few professions in persons'
// texts, and of its replacement and variant sheets.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Dictionnaires/Fenetres/KLDicoProfessionsWindowController.h"
#include "Dictionnaires/Fenetres/KLDictionaryPickSheet.h"
#include "Dictionnaires/KLDictionaryBrowser.h"
#include "Dictionnaires/KLDictionaryListModel.h"
#include "Dictionnaires/KLProfessionsFixture.h"
#include "MainDocument/MyDocument.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Seeds a few professions and pictures their dictionary in English and French: the window on one
// entry, its gear menu, then the replacement and variant sheets of another. The steps share one
// window for each language and depend on their order, as the sheets work on the row selected last
// and each popup is dismissed before the next opens. This predicate tells the waits when a window
// or sheet is really on screen, and it is false before the native window exists.
bool exposed(QWidget *widget)
{
    return widget->windowHandle() && widget->windowHandle()->isExposed();
}

TEST_F(KLScreens, DicoProfessions)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    // The seeding goes through the connection before a dictionary window exists, so each window
    // finds the rows when it opens.
    KLProfessionsFixture::seedProfessions(familyConnection());
    MyDocument &document = familyDocument();
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        KLDicoProfessionsWindowController dico(&document);

        dico.window()->show();
        ASSERT_TRUE(klWaitFor([&] { return exposed(dico.window()); }));
        // The id 3 is translated to a row by the browser; the 3 passed to index() on the next line
        // is a column and has nothing to do with it.
        const int row = dico.browser()->rowOf(3);
        dico.frame().list->setCurrentIndex(dico.model()->index(row, 3));
        writeScreen(dico.window(), screensFolder(language), QStringLiteral("dico-professions"));

        // The gear menu, open.
        QMenu *options = dico.optionsMenu();
        // Lets slots tied to this signal refresh the actions before the menu is placed under its
        // button.
        emit options->aboutToShow();
        options->popup(dico.frame().options->mapToGlobal(QPoint(0, dico.frame().options->height())));
        ASSERT_TRUE(klWaitFor([&] { return options->isVisible(); }));
        writeScreenWithMenus(
            dico.window(), { options }, screensFolder(language), QStringLiteral("dico-professions-options"));
        options->hide();

        // The replacement sheet of a lone profession.
        dico.frame().list->setCurrentIndex(dico.model()->index(dico.browser()->rowOf(1), 3));
        dico.showSheetPickReplace();
        // The sheet pointer is checked before it is used, so a sheet that did not open fails the
        // test here and not by a crash.
        ASSERT_TRUE(dico.sheet());
        ASSERT_TRUE(klWaitFor([&] { return exposed(dico.sheet()); }));
        writeScreen(dico.sheet(), screensFolder(language), QStringLiteral("dico-professions-remplacer"));
        dico.sheet()->cancelSheet();

        // The variant sheet with its search modes open.
        dico.showSheetPickVariantes();
        // Read again after the second call, because the earlier sheet was cancelled and its
        // pointer must not be reused.
        KLDictionaryPickSheet *sheet = dico.sheet();
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(klWaitFor([&] { return exposed(sheet); }));
        // The action may open the menu itself or be an entry inside it. Its own menu is preferred
        // and its parent is the fallback; if neither is a QMenu the cast yields null and the
        // assertion stops the test.
        QMenu *modes = sheet->beginsWithAction()->menu()
            ? sheet->beginsWithAction()->menu()
            : qobject_cast<QMenu *>(sheet->beginsWithAction()->parent());
        ASSERT_TRUE(modes);
        modes->popup(sheet->mapToGlobal(QPoint(20, 60)));
        ASSERT_TRUE(klWaitFor([&] { return modes->isVisible(); }));
        writeScreenWithMenus(
            sheet, { modes }, screensFolder(language), QStringLiteral("dico-professions-variante"));
        // The menu is hidden before its sheet is cancelled, and the sheet before the window
        // closes, so nothing is left open over a window that goes away.
        modes->hide();
        sheet->cancelSheet();
        dico.close();
    }
}

} // namespace
