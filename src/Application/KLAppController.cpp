#include "Application/KLAppController.h"

#include "Database/Moteur SQL/KLAppSupport.h"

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
    if (gAppSupport)
        return gAppSupport->currentVersionApplication();
    return QStringLiteral(KINLOOM_VERSION);
}
