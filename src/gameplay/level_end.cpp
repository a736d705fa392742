/*
 * Brings a level to its end in two stages. The first notices the finish, cheers, sets the alarm
 * for the panel and unlocks the next level; the second records the statuses and pays the coins.
 * The flags `won` and `settled` on the level's run let each stage happen once, and the second does
 * nothing before the first has set `won`.
 */
#include "gameplay/level_end.h"

#include "assets/pictures.h"
#include "core/debug_log.h"
#include "core/level_status.h"
#include "core/save_change.h"
#include "core/save_files.h"
#include "core/shared_records.h"
#include "core/sound.h"
#include "engine/text.h"
#include "gameplay/bursts.h"
#include "gameplay/knight.h"
#include "gameplay/knight_looks.h"
#include "gameplay/level_names.h"
#include "gameplay/level_run.h"
#include "gameplay/piece_parents.h"

namespace omb {
namespace {

constexpr double cheerFrameSpeed = 0.33;

void cheer(Game& game, MC& knight) {
    // Comes first, so that the somersault's angle does not tilt the winning pose.
    standStill(game);
    knight.setSprite(&spr_MC_win);
    knight.frame = 0;
    knight.setFrameSpeed(cheerFrameSpeed);
    knight.show(true);
    PS_end_halo(game, knight.position());
    PS_end_stars(game, knight.position());
}

/// Whether this run is paid for. A shared level's new best is recorded and sent.
bool recordRun(Game& game) {
    const Globals& g = game.globals;
    const std::string& id = g.sharedLevel_levelHarlID;
    const double best = parseNumber(JSON_maps_getScore(game, id)).value_or(0);
    // A run without a shared id, or of a level whose played mark is "0", is paid without a new
    // record.
    if (id.empty() || JSON_maps_getPlayed(game, id) == "0") return true;

    // A best of 0 counts as none. With a best of 12, a run of 12 coins pays nothing, while 13 is
    // recorded and pays all 13, not the difference.
    if (best != 0 && best >= g.game_MC_collectables) {
        debugLog(game, "LEVEL FINISHED: no need to send...");
        return false;
    }
    // The vote is read and passed back, so that a new score keeps it.
    JSON_maps_add(game, id, numberText(g.game_MC_collectables), JSON_maps_getVoted(game, id));
    if (game.callbacks.sharedLevelFinished) game.callbacks.sharedLevelFinished(game);
    debugLog(game, "LEVEL FINISHED: (NEW LEVEL!) sending data to server");
    return true;
}

}  // namespace

void GAME_levelEnd(Game& game, Ending ending) {
    LevelRun& run = levelRun(game);
    run.setAlarm(ending == Ending::good ? LevelRun::levelCompleteAlarm : LevelRun::gameOverAlarm, seconds(1));
    if (run.pauseBtn) run.pauseBtn->visible = false;
}

void GAME_levelFinishedCheck(Game& game) {
    const Globals& g = game.globals;
    if (!g.game_isLevelFinished || !g.game_MC_isAlive) return;
    MC* knight = g.game_MC_obj.get();
    // The first call finds false and goes on to the cheer; later ones come in here and stop the
    // picture at its last frame, before it can start over.
    if (std::exchange(levelRun(game).won, true)) {
        if (knight && isOnLastFrame(*knight)) knight->setFrameSpeed(0);
        return;
    }
    if (knight) cheer(game, *knight);
    GAME_levelEnd(game, Ending::good);
    GAME_levelUnlockNext(game);
    SOUND_playSound(game, Sound::win);
}

void GAME_levelUnlockNext(Game& game) {
    Globals& g = game.globals;
    // With 7 levels unlocked, finishing level 7 unlocks the eighth, while replaying level 5
    // changes nothing. The last level has none after it to unlock.
    if (!isBuiltInLevel(game) || g.lvlSel_currentLvl >= g.game_levelsTotal ||
        g.lvlSel_currentLvl < g.game_unlockedLevels) {
        return;
    }
    // The count and the statuses are saved as one, so that the selection never shows a counted level locked.
    const SaveChange change{game};
    ++g.game_unlockedLevels;
    // Uses the count already raised, which is now the new level's number.
    MAP_statusString_setStatus(game, g.game_unlockedLevels, LevelStatus::open);
    JSON_ini_write(game);
    JSON_vAd_write(game);
    JSON_ini_fechaUpdateEnLocal(game);
}

bool isPerfect(const Game& game) {
    // Counts what still lies in the world, so it has to be asked while the level's pieces are
    // there.
    return game.world.each<par_collectable>().count() == 0;
}

void settleLevel(Game& game) {
    Globals& g = game.globals;
    LevelRun& run = levelRun(game);
    // The order matters: a call before the win returns without setting `settled`, and so does not
    // use up the one payment.
    if (!run.won || std::exchange(run.settled, true)) return;
    // Spans the writes below, including those made inside `GAME_mc_updateCollectedCoins`.
    const SaveChange change{game};

    if (isBuiltInLevel(game)) {
        MAP_statusString_setStatus(game, g.lvlSel_currentLvl,
                                   isPerfect(game) ? LevelStatus::perfect : LevelStatus::finished);
        MAP_statusString_setStatus(game, g.lvlSel_currentLvl + 1, LevelStatus::open);
    }
    if (g.editor_isTestingLevel) {
        // A finished test run proves that the level can be done, and earns no coins.
        g.game_levelDoable = true;
        JSON_ini_write(game);
        debugLog(game, "TEST PLAY FINISHED: the level can be shared");
    } else {
        GAME_mc_updateCollectedCoins(game);
    }
    JSON_vAd_write(game);
}

void GAME_mc_updateCollectedCoins(Game& game) {
    Globals& g = game.globals;
    const bool pays = recordRun(game);
    if (pays) g.game_MC_collectablesAll += g.game_MC_collectables;
    // Written even when the run does not pay.
    JSON_ini_write(game);
    if (pays) JSON_ini_fechaUpdateEnLocal(game);
}

}  // namespace omb
