#pragma once

#include <optional>
#include <string_view>

namespace omb {

struct WebAddress {
    bool https = false;
    /// Whether it names this machine.
    bool loopback = false;
};

/// Nothing unless the text is a well-formed http or https address.
std::optional<WebAddress> parseWebAddress(std::string_view url);

}  // namespace omb
