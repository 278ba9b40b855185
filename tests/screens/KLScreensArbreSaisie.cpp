// Pictures of the box text dialog on a married man's box of a grouped
// descendancy: the person's tab with its name typed over (its restore
// button shows), then the union's tab.
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"

#include "KLScreensPaletteApp.h"
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Fenetres/KLArbreCaseSaisieWindowController.h"
#include "Arbres/Fenetres/KLArbreOngletSaisieController.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "support/KLArbreTestPersons.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTabWidget>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Opens the descendancy of a married man in each language, then the text dialog on his box, and
// writes one picture per tab. The tree window must be loaded and exposed first, because the dialog
// is filled from one of its boxes and opened over it. The dialog lives in an inner block, so it is
// gone before the tree window closes.
TEST_F(KLScreens, TreeBoxTexts)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    seed(QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, CodePere, CodeMere) VALUES "
                        "(1, 1, 'Jean', 109, 2, 3), (2, 1, 'Pierre', 109, 0, 0), (3, 1, 'Marie', 102, 0, 0);"
                        "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES (21, 2, 3, 1);"));
    KLScreensPaletteApp app(root);
    ASSERT_TRUE(app.connected());
    KLFixedCentrePerson centre;
    // The father is the centre here, not the son as in an ancestry: Jean then comes below him as a
    // descendant and Marie beside him through union 21.
    centre.id = 2;
    document.setCentrePersonNavigation(&centre);
    const KLArbreWindowController::Timings timings = KLArbreWindowController::defaultTimings();
    KLArbreWindowController::setDefaultTimings({ 0, 0, 0, 0, 0, 0 });
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        KLArbreInfo infos;
        // The same kind, 17, is used to list the themes, to fetch the first one and to set the
        // tree; the three must stay equal.
        const QStringList themes = KLArbreTheme::themesDisponibles(17, std::nullopt);
        ASSERT_FALSE(themes.isEmpty());
        infos.loadTheme(KLArbreTheme::themeWithName(themes.first(), 17, std::nullopt));
        infos.setTypeArbre(17);
        // The extent goes in the second number for a descendancy, where the ancestry pictures fill
        // the first.
        infos.setEtendue({ 0, 2 });
        infos.saveOptionsArbre(*app.controller);
        QPointer<KLArbreWindowController> window = KLArbreWindowController::openForDocument(document, infos);
        ASSERT_TRUE(window);
        ASSERT_TRUE(klWaitFor([&] {
            return window->arbre() && window->arbre()->isLoaded() && window->window()->windowHandle()
                && window->window()->windowHandle()->isExposed();
        }));
        // A person can have more than one box in a tree, so a list comes back; the first box is
        // enough for the dialog.
        const QList<KLArbreCaseIndividuView *> boxes = klBoxesOfPerson(*window->arbre(), 2);
        ASSERT_FALSE(boxes.isEmpty());
        {
            KLArbreCaseSaisieWindowController dialog;
            dialog.initialLoading(boxes.first());
            dialog.centreWindow();
            dialog.open(window->window(), {});
            // Index 0 is the person's tab and index 1 the union's, selected further down, so at
            // least two are needed.
            ASSERT_GE(dialog.mainTabView()->count(), 2);
            KLArbreOngletSaisieController *indi = dialog.arrayOngletsParams().first();
            ASSERT_FALSE(indi->arrayFields().isEmpty());
            KLTextField *nom = indi->arrayFields().first();
            // The text is added to the name already in the field, which makes it differ from the
            // stored one.
            nom->setText(nom->text() + QStringLiteral(" (dit le Jeune)"));
            // With the cursor at the start, a text longer than the field shows its beginning and
            // not its end.
            nom->setCursorPosition(0);
            ASSERT_TRUE(klWaitFor([&] { return dialog.window()->windowHandle()->isExposed(); }));
            writeScreen(dialog.window(), screensFolder(language), QStringLiteral("arbre-saisie-case"));
            dialog.mainTabView()->setCurrentIndex(1);
            QCoreApplication::processEvents();
            writeScreen(dialog.window(), screensFolder(language), QStringLiteral("arbre-saisie-case-union"));
            // Leaves through cancel, not by accepting the typed name.
            dialog.cancelModalWindow();
        }
        window->KLWindowController::close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    KLArbreWindowController::setDefaultTimings(timings);
    document.setCentrePersonNavigation(nullptr);
}

} // namespace
