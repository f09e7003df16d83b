/*
 * Turns a string with inline bold and colour tags into styled runs in one pass from left to right.
 * Parse hands the text between '<' and the next '>' to ParseTag, which leaves colour values to
 * ParseColor. An accepted tag changes the stack of open tags, and the text after it takes the
 * style computed from that stack. Whatever is not accepted goes through the literal path one
 * character at a time, so malformed markup comes out as text.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cstdint>
#include <utility>

namespace engine::ui {
namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// Names are compared exactly, so "Red" is not found. The count must match the entries: a larger
// one would leave an entry with an empty name, and an empty colour value would then match it as
// black.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x3ed14a},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

enum class TagKind { Bold, Color };

struct OpenTag {
    TagKind kind;
    Color color;
};

// One parsed tag: what it does to the stack of open tags.
struct Tag {
    bool closing = false;
    TagKind kind = TagKind::Bold;
    Color color;
};

// `body` is the text between the brackets, compared exactly: "B", "b " or "color = red" give
// nullopt.
std::optional<Tag> ParseTag(std::string_view body) {
    if (body == "b") return Tag{false, TagKind::Bold, {}};
    if (body == "/b") return Tag{true, TagKind::Bold, {}};
    if (body == "/color") return Tag{true, TagKind::Color, {}};
    constexpr std::string_view kColor = "color=";
    if (body.substr(0, kColor.size()) != kColor) return std::nullopt;
    std::string_view value = body.substr(kColor.size());
    // Quotes come off only as a matching pair, and the size test keeps a lone quote from counting
    // as both ends. A value quoted differently at each end stays whole and then fails the colour
    // lookup.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    auto color = RichText::ParseColor(value);
    if (!color) return std::nullopt;
    return Tag{false, TagKind::Color, *color};
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        uint32_t v = 0;
        for (char c : hex) {
            const int d = HexDigit(c);
            if (d < 0) return std::nullopt;
            // Each digit shifts in four bits, so the eight digits allowed above fill the 32 bits
            // exactly.
            v = (v << 4u) | static_cast<uint32_t>(d);
        }
        if (hex.size() == 6) return Color::FromRgb(v);
        // With eight digits the low byte is the alpha: #ff000080 gives the colour ff0000 with
        // alpha 128/255, about 0.5.
        return Color::FromRgb(v >> 8u, static_cast<float>(v & 255u) / 255.0f);
    }
    for (const NamedColor& n : kNamedColors) {
        if (n.name == value) return Color::FromRgb(n.rgb);
    }
    return std::nullopt;
}

std::vector<TextRun> RichText::Parse(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<OpenTag> open;
    TextRun current;

    auto style = [&] {
        TextRun s;
        // Goes from the oldest open tag to the latest, so the latest colour wins, and closing it
        // brings the earlier one back.
        for (const OpenTag& t : open) {
            if (t.kind == TagKind::Bold) s.bold = true;
            if (t.kind == TagKind::Color) s.color = t.color;
        }
        return s;
    };
    // Ends the current run. Because empty text is dropped and equal neighbours are merged,
    // "a<b></b>b" gives the single run "ab".
    auto flush = [&] {
        if (current.text.empty()) return;
        if (!runs.empty() && runs.back().bold == current.bold && runs.back().color == current.color) {
            runs.back().text += current.text;
        } else {
            runs.push_back(std::move(current));
        }
        // Needed after the move above, which leaves the string's content unspecified.
        current = TextRun{};
    };
    // The flush must come first: text gathered so far belongs to the style before the tag.
    auto restyle = [&] {
        flush();
        TextRun s = style();
        current.bold = s.bold;
        current.color = s.color;
    };

    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t end = text.find('>', i + 1);
            if (end != std::string_view::npos) {
                if (auto tag = ParseTag(text.substr(i + 1, end - i - 1))) {
                    bool applied = true;
                    if (!tag->closing) {
                        open.push_back({tag->kind, tag->color});
                    } else {
                        applied = false;
                        // Searches from the latest tag down and may erase from the middle of the
                        // stack, so tags can overlap: in "<b><color=red>x</b>y" the y is still red
                        // but no longer bold.
                        for (size_t k = open.size(); k-- > 0;) {
                            if (open[k].kind == tag->kind) {
                                open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
                                applied = true;
                                break;
                            }
                        }
                    }
                    if (applied) {
                        restyle();
                        i = end + 1;
                        continue;
                    }
                }
            }
        }
        // Only this one character is taken literally, so a tag that starts inside a rejected one
        // is still found: "<<b>x" gives a plain "<" and then a bold "x".
        current.text += text[i];
        ++i;
    }
    flush();
    return runs;
}

}  // namespace engine::ui
