#include "Application/KLAppController.h"

#include "Outils/Plateforme/KLVersion.h"

#include <QCoreApplication>
#include <QEventLoop>

void KLAppController::processMessage()
{
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

namespace
{
KLAppSupport *gAppSupport = nullptr;
}

KLAppSupport *KLAppController::appSupport()
{
    return gAppSupport;
}

void KLAppController::setAppSupport(KLAppSupport *appSupport)
{
    gAppSupport = appSupport;
}

QString KLAppController::currentVersionApplication()
{
    return KLVersion::currentVersionApplication();
}
