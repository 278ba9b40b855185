// Pictures of the summary palette: the summary of a centre person with
// parents, spouses, children, siblings and links, his birth and death in
// the date form of the language's day and month order, his missing
// surname's text in its own case, and the empty-summary picture.
#include "KLScreensPaletteApp.h"
#include "KLScreensSupport.h"

#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Objets DB/KLEvenement.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/Palettes/Fenetres/KLMainDocContentPalettes.h"
#include "MainDocument/Palettes/KLLiensFamilyFixture.h"
#include "MainDocument/Resume/Fenetres/KLPaletteResumeController.h"
#include "MainDocument/Resume/Fenetres/KLWebViewResume.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteMakers.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLInstantPaletteTimings.h"
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/Fenetres/KLMultiPalettesController.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QWindow>

#include <utility>

namespace
{
using namespace KLScreenShots;

// Two pictures per language, in a fixed order: the empty summary first, while no centre person is
// loaded, then the summary of the family's centre person.
TEST_F(KLScreens, PaletteResume)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    KLScreensPaletteApp app(root);
    // The statements below need this connection. They leave one palette in use, unfolded, 600 high
    // and in block 0.
    ASSERT_TRUE(app.connected());
    // The summary palette alone, tall.
    seed(app.support.connexionAppBase(),
        QStringLiteral("UPDATE Palettes SET Utilisee = 0 WHERE Nom <> 'KLLOC_PALETTE_RESUME';"
                       "UPDATE Palettes SET Utilisee = 1, Bloc = 0, Rang = 0, Deplier = 1, Hauteur = 600 "
                       "WHERE Nom = 'KLLOC_PALETTE_RESUME';"));

    ASSERT_TRUE(createFamilyDocument());
    KLLiensFamily family;
    // Has to come before the events and the surnames, which use family.centre. In the update below
    // %1 becomes that code, so the CASE gives surname 901 to the centre person and 902 to all the
    // others.
    family.build(familyDocument());
    // The dates are stored in one form, whatever the language. The birth shows the order of day
    // and month: 26 can only be a day, so 26/2 and 2/26 can't be confused, while 3 March is 3/3 in
    // both orders.
    for (const auto &[type, date] : { std::pair { KLEvenement::kNaissance, "26 FEB 1815" },
             std::pair { KLEvenement::kDeces, "3 MAR 1880" } }) {
        // A new event object for each turn, so that the death is saved as a second record and not
        // over the birth.
        KLEvenement event(&familyDocument());
        event.setCodeProprietaire(family.centre);
        event.setEventType(type);
        event.setDateGed(QString::fromLatin1(date));
        ASSERT_TRUE(event.saveEvenement().ok());
    }
    // The family's surname, and none for the centre person.
    seed(familyConnection(),
        QStringLiteral("INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES "
                       "(901, '[no surname]', '', ''), (902, 'Moreau', 'MOREAU', 'MOREAU');"
                       "UPDATE Individus SET CodeNom = CASE CodeID WHEN %1 THEN 901 ELSE 902 END;")
            .arg(family.centre));

    // Registered once; the manager of each language makes its palettes from this same registry.
    KLPaletteMakers makers;
    KLMainDocContentPalettes::registerMakers(makers);
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        // No centre person: the palette opens on the empty summary, as the
        // first language's did.
        familyDocument().navigation()->loadPCWithCodeID(0, false);
        // Built after the navigation is put back to 0, so that the new palettes don't start on the
        // person left by the previous language.
        KLScreensDocumentOwner owner(&familyDocument());
        KLGestionPalMainDoc manager(&owner, QLatin1String(KLAppController::ownerMainDocPalettes), makers);
        QWidget window;
        window.resize(300, 660);
        // A single block at position 0 is enough, as the summary is the only palette in use and
        // its row names block 0. The view takes the whole window of 300 by 660.
        KLMultiPalettesController *block = manager.addMultiPaletteForProprietaire(manager.ownerString(), 0);
        block->view()->setParent(&window);
        block->view()->setGeometry(0, 0, 300, 660);
        window.show();
        ASSERT_TRUE(klWaitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
        // Comes after the window is exposed and the block is in it, and before the palette is
        // looked up by name.
        manager.affichePalettesAndLoadContent(true, false, false);
        // Null if the name isn't found or the palette is of another class; the test then stops
        // before using it.
        auto *resume = qobject_cast<KLPaletteResumeController *>(
            manager.paletteWithName(QStringLiteral("KLLOC_PALETTE_RESUME")));
        ASSERT_NE(resume, nullptr);

        // Person 0 stands for nobody, as in the navigation call above; the empty summary is asked
        // for outright.
        resume->resume()->afficheResumeWithID(0, 0);
        // The empty summary gives no person's code to wait for, so a few rounds of the event loop
        // are run instead to let pending work and painting finish.
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        writeScreen(&window, folder, QStringLiteral("palette-resume-vide"));

        familyDocument().navigation()->loadPCWithCodeID(family.centre, false);
        // The palette is polled until it holds the centre person. Its code can change before the
        // page is drawn, so the rounds of events below are still needed.
        ASSERT_TRUE(klWaitFor([&] { return resume->idIndi() == family.centre; }));
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        writeScreen(&window, folder, QStringLiteral("palette-resume"));
        // Ends the manager's palettes while the window and the owner are still in scope; the next
        // turn builds new ones.
        manager.invalidate();
    }
}

} // namespace
