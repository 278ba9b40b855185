/*
 * Runs the whole program on a saved family file and drives its export and import through the real
 * menus, windows and buttons, with scripted answers for the file choices. The file is built and
 * closed first, then opened by the program, exported to a copy, and the copy is imported into the
 * document still open. The import needs the copy the export left, so both run in one test and in
 * that order. Windows open and close through the event loop, so each step waits for a visible
 * state before the next one begins.
 */
#include "Application/Fenetres/KLMenuFactory.h"
#include "Application/Fenetres/KLProgramServices.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <functional>

namespace
{

// The limit for each single wait, in milliseconds, not for the whole test.
constexpr int kPatienceMs = 60000;

// The program as the executable starts it, on a family file of two
// persons: the File menu's two exchange items, each run once.
class KLFamilyFileExchangeProgramTest : public KLShippedFamilyFileFixture
{
protected:
    void TearDown() override
    {
        // The program has the fixture's family file open, so it must end before the base class
        // tears down.
        program.reset();
        KLShippedFamilyFileFixture::TearDown();
    }

    // The document is saved and closed before its path is returned, so the program reads the
    // persons from disk. Two persons here give the counts checked later.
    QString familyFile()
    {
        EXPECT_TRUE(createFamilyDocument(QStringLiteral("Famille")));
        const qint64 jean = klNewPerson(familyDocument(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        KLIndividu person(jean, &familyDocument());
        EXPECT_TRUE(person.setBNomSave(QStringLiteral("Martin")).ok());
        klNewPerson(familyDocument(), QStringLiteral("Louise"), KLIndividu::kSexeFeminin);
        familyDocument().updateChangeCount(MyDocument::ChangeKind::Done);
        EXPECT_TRUE(familyDocument().saveFiler());
        familyDocument().close();
        return packagePath(QStringLiteral("Famille"));
    }

    // Waits in three stages: launch reported, one document with a visible window, that window
    // active. Returns null as soon as a stage runs out of time.
    MyDocument *startInFront(const QString &package)
    {
        KLProgramServices::Options options;
        options.platformServices = false;
        options.windowsWithoutDelays = true;
        program = std::make_unique<KLProgramServices>(options);
        bool launched = false;
        program->launch({ package }, [&launched] { launched = true; });
        if (!klWaitFor([&] { return launched; }, kPatienceMs))
            return nullptr;
        MyDocument *document = nullptr;
        const bool shown = klWaitFor(
            [&] {
                const QList<MyDocument *> open = program->controller().documents().documents();
                // The order of the tests matters: the window is asked for only once it is built,
                // and its visibility only once it is not null.
                if (open.size() != 1 || !open.first()->mainWindowBuilt() || !mainWindow(open.first())
                    || !mainWindow(open.first())->isVisible())
                    return false;
                document = open.first();
                return true;
            },
            kPatienceMs);
        if (!shown)
            return nullptr;
        QWidget *window = mainWindow(document);
        // activateWindow() is only a request to the window system; the line after it sets the
        // active window within Qt as well.
        window->activateWindow();
        QApplication::setActiveWindow(window);
        // The condition covers both the wait and the menu factory, so the document is returned
        // only when both hold.
        return klWaitFor([&] { return QApplication::activeWindow() == window; }, kPatienceMs)
                && KLMenuFactory::current()
            ? document
            : nullptr;
    }

    // Gives null when the document has no window yet or one of another type, which lets the waits
    // call it early.
    static KLWindow *mainWindow(MyDocument *document)
    {
        auto *window = dynamic_cast<KLWindowController *>(document->documentWindow());
        return window ? window->window() : nullptr;
    }

    // The File menu's item of the command, as the user finds it.
    static QAction *menuItem(QWidget *window, const QString &command)
    {
        // Held in a std::function so that the lambda can call itself for submenus.
        std::function<QAction *(QMenu *)> walk = [&](QMenu *menu) -> QAction * {
            // No menu is really opened, so the signal is sent by hand, before the actions are
            // read: whatever is connected to it can still fill the menu or enable its items.
            emit menu->aboutToShow();
            for (QAction *item : menu->actions()) {
                // An item with a submenu is only searched through; its own name is not compared.
                if (item->menu()) {
                    if (QAction *found = walk(item->menu()))
                        return found;
                } else if (item->objectName() == command) {
                    return item;
                }
            }
            return nullptr;
        };
        for (QAction *top : window->findChild<QMenuBar *>()->actions()) {
            if (top->menu())
                if (QAction *found = walk(top->menu()))
                    return found;
        }
        return nullptr;
    }

    // A visible, enabled button of that name in a window of that layout.
    static QPushButton *button(const QString &layout, const QString &name)
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() != layout || !top->isVisible())
                continue;
            auto *found = top->findChild<QPushButton *>(name);
            // A disabled button counts as not found, so a wait goes on until it can be clicked.
            if (found && found->isEnabled())
                return found;
        }
        return nullptr;
    }

    // False for a hidden window as well as for a destroyed one, so the test can take it as the
    // sign that a window has ended.
    static bool layoutShown(const QString &layout)
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == layout && top->isVisible())
                return true;
        }
        return false;
    }

    // Goes through all the requests held so far, so the second call in the test checks the
    // export's alerts again with the import's.
    void expectNoUnderDevelopment()
    {
        const QString notice = KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_DEV_EN_COURS"));
        for (const KLAlertRequest &request : alerts.requests) {
            EXPECT_NE(request.informativeText, notice) << qPrintable(request.messageText);
            EXPECT_NE(request.messageText, notice);
        }
    }

    KLScriptedFileChooser chooser;
    KLScriptedDesktopServices desktop;
    // Declared after the scripted services, so it is destroyed before them.
    std::unique_ptr<KLProgramServices> program;
};

TEST_F(KLFamilyFileExchangeProgramTest, TheFileMenuExportsTheFileAndImportsTheExportBack)
{
    MyDocument *document = startInFront(familyFile());
    ASSERT_TRUE(document);
    KLUserDefaults::standardUserDefaults().setInteger(0, QStringLiteral("ExpKinToutFichier"));

    // The selection export: the new file, then the alert, the end of the
    // window and the file shown.
    QAction *exportItem = menuItem(mainWindow(document), QStringLiteral("exportKinloom"));
    ASSERT_TRUE(exportItem && exportItem->isEnabled());
    exportItem->trigger();
    QPushButton *exportButton = nullptr;
    // The condition stores the button it finds, so the pointer is ready for the click once the
    // wait succeeds.
    ASSERT_TRUE(klWaitFor(
        [&] { return (exportButton = button(QStringLiteral("ExportKinloom"), QStringLiteral("btnExport"))); },
        kPatienceMs));
    const QString exported = root.filePath(QStringLiteral("Copie.kmw"));
    // The answer is in place before the click that starts the export.
    chooser.answer(exported);
    exportButton->click();
    ASSERT_TRUE(klWaitFor([&] { return !layoutShown(QStringLiteral("ExportKinloom")); }, kPatienceMs));
    EXPECT_EQ(desktop.revealedPaths, QStringList { exported });
    {
        // Counts the persons in the copy itself, read-only, and closes it before the import takes
        // the same file.
        auto db = KLDatabase::databaseWithPath(KLVTL_URL::pathDatabaseFromPathFile(exported));
        ASSERT_TRUE(db->openReadOnly());
        EXPECT_EQ(scalar(db, QStringLiteral("SELECT count(*) FROM Individus")), QStringLiteral("2"));
        db->close();
    }
    expectNoUnderDevelopment();

    // The family-file import of that copy: Start, the end message, one
    // notice of the end, the persons twice.
    int ended = 0;
    // Observes before the import is started, so that no notice is missed, and counts them, so that
    // a second one would fail the test.
    const auto token = KLNotificationCenter::defaultCenter().addObserver(
        KLImportDidEnd, nullptr, [&ended](const KLNotification &) { ++ended; });
    QAction *importItem = menuItem(mainWindow(document), QStringLiteral("importKinloom"));
    ASSERT_TRUE(importItem && importItem->isEnabled());
    // Unlike in the export, the answer is set before the menu item is triggered, not before the
    // button's click.
    chooser.answer(exported);
    importItem->trigger();
    QPushButton *start = nullptr;
    ASSERT_TRUE(klWaitFor(
        [&] { return (start = button(QStringLiteral("ImportKinloom"), QStringLiteral("btnLancerImport"))); },
        kPatienceMs));
    start->click();
    ASSERT_TRUE(klWaitFor([&] { return !layoutShown(QStringLiteral("ImportKinloom")); }, kPatienceMs));
    KLNotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(ended, 1);
    // The import adds persons and does not merge equal ones: 2 in the open file and 2 from the
    // copy make 4.
    EXPECT_EQ(scalar(document->connection(), QStringLiteral("SELECT count(*) FROM Individus")),
        QStringLiteral("4"));
    // The imported persons leave the document with unsaved changes.
    EXPECT_TRUE(document->isDocumentEdited());
    expectNoUnderDevelopment();
}

} // namespace
