#include "Outils/Plateforme/Fenetres/KLQtDesktopServices.h"

#include "Outils/Controls/KLDesktopOpener.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QFileInfo>
#include <QProcess>

namespace
{

const QString kFileManagerService = QStringLiteral("org.freedesktop.FileManager1");

// How the user is told that nothing took an item: its path, or its address.
QString shownItem(const QUrl &url)
{
    return url.isLocalFile() ? url.toLocalFile() : url.toDisplayString();
}

} // namespace

KLQtDesktopServices::KLQtDesktopServices() = default;

KLQtDesktopServices::~KLQtDesktopServices()
{
    // An opener that runs the application itself (the plain xdg-open of a
    // session without a desktop) would go with its QProcess, and take the
    // user's document window with it: one still running is let go, to end
    // on its own after the program.
    for (QProcess *opener : m_openers.findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
        if (opener->state() == QProcess::NotRunning)
            continue;
        opener->disconnect();
        opener->setParent(nullptr);
    }
}

int KLQtDesktopServices::openersRunning() const
{
    int running = 0;
    for (const QProcess *opener : m_openers.findChildren<QProcess *>(Qt::FindDirectChildrenOnly))
        running += opener->state() != QProcess::NotRunning ? 1 : 0;
    return running;
}

bool KLQtDesktopServices::openUrl(const QUrl &url)
{
    return openTelling(url, shownItem(url));
}

bool KLQtDesktopServices::openTelling(const QUrl &url, const QString &item)
{
    const KLDesktopOpenCommand open = KLDesktopOpener::commandFor(url);
    if (open.command.isEmpty())
        return false;
    const QString program = open.command.first();
    const QStringList arguments = open.command.mid(1);
    if (!open.judgedByItsEnd)
        return QProcess::startDetached(program, arguments);

    // The opener runs beside the program, reading and writing nothing of
    // it; its end, on the GUI thread, says whether anything took the item.
    // An opener that runs the application itself ends with it.
    auto *opener = new QProcess(&m_openers);
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(
        opener, &QProcess::finished, opener, [opener, item](int exitCode, QProcess::ExitStatus status) {
            if (KLDesktopOpener::nothingOpened(status == QProcess::NormalExit, exitCode)) {
                qWarning() << "open: nothing took" << item << "(status" << exitCode << ")";
                KLDesktopServices::tellNothingOpened(item);
            }
            opener->deleteLater();
        });
    opener->start(program, arguments);
    if (!opener->waitForStarted()) {
        delete opener;
        return false;
    }
    return true;
}

bool KLQtDesktopServices::revealInFileBrowser(const QString &path)
{
    const QFileInfo item(path);
    if (path.isEmpty() || !item.exists())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusConnectionInterface *registry = bus.isConnected() ? bus.interface() : nullptr;
    if (!registry || !registry->isServiceRegistered(kFileManagerService).value())
        return openTelling(QUrl::fromLocalFile(item.absolutePath()), item.absoluteFilePath());

    // The file manager selects the item in a window of its folder. The
    // call does not wait for it: should it fail, the folder opens instead.
    QDBusMessage call = QDBusMessage::createMethodCall(kFileManagerService,
        QStringLiteral("/org/freedesktop/FileManager1"), kFileManagerService, QStringLiteral("ShowItems"));
    call << QStringList { QUrl::fromLocalFile(item.absoluteFilePath()).toString(QUrl::FullyEncoded) }
         << QString();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), &m_openers);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
        [this, item](QDBusPendingCallWatcher *finished) {
            const QDBusPendingReply<> reply = *finished;
            if (reply.isError()) {
                qWarning() << "reveal: the file manager refused" << reply.error().message();
                if (!openTelling(QUrl::fromLocalFile(item.absolutePath()), item.absoluteFilePath()))
                    KLDesktopServices::tellNothingOpened(item.absoluteFilePath());
            }
            finished->deleteLater();
        });
    return true;
}
