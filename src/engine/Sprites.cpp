/*
 * Finds a sprite's pixel size from its SVG text or PNG header, without decoding the image.
 * PixelSize tries the SVG, then the PNG, and caches the outcome by name, failures included, until
 * ClearCache. SvgSize combines the root's width and height with its viewBox; Number eats the front
 * of the view it is given, so calls in a row walk along a list.
 */
#include "engine/Sprites.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/Resources.h"
#include "engine/SvgText.h"

namespace engine {
namespace {

std::unordered_map<std::string, std::optional<Vec2>>& Cache() {
    static std::unordered_map<std::string, std::optional<Vec2>> cache;
    return cache;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == ','))
        s.remove_prefix(1);
    return s;
}

// A number at the front of `s`, consumed.
std::optional<float> Number(std::string_view& s) {
    s = Trim(s);
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc()) return std::nullopt;
    s.remove_prefix(static_cast<size_t>(end - s.data()));
    return v;
}

// A length in pixels (CSS units at 96 per inch); relative units give nothing.
std::optional<float> Length(std::string_view s) {
    auto v = Number(s);
    if (!v) return std::nullopt;
    // Number has eaten the digits, so s now holds just the unit: "12pt" gives 12 * 96 / 72 = 16,
    // while "100%" gives nothing and counts as missing.
    if (s.empty() || s == "px") return *v;
    if (s == "pt") return *v * 96.0f / 72.0f;
    if (s == "pc") return *v * 16.0f;
    if (s == "in") return *v * 96.0f;
    if (s == "cm") return *v * 96.0f / 2.54f;
    if (s == "mm") return *v * 96.0f / 25.4f;
    return std::nullopt;
}

uint32_t BigEndian32(std::string_view b, size_t at) {
    uint32_t v = 0;
    // The cast keeps bytes of 0x80 and up from sign-extending over the bits already shifted in.
    // The caller must ensure that four bytes exist from at.
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8u) | static_cast<unsigned char>(b[at + i]);
    return v;
}

}  // namespace

std::optional<Vec2> Sprites::SvgSize(std::string_view svgText) {
    const std::optional<std::string_view> root = svg::RootTag(svgText);
    if (!root) return std::nullopt;
    const std::string_view tag = *root;

    auto lengthOf = [&](std::string_view attr) -> std::optional<float> {
        auto v = svg::Attribute(tag, attr);
        return v ? Length(*v) : std::nullopt;
    };
    auto w = lengthOf("width");
    auto h = lengthOf("height");
    if (auto box = svg::Attribute(tag, "viewBox")) {
        std::string_view s = *box;
        auto x = Number(s), y = Number(s), bw = Number(s), bh = Number(s);
        if (x && y && bw && bh && *bw > 0 && *bh > 0) {
            // One given side with a viewBox keeps the box's aspect, as renderers do.
            if (w && !h) h = *w * *bh / *bw;
            // With width 50 and a 200 by 100 box, h became 50 * 100 / 200 = 25 above, so this line
            // and the next two change nothing.
            if (h && !w) w = *h * *bw / *bh;
            if (!w) w = *bw;
            if (!h) h = *bh;
        }
    }
    if (!w || !h || *w <= 0 || *h <= 0) return std::nullopt;
    return Vec2(*w, *h);
}

std::optional<Vec2> Sprites::PngSize(std::string_view b) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    // Testing the length first keeps the reads below in bounds: width takes bytes 16 to 19, height
    // 20 to 23.
    if (b.size() < 24 || b.substr(0, 8) != kSignature || b.substr(12, 4) != "IHDR") return std::nullopt;
    const uint32_t w = BigEndian32(b, 16), h = BigEndian32(b, 20);
    if (w == 0 || h == 0) return std::nullopt;
    return Vec2(static_cast<float>(w), static_cast<float>(h));
}

std::optional<Vec2> Sprites::PixelSize(std::string_view name) {
    auto& cache = Cache();
    std::string key(name);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::optional<Vec2> size;
    if (auto svg = Resources::ReadFile("Sprites/" + key + ".svg")) {
        // An SVG that exists but has no readable size does not fall through to the PNG.
        size = SvgSize(*svg);
    } else if (auto png = Resources::ReadFile("Sprites/" + key + ".png")) {
        size = PngSize(*png);
    }
    cache.emplace(std::move(key), size);
    return size;
}

void Sprites::ClearCache() {
    Cache().clear();
}

}  // namespace engine
