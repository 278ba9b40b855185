#pragma once

#include "Outils/Plateforme/KLError.h"

#include <QString>
#include <QStringList>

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
    // The text with every "%1" … "%9" replaced by the argument of that
    // number, in one pass; a marker without its argument stays as it is.
    static QString withArguments(const QString &text, const QStringList &arguments);
};
