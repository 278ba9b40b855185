#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <climits>
#include <functional>
#include <memory>

class KLDatabase;
class KLKinloomRows;
class KLProgressMonitor;
class MyDocument;

// The settings of an import of another family file.
struct KLImportKinloomOptions {
    bool images = true; // "KLImpGedImportImages"
    bool sources = true; // "KLImpGedImportSources"
    bool sharedSource = false; // "KLImpKinSharedSource"
    QString sharedSourceName; // "KLImpKinSharedSourceName"
    static KLImportKinloomOptions fromUserDefaults();
};

// What an import wrote.
struct KLImportKinloomReport {
    qint64 individus = 0;
    // The root person of the numbering to compute, when the open file had
    // no person before the import (0 otherwise).
    qint64 sosaRoot = 0;
};

// Merges another family file (the source, a "kmw" package) into the open
// one (the target).
//
// The source is untrusted: its database is read from a private copy, made
// and checked like every file the program opens (regular file, a family
// database, damage), upgraded there when it is older, refused when a newer
// program made it. Its package is never written.
//
// Every record of the source goes into the target under its identifier plus
// an offset that lies above every identifier of the target, except the
// surnames, first names, professions, places, sources, addresses and media
// that the target already holds (found once per run through hash maps of
// the target's entries): those are reused, the incoming records point at
// them, and the notes of the reused entries are joined to the target's
// note (the texts one after the other, the formatting dropped). Before any
// row is written the target's counter goes above the translated range, so
// that the shared source, its citations and the favourites take identifiers
// that no record takes.
//
// The run is one transaction on the target; media files are copied into the
// target's package only as regular files of one base name, and removed
// again when the run does not commit. A cancel or a failed write rolls
// everything back.
class KLImportKinloom
{
public:
    KLImportKinloom(MyDocument *target, const QString &sourcePackage, KLProgressMonitor *progress = nullptr);
    ~KLImportKinloom();
    KLImportKinloom(const KLImportKinloom &) = delete;
    KLImportKinloom &operator=(const KLImportKinloom &) = delete;

    // Opens the source's private copy; the error says why it cannot be
    // imported (FileOpenFailed, FileNewerVersion, FileDamaged).
    KLResult<void> beginConnection();
    const QString &sourcePackage() const { return m_sourcePackage; }

    void setOptions(const KLImportKinloomOptions &options) { m_options = options; }
    // The report of the run's progress (before the start).
    void setProgress(KLProgressMonitor *progress) { m_progress = progress; }

    // Steps of the progress report: one per pass.
    static constexpr int passCount = 6;

    // What a source may hold: identifiers from 1 to 2^53 (pointers from 0),
    // texts up to 8 MiB (a long note's text or its formatted form; names and
    // places are far shorter) and blobs up to 16 MiB (a media's thumbnail,
    // which the program makes far smaller). Anything else refuses the file,
    // as does a table, a column or a declared type other than ours, or a
    // generated or hidden column.
    static constexpr qint64 kHighestId = qint64(1) << 53;
    static constexpr qint64 kMaxTextBytes = 8 * 1024 * 1024;
    static constexpr qint64 kMaxBlobBytes = 16 * 1024 * 1024;

    // One run on the calling thread (after beginConnection).
    KLResult<KLImportKinloomReport> importKinloom();
    void startImport(std::function<void(const KLResult<KLImportKinloomReport> &)> done = {});
    bool waitForImport(unsigned long milliseconds = ULONG_MAX);
    void cancelImportKinloom();
    bool isCancelled() const;

private:
    KLResult<KLImportKinloomReport> run();
    // The source's tables, columns and identifiers checked against the
    // target's before any of its rows is read.
    KLResult<void> checkSource(KLDatabase &target);
    // A refusal of the source, with the file's name as first argument.
    KLError refused(const QString &messageKey, const QStringList &arguments, const QString &detail = {}) const;
    // Reuses the target's entries equal to the source's (keys of the
    // columns; `folded`: compared without regard to ASCII case) and lists
    // the others in the work table "temp.<table>New".
    bool merge(
        KLKinloomRows &rows, KLDatabase &target, const QString &table, const QStringList &keys, bool folded);
    KLResult<void> copyRows(KLKinloomRows &rows, KLDatabase &target);
    KLResult<void> joinNotes(KLKinloomRows &rows, KLDatabase &target);
    KLResult<void> copyMediaFiles(KLKinloomRows &rows);
    void removeCopiedMedia();

    // Identifiers of the source are checked to lie from 1 to kHighestId, and
    // the offset to leave room above them, before anything is translated.
    qint64 translated(qint64 id) const { return id > 0 && id <= kHighestId ? id + m_offset : std::min(id, qint64(0)); }
    qint64 mapped(qint64 id) const { return id > 0 ? m_merged.value(id, translated(id)) : id; }

    QPointer<MyDocument> m_target;
    QString m_targetPackage;
    QString m_sourcePackage;
    KLProgressMonitor *m_progress;
    KLImportKinloomOptions m_options;
    std::unique_ptr<QTemporaryDir> m_private;
    std::shared_ptr<KLDatabase> m_source;
    qint64 m_offset = 0;
    // Source identifier of a reused entry → the target's.
    QHash<qint64, qint64> m_merged;
    QStringList m_copiedFolders;
    std::atomic<bool> m_cancelled { false };
    std::unique_ptr<QThread> m_worker;
};
