#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <concepts>
#include <optional>

// Helpers on lists. Entries are compared with operator== (exact and
// case-sensitive for texts); the templates that look entries up by hash need
// qHash for the entry type (texts, numbers, identifiers, pointers).
namespace KLArrayCat
{

// The first list followed by the entries of the second that are not
// repeats. Case-sensitive: an entry is added when the result so far does not
// hold it, so repeats inside the second list go too. Case-insensitive: an
// entry is added when no entry of the first list has the same upper-case
// form; the second list is not compared with itself. The first list keeps
// its own repeats.
QStringList joinStringArraysWithNoDoublon(
    const QStringList &first, const QStringList &second, bool caseSensitive);

// The entries in order, each repeat after its first occurrence dropped.
template <typename T> QList<T> arrayWithArrayNoDoublon(const QList<T> &list)
{
    QList<T> result;
    result.reserve(list.size());
    QSet<T> seen;
    for (const T &entry : list) {
        if (seen.contains(entry))
            continue;
        seen.insert(entry);
        result.append(entry);
    }
    return result;
}

// The list of an SQL IN clause: the decimal numbers between parentheses,
// separated by commas without blanks: "(12,7,30)"; "()" for an empty list.
template <std::integral T> QString sqlClauseInFromArray(const QList<T> &numbers)
{
    QString clause(QLatin1Char('('));
    clause.reserve(numbers.size() * 8 + 2);
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            clause += QLatin1Char(',');
        clause += QString::number(numbers.at(i));
    }
    clause += QLatin1Char(')');
    return clause;
}

// The entries from position index to the end (none when index >= count).
template <typename T> QList<T> subarrayFromIndex(const QList<T> &list, quint32 index)
{
    return list.mid(std::min<qsizetype>(index, list.size()));
}

// The first index entries (all of them when index >= count).
template <typename T> QList<T> subarrayToIndex(const QList<T> &list, quint32 index)
{
    return list.first(std::min<qsizetype>(index, list.size()));
}

// The entries at the given positions, in their order (repeats repeat);
// positions at or beyond the count are skipped.
template <typename T> QList<T> subarrayWithIndexsArray(const QList<T> &list, const QList<quint32> &positions)
{
    QList<T> result;
    result.reserve(positions.size());
    for (const quint32 position : positions) {
        if (qsizetype(position) < list.size())
            result.append(list.at(position));
    }
    return result;
}

// The list rearranged to follow a stored order: the entries that the order
// holds are put, among the places they occupy, in the order's sequence (by
// their first place in the order); the other entries keep their places. So
// (a, X, b, c) with the order (c, a, b) gives (c, X, a, b).
template <typename T> QList<T> arrayWithArrayOrder(const QList<T> &list, const QList<T> &order)
{
    QHash<T, qsizetype> rank;
    // From the end, so that a repeated entry keeps its first place.
    for (qsizetype k = order.size() - 1; k >= 0; --k)
        rank.insert(order.at(k), k);
    QList<qsizetype> places;
    QList<T> ordered;
    for (qsizetype p = 0; p < list.size(); ++p) {
        if (rank.contains(list.at(p))) {
            places.append(p);
            ordered.append(list.at(p));
        }
    }
    std::stable_sort(ordered.begin(), ordered.end(),
        [&rank](const T &a, const T &b) { return rank.value(a) < rank.value(b); });
    QList<T> result = list;
    for (qsizetype k = 0; k < places.size(); ++k)
        result[places.at(k)] = ordered.at(k);
    return result;
}

// The entry after the given one; after the last entry, or for an entry not in
// the list, the first entry when cycling and no result otherwise. No result
// for an empty list.
template <typename T> std::optional<T> nextObject(const QList<T> &list, const T &object, bool cycling)
{
    if (list.isEmpty())
        return std::nullopt;
    const qsizetype index = list.indexOf(object);
    if (index >= 0 && index < list.size() - 1)
        return list.at(index + 1);
    if (cycling)
        return list.first();
    return std::nullopt;
}

} // namespace KLArrayCat
