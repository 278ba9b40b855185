#pragma once

#include <QMutex>
#include <QString>

#include <functional>
#include <memory>

class KLDatabase;

// The read-only connection to the working copy that a view's searches on
// the worker share, kept open between them so that the next search finds
// the file's schema read and its pages cached (the library drops them when
// the file changes). One search uses it at a time; another that comes
// meanwhile opens a connection of its own.
class KLConnexionRecherche
{
public:
    KLConnexionRecherche() = default;
    KLConnexionRecherche(const KLConnexionRecherche &) = delete;
    KLConnexionRecherche &operator=(const KLConnexionRecherche &) = delete;
    ~KLConnexionRecherche();
    // Runs work with the shared connection to path, opened when needed, or
    // with a connection of its own when the shared one is in use; work is
    // given null when the file does not open. From any thread.
    void run(const QString &path, int busyRetryTimeout,
        const std::function<void(const std::shared_ptr<KLDatabase> &db)> &work);

private:
    QMutex m_mutex;
    std::shared_ptr<KLDatabase> m_db;
    QString m_path;
};
