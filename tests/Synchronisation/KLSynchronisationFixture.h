#pragma once

// The synchronisation service over loopback with the in-process discovery:
// the service on 127.0.0.1 against a scripted companion, or another
// instance, on 127.0.0.2; disks from a mount table of the test.
#include "Synchronisation/KLSynchronisation.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLFileCopy.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Synchronisation/KLSynchroMessages.h"
#include "Synchronisation/KLSynchroRecords.h"
#include "Synchronisation/PelkoNetworking/KLServiceDiscoveryFake.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLScriptedPeer.h"
#include "support/KLScriptedServices.h"
#include "support/KLWaitFor.h"

#include "MainDocument/MyDocument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <optional>

inline const QHostAddress kOwn(QStringLiteral("127.0.0.1"));
inline const QHostAddress kOther(QStringLiteral("127.0.0.2"));

inline quint32 lengthOf(const QByteArray &frame)
{
    return frame.size() == 4 ? qFromLittleEndian<quint32>(frame.constData()) : 0xFFFFFFFFu;
}

inline QStringList spoolFiles()
{
    return QDir(KLVTL_URL::folderTemporary()).entryList(QDir::Files);
}

// Records the notifications the service posts.
struct Notices : QObject {
    QList<KLNotification> received;
    explicit Notices(const QStringList &names)
    {
        for (const QString &name : names)
            KLNotificationCenter::defaultCenter().addObserver(
                this, name, nullptr, [this](const KLNotification &n) { received.append(n); });
    }
    ~Notices() override { KLNotificationCenter::defaultCenter().removeObserver(this); }
    int count(const QString &name) const
    {
        int n = 0;
        for (const KLNotification &notice : received)
            n += notice.name == name;
        return n;
    }
    std::optional<QVariantMap> last(const QString &name) const
    {
        for (auto it = received.crbegin(); it != received.crend(); ++it)
            if (it->name == name)
                return it->userInfo;
        return std::nullopt;
    }
};

class KLSynchronisationTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        network = KLServiceDiscoveryFakeNetwork::create();
        defaults = std::make_unique<KLUserDefaults>(root.filePath(QStringLiteral("own.ini")));
        service = makeService(*defaults, QStringLiteral("Alpha"), kOwn);
        network->setAddress(kOwn);
        service->start();
        ASSERT_TRUE(klWaitFor([&] { return !service->serverStub()->publishedName().isEmpty(); }));
        network->setAddress(kOther);
    }
    void TearDown() override
    {
        peer.reset();
        other.reset();
        service.reset();
        KLShippedFamilyFileFixture::TearDown();
    }

    std::unique_ptr<KLSynchronisation> makeService(
        KLUserDefaults &userDefaults, const QString &host, const QHostAddress &address)
    {
        KLSynchronisation::Options options;
        options.discoveryFactory = network->factory(host);
        options.listenAddress = address;
        options.localAddress = address;
        options.volumes = [this] { return volumes; };
        options.mountTable.clear();
        return std::make_unique<KLSynchronisation>(userDefaults, options);
    }

    // The scripted companion on 127.0.0.2, connected both ways.
    void startPeer()
    {
        peer = connectPeer(QStringLiteral("Phone"), kOther, 2);
        ASSERT_TRUE(peer);
        toService = peer->serverKeyAt(QStringLiteral("127.0.0.1"));
        toPeer = service->serverKeyForClientIP(QStringLiteral("127.0.0.2"));
    }

    // A scripted companion at that address, connected both ways (the
    // service then has that many clients, its own included); null when the
    // connections did not come.
    std::unique_ptr<KLScriptedPeer> connectPeer(const QString &host, const QHostAddress &address, int clients)
    {
        network->setAddress(address);
        auto scripted = std::make_unique<KLScriptedPeer>(network->factory(host), address);
        scripted->start();
        const bool connected = klWaitFor([&] {
            return !scripted->serverKeyAt(QStringLiteral("127.0.0.1")).isEmpty()
                && !service->serverKeyForClientIP(address.toString()).isEmpty()
                && service->serverStub()->connectedClients().size() == clients;
        });
        return connected ? std::move(scripted) : nullptr;
    }

    // Each message the peer got came right after a frame holding its length.
    void expectLengthFrames()
    {
        const QList<KLScriptedPeer::Payload> all = peer->received();
        for (int i = 0; i < all.size(); ++i) {
            if (!all[i].isMessage())
                continue;
            ASSERT_GT(i, 0);
            EXPECT_EQ(lengthOf(all[i - 1].bytes), quint32(all[i].bytes.size())) << i;
        }
    }

    std::shared_ptr<KLServiceDiscoveryFakeNetwork> network;
    std::unique_ptr<KLUserDefaults> defaults;
    std::unique_ptr<KLSynchronisation> service;
    std::unique_ptr<KLScriptedPeer> peer;
    std::unique_ptr<KLUserDefaults> otherDefaults;
    std::unique_ptr<KLSynchronisation> other;
    QList<KLSynchroVolumes::Volume> volumes;
    QString toService;
    QString toPeer;
};

// A pass with the scripted companion: family packages of the shipped
// schema, the companion's messages read one after the other, its side of
// the transfer served from a package of its own.
class KLSynchronisationPassTest : public KLSynchronisationTest
{
protected:
    struct Media {
        int codeID;
        QString name;
        QByteArray bytes;
    };

    // A family package at root/<folder>/<name>.kmw with one person of that
    // first name and the media files (and their rows).
    QString makeSyncPackage(
        const QString &folder, const QString &name, const QString &person, const QList<Media> &medias = {})
    {
        const QString package = root.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".kmw"));
        QDir().mkpath(package + QStringLiteral("/Media"));
        auto db = newFamilyDatabase(KLVTL_URL::pathDatabaseFromPathFile(package));
        seed(db, QStringLiteral("INSERT INTO Individus (CodeID, Prenoms) VALUES (900, '%1');").arg(person));
        for (const Media &media : medias) {
            seed(db,
                QStringLiteral("INSERT INTO Medias (CodeID, FileName) VALUES (%1, '%2');")
                    .arg(media.codeID)
                    .arg(media.name));
            const QString folderPath = package + QStringLiteral("/Media/#") + QString::number(media.codeID);
            QDir().mkpath(folderPath);
            writeFile(folderPath + QLatin1Char('/') + media.name, media.bytes);
        }
        db->close();
        return package;
    }

    // The companion's copy: person "Phone", media "#5/photo.jpg" (1500
    // bytes) and "#6/acte.pdf" (700), its files all of kPhoneTime, another
    // time than any made here.
    static constexpr qint64 kPhoneTime = 1600000000;
    QString makePhonePackage()
    {
        const QString package
            = makeSyncPackage(QStringLiteral("Phone"), QStringLiteral("Famille"), QStringLiteral("Phone"),
                { { 5, QStringLiteral("photo.jpg"), QByteArray(1500, 'p') },
                    { 6, QStringLiteral("acte.pdf"), QByteArray(700, 'a') } });
        for (const QString &file :
            { KLVTL_URL::pathDatabaseFromPathFile(package), package + QStringLiteral("/Media/#5/photo.jpg"),
                package + QStringLiteral("/Media/#6/acte.pdf") })
            KLFileCopy::setModificationTime(file, kPhoneTime * 1000);
        return package;
    }

    // The first name of the person of a package made above.
    static QString personOf(const QString &package)
    {
        auto db = KLDatabase::databaseWithPath(KLVTL_URL::pathDatabaseFromPathFile(package));
        if (!db->openReadOnly())
            return {};
        const QString name = scalar(db, QStringLiteral("SELECT Prenoms FROM Individus WHERE CodeID = 900"));
        db->close();
        return name;
    }

    // A message of the companion with a description block after its values.
    static QByteArray companionMessage(int commande, const QVariantMap &values, const QString &block = {})
    {
        QByteArray xml = KLScriptedPeer::message(commande, values);
        xml.insert(xml.size() - int(sizeof("</params>") - 1), block.toUtf8());
        return xml;
    }

    // The next message the companion got (empty when none came).
    QVariantMap nextMessage()
    {
        if (!peer->waitForMessages(seen + 1))
            return {};
        return peer->messages().at(seen++).tags;
    }
    static int commandOf(const QVariantMap &tags) { return tags.value(QStringLiteral("commande")).toInt(); }

    // The companion serves the requests for its package's files until the
    // end message comes; the commands it got (description answers noted
    // on the way), the end message last.
    QList<int> serve(const QString &package, QVariantMap *end = nullptr)
    {
        QList<int> commands;
        for (;;) {
            const QVariantMap tags = nextMessage();
            const int commande = commandOf(tags);
            commands.append(commande);
            if (commande == 6) {
                peer->sendFile(readFile(KLVTL_URL::pathDatabaseFromPathFile(package)), toService);
            } else if (commande == 7) {
                peer->sendFile(
                    readFile(package + QStringLiteral("/Media/") + tags.value("folderMedia").toString()),
                    toService);
            } else if (commande != 10) {
                if (end)
                    *end = tags;
                return commands;
            }
        }
    }

    KLScriptedAlertService alerts;
    KLScriptedFileChooser chooser;
    int seen = 0;
};
