#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;

// One running program per user: the first launch listens on a local socket
// in the user's private folder; a later launch hands it the files it was
// asked to open and ends. Each message is the UTF-8 absolute paths, one a
// line; what a connection sends is bounded in size and in number of paths.
class KLSingleInstance : public QObject
{
    Q_OBJECT
public:
    // The socket at the path (tests); by default in the private folder.
    explicit KLSingleInstance(QString socketPath = {}, QObject *parent = nullptr);
    ~KLSingleInstance() override;

    static constexpr qint64 maximumMessageSize = 256 * 1024;
    static constexpr int maximumPaths = 256;

    // True when a running program took the paths (this launch should end).
    bool forwardToRunningInstance(const QStringList &paths);
    // Listens for later launches; false when the socket cannot be had.
    bool listen();

    QString socketPath() const { return m_socketPath; }

signals:
    // A later launch asked for the file to be opened.
    void openRequested(const QString &path);

private:
    void readConnection();

    QString m_socketPath;
    std::unique_ptr<QLocalServer> m_server;
};
