#pragma once

#include <cstdint>
#include <iterator>
#include <span>

namespace omb {

/// The game's one source of chance. A seed gives the same draws with every compiler and library.
class Random {
public:
    void seed(std::uint64_t seed) { state_ = seed; }

    /// From `low` up to, but without, `high`.
    double real(double low, double high);
    /// From `low` to `high`, both included.
    int whole(int low, int high);

    /// Gives each byte in turn the exclusive or of a draw of `whole(0, 255)`, and the same draws.
    void maskBytes(std::span<char> bytes);

    template <class Choices>
    auto pick(const Choices& choices) {
        return *std::next(std::begin(choices), whole(0, static_cast<int>(std::size(choices)) - 1));
    }

private:
    std::uint64_t next();

    std::uint64_t state_ = 0;
};

}  // namespace omb
