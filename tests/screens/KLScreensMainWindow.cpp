// Pictures of a family file's main window: the family-core tab and the
// person-entry tab with their palette columns and the event panel (and its
// map tab: a birth place on the offline map, a death place without
// coordinates under the placeholder that offers to locate it), the
// grouped family entry tab and the dynamic-tree tab; and the family core's
// media strip of Paul's three pictures with its bar shown, then a frame of
// its slideshow.
#include "KLScreensMainWindowSupport.h"
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Objets DB/KLLieu.h"
#include "Dictionnaires/KLCarteDatabase.h"
#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLHudPanelDiaporama.h"
#include "Medias/Fenetres/KLMediaViewer.h"
#include "Medias/Fenetres/KLMediaViewerController.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Saisie/Evenements/Fenetres/KLSaisieEventController.h"
#include "support/KLFamilyRecords.h"
#include "support/KLMediaRecords.h"
#include "support/KLReferenceData.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace
{
using namespace KLScreenShots;

// The family entry tab's display mode stored, and shown by the document
// (which is none of the application's open documents).
void showMode(MyDocument &document, int mode)
{
    KLAppController::shared()->saveOptionsModeForOwner(KLAppController::ownerSaisieParente, mode);
    document.changeModeAffichageSaisieParenteByCode(mode);
}

// A place of France (no coordinates: 0, 0).
qint64 place(MyDocument &document, const char *ville, double latitude, double longitude)
{
    KLLieu lieu(&document);
    lieu.setVille(QString::fromUtf8(ville));
    lieu.setPays(QStringLiteral("France"));
    lieu.setLatitude(latitude);
    lieu.setLongitude(longitude);
    EXPECT_TRUE(lieu.saveLieu().ok());
    return lieu.codeID();
}

TEST_F(KLScreens, MainWindow)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    KLScreensWindowFactory factory;
    // The application database and controller of the program: the stored
    // palette layout decides which palettes the window shows.
    KLUserDefaults defaults(root.filePath(QStringLiteral("settings.ini")));
    defaults.registerDefaults(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
    KLAppSupport support(root.filePath(QStringLiteral("internalDb.sqlite")));
    KLAppController::setAppSupport(&support);
    ASSERT_TRUE(support.connectDbPreferencesApplication(false));
    KLAppControllerServices services;
    KLAppController controller(services, defaults);
    // The map the build generated.
    KLScopedReferenceData reference;
    const auto previousMap = KLCarteDatabase::setShared(std::make_shared<KLCarteDatabase>(
        KLScopedReferenceData::generatedPath(QString::fromLatin1(KLCarteDatabase::fileName))));
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        MyDocument document;
        ASSERT_TRUE(document.createFamilyFile(
            url(packagePath(QStringLiteral("Famille-%1").arg(QLatin1String(language))))));
        // Three generations around Paul, the root person: his four
        // grandparents, his parents, two unions with children of each, and
        // a person link with his friend Marc.
        seed(document.connection(),
            QStringLiteral(
                "INSERT INTO Individus (CodeID, CodeNom, Sexe, CodePere, CodeMere, Prenoms, Profession) "
                "VALUES "
                "(101, 1, 109, 0, 0, 'Louis', ''), (102, 1, 102, 0, 0, 'Jeanne', ''), "
                "(103, 1, 109, 0, 0, 'Émile', ''), (104, 1, 102, 0, 0, 'Marguerite', ''), "
                "(105, 1, 109, 101, 102, 'Pierre', ''), (106, 1, 102, 103, 104, 'Anne', ''), "
                "(110, 1, 109, 105, 106, 'Paul', 'Menuisier'), (111, 1, 102, 0, 0, 'Sophie', ''), "
                "(112, 1, 102, 0, 0, 'Lucie', ''), (113, 1, 102, 110, 111, 'Léa', ''), "
                "(114, 1, 109, 110, 112, 'Hugo', ''), (115, 1, 102, 110, 112, 'Inès', ''), "
                "(116, 1, 109, 0, 0, 'Marc', '');"
                "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (120, 101, 102), (121, 103, 104), "
                "(122, 105, 106), (123, 110, 111), (124, 110, 112);"
                "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) VALUES "
                "(130, 110, 116, 2);"
                "UPDATE Preferences SET Num1Sosa = 110;"));
        for (const auto &[id, nom] : { std::pair { 101, "Marchand" }, { 103, "Lefèvre" }, { 105, "Marchand" },
                 { 106, "Lefèvre" }, { 110, "Marchand" }, { 111, "Girard" }, { 112, "Roussel" },
                 { 113, "Marchand" }, { 114, "Marchand" }, { 115, "Marchand" }, { 116, "Bonnet" } })
            ASSERT_TRUE(KLIndividu(id, &document).setBNomSave(QString::fromUtf8(nom)).ok());
        // Two user-defined fields in use, one of them filled.
        seed(document.connection(),
            QStringLiteral("UPDATE ChampsUtilisateur SET InUse = 1 WHERE NumOrdre IN (0, 3);"
                           "UPDATE Individus SET Champ0 = 'Saint-Malo' WHERE CodeID = 110;"));
        // Paul's life and his first marriage in the event panel, his death shown.
        ASSERT_TRUE(klInsertEvent(document, 140, 110, 4, QStringLiteral("12 MAR 1875")));
        ASSERT_TRUE(klInsertEvent(document, 141, 110, 8, QStringLiteral("ABT 1875")));
        ASSERT_TRUE(klInsertEvent(document, 142, 123, 61, QStringLiteral("6 JUN 1901")));
        ASSERT_TRUE(klInsertEvent(document, 143, 124, 61, QStringLiteral("2 SEP 1912")));
        ASSERT_TRUE(klInsertEvent(document, 144, 110, 12, QStringLiteral("4 FEB 1950")));
        seed(document.connection(),
            QStringLiteral("UPDATE Evenements SET Cause = 'Pneumonia', TimeGed = '10:30' WHERE CodeID = 144;"
                           "UPDATE Individus SET CodeMainEventNaissance = 140, CodeMainEventDeces = 144, "
                           "MainEventNaissanceTri = (SELECT DateTri FROM Evenements WHERE CodeID = 140), "
                           "MainEventDecesTri = (SELECT DateTri FROM Evenements WHERE CodeID = 144) "
                           "WHERE CodeID = 110;"));
        seed(document.connection(),
            QStringLiteral("UPDATE Evenements SET CodeLieu = %1 WHERE CodeID = 140;"
                           "UPDATE Evenements SET CodeLieu = %2 WHERE CodeID = 144;")
                .arg(place(document, "Saint-Malo", 48.64738, -2.00877))
                .arg(place(document, "Kerbiquet-sur-Rien", 0, 0)));
        // Three pictures of Paul.
        const struct {
            const char *name;
            QColor colour;
        } pictures[] = { { "portrait.png", QColor(70, 110, 170) }, { "maison.png", QColor(60, 130, 60) },
            { "atelier.png", QColor(170, 120, 60) } };
        for (const auto &picture : pictures)
            klAttachMedia(document, 110,
                klPicture(root.filePath(QLatin1String(picture.name)), QSize(480, 360), picture.colour));
        MyDocumentWindowController *controller = openMainWindow(document);
        ASSERT_NE(controller, nullptr);
        KLWindow *window = controller->window();
        auto *tabs = controller->content()->findChild<QTabWidget *>(QStringLiteral("mainTabView"));
        tabs->setCurrentIndex(0);
        writeScreen(window, folder, QStringLiteral("main-window-family-core"));
        auto *strip = dynamic_cast<KLMediaViewerController *>(document.subsystems().pcMediaCtrl.get());
        ASSERT_TRUE(strip);
        QWidget *stripHost = controller->content()->findChild<QWidget *>(QStringLiteral("pcMediaViewer"));
        ASSERT_TRUE(stripHost);
        // The bar as the pointer over the picture shows it, without its delay
        // and slide.
        strip->setScheduler([](int, std::function<void()> call) { call(); });
        strip->setHudAnimationDuration(0);
        strip->enterZoneHud();
        writeScreen(stripHost, folder, QStringLiteral("media-strip"));
        strip->exitZoneHud();
        // The slideshow once its first picture is in.
        strip->showDiaporama();
        QTest::qWait(1500);
        writeScreen(stripHost, folder, QStringLiteral("media-strip-diaporama"));
        strip->closeDiaporama();
        tabs->setCurrentIndex(1);
        if (auto *events
            = dynamic_cast<KLSaisieEventController *>(document.subsystems().saisieIndiEventCtrl.get()))
            events->EventByID(144);
        writeScreen(window, folder, QStringLiteral("main-window-person-entry"));
        if (auto *events
            = dynamic_cast<KLSaisieEventController *>(document.subsystems().saisieIndiEventCtrl.get())) {
            events->selectOngletAtIndex(4);
            writeScreen(events->view(), folder, QStringLiteral("event-map-placeholder"));
            events->EventByID(140);
            writeScreen(events->view(), folder, QStringLiteral("event-map"));
            events->selectOngletAtIndex(0);
        }
        tabs->setCurrentIndex(2);
        // The family entry's tables show their further columns by scrolling.
        allowSidewaysScrolling(tabs->currentWidget());
        // The parents box unfolded, as a user opens it.
        if (auto *parents
            = controller->content()->findChild<QToolButton *>(QStringLiteral("disclosureParents")))
            parents->setChecked(true);
        writeScreen(window, folder, QStringLiteral("saisie-parente"));
        // Every optional field in the complete mode, the parents box folded.
        showMode(document, KLAppController::modeComplet);
        if (auto *parents
            = controller->content()->findChild<QToolButton *>(QStringLiteral("disclosureParents")))
            parents->setChecked(false);
        QTest::qWait(600);
        writeScreen(window, folder, QStringLiteral("saisie-parente-complet"));
        showMode(document, KLAppController::modeSimple);
        if (auto *parents
            = controller->content()->findChild<QToolButton *>(QStringLiteral("disclosureParents")))
            parents->setChecked(true);
        tabs->setCurrentIndex(3);
        writeScreen(window, folder, QStringLiteral("main-window-dynamic-tree"));
        document.close();
    }
    KLCarteDatabase::setShared(previousMap);
    KLAppController::setAppSupport(nullptr);
}

} // namespace
