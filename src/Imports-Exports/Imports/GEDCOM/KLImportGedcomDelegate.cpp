/*
 * Holds the delegate's only out-of-line member, the virtual destructor.
 */
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcomDelegate.h"

// Virtual, so deletion through a base pointer destroys the derived delegate.
KLImportGedcomDelegate::~KLImportGedcomDelegate() = default;
