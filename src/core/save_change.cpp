#include "core/save_change.h"

#include <algorithm>
#include <utility>

#include "core/debug_log.h"
#include "core/game.h"

namespace omb {

const std::string* StagedSaves::find(std::string_view file) const {
    const auto found = std::ranges::find(files_, file, &FileChange::name);
    return found == files_.end() ? nullptr : &found->content;
}

void StagedSaves::put(std::string_view file, std::string content) {
    const auto found = std::ranges::find(files_, file, &FileChange::name);
    if (found == files_.end()) {
        files_.push_back({std::string{file}, std::move(content)});
    } else {
        found->content = std::move(content);
    }
}

SaveChange::SaveChange(Game& game) : game_(game) {
    ++game_.stagedSaves.depth_;
}

SaveChange::~SaveChange() {
    StagedSaves& staged = game_.stagedSaves;
    if (--staged.depth_ > 0) return;
    const std::vector<FileChange> files = std::exchange(staged.files_, {});
    if (game_.platform.files.writeTogether(files)) return;
    for (const FileChange& file : files) debugLog(game_, "SAVE: could not write " + file.name);
    game_.globals.pendingSaveError = "error1";
}

}  // namespace omb
