#pragma once

#include "Imports-Exports/Exports/KLExportKinloomPrefs.h"
#include "Outils/Plateforme/KLResult.h"

#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <climits>
#include <functional>
#include <memory>

class KLDatabase;
class KLKinloomRows;
class KLProgressMonitor;

// What a selection export made.
struct KLExportKinloomReport {
    QString filePath;
    qint64 individus = 0;
    qint64 unions = 0;
    qint64 evenements = 0;
    qint64 medias = 0;
};

// Copies a selection of the persons of the open family file, with what
// hangs from them, into a new family file ("kmw" package).
//
// Every copied record keeps its identifier, so every pointer between copied
// records stays valid; a pointer to what is not copied becomes 0 (parents
// outside the selection, main events left out), but for a person's parents'
// union, kept when one parent goes with the person. Only the replacement
// surname and first name of masked persons (and their first-name links) are
// new records, numbered from a counter that the new file starts above every
// identifier of the open one.
//
// The run reads the open file on a read-only connection of its own (the
// document's working copy) and never writes it. It makes the new file in a
// private temporary folder beside the destination, writes every record in
// one transaction, saves the file and only then renames the package over
// the destination: a cancelled or failed run leaves nothing at the
// destination, and a package already there stays as it was. Media files are
// copied from the open package's media folder only as regular files of one
// base name.
//
// The progress report has one step per pass; a cancel is noticed between
// passes and every few thousand rows.
class KLExportKinloom
{
public:
    explicit KLExportKinloom(const KLExportKinloomPrefs &prefs, KLProgressMonitor *progress = nullptr);
    ~KLExportKinloom();
    KLExportKinloom(const KLExportKinloom &) = delete;
    KLExportKinloom &operator=(const KLExportKinloom &) = delete;

    // The package the export makes ("….kmw").
    void setKinloomFilePath(const QString &path) { m_kinloomFilePath = path; }
    const QString &kinloomFilePath() const { return m_kinloomFilePath; }
    // The scope (0 the whole file, 1 ancestors, 2 descendants, 3 both) and
    // the root of a branch.
    void setScope(int scope, qint64 root)
    {
        m_scope = scope;
        m_root = root;
    }
    // The packages of the open documents: none of them may be replaced.
    void setOpenPackages(const QStringList &packages) { m_openPackages = packages; }

    // The steps of the progress report: one per pass, the last one once the
    // package has taken its place (a cancel before it leaves nothing).
    static constexpr int passCount = 6;

    // One run on the calling thread.
    KLResult<KLExportKinloomReport> exportKinloom();
    // One run on a worker thread of its own; `done` runs on that thread.
    void startExport(std::function<void(const KLResult<KLExportKinloomReport> &)> done = {});
    bool waitForExport(unsigned long milliseconds = ULONG_MAX);
    // Asks the run to stop at its next test (any thread, never waits).
    void cancelExportKinloom();
    bool isCancelled() const;

    // How the finished package is moved over the destination; tests give one
    // that fails.
    using Rename = std::function<bool(const QString &from, const QString &to)>;
    void setRename(Rename rename) { m_rename = std::move(rename); }

private:
    KLResult<KLExportKinloomReport> run();
    // The identifiers of what goes with the selected persons, in the work
    // tables of the reading side.
    bool selectAttached(KLKinloomRows &rows);
    KLResult<void> copyRecords(KLKinloomRows &rows, KLDatabase &dst, KLExportKinloomReport &report);
    // Masking, pointers to what stayed behind, derived counters, the
    // replacement names and the counter.
    KLResult<void> finishRecords(KLKinloomRows &rows, KLDatabase &dst);
    KLResult<void> copyMediaFiles(KLKinloomRows &rows, const QString &fromPackage, const QString &toPackage);
    KLResult<void> movePackage(const QString &package, const QString &destination, const QString &temporary);

    KLExportKinloomPrefs m_prefs;
    KLProgressMonitor *m_progress;
    QString m_kinloomFilePath;
    QStringList m_openPackages;
    int m_scope = 0;
    qint64 m_root = 0;
    Rename m_rename;
    std::atomic<bool> m_cancelled { false };
    std::unique_ptr<QThread> m_worker;
};
