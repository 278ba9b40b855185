#include "KLParamsReader.h"

#include <QFile>
#include <QXmlStreamReader>

#include <charconv>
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
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return false;
    const QByteArray data = file.read(kMaxFileSize + 1);
    if (data.size() > kMaxFileSize)
        return false;
    QXmlStreamReader reader(data);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            onElement(reader.name().toString(), reader.attributes());
    }
    return !reader.hasError();
}

float KLParamsReader::floatValue(QStringView text)
{
    QStringView rest = trimmedStart(text);
    // from_chars reads a leading minus but no plus sign.
    if (rest.startsWith(u'+'))
        rest = rest.mid(1);
    // A number is ASCII; anything else ends it.
    QByteArray ascii;
    for (const QChar c : rest) {
        if (c.unicode() >= 0x80 || ascii.size() >= 64)
            break;
        ascii.append(char(c.unicode()));
    }
    float value = 0;
    const auto result = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0;
    return value;
}

int KLParamsReader::intValue(QStringView text)
{
    const double value = std::trunc(double(floatValue(text)));
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

bool KLParamsReader::boolValue(QStringView text)
{
    QStringView rest = trimmedStart(text);
    while (rest.startsWith(u'0'))
        rest = rest.mid(1);
    if (rest.isEmpty())
        return false;
    const QChar c = rest.front();
    return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
}
