#include "MainDocument/Fenetres/MyDocumentWindowController.h"

#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/Fenetres/KLWindow.h"
#include "MainDocument/Fenetres/MyDocumentToolbarController.h"
#include "MainDocument/MyDocument.h"

#include <QLabel>

MyDocumentWindowController::MyDocumentWindowController(MyDocument &document)
    : m_document(document)
{
    auto *window = new KLWindow;
    window->setNeedsDisablingWhenModal(true);
    setWindow(window);
    awakeFromNib();
}

MyDocumentWindowController::~MyDocumentWindowController()
{
    if (m_overlay)
        m_overlay->close();
    delete m_overlay.data();
}

void MyDocumentWindowController::setTransparent(bool transparent)
{
    window()->setWindowOpacity(transparent ? 0.0 : 1.0);
}

void MyDocumentWindowController::show()
{
    window()->show();
}

void MyDocumentWindowController::bringToFront()
{
    window()->orderFront();
}

void MyDocumentWindowController::close()
{
    window()->close();
}

void MyDocumentWindowController::setTitle(const QString &title)
{
    window()->setWindowTitle(title);
}

void MyDocumentWindowController::showWaitingOverlay(
    const QString &label, bool animated, std::function<void()> shown)
{
    if (!m_overlay)
        m_overlay = new KLHudAttenteWinController(this);
    m_overlay->disconnect(this);
    m_overlay->changeLabel(label);
    connect(m_overlay, &KLHudAttenteWinController::animationDidStop, this,
        [this, shown = std::move(shown)](const QString &name) {
            if (name == QLatin1String("KLHudAttenteDidShow")) {
                if (shown)
                    shown();
            } else if (name == QLatin1String("KLHudAttenteDidHide") && m_overlay) {
                m_overlay->close();
                m_overlay->deleteLater();
            }
        });
    if (animated) {
        m_overlay->showHud();
    } else {
        m_overlay->showHudWithoutAnimation();
        emit m_overlay->animationDidStop(QStringLiteral("KLHudAttenteDidShow"));
    }
}

void MyDocumentWindowController::hideWaitingOverlay(bool animated)
{
    if (!m_overlay)
        return;
    if (animated) {
        m_overlay->hideHud();
        return;
    }
    m_overlay->hideHudWithoutAnimation();
    m_overlay->close();
    m_overlay->deleteLater();
}

void MyDocumentWindowController::buildContent()
{
    if (!m_toolbar)
        m_toolbar = MyDocumentToolbarController::install(window(), m_document);
}

MyDocumentToolbarController *MyDocumentWindowController::toolbarController() const
{
    return m_toolbar;
}

void MyDocumentWindowController::activationPourFauxModal(KLWindow *target, bool activate)
{
    if (target == window() && m_toolbar)
        m_toolbar->activationPourFauxModal(activate);
    else
        KLWindowController::activationPourFauxModal(target, activate);
}

bool MyDocumentWindowController::windowShouldClose() const
{
    return KLWindowController::windowShouldClose() && m_document.windowShouldClose();
}

void MyDocumentWindowController::invalidate()
{
    m_document.windowWillClose();
}

std::unique_ptr<KLDocumentWindow> MyDocumentWindowFactory::createMainWindow(MyDocument &document)
{
    return std::make_unique<MyDocumentWindowController>(document);
}
