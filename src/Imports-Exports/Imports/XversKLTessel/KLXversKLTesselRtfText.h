#pragma once

#include <QString>

// The plain text of an RTF note that the note reader refuses (groups nested
// too deep, a text too long for it): its characters, with the control words
// and the groups of the destinations that hold no text (font and colour
// tables, style sheets, document information, pictures, objects, headers,
// footers, fields' instructions, every "\*" destination) removed.
// Paragraph and line ends become line feeds, tabs tabs, the escapes of
// characters ("\'e9", "\u233?", "\{") their characters, in the document's
// code page (Mac Roman after "\mac", else Windows-1252).
//
// It reads the text once, left to right, without recursion, so that its
// time and memory grow with the input and no more, however deep its groups.
namespace KLXversKLTesselRtfText
{

QString plainText(const QString &rtf);

} // namespace KLXversKLTesselRtfText
