// Several files replaced as one. The record is the moment of decision: a kill before it is down leaves every
// old file, and one after it leaves a record that the next start carries out.
#include <fmt/core.h>

#include <algorithm>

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

/// A line for each name. The record is written as any file is, whole or not at all.
std::string recordOf(std::span<const FileChange> changes) {
    std::string lines;
    for (const FileChange& change : changes) lines += change.name + '\n';
    return lines;
}

/// Nothing when the record is damaged.
std::optional<std::vector<std::string>> namesIn(std::string_view lines) {
    if (!lines.empty() && !lines.ends_with('\n')) return std::nullopt;
    std::vector<std::string> names;
    for (std::size_t end = lines.find('\n'); end != std::string_view::npos; end = lines.find('\n')) {
        names.emplace_back(lines.substr(0, end));
        lines.remove_prefix(end + 1);
    }
    return names;
}

bool isLeftover(std::string_view name) {
    const std::string_view temporaryPrefix = DiskFiles::temporaryPrefix;
    if (name.starts_with(temporaryPrefix))
        return name.size() == temporaryPrefix.size() + DiskFiles::temporaryLetters;
    const std::string_view place = name.substr(std::min(name.size(), waitingPrefix.size()));
    return name.starts_with(waitingPrefix) && !place.empty() &&
           std::ranges::all_of(place, [](char letter) { return letter >= '0' && letter <= '9'; });
}

}  // namespace

bool DiskFiles::writeTogether(std::span<const FileChange> changes) {
    if (changes.empty()) return true;
    if (changes.size() == 1) return write(changes.front().name, changes.front().content);
    const auto isNamed = [](const FileChange& change) {
        return isContainedName(change.name) && change.name.find('\n') == std::string::npos;
    };
    // A change that an earlier failure left decided goes in first, so that this one cannot undo it.
    if (!std::ranges::all_of(changes, isNamed) || !finishChange()) return false;

    std::size_t waiting = 0;
    while (waiting < changes.size() && write(waitingName(waiting), changes[waiting].content)) ++waiting;
    if (waiting == changes.size() && write(record, recordOf(changes))) return finishChange();
    while (waiting > 0) remove(waitingName(--waiting));
    return false;
}

bool DiskFiles::finishChange() {
    if (!isWritten(record)) return true;
    // One too large to be a record is as damaged as a torn one.
    const auto lines = readFile(working_ / record, FileBound::changeRecord);
    bool placed = true;
    if (const auto names = lines ? namesIn(*lines) : std::nullopt) {
        for (std::size_t place = 0; place < names->size(); ++place) {
            const std::string waiting = waitingName(place);
            if (isWritten(waiting) && !replace(waiting, (*names)[place])) placed = false;
        }
    }
    remove(record);
    return placed && !isWritten(record);
}

void DiskFiles::recover() {
    finishChange();
    std::error_code error;
    std::vector<fs::path> leftovers;
    for (fs::recursive_directory_iterator entry{working_, fs::directory_options::skip_permission_denied,
                                                error};
         !error && entry != fs::recursive_directory_iterator{}; entry.increment(error)) {
        if (entry->is_regular_file(error) && isLeftover(entry->path().filename().string()))
            leftovers.push_back(entry->path());
    }
    for (const fs::path& leftover : leftovers) fs::remove(leftover, error);
}

}  // namespace omb
