#pragma once

#include "support/KLBenchEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

// Runs the event loop until the condition holds; stops the program when it
// has not after the time given.
template <typename Condition>
void klBenchRunUntil(Condition condition, const char *what, int milliseconds = 120000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            klBenchFail(QStringLiteral("timed out waiting for %1").arg(QString::fromLatin1(what)));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// A plain pair of connected sockets over loopback in this process: the floor
// of the synchronisation transport.
struct KLBenchSocketPair {
    QTcpServer listener;
    std::unique_ptr<QTcpSocket> sender;
    std::unique_ptr<QTcpSocket> receiver;

    KLBenchSocketPair()
    {
        if (!listener.listen(QHostAddress::LocalHost))
            klBenchFail(QStringLiteral("no loopback listener"));
        sender = std::make_unique<QTcpSocket>();
        sender->connectToHost(QHostAddress::LocalHost, listener.serverPort());
        klBenchRunUntil([this] { return listener.hasPendingConnections(); }, "the plain connection");
        receiver.reset(listener.nextPendingConnection());
        receiver->setParent(nullptr);
    }
};
