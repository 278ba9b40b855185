#pragma once

#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNoeud.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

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

// The children of the element as serialized() writes them inside it,
// without the declaration.
QByteArray serializedChildren(const KLDocXmlElement &element);

// Takes the bytes written so far and leaves the array empty (its room may
// stay); false stops the writing.
using Drain = std::function<bool(QByteArray &)>;
// Appends the bytes of serialized() to out, in one pass over the tree.
// With a drain, out is handed to it each time it holds at least piece
// bytes, so that a large part is never held whole; the last bytes stay in
// out. False when the drain stopped the writing.
bool write(const KLDocXmlElement &root, QByteArray &out, qsizetype piece, const Drain &drain);

} // namespace KLDocXml

// The bytes of serialized() pulled a piece at a time by a reader that asks
// for them (write() pushes them to a drain instead, faster, as the package
// does), never held whole in memory beside the tree. The tree must not
// change while it is written.
class KLDocXmlWriter
{
public:
    explicit KLDocXmlWriter(const KLDocXmlElement &root);

    // Copies up to maxSize of the next bytes into data; the number copied,
    // 0 once everything is written.
    qsizetype read(char *data, qsizetype maxSize);
    // Starts again from the declaration.
    void rewind();
    const KLDocXmlElement &root() const { return m_root; }

private:
    // Appends the next piece of markup to m_pending; false at the end.
    bool step();
    void appendStartTag(const KLDocXmlElement &element);

    // An element whose start tag is written, with the next child to write.
    // The children of an element that were deferred are made for the time
    // of its markup, under a copy of it that holds them.
    struct Open {
        const KLDocXmlElement *element;
        const KLDocXmlNoeud *next;
        std::unique_ptr<KLDocXmlElement> made;
    };

    const KLDocXmlElement &m_root;
    std::vector<Open> m_open;
    bool m_started = false;
    bool m_ended = false;
    QByteArray m_pending;
    qsizetype m_position = 0;
};
