// The address command reached in the program as the executable wires it:
// the Person menu's item is enabled with a centre person; for one without
// address it says that making one is not there yet, with one it opens the address window over the main window
// on that person's address; OK writes it and closes the window, and closing the main window closes an open
// one.
#include "Medias/Fenetres/KLMediasProgramFixture.h"

#include "Application/Fenetres/KLMenuFactory.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLFauxModal.h"
#include "Dictionnaires/Fenetres/KLSaisieAdressesWinController.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace
{

// Runs the address command end to end: a seeded file is opened in the program, a person is put at
// the centre, the Person menu's own action is triggered, and the outcome is read from the open
// controllers, the recorded alerts and the database. A test first stores the result of
// startOn(family()) in mainWindow, because addressItem dereferences it. centreOn comes before the
// menu is asked, since the address that opens is that of the centre person at that moment.
class KLSaisieAdresseProgramTest : public KLMediasProgramFixture
{
protected:
    static constexpr qint64 kJean = 100;
    static constexpr qint64 kMarie = 101;

    // Jean lives at two addresses (the later one is his), Marie at none.
    QString family()
    {
        // ASSERT_ macros cannot be used in a function that returns a value, so a failure here is
        // recorded and the seeding still goes on.
        EXPECT_TRUE(createFamilyDocument(QStringLiteral("Adresses")));
        MyDocument &file = familyDocument();
        // Address 11 is linked before address 10, so the test that expects 11 would fail if the
        // program took the last link row instead of the highest code.
        seed(QStringLiteral(
            "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (20, 'Martin', 'MARTIN', 'MARTIN');"
            "INSERT INTO Individus (CodeID, CodeNom, NomTri, Prenoms, PrenomsUCD, Sexe) VALUES "
            "(100, 20, 'MARTIN', 'Jean', 'JEAN', 109), (101, 20, 'MARTIN', 'Marie', 'MARIE', 102);"
            "INSERT INTO Adresses (CodeID, NomsIndividus, Adresse1, CodePostal, Ville) VALUES "
            "(10, 'Jean Martin', '1 place du Marché', '56000', 'Vannes'), "
            "(11, 'Jean Martin', '3 rue des Lilas', '35000', 'Rennes');"
            "INSERT INTO LiensAdresses (IndiPtr, AdressePtr) VALUES (100, 11), (100, 10);"));
        return savedAndClosed(file);
    }

    // The Person menu's address item, validated as the menu validates it when it opens.
    QAction *addressItem()
    {
        mainWindow->activateWindow();
        QApplication::setActiveWindow(mainWindow);
        klEndTurn();
        auto *menu = mainWindow->menuBar()->findChild<QMenu *>(QLatin1String(KLMenuFactory::personMenuName));
        if (!menu) {
            ADD_FAILURE() << "the Person menu";
            return nullptr;
        }
        // QMenu emits this signal just before it pops up. Emitting it by hand runs the validation
        // without a popup on screen, so the enabled state read afterwards is current.
        emit menu->aboutToShow();
        // The action is found by its object name, as its text depends on the language.
        for (QAction *action : menu->actions())
            if (action->objectName() == QLatin1String("editAdresse"))
                return action;
        ADD_FAILURE() << "the Person menu's address item";
        return nullptr;
    }

    // The ASSERT_ at the end leaves this helper but not the calling test, which goes on after a
    // failure.
    void centreOn(qint64 codeID)
    {
        document->navigation()->loadPCWithCodeID(codeID, false);
        klEndTurn();
        ASSERT_EQ(document->navigation()->indiCentralID(), codeID);
    }

    // A controller whose window is hidden does not count, so the same call serves to wait for the
    // opening and for the closing; null means that no address window is on screen.
    static KLSaisieAdressesWinController *addressWindow()
    {
        for (KLWindowController *controller : KLWindowController::openControllers())
            if (auto *window = qobject_cast<KLSaisieAdressesWinController *>(controller);
                window && window->window() && window->window()->isVisible())
                return window;
        return nullptr;
    }

    // The window that the menu item opens.
    KLSaisieAdressesWinController *openedFromMenu()
    {
        // Triggering a disabled action emits nothing, so the state is checked first; otherwise the
        // wait below would run to its full time with a less precise message.
        QAction *item = addressItem();
        if (!item || !item->isEnabled()) {
            ADD_FAILURE() << "the address item is enabled";
            return nullptr;
        }
        item->trigger();
        KLSaisieAdressesWinController *window = nullptr;
        // The predicate also stores what it finds, so window is still null after a timeout and the
        // caller's ASSERT_ stops the test.
        if (!klWaitFor([&] { return (window = addressWindow()) != nullptr; }, kWaitMs))
            ADD_FAILURE() << "the address window opens";
        return window;
    }

    KLWindow *mainWindow = nullptr;
};

TEST_F(KLSaisieAdresseProgramTest, TheItemFollowsTheCentrePersonAndOkSavesAndCloses)
{
    mainWindow = startOn(family());
    ASSERT_TRUE(mainWindow);
    centreOn(kMarie);
    QAction *item = addressItem();
    ASSERT_TRUE(item);
    EXPECT_EQ(
        item->text(), KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MENU_MODIFIER_ADRESSE")));
    ASSERT_TRUE(item->isEnabled()) << "Marie has no address yet";
    // Emptied just before the trigger, so that the count of one below can come from this command
    // alone.
    alerts.requests.clear();
    item->trigger();
    klEndTurn();
    EXPECT_FALSE(addressWindow());
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().informativeText,
        KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_DEV_EN_COURS")));
    // The expected notice is taken out, so that from here on the list holds what Jean's part
    // raises.
    alerts.requests.clear();

    centreOn(kJean);
    KLSaisieAdressesWinController *window = openedFromMenu();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->adresse().codeID(), 11) << "the highest of Jean's addresses";
    EXPECT_EQ(window->textField(KLAdresse::Ville)->text(), QStringLiteral("Rennes"));
    EXPECT_EQ(window->arrayIndividus(), QList<qint64> { kJean });
    EXPECT_TRUE(KLFauxModal::fauxModalEnCours());
    // windowHandle() is null until a widget has its native window; addressWindow returned a
    // visible one, so it can be dereferenced here.
    EXPECT_EQ(window->window()->windowHandle()->transientParent(), mainWindow->windowHandle())
        << "over the main window";
    EXPECT_EQ(document->saisieAdresseController() != nullptr, true);
    // addressItem emits the menu's signal again, so this reads a fresh validation made while the
    // window is up.
    EXPECT_FALSE(addressItem()->isEnabled()) << "nothing runs behind the window";

    // No editingFinished is emitted by hand here: the typed town has to reach the address through
    // the click on OK.
    QLineEdit *ville = window->textField(KLAdresse::Ville);
    ville->setFocus();
    ville->setText(QStringLiteral("Saint-Malo"));
    QTest::mouseClick(window->btnOK(), Qt::LeftButton);
    EXPECT_TRUE(klWaitFor([&] { return !addressWindow() && !KLFauxModal::fauxModalEnCours(); }, kWaitMs))
        << "OK closes the window";
    EXPECT_EQ(document->saisieAdresseController(), nullptr);
    EXPECT_EQ(scalar(document->connection(), QStringLiteral("SELECT Ville FROM Adresses WHERE CodeID = 11")),
        QStringLiteral("Saint-Malo"));
    EXPECT_TRUE(document->isDocumentEdited());
    EXPECT_TRUE(addressItem()->isEnabled());
    expectNoUnderDevelopmentNotice();
}

TEST_F(KLSaisieAdresseProgramTest, ClosingTheMainWindowClosesTheAddressWindow)
{
    mainWindow = startOn(family());
    ASSERT_TRUE(mainWindow);
    centreOn(kJean);
    KLSaisieAdressesWinController *opened = openedFromMenu();
    ASSERT_TRUE(opened);
    // The closing may delete the window. The QPointer then turns null, where a plain pointer would
    // dangle in the checks below.
    QPointer<KLWindow> window(opened->window());
    // The user cannot close the main window behind the address window: the
    // program closes it.
    mainWindow->close();
    klEndTurn();
    ASSERT_TRUE(mainWindow->isVisible()) << "refused while the address window is up";
    ASSERT_TRUE(window && window->isVisible());
    // Closing through the controller succeeds where the close of the widget above was refused.
    dynamic_cast<KLWindowController *>(document->documentWindow())->close();
    // Null is tested first, as a deleted window cannot be asked whether it is visible.
    EXPECT_TRUE(klWaitFor([&] { return window.isNull() || !window->isVisible(); }, kWaitMs))
        << "the address window closed with the main window";
    EXPECT_FALSE(KLFauxModal::fauxModalEnCours());
    expectNoUnderDevelopmentNotice();
}

} // namespace
