// Pictures of the quick entry of a person, at its first size with the
// display options of the program's simple mode: the father of a centre
// person, a spouse with the union zone opened by Create, and a child.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Saisie/FlashIndi/Fenetres/KLFlashIndiController.h"
#include "Saisie/NewIndi/Fenetres/KLNewIndiWindowController.h"
#include "Saisie/SaisieRapide/KLSaisieRapidePersonne.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Photographs the quick entry window of a person in three uses: a father, a spouse and a child of
// the same reference person, each in English and French. The persons are saved once through the
// quick entry object and shared by all the windows, while each window lives in its own block and
// is gone before the next one is built. This helper returns the new person's id, or 0 after a
// failed save; it uses EXPECT because the fatal assertions of GoogleTest need a function that
// returns void.
qint64 savePerson(MyDocument &document, const char *nom, const char *prenoms, qint64 sexe)
{
    KLSaisieRapidePersonne p;
    p.nom = QString::fromUtf8(nom);
    p.prenoms = QString::fromUtf8(prenoms);
    p.sexe = sexe;
    const KLResult<qint64> made = p.createIndividu(&document);
    EXPECT_TRUE(made.ok());
    return made.ok() ? made.value() : 0;
}

// Shows, photographs and closes the window. Showing one that is already visible changes nothing,
// so the spouse window can come here open. A failed wait leaves only this helper, without a
// picture, and the test goes on.
void shoot(KLNewIndiWindowController &window, const char *language, const QString &name)
{
    window.window()->show();
    ASSERT_TRUE(klWaitFor(
        [&] { return window.window()->windowHandle() && window.window()->windowHandle()->isExposed(); }));
    writeScreen(window.window(), screensFolder(language), name);
    window.close();
}

TEST_F(KLScreens, NewIndiWindow)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    // The application database gives the display options of the first use.
    KLScreensAppController application(root.path());
    // Checked first, since the windows below take their display options from this database.
    ASSERT_TRUE(application.connected());
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    // Only Louis's id is kept, as he is the reference person; the others just fill the file.
    const qint64 louis = savePerson(document, "Martin", "Louis", KLIndividu::kSexeMasculin);
    savePerson(document, "Martin", "Pierre", KLIndividu::kSexeMasculin);
    savePerson(document, "Martinez", "Jeanne", KLIndividu::kSexeFeminin);
    savePerson(document, "Durand", "Marie", KLIndividu::kSexeFeminin);
    const KLIndividu reference(louis, &document);
    // The duration is static and shared by all these windows, so it is set before the first one is
    // built.
    KLNewIndiWindowController::setAnimationDuration(0);
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        {
            KLNewIndiWindowController father(&document, 2, &reference);
            father.initialState({});
            shoot(father, language, QStringLiteral("new-indi-pere"));
        }
        {
            KLNewIndiWindowController spouse(&document, 10, &reference);
            spouse.initialState({});
            // The union zone opens in the window the user sees.
            spouse.window()->show();
            ASSERT_TRUE(klWaitFor([&] {
                return spouse.window()->windowHandle() && spouse.window()->windowHandle()->isExposed();
            }));
            spouse.panelIndiController()->textFieldNom()->setText(QStringLiteral("Leroy"));
            // Setting the text from code does not count as typing, so the edit signal is sent by
            // hand. Nobody saved above is called Leroy.
            emit spouse.panelIndiController()->textFieldNom()->textEdited(QStringLiteral("Leroy"));
            QSignalSpy loaded(&spouse, &KLNewIndiWindowController::candidatsLoaded);
            // Waits for at most one second and returns sooner if the candidates arrive; the result
            // is not tested, so the picture is taken either way.
            loaded.wait(1000);
            spouse.clickCreateIndiButton();
            shoot(spouse, language, QStringLiteral("new-indi-conjoint"));
        }
        {
            KLNewIndiWindowController child(&document, 11, &reference);
            child.initialState({});
            shoot(child, language, QStringLiteral("new-indi-enfant"));
        }
    }
    // Sets a duration again, because the static value would otherwise stay at 0 for later tests in
    // the same process.
    KLNewIndiWindowController::setAnimationDuration(200);
}

} // namespace
