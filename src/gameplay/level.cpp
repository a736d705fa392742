/*
 * Prepares a level from the pieces in its room and runs its rules frame by frame. Two tables of
 * functions hold the order of set-up and of a frame, and the rules share their state through
 * `Game`. Set-up resets the globals of the last run before the first rule is called; after that,
 * frames run until the level is marked finished.
 */
#include "gameplay/level.h"

#include "core/game.h"
#include "gameplay/bursts.h"
#include "gameplay/debris.h"
#include "gameplay/enemies.h"
#include "gameplay/knight.h"
#include "gameplay/knight_fortune.h"
#include "gameplay/knight_input.h"
#include "gameplay/knight_looks.h"
#include "gameplay/knight_movement.h"
#include "gameplay/lights.h"
#include "gameplay/pickups.h"
#include "gameplay/props.h"
#include "gameplay/scene.h"
#include "gameplay/tile_edges.h"
#include "gameplay/traps.h"

namespace omb {
namespace {

using Rule = void (*)(Game&);

constexpr auto setUpOrder = std::to_array<Rule>({
    GAME_prepareBackground,
    GAME_atmosfericFx_ini,
    GAME_parallaxEffect_ini,
    GAME_mc_setStartPoint,
    GAME_mc_initialize,
    GAME_mc_setSkillsByItem,
    GAME_dyn_enemyFlying_create,
    GAME_dyn_enemyFlyingFast_create,
    GAME_dyn_enemyWalking_create,
    GAME_dyn_enemyHeavy_create,
    GAME_dyn_blackKnight_create,
    GAME_dyn_torchHalos_create,
    GAME_dyn_trapLavaHalos_create,
    GAME_dyn_collectables_create,
    GAME_camControl,
    PSC_ini,
});

// Input stands before movement, so a press takes effect in its own frame. The afterimages come
// after movement and so chase the position he has just reached.
constexpr auto frameOrder = std::to_array<Rule>({
    GAME_mc_inputUpdate,
    GAME_mc_movementUpdate,
    GAME_mc_shadesUpdate,
    GAME_mc_invulnerableCheck,
    GAME_dyn_collectables_update,
    GAME_dyn_jumpers_update,
    GAME_dyn_traps_update,
    GAME_dyn_trapVertical_update,
    GAME_dyn_trapHorizontal_update,
    GAME_dyn_trapFire_update,
    GAME_dyn_trapFireShot_update,
    GAME_dyn_torchHalos_update,
    GAME_dyn_trapLavaHalos_update,
    GAME_dyn_bridges_update,
    GAME_dyn_crates_update,
    GAME_dyn_key_update,
    GAME_dyn_door_update,
    GAME_dyn_chests_update,
    GAME_dyn_weight_update,
    GAME_dyn_enemyFlying_update,
    GAME_dyn_enemyFlyingFast_update,
    GAME_dyn_enemyWalking_update,
    GAME_dyn_enemyHeavy_update,
    GAME_dyn_blackKnight_update,
    PSC_update,
    GAME_atmosfericFx_update,
});

}  // namespace

const ObjectType BareLevel::type = defineType<BareLevel>("con_bareLevel", &LevelRun::type);

void BareLevel::step(Game& game) {
    // Stands outside `updateLevel`, so particles are still stepped after the finish has stopped
    // the rules.
    PS_partSys_Control(game);
    updateLevel(game);
}

void setUpLevel(Game& game, LevelRun& run) {
    Globals& g = game.globals;
    // Comes before the rules because `levelRun` finds the run through this handle.
    g.CONTROLLER = run;
    // Drops the last run's knight, so that no rule takes him for the new one.
    g.game_MC_obj = {};
    g.game_MC_collider = {};
    g.game_MC_lifePointsNow = g.game_MC_lifePointsMax;
    g.game_MC_isInvulnerable = false;
    g.game_isRunning = true;
    g.game_isLevelFinished = false;
    g.isOffer = false;
    GAME_atmosfericFx_delete(game);

    joinTileEdges(game);
    for (const Rule rule : setUpOrder) rule(game);
}

void updateLevel(Game& game) {
    // Tested once per frame: when a rule finishes the level, the rest of that frame's rules still
    // run. The knight's death does not stop the frame.
    if (game.globals.game_isLevelFinished) return;
    for (const Rule rule : frameOrder) rule(game);
}

}  // namespace omb
