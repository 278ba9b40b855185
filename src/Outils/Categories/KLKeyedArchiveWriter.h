#pragma once

#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Categories/KLPropertyList.h"
#include "Outils/Plateforme/KLResult.h"

#include <QByteArray>

// The writing of keyed archives. The object table of the keyed-archive form
// is made from the archive's values into small flat tables; the binary text
// is written straight from them, and the property-list value (for the XML
// text) is made from them. The binary text is the one the generic
// property-list writer makes of that value, byte for byte. The archive's
// values must stay unchanged while it is written.
namespace KLKeyedArchiveWriter
{

// ExportWriteFailed (detail: the top key and why) when a value is of a kind
// the archive cannot hold or nests too deeply.
KLResult<QByteArray> binary(const KLKeyedArchive &archive, bool shareEqualValues);
KLResult<KLPropertyListNode> propertyList(const KLKeyedArchive &archive, bool shareEqualValues);

} // namespace KLKeyedArchiveWriter
