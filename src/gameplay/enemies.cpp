/*
 * Moves the enemies and tests them against the knight. The create functions must run first, as
 * wake() gives each enemy its speed, a random direction and the shadow that later updates rely on.
 * An update then moves the enemy, picks the picture for its direction and calls meetKnight(). Four
 * kinds share this loop through a Patrol row; the fast flyer has its own, because it switches
 * between waiting and running.
 */
#include "gameplay/enemies.h"

#include <algorithm>

#include "assets/pictures.h"
#include "core/game.h"
#include "core/sound.h"
#include "gameplay/enemy_contact.h"
#include "gameplay/knight.h"
#include "gameplay/piece_parents.h"

namespace omb {
namespace {

// The direction is also a factor: 1 adds the speed to x, -1 subtracts it.
constexpr std::array directions{1, -1};
constexpr std::array cries{Sound::demonCry1, Sound::demonCry2, Sound::demonCry3};

void face(par_enemy& enemy, const Sprite& right, const Sprite& left) {
    enemy.setSprite(enemy.dir == 1 ? &right : &left);
}

/// Whether something was in the way at `next`, in which case the enemy now stands against it, turned round.
/// One that already stood on what is in its way, as in a pile, would be set beside it outside the room, so
/// the room's edge holds it.
bool turnAtObstacle(Game& game, par_enemy& enemy, double next) {
    // Blocks are looked for before other enemies, so a block decides the place when both are in
    // the way.
    const Instance* obstacle = game.world.overlapping(enemy, {next, enemy.y()}, par_block::type);
    if (!obstacle) obstacle = game.world.overlapping(enemy, {next, enemy.y()}, par_enemy::type);
    if (!obstacle) return false;
    // One cell back from the obstacle: with cells of 16, an enemy going right into something at 64
    // is set to 48, and one going left to 80.
    const double beside = obstacle->x() - cellSize * enemy.dir;
    // The inner maximum keeps the upper bound from falling below 0 in a room narrower than a cell,
    // where std::clamp would be undefined.
    enemy.setX(std::clamp(beside, 0.0, std::max(0.0, 1.0 * game.room().size.width - cellSize)));
    enemy.dir = -enemy.dir;
    return true;
}

/// Puts the enemy against the room's edge that lies behind one who faces `dir`.
void turnAtEdge(Game& game, par_enemy& enemy, int dir) {
    enemy.setX(dir == 1 ? 0 : game.room().size.width - cellSize);
    enemy.dir = dir;
}

double nextX(const par_enemy& enemy) {
    return enemy.x() + enemy.spe * enemy.dir;
}

// An obstacle uses up the step, but the room's edge does not.
void fly(Game& game, par_enemy& enemy) {
    const double next = nextX(enemy);
    if (turnAtObstacle(game, enemy, next)) return;
    if (next <= 0) {
        turnAtEdge(game, enemy, 1);
    } else if (next + cellSize >= game.room().size.width) {
        turnAtEdge(game, enemy, -1);
    }
    // Worked out anew, since an edge changes both position and direction. From x = 1 at speed 2 to
    // the left, the enemy is set to 0, turned, and ends at 2.
    enemy.setX(nextX(enemy));
}

void walk(Game& game, par_enemy& enemy) {
    // The point just below the leading edge after the step: the right edge when going right, the
    // left one otherwise. Without a block there the enemy turns and stays where it is for this
    // update.
    const Vec2 underFront{nextX(enemy) + (enemy.dir == 1 ? cellSize : 0), enemy.y() + cellSize};
    if (game.world.atPoint(underFront, par_block::type)) {
        fly(game, enemy);
    } else {
        enemy.dir = -enemy.dir;
    }
}

void dart(Game& game, par_enemyFlyingFast& flyer) {
    using enum par_enemyFlyingFast::Status;
    // Chosen before the status can change, so the update in which the wait ends brings the cry but
    // no movement yet.
    const double next = flyer.status == running ? nextX(flyer) : flyer.x();
    if (flyer.status == waiting && ++flyer.timeWaitCount >= flyer.timeWaitMax) {
        SOUND_playSound(game, game.random.pick(cries));
        flyer.timeWaitCount = 0;
        flyer.status = running;
    }
    if (next < 0 || next + cellSize > game.room().size.width) {
        // The wait counter needs no reset here: it was cleared when the run began and does not
        // count during one.
        turnAtEdge(game, flyer, next < 0 ? 1 : -1);
        // Standing at the edge is not beyond it, so the following updates pass this test and the
        // wait can run out.
        flyer.status = waiting;
    } else if (turnAtObstacle(game, flyer, next)) {
        flyer.status = waiting;
        // A waiting flyer is tested where it stands, so one that overlaps something turns and
        // begins its wait again.
        flyer.timeWaitCount = 0;
    } else {
        flyer.setX(next);
    }
}

// Needs the shadow from wake(). It follows the enemy at every update, whether or not the knight is
// touched.
void meetKnight(Game& game, par_enemy& enemy, ContactClass contactClass) {
    enemy.shadow->moveTo(centreOf(enemy));
    if (touchesKnight(game, enemy)) GAME_dyn_enemyVsMcCollision(game, enemy, contactClass);
}

void wake(Game& game, const ObjectType& kind, double speed) {
    for (Instance& instance : game.world.each(kind)) {
        // The result is used without a test, so the kind must be one whose instances are par_enemy
        // objects.
        par_enemy& enemy = *instance.as<par_enemy>();
        enemy.spe = speed;
        enemy.dir = game.random.pick(directions);
        enemy.shadow = game.world.create(empty, enemy.position());
        enemy.shadow->setSprite(&spr_shadow);
        enemy.shadow->depth = enemy.depth + 1;
    }
}

/// A kind of enemy that never stops.
struct Patrol {
    // The row holds references, so the kinds and pictures have to last as long as the row does.
    const ObjectType& kind;
    void (*move)(Game&, par_enemy&);
    ContactClass contactClass;
    const Sprite& right;
    const Sprite& left;
};

constexpr Patrol bat{par_enemyFlying, fly, ContactClass::normal, spr_enemyBat_right, spr_enemyBat_left};
constexpr Patrol walker{par_enemyWalking, walk, ContactClass::normal, spr_enemyRun_right, spr_enemyRun_left};
constexpr Patrol heavy{par_enemyHeavy, walk, ContactClass::heavy, spr_enemyHeavy_right, spr_enemyHeavy_left};
constexpr Patrol blackKnight{par_enemyBlackKnight, walk, ContactClass::armored, spr_enemyBlackKnight_right,
                             spr_enemyBlackKnight_left};

constexpr double walkingSpeed = 0.5;
constexpr double flyingSpeed = 2;
constexpr double dartingSpeed = 5;

void update(Game& game, const Patrol& patrol) {
    for (Instance& instance : game.world.each(patrol.kind)) {
        par_enemy& enemy = *instance.as<par_enemy>();
        patrol.move(game, enemy);
        // Comes after the move, which may have turned the enemy round.
        face(enemy, patrol.right, patrol.left);
        meetKnight(game, enemy, patrol.contactClass);
    }
}

}  // namespace

void GAME_dyn_enemyFlying_create(Game& game) {
    wake(game, par_enemyFlying, flyingSpeed);
}

void GAME_dyn_enemyFlyingFast_create(Game& game) {
    wake(game, par_enemyFlyingFast::type, dartingSpeed);
}

void GAME_dyn_enemyWalking_create(Game& game) {
    wake(game, par_enemyWalking, walkingSpeed);
}

void GAME_dyn_enemyHeavy_create(Game& game) {
    wake(game, par_enemyHeavy, walkingSpeed);
}

void GAME_dyn_blackKnight_create(Game& game) {
    wake(game, par_enemyBlackKnight, walkingSpeed);
}

void GAME_dyn_enemyFlying_update(Game& game) {
    update(game, bat);
}

void GAME_dyn_enemyFlyingFast_update(Game& game) {
    for (par_enemyFlyingFast& flyer : game.world.each<par_enemyFlyingFast>()) {
        dart(game, flyer);
        // Read after dart(), so a flyer that has just been stopped already shows its waiting
        // picture.
        if (flyer.status == par_enemyFlyingFast::Status::running) {
            face(flyer, spr_enemyDemon_rightFast, spr_enemyDemon_leftFast);
        } else {
            face(flyer, spr_enemyDemon_right, spr_enemyDemon_left);
        }
        meetKnight(game, flyer, ContactClass::normal);
    }
}

void GAME_dyn_enemyWalking_update(Game& game) {
    update(game, walker);
}

void GAME_dyn_enemyHeavy_update(Game& game) {
    update(game, heavy);
}

void GAME_dyn_blackKnight_update(Game& game) {
    update(game, blackKnight);
}

}  // namespace omb
