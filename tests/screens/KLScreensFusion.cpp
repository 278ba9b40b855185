// The pictures of the merge window: its search page for a centre person
// with a look-alike, and the comparison of two persons with events, a
// union with the same spouse, media and a date in conflict.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Doublons/Fenetres/KLFusionWinController.h"
#include "MainDocument/KLIndiNavigation.h"
#include "support/KLFamilyRecords.h"
#include "support/KLMediaRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Waits, unlike a plain test of the state, so a single ASSERT_TRUE around it is enough. The handle
// is null until the native window exists, so it is tested before use.
bool exposed(QWidget *widget)
{
    return klWaitFor([&] { return widget->windowHandle() && widget->windowHandle()->isExposed(); });
}

TEST_F(KLScreens, Fusion)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    // Creates the person, then writes the surname code and sort name directly. The sex is passed
    // as a character that widens to its code: 'm' becomes 109 and 'f' becomes 102.
    auto person = [&](const char *prenoms, qint64 sexe) {
        const qint64 id = klNewPerson(document, QString::fromUtf8(prenoms), sexe);
        seed(QStringLiteral("UPDATE Individus SET CodeNom = 90000, NomTri = 'MARTIN' WHERE CodeID = %1;")
                 .arg(id));
        return id;
    };
    // Adds the surname row with the code 90000 that the lambda writes into each person, before the
    // lambda is first called.
    seed(QStringLiteral("INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD, Rattachement) VALUES "
                        "(90000, 'Martin', 'MARTIN', 'MARTIN', 0);"));
    const qint64 a = person("Jean-Baptiste Émile", 'm');
    // The look-alike shares the surname and the first of the two first names of the other person,
    // so the two are close without being equal.
    const qint64 b = person("Jean-Baptiste", 'm');
    const qint64 femme = person("Marie-Françoise", 'f');
    auto event = [&](qint64 owner, qint64 type, const char *date) {
        KLEvenement e(&document);
        e.setCodeProprietaire(owner);
        e.setEventType(type);
        e.setDateGed(QLatin1String(date));
        // EXPECT records a failure and lets the test go on. An ASSERT here would leave only the
        // lambda, not the test.
        EXPECT_TRUE(klShown(e.saveEvenement()));
    };
    event(a, KLEvenement::kNaissance, "12 MAR 1852");
    // The two births disagree, an exact day against "ABT 1852", which gives the comparison its
    // conflict. The death exists on one side only.
    event(b, KLEvenement::kNaissance, "ABT 1852");
    event(b, KLEvenement::kDeces, "1910");
    // Each of the two persons gets a union of his own with the same wife, so the comparison has
    // two unions to one spouse.
    for (qint64 epoux : { a, b })
        ASSERT_TRUE(KLRequeteUnions(&document).addUnionForEpouxID(epoux, femme).ok());
    klAttachMedia(document, a, klPicture(root.filePath(QStringLiteral("portrait.png")), QSize(60, 80)));
    klAttachMedia(document, b,
        klPicture(root.filePath(QStringLiteral("acte.png")), QSize(90, 60), QColor(160, 120, 70)));
    // The search window below is built from the document alone, so the person to find look-alikes
    // for has to be made the centre first.
    document.navigation()->loadPCWithCodeID(a, false);

    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        {
            // This block ends before the comparison window is made, so the two merge windows do
            // not exist at the same time.
            KLFusionWinController window(document);
            window.selectionneCandidat(0);
            window.window()->show();
            ASSERT_TRUE(exposed(window.window()));
            writeScreen(window.window(), screensFolder(language), QStringLiteral("fusion-recherche"));
            window.close();
        }
        // Given two persons, the window opens on their comparison, without going through the
        // search or the selected candidate.
        KLFusionWinController window(a, b, document);
        window.window()->resize(1100, 760);
        window.window()->show();
        ASSERT_TRUE(exposed(window.window()));
        klEndTurn();
        writeScreen(window.window(), screensFolder(language), QStringLiteral("fusion-comparaison"));
        window.close();
    }
}

} // namespace
