// Pictures of the surname and first-name dictionaries on a small family of
// twenty surnames, and of their gear menu, replacement and variant sheets.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Dictionnaires/Fenetres/KLDicoNomsWindowController.h"
#include "Dictionnaires/Fenetres/KLDicoPrenomsWindowController.h"
#include "Dictionnaires/Fenetres/KLDictionaryPickSheet.h"
#include "Dictionnaires/KLDictionaryBrowser.h"
#include "Dictionnaires/KLDictionaryListModel.h"
#include "MainDocument/MyDocument.h"
#include "support/KLNameDictionaryFixture.h"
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
using Data = KLNameDictionaryData;

// Fills one document with names and runs the same series of pictures over the surname and the
// first-name dictionary, in English and French. For each, the window is shown on an entry, then
// its gear menu, its replacement sheet and its variant sheet are opened in turn, and each is
// dismissed before the next. This predicate is what the waits poll; it is false while a widget has
// no native window.
bool shown(QWidget *widget)
{
    return widget->windowHandle() && widget->windowHandle()->isExposed();
}

// The window on an entry, then its gear menu open, its replacement sheet for
// a variant and its variant sheet with the search modes open.
void pictures(
    KLDictionaryWindow &dico, const QString &name, qint64 entry, qint64 variante, const QString &folder)
{
    dico.window()->show();
    ASSERT_TRUE(klWaitFor([&] { return shown(dico.window()); }));
    // rowOf() turns the entry's id into its present row, so the selection does not depend on how
    // the list is sorted.
    dico.frame().list->setCurrentIndex(dico.model()->index(dico.browser()->rowOf(entry), 3));
    writeScreen(dico.window(), folder, name);

    QMenu *options = dico.optionsMenu();
    // Announces the menu before it is placed, so that slots tied to this signal can bring its
    // actions up to date. popup() emits the signal too, so those slots must bear running twice.
    emit options->aboutToShow();
    // The point (0, height) is the button's lower left corner, so the menu hangs just below it.
    options->popup(dico.frame().options->mapToGlobal(QPoint(0, dico.frame().options->height())));
    ASSERT_TRUE(klWaitFor([&] { return options->isVisible(); }));
    writeScreenWithMenus(dico.window(), { options }, folder, name + QStringLiteral("-options"));
    options->hide();

    // The variant is selected before the sheet opens, and it stays selected for the variant sheet
    // further down.
    dico.frame().list->setCurrentIndex(dico.model()->index(dico.browser()->rowOf(variante), 3));
    dico.showSheetPickReplace();
    ASSERT_TRUE(dico.sheet());
    ASSERT_TRUE(klWaitFor([&] { return shown(dico.sheet()); }));
    writeScreen(dico.sheet(), folder, name + QStringLiteral("-remplacer"));
    // The first sheet is cancelled before the second is asked for, since sheet() is the one
    // accessor for both.
    dico.sheet()->cancelSheet();

    dico.showSheetPickVariantes();
    KLDictionaryPickSheet *sheet = dico.sheet();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(klWaitFor([&] { return shown(sheet); }));
    // The menu of search modes is reached through one of its actions, which works only while that
    // action is a child of the menu.
    auto *modes = qobject_cast<QMenu *>(sheet->beginsWithAction()->parent());
    ASSERT_TRUE(modes);
    modes->popup(sheet->mapToGlobal(QPoint(20, 60)));
    ASSERT_TRUE(klWaitFor([&] { return modes->isVisible(); }));
    writeScreenWithMenus(sheet, { modes }, folder, name + QStringLiteral("-variante"));
    modes->hide();
    sheet->cancelSheet();
    dico.close();
}

TEST_F(KLScreens, DicoNoms)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    Data::fill(familyDocument());
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        {
            // The inner blocks destroy the surname window before the first-name window is built on
            // the same document.
            KLDicoNomsWindowController noms(&familyDocument());
            pictures(noms, QStringLiteral("dico-noms"), Data::DeLaVerne, Data::Dupond, folder);
        }
        {
            KLDicoPrenomsWindowController prenoms(&familyDocument());
            pictures(prenoms, QStringLiteral("dico-prenoms"), Data::Jean, Data::Jehan, folder);
        }
    }
}

} // namespace
