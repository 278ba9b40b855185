#pragma once

#include <QString>

#include <functional>

class KLAppSupport;

// The application controller. For now it holds only what long passes need to
// keep the interface alive; the rest of the controller lives in the windows layer.
class KLAppController
{
public:
    KLAppController() = delete;

    // Lets events, timers, redraws and deliveries from worker threads through
    // during a long pass: handles what is pending for at most 50 ms and returns
    // as soon as nothing is left, so a pass may call it after every item.
    static void processMessage();

    // The owner of the application database, made once at start-up (null
    // until then, and in tests that do not make one).
    static KLAppSupport *appSupport();
    static void setAppSupport(KLAppSupport *appSupport);

    // The debugging option that shows record identifiers in front of person
    // names; off at every start.
    static bool showIndiIdInNoyau();
    static void setShowIndiIdInNoyau(bool show);

    // Shows a transient notification with the title and the message and
    // returns at once; a click on it hides it and runs the click context
    // (when there is one) on the GUI thread. It goes through the warning
    // presenter of the process: the notification windows in the program, a
    // recording one in tests.
    static void klGrowlAlertWithMessage(
        const QString &message, const QString &title, std::function<void()> clickContext = {});

    // The running program's version text.
    static QString currentVersionApplication();

    // True while a fake-modal entry dialog is up (see KLFauxModal); commands
    // that must not run then call saisieEnCours() instead, which shows the
    // entry-in-progress alert.
    static bool fauxModalEnCours();
    static void saisieEnCours();
};
