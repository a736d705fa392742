#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace omb {

struct Page {
    std::string body;
    std::string type = "text/plain";
};

/// The maker's web server, apart from the shared levels: house adverts, remote parameters and linked pages.
struct MakerSite {
    /// What the two adverts' switches answer.
    std::string interstitialSwitch = "false";
    std::string cornerSwitch = "false";
    /// The remote parameters file.
    std::string parameters = "{}";

    /// The path has no leading "/".
    std::optional<Page> page(std::string_view path) const;
};

}  // namespace omb
