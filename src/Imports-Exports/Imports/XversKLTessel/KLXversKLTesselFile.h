#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QSet>
#include <QString>

#include <vector>

// The kinds of record block of a file of the older format, by their
// four-character code.
enum class KLXversKLTesselKind {
    Union, // Ωfam
    Repository, // Ωrep
    Nom, // Ωnom
    Individu, // Ωind
    Lieu, // Ωlie
    Evenement, // Ωevt
    Source, // Ωdoc
    LienSource, // ldoc
    LienIndi, // Ωlin
    LienEvt, // Ωlev
    Note, // Ωnot
    Media, // Ωmed
    Adresse, // Ωmel, not converted
    Tache, // Ωtac, not converted
    LienTache, // ltac, not converted
    Unknown, // any other code: skipped
};

// One block of the data area: its number in the index (from 0) and its
// bytes, type code first. The bytes belong to the file it was cut from.
struct KLXversKLTesselBlock {
    qsizetype number = 0;
    QByteArrayView bytes;

    // The four Mac Roman characters of the type code.
    QString code() const;
    KLXversKLTesselKind kind() const;
    qint64 size() const { return bytes.size(); }
};

// A file of the older format, mapped into memory, with the header fields the
// conversion uses and the block index checked once:
//
// - header (770 bytes): the highest record identifier at 18, the root of the
//   Sosa numbering at 24, the offset of the block index at 28, the index
//   size at 762 and the data-area size at 766 (big-endian, unsigned);
// - the block index: 4-byte entries, offsets from the start of the data
//   area, rising; n entries delimit n - 1 blocks;
// - the data area, right after the index.
//
// Only a regular file is opened. The header, the index and the data area
// must lie inside the file, the index must rise and stay inside the data
// area, and every block must hold its type code; any other case is a
// KLErrorCode::OlderFormatDamaged error naming the fault, and no block is
// offered. The record fields of each block are checked by its decoder.
//
// The sizes the header declares are compared with the file's own size
// before anything is read, and the index is checked entry by entry as it is
// read, stopping at its first fault: nothing is built from a declared count,
// and the entries are read where they lie in the mapped file, so opening
// costs no memory beyond the mapping whatever the index says.
class KLXversKLTesselFile
{
public:
    static constexpr qint64 kHeaderSize = 770;
    static constexpr qint64 kCodeSize = 4;

    KLXversKLTesselFile() = default;
    KLXversKLTesselFile(const KLXversKLTesselFile &) = delete;
    KLXversKLTesselFile &operator=(const KLXversKLTesselFile &) = delete;
    ~KLXversKLTesselFile();

    KLResult<void> open(const QString &path);
    void close();

    // The last component of the path (shown by the progress window and in
    // the errors of the file).
    const QString &fileName() const { return m_fileName; }

    // Header field 18: the highest identifier the file says it used.
    qint64 highestID() const { return m_highestID; }
    // Header field 24: the root person of the Sosa numbering.
    qint64 sosaRoot() const { return m_sosaRoot; }
    // Header field 28: the offset of the block index in the file.
    qint64 debutMasterIndex() const { return m_debutMasterIndex; }
    // The number of entries of the block index (0 until a file is open).
    qsizetype entryCount() const { return m_entryCount; }
    // Entry k of the block index (0 <= k < entryCount()), an offset in the
    // data area.
    qint64 entry(qsizetype k) const;
    // The entries of the block index, in file order (a list as long as the
    // index: for tests and small files only).
    QList<qint64> arrayOffset() const;
    // The data area.
    QByteArrayView dataArea() const { return m_dataArea; }

    // One block less than the index has entries (none for one entry).
    qsizetype blockCount() const { return m_entryCount == 0 ? 0 : m_entryCount - 1; }
    // Block k, from entry k to entry k + 1 (0 <= k < blockCount()).
    KLXversKLTesselBlock block(qsizetype k) const;

private:
    KLResult<void> readLayout(QByteArrayView file);
    KLError fileError(const char *messageKey, const QString &detail, qsizetype entry = -1) const;

    QFile m_file;
    uchar *m_map = nullptr;
    QString m_fileName;
    qint64 m_highestID = 0;
    qint64 m_sosaRoot = 0;
    qint64 m_debutMasterIndex = 0;
    // The index as it lies in the mapped file, and its number of entries.
    QByteArrayView m_index;
    qsizetype m_entryCount = 0;
    QByteArrayView m_dataArea;
};

// The errors of a damaged block: the message key, the block's number (from
// 1) and code as arguments, and what was wrong for the log.
namespace KLXversKLTesselErrors
{
KLError blockError(const char *messageKey, const KLXversKLTesselBlock &block, const QString &detail,
    const QString &extraArgument = {});
// The block is shorter than the fixed part of its record.
KLResult<void> checkFixedPart(const KLXversKLTesselBlock &block, qint64 fixedSize);
} // namespace KLXversKLTesselErrors

// A set of record identifiers, compact for those of a file: identifiers
// below a bound (those a counter hands out) as bits, any other in a set.
class KLXversKLTesselIdSet
{
public:
    // True when the identifier was not in the set.
    bool insert(qint64 codeID);
    bool contains(qint64 codeID) const;

private:
    // 2^26 identifiers at most as bits: 8 MB.
    static constexpr qint64 kDenseLimit = qint64(1) << 26;
    std::vector<bool> m_dense;
    QSet<qint64> m_sparse;
};

// The record identifiers met so far in a run: every record of the file has
// its own, above 0; a second record with one already met is a fault.
class KLXversKLTesselIdentifiers
{
public:
    KLResult<void> claim(qint64 codeID, const KLXversKLTesselBlock &block);
    // The highest identifier claimed, 0 when none.
    qint64 highest() const { return m_highest; }
    bool contains(qint64 codeID) const { return m_ids.contains(codeID); }

private:
    KLXversKLTesselIdSet m_ids;
    qint64 m_highest = 0;
};
