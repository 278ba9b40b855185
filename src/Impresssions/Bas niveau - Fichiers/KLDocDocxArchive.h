#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <memory>
#include <vector>

// The ZIP archive of a docx package, written in one pass: each entry's
// header, then its bytes, stored or deflated by zlib, the sizes and
// checksum put in the header once the entry is complete, then the central
// directory. The archive is made in memory and goes to a new file beside
// the target in large writes (a card's whole package in one), which a
// rename then puts over the target at once: a package that fails on the
// way leaves an older file as it was, and no file of its own.
//
// Entries are plain ZIP (no ZIP64 extension, which some readers of
// word-processing packages refuse): an archive that would need it (an
// entry or the archive over 4 GB, more than 65,535 entries) fails.
class KLDocDocxArchive
{
public:
    KLDocDocxArchive();
    // Removes the file of an archive that was not put in place.
    ~KLDocDocxArchive();
    KLDocDocxArchive(const KLDocDocxArchive &) = delete;
    KLDocDocxArchive &operator=(const KLDocDocxArchive &) = delete;

    // Opens a new file beside the target (never one that is there).
    bool open(const QString &target);
    // A whole entry from its bytes, deflated or stored.
    bool addEntry(const QString &path, QByteArrayView bytes, bool deflated);
    // A deflated entry whose bytes come a piece at a time.
    bool beginEntry(const QString &path);
    bool appendToEntry(QByteArrayView bytes);
    bool endEntry();
    // Writes the central directory and renames the file over the target.
    bool commit();

    // Why the last step failed.
    const QString &errorString() const { return m_error; }

private:
    struct Entry {
        QByteArray name;
        quint16 method = 0;
        quint32 crc = 0;
        quint64 compressedSize = 0;
        quint64 size = 0;
        quint64 offset = 0;
    };

    // A new entry and its header, the checksum and sizes left to fill.
    bool startEntry(const QString &path, bool deflated);
    void writeLocalHeader(Entry &entry);
    // Puts the checksum and sizes of the last entry into its header.
    bool completeLastEntry();
    // The deflated form of the bytes appended to the archive's bytes;
    // finish ends the entry's stream. With a new level, only changes the
    // level of the bytes to come.
    bool deflate(QByteArrayView bytes, bool finish, int newLevel = -1);
    // Sends the bytes made so far to the file once they are this many, or
    // all of them when forced.
    bool flush(bool force);
    bool fail(const QString &error);
    void discard();

    QString m_target;
    std::unique_ptr<QFile> m_file;
    std::vector<Entry> m_entries;
    // The bytes not yet in the file, and the count of those that are.
    QByteArray m_pending;
    quint64 m_flushed = 0;
    bool m_inEntry = false;
    bool m_failed = false;
    quint16 m_dosTime = 0;
    quint16 m_dosDate = 0;
    QString m_error;
};
