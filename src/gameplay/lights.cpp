/*
 * Creates halo instances over torches, lava traps and two kinds of plank, and keeps track of them
 * in two lists of the running level. A create function empties its list and fills it again from
 * what stands in the world, so the pieces must be there before it runs. An update function adds
 * each halo's `freq` to its `t`, one step per call.
 */
#include "gameplay/lights.h"

#include "assets/pictures.h"
#include "core/game.h"
#include "gameplay/level_run.h"
#include "gameplay/map_file.h"
#include "gameplay/pieces.h"

namespace omb {
namespace {

void addGlow(Game& game, const ObjectType& type, const Instance& source) {
    auto& glow = *game.world.create(type, source.position()).as<par_haloLava>();
    // The start depends on the column, half a unit per cell, so neighbouring glows are out of
    // step: four cells in, `t` begins at 2.
    glow.t = source.x() / (2 * cellSize);
    glow.amp = 0.5;
    glow.freq = 0.15;
    glow.depth = MAP_setObjDepth(type);
    levelRun(game).lavaHaloList.emplace_back(glow);
}

}  // namespace

void GAME_dyn_torchHalos_create(Game& game) {
    auto& halos = levelRun(game).haloList;
    halos.clear();
    for (par_torchPlace& torch : game.world.each<par_torchPlace>()) {
        torch.setFrameSpeed(torchFrameSpeed);
        auto& halo = *game.world.create(haloTorch, centreOf(torch)).as<par_halo>();
        halo.amp = 0.05;
        halo.freq = 0.5;
        halo.depth = MAP_setObjDepth(haloTorch);
        halos.emplace_back(halo);
    }
}

void GAME_dyn_torchHalos_update(Game& game) {
    for (const auto& halo : levelRun(game).haloList) halo->t += halo->freq;
}

void GAME_dyn_trapLavaHalos_create(Game& game) {
    levelRun(game).lavaHaloList.clear();
    for (par_trap& trap : game.world.each<par_trap>()) {
        // Other traps share `par_trap`, so the sprite picks out the lava, and the rest keep their
        // frame speed.
        if (trap.sprite() != &spr_trapLava) continue;
        trap.setFrameSpeed(lavaFrameSpeed);
        addGlow(game, haloLava, trap);
    }
    for (Instance& plank : game.world.each(pieceNamed("metal_plankRight")))
        addGlow(game, haloLavaRight, plank);
    for (Instance& plank : game.world.each(pieceNamed("metal_plankLeft"))) addGlow(game, haloLavaLeft, plank);
}

void GAME_dyn_trapLavaHalos_update(Game& game) {
    for (const auto& glow : levelRun(game).lavaHaloList) glow->t += glow->freq;
}

void GAME_cleanMainGameLocalVars(Game& game) {
    levelRun(game).haloList.clear();
    levelRun(game).lavaHaloList.clear();
}

}  // namespace omb
