#pragma once
#include <cmath>
#include <limits>
#include <optional>

namespace engine {

// A JSON number as a float, or nothing when it is not a number or lies beyond float range (a
// double too large for a float converts to nothing meaningful).
template <typename Json>
std::optional<float> JsonFloat(const Json& j) {
    if (!j.is_number()) return std::nullopt;
    const double value = j.template get<double>();
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(value);
}

}  // namespace engine
