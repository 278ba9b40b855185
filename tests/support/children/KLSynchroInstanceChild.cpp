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
//
//   kinloom_test_child_synchro <settings file> <seconds> send|receive <folder>
//
// Then also synchronises a package with the peer: "send" makes a family
// file in the folder, sends it after the description, then receives the
// peer's copy back; "receive" takes the first into the folder (the user
// consents and chooses it) and changes its copy so that the second pass
// brings it back. Each end prints "END <cause> <localPath>".
#include "Database/Moteur SQL/KLFileCopy.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLFileChooser.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Synchronisation/KLSynchronisation.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QNetworkInterface>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace
{

// The user's folder choice: always the folder given.
class FolderChooser : public KLFileChooser
{
public:
    explicit FolderChooser(QString folder)
        : m_folder(std::move(folder))
    {
    }
    QStringList choose(const KLFileChooserRequest &) override { return { m_folder }; }

private:
    QString m_folder;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: %s <settings file> <seconds> [send|receive <folder>]\n", argv[0]);
        return 2;
    }
    const QString role = argc == 5 ? QString::fromLocal8Bit(argv[3]) : QString();
    const QString folder = argc == 5 ? QString::fromLocal8Bit(argv[4]) : QString();
    FolderChooser chooser(folder);
    KLFileChooser::setCurrent(&chooser);
    QString package;
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    if (role == QStringLiteral("send")) {
        package = QDir(folder).filePath(QStringLiteral("Famille.kmw"));
        MyDocument document;
        if (!document.createFamilyFile(QUrl::fromLocalFile(package)))
            return 1;
        document.close();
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
            if (role == QStringLiteral("send"))
                QTimer::singleShot(1000, &app, [&] { service.synchroniseFile(package, peer, true); });
        });
    int ends = 0;
    KLNotificationCenter::defaultCenter().addObserver(
        &observer, KLSynchroFinished, &service, [&](const KLNotification &notification) {
            const QString localPath = notification.userInfo.value(QStringLiteral("localPath")).toString();
            std::printf("END %d %s\n", notification.userInfo.value(QStringLiteral("cause")).toInt(),
                qPrintable(localPath));
            std::fflush(stdout);
            if (++ends != 1)
                return;
            if (role == QStringLiteral("send"))
                QTimer::singleShot(1000, &app, [&] { service.synchroniseFile(package, peer, false); });
            else if (!localPath.isEmpty())
                KLFileCopy::setModificationTime(KLVTL_URL::pathDatabaseFromPathFile(localPath),
                    QDateTime::currentMSecsSinceEpoch() + 60000);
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
