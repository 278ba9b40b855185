/*
 * Writes bytes as hexadecimal text; an empty array gives an empty string.
 */
#include "Outils/Categories/NSData_HexAdditions.h"

namespace NSData_HexAdditions
{

QString stringWithHexBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

} // namespace NSData_HexAdditions
