#pragma once

#include "Outils/Plateforme/KLError.h"

// The alerts of the family-file errors, as the document shows them: each
// code has its title and message keys; the error's message key, when it has
// one, gives the message.
class KLFamilyFileAlerts
{
public:
    KLFamilyFileAlerts() = delete;

    // Shows the alert of the error through the alert service; nothing for
    // an error of another kind or no error.
    static void show(const KLError &error);
};
