#pragma once

#include "MainDocument/Noyau/Fenetres/KLNoyauSubsystemFactory.h"

// The subsystem factory of the program with the event panel of the person
// entry.
class KLSaisieEventSubsystemFactory : public KLNoyauSubsystemFactory
{
public:
    std::unique_ptr<KLSaisieEventInterface> createSaisieEvent(
        int type, MyDocument &document, QObject *host) override;
};
