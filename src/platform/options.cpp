/*
 * Reads the command line and the JSON settings file into Options. The command line is parsed
 * first, then the data folder is settled, and the settings come last, because their default file
 * is looked for in that folder. Unreadable or malformed settings, and a data folder that cannot be
 * had, become CLI validation errors, so the caller handles them like a mistyped option.
 */
#include "platform/options.h"

#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <nlohmann/json.hpp>

#include "platform/disk_files.h"

namespace omb {
namespace {

#if defined(_WIN32) || defined(__APPLE__)
/// The game knows its desktop build by this name.
constexpr std::string_view realSystem = "steam";
#else
constexpr std::string_view realSystem = "linux";
#endif
constexpr std::string_view defaultSettingsFile = "settings.json";

// Never returns, so readSettings can use the text or the object right after its check.
[[noreturn]] void rejectSettings(const std::filesystem::path& file, std::string_view reason) {
    throw CLI::ValidationError(fmt::format("The settings file {} {}", file.string(), reason));
}

Settings readSettings(const std::filesystem::path& file) {
    const auto text = readFile(file, FileBound::settings);
    if (!text) rejectSettings(file, "cannot be read");

    // The parser's own messages quote the file, which holds keys, so they are not passed on.
    nlohmann::json object;
    try {
        object = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        const auto line = 1 + std::ranges::count(text->substr(0, error.byte - 1), '\n');
        rejectSettings(file, fmt::format("is not valid JSON: see line {}", line));
    } catch (const nlohmann::json::exception&) {
        rejectSettings(file, "is not valid JSON");
    }
    if (!object.is_object()) rejectSettings(file, "must hold a JSON object");

    Settings settings;
    for (const auto& [name, value] : object.items()) {
        if (value.is_structured()) {
            rejectSettings(file, fmt::format("must give \"{}\" a text, a number or a flag", name));
        }
        // A number keeps its JSON spelling, so 30 becomes "30". A null matches none of the three
        // and is left out, as if the setting were not given.
        if (value.is_string()) settings[name] = value.get<std::string>();
        if (value.is_number()) settings[name] = value.dump();
        if (value.is_boolean()) settings[name] = value.get<bool>() ? "1" : "0";
    }
    return settings;
}

std::filesystem::path chooseDataDirectory(const CLI::Option& data) {
    try {
        // Filesystem errors are runtime errors too, so a path that cannot be made absolute is also
        // reported under --data.
        return data ? std::filesystem::absolute(data.as<std::string>()) : userDataDirectory();
    } catch (const std::runtime_error& error) {
        throw CLI::ValidationError("--data", error.what());
    }
}

}  // namespace

std::optional<std::string> Options::setting(std::string_view name) const {
    const auto found = settings.find(name);
    return found == settings.end() ? std::nullopt : std::optional{found->second};
}

std::vector<std::string> Options::addresses() const {
    std::vector<std::string> found;
    for (const auto& [name, value] : settings) {
        // The match is case-sensitive and looks only at the start of the value. Addresses come in
        // the order of their setting names, and repeated ones are kept.
        if (value.starts_with("http://") || value.starts_with("https://")) found.push_back(value);
    }
    return found;
}

Options parseOptions(CLI::App& app, int argc, const char* const* argv) {
    const CLI::Option& data =
        *app.add_option("--data", "Where the saves are kept; by default your own data folder")
             ->type_name("DIR");
    const CLI::Option& system = *app.add_option("--system", "The system to report in place of the real one")
                                     ->check(CLI::IsMember({"ios", "android", "win8", "steam"}));
    const CLI::Option& settings =
        *app.add_option("--settings", "A JSON object of settings; by default settings.json beside the saves")
             ->type_name("FILE");
    app.parse(argc, argv);

    Options options{chooseDataDirectory(data), system ? system.as<std::string>() : std::string{realSystem}};
    std::error_code ignored;
    // A file named on the command line must be readable, while the default one may be missing.
    // Once the default exists, a fault in it is rejected just the same. If its existence cannot be
    // checked, it counts as missing.
    if (settings) {
        options.settings = readSettings(settings.as<std::string>());
    } else if (const auto file = options.dataDirectory / defaultSettingsFile; exists(file, ignored)) {
        options.settings = readSettings(file);
    }
    return options;
}

}  // namespace omb
