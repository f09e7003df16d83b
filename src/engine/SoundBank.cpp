/*
 * Turns JSON sound descriptions into clips on demand and keeps the results by name. LoadAll reads
 * the descriptions, Prepare can start synthesis on another thread, and Get finishes it or does it
 * on the spot. An entry ends with either a clip or an error, and neither is tried again until the
 * next LoadAll. Find loads the bank on first use.
 */
#include "engine/SoundBank.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "Sounds";
constexpr std::string_view kExtension = ".json";
// Below this peak a clip is inaudible in a game mix (about -60 dB).
constexpr int kSilentPeak = 33;

}  // namespace

size_t SoundBank::LoadAll() {
    // Ends the life of every clip, so pointers from Get must not be kept across a reload. An entry
    // with synthesis still under way makes this wait for its thread.
    entries_.clear();
    unknownReported_.clear();
    // Set before listing, so an empty folder is not listed again on each lookup.
    loaded_ = true;
    for (const std::string& fileName : Resources::List(kFolder, kExtension)) {
        Entry entry;
        entry.file = fmt::format("{}/{}", kFolder, fileName);
        std::string name = fileName.substr(0, fileName.size() - kExtension.size());
        if (auto text = Resources::ReadFile(entry.file)) {
            // Comments are allowed: sound files are hand-written.
            auto parsed = nlohmann::json::parse(*text, nullptr, false, true);
            if (parsed.is_discarded()) {
                entry.error = "not valid JSON";
            } else {
                entry.description = std::move(parsed);
            }
        } else {
            entry.error = "cannot be read";
        }
        if (!entry.error.empty()) Log::Errorf("Sound {}: {}", entry.file, entry.error);
        // Broken files are kept too: Get then returns null without claiming that the sound does
        // not exist, and CheckAll can report the error.
        entries_.emplace(std::move(name), std::move(entry));
    }
    return entries_.size();
}

SoundBank::Entry* SoundBank::Find(std::string_view name) {
    if (!loaded_) LoadAll();
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

void SoundBank::Prepare(std::string_view name) {
    Entry* entry = Find(name);
    // Nothing to start when the result is known, a thread is already at work or there is no
    // description.
    if (!entry || entry->clip || !entry->error.empty() || entry->pending.valid() || !entry->description)
        return;
    // The task owns a copy of the description, so the thread never touches the entry.
    entry->pending = std::async(std::launch::async, [description = *entry->description] {
        return SoundSynth::Synthesize(description);
    });
}

void SoundBank::Synthesize(Entry& entry) {
    if (entry.clip || !entry.error.empty()) return;
    try {
        // get() waits for the thread and rethrows its exception here, so the handlers below serve
        // both ways of synthesis.
        entry.clip = entry.pending.valid() ? entry.pending.get() : SoundSynth::Synthesize(*entry.description);
    } catch (const SoundSynthError& e) {
        entry.error = e.what();
    } catch (const nlohmann::json::exception& e) {
        entry.error = e.what();
    } catch (const std::bad_alloc&) {
        entry.error = "out of memory";
    }
    if (!entry.error.empty()) Log::Errorf("Sound {}: {}", entry.file, entry.error);
    entry.description.reset();  // the clip or the error is all that is needed from now on
}

const SoundClip* SoundBank::Get(std::string_view name) {
    Entry* entry = Find(name);
    if (!entry) {
        // Reported once per name: a missing sound asked for every shot must not flood the log.
        if (std::find(unknownReported_.begin(), unknownReported_.end(), name) == unknownReported_.end()) {
            // Remembered until the next LoadAll, which clears the list.
            unknownReported_.emplace_back(name);
            Log::Errorf("Sound {}/{}{} does not exist", kFolder, name, kExtension);
        }
        return nullptr;
    }
    Synthesize(*entry);
    return entry->clip ? &*entry->clip : nullptr;
}

// Answers for music from its description where possible, because synthesizing a whole track just
// for its length is slow. Other sounds go through Get, and an unknown or failed one gives nullopt.
std::optional<float> SoundBank::Seconds(std::string_view name) {
    Entry* entry = Find(name);
    if (entry && !entry->clip && entry->error.empty() && !entry->loopSeconds && entry->description) {
        const nlohmann::json& d = *entry->description;
        auto number = [&d](const char* key, double fallback) {
            auto it = d.find(key);
            return it != d.end() && it->is_number() ? it->get<double>() : fallback;
        };
        const double tempo = number("tempo", 0);
        const double bars = number("bars", 0);
        if (d.value("type", "") == "music" && tempo >= 20 && tempo <= 300 && bars >= 1) {
            // Bars times beats gives the beats, and 60 / tempo the seconds of each: 8 bars of 4
            // beats at tempo 120 last 8 * 4 * 60 / 120 = 16 s.
            entry->loopSeconds = static_cast<float>(bars * number("beatsPerBar", 4) * 60.0 / tempo);
        }
    }
    // Once a clip exists, its own length is used instead of the computed one.
    if (entry && entry->loopSeconds && !entry->clip) return entry->loopSeconds;
    const SoundClip* clip = Get(name);
    if (!clip) return std::nullopt;
    return clip->seconds;
}

std::vector<std::string> SoundBank::Names() {
    if (!loaded_) LoadAll();
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_)
        names.push_back(name);
    return names;
}

std::vector<std::string> SoundBank::CheckAll() {
    if (!loaded_) LoadAll();
    std::vector<std::string> problems;
    for (auto& [name, entry] : entries_) {
        // Synthesizes every sound not done yet, so the check takes as long as building the whole
        // bank.
        Synthesize(entry);
        if (!entry.clip) {
            problems.push_back(fmt::format("{}: {}", entry.file, entry.error));
            continue;
        }
        // Kept as int because the magnitude of -32768 does not fit in int16_t. A clip without
        // samples stays at 0 and is reported as silent.
        int peak = 0;
        for (int16_t s : entry.clip->samples)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        if (peak < kSilentPeak) problems.push_back(fmt::format("{}: silent", entry.file));
        if (peak >= 32767) problems.push_back(fmt::format("{}: reaches full scale and clips", entry.file));
    }
    return problems;
}

}  // namespace engine
