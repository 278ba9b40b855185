/*
 * Converts texts to bytes and back through 8-bit charsets, UTF-8 and Base64. The conversions that
 * take an encoding ask KLEightBitCharset::forEncoding first; a null answer means that no 8-bit
 * table serves it, and dataUsingEncoding and stringWithData then accept UTF-8 alone. Input they
 * cannot convert gives nullopt, whereas the two lossy round trips return a plain text, empty if
 * reading back fails.
 */
#include "Outils/Categories/KLStringCatEncodings.h"

#include "Outils/Categories/KLEightBitCharset.h"

#include <QStringDecoder>

namespace
{

std::optional<QString> decodeUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() does its work when its result becomes a QString, so hasError() must be read after
    // this assignment.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

namespace KLStringCat
{

std::optional<QByteArray> dataUsingEncoding(
    const QString &text, KLStringEncoding encoding, bool allowLossyConversion)
{
    if (const KLEightBitCharset *charset = KLEightBitCharset::forEncoding(encoding))
        return allowLossyConversion ? charset->encodeLossy(text) : charset->encode(text);
    if (encoding != KLUTF8StringEncoding)
        return std::nullopt;
    // Only a lone surrogate has no UTF-8 form; Qt writes it as a replacement character.
    const QByteArray bytes = text.toUtf8();
    // A lone surrogate comes back as U+FFFD, which makes the comparison fail.
    if (!allowLossyConversion && QString::fromUtf8(bytes) != text)
        return std::nullopt;
    return bytes;
}

std::optional<QString> stringWithData(const QByteArray &bytes, KLStringEncoding encoding)
{
    if (const KLEightBitCharset *charset = KLEightBitCharset::forEncoding(encoding))
        return charset->decode(bytes);
    if (encoding == KLUTF8StringEncoding)
        return decodeUtf8(bytes);
    return std::nullopt;
}

QString convertMacRomanToUTF8(const QString &text)
{
    const KLEightBitCharset *macRoman = KLEightBitCharset::forEncoding(KLMacOSRomanStringEncoding);
    const QString reduced = macRoman->decode(macRoman->encodeLossy(text)).value_or(QString());
    return QString::fromUtf8(reduced.toUtf8());
}

QString prepareEncodage(const QString &text, KLStringEncoding encoding)
{
    static const struct {
        char16_t from;
        const char16_t *to;
    } replacements[] = {
        { u'\u00B2', u"2" },
        { u'\u00D7', u"x" },
        { u'\u00AA', u"a" },
        { u'\u2028', u" " },
        { u'\u221E', u"\u00B0" },
        { u'\u00B9', u"'" },
        { u'\u00BD', u"1/2" },
        { u'\u00BC', u"1/4" },
        { u'\u2663', u"-" },
        { u'\u2021', u"\u00E0" },
        { u'\u00AD', u"-" },
        { u'\u200E', u" " },
    };
    QString prepared = text;
    // Must run before the lossy encoding, which could otherwise turn "½" into "?" instead of
    // "1/2". No replacement produces a character that another entry looks for, so the order of the
    // entries does not matter.
    for (const auto &r : replacements)
        prepared.replace(QChar(r.from), QString::fromUtf16(r.to));
    if (const KLEightBitCharset *charset = KLEightBitCharset::forEncoding(encoding))
        return charset->decode(charset->encodeLossy(prepared)).value_or(QString());
    return prepared;
}

QString base64Encode(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

std::optional<QString> base64Decode(const QString &base64)
{
    // By default Qt skips characters outside the Base64 alphabet; with this flag even a line break
    // makes the whole input invalid.
    const auto decoded
        = QByteArray::fromBase64Encoding(base64.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return decodeUtf8(*decoded);
}

} // namespace KLStringCat
