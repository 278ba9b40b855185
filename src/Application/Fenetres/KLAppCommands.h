#pragma once

#include "Application/KLCommandTarget.h"

#include <QPointer>

#include <functional>

class KLAppController;
class KLAppWindows;

// The application's own target of the shared commands: the controller's
// commands (files, preferences, the web commands), the home page and quit.
// The list commands reach it only when no window of a document handles them
// (the home page is in front): they go to the current document, and are
// disabled while no document is open.
class KLAppCommands : public KLCommandTarget
{
public:
    KLAppCommands(KLAppController *controller, KLAppWindows &windows);

    bool handlesCommand(const QString &command) const override;
    void performCommand(const QString &command, const QVariant &argument) override;
    bool validateCommand(const QString &command) const override;

    // Whether the command's item shows now: the product page only while its
    // web address is configured.
    bool isCommandVisible(const QString &command) const;
    // True for the commands that show only while their address is configured.
    static bool needsWebAddress(const QString &command);
    // True for the commands that go to the front document.
    static bool isDocumentCommand(const QString &command);
    // Where the current document takes its commands: the target of its main
    // window, null while no document is open.
    void setDocumentTarget(std::function<KLCommandTarget *()> documentTarget)
    {
        m_documentTarget = std::move(documentTarget);
    }

private:
    QPointer<KLAppController> m_controller;
    KLAppWindows &m_windows;
    std::function<KLCommandTarget *()> m_documentTarget;

    KLCommandTarget *documentTargetFor(const QString &command) const;
};
