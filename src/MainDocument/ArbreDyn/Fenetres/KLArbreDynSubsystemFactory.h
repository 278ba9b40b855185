#pragma once

#include "Saisie/Evenements/Fenetres/KLSaisieEventSubsystemFactory.h"

// The subsystem factory of the program with the dynamic tree on the main
// window's tree tab.
class KLArbreDynSubsystemFactory : public KLSaisieEventSubsystemFactory
{
public:
    std::unique_ptr<KLGestionArbreDynInterface> createGestionArbreDyn(
        MyDocument &document, QObject *vueFond) override;
};
