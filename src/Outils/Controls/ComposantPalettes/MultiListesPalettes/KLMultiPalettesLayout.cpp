/*
 * Does the width and count arithmetic for a block of palette columns, without touching a widget or
 * keeping state. Measured widths become fractions of the room left between dividers, stored as
 * text joined by '%', and come back through readWidths and widthsFromFractions. Other functions
 * raise narrow columns to the minimum, round to whole points without losing any, and work out how
 * many columns fit.
 */
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/KLMultiPalettesLayout.h"

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace KLMultiPalettesLayout
{

namespace
{

constexpr float kMinWidth = static_cast<float>(kMinColumnWidth);

// Read with the C conventions whatever the user's locale: the stored text
// always has a dot.
float leadingNumber(const QString &part)
{
    const QByteArray bytes = part.trimmed().toLatin1();
    const char *begin = bytes.constData();
    const char *end = begin + bytes.size();
    // std::from_chars does not accept a leading plus sign.
    if (begin != end && *begin == '+')
        ++begin;
    float value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
    if (error != std::errc() || stop == begin)
        return 0;
    // A value out of range becomes 0 instead of being clamped, so "1.2" reads as 0. Infinity and
    // NaN, which from_chars can parse, end here too. Text after the number is ignored: "0.5x"
    // gives 0.5.
    if (!std::isfinite(value) || value < 0 || value > 1)
        return 0;
    return value;
}

bool wholePartIsOdd(float width)
{
    return static_cast<long long>(std::trunc(width)) % 2 == 1;
}

// Raises `receiver` to the minimum one point at a time; each point comes
// from `odd` when the receiver's whole part is odd and `odd` has more than
// the minimum, else from `other` when it has more, else from `odd`.
void raiseToMinimum(float &receiver, float &odd, float &other)
{
    // With 195, 250 and 250 the points come from odd, other and odd, giving 198, 248 and 249. The
    // sum is kept, and the loop ends because the receiver gains a point each time.
    while (receiver < kMinWidth) {
        const bool receiverOdd = wholePartIsOdd(receiver);
        receiver += 1;
        if (receiverOdd && odd > kMinWidth)
            odd -= 1;
        else if (other > kMinWidth)
            other -= 1;
        else
            odd -= 1;
    }
}

} // namespace

QString fractionText(float fraction)
{
    // QString::number ignores the locale: the text is the same everywhere.
    return QString::number(static_cast<double>(fraction), 'g', 7);
}

// For two columns of 300 in a 601-point block with a 1-point divider, 600 points are usable and
// the text is "0.5%0.5".
std::optional<Widths> widthsForColumns(const QList<double> &columnWidths, double blockWidth, double divider)
{
    if (columnWidths.isEmpty()) {
        qWarning("Le splitView n'a pas de liste");
        return std::nullopt;
    }
    Widths widths;
    if (columnWidths.size() == 1) {
        widths.fractions = { 1.0f };
        widths.text = QString::fromLatin1(kSingleColumnText);
        return widths;
    }
    const double usable = blockWidth - static_cast<double>(columnWidths.size() - 1) * divider;
    // Written as a negation so that NaN is refused as well.
    if (!(usable > 0))
        return std::nullopt;
    QStringList texts;
    for (double width : columnWidths) {
        const float fraction = static_cast<float>(width / usable);
        widths.fractions.append(fraction);
        texts.append(fractionText(fraction));
    }
    widths.text = texts.join(QLatin1Char('%'));
    return widths;
}

// Each part counts as a column, even an unreadable one, which gets 0; the list therefore has at
// least one entry.
QList<float> readWidths(const QString &text)
{
    QList<float> fractions;
    for (const QString &part : text.split(QLatin1Char('%')))
        fractions.append(leadingNumber(part));
    return fractions;
}

int columnsToMake(qsizetype storedCount)
{
    return static_cast<int>(std::clamp<qsizetype>(storedCount, 1, kMaxColumns));
}

std::optional<QList<double>> widthsFromFractions(
    const QList<float> &fractions, double blockWidth, double divider)
{
    const qsizetype count = fractions.size();
    if (count < 2)
        return std::nullopt;
    const double usable = blockWidth - static_cast<double>(count - 1) * divider;
    if (!(usable > 0))
        return std::nullopt;
    QList<double> widths(count, 0);
    double x = blockWidth;
    // Goes from the right, and the first column takes what is left, its own fraction unread. With
    // 0.7 and 0.3 in 601 points and a 1-point divider, the second is raised from 180 to 198 and
    // the first gets 402.
    for (qsizetype i = count - 1; i >= 1; --i) {
        const double width = std::max(usable * static_cast<double>(fractions.at(i)), kMinColumnWidth);
        widths[i] = width;
        x -= width + divider;
    }
    widths[0] = std::max(x, 0.0);
    return widths;
}

QList<double> fixUpWidths(QList<double> widths)
{
    if (widths.size() != 2 && widths.size() != 3)
        return widths;
    // The block's own division never gives less than nothing.
    QList<float> w;
    for (double width : widths)
        w.append(std::isfinite(width) ? static_cast<float>(std::max(width, 0.0)) : 0.0f);

    // Widths of 150 and 450 become 198 and 402. The right column is treated last, so it is the one
    // that keeps the minimum when the room is short for both.
    if (w.size() == 2) {
        while (w[0] < kMinWidth) {
            w[0] += 1;
            w[1] -= 1;
        }
        while (w[1] < kMinWidth) {
            w[1] += 1;
            w[0] -= 1;
        }
    } else {
        raiseToMinimum(w[0], w[2], w[1]);
        raiseToMinimum(w[1], w[0], w[2]);
        raiseToMinimum(w[2], w[1], w[0]);
    }
    for (qsizetype i = 0; i < w.size(); ++i)
        widths[i] = static_cast<double>(w.at(i));
    return widths;
}

QList<int> wholeWidths(const QList<double> &widths, int total)
{
    QList<int> whole;
    int used = 0;
    for (qsizetype i = 0; i + 1 < widths.size(); ++i) {
        const int width = static_cast<int>(std::lround(widths.at(i)));
        whole.append(width);
        used += width;
    }
    // The last column takes the remainder, so the sum is exactly the total: 200.4, 200.4 and 200.2
    // for 601 give 200, 200 and 201.
    if (!widths.isEmpty())
        whole.append(total - used);
    return whole;
}

// Both neighbours keep the minimum: with columns at 0 and 199, the second 401 wide, the divider
// may stand from 198 to 402.
DividerRange dividerRange(double columnX, double nextColumnX, double nextColumnWidth)
{
    return DividerRange { columnX + kMinColumnWidth, nextColumnX + nextColumnWidth - kMinColumnWidth };
}

int addableColumns(double grantedWidth, qsizetype columns)
{
    if (!std::isfinite(grantedWidth) || grantedWidth <= 0)
        return 0;
    // A block holds no more columns than its rules are made for.
    const double granted = std::min(grantedWidth, kMinColumnWidth * (kMaxColumns + 1));
    // The width was capped first, so this conversion cannot overflow. If kMaxColumns allows it,
    // 650 points hold 3 columns, hence 1 more beside 2.
    const auto fitting = std::min<qsizetype>(
        static_cast<qsizetype>(std::trunc(static_cast<float>(granted) / kMinWidth)), kMaxColumns);
    return static_cast<int>(std::max<qsizetype>(fitting - columns, 0));
}

int columnsToAdd(qsizetype wanted, qsizetype columns, int addableColumns)
{
    return static_cast<int>(std::max<qsizetype>(std::min<qsizetype>(addableColumns, wanted - columns), 0));
}

// Dividers are not counted: 3 columns need 594 points.
double minimumWidth(qsizetype columns)
{
    return kMinColumnWidth * static_cast<double>(columns);
}

int emptiestColumn(const QList<qsizetype> &counts)
{
    int best = -1;
    for (qsizetype i = 0; i < counts.size(); ++i) {
        // The strict comparison lets the leftmost column win a tie: counts of 2, 1 and 1 give
        // index 1. An empty list gives -1.
        if (best < 0 || counts.at(i) < counts.at(best))
            best = static_cast<int>(i);
    }
    return best;
}

} // namespace KLMultiPalettesLayout
