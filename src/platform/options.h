#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

namespace omb {

/// The settings file's values as text; true and false are "1" and "0".
using Settings = std::map<std::string, std::string, std::less<>>;

struct Options {
    std::filesystem::path dataDirectory;
    /// The system that the platform reports.
    std::string system;
    Settings settings;

    std::optional<std::string> setting(std::string_view name) const;
    /// Every setting that is a web address.
    std::vector<std::string> addresses() const;
};

/// Adds --data, --system and --settings to the options that `app` has, parses the command line and reads the
/// settings file. A fault in either, or --help, throws a `CLI::ParseError` to be handed to `app.exit`.
Options parseOptions(CLI::App& app, int argc, const char* const* argv);

}  // namespace omb
