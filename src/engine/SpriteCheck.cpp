/*
 * Lints sprite art as raw text: a scan from one '<' to the next picks out tags and attributes and
 * collects advice on what the rasteriser would ignore. CheckAll gathers the sprite files of both
 * asset roots, then reads each back by its relative name, passing SVG text to CheckSvg and testing
 * only the header of a PNG. CheckSvg and its helpers append through Note, so a problem repeated
 * across many elements is named once per file.
 */
#include "engine/SpriteCheck.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/Resources.h"
#include "engine/SpritePivot.h"
#include "engine/Sprites.h"
#include "engine/SvgText.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Stopping at '/' gives a self-closed "use" tag its plain name and leaves a closing tag with an
// empty one, so only opening tags match by name.
bool IsNameChar(char c) {
    return c != ' ' && c != '\n' && c != '\t' && c != '\r' && c != '/' && c != '>';
}

std::string_view Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(" \n\r\t");
    // Blank input must leave here, since substr throws when its start is past the end.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \n\r\t") - first + 1);
}

void Note(std::vector<std::string>& out, std::string problem) {
    if (std::find(out.begin(), out.end(), problem) == out.end()) out.push_back(std::move(problem));
}

// Selectors of a style sheet: nanosvg applies plain ".class" rules only.
void CheckStyleSheet(std::string_view css, std::vector<std::string>& out) {
    size_t at = 0;
    while (at < css.size()) {
        const size_t open = css.find('{', at);
        if (open == std::string_view::npos) break;
        std::string_view selectors = css.substr(at, open - at);
        const size_t close = css.find('}', open);
        // Moves past the rule body so its declarations are not read as selectors; a missing '}'
        // ends the scan after this rule.
        at = close == std::string_view::npos ? css.size() : close + 1;
        while (!selectors.empty()) {
            const size_t comma = selectors.find(',');
            std::string_view one = selectors.substr(0, comma);
            selectors = comma == std::string_view::npos ? std::string_view{} : selectors.substr(comma + 1);
            one = Trim(one);
            // A CDATA opener sits in front of the first selector and would make a valid ".a" look
            // unsupported.
            if (one.starts_with("<![CDATA[")) one = Trim(one.substr(9));
            if (one.empty()) continue;
            // Each selector of a list is judged alone. The id test comes first, so ".a #b" gets
            // the id advice and not the general one.
            if (one.find('#') != std::string_view::npos) {
                Note(out, "CSS #id selectors are ignored: use a .class rule or attributes");
            } else if (one.front() != '.' || one.find_first_of(" >+~:[") != std::string_view::npos) {
                Note(out, "only plain .class CSS selectors apply: use a .class rule or attributes");
            }
        }
    }
}

void CheckGradient(std::string_view tag, std::vector<std::string>& out) {
    // A missing gradientUnits means bounding-box units, the SVG default, so it is checked too.
    // There x2="1" is reported while x2="100%" passes, and one hit is enough for the tag.
    if (svg::Attribute(tag, "gradientUnits") == "userSpaceOnUse") return;
    for (std::string_view attr : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
        auto value = svg::Attribute(tag, attr);
        if (value && !value->empty() && !value->ends_with('%')) {
            Note(out,
                 "gradient coordinates written as plain fractions draw as flat colour: write percentages "
                 "(x2=\"100%\") or use gradientUnits=\"userSpaceOnUse\"");
            return;
        }
    }
}

}  // namespace

std::vector<std::string> SpriteCheck::CheckSvg(std::string_view text) {
    std::vector<std::string> out;
    if (!Sprites::SvgSize(text)) Note(out, "no readable size: give the root width and height or a viewBox");
    if (auto root = svg::RootTag(text)) {
        if (auto pivot = svg::Attribute(*root, "data-pivot"); pivot && !SpritePivot::ParseValue(*pivot))
            Note(out, "data-pivot must be two fractions from the top left, like \"0.5 0.9\"");
    }
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        if (text.compare(at, 4, "<!--") == 0) {
            const size_t end = text.find("-->", at + 4);
            if (end == std::string_view::npos) break;
            // Lands on the '>' of the comment's end, as the loop searches from at + 1; tags that
            // are commented out go unreported.
            at = end + 2;
            continue;
        }
        size_t nameEnd = at + 1;
        while (nameEnd < text.size() && IsNameChar(text[nameEnd]))
            ++nameEnd;
        const std::string_view name = text.substr(at + 1, nameEnd - at - 1);
        // An unclosed tag finds npos here; clamping lets it run to the end of the text.
        const size_t tagEnd = std::min(text.find('>', at), text.size());
        const std::string_view tag = text.substr(at, tagEnd - at);
        // A tag takes one branch at most: a "use" element with a clip-path gets only the first
        // message.
        if (name == "text" || name == "tspan") {
            Note(out, "<text> is not drawn: turn the lettering into paths");
        } else if (name == "use") {
            Note(out, "<use> is not drawn: copy the shape where it is needed");
        } else if (name == "image") {
            Note(out, "<image> is not drawn: draw the picture as shapes");
        } else if (name == "clipPath" || svg::Attribute(tag, "clip-path")) {
            Note(out, "clip paths are ignored: cut the shape itself");
        } else if (name == "mask" || svg::Attribute(tag, "mask")) {
            Note(out, "masks are ignored: cut the shape or use opacity");
        } else if (name == "filter" || svg::Attribute(tag, "filter")) {
            Note(out, "filters are ignored: draw blur and glow as soft gradients");
        } else if (name == "linearGradient" || name == "radialGradient") {
            CheckGradient(tag, out);
        } else if (name == "style" && tagEnd < text.size()) {
            const size_t close = text.find("</style", tagEnd);
            CheckStyleSheet(text.substr(tagEnd + 1, close == std::string_view::npos ? std::string_view::npos
                                                                                    : close - tagEnd - 1),
                            out);
        }
        // Inline style attributes hold only declarations; nothing to check there.
    }
    return out;
}

std::vector<std::string> SpriteCheck::CheckAll() {
    // The set gives path order and merges a file present in both roots, so it is checked once, in
    // whichever copy ReadFile returns.
    std::set<std::string> files;
    for (const fs::path& root : {Resources::BuiltInRoot(), Resources::Overlay()}) {
        // An empty root would become the relative path "Sprites" and scan the working directory.
        if (root.empty()) continue;
        std::error_code ec;
        const fs::path dir = root / "Sprites";
        if (!fs::is_directory(dir, ec)) continue;
        // The error_code overloads do not throw on a file system failure; an error while stepping
        // ends the walk of this root, keeping the files found so far.
        for (auto it = fs::recursive_directory_iterator(dir, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            const fs::path& p = it->path();
            if (!it->is_regular_file(ec) || (p.extension() != ".svg" && p.extension() != ".png")) continue;
            files.insert("Sprites/" + fs::relative(p, dir, ec).generic_string());
        }
    }
    std::vector<std::string> problems;
    for (const std::string& file : files) {
        auto bytes = Resources::ReadFile(file);
        if (!bytes) {
            problems.push_back(file + ": cannot be read");
            continue;
        }
        if (file.ends_with(".png")) {
            if (!Sprites::PngSize(*bytes)) problems.push_back(file + ": not a readable PNG");
            continue;
        }
        for (const std::string& p : CheckSvg(*bytes))
            problems.push_back(file + ": " + p);
    }
    return problems;
}

}  // namespace engine
