#pragma once

#include <QHash>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

// Values by record identifier, for the tables the GEDCOM writer reads whole
// and asks by identifier for every record it writes. The identifiers of a
// family file are dense: each finds its value's place through a table by
// identifier, and the values lie side by side in the order they were put
// in, so that records asked in increasing order read memory in order, where
// a hash would send each look-up to a place of its own. An identifier far
// beyond the others (or negative) has its place in a hash instead.
//
// The interface is the part of QHash's that the writer uses; iteration goes
// in the order the values were put in.
template <typename T> class KLTableParCode
{
    using Entry = std::pair<qint64, T>;

public:
    class const_iterator
    {
    public:
        const_iterator() = default;
        const_iterator(const KLTableParCode *table, size_t at)
            : m_table(table)
            , m_at(at)
        {
            skip();
        }
        // At the place of a value the table holds.
        const_iterator(const KLTableParCode *table, size_t at, bool)
            : m_table(table)
            , m_at(at)
        {
        }
        qint64 key() const { return m_table->m_values[m_at].first; }
        const T &value() const { return m_table->m_values[m_at].second; }
        const T &operator*() const { return value(); }
        const T *operator->() const { return &value(); }
        const_iterator &operator++()
        {
            ++m_at;
            skip();
            return *this;
        }
        bool operator==(const const_iterator &o) const { return m_at == o.m_at; }
        bool operator!=(const const_iterator &o) const { return m_at != o.m_at; }

    private:
        void skip()
        {
            while (m_table && m_at < m_table->m_values.size() && !m_table->isLive(m_at))
                ++m_at;
        }
        const KLTableParCode *m_table = nullptr;
        size_t m_at = 0;
    };

    class iterator
    {
    public:
        iterator() = default;
        iterator(KLTableParCode *table, size_t at)
            : m_table(table)
            , m_at(at)
        {
            skip();
        }
        iterator(KLTableParCode *table, size_t at, bool)
            : m_table(table)
            , m_at(at)
        {
        }
        qint64 key() const { return m_table->m_values[m_at].first; }
        T &value() const { return m_table->m_values[m_at].second; }
        T &operator*() const { return value(); }
        T *operator->() const { return &value(); }
        iterator &operator++()
        {
            ++m_at;
            skip();
            return *this;
        }
        bool operator==(const iterator &o) const { return m_at == o.m_at; }
        bool operator!=(const iterator &o) const { return m_at != o.m_at; }

    private:
        void skip()
        {
            while (m_table && m_at < m_table->m_values.size() && !m_table->isLive(m_at))
                ++m_at;
        }
        KLTableParCode *m_table = nullptr;
        size_t m_at = 0;
    };

    void reserve(qsizetype n)
    {
        if (n > 0)
            m_values.reserve(size_t(n));
    }
    qsizetype size() const { return qsizetype(m_values.size()) - m_taken; }
    bool isEmpty() const { return size() == 0; }
    void clear()
    {
        m_values.clear();
        m_slots.clear();
        m_sparse.clear();
        m_taken = 0;
    }

    const_iterator cbegin() const { return const_iterator(this, 0); }
    const_iterator cend() const { return const_iterator(this, m_values.size()); }
    const_iterator begin() const { return cbegin(); }
    const_iterator end() const { return cend(); }
    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, m_values.size()); }

    const_iterator constFind(qint64 id) const
    {
        const qint64 at = indexOf(id);
        return at < 0 ? cend() : const_iterator(this, size_t(at), true);
    }
    const_iterator find(qint64 id) const { return constFind(id); }
    iterator find(qint64 id)
    {
        const qint64 at = indexOf(id);
        return at < 0 ? end() : iterator(this, size_t(at), true);
    }
    bool contains(qint64 id) const { return indexOf(id) >= 0; }
    // The value, or an empty one when the identifier has none.
    const T &value(qint64 id) const
    {
        static const T none {};
        const qint64 at = indexOf(id);
        return at < 0 ? none : m_values[size_t(at)].second;
    }
    // The value, made empty first when the identifier has none.
    T &operator[](qint64 id)
    {
        const qint64 at = indexOf(id);
        if (at >= 0)
            return m_values[size_t(at)].second;
        return add(id, T {});
    }
    // Puts the value in, in place of the identifier's former one.
    iterator insert(qint64 id, T value)
    {
        const qint64 at = indexOf(id);
        if (at >= 0) {
            m_values[size_t(at)].second = std::move(value);
            return iterator(this, size_t(at), true);
        }
        add(id, std::move(value));
        return iterator(this, m_values.size() - 1, true);
    }
    iterator emplace(qint64 id, T value) { return insert(id, std::move(value)); }
    // The identifier's value moved out, which the table no longer holds.
    T take(qint64 id)
    {
        const qint64 at = indexOf(id);
        if (at < 0)
            return T {};
        setSlot(id, 0);
        ++m_taken;
        return std::move(m_values[size_t(at)].second);
    }

private:
    // The place of the identifier's value, -1 when it has none.
    qint64 indexOf(qint64 id) const
    {
        if (id >= 0 && quint64(id) < m_slots.size())
            return qint64(m_slots[size_t(id)]) - 1;
        if (m_sparse.isEmpty())
            return -1;
        return qint64(m_sparse.value(id, 0)) - 1;
    }
    bool isLive(size_t at) const { return indexOf(m_values[at].first) == qint64(at); }
    void setSlot(qint64 id, quint32 slot)
    {
        if (id >= 0 && quint64(id) < m_slots.size())
            m_slots[size_t(id)] = slot;
        else if (slot == 0)
            m_sparse.remove(id);
        else
            m_sparse.insert(id, slot);
    }
    T &add(qint64 id, T value)
    {
        // The table by identifier grows to an identifier no further than
        // sixteen times the number of values (or of those reserved) from the
        // start, and a quarter of a million more: a few bytes by value.
        if (id >= 0 && quint64(id) >= m_slots.size()) {
            const quint64 reach
                = 16 * quint64(std::max(m_values.size(), m_values.capacity()) + 1) + (1u << 18);
            if (quint64(id) < reach) {
                const size_t grown = std::max<size_t>(size_t(id) + 1, m_slots.size() + m_slots.size() / 2);
                m_slots.resize(size_t(std::min<quint64>(grown, reach)), 0);
                // Identifiers the hash held that the table now reaches.
                for (auto it = m_sparse.begin(); it != m_sparse.end();) {
                    if (it.key() >= 0 && quint64(it.key()) < m_slots.size()) {
                        m_slots[size_t(it.key())] = it.value();
                        it = m_sparse.erase(it);
                    } else {
                        ++it;
                    }
                }
            }
        }
        m_values.emplace_back(id, std::move(value));
        setSlot(id, quint32(m_values.size()));
        return m_values.back().second;
    }

    std::vector<Entry> m_values;
    // By identifier, the place of its value plus one; 0: none.
    std::vector<quint32> m_slots;
    QHash<qint64, quint32> m_sparse;
    qsizetype m_taken = 0;
};
