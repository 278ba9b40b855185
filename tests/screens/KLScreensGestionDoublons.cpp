// The pictures of the duplicates window after a search of the whole file
// that found pairs of several likelihoods, of its search sheet and of its
// parameters sheet.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Doublons/Fenetres/KLGestionDoublonsWindowController.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Polls until the widget is on screen and returns the outcome, so it serves for the main window
// and for each sheet, which has a window handle of its own.
bool exposed(QWidget *widget)
{
    return klWaitFor([&] { return widget->windowHandle() && widget->windowHandle()->isExposed(); });
}

TEST_F(KLScreens, GestionDoublons)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    // The rows are written directly so that codes and spellings are fixed. Lefebvre (21) and
    // Lefèvre (22) both carry the Rattachement 21, so persons 103 and 104 differ in surname but
    // share that value. First names are stored twice, as text and as links: person 100 has
    // "Jean-Baptiste Émile" and the links 30 and 31. The two must agree when a person is changed.
    seed(QStringLiteral(
        "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD, Rattachement) VALUES "
        "(20, 'Martin', 'MARTIN', 'MARTIN', 0), (21, 'Lefebvre', 'LEFEBVRE', 'LEFEBVRE', 21), "
        "(22, 'Lefèvre', 'LEFEVRE', 'LEFEVRE', 21);"
        "INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD, Rattachement) VALUES "
        "(30, 'Jean-Baptiste', 'JEAN-BAPTISTE', 0), (31, 'Émile', 'EMILE', 0), "
        "(32, 'Marie-Françoise', 'MARIE-FRANCOISE', 0), (33, 'Louise', 'LOUISE', 0);"
        "INSERT INTO Individus (CodeID, CodeNom, NomTri, Prenoms, PrenomsUCD, Sexe) VALUES "
        "(100, 20, 'MARTIN', 'Jean-Baptiste Émile', 'JEAN-BAPTISTE EMILE', 109), "
        "(101, 20, 'MARTIN', 'Jean-Baptiste', 'JEAN-BAPTISTE', 109), "
        "(102, 20, 'MARTIN', 'Jean-Baptiste Émile', 'JEAN-BAPTISTE EMILE', 109), "
        "(103, 21, 'LEFEBVRE', 'Marie-Françoise', 'MARIE-FRANCOISE', 102), "
        "(104, 22, 'LEFEVRE', 'Marie-Françoise Louise', 'MARIE-FRANCOISE LOUISE', 102), "
        "(105, 20, 'MARTIN', 'Jean-Baptiste Émile', 'JEAN-BAPTISTE EMILE', 109), "
        "(106, 21, 'LEFEBVRE', 'Marie-Françoise', 'MARIE-FRANCOISE', 102);"
        "INSERT INTO LiensPrenoms (XrefIndividu, XrefPrenom) VALUES (100, 30), (100, 31), (101, 30), "
        "(102, 30), (102, 31), (103, 32), (104, 32), (104, 33), (105, 30), (105, 31), (106, 32);"));
    // The dates grade the likeness. Persons 100, 102 and 105 agree in name and day, as do 103 and
    // 106. Person 101 has one first name fewer and only "ABT 1852", and 104 has another spelling,
    // an extra first name and a bare year.
    const struct {
        qint64 event;
        qint64 owner;
        const char *date;
    } births[] = { { 900, 100, "12 MAR 1852" }, { 901, 101, "ABT 1852" }, { 902, 102, "12 MAR 1852" },
        { 903, 103, "3 JUN 1861" }, { 904, 104, "1861" }, { 905, 105, "12 MAR 1852" },
        { 906, 106, "3 JUN 1861" } };
    for (const auto &b : births) {
        ASSERT_TRUE(
            klInsertEvent(document, b.event, b.owner, KLEvenement::kNaissance, QLatin1String(b.date)));
        // The event must be inserted first, since the inner SELECT reads its sort date from the
        // Evenements row. Both %1 marks are filled by the first arg: for the first birth, event
        // 900 is looked up and written to person 100.
        seed(QStringLiteral("UPDATE Individus SET CodeMainEventNaissance = %1, MainEventNaissanceTri = "
                            "(SELECT DateTri FROM Evenements WHERE CodeID = %1) WHERE CodeID = %2;")
                 .arg(b.event)
                 .arg(b.owner));
    }

    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        KLGestionDoublonsWindowController window(document);
        window.window()->show();
        ASSERT_TRUE(exposed(window.window()));
        window.showSheetPickRecherche();
        ASSERT_TRUE(exposed(window.sheetPickRecherche()));
        // The limit to a surname is switched on only so that the sheet's picture shows it in use.
        window.checkLimitationSurLeNom()->setChecked(true);
        window.txtFieldNom()->setText(QStringLiteral("Martin"));
        writeScreen(window.sheetPickRecherche(), screensFolder(language),
            QStringLiteral("gestion-doublons-recherche"));
        // Unticked again before the search, which would otherwise be limited to Martin and leave
        // out the Lefebvre and Lefèvre persons.
        window.checkLimitationSurLeNom()->setChecked(false);
        ASSERT_TRUE(window.rechercheDoublons());
        // A true result from rechercheDoublons() does not mean that the search is over, so its end
        // is polled, with a longer limit than the waits for windows.
        ASSERT_TRUE(klWaitFor([&] { return !window.rechercheEnCours(); }, 60000));
        klEndTurn();
        // Stops the test before an empty list could be saved as the picture of the results.
        ASSERT_FALSE(window.vue().arrayResultats().isEmpty());
        writeScreen(window.window(), screensFolder(language), QStringLiteral("gestion-doublons"));
        window.showSheetPickParametre();
        ASSERT_TRUE(exposed(window.sheetPickParametre()));
        writeScreen(window.sheetPickParametre(), screensFolder(language),
            QStringLiteral("gestion-doublons-parametres"));
        // The sheet is hidden before its window closes, so that it does not stay on screen into
        // the next language.
        window.sheetPickParametre()->hide();
        window.close();
    }
}

} // namespace
