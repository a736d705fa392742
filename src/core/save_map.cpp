/*
 * Packs keys and values into the bytes of a save file and back, and reads and writes those files
 * with staged content taken first. A file is a plain header, then a scrambled part made of an MD5
 * checksum and the entries it covers. Decoding goes the other way and refuses the whole file when
 * the header, the checksum or the layout of a field is wrong. Storing passes through `SaveChange`,
 * so what is stored can be read back at once, even before the disk has it.
 */
#include "core/save_map.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <limits>
#include <span>

#include "core/debug_log.h"
#include "core/game.h"
#include "core/md5.h"
#include "engine/refusal.h"
#include "engine/text.h"

namespace omb {
namespace {

// Stays unscrambled, so it can be checked before anything else is undone. Its 5 bytes and the
// checksum's 32 make 37, the size of a save without entries.
constexpr std::string_view header = "OMBV\x01";
constexpr std::size_t checksumLength = 32;
constexpr char numberMark = 'n';
constexpr char textMark = 't';
static_assert(header.size() + checksumLength == emptySaveSize);

/// Its own inverse.
void scramble(std::span<char> bytes) {
    // A new generator for each call, so that encoding and decoding mask with the same noise. One
    // kept between calls would have moved on, and nothing would decode.
    Random noise;
    noise.maskBytes(bytes);
}

// Zero has one digit, and 100 has three.
std::size_t digitCount(std::size_t number) {
    std::size_t count = 1;
    while (number >= 10) {
        number /= 10;
        ++count;
    }
    return count;
}

// The shortest text that reads back as the same double. `encodedSize` measures this same text, so
// the two must not drift apart.
std::string numberField(double number) {
    return fmt::format("{}", number);
}

/// A field is its length, a colon and its bytes: the mark of its kind, if any, and the rest.
void appendField(std::string& entries, std::string_view mark, std::string_view rest) {
    // `digits10` is one less than the digits of the largest value, hence the 1 added. `to_chars`
    // writes no terminator, so the length is taken from its end pointer.
    std::array<char, std::numeric_limits<std::size_t>::digits10 + 1> length{};
    const char* end = std::to_chars(length.begin(), length.end(), mark.size() + rest.size()).ptr;
    entries.append(length.data(), static_cast<std::size_t>(end - length.data()))
        .append(1, ':')
        .append(mark)
        .append(rest);
}

// The key "d" with the number 1.5 becomes "1:d4:n1.5"; the 4 counts the mark too.
void appendEntry(std::string& entries, std::string_view key, const SaveValue& value) {
    appendField(entries, {}, key);
    if (const double* number = std::get_if<double>(&value)) {
        appendField(entries, {&numberMark, 1}, numberField(*number));
    } else {
        appendField(entries, {&textMark, 1}, std::get<std::string>(value));
    }
}

std::optional<std::string_view> takeField(std::string_view& entries) {
    std::size_t length = 0;
    const auto [colon, error] = std::from_chars(entries.begin(), entries.end(), length);
    const std::string_view rest{colon, entries.end()};
    // `rest` still starts with the colon, so a length equal to its size is already one too many:
    // ":ab" can give 2 bytes but not 3. On failure `entries` does not move.
    if (error != std::errc{} || !rest.starts_with(':') || length >= rest.size()) return std::nullopt;
    entries = rest.substr(1 + length);
    return rest.substr(1, length);
}

std::optional<SaveValue> decodeValue(std::string_view field) {
    if (field.starts_with(textMark)) return std::string{field.substr(1)};
    if (field.starts_with(numberMark)) return parseNumber(field.substr(1));
    return std::nullopt;
}

/// Calls `take` with each key and value in their order, unless the file is damaged.
template <class Take>
bool unpack(std::string_view bytes, Take take) {
    // The size is checked too, since the cuts below need a full checksum after the header.
    if (!bytes.starts_with(header) || bytes.size() < emptySaveSize) return false;
    std::string plain{bytes.substr(header.size())};
    scramble(plain);
    std::string_view entries = std::string_view{plain}.substr(checksumLength);
    if (!plain.starts_with(md5Hex(entries))) return false;

    while (!entries.empty()) {
        const auto key = takeField(entries);
        const auto field = takeField(entries);
        // Earlier entries have been handed to `take` by now, so the callers drop what they
        // gathered when this returns false.
        if (!key || !field) return false;
        // A value with an unknown mark or an unreadable number is skipped, and the rest of the
        // file still counts.
        if (auto value = decodeValue(*field)) take(*key, std::move(*value));
    }
    return true;
}

}  // namespace

std::string encodeSaveMap(const SaveMap& map) {
    std::string entries;
    for (const auto& [key, value] : map) appendEntry(entries, key, value);
    return sealSaveEntries(entries);
}

std::string encodeSaveEntries(const SaveEntries& entries) {
    std::string laidOut;
    for (const auto& [key, value] : entries) appendEntry(laidOut, key, value);
    return sealSaveEntries(laidOut);
}

// The bytes that one entry adds to a file. For "d" with 1.5 that is 3 for the key and 6 for the
// value, 9 in all.
std::size_t encodedSize(const SaveEntry& entry) {
    const double* number = std::get_if<double>(&entry.second);
    const std::size_t value =
        1 + (number ? numberField(*number) : std::get<std::string>(entry.second)).size();
    return digitCount(entry.first.size()) + 1 + entry.first.size() + digitCount(value) + 1 + value;
}

std::string sealSaveEntries(std::string_view entries) {
    std::string sealed;
    sealed.reserve(emptySaveSize + entries.size());
    // The checksum is taken of the plain entries, as `unpack` compares it after unscrambling.
    sealed.append(header).append(md5Hex(entries)).append(entries);
    scramble(std::span{sealed}.subspan(header.size()));
    return sealed;
}

std::optional<SaveMap> decodeSaveMap(std::string_view bytes) {
    SaveMap map;
    // Of a key that occurs twice the first value stays, whereas `decodeSaveEntries` keeps both, in
    // order.
    const bool whole =
        unpack(bytes, [&](std::string_view key, SaveValue value) { map.emplace(key, std::move(value)); });
    return whole ? std::optional{std::move(map)} : std::nullopt;
}

std::optional<SaveEntries> decodeSaveEntries(std::string_view bytes) {
    SaveEntries entries;
    const bool whole = unpack(
        bytes, [&](std::string_view key, SaveValue value) { entries.emplace_back(key, std::move(value)); });
    return whole ? std::optional{std::move(entries)} : std::nullopt;
}

void setAside(Game& game, const std::string& file) {
    // A rename takes only a free name, so a folder or a link that holds one is passed over as a file is.
    int copy = 1;
    while (copy <= mostSetAsideCopies && !game.platform.files.rename(file, setAsideName(file, copy))) ++copy;
    // Past the limit no rename has worked.
    const bool kept = copy <= mostSetAsideCopies;
    debugLog(game, fmt::format("SAVE: {} is damaged, and {} kept as {}", file, kept ? "is" : "could not be",
                               setAsideName(file, kept ? copy : 1)));
}

// Empty means no such file. A file over `most` gives an empty string instead, which fails to
// decode and so is treated as damaged. A file that cannot be read throws, so that it is not taken
// for a missing one and replaced.
std::optional<std::string> readSaveBytes(Game& game, const std::string& file, std::size_t most) {
    if (const std::string* staged = game.stagedSaves.find(file)) return *staged;
    FileReading reading = game.platform.files.examine(file, most);
    switch (reading.found) {
        case FileReading::Found::nothing: return std::nullopt;
        case FileReading::Found::content: return std::move(reading.content);
        case FileReading::Found::tooLarge: return "";
        case FileReading::Found::fault: break;
    }
    throw FolderRefused(FolderRefused::Cause::unreadable, reading.unreadable, reading.fault);
}

std::optional<SaveMap> loadSaveMap(Game& game, const std::string& file, std::size_t most) {
    const std::optional<std::string> bytes = readSaveBytes(game, file, most);
    if (!bytes) return std::nullopt;
    std::optional<SaveMap> map = decodeSaveMap(*bytes);
    if (!map) setAside(game, file);
    return map;
}

// Passes over staged content. A missing file and a damaged one both give nothing, and neither is
// renamed.
std::optional<SaveMap> loadSavedMap(Game& game, const std::string& file) {
    return decodeSaveMap(game.platform.files.read(file, FileBound::save).value_or(""));
}

void storeSaveMap(Game& game, const std::string& file, const SaveMap& map) {
    storeSaveBytes(game, file, encodeSaveMap(map));
}

void storeSaveBytes(Game& game, const std::string& file, std::string bytes) {
    // Must live until after the `put`: alone, its end commits the file, and inside an outer change
    // it leaves that to the outer one.
    const SaveChange change{game};
    game.stagedSaves.put(file, std::move(bytes));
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
