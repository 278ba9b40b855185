#include "Outils/Plateforme/Fenetres/KLQtDesktopServices.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>

namespace
{

const QString kFileManagerService = QStringLiteral("org.freedesktop.FileManager1");

bool openFolderOf(const QFileInfo &item)
{
    // The opener answers true once it has started, whatever it finds: a
    // folder that is not there is refused before it is asked.
    const QFileInfo folder(item.absolutePath());
    if (!folder.isDir())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder.absoluteFilePath()));
}

} // namespace

bool KLQtDesktopServices::openUrl(const QUrl &url)
{
    if (!url.isValid() || url.isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

bool KLQtDesktopServices::revealInFileBrowser(const QString &path)
{
    const QFileInfo item(path);
    if (path.isEmpty() || !item.exists())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusConnectionInterface *registry = bus.isConnected() ? bus.interface() : nullptr;
    if (!registry || !registry->isServiceRegistered(kFileManagerService).value())
        return openFolderOf(item);

    // The file manager selects the item in a window of its folder. The
    // call does not wait for it: should it fail, the folder opens instead.
    QDBusMessage call = QDBusMessage::createMethodCall(kFileManagerService,
        QStringLiteral("/org/freedesktop/FileManager1"), kFileManagerService, QStringLiteral("ShowItems"));
    call << QStringList { QUrl::fromLocalFile(item.absoluteFilePath()).toString(QUrl::FullyEncoded) }
         << QString();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, watcher, [item](QDBusPendingCallWatcher *finished) {
            const QDBusPendingReply<> reply = *finished;
            if (reply.isError()) {
                qWarning() << "reveal: the file manager refused" << reply.error().message();
                if (!openFolderOf(item))
                    KLDesktopServices::tellNothingOpened(item.absoluteFilePath());
            }
            finished->deleteLater();
        });
    return true;
}
