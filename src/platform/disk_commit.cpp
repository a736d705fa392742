// Several files replaced as one. The record is the moment of decision: a kill before it is down leaves every
// old file, and one after it leaves a record that the next commit or start carries out. Until then the record
// says where the new contents are, and reads find them there.
#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "platform/disk_files.h"

namespace omb {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view record = ".commit";
/// Each new content waits under this name and its place in the record, counted from 1.
constexpr std::string_view waitingPrefix = ".commit-";

std::string waitingName(std::size_t place) {
    return fmt::format("{}{}", waitingPrefix, place + 1);
}

/// The place in the record, counted from 1, of a name that `waitingName` could have made.
std::optional<std::size_t> waitingPlace(std::string_view name) {
    if (!name.starts_with(waitingPrefix)) return std::nullopt;
    const std::string_view digits = name.substr(waitingPrefix.size());
    std::size_t place = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), place);
    if (digits.starts_with('0') || error != std::errc{} || end != digits.end()) return std::nullopt;
    return place;
}

/// The letters that `mkostemp` fills in.
bool isTemporaryLetter(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
           (letter >= '0' && letter <= '9');
}

bool isTemporaryName(std::string_view name) {
    return name.starts_with(DiskFiles::temporaryPrefix) &&
           name.size() == DiskFiles::temporaryPrefix.size() + DiskFiles::temporaryLetters &&
           std::ranges::all_of(name.substr(DiskFiles::temporaryPrefix.size()), isTemporaryLetter);
}

/// What a write or a change killed part of the way through leaves, with `needed` files still waiting in a
/// record that stands.
bool isLeftover(std::string_view name, std::size_t needed) {
    const auto place = waitingPlace(name);
    return isTemporaryName(name) || (place && *place > needed);
}

bool isRegularFile(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() == fs::file_type::regular;
}

/// A line for each name. The record is written as any file is, whole or not at all.
std::string recordOf(std::span<const FileChange> changes) {
    std::string lines;
    for (const FileChange& change : changes) lines += change.name + '\n';
    return lines;
}

/// Nothing when the record is torn.
std::optional<std::vector<std::string>> namesIn(std::string_view lines) {
    if (!lines.empty() && !lines.ends_with('\n')) return std::nullopt;
    std::vector<std::string> names;
    for (std::size_t end = lines.find('\n'); end != std::string_view::npos; end = lines.find('\n')) {
        names.emplace_back(lines.substr(0, end));
        lines.remove_prefix(end + 1);
    }
    return names;
}

}  // namespace

bool DiskFiles::isOwnName(std::string_view name) {
    return name == record || name == lockName || waitingPlace(name) || isTemporaryName(name);
}

std::optional<std::vector<std::string>> DiskFiles::decidedNames() {
    if (!isRegularFile(working_ / record)) return std::nullopt;
    // One too large to be a record is as damaged as a torn one, and so is one that names a file that no
    // change could have: it would stand in the way of every change after it.
    const auto lines = readFile(working_ / record, FileBound::changeRecord);
    auto names = lines ? namesIn(*lines) : std::nullopt;
    if (names && !std::ranges::all_of(*names, [this](const std::string& name) { return isChangeable(name); }))
        return std::nullopt;
    return names;
}

fs::path DiskFiles::holderOf(std::string_view name) {
    if (const auto names = decidedNames()) {
        // Of the same name twice, the later place is renamed last.
        for (std::size_t place = names->size(); place-- > 0;) {
            const fs::path waiting = working_ / waitingName(place);
            if ((*names)[place] == name && isRegularFile(waiting)) return waiting;
        }
    }
    return working_ / name;
}

ChangeOutcome DiskFiles::writeTogether(std::span<const FileChange> changes) {
    ChangeOutcome outcome;
    if (!std::ranges::all_of(changes, [this](const FileChange& change) { return isChangeable(change.name); }))
        return outcome;
    // An earlier change goes in first, or else, once it could, it would undo this one.
    if (!finishChange(outcome.waiting)) return outcome;
    if (changes.size() <= 1) {
        outcome.decided = changes.empty() || write(changes.front().name, changes.front().content);
        return outcome;
    }

    std::size_t waiting = 0;
    while (waiting < changes.size() && write(waitingName(waiting), changes[waiting].content)) ++waiting;
    outcome.decided = waiting == changes.size() && write(record, recordOf(changes));
    if (outcome.decided) {
        finishChange(outcome.waiting);
    } else {
        while (waiting > 0) remove(waitingName(--waiting));
    }
    return outcome;
}

bool DiskFiles::finishChange(std::vector<std::string>& waiting) {
    if (!isRegularFile(working_ / record)) return true;
    if (const auto names = decidedNames()) {
        const std::size_t before = waiting.size();
        for (std::size_t place = 0; place < names->size(); ++place) {
            const fs::path file = working_ / waitingName(place);
            std::error_code error;
            // A waiting file that has gone is in place: a rename is what took it.
            if (fs::symlink_status(file, error).type() == fs::file_type::not_found) continue;
            if (!isRegularFile(file) || !replace(waitingName(place), (*names)[place]))
                waiting.push_back((*names)[place]);
        }
        if (waiting.size() > before) return false;
    }
    remove(record);
    return !isRegularFile(working_ / record);
}

std::vector<std::string> DiskFiles::recover() {
    std::vector<std::string> waiting;
    finishChange(waiting);
    const std::size_t needed = decidedNames().value_or(std::vector<std::string>{}).size();
    // The store writes only at the top of the folder, so it looks nowhere else, and leaves what is not a
    // plain file of its own.
    std::error_code error;
    std::vector<fs::path> leftovers;
    for (fs::directory_iterator entry{working_, error}; !error && entry != fs::directory_iterator{};
         entry.increment(error)) {
        if (isLeftover(entry->path().filename().string(), needed) && isRegularFile(entry->path()))
            leftovers.push_back(entry->path());
    }
    for (const fs::path& leftover : leftovers) fs::remove(leftover, error);
    return waiting;
}

}  // namespace omb
