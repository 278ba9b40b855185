#pragma once

#include "MainDocument/KLDocumentSubsystems.h"

// The subsystem factory of the program: the main window's entry fields get
// the entry formatter, whose refused sex letters beep.
class KLSaisieSubsystemFactory : public KLDocumentSubsystemFactory
{
public:
    std::unique_ptr<KLSaisieFormatterInterface> createSaisieFormatter() override;
};
