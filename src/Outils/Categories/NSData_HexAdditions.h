#pragma once

#include <QByteArray>
#include <QString>

// Blocks of bytes as text.
namespace NSData_HexAdditions
{

// Two capital hexadecimal digits per byte, no separators: 0x0A 0xFF give "0AFF".
QString stringWithHexBytes(const QByteArray &bytes);

} // namespace NSData_HexAdditions
