#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A web server on the loopback interface, for tests that must not reach the
// outside network: it answers every GET with one canned reply (or never
// answers) and records the target of each request it received.
class KLCannedHttpServer : public QObject
{
public:
    KLCannedHttpServer();

    bool isListening() const { return m_server.isListening(); }
    // "http://127.0.0.1:<port>/message.php"
    QString address() const;

    int status = 200;
    QByteArray body;
    bool answers = true;
    QList<QUrl> requests;

private:
    void read(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
