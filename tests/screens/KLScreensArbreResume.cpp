// Pictures of the summary palette of a tree window: a complete ancestry
// with the box of a married man selected, whose summary shows his
// identity, birth, the union of his wife's box and death.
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
#include "Arbres/Fenetres/KLPaletteArbreResumeController.h"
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

// Seeds a couple and their son, opens the ancestry of the son in each language, selects the
// father's box and writes two pictures: the whole window, then the summary palette alone. The
// summary follows the tree's selection, so the box is selected before the palette is resized and
// pictured. Window timings and the centre person are set once for both passes and put back after
// the loop.
TEST_F(KLScreens, TreeWindowSummaryPalette)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    // Events reach their owner through CodeProprietaire: 701 and 702 belong to person 2, 703 to
    // union 21. Person 2 also names 701 and 702 as main birth and death events, so these ids must
    // agree in both tables. Persons 1 and 3 have no events of their own.
    seed(QStringLiteral(
        "INSERT INTO Noms (CodeID, Nom) VALUES (501, 'Lefèvre'), (502, 'Garnier');"
        "INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, CodePere, CodeMere, Profession, "
        "CodeMainEventNaissance, CodeMainEventDeces) VALUES "
        "(1, 501, 'Jean', 109, 2, 3, '', 0, 0), "
        "(2, 501, 'Pierre Louis Auguste', 109, 0, 0, 'Menuisier ébéniste', 701, 702),"
        "(3, 502, 'Marie', 102, 0, 0, '', 0, 0);"
        "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES (21, 2, 3, 1);"
        "INSERT INTO Lieux (CodeID, Ville, Departement, Pays) VALUES "
        "(901, 'Lyon', 'Rhône', 'France'), (902, 'Villeurbanne', 'Rhône', 'France');"
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, CodeLieu, Subdivision) VALUES "
        "(701, 2, 4, '12 MAR 1850', 901, 'Croix-Rousse'), (702, 2, 12, '3 NOV 1921', 902, ''),"
        "(703, 21, 61, '24 APR 1875', 901, 'Saint-Nizier');"));
    KLScreensPaletteApp app(root);
    ASSERT_TRUE(app.connected());
    KLFixedCentrePerson centre;
    centre.id = 1;
    // The document is handed the address of a local, hence the reset to nullptr before the test
    // ends.
    document.setCentrePersonNavigation(&centre);
    const KLArbreWindowController::Timings timings = KLArbreWindowController::defaultTimings();
    KLArbreWindowController::setDefaultTimings({ 0, 0, 0, 0, 0, 0 });
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        KLArbreInfo infos;
        const QStringList themes
            = KLArbreTheme::themesDisponibles(KLArbre::kTypeAscendanceComplet, std::nullopt);
        // Guards the call to first() below, which needs a list that is not empty.
        ASSERT_FALSE(themes.isEmpty());
        infos.loadTheme(
            KLArbreTheme::themeWithName(themes.first(), KLArbre::kTypeAscendanceComplet, std::nullopt));
        // Kind and extent are set after the theme is loaded, so these values stand whatever the
        // theme brings with it.
        infos.setTypeArbre(KLArbre::kTypeAscendanceComplet);
        infos.setEtendue({ 2, 0 });
        infos.saveOptionsArbre(*app.controller);
        QPointer<KLArbreWindowController> window = KLArbreWindowController::openForDocument(document, infos);
        ASSERT_TRUE(window);
        ASSERT_TRUE(klWaitFor([&] {
            return window->arbre() && window->arbre()->isLoaded() && window->window()->windowHandle()
                && window->window()->windowHandle()->isExposed();
        }));
        auto *resume = qobject_cast<KLPaletteArbreResumeController *>(window->paletteResume());
        ASSERT_TRUE(resume);
        // Pierre, person 2 of the seed, is the one with a profession, two main events and a union,
        // so his box fills the summary.
        KLArbreCaseIndividuView *pere = window->arbre()->caseIndividuById(2);
        ASSERT_TRUE(pere);
        window->arbre()->selection()->goToCase(pere);
        // Tall enough for the whole summary.
        resume->changePaletteExpandedHeight(300);
        resume->boxDidResize(false);
        // Handling one event can post others, such as a layout followed by a repaint. Several
        // passes let the selection and the new height settle before the pictures.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        writeScreen(window->window(), screensFolder(language), QStringLiteral("arbre-resume"));
        writeScreen(resume->view(), screensFolder(language), QStringLiteral("palette-arbre-resume"));
        window->KLWindowController::close();
        // Closing may leave objects waiting for deletion; they are destroyed here, while the
        // language of this pass is still in force.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    KLArbreWindowController::setDefaultTimings(timings);
    document.setCentrePersonNavigation(nullptr);
}

} // namespace
