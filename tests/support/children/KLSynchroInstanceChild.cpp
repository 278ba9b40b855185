// One instance of the synchronisation service on the system's discovery
// daemon, for the test across two network namespaces: it waits for a peer,
// prints it, asks it for the description of a file and prints the answer,
// then keeps answering the other side for a while.
//
//   kinloom_test_child_synchro <settings file> <seconds>
//
// Prints "PEER <key> <name>" and "DESCRIPTION <serverKey> <fichierTrouve>";
// exits 0 once both are printed and the time has run out, 1 without a peer
// or an answer.
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Synchronisation/KLSynchronisation.h"

#include <QCoreApplication>
#include <QNetworkInterface>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <settings file> <seconds>\n", argv[0]);
        return 2;
    }
    KLUserDefaults defaults(QString::fromLocal8Bit(argv[1]));
    KLSynchronisation::Options options;
    options.mountTable.clear();
    KLSynchronisation service(defaults, options);
    QStringList own;
    for (const QHostAddress &address : QNetworkInterface::allAddresses())
        own.append(address.toString());
    service.listeAdressesIPPerso(own);

    QString peer;
    bool described = false;
    QObject observer;
    KLNotificationCenter::defaultCenter().addObserver(
        &observer, KLSynchroReceiveDescription, &service, [&](const KLNotification &notification) {
            if (described)
                return;
            described = true;
            std::printf("DESCRIPTION %s %s\n",
                qPrintable(notification.userInfo.value(QStringLiteral("serverKey")).toString()),
                qPrintable(notification.userInfo.value(QStringLiteral("fichierTrouve")).toString()));
            std::fflush(stdout);
        });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!peer.isEmpty())
            return;
        const QList<KLSynchroVolumeInfos> peers = service.listeOfServer();
        if (peers.isEmpty())
            return;
        peer = peers.first().serverName();
        std::printf("PEER %s %s\n", qPrintable(peer), qPrintable(service.serviceNameForServerKey(peer)));
        std::fflush(stdout);
        // The peer's own connection to this side may come a moment later.
        QTimer::singleShot(1000, &app,
            [&] { service.demandeDescriptionForFile(QStringLiteral("/home/u/Famille.kmw"), peer); });
    });
    poll.start(200);
    service.start();
    QTimer::singleShot(std::atoi(argv[2]) * 1000, &app, &QCoreApplication::quit);
    app.exec();
    service.stop();
    return !peer.isEmpty() && described ? 0 : 1;
}
