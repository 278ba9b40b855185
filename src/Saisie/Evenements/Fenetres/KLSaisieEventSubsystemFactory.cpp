/*
 * Builds the widget event panel when the host is a QWidget, and leaves other hosts, null included,
 * to the base factory.
 */
#include "Saisie/Evenements/Fenetres/KLSaisieEventSubsystemFactory.h"

#include "Saisie/Evenements/Fenetres/KLSaisieEventController.h"

#include <QWidget>

std::unique_ptr<KLSaisieEventInterface> KLSaisieEventSubsystemFactory::createSaisieEvent(
    int type, MyDocument &document, QObject *host)
{
    auto *widget = qobject_cast<QWidget *>(host);
    if (!widget)
        return KLNoyauSubsystemFactory::createSaisieEvent(type, document, host);
    return std::make_unique<KLSaisieEventController>(type, document, widget);
}
