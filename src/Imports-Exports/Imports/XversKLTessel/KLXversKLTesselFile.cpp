/*
 * Maps a file of the older format into memory, checks its header fields and its index of offsets,
 * then serves the blocks as views into the mapping, without copying them. A fault at any check
 * leaves the file closed. The views are valid only while the mapping lasts: close(), a new open()
 * or destruction ends them. The same code builds the faults that name a block by its position,
 * counted from 1, and its type code, and keeps the identifier sets that refuse a duplicate.
 */
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselFile.h"

#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselBytes.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <utility>

using namespace KLXversKLTesselBytes;

namespace
{

// Byte offsets of the header fields, each read by readLayout as a four-byte big-endian number.
constexpr qint64 kFieldHighestID = 18;
constexpr qint64 kFieldSosaRoot = 24;
constexpr qint64 kFieldIndexOffset = 28;
constexpr qint64 kFieldIndexSize = 762;
constexpr qint64 kFieldDataSize = 766;

// Pairs a four-byte type code with its kind. The literals in the table are split after the first
// byte because a hex escape takes every hex digit that follows, such as the "fa" of "fam".
struct CodeKind {
    const char *code;
    KLXversKLTesselKind kind;
};

// The codes as bytes: 0xBD is Ω in Mac Roman.
constexpr std::array<CodeKind, 15> kCodes { {
    { "\xBD"
      "fam",
        KLXversKLTesselKind::Union },
    { "\xBD"
      "rep",
        KLXversKLTesselKind::Repository },
    { "\xBD"
      "nom",
        KLXversKLTesselKind::Nom },
    { "\xBD"
      "ind",
        KLXversKLTesselKind::Individu },
    { "\xBD"
      "lie",
        KLXversKLTesselKind::Lieu },
    { "\xBD"
      "evt",
        KLXversKLTesselKind::Evenement },
    { "\xBD"
      "doc",
        KLXversKLTesselKind::Source },
    { "ldoc", KLXversKLTesselKind::LienSource },
    { "\xBD"
      "lin",
        KLXversKLTesselKind::LienIndi },
    { "\xBD"
      "lev",
        KLXversKLTesselKind::LienEvt },
    { "\xBD"
      "not",
        KLXversKLTesselKind::Note },
    { "\xBD"
      "med",
        KLXversKLTesselKind::Media },
    { "\xBD"
      "mel",
        KLXversKLTesselKind::Adresse },
    { "\xBD"
      "tac",
        KLXversKLTesselKind::Tache },
    { "ltac", KLXversKLTesselKind::LienTache },
} };

} // namespace

QString KLXversKLTesselBlock::code() const
{
    return readCode(0, bytes);
}

KLXversKLTesselKind KLXversKLTesselBlock::kind() const
{
    // Tested before first(), which must not be asked for more bytes than the view has.
    if (bytes.size() < KLXversKLTesselFile::kCodeSize)
        return KLXversKLTesselKind::Unknown;
    const QByteArrayView code = bytes.first(KLXversKLTesselFile::kCodeSize);
    for (const CodeKind &each : kCodes) {
        // The length is given explicitly, so the comparison is of raw bytes, without the literal's
        // closing null and without decoding any text.
        if (code == QByteArrayView(each.code, KLXversKLTesselFile::kCodeSize))
            return each.kind;
    }
    return KLXversKLTesselKind::Unknown;
}

KLXversKLTesselFile::~KLXversKLTesselFile()
{
    close();
}

void KLXversKLTesselFile::close()
{
    // The mapping is released while its file is still open. The index and data views point into
    // it, so they are emptied as well; blocks handed out earlier must not be read after this.
    if (m_map)
        m_file.unmap(m_map);
    m_map = nullptr;
    m_file.close();
    m_index = {};
    m_entryCount = 0;
    m_dataArea = {};
}

KLResult<void> KLXversKLTesselFile::open(const QString &path)
{
    // Lets one object open several files in turn: the earlier mapping goes before the name
    // changes.
    close();
    const QFileInfo info(path);
    m_fileName = info.fileName();
    if (!info.isFile())
        return klError(KLErrorCode::OlderFormatUnreadable, QStringLiteral("KLLOC_XVERS_ERR_UNREADABLE"),
            QStringLiteral("not a regular file"), { m_fileName });
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        return klError(KLErrorCode::OlderFormatUnreadable, QStringLiteral("KLLOC_XVERS_ERR_UNREADABLE"),
            m_file.errorString(), { m_fileName });
    const qint64 size = m_file.size();
    if (size < kHeaderSize) {
        KLError error = fileError("KLLOC_XVERS_ERR_HEADER", QStringLiteral("%1 bytes").arg(size));
        close();
        return error;
    }
    m_map = m_file.map(0, size);
    if (!m_map) {
        // The error is built before close(), which clears the file's error text.
        KLError error = klError(KLErrorCode::OlderFormatUnreadable,
            QStringLiteral("KLLOC_XVERS_ERR_UNREADABLE"), m_file.errorString(), { m_fileName });
        close();
        return error;
    }
    KLResult<void> layout = readLayout(QByteArrayView(m_map, size));
    if (!layout) {
        // Copied out before the file is closed; the file name in its arguments is already part of
        // it.
        KLError error = layout.error();
        close();
        return error;
    }
    return {};
}

KLResult<void> KLXversKLTesselFile::readLayout(QByteArrayView file)
{
    m_highestID = readInt32WithRange(kFieldHighestID, file);
    m_sosaRoot = readInt32WithRange(kFieldSosaRoot, file);
    m_debutMasterIndex = readInt32WithRange(kFieldIndexOffset, file);
    const qint64 indexSize = readInt32WithRange(kFieldIndexSize, file);
    const qint64 dataSize = readInt32WithRange(kFieldDataSize, file);
    // The index must hold at least one entry and only whole entries of four bytes. An index of 12
    // bytes has three entries, which bound two blocks. All values are unsigned 32-bit numbers held
    // in 64 bits, so the sums below cannot overflow.
    if (m_debutMasterIndex < kHeaderSize || indexSize < 4 || indexSize % 4 != 0
        || !isInside(m_debutMasterIndex, indexSize, file.size()))
        return fileError("KLLOC_XVERS_ERR_INDEX",
            QStringLiteral("index at %1, %2 bytes, file of %3")
                .arg(m_debutMasterIndex)
                .arg(indexSize)
                .arg(file.size()));
    const qint64 dataStart = m_debutMasterIndex + indexSize;
    // The data area starts right after the index and may be empty. Bytes after its end are
    // accepted and ignored.
    if (!isInside(dataStart, dataSize, file.size()))
        return fileError("KLLOC_XVERS_ERR_DATA",
            QStringLiteral("data area at %1, %2 bytes, file of %3")
                .arg(dataStart)
                .arg(dataSize)
                .arg(file.size()));
    const QByteArrayView dataArea = file.sliced(dataStart, dataSize);
    const QByteArrayView index = file.sliced(m_debutMasterIndex, indexSize);

    // Each entry is checked as it is read, against the data area and the
    // entry before it; the first fault stops the reading. Nothing is kept
    // but the index's place in the file.
    const qsizetype entries = qsizetype(indexSize / 4);
    qint64 previous = 0;
    for (qsizetype number = 0; number < entries; ++number) {
        const qint64 entry = readInt32WithRange(qint64(number) * 4, index);
        // An entry equal to the size of the data area is valid: the last entry marks the end of
        // the last block.
        if (entry > dataSize)
            return fileError("KLLOC_XVERS_ERR_ENTRY",
                QStringLiteral("entry %1 is %2, data area of %3").arg(number + 1).arg(entry).arg(dataSize),
                number);
        // Must come before the size test below, which would otherwise slice a negative length.
        if (number > 0 && entry < previous)
            return fileError("KLLOC_XVERS_ERR_ORDER",
                QStringLiteral("entry %1 is %2, after %3").arg(number + 1).arg(entry).arg(previous), number);
        // Every block holds at least its type code.
        if (number > 0 && entry - previous < kCodeSize) {
            // The gap between an entry and the one before it is the block numbered one less. With
            // entries 0, 10 and 12, the fault is found at entry index 2 and concerns block index
            // 1, of 2 bytes, which the user reads as block 2.
            const KLXversKLTesselBlock empty { number - 1, dataArea.sliced(previous, entry - previous) };
            return KLXversKLTesselErrors::blockError(
                "KLLOC_XVERS_ERR_BLOCK", empty, QStringLiteral("block of %1 bytes").arg(empty.size()));
        }
        previous = entry;
    }
    // Set only once every entry has passed, so entry() and block() can rely on ordered offsets
    // inside the data area without checking again.
    m_index = index;
    m_entryCount = entries;
    m_dataArea = dataArea;
    return {};
}

qint64 KLXversKLTesselFile::entry(qsizetype k) const
{
    // An index out of range reads as 0, the same value as a real entry at the start of the data
    // area.
    if (k < 0 || k >= m_entryCount)
        return 0;
    return readInt32WithRange(qint64(k) * 4, m_index);
}

// Decodes the whole index into a new list at each call; entry() reads a single one without that
// cost.
QList<qint64> KLXversKLTesselFile::arrayOffset() const
{
    QList<qint64> entries;
    for (qsizetype k = 0; k < m_entryCount; ++k)
        entries.append(entry(k));
    return entries;
}

KLXversKLTesselBlock KLXversKLTesselFile::block(qsizetype k) const
{
    // The number asked for is kept with empty bytes, so the result has the kind Unknown.
    if (k < 0 || k >= blockCount())
        return { k, {} };
    const qint64 start = entry(k);
    // A block runs from its own entry to the next one: with entries 0, 10 and 30, block 1 starts
    // at 10 and has 20 bytes. This is why the last entry starts no block.
    return { k, m_dataArea.sliced(start, entry(k + 1) - start) };
}

KLError KLXversKLTesselFile::fileError(const char *messageKey, const QString &detail, qsizetype entry) const
{
    QStringList arguments { m_fileName };
    // The entry's position is added only when there is one, counted from 1: index 0 is shown as 1.
    if (entry >= 0)
        arguments.append(QString::number(entry + 1));
    return klError(KLErrorCode::OlderFormatDamaged, QString::fromLatin1(messageKey), detail, arguments);
}

namespace KLXversKLTesselErrors
{

KLError blockError(const char *messageKey, const KLXversKLTesselBlock &block, const QString &detail,
    const QString &extraArgument)
{
    // A block too short to hold its type code has no type to name.
    if (block.code().isEmpty())
        return klError(KLErrorCode::OlderFormatDamaged, QStringLiteral("KLLOC_XVERS_ERR_EMPTY"), detail,
            { QString::number(block.number + 1) });
    // The order is fixed for the message texts: position, type code, then the extra argument if
    // any.
    QStringList arguments { QString::number(block.number + 1), block.code() };
    if (!extraArgument.isEmpty())
        arguments.append(extraArgument);
    return klError(KLErrorCode::OlderFormatDamaged, QString::fromLatin1(messageKey), detail, arguments);
}

KLResult<void> checkFixedPart(const KLXversKLTesselBlock &block, qint64 fixedSize)
{
    // A longer block passes, since a variable part may follow the fixed fields.
    if (block.size() >= fixedSize)
        return {};
    return blockError("KLLOC_XVERS_ERR_BLOCK", block,
        QStringLiteral("block of %1 bytes, fields up to %2").arg(block.size()).arg(fixedSize));
}

} // namespace KLXversKLTesselErrors

// Returns true only when the identifier was not there yet, which claim() uses to find duplicates.
bool KLXversKLTesselIdSet::insert(qint64 codeID)
{
    // The dense table is indexed by the identifier itself, so its length follows the largest value
    // and not the count. Negative or very large identifiers go to the sparse set, which keeps one
    // huge value from forcing a huge table.
    if (codeID < 0 || codeID >= kDenseLimit) {
        const qsizetype before = m_sparse.size();
        m_sparse.insert(codeID);
        return m_sparse.size() != before;
    }
    const size_t bit = size_t(codeID);
    // Grows at least twofold, so that rising identifiers do not resize it each time. From 8
    // places, identifier 8 gives max(9, 16) = 16 and identifier 100 gives 101. The cap still
    // leaves room for the identifier, which is below the limit here.
    if (bit >= m_dense.size())
        m_dense.resize(std::min(size_t(kDenseLimit), std::max(bit + 1, m_dense.size() * 2)));
    if (m_dense[bit])
        return false;
    m_dense[bit] = true;
    return true;
}

bool KLXversKLTesselIdSet::contains(qint64 codeID) const
{
    if (codeID < 0 || codeID >= kDenseLimit)
        return m_sparse.contains(codeID);
    // An identifier past the end of the table was never inserted; the length test comes first and
    // the table does not grow for a lookup.
    return size_t(codeID) < m_dense.size() && m_dense[size_t(codeID)];
}

KLResult<void> KLXversKLTesselIdentifiers::claim(qint64 codeID, const KLXversKLTesselBlock &block)
{
    if (codeID <= 0)
        return KLXversKLTesselErrors::blockError(
            "KLLOC_XVERS_ERR_NO_ID", block, QStringLiteral("identifier 0"));
    if (!m_ids.insert(codeID))
        return KLXversKLTesselErrors::blockError("KLLOC_XVERS_ERR_DUPLICATE", block,
            QStringLiteral("identifier %1 met twice").arg(codeID), QString::number(codeID));
    // Reached only by an accepted identifier, so a refused one never raises the highest value.
    m_highest = qMax(m_highest, codeID);
    return {};
}
