/*
 * Renders a score to samples between a quiet and a loudest level. Each note is played as one
 * strand for each pitch, or as a single strand that steps through the pitches if the voice has an
 * arpeggio. A strand runs from the oscillator through shape and is added to the mix with its
 * echoes. The mix is then folded if it loops, scaled to its peak and, if it does not loop, trimmed
 * at the end.
 */
#include "bake/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "bake/sounds/oscillator.h"

namespace omb {
namespace {

using std::numbers::pi;
using Samples = std::vector<float>;

constexpr double millisecond = 0.001;
// The pitch is worked out anew every 16 samples, about 0.7 ms, and is constant in between.
constexpr std::size_t samplesPerPitch = 16;
constexpr std::size_t echoRepeats = 3;
/// A vibrato takes this many of its own cycles to reach its depth, so short notes stay in tune.
constexpr double vibratoSwell = 1.5;
constexpr float inaudible = 1e-4F;

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

class LowPass {
public:
    explicit LowPass(double cutoff) : share_(1 - std::exp(-2 * pi * cutoff / sampleRate)) {}
    // The level moves a fixed share of the way to each sample, so quick changes are smoothed out.
    // A cutoff of 6000 gives a share of about 0.82.
    double operator()(double sample) { return level_ += share_ * (sample - level_); }

private:
    double share_;
    double level_ = 0;
};

double pitchAt(const Voice& voice, const Note& note, std::span<const double> pitches, double time) {
    // With 50 ms for each pitch, 0.12 s is turn 2, the third pitch. At 0.16 s a chord of three is
    // back at its first.
    const auto turn =
        voice.arpeggio > 0 ? static_cast<std::size_t>(time / (voice.arpeggio * millisecond)) : 0;
    const double cycles = time * voice.rate;
    const double vibrato = voice.vibrato * std::min(cycles / vibratoSwell, 1.0) * std::sin(2 * pi * cycles);
    // The glide stops at the note's length, so a release that runs on keeps the final pitch.
    const double glide = note.glide * std::min(time / note.length, 1.0);
    return pitches[turn % pitches.size()] + glide + voice.slide * time + vibrato;
}

/// Applies the filters and the envelope, which starts and ends at silence.
void shape(Samples& samples, const Voice& voice) {
    const double attack = voice.attack * millisecond * sampleRate;
    const double release = voice.release * millisecond * sampleRate;
    // The factor for one sample; over the whole decay time it multiplies up to 1/e, about 0.37.
    const double fall = std::exp(-1 / (voice.decay * millisecond * sampleRate));
    LowPass first{voice.cutoff};
    // Two equal filters in a row cut the high tones more steeply than one.
    LowPass second{voice.cutoff};
    LowPass rumble{voice.lowcut};
    double aboveSustain = 1 - voice.sustain;
    double played = 0;
    auto left = static_cast<double>(samples.size());
    for (float& sample : samples) {
        const double smooth = second(first(sample));
        // The lowest of the three wins: the rise, the fall towards the end, or full level.
        // `played` is 0 at the first sample and `left` reaches 0 at the last, and a very short
        // note may never get to full level.
        const double edge = std::min({played++ / attack, --left / release, 1.0});
        const double level = voice.volume * edge * (voice.sustain + aboveSustain);
        // `rumble` follows just the slowest movement, and taking that away removes the lowest
        // tones.
        sample = static_cast<float>((smooth - rumble(smooth)) * level);
        if (aboveSustain > inaudible * inaudible) aboveSustain *= fall;
    }
}

void add(Samples& mix, const Samples& samples, std::size_t start, double gain) {
    mix.resize(std::max(mix.size(), start + samples.size()));
    for (const float sample : samples) mix[start++] += static_cast<float>(gain * sample);
}

/// Plays one strand of a note: a single pitch, or several in turn.
void play(Samples& mix, const Score& score, const Note& note, std::span<const double> pitches,
          Oscillator& oscillator) {
    const Voice& voice = score.voices[note.voice];
    // The release comes after the held part: 0.5 s with a gate of 0.8 and 15 ms of release gives
    // 0.415 s. With a gate of 1 the sound outlasts the note.
    Samples samples(samplesIn(note.length * voice.gate + voice.release * millisecond));
    oscillator.restart();
    for (std::size_t at = 0; at < samples.size(); at += samplesPerPitch) {
        const auto block = std::span{samples}.subspan(at, std::min(samplesPerPitch, samples.size() - at));
        oscillator.fill(block, pitchAt(voice, note, pitches, static_cast<double>(at) / sampleRate));
    }
    shape(samples, voice);

    double gain = 1;
    // Repeat 0 is the note itself. An echo of 0.5 gives gains of 1, 0.5, 0.25 and 0.125, and an
    // echo of 0 ends the loop after the first pass.
    for (std::size_t repeat = 0; repeat <= echoRepeats && gain > 0; ++repeat) {
        add(mix, samples, samplesIn(note.start) + repeat * samplesIn(score.delay), gain);
        gain *= voice.echo;
    }
}

void wrapTails(Samples& mix, std::size_t length) {
    // What sounds past the end is added to the beginning, as it would be heard when the loop comes
    // round: with a length of 100, sample 250 goes to 50. A mix that is too short is filled up
    // with silence by the resize.
    for (std::size_t at = length; at < mix.size(); ++at) mix[at % length] += mix[at];
    mix.resize(length);
}

void setPeak(Samples& mix, double decibels) {
    // Starting above zero avoids a division by zero when the mix is silent.
    float loudest = inaudible;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    const auto gain = static_cast<float>(std::pow(10, decibels / 20) / loudest);
    for (float& sample : mix) sample *= gain;
}

}  // namespace

std::vector<float> synthesise(const Score& score) {
    // There is one oscillator for each voice, in the same order, so a note's voice number finds
    // both. Its tables and its random sequence carry over from note to note.
    std::vector<Oscillator> oscillators(score.voices.begin(), score.voices.end());
    Samples mix;
    for (const Note& note : score.notes) {
        Oscillator& oscillator = oscillators[note.voice];
        if (score.voices[note.voice].arpeggio > 0) {
            play(mix, score, note, note.pitches, oscillator);
        } else {
            for (const double& pitch : note.pitches) play(mix, score, note, {&pitch, 1}, oscillator);
        }
    }
    // Folding adds samples together and can make them louder, so it must come before the peak is
    // set.
    if (score.loops) wrapTails(mix, samplesIn(score.length));
    // The trimming below relies on this scaling, since it compares the final level with the limit.
    // A loop is not trimmed, because its length sets the time of its repeat.
    setPeak(mix, score.peak);
    while (!score.loops && !mix.empty() && std::abs(mix.back()) < inaudible) mix.pop_back();
    return mix;
}

}  // namespace omb
