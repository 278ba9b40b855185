#pragma once

#include <QByteArray>
#include <QString>

class KLDocXmlElement;

// Helpers of the XML trees of docx packages.
namespace KLDocXml
{

// The text without the characters that XML 1.0 forbids, which notes and
// other texts of a family file may hold: the C0 controls other than tab,
// line feed and carriage return, U+FFFE, U+FFFF and surrogates that are not
// part of a pair. Every other character stays, in order; a text that has
// none of them is answered as it is. Texts and attribute values pass here
// when they enter a tree, so that every part written is well formed.
QString validText(const QString &text);

// The tree as the bytes of an XML document in UTF-8: the declaration
// (version "1.0", encoding "UTF-8", standalone "yes"), then the root,
// without added indentation; an element without children is written as an
// empty-element tag.
QByteArray serialized(const KLDocXmlElement &root);

} // namespace KLDocXml
