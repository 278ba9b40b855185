// The search-by-number window driven offscreen through the document's
// command: the tab it opens on, a search that lands on a person and closes
// the window, one that finds nobody and keeps it open, and Cancel.
#include "MainDocument/RechercheNumero/Fenetres/KLRechercheNumeroController.h"

#include "Application/Fenetres/KLWindow.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLScriptedServices.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace
{

// Opens the real window through the document's command, types and clicks in it as a user would,
// then looks at the document: its centre person, its pointer to the window and the notices it
// posted. Alerts go to a scripted service that records them, so no box blocks a test. Closing
// takes effect over the event loop, which is why each action is followed by a flush before the
// results are read. The selected tab outlives the window and the document, so it is put back after
// each test.
class KLRechercheNumeroControllerTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, CodePere, CodeMere, Numero) VALUES "
            "(10, 1, 'Racine', 109, 20, 0, 'R1'), (20, 1, 'Pere', 109, 0, 0, 'P%2');"
            "UPDATE Preferences SET Num1Sosa = 10;"
            "INSERT INTO NumerosSosa (CodeID, CodeIndi, SosaNum, Multiple, FirstSosaNum, Generation, "
            "CodeDeCujus) VALUES (900, 10, 1, 0, 1, 1, 10), (901, 20, 2, 0, 2, 2, 10);"));
        doc().navigation()->loadPCWithCodeID(10, false);
        // Registered once the file is seeded and centred, so that a notice posted during those
        // steps is not counted. The count is then what the test itself causes.
        token = KLNotificationCenter::defaultCenter().addObserver(
            KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) {
                // Notices carry the URL of their document; those of another document are left out.
                if (n.documentURL() == doc().fileURL())
                    ++posts;
            });
    }
    void TearDown() override
    {
        // The observer captures this fixture, so it has to go before the fixture is destroyed.
        KLNotificationCenter::defaultCenter().removeObserver(token);
        // The tab is a saved setting shared by the whole process. Left on Sosa, it would make the
        // next test that expects the default tab fail.
        KLRechercheNumero::setOngletSelectionne(KLRechercheNumero::OngletNumero);
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    // The command returns no window, so the controller is looked for among the open ones by its
    // type. The result is null when the command opened none.
    KLRechercheNumeroController *open()
    {
        doc().rechercheParNumero();
        for (KLWindowController *controller : KLWindowController::openControllers())
            if (auto *recherche = qobject_cast<KLRechercheNumeroController *>(controller))
                return recherche;
        return nullptr;
    }
    // Ends the turn, then delivers the deferred deletions by hand, since Qt does not run them in a
    // plain processEvents() call. A controller that closed may be gone afterwards: fetch it again
    // with open() and do not reuse the old pointer.
    void flush()
    {
        klEndTurn();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    qint64 centre() { return doc().navigation()->indiCentralCodeID(); }

    // Declared before installed, which is given its address: members are destroyed in reverse
    // order, so the maker outlives its installation.
    KLRechercheNumeroController::Maker maker;
    KLInstalledWindowMaker<KLRechercheNumeroWindowMaker> installed { &maker };
    KLScriptedAlertService alerts;
    int posts = 0;
    KLNotificationCenter::Token token = 0;
};

TEST_F(KLRechercheNumeroControllerTest, SosaSearchGoesToThePersonAndClosesTheWindow)
{
    KLRechercheNumeroController *window = open();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->window()->windowTitle().endsWith(QStringLiteral(" - Search by number")))
        << window->window()->windowTitle().toStdString();
    EXPECT_TRUE(window->window()->isVisible());
    EXPECT_TRUE(window->window()->isModalWindow());
    EXPECT_EQ(window->TVNumR()->count(), 2);
    EXPECT_EQ(window->TVNumR()->currentIndex(), 0) << "registered 0";
    // A second command shows the same window.
    EXPECT_EQ(open(), window);

    // Changing the tab saves it at once, without waiting for OK or Cancel.
    window->TVNumR()->setCurrentIndex(KLRechercheNumero::OngletSosa);
    EXPECT_EQ(KLRechercheNumero::ongletSelectionne(), KLRechercheNumero::OngletSosa);
    // Sosa number 2 is the father of root person 10, here person 20.
    QTest::keyClicks(window->TFNumSosa(), QStringLiteral("2"));
    window->btnOK()->click();
    flush();
    EXPECT_EQ(centre(), 20);
    EXPECT_EQ(posts, 1);
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_EQ(doc().rechercheNumero(), nullptr) << "the document forgot the window";
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());

    // Reopened, the window shows the tab used last.
    window = open();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->TVNumR()->currentIndex(), KLRechercheNumero::OngletSosa);
    window->btnCancel()->click();
    flush();
    EXPECT_EQ(doc().rechercheNumero(), nullptr);
    EXPECT_EQ(posts, 1) << "Cancel announces nothing";
}

// "abc" has no leading digits, so it reads as number 0 and finds nobody. The failed search still
// posts its notice, hence one post with the centre person unchanged, and the window stays usable
// for the second search below.
TEST_F(KLRechercheNumeroControllerTest, NobodyFoundAlertsAndKeepsTheWindowOpen)
{
    KLRechercheNumeroController *window = open();
    ASSERT_TRUE(window);
    window->TVNumR()->setCurrentIndex(KLRechercheNumero::OngletSosa);
    QTest::keyClicks(window->TFNumSosa(), QStringLiteral("abc"));
    window->btnOK()->click();
    flush();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().informativeText,
        KLRechercheNumero::alerteNonTrouve(KLRechercheNumero::OngletSosa).informativeText);
    EXPECT_EQ(doc().rechercheNumero() != nullptr, true) << "the window stays for another try";
    EXPECT_EQ(centre(), 10);
    EXPECT_EQ(posts, 1);

    // The user-number tab: "%" is the character typed, Return confirms.
    window->TVNumR()->setCurrentIndex(KLRechercheNumero::OngletNumero);
    // "P%" begins the number 'P%2' of person 20. This tab has its own field, so the "abc" typed in
    // the other one does not interfere.
    QTest::keyClicks(window->TFNumRech(), QStringLiteral("P%"));
    QTest::keyClick(window->TFNumRech(), Qt::Key_Return);
    flush();
    EXPECT_EQ(centre(), 20);
    // Still the one alert of the first search: the second one succeeded and closed the window.
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(doc().rechercheNumero(), nullptr);
}

} // namespace

namespace
{

// Closing by the title bar must leave the same state as Cancel: no notice, unlike a failed search,
// which posts one, and no fake-modal state left behind.
TEST_F(KLRechercheNumeroControllerTest, TheCloseButtonCancels)
{
    KLRechercheNumeroController *window = open();
    ASSERT_TRUE(window);
    window->window()->close();
    flush();
    EXPECT_EQ(doc().rechercheNumero(), nullptr) << "the document forgot the window";
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(centre(), 10);
}

} // namespace
