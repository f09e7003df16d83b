#pragma once
// Private to the sound synthesiser: note names and the note patterns of music tracks.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SoundNote {
    double beat = 0.0;            // start, in beats from the pattern's start
    double beats = 1.0;           // length, in beats
    std::vector<double> pitches;  // Hz; several for a chord
    double velocity = 1.0;
};

// A sequence of notes and rests written as text: tokens separated by spaces, each
// NOTE[:BEATS][@VELOCITY]. NOTE is a name such as "C4", "A#3" or "Bb2", a chord "C4+E4+G4", "x" (a hit
// for instruments whose layers have their own pitch) or "r" (a rest). BEATS defaults to 1. "|" marks
// bars for the reader and is otherwise ignored.
class SoundPattern {
public:
    // Frequency of a note name in equal temperament, A4 = 440 Hz; nullopt when it is not a note.
    static std::optional<double> NoteFrequency(std::string_view name);

    // Throws SoundSynthError naming the token at fault.
    static SoundPattern Parse(std::string_view text, const std::string& where);

    void Append(const SoundPattern& other);
    const std::vector<SoundNote>& Notes() const { return notes_; }
    double Beats() const { return beats_; }

private:
    std::vector<SoundNote> notes_;
    double beats_ = 0.0;
};

}  // namespace engine
