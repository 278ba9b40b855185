#include "KLFuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace KLFuzzSupport
{

QString scratchFolder()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/kinloom-fuzz-XXXXXX"));
    return folder.path();
}

QString writeScratchFile(const QString &name, const QByteArray &bytes)
{
    const QString path = scratchFolder() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

QString freshScratchFolder(const QString &name)
{
    QDir folder(scratchFolder() + QLatin1Char('/') + name);
    folder.removeRecursively();
    if (!QDir().mkpath(folder.path()))
        return {};
    return folder.path();
}

} // namespace KLFuzzSupport
