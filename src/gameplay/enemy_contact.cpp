/*
 * Settles a touch between the knight and an enemy from his jump, his dash, his shield and the
 * enemy's class. A jump with the spinning shield kills whatever the class, a dash kills or throws
 * him back, and otherwise the touch goes to `GAME_mc_hit`.
 */
#include "gameplay/enemy_contact.h"

#include "core/game.h"
#include "core/sound.h"
#include "gameplay/bursts.h"
#include "gameplay/debris.h"
#include "gameplay/knight.h"
#include "gameplay/knight_fortune.h"
#include "gameplay/piece_parents.h"

namespace omb {
namespace {

constexpr auto deathSounds = std::to_array<std::pair<const ObjectType*, Sound>>({
    {&par_enemyWalking, Sound::walkerDeath},
    {&par_enemyFlying, Sound::batDeath},
    {&par_enemyFlyingFast::type, Sound::demonDeath},
    {&par_enemyHeavy, Sound::heavyDeath},
    {&par_enemyBlackKnight, Sound::blackKnightDeath},
});

bool dashBreaksThrough(const Globals& g, const par_enemy& enemy, ContactClass contactClass) {
    if (contactClass == ContactClass::armored) return g.game_MC_shield >= 2;
    // Equal directions mean that he comes from behind. Without a shield, a dash to the right (1)
    // kills a heavy enemy that faces right, but not one that faces left (-1).
    if (contactClass == ContactClass::heavy) return g.game_MC_shield >= 1 || g.game_MC_dir == enemy.dir;
    return true;
}

void slay(Game& game, par_enemy& enemy) {
    // The effects and the sound read the enemy, so they come before it is destroyed. Its shadow is
    // an instance of its own and has to go with it.
    PS_mcDie(game, centreOf(enemy));
    PSC_ps_blood(game, centreOf(enemy), 10, 90);
    GAME_dynEnemyDieSound(game, enemy);
    game.world.destroy(enemy.shadow);
    game.world.destroy(enemy);
}

// The body's rounded position follows only with his next move.
void throwBack(Game& game, const par_enemy& enemy) {
    Globals& g = game.globals;
    MC_collider& body = *g.game_MC_collider;
    // Puts him one cell back on the side he came from, so the direction may turn only afterwards.
    body.xx = enemy.x() - cellSize * g.game_MC_dir;
    PS_smoke(game, centreOf(enemy));
    PSC_ps_collisionSparks(game, centreOf(enemy), 4, 90);
    g.game_MC_obj->standAt({body.xx + cellSize / 2.0, g.game_MC_obj->y()});
    g.game_MC_dir = -g.game_MC_dir;
    SOUND_playSound(game, Sound::throwBack);
}

}  // namespace

void GAME_dyn_enemyVsMcCollision(Game& game, par_enemy& enemy, ContactClass contactClass) {
    const Globals& g = game.globals;
    const bool spins = g.game_MC_isJumping && g.game_MC_shield == spinningShield;
    if (spins || (g.game_MC_isAttacking && dashBreaksThrough(g, enemy, contactClass))) {
        slay(game, enemy);
    } else if (g.game_MC_isAttacking) {
        throwBack(game, enemy);
    } else {
        GAME_mc_hit(game);
    }
}

void GAME_dynEnemyDieSound(Game& game, const par_enemy& enemy) {
    for (const auto& [kind, sound] : deathSounds) {
        // An enemy of no listed kind dies without a sound.
        if (enemy.isA(*kind)) SOUND_playSound(game, sound);
    }
}

}  // namespace omb
