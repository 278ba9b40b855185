#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

// The fake-modal state of the application: an entry dialog acts as modal
// without a modal event loop. While a first-level dialog is up, every window
// marked for it is disabled; a dialog opened from it is the second level (the
// top window); commands that must not run meanwhile ask `fauxModalEnCours()`
// and show the entry-in-progress alert (`saisieEnCours()`) instead of acting.
//
// Windows are held as objects, never dereferenced here; the windows layer
// installs the function that disables and re-enables the marked windows.
// GUI thread only.
class KLFauxModal
{
public:
    KLFauxModal() = delete;

    // The first-level window. Setting it disables the marked windows (a
    // window given) or re-enables them (null).
    static QObject *modalWindow();
    static void setModalWindow(QObject *window);
    // The second-level window; setting it has no further effect.
    static QObject *topWindow();
    static void setTopWindow(QObject *window);
    // The window the first level was opened from, brought back when it ends.
    static QObject *previousMainWindow();
    static void setPreviousMainWindow(QObject *window);

    // True while either level is up.
    static bool fauxModalEnCours();
    // Shows the entry-in-progress alert; returns at once.
    static void saisieEnCours();

    // --- Decisions of the windows ------------------------------------------
    // True when a first level is up and the window is it or the top window.
    static bool isModalWindow(const QObject *window);
    // Whether a window may close: always when no entry is in progress, else
    // only the front-most window.
    static bool mayClose(const QObject *window, const QObject *frontMost);
    // What activating a window leads to: the window itself, or, for the
    // first level while a second level is up, the top window instead.
    static QObject *windowToActivate(QObject *window);

    // Installed by the windows layer: disables (false) or re-enables (true)
    // every marked window, and on re-enabling brings the previous main window
    // back to the front.
    using WindowsEnabler = std::function<void(bool enable)>;
    static void setWindowsEnabler(WindowsEnabler enabler);
};
