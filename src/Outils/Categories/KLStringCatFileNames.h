#pragma once

#include <QString>

// File names made from texts. None of them gives an empty name, "." or "..",
// or a name with a "/" in it.
namespace KLStringCat
{

// A copy in which every character that some file system refuses in a name,
// and the apostrophes and "&" that some tools choke on, becomes "_":
// / \ : * ? " < > | ` ’ ' & (and the NUL character).
QString escapeCaracteresInterditsFichiersWindows(const QString &name);

// A text as a name of this system's file systems, every character they
// hold kept (apostrophes, "&", ":", "?" and the like): "/" becomes "_", the
// NUL and the other control characters (a line break, a tab) a blank.
QString escapeNomFichierLinux(const QString &name);

// A preset name as a file name: every "/" becomes ":".
QString escapeNomFichier(const QString &name);

// A file name shown as a preset name again: every ":" becomes "/".
QString escapeNomFichierToPrint(const QString &fileName);

} // namespace KLStringCat
