/*
 * Turns note text into timed notes with frequencies in Hz. Parse walks the tokens once, keeping a
 * running beat total that is both the start of the next note and, at the end, the pattern's
 * length. Append places another pattern after that total, which is how a sequence of named
 * patterns becomes one track. A malformed token throws, with its position and text in the message.
 */
#include "engine/SoundPattern.h"

#include <charconv>
#include <cmath>

#include "engine/SoundFields.h"

namespace engine {
namespace {

// Shortest note a pattern may hold: keeps a mistyped length from producing millions of notes.
constexpr double kMinBeats = 1.0 / 64.0;
constexpr double kHitPitch = 440.0;

std::optional<double> ParseNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    double v = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use, so the end test is what refuses
    // "1.5x".
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

// C4 gives midi (4 + 1) * 12 + 0 = 60 and 440 * 2^(-9/12), about 261.63 Hz. A sharp or flat may
// step over the octave's edge: Cb4 gives 59, the same as B3.
std::optional<double> SoundPattern::NoteFrequency(std::string_view name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) return std::nullopt;
    char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitone[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    std::string_view octaveText = name.substr(i);
    if (octaveText.size() != 1 || octaveText[0] < '0' || octaveText[0] > '8') return std::nullopt;
    int midi = (octaveText[0] - '0' + 1) * 12 + semitone;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

SoundPattern SoundPattern::Parse(std::string_view text, const std::string& where) {
    SoundPattern pattern;
    size_t pos = 0;
    int index = 0;
    while (pos < text.size()) {
        size_t start = text.find_first_not_of(" \t\r\n", pos);
        if (start == std::string_view::npos) break;
        size_t end = text.find_first_of(" \t\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view token = text.substr(start, end - start);
        pos = end;
        if (token == "|") continue;
        // Rests count towards the index, bar marks do not.
        ++index;
        std::string at = fmt::format("{}: note {} '{}'", where, index, token);

        std::string_view head = token;
        double velocity = 1.0;
        if (size_t v = head.find('@'); v != std::string_view::npos) {
            auto parsed = ParseNumber(head.substr(v + 1));
            if (!parsed || *parsed < 0.0 || *parsed > 2.0) sound_fields::Fail(at, "velocity must be 0 to 2");
            velocity = *parsed;
            head = head.substr(0, v);
        }
        double beats = 1.0;
        if (size_t c = head.find(':'); c != std::string_view::npos) {
            auto parsed = ParseNumber(head.substr(c + 1));
            if (!parsed || *parsed < kMinBeats || *parsed > 1024.0) {
                sound_fields::Fail(at, "length must be a number of beats from 1/64 to 1024");
            }
            beats = *parsed;
            head = head.substr(0, c);
        }
        SoundNote note{pattern.beats_, beats, {}, velocity};
        if (head == "x") {
            note.pitches.push_back(kHitPitch);
        } else if (head != "r") {
            // Split keeps empty parts, so "C4+" yields an empty name, which is refused as a note.
            for (std::string_view name : Split(head, '+')) {
                auto f = NoteFrequency(name);
                if (!f)
                    sound_fields::Fail(at,
                                       fmt::format("'{}' is not a note (like C4, A#3, Bb2, x or r)", name));
                note.pitches.push_back(*f);
            }
        }
        // A rest adds no note but still moves the beat count on, so "C4 r E4" puts E4 at beat 2
        // and lasts 3 beats.
        if (!note.pitches.empty()) pattern.notes_.push_back(std::move(note));
        pattern.beats_ += beats;
    }
    return pattern;
}

void SoundPattern::Append(const SoundPattern& other) {
    for (SoundNote note : other.notes_) {
        note.beat += beats_;
        notes_.push_back(std::move(note));
    }
    // Grows only after the loop, so the copied notes all shift by the same amount.
    beats_ += other.beats_;
}

}  // namespace engine
