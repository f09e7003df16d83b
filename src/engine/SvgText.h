#pragma once
#include <optional>
#include <string_view>

// Just enough reading of SVG text for metadata and lint: the root tag and its attributes. Drawing
// is left to the rasteriser.
namespace engine::svg {

// The root <svg …> start tag (without its closing '>'), skipping the XML declaration and comments.
std::optional<std::string_view> RootTag(std::string_view text);
// The value of an attribute inside one start tag ("viewBox", "data-pivot").
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name);

}  // namespace engine::svg
