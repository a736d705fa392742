/*
 * Hashes the bytes with `MD5Data` into a local buffer, which is copied into the returned string.
 */
#include "core/md5.h"

#include <md5.h>

#include <array>
#include <cstdint>

namespace omb {

std::string md5Hex(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits.data());
}

}  // namespace omb
