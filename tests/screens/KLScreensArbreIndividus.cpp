// Pictures of the persons palette of a tree window on a complete ancestry:
// every person, then a surname search typed with its particle, once the
// pause after the last key has passed.
#include "KLScreensPaletteApp.h"
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Arbres/Fenetres/KLPaletteArbreIndividusController.h"
#include "Arbres/KLPaletteArbreIndividusModel.h"
#include "Database/Objets DB/KLNom.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"
#include "support/KLArbreTestPersons.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Seeds a family of seven, opens a complete ancestry window centred on person 1 in English and
// then French, and writes two pictures of its persons palette per language. The database and the
// centre person are set up once; each pass opens, pictures and destroys its own window. The window
// timings and the document's centre person outlive a pass, so they are changed before the loop and
// put back after it.
TEST_F(KLScreens, TreeWindowPersonsPalette)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    QString noms;
    // These ids are the CodeNom values of the persons seeded below, so both lists must change
    // together.
    const QList<std::pair<int, QString>> surnames { { 20, QStringLiteral("Lemaire") },
        { 21, QStringLiteral("de Villiers") }, { 22, QStringLiteral("Dubreuil") },
        { 23, QStringLiteral("Desmarais") } };
    for (const auto &[id, nom] : surnames) {
        KLNom n;
        n.setNom(nom);
        // The sort key comes from KLNom, so the stored NomTri follows the application's own rule.
        // The id fills %1 first; the last arg call then fills %2 and %3 in one pass.
        noms += QStringLiteral("INSERT INTO Noms (CodeID, Nom, NomTri) VALUES (%1, '%2', '%3');")
                    .arg(id)
                    .arg(nom, n.sortedString());
    }
    // Surnames go in ahead of the persons that refer to them. Person 1 has parents 2 and 3, whose
    // own parents are 4 and 5, then 6 and 7; each couple has its row in Unions.
    seed(noms
        + QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, CodePere, CodeMere) VALUES "
            "(1, 20, 'Jean Baptiste', 109, 2, 3), (2, 20, 'Pierre', 109, 4, 5), (3, 21, 'Marie Louise', 102, "
            "6, 7),"
            "(4, 20, 'Louis', 109, 0, 0), (5, 22, 'Anne', 102, 0, 0), (6, 21, 'Paul', 109, 0, 0),"
            "(7, 23, 'Berthe', 102, 0, 0);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES "
            "(21, 2, 3, 1), (22, 4, 5, 1), (23, 6, 7, 1);"));
    KLScreensPaletteApp app(root);
    ASSERT_TRUE(app.connected());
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
        // The order of the tests matters: the tree and the window handle can be null at first, and
        // each is checked before it is used.
        ASSERT_TRUE(klWaitFor([&] {
            return window->arbre() && window->arbre()->isLoaded() && window->window()->windowHandle()
                && window->window()->windowHandle()->isExposed();
        }));
        auto *palette = qobject_cast<KLPaletteArbreIndividusController *>(window->paletteIndividus());
        ASSERT_TRUE(palette);
        writeScreen(palette->view(), screensFolder(language), QStringLiteral("palette-individus"));
        // A surname typed with its particle, listed after the pause.
        QSignalSpy fired(&palette->timerRecherche(), &QTimer::timeout);
        // Sent as key events, one per character, with the spy already listening to the search
        // timer.
        QTest::keyClicks(palette->outlets().nom, QStringLiteral("de Vil"));
        ASSERT_TRUE(fired.wait(5000));
        QCoreApplication::processEvents();
        writeScreen(palette->view(), screensFolder(language), QStringLiteral("palette-individus-recherche"));
        window->KLWindowController::close();
        // Runs the pending deferred deletions now, before the language is restored and the next
        // window opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    KLArbreWindowController::setDefaultTimings(timings);
    document.setCentrePersonNavigation(nullptr);
}

} // namespace
