#pragma once

#include "Outils/Categories/KLStringEncoding.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <array>
#include <optional>

// An 8-bit character set (MacRoman, Windows-1252): the character of each byte,
// taken from the C library's iconv tables, and the byte of each character.
class KLEightBitCharset
{
public:
    // The character set of an encoding, or null for an encoding that is not an
    // 8-bit one of the program (UTF-8 among them).
    static const KLEightBitCharset *forEncoding(KLStringEncoding encoding);

    // The character of a byte; 0 for a byte that the set leaves undefined.
    char32_t characterOfByte(unsigned char byte) const { return m_characters[byte]; }

    // Lossless: the bytes of the text, or nothing when a character is missing
    // from the set. The text is first composed (NFC), so that a letter followed
    // by a combining accent counts as the accented letter.
    std::optional<QByteArray> encode(const QString &text) const;

    // With loss: a missing character loses its diacritics when the set holds
    // its base letter (a lone combining mark is dropped); any other missing
    // character becomes "?" (one per character, surrogate pairs included).
    QByteArray encodeLossy(const QString &text) const;

    // The text of bytes, or nothing when a byte is undefined in the set.
    std::optional<QString> decode(const QByteArray &bytes) const;

private:
    KLEightBitCharset(const char *iconvName,
        std::initializer_list<std::pair<unsigned char, char32_t>> overrides,
        std::initializer_list<std::pair<char32_t, unsigned char>> aliases);
    int byteOf(char32_t character) const;

    std::array<char32_t, 256> m_characters {};
    QHash<char32_t, unsigned char> m_bytes;
};
