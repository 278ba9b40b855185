#pragma once

#include <QString>

#include <functional>

// Whole-file copies that never leave a half-written destination.
//
// The copy is written to a new file beside the destination (created
// exclusively, so nothing planted there is followed), flushed to disk and
// then renamed over the destination. A failed or short copy removes its
// temporary file and leaves the destination as it was.
class KLFileCopy
{
public:
    KLFileCopy() = delete;

    // Copies the source over the destination. On failure gives false and,
    // when asked, the reason.
    static bool copyReplacing(const QString &source, const QString &destination, QString *error = nullptr);

    // Sets the file's modification time on a folder (or any path); false on failure.
    static bool setModificationTime(const QString &path, qint64 msecsSinceEpoch);

    // Called after the copy is written and flushed, just before the rename; a
    // hook that gives false makes the copy fail there. For tests of failures.
    static void setBeforeRenameHook(std::function<bool()> hook);
};
