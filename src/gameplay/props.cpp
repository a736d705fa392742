/*
 * Runs the springs, bridges, crates and weights of a level, one pass over each kind per update.
 * Support is found by probing a single pixel away from a piece, and falling moves it by that same
 * pixel, so a piece comes to rest flush with what is below. What an update must remember, such as
 * a bridge stood on or a weight in flight, is kept in the piece.
 */
#include "gameplay/props.h"

#include "core/game.h"
#include "core/sound.h"
#include "gameplay/bursts.h"
#include "gameplay/debris.h"
#include "gameplay/knight.h"
#include "gameplay/knight_movement.h"
#include "gameplay/piece_parents.h"

namespace omb {
namespace {

constexpr double springReach = 8;
constexpr Vec2 pixelUp{0, -1};
constexpr Vec2 pixelDown{0, 1};

// Crates and weights are blocks themselves, so their falling relies on `overlapping` not counting
// a piece against itself.
bool restsOn(Game& game, const Instance& piece, const ObjectType& type) {
    return game.world.overlapping(piece, piece.position() + pixelDown, type) != nullptr;
}

bool isHeldUp(Game& game, const Instance& piece) {
    return restsOn(game, piece, par_block::type) || touchesKnight(game, piece, pixelDown);
}

}  // namespace

void GAME_dyn_jumpers_update(Game& game) {
    Globals& g = game.globals;
    for (par_jumper& jumper : game.world.each<par_jumper>()) {
        // Frame 0 means ready. Once the animation has left it, the spring cannot fire again until
        // the last frame puts it back. The distance runs between the two top-left corners, so
        // brushing the edge of the cell is not enough.
        if (touchesKnight(game, jumper) && jumper.frame == 0 &&
            distance(jumper.position(), g.game_MC_collider->position()) <= springReach) {
            jumper.setFrameSpeed(1);
            GAME_mc_jump(game);
            // A spring on a side wall also turns the knight round.
            if (jumper.class_ != "down") g.game_MC_dir = -g.game_MC_dir;
        }
        if (isOnLastFrame(jumper)) {
            jumper.frame = 0;
            jumper.setFrameSpeed(0);
        }
    }
}

void GAME_dyn_bridges_update(Game& game) {
    for (par_bridge& bridge : game.world.each<par_bridge>()) {
        if (touchesKnight(game, bridge, pixelUp)) {
            // Standing on the bridge only marks it. It breaks on the first update that finds the
            // knight gone, so it carries him for as long as he stays.
            bridge.isActive = true;
        } else if (bridge.isActive) {
            PS_woodChips(game, centreOf(bridge));
            PS_smoke(game, centreOf(bridge));
            game.world.destroy(bridge);
            SOUND_playSound(game, Sound::bridge);
        }
    }
}

void GAME_dyn_crates_update(Game& game) {
    for (par_crate& crate : game.world.each<par_crate>()) {
        if (!isHeldUp(game, crate)) crate.moveTo(crate.position() + pixelDown);
    }
}

void GAME_dyn_weight_update(Game& game) {
    for (par_weight& weight : game.world.each<par_weight>()) {
        const bool wasMoving = weight.isMoving;
        // Unlike a crate, a weight is also stopped by an enemy.
        weight.isMoving = !isHeldUp(game, weight) && !restsOn(game, weight, par_enemy::type);
        if (weight.isMoving) {
            weight.moveTo(weight.position() + pixelDown);
        } else if (wasMoving) {
            // Reached only on the update in which a fall ends, so a weight that rests from the
            // start raises no dust. For one at (32, 48) the foot is (40, 64), the middle of its
            // lower edge.
            const Vec2 foot{centreOf(weight).x, weight.y() + cellSize};
            PS_stoneChips(game, foot);
            PS_smoke(game, foot);
        }
    }
}

// The bursts need the crate's centre, so they come before it is destroyed.
void GAME_dyn_crates_destroy(Game& game, par_crate& crate) {
    PSC_ps_woodChipsCrate(game, centreOf(crate), 7, 30);
    PS_smoke(game, centreOf(crate));
    game.world.destroy(crate);
    SOUND_playSound(game, Sound::crate);
}

}  // namespace omb
