#pragma once

#include "Application/KLCommandTarget.h"

#include <QPointer>

class KLAppController;
class KLAppWindows;

// The application's own target of the shared commands: the controller's
// commands (files, preferences, the web commands), the home page and quit.
// The list commands reach it only when no window handles them: they go to
// the front document, whose list windows come later, so they show the
// under-development alert while a document is open and are disabled
// otherwise.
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

private:
    QPointer<KLAppController> m_controller;
    KLAppWindows &m_windows;
};
