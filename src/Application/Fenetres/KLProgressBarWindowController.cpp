/*
 * Builds the progress window and redraws its controls from one state object each time that state
 * signals a change. The window is built before the signal is connected, then filled once and
 * shown. User input goes back by one path, the cancel button, which calls the state's cancel. Once
 * invalidate has run, changes of the state no longer reach the controls.
 */
#include "Application/Fenetres/KLProgressBarWindowController.h"

#include "Application/Fenetres/KLMenuFactory.h"
#include "Application/Fenetres/KLWindow.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserInputHold.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace
{

// The bar counts in thousandths of the state's unit.
constexpr double kBarScale = 1000.0;

int scaled(double value)
{
    // The bar takes whole numbers, so three decimals of the state's value are kept: 1.2346 becomes
    // 1234.6, then 1235.
    return int(std::lround(value * kBarScale));
}

} // namespace

KLProgressBarWindowController::KLProgressBarWindowController(QObject *parent)
    : KLWindowController(parent)
    , m_state(kLayoutBarWidth)
{
    buildKLProgressBar();
    connect(&m_state, &KLProgressBarState::changed, this, &KLProgressBarWindowController::sync);
    // Nothing was connected while the state took its starting values, so they are put on the
    // controls by hand.
    sync();
    // Centred on the screen, in front.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = window()->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window()->move(frame.topLeft());
    }
    window()->show();
    orderFront();
}

KLProgressBarWindowController::~KLProgressBarWindowController() = default;

void KLProgressBarWindowController::buildKLProgressBar()
{
    auto *win = new KLWindow;
    win->setWindowFlag(Qt::Dialog);
    auto *content = new QWidget(win);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 16, 20, 16);
    m_titleField = new QLabel(content);
    QFont bold = m_titleField->font();
    bold.setBold(true);
    m_titleField->setFont(bold);
    m_messageField = new QLabel(content);
    m_messageField->setWordWrap(true);
    m_progressBar = new QProgressBar(content);
    m_progressBar->setTextVisible(false);
    m_progressBar->setFixedWidth(kLayoutBarWidth);
    m_cancelButton
        = new QPushButton(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ANNULER")), content);
    m_cancelButton->setVisible(false);
    m_cancelButton->setEnabled(false);
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { m_state.cancel(); });
    auto *barRow = new QHBoxLayout;
    barRow->addWidget(m_progressBar);
    barRow->addWidget(m_cancelButton);
    barRow->addStretch();
    column->addWidget(m_titleField);
    column->addWidget(m_messageField);
    column->addLayout(barRow);
    win->setCentralWidget(content);
    // The 40 is the column's left and right margins of 20: 560 + 40 = 600, which the full bar
    // fills alone. The cancel button has room beside it only when the state gives a narrower bar.
    win->setFixedWidth(kLayoutBarWidth + 40);
    // Its cancel button is heard while a long pass holds the user's input.
    KLUserInputHold::takesInputDuringLongWork(win);
    setWindow(win);
}

void KLProgressBarWindowController::sync()
{
    if (!m_progressBar)
        return;
    m_titleField->setText(m_state.title());
    m_messageField->setText(m_state.message());
    if (m_state.indeterminate()) {
        m_progressBar->setRange(0, 0);
    } else {
        // The range goes first, because QProgressBar ignores a value outside its current range. A
        // state running from 0 to 2 at 1.5 gives a range of 0 to 2000 and a value of 1500.
        m_progressBar->setRange(scaled(m_state.minimum()), scaled(m_state.maximum()));
        m_progressBar->setValue(scaled(m_state.value()));
    }
    m_progressBar->setFixedWidth(m_state.barWidth());
    m_cancelButton->setVisible(m_state.cancelShown());
    m_cancelButton->setEnabled(m_state.cancelEnabled());
}

void KLProgressBarWindowController::setBorderlessModalPanel()
{
    if (KLWindow *win = window()) {
        win->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        // Changing its flags hides a window in Qt, so it has to be shown again, even if it was
        // hidden before the call.
        win->show();
    }
}

void KLProgressBarWindowController::orderFront()
{
    if (KLWindow *win = window()) {
        win->raise();
        win->activateWindow();
    }
}

void KLProgressBarWindowController::takesQuitCommand()
{
    KLWindow *win = window();
    KLMenuFactory *menus = KLMenuFactory::current();
    QAction *quit = menus ? menus->actions().action(QStringLiteral("terminate")) : nullptr;
    // The action is shared, not copied, and a second call adds nothing.
    if (win && quit && !win->actions().contains(quit))
        win->addAction(quit);
}

void KLProgressBarWindowController::setVisible(bool visible)
{
    if (KLWindow *win = window())
        win->setVisible(visible);
}

bool KLProgressBarWindowController::isVisible() const
{
    const KLWindow *win = window();
    return win && win->isVisible();
}

void KLProgressBarWindowController::invalidate()
{
    // The state belongs to the controller and can still signal after this; the null bar makes sync
    // return early.
    m_progressBar = nullptr;
    m_cancelButton = nullptr;
    m_titleField = nullptr;
    m_messageField = nullptr;
}
