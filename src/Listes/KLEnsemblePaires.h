#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// A set of pairs of 64-bit numbers (an identifier and the group or person
// it is seen with) for the folds that tell a row seen before from a new
// one among hundreds of thousands: the pairs side by side in the order
// added, found through an open-addressing table of their 32-bit numbers,
// grown twofold past half of its slots; no allocation per pair.
class KLEnsemblePaires
{
public:
    // True when the pair was not in the set (it is now).
    bool insere(qint64 premier, qint64 second)
    {
        if ((m_paires.size() + 1) * 2 > m_cases.size())
            agrandit();
        const size_t masque = m_cases.size() - 1;
        for (size_t i = hache(premier, second) & masque;; i = (i + 1) & masque) {
            const quint32 numero = m_cases[i];
            if (numero == 0) {
                m_paires.emplace_back(premier, second);
                m_cases[i] = quint32(m_paires.size());
                return true;
            }
            const std::pair<qint64, qint64> &paire = m_paires[numero - 1];
            if (paire.first == premier && paire.second == second)
                return false;
        }
    }

    void clear()
    {
        std::vector<quint32>().swap(m_cases);
        std::vector<std::pair<qint64, qint64>>().swap(m_paires);
    }

private:
    static size_t hache(qint64 premier, qint64 second)
    {
        quint64 h = (quint64(premier) ^ (quint64(second) * 0xBF58476D1CE4E5B9ull)) * 0x9E3779B97F4A7C15ull;
        return size_t(h ^ (h >> 31));
    }

    void agrandit()
    {
        m_cases.assign(std::max<size_t>(64, m_cases.size() * 2), 0);
        const size_t masque = m_cases.size() - 1;
        for (size_t n = 0; n < m_paires.size(); ++n) {
            size_t i = hache(m_paires[n].first, m_paires[n].second) & masque;
            while (m_cases[i] != 0)
                i = (i + 1) & masque;
            m_cases[i] = quint32(n + 1);
        }
    }

    // The number of a pair plus 1; 0: a free slot.
    std::vector<quint32> m_cases;
    std::vector<std::pair<qint64, qint64>> m_paires;
};
