/*
 * Turns a sprite name into its pivot. Of asks the cache, then reads the SVG and passes its text
 * through FromSvg and ParseValue, falling back to the centre when a step yields nothing. The
 * fallback is cached too, so a changed file goes unseen until ClearCache.
 */
#include "engine/SpritePivot.h"

#include <charconv>
#include <string>
#include <unordered_map>

#include "engine/Resources.h"
#include "engine/SvgText.h"

namespace engine {
namespace {

std::unordered_map<std::string, Vec2>& Cache() {
    static std::unordered_map<std::string, Vec2> cache;
    return cache;
}

std::optional<float> Fraction(std::string_view& s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == ',' || s.front() == '\t'))
        s.remove_prefix(1);
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || v < 0 || v > 1) return std::nullopt;
    s.remove_prefix(static_cast<size_t>(end - s.data()));
    return v;
}

}  // namespace

std::optional<Vec2> SpritePivot::ParseValue(std::string_view value) {
    // Fraction consumes what it reads, so x must come before y: "0.5, 0.9" leaves ", 0.9" after
    // the first call, and the second skips the separators. Text left over, as in "0.5 0.9 1",
    // rejects the value.
    auto x = Fraction(value);
    auto y = Fraction(value);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    if (!x || !y || !value.empty()) return std::nullopt;
    return Vec2(*x, *y);
}

Vec2 SpritePivot::FromSvg(std::string_view svgText) {
    auto root = svg::RootTag(svgText);
    if (!root) return kCentre;
    auto value = svg::Attribute(*root, "data-pivot");
    if (!value) return kCentre;
    return ParseValue(*value).value_or(kCentre);
}

Vec2 SpritePivot::Of(std::string_view name) {
    auto& cache = Cache();
    std::string key(name);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    Vec2 pivot = kCentre;
    if (auto text = Resources::ReadFile("Sprites/" + key + ".svg")) pivot = FromSvg(*text);
    cache.emplace(std::move(key), pivot);
    return pivot;
}

void SpritePivot::ClearCache() {
    Cache().clear();
}

}  // namespace engine
