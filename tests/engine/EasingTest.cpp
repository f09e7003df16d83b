/*
 * Checks the easing curves as functions from progress to eased value, and the mapping between
 * curves and their names. One test sweeps the whole enum for rules that hold for each curve; the
 * other pins single values. Curves in kSwinging are exempt from the range and monotonic checks, so
 * a new curve that overshoots or falls back has to be added there.
 */
#include "engine/Easing.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Back and Elastic overshoot; Bounce falls back between its bounces.
constexpr EaseType kSwinging[] = {EaseType::InBack,    EaseType::OutBack,    EaseType::InOutBack,
                                  EaseType::InElastic, EaseType::OutElastic, EaseType::InOutElastic,
                                  EaseType::InBounce,  EaseType::OutBounce,  EaseType::InOutBounce};

bool Swings(EaseType type) {
    for (EaseType t : kSwinging) {
        if (t == type) return true;
    }
    return false;
}

TEST(EasingTest, EveryCurveStartsAtZeroEndsAtOneAndRoundTripsItsName) {
    // Relies on the enumerators running from 0 without gaps and Count coming last, so a new curve
    // is covered without editing the loop.
    for (int i = 0; i < static_cast<int>(EaseType::Count); ++i) {
        auto type = static_cast<EaseType>(i);
        SCOPED_TRACE(std::string(EaseName(type)));
        EXPECT_EQ(Ease(type, 0), 0.0f);
        EXPECT_EQ(Ease(type, 1), 1.0f);
        EXPECT_EQ(Ease(type, -2), 0.0f);  // progress is clamped
        EXPECT_EQ(Ease(type, 3), 1.0f);
        EXPECT_EQ(ParseEase(EaseName(type)), type);
        // The other curves stay inside [0, 1] and never step back.
        if (!Swings(type)) {
            float last = 0;
            for (int k = 1; k <= 100; ++k) {
                float v = Ease(type, k / 100.0f);
                // The tolerance absorbs float rounding. Since last starts at 0, the first step
                // also checks that the curve does not go below zero.
                EXPECT_GE(v, last - 1e-6f) << "at " << k;
                EXPECT_LE(v, 1.0f + 1e-6f);
                last = v;
            }
        }
    }
    EXPECT_FALSE(ParseEase("Wobbly").has_value());
}

TEST(EasingTest, KnownValuesAtTheMiddleAndTheOvershoot) {
    // The expected values follow from the formulas: OutQuad at 0.5 is 1 - 0.5^2 = 0.75, OutQuart
    // is 1 - 0.5^4 = 0.9375, and InOutQuad at 0.25 is 2 * 0.25^2 = 0.125. OutBounce reaches 1 at 1
    // / 2.75, its first touch.
    struct Case {
        EaseType type;
        float t, expected;
    } cases[] = {
        {EaseType::Linear, 0.5f, 0.5f},      {EaseType::InQuad, 0.5f, 0.25f},
        {EaseType::OutQuad, 0.5f, 0.75f},    {EaseType::InCubic, 0.5f, 0.125f},
        {EaseType::OutQuart, 0.5f, 0.9375f}, {EaseType::InQuint, 0.5f, 0.03125f},
        {EaseType::InOutCubic, 0.5f, 0.5f},  {EaseType::InOutSine, 0.5f, 0.5f},
        {EaseType::InOutExpo, 0.5f, 0.5f},   {EaseType::InOutCirc, 0.5f, 0.5f},
        {EaseType::InOutBounce, 0.5f, 0.5f}, {EaseType::InSine, 0.5f, 1 - 0.70710678f},
        {EaseType::OutBounce, 1 / 2.75f, 1}, {EaseType::InOutQuad, 0.25f, 0.125f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Ease(c.type, c.t), c.expected, 1e-5f) << EaseName(c.type);
    EXPECT_LT(Ease(EaseType::InBack, 0.2f), 0.0f);  // pulls back before going
    EXPECT_GT(Ease(EaseType::OutBack, 0.8f), 1.0f);
    EXPECT_GT(Ease(EaseType::OutElastic, 0.1f), 1.0f);
}

}  // namespace
}  // namespace engine
