// The media side of the document: paths of its package.
#include "MainDocument/MyDocument.h"

#include "Database/Objets DB/KLMediaFiles.h"

bool MyDocument::isPathInPackage(const QString &path) const
{
    return KLMediaFiles::isPathInPackage(packagePath(), path);
}

qint64 MyDocument::idMediaWithMediaPath(const QString &path) const
{
    return KLMediaFiles::idMediaWithMediaPath(packagePath(), path);
}
