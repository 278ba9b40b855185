#include "Impresssions/Bas niveau - Fichiers/KLDocXml.h"

#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNoeud.h"

#include <algorithm>
#include <cstring>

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
// ends, which a reader would otherwise turn into blanks. Encoded here
// through a small buffer, without a temporary array for each text.
void appendEscaped(QByteArray &out, QStringView text, bool inAttribute)
{
    char buffer[512];
    qsizetype used = 0;
    const auto put = [&](const char *bytes, qsizetype n) {
        if (used + n > qsizetype(sizeof buffer)) {
            out.append(buffer, used);
            used = 0;
        }
        std::memcpy(buffer + used, bytes, size_t(n));
        used += n;
    };
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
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
            default: {
                const char byte = char(c);
                put(&byte, 1);
            }
            }
            continue;
        }
        char bytes[4];
        if (c < 0x800) {
            bytes[0] = char(0xC0 | (c >> 6));
            bytes[1] = char(0x80 | (c & 0x3F));
            put(bytes, 2);
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < size && text[i + 1].unicode() >= 0xDC00
            && text[i + 1].unicode() <= 0xDFFF) {
            const char32_t point
                = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (text[i + 1].unicode() - 0xDC00);
            ++i;
            bytes[0] = char(0xF0 | (point >> 18));
            bytes[1] = char(0x80 | ((point >> 12) & 0x3F));
            bytes[2] = char(0x80 | ((point >> 6) & 0x3F));
            bytes[3] = char(0x80 | (point & 0x3F));
            put(bytes, 4);
        } else {
            // A surrogate out of its pair (the trees hold none) becomes
            // the replacement character.
            const char16_t unit = (c >= 0xD800 && c <= 0xDFFF) ? char16_t(0xFFFD) : c;
            bytes[0] = char(0xE0 | (unit >> 12));
            bytes[1] = char(0x80 | ((unit >> 6) & 0x3F));
            bytes[2] = char(0x80 | (unit & 0x3F));
            put(bytes, 3);
        }
    }
    out.append(buffer, used);
}

} // namespace

QString KLDocXml::validText(const QString &text)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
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

QByteArray KLDocXml::serialized(const KLDocXmlElement &root)
{
    QByteArray bytes;
    KLDocXmlWriter writer(root);
    constexpr qsizetype kPiece = 64 * 1024;
    qsizetype read = 0;
    do {
        const qsizetype size = bytes.size();
        bytes.resize(size + kPiece);
        read = writer.read(bytes.data() + size, kPiece);
        bytes.resize(size + read);
    } while (read > 0);
    return bytes;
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

const QByteArray &KLDocXmlWriter::nameBytes(const QString &name)
{
    auto found = m_names.find(&name);
    if (found == m_names.end())
        found = m_names.insert(&name, name.toUtf8());
    return found.value();
}

void KLDocXmlWriter::appendStartTag(const KLDocXmlElement &element)
{
    m_pending += '<';
    m_pending += nameBytes(element.name().toString());
    for (const KLDocXmlAttribut &attribute : element.attributes()) {
        m_pending += ' ';
        m_pending += nameBytes(attribute.name.toString());
        m_pending += "=\"";
        appendEscaped(m_pending, attribute.value, true);
        m_pending += '"';
    }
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
        m_pending += "</";
        m_pending += nameBytes(element->name().toString());
        m_pending += '>';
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
