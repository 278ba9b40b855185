/*
 * Creates the family entry controller when the host is a widget, and otherwise leaves the creation
 * to the base factory.
 */
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteSubsystemFactory.h"

#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteController.h"

#include <QWidget>

std::unique_ptr<KLSaisieParenteInterface> KLSaisieParenteSubsystemFactory::createSaisieParente(
    MyDocument &document, QObject *host)
{
    auto *widget = qobject_cast<QWidget *>(host);
    // A null host fails the cast as well.
    if (!widget)
        return KLArbreDynSubsystemFactory::createSaisieParente(document, host);
    return std::make_unique<KLSaisieParenteController>(document, widget);
}
