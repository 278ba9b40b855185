/*
 * Hands out one shared desktop-entry reader, built on first use and kept until exit.
 */
#include "Outils/Controls/OpenWithApplications.h"

#include "Outils/Controls/KLDesktopEntryApplications.h"

OpenWithApplications::~OpenWithApplications() = default;

OpenWithApplications &OpenWithApplications::fallback()
{
    static KLDesktopEntryApplications reader;
    return reader;
}
