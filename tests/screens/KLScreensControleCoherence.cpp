// The picture of the consistency window of a person whom two rules find
// inconsistent: a father of 12 and a mother of 60 at the birth.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/ControleCoherence/Fenetres/KLControleCoherenceController.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Builds a child and two parents whose birth dates clash, then opens the consistency window on the
// child once in English and once in French and writes a picture of each. The rows are seeded a
// single time before the loop, so both windows read the same data. Nothing runs unless a picture
// folder is set.
TEST_F(KLScreens, ControleCoherence)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    seed(QStringLiteral(
        "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (20, 'Martin', 'MARTIN', 'MARTIN');"
        "INSERT INTO Individus (CodeID, CodeNom, NomTri, Prenoms, PrenomsUCD, Sexe, CodePere, CodeMere) "
        "VALUES (100, 20, 'MARTIN', 'Jean-Baptiste Émile', 'JEAN-BAPTISTE EMILE', 109, 101, 102), "
        "(101, 20, 'MARTIN', 'Pierre', 'PIERRE', 109, 0, 0), "
        "(102, 20, 'MARTIN', 'Marie-Françoise', 'MARIE-FRANCOISE', 102, 0, 0);"));
    // Event 900 belongs to the child 100, and 901 and 902 to the parents that its CodePere and
    // CodeMere name. 1900 - 1888 gives 12 and 1900 - 1840 gives 60, so moving one of these dates
    // changes the ages under test.
    ASSERT_TRUE(klInsertEvent(document, 900, 100, KLEvenement::kNaissance, QStringLiteral("1 MAY 1900")));
    ASSERT_TRUE(klInsertEvent(document, 901, 101, KLEvenement::kNaissance, QStringLiteral("1 JAN 1888")));
    ASSERT_TRUE(klInsertEvent(document, 902, 102, KLEvenement::kNaissance, QStringLiteral("1 JAN 1840")));

    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        KLControleCoherenceController window(document, KLIndividu(100, &document));
        window.window()->show();
        // windowHandle() is null until the native window exists, so it is tested before
        // isExposed().
        ASSERT_TRUE(klWaitFor(
            [&] { return window.window()->windowHandle() && window.window()->windowHandle()->isExposed(); }));
        writeScreen(window.window(), screensFolder(language), QStringLiteral("controle-coherence"));
        window.close();
    }
}

} // namespace
