// Pictures of the place edit dialog: a located place on its map, with the
// places the search found for its town.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLLieu.h"
#include "Dictionnaires/Fenetres/KLSaisieLieuWinController.h"
#include "Dictionnaires/KLCarteDatabase.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "support/KLCarteFixture.h"
#include "support/KLReferenceData.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QWindow>

#include <QScopeGuard>

#include <optional>

namespace
{
using namespace KLScreenShots;

// The map and the reference data are in place before the document and the dialogs are made, and
// stay until the test ends. Locals are destroyed in reverse order: the small map goes first if
// there is one, then the guard puts the earlier shared map back, then the reference data goes.
TEST_F(KLScreens, PlaceEntryDialog)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    KLScopedReferenceData reference;
    // The map the build generates, else the small map of the tests.
    const auto previousMap = KLCarteDatabase::setShared(std::make_shared<KLCarteDatabase>(
        KLScopedReferenceData::generatedPath(QString::fromLatin1(KLCarteDatabase::fileName))));
    // A guard rather than a last line, because a failed ASSERT returns early and the shared map
    // would otherwise stay changed for later tests.
    const auto restoreMap = qScopeGuard([&previousMap] { KLCarteDatabase::setShared(previousMap); });
    std::optional<KLScopedCarte> carte;
    // The optional lets the small map be made here yet live to the end of the test, not just to
    // the end of this if.
    if (!KLCarteDatabase::shared()->availability())
        carte.emplace();
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();

    KLLieu lieu(&document);
    lieu.setVille(QStringLiteral("Saint-Malo"));
    lieu.setCodeLieu(QStringLiteral("35400"));
    lieu.setDepartement(QStringLiteral("Ille-et-Vilaine"));
    lieu.setRegion(QStringLiteral("Bretagne"));
    lieu.setPays(QStringLiteral("France"));
    lieu.setLatitude(48.6493);
    lieu.setLongitude(-2.0257);
    // The place is saved before the dialogs are built, as they find it by its code and not through
    // this object.
    ASSERT_TRUE(lieu.saveLieu().ok());
    ASSERT_TRUE(
        lieu.note()
            .setBindAtStrNoteSave(KLAttributedString(QStringLiteral("Cité corsaire, port de Bretagne.")))
            .ok());

    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        KLSaisieLieuWinController dialog(document, lieu.codeID());
        dialog.window()->resize(1180, 660);
        dialog.window()->show();
        ASSERT_TRUE(klWaitFor(
            [&] { return dialog.window()->windowHandle() && dialog.window()->windowHandle()->isExposed(); }));
        dialog.textFieldRecherche()->setText(QStringLiteral("Saint-Malo"));
        dialog.rechercher();
        // The results may arrive after rechercher() returns, and row 0 can be selected only once
        // there is one.
        ASSERT_TRUE(klWaitFor([&] { return !dialog.resultats().isEmpty(); })) << "the search found places";
        dialog.tableView()->selectRow(0);
        // Focus goes to the town field, away from the search field, so the picture shows the form
        // being edited.
        dialog.textField(KLSaisieLieuRules::Ville)->setFocus();
        // The condition can't hold, so this is a plain pause of 300 ms; its false result is
        // expected and not checked.
        klWaitFor([] { return false; }, 300);
        writeScreen(dialog.window(), screensFolder(language), QStringLiteral("saisie-lieu"));
        dialog.close();
    }
}

} // namespace
