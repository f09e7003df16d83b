#pragma once
#include <nlohmann/json.hpp>

#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SoundSynth.h"

namespace engine {

// Every sound of the game by name ("ui_click" for assets/Sounds/ui_click.json). Descriptions are read
// once; each clip is synthesised the first time it is asked for and kept. A broken description is
// logged with its file name and simply has no clip, so a bad sound file never stops the game.
class SoundBank {
public:
    // Reads and parses every Sounds/*.json (overlay included). Called by Get and CheckAll on first use;
    // calling it again forgets every clip and reads the files afresh. Returns how many were read.
    size_t LoadAll();

    // The clip, synthesised on first use; nullptr for an unknown name or a broken description. A clip
    // keeps its address until the bank is destroyed or LoadAll runs again, so a mixer may play
    // straight from its samples.
    const SoundClip* Get(std::string_view name);

    // How long the clip lasts, without synthesising a music loop (its length follows from its tempo
    // and bars): a player that only tracks what plays needs no samples. nullopt where Get would give
    // nullptr.
    std::optional<float> Seconds(std::string_view name);

    // Starts synthesising the clip on a worker thread, so a music loop is ready by the time it
    // is played without holding up a frame; Get waits for it if it is still being made.
    void Prepare(std::string_view name);

    // Names of every description read, sorted.
    std::vector<std::string> Names();

    // Synthesises everything and lists what is wrong, one line per problem naming the file: unreadable
    // or malformed descriptions, silent clips, clips that reach full scale and so clip.
    std::vector<std::string> CheckAll();

private:
    struct Entry {
        std::string file;  // "Sounds/ui_click.json"
        std::optional<nlohmann::json> description;
        std::optional<SoundClip> clip;
        std::string error;                 // set once the description failed
        std::optional<float> loopSeconds;  // a music loop's length, known before its samples
        std::future<SoundClip> pending;    // being synthesised by Prepare
    };

    Entry* Find(std::string_view name);
    void Synthesize(Entry& entry);

    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<std::string> unknownReported_;
    bool loaded_ = false;
};

}  // namespace engine
