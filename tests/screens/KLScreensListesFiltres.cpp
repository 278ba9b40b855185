// Pictures of the list window's filter sheet for each kind of list, its
// presentation sheet and its surname picker.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNom.h"
#include "Listes/Fenetres/KLListesController.h"
#include "Listes/KLListe.h"
#include "Listes/KLListePreferences.h"
#include "Listes/KLListePresets.h"
#include "Listes/ListeAscendance/KLListeAscendance.h"
#include "Listes/ListeEclair/KLListeEclair.h"
#include "Listes/ListeEvenements/KLListeAnniversaire.h"
#include "Listes/ListeEvenements/KLListeEvenements.h"
#include "Listes/ListeIndividus/KLListeIndividus.h"
#include "Listes/ListeUnions/KLListeUnions.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Waits until the widget is on screen. A void function, as ASSERT requires; a failure here leaves
// this function only, and the caller goes on with the failure recorded.
void exposed(QWidget *widget)
{
    ASSERT_TRUE(klWaitFor([&] { return widget->windowHandle() && widget->windowHandle()->isExposed(); }));
}

// Each language gives eight pictures: the filter sheet of six kinds of list, the surname picker of
// the events list and the presentation sheet of the individuals list.
TEST_F(KLScreens, ListesFiltres)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    qint64 racine = 0;
    for (const char *surname : { "Martin", "Martinez", "Le Marec", "Durand", "Lefèvre" }) {
        KLNom nom(&document);
        nom.setNom(QString::fromUtf8(surname));
        EXPECT_TRUE(nom.saveNom().ok());
        KLIndividu p(&document);
        p.setCodeNom(nom.codeID());
        p.setPrenoms(QStringLiteral("Jean"));
        p.setSexe(KLIndividu::kSexeMasculin);
        EXPECT_TRUE(p.saveIndividu().ok());
        // 0 means no person yet, so racine keeps the first one saved, Jean Martin.
        if (!racine)
            racine = p.codeID();
    }
    struct Fenetre {
        // Names the row in failure messages and in the picture file, and picks the rows that get a
        // further picture, so a change here must be repeated in the comparisons below.
        const char *nom;
        int typePreset;
        std::function<std::unique_ptr<KLListe>()> liste;
    };
    // The lambdas run inside the loop and read document and racine by reference; the ascendance
    // list is made with racine, which is set by then. typePreset goes with the list class, not
    // with the order of the rows: unions has 6 and stands before evenements with 4.
    const Fenetre fenetres[] = {
        { "individus", 1, [&] { return KLListe::create<KLListeIndividus>(&document, 0); } },
        { "ascendance", 2, [&] { return KLListe::create<KLListeAscendance>(&document, racine); } },
        { "unions", 6, [&] { return KLListe::create<KLListeUnions>(&document, 0); } },
        { "evenements", 4, [&] { return KLListe::create<KLListeEvenements>(&document, 0); } },
        { "anniversaires", 5, [&] { return KLListe::create<KLListeAnniversaire>(&document, 0); } },
        { "eclair", 7, [&] { return KLListe::create<KLListeEclair>(&document, 0); } },
    };
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        for (const Fenetre &fenetre : fenetres) {
            SCOPED_TRACE(fenetre.nom);
            KLListesController *listes = KLListesController::create(
                &document, fenetre.liste(), KLListePresets::urlPremierPresetIntegre(fenetre.typePreset));
            ASSERT_NE(listes, nullptr);
            QSignalSpy shown(listes, &KLListesController::resultatsAffiches);
            listes->showWindow();
            // The sheet is opened only after the first results are in.
            ASSERT_TRUE(shown.wait(10000));
            listes->window()->resize(960, 640);
            exposed(listes->window());
            listes->showSheetPickOptionsFiltre();
            QWidget *sheet = listes->sheetPickOptionsFiltre();
            ASSERT_NE(sheet, nullptr);
            // Fits the sheet to its content before it is photographed.
            sheet->adjustSize();
            exposed(sheet);
            writeScreen(sheet, screensFolder(language), QStringLiteral("liste-filtres-%1").arg(fenetre.nom));
            // Wrapped because == on two const char pointers would compare addresses and not text.
            if (QLatin1String(fenetre.nom) == QLatin1String("evenements")) {
                // The surname limit is switched on before the picker opens, and the filter sheet
                // is cancelled only after the picture is taken.
                listes->mListePref()->setIsLimitationPatronyme(true);
                listes->showSheetPickPatronyme();
                KLWindowController *picker = listes->sheetPickOptionsPatronyme();
                ASSERT_NE(picker, nullptr);
                exposed(picker->window());
                writeScreen(picker->window(), screensFolder(language), QStringLiteral("liste-patronymes"));
            }
            // Cancelled before the presentation sheet is asked for, so the two don't overlap.
            listes->cancelSheetPickOptionsFiltre();
            if (QLatin1String(fenetre.nom) == QLatin1String("individus")) {
                listes->showSheetPickOptionsPresentation();
                QWidget *presentation = listes->sheetPickOptionsPresentationIndividu();
                ASSERT_NE(presentation, nullptr);
                presentation->adjustSize();
                exposed(presentation);
                writeScreen(presentation, screensFolder(language), QStringLiteral("liste-presentation"));
                listes->cancelSheetPickOptionsPresentation();
            }
            listes->close();
            delete listes;
        }
    }
}

} // namespace
