/*
 * Tests whether a relative name stays below its folder, and names the copies of files set aside.
 */
#include "engine/platform.h"

#include <fmt/core.h>

namespace omb {

bool isContainedName(std::string_view name) {
    if (name.find_first_of(std::string_view{"\\\0", 2}) != std::string_view::npos) return false;
    while (true) {
        const std::size_t end = name.find('/');
        const std::string_view part = name.substr(0, end);
        // An empty part turns down a leading, doubled or trailing slash, as well as an empty name.
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string_view::npos) return true;
        name.remove_prefix(end + 1);
    }
}

std::string setAsideName(std::string_view file, int copy) {
    return copy == 1 ? fmt::format("{}.damaged", file) : fmt::format("{}.damaged{}", file, copy);
}

}  // namespace omb
