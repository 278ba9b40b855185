#include "Medias/KLLastMediasFolder.h"

#include "Outils/Plateforme/KLUserDefaults.h"

#include <QFileInfo>
#include <QUrl>
#include <QVariant>

namespace
{

const QString kKey = QStringLiteral("KLLastMediasFolder");

} // namespace

namespace KLLastMediasFolder
{

QString folder()
{
    const QVariant stored = KLUserDefaults::standardUserDefaults().objectForKey(kKey);
    QUrl url = stored.toUrl();
    if (url.isEmpty()) {
        const QString text = stored.toString();
        url = text.startsWith(QLatin1String("file:")) ? QUrl(text) : QUrl::fromLocalFile(text);
    }
    if (url.isEmpty() || url.toString().isEmpty() || !url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    return !path.isEmpty() && QFileInfo(path).isDir() ? path : QString();
}

void remember(const QStringList &chosenFiles)
{
    if (chosenFiles.isEmpty())
        return;
    KLUserDefaults::standardUserDefaults().setString(
        QUrl::fromLocalFile(QFileInfo(chosenFiles.first()).absolutePath()).toString(), kKey);
}

} // namespace KLLastMediasFolder
