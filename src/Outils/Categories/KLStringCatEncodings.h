#pragma once

#include "Outils/Categories/KLStringEncoding.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Texts in 8-bit encodings and Base64.
namespace KLStringCat
{

// The bytes of a text in an encoding. Without loss, nothing when the encoding
// lacks one of its characters; with loss, a missing character loses its
// diacritics when the encoding holds the base letter and otherwise becomes "?".
std::optional<QByteArray> dataUsingEncoding(
    const QString &text, KLStringEncoding encoding, bool allowLossyConversion = false);

// The text of bytes in an encoding, or nothing when they are not valid in it.
std::optional<QString> stringWithData(const QByteArray &bytes, KLStringEncoding encoding);

// The text reduced to what MacRoman can hold (converted with loss and read back).
QString convertMacRomanToUTF8(const QString &text);

// The text prepared for an 8-bit encoding: a few characters that old files
// and pasted texts carry are replaced (superscripts, fractions, soft hyphens,
// line separators …), then the text goes through the encoding with loss and
// back, so that it holds only characters the encoding can write.
QString prepareEncodage(const QString &text, KLStringEncoding encoding);

// Base64 of the text's UTF-8 bytes, and back (nothing when the Base64 or the
// UTF-8 it holds is not valid).
QString base64Encode(const QString &text);
std::optional<QString> base64Decode(const QString &base64);

} // namespace KLStringCat
