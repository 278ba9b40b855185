/*
 * Keeps a controller's window inside a screen, opens and ends two levels of fake-modal dialogs,
 * and plays control changes back through an undo manager. A controller joins a shared list when
 * built and leaves it when closed or destroyed; `setWindow` and then `awakeFromNib` must run
 * before the rest has a window to work on. The level state itself lives in KLFauxModal, which is
 * given `enableWindows` as the means to disable and re-enable the marked windows. Placement works
 * on whole frames: margins are added to the window's geometry, the frame is corrected, and
 * `applyFrame` takes the margins off again.
 */
#include "Application/Fenetres/KLWindowController.h"

#include "Application/Fenetres/KLCompletionList.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLFauxModal.h"
#include "Application/KLUndoManager.h"
#include "Application/KLWindowPlacement.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace
{

// Built on first use, so no other static object has to exist before it.
QList<KLWindowController *> &controllers()
{
    static QList<KLWindowController *> open;
    return open;
}

// Empty until one is set. Calling an empty std::function throws, so `awakeFromNib` tests it first.
std::function<std::unique_ptr<KLCompletionList>()> &completionListFactory()
{
    static std::function<std::unique_ptr<KLCompletionList>()> factory;
    return factory;
}

// A fake-modal window: a dialog above the other windows of the program, its
// owner as transient parent, made active.
void raiseAsDialog(KLWindow *window, QWidget *owner)
{
    // Read before the flag changes: setWindowFlag hides a window that is shown, and the flag is
    // needed below to know whether to show it again.
    const bool shown = window->isVisible();
    window->setWindowFlag(Qt::Dialog, true);
    window->setModalPanelLevel(true);
    // A window must not become its own transient parent. The two winId() calls force the native
    // windows into being; before that windowHandle() may be null.
    if (owner && owner->window() != window) {
        QWidget *ownerWindow = owner->window();
        ownerWindow->winId();
        window->winId();
        window->windowHandle()->setTransientParent(ownerWindow->windowHandle());
    }
    if (shown)
        window->show();
    window->orderFront();
}

// What the window system adds around the window's own area (title bar and
// borders). Before the window is first shown it is not known yet: the title
// bar is then taken at the style's height, so that it still shows.
QMargins shownMargins(const QWidget *window)
{
    // QRect's right() and bottom() are the last pixels inside, in both rectangles, so the
    // differences are exact. An inner area at (104, 130) in a frame at (100, 100) gives a left
    // margin of 4 and a top margin of 30.
    const QRect inner = window->geometry();
    const QRect frame = window->frameGeometry();
    return { inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
        frame.bottom() - inner.bottom() };
}

QMargins frameMargins(const QWidget *window)
{
    // Null margins are believed once the window is visible, since it may really have no frame.
    // Only a window not visible yet gets the estimate.
    const QMargins margins = shownMargins(window);
    if (!margins.isNull() || window->testAttribute(Qt::WA_WState_Visible))
        return margins;
    return { 0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), 0, 0 };
}

// The screen a frame opens on: the one under its centre, else the window's own.
QScreen *screenOf(const QWidget *window, const QRect &frame)
{
    // Null when the centre lies on no screen, for example after a frame was restored from a
    // monitor that is now unplugged.
    if (QScreen *screen = QGuiApplication::screenAt(frame.center()))
        return screen;
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// The window takes `frame` as its frame: its own area inside the frame's
// margins, the frame's corner where the window system puts it (a move places
// a window by its frame; its own area would put the title bar above).
void applyFrame(QWidget *window, const QRect &frame)
{
    // A frame of 800 x 600 with a 30 pixel title bar gives an inner size of 800 x 570. The floor
    // of 1 x 1 keeps the size valid when the margins are larger than the frame.
    const QMargins margins = frameMargins(window);
    window->resize(frame.size().shrunkBy(margins).expandedTo(QSize(1, 1)));
    window->move(frame.topLeft());
}

// Places a window once more when it is first shown, where the window system
// has told its frame's real margins.
class PlaceWhenShown : public QObject
{
public:
    // The name under which `placeInArea` looks for an instance already waiting on the window, so
    // that it does not install a second one.
    static constexpr const char *kName = "KLPlaceWhenShown";

    PlaceWhenShown(QWidget *window, std::function<void()> place)
        : QObject(window)
        , m_place(std::move(place))
    {
        setObjectName(QLatin1String(kName));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The real margins may not be known during the Show event itself, so the placing waits for
        // the next turn of the event loop. The window is the timer's context: if it is destroyed
        // first, the call is dropped. The timer keeps its own copy of the function, so this object
        // can go after one use.
        if (event->type() == QEvent::Show) {
            QTimer::singleShot(0, parent(), m_place);
            watched->removeEventFilter(this);
            deleteLater();
        }
        // The event is only watched, never swallowed.
        return false;
    }

private:
    std::function<void()> m_place;
};

// A KLWindow goes through `orderFront`, which also updates the order that `orderedWindows`
// reports; other widgets are shown, raised and activated by hand.
void bringToFront(QObject *object)
{
    if (auto *window = qobject_cast<KLWindow *>(object)) {
        window->orderFront();
    } else if (auto *widget = qobject_cast<QWidget *>(object)) {
        widget->show();
        widget->raise();
        widget->activateWindow();
    }
}

} // namespace

KLWindowController::KLWindowController(QObject *parent)
    : QObject(parent)
    , m_undoer(std::make_unique<KLUndoManager>())
{
    // Set again by each controller, with the same static function, so no instance is tied to it.
    KLFauxModal::setWindowsEnabler(&KLWindowController::enableWindows);
    controllers().append(this);
}

KLWindowController::~KLWindowController()
{
    // Runs while the window still exists, because the levels are recognised by comparing with it.
    // After `close` it finds nothing left to end. The `invalidate` hook and `closed` belong to
    // `close` alone and do not happen here.
    endLevels();
    controllers().removeAll(this);
    KLNotificationCenter::defaultCenter().removeObserver(this);
    if (m_window)
        m_window->setWinController(nullptr);
}

void KLWindowController::setWindow(KLWindow *window)
{
    // Deletes the window held before, if there was one. The new one does not know its controller
    // until `awakeFromNib`.
    m_window.reset(window);
}

void KLWindowController::awakeFromNib()
{
    if (!m_window)
        return;
    m_window->setWinController(this);
    KLNotificationCenter &centre = KLNotificationCenter::defaultCenter();
    // The null sender stands for any undo manager, not just this controller's own.
    centre.addObserver(this, KLUndoManagerDidUndoChange, nullptr, &KLWindowController::undoNotification);
    centre.addObserver(this, KLUndoManagerDidRedoChange, nullptr, &KLWindowController::redoNotification);
    if (completionListFactory())
        m_completions = completionListFactory()();
    checkWindowInScreen(m_window->frameGeometry());
}

QList<KLWindowController *> KLWindowController::openControllers()
{
    // Returns a copy, so a caller may close controllers while going through it.
    return controllers();
}

bool KLWindowController::fauxModalEnCours()
{
    return KLFauxModal::fauxModalEnCours();
}

bool KLWindowController::windowShouldClose() const
{
    // value(0) gives null when no window is shown, where first() would not be allowed on an empty
    // list.
    return KLFauxModal::mayClose(m_window.get(), KLWindow::orderedWindows().value(0));
}

void KLWindowController::close()
{
    if (m_closed)
        return;
    // Set before anything else, so that a call coming back here from `invalidate` or from the
    // closing window returns at once.
    m_closed = true;
    endLevels();
    if (m_completions)
        m_completions->invalidate();
    KLNotificationCenter::defaultCenter().removeObserver(this);
    invalidate();
    if (m_window) {
        // Raised only around this call, to mark a close that comes from the controller. The window
        // is closed but not deleted; it stays owned until the controller goes or takes another
        // one.
        m_window->m_closingByController = true;
        m_window->close();
        m_window->m_closingByController = false;
        m_window->setWinController(nullptr);
    }
    controllers().removeAll(this);
    // Comes last, when the window is closed and the list no longer holds this controller; no
    // member is used after it.
    emit closed();
}

// A window that goes away while it still holds a level (closed from its
// title bar, or destroyed) ends that level as its close would.
void KLWindowController::endLevels()
{
    // Without this test a missing window would compare equal to a level that is not up, null with
    // null, and the first-level window could be re-enabled by mistake.
    if (!m_window)
        return;
    // Undoes `openModalSecondLevelWithOwner`: the first-level window loses its mark, gets its
    // controls back and comes forward. That window is taken from KLFauxModal, so the owner given
    // at opening has to be the first-level window for the two to match.
    if (KLFauxModal::topWindow() == m_window.get()) {
        KLFauxModal::setTopWindow(nullptr);
        if (auto *first = qobject_cast<KLWindow *>(KLFauxModal::modalWindow())) {
            first->setNeedsDisablingWhenModal(false);
            first->enableWindow(true);
            first->orderFront();
        }
    }
    if (KLFauxModal::modalWindow() == m_window.get()) {
        // The level ends before the previous main window is forgotten: `enableWindows` brings that
        // window forward on re-enabling and could not do so once it is cleared.
        KLFauxModal::setModalWindow(nullptr);
        KLFauxModal::setPreviousMainWindow(nullptr);
    }
}

bool KLWindowController::canProceedEvent(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return true;
    // While the list shows, its answer decides: true lets the key go on to the window, false means
    // the list has used it.
    if (m_completions && m_completions->isListVisible())
        return m_completions->transfertKeyDown(static_cast<QKeyEvent *>(event)->key());
    return true;
}

bool KLWindowController::checkWindowInScreen(const QRect &requested)
{
    if (!m_window)
        return false;
    QScreen *screen = m_window->screen();
    if (!screen)
        return false; // no visible area to test against
    const QRect visible = screen->availableGeometry();
    const QMargins margins = frameMargins(m_window.get());
    // Built from the inner area and not from frameGeometry(), which lacks the title bar before the
    // first show. For the same reason the next step adds to `requested` only the margins it does
    // not contain yet: with a 24 pixel estimate and nothing shown, its top moves up by 24; once
    // the window is visible the difference is zero.
    const QRect frame = m_window->geometry().marginsAdded(margins);
    // The requested frame with the title bar that the window will have.
    const QRect wanted = requested.marginsAdded(margins - shownMargins(m_window.get()));
    // No value from rectInScreen leaves the current frame as the candidate, which the title bar
    // rule below may still move. With a visible top of 0, a frame at -14 comes down to 0.
    QRect corrected = KLWindowPlacement::rectInScreen(wanted, frame, visible).value_or(frame);
    // Nor does its title bar go above the visible area.
    if (corrected.top() < visible.top())
        corrected.moveTop(visible.top());
    if (corrected == frame)
        return false;
    applyFrame(m_window.get(), corrected);
    return true;
}

void KLWindowController::restoreFrame(const QByteArray &saved, const QSize &minimum)
{
    if (m_window && !saved.isEmpty())
        m_window->restoreGeometry(saved);
    // Runs whether or not a frame was restored, so a first opening is also kept on screen.
    placeInScreen(minimum);
}

void KLWindowController::placeInScreen(const QSize &minimum)
{
    if (!m_window)
        return;
    const QRect frame = m_window->geometry().marginsAdded(frameMargins(m_window.get()));
    if (QScreen *screen = screenOf(m_window.get(), frame))
        placeInArea(screen->availableGeometry(), minimum);
}

void KLWindowController::placeInArea(const QRect &area, const QSize &minimum)
{
    if (!m_window)
        return;
    const QMargins margins = frameMargins(m_window.get());
    const QRect frame = m_window->geometry().marginsAdded(margins);
    // The largest of the three in each direction: 400 x 300 asked and a hint of 500 x 200 give 500
    // x 300. The margins are added after, because frameInArea works on whole frames.
    const QSize inner = minimum.expandedTo(m_window->minimumSizeHint()).expandedTo(m_window->minimumSize());
    const QRect placed = KLWindowPlacement::frameInArea(frame, inner.grownBy(margins), area);
    if (placed != frame)
        applyFrame(m_window.get(), placed);
    // Until the first show the margins are an estimate, so the same placing is done once more
    // then. The window is visible by that time, so the repeat installs nothing.
    if (!m_window->isVisible()
        && !m_window->findChild<QObject *>(
            QLatin1String(PlaceWhenShown::kName), Qt::FindDirectChildrenOnly)) {
        new PlaceWhenShown(m_window.get(), [window = QPointer<QWidget>(m_window.get()), area, minimum, this] {
            if (window)
                placeInArea(area, minimum);
        });
    }
}

void KLWindowController::openModalFirstLevelWithOwner(QWidget *owner)
{
    if (!m_window)
        return;
    // The previous main window is recorded before the modal window is set, so it is already known
    // when the level begins. A null owner leaves no window to bring forward at the end.
    raiseAsDialog(m_window.get(), owner);
    KLFauxModal::setPreviousMainWindow(owner ? owner->window() : nullptr);
    KLFauxModal::setModalWindow(m_window.get());
}

void KLWindowController::closeModalFirstLevel()
{
    if (KLFauxModal::modalWindow() == m_window.get()) {
        KLFauxModal::setModalWindow(nullptr);
        KLFauxModal::setPreviousMainWindow(nullptr);
    }
    close();
}

void KLWindowController::openModalSecondLevelWithOwner(KLWindow *owner)
{
    if (!m_window)
        return;
    KLFauxModal::setTopWindow(m_window.get());
    if (owner) {
        // The mark and the disabling go together: `enableWindows` passes over unmarked windows,
        // and `endLevels` takes both back.
        owner->setNeedsDisablingWhenModal(true);
        owner->enableWindow(false);
    }
    raiseAsDialog(m_window.get(), owner);
}

void KLWindowController::closeModalSecondLevel()
{
    // `close` ends the levels too, but not when the controller is already closed; here the level
    // ends in both cases.
    endLevels();
    close();
}

void KLWindowController::activationPourFauxModal(KLWindow *window, bool activate)
{
    if (window)
        window->enableWindow(activate);
}

void KLWindowController::enableWindows(bool enable)
{
    // Every marked window, front to back; hidden windows after the shown ones.
    QList<KLWindow *> windows = KLWindow::orderedWindows();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<KLWindow *>(widget); window && !windows.contains(window))
            windows.append(window);
    }
    for (KLWindow *window : windows) {
        if (!window->needsDisablingWhenModal())
            continue;
        // The virtual call lets a controller pass the request elsewhere; a window without one,
        // such as after `close`, is handled directly.
        if (KLWindowController *controller = window->winController())
            controller->activationPourFauxModal(window, enable);
        else
            window->enableWindow(enable);
    }
    // Done after the loop, so the window comes forward with its controls already enabled.
    if (enable && KLFauxModal::previousMainWindow())
        bringToFront(KLFauxModal::previousMainWindow());
}

KLUndoManager *KLWindowController::undoManager() const
{
    return m_undoer.get();
}

// Reads the control's present value, registers a change that would give it back, then applies the
// new one. Undo calls this again with the old value, which registers the opposite change for redo.
// Going from "Anna" to "Anne" registers "Anna"; undoing it puts "Anna" back and registers "Anne".
void KLWindowController::registerSaisie(KLSaisie saisie)
{
    QWidget *control = nullptr;
    QVariant current;
    std::function<void(const QVariant &)> apply;
    // The first control that is set wins. The lambdas below hold raw pointers, but run before this
    // call returns; what the undo manager keeps is the KLSaisie, whose QPointers turn null when
    // the control is destroyed.
    if (saisie.textField) {
        QLineEdit *field = saisie.textField;
        control = field;
        current = field->text();
        apply = [field](const QVariant &v) { field->setText(v.toString()); };
    } else if (saisie.button) {
        QAbstractButton *button = saisie.button;
        control = button;
        auto *box = qobject_cast<QCheckBox *>(button);
        // A check box keeps its full state (0, 1 or 2), so a partially checked one comes back as
        // it was; other buttons keep 0 or 1.
        current = box ? int(box->checkState()) : int(button->isChecked());
        apply = [button, box](const QVariant &v) {
            if (box)
                box->setCheckState(Qt::CheckState(v.toInt()));
            else
                button->setChecked(v.toInt() != 0);
        };
    } else if (saisie.popUp) {
        QComboBox *popUp = saisie.popUp;
        control = popUp;
        current = popUp->currentIndex();
        apply = [popUp](const QVariant &v) { popUp->setCurrentIndex(v.toInt()); };
    } else if (saisie.slider) {
        QAbstractSlider *slider = saisie.slider;
        control = slider;
        // The slider's own value, so that undo puts back exactly what it showed.
        current = slider->value();
        // A fractional value is rounded to the nearest step: 49.6 gives 50.
        apply = [slider](const QVariant &v) { slider->setValue(int(std::lround(v.toDouble()))); };
    }
    // Also the end of an undo whose control has since been destroyed: nothing is applied or
    // registered.
    if (!control)
        return;

    const QVariant value = saisie.value;
    saisie.value = current;
    m_undoer->registerUndoWithTarget(this, [this, saisie] { registerSaisie(saisie); });
    apply(value);
    // The hooks run after the value is in place, and only for undo and redo, not for the first
    // change.
    if (m_undoer->isUndoing())
        undoerDidUndo(control);
    else if (m_undoer->isRedoing())
        undoerDidRedo(control);
}

void KLWindowController::setCompletionsController(std::unique_ptr<KLCompletionList> list)
{
    m_completions = std::move(list);
}

void KLWindowController::setCompletionListFactory(std::function<std::unique_ptr<KLCompletionList>()> factory)
{
    // Reaches only the windows whose `awakeFromNib` runs later; an empty function stops the making
    // of lists.
    completionListFactory() = std::move(factory);
}
