#include "Application/KLAppController.h"
#include "Application/KLFauxModal.h"

#include "Outils/Plateforme/KLVersion.h"
#include "Outils/Plateforme/KLWarningPresenter.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <atomic>

void KLAppController::processMessage()
{
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

namespace
{
KLAppSupport *gAppSupport = nullptr;
std::atomic<bool> gShowIndiIdInNoyau { false };
}

KLAppSupport *KLAppController::appSupport()
{
    return gAppSupport;
}

void KLAppController::setAppSupport(KLAppSupport *appSupport)
{
    gAppSupport = appSupport;
}

bool KLAppController::showIndiIdInNoyau()
{
    return gShowIndiIdInNoyau.load();
}

void KLAppController::setShowIndiIdInNoyau(bool show)
{
    gShowIndiIdInNoyau.store(show);
}

QString KLAppController::currentVersionApplication()
{
    return KLVersion::currentVersionApplication();
}

void KLAppController::klGrowlAlertWithMessage(
    const QString &message, const QString &title, std::function<void()> clickContext)
{
    KLWarningPresenter::present(message, title, std::move(clickContext));
}

bool KLAppController::fauxModalEnCours()
{
    return KLFauxModal::fauxModalEnCours();
}

void KLAppController::saisieEnCours()
{
    KLFauxModal::saisieEnCours();
}
