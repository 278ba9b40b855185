#pragma once

#include "Synchronisation/KLSynchronisation.h"

#include <QStringList>

#include <functional>
#include <memory>

class KLAppController;
class KLAppWindows;

// The program as it runs: the platform services, the application database,
// the main windows of family files with their palettes and subsystems, the
// makers of every window that is built, the application's windows and its
// controller. The executable makes one; the end-to-end tests make one too,
// so that they run exactly the program's wiring.
//
// Everything is installed for the life of the object and the previous
// installations come back when it goes.
class KLProgramServices
{
public:
    struct Options {
        // The Qt alerts, file choosers, desktop services and progress
        // windows; tests keep the scripted ones they installed.
        bool platformServices = true;
        // The application database in the user's application folder.
        bool appSupport = true;
        // The main windows fade in and take their delayed steps at once.
        bool windowsWithoutDelays = false;
        // The synchronisation service's discovery, addresses and volumes
        // (the system's unless told).
        KLSynchronisation::Options synchronisation;
    };

    KLProgramServices();
    explicit KLProgramServices(const Options &options);
    ~KLProgramServices();
    KLProgramServices(const KLProgramServices &) = delete;
    KLProgramServices &operator=(const KLProgramServices &) = delete;

    KLAppController &controller();
    KLAppWindows &windows();
    // The synchronisation service, published once the launch ends.
    KLSynchronisation &synchronisation();

    // Asked on the command line: the preferences are reset at start.
    void setResetPreferencesRequested(bool requested);

    // Start-up: the launch steps, the files given (the last one opens), the
    // activation and session-end hooks; the end of the launch runs on the
    // next turn of the event loop, then launched.
    void launch(const QStringList &files, std::function<void()> launched = {});

    // Asks every window and document whether the program may quit, then
    // quits the event loop when all agree.
    void requestQuit();

private:
    struct Installed;
    std::unique_ptr<Installed> d;
};
