#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>

// The copy of a family-file package between this computer and an external
// disk, run on a thread of its own. It works on its own copies of the
// paths and of the request (the values of the source's description block:
// "sizeFileTotale", "dicoDataFile" and "dicoMedia"), so that an end of the
// pass from outside clears nothing it uses.
//
// Into an existing package the new files are written under working names
// ("~~" and the final name) and put in place only once every copy has been
// made; a cancel or a failed database copy removes them and leaves the
// package as it was. A new package gets its final names at once and goes
// whole on a cancel or failure. A media file that cannot be copied is left
// out, and its previous copy stays.
//
// The disk side is read and written only inside the disk's "KinloomSync"
// folder and never through a link: a link on the way to any file of the
// copy refuses the copy before anything is written. The databases it reads
// from elsewhere are checked within bounds that a cancel stops: the disk's
// copy for its version before anything is written, and a copy from the disk
// as an open checks a family file before it takes the local file's place.
class KLSynchroDiskCopy
{
public:
    struct Job {
        bool envoieServer = false; // true: to the disk; false: from it
        QString cheminLocalFile; // the local package
        QString cheminSynchro; // the package on the disk
        QString volumeName; // the disk's folder name, for the version alert
        QString volumePath; // the disk's mount point, where the disk side begins
        qint64 checkMilliseconds = 10000; // the bound of each database check
        // The user agreed to replace another package at the destination: the
        // new one is made beside it and takes its place once complete.
        bool remplacer = false;
        QVariantMap request;
    };
    struct Counters {
        qint64 nbFichierTotal = 0;
        qint64 nbFichierRecu = 0;
        quint64 tailleTotaleFichierSynchro = 0;
        quint64 tailleDone = 0;
    };
    struct Hooks {
        // Each returns once the main thread has taken the notice in.
        std::function<void(const Counters &)> progress;
        std::function<void(const QString &volumeName)> incompatible;
        // The disk side holds a link on the way of the copy.
        std::function<void(const QString &volumeName)> link;
    };

    // cancelled is asked after the database and after each media file, and
    // while a database is checked.
    KLSynchroDiskCopy(Job job, Hooks hooks, std::function<bool()> cancelled);

    // Copies and places the files; the end cause: 3 done (the request then
    // holds "dateSynchro", "localPath", "distantPath" and
    // "timeIntervalModif"), 2 cancelled, 4 error.
    int run();
    QVariantMap request() const { return m_job.request; }

    // The package the files come from and the one they go to.
    QString source() const { return m_job.envoieServer ? m_job.cheminLocalFile : m_job.cheminSynchro; }
    QString destination() const;

private:
    struct Media {
        QString folder; // "#n"
        QString source; // the source file, found under either form of its name
        QString name; // its full name
        quint64 size = 0;
        double time = 0; // its modification time, seconds since 1970
    };
    QList<Media> medias() const;
    bool diskSideIsFreeOfLinks() const;
    QString target(const QString &folder, const QString &name) const;
    void post();
    void undo();
    void cleanUp();
    void place();
    bool replace();

    Job m_job;
    Hooks m_hooks;
    std::function<bool()> m_cancelled;
    Counters m_counters;
    QList<Media> m_medias;
    QString m_baseName;
    bool m_newPackage = false;
    QString m_replaced; // the package the new one replaces, or empty
    QStringList m_madeFolders;
};
