#include "core/save_change.h"

#include <fmt/core.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "core/debug_log.h"
#include "core/game.h"

namespace omb {
namespace {

/// Often enough that a player who frees the disk finds the change made before he thinks to check.
constexpr int retryDelay = seconds(5);

/// A line for each file, its name in place of the braces.
void logEach(Game& game, const std::vector<std::string>& files, std::string_view line) {
    for (const std::string& file : files) debugLog(game, fmt::format(fmt::runtime(line), file));
}

void logWaiting(Game& game, const ChangeOutcome& outcome) {
    logEach(game, outcome.setAside, "SAVE: a record of a change that could never be finished is kept as {}");
    logEach(game, outcome.waiting, "SAVE: could not put {} in place yet");
}

std::vector<std::string> namesOf(const std::vector<FileChange>& files) {
    std::vector<std::string> names;
    for (const FileChange& file : files) names.push_back(file.name);
    return names;
}

/// Whether the staged files went in. Only when `tell` is the player told of a failure, and the log of a
/// failure that was logged before.
bool commit(Game& game, std::vector<FileChange>& files, bool tell) {
    const ChangeOutcome outcome = game.platform.files.writeTogether(files);
    if (outcome.decided) files.clear();
    if (tell || outcome.decided) logWaiting(game, outcome);
    if (tell && (!outcome.decided || !outcome.waiting.empty())) game.globals.pendingSaveError = "error1";
    return outcome.decided;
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

SaveChange::SaveChange(Game& game) : game_(game), exceptions_(std::uncaught_exceptions()) {
    ++game_.stagedSaves.depth_;
}

SaveChange::~SaveChange() {
    StagedSaves& staged = game_.stagedSaves;
    if (--staged.depth_ > 0 || staged.files_.empty()) return;
    // A game that ends for a fault leaves the folder as it found it, with no part of a change.
    if (std::uncaught_exceptions() > exceptions_) {
        staged.files_.clear();
        return;
    }
    // Kept on failure, to go in whole later: written alone, a later file would tear it.
    if (!commit(game_, staged.files_, true))
        logEach(game_, namesOf(staged.files_), "SAVE: could not write {}");
    staged.untilRetry_ = retryDelay;
}

void recoverSaves(Game& game) {
    logWaiting(game, game.platform.files.recover());
}

bool retryWaitingSaves(Game& game) {
    StagedSaves& staged = game.stagedSaves;
    if (staged.depth_ > 0 || staged.empty()) return staged.empty();
    const std::vector<std::string> names = namesOf(staged.files_);
    if (!commit(game, staged.files_, false)) return false;
    logEach(game, names, "SAVE: wrote {} at last");
    return true;
}

void retryWaitingSavesNowAndThen(Game& game) {
    StagedSaves& staged = game.stagedSaves;
    if (staged.empty() || --staged.untilRetry_ > 0) return;
    staged.untilRetry_ = retryDelay;
    retryWaitingSaves(game);
}

void writeWaitingSavesAtTheEnd(Game& game) {
    if (!retryWaitingSaves(game))
        logEach(game, namesOf(game.stagedSaves.files_),
                "SAVE: {} is lost, since the game ends before it could be written");
}

}  // namespace omb
