/*
 * Holds the destructor, the class's one member defined outside its header.
 */
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomDelegate.h"

KLExportGedcomDelegate::~KLExportGedcomDelegate() = default;
