/*
 * Returns the KINLOOM_VERSION macro, a string literal fixed at compile time.
 */
#include "Outils/Plateforme/KLVersion.h"

QString KLVersion::currentVersionApplication()
{
    return QStringLiteral(KINLOOM_VERSION);
}
