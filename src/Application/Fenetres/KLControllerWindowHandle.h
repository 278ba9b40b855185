#pragma once

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

// The handle through which core drives a window controller that it reaches
// through a window contract (Handle: the contract's window interface). The
// controller goes once the event that closed it is over, since the answer
// that makes its opener close it comes from one of its own buttons.
template <class Handle> class KLControllerWindowHandle : public Handle
{
public:
    explicit KLControllerWindowHandle(KLWindowController *controller)
        : m_controller(controller)
    {
    }
    ~KLControllerWindowHandle() override
    {
        if (m_controller) {
            if (!m_controller->isClosed())
                m_controller->close();
            m_controller->deleteLater();
        }
    }
    void show() override
    {
        if (KLWindow *w = shown())
            w->show();
    }
    void close() override
    {
        if (m_controller && !m_controller->isClosed())
            m_controller->close();
    }
    void openModalFirstLevel() override
    {
        if (m_controller)
            m_controller->openModalFirstLevelWithOwner(nullptr);
    }
    void closeModalFirstLevel() override
    {
        if (m_controller && !m_controller->isClosed())
            m_controller->closeModalFirstLevel();
    }
    void centre() override
    {
        KLWindow *w = shown();
        const QScreen *screen = w ? (w->screen() ? w->screen() : QGuiApplication::primaryScreen()) : nullptr;
        if (!screen)
            return;
        QRect frame = w->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        w->move(frame.topLeft());
    }
    void setTitle(const QString &title) override
    {
        if (KLWindow *w = shown())
            w->setWindowTitle(title);
    }

protected:
    KLWindowController *controller() const { return m_controller; }

private:
    KLWindow *shown() const { return m_controller ? m_controller->window() : nullptr; }

    QPointer<KLWindowController> m_controller;
};

// The same for a contract whose window may also open over a window that is
// itself fake-modal (Handle declares the second-level pair).
template <class Handle> class KLControllerWindowHandleSecondLevel : public KLControllerWindowHandle<Handle>
{
public:
    using KLControllerWindowHandle<Handle>::KLControllerWindowHandle;
    void openModalSecondLevel() override
    {
        if (KLWindowController *c = this->controller())
            c->openModalSecondLevelWithOwner(nullptr);
    }
    void closeModalSecondLevel() override
    {
        KLWindowController *c = this->controller();
        if (c && !c->isClosed())
            c->closeModalSecondLevel();
    }
};
