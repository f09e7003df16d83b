/*
 * Computes easing curves from a few base formulas. For most families the in form is written out,
 * the out form is its mirror 1 - in(1 - t), and a shared helper joins both into the in-out form.
 * Ease clamps the progress and settles the end points before it picks a formula, and a name table
 * in enum order links curves to text.
 */
#include "engine/Easing.h"

#include <array>
#include <cmath>

#include "engine/Math.h"

namespace engine {
namespace {

// Overshoot of the Back curves (about 10 %) and period of the Elastic ones, the values players
// know from other games.
constexpr float kBack = 1.70158f;
// InOut halves the output of each half, so a larger constant is needed to keep the overshoot near
// 10 %: this one dips about 20 % before halving.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas of equal curvature. Since n is d squared, the first reaches 1 at t = 1/d; the
// later ones are centred in their spans and dip to 0.75, 0.9375 and 0.984375. For t = 0.5 the
// second applies: 0.5 - 1.5/2.75 is about -0.045, giving 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The formula below gives about -0.0005 at 0, so the end points are returned directly.
    if (t <= 0 || t >= 1) return t;
    // A quarter-period shift puts the sine at -1 when t is 1, so the curve ends on 1.
    constexpr float s = kElasticPeriod / 4;
    float u = t - 1;
    return -std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / kElasticPeriod);
}

// In-out from an in curve: the first half runs the in curve, the second its mirror.
template <typename F>
float InOut(F in, float t) {
    // With a square as the in curve, 0.25 gives 0.5 * 0.5 / 2 = 0.125 and 0.75 gives 1 - 0.125 =
    // 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// Expects n of at least 1; anything lower returns t unchanged.
float Power(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i)
        r *= t;
    return r;
}

float InPow(float t, int n) {
    return Power(t, n);
}
float OutPow(float t, int n) {
    return 1 - Power(1 - t, n);
}
float InOutPow(float t, int n) {
    return InOut([n](float x) { return Power(x, n); }, t);
}

float InExpo(float t) {
    // The power is still about 0.001 at 0, hence the separate case.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
float InCirc(float t) {
    // The max keeps a negative value out of the root, which would give NaN.
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float InBack(float t) {
    // Negative early on, which is the pull back: at t = 0.5 it is about -0.088.
    return t * t * ((kBack + 1) * t - kBack);
}
float InBackInOut(float t) {
    return t * t * ((kBackInOut + 1) * t - kBackInOut);
}

// Entries must follow the enum's order, because both lookups use the position as the enum value. A
// surplus name fails to compile, but a missing one leaves an empty entry at the end.
constexpr std::array<std::string_view, static_cast<size_t>(EaseType::Count)> kNames = {
    "Linear",    "InQuad",    "OutQuad",    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",
    "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",  "InOutQuint", "InSine",
    "OutSine",   "InOutSine", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",    "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce", "InOutBounce"};

}  // namespace

float Ease(EaseType type, float t) {
    t = Clamp01(t);
    // End points are exact for every curve, whatever rounding the formulas carry.
    if (t == 0 || t == 1) return t;
    switch (type) {
        case EaseType::Linear:
            return t;
        case EaseType::InQuad:
            return InPow(t, 2);
        case EaseType::OutQuad:
            return OutPow(t, 2);
        case EaseType::InOutQuad:
            return InOutPow(t, 2);
        case EaseType::InCubic:
            return InPow(t, 3);
        case EaseType::OutCubic:
            return OutPow(t, 3);
        case EaseType::InOutCubic:
            return InOutPow(t, 3);
        case EaseType::InQuart:
            return InPow(t, 4);
        case EaseType::OutQuart:
            return OutPow(t, 4);
        case EaseType::InOutQuart:
            return InOutPow(t, 4);
        case EaseType::InQuint:
            return InPow(t, 5);
        case EaseType::OutQuint:
            return OutPow(t, 5);
        case EaseType::InOutQuint:
            return InOutPow(t, 5);
        case EaseType::InSine:
            return 1 - std::cos(t * kPi / 2);
        case EaseType::OutSine:
            return std::sin(t * kPi / 2);
        case EaseType::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case EaseType::InExpo:
            return InExpo(t);
        case EaseType::OutExpo:
            return 1 - InExpo(1 - t);
        case EaseType::InOutExpo:
            return InOut(InExpo, t);
        case EaseType::InCirc:
            return InCirc(t);
        case EaseType::OutCirc:
            return 1 - InCirc(1 - t);
        case EaseType::InOutCirc:
            return InOut(InCirc, t);
        case EaseType::InBack:
            return InBack(t);
        case EaseType::OutBack:
            return 1 - InBack(1 - t);
        case EaseType::InOutBack:
            return InOut(InBackInOut, t);
        case EaseType::InElastic:
            return InElastic(t);
        case EaseType::OutElastic:
            return 1 - InElastic(1 - t);
        case EaseType::InOutElastic:
            return InOut(InElastic, t);
        case EaseType::InBounce:
            return 1 - OutBounce(1 - t);
        case EaseType::OutBounce:
            return OutBounce(t);
        case EaseType::InOutBounce:
            return InOut([](float x) { return 1 - OutBounce(1 - x); }, t);
        case EaseType::Count:
            break;
    }
    // Reached only for Count or a value outside the enum, which then behave like Linear.
    return t;
}

std::string_view EaseName(EaseType type) {
    size_t i = static_cast<size_t>(type);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<EaseType> ParseEase(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        // The match is exact, including case.
        if (kNames[i] == name) return static_cast<EaseType>(i);
    }
    return std::nullopt;
}

}  // namespace engine
