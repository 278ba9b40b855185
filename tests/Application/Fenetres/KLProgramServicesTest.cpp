// The program as the executable wires it, driven as a user would: family
// files opened, made and imported end in their main windows, quitting asks
// about unsaved changes, closing the last window brings the home page back
// and the list commands open lists with their rows. Only the file chooser
// and the answers to alerts are scripted.
#include "Application/Fenetres/KLProgramServices.h"

#include "Application/Fenetres/KLAppActions.h"
#include "Application/Fenetres/KLAppCommands.h"
#include "Application/Fenetres/KLAppWindows.h"
#include "Application/Fenetres/KLHomePageController.h"
#include "Application/Fenetres/KLMenuFactory.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "Application/KLFauxModal.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Arbres/Fenetres/KLArbreWindowMenus.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Listes/Fenetres/KLListesController.h"
#include "MainDocument/ArbreDyn/Fenetres/KLViewCaseArbreDyn.h"
#include "MainDocument/Fenetres/MyDocumentToolbarController.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLNavigationItem.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Noyau/Fenetres/KLBoxNoyauCase.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteListeIndisController.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLLoggedWarnings.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"
#include "support/KLXversKLTesselWriter.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

namespace
{

// Waits long enough for a window built under the sanitizers on a busy machine.
constexpr int kPatienceMs = 60000;

// Goes through the same table of texts as the program, so the expectations follow the language in
// force instead of repeating its words.
QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The shown labels and buttons of the window narrower than their texts
// ask; a label laid out to take what room is left is not asked.
QStringList cutTexts(QWidget *window)
{
    // Compares each text's width with the size hint of its widget. A button "Annuler" laid out 60
    // wide with a hint of 72 gives "Annuler (60 < 72)", and an empty list means that nothing is
    // cut.
    QStringList cut;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Asked relative to the window, so widgets hidden inside it, such as rows not in use, are
        // left out whatever the state of the window itself.
        if (!widget->isVisibleTo(window))
            continue;
        QString shown;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // A label that wraps can be narrower than its hint and still show its whole text, so
            // its width proves nothing.
            if (label->wordWrap() || label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
                continue;
            shown = label->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            shown = button->text();
        }
        // Widgets that are neither label nor button have left shown empty and drop out here, as do
        // those without a text.
        if (!shown.isEmpty() && widget->width() < widget->sizeHint().width())
            cut << QStringLiteral("%1 (%2 < %3)")
                       .arg(shown)
                       .arg(widget->width())
                       .arg(widget->sizeHint().width());
    }
    return cut;
}

// The shown window of the object name, if any.
KLWindow *shownWindow(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name && top->isVisible())
            return qobject_cast<KLWindow *>(top);
    }
    return nullptr;
}

// Starts the program in the test's own process and drives it through its windows, menus and
// controller. The usual order is familyFile(), then start(), then shownDocument(). Several tests
// go round more than once, resetting the program between rounds while the family file stays on
// disk.
class KLProgramServicesTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // Cleared before the program starts, so that files opened by an earlier test do not reach
        // this one through the stored list.
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLRecentDocuments"));
    }

    void TearDown() override
    {
        // The program is destroyed before the base fixture is torn down, since its documents are
        // open on files of that fixture. Where a test has already reset it, this does nothing.
        program.reset();
        KLShippedFamilyFileFixture::TearDown();
    }

    // A family file of two persons, saved and closed: its package path.
    QString familyFile(const QString &name = QStringLiteral("Famille"))
    {
        // Failures are noted with EXPECT, as a function that returns a value cannot use ASSERT.
        // The id of Jean is kept for the tests. Louise gets no surname, and her id has to be
        // looked up by whoever needs it.
        EXPECT_TRUE(createFamilyDocument(name));
        jean = klNewPerson(familyDocument(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        KLIndividu person(jean, &familyDocument());
        EXPECT_TRUE(person.setBNomSave(QStringLiteral("Martin")).ok());
        klNewPerson(familyDocument(), QStringLiteral("Louise"), KLIndividu::kSexeFeminin);
        familyDocument().updateChangeCount(MyDocument::ChangeKind::Done);
        EXPECT_TRUE(familyDocument().saveFiler());
        // Closed so that the fixture's own document does not stay open on the package the program
        // is about to open.
        familyDocument().close();
        return packagePath(name);
    }

    // The program started with the files given, as the executable starts.
    void start(const QStringList &files = {})
    {
        // Both options depart from the executable's start: platform services stay out and windows
        // come without their delays, so the tests wait on states and not on timings.
        KLProgramServices::Options options;
        options.platformServices = false;
        options.windowsWithoutDelays = true;
        program = std::make_unique<KLProgramServices>(options);
        bool launched = false;
        program->launch(files, [&launched] { launched = true; });
        // A failed ASSERT leaves this function but not the test that called it. The callers
        // therefore assert again on what they get from shownDocument() or from the home page.
        ASSERT_TRUE(klWaitFor([&] { return launched; }, kPatienceMs));
    }

    // These three read through program, so they hold from start() until the program is reset.
    KLAppController &controller() { return program->controller(); }
    QList<MyDocument *> documents() { return controller().documents().documents(); }
    KLHomePageController *homePage() { return program->windows().homePage(); }

    // The only open document once its main window is built and shown.
    MyDocument *shownDocument()
    {
        // The list of documents is read anew at each round, since the document joins it while the
        // wait is running. The condition asks for exactly one: with two files open the wait runs
        // out and the result is null.
        const bool built = klWaitFor(
            [&] {
                const QList<MyDocument *> open = documents();
                return open.size() == 1 && open.first()->mainWindowBuilt() && mainWindow(open.first())
                    && mainWindow(open.first())->isVisible();
            },
            kPatienceMs);
        return built ? documents().first() : nullptr;
    }

    static KLWindow *mainWindow(MyDocument *document)
    {
        // Null when the document has no window yet or one of another kind. The waits rely on this
        // to ask again later instead of reaching into a window that is not there.
        auto *window = dynamic_cast<KLWindowController *>(document->documentWindow());
        return window ? window->window() : nullptr;
    }

    // The window comes to the front, where the menus' commands go; true once
    // it is the active one and the program's menus exist.
    static bool activate(QWidget *window)
    {
        // The first call asks the window system for the front, the second sets the active window
        // within Qt, so the wait does not depend on the window system alone. Requiring the menu
        // factory as well lets the callers use KLMenuFactory::current() straight after a true
        // result.
        window->activateWindow();
        QApplication::setActiveWindow(window);
        return klWaitFor([&] { return QApplication::activeWindow() == window; }, kPatienceMs)
            && KLMenuFactory::current();
    }

    // The program started on the file, with its main window in front; null
    // when the window did not come.
    MyDocument *startInFront(const QString &package)
    {
        start({ package });
        MyDocument *document = shownDocument();
        // The order of the two conditions matters: without a document there is no main window to
        // activate.
        return document && activate(mainWindow(document)) ? document : nullptr;
    }

    static KLTextField *field(MyDocument *document, const char *name)
    {
        // Looks among all the descendants of the main window, so the field is found whichever tab
        // holds it, in front or not.
        KLWindow *window = mainWindow(document);
        return window ? window->findChild<KLTextField *>(QLatin1String(name)) : nullptr;
    }

    // Jean, made centre person, gets the first names typed in the person
    // entry, its tab brought forward as a user clicks it; false when the
    // window has no such field.
    bool typeFirstNames(MyDocument *document, const QString &typed)
    {
        // The centre person is set before the tab is changed, so that the entry shows Jean when
        // the typing starts.
        document->navigation()->loadPCWithCodeID(jean, false);
        auto *tabs = mainWindow(document)->findChild<QTabWidget *>(QStringLiteral("mainTabView"));
        KLTextField *prenom = field(document, "textFieldSaisiePrenom");
        if (!tabs || !prenom)
            return false;
        // Tab 1 is the person entry. It must be in front before type() runs, because a field on a
        // hidden page cannot take the focus.
        tabs->setCurrentIndex(1);
        klEndTurn();
        // The turns of the loop on either side let the tab change settle before the keys are sent,
        // and let the edit reach the document before the caller looks at it.
        type(prenom, typed);
        klEndTurn();
        return true;
    }

    static void type(KLTextField *field, const QString &typed)
    {
        // Selecting everything first makes the keys replace the text: "Jean" becomes "Pierre" and
        // not "JeanPierre". Return then ends the entry, as a user would.
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
    }

    QString storedFirstNames(const QString &package, qint64 person)
    {
        // Opens a connection of its own on the package, apart from the document's, so the answer
        // is what has been written to the file. The database name is fixed, which ties this helper
        // to packages made under the default name.
        const auto db = KLDatabase::databaseWithPath(package + QStringLiteral("/Famille.kinloom"));
        EXPECT_TRUE(db->open());
        const QString value
            = scalar(db, QStringLiteral("SELECT Prenoms FROM Individus WHERE CodeID = %1").arg(person));
        db->close();
        return value;
    }

    // Answers are given before the command that asks for them, and several can wait in line in the
    // order they will be used. Declared ahead of program, the chooser and the desktop services are
    // also destroyed after it.
    KLScriptedFileChooser chooser;
    KLScriptedDesktopServices desktop;
    std::unique_ptr<KLProgramServices> program;
    qint64 jean = 0;
};

// Follows a file from the start arguments to its window and out again: the window's title, the
// centre person, the hidden home page, the numbering, then the deletion of document and window
// with the program.
TEST_F(KLProgramServicesTest, AFamilyFileGivenAtStartOpensInItsMainWindowOnItsCentrePerson)
{
    const QString package = familyFile();
    start({ package });
    MyDocument *document = shownDocument();
    ASSERT_TRUE(document) << "the main window of the file is shown";
    EXPECT_EQ(mainWindow(document)->windowTitle(), QStringLiteral("Famille"));
    ASSERT_TRUE(document->navigation());
    EXPECT_GT(document->navigation()->indiCentralID(), 0) << "a centre person";
    ASSERT_TRUE(homePage());
    EXPECT_FALSE(homePage()->isVisible()) << "the home page hides once the window is built";
    for (const KLAlertRequest &request : alerts.requests)
        EXPECT_NE(request.informativeText, text("KL_LOC_DEV_EN_COURS")) << qPrintable(request.messageText);
    EXPECT_GT(document->deCujusID(), 0) << "a file without numbers is numbered from its first person";
    // QPointer turns null when its object is deleted. Both are taken while the objects live, so
    // that the reset below can be judged by them.
    QPointer<MyDocument> guard(document);
    QPointer<QWidget> window(mainWindow(document));
    // Reset here rather than left to TearDown, so that the deletions can be checked inside the
    // test.
    program.reset();
    EXPECT_TRUE(guard.isNull()) << "the document goes with the program";
    EXPECT_TRUE(window.isNull()) << "and its window";
}

// The navigation is given an event and not a person. It has to find the event's owner, make him
// the centre person and bring the entry tab forward in the window the user sees.
TEST_F(KLProgramServicesTest, NavigatingToAnEventBringsThePersonEntryTabOfTheWindowForward)
{
    const QString package = familyFile();
    start({ package });
    MyDocument *document = shownDocument();
    ASSERT_TRUE(document);
    // The row is added to the open document, under the id 900 that the navigation item names
    // below, with Jean as its owner.
    ASSERT_TRUE(klInsertEvent(*document, 900, jean, 1, QStringLiteral("12 MAR 1875")));
    auto *tabs = mainWindow(document)->findChild<QTabWidget *>(QStringLiteral("mainTabView"));
    ASSERT_TRUE(tabs);
    // Asserted first: had the window opened on tab 1 already, the check after the navigation would
    // prove nothing.
    ASSERT_EQ(tabs->currentIndex(), 0);
    document->navigation()->navigate(KLNavigationItem(900, KLNavigationItem::kTypeEvenement));
    klEndTurn();
    EXPECT_EQ(document->navigation()->indiCentralID(), jean);
    EXPECT_EQ(tabs->currentIndex(), 1) << "the window's own tab, not one the navigation keeps apart";
    EXPECT_EQ(document->navigation()->selectedMainTab(), 1);
}

// Needs no family file. The two controller calls stand for the program leaving the front and
// coming back, and the window's level must go down and up with them.
TEST_F(KLProgramServicesTest, AFakeModalWindowLeavesTheTopLevelWhileTheProgramIsInTheBackground)
{
    start();
    KLWindow entry;
    entry.setModalPanelLevel(true);
    entry.show();
    // The window has to be registered as the fake-modal one for the controller to find it and
    // change its level.
    KLFauxModal::setModalWindow(&entry);
    program->controller().applicationWillResignActive();
    EXPECT_FALSE(entry.isAtModalPanelLevel()) << "not above other programs";
    program->controller().applicationDidBecomeActive();
    EXPECT_TRUE(entry.isAtModalPanelLevel()) << "above the program's windows again";
    // Taken back before the end of the test, because entry is a local and would be destroyed while
    // still registered.
    KLFauxModal::setModalWindow(nullptr);
}

TEST_F(KLProgramServicesTest, NewMakesAnEmptyFamilyFileInItsMainWindow)
{
    start();
    ASSERT_TRUE(homePage());
    EXPECT_TRUE(homePage()->isVisible());
    // The destination is scripted before the command, since New asks for it while it runs.
    chooser.answer(root.filePath(QStringLiteral("Nouvelle.kmw")));
    controller().newSQLDocument();
    MyDocument *document = shownDocument();
    ASSERT_TRUE(document);
    EXPECT_EQ(mainWindow(document)->windowTitle(), QStringLiteral("Nouvelle"));
    // The package is a folder whose database bears its name: Nouvelle.kmw must hold
    // Nouvelle.kinloom.
    EXPECT_TRUE(QFileInfo::exists(root.filePath(QStringLiteral("Nouvelle.kmw/Nouvelle.kinloom"))));
    EXPECT_FALSE(homePage()->isVisible());
}

// Each round makes the same edit, Jean to Pierre, and answers the save question in another way.
// The memory of the document, the file on disk and the quitting state are compared with the row of
// the table.
TEST_F(KLProgramServicesTest, QuittingAsksAboutAnEditAndSavesOrDropsItAsAnswered)
{
    const QString package = familyFile();
    // One row: the answer given, whether the program then quits, and the first names the file must
    // hold afterwards.
    struct Case {
        KLAlertButton answer;
        bool quits;
        const char *stored;
    };
    // The order matters, as all three rounds use the same package. Cancel and Don't Save leave
    // "Jean" on disk, so the next round starts from the same names; the round that writes "Pierre"
    // comes last.
    for (const Case &c :
        { Case { KLAlertButton::Other, false, "Jean" }, Case { KLAlertButton::Alternate, true, "Jean" },
            Case { KLAlertButton::Default, true, "Pierre" } }) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        start({ package });
        MyDocument *document = shownDocument();
        ASSERT_TRUE(document);
        ASSERT_TRUE(typeFirstNames(document, QStringLiteral("Pierre")));
        ASSERT_EQ(KLIndividu(jean, document).prenoms(), QStringLiteral("Pierre"));
        ASSERT_TRUE(document->isDocumentEdited());

        // Emptied so that the count of one below covers the quit alone, whatever was alerted while
        // the file was being opened and edited.
        alerts.requests.clear();
        alerts.answer(c.answer);
        program->requestQuit();
        klEndTurn();
        EXPECT_EQ(program->windows().isQuitting(), c.quits);
        ASSERT_EQ(alerts.requests.size(), 1) << "the question whether to save";
        EXPECT_EQ(alerts.requests.first().messageText,
            text("KLLOC_KINLOOM_ENREGISTREMENT").arg(QStringLiteral("Famille")));
        // The document is still listed after a quit that was granted: asking to quit settles the
        // edit but does not take the document away at once.
        EXPECT_EQ(controller().documents().documents().size(), 1);
        EXPECT_EQ(storedFirstNames(package, jean), QLatin1String(c.stored));
        if (!c.quits) {
            EXPECT_TRUE(document->isDocumentEdited()) << "a cancelled quit keeps the edit";
            EXPECT_FALSE(controller().isReviewingTermination());
        }
        // Ends the round, and lets the test see that destroying a program whose edit was dropped
        // or kept back does not write it after all.
        program.reset();
        EXPECT_EQ(storedFirstNames(package, jean), QLatin1String(c.stored)) << "nothing written at the end";
    }
}

// Follows the key through the whole chain: the active window, the menu action with its shortcut,
// the document's save and the file. The window must therefore be in front.
TEST_F(KLProgramServicesTest, ControlSSavesTheEditOfTheActiveWindowThroughTheFileMenusSaveItem)
{
    const QString package = familyFile();
    MyDocument *document = startInFront(package);
    ASSERT_TRUE(document);
    KLWindow *window = mainWindow(document);
    QAction *save = KLMenuFactory::current()->actions().action(QStringLiteral("saveDocument"));
    ASSERT_TRUE(save);
    EXPECT_EQ(save->shortcut(), QKeySequence(QKeySequence::Save));

    ASSERT_TRUE(typeFirstNames(document, QStringLiteral("Pierre")));
    ASSERT_TRUE(document->isDocumentEdited());
    // The enabled state is awaited and not read at once, because the action is validated some time
    // after the edit. A disabled action would not answer its shortcut.
    ASSERT_TRUE(klWaitFor([&] { return save->isEnabled(); }, kPatienceMs)) << "validated after the edit";
    // The key goes to the window, where triggering the action directly would leave its shortcut
    // out of the test.
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    klEndTurn();
    EXPECT_FALSE(document->isDocumentEdited());
    EXPECT_EQ(storedFirstNames(package, jean), QStringLiteral("Pierre"));
}

// An edit of the family file is taken back by the Edit menu's Undo, titled
// after it, and by its key once the field has no typing left to take back;
// Redo makes it again.
TEST_F(KLProgramServicesTest, UndoAndRedoTakeBackAndRemakeAnEditFromTheMenuAndTheKey)
{
    const QString package = familyFile();
    MyDocument *document = startInFront(package);
    ASSERT_TRUE(document);
    KLWindow *window = mainWindow(document);
    KLMenuFactory *menus = KLMenuFactory::current();
    QAction *undo = menus->actions().action(QStringLiteral("undo"));
    QAction *redo = menus->actions().action(QStringLiteral("redo"));
    ASSERT_TRUE(undo && redo);
    EXPECT_EQ(undo->shortcut(), QKeySequence(QKeySequence::Undo));
    // Builds a new person object at each call, so that the answer is the record as it stands and
    // not one loaded before an undo.
    const auto firstNames = [&] {
        KLIndividu person(jean, document);
        return person.prenoms();
    };
    // Announces the menu as about to open, which brings the titles and states of Undo and Redo up
    // to date. It is called again after each change for that reason.
    const auto editMenu = [&] {
        QMenu *menu = window->menuBar()->findChild<QMenu *>(QLatin1String(KLMenuFactory::editMenuName));
        emit menu->aboutToShow();
        return menu;
    };

    ASSERT_TRUE(typeFirstNames(document, QStringLiteral("Pierre")));
    ASSERT_EQ(firstNames(), QStringLiteral("Pierre"));
    // The typing was saved: Undo takes back the change, not the typing.
    editMenu();
    // The plain title tells the two kinds of undo apart: with typing under way in the field the
    // same item reads "Undo Typing", as checked further down.
    EXPECT_EQ(undo->text(), QStringLiteral("Undo"));
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    klEndTurn();
    EXPECT_EQ(firstNames(), QStringLiteral("Jean"));
    // The menu is validated again, since it was the undo that gave Redo something to do.
    editMenu();
    ASSERT_TRUE(redo->isEnabled());
    redo->trigger();
    klEndTurn();
    EXPECT_EQ(firstNames(), QStringLiteral("Pierre"));

    // Typing not yet saved is taken back first; then the key takes back the change.
    KLTextField *prenom = field(document, "textFieldSaisiePrenom");
    // No Return follows, so the letter stays in the field and the record still says "Pierre".
    QTest::keyClicks(prenom, QStringLiteral("x"));
    EXPECT_EQ(editMenu()->actions().first()->text(), QStringLiteral("Undo Typing"));
    // The same key does two things in turn. The first press removes the "x" and leaves the field
    // at "Pierre"; the second finds no typing left and brings the record back to "Jean", which the
    // field must then show.
    QTest::keyClick(prenom, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(prenom->text(), QStringLiteral("Pierre"));
    QTest::keyClick(prenom, Qt::Key_Z, Qt::ControlModifier);
    klEndTurn();
    EXPECT_EQ(firstNames(), QStringLiteral("Jean"));
    EXPECT_EQ(prenom->text(), QStringLiteral("Jean"));
}

// Two files are open and one is edited. A single request to quit must pass over the untouched one
// without a question, ask about the other, save it and still end as one quit.
TEST_F(KLProgramServicesTest, OneQuitGoesThroughEveryDocumentAskingOnlyTheEditedOne)
{
    const QString first = familyFile();
    const QString second = root.filePath(QStringLiteral("Cousins.kmw"));
    ASSERT_TRUE(QDir().mkpath(second + QStringLiteral("/Media")));
    // The second family file is a copy of the first one's database under its own name, so the id
    // kept in jean is good in both.
    ASSERT_TRUE(
        QFile::copy(first + QStringLiteral("/Famille.kinloom"), second + QStringLiteral("/Cousins.kinloom")));
    start({ first });
    ASSERT_TRUE(shownDocument());
    controller().applicationOpenFile(second);
    ASSERT_TRUE(klWaitFor(
        [&] {
            // Two documents are expected here, which is why shownDocument() does not serve. The
            // one opened last is looked for at the head of the list, and its package name is
            // checked below before it is edited.
            const QList<MyDocument *> open = documents();
            return open.size() == 2 && open.first()->mainWindowBuilt();
        },
        kPatienceMs));
    MyDocument *cousins = documents().first();
    ASSERT_EQ(QFileInfo(cousins->packagePath()).fileName(), QStringLiteral("Cousins.kmw"));
    ASSERT_TRUE(typeFirstNames(cousins, QStringLiteral("Paul")));
    ASSERT_TRUE(cousins->isDocumentEdited());

    alerts.requests.clear();
    // No answer is scripted for this question. The "Paul" found in the file afterwards shows that
    // it was taken as a yes to saving.
    program->requestQuit();
    klEndTurn();
    ASSERT_EQ(alerts.requests.size(), 1) << "the edited file alone asks";
    EXPECT_TRUE(program->windows().isQuitting()) << "one quit, both files";
    // Read through a separate connection, because storedFirstNames() looks for a database named
    // Famille.
    const auto db = KLDatabase::databaseWithPath(second + QStringLiteral("/Cousins.kinloom"));
    ASSERT_TRUE(db->open());
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Prenoms FROM Individus WHERE CodeID = %1").arg(jean)),
        QStringLiteral("Paul"));
    db->close();
}

TEST_F(KLProgramServicesTest, ClosingTheLastWindowBringsTheHomePageBackAndTheFileOpensAgain)
{
    const QString package = familyFile();
    start({ package });
    MyDocument *document = shownDocument();
    ASSERT_TRUE(document);
    // Taken before the window closes, as the raw pointer must not be used once the document may be
    // gone.
    QPointer<MyDocument> guard(document);
    mainWindow(document)->close();
    ASSERT_TRUE(klWaitFor([&] { return homePage()->isVisible(); }, kPatienceMs));
    // Leaving the list and being deleted are two steps. The first must be done by the time the
    // home page is back; the second is given time to follow.
    EXPECT_TRUE(documents().isEmpty()) << "the closed document has left the application";
    ASSERT_TRUE(klWaitFor([&] { return guard.isNull(); }, kPatienceMs)) << "and is deleted";

    // The same path is opened in the same run, so anything still held for the closed document
    // would show here. A file just opened and not edited must also leave the program free to quit.
    controller().applicationOpenFile(package);
    MyDocument *again = shownDocument();
    ASSERT_TRUE(again) << "the same file opens again";
    EXPECT_TRUE(program->windows().canQuitWithoutQuestion());
}

TEST_F(KLProgramServicesTest, OpeningAndClosingAFamilyFileLeavesNoItemViewWithoutItsModel)
{
    // Every list and table of the window keeps a model under its selection
    // for as long as it lives, the window's teardown included.
    KLLoggedWarnings warnings;
    const QString package = familyFile();
    start({ package });
    MyDocument *document = shownDocument();
    ASSERT_TRUE(document);
    QPointer<MyDocument> guard(document);
    QPointer<QWidget> window(mainWindow(document));
    // Closed through the window and not by resetting the program, so that the teardown happens
    // while the application is still running.
    window->close();
    ASSERT_TRUE(klWaitFor([&] { return guard.isNull() && window.isNull(); }, kPatienceMs))
        << "the document and its window are deleted";
    // The resets a table delays to the next turn of the loop have run.
    QCoreApplication::sendPostedEvents();
    // Both calls are needed before the warnings are read: one delivers what is already posted, the
    // other lets the loop handle the rest. A warning logged later would otherwise be missed.
    QCoreApplication::processEvents();
    // The log is searched for the two Qt class names, so other warnings do not fail this test.
    EXPECT_EQ(warnings.containing(QStringLiteral("QItemSelectionModel")), QStringList());
    EXPECT_EQ(warnings.containing(QStringLiteral("QAbstractItemView")), QStringList());
}

// A family file closed and opened again in the same run of the program
// works as it did at its first opening, and so does another file opened
// after the first one closed: the dynamic tree shows whole names, the
// individuals palette filters as the user types, an event's date is taken,
// and nothing is alerted.
class KLProgramServicesReopenTest : public KLProgramServicesTest
{
protected:
    // The id under which familyFileWithEvent() inserts the event, and by which the checks navigate
    // to it and read its date.
    static constexpr qint64 kEvent = 900;

    // A family file of two persons and a birth of Jean's without a date.
    QString familyFileWithEvent(const QString &name)
    {
        const QString package = familyFile(name);
        // Written straight into the database after the fixture's document has closed and before
        // the program opens the package, so no open document holds older data.
        const auto db
            = KLDatabase::databaseWithPath(package + QLatin1Char('/') + name + QStringLiteral(".kinloom"));
        EXPECT_TRUE(db->open());
        // The date is left out of the row, so that the "1850" read later can come from nowhere but
        // the typing.
        EXPECT_TRUE(db->executeUpdate(
            QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType) VALUES (?, ?, 1)"),
            { QVariant::fromValue(kEvent), QVariant::fromValue(jean) }));
        db->close();
        return package;
    }

    // The document closes as the user closes it, through its window or the
    // File menu's Close, its edit dropped, and leaves the program.
    void closeAsTheUser(MyDocument *document, bool throughMenu)
    {
        QPointer<MyDocument> guard(document);
        KLWindow *window = mainWindow(document);
        // Drops the edit made by the checks. The same file opened again thus starts without the
        // date typed at its first opening, and the second round of checks is a fair one.
        alerts.answer(KLAlertButton::Alternate);
        if (throughMenu) {
            // The menu's Close acts on the window in front, so the document's own must be made
            // active first. Closing the window directly does not need this.
            ASSERT_TRUE(activate(window));
            QAction *close = KLMenuFactory::current()->actions().action(QStringLiteral("customClose"));
            ASSERT_TRUE(close);
            close->trigger();
        } else {
            window->close();
        }
        // Waits for both, the deletion of the document and its leaving the list. With it still
        // listed, the next file would make two and shownDocument() would not find its single one.
        ASSERT_TRUE(klWaitFor([&] { return guard.isNull() && documents().isEmpty(); }, kPatienceMs))
            << "the document has closed";
        // Removes the save question from the record, since the checks that follow the next opening
        // take any alert as a failure.
        alerts.requests.clear();
    }

    static KLViewCaseArbreDyn *centreBox(KLWindow *window)
    {
        // The box of index 0 is the one holding the centre person. Null while the tree has not
        // built its boxes.
        for (KLViewCaseArbreDyn *box : window->findChildren<KLViewCaseArbreDyn *>()) {
            if (box->index() == 0)
                return box;
        }
        return nullptr;
    }

    static KLTextField *shownField(KLWindow *window, const QString &name)
    {
        // The window can hold several fields of the same name on different pages, so the visible
        // one is taken.
        for (KLTextField *field : window->findChildren<KLTextField *>(name)) {
            if (field->isVisible())
                return field;
        }
        return nullptr;
    }

    // Run on the first and on the second opening alike, so that a difference between the two shows
    // as a failure of the second. It ends early at a failed ASSERT, but the test that called it
    // goes on.
    void expectWorksAsAtFirstOpening(MyDocument *document)
    {
        KLWindow *window = mainWindow(document);
        ASSERT_TRUE(activate(window));
        document->navigation()->loadPCWithCodeID(jean, false);
        // The dynamic tree's tab brought forward, as its menu item does.
        document->afficheAscendanceDynamique();
        klEndTurn();

        KLViewCaseArbreDyn *centre = centreBox(window);
        ASSERT_TRUE(centre) << "the dynamic tree";
        // Joins the box's lines with spaces, so the search below does not depend on how the name
        // is split over them.
        const auto shown = [centre] { return centre->lignes().join(QLatin1Char(' ')); };
        EXPECT_TRUE(klWaitFor(
            [&] {
                // The surname was entered as "Martin" and is expected in capitals, the first name
                // as it was typed. Both are asked for, as a box with half of the name would be the
                // failure looked for.
                return shown().contains(QStringLiteral("MARTIN")) && shown().contains(QStringLiteral("Jean"));
            },
            kPatienceMs))
            << "surname and first names in the centre box: " << qPrintable(shown());

        auto *palette = window->findChild<KLPaletteListeIndisController *>();
        ASSERT_TRUE(palette) << "the individuals palette";
        // Both persons must be listed before the filter is typed. The drop from two rows to one
        // then comes from "Lou", which Louise matches and Jean does not.
        ASSERT_TRUE(klWaitFor([&] { return palette->arrayCodesIndi().size() == 2; }, kPatienceMs))
            << "both persons listed";
        palette->widgets().txtFieldPrenoms->setFocus();
        QTest::keyClicks(palette->widgets().txtFieldPrenoms, QStringLiteral("Lou"));
        EXPECT_TRUE(klWaitFor([&] { return palette->arrayCodesIndi().size() == 1; }, kPatienceMs))
            << "Louise alone once her first letters are typed";

        document->navigation()->navigate(KLNavigationItem(kEvent, KLNavigationItem::kTypeEvenement));
        klEndTurn();
        KLTextField *date = shownField(window, QStringLiteral("textFieldDate"));
        ASSERT_TRUE(date) << "the event's date field";
        type(date, QStringLiteral("1850"));
        klEndTurn();
        // Asked of the document's own connection: the date has been entered but not saved, so a
        // look at the file on disk would be too early.
        EXPECT_EQ(scalar(document->connection(),
                      QStringLiteral("SELECT DateGed FROM Evenements WHERE CodeID = %1").arg(kEvent)),
            QStringLiteral("1850"))
            << "the date is taken";

        // Stricter than in the other tests: any alert counts, not just the under-development one,
        // and its words go into the failure message.
        for (const KLAlertRequest &request : alerts.requests)
            ADD_FAILURE() << "an alert: " << qPrintable(request.messageText) << " / "
                          << qPrintable(request.informativeText);
        alerts.requests.clear();
    }
};

// The first opening is always of the same file. What varies is how it is closed and which file
// follows, and the same checks run on both openings.
TEST_F(KLProgramServicesReopenTest, AFileOpenedAfterAClosedOneWorksAsAtTheFirstOpening)
{
    const QString famille = familyFileWithEvent(QStringLiteral("Famille"));
    // jean now holds the id from this second file and is used for both. This works because the two
    // files are built by the same steps.
    const QString cousins = familyFileWithEvent(QStringLiteral("Cousins"));
    struct Case {
        const char *name;
        QString second;
        bool closeThroughMenu;
    };
    for (const Case &c : { Case { "the same file, its window closed", famille, false },
             Case { "the same file, closed from the File menu", famille, true },
             Case { "another file", cousins, false } }) {
        SCOPED_TRACE(c.name);
        start({ famille });
        MyDocument *first = shownDocument();
        ASSERT_TRUE(first);
        {
            SCOPED_TRACE("first opening");
            expectWorksAsAtFirstOpening(first);
        }
        closeAsTheUser(first, c.closeThroughMenu);

        controller().applicationOpenFile(c.second);
        MyDocument *second = shownDocument();
        ASSERT_TRUE(second);
        // The checks could pass on the wrong file, as both hold the same persons, so the path is
        // compared first.
        ASSERT_EQ(second->packagePath(), c.second);
        SCOPED_TRACE("opened after the first one closed");
        expectWorksAsAtFirstOpening(second);
        // A new program for each case, so that the first opening is truly the first of its run.
        program.reset();
    }
}

// Every file of a folder with its bytes, by path within the folder.
QMap<QString, QByteArray> folderBytes(const QString &folder)
{
    // Two of these maps are equal when the folders hold the same files with the same contents. An
    // empty folder adds no entry.
    QMap<QString, QByteArray> bytes;
    // Hidden files are included so that a temporary file left in the folder would show as a
    // difference.
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        bytes.insert(QDir(folder).relativeFilePath(file), KLFamilyFileFixture::readFile(file));
    }
    return bytes;
}

TEST_F(KLProgramServicesTest, SaveAsOntoAnotherFamilyFileAsksAndCancelLeavesItByteForByte)
{
    const QString package = familyFile();
    // Another family file, with a media folder of its own.
    const QString other = root.filePath(QStringLiteral("Autre.kmw"));
    ASSERT_TRUE(QDir().mkpath(other + QStringLiteral("/Media/#99")));
    ASSERT_TRUE(
        QFile::copy(package + QStringLiteral("/Famille.kinloom"), other + QStringLiteral("/Autre.kinloom")));
    // Gives the other family file something besides its database, so that a replacement touching
    // just the media would be noticed too.
    writeFile(other + QStringLiteral("/Media/#99/photo.jpg"), "not really a photograph");
    // Taken before the program starts, as the picture to compare with once the question has been
    // cancelled.
    const QMap<QString, QByteArray> before = folderBytes(other);

    start({ package });
    MyDocument *document = shownDocument();
    ASSERT_TRUE(document);
    alerts.requests.clear();
    // Both answers are ready before the command: the chooser picks the existing package, and
    // Alternate then turns down the offer to replace it.
    chooser.answer(other);
    alerts.answer(KLAlertButton::Alternate);
    document->saveDocumentAs();
    klEndTurn();
    // Its own panel, not New's: titled and saving as Save As does.
    ASSERT_EQ(chooser.requests.size(), 1);
    EXPECT_EQ(chooser.requests.first().mode, KLFileChooserRequest::Mode::SaveFile);
    EXPECT_EQ(chooser.requests.first().title, text("KLLOC_ENREGISTRER_SOUS_TITRE"));
    EXPECT_NE(chooser.requests.first().title, text("KLLOC_NOM_FICHIER_KINLOOM"));
    EXPECT_EQ(chooser.requests.first().acceptLabel, text("KLLOC_ENREGISTRER_SOUS_BOUTON"));
    ASSERT_EQ(alerts.requests.size(), 1) << "the question whether to replace it";
    EXPECT_EQ(alerts.requests.first().defaultButton, text("KLLOC_REMPLACER_FICHIER_KINLOOM_REMPLACER"));
    EXPECT_EQ(folderBytes(other), before) << "cancelled: the other family file is as it was";
    // The document must also still belong to its own package, not to the one that was chosen and
    // refused.
    EXPECT_EQ(document->packagePath(), package);
}

TEST_F(KLProgramServicesTest, AGedcomFileImportsIntoANewFamilyFileShownInItsMainWindow)
{
    start();
    const QString ged = root.filePath(QStringLiteral("Cousins.ged"));
    // Two individuals and no family record: enough to tell from the count of persons that the
    // whole file was read.
    writeFile(ged,
        "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Jeanne /Roux/\n1 SEX F\n0 @I2@ INDI\n1 NAME Paul /Roux/\n"
        "1 SEX M\n0 TRLR\n");
    // The import asks where the new family file goes, so the answer is placed before the file is
    // opened.
    chooser.answer(root.filePath(QStringLiteral("Cousins.kmw")));
    controller().applicationOpenFile(ged);

    // The button is searched through all the top-level windows, as the import window comes some
    // time after the command. It must be visible and enabled before it is clicked, since click()
    // does nothing on a disabled button.
    QPushButton *launch = nullptr;
    ASSERT_TRUE(klWaitFor(
        [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *button = top->findChild<QPushButton *>(QStringLiteral("btnLancerImport"));
                if (button && button->isVisible() && button->isEnabled())
                    launch = button;
            }
            return launch != nullptr;
        },
        kPatienceMs))
        << "the import window";
    launch->click();
    MyDocument *document = shownDocument();
    ASSERT_TRUE(document) << "the imported file in its main window";
    EXPECT_EQ(mainWindow(document)->windowTitle(), QStringLiteral("Cousins"));
    EXPECT_EQ(scalar(document->connection(), QStringLiteral("SELECT count(*) FROM Individus")), "2");
}

// A GEDCOM file imported over a family file the user agreed to replace: a
// cancelled import leaves it byte for byte, with nothing beside it; one
// that ends takes its place, shown in its main window at its path.
TEST_F(KLProgramServicesTest, AGedcomImportReplacesAFamilyFileOnlyOnceItHasEnded)
{
    const QString package = familyFile(QStringLiteral("Cousins"));
    // The state the file must still be in after the cancelled import, and must have left after the
    // one that ends.
    const QMap<QString, QByteArray> before = folderBytes(package);
    // What the import leaves beside the family file: hidden entries of its folder.
    const auto hiddenEntries = [this] {
        // Looks at the folder that holds the package and not inside it, and keeps names that start
        // with a dot. An import that tidies up after itself leaves this list empty.
        QStringList hidden;
        for (const QString &name :
            QDir(root.path()).entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (name.startsWith(QLatin1Char('.')))
                hidden << name;
        }
        return hidden;
    };
    start();
    const QString ged = root.filePath(QStringLiteral("Cousins.ged"));
    writeFile(ged,
        "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Jeanne /Roux/\n1 SEX F\n0 @I2@ INDI\n1 NAME Paul /Roux/\n"
        "1 SEX M\n0 TRLR\n");
    // Waits for a visible, enabled button of that name in any window. Null when it does not come,
    // which the loop asserts on.
    const auto importButton = [](const char *name) {
        QPushButton *found = nullptr;
        klWaitFor(
            [&] {
                for (QWidget *top : QApplication::topLevelWidgets()) {
                    auto *button = top->findChild<QPushButton *>(QLatin1String(name));
                    if (button && button->isVisible() && button->isEnabled())
                        found = button;
                }
                return found != nullptr;
            },
            kPatienceMs);
        return found;
    };
    // Cancel goes first, because the import that runs to its end changes the package and the
    // comparison with before would no longer hold.
    for (const char *button : { "btnAnnuler", "btnLancerImport" }) {
        SCOPED_TRACE(button);
        // The chosen destination is the existing package, so both rounds meet the replace question
        // and agree to it. In the first round nothing may have been replaced all the same.
        chooser.answer(package);
        alerts.answer(KLAlertButton::Default); // replace
        controller().applicationOpenFile(ged);
        QPushButton *clicked = importButton(button);
        ASSERT_TRUE(clicked) << "the import window";
        clicked->click();
        if (QLatin1String(button) == QLatin1String("btnAnnuler")) {
            // The cancelled import's document must have left before the folder is read and before
            // the second import starts, or shownDocument() could later find two.
            ASSERT_TRUE(klWaitFor([&] { return documents().isEmpty(); }, kPatienceMs));
            klEndTurn();
            EXPECT_EQ(folderBytes(package), before);
            EXPECT_EQ(hiddenEntries(), QStringList {});
        }
    }
    MyDocument *document = shownDocument();
    ASSERT_TRUE(document) << "the imported file in its main window";
    EXPECT_EQ(document->packagePath(), package);
    EXPECT_EQ(mainWindow(document)->windowTitle(), QStringLiteral("Cousins"));
    EXPECT_EQ(scalar(document->connection(), QStringLiteral("SELECT count(*) FROM Individus")), "2");
    // Differs from the earlier picture, where the cancelled round had to match it. The database
    // must also carry the package's name after taking its place.
    EXPECT_NE(folderBytes(package), before);
    EXPECT_TRUE(folderBytes(package).contains(QStringLiteral("Cousins.kinloom")));
    EXPECT_EQ(hiddenEntries(), QStringList {});
}

// A file of the older format, given at start or chosen with File > Open,
// asks where its family file goes, converts in the conversion window and
// opens in its main window; the road no longer says it is not available.
TEST_F(KLProgramServicesTest, AnOlderFormatFileConvertsIntoANewFamilyFileShownInItsMainWindow)
{
    const QString older = root.filePath(QStringLiteral("Ancien"));
    KLXversKLTesselWriter writer;
    // The writer makes a small file of two records: a surname with id 1, and an individual with id
    // 2 that points to it through codeNom. The queries below look for the individual under that
    // same id 2.
    writer.highestID = 2;
    writer.add(KLXversKLTesselWriter::nom({ 1, {}, false, QStringLiteral("Martin") }));
    KLXversKLTesselWriter::Individu jeanMartin;
    jeanMartin.codeID = 2;
    jeanMartin.codeNom = 1;
    jeanMartin.prenoms = QStringLiteral("Jean");
    writer.add(KLXversKLTesselWriter::individu(jeanMartin));
    ASSERT_TRUE(writer.write(older));
    // Finds the document by its package name. The second conversion runs while the first file is
    // still open, so shownDocument(), which wants a single document, would not do.
    const auto converted = [this](const QString &name) -> MyDocument * {
        MyDocument *found = nullptr;
        klWaitFor(
            [&] {
                for (MyDocument *document : documents()) {
                    if (document->description() == name + QStringLiteral(".kmw")
                        && document->mainWindowBuilt() && mainWindow(document)
                        && mainWindow(document)->isVisible())
                        found = document;
                }
                return found != nullptr;
            },
            kPatienceMs);
        return found;
    };

    // The older file is named at the start, so a single answer is needed: where its family file
    // goes.
    chooser.answer(root.filePath(QStringLiteral("Converti.kmw")));
    start({ older });
    MyDocument *atStart = converted(QStringLiteral("Converti"));
    ASSERT_TRUE(atStart) << "the converted file in its main window";
    EXPECT_EQ(mainWindow(atStart)->windowTitle(), QStringLiteral("Converti"));
    EXPECT_EQ(scalar(atStart->connection(), QStringLiteral("SELECT Prenoms FROM Individus WHERE CodeID = 2")),
        QStringLiteral("Jean"));

    // Two answers this time, used in order: the file to open, then the destination of its
    // conversion.
    chooser.answer(older);
    chooser.answer(root.filePath(QStringLiteral("Ouvert.kmw")));
    controller().openKinloom();
    // The run holds the program fake-modal until its window has answered.
    EXPECT_TRUE(KLFauxModal::fauxModalEnCours());
    MyDocument *opened = converted(QStringLiteral("Ouvert"));
    ASSERT_TRUE(opened) << "the file chosen with File > Open, converted";
    // The level is checked during and after the run. Left in place, it would keep the program held
    // although the conversion window is gone.
    EXPECT_FALSE(KLFauxModal::fauxModalEnCours());
    // One and not two: the surname record is not a person, though it has an id of its own.
    EXPECT_EQ(
        scalar(opened->connection(), QStringLiteral("SELECT count(*) FROM Individus")), QStringLiteral("1"));

    for (const KLAlertRequest &request : alerts.requests)
        EXPECT_NE(request.informativeText, text("KL_LOC_DEV_EN_COURS")) << "the not-yet-available notice";
}

TEST_F(KLProgramServicesTest, AListCommandOpensItsListWithTheFileRows)
{
    start({ familyFile() });
    MyDocument *document = shownDocument();
    ASSERT_TRUE(document);
    KLWindow *window = mainWindow(document);
    ASSERT_TRUE(activate(window));
    // The individuals list of the Document menu, with its first preset.
    QAction *command = KLMenuFactory::current()->actions().action(QStringLiteral("showListeIndividus"));
    ASSERT_TRUE(command);
    // The command may carry a sub-menu of presets. If so its first item that is not a separator is
    // triggered; if not, or if the sub-menu is empty, the command itself is.
    QAction *preset = command;
    if (QMenu *presets = command->menu()) {
        for (QAction *item : presets->actions()) {
            if (!item->isSeparator()) {
                preset = item;
                break;
            }
        }
    }
    preset->trigger();
    QAbstractItemView *rows = nullptr;
    // Any visible window other than the main one will do, provided it shows a list with at least
    // two rows, one for Jean and one for Louise. The main window is left out because it has lists
    // of its own.
    ASSERT_TRUE(klWaitFor(
        [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top == mainWindow(document) || !top->isVisible())
                    continue;
                for (auto *view : top->findChildren<QAbstractItemView *>()) {
                    if (view->isVisible() && view->model() && view->model()->rowCount() >= 2)
                        rows = view;
                }
            }
            return rows != nullptr;
        },
        kPatienceMs))
        << "a list window with the file's two persons";
}

// Builds a family of three in the open document, then double-clicks the child's row as a pointer
// would and expects that child as the new centre person.
TEST_F(KLProgramServicesTest, ADoubleClickOnAChildOfTheFamilyCoreOpensThatChild)
{
    start({ familyFile() });
    MyDocument *document = shownDocument();
    ASSERT_TRUE(document);
    KLWindow *window = mainWindow(document);
    ASSERT_TRUE(activate(window));
    // Paul, son of Jean and of Louise, his wife.
    const qint64 louise = scalar(
        document->connection(), QStringLiteral("SELECT CodeID FROM Individus WHERE Prenoms = 'Louise'"))
                              .toLongLong();
    const qint64 paul = klNewPerson(*document, QStringLiteral("Paul"), KLIndividu::kSexeMasculin);
    // The parents are written on the child's row and the couple is saved as a union. Both are set
    // up so that Paul appears as a child of this pair.
    ASSERT_TRUE(document->connection()->executeUpdate(
        QStringLiteral("UPDATE Individus SET CodePere = ?, CodeMere = ? WHERE CodeID = ?"),
        { QVariant::fromValue(jean), QVariant::fromValue(louise), QVariant::fromValue(paul) }));
    KLUnion couple(document);
    couple.setEpouxID(jean);
    couple.setEpouseID(louise);
    ASSERT_TRUE(couple.saveUnionWithoutUndo().ok());
    // Loaded after the records are in place, so that the family core is filled with the couple and
    // the child.
    document->navigation()->loadPCWithCodeID(jean, false);
    klEndTurn();

    KLBoxNoyauCase *row = nullptr;
    ASSERT_TRUE(klWaitFor(
        [&] {
            for (KLBoxNoyauCase *box : window->findChildren<KLBoxNoyauCase *>()) {
                // The type and the person are both compared, as the same person could stand in a
                // box of another kind.
                if (box->boxType() == 12 && box->codeID() == paul && box->isVisible())
                    row = box;
            }
            return row != nullptr;
        },
        kPatienceMs));
    // Press, release, press, release through the window, at times well
    // past a double click's interval from the start, as a real pointer's.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, row->mapTo(window, QPoint(20, 12)), 1000);
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("mainTabView"));
    ASSERT_TRUE(tabs);
    // Two results are expected together: the person entry in front and Paul at the centre. The tab
    // is awaited, as it changes after the event has been handled.
    ASSERT_TRUE(klWaitFor([&] { return tabs->currentIndex() == 1; }, kPatienceMs)) << "the person entry";
    EXPECT_EQ(document->navigation()->indiCentralID(), paul);
}

// The quick entry of a person opened from the Document commands, in both
// languages and with every optional row shown: each text is whole at the
// size the window opens with, Cancel is in sight, and Escape cancels as
// Cancel does, ending the entry's fake-modal level.
TEST_F(KLProgramServicesTest, TheQuickEntryShowsItsWholeTextsAndEscapeCancelsIt)
{
    // Six rounds, three commands in each of two languages, on one open document. A round opens the
    // entry, measures it, cancels it with Escape and must leave the document as it found it.
    const QString package = familyFile();
    MyDocument *document = startInFront(package);
    ASSERT_TRUE(document);
    // The complete mode brings in the optional rows, which makes the entry as full as it gets and
    // the measure of its texts as strict.
    controller().saveOptionsModeForOwner(KLAppController::ownerSaisieFlash, KLAppController::modeComplet);
    document->navigation()->loadPCWithCodeID(jean, false);
    klEndTurn();
    // Counted once before the rounds: a cancelled entry that had left a person behind would raise
    // this number.
    const int persons
        = scalar(document->connection(), QStringLiteral("SELECT COUNT(*) FROM Individus")).toInt();
    for (const char *language : { "fr", "en" }) {
        // Holds for one turn of the outer loop, and must be in place before the entry is opened so
        // that its texts are made in that language.
        KLScopedLanguage scoped(QString::fromLatin1(language));
        for (const char *command : { "nouveauPersonnage", "creerPere", "creerUnion" }) {
            SCOPED_TRACE(std::string(language) + " " + command);
            // Needed at each round, since the entry of the round before was the window in front.
            ASSERT_TRUE(activate(mainWindow(document)));
            // The Add pop-up of the toolbar, or the Document command.
            if (qstrcmp(command, "nouveauPersonnage") == 0) {
                document->nouveauPersonnage();
            } else {
                QAction *action = mainWindow(document)->findChild<QAction *>(QLatin1String(command));
                ASSERT_TRUE(action);
                action->trigger();
            }
            KLWindow *entry = nullptr;
            ASSERT_TRUE(klWaitFor(
                [&] {
                    // Being visible is not enough here: the entry must also be exposed, so that
                    // its layout has its real size before the widths are read. The short inner
                    // wait is repeated by the outer one.
                    entry = shownWindow(QStringLiteral("SaisieFlashWindow"));
                    return entry && QTest::qWaitForWindowExposed(entry, 10);
                },
                kPatienceMs));
            EXPECT_TRUE(KLFauxModal::fauxModalEnCours());
            EXPECT_EQ(cutTexts(entry), QStringList());
            auto *cancel = entry->findChild<QPushButton *>(QStringLiteral("btnAnnuler"));
            ASSERT_TRUE(cancel);
            EXPECT_TRUE(cancel->isVisible());
            // The whole rectangle of the button must lie inside the entry. In one 300 high, a
            // button 30 high placed at 280 would reach 310 and fail, although isVisible() is true
            // for it.
            EXPECT_TRUE(entry->rect().contains(QRect(cancel->mapTo(entry, QPoint(0, 0)), cancel->size())));

            // The key goes to the widget that has the focus, as a real one would, so that a field
            // which kept Escape to itself would be found out. Without a focus widget the window
            // gets it.
            QWidget *focus = entry->focusWidget() ? entry->focusWidget() : entry;
            QTest::keyClick(focus, Qt::Key_Escape);
            EXPECT_TRUE(
                klWaitFor([&] { return !shownWindow(QStringLiteral("SaisieFlashWindow")); }, kPatienceMs));
            // An ASSERT, because an entry still holding the fake-modal level would spoil the
            // rounds after it.
            ASSERT_FALSE(KLFauxModal::fauxModalEnCours());
            EXPECT_EQ(
                scalar(document->connection(), QStringLiteral("SELECT COUNT(*) FROM Individus")).toInt(),
                persons);
        }
    }
}

// The items of a menu bar that run a command, in the sub-menus too (a
// list command's presets), each with its menu validated as it opens.
QList<QAction *> commandItems(QWidget *window)
{
    // Gathers the items at the ends of the menus. An item that opens a sub-menu is walked into and
    // not listed itself. The window must have a menu bar.
    QList<QAction *> items;
    // A std::function held by reference, so that the lambda can call itself for the sub-menus.
    std::function<void(QMenu *)> walk = [&](QMenu *menu) {
        // Comes before the items are read, because a menu may fill or validate itself when it is
        // about to open.
        emit menu->aboutToShow();
        for (QAction *item : menu->actions()) {
            if (item->isSeparator() || item->objectName().isEmpty())
                continue;
            if (item->menu())
                walk(item->menu());
            else
                items << item;
        }
    };
    for (QAction *top : window->findChild<QMenuBar *>()->actions()) {
        if (top->menu())
            walk(top->menu());
    }
    return items;
}

// Tree windows outlive their family file: a test closes those it opened.
void closeTreeWindows()
{
    // The qualified name calls the close of KLWindowController itself, whatever the tree's own
    // class makes of closing.
    for (KLArbreWindowController *tree : KLArbreWindowController::openTreeWindows())
        tree->KLWindowController::close();
    // Delivers the pending deferred deletions at once, so that trees released with deleteLater are
    // gone on return and not at some later turn of the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A menu command does the same whatever window of the family file is in
// front: from a list window and from a tree window, every command of the
// menu bar that the document carries out is enabled as the document says
// and reaches the document, never the under-development alert; once the
// list window has closed, the menus reach the document at once.
TEST_F(KLProgramServicesTest, TheDocumentsCommandsReachItFromItsListAndTreeWindows)
{
    // Works in stages: open a list and a tree, replace the document's handlers with recorders,
    // then trigger the menu items from each window in turn, after the list has closed, and from
    // the home page.
    MyDocument *document = startInFront(familyFile());
    ASSERT_TRUE(document);
    KLWindow *main = mainWindow(document);
    document->navigation()->loadPCWithCodeID(jean, false);
    klEndTurn();
    const QString underDevelopment = text("KL_LOC_DEV_EN_COURS");
    // Also empties the record, so each call covers the alerts since the one before.
    const auto expectNoUnderDevelopment = [&] {
        for (const KLAlertRequest &request : alerts.requests)
            EXPECT_NE(request.informativeText, underDevelopment) << qPrintable(request.messageText);
        alerts.requests.clear();
    };

    // A list window, from its command, and a tree window of the file.
    QAction *individus = nullptr;
    for (QAction *item : commandItems(main)) {
        // Several items can bear this name, the presets of the command among them. The first is
        // kept.
        if (item->objectName() == QLatin1String("showListeIndividus") && !individus)
            individus = item;
    }
    ASSERT_TRUE(individus && individus->isEnabled());
    individus->trigger();
    KLListesController *liste = nullptr;
    ASSERT_TRUE(klWaitFor(
        [&] {
            // Searched among the open controllers by type, since the list's controller, and not
            // just its window, is needed later on.
            for (KLWindowController *controller : KLWindowController::openControllers()) {
                if (auto *found = qobject_cast<KLListesController *>(controller);
                    found && found->window() && found->window()->isVisible())
                    liste = found;
            }
            return liste != nullptr;
        },
        kPatienceMs))
        << "the list window";
    KLArbreInfo options;
    options.setTypeArbre(0);
    options.setEtendue({ 2, 0 });
    // A QPointer because the tree can be deleted while the test is still running; the wait below
    // tests it before use for the same reason.
    QPointer<KLArbreWindowController> tree = KLArbreWindowController::openForDocument(*document, options);
    ASSERT_TRUE(tree);
    ASSERT_TRUE(klWaitFor([&] { return tree && tree->arbre() && tree->arbre()->isLoaded(); }, kPatienceMs));
    expectNoUnderDevelopment();

    // What the document carries out, told by its handlers from now on.
    auto *toolbar = main->findChild<MyDocumentToolbarController *>();
    ASSERT_TRUE(toolbar);
    MyDocumentCommands &commands = toolbar->commands();
    QStringList reached;
    QSet<QString> documentCommands;
    for (QAction *item : commandItems(main)) {
        const QString command = item->objectName();
        // Commands that the document's toolbar does not handle are left alone, so documentCommands
        // holds just those whose handler has been replaced.
        if (!commands.handlesCommand(command))
            continue;
        documentCommands << command;
        // From here on these commands write down their name and do nothing else. This lets the
        // test trigger all of them without opening choosers or changing the file.
        commands.setHandler(command, [&reached, command](const QVariant &) { reached << command; });
    }

    struct Case {
        const char *name;
        QWidget *window;
        // Commands that the window carries out by itself are not expected to reach the document.
        // Null for the list window, where none are set aside.
        KLCommandTarget *own;
        QStringList mustRun;
    };
    // The commands that must have run from both windows. Without such a list, the loop would pass
    // even if it had found each command disabled and skipped it.
    const QStringList lists { QStringLiteral("showListeIndividus"), QStringLiteral("showListeAscendance"),
        QStringLiteral("showListeEvenements"), QStringLiteral("creerArbre"), QStringLiteral("editAdresse") };
    for (const Case &c : { Case { "a list window", liste->window(), nullptr,
                               lists
                                   + QStringList { QStringLiteral("importGedcom"),
                                       QStringLiteral("exportGedcom"), QStringLiteral("saveDocumentAs") } },
             Case { "a tree window", tree->window(), tree->menus(), lists } }) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(activate(c.window));
        QStringList ran;
        for (QAction *item : commandItems(c.window)) {
            const QString command = item->objectName();
            if (!documentCommands.contains(command) || (c.own && c.own->handlesCommand(command)))
                continue;
            SCOPED_TRACE(command.toStdString());
            // The document is asked directly, with the item's own tag, so presets that share a
            // command are judged one by one. The menu must agree with that answer in both
            // directions.
            const bool enabled
                = document->validateUserInterfaceItem(command, true, KLAppActions::tagOf(item));
            EXPECT_EQ(item->isEnabled(), enabled);
            if (!enabled)
                continue;
            reached.clear();
            item->trigger();
            klEndTurn();
            // The whole list is compared: the command must arrive once, and no other with it.
            EXPECT_EQ(reached, QStringList { command }) << "the document's own handler";
            ran << command;
            expectNoUnderDevelopment();
        }
        for (const QString &command : c.mustRun)
            EXPECT_TRUE(ran.contains(command)) << qPrintable(command) << " runs";
    }

    // The list window closed, its menus' commands go on to the document.
    ASSERT_TRUE(activate(liste->window()));
    liste->window()->close();
    // Two ways to be closed are accepted, the window deleted or just hidden.
    ASSERT_TRUE(klWaitFor([&] { return !liste->window() || !liste->window()->isVisible(); }, kPatienceMs));
    // The main window is not activated by the test at this point. The menus must find the document
    // by themselves, now that the window in front has gone.
    for (QAction *item : commandItems(main)) {
        if (item->objectName() != QLatin1String("creerArbre"))
            continue;
        EXPECT_TRUE(item->isEnabled());
        reached.clear();
        item->trigger();
        klEndTurn();
        EXPECT_EQ(reached, QStringList { QStringLiteral("creerArbre") });
    }
    expectNoUnderDevelopment();

    // With the home page in front, the list commands go to the open file.
    ASSERT_TRUE(homePage());
    homePage()->show();
    ASSERT_TRUE(activate(homePage()->window()));
    for (QAction *item : commandItems(main)) {
        const QString command = item->objectName();
        // With the home page in front a narrower set applies: commands that KLAppCommands counts
        // as the document's and whose handler was replaced above.
        if (!KLAppCommands::isDocumentCommand(command) || !documentCommands.contains(command))
            continue;
        SCOPED_TRACE(command.toStdString());
        EXPECT_EQ(
            item->isEnabled(), document->validateUserInterfaceItem(command, true, KLAppActions::tagOf(item)));
        if (!item->isEnabled())
            continue;
        reached.clear();
        item->trigger();
        klEndTurn();
        EXPECT_EQ(reached, QStringList { command });
    }
    expectNoUnderDevelopment();
    homePage()->hide();
    closeTreeWindows();
}

// A quit cancelled at the question whether to save leaves every window as
// it was: the tree window of the file is still open; one answered Don't
// Save closes it with the rest.
TEST_F(KLProgramServicesTest, AQuitCancelledAtTheSaveQuestionKeepsTheTreeWindows)
{
    const QString package = familyFile();
    // Cancel comes before Don't Save. Neither writes the edit, so the second round starts from the
    // same file as the first.
    for (const KLAlertButton answer : { KLAlertButton::Other, KLAlertButton::Alternate }) {
        const bool quits = answer == KLAlertButton::Alternate;
        SCOPED_TRACE(quits ? "Don't Save" : "Cancel");
        start({ package });
        MyDocument *document = shownDocument();
        ASSERT_TRUE(document);
        KLArbreInfo options;
        options.setTypeArbre(0);
        options.setEtendue({ 2, 0 });
        // Opened before the edit, so that a tree is there to be lost when the quit reaches the
        // save question.
        QPointer<KLArbreWindowController> tree = KLArbreWindowController::openForDocument(*document, options);
        ASSERT_TRUE(tree);
        ASSERT_TRUE(
            klWaitFor([&] { return tree && tree->arbre() && tree->arbre()->isLoaded(); }, kPatienceMs));
        ASSERT_TRUE(typeFirstNames(document, QStringLiteral("Pierre")));
        ASSERT_TRUE(document->isDocumentEdited());

        alerts.requests.clear();
        alerts.answer(answer);
        program->requestQuit();
        klEndTurn();
        ASSERT_GE(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests.first().messageText,
            text("KLLOC_KINLOOM_ENREGISTREMENT").arg(QStringLiteral("Famille")))
            << "the question whether to save, first";
        // Exactly one: the tree window must not bring a question of its own.
        EXPECT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(program->windows().isQuitting(), quits);
        // The null test comes first, because the tree may already be deleted after a quit that was
        // granted. The whole must be true after Cancel and false after Don't Save.
        EXPECT_EQ(
            !tree.isNull() && !tree->isClosed() && tree->window() && tree->window()->isVisible(), !quits)
            << "the tree window";
        if (!quits) {
            EXPECT_TRUE(document->isDocumentEdited());
            EXPECT_EQ(KLArbreWindowController::openTreeWindows().size(), 1);
        }
        // Closed while the program is still there, since tree windows can outlive their file and
        // would otherwise be met by the next round.
        closeTreeWindows();
        program.reset();
    }
}

// The French preferences window opened by the application's command stays
// in front of the window it was opened from; Escape closes it as its close
// button does, and the main window's menus take commands again.
TEST_F(KLProgramServicesTest, EscapeClosesThePreferencesAndTheMenusTakeCommandsAgain)
{
    // Set before the program starts and kept to the end of the test, so that the menus and the
    // preferences are both made in French.
    KLScopedLanguage french(QStringLiteral("fr"));
    MyDocument *document = startInFront(familyFile());
    ASSERT_TRUE(document);
    KLWindow *main = mainWindow(document);
    QAction *preferences = KLMenuFactory::current()->actions().action(QStringLiteral("preferences"));
    QAction *list = KLMenuFactory::current()->actions().action(QStringLiteral("showListeIndividus"));
    ASSERT_TRUE(preferences && list);
    // The list command serves as a witness: enabled here, it must be enabled again once the
    // preferences have gone.
    ASSERT_TRUE(klWaitFor([&] { return list->isEnabled(); }, kPatienceMs));

    preferences->trigger();
    KLWindow *prefs = nullptr;
    ASSERT_TRUE(klWaitFor(
        [&] {
            prefs = shownWindow(QStringLiteral("Preferences"));
            return prefs && QTest::qWaitForWindowExposed(prefs, 10);
        },
        kPatienceMs));
    ASSERT_TRUE(prefs->windowHandle());
    // The transient parent is what makes the window system keep one window above another, so it is
    // compared instead of the order on screen.
    EXPECT_EQ(prefs->windowHandle()->transientParent(), main->windowHandle()) << "in front of its owner";

    ASSERT_TRUE(activate(prefs));
    QTest::keyClick(prefs->focusWidget() ? prefs->focusWidget() : prefs, Qt::Key_Escape);
    ASSERT_TRUE(klWaitFor([&] { return !prefs->isVisible(); }, kPatienceMs)) << "Escape closes it";
    // Closing has to release the fake-modal level as well as hide the window, or the main window's
    // menus would stay shut to commands.
    EXPECT_FALSE(KLFauxModal::fauxModalEnCours());
    ASSERT_TRUE(activate(main));
    EXPECT_TRUE(klWaitFor([&] { return list->isEnabled(); }, kPatienceMs)) << "the menus take commands";

    // Open again, it closes the same way with its close button.
    preferences->trigger();
    // The pointer from the first opening is used again: the same window is shown a second time, so
    // Escape must have hidden it and not deleted it.
    ASSERT_TRUE(klWaitFor([&] { return prefs->isVisible(); }, kPatienceMs));
    prefs->close();
    // Checked without a wait, unlike after Escape: close() must have hidden the window and
    // released the level by the time it returns.
    EXPECT_FALSE(prefs->isVisible());
    EXPECT_FALSE(KLFauxModal::fauxModalEnCours());
}

} // namespace
