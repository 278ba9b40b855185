// The picture of the address window, with the persons living there.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Dictionnaires/Fenetres/KLSaisieAdressesWinController.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QWindow>

namespace
{
using namespace KLScreenShots;

// The database is filled once, then a dialog per language reads the same rows. Nothing is edited
// between the two passes, so the pictures differ by language alone.
TEST_F(KLScreens, AddressDialog)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    // The rows hang together by their codes: persons 100 and 101 both point to name 20, and the
    // two LiensAdresses rows tie them to address 10. Changing one of these codes means changing it
    // wherever it is quoted, including in the dialog's constructor below.
    seed(QStringLiteral(
        "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (20, 'Martin', 'MARTIN', 'MARTIN');"
        "INSERT INTO Individus (CodeID, CodeNom, NomTri, Prenoms, PrenomsUCD, Sexe) VALUES "
        "(100, 20, 'MARTIN', 'Jean', 'JEAN', 109), (101, 20, 'MARTIN', 'Marie', 'MARIE', 102);"
        "INSERT INTO Adresses (CodeID, NomsIndividus, Adresse1, Adresse2, CodePostal, Ville, Departement, "
        "Pays, Tel, TelPortable, Email, PageWeb, Adresse2Activee) VALUES "
        "(10, 'Famille Martin', '3 rue des Lilas', 'Bâtiment B', '35000', 'Rennes', 'Ille-et-Vilaine', "
        "'France', '02 99 00 00 00', '06 11 22 33 44', 'martin@example.org', 'https://martin.example.org', "
        "1);"
        "INSERT INTO LiensAdresses (IndiPtr, AdressePtr) VALUES (100, 10), (101, 10);"));

    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        // 10 is the CodeID of the address seeded above.
        KLSaisieAdressesWinController dialog(document, 10);
        dialog.window()->show();
        // The wait needs a native window as well as its exposure, and a time-out fails the test
        // before a picture is written.
        ASSERT_TRUE(klWaitFor(
            [&] { return dialog.window()->windowHandle() && dialog.window()->windowHandle()->isExposed(); }));
        writeScreen(dialog.window(), screensFolder(language), QStringLiteral("saisie-adresse"));
        dialog.close();
    }
}

} // namespace
