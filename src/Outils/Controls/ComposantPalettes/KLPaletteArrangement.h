#pragma once

#include "Application/KLPaletteLayout.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What a palette manager decides without a window: which stored rows a
// display shows where, which rows its saves leave alone, the entries it
// stores for the palettes shown, and where a palette brought forward goes.
namespace KLPaletteArrangement
{

// The palette names of one block, one list per column (left first), each
// top first; and those lists for every block of a window (left block first).
using Block = QList<QStringList>;
using Disposition = QList<Block>;

// Appends `count` empty lists to the list.
template <typename T> void addNumberOfArrays(qsizetype count, QList<T> &list)
{
    for (qsizetype i = 0; i < count; ++i)
        list.append(T());
}

// Files one stored row at the bottom of its column, adding empty columns up
// to it. A row not in use, or one whose block the window does not have, is
// not filed: false then, and nothing changes.
bool fileEntry(Disposition &disposition, const KLPaletteLayoutEntry &entry);

// The names a save and the menus leave alone: the owner's excluded names,
// then those of its stored rows that the manager does not serve, so that
// their rows keep their state. Each name once.
QStringList storeExclusions(const QStringList &excluded, const QList<KLPaletteLayoutEntry> &ownerRows,
    const std::function<bool(const QString &)> &serves);

// A palette as it shows in a column.
struct ShownPalette {
    QString name;
    bool expanded = true;
    int expandedHeight = 0;
};

// The layout entries of the palettes shown, one per palette: blocks by
// index, columns left to right from 0, palettes top to bottom ranked from 0
// within their column, all in use.
QList<KLPaletteLayoutEntry> entriesForLayout(const QList<QList<QList<ShownPalette>>> &blocks);

// Where a palette brought forward goes: a palette in use (its stored row
// says so) stays where it is and its stored block is reported; any other
// one is inserted at the top of the left block's first column, and the
// block asked for is reported.
struct ShowPlacement {
    bool inUse = false;
    qint64 bloc = 0;
};
ShowPlacement placementForShow(const std::optional<KLPaletteLayoutEntry> &storedRow, qint64 bloc);

} // namespace KLPaletteArrangement
