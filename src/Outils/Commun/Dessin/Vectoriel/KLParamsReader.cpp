/*
 * Streams the elements of a size-limited XML file to a callback and converts attribute texts to
 * numbers and flags. Integers go through the float conversion, so they share its leading-number
 * parsing and its precision.
 */
#include "KLParamsReader.h"

#include "Outils/Categories/KLFileHandleCat.h"
#include "Outils/Commun/Dessin/Vectoriel/KLSVGtoBezierPathParserNumbers.h"

#include <QXmlStreamReader>

#include <cmath>
#include <limits>

namespace
{

QStringView trimmedStart(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}

} // namespace

bool KLParamsReader::forEachElement(const QString &path,
    const std::function<void(const QString &name, const QXmlStreamAttributes &)> &onElement)
{
    const std::optional<QByteArray> data = KLFileHandleCat::readRegularFile(path, kMaxFileSize);
    if (!data)
        return false;
    QXmlStreamReader reader(*data);
    reader.setNamespaceProcessing(false);
    // Elements are reported as they are read, so the callback may already have run when a later
    // syntax error makes the result false.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            onElement(reader.name().toString(), reader.attributes());
    }
    return !reader.hasError();
}

float KLParamsReader::floatValue(QStringView text)
{
    return KLSVGtoBezierPathParserNumbers::leadingFloat(text);
}

int KLParamsReader::intValue(QStringView text)
{
    const double value = std::trunc(double(floatValue(text)));
    // Limits are tested before the cast, since converting an out-of-range double to int is
    // undefined. The text "3000000000" gives the largest int.
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

bool KLParamsReader::boolValue(QStringView text)
{
    QStringView rest = trimmedStart(text);
    // Leading zeros do not decide: "0012" leaves "12" and is true, while "000" leaves nothing and
    // is false.
    while (rest.startsWith(u'0'))
        rest = rest.mid(1);
    if (rest.isEmpty())
        return false;
    const QChar c = rest.front();
    return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
}
