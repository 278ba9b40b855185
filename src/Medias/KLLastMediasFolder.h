#pragma once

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

} // namespace KLLastMediasFolder
