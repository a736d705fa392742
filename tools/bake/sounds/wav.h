#pragma once

#include <span>
#include <string>

namespace omb {

/// The bytes of a mono 16-bit WAV file, from samples between -1 and 1.
std::string wavFile(std::span<const float> samples);

}  // namespace omb
