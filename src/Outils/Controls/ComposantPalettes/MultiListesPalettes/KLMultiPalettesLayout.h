#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

// The rules of a block of palette columns: the stored text of the column
// widths, the widths it gives back, the fix-up that keeps two or three
// columns at their minimum width, the dividers' limits, how many columns fit
// and where the palettes of removed columns go.
namespace KLMultiPalettesLayout
{

// The narrowest a column may be, in points.
constexpr double kMinColumnWidth = 198;
// The most columns a block holds.
constexpr int kMaxColumns = 3;
// The stored widths of a block of one column.
inline constexpr char kSingleColumnText[] = "1.0";

struct Widths {
    // Each column's width as a fraction of the usable width.
    QList<float> fractions;
    // The fractions as stored: decimal texts joined by "%".
    QString text;
};

// The widths of the columns, left to right, of a block `blockWidth` wide
// whose dividers are `divider` thick. Nothing without a column, or while the
// width left for the columns is 0 or less (a block not laid out yet).
std::optional<Widths> widthsForColumns(const QList<double> &columnWidths, double blockWidth, double divider);
// A fraction as stored: at most seven significant digits, no trailing zeros,
// always with a dot.
QString fractionText(float fraction);
// Reads the stored widths: one fraction per "%"-separated part, each the
// part's leading decimal number (0 without one, and for a value that is no
// fraction of a width); the empty text is one column.
QList<float> readWidths(const QString &text);
// The number of columns the block makes from its stored widths: at least
// one and no more than a block holds.
int columnsToMake(qsizetype storedCount);

// The column widths that the stored fractions give a block `blockWidth`
// wide, placed from the right: each column but the first takes its fraction
// of the usable width, at least the minimum; the first takes what is left.
// Nothing for fewer than two columns or no usable width.
std::optional<QList<double>> widthsFromFractions(
    const QList<float> &fractions, double blockWidth, double divider);

// The fix-up after the block's divider split its width: with two or three
// columns, each below the minimum gains one point at a time from its
// neighbours while they have more than the minimum (see the source for the
// order). Other counts come back as they are.
QList<double> fixUpWidths(QList<double> widths);

// The widths in whole points for the block's divider: each column rounded,
// the last taking the rest of `total`.
QList<int> wholeWidths(const QList<double> &widths, int total);

// How far the divider after column `index` may move: no closer than the
// minimum width to the left edge of its column or the right edge of the next.
struct DividerRange {
    double min = 0;
    double max = 0;
};
DividerRange dividerRange(double columnX, double nextColumnX, double nextColumnWidth);

// How many columns can still be added to a block of `columns` when the
// window grants it `grantedWidth` points, up to the most a block holds.
int addableColumns(double grantedWidth, qsizetype columns);
// How many columns to add to a block of `columns` that should have
// `wanted`: no more than fit, none when it has enough.
int columnsToAdd(qsizetype wanted, qsizetype columns, int addableColumns);
// The narrowest a block of `columns` may be.
double minimumWidth(qsizetype columns);

// The column holding the fewest palettes, the leftmost among equals; -1
// without a column.
int emptiestColumn(const QList<qsizetype> &counts);

// Appends each palette in turn to the column holding the fewest palettes at
// that moment; answers the column each went to.
template <typename T> QList<int> distribute(QList<QList<T>> &columns, const QList<T> &palettes)
{
    QList<int> destinations;
    for (const T &palette : palettes) {
        QList<qsizetype> counts;
        for (const QList<T> &column : columns)
            counts.append(column.size());
        const int to = emptiestColumn(counts);
        if (to < 0)
            break;
        columns[to].append(palette);
        destinations.append(to);
    }
    return destinations;
}

// Brings the block down to `wanted` columns (never below one): the palettes
// of the removed columns, the rightmost column's first, each in its column's
// order, are spread over the columns that remain.
template <typename T> void removeColumns(QList<QList<T>> &columns, qsizetype wanted)
{
    wanted = std::max<qsizetype>(wanted, 1);
    QList<T> gathered;
    while (columns.size() > wanted)
        gathered.append(columns.takeLast());
    distribute(columns, gathered);
}

} // namespace KLMultiPalettesLayout
