// The names of pitches and chords. Pitches are in semitones, middle C being 60.
#pragma once

#include <optional>
#include <string_view>

namespace omb {

/// A pitch written like "c4", "fs5" or "bb3".
std::optional<int> parsePitch(std::string_view name);

struct Chord {
    /// Semitones above C; the other fields are semitones above the root.
    int root = 0;
    int third = 0;
    int fifth = 0;
    /// The octave, in a chord that has no seventh.
    int seventh = 0;
};

/// A chord written like "G", "Fsm", "Bb7", "Am7" or "Cmaj7".
std::optional<Chord> parseChord(std::string_view name);

/// The pitch of degree 1, 3, 5, 7, 8, 10 or 12 of a chord whose root lies in the octave from `lowest` up.
std::optional<int> chordTone(const Chord& chord, std::string_view degree, int lowest);

}  // namespace omb
