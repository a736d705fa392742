#pragma once

#include <filesystem>
#include <limits>

#include "engine/platform.h"

namespace omb {

/// Files in two folders on disk. The working directory is made by the first write.
class DiskFiles : public Files {
public:
    DiskFiles(std::filesystem::path working, std::filesystem::path installed);

    std::optional<std::string> read(std::string_view name, std::size_t most) override;
    bool exists(std::string_view name) override;
    bool isInstalled(std::string_view name) override;
    bool isWritten(std::string_view name) override;
    bool write(std::string_view name, std::string_view content) override;
    bool rename(std::string_view from, std::string_view to) override;
    void remove(std::string_view name) override;
    /// Each new content is written to a file of its own and synced, then a record that names them all; only
    /// then are they renamed into place, and the record removed. A start that finds a whole record finishes
    /// its renames, and one that finds none, or a torn one, leaves the old files.
    bool writeTogether(std::span<const FileChange> changes) override;
    void recover() override;

    /// A write's temporary file is named so, followed by the six random letters that `mkostemp` fills in.
    static constexpr std::string_view temporaryPrefix = ".writing-";
    static constexpr std::size_t temporaryLetters = 6;
    /// The file at the top of the working directory that the running game holds locked, so that no second
    /// game uses the same folder at once.
    static constexpr std::string_view lockName = ".lock";

private:
    /// Puts in place what the record names, and removes it. False when something could not be renamed.
    bool finishChange();
    /// Puts a file in another's place, as a write does.
    bool replace(std::string_view from, std::string_view to);
    /// Whether a file may be moved to the other name, whose folder is then made.
    bool prepareMove(std::string_view from, std::string_view to);

    std::filesystem::path working_;
    std::filesystem::path installed_;
};

/// The whole of a regular file, or nothing when there is none, it cannot be read to its end or it holds more
/// than `most` bytes. Only the program's own files are read without a bound.
std::optional<std::string> readFile(const std::filesystem::path& path,
                                    std::size_t most = std::numeric_limits<std::size_t>::max());

/// The folder "assets" beside the running program, as in a build; otherwise its prefix's "share/ombrevale".
std::filesystem::path installedDirectory();

/// The user's own folder for the game's saves, made if it is missing. Throws when the user has none.
std::filesystem::path userDataDirectory();

}  // namespace omb
