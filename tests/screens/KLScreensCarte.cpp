// Pictures of the event panel's map tab: a birth in Saint-Malo on the
// offline map, then a death in a place without coordinates, where the
// placeholder offers to locate it.
#include "KLScreensMainWindowSupport.h"
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Objets DB/KLLieu.h"
#include "Dictionnaires/KLCarteDatabase.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Saisie/Evenements/Fenetres/KLSaisieEventController.h"
#include "support/KLFamilyRecords.h"
#include "support/KLReferenceData.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTest>

namespace
{
using namespace KLScreenShots;

// Writes two pictures of the event panel's map tab per language, one for an event with coordinates
// and one for an event without. The application support, defaults, controller and map database are
// set up once and shared by both passes. Each pass then creates its own family file, stores a
// person, two events and two places, links them, and opens the main window on the result.
// Everything is stored before the window opens, so the panel only has to be moved from one event
// to the other.
qint64 place(MyDocument &document, const char *ville, double latitude, double longitude)
{
    KLLieu lieu(&document);
    lieu.setVille(QString::fromUtf8(ville));
    lieu.setPays(QStringLiteral("France"));
    lieu.setLatitude(latitude);
    lieu.setLongitude(longitude);
    // EXPECT and not ASSERT, since a fatal assertion needs a function returning void. The id is
    // read after saving, once the place has been stored.
    EXPECT_TRUE(lieu.saveLieu().ok());
    return lieu.codeID();
}

TEST_F(KLScreens, EventMap)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    KLScreensWindowFactory factory;
    KLUserDefaults defaults(root.filePath(QStringLiteral("settings.ini")));
    defaults.registerDefaults(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
    KLAppSupport support(root.filePath(QStringLiteral("internalDb.sqlite")));
    KLAppController::setAppSupport(&support);
    ASSERT_TRUE(support.connectDbPreferencesApplication(false));
    KLAppControllerServices services;
    KLAppController controller(services, defaults);
    // The map the build generated.
    KLScopedReferenceData reference;
    // setShared hands back the database in use until now; it is kept to be put back after the
    // loop.
    const auto previous = KLCarteDatabase::setShared(std::make_shared<KLCarteDatabase>(
        KLScopedReferenceData::generatedPath(QString::fromLatin1(KLCarteDatabase::fileName))));
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        MyDocument document;
        // The language is part of the package name, giving Carte-en and Carte-fr, so the second
        // pass does not meet the first one's file.
        ASSERT_TRUE(document.createFamilyFile(
            url(packagePath(QStringLiteral("Carte-%1").arg(QLatin1String(language))))));
        seed(document.connection(),
            QStringLiteral(
                "INSERT INTO Individus (CodeID, CodeNom, Sexe, Prenoms) VALUES (110, 1, 109, 'Paul');"
                "UPDATE Preferences SET Num1Sosa = 110;"));
        // Event 140 has type 4, the birth, and 144 type 12, the death; both belong to person 110.
        ASSERT_TRUE(klInsertEvent(document, 140, 110, 4, QStringLiteral("12 MAR 1875")));
        ASSERT_TRUE(klInsertEvent(document, 144, 110, 12, QStringLiteral("4 FEB 1950")));
        const qint64 saintMalo = place(document, "Saint-Malo", 48.64738, -2.00877);
        // Zero for both coordinates stands for a place that has not been located.
        const qint64 nowhere = place(document, "Kerbiquet-sur-Rien", 0, 0);
        // The events were inserted without a place because place ids are known only after saving.
        // Here 140 gets Saint-Malo and 144 the unlocated place.
        seed(document.connection(),
            QStringLiteral("UPDATE Evenements SET CodeLieu = %1 WHERE CodeID = 140;"
                           "UPDATE Evenements SET CodeLieu = %2 WHERE CodeID = 144;")
                .arg(saintMalo)
                .arg(nowhere));
        MyDocumentWindowController *window = openMainWindow(document);
        ASSERT_NE(window, nullptr);
        auto *tabs = window->content()->findChild<QTabWidget *>(QStringLiteral("mainTabView"));
        tabs->setCurrentIndex(1);
        auto *events
            = dynamic_cast<KLSaisieEventController *>(document.subsystems().saisieIndiEventCtrl.get());
        ASSERT_TRUE(events);
        events->EventByID(140);
        events->selectOngletAtIndex(4);
        // Runs the event loop for a tenth of a second, so the map can be drawn before the picture.
        QTest::qWait(100);
        writeScreen(events->view(), folder, QStringLiteral("event-map"));
        // Only the event changes: the map tab chosen above is expected to stay current.
        events->EventByID(144);
        QTest::qWait(100);
        writeScreen(events->view(), folder, QStringLiteral("event-map-placeholder"));
        document.close();
    }
    KLCarteDatabase::setShared(previous);
}

} // namespace
