#pragma once

#include "Imports-Exports/Imports/GEDCOM/KLGedcomLog.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// The bytes of a GEDCOM file turned into one text.
//
// The character set is decided, in this order, by a byte-order mark, by the
// NUL pattern of "0 HEAD" written in UTF-16 without a mark, and else by the
// value of the first "1 CHAR" line, trimmed; a file without one is read as
// Windows-1252. Letters with diacritics are composed (NFC) in every set. A
// file that is not valid in its set is not repaired silently: its valid
// sequences stay, each bad byte reads as its Windows-1252 character, and the
// log names the decoding and the count.
namespace KLGedcomDecoder
{

enum class Charset { Ansel, Cp850, Windows1252, MacRoman, Utf8, Utf16LE, Utf16BE };

struct Decoded {
    QString text;
    Charset charset = Charset::Windows1252;
    // Bytes that were not valid in the set and were read as Windows-1252.
    qint64 badBytes = 0;
    KLGedcomLog log;
};

enum class ReadStatus { Read, TooLarge, Failed };
// Reads what remains of the device, `limit` bytes at most. The buffer takes
// the device's own size, never the limit's; what comes after it (a file that
// grew meanwhile, a sequential device) is read in pieces and counted
// against the limit.
ReadStatus readAll(QIODevice &device, qint64 limit, QByteArray &bytes);

// The set the bytes call for.
Charset detect(const QByteArray &bytes);
// The set named by the value of a CHAR line (upper case, trimmed); Windows-1252
// for a name it does not know.
Charset charsetForName(const QString &name);
QString charsetName(Charset charset);

Decoded decode(const QByteArray &bytes);
Decoded decode(const QByteArray &bytes, Charset charset);

// ANSEL (ANSI/NISO Z39.47 with the GEDCOM additions): every spacing
// character by the full table, each combining mark written after the base
// character that follows it (on the first character of the CONC value when
// a CONC line cuts between them), then composed. Bytes outside the table
// read as Windows-1252 and are counted, and so are marks left without a
// character.
QString anselToUTF8(const QByteArray &bytes, qint64 *badBytes = nullptr);

// Each character followed by combining marks, with them, in NFC where that
// composes them into fewer characters; marks that compose with nothing keep
// their order, and the rest of the text is as it came (a compatibility
// ideograph is not replaced). Every text
// the decoder gives is composed, whatever its set, so that a letter reads
// the same from ANSEL, from UTF-8 and from decomposed UTF-16.
QString composed(const QString &text);

} // namespace KLGedcomDecoder
