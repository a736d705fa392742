/*
 * Tests the knight against coins, keys, doors and chests on each update and carries out what
 * reaching them brings. Coins need their create call first, since it sets the step by which the
 * magnet's pull grows. Coins and keys end in one shared routine that destroys them, while a chest
 * stays in the world marked as open and a door only sets a flag in the globals.
 */
#include "gameplay/pickups.h"

#include "core/game.h"
#include "core/sound.h"
#include "gameplay/bursts.h"
#include "gameplay/debris.h"
#include "gameplay/knight.h"
#include "gameplay/knight_fortune.h"
#include "gameplay/piece_parents.h"

namespace omb {
namespace {

constexpr double magnetGain = 0.05;
constexpr double doorReach = 6;
constexpr Vec2 chestMouth{8, 6};

// The burst is placed by the pickup's centre, so it comes before the destroying. Callers likewise
// read what they need, such as the coin's type, before they call this.
void take(Game& game, Instance& pickup, Sound sound) {
    PS_getCollectable(game, centreOf(pickup));
    SOUND_playSound(game, sound);
    game.world.destroy(pickup);
}

}  // namespace

void GAME_dyn_collectables_create(Game& game) {
    for (par_collectable& coin : game.world.each<par_collectable>()) {
        coin.isMoving = false;
        coin.acceleration = 0;
        coin.acIncrement = magnetGain;
    }
}

void GAME_dyn_collectables_update(Game& game) {
    const Globals& g = game.globals;
    if (!g.game_MC_collider) return;
    const Vec2 knight = g.game_MC_collider->position();
    for (par_collectable& coin : game.world.each<par_collectable>()) {
        // Nothing in this loop clears the flag, so a caught coin keeps coming even when the knight
        // gets out of range.
        if (distance(coin.position(), knight) <= g.game_MC_coinDistance) coin.isMoving = true;
        if (coin.isMoving) {
            // The pull is a growing share of the way that is left: 0.05, 0.10, 0.15 and so on. A
            // coin 100 pixels to the side of a still knight is then 95, 85.5 and 72.7 pixels away.
            coin.acceleration += coin.acIncrement;
            coin.moveTo(coin.position() + (knight - coin.position()) * coin.acceleration);
        }
        if (!touchesKnight(game, coin)) continue;
        GAME_mc_collect(game, coin.objectType());
        take(game, coin, Sound::coin);
    }
}

void GAME_dyn_key_update(Game& game) {
    for (par_key& key : game.world.each<par_key>()) {
        if (!touchesKnight(game, key)) continue;
        GAME_mc_getKey(game);
        take(game, key, Sound::key);
    }
}

void GAME_dyn_door_update(Game& game) {
    Globals& g = game.globals;
    if (!g.game_MC_isAlive) return;
    for (const par_door& door : game.world.each<par_door>()) {
        if (door.frame == openFrame && touchesKnight(game, door) &&
            distance(door.position(), g.game_MC_collider->position()) <= doorReach) {
            g.game_isLevelFinished = true;
        }
    }
}

void GAME_dyn_chests_update(Game& game) {
    if (!game.globals.game_MC_isAttacking) return;
    for (par_chest& chest : game.world.each<par_chest>()) {
        // The chest is not destroyed, so `isOpen` is what keeps it from paying out again.
        if (chest.isOpen || !touchesKnight(game, chest)) continue;
        chest.frame = openFrame;
        chest.isOpen = true;
        const Vec2 mouth = chest.position() + chestMouth;
        PSC_ps_superCoin(game, mouth, 1, 45);
        PS_getCollectableChest(game, mouth);
        PS_chest_halo(game, mouth);
        SOUND_playSound(game, Sound::chest);
        GAME_mc_collect(game, chest.objectType());
    }
}

}  // namespace omb
