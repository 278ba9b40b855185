/*
 * Keeps the folder of the last media choice in the user settings and opens the next file panel
 * there. chooseMediaFiles reads the folder for its request, runs the panel and hands the result to
 * remember.
 */
#include "Medias/KLLastMediasFolder.h"

#include "Outils/Categories/KLStringCat.h"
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
    // The disk is asked on each call, so a folder since deleted or on an unmounted volume gives an
    // empty path.
    return !path.isEmpty() && QFileInfo(path).isDir() ? path : QString();
}

void remember(const QStringList &chosenFiles)
{
    // A choice without files leaves the stored folder as it was.
    if (chosenFiles.isEmpty())
        return;
    // Choosing "/photos/1900/a.jpg" stores "/photos/1900", written as a file URL.
    KLUserDefaults::standardUserDefaults().setString(
        QUrl::fromLocalFile(QFileInfo(chosenFiles.first()).absolutePath()).toString(), kKey);
}

QStringList chooseMediaFiles(KLFileChooserRequest::Mode mode, bool packagesAsFiles)
{
    KLFileChooserRequest request;
    request.mode = mode;
    request.title = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MEDIA_CHOISIR"));
    request.directory = folder();
    request.packagesAsFiles = packagesAsFiles;
    const QStringList paths = KLFileChooser::current().choose(request);
    remember(paths);
    return paths;
}

} // namespace KLLastMediasFolder
