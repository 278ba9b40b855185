// Picture of the union-information window as a drop on the spouses opens
// it: a religious marriage with its date, weekday and place filled in.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLLieu.h"
#include "MainDocument/KLIndiNavigation.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Saisie/InfosUnion/Fenetres/KLInfosUnionWindowController.h"
#include "Saisie/SaisieRapide/KLSaisieRapidePersonne.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Walks the open controllers and returns the first of this type that isn't closed, or null. Closed
// ones are passed over, so a window cancelled in one language can't be taken for the next one's.
KLInfosUnionWindowController *shownWindow()
{
    for (KLWindowController *c : KLWindowController::openControllers())
        if (auto *w = qobject_cast<KLInfosUnionWindowController *>(c); w && !w->isClosed())
            return w;
    return nullptr;
}

// Saves a person through the quick-entry record and returns the new ID, or 0 after a failure.
// EXPECT is used because ASSERT can't stand in a function that returns a value.
qint64 savePerson(MyDocument &document, const char *nom, const char *prenoms, qint64 sexe)
{
    KLSaisieRapidePersonne p;
    // UTF-8, as a surname such as Kerhervé has an accent.
    p.nom = QString::fromUtf8(nom);
    p.prenoms = QString::fromUtf8(prenoms);
    p.sexe = sexe;
    const KLResult<qint64> made = p.createIndividu(&document);
    EXPECT_TRUE(made.ok());
    return made.ok() ? made.value() : 0;
}

TEST_F(KLScreens, InfosUnionWindow)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    const qint64 louis = savePerson(document, "Lemoine", "Louis", KLIndividu::kSexeMasculin);
    const qint64 marie = savePerson(document, "Kerhervé", "Marie Françoise", KLIndividu::kSexeFeminin);
    KLLieu lieu(&document);
    lieu.setVille(QStringLiteral("Saint-Malo"));
    lieu.setCodeLieu(QStringLiteral("35400"));
    lieu.setDepartement(QStringLiteral("Ille-et-Vilaine"));
    lieu.setRegion(QStringLiteral("Bretagne"));
    lieu.setPays(QStringLiteral("France"));
    ASSERT_TRUE(lieu.saveLieu().ok());
    // The drop below passes Marie's ID alone, so Louis is loaded first.
    document.navigation()->loadPCWithCodeID(louis, false);
    klEndTurn();

    KLInfosUnionWindowController::Maker maker;
    // maker is declared first and so outlives the installation that points to it.
    KLInstalledWindowMaker<KLInfosUnionWindowMaker> installed(&maker);
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        document.addUnionDragAndDrop(marie);
        KLInfosUnionWindowController *window = shownWindow();
        ASSERT_TRUE(window);
        // Active, so that leaving a field ends its editing as for the user.
        window->window()->activateWindow();
        QApplication::setActiveWindow(window->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->window()));
        window->popTypeEvent()->setCurrentIndex(1);
        window->textFieldDate()->setFocus();
        // 5/5 reads the same with the day or the month first, so one text serves both languages.
        // The date's editing ends when the place field takes the focus, and the place's when
        // popTypeUnion does.
        QTest::keyClicks(window->textFieldDate(), QStringLiteral("5/5/1900"));
        window->textFieldLieu()->setFocus();
        QTest::keyClicks(window->textFieldLieu(), QStringLiteral("Saint-Malo"));
        // Typing gives only the text; this call passes the ID of the place saved above.
        window->completionDidChangeField(window->textFieldLieu(), lieu.codeID());
        window->popTypeUnion()->setFocus();
        ASSERT_TRUE(klWaitFor([&] {
            return window->window()->windowHandle() && window->window()->windowHandle()->isExposed();
        }));
        writeScreen(window->window(), screensFolder(language), QStringLiteral("infos-union"));
        window->cancelModalWindow();
        // Carries out pending deleteLater calls now instead of at a later return to the event
        // loop, so that the check below can find the controller gone and the next language opens a
        // new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(document.winInfosUnionController(), nullptr);
    }
}

} // namespace
