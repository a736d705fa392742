#pragma once

#include <string>
#include <string_view>

namespace omb {

/// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

}  // namespace omb
