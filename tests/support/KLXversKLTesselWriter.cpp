/*
 * Builds a binary file in memory from records. Each record function fills a Block: a four-byte
 * code, a fixed part with big-endian numbers at set offsets, then the variable texts, whose
 * lengths are written back into the fixed part. add() queues finished blocks in file order,
 * bytes() joins them behind a header and an index, and write() puts the result on disk.
 */
#include "support/KLXversKLTesselWriter.h"

#include "Outils/Categories/KLEightBitCharset.h"

#include <QFile>
#include <QtEndian>

// The code must supply at least four bytes. The rest of the fixed part starts at zero, so a field
// that is never put reads as 0.
KLXversKLTesselWriter::Block::Block(const char *code, qsizetype fixedSize)
    : m_bytes(fixedSize, '\0')
{
    m_bytes.replace(qsizetype(0), qsizetype(4), code, qsizetype(4));
}

KLXversKLTesselWriter::Block &KLXversKLTesselWriter::Block::put8(qsizetype offset, quint8 value)
{
    m_bytes[offset] = char(value);
    return *this;
}

KLXversKLTesselWriter::Block &KLXversKLTesselWriter::Block::put16(qsizetype offset, quint16 value)
{
    // The offset need not be aligned, as qToBigEndian copies byte by byte into place; it must lie
    // inside the fixed part.
    qToBigEndian(value, m_bytes.data() + offset);
    return *this;
}

KLXversKLTesselWriter::Block &KLXversKLTesselWriter::Block::put32(qsizetype offset, quint32 value)
{
    qToBigEndian(value, m_bytes.data() + offset);
    return *this;
}

KLXversKLTesselWriter::Block &KLXversKLTesselWriter::Block::putBytes(
    qsizetype offset, const QByteArray &bytes)
{
    // Replaces as many bytes as it brings, so later offsets stay valid. A 22-byte date() put at 18
    // fills 18 to 39, just before the field at 40; an empty array leaves the zeros.
    m_bytes.replace(offset, bytes.size(), bytes);
    return *this;
}

qsizetype KLXversKLTesselWriter::Block::appendText(const QString &text, qsizetype maxBytes)
{
    static const KLEightBitCharset *const macRoman
        = KLEightBitCharset::forEncoding(KLMacOSRomanStringEncoding);
    // The cut is made after encoding and counts bytes; Mac Roman uses one byte per character, so
    // no character is split. Callers must store the returned size, not the length of the text they
    // passed.
    const QByteArray encoded = macRoman->encodeLossy(text).left(maxBytes);
    m_bytes.append(encoded);
    return encoded.size();
}

QByteArray KLXversKLTesselWriter::date(
    int day, int month, int year, char calendar, quint8 qualifier, int hour, int minute)
{
    QByteArray bytes(22, '\0');
    bytes[1] = calendar;
    bytes[2] = calendar;
    bytes[3] = char(qualifier);
    bytes[5] = char(day);
    bytes[7] = char(month);
    // The year is a signed 16-bit number: 1789 gives 06 FD, and a negative year is stored in two's
    // complement. The other numbers keep only their low byte.
    qToBigEndian(qint16(year), bytes.data() + 10);
    bytes[14] = char(hour);
    bytes[16] = char(minute);
    bytes[18] = 1;
    bytes[19] = 1;
    return bytes;
}

namespace
{

// Texts of a block: appended in order, each length written where given.
struct Piece {
    // A reference, so the text must outlive the call that uses the piece.
    const QString &text;
    qsizetype lengthOffset;
    int lengthWidth; // 1 or 4
};

// Appends the texts in list order and writes their total size at areaLengthOffset. In nom(),
// "Martin", "de" and an empty note store 6 at 13, 2 at 14, 0 at 16 and a total of 8 at 20, in a
// block of 24 + 8 = 32 bytes.
void appendTexts(
    KLXversKLTesselWriter::Block &block, qsizetype areaLengthOffset, std::initializer_list<Piece> pieces)
{
    const qsizetype start = block.bytes().size();
    for (const Piece &piece : pieces) {
        // A one-byte length holds 255 at most.
        const qsizetype length = block.appendText(piece.text, piece.lengthWidth == 1 ? 255 : 0xFFFFFFFF);
        // A negative offset means that the text has no length of its own and counts only in the
        // total.
        if (piece.lengthOffset < 0)
            continue;
        if (piece.lengthWidth == 1) {
            block.put8(piece.lengthOffset, quint8(length));
        } else {
            block.put32(piece.lengthOffset, quint32(length));
        }
    }
    block.put32(areaLengthOffset, quint32(block.bytes().size() - start));
}

} // namespace

QByteArray KLXversKLTesselWriter::nom(const Nom &r)
{
    Block b("\xBDnom", 24);
    // Without a principal, the record's own codeID fills that field.
    b.put32(4, r.codeID).put32(8, r.principal.value_or(r.codeID)).put8(12, r.uppercaseByUser);
    appendTexts(b, 20, { { r.nomSeul, 13, 1 }, { r.particule, 14, 1 }, { r.note, 16, 4 } });
    return b.bytes();
}

QByteArray KLXversKLTesselWriter::lieu(const Lieu &r)
{
    Block b("\xBDlie", 28);
    b.put32(4, r.codeID).put32(8, r.principal.value_or(r.codeID)).put8(12, r.uppercaseByUser);
    appendTexts(b, 24,
        { { r.ville, 13, 1 }, { r.codeLieu, 14, 1 }, { r.departement, 15, 1 }, { r.region, 16, 1 },
            { r.pays, 17, 1 }, { r.note, 20, 4 } });
    return b.bytes();
}

QByteArray KLXversKLTesselWriter::individu(const Individu &r)
{
    Block b("\xBDind", 70);
    b.put32(4, r.codeID).put32(8, r.codeUnionParents).put8(12, quint8(r.sexe)).put32(14, r.codeNom);
    b.put32(18, r.creation).put32(22, r.modification).put8(28, r.signaturePlusUn);
    b.put8(29, r.sansPosterite).put8(30, r.marque).put8(31, r.confidentiel);
    b.put8(46, r.ficheComplete).put8(48, r.ficheCoherente);
    const qsizetype start = b.bytes().size();
    const std::array<const QString *, 6> texts { &r.prenoms, &r.suffixe, &r.surnom, &r.profession, &r.titre,
        &r.numero };
    for (size_t k = 0; k < texts.size(); ++k)
        b.put8(qsizetype(50 + k), quint8(b.appendText(*texts.at(k), 255)));
    // These lengths follow the six at 50 to 55. There is room for ten, at 56 to 65, before the
    // total at 66.
    for (size_t k = 0; k < r.champs.size(); ++k)
        b.put8(qsizetype(56 + k), quint8(b.appendText(r.champs.at(k), 255)));
    b.put32(66, quint32(b.bytes().size() - start));
    return b.bytes();
}

// The underscore is there because union is a C++ keyword. This record has no texts, so the block
// stays at its fixed 46 bytes.
QByteArray KLXversKLTesselWriter::union_(const Union &r)
{
    // The literal is split because a hex escape takes every hex digit that follows: the "f" and
    // "a" would join \xBD. The same goes for "evt" and "doc" below.
    Block b("\xBD"
            "fam",
        46);
    b.put32(4, r.codeID).put32(8, r.epouxID).put32(12, r.epouseID).put32(42, r.kind);
    return b.bytes();
}

QByteArray KLXversKLTesselWriter::evenement(const Evenement &r)
{
    Block b("\xBD"
            "evt",
        58);
    b.put8(4, r.typePlusUn).put32(6, r.codeProprietaire).put32(10, r.codeID).put32(14, r.codeLieu);
    b.putBytes(18, r.date).put8(40, r.acte).put8(50, r.prive);
    // The list gives the order of the texts, not of their lengths: subdivision comes last although
    // its length, at 41, comes first.
    appendTexts(b, 54,
        { { r.titre, 42, 1 }, { r.note, 46, 4 }, { r.ageLui, 43, 1 }, { r.ageElle, 44, 1 },
            { r.cause, 45, 1 }, { r.subdivision, 41, 1 } });
    return b.bytes();
}

QByteArray KLXversKLTesselWriter::lienEvt(const Lien &r)
{
    Block b("\xBDlev", 24);
    b.put8(4, r.code).put32(6, r.codeID).put32(10, r.xrefOrigine).put32(14, r.xrefDestination);
    appendTexts(b, 20, { { r.commentaire, 19, 1 }, { r.titre, 18, 1 } });
    return b.bytes();
}

QByteArray KLXversKLTesselWriter::lienIndi(const Lien &r)
{
    Block b("\xBDlin", 28);
    b.put8(4, r.code).put32(6, r.codeID).put32(10, r.xrefOrigine).put32(14, r.xrefDestination);
    // Here the comment has a four-byte length, so it is not cut at 255 bytes as in lienEvt().
    appendTexts(b, 24, { { r.commentaire, 20, 4 }, { r.titre, 18, 1 } });
    return b.bytes();
}

QByteArray KLXversKLTesselWriter::repository(const Repository &r)
{
    Block b("\xBDrep", 24);
    b.put32(4, r.codeID);
    appendTexts(b, 20,
        { { r.nom, 8, 1 }, { r.adresse1, 9, 1 }, { r.adresse2, 10, 1 }, { r.ville, 11, 1 }, { r.tel, 12, 1 },
            { r.pageWeb, 13, 1 }, { r.email, 14, 1 }, { r.note, 16, 4 } });
    return b.bytes();
}

QByteArray KLXversKLTesselWriter::source(const Source &r)
{
    Block b("\xBD"
            "doc",
        66);
    b.put32(4, r.codeID).putBytes(16, r.date).put8(38, r.type).put8(39, r.nature).put32(40, r.repositoryID);
    b.put8(44, r.certitude).put8(45, r.prive);
    appendTexts(b, 62,
        { { r.titre, 46, 1 }, { r.document, 47, 1 }, { r.auteur, 48, 1 }, { r.cote, 49, 1 },
            { r.suite, 54, 4 }, { r.archivage, 50, 1 }, { r.commentaire, 58, 4 }, { r.email, 51, 1 },
            { r.url, 52, 1 } });
    return b.bytes();
}

QByteArray KLXversKLTesselWriter::lienSource(const LienSource &r)
{
    Block b("ldoc", 24);
    b.put32(4, r.codeID).put32(8, r.xrefSource).put32(12, r.xrefProprietaire);
    // The citation is the only text, so the total at 20 is also its length; the width of 4 merely
    // lifts the 255-byte limit.
    appendTexts(b, 20, { { r.citation, -1, 4 } });
    return b.bytes();
}

QByteArray KLXversKLTesselWriter::note(const Note &r)
{
    Block b("\xBDnot", 94);
    b.put32(4, r.codeProprietaire).put32(8, r.codeID).put8(12, r.prive).put32(82, quint32(r.texte.size()));
    // The text is appended as it stands, neither encoded nor cut, so its own size is the length
    // stored at 82.
    b.bytes().append(r.texte);
    return b.bytes();
}

QByteArray KLXversKLTesselWriter::media(const Media &r)
{
    Block b("\xBDmed", 50);
    b.put32(6, r.codeID)
        .put32(10, r.xrefProprietaire)
        .put16(14, r.cle1)
        .put32(16, r.cle2)
        .put8(20, r.attache);
    b.putBytes(22, r.date);
    appendTexts(b, 46, { { r.commentaire, 44, 1 }, { r.fileName, 45, 1 } });
    return b.bytes();
}

KLXversKLTesselWriter &KLXversKLTesselWriter::add(const QByteArray &block)
{
    m_blocks.append(block);
    return *this;
}

QByteArray KLXversKLTesselWriter::bytes() const
{
    QByteArray data;
    QByteArray index;
    auto appendEntry = [&index](quint32 value) {
        char entry[4];
        qToBigEndian(value, entry);
        index.append(entry, 4);
    };
    for (const QByteArray &block : m_blocks) {
        // An entry is the block's offset from the start of the data, not of the file: blocks of 46
        // and 24 bytes give 0 and 46.
        appendEntry(quint32(data.size()));
        data.append(block);
    }
    // A last entry marks the end, 70 in that example, so each block's size is the next entry minus
    // its own. With no blocks, the index is a single 0.
    appendEntry(quint32(data.size()));

    QByteArray file(kHeaderSize, '\0');
    // The number of bytes written follows the declared type of each member, so changing a type
    // changes the file's layout.
    qToBigEndian(highestID, file.data() + 18);
    qToBigEndian(sosaRoot, file.data() + 24);
    qToBigEndian(quint32(kHeaderSize), file.data() + 28);
    qToBigEndian(quint32(index.size()), file.data() + 762);
    qToBigEndian(quint32(data.size()), file.data() + 766);
    file.append(index);
    file.append(data);
    return file;
}

bool KLXversKLTesselWriter::write(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray all = bytes();
    // The flush makes a failed disk write show in the result instead of being lost when the file
    // closes. After a failure, a partial file may remain at the path.
    return file.write(all) == all.size() && file.flush();
}
