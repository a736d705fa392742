// A sound as the synthesiser wants it: voices, and notes placed in time. See docs/sounds.md.
#pragma once

#include <cstddef>
#include <vector>

namespace omb {

inline constexpr int sampleRate = 22050;

enum class Wave { pulse, triangle, noise };

/// How an instrument sounds. Times are in milliseconds; pitches are in semitones, middle C being 60.
struct Voice {
    Wave wave = Wave::pulse;
    double volume = 1;
    double duty = 0.5;
    /// What a drum hit plays, and the lowest that a chord's root may lie.
    int pitch = 60;
    double attack = 2;
    /// The time in which the level falls about two thirds of the way to `sustain`.
    double decay = 100;
    double sustain = 1;
    /// The share of a note's length for which it is held.
    double gate = 1;
    double release = 15;
    /// Semitones a second.
    double slide = 0;
    double vibrato = 0;
    /// Of the vibrato, in hertz.
    double rate = 5.5;
    /// How long each pitch of a chord sounds in its turn; with 0 they sound together.
    double arpeggio = 0;
    double cutoff = 6000;
    double lowcut = 25;
    /// The level of the first repeat.
    double echo = 0;
};

/// Times are in seconds.
struct Note {
    std::size_t voice = 0;
    double start = 0;
    double length = 0;
    std::vector<double> pitches;
    /// The semitones by which it rises over its length.
    double glide = 0;
};

struct Score {
    std::vector<Voice> voices;
    std::vector<Note> notes;
    /// Seconds, without the tails of the last notes.
    double length = 0;
    /// Seconds between the repeats of the echo.
    double delay = 0;
    /// The loudest sample, in decibels of full scale.
    double peak = 0;
    bool loops = false;
};

}  // namespace omb
