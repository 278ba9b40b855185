// The media side of the document: paths of its package.
#include "MainDocument/MyDocument.h"

#include "Database/Objets DB/KLMediaFiles.h"
#include "Database/Requetes/KLRequeteMedias.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace
{

// The path with links resolved as far as it exists, the rest appended.
QString resolvedPath(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    while (!existing.isEmpty() && !QFileInfo::exists(existing) && existing != QStringLiteral("/")) {
        const QFileInfo info(existing);
        rest = rest.isEmpty() ? info.fileName() : info.fileName() + QLatin1Char('/') + rest;
        existing = info.path();
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty() || rest.isEmpty())
        return canonical.isEmpty() ? existing : canonical;
    return (canonical == QStringLiteral("/") ? canonical : canonical + QLatin1Char('/')) + rest;
}

} // namespace

bool MyDocument::isPathInPackage(const QString &path) const
{
    // Links resolved on both sides, and a whole component: "A.kmw2" is not
    // inside "A.kmw".
    if (packagePath().isEmpty() || path.isEmpty())
        return false;
    return resolvedPath(path).startsWith(resolvedPath(packagePath()) + QLatin1Char('/'));
}

qint64 MyDocument::idMediaWithMediaPath(const QString &path) const
{
    return KLMediaFiles::idMediaWithMediaPath(packagePath(), path);
}
