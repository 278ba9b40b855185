/*
 * Passes the paths of a later launch to a program already running, over a local socket. The sender
 * connects, writes newline-terminated paths and disconnects; the receiver gathers the bytes of
 * each connection and emits openRequested only once it has closed. Because listen() removes a
 * socket that stands in its way, forwardToRunningInstance() has to be tried first and must have
 * returned false.
 */
#include "Application/KLSingleInstance.h"

#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace
{
constexpr int kConnectTimeoutMs = 1000;
constexpr int kWriteTimeoutMs = 3000;
} // namespace

KLSingleInstance::KLSingleInstance(QString socketPath, QObject *parent)
    : QObject(parent)
    , m_socketPath(std::move(socketPath))
{
    if (m_socketPath.isEmpty()) {
        const QString folder = KLVTL_URL::folderTemporary();
        if (!folder.isEmpty())
            m_socketPath = folder + QStringLiteral("instance.socket");
    }
}

KLSingleInstance::~KLSingleInstance() = default;

bool KLSingleInstance::forwardToRunningInstance(const QStringList &paths)
{
    if (m_socketPath.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    // Paths are made absolute on this side because the receiving process may have another working
    // directory.
    QByteArray message;
    for (const QString &path : paths)
        message += QFileInfo(path).absoluteFilePath().toUtf8() + '\n';
    if (message.isEmpty())
        message = "\n"; // a bare second launch: the running one is there
    // A message over 262144 bytes is cut to exactly that size, which the receiver still accepts,
    // since it drops only what is larger.
    socket.write(message.left(maximumMessageSize));
    // waitForBytesWritten() also returns false when nothing is left to write, so an empty write
    // queue counts as success too.
    const bool written = socket.waitForBytesWritten(kWriteTimeoutMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kWriteTimeoutMs);
    return written;
}

bool KLSingleInstance::listen()
{
    if (m_socketPath.isEmpty())
        return false;
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketPath)) {
        // No program answered on it: a socket left by one that ended badly.
        QLocalServer::removeServer(m_socketPath);
        if (!m_server->listen(m_socketPath)) {
            m_server.reset();
            return false;
        }
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, &KLSingleInstance::readConnection);
    return true;
}

void KLSingleInstance::readConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // Shared by both lambdas below, so it lives until the socket and its connections are gone.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() > maximumMessageSize)
                socket->abort();
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            socket->deleteLater();
            if (buffer->size() > maximumMessageSize)
                return;
            // Only whole lines count: a message cut short loses its last path.
            QList<QByteArray> lines = buffer->split('\n');
            // "a\nb\n" splits into "a", "b" and an empty end, which goes; "a\nb" would lose "b".
            // The bare "\n" leaves one empty line, skipped below, so nothing is emitted.
            lines.removeLast();
            int count = 0;
            for (const QByteArray &line : std::as_const(lines)) {
                const QString path = QString::fromUtf8(line);
                if (path.isEmpty() || !QDir::isAbsolutePath(path))
                    continue;
                if (++count > maximumPaths)
                    break;
                emit openRequested(path);
            }
        });
    }
}
