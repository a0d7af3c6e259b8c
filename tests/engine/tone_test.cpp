/*
 * Checks that a tone depends on its name alone and that effects and music differ in length,
 * working on the raw samples and comparing pitch by counting sign changes.
 */
#include "engine/tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int RATE = 44100;

// Zero crossings per second: twice the pitch of a plain sine.
double crossings_per_second(const std::vector<float>& s) {
    int n = 0;
    // Zero counts as not negative, so a sample of exactly 0 on the way up gives one crossing, not
    // two. The samples must not be empty, as their number is the divisor below.
    for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n * static_cast<double>(RATE) / static_cast<double>(s.size());
}

TEST(Tone, SameNameSameToneOtherNameOtherPitch) {
    auto a = make_tone("ButtonClick", false, RATE);
    EXPECT_EQ(a, make_tone("ButtonClick", false, RATE));
    EXPECT_NE(crossings_per_second(a), crossings_per_second(make_tone("levelFailed", false, RATE)));
}

TEST(Tone, EffectsAreShortMusicIsALongerPhraseAndBothStayInRange) {
    auto effect = make_tone("coin", false, RATE);
    auto music = make_tone("home_bg", true, RATE);
    // At this rate an effect stays under 22050 samples, half a second, and music runs past 44100,
    // one second.
    EXPECT_LT(effect.size(), static_cast<size_t>(RATE / 2));
    EXPECT_GT(music.size(), static_cast<size_t>(RATE));
    for (const auto* s : {&effect, &music}) {
        float peak = 0;
        for (float v : *s) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 1.0f);
        EXPECT_NEAR(s->back(), 0.0f, 0.01f) << "ends quietly, so a loop does not click";
    }
}

}  // namespace
}  // namespace engine
