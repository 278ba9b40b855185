#include "Outils/Categories/KLColorCat.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace
{

// The number a text begins with, after blanks (0 when it begins with none).
float leadingFloat(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i).isSpace())
        ++i;
    const qsizetype start = i;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'))
            ++i;
        return i - from;
    };
    qsizetype mantissa = digits();
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return 0;
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        const qsizetype mark = i;
        ++i;
        if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
            ++i;
        if (digits() == 0)
            i = mark;
    }
    bool ok = false;
    const float value = text.mid(start, i - start).toFloat(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

float unit(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// A component as the real number it was made from. QColor keeps 16 bits per
// component, rounded to the nearest step; the low end of that step gives back
// n / 255 exactly and keeps k / 256 below its boundary, as the documents expect.
double exactComponent(quint16 value)
{
    return value == 0 ? 0.0 : (double(value) - 0.5) / 65535.0;
}

// The text of a component with six decimals. QColor keeps 16 bits per
// component: a component n / 255 is written exactly; another one as the
// shortest decimal that QColor reads back to the same value, so that a stored
// "0.5" is written again "0.500000" and not the 16-bit step next to it.
QString componentText(quint16 value)
{
    double component = value / 65535.0;
    if (value % 257 != 0) {
        for (int decimals = 0; decimals < 6; ++decimals) {
            const double scale = std::pow(10.0, decimals);
            const double candidate = std::round(component * scale) / scale;
            if (std::lround(candidate * 65535.0) == value) {
                component = candidate;
                break;
            }
        }
    }
    return QString::asprintf("%f", component);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Reads a hexadecimal number at a position, after blanks and line ends, with
// an optional "0x" before its digits; false when there is none.
bool scanHex(const QString &text, qsizetype &position, unsigned &value)
{
    const qsizetype n = text.size();
    qsizetype i = position;
    while (i < n && text.at(i).isSpace())
        ++i;
    if (i + 2 < n && text.at(i) == QLatin1Char('0') && text.at(i + 1).toLower() == QLatin1Char('x')
        && hexDigit(text.at(i + 2)) >= 0)
        i += 2;
    if (i >= n || hexDigit(text.at(i)) < 0)
        return false;
    quint64 result = 0;
    for (; i < n && hexDigit(text.at(i)) >= 0; ++i)
        result = std::min<quint64>(result * 16 + quint64(hexDigit(text.at(i))), 0xFFFFFFFFu);
    value = unsigned(result);
    position = i;
    return true;
}

} // namespace

namespace KLColorCat
{

QColor rgbColorWithRed(qint64 red, qint64 green, qint64 blue, qint64 alpha)
{
    const auto component = [](qint64 value) { return float(std::clamp<qint64>(value, 0, 255)) / 255.0f; };
    return QColor::fromRgbF(component(red), component(green), component(blue), component(alpha));
}

QColor colorWithStrRedGreenBlueAlpha(const QString &text, const QString &separator)
{
    const QStringList parts = separator.isEmpty() ? QStringList { text } : text.split(separator);
    if (parts.size() != 4)
        return QColor();
    return QColor::fromRgbF(unit(leadingFloat(parts.at(0))), unit(leadingFloat(parts.at(1))),
        unit(leadingFloat(parts.at(2))), unit(leadingFloat(parts.at(3))));
}

QString strRedGreenBlueAlphaWithSeparator(const QColor &color, const QString &separator)
{
    if (!color.isValid())
        return QStringLiteral("1.000000|1.000000|1.000000|1.000000");
    const QRgba64 rgb = color.toRgb().rgba64();
    return componentText(rgb.red()) + separator + componentText(rgb.green()) + separator
        + componentText(rgb.blue()) + separator + componentText(rgb.alpha());
}

QString strRedGreenBlue(const QColor &color)
{
    if (!color.isValid())
        return QString();
    const QRgba64 rgb = color.toRgb().rgba64();
    const auto hex = [](quint16 value) {
        const int byte = std::clamp(int(exactComponent(value) * 255.9999847412109375), 0, 255);
        return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
    };
    return hex(rgb.red()) + hex(rgb.green()) + hex(rgb.blue());
}

QColor colorFromSVGString(const QString &text)
{
    if (text.size() != 7 || !text.startsWith(QLatin1Char('#')))
        return QColor(Qt::black);
    const QString pairs
        = text.mid(1, 2) + QLatin1Char(' ') + text.mid(3, 2) + QLatin1Char(' ') + text.mid(5, 2);
    float components[3] = { 0, 0, 0 };
    qsizetype position = 0;
    for (float &component : components) {
        unsigned value = 0;
        if (!scanHex(pairs, position, value))
            break;
        component = unit(float(value) / 255.0f);
    }
    return QColor::fromRgbF(components[0], components[1], components[2], 1.0f);
}

QColor blendedColorWithFraction(const QColor &color, float fraction, const QColor &other)
{
    if (!color.isValid() || !other.isValid())
        return QColor();
    const QColor a = color.toRgb();
    const QColor b = other.toRgb();
    const float kept = 1 - fraction;
    return QColor::fromRgbF(a.redF() * kept + b.redF() * fraction, a.greenF() * kept + b.greenF() * fraction,
        a.blueF() * kept + b.blueF() * fraction, a.alphaF() * kept + b.alphaF() * fraction);
}

} // namespace KLColorCat
