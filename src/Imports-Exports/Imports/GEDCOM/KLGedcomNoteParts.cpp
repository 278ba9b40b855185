/*
 * Supplies the separator between the parts of a note, strips its invisible mark from a part and
 * cuts a note back into parts.
 */
#include "Imports-Exports/Imports/GEDCOM/KLGedcomNoteParts.h"

namespace
{

constexpr QChar kMark(0x2063);

} // namespace

const QString KLGedcomNoteParts::kSeparator = QStringLiteral("\n\n") + kMark + QStringLiteral("---\n\n");

QString KLGedcomNoteParts::cleaned(const QString &part)
{
    if (!part.contains(kMark))
        return part;
    QString text = part;
    return text.remove(kMark);
}

QStringList KLGedcomNoteParts::split(const QString &note)
{
    // QString::split would give one empty part here.
    if (note.isEmpty())
        return {};
    return note.split(kSeparator);
}
