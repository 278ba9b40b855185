/*
 * Builds two tables for a character set, byte to character and character to byte, and converts
 * text through them. The constructor fills the first from iconv, applies the overrides, then
 * derives the second from the result, so these steps must keep their order. Encoding composes the
 * text and looks each character up in the second table; decoding indexes the first. The sets are
 * function statics, built on the first call of forEncoding and only read afterwards.
 */
#include "Outils/Categories/KLEightBitCharset.h"

#include <QList>
#include <QStringView>
#include <QSysInfo>

#include <cerrno>
#include <iconv.h>

namespace
{

// The character that iconv gives for one byte, or 0 when it gives none.
char32_t iconvCharacter(iconv_t converter, unsigned char byte)
{
    // Puts the converter back in its initial state, so that a byte that failed before cannot
    // affect this one.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    char in = char(byte);
    char32_t out = 0;
    char *inPtr = &in;
    size_t inLeft = 1;
    char *outPtr = reinterpret_cast<char *>(&out);
    size_t outLeft = sizeof out;
    // A byte counts as defined only when it yields exactly one four-byte character.
    if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1) || outLeft != 0)
        return 0;
    return out;
}

} // namespace

KLEightBitCharset::KLEightBitCharset(const char *iconvName,
    std::initializer_list<std::pair<unsigned char, char32_t>> overrides,
    std::initializer_list<std::pair<char32_t, unsigned char>> aliases)
{
    // Naming the byte order keeps iconv from writing a byte order mark first, and matching the
    // machine's lets the result be read directly as a char32_t.
    const char *wide = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-32LE" : "UTF-32BE";
    iconv_t converter = iconv_open(wide, iconvName);
    if (converter != iconv_t(-1)) {
        for (int byte = 1; byte < 256; ++byte)
            m_characters[byte] = iconvCharacter(converter, static_cast<unsigned char>(byte));
        iconv_close(converter);
    } else {
        qWarning("KLEightBitCharset: iconv has no table for %s", iconvName);
        // Without a table only ASCII is known, apart from what the overrides and aliases add.
        for (int byte = 1; byte < 128; ++byte)
            m_characters[byte] = char32_t(byte);
    }
    for (const auto &[byte, character] : overrides)
        m_characters[byte] = character;
    // Goes downwards because a later insert replaces an earlier one: when two bytes hold the same
    // character, the lower byte wins.
    for (int byte = 255; byte >= 0; --byte) {
        if (m_characters[byte] != 0 || byte == 0)
            m_bytes.insert(m_characters[byte], static_cast<unsigned char>(byte));
    }
    // Aliases work in one direction: U+0394 is written as C6, but C6 still reads as U+2206.
    for (const auto &[character, byte] : aliases)
        m_bytes.insert(character, byte);
}

const KLEightBitCharset *KLEightBitCharset::forEncoding(KLStringEncoding encoding)
{
    // MacRoman as the Macintosh defines it: the increment sign at C6 and the
    // maker's logo at F0 (iconv gives the Greek capital delta and a private
    // character there; both are still written to those bytes).
    static const KLEightBitCharset macRoman(
        "MACINTOSH", { { 0xC6, 0x2206 }, { 0xF0, 0xF8FF } }, { { 0x0394, 0xC6 }, { 0xE01E, 0xF0 } });
    static const KLEightBitCharset windows1252("CP1252", {}, {});
    switch (encoding) {
    case KLMacOSRomanStringEncoding:
        return &macRoman;
    case KLWindowsCP1252StringEncoding:
        return &windows1252;
    case KLUTF8StringEncoding:
        break;
    }
    return nullptr;
}

int KLEightBitCharset::byteOf(char32_t character) const
{
    const auto it = m_bytes.constFind(character);
    return it == m_bytes.cend() ? -1 : int(it.value());
}

std::optional<QByteArray> KLEightBitCharset::encode(const QString &text) const
{
    QByteArray bytes;
    const QString composed = text.normalized(QString::NormalizationForm_C);
    bytes.reserve(composed.size());
    for (const char32_t character : QStringView(composed).toUcs4()) {
        const int byte = byteOf(character);
        if (byte < 0)
            return std::nullopt;
        bytes.append(char(byte));
    }
    return bytes;
}

QByteArray KLEightBitCharset::encodeLossy(const QString &text) const
{
    QByteArray bytes;
    const QString composed = text.normalized(QString::NormalizationForm_C);
    bytes.reserve(composed.size());
    for (const char32_t character : QStringView(composed).toUcs4()) {
        int byte = byteOf(character);
        if (byte < 0) {
            if (QChar::category(character) == QChar::Mark_NonSpacing)
                continue;
            const QString decomposed
                = QString::fromUcs4(&character, 1).normalized(QString::NormalizationForm_D);
            // A "ǎ" missing from the set decomposes to "a" and a caron, and is written as "a". A
            // surrogate pair without decomposition also has size 2, but its base is itself, so it
            // becomes "?".
            const char32_t base = decomposed.isEmpty() ? 0 : QStringView(decomposed).toUcs4().value(0);
            byte = decomposed.size() > 1 && base != character ? byteOf(base) : -1;
        }
        bytes.append(byte < 0 ? '?' : char(byte));
    }
    return bytes;
}

std::optional<QString> KLEightBitCharset::decode(const QByteArray &bytes) const
{
    QList<char32_t> characters;
    characters.reserve(bytes.size());
    for (const char byte : bytes) {
        const char32_t character = m_characters[static_cast<unsigned char>(byte)];
        // 0 marks an undefined byte, except for byte 0, which stands for itself.
        if (character == 0 && byte != 0)
            return std::nullopt;
        characters.append(character);
    }
    return QString::fromUcs4(characters.constData(), characters.size());
}
