/*
 * Carries the reason for refusing a data folder as an exception, and words it as one line. Cause,
 * file name and system words travel apart, so `describe` can build its own sentence rather than
 * repeat `what()`.
 */
#include "engine/refusal.h"

#include <fmt/core.h>

namespace omb {

// The base is initialized first, so the message is composed from both strings before the members
// move them away.
FolderRefused::FolderRefused(Cause why, std::string unreadable, std::string words)
    : std::runtime_error(unreadable.empty() ? words : unreadable + ": " + words),
      cause(why),
      file(std::move(unreadable)),
      systemWords(std::move(words)) {}

std::string describe(const FolderRefused& refusal, const std::filesystem::path& folder) {
    const std::string shown = folderAsWritten(folder);
    switch (refusal.cause) {
        case FolderRefused::Cause::inUse:
            return fmt::format("Another game is already using the data folder {}.", shown);
        case FolderRefused::Cause::notLockable:
            return fmt::format(
                "The data folder {} cannot be locked against a second game ({}), so no game starts on it.",
                shown, refusal.systemWords);
        case FolderRefused::Cause::unreadable: break;
    }
    return fmt::format("The save {} in the data folder {} cannot be read ({}); nothing there was changed.",
                       refusal.file, shown, refusal.systemWords);
}

std::string folderAsWritten(const std::filesystem::path& folder) {
    std::filesystem::path shown;
    for (const std::filesystem::path& part : folder) {
        // A trailing separator yields an empty last part, so "./data/" comes out as "data".
        if (part != "." && !part.empty()) shown /= part;
    }
    // A path such as "." loses its only part, and is then shown as given.
    return shown.empty() ? folder.string() : shown.string();
}

}  // namespace omb
