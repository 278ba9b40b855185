#include "Impresssions/Bas niveau - Fichiers/KLDocDocxArchive.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

namespace
{

// The first bytes of an entry are deflated at a fast level, which takes
// half the time of zlib's usual one for some 20 % more bytes (a card's
// package a few hundred bytes larger); an entry past this size (the table
// of a long list, where the bytes count more) goes on at the usual level,
// which makes it a third smaller.
constexpr int kFastLevel = 3;
constexpr int kUsualLevel = 6;
constexpr quint64 kFastLevelBytes = 16 * 1024 * 1024;
// The bytes made in memory before they go to the file: a card's or a
// book's whole package, a slice of a long list's.
constexpr qsizetype kFlushBytes = 8 * 1024 * 1024;
// The tries at a free name for the file written beside the target.
constexpr int kTemporaryNameTries = 16;

constexpr quint32 kLocalHeaderSignature = 0x04034b50;
constexpr quint32 kCentralHeaderSignature = 0x02014b50;
constexpr quint32 kEndSignature = 0x06054b50;
constexpr qsizetype kLocalHeaderSize = 30;
// Where the checksum and the sizes stand in a local header.
constexpr qsizetype kLocalHeaderSizes = 14;
// Made on Unix by ZIP 6.3; read by ZIP 1.0 (stored) or 2.0 (deflated).
constexpr quint16 kMadeBy = (3 << 8) | 63;
constexpr quint16 kNeededStored = 10;
constexpr quint16 kNeededDeflated = 20;
// The name's bytes are UTF-8.
constexpr quint16 kFlagUtf8 = 1 << 11;
// A regular file readable and writable by all (the umask applies on
// extraction).
constexpr quint32 kExternalAttributes = 0100666u << 16;
constexpr quint64 kMax32 = std::numeric_limits<quint32>::max();

void put16(char *p, quint16 value)
{
    p[0] = char(value & 0xFF);
    p[1] = char(value >> 8);
}

void put32(char *p, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((value >> (8 * i)) & 0xFF);
}

// A name beside the target that no file holds yet: hidden, the target's
// name and a random part.
QString temporaryPathFor(const QString &target)
{
    const QFileInfo info(target);
    return info.dir().filePath(QStringLiteral(".%1.%2.tmp")
                                   .arg(info.fileName())
                                   .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
}

// The compressor of a thread, kept from one entry to the next: setting one
// up takes several hundred kilobytes, which would cost more than deflating
// a card's parts.
struct Deflater {
    z_stream stream {};
    bool ready = false;
    bool busy = false;

    ~Deflater()
    {
        if (ready)
            deflateEnd(&stream);
    }

    // The stream, reset for a new entry; null when zlib cannot set it up.
    z_stream *start()
    {
        if (!ready) {
            if (deflateInit2(&stream, kFastLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
                return nullptr;
            ready = true;
        } else if (deflateReset(&stream) != Z_OK
            || deflateParams(&stream, kFastLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
            return nullptr;
        }
        return &stream;
    }
};

thread_local Deflater t_deflater;

// The room of a card's whole package, and the largest room kept from one
// archive to the next on a thread: a card's package then reuses the pages
// of the one before instead of asking the heap for them again.
constexpr qsizetype kPendingRoom = 96 * 1024;
constexpr qsizetype kKeptRoom = 1024 * 1024;
thread_local QByteArray t_keptPending;

} // namespace

KLDocDocxArchive::KLDocDocxArchive() = default;

KLDocDocxArchive::~KLDocDocxArchive()
{
    discard();
    if (m_pending.capacity() >= kPendingRoom && m_pending.capacity() <= kKeptRoom
        && t_keptPending.capacity() < kPendingRoom) {
        m_pending.resize(0);
        t_keptPending = std::move(m_pending);
    }
}

void KLDocDocxArchive::discard()
{
    if (m_inEntry)
        t_deflater.busy = false;
    m_inEntry = false;
    if (!m_file)
        return;
    m_file->close();
    m_file->remove();
    m_file.reset();
}

bool KLDocDocxArchive::fail(const QString &error)
{
    m_failed = true;
    m_error = error;
    discard();
    return false;
}

bool KLDocDocxArchive::open(const QString &target)
{
    discard();
    m_target = target;
    m_entries.clear();
    m_pending.resize(0);
    // A card's whole package, without growing on the way.
    if (m_pending.capacity() < kPendingRoom) {
        m_pending = std::exchange(t_keptPending, QByteArray());
        m_pending.resize(0);
        m_pending.reserve(kPendingRoom);
    }
    m_flushed = 0;
    m_failed = false;
    m_error.clear();
    // The entries' time, in the local time of the archive's making.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    m_dosDate = quint16(((std::max(date.year(), 1980) - 1980) << 9) | (date.month() << 5) | date.day());
    m_dosTime = quint16((time.hour() << 11) | (time.minute() << 5) | (time.second() / 2));
    for (int i = 0; i < kTemporaryNameTries; ++i) {
        auto file = std::make_unique<QFile>(temporaryPathFor(target));
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            m_file = std::move(file);
            return true;
        }
        m_error = file->errorString();
        if (file->error() != QFileDevice::OpenError || !QFileInfo(target).dir().exists())
            break;
    }
    m_failed = true;
    return false;
}

void KLDocDocxArchive::writeLocalHeader(Entry &entry)
{
    entry.offset = m_flushed + quint64(m_pending.size());
    const qsizetype at = m_pending.size();
    m_pending.resize(at + kLocalHeaderSize);
    char *h = m_pending.data() + at;
    const bool ascii
        = std::all_of(entry.name.cbegin(), entry.name.cend(), [](char c) { return uchar(c) < 0x80; });
    put32(h, kLocalHeaderSignature);
    put16(h + 4, entry.method == Z_DEFLATED ? kNeededDeflated : kNeededStored);
    put16(h + 6, ascii ? 0 : kFlagUtf8);
    put16(h + 8, entry.method);
    put16(h + 10, m_dosTime);
    put16(h + 12, m_dosDate);
    // Checksum and sizes (14 to 25) once the entry is complete.
    std::memset(h + kLocalHeaderSizes, 0, 12);
    put16(h + 26, quint16(entry.name.size()));
    put16(h + 28, 0);
    m_pending += entry.name;
}

bool KLDocDocxArchive::completeLastEntry()
{
    const Entry &entry = m_entries.back();
    if (entry.size > kMax32 || entry.compressedSize > kMax32)
        return fail(QStringLiteral("entry too large for a plain archive"));
    char sizes[12];
    put32(sizes, entry.crc);
    put32(sizes + 4, quint32(entry.compressedSize));
    put32(sizes + 8, quint32(entry.size));
    const quint64 at = entry.offset + kLocalHeaderSizes;
    if (at >= m_flushed) {
        std::memcpy(m_pending.data() + (at - m_flushed), sizes, sizeof sizes);
        return true;
    }
    // The header went to the file with the first bytes of a long entry.
    if (!flush(true))
        return false;
    if (!m_file->seek(qint64(at)) || m_file->write(sizes, sizeof sizes) != qint64(sizeof sizes)
        || !m_file->seek(qint64(m_flushed)))
        return fail(m_file->errorString());
    return true;
}

bool KLDocDocxArchive::flush(bool force)
{
    if (m_pending.isEmpty() || (!force && m_pending.size() < kFlushBytes))
        return true;
    if (m_file->write(m_pending.constData(), m_pending.size()) != m_pending.size())
        return fail(m_file->errorString());
    m_flushed += quint64(m_pending.size());
    m_pending.resize(0);
    return true;
}

bool KLDocDocxArchive::deflate(QByteArrayView bytes, bool finish, int newLevel)
{
    z_stream &stream = t_deflater.stream;
    Entry &entry = m_entries.back();
    if (newLevel >= 0) {
        // What was given so far is deflated at its level first, in room
        // larger than the compressor holds. Should zlib still want more,
        // the entry goes on at its level, which is as correct.
        stream.next_in = nullptr;
        stream.avail_in = 0;
        constexpr qsizetype kRoom = 512 * 1024;
        const qsizetype at = m_pending.size();
        m_pending.resize(at + kRoom);
        stream.next_out = reinterpret_cast<Bytef *>(m_pending.data() + at);
        stream.avail_out = uInt(kRoom);
        const int result = deflateParams(&stream, newLevel, Z_DEFAULT_STRATEGY);
        const qsizetype made = kRoom - qsizetype(stream.avail_out);
        m_pending.resize(at + made);
        entry.compressedSize += quint64(made);
        return result != Z_STREAM_ERROR || fail(QStringLiteral("compression failed"));
    }
    const char *next = bytes.data();
    qsizetype left = bytes.size();
    // zlib counts in 32 bits: long pieces go in slices.
    constexpr qsizetype kSlice = 1 << 30;
    for (;;) {
        const qsizetype slice = std::min(left, kSlice);
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(next));
        stream.avail_in = uInt(slice);
        next += slice;
        left -= slice;
        const int flushMode = (finish && left == 0) ? Z_FINISH : Z_NO_FLUSH;
        int result = Z_OK;
        do {
            const qsizetype room
                = std::max<qsizetype>(qsizetype(deflateBound(&stream, stream.avail_in)), 16 * 1024);
            const qsizetype at = m_pending.size();
            m_pending.resize(at + room);
            stream.next_out = reinterpret_cast<Bytef *>(m_pending.data() + at);
            stream.avail_out = uInt(room);
            result = ::deflate(&stream, flushMode);
            const qsizetype made = room - qsizetype(stream.avail_out);
            m_pending.resize(at + made);
            entry.compressedSize += quint64(made);
            if (result == Z_STREAM_ERROR)
                return fail(QStringLiteral("compression failed"));
        } while (flushMode == Z_FINISH ? result != Z_STREAM_END : stream.avail_out == 0);
        if (left == 0)
            return true;
    }
}

bool KLDocDocxArchive::startEntry(const QString &path, bool deflated)
{
    if (m_failed || !m_file || m_inEntry)
        return fail(QStringLiteral("archive not open"));
    if (m_entries.size() >= 0xFFFF)
        return fail(QStringLiteral("too many entries for a plain archive"));
    Entry entry;
    entry.name = path.toUtf8();
    entry.method = deflated ? Z_DEFLATED : 0;
    entry.crc = quint32(crc32_z(0, nullptr, 0));
    m_entries.push_back(std::move(entry));
    writeLocalHeader(m_entries.back());
    return true;
}

bool KLDocDocxArchive::addEntry(const QString &path, QByteArrayView bytes, bool deflated)
{
    if (deflated)
        return beginEntry(path) && appendToEntry(bytes) && endEntry();
    if (!startEntry(path, false))
        return false;
    Entry &entry = m_entries.back();
    entry.crc
        = quint32(crc32_z(entry.crc, reinterpret_cast<const Bytef *>(bytes.data()), size_t(bytes.size())));
    entry.size = quint64(bytes.size());
    entry.compressedSize = entry.size;
    m_pending.append(bytes.data(), bytes.size());
    return completeLastEntry() && flush(false);
}

bool KLDocDocxArchive::beginEntry(const QString &path)
{
    if (!startEntry(path, true))
        return false;
    if (t_deflater.busy || !t_deflater.start())
        return fail(QStringLiteral("compression not available"));
    t_deflater.busy = true;
    m_inEntry = true;
    return true;
}

bool KLDocDocxArchive::appendToEntry(QByteArrayView bytes)
{
    if (m_failed || !m_inEntry)
        return false;
    Entry &entry = m_entries.back();
    if (entry.size < kFastLevelBytes && entry.size + quint64(bytes.size()) >= kFastLevelBytes
        && !deflate({}, false, kUsualLevel))
        return false;
    entry.crc
        = quint32(crc32_z(entry.crc, reinterpret_cast<const Bytef *>(bytes.data()), size_t(bytes.size())));
    entry.size += quint64(bytes.size());
    return deflate(bytes, false) && flush(false);
}

bool KLDocDocxArchive::endEntry()
{
    if (m_failed || !m_inEntry)
        return false;
    if (!deflate({}, true))
        return false;
    t_deflater.busy = false;
    m_inEntry = false;
    return completeLastEntry() && flush(false);
}

bool KLDocDocxArchive::commit()
{
    if (m_failed || !m_file || m_inEntry)
        return fail(QStringLiteral("archive not complete"));
    const quint64 directoryOffset = m_flushed + quint64(m_pending.size());
    for (const Entry &entry : m_entries) {
        if (entry.offset > kMax32)
            return fail(QStringLiteral("archive too large for the plain format"));
        const qsizetype at = m_pending.size();
        m_pending.resize(at + 46);
        char *h = m_pending.data() + at;
        const bool ascii
            = std::all_of(entry.name.cbegin(), entry.name.cend(), [](char c) { return uchar(c) < 0x80; });
        put32(h, kCentralHeaderSignature);
        put16(h + 4, kMadeBy);
        put16(h + 6, entry.method == Z_DEFLATED ? kNeededDeflated : kNeededStored);
        put16(h + 8, ascii ? 0 : kFlagUtf8);
        put16(h + 10, entry.method);
        put16(h + 12, m_dosTime);
        put16(h + 14, m_dosDate);
        put32(h + 16, entry.crc);
        put32(h + 20, quint32(entry.compressedSize));
        put32(h + 24, quint32(entry.size));
        put16(h + 28, quint16(entry.name.size()));
        // No extra field, no comment, disk 0, no internal attributes.
        std::memset(h + 30, 0, 8);
        put32(h + 38, kExternalAttributes);
        put32(h + 42, quint32(entry.offset));
        m_pending += entry.name;
    }
    const quint64 directorySize = m_flushed + quint64(m_pending.size()) - directoryOffset;
    if (directoryOffset > kMax32 || directorySize > kMax32)
        return fail(QStringLiteral("archive too large for the plain format"));
    const qsizetype at = m_pending.size();
    m_pending.resize(at + 22);
    char *e = m_pending.data() + at;
    put32(e, kEndSignature);
    put16(e + 4, 0);
    put16(e + 6, 0);
    put16(e + 8, quint16(m_entries.size()));
    put16(e + 10, quint16(m_entries.size()));
    put32(e + 12, quint32(directorySize));
    put32(e + 16, quint32(directoryOffset));
    put16(e + 20, 0);
    if (!flush(true))
        return false;
    m_file->close();
    if (m_file->error() != QFileDevice::NoError)
        return fail(m_file->errorString());
    // The rename puts the whole file in place at once, over an older one.
    if (std::rename(
            QFile::encodeName(m_file->fileName()).constData(), QFile::encodeName(m_target).constData())
        != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    m_file.reset();
    return true;
}
