/*
 * Recognises a file by its structure, reading only the header, the first index entry and the first
 * four bytes of the block it points to. Each offset is checked against the sizes before it is
 * followed, and any failed read or check gives false.
 */
#include "Application/KLOlderFormatFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <array>

namespace
{

constexpr qint64 kHeaderSize = 770;

// The caller must make sure that four bytes exist from the offset on; no alignment is needed.
quint32 bigEndianAt(const QByteArray &bytes, qint64 offset)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(bytes.constData() + offset));
}

bool isRecordCode(const QByteArray &code)
{
    // The literals are split after the first byte because a hex escape takes in all hex digits
    // that follow: the "fa" of "fam" would become part of it.
    static const std::array<const char *, 15> codes = { "\xBD"
                                                        "fam",
        "\xBD"
        "rep",
        "\xBD"
        "nom",
        "\xBD"
        "ind",
        "\xBD"
        "lie",
        "\xBD"
        "evt",
        "\xBD"
        "doc",
        "ldoc",
        "\xBD"
        "lin",
        "\xBD"
        "lev",
        "\xBD"
        "not",
        "\xBD"
        "med",
        "\xBD"
        "mel",
        "\xBD"
        "tac",
        "ltac" };
    for (const char *each : codes) {
        if (code == QByteArray(each, 4))
            return true;
    }
    return false;
}

} // namespace

bool KLOlderFormatFile::isOlderFormatFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() < kHeaderSize)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() != kHeaderSize)
        return false;
    // The 32-bit fields are widened to 64 bits so that the sums below cannot wrap around.
    const qint64 indexOffset = bigEndianAt(header, 28);
    const qint64 indexSize = bigEndianAt(header, 762);
    const qint64 dataSize = bigEndianAt(header, 766);
    // An index of at least one block (two entries), inside the file with
    // the data area after it.
    if (indexOffset < kHeaderSize || indexSize < 8 || indexSize % 4 != 0
        || indexOffset + indexSize + dataSize > info.size())
        return false;
    if (!file.seek(indexOffset))
        return false;
    const QByteArray firstEntry = file.read(4);
    if (firstEntry.size() != 4)
        return false;
    const qint64 blockOffset = bigEndianAt(firstEntry, 0);
    // Block offsets count from the start of the data area, which follows the index. In the same
    // example offset 96 is the last that leaves room for a code, read at 770 + 8 + 96 = 874.
    if (blockOffset + 4 > dataSize || !file.seek(indexOffset + indexSize + blockOffset))
        return false;
    // A short read gives fewer than four bytes and so matches no code.
    return isRecordCode(file.read(4));
}
