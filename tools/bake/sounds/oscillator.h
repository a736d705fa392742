#pragma once

#include <cstddef>
#include <map>
#include <random>
#include <span>
#include <vector>

#include "bake/sounds/score.h"

namespace omb {

/// The bare wave of one voice. Tones hold only the harmonics that the sample rate can carry, so that high
/// notes do not fold back as a whine.
class Oscillator {
public:
    explicit Oscillator(const Voice& voice) : wave_(voice.wave), duty_(voice.duty) {}

    /// Begins a note at the start of the cycle.
    void restart() { phase_ = 0; }
    /// Fills `samples` at one pitch, going on from where the last call ended.
    void fill(std::span<float> samples, double pitch);

private:
    void fillNoise(std::span<float> samples, double frequency);
    const std::vector<float>& cycle(int harmonics);

    Wave wave_;
    double duty_;
    double phase_ = 0;
    float noise_ = 0;
    std::minstd_rand random_;
    std::map<int, std::vector<float>> cycles_;
};

}  // namespace omb
