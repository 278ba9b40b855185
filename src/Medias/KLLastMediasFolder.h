#pragma once

#include "Outils/Plateforme/KLFileChooser.h"

#include <QString>
#include <QStringList>

// The folder that the panels adding media files open in, kept in the
// settings under "KLLastMediasFolder" as a file URL.
namespace KLLastMediasFolder
{

// The folder last used, when it can still be reached; empty otherwise.
QString folder();
// Remembers the folder of the first of the files chosen.
void remember(const QStringList &chosenFiles);
// Asks for the media files to add (one or several, as the mode says), in
// the folder last used, and remembers the folder of the files chosen.
QStringList chooseMediaFiles(KLFileChooserRequest::Mode mode, bool packagesAsFiles = false);

} // namespace KLLastMediasFolder
