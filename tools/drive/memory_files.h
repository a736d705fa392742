#pragma once

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "engine/platform.h"

namespace omb {

/// A working directory in memory, in front of the installed files.
class MemoryFiles : public Files {
public:
    explicit MemoryFiles(Files& installed) : installed_(installed) {}

    std::map<std::string, std::string, std::less<>> written;
    /// Makes every change fail, as a full disk does.
    bool readOnly = false;
    /// Files that stand there and that no read may take, as files of another user are.
    std::set<std::string, std::less<>> unreadable;

    std::optional<std::string> read(std::string_view name, std::size_t most) override {
        if (auto found = readWritten(name, most)) return found;
        return installed_.read(name, most);
    }
    std::optional<std::string> readWritten(std::string_view name, std::size_t most) override {
        const auto found = written.find(name);
        if (found == written.end() || found->second.size() > most || unreadable.contains(name))
            return std::nullopt;
        return found->second;
    }
    FileReading examine(std::string_view name, std::size_t most) override {
        const auto found = written.find(name);
        if (found == written.end()) return {};
        if (unreadable.contains(name)) {
            return {
                .found = FileReading::Found::fault, .unreadable = found->first, .fault = "Permission denied"};
        }
        if (found->second.size() > most) return {.found = FileReading::Found::tooLarge};
        return {.found = FileReading::Found::content, .content = found->second};
    }
    /// Whatever its size, for a test that looks at what was written.
    std::optional<std::string> read(std::string_view name) {
        return read(name, std::numeric_limits<std::size_t>::max());
    }
    bool exists(std::string_view name) override { return written.contains(name) || isInstalled(name); }
    bool isInstalled(std::string_view name) override { return installed_.isInstalled(name); }
    bool isWritten(std::string_view name) override { return written.contains(name); }
    /// The names that the files on disk keep for themselves, which a game on disk would meet.
    bool isOwnName(std::string_view name) override { return installed_.isOwnName(name); }

    bool write(std::string_view name, std::string_view content) override {
        if (readOnly || !isContainedName(name)) return false;
        written[std::string{name}] = content;
        return true;
    }
    bool rename(std::string_view from, std::string_view to) override {
        if (!written.contains(from) || written.contains(to) || !write(to, *read(from))) return false;
        remove(from);
        return true;
    }
    void remove(std::string_view name) override {
        if (!readOnly) written.erase(std::string{name});
    }
    ChangeOutcome writeTogether(std::span<const FileChange> changes) override {
        const auto isNamed = [](const FileChange& change) { return isContainedName(change.name); };
        if (readOnly || !std::ranges::all_of(changes, isNamed)) return {};
        for (const FileChange& change : changes) written[change.name] = change.content;
        return {.decided = true};
    }
    void keepChangesTo(std::vector<std::string> /*names*/) override {}
    /// Nothing here outlives a kill.
    ChangeOutcome recover() override { return {.decided = true}; }

private:
    Files& installed_;
};

}  // namespace omb
