// Several save files changed as one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.h"

namespace omb {

struct Game;

/// The save writes of a change that is still open, and of those that could not be written since the last that
/// was: the newest content by file.
class StagedSaves {
public:
    /// Null when no change that is open or waiting has written that file.
    const std::string* find(std::string_view file) const;
    void put(std::string_view file, std::string content);
    /// Whether the disk holds all that the game has saved: no change is open, and none waits.
    bool empty() const { return files_.empty(); }

private:
    friend class SaveChange;
    friend bool retryWaitingSaves(Game& game);
    friend void retryWaitingSavesNowAndThen(Game& game);
    friend void writeWaitingSavesAtTheEnd(Game& game);

    int depth_ = 0;
    std::vector<FileChange> files_;
    /// Frames until a change that waits is tried again.
    int untilRetry_ = 0;
};

/// Holds back the save writes made while it lives, and commits them together as the outermost one ends, so
/// that a kill at any instant leaves every file of the change old or every one new. Reads inside it see what
/// it has written. A write made outside any is a change of its own.
///
/// A change that cannot be written tells the player, and stays in memory: it is tried again now and then, and
/// the next change takes it in, the two going in whole together or not at all. Until then reads see it, as
/// the game's globals do; a game that is killed first leaves the files as they were before it. A change that
/// went in but could not be put wholly in place tells the player too, and the files finish it at the next
/// commit or start.
class SaveChange {
public:
    explicit SaveChange(Game& game);
    ~SaveChange();
    SaveChange(const SaveChange&) = delete;
    SaveChange& operator=(const SaveChange&) = delete;

private:
    Game& game_;
    int exceptions_;
};

/// Finishes or drops a change that a kill or a failure cut short, and logs the files that it still could not
/// put in place and the record that it set aside.
void recoverSaves(Game& game);

/// Writes the change that waits, if the disk takes it now; false while it still waits. The player, told once
/// that it could not be written, is not told again.
bool retryWaitingSaves(Game& game);
/// The same every few seconds, for a screen to call in each frame.
void retryWaitingSavesNowAndThen(Game& game);
/// The last try, as the game ends normally. The log names what is lost because even that fails.
void writeWaitingSavesAtTheEnd(Game& game);

}  // namespace omb
