#include "Impresssions/Bas niveau - Fichiers/KLDocXml.h"

#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNoeud.h"

#include <QXmlStreamWriter>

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

void writeElement(QXmlStreamWriter &writer, const KLDocXmlElement &element)
{
    if (element.childCount() == 0)
        writer.writeEmptyElement(element.name().toString());
    else
        writer.writeStartElement(element.name().toString());
    for (const KLDocXmlAttribut &attribute : element.attributes())
        writer.writeAttribute(attribute.name.toString(), attribute.value);
    if (element.childCount() == 0)
        return;
    for (const KLDocXmlNoeud *child = element.firstChild(); child; child = child->nextSibling()) {
        if (child->isElement())
            writeElement(writer, *static_cast<const KLDocXmlElement *>(child));
        else
            writer.writeCharacters(static_cast<const KLDocXmlTexte *>(child)->text());
    }
    writer.writeEndElement();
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
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(false);
    writer.writeStartDocument(QStringLiteral("1.0"), true);
    writeElement(writer, root);
    writer.writeEndDocument();
    return bytes;
}
