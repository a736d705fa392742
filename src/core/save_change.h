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

private:
    friend class SaveChange;

    int depth_ = 0;
    std::vector<FileChange> files_;
};

/// Holds back the save writes made while it lives, and commits them together as the outermost one ends, so
/// that a kill at any instant leaves every file of the change old or every one new. Reads inside it see what
/// it has written. A write made outside any is a change of its own.
///
/// A change that cannot be written tells the player, and stays in memory: the next change takes it in, and
/// the two go in whole together or not at all. Until then reads see it, as the game's globals do; a game
/// that ends first leaves the files as they were before it. A change that went in but could not be put
/// wholly in place tells the player too, and the files finish it at the next commit or start.
class SaveChange {
public:
    explicit SaveChange(Game& game);
    ~SaveChange();
    SaveChange(const SaveChange&) = delete;
    SaveChange& operator=(const SaveChange&) = delete;

private:
    Game& game_;
};

/// Finishes or drops a change that a kill or a failure cut short, and logs the files that it still could not
/// put in place.
void recoverSaves(Game& game);

}  // namespace omb
