/*
 * Boots the whole game on one level and feeds it a recorded list of presses frame by frame. The
 * constructor starts the game without a network, puts the map text in place, seeds the random
 * numbers and enters the level. replay() then steps that game until the knight finishes, dies or
 * runs out of frames, and reads the outcome from the game's globals and world.
 */
#include "routes/playthrough.h"

#include "gameplay/knight.h"
#include "gameplay/level_names.h"
#include "gameplay/piece_parents.h"

namespace omb {
namespace {

/// How long after its last press a run may still finish.
constexpr int longestCoast = seconds(60);

}  // namespace

Playthrough::Playthrough(const LevelMap& level, int levelSeed) : Harness(Options{.system = "android"}) {
    machine.files = &files_;
    machine.network.connected = false;
    start();

    // The text has to be in place, and the seed set, before the level is entered. Seeding after
    // start() keeps whatever start() draws from shifting the level's random numbers.
    if (!level.text.empty()) files_.written[levelMapFile(game(), level.number)] = level.text;
    game().random.seed(levelSeed);
    enterLevel(level.number);
}

Outcome replay(const LevelMap& level, const RecordedRun& run, std::optional<int> mostFrames) {
    Playthrough played(level, run.seed);
    Game& game = played.game();
    const Globals& g = game.globals;
    const int end = mostFrames.value_or((run.presses.empty() ? 0 : run.presses.back().frame) + longestCoast);

    Outcome outcome{.trail = {centreOf(*g.game_MC_collider)}};
    auto next = run.presses.begin();
    while (outcome.frames < end && g.game_MC_isAlive && !g.game_isLevelFinished) {
        ++outcome.frames;
        // Presses count from frame 1 and must be in order: one whose frame has already gone by
        // would never match, and would hold back those after it.
        for (; next != run.presses.end() && next->frame == outcome.frames; ++next)
            game.input.set(next->key, true);
        played.step();
        for (const Key key : {Key::left, Key::right}) game.input.set(key, false);
        outcome.trail.push_back(centreOf(*g.game_MC_collider));
    }

    outcome.finished = g.game_isLevelFinished;
    outcome.heartsLost = g.game_MC_lifePointsMax - g.game_MC_lifePointsNow;
    outcome.coinsLeft = static_cast<int>(game.world.each<par_collectable>().count());
    for (const par_chest& chest : game.world.each<par_chest>()) outcome.chestsLeft += chest.isOpen ? 0 : 1;
    outcome.worth = static_cast<int>(g.game_MC_collectables);
    return outcome;
}

}  // namespace omb
