/*
 * Runs the dangers of a level once per update and breaks its jars. Fixed traps kill on touch,
 * while moving traps and fire shots go through GAME_mc_hit. A moving trap alternates between
 * resting and sliding, and one routine serves both directions by taking the axis as a pointer to a
 * Vec2 member. Breaking a jar swaps it for an inert picture of itself.
 */
#include "gameplay/traps.h"

#include "core/game.h"
#include "core/sound.h"
#include "gameplay/bursts.h"
#include "gameplay/debris.h"
#include "gameplay/far_shots.h"
#include "gameplay/knight.h"
#include "gameplay/knight_fortune.h"
#include "gameplay/piece_parents.h"

namespace omb {
namespace {

constexpr int warningTime = seconds(0.5);
constexpr double upwards = 90;

bool isInWall(Game& game, const Instance& instance) {
    return game.world.overlapping(instance, instance.position(), par_block::type) != nullptr;
}

// Counts the rest and blinks through its last part. With a restingTime of 100 and a warningTime of
// 30, visibility flips on each count from 70 on; at 100 the count restarts and the trap is forced
// visible, whichever way the blinking left it.
void rest(MovingTrap& trap) {
    const int restingTime = seconds(trap.pauseTime);
    if (++trap.pauseTimeCount >= restingTime - warningTime) trap.visible = !trap.visible;
    if (trap.pauseTimeCount < restingTime) return;
    trap.pauseTimeCount = 0;
    trap.isMoving = trap.visible = true;
}

// Moves one step along the axis. A trap that then overlaps a block or leaves the room is put back
// on the grid, turned round and sent to rest. The room's far edge is tested against a trap one
// cell long.
void slide(Game& game, MovingTrap& trap, double Vec2::*axis, int roomLength) {
    Vec2 place = trap.position();
    place.*axis += trap.spe * trap.dir;
    trap.moveTo(place);
    if (!isInWall(game, trap) && place.*axis >= 0 && place.*axis + cellSize <= roomLength) return;
    place.*axis = onGrid(place.*axis);
    trap.moveTo(place);
    trap.dir = -trap.dir;
    trap.isMoving = false;
}

void updateMovingTrap(Game& game, MovingTrap& trap, double Vec2::*axis, int roomLength) {
    if (!trap.isMoving) rest(trap);
    // Tested afresh and not as an else, because rest may just have set isMoving.
    if (trap.isMoving) slide(game, trap, axis, roomLength);
    if (!touchesKnight(game, trap)) return;
    // Set before the hit, so that the cause is already known while GAME_mc_hit runs.
    game.globals.game_deadType = "trap";
    GAME_mc_hit(game);
}

void snuff(Game& game, par_trapFireShot& shot) {
    // The burst is centred on the shot, so it is made while the shot still exists.
    PS_trapFireShot_hit(game, shot.position() + shot.sprite()->size() / 2, upwards);
    game.world.destroy(shot);
}

void throwShards(Game& game, const Jar& jar) {
    PSC_ps_jarPieces(game, centreOf(jar), 7, 30);
}

// Replaces the jar with a still picture in its open frame. Sprite, position and depth are copied
// before the jar is destroyed, so callers must finish with the jar before they come here.
Instance& shatter(Game& game, Jar& jar, Sound sound) {
    jar.status = Jar::Status::inactive;
    Instance& broken = game.world.create(empty, jar.position());
    broken.setSprite(jar.sprite());
    broken.setFrameSpeed(0);
    broken.frame = openFrame;
    broken.depth = jar.depth;
    game.world.destroy(jar);
    SOUND_playSound(game, sound);
    return broken;
}

}  // namespace

void GAME_dyn_traps_update(Game& game) {
    const MC_collider* body = game.globals.game_MC_collider.get();
    // Without a knight's body there is nothing to kill.
    if (!body || !game.world.overlapping(*body, body->position(), par_trap::type)) return;
    game.globals.game_deadType = "trap";
    GAME_mc_kill(game);
}

void GAME_dyn_trapVertical_update(Game& game) {
    for (MovingTrap& trap : game.world.each<par_trapVertical>()) {
        updateMovingTrap(game, trap, &Vec2::y, game.room().size.height);
    }
}

void GAME_dyn_trapHorizontal_update(Game& game) {
    for (MovingTrap& trap : game.world.each<par_trapHorizontal>()) {
        updateMovingTrap(game, trap, &Vec2::x, game.room().size.width);
    }
}

void GAME_dyn_trapFire_update(Game& game) {
    for (par_trapFire& trap : game.world.each<par_trapFire>()) {
        // Fires on the exact count: a shootCountTimeMax of 3 shoots on every third update. The
        // count must therefore start below the maximum.
        if (++trap.shootCountTime != trap.shootCountTimeMax) continue;
        trap.shootCountTime = 0;
        makeFireShot(game, trap);
    }
}

void GAME_dyn_trapFireShot_update(Game& game) {
    for (par_trapFireShot& shot : game.world.each<par_trapFireShot>()) {
        shot.setX(shot.x() + shot.spe * shot.dir);
        if (isInWall(game, shot) || shot.x() <= 0 ||
            shot.x() + shot.sprite()->width >= game.room().size.width) {
            snuff(game, shot);
        }
        // Also a shot that has just met a wall.
        if (touchesKnight(game, shot)) {
            GAME_mc_hit(game);
            snuff(game, shot);
        }
    }
    updateFarShots(game);
}

Instance& GAME_dyn_trapJarPoison_destroy(Game& game, par_trapJar_poison& jar) {
    // The shards and the smoke need the jar's centre, so shatter comes last.
    throwShards(game, jar);
    PS_smokePoison(game, centreOf(jar));
    return shatter(game, jar, Sound::jarPoison);
}

Instance& GAME_dyn_trapJarExplossive_destroy(Game& game, par_trapJar_explosive& jar) {
    throwShards(game, jar);
    PS_smoke(game, centreOf(jar));
    PS_trapExplossion(game, centreOf(jar), upwards);
    return shatter(game, jar, Sound::jarExplosive);
}

}  // namespace omb
