/*
 * Makes a new entry formatter per call and plugs the application's beep into it as beeper.
 */
#include "Saisie/Fenetres/KLSaisieSubsystemFactory.h"

#include "Saisie/KLSaisieFormatter.h"

#include <QApplication>

std::unique_ptr<KLSaisieFormatterInterface> KLSaisieSubsystemFactory::createSaisieFormatter()
{
    auto formatter = std::make_unique<KLSaisieFormatter>();
    formatter->setBeeper([] { QApplication::beep(); });
    return formatter;
}
