/*
 * Keeps a label's styled runs between calls and rebuilds them only when the text or the rich-text
 * switch differs from the last parse.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

const std::vector<TextRun>& Text::Runs() const {
    // Compares contents because both fields are public and can be assigned without notice.
    if (!parsed_ || parsedRich_ != richText || parsedText_ != text) {
        parsedText_ = text;
        parsedRich_ = richText;
        parsed_ = true;
        if (richText) {
            runs_ = RichText::Parse(text);
        } else {
            runs_.clear();
            if (!text.empty()) runs_.push_back({text, std::nullopt, false});
        }
    }
    return runs_;
}

std::string Text::PlainText() const {
    std::string out;
    for (const TextRun& r : Runs())
        out += r.text;
    return out;
}

}  // namespace engine::ui
