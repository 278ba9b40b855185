// Pictures of the printing palette of a complete ancestry's tree window,
// unfolded, in centimetres: the paper, the pages, the printed chart's size
// and the print factor, after one page more across.
#include "KLScreensPaletteApp.h"
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Arbres/Fenetres/KLPaletteArbreImpressionController.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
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

// One test opens a complete ancestry in each language, unfolds its printing palette, asks for one
// page more across and pictures the palette alone. The unit preference, the default timings and
// the document's centre person are set before the first window opens and undone after the last.
// Inside the loop the order is fixed: the tree must be loaded before its page count can be read,
// and the palette refreshed before it is pictured.
TEST_F(KLScreens, TreeWindowPrintingPalette)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    // Persons 1 to 7 fill three generations, matching the extent of 3 set in the loop.
    seed(QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, CodePere, CodeMere) VALUES "
                        "(1, 1, 'Jean', 109, 2, 3), (2, 1, 'Pierre', 109, 4, 5), (3, 1, 'Marie', 102, 6, 7),"
                        "(4, 1, 'Louis', 109, 0, 0), (5, 1, 'Anne', 102, 0, 0), (6, 1, 'Paul', 109, 0, 0),"
                        "(7, 1, 'Berthe', 102, 0, 0);"
                        "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES "
                        "(21, 2, 3, 1), (22, 4, 5, 1), (23, 6, 7, 1);"));
    KLScreensPaletteApp app(root);
    ASSERT_TRUE(app.connected());
    const QString unite = QLatin1String(kKLMeasurementUnitsKey);
    // Written to the user defaults before any window exists, so that the palette shows centimetres
    // whatever the default unit is.
    KLUserDefaults::standardUserDefaults().setObject(QStringLiteral("Centimeters"), unite);
    KLFixedCentrePerson centre;
    centre.id = 1;
    document.setCentrePersonNavigation(&centre);
    const KLArbreWindowController::Timings timings = KLArbreWindowController::defaultTimings();
    KLArbreWindowController::setDefaultTimings({ 0, 0, 0, 0, 0, 0 });
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        KLArbreInfo infos;
        infos.setTypeArbre(KLArbre::kTypeAscendanceComplet);
        infos.setEtendue({ 3, 0 });
        infos.saveOptionsArbre(*app.controller);
        QPointer<KLArbreWindowController> window = KLArbreWindowController::openForDocument(document, infos);
        ASSERT_TRUE(window);
        ASSERT_TRUE(klWaitFor([&] {
            return window->arbre() && window->arbre()->isLoaded() && window->window()->windowHandle()
                && window->window()->windowHandle()->isExposed();
        }));
        auto *palette = qobject_cast<KLPaletteArbreImpressionController *>(window->paletteImpression());
        ASSERT_TRUE(palette);
        // The click is sent only to a folded palette, since one already unfolded needs none.
        if (!palette->isBoxExpanded())
            palette->didClickInImageView(nullptr);
        // Unfolding may take effect later than the click, so the test waits for the content box
        // itself.
        ASSERT_TRUE(klWaitFor([palette] { return palette->outlets().contenuBox->isVisible(); }));
        // Counted from the current layout, not fixed: a chart 2 pages wide is asked to take 3.
        window->changeNombrePagesLargeur(window->arbre()->impression()->nbPagesImpression().width() + 1);
        window->updateInterface();
        QCoreApplication::processEvents();
        writeScreen(palette->view(), screensFolder(language), QStringLiteral("palette-arbre-impression"));
        window->KLWindowController::close();
        // Frees the closed window now, before the next language opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Removes the key altogether, so later readers fall back to the default unit.
    KLUserDefaults::standardUserDefaults().removeObjectForKey(unite);
    KLArbreWindowController::setDefaultTimings(timings);
    document.setCentrePersonNavigation(nullptr);
}

} // namespace
