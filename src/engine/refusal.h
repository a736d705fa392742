// Why a game does not start on its data folder, or does not go on with it.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace omb {

/// The game leaves its data folder as it found it, and says why.
class FolderRefused : public std::runtime_error {
public:
    enum class Cause {
        /// Another running game holds the folder.
        inUse,
        /// The folder takes writes, but the system will not lock it, so a second game could use it at once.
        notLockable,
        /// A save stands there that the system refuses or fails to read, whatever it holds.
        unreadable,
    };

    /// `unreadable` is the name in the folder that could not be read, and `words` the system's reason.
    explicit FolderRefused(Cause why, std::string unreadable = {}, std::string words = {});

    Cause cause;
    std::string file;
    std::string systemWords;
};

/// One line in English, for a terminal, where scripts read it.
std::string describe(const FolderRefused& refusal, const std::filesystem::path& folder);

/// The folder as the player would write it, with no "." in its path and no separator at its end.
std::string folderAsWritten(const std::filesystem::path& folder);

}  // namespace omb
