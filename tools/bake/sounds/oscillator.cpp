/*
 * Makes raw samples for a voice at a given pitch. Pulse and triangle waves are read from tables of
 * one cycle, built on first use for each number of harmonics, while noise holds random values for
 * a time that depends on the pitch. Both paths share the phase, which carries on between calls to
 * fill until restart sets it back.
 */
#include "bake/sounds/oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace omb {
namespace {

using std::numbers::pi;

constexpr std::size_t cycleLength = 1024;
constexpr int mostHarmonics = 48;
constexpr double highestHarmonic = 0.42 * sampleRate;
constexpr double noiseValuesPerCycle = 8;
constexpr double concertPitch = 69;
constexpr double concertFrequency = 440;

double harmonicAt(Wave wave, double duty, int number, double phase) {
    const double angle = 2 * pi * number * phase;
    // The constant part of the pulse is left out, so the wave is centred on zero at any duty.
    if (wave == Wave::pulse) return 2 / (pi * number) * std::sin(pi * number * duty) * std::cos(angle);
    return 8 / (pi * pi * number * number) * std::sin(pi * number / 2) * std::sin(angle);
}

}  // namespace

void Oscillator::fill(std::span<float> samples, double pitch) {
    const double frequency =
        std::min(concertFrequency * std::exp2((pitch - concertPitch) / 12), highestHarmonic);
    if (wave_ == Wave::noise) return fillNoise(samples, frequency);

    // The limit is 0.42 * 22050 = 9261 Hz, so a tone of 440 Hz gets 21 harmonics. Below about 193
    // Hz the cap of 48 applies.
    const auto& table = cycle(static_cast<int>(std::min<double>(highestHarmonic / frequency, mostHarmonics)));
    for (float& sample : samples) {
        const double position = phase_ * cycleLength;
        const auto index = static_cast<std::size_t>(position);
        const auto between = static_cast<float>(position - static_cast<double>(index));
        // The phase stays below 1, so index + 1 is at most the extra sample at the end of the
        // table.
        sample = table[index] + (table[index + 1] - table[index]) * between;
        phase_ += frequency / sampleRate;
        // One subtraction is enough, because the frequency is capped at 0.42 of the sample rate.
        if (phase_ >= 1) phase_ -= 1;
    }
}

void Oscillator::fillNoise(std::span<float> samples, double frequency) {
    const double advance = std::min(frequency * noiseValuesPerCycle / sampleRate, 1.0);
    for (float& sample : samples) {
        // Counting down from 0 makes the first sample after a restart draw a new value at once. At
        // 440 Hz the advance is about 0.16, so a value lasts some six samples.
        phase_ -= advance;
        if (phase_ < 0) {
            phase_ += 1;
            noise_ = 2 * static_cast<float>(random_()) / static_cast<float>(std::minstd_rand::max()) - 1;
        }
        sample = noise_;
    }
}

const std::vector<float>& Oscillator::cycle(int harmonics) {
    auto& table = cycles_[harmonics];
    if (!table.empty()) return table;
    // The extra sample repeats the first, for reading between the last two.
    for (std::size_t index = 0; index <= cycleLength; ++index) {
        const double phase = static_cast<double>(index) / cycleLength;
        double sum = 0;
        for (int number = 1; number <= harmonics; ++number) sum += harmonicAt(wave_, duty_, number, phase);
        table.push_back(static_cast<float>(sum));
    }
    return table;
}

}  // namespace omb
