#pragma once

#include <cstdint>

// A small deterministic generator (splitmix64): the same seed gives the same
// family files and phrases on every machine and standard library.
class KLBenchRandom
{
public:
    explicit KLBenchRandom(std::uint64_t seed)
        : m_state(seed)
    {
    }

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 to n - 1 (0 when n is below 1).
    int below(int n) { return n > 0 ? int(next() % std::uint64_t(n)) : 0; }
    // lowest to highest, both included.
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    // 0 up to 1, 1 excluded.
    double real() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    bool chance(double probability) { return real() < probability; }
    // An index from 0 to n - 1 where low indexes come more often (about
    // Zipf-like), as surnames and first names do in a family file.
    int skewed(int n)
    {
        const double r = real();
        return n > 0 ? int(double(n) * r * r * r) % n : 0;
    }

private:
    std::uint64_t m_state;
};
