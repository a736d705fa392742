#pragma once

#include <array>
#include <span>

namespace omb {

/// The last stage of the mix. The mixer only adds its voices, so a pile of loud sounds could pass full scale
/// and crackle; this turns the whole mix down smoothly for as long as such a pile lasts, and leaves anything
/// quieter untouched. It looks a little ahead, so that the level is already down when the loudest sample
/// comes, and rises again slowly after it.
class Limiter {
public:
    /// The loudest that the mix comes out, a decibel under full scale.
    static constexpr float ceiling = 0.89F;
    static constexpr int lookahead = 44;

    explicit Limiter(int sampleRate);

    /// Limits the samples in place. The sound comes out `lookahead` samples late.
    void process(std::span<float> samples);

private:
    std::array<float, lookahead> ahead_{};
    std::size_t oldest_ = 0;
    float gain_ = 1;
    float fall_;
    float rise_;
};

}  // namespace omb
