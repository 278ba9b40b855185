#include "Impresssions/Bas niveau - Fichiers/KLDocXml.h"

#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNoeud.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace
{

bool isHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool isLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The length of the character at i that XML allows (1, or 2 for a pair of
// surrogates), or 0 for a code unit to drop.
qsizetype allowedLength(const QString &text, qsizetype i)
{
    const char16_t c = text.at(i).unicode();
    if (c < 0x20)
        return (c == u'\t' || c == u'\n' || c == u'\r') ? 1 : 0;
    if (c == 0xFFFE || c == 0xFFFF)
        return 0;
    if (isHighSurrogate(c))
        return (i + 1 < text.size() && isLowSurrogate(text.at(i + 1).unicode())) ? 2 : 0;
    if (isLowSurrogate(c))
        return 0;
    return 1;
}

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";

// The text in UTF-8 with the characters that markup gives a meaning to
// written as references; in an attribute value also the tab and the line
// ends, which a reader would otherwise turn into blanks. Written at p,
// which has room for 6 bytes a code unit ("&quot;" is the longest form of
// one); answers the end.
char *escapeTo(char *p, QStringView text, bool inAttribute)
{
    const auto put = [&p](const char *bytes, qsizetype n) {
        std::memcpy(p, bytes, size_t(n));
        p += n;
    };
    const qsizetype size = text.size();
    const char16_t *const units = text.utf16();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = units[i];
        if (c < 0x80) {
            switch (c) {
            case u'<':
                put("&lt;", 4);
                break;
            case u'>':
                put("&gt;", 4);
                break;
            case u'&':
                put("&amp;", 5);
                break;
            case u'"':
                put("&quot;", 6);
                break;
            case u'\t':
            case u'\n':
            case u'\r':
                if (inAttribute) {
                    put(c == u'\t' ? "&#9;" : c == u'\n' ? "&#10;" : "&#13;", c == u'\t' ? 4 : 5);
                    break;
                }
                [[fallthrough]];
            default:
                *p++ = char(c);
            }
            continue;
        }
        if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < size && units[i + 1] >= 0xDC00
            && units[i + 1] <= 0xDFFF) {
            const char32_t point = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
            *p++ = char(0xF0 | (point >> 18));
            *p++ = char(0x80 | ((point >> 12) & 0x3F));
            *p++ = char(0x80 | ((point >> 6) & 0x3F));
            *p++ = char(0x80 | (point & 0x3F));
        } else {
            // A surrogate out of its pair (the trees hold none) becomes
            // the replacement character.
            const char16_t unit = (c >= 0xD800 && c <= 0xDFFF) ? char16_t(0xFFFD) : c;
            *p++ = char(0xE0 | (unit >> 12));
            *p++ = char(0x80 | ((unit >> 6) & 0x3F));
            *p++ = char(0x80 | (unit & 0x3F));
        }
    }
    return p;
}

char *copyTo(char *p, const QByteArray &bytes)
{
    std::memcpy(p, bytes.constData(), size_t(bytes.size()));
    return p + bytes.size();
}

// Room for n more bytes at the end of out, written from the answer on;
// resizeTo() then cuts out to what was written.
char *roomFor(QByteArray &out, qsizetype n)
{
    const qsizetype start = out.size();
    out.resize(start + n);
    return out.data() + start;
}

void resizeTo(QByteArray &out, const char *end)
{
    out.resize(end - out.constData());
}

void appendEscaped(QByteArray &out, QStringView text, bool inAttribute)
{
    if (!text.isEmpty())
        resizeTo(out, escapeTo(roomFor(out, 6 * text.size()), text, inAttribute));
}

// The name and the attributes of a start tag: "<w:p w:val=\"x\"", made in
// room asked for once.
void appendTagOpening(QByteArray &out, const KLDocXmlElement &element)
{
    const QByteArray &name = element.name().utf8();
    const std::span<const KLDocXmlAttribut> attributes = element.attributes();
    qsizetype room = 1 + name.size();
    for (const KLDocXmlAttribut &attribute : attributes)
        room += 4 + attribute.name.utf8().size() + 6 * attribute.value.size();
    char *p = roomFor(out, room);
    *p++ = '<';
    p = copyTo(p, name);
    for (const KLDocXmlAttribut &attribute : attributes) {
        *p++ = ' ';
        p = copyTo(p, attribute.name.utf8());
        *p++ = '=';
        *p++ = '"';
        p = escapeTo(p, attribute.value, true);
        *p++ = '"';
    }
    resizeTo(out, p);
}

void appendEndTag(QByteArray &out, const KLDocXmlElement &element)
{
    const QByteArray &name = element.name().utf8();
    char *p = roomFor(out, 3 + name.size());
    *p++ = '<';
    *p++ = '/';
    p = copyTo(p, name);
    *p = '>';
}

// Writes a tree depth first into the bytes, handing them to the drain
// each time they reach the size of a piece. The bytes are written through
// a pointer into room made ahead at the end of the array (its whole
// capacity, grown by half again when a tag needs more), so that a tag
// costs no call to the array; the array is cut to the bytes written
// before it is drained and at the end.
class TreeWriter
{
public:
    TreeWriter(QByteArray &out, qsizetype piece, const KLDocXml::Drain &drain)
        : m_out(out)
        , m_piece(drain ? piece : std::numeric_limits<qsizetype>::max())
        , m_drain(drain)
        , m_size(out.size())
    {
        grow(0);
    }

    // Cuts the array to the bytes written.
    ~TreeWriter() { m_out.resize(m_size); }

    // False once the drain has stopped the writing.
    bool write(const KLDocXmlElement &element)
    {
        const QByteArray &name = element.name().utf8();
        const std::span<const KLDocXmlAttribut> attributes = element.attributes();
        // The start tag and what closes it: "/>" or ">".
        qsizetype room = 3 + name.size();
        for (const KLDocXmlAttribut &attribute : attributes)
            room += 4 + attribute.name.utf8().size() + 6 * attribute.value.size();
        char *p = roomFor(room);
        *p++ = '<';
        p = copyTo(p, name);
        for (const KLDocXmlAttribut &attribute : attributes) {
            *p++ = ' ';
            p = copyTo(p, attribute.name.utf8());
            *p++ = '=';
            *p++ = '"';
            p = escapeTo(p, attribute.value, true);
            *p++ = '"';
        }
        // Deferred children are written from the markup their content
        // keeps, or made beside the element rather than in it, so that the
        // tree keeps only their content.
        std::unique_ptr<KLDocXmlElement> made;
        if (const KLDocXmlContenuDiffere *deferred = element.deferredChildren()) {
            if (const QByteArrayView markup = deferred->markup(); !markup.isNull()) {
                wrote(p);
                return writeMarkup(name, markup);
            }
            made = std::make_unique<KLDocXmlElement>(element.name());
            deferred->appendTo(*made);
        }
        const KLDocXmlElement &parent = made ? *made : element;
        const KLDocXmlNoeud *child = parent.firstChild();
        if (!child) {
            *p++ = '/';
            *p++ = '>';
            wrote(p);
            return drained();
        }
        *p++ = '>';
        wrote(p);
        return writeChildren(child) && writeEndTag(name);
    }

    // Each child and what follows it.
    bool writeChildren(const KLDocXmlNoeud *child)
    {
        for (; child; child = child->nextSibling()) {
            if (child->isElement()) {
                if (!write(*static_cast<const KLDocXmlElement *>(child)))
                    return false;
            } else {
                const QString &text = static_cast<const KLDocXmlTexte *>(child)->text();
                wrote(escapeTo(roomFor(6 * text.size()), text, false));
                if (!drained())
                    return false;
            }
        }
        return true;
    }

    // Appends bytes as they stand.
    void append(const char *bytes, qsizetype n)
    {
        char *p = roomFor(n);
        std::memcpy(p, bytes, size_t(n));
        wrote(p + n);
    }

private:
    // The end of a start tag, the children as their markup and the end tag.
    bool writeMarkup(const QByteArray &name, QByteArrayView markup)
    {
        if (markup.isEmpty()) {
            append("/>", 2);
            return drained();
        }
        char *p = roomFor(1 + markup.size());
        *p++ = '>';
        std::memcpy(p, markup.data(), size_t(markup.size()));
        wrote(p + markup.size());
        return writeEndTag(name);
    }

    bool writeEndTag(const QByteArray &name)
    {
        char *p = roomFor(3 + name.size());
        *p++ = '<';
        *p++ = '/';
        p = copyTo(p, name);
        *p++ = '>';
        wrote(p);
        return drained();
    }

    // Room for n bytes after those written, at the answer.
    char *roomFor(qsizetype n)
    {
        if (m_room - m_size < n)
            grow(n);
        return m_data + m_size;
    }

    void wrote(const char *end) { m_size = end - m_data; }

    // Makes the array hold room for n more bytes, and at least its whole
    // capacity; grown, by half again at the least.
    void grow(qsizetype n)
    {
        const qsizetype needed = m_size + n;
        qsizetype room = m_out.capacity();
        if (room < needed)
            room = std::max(needed, room + room / 2) + 1024;
        m_out.resize(room);
        m_data = m_out.data();
        m_room = room;
    }

    bool drained()
    {
        if (m_size < m_piece)
            return true;
        m_out.resize(m_size);
        const bool kept = m_drain(m_out);
        // The drain leaves the array empty, its room kept.
        m_size = m_out.size();
        grow(0);
        return kept;
    }

    QByteArray &m_out;
    const qsizetype m_piece;
    const KLDocXml::Drain &m_drain;
    // The bytes written, and the room the array holds for them.
    qsizetype m_size;
    qsizetype m_room = 0;
    char *m_data = nullptr;
};

} // namespace

QString KLDocXml::validText(const QString &text)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    // The characters of almost every text, passed without a call each.
    const char16_t *const units = QStringView(text).utf16();
    while (i < size && units[i] >= 0x20 && units[i] < 0xD800)
        ++i;
    qsizetype length = 0;
    while (i < size && (length = allowedLength(text, i)) > 0)
        i += length;
    if (i == size)
        return text;
    QString valid;
    valid.reserve(size - 1);
    valid.append(QStringView(text).first(i));
    while (i < size) {
        length = allowedLength(text, i);
        if (length == 0) {
            ++i;
            continue;
        }
        valid.append(QStringView(text).sliced(i, length));
        i += length;
    }
    return valid;
}

QByteArray KLDocXml::serializedChildren(const KLDocXmlElement &element)
{
    QByteArray bytes;
    TreeWriter writer(bytes, 0, {});
    writer.writeChildren(element.firstChild());
    return bytes;
}

QByteArray KLDocXml::serialized(const KLDocXmlElement &root)
{
    QByteArray bytes;
    write(root, bytes, 0, {});
    return bytes;
}

bool KLDocXml::write(const KLDocXmlElement &root, QByteArray &out, qsizetype piece, const Drain &drain)
{
    TreeWriter writer(out, piece, drain);
    writer.append(kDeclaration, qsizetype(sizeof kDeclaration - 1));
    if (!writer.write(root))
        return false;
    // The document ends with a line end.
    writer.append("\n", 1);
    return true;
}

// --- Writer ----------------------------------------------------------------------------------

KLDocXmlWriter::KLDocXmlWriter(const KLDocXmlElement &root)
    : m_root(root)
{
}

void KLDocXmlWriter::rewind()
{
    m_open.clear();
    m_started = false;
    m_ended = false;
    m_pending.clear();
    m_position = 0;
}

qsizetype KLDocXmlWriter::read(char *data, qsizetype maxSize)
{
    // Pieces of about this size are made at a time.
    constexpr qsizetype kPiece = 16 * 1024;
    qsizetype copied = 0;
    while (copied < maxSize) {
        if (m_position == m_pending.size()) {
            // Emptied, its room kept for the next piece.
            m_pending.resize(0);
            m_position = 0;
            while (m_pending.size() < kPiece && step()) { }
            if (m_pending.isEmpty())
                break;
        }
        const qsizetype n = std::min(maxSize - copied, m_pending.size() - m_position);
        std::memcpy(data + copied, m_pending.constData() + m_position, size_t(n));
        m_position += n;
        copied += n;
    }
    return copied;
}

void KLDocXmlWriter::appendStartTag(const KLDocXmlElement &element)
{
    appendTagOpening(m_pending, element);
    // Deferred children are made beside the element rather than in it, so
    // that the tree keeps only their content.
    std::unique_ptr<KLDocXmlElement> made;
    if (const KLDocXmlContenuDiffere *deferred = element.deferredChildren()) {
        made = std::make_unique<KLDocXmlElement>(element.name());
        deferred->appendTo(*made);
    }
    const KLDocXmlElement &parent = made ? *made : element;
    if (parent.childCount() == 0) {
        m_pending += "/>";
        return;
    }
    m_pending += '>';
    const KLDocXmlNoeud *first = parent.firstChild();
    m_open.push_back({ &element, first, std::move(made) });
}

bool KLDocXmlWriter::step()
{
    if (!m_started) {
        m_started = true;
        m_pending += kDeclaration;
        appendStartTag(m_root);
        return true;
    }
    if (m_open.empty()) {
        // The document ends with a line end.
        if (m_ended)
            return false;
        m_ended = true;
        m_pending += '\n';
        return true;
    }
    auto &[element, next, made] = m_open.back();
    if (!next) {
        appendEndTag(m_pending, *element);
        m_open.pop_back();
        return true;
    }
    const KLDocXmlNoeud *child = next;
    next = child->nextSibling();
    if (child->isElement())
        appendStartTag(*static_cast<const KLDocXmlElement *>(child));
    else
        appendEscaped(m_pending, static_cast<const KLDocXmlTexte *>(child)->text(), false);
    return true;
}
