#pragma once

#include <QList>
#include <QString>

// One entry of the log that a GEDCOM import returns: a line of the file (1
// for the first, 0 for the whole file), the localisation key of the reason
// and the text the reason names (a tag, a cross-reference, a character set).
struct KLGedcomLogEntry {
    qint64 line = 0;
    QString key;
    QString argument;
    // How many lines of the file, from `line` on, the entry names: more than
    // one for a stretch that is left out whole (what follows the trailer).
    qint64 lineCount = 1;

    // The reason in the user's language.
    QString text() const;
    bool operator==(const KLGedcomLogEntry &other) const = default;
};

using KLGedcomLog = QList<KLGedcomLogEntry>;

// The log as a text file the user can open.
namespace KLGedcomLogFile
{

// Where the log of an import of the GEDCOM file goes: in the application's
// folder, named after the file's base name ("<base name> - import log.txt").
// Empty when the folder cannot be had.
QString pathForGedcomFile(const QString &gedcomPath);
// Writes the log in UTF-8, one entry a line in the user's language, through
// a complete copy renamed over the target; false when it cannot be written.
bool write(const KLGedcomLog &log, const QString &path);

} // namespace KLGedcomLogFile
