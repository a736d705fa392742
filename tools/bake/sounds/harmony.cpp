/*
 * Turns the names of pitches and chords into semitones, and finds the tone that a degree means
 * within a chord. A name that does not fit gives an empty result instead of an error, so the
 * caller can report it with its line.
 */
#include "bake/sounds/harmony.h"

#include <utility>

namespace omb {
namespace {

constexpr int octave = 12;

// The leading 0 gives way to the root that parseChord has read.
constexpr std::pair<std::string_view, Chord> qualities[] = {
    {"", {0, 4, 7, octave}}, {"m", {0, 3, 7, octave}}, {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}},   {"maj7", {0, 4, 7, 11}},
};

/// Removes a letter with its sharp or flat, and returns its semitones above C.
std::optional<int> takeLetter(std::string_view& name, std::string_view scale) {
    // The scales hold a blank where a sharp would be, so that a letter's place is its number of
    // semitones. A blank in the name must therefore not match.
    if (name.empty() || name.front() == ' ') return std::nullopt;
    const auto place = scale.find(name.front());
    if (place == std::string_view::npos) return std::nullopt;
    name.remove_prefix(1);
    const int accidental = name.starts_with('s') ? 1 : name.starts_with('b') ? -1 : 0;
    if (accidental != 0) name.remove_prefix(1);
    return static_cast<int>(place) + accidental;
}

}  // namespace

std::optional<int> parsePitch(std::string_view name) {
    const auto letter = takeLetter(name, "c d ef g a b");
    if (!letter || name.size() != 1 || name[0] < '0' || name[0] > '8') return std::nullopt;
    // "c4" gives 0 + 12 * 5 = 60, and "bb3" gives 10 + 12 * 4 = 58.
    return *letter + octave * (name[0] - '0' + 1);
}

std::optional<Chord> parseChord(std::string_view name) {
    const auto root = takeLetter(name, "C D EF G A B");
    if (!root) return std::nullopt;
    for (const auto& [suffix, chord] : qualities) {
        if (name == suffix) return Chord{*root, chord.third, chord.fifth, chord.seventh};
    }
    return std::nullopt;
}

std::optional<int> chordTone(const Chord& chord, std::string_view degree, int lowest) {
    const std::pair<std::string_view, int> intervals[] = {
        {"1", 0},      {"3", chord.third},           {"5", chord.fifth},           {"7", chord.seventh},
        {"8", octave}, {"10", octave + chord.third}, {"12", octave + chord.fifth},
    };
    // The remainder is negative when the root is below `lowest`, so an octave is added and the
    // remainder taken again. For G, root 7, and lowest 60: -53 % 12 is -5, which becomes 7, and
    // the root is 67.
    const int root = lowest + ((chord.root - lowest) % octave + octave) % octave;
    for (const auto& [name, interval] : intervals) {
        if (degree == name) return root + interval;
    }
    return std::nullopt;
}

}  // namespace omb
