#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine::ui {

// A stretch of text in one style. `color` absent: the Text's own colour.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

// The rich-text tags the game writes into its strings: <b>…</b> and <color=NAME|#rrggbb[aa]>…</color>,
// nested in any order. A closing tag closes the latest open tag of its kind; tags left open run to
// the end. Anything else that looks like a tag (unknown names, bad colours, closing tags with
// nothing open) is shown literally, so a typo is visible instead of silently eating text.
class RichText {
public:
    // Adjacent runs of the same style are merged; empty runs are dropped.
    static std::vector<TextRun> Parse(std::string_view text);
    // HTML colour names (aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey, lightblue,
    // lime, magenta, maroon, navy, olive, orange, purple, red, silver, teal, white, yellow) and
    // #rrggbb or #rrggbbaa. "green" is brighter than HTML's #008000, which is hard to read on the
    // game's dark boards.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine::ui
