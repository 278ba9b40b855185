/*
 * Puts a media title at the head of a note as a prefixed line and takes it off again, so headNote
 * and split must agree on the prefix and on the line break that ends the title.
 */
#include "Imports-Exports/Imports/GEDCOM/KLGedcomMediaTitle.h"

#include "Database/Objets DB/KLNote.h"

namespace
{

const QString kPrefix = QStringLiteral("TITL: ");

} // namespace

namespace KLGedcomMediaTitle
{

void headNote(KLNote &note, const QString &title)
{
    // A title spans one line: its own line breaks would end it.
    QString line = title;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line = kPrefix + line;
    note.setNote(note.note().isEmpty() ? line : line + QLatin1Char('\n') + note.note());
}

Split split(const QString &note)
{
    if (!note.startsWith(kPrefix))
        return { {}, note };
    const qsizetype end = note.indexOf(QLatin1Char('\n'));
    // Without a line break the whole note is the title.
    if (end < 0)
        return { note.mid(kPrefix.size()).trimmed(), {} };
    return { note.mid(kPrefix.size(), end - kPrefix.size()).trimmed(), note.mid(end + 1) };
}

} // namespace KLGedcomMediaTitle
