#pragma once

#include <QString>
#include <QStringList>

// The notes of one owner that a GEDCOM file gives apart, kept in its one
// note row. They are joined by a separator that reads as the usual one
// (a line "---" between blank lines) but whose line begins with an
// invisible separator (U+2063), which neither a typed text nor a text read
// from a file holds: the export splits the note there and writes each part
// as a note of its own, and a note joined before (with the plain "---"
// line, which a user may type) stays one.
namespace KLGedcomNoteParts
{

extern const QString kSeparator;

// The part as it may join a note: without the invisible separator, so that
// a file's text never splits where it did not.
QString cleaned(const QString &part);
// The parts of a note in their order; a note without separator is one part,
// an empty note none.
QStringList split(const QString &note);

} // namespace KLGedcomNoteParts
