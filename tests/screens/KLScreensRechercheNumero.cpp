// Pictures of the search-by-number window, on its Sosa tab with a number
// typed.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "MainDocument/RechercheNumero/Fenetres/KLRechercheNumeroController.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTabWidget>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// The loop runs once per language and builds a new window in it, after the scoped language is in
// force, so that the texts are looked up in that language.
TEST_F(KLScreens, RechercheNumero)
{
    // Asking for "en" answers for both languages: the result is empty only when the variable is
    // unset or empty.
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        KLRechercheNumeroController recherche(&document);
        recherche.window()->setWindowTitle(QStringLiteral("Famille - ")
            + KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_NOM_RECHERCHE_NUMERO")));
        // The tab and the number are set before the window shows, so its first painting already
        // has them.
        recherche.TVNumR()->setCurrentIndex(KLRechercheNumero::OngletSosa);
        recherche.TFNumSosa()->setText(QStringLiteral("12"));
        recherche.window()->show();
        // windowHandle() is null until the native window exists, hence the test before
        // isExposed().
        ASSERT_TRUE(klWaitFor([&] {
            return recherche.window()->windowHandle() && recherche.window()->windowHandle()->isExposed();
        }));
        writeScreen(recherche.window(), screensFolder(language), QStringLiteral("recherche-numero"));
        recherche.close();
    }
    // This setting is made without a window object and so outlasts the closed windows; it leaves
    // the number tab selected for what runs next.
    KLRechercheNumero::setOngletSelectionne(KLRechercheNumero::OngletNumero);
}

} // namespace
