/*
 * Looks for names that lead to no file or sprite and reports each one. CheckReferences registers
 * the unit templates, checks the frames of the animation files, then passes each registered
 * template to CheckObjectReferences. That function can also be called alone for an object that is
 * not a template.
 */
#include "content/ReferenceChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <vector>

#include "content/ContentChecks.h"
#include "content/UnitTemplates.h"
#include "engine/AnimationController.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SoundBank.h"
#include "engine/Sprites.h"
#include "engine/Templates.h"

namespace content {

void CheckObjectReferences(ContentReport& report, const std::string& file, const engine::GameObject& object) {
    std::vector<engine::Animator*> animators;
    // The flag true takes in inactive children as well, so parts that start hidden are checked
    // too.
    object.GetComponentsInChildren(animators, true);
    for (const engine::Animator* a : animators) {
        // An empty name means that no controller was assigned, which is not an error here; empty
        // sound clips below are treated the same way.
        if (a->controller.empty()) continue;
        if (!engine::Resources::Find(fmt::format("Animations/{}.json", a->controller)))
            report.Add(
                file, -1,
                fmt::format("animation \"{}\" has no file Animations/{}.json", a->controller, a->controller));
    }
    const std::vector<std::string> sounds = engine::Audio::Bank().Names();
    std::vector<engine::AudioSource*> sources;
    object.GetComponentsInChildren(sources, true);
    for (const engine::AudioSource* s : sources) {
        if (s->clip.empty()) continue;
        // binary_search relies on Names() being in ascending order; in an unsorted list it could
        // miss a sound that exists.
        if (!std::binary_search(sounds.begin(), sounds.end(), s->clip))
            report.Add(file, -1, fmt::format("sound \"{}\" has no file Sounds/{}.json", s->clip, s->clip));
    }
}

void CheckAnimationFrames(ContentReport& report) {
    for (const std::string& fileName : engine::Resources::List("Animations", ".json")) {
        // Drops the five characters of ".json", since Load takes the bare name.
        const std::string name = fileName.substr(0, fileName.size() - 5);
        auto controller = engine::AnimationController::Load(name);
        if (!controller) continue;  // the animation check reports it
        // A set, because several states or frames may share one sprite: each missing name is
        // reported once per file, in alphabetical order.
        std::set<std::string> missing;
        for (int i = 0; i < controller->StateCount(); ++i) {
            for (const std::string& frame : controller->StateAt(i).frames) {
                if (!frame.empty() && !engine::Sprites::PixelSize(frame)) missing.insert(frame);
            }
        }
        for (const std::string& frame : missing)
            report.Add("Animations/" + fileName, -1,
                       fmt::format("frame sprite \"{}\" does not exist", frame));
    }
}

void CheckReferences(ContentReport& report) {
    // Registration has to come first, or the loop below would not see the unit templates among the
    // registered paths.
    RegisterUnitTemplates();
    CheckAnimationFrames(report);
    for (const std::string& path : engine::Templates::RegisteredPaths()) {
        if (const engine::GameObject* t = engine::Templates::TryGet(path))
            CheckObjectReferences(report, path, *t);
    }
}

}  // namespace content
