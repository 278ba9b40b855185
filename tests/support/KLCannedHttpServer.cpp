/*
 * Collects the bytes of each connection until the blank line that ends the headers, records the
 * requested target, then sends the canned reply and closes.
 */
#include "support/KLCannedHttpServer.h"

#include <QTcpSocket>

KLCannedHttpServer::KLCannedHttpServer()
{
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        }
    });
}

QString KLCannedHttpServer::address() const
{
    return QStringLiteral("http://127.0.0.1:%1/message.php").arg(m_server.serverPort());
}

void KLCannedHttpServer::read(QTcpSocket *socket)
{
    // The buffer is removed once answered; without this test, late bytes would create a new one
    // and could count as a second request.
    if (!m_buffers.contains(socket) && socket->property("klAnswered").toBool())
        return;
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    if (!buffer.contains("\r\n\r\n"))
        return;
    // The request line: "GET <target> HTTP/1.1".
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    requests.append(QUrl::fromEncoded(requestLine.value(1)));
    m_buffers.remove(socket);
    socket->setProperty("klAnswered", true);
    // The socket stays open and silent, so the client meets its own timeout.
    if (!answers)
        return;
    socket->write("HTTP/1.1 " + QByteArray::number(status)
        + " Canned\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    // Closes only after the pending reply is written.
    socket->disconnectFromHost();
}
