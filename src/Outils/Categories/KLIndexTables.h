#pragma once

#include <QString>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// Open-addressed tables from keys to the indices of an object table, for
// the writers of property lists and keyed archives, which look up millions
// of strings and numbers they have written before. Each is at most half
// full; an index is never negative.
namespace KLIndexTables
{

inline std::size_t spread(std::size_t hash)
{
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    return hash;
}

// Indices of strings by where their characters are stored: a string that
// shares its storage with one met before is found without reading its
// text. Only for strings that stay alive and unchanged while the table is
// used, so that a place is never another string's.
class StringPlaces
{
public:
    // The index of the string stored there; -1 when none.
    qint64 find(const QString &text) const
    {
        if (m_slots.empty())
            return -1;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t slot = place(text) & mask; m_slots[slot].index >= 0; slot = (slot + 1) & mask) {
            if (m_slots[slot].data == text.constData() && m_slots[slot].size == text.size())
                return m_slots[slot].index;
        }
        return -1;
    }

    void insert(const QString &text, qint64 index)
    {
        if (2 * (m_count + 1) > m_slots.size())
            grow();
        const std::size_t mask = m_slots.size() - 1;
        std::size_t slot = place(text) & mask;
        while (m_slots[slot].index >= 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = Slot { text.constData(), text.size(), index };
        ++m_count;
    }

private:
    struct Slot {
        const QChar *data = nullptr;
        qsizetype size = 0;
        qint64 index = -1;
    };

    static std::size_t place(const QChar *data, qsizetype size)
    {
        return spread(reinterpret_cast<std::size_t>(data) ^ (std::size_t(size) << 48));
    }
    static std::size_t place(const QString &text) { return place(text.constData(), text.size()); }

    void grow()
    {
        std::vector<Slot> grown(std::max<std::size_t>(1024, 2 * m_slots.size()));
        const std::size_t mask = grown.size() - 1;
        for (const Slot &known : m_slots) {
            if (known.index < 0)
                continue;
            std::size_t slot = place(known.data, known.size) & mask;
            while (grown[slot].index >= 0)
                slot = (slot + 1) & mask;
            grown[slot] = known;
        }
        m_slots = std::move(grown);
    }

    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
};

// Indices of 64-bit keys (numbers, or the bits of reals).
class Integers
{
public:
    // The index of the key; -1 when none.
    qint64 find(quint64 key) const
    {
        if (m_slots.empty())
            return -1;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t slot = spread(std::size_t(key)) & mask; m_slots[slot].index >= 0;
             slot = (slot + 1) & mask) {
            if (m_slots[slot].key == key)
                return m_slots[slot].index;
        }
        return -1;
    }

    // The key must not be in the table yet.
    void insert(quint64 key, qint64 index)
    {
        if (2 * (m_count + 1) > m_slots.size())
            grow();
        const std::size_t mask = m_slots.size() - 1;
        std::size_t slot = spread(std::size_t(key)) & mask;
        while (m_slots[slot].index >= 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = Slot { key, index };
        ++m_count;
    }

private:
    struct Slot {
        quint64 key = 0;
        qint64 index = -1;
    };

    void grow()
    {
        std::vector<Slot> grown(std::max<std::size_t>(64, 2 * m_slots.size()));
        const std::size_t mask = grown.size() - 1;
        for (const Slot &known : m_slots) {
            if (known.index < 0)
                continue;
            std::size_t slot = spread(std::size_t(known.key)) & mask;
            while (grown[slot].index >= 0)
                slot = (slot + 1) & mask;
            grown[slot] = known;
        }
        m_slots = std::move(grown);
    }

    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
};

} // namespace KLIndexTables
