#include "Application/Fenetres/KLWindow.h"

#include "Application/Fenetres/KLCompletionList.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLFauxModal.h"
#include "Outils/Categories/Fenetres/KLViewCat.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QToolBar>

namespace
{

// Every window, front-most first.
QList<QPointer<KLWindow>> &windowOrder()
{
    static QList<QPointer<KLWindow>> order;
    return order;
}

void putFirst(KLWindow *window)
{
    QList<QPointer<KLWindow>> &order = windowOrder();
    order.removeIf([window](const QPointer<KLWindow> &w) { return !w || w == window; });
    order.prepend(window);
}

// Offers key presses to the controller of the window they are typed in,
// before the focused control sees them. Key presses climb from the focused
// widget to its parents; only the first receiver, the focused widget (or the
// window when nothing has the focus), is asked.
class KeyFilter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        QWidget *top = widget->window();
        const bool firstReceiver
            = widget == top->focusWidget() || (widget == top && top->focusWidget() == nullptr);
        if (!firstReceiver)
            return false;
        auto *window = qobject_cast<KLWindow *>(top);
        if (!window || !window->winController())
            return false;
        return !window->winController()->canProceedEvent(event);
    }
};

void installKeyFilter()
{
    static KeyFilter *filter = nullptr;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new KeyFilter;
    filter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace

KLWindow::KLWindow(QWidget *parent)
    : QMainWindow(parent)
{
    installKeyFilter();
    windowOrder().append(this);
}

KLWindow::~KLWindow()
{
    windowOrder().removeIf([this](const QPointer<KLWindow> &w) { return !w || w == this; });
}

void KLWindow::enableWindow(bool enable)
{
    if (!enable) {
        m_disabledActions.clear();
        m_disabledControls.clear();
        for (QToolBar *toolBar : findChildren<QToolBar *>()) {
            if (toolBar->window() != this || !toolBar->isVisible())
                continue;
            for (QAction *action : toolBar->actions()) {
                if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
                    action->setEnabled(false);
                    m_disabledActions.append(action);
                }
            }
        }
        KLViewCat::enableControlsRecursivly(centralWidget(), false, m_disabledControls);
        return;
    }
    for (const QPointer<QAction> &action : m_disabledActions) {
        if (action)
            action->setEnabled(true);
    }
    KLViewCat::enableControlsRecursivly(centralWidget(), true, m_disabledControls);
}

bool KLWindow::isModalWindow() const
{
    return KLFauxModal::isModalWindow(this);
}

void KLWindow::miniaturize()
{
    if (KLFauxModal::fauxModalEnCours()) {
        KLFauxModal::saisieEnCours();
        return;
    }
    showMinimized();
}

bool KLWindow::endEditingAndFocus()
{
    QWidget *field = focusWidget();
    if (!field)
        return true;
    // Leaving the field commits its text (editingFinished and the like);
    // the focus then goes back to it.
    field->clearFocus();
    field->setFocus(Qt::OtherFocusReason);
    if (m_winController && m_winController->completionsController())
        m_winController->completionsController()->fieldDidEndEditing();
    return true;
}

void KLWindow::setModalPanelLevel(bool modalPanel)
{
    if (isAtModalPanelLevel() == modalPanel)
        return;
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, modalPanel);
    if (shown)
        show();
}

bool KLWindow::isAtModalPanelLevel() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void KLWindow::orderFront()
{
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    putFirst(this);
}

QList<KLWindow *> KLWindow::orderedWindows()
{
    // Windows at the level of fake-modal windows stand above the others.
    QList<KLWindow *> above, normal;
    for (const QPointer<KLWindow> &window : windowOrder()) {
        if (window && window->isVisible())
            (window->isAtModalPanelLevel() ? above : normal).append(window);
    }
    return above + normal;
}

bool KLWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        putFirst(this);
        break;
    case QEvent::WindowActivate:
        // The first level cannot be the active window while a second level
        // is up: the second level comes forward instead.
        if (auto *target = qobject_cast<KLWindow *>(KLFauxModal::windowToActivate(this));
            target && target != this) {
            target->orderFront();
            return true;
        }
        putFirst(this);
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void KLWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Minimised from the title bar while an entry is up: back, with the alert.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && KLFauxModal::fauxModalEnCours()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        KLFauxModal::saisieEnCours();
    }
}

void KLWindow::closeEvent(QCloseEvent *event)
{
    if (!m_closingByController && m_winController && !m_winController->windowShouldClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && !m_closingByController && m_winController)
        m_winController->close(); // closed by the user: the controller ends with its window
}
