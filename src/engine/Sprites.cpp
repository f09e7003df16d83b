#include "engine/Sprites.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/Resources.h"

namespace engine {
namespace {

std::unordered_map<std::string, std::optional<Vec2>>& Cache() {
    static std::unordered_map<std::string, std::optional<Vec2>> cache;
    return cache;
}

// The value of attribute `name` inside one start tag, or nothing.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool startsWord = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' ||
                                           tag[at - 1] == '\r');
        size_t i = at + name.size();
        while (i < tag.size() && tag[i] == ' ')
            ++i;
        if (!startsWord || i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && tag[i] == ' ')
            ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        const size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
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
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8u) | static_cast<unsigned char>(b[at + i]);
    return v;
}

}  // namespace

std::optional<Vec2> Sprites::SvgSize(std::string_view svg) {
    size_t at = svg.find("<svg");
    while (at != std::string_view::npos && at + 4 < svg.size() && svg[at + 4] != ' ' && svg[at + 4] != '>' &&
           svg[at + 4] != '\n' && svg[at + 4] != '\t' && svg[at + 4] != '\r')
        at = svg.find("<svg", at + 4);
    if (at == std::string_view::npos) return std::nullopt;
    const size_t end = svg.find('>', at);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(at, end - at);

    auto lengthOf = [&](std::string_view attr) -> std::optional<float> {
        auto v = Attribute(tag, attr);
        return v ? Length(*v) : std::nullopt;
    };
    auto w = lengthOf("width");
    auto h = lengthOf("height");
    if (auto box = Attribute(tag, "viewBox")) {
        std::string_view s = *box;
        auto x = Number(s), y = Number(s), bw = Number(s), bh = Number(s);
        if (x && y && bw && bh && *bw > 0 && *bh > 0) {
            // One given side with a viewBox keeps the box's aspect, as renderers do.
            if (w && !h) h = *w * *bh / *bw;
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
