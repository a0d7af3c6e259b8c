// The one random source of the game: seedable for repeatable runs, and scriptable in tests.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 12345) : m_gen(seed) {}
    void seed(uint64_t s) { m_gen.seed(s); m_script.clear(); }

    // Uniform in [0, 1), never 1.
    double value();
    // Whole number in [min, max_exclusive); min when the range is empty.
    int range(int min, int max_exclusive);
    // Number in [min, max] inclusive.
    float range(float min, float max);

    // Tests: the next calls to value() answer these, in order (range() maps them as usual).
    void script(std::initializer_list<double> values) { m_script.insert(m_script.end(), values); }
    void clear_script() { m_script.clear(); }

private:
    std::mt19937_64 m_gen;
    std::deque<double> m_script;
};

}  // namespace engine
