/*
 * Plugs the engine's checks of sprites, animations and sounds, plus the reference check, into the
 * named content checks. Each engine check returns plain text lines, which are turned into report
 * rows before the number of items looked at is added.
 */
#include "content/EngineContentChecks.h"

#include <string>
#include <vector>

#include "content/ContentChecks.h"
#include "content/ReferenceChecks.h"
#include "engine/AnimationController.h"
#include "engine/Audio.h"
#include "engine/Resources.h"
#include "engine/SoundBank.h"
#include "engine/SpriteCheck.h"

namespace content {
namespace {

// The engine's checks report "File: problem"; split that into the report's columns.
void AddLines(ContentReport& report, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        // Splits at the first ": " only, so "a.json: state: empty" becomes "a.json" and "state:
        // empty". A line without the separator is kept whole under an empty file name.
        size_t colon = line.find(": ");
        if (colon == std::string::npos) {
            report.Add("", -1, line);
        } else {
            report.Add(line.substr(0, colon), -1, line.substr(colon + 2));
        }
    }
}

}  // namespace

void RegisterEngineContentChecks() {
    ContentChecks::Register("sprites", [](ContentReport& r) {
        AddLines(r, engine::SpriteCheck::CheckAll());
        r.Checked(static_cast<int>(engine::Resources::List("Sprites", ".svg").size()));
    });
    ContentChecks::Register("animations", [](ContentReport& r) {
        AddLines(r, engine::AnimationController::CheckAll());
        r.Checked(static_cast<int>(engine::Resources::List("Animations", ".json").size()));
    });
    ContentChecks::Register("references", CheckReferences);
    ContentChecks::Register("sounds", [](ContentReport& r) {
        AddLines(r, engine::Audio::Bank().CheckAll());
        // Counts the bank's names, whereas the two checks above count files in a folder.
        r.Checked(static_cast<int>(engine::Audio::Bank().Names().size()));
    });
}

}  // namespace content
