#pragma once

#include <filesystem>
#include <limits>

#include "engine/platform.h"

namespace omb {

/// Files in two folders on disk. The working directory is made by the first write.
class DiskFiles : public Files {
public:
    DiskFiles(std::filesystem::path working, std::filesystem::path installed);

    /// A file that a decided change has not yet put in place reads as that change left it.
    std::optional<std::string> read(std::string_view name, std::size_t most) override;
    std::optional<std::string> readWritten(std::string_view name, std::size_t most) override;
    /// A record that cannot be read is a fault of every file, since it may hold any of them.
    FileReading examine(std::string_view name, std::size_t most) override;
    bool exists(std::string_view name) override;
    bool isInstalled(std::string_view name) override;
    bool isWritten(std::string_view name) override;
    /// The record, the files waiting in it, the temporary files and the lock: only at the top of the working
    /// directory, and only as this class spells them.
    bool isOwnName(std::string_view name) override;
    bool write(std::string_view name, std::string_view content) override;
    bool rename(std::string_view from, std::string_view to) override;
    void remove(std::string_view name) override;
    /// Each new content is written to a file of its own and synced, then a record that names them all; only
    /// then are they renamed into place, and the record removed once every one is in place. A start that
    /// finds a whole record finishes its renames, and one that finds none, or a torn one, leaves the old
    /// files. One file alone is simply written, once an earlier change is finished.
    ChangeOutcome writeTogether(std::span<const FileChange> changes) override;
    void keepChangesTo(std::vector<std::string> names) override { changeable_ = std::move(names); }
    /// A record that names a file outside the change's, or whose waiting file is no plain file of the
    /// folder, can never be finished, and is set aside; one that cannot be read stays, with its files.
    ChangeOutcome recover() override;

    /// A write's temporary file is named so, followed by the six random letters that `mkostemp` fills in.
    static constexpr std::string_view temporaryPrefix = ".writing-";
    static constexpr std::size_t temporaryLetters = 6;
    /// The file at the top of the working directory by which earlier builds held the folder. The game now
    /// locks the folder itself, and keeps the name free.
    static constexpr std::string_view lockName = ".lock";

private:
    /// What stands as the record of a decided change.
    struct Record {
        enum class State { none, decided, torn, unreadable, unfinishable };

        State state = State::none;
        /// The names of a decided change, in their places.
        std::vector<std::string> names;
        /// Why a record could not be read.
        std::string fault;
    };

    Record readRecord();
    /// Whether the name may be a file of a change, and its record can name it.
    bool isChangeable(std::string_view name);
    /// Where the content of the name is for now: in a file waiting in the record, or in its own.
    std::filesystem::path holderOf(std::string_view name) { return holderIn(readRecord(), name); }
    std::filesystem::path holderIn(const Record& found, std::string_view name);
    /// Puts in place what the record names, and removes it; a torn record is removed at once, and one that
    /// can never be finished is set aside. Adds the names that could not be put in place to `waiting`, and
    /// then leaves the record. False when the record stays.
    bool finishChange(ChangeOutcome& outcome);
    /// Puts a file in another's place, as a write does.
    bool replace(std::string_view from, std::string_view to);
    /// Whether a file may be moved to the other name, whose folder is then made.
    bool prepareMove(std::string_view from, std::string_view to);

    std::filesystem::path working_;
    std::filesystem::path installed_;
    std::vector<std::string> changeable_;
};

/// The whole of a regular file, or nothing when there is none, it cannot be read to its end or it holds more
/// than `most` bytes. Only the program's own files are read without a bound.
std::optional<std::string> readFile(const std::filesystem::path& path,
                                    std::size_t most = std::numeric_limits<std::size_t>::max());
/// The same, and why there is nothing; a fault names no file.
FileReading examineFile(const std::filesystem::path& path, std::size_t most);

/// The folder "assets" beside the running program, as in a build; otherwise its prefix's "share/ombrevale".
std::filesystem::path installedDirectory();

/// The user's own folder for the game's saves, made if it is missing. Throws when the user has none.
std::filesystem::path userDataDirectory();

}  // namespace omb
