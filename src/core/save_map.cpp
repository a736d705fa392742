#include "core/save_map.h"

#include <fmt/core.h>

#include <charconv>

#include "core/debug_log.h"
#include "core/game.h"
#include "core/md5.h"
#include "engine/text.h"

namespace omb {
namespace {

constexpr std::string_view header = "OMBV\x01";
constexpr std::size_t checksumLength = 32;
constexpr char numberMark = 'n';
constexpr char textMark = 't';
/// Beyond it a damaged file is not kept, and the next write replaces it.
constexpr int mostDamagedCopies = 1000;

/// Its own inverse.
std::string scramble(std::string bytes) {
    Random noise;
    for (char& byte : bytes) byte = static_cast<char>(byte ^ noise.whole(0, 255));
    return bytes;
}

void appendField(std::string& entries, std::string_view field) {
    entries += fmt::format("{}:", field.size());
    entries += field;
}

std::optional<std::string_view> takeField(std::string_view& entries) {
    std::size_t length = 0;
    const auto [colon, error] = std::from_chars(entries.begin(), entries.end(), length);
    const std::string_view rest{colon, entries.end()};
    if (error != std::errc{} || !rest.starts_with(':') || length >= rest.size()) return std::nullopt;
    entries = rest.substr(1 + length);
    return rest.substr(1, length);
}

std::optional<SaveValue> decodeValue(std::string_view field) {
    if (field.starts_with(textMark)) return std::string{field.substr(1)};
    if (field.starts_with(numberMark)) return parseNumber(field.substr(1));
    return std::nullopt;
}

}  // namespace

std::string encodeSaveMap(const SaveMap& map) {
    std::string entries;
    for (const auto& [key, value] : map) {
        appendField(entries, key);
        const double* number = std::get_if<double>(&value);
        appendField(entries, number ? fmt::format("{}{}", numberMark, *number) : textMark + asText(value));
    }
    return sealSaveEntries(entries);
}

std::string sealSaveEntries(std::string_view entries) {
    return std::string{header} + scramble(md5Hex(entries) + std::string{entries});
}

std::optional<SaveMap> decodeSaveMap(std::string_view bytes) {
    if (!bytes.starts_with(header) || bytes.size() < header.size() + checksumLength) return std::nullopt;
    const std::string plain = scramble(std::string{bytes.substr(header.size())});
    std::string_view entries = std::string_view{plain}.substr(checksumLength);
    if (!plain.starts_with(md5Hex(entries))) return std::nullopt;

    SaveMap map;
    while (!entries.empty()) {
        const auto key = takeField(entries);
        const auto field = takeField(entries);
        if (!key || !field) return std::nullopt;
        if (const auto value = decodeValue(*field)) map.emplace(*key, *value);
    }
    return map;
}

void setAside(Game& game, const std::string& file) {
    // A rename takes only a free name, so a folder or a link that holds one is passed over as a file is.
    const auto copyName = [&](int copy) {
        return copy == 1 ? file + ".damaged" : fmt::format("{}.damaged{}", file, copy);
    };
    int copy = 1;
    while (copy <= mostDamagedCopies && !game.platform.files.rename(file, copyName(copy))) ++copy;
    const bool kept = copy <= mostDamagedCopies;
    debugLog(game, fmt::format("SAVE: {} is damaged, and {} kept as {}", file, kept ? "is" : "could not be",
                               copyName(kept ? copy : 1)));
}

std::optional<SaveMap> loadSaveMap(Game& game, const std::string& file, std::size_t most) {
    if (const std::string* staged = game.stagedSaves.find(file)) return decodeSaveMap(*staged);
    if (!game.platform.files.exists(file)) return std::nullopt;
    std::optional<SaveMap> map = decodeSaveMap(game.platform.files.read(file, most).value_or(""));
    if (!map) setAside(game, file);
    return map;
}

void storeSaveMap(Game& game, const std::string& file, const SaveMap& map) {
    const SaveChange change{game};
    game.stagedSaves.put(file, encodeSaveMap(map));
}

bool saveExists(Game& game, const std::string& file) {
    return game.stagedSaves.find(file) || game.platform.files.exists(file);
}

std::optional<double> asNumber(const SaveValue& value) {
    const double* number = std::get_if<double>(&value);
    return number ? *number : parseNumber(std::get<std::string>(value));
}

std::string asText(const SaveValue& value) {
    const double* number = std::get_if<double>(&value);
    return number ? numberText(*number) : std::get<std::string>(value);
}

}  // namespace omb
