// A new tree made in the program as the executable wires it: the Document
// menu's New Tree item opens the new-tree chooser over the family file's
// main window, and its Create button opens the chosen tree in a tree window
// built from the family file.

#include "Arbres/Fenetres/KLArbreWindowFixture.h"

#include "Application/Fenetres/KLAppWindows.h"
#include "Application/Fenetres/KLProgramServices.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "Arbres/Fenetres/KLChoixModeleArbreLayout.h"
#include "Arbres/Fenetres/KLModeleArbreWindowController.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "support/KLProgramOnFile.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace
{

class KLArbreNewTreeProgramTest : public KLArbreWindowFixture
{
protected:
    void TearDown() override
    {
        closeTreeWindows();
        program.reset();
        KLArbreWindowFixture::TearDown();
    }

    // The program on the fixture's family file, its main window in front.
    KLWindow *start()
    {
        familyDocument().setCentrePersonNavigation(nullptr);
        return klStartProgramOn(program, document, klSavedAndClosed(familyDocument()), kWaitMs);
    }

    // The item of the command, in its menu as the user opens it.
    static QAction *menuAction(QWidget *window, const QString &command)
    {
        for (QAction *top : window->findChild<QMenuBar *>()->actions()) {
            if (!top->menu())
                continue;
            for (QAction *item : top->menu()->actions()) {
                if (item->objectName() == command) {
                    emit top->menu()->aboutToShow();
                    return item;
                }
            }
        }
        return nullptr;
    }

    static KLModeleArbreWindowController *chooser()
    {
        for (KLWindowController *controller : KLWindowController::openControllers())
            if (auto *found = qobject_cast<KLModeleArbreWindowController *>(controller))
                return found;
        return nullptr;
    }

    std::unique_ptr<KLProgramServices> program;
    MyDocument *document = nullptr;
};

TEST_F(KLArbreNewTreeProgramTest, TheNewTreeItemOpensTheChooserAndItsTreeWindow)
{
    KLWindow *main = start();
    ASSERT_TRUE(main && document);
    document->navigation()->loadPCWithCodeID(1, false);
    alerts.requests.clear();

    QAction *item = menuAction(main, QStringLiteral("creerArbre"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), text("KLLOC_MENU_CREER_ARBRE"));
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    KLModeleArbreWindowController *made = nullptr;
    ASSERT_TRUE(klWaitFor([&] { return (made = chooser()) && made->window()->isVisible(); }, kWaitMs));
    EXPECT_TRUE(alerts.requests.isEmpty());

    // Once the chosen kind's theme shows, Create builds it.
    ASSERT_TRUE(klWaitFor([made] { return made->choix().dicCurrentTheme().has_value(); }, kWaitMs));
    QTest::mouseClick(made->ui().btnValider, Qt::LeftButton);
    ASSERT_TRUE(klWaitFor(
        [] {
            const QList<KLArbreWindowController *> trees = KLArbreWindowController::openTreeWindows();
            return trees.size() == 1 && trees.first()->arbre() && trees.first()->arbre()->isLoaded();
        },
        kWaitMs));
    KLArbreWindowController *tree = KLArbreWindowController::openTreeWindows().first();
    EXPECT_EQ(tree->mainDocument(), document);
    EXPECT_FALSE(tree->arbre()->arrCasesIndi().isEmpty());
    EXPECT_TRUE(tree->window()->isVisible());
    EXPECT_FALSE(chooser());
    const QString underDevelopment = text("KL_LOC_DEV_EN_COURS");
    for (const KLAlertRequest &request : alerts.requests)
        EXPECT_NE(request.informativeText, underDevelopment) << qPrintable(request.messageText);
    EXPECT_EQ(program->windows().treeWindows().size(), 1);
}

// A family file whose persons cannot be read when the tree is built (a
// table gone from the database): the tree window alerts with the failure
// instead of showing an empty chart, and closes.
TEST_F(KLArbreNewTreeProgramTest, ATreeWhoseFamilyFileCannotBeReadIsAlertedAndNotShown)
{
    KLWindow *main = start();
    ASSERT_TRUE(main && document);
    document->navigation()->loadPCWithCodeID(1, false);
    QAction *item = menuAction(main, QStringLiteral("creerArbre"));
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    KLModeleArbreWindowController *made = nullptr;
    ASSERT_TRUE(klWaitFor([&] { return (made = chooser()) && made->window()->isVisible(); }, kWaitMs));
    ASSERT_TRUE(klWaitFor([made] { return made->choix().dicCurrentTheme().has_value(); }, kWaitMs));
    // The persons' first-name links are what each box reads of its person.
    ASSERT_TRUE(document->connection()->executeUpdate(
        QStringLiteral("ALTER TABLE LiensPrenoms RENAME TO LiensPrenomsAilleurs")));
    alerts.requests.clear();
    QTest::mouseClick(made->ui().btnValider, Qt::LeftButton);
    ASSERT_TRUE(klWaitFor([&] { return !alerts.requests.isEmpty(); }, kWaitMs));
    ASSERT_EQ(alerts.requests.size(), 1);
    const KLAlertRequest &alert = alerts.requests.first();
    EXPECT_EQ(alert.style, KLAlertRequest::Style::Critical);
    EXPECT_EQ(alert.messageText, text("KLLOC_ARBRE_ALERT_ECHEC_CHARGEMENT"));
    // Why, in the database's words, without the statement.
    EXPECT_TRUE(alert.informativeText.contains(QStringLiteral("LiensPrenoms")))
        << qPrintable(alert.informativeText);
    EXPECT_FALSE(alert.informativeText.contains(QStringLiteral("SELECT")))
        << qPrintable(alert.informativeText);
    // No empty chart stays on the screen.
    ASSERT_TRUE(klWaitFor([] { return KLArbreWindowController::openTreeWindows().isEmpty(); }, kWaitMs));
    EXPECT_TRUE(program->windows().treeWindows().isEmpty());
}

} // namespace
