/*
 * Keeps one shared record of up to two stacked entry windows and answers what other code asks
 * before it acts, closes or activates a window. Changing the first level runs the installed
 * enabler and then posts a notification, while changing the second level only posts. Windows sit
 * in guarded pointers, so a destroyed one reads back as null.
 */
#include "Application/KLFauxModal.h"

#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

namespace
{

struct State {
    QPointer<QObject> modalWindow;
    // Ends the first level when its window is destroyed without closing it.
    QMetaObject::Connection modalDestroyed;
    QPointer<QObject> topWindow;
    QPointer<QObject> previousMainWindow;
    KLFauxModal::WindowsEnabler enabler;
};

State &state()
{
    static State s;
    return s;
}

// Menus validate their commands again whenever a level opens or ends.
void postChange()
{
    KLNotificationCenter::defaultCenter().post(KLFauxModalHasChanged);
}

} // namespace

QObject *KLFauxModal::modalWindow()
{
    return state().modalWindow;
}

void KLFauxModal::setModalWindow(QObject *window)
{
    State &s = state();
    // Without this, destroying a window that was replaced earlier would still run the lambda below
    // and end its successor's level.
    QObject::disconnect(s.modalDestroyed);
    s.modalWindow = window;
    if (window) {
        s.modalDestroyed = QObject::connect(window, &QObject::destroyed, [] {
            State &current = state();
            QObject::disconnect(current.modalDestroyed);
            current.modalWindow = nullptr;
            if (current.enabler)
                current.enabler(true);
            postChange();
        });
    }
    // The enabler runs before the notification, so observers find the windows already switched.
    if (s.enabler)
        s.enabler(window == nullptr);
    postChange();
}

QObject *KLFauxModal::topWindow()
{
    return state().topWindow;
}

void KLFauxModal::setTopWindow(QObject *window)
{
    state().topWindow = window;
    postChange();
}

QObject *KLFauxModal::previousMainWindow()
{
    return state().previousMainWindow;
}

void KLFauxModal::setPreviousMainWindow(QObject *window)
{
    // No notification is posted, since this window plays no part in fauxModalEnCours().
    state().previousMainWindow = window;
}

bool KLFauxModal::fauxModalEnCours()
{
    return state().topWindow || state().modalWindow;
}

void KLFauxModal::saisieEnCours()
{
    KLAlertService::open(KLAlertRequest::Style::Critical,
        KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_ALERT_SAISIE_EN_COURS")));
}

bool KLFauxModal::isModalWindow(const QObject *window)
{
    const State &s = state();
    // The top window counts only while a first level exists: with topWindow set and modalWindow
    // null this is false, although fauxModalEnCours() is true.
    return window && s.modalWindow && (window == s.modalWindow || window == s.topWindow);
}

bool KLFauxModal::mayClose(const QObject *window, const QObject *frontMost)
{
    return !fauxModalEnCours() || (window && window == frontMost);
}

QObject *KLFauxModal::windowToActivate(QObject *window)
{
    const State &s = state();
    if (window && window == s.modalWindow && s.topWindow && s.topWindow != window)
        return s.topWindow;
    return window;
}

void KLFauxModal::setWindowsEnabler(WindowsEnabler enabler)
{
    // Installing does not call the enabler, so a level that is already open is left as it is until
    // the first level next changes.
    state().enabler = std::move(enabler);
}
