#pragma once

#include "MainDocument/ArbreDyn/Fenetres/KLArbreDynSubsystemFactory.h"

// The subsystem factory of the program with the grouped family entry on the
// main window's grouped-entry tab.
class KLSaisieParenteSubsystemFactory : public KLArbreDynSubsystemFactory
{
public:
    std::unique_ptr<KLSaisieParenteInterface> createSaisieParente(
        MyDocument &document, QObject *host) override;
};
