#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "MainDocument/KLDocumentWindow.h"

#include <QPointer>

class KLHudAttenteWinController;
class MyDocument;
class MyDocumentToolbarController;

// The main window of a family file over widgets: a KLWindow marked to be
// disabled while a fake-modal window is up, whose close asks its document
// (windowShouldClose) and tears the document down once it has closed
// (windowWillClose). The waiting overlay of the opening and of a save-as is
// the application's KLHudAttenteWinController.
class MyDocumentWindowController : public KLWindowController, public KLDocumentWindow
{
    Q_OBJECT
public:
    explicit MyDocumentWindowController(MyDocument &document);
    ~MyDocumentWindowController() override;

    MyDocument &document() const { return m_document; }
    KLHudAttenteWinController *waitingOverlay() const { return m_overlay; }

    // --- KLDocumentWindow ------------------------------------------------------
    void setTransparent(bool transparent) override;
    void show() override;
    void bringToFront() override;
    // As a click on the window's close button.
    void close() override;
    void setTitle(const QString &title) override;
    void showWaitingOverlay(const QString &label, bool animated, std::function<void()> shown) override;
    void hideWaitingOverlay(bool animated) override;
    void buildContent() override;

    // --- KLWindowController ----------------------------------------------------
    bool windowShouldClose() const override;
    // The window has closed: the document is torn down.
    void invalidate() override;

    // --- Toolbar and fake-modal switching ----------------------------------------
    // The main window switches its controls through its toolbar controller;
    // other windows as the base does.
    void activationPourFauxModal(KLWindow *window, bool activate) override;
    MyDocumentToolbarController *toolbarController() const;

private:
    MyDocument &m_document;
    QPointer<KLHudAttenteWinController> m_overlay;
    QPointer<MyDocumentToolbarController> m_toolbar;
};

// Makes the widget main windows of documents.
class MyDocumentWindowFactory : public KLDocumentWindowFactory
{
public:
    std::unique_ptr<KLDocumentWindow> createMainWindow(MyDocument &document) override;
};
