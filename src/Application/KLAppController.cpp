#include "Application/KLAppController.h"

#include <QCoreApplication>
#include <QEventLoop>

void KLAppController::processMessage()
{
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}
