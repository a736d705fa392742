// Several save files changed as one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.h"

namespace omb {

struct Game;

/// The save writes of a change that is still open, newest content by file.
class StagedSaves {
public:
    bool isOpen() const { return depth_ > 0; }
    /// Null when the open change has not written that file.
    const std::string* find(std::string_view file) const;
    void put(std::string_view file, std::string content);

private:
    friend class SaveChange;

    int depth_ = 0;
    std::vector<FileChange> files_;
};

/// Holds back the save writes made while it lives, and commits them together as the outermost one ends, so
/// that a kill at any instant leaves every file of the change old or every one new. Reads inside it see what
/// it has written. A write made outside any commits alone. A commit that fails tells the player, as a
/// single write does.
class SaveChange {
public:
    explicit SaveChange(Game& game);
    ~SaveChange();
    SaveChange(const SaveChange&) = delete;
    SaveChange& operator=(const SaveChange&) = delete;

private:
    Game& game_;
};

}  // namespace omb
