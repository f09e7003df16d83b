/*
 * Turns JSON fields into checked C++ values, throwing a SoundSynthError through Fail at the first
 * one that is wrong. A parser confirms that it has an object, passes the allowed names to
 * CheckKeys, then reads the values one at a time. CheckKeys matters because the readers treat an
 * absent optional field as its fallback, so a misspelt name would otherwise go unnoticed.
 */
#pragma once
// Private to the sound synthesiser: strict reading of description fields, so that a typo or an
// out-of-range value in a sound file is reported by name instead of silently ignored.
#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/SoundSynth.h"

namespace engine::sound_fields {

using Json = nlohmann::json;

[[noreturn]] inline void Fail(const std::string& where, const std::string& what) {
    throw SoundSynthError(where.empty() ? what : fmt::format("{}: {}", where, what));
}

// "where: part", or just "part" at the top level.
inline std::string Within(const std::string& where, const std::string& part) {
    return where.empty() ? part : fmt::format("{}: {}", where, part);
}

inline void RequireObject(const Json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "expected an object");
}

inline void CheckKeys(const Json& j, std::initializer_list<std::string_view> allowed,
                      const std::string& where) {
    for (const auto& item : j.items()) {
        bool known = false;
        for (std::string_view key : allowed)
            known = known || item.key() == key;
        if (!known) Fail(where, fmt::format("unknown field '{}'", item.key()));
    }
}

inline bool Has(const Json& j, std::string_view key) {
    return j.contains(key);
}

inline std::string Describe(double v) {
    return fmt::format("{}", v);
}

// The fallback is returned without a range check, so a caller can pass one outside min to max to
// mean "not given": 'lowpass' has the range 10 to 20000 and the fallback 0, which leaves the
// filter off. The bounds themselves are accepted.
inline double Number(const Json& j, std::string_view key, double fallback, double min, double max,
                     const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) Fail(where, fmt::format("'{}' must be a number", key));
    double v = it->get<double>();
    if (!std::isfinite(v) || v < min || v > max) {
        Fail(where,
             fmt::format("'{}' is {}, expected {} to {}", key, Describe(v), Describe(min), Describe(max)));
    }
    return v;
}

inline int Integer(const Json& j, std::string_view key, int fallback, int min, int max,
                   const std::string& where) {
    double v = Number(j, key, fallback, min, max, where);
    // Number has already checked the range against int bounds, so the cast below cannot overflow;
    // 4.0 passes and 4.5 fails.
    if (v != std::floor(v)) Fail(where, fmt::format("'{}' must be a whole number", key));
    return static_cast<int>(v);
}

inline std::string Text(const Json& j, std::string_view key, std::string_view fallback,
                        const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return std::string(fallback);
    if (!it->is_string()) Fail(where, fmt::format("'{}' must be text", key));
    return it->get<std::string>();
}

// The result refers into j, so j must outlive it.
inline const Json& Child(const Json& j, std::string_view key, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) Fail(where, fmt::format("missing '{}'", key));
    return *it;
}

}  // namespace engine::sound_fields
