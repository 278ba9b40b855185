// The pictures of the list print options dialog: printing the individuals
// list (with a word processor to open it), exporting it (with a
// spreadsheet), and a run in progress with its Cancel button.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Impresssions/Haut niveau - Docs Kinloom/Fenetres/KLOptionsImpressionController.h"
#include "Listes/KLListePreferences.h"
#include "Listes/ListeIndividus/KLListeIndividus.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLFamilyRecords.h"
#include "support/KLScriptedServices.h"
#include "support/KLScriptedWarningPresenter.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Photographs the print options dialog of the individuals list in three states: printing,
// exporting, and a print run under way. The family, the preferences and the searched list are
// prepared once and shared by the dialogs of both languages, while scripted services stand in for
// the desktop, its applications and the warnings. This helper opens a dialog, waits until it is
// exposed and takes the picture, leaving the caller to close it.
void shot(KLOptionsImpressionController &window, const char *language, const QString &name)
{
    window.open();
    ASSERT_TRUE(klWaitFor(
        [&] { return window.window()->windowHandle() && window.window()->windowHandle()->isExposed(); }));
    writeScreen(window.window(), screensFolder(language), name);
}

TEST_F(KLScreens, OptionsImpression)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    for (const char *prenom : { "Jean", "Louise", "Marie", "Pierre" }) {
        // The first letter picks the sex: Jean and Pierre are saved as men, Louise and Marie as
        // women.
        const qint64 id = klNewPerson(document, QString::fromLatin1(prenom),
            prenom[0] == 'J' || prenom[0] == 'P' ? KLIndividu::kSexeMasculin : KLIndividu::kSexeFeminin);
        KLIndividu person(id, &document);
        ASSERT_TRUE(person.setBNomSave(QStringLiteral("Martin")).ok());
    }
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    defaults.registerDefaults(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
    // Set for both passes, so the French pictures use centimetres as the English ones do.
    defaults.setString(QStringLiteral("Centimeters"), QLatin1String(kKLMeasurementUnitsKey));
    const QString prints = root.filePath(QStringLiteral("Impressions"));
    ASSERT_TRUE(QDir().mkpath(prints));
    // The bookmark is a file that holds the path of the print folder as UTF-8 text, and that
    // folder has just been created.
    writeFile(
        KLVTL_URL::urlDirUserAppSupportBookmarks().toLocalFile() + QStringLiteral("/bookmarkDirDocPrint"),
        prints.toUtf8());
    // A word processor and a spreadsheet, as the desktop would list them.
    KLScriptedOpenWithApplications applications;
    const QString writer = QStringLiteral("/apps/libreoffice-writer.desktop");
    const QString calc = QStringLiteral("/apps/libreoffice-calc.desktop");
    // Each extension is offered one application, and the second table gives the name for each
    // desktop entry: docx leads to LibreOffice Writer, csv to LibreOffice Calc.
    applications.byExtension
        = { { QStringLiteral("docx"), { writer } }, { QStringLiteral("csv"), { calc } } };
    applications.names
        = { { writer, QStringLiteral("LibreOffice Writer") }, { calc, QStringLiteral("LibreOffice Calc") } };
    KLScriptedDesktopServices desktop;
    KLScriptedWarningPresenter notices;
    // The launcher put in place reports success and starts nothing. What comes back, and is kept
    // under this name, is the launcher that was there before.
    const auto noLaunch
        = KLOptionsImpressionController::setLauncher([](const QString &, const QString &) { return true; });

    auto prefs = KLListePreferences::create(
        nullptr, QUrl::fromLocalFile(QStringLiteral("/presets/Standard.kdx")), 1, 1);
    prefs->setIndividusAExporter(std::make_shared<KLIndividusAExporter>());
    auto liste = KLListe::create<KLListeIndividus>(&document, 0);
    liste->initialiseFiltresWithPreferences(*prefs);
    // The search runs before any dialog is built, as all of them receive this same list.
    ASSERT_TRUE(liste->executeRecherche({}, *prefs).ok());
    const QStringList colonnes { QStringLiteral("3-40"), QStringLiteral("4-30"), QStringLiteral("5-30") };
    using Mode = KLOptionsImpressionController::Mode;

    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        // Read inside the loop, after the language is set, so the title is translated for each
        // pass.
        const QString nom = text("KLLOC_IMPRESSION_TITLE");
        {
            KLOptionsImpressionController window(document, *liste, *prefs, nom, colonnes, Mode::Imprimer);
            shot(window, language, QStringLiteral("options-impression-liste"));
            window.close();
        }
        {
            KLOptionsImpressionController window(document, *liste, *prefs, nom, colonnes, Mode::Exporter);
            shot(window, language, QStringLiteral("options-impression-export"));
            window.close();
        }
        {
            // The run in progress, pictured at its first rows, then cancelled.
            KLOptionsImpressionController window(document, *liste, *prefs, nom, colonnes, Mode::Imprimer);
            window.open();
            bool pictured = false;
            // The handler runs while exportDoc() is still at work, so the dialog can be pictured
            // in the middle of its run. It captures local variables by reference, which holds
            // because they all outlast that call.
            QObject::connect(&window, &KLOptionsImpressionController::runProgressed, &window, [&] {
                if (pictured)
                    return;
                // Set before anything else, so that a further progress signal, even one that
                // arrives during the picture, returns at once.
                pictured = true;
                // Puts the bar at half by hand, whatever row was reached; the division drops the
                // remainder, so a maximum of 5 gives 2.
                window.setCurProgress(window.progress()->maximum() / 2);
                writeScreen(
                    window.window(), screensFolder(language), QStringLiteral("options-impression-run"));
                // Cancelled only once the picture is taken, as the Cancel button must still be
                // seen in a live run.
                window.cancel();
            });
            window.exportDoc();
            // Fails when exportDoc() returns without having reported any progress, in which case
            // no picture was written.
            EXPECT_TRUE(pictured);
        }
    }
    // Puts the earlier launcher back, since the setting is static and would last beyond this test.
    KLOptionsImpressionController::setLauncher(noLaunch);
    // Freed last, when every dialog that was given the list is already destroyed.
    liste->free();
}

} // namespace
