#pragma once

#include <QString>

class KLNote;

// The title of a media (GEDCOM TITL), which the media record has no field
// for: the import keeps it as the first line of the media's note, "TITL: "
// and the title, and the export writes that line back as the media's TITL.
namespace KLGedcomMediaTitle
{

// Puts the title line at the head of the note, before what it holds (a
// note record's row it took stays its own).
void headNote(KLNote &note, const QString &title);

struct Split {
    QString title; // empty when the note does not begin with a title line
    QString note; // the note's text without its title line
};
// The title line of a note's plain text, and the text after it.
Split split(const QString &note);

} // namespace KLGedcomMediaTitle
