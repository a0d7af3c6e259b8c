/*
 * Draws numbers from the scripted queue while it holds any, then from the generator.
 */
#include "engine/random.h"

#include <cmath>

namespace engine {

double Random::value() {
    if (!m_script.empty()) {
        double v = m_script.front();
        m_script.pop_front();
        return v;
    }
    // 53 random bits: exactly representable and strictly below 1.
    return static_cast<double>(m_gen() >> 11) * (1.0 / 9007199254740992.0);
}

int Random::range(int min, int max_exclusive) {
    if (max_exclusive <= min) return min;
    int span = max_exclusive - min;
    // With value() at 0.5, range(3, 7) gives floor(0.5 * 4) = 2, so 5.
    int k = static_cast<int>(std::floor(value() * span));
    // A scripted 1.0 gives k = span, which would return max_exclusive.
    if (k >= span) k = span - 1;
    return min + k;
}

float Random::range(float min, float max) {
    return min + static_cast<float>(value()) * (max - min);
}

}  // namespace engine
