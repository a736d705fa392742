#include "platform/limiter.h"

#include <algorithm>
#include <cmath>

namespace omb {
namespace {

/// The share of the way to a lower level that is left when the loudest sample comes out.
constexpr double leftOnArrival = 0.01;
constexpr double riseSeconds = 0.1;

}  // namespace

Limiter::Limiter(int sampleRate)
    : fall_(static_cast<float>(1 - std::pow(leftOnArrival, 1.0 / (lookahead + 1)))),
      rise_(static_cast<float>(1 - std::exp(-1 / (riseSeconds * sampleRate)))) {}

void Limiter::process(std::span<float> samples) {
    for (float& sample : samples) {
        float loudest = std::abs(sample);
        for (const float waiting : ahead_) loudest = std::max(loudest, std::abs(waiting));
        const float wanted = loudest > ceiling ? ceiling / loudest : 1;
        gain_ += (wanted - gain_) * (wanted < gain_ ? fall_ : rise_);
        // Back to whole, so that a quiet mix comes out exactly as it went in.
        if (std::abs(wanted - gain_) < 1e-6F) gain_ = wanted;

        const float out = ahead_[oldest_] * gain_;
        ahead_[oldest_] = sample;
        oldest_ = (oldest_ + 1) % ahead_.size();
        // What is left of the fall can pass the ceiling a little, but never full scale.
        sample = std::clamp(out, -1.0F, 1.0F);
    }
}

}  // namespace omb
