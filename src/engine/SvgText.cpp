/*
 * Scans SVG text by hand for the root tag and for single attributes. The results are views into
 * the caller's text, with entities left as written, so that text must outlive them. Attribute
 * expects one start tag beginning at its '<', as RootTag returns it.
 */
#include "engine/SvgText.h"

namespace engine::svg {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

}  // namespace

std::optional<std::string_view> RootTag(std::string_view text) {
    size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        if (text.compare(at, 4, "<!--") == 0) {
            const size_t end = text.find("-->", at + 4);
            if (end == std::string_view::npos) return std::nullopt;
            at = end + 3;
            continue;
        }
        // The character after "<svg" must end the name, or a longer name with that start would
        // match.
        if (text.compare(at, 4, "<svg") == 0 && at + 4 < text.size() &&
            (IsSpace(text[at + 4]) || text[at + 4] == '>' || text[at + 4] == '/')) {
            const size_t end = text.find('>', at);
            if (end == std::string_view::npos) return std::nullopt;
            return text.substr(at, end - at);
        }
        ++at;
    }
    return std::nullopt;
}

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // Needs white space in front, so "width" is not found inside "stroke-width".
        if (at == 0 || !IsSpace(tag[at - 1])) continue;
        size_t i = at + name.size();
        while (i < tag.size() && IsSpace(tag[i]))
            ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && IsSpace(tag[i]))
            ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        // Only the same quote closes the value, so the other kind may appear inside it.
        const size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

}  // namespace engine::svg
