#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The repositories of a source beyond its first one, and the notes of its
// repositories, which the source record has no field for: the import keeps
// them in the source's note, and the export writes them back as repository
// records.
//
// - The notes of the source's own repository (its `repository` text) are
//   parts of the note (KLGedcomNoteParts) that begin with "REPO NOTE: ".
// - The other repositories are the note's last part: a line "REPO: <name>"
//   for each, with its call number on a "CALN: " line and each of its notes
//   after "REPO NOTE: " under it.
// - In a GEDCOM 5.5 file, where a source has one REPO line, the export
//   names the other repositories at the end of the source's note, their
//   "REPO: " and "CALN: " lines after a line "---" (their notes go to their
//   records); the import reads them back from there.
namespace KLGedcomRepositoryLines
{

extern const QString kNotePrefix;

struct Repository {
    QString name;
    QString cote;
    QStringList notes;
};

// The part that holds the repositories, with their notes.
QString part(const QList<Repository> &repositories);
// The repositories of a part; none when the part is anything else (a line
// of no repository, or no "REPO: " line first).
QList<Repository> read(const QString &part);
// The lines that name the repositories in the note of a GEDCOM file,
// without their notes.
QString naming(const QList<Repository> &repositories);
// Takes the naming lines that end a note's text, with the "---" line before
// them, out of it; none when the text does not end with such lines.
QList<Repository> takeNaming(QString &text);

} // namespace KLGedcomRepositoryLines
