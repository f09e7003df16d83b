#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

enum class FontStyle { Normal, Bold };

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A label in DejaVu Sans (or Sans Bold), laid out inside the widget's rectangle. `fontSize` is in
// canvas units (pixels at the reference size). With `wrap` lines break at spaces to fit the width;
// without it only at '\n'. Text overflows the rectangle rather than being cut.
class Text : public ComponentT<Text, Graphic> {
public:
    CK_CLASS_NAME(Text);
    Text() { raycastTarget = false; }

    std::string text;
    FontStyle fontStyle = FontStyle::Normal;
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;  // multiple of the font's line height
    bool richText = true;

    // The text as styled runs (parsed once per change of `text`).
    const std::vector<TextRun>& Runs() const;
    // The text without its tags.
    std::string PlainText() const;

private:
    mutable std::string parsedText_;
    mutable bool parsedRich_ = false;
    mutable bool parsed_ = false;
    mutable std::vector<TextRun> runs_;
};

}  // namespace engine::ui
