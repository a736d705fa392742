#include "core/save_change.h"

#include <algorithm>
#include <utility>

#include "core/debug_log.h"
#include "core/game.h"

namespace omb {
namespace {

void logWaiting(Game& game, const std::vector<std::string>& files) {
    for (const std::string& file : files) debugLog(game, "SAVE: could not put " + file + " in place yet");
}

}  // namespace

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
    if (--staged.depth_ > 0 || staged.files_.empty()) return;
    const ChangeOutcome outcome = game_.platform.files.writeTogether(staged.files_);
    if (outcome.decided) {
        staged.files_.clear();
    } else {
        // Kept, to go in whole with the next change that can: written alone, a later file would tear it.
        for (const FileChange& file : staged.files_) debugLog(game_, "SAVE: could not write " + file.name);
    }
    logWaiting(game_, outcome.waiting);
    if (!outcome.decided || !outcome.waiting.empty()) game_.globals.pendingSaveError = "error1";
}

void recoverSaves(Game& game) {
    logWaiting(game, game.platform.files.recover());
}

}  // namespace omb
