/*
 * Puts real windows through the dialog levels of KLWindowController and checks what is disabled
 * behind a dialog and what comes back. A sample controller builds one window with controls that
 * start on, off or read-only, and its asBuilt() and disabled() answers are compared before, during
 * and after a level. The levels are held in static state of KLFauxModal, so a level or pointer
 * left by one test would reach the next, which the fixture checks and clears. The later tests use
 * the same sample window for undo and redo, for the keys a completion list takes before a field,
 * and for shrinking a window into the screen.
 */
#include "Application/Fenetres/KLWindowController.h"
#include "Application/Fenetres/KLCompletionList.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLFauxModal.h"
#include "Application/KLUndoManager.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace
{

// A window with a toolbar and controls in every state that matters.
class SampleController : public KLWindowController
{
public:
    // A window built with marked true is one that a first-level dialog disables; the default
    // leaves it alone.
    explicit SampleController(const QString &title, bool marked = false)
    {
        auto *window = new KLWindow;
        window->setWindowTitle(title);
        window->setNeedsDisablingWhenModal(marked);
        toolBar = window->addToolBar(QStringLiteral("Outils"));
        action = toolBar->addAction(QStringLiteral("Ajouter"));
        actionOff = toolBar->addAction(QStringLiteral("Supprimer"));
        // Off before any dialog opens, like buttonOff and the read-only text below: a restore that
        // simply turned everything on would make asBuilt() false.
        actionOff->setEnabled(false);
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        button = new QPushButton(QStringLiteral("OK"));
        buttonOff = new QPushButton(QStringLiteral("Off"));
        buttonOff->setEnabled(false);
        field = new QLineEdit;
        editable = new QTextEdit;
        readOnly = new QTextEdit;
        readOnly->setReadOnly(true);
        // The casts give the braced list one element type; the loop could not deduce it from mixed
        // pointer types.
        for (QWidget *w : { static_cast<QWidget *>(button), static_cast<QWidget *>(buttonOff),
                 static_cast<QWidget *>(field), static_cast<QWidget *>(editable),
                 static_cast<QWidget *>(readOnly) })
            layout->addWidget(w);
        window->setCentralWidget(content);
        window->resize(320, 240);
        // The controller gets the window once its controls exist, and the window is shown last, so
        // it is already visible when a test opens a level over it.
        setWindow(window);
        awakeFromNib();
        window->show();
    }

    // True when every control is as it was built.
    bool asBuilt() const
    {
        // Checks both halves: what was on is on again, and what was off or read-only has stayed
        // so.
        return action->isEnabled() && !actionOff->isEnabled() && button->isEnabled()
            && !buttonOff->isEnabled() && field->isEnabled() && !editable->isReadOnly()
            && readOnly->isReadOnly();
    }
    // True when the controls that were on are off, text views read-only.
    bool disabled() const
    {
        // The window itself must stay enabled, because the controls are turned off one by one. The
        // text views are judged by their read-only flag, not by isEnabled().
        return !action->isEnabled() && !actionOff->isEnabled() && !button->isEnabled()
            && !buttonOff->isEnabled() && !field->isEnabled() && editable->isReadOnly()
            && readOnly->isReadOnly() && window()->isEnabled();
    }

    // Controls reported by the undo hooks, in order, so a test can tell which control was reported
    // and how many times.
    QList<QWidget *> undone, redone;
    int invalidated = 0;
    // Raw pointers set in the constructor; the objects belong to the window through their Qt
    // parents and must not be used once it is gone.
    QToolBar *toolBar;
    QAction *action;
    QAction *actionOff;
    QPushButton *button;
    QPushButton *buttonOff;
    QLineEdit *field;
    QTextEdit *editable;
    QTextEdit *readOnly;

protected:
    void invalidate() override { ++invalidated; }
    void undoerDidUndo(QWidget *control) override { undone.append(control); }
    void undoerDidRedo(QWidget *control) override { redone.append(control); }
};

class KLWindowControllerTest : public testing::Test
{
protected:
    // Runs after the test body's local controllers are destroyed, so a level ended by a destructor
    // counts as closed here.
    void TearDown() override
    {
        // No level may outlive a test.
        EXPECT_FALSE(KLFauxModal::fauxModalEnCours());
        // These pointers are static and the windows they may name are gone by now; left set, they
        // would dangle into the next test.
        KLFauxModal::setTopWindow(nullptr);
        KLFauxModal::setModalWindow(nullptr);
        KLFauxModal::setPreviousMainWindow(nullptr);
    }
    // Built before the test body and destroyed after TearDown, so it records the alerts requested
    // throughout the test.
    KLScriptedAlertService alerts;
};

TEST_F(KLWindowControllerTest, FirstLevelDisablesOnlyMarkedWindowsAndBringsBackExactlyWhatItDisabled)
{
    SampleController main(QStringLiteral("Famille"), true);
    SampleController dictionary(QStringLiteral("Dictionnaire"), true);
    SampleController list(QStringLiteral("Liste"));
    SampleController dialog(QStringLiteral("Saisie"));

    // The dictionary window is marked but is not the owner, which shows that the mark decides what
    // is disabled, not ownership.
    dialog.openModalFirstLevelWithOwner(main.window());
    EXPECT_TRUE(KLWindowController::fauxModalEnCours());
    EXPECT_TRUE(dialog.window()->isModalWindow());
    EXPECT_FALSE(main.window()->isModalWindow());
    EXPECT_TRUE(main.disabled());
    EXPECT_TRUE(dictionary.disabled());
    EXPECT_TRUE(list.asBuilt()) << "a window not marked stays as it was";
    EXPECT_TRUE(dialog.asBuilt());
    // The dialog: a dialog window above the others, owned by the main window.
    QWindow *handle = dialog.window()->windowHandle();
    // The handle is dereferenced below, so the test has to stop here if it is null.
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(dialog.window()->windowFlags().testFlag(Qt::Dialog));
    EXPECT_TRUE(dialog.window()->isAtModalPanelLevel());
    EXPECT_EQ(handle->transientParent(), main.window()->windowHandle());
    // Index 0 is the front window; value(0) gives null on an empty list instead of asserting.
    EXPECT_EQ(KLWindow::orderedWindows().value(0), dialog.window());
    EXPECT_TRUE(dialog.window()->isVisible());

    // A control the user turns off behind the dialog (by code) is not the dialog's to restore.
    QSignalSpy closed(&dialog, &KLWindowController::closed);
    // The spy has to exist before this call, since the signal is emitted in the course of closing.
    dialog.closeModalFirstLevel();
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
    EXPECT_TRUE(main.asBuilt()) << "the toolbar item and button off before stay off, read-only text stays so";
    EXPECT_TRUE(dictionary.asBuilt());
    EXPECT_EQ(KLWindow::orderedWindows().value(0), main.window())
        << "the main window comes back to the front";
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(dialog.invalidated, 1);
    EXPECT_FALSE(dialog.window()->isVisible());
    // The controller leaves the open list on closing, although the object itself lives until the
    // end of the test.
    EXPECT_FALSE(KLWindowController::openControllers().contains(&dialog));
    EXPECT_TRUE(KLWindowController::openControllers().contains(&main));
}

TEST_F(KLWindowControllerTest, SecondLevelTakesActivationFromTheFirstAndGivesItBack)
{
    SampleController main(QStringLiteral("Famille"), true);
    SampleController first(QStringLiteral("Saisie"));
    SampleController second(QStringLiteral("Lieu"));
    first.openModalFirstLevelWithOwner(main.window());
    ASSERT_TRUE(first.window()->isModalWindow());
    second.openModalSecondLevelWithOwner(first.window());

    EXPECT_EQ(KLFauxModal::topWindow(), second.window());
    EXPECT_TRUE(second.window()->isModalWindow());
    // The first dialog was built unmarked, so its disabling comes from the level opened over it.
    // Once that level closes, the window must be unmarked again, as checked below.
    EXPECT_TRUE(first.disabled()) << "the first level is disabled under the second";
    EXPECT_TRUE(second.asBuilt());
    EXPECT_EQ(second.window()->windowHandle()->transientParent(), first.window()->windowHandle());
    EXPECT_TRUE(second.window()->isAtModalPanelLevel());

    // Activating the first level brings the second forward instead.
    first.window()->orderFront();
    // Sent directly, the event is handled before sendEvent returns, so the window order can be
    // checked at once.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(first.window(), &activate);
    EXPECT_EQ(KLWindow::orderedWindows().value(0), second.window());

    second.closeModalSecondLevel();
    // Null although the first level is still up: the top window is set for the second level and
    // cleared with it.
    EXPECT_EQ(KLFauxModal::topWindow(), nullptr);
    EXPECT_TRUE(first.asBuilt());
    EXPECT_FALSE(first.window()->needsDisablingWhenModal());
    EXPECT_EQ(KLWindow::orderedWindows().value(0), first.window());
    EXPECT_TRUE(main.disabled()) << "the first level is still up";
    // The same event as before now has no second level to bring forward, so the first dialog stays
    // in front.
    QApplication::sendEvent(first.window(), &activate);
    EXPECT_EQ(KLWindow::orderedWindows().value(0), first.window());

    first.closeModalFirstLevel();
    EXPECT_TRUE(main.asBuilt());
}

TEST_F(KLWindowControllerTest, UnderADialogOnlyTheFrontWindowClosesAndNoWindowMinimises)
{
    SampleController main(QStringLiteral("Famille"), true);
    SampleController list(QStringLiteral("Liste"));
    SampleController dialog(QStringLiteral("Saisie"));
    dialog.openModalFirstLevelWithOwner(main.window());

    EXPECT_FALSE(list.window()->close()) << "the close button of a window behind the dialog does nothing";
    EXPECT_TRUE(list.window()->isVisible());
    EXPECT_FALSE(list.isClosed());
    EXPECT_TRUE(alerts.requests.isEmpty()) << "refused without an alert";

    main.window()->miniaturize();
    EXPECT_FALSE(main.window()->isMinimized());
    // This path does not go through miniaturize(), so the window has to undo the minimising
    // itself.
    list.window()->showMinimized(); // from the title bar
    EXPECT_FALSE(list.window()->isMinimized());
    // One request from miniaturize() and one from showMinimized(); the refused close added none.
    ASSERT_EQ(alerts.requests.size(), 2);
    for (const KLAlertRequest &request : alerts.requests)
        EXPECT_EQ(request.messageText,
            QStringLiteral("An entry is in progress. Finish it with OK or Cancel first."));

    // The dialog closed from its title bar ends its level.
    EXPECT_TRUE(dialog.window()->close());
    EXPECT_TRUE(dialog.isClosed());
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
    EXPECT_TRUE(main.asBuilt());

    // Without a dialog, windows close and minimise.
    main.window()->miniaturize();
    EXPECT_TRUE(main.window()->isMinimized());
    EXPECT_TRUE(list.window()->close());
    EXPECT_TRUE(list.isClosed());
    EXPECT_EQ(alerts.requests.size(), 2);
}

TEST_F(KLWindowControllerTest, ADialogDestroyedWithoutClosingGivesTheWindowsBack)
{
    SampleController main(QStringLiteral("Famille"), true);
    {
        // The inner scope destroys the dialog with its level still open, so the destructor alone
        // has to end the level and restore the main window.
        SampleController dialog(QStringLiteral("Saisie"));
        dialog.openModalFirstLevelWithOwner(main.window());
        ASSERT_TRUE(main.disabled());
    }
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
    EXPECT_TRUE(main.asBuilt());
}

TEST_F(KLWindowControllerTest, ControlChangesAreUndoneAndRedone)
{
    SampleController controller(QStringLiteral("Saisie"));
    auto *content = controller.window()->centralWidget();
    auto *check = new QCheckBox(QStringLiteral("Confidentiel"), content);
    auto *popUp = new QComboBox(content);
    // Adding items to an empty combo box selects the first one, hence the starting index 0 in the
    // pop-up case.
    popUp->addItems({ QStringLiteral("Naissance"), QStringLiteral("Baptême"), QStringLiteral("Décès") });
    auto *slider = new QSlider(content);
    slider->setRange(0, 10);
    slider->setValue(7);
    controller.field->setText(QStringLiteral("Dupont"));
    KLUndoManager *undo = controller.undoManager();
    ASSERT_EQ(undo, controller.undoer());

    struct Case {
        const char *what;
        KLSaisie saisie;
        QWidget *control;
        std::function<QVariant()> shown;
        QVariant before, after;
    };
    // Each entry fills one of the four control places and the new value. The control must still
    // show its old value when the entry is registered, since undo returns to it: the slider goes
    // 7, 3, 7, 3, 7.
    Case cases[] = {
        { "text field", { controller.field, {}, {}, {}, QStringLiteral("Durand") }, controller.field,
            [&] { return QVariant(controller.field->text()); }, QStringLiteral("Dupont"),
            QStringLiteral("Durand") },
        { "button", { {}, check, {}, {}, int(Qt::Checked) }, check,
            [&] { return QVariant(int(check->checkState())); }, int(Qt::Unchecked), int(Qt::Checked) },
        { "pop-up", { {}, {}, popUp, {}, 2 }, popUp, [&] { return QVariant(popUp->currentIndex()); }, 0, 2 },
        { "slider", { {}, {}, {}, slider, 3.0 }, slider, [&] { return QVariant(slider->value()); }, 7, 3 },
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so comparing with a one-element list proves that the control was
        // reported exactly once.
        controller.undone.clear();
        controller.redone.clear();
        controller.registerSaisie(c.saisie);
        EXPECT_EQ(c.shown(), c.after);
        undo->undo();
        EXPECT_EQ(c.shown(), c.before);
        EXPECT_EQ(controller.undone, QList<QWidget *> { c.control });
        undo->redo();
        EXPECT_EQ(c.shown(), c.after);
        EXPECT_EQ(controller.redone, QList<QWidget *> { c.control });
        undo->undo();
        EXPECT_EQ(c.shown(), c.before);
    }

    // Nothing is registered for a change without a control.
    undo->removeAllActions();
    // The stack was emptied just before, so anything undoable now could only come from this call.
    controller.registerSaisie(KLSaisie { {}, {}, {}, {}, QStringLiteral("x") });
    EXPECT_FALSE(undo->canUndo());
}

// A completion list that is shown and takes Return.
class ShownList : public KLCompletionList
{
public:
    bool isListVisible() const override { return visible; }
    bool transfertKeyDown(int key) override
    {
        keys.append(key);
        // False means the list has used the key, true lets it go on to the field.
        return key != Qt::Key_Return;
    }
    void fieldDidEndEditing() override { ++ended; }
    void invalidate() override { ++invalidated; }

    bool visible = true;
    QList<int> keys;
    int ended = 0;
    int invalidated = 0;
};

TEST_F(KLWindowControllerTest, AShownCompletionListTakesItsKeysBeforeTheField)
{
    SampleController controller(QStringLiteral("Saisie"));
    auto owned = std::make_unique<ShownList>();
    // Kept because ownership moves to the controller on the next line. The counters are read even
    // after close(), so the list must outlive that call.
    ShownList *list = owned.get();
    controller.setCompletionsController(std::move(owned));
    controller.field->setFocus();
    // Asks the window for its focus widget, which does not depend on the window being the active
    // one.
    ASSERT_EQ(controller.window()->focusWidget(), controller.field);
    QSignalSpy returns(controller.field, &QLineEdit::returnPressed);

    QTest::keyClick(controller.field, Qt::Key_Return);
    EXPECT_EQ(returns.count(), 0) << "Return went to the list";
    QTest::keyClick(controller.field, Qt::Key_A);
    EXPECT_EQ(controller.field->text(), QStringLiteral("a")) << "other keys go on to the field";
    EXPECT_EQ(list->keys, (QList<int> { Qt::Key_Return, Qt::Key_A })) << "each key offered once";

    list->visible = false;
    QTest::keyClick(controller.field, Qt::Key_Return);
    EXPECT_EQ(returns.count(), 1);
    // Still the two keys from before: the second Return went straight to the field.
    EXPECT_EQ(list->keys.size(), 2) << "a hidden list is not asked";

    // Ends the edit, tells the list once, and leaves the focus on the same field.
    EXPECT_TRUE(controller.window()->endEditingAndFocus());
    EXPECT_EQ(list->ended, 1);
    EXPECT_EQ(controller.window()->focusWidget(), controller.field);
    controller.close();
    EXPECT_EQ(list->invalidated, 1);
}

TEST_F(KLWindowControllerTest, WindowsLoadedTooLargeAreShrunkIntoTheScreen)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect visible = screen->availableGeometry();
    SampleController controller(QStringLiteral("Saisie"));
    KLWindow *window = controller.window();
    // Taller than the screen by 200 before the title bar is counted, so it cannot fit wherever it
    // is moved.
    window->setGeometry(visible.x() + 40, visible.y() + 40, 300, visible.height() + 200);
    ASSERT_TRUE(controller.checkWindowInScreen(window->frameGeometry()));
    const QRect frame = window->frameGeometry();
    EXPECT_EQ(frame.height(), visible.height() - 10);
    // With a screen area from 0 to 1080, the frame is 1070 high and must end at 1070 or above, so
    // its top has to move up from 40 to 0.
    EXPECT_LE(frame.y() + frame.height(), visible.y() + visible.height() - 10);
    // The fitted frame must pass its own check, or each further call would move the window again.
    EXPECT_FALSE(controller.checkWindowInScreen(window->frameGeometry())) << "a window inside stays";
}

} // namespace
