#pragma once

#include "Outils/Categories/KLAttributedString.h"

#include <QByteArray>

class QTextDocument;

// Writes formatted text as RTF, the form in which formatted notes are
// stored: paragraphs, bold, italic, underline, strike-through, text colour,
// font family and size, tabs and line breaks. The RTF is ASCII: every other
// character is a Unicode escape ("\uN?"). What KLRtfReader reads back from
// it is the same text with the same attributes.
namespace KLRtfWriter
{

// The RTF of a whole document; an empty document gives an empty text.
QByteArray write(const QTextDocument &document);
// The RTF of an attributed text whose paragraphs are separated by "\n" (or
// U+2029); an empty text gives an empty text.
QByteArray write(const KLAttributedString &text);

} // namespace KLRtfWriter
