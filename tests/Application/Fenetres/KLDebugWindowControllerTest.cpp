/*
 * Checks the debug window's controller against a registry whose documents are added by path but
 * never opened. The fixture builds the chain of temporary folder, settings and registry, and each
 * test makes its own controller on top of it. The tests read back the two lists, their count lines
 * and the refresh state after showing, hiding, removing or closing something. A refresh is either
 * asked for directly with checkOpenedWindows or awaited while events run.
 */
#include "Application/Fenetres/KLDebugWindowController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLDebugWindowList.h"
#include "Application/KLDocumentRegistry.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QTemporaryDir>

#include <memory>

namespace
{

class KLDebugWindow : public ::testing::Test
{
protected:
    // A document of the registry for the package path (not opened).
    MyDocument *addDocument(const QString &packagePath)
    {
        auto document = std::make_unique<MyDocument>();
        document->setFileURL(QUrl::fromLocalFile(packagePath));
        return registry.addDocument(std::move(document));
    }

    QTemporaryDir dir;
    // Member order matters: the settings path comes from dir and the registry takes defaults, so
    // each is built after what it needs and destroyed before it.
    KLUserDefaults defaults { dir.filePath(QStringLiteral("settings.ini")) };
    KLDocumentRegistry registry { defaults };
};

TEST_F(KLDebugWindow, ListsShownWindowsAndDocumentsFrontFirst)
{
    addDocument(QStringLiteral("/familles/Martin.kmw"));
    addDocument(QStringLiteral("/familles/Dupont.kmw"));
    KLWindow other;
    other.setWindowTitle(QStringLiteral("Arbre de Dupont"));
    other.show();
    other.orderFront();

    KLDebugWindowController debug(&registry);
    // The testers are attached before the first show, so they check the models' consistency
    // through the later refreshes as well. They take a non-const model, hence the cast.
    QAbstractItemModelTester windowsTester(const_cast<KLDebugWindowList *>(&debug.windowsList()));
    QAbstractItemModelTester documentsTester(const_cast<KLDebugWindowList *>(&debug.documentsList()));
    debug.window()->show();
    debug.checkOpenedWindows();

    EXPECT_TRUE(debug.windowsList().names().contains(QStringLiteral("Arbre de Dupont")));
    EXPECT_TRUE(debug.windowsList().names().contains(debug.window()->windowTitle()));
    EXPECT_EQ(debug.windowsCountText(), debug.windowsList().countLine());
    // Martin was added first and Dupont last, so the expected order is the reverse of insertion,
    // with file names only.
    EXPECT_EQ(debug.documentsList().names(),
        (QStringList { QStringLiteral("Dupont.kmw"), QStringLiteral("Martin.kmw") }));
    EXPECT_EQ(debug.documentsCountText(), QStringLiteral("Open documents: 2"));

    // A hidden window is not listed.
    other.hide();
    debug.checkOpenedWindows();
    EXPECT_FALSE(debug.windowsList().names().contains(QStringLiteral("Arbre de Dupont")));
}

TEST_F(KLDebugWindow, RefreshesEverySecondUntilItsWindowCloses)
{
    MyDocument *closing = addDocument(QStringLiteral("/familles/Martin.kmw"));
    KLDebugWindowController debug(&registry);
    debug.window()->show();
    ASSERT_EQ(debug.documentsList().rowCount(), 1);
    ASSERT_TRUE(debug.isRefreshing());

    // A document that closes leaves the list at the next refresh.
    registry.removeDocument(closing);
    // Nothing calls checkOpenedWindows here: the row can only go through the controller's own
    // refresh, and three seconds leave room for more than one period of a second.
    EXPECT_TRUE(klWaitFor([&] { return debug.documentsList().rowCount() == 0; }, 3000));
    EXPECT_EQ(debug.documentsCountText(), QStringLiteral("Open documents: 0"));

    // Closed from its title bar, the window stops the refresh.
    debug.window()->close();
    EXPECT_TRUE(debug.isClosed());
    EXPECT_FALSE(debug.isRefreshing());
}

TEST_F(KLDebugWindow, WithoutARegistryNoDocumentIsListed)
{
    KLDebugWindowController debug(nullptr);
    EXPECT_EQ(debug.documentsList().rowCount(), 0);
    EXPECT_EQ(debug.documentsCountText(), QStringLiteral("Open documents: 0"));
}

} // namespace
