#include "engine/random.h"

namespace omb {

double Random::real(double low, double high) {
    return low + (high - low) * (static_cast<double>(next() >> 11U) * 0x1p-53);
}

int Random::whole(int low, int high) {
    return low + static_cast<int>(real(0, high - low + 1.0));
}

void Random::maskBytes(std::span<char> bytes) {
    // `whole(0, 255)` scales the top 53 bits of a draw by a power of two, which leaves its top eight.
    constexpr unsigned shift = 56;
    for (char& byte : bytes) byte = static_cast<char>(static_cast<unsigned char>(byte) ^ (next() >> shift));
}

// SplitMix64: neighbouring seeds give unrelated draws from the first one on.
std::uint64_t Random::next() {
    std::uint64_t value = state_ += 0x9e3779b97f4a7c15;
    value = (value ^ value >> 30U) * 0xbf58476d1ce4e5b9;
    value = (value ^ value >> 27U) * 0x94d049bb133111eb;
    return value ^ value >> 31U;
}

}  // namespace omb
