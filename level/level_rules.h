// Rules that both hospitals' level tables share: the shuffle of a demand pool, taking a pool's
// front, the coin target of a level, and reading a row's counts from text.
//
// Randomness is injected as a source of numbers in [0, 1), so the tables do not depend on the
// engine's random source and tests can script every draw.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace game {

// A random source answering a number in [0, 1) on each call.
using UnitRandom = std::function<double()>;

// Whole number in [lo, hi] from one draw of `random`; a draw outside [0, 1) still lands inside.
int draw_whole_number(const UnitRandom& random, int lo, int hi);

// Shuffles a demand pool in place: for i = 0 to n - 2 a whole number j from i to n - 1 is drawn
// and entries i and j swap. A pool of fewer than two entries draws nothing.
template <class T>
void shuffle_pool(std::deque<T>& pool, const UnitRandom& random) {
    const int n = static_cast<int>(pool.size());
    for (int i = 0; i + 1 < n; ++i) {
        const int j = draw_whole_number(random, i, n - 1);
        std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(j)]);
    }
}

// Removes and returns the front of a pool; empty when the pool has run out, which a spawn must
// treat as "nothing to take" rather than read past the end.
template <class T>
std::optional<T> take_front(std::deque<T>& pool) {
    if (pool.empty()) return std::nullopt;
    T front = std::move(pool.front());
    pool.pop_front();
    return front;
}

// Coin target of a level: 30 for level 1; otherwise `max_money` times 0.5 (levels 2 to 10),
// 0.6 (11 to 20), 0.7 (21 to 50) or 0.8 (any other level), in single precision, truncated.
int coin_target(int level_no, int max_money);

// Reads exactly `out.size()` whole numbers joined by `separator` ("1_0_2") into `out`; false
// for any other text. Usable at compile time, so the tables can prove their rows well formed.
constexpr bool parse_counts(std::string_view text, char separator, std::span<int> out) {
    std::size_t field = 0;
    std::size_t pos = 0;
    while (true) {
        if (field >= out.size() || pos >= text.size()) return false;
        int value = 0;
        const std::size_t start = pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (value > 100000) return false;
            value = value * 10 + (text[pos] - '0');
            ++pos;
        }
        if (pos == start) return false;
        out[field++] = value;
        if (pos == text.size()) return field == out.size();
        if (text[pos] != separator) return false;
        ++pos;
    }
}

}  // namespace game
