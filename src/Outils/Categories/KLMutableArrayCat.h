#pragma once

#include <QList>
#include <QMap>

#include <algorithm>

// Helpers that change a list in place, and sorting of one-entry maps.
namespace KLMutableArrayCat
{

// Places a and b in the list following their order in a reference order;
// nothing happens unless the order holds both. Neither in the list: both are
// appended, the one that comes first in the order first. One in the list:
// the other is inserted just before it when it comes first in the order,
// else just after it. Both in the list in the wrong order: the later one is
// moved to the place of the earlier one. Equal a and b count as one entry.
template <typename T> void addAndSortObject1(QList<T> &list, const T &a, const T &b, const QList<T> &order)
{
    const qsizetype orderA = order.indexOf(a);
    const qsizetype orderB = order.indexOf(b);
    if (orderA < 0 || orderB < 0)
        return;
    const qsizetype placeA = list.indexOf(a);
    const qsizetype placeB = list.indexOf(b);
    if (a == b) {
        if (placeA < 0)
            list.append(a);
        return;
    }
    const bool aFirst = orderA < orderB;
    if (placeA < 0 && placeB < 0) {
        list.append(aFirst ? a : b);
        list.append(aFirst ? b : a);
    } else if (placeA < 0) {
        list.insert(aFirst ? placeB : placeB + 1, a);
    } else if (placeB < 0) {
        list.insert(aFirst ? placeA + 1 : placeA, b);
    } else if ((placeA < placeB) != aFirst) {
        const qsizetype later = std::max(placeA, placeB);
        const qsizetype earlier = std::min(placeA, placeB);
        list.move(later, earlier);
    }
}

// The maps sorted by their first key, in ascending order (maps with equal
// keys keep their relative order; empty maps come first).
template <typename K, typename V>
QList<QMap<K, V>> sortedDictionariesArrayUsingKey(const QList<QMap<K, V>> &maps)
{
    QList<QMap<K, V>> sorted = maps;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QMap<K, V> &x, const QMap<K, V> &y) {
        if (x.isEmpty() || y.isEmpty())
            return x.isEmpty() && !y.isEmpty();
        return x.firstKey() < y.firstKey();
    });
    return sorted;
}

} // namespace KLMutableArrayCat
