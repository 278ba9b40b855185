/*
 * Drives the home page through its widgets and reads the outcome from recorded services,
 * file-chooser requests, alerts and opened addresses. The fixture builds the page on the
 * application controller and settings of its base class, so documents noted as recent in the
 * controller reach the page's pop-up once the list is reloaded. From there a test clicks a button
 * or triggers a menu item, then checks which document, panel, address or window came of it. The
 * scripted answers have to be set before the action that uses them, because the panels are
 * answered during the call.
 */
#include "Application/Fenetres/KLHomePageController.h"

#include "Application/Fenetres/KLDebugWindowController.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppControllerFixture.h"
#include "Application/KLFauxModal.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLWebAddresses.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

namespace
{

QStringList itemTexts(const QComboBox *popUp)
{
    QStringList texts;
    for (int i = 0; i < popUp->count(); ++i)
        texts << popUp->itemText(i);
    return texts;
}

// Separators would appear as empty strings and hidden actions are included, so the comparisons
// cover the menu's whole action list.
QStringList itemTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *item : menu->actions())
        texts << item->text();
    return texts;
}

class KLHomePageWindow : public KLAppControllerFixture
{
protected:
    void SetUp() override
    {
        KLAppControllerFixture::SetUp();
        // The page is given raw pointers to objects of the base fixture, so it can only be made
        // once the base set-up has run.
        home = std::make_unique<KLHomePageController>(controller.get(), defaults.get());
    }
    void TearDown() override
    {
        // Released before the base tear-down, so the page does not outlive the controller and
        // settings it points to.
        home.reset();
        KLAppControllerFixture::TearDown();
    }

    // A family package "<folder>/<name>.kmw" in the test's folder, noted as
    // recent (the newest last).
    QString recentPackage(const QString &folder, const QString &name)
    {
        const QString package = path(folder + QLatin1Char('/') + name + QStringLiteral(".kmw"));
        // An EXPECT rather than an ASSERT, since ASSERT macros return without a value and cannot
        // be used in a function that returns a QString.
        EXPECT_TRUE(QDir().mkpath(package));
        controller->documents().noteNewRecentDocumentURL(url(package));
        return package;
    }

    // Not handed to the page anywhere: it takes the place of the desktop services just by
    // existing, and records the addresses the page opens.
    KLScriptedDesktopServices desktop;
    std::unique_ptr<KLHomePageController> home;
};

TEST_F(KLHomePageWindow, RecentFamilyFilesWithTheirTitlesAndTheOpenButton)
{
    // Without recent files: nothing to open.
    EXPECT_EQ(home->popupRecentFiles()->count(), 0);
    EXPECT_FALSE(home->buttonRecentFiles()->isEnabled());
    EXPECT_TRUE(home->strPath().isEmpty());

    // Both packages are named Famille but lie in different folders, which makes their titles
    // ambiguous unless the folder is added.
    const QString dupont = recentPackage(QStringLiteral("Dupont"), QStringLiteral("Famille"));
    const QString martin = recentPackage(QStringLiteral("Martin"), QStringLiteral("Famille"));
    recentPackage(QStringLiteral("Martin"), QStringLiteral("Cousins"));
    // The fourth noted address has the folder and base name of the Cousins package but another
    // extension, and no such file is made on disk. It must not add a fourth item.
    controller->documents().noteNewRecentDocumentURL(url(path(QStringLiteral("Martin/Cousins.kinloom"))));
    home->loadRecentFiles();

    // Newest first. Cousins is unique and keeps its bare name, while the two Famille items get
    // their folder as a suffix.
    EXPECT_EQ(itemTexts(home->popupRecentFiles()),
        (QStringList { QStringLiteral("Cousins"), QStringLiteral("Famille - Martin"),
            QStringLiteral("Famille - Dupont") }));
    EXPECT_TRUE(home->buttonRecentFiles()->isEnabled());
    EXPECT_EQ(home->popupRecentFiles()->currentIndex(), 0);

    // Choosing an item shows its path; a reload keeps it chosen.
    home->popupRecentFiles()->setCurrentIndex(2);
    EXPECT_EQ(home->strPath(), dupont);
    home->loadRecentFiles();
    EXPECT_EQ(home->popupRecentFiles()->currentIndex(), 2);
    EXPECT_EQ(home->strPath(), dupont);
    (void)martin;
}

TEST_F(KLHomePageWindow, BecomingActiveReloadsTheRecentFiles)
{
    recentPackage(QStringLiteral("Dupont"), QStringLiteral("Famille"));
    EXPECT_EQ(home->popupRecentFiles()->count(), 0);
    // The activation event is sent by hand, so the test does not depend on the platform really
    // giving the window focus.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(home.get(), &activate);
    EXPECT_EQ(itemTexts(home->popupRecentFiles()), QStringList { QStringLiteral("Famille") });
}

TEST_F(KLHomePageWindow, TheOpenButtonOpensTheSelectedFileOrOnlyBeepsUnderAnEntry)
{
    const QString older = makeFamilyPackage(QStringLiteral("Ancien"));
    const QString newer = makeFamilyPackage(QStringLiteral("Recent"));
    controller->documents().noteNewRecentDocumentURL(url(older));
    controller->documents().noteNewRecentDocumentURL(url(newer));
    home->loadRecentFiles();
    // The package noted last is at index 0, so index 1 is the older one. Choosing it shows that
    // the button follows the selection and not simply the first item.
    home->popupRecentFiles()->setCurrentIndex(1);
    ASSERT_EQ(home->strPath(), older);

    // While an entry window is fake-modal nothing opens.
    QObject entry;
    // The modal window is static state shared by the whole process and entry lives on the stack,
    // so it is set back to null straight after the click. The second click then shows that the
    // same button works again.
    KLFauxModal::setModalWindow(&entry);
    QTest::mouseClick(home->buttonRecentFiles(), Qt::LeftButton);
    KLFauxModal::setModalWindow(nullptr);
    EXPECT_TRUE(controller->documents().documents().isEmpty());

    QTest::mouseClick(home->buttonRecentFiles(), Qt::LeftButton);
    ASSERT_EQ(controller->documents().documents().size(), 1);
    EXPECT_EQ(QFileInfo(controller->currentDoc()->documentUrl().toLocalFile()).fileName(),
        QStringLiteral("Ancien.kmw"));
    // The selection has moved from index 1 to 0 before the test reloads anything: opening the file
    // has already brought the pop-up up to date.
    EXPECT_EQ(home->popupRecentFiles()->currentIndex(), 0);

    // The opened file is now the newest recent one, first of the list; an
    // open file only comes to the front.
    services.log.clear();
    home->loadRecentFiles();
    ASSERT_EQ(home->strPath(), older);
    QTest::mouseClick(home->buttonRecentFiles(), Qt::LeftButton);
    EXPECT_EQ(controller->documents().documents().size(), 1);
    EXPECT_EQ(services.entries(QStringLiteral("show ")).size(), 1);
}

TEST_F(KLHomePageWindow, OpenActionsRunTheirPanels)
{
    EXPECT_EQ(itemTexts(home->popupOpenTypes()),
        (QStringList { QStringLiteral("Open a family file…"), QStringLiteral("Open a tree-chart file…"),
            QStringLiteral("Import a GEDCOM file…") }));

    const QString folder = path(QStringLiteral("GEDCOM"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The tree-chart panel is expected to start in the folder stored under this key, although the
    // key is named after GEDCOM.
    defaults->setObject(url(folder), QStringLiteral("KLLastGedcomFolder"));
    // The upper-case extension checks that the filter ignores case, since the panel's title speaks
    // of .kax.
    const QString tree = path(QStringLiteral("Arbre.KAX"));
    writeFile(tree, QByteArrayLiteral("tree"));
    const QString gedcom = path(QStringLiteral("Export.ged"));
    writeFile(gedcom, QByteArrayLiteral("0 HEAD\n"));

    // The tree-chart panel: its title, start folder and filter; the chosen
    // file opens as a tree chart.
    chooser.answer(tree);
    // The enumerator serves as an index into the menu's actions, so the items must stay in the
    // order of the enumeration, with no separator between them.
    home->popupOpenTypes()->actions().at(KLHomePageController::openTreeFile)->trigger();
    ASSERT_EQ(chooser.requests.size(), 1);
    const KLFileChooserRequest treePanel = chooser.requests.at(0);
    EXPECT_EQ(treePanel.title, QStringLiteral("Choose a Kinloom tree file (.kax)"));
    EXPECT_EQ(treePanel.directory, folder);
    EXPECT_TRUE(treePanel.packagesAsFiles);
    ASSERT_TRUE(treePanel.acceptsPath);
    EXPECT_TRUE(treePanel.acceptsPath(tree));
    EXPECT_FALSE(treePanel.acceptsPath(gedcom));
    EXPECT_EQ(services.entries(QStringLiteral("tree ")), QStringList { QStringLiteral("tree ") + tree });

    // The GEDCOM panel refuses what its filter does not enable, and hands a
    // GEDCOM file to the import (not built here: its alert).
    chooser.answer(tree);
    home->openFile(KLHomePageController::openGedcomFile);
    ASSERT_EQ(chooser.requests.size(), 2);
    EXPECT_EQ(chooser.requests.at(1).title, QStringLiteral("Choose a GEDCOM file (.ged)"));
    EXPECT_TRUE(alerts.requests.isEmpty());
    chooser.answer(gedcom);
    home->openFile(KLHomePageController::openGedcomFile);
    EXPECT_EQ(alerts.requests.size(), 1);

    // A family file goes through the Open command's panel; a cancel opens nothing.
    home->openFile(KLHomePageController::openFamilyFile);
    ASSERT_EQ(chooser.requests.size(), 4);
    EXPECT_EQ(chooser.requests.at(3).title,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LOCALISATION_MEDIAS_TITLE")));
    EXPECT_TRUE(controller->documents().documents().isEmpty());
    // A value that matches no open type is ignored: the number of requests stays at 4.
    home->openFile(7);
    EXPECT_EQ(chooser.requests.size(), 4);
}

TEST_F(KLHomePageWindow, SamplesOpenTheirAddressOrTellThatNoneIsKnown)
{
    QTest::mouseClick(home->buttonSamples(), Qt::LeftButton);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText, QStringLiteral("This page cannot be reached"));
    EXPECT_TRUE(desktop.openedUrls.isEmpty());

    // Set while the page already exists, so the address has to be looked up at each click and not
    // kept from construction.
    KLWebAddresses::setAddressForKey(
        *defaults, QStringLiteral("FichiersExemples"), QStringLiteral("https://example.org/exemples"));
    QTest::mouseClick(home->buttonSamples(), Qt::LeftButton);
    EXPECT_EQ(desktop.openedUrls, QList<QUrl> { QUrl(QStringLiteral("https://example.org/exemples")) });
    // Still the one alert of the first click: an address that opens raises none.
    EXPECT_EQ(alerts.requests.size(), 1);

    // Nothing could open it: said as plainly.
    desktop.succeeds = false;
    QTest::mouseClick(home->buttonSamples(), Qt::LeftButton);
    EXPECT_EQ(alerts.requests.size(), 2);
}

TEST_F(KLHomePageWindow, TheDebugButtonOpensANewDebugWindowAtTheLeftEdge)
{
    home->show();
    QTest::mouseClick(home->btnTestDebug(), Qt::LeftButton);
    KLDebugWindowController *first = home->debugController();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->window()->isVisible());
    EXPECT_TRUE(first->isRefreshing());
    const QScreen *screen = first->window()->screen();
    ASSERT_NE(screen, nullptr);
    // The frame geometry counts the window's decorations, so it is the outer edge that touches the
    // available screen area.
    EXPECT_EQ(first->window()->frameGeometry().left(), screen->availableGeometry().left());

    // A guarded pointer, because the second click may delete the first window. It becomes null in
    // that case, and the last check accepts either a deleted or a hidden window.
    QPointer<KLWindow> firstWindow = first->window();
    QTest::mouseClick(home->btnTestDebug(), Qt::LeftButton);
    // Only tested for null: a new controller may be allocated at the address of a deleted one, so
    // comparing it with first would prove nothing.
    EXPECT_NE(home->debugController(), nullptr);
    EXPECT_TRUE(home->debugController()->window()->isVisible());
    EXPECT_TRUE(!firstWindow || !firstWindow->isVisible());
}

TEST_F(KLHomePageWindow, FormTextsAreLocalised)
{
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        // Made inside the language scope, so its texts are produced in the language under test.
        // The page of the fixture was built before and is left alone.
        KLHomePageController page(controller.get(), defaults.get());
        QStringList texts;
        for (const QLabel *label : page.findChildren<QLabel *>())
            texts << label->text() << label->toolTip();
        for (const QPushButton *button : page.findChildren<QPushButton *>())
            texts << button->text();
        texts << itemTexts(page.popupOpenTypes()) << page.popupRecentFiles()->placeholderText()
              << page.windowTitle();
        for (const QString &text : texts) {
            // A text that was not localised shows up as its raw key, starting with KL, or as the
            // key marked with xxx. Empty texts, such as a missing tool tip, pass both checks.
            EXPECT_FALSE(text.startsWith(QStringLiteral("KL"))) << text.toStdString();
            EXPECT_FALSE(text.startsWith(QStringLiteral("xxx"))) << text.toStdString();
        }
    }
}

} // namespace
