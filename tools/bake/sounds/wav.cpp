/*
 * Builds a WAV file in memory: a header of 44 bytes, then the samples as 16-bit integers, every
 * number with its low byte first.
 */
#include "bake/sounds/wav.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "bake/sounds/score.h"

namespace omb {
namespace {

// What follows the length field before the samples: 4 bytes of "WAVE", 8 + 16 of the format chunk
// and 8 that open the data chunk.
constexpr std::uint32_t headerSizeAfterLength = 36;
constexpr std::uint32_t formatSize = 16;
constexpr std::uint16_t plainSamples = 1;
constexpr std::uint16_t channels = 1;
constexpr std::uint16_t sampleSize = 2;

// The type of the number decides how many bytes are written, so it must match the field's width.
template <typename Number>
void put(std::string& bytes, Number number) {
    for (std::size_t byte = 0; byte < sizeof number; ++byte) bytes += static_cast<char>(number >> (8 * byte));
}

}  // namespace

std::string wavFile(std::span<const float> samples) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * sampleSize);
    std::string bytes = "RIFF";
    put(bytes, headerSizeAfterLength + dataSize);
    bytes += "WAVEfmt ";
    put(bytes, formatSize);
    put(bytes, plainSamples);
    put(bytes, channels);
    put<std::uint32_t>(bytes, sampleRate);
    put<std::uint32_t>(bytes, sampleRate * sampleSize);
    put(bytes, sampleSize);
    put<std::uint16_t>(bytes, sampleSize * 8);
    bytes += "data";
    put(bytes, dataSize);
    for (const float sample : samples) {
        // 1 becomes 32767 and -1 becomes -32767.
        put(bytes, static_cast<std::int16_t>(std::lround(sample * std::numeric_limits<std::int16_t>::max())));
    }
    return bytes;
}

}  // namespace omb
