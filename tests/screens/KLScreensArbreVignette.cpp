// Pictures of the box preview palette of a complete ancestry: the centre
// person's box, selected first; a box coloured and turned on the chart,
// shown upright; the palette made taller, the palettes above it folded;
// nothing selected.
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"

#include "KLScreensPaletteApp.h"
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Arbres/Fenetres/KLPaletteArbreVignetteController.h"
#include "support/KLArbreTestPersons.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Opens one ancestry window per language and takes it through four states of the preview palette:
// as opened, with the mother's box restyled, with a taller palette, and with no selection. Each
// state builds on the one before, so the order of the steps matters. After each change events are
// processed before the picture is written. The folded palettes are opened again before the window
// closes, and the shared timings and centre person are reset after the loop.
TEST_F(KLScreens, TreeWindowPreviewPalette)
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
    centre.id = 1;
    document.setCentrePersonNavigation(&centre);
    const KLArbreWindowController::Timings timings = KLArbreWindowController::defaultTimings();
    // Default timings are static, shared by the windows opened later; the copy taken above is put
    // back at the end.
    KLArbreWindowController::setDefaultTimings({ 0, 0, 0, 0, 0, 0 });
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        // With the kind's first theme, as the new-tree chooser leaves it.
        KLArbreInfo infos;
        const QStringList themes
            = KLArbreTheme::themesDisponibles(KLArbre::kTypeAscendanceComplet, std::nullopt);
        ASSERT_FALSE(themes.isEmpty());
        infos.loadTheme(
            KLArbreTheme::themeWithName(themes.first(), KLArbre::kTypeAscendanceComplet, std::nullopt));
        // Set after loadTheme, so that the kind and extent chosen here are the ones saved and
        // opened.
        infos.setTypeArbre(KLArbre::kTypeAscendanceComplet);
        infos.setEtendue({ 2, 0 });
        infos.saveOptionsArbre(*app.controller);
        QPointer<KLArbreWindowController> window = KLArbreWindowController::openForDocument(document, infos);
        ASSERT_TRUE(window);
        ASSERT_TRUE(klWaitFor([&] {
            return window->arbre() && window->arbre()->isLoaded() && window->window()->windowHandle()
                && window->window()->windowHandle()->isExposed();
        }));
        auto *vignette = qobject_cast<KLPaletteArbreVignetteController *>(window->paletteVignette());
        ASSERT_TRUE(vignette);
        // An exposed window is not enough: the palette has its own visibility, awaited before the
        // first picture.
        ASSERT_TRUE(klWaitFor([vignette] { return vignette->isPaletteVisible(); }));
        const QString folder = screensFolder(language);
        QCoreApplication::processEvents();
        writeScreen(vignette->view(), folder, QStringLiteral("palette-vignette-premiere"));
        writeScreen(window->window(), folder, QStringLiteral("arbre-vignette"));

        KLArbre *arbre = window->arbre();
        KLArbreCaseView *mere = arbre->caseIndividuById(3);
        ASSERT_TRUE(mere);
        // The selection is changed in the tree, then the window is told which box was selected
        // last. The two calls go together at each change of selection here.
        arbre->selection()->selectCases({ mere });
        window->selectionInArbreChangedWithLastSelectedCase(mere);
        // These three calls take no box: they rely on the mother's box being selected just before.
        window->changeTypeFond(1);
        window->changeColorCaseUnie(QColor(0xf6, 0xe7, 0xc8));
        window->changeRotationAngle(30);
        // Selected and announced again once the background, colour and angle have changed, so the
        // preview is pictured after a selection that follows the changes.
        arbre->selection()->selectCases({ mere });
        window->selectionInArbreChangedWithLastSelectedCase(mere);
        QCoreApplication::processEvents();
        writeScreen(vignette->view(), folder, QStringLiteral("palette-vignette-tournee"));
        writeScreen(window->window(), folder, QStringLiteral("arbre-vignette-tournee"));

        // The palettes above folded, the preview made taller.
        const QList<KLExpandablePaletteController *> above { window->paletteArbre(), window->paletteCases() };
        // A click on the banner image toggles the palette, hence the test first: clicking one
        // already folded would open it. The null check covers a palette the window does not have.
        for (KLExpandablePaletteController *palette : above)
            if (palette && palette->isBoxExpanded())
                palette->didClickInImageView(palette->imageBandeau());
        QCoreApplication::processEvents();
        // The new height is set before the box is told of the resize, and events run before the
        // picture.
        vignette->changePaletteExpandedHeight(260);
        vignette->boxDidResize(false);
        QCoreApplication::processEvents();
        writeScreen(vignette->view(), folder, QStringLiteral("palette-vignette-haute"));

        // An empty list clears the selection, and a null last box tells the window that nothing is
        // selected.
        arbre->selection()->selectCases({});
        window->selectionInArbreChangedWithLastSelectedCase(nullptr);
        QCoreApplication::processEvents();
        writeScreen(vignette->view(), folder, QStringLiteral("palette-vignette-aucune"));

        // Unfolded again: the next language's window opens as this one did.
        for (KLExpandablePaletteController *palette : above)
            if (palette && !palette->isBoxExpanded())
                palette->didClickInImageView(palette->imageBandeau());
        // Lets the unfolding finish before the window closes.
        QCoreApplication::processEvents();
        window->KLWindowController::close();
        // Destroys what close() left for later deletion, so the two languages never have their
        // windows alive together.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    KLArbreWindowController::setDefaultTimings(timings);
    document.setCentrePersonNavigation(nullptr);
}

} // namespace
