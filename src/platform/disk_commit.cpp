// Several files replaced as one. The record is the moment of decision: a kill before it is down leaves every
// old file, and one after it leaves a record that the next commit or start carries out. Until then the record
// says where the new contents are, and reads find them there.
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>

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

DiskFiles::Record DiskFiles::readRecord() {
    std::error_code error;
    const fs::file_type type = fs::symlink_status(working_ / record, error).type();
    if (type == fs::file_type::not_found) return {};
    if (error) return {.state = Record::State::unreadable, .fault = error.message()};
    if (type != fs::file_type::regular) return {};

    FileReading lines = examineFile(working_ / record, FileBound::changeRecord);
    if (lines.found == FileReading::Found::fault)
        return {.state = Record::State::unreadable, .fault = lines.fault};
    // One too large to be a record is as damaged as a torn one.
    auto names = lines.found == FileReading::Found::content ? namesIn(lines.content) : std::nullopt;
    if (!names) return {.state = Record::State::torn};

    // The game writes none that names a file outside its changes, or whose waiting file is anything but a
    // plain file: it would stand in the way of every change after it.
    Record found{.state = Record::State::decided, .names = std::move(*names)};
    for (std::size_t place = 0; place < found.names.size(); ++place) {
        const fs::file_type waiting = fs::symlink_status(working_ / waitingName(place), error).type();
        const bool isFileOrGone = waiting == fs::file_type::regular || waiting == fs::file_type::not_found;
        if (!isChangeable(found.names[place]) || !isFileOrGone) found.state = Record::State::unfinishable;
    }
    return found;
}

FileReading DiskFiles::examine(std::string_view name, std::size_t most) {
    if (!isContainedName(name)) return {};
    const Record found = readRecord();
    const bool isRecordUnreadable = found.state == Record::State::unreadable;
    const fs::path holder = isRecordUnreadable ? working_ / record : holderIn(found, name);
    FileReading reading = isRecordUnreadable
                              ? FileReading{.found = FileReading::Found::fault, .fault = found.fault}
                              : examineFile(holder, most);
    if (reading.found == FileReading::Found::fault) reading.unreadable = holder.filename().string();
    return reading;
}

fs::path DiskFiles::holderIn(const Record& found, std::string_view name) {
    if (found.state == Record::State::decided) {
        // Of the same name twice, the later place is renamed last.
        for (std::size_t place = found.names.size(); place-- > 0;) {
            const fs::path waiting = working_ / waitingName(place);
            if (found.names[place] == name && isRegularFile(waiting)) return waiting;
        }
    }
    return working_ / name;
}

ChangeOutcome DiskFiles::writeTogether(std::span<const FileChange> changes) {
    ChangeOutcome outcome;
    if (!std::ranges::all_of(changes, [this](const FileChange& change) { return isChangeable(change.name); }))
        return outcome;
    // An earlier change goes in first, or else, once it could, it would undo this one.
    if (!finishChange(outcome)) return outcome;
    if (changes.size() <= 1) {
        outcome.decided = changes.empty() || write(changes.front().name, changes.front().content);
        return outcome;
    }

    std::size_t waiting = 0;
    while (waiting < changes.size() && write(waitingName(waiting), changes[waiting].content)) ++waiting;
    outcome.decided = waiting == changes.size() && write(record, recordOf(changes));
    if (outcome.decided) {
        finishChange(outcome);
    } else {
        while (waiting > 0) remove(waitingName(--waiting));
    }
    return outcome;
}

bool DiskFiles::finishChange(ChangeOutcome& outcome) {
    const Record found = readRecord();
    switch (found.state) {
        case Record::State::none: return true;
        // What it holds is not known, so nothing may go in before it.
        case Record::State::unreadable: return false;
        case Record::State::unfinishable: {
            int copy = 1;
            while (copy <= mostSetAsideCopies && !rename(record, setAsideName(record, copy))) ++copy;
            if (copy > mostSetAsideCopies) return false;
            outcome.setAside.push_back(setAsideName(record, copy));
            return true;
        }
        case Record::State::torn: break;
        case Record::State::decided: {
            const std::size_t before = outcome.waiting.size();
            for (std::size_t place = 0; place < found.names.size(); ++place) {
                const fs::path file = working_ / waitingName(place);
                std::error_code error;
                // A waiting file that has gone is in place: a rename is what took it.
                if (fs::symlink_status(file, error).type() == fs::file_type::not_found) continue;
                if (!replace(waitingName(place), found.names[place]))
                    outcome.waiting.push_back(found.names[place]);
            }
            if (outcome.waiting.size() > before) return false;
        }
    }
    remove(record);
    return !isRegularFile(working_ / record);
}

ChangeOutcome DiskFiles::recover() {
    ChangeOutcome outcome{.decided = true};
    finishChange(outcome);
    const Record found = readRecord();
    // Waiting files stay for a record that may still need them.
    const std::size_t needed = found.state == Record::State::unreadable
                                   ? std::numeric_limits<std::size_t>::max()
                                   : found.names.size();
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
    return outcome;
}

}  // namespace omb
