#pragma once
#include <optional>
#include <string_view>

namespace engine {

// The usual easing curves. Every curve maps 0 to 0 and 1 to 1; Back and Elastic overshoot in between.
enum class EaseType {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Count
};

// The eased value of progress t; t is clamped to [0, 1].
float Ease(EaseType type, float t);

// Names as written in data files ("OutQuad"); used by scene configuration.
std::string_view EaseName(EaseType type);
std::optional<EaseType> ParseEase(std::string_view name);

}  // namespace engine
