#include "Imports-Exports/Imports/GEDCOM/KLGedcomLog.h"

#include "Outils/Categories/KLStringCat.h"

QString KLGedcomLogEntry::text() const
{
    QString reason = KLStringCat::localizedStringForKey(key);
    if (reason.contains(QLatin1String("%1")))
        reason = reason.arg(argument);
    return line > 0 ? QStringLiteral("%1: %2").arg(line).arg(reason) : reason;
}
