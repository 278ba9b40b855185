#pragma once

#include <QString>

#include <functional>

// Whole-file copies that never leave a half-written destination.
//
// The copy is written to a new file beside the destination (created
// exclusively, so nothing planted there is followed) and renamed over the
// destination once it holds every byte of the source. A failed or short copy
// removes its temporary file and leaves the destination as it was.
//
// The bytes are shared with the source where the file system can (a clone),
// else copied by the system (copy_file_range), else read and written in
// large blocks.
class KLFileCopy
{
public:
    KLFileCopy() = delete;

    // What a crash of the system may do to a copy that has been made.
    enum class Durability {
        // Flushed to disk, and its folder after the rename, before the copy
        // counts as made: a saved file.
        Durable,
        // Left to the system to write out: a copy that is thrown away after
        // a crash and made afresh (the working copy of an open file).
        Disposable,
    };

    // Copies the source over the destination. On failure gives false and,
    // when asked, the reason.
    static bool copyReplacing(const QString &source, const QString &destination, QString *error = nullptr,
        Durability durability = Durability::Durable);

    // Sets the file's modification time on a folder (or any path); false on failure.
    static bool setModificationTime(const QString &path, qint64 msecsSinceEpoch);

    // Called after the copy is written (and flushed when durable), just
    // before the rename; a hook that gives false makes the copy fail there.
    // For tests of failures.
    static void setBeforeRenameHook(std::function<bool()> hook);
    // Called after each flush to disk with what was flushed: the destination
    // (its temporary copy, flushed before the rename), then the destination's
    // folder. For tests of durability.
    static void setFlushHook(std::function<void(const QString &flushedPath)> hook);
    // Called before each copy the system makes itself (a clone, a
    // copy_file_range call); a hook that gives an error number makes that
    // copy fail with it, 0 lets it run. For tests of the read-and-write
    // copy that takes over.
    static void setSystemCopyHook(std::function<int()> hook);
};
