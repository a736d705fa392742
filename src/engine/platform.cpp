#include "engine/platform.h"

namespace omb {

bool isContainedName(std::string_view name) {
    if (name.find_first_of(std::string_view{"\\\0", 2}) != std::string_view::npos) return false;
    while (true) {
        const std::size_t end = name.find('/');
        const std::string_view part = name.substr(0, end);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string_view::npos) return true;
        name.remove_prefix(end + 1);
    }
}

}  // namespace omb
