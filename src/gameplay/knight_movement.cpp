/*
 * Moves the knight by one frame and starts his dashes and jumps. The collider's `xx` and `yy` hold
 * the true position; blocks and room edges correct them, and the knight's instance is then placed
 * on the collider's centre. Dash speed, jump strength and the jumping and falling flags live in
 * the globals, where the input and the looks read them too. The sideways step comes before the
 * ground test, and that test before the vertical step.
 */
#include "gameplay/knight_movement.h"

#include "core/game.h"
#include "core/sound.h"
#include "gameplay/knight.h"
#include "gameplay/knight_fortune.h"
#include "gameplay/knight_looks.h"
#include "gameplay/piece_parents.h"
#include "gameplay/props.h"
#include "gameplay/traps.h"

namespace omb {
namespace {

constexpr std::array dashSounds{Sound::dash1, Sound::dash2, Sound::dash3, Sound::dash4};
constexpr std::array jumpSounds{Sound::jump1, Sound::jump2, Sound::jump2, Sound::jump3};

Instance* solidAt(Game& game, Vec2 position) {
    return game.world.overlapping(*game.globals.game_MC_collider, position, par_block::type);
}

/// Whether the piece gave way to the dash.
bool smash(Game& game, Instance& piece) {
    if (auto* crate = piece.as<par_crate>()) {
        GAME_dyn_crates_destroy(game, *crate);
        return true;
    }
    // An active jar breaks like a crate but also costs him a hit. A jar in another state does not
    // give way, and he turns round at it as at a wall.
    if (auto* poison = piece.as<par_trapJar_poison>(); poison && poison->status == Jar::Status::active) {
        GAME_dyn_trapJarPoison_destroy(game, *poison);
    } else if (auto* jar = piece.as<par_trapJar_explosive>(); jar && jar->status == Jar::Status::active) {
        GAME_dyn_trapJarExplossive_destroy(game, *jar);
    } else {
        return false;
    }
    GAME_mc_hit(game);
    return true;
}

void moveSideways(Game& game, MC_collider& body) {
    Globals& g = game.globals;
    const double next = body.xx + g.game_MC_speed * g.game_MC_dir;
    const int roomWidth = game.room().size.width;

    Instance* piece = solidAt(game, {next, body.yy});
    // A smashed piece does not stop him: he goes on to the room edge tests with the same `next`.
    if (piece && !(g.game_MC_isAttacking && smash(game, *piece))) {
        // Sets him flush against the side he came from. If `cellSize` were 10, a piece at x 100
        // would leave him at 90 when running right and at 110 when running left.
        body.xx = piece->x() - cellSize * g.game_MC_dir;
        g.game_MC_dir = -g.game_MC_dir;
    } else if (next <= 0) {
        body.xx = 0;
        g.game_MC_dir = 1;
    } else if (next + cellSize >= roomWidth) {
        body.xx = roomWidth - cellSize;
        g.game_MC_dir = -1;
    } else {
        body.xx = next;
    }
}

void moveUpOrDown(Game& game, MC_collider& body) {
    Globals& g = game.globals;
    const auto stopAt = [&](double y) {
        body.yy = y;
        g.game_MC_jumpStr = 0;
    };
    // Clearing the jump flag here is what lets the input start another jump.
    const auto landOn = [&](double ground) {
        stopAt(ground - cellSize);
        g.game_MC_isJumping = g.game_MC_isFalling = false;
        g.game_MC_obj->spinner->visible = false;
    };

    // Gravity acts before the move, so a jump's first frame already rises by a little less than
    // the full strength.
    GAME_mc_jumpStrengthUpdate(game);
    const double next = body.yy + g.game_MC_jumpStr;
    const int roomHeight = game.room().size.height;

    const Instance* piece = solidAt(game, {body.xx, next});
    // A piece whose top is level with his or higher counts as a ceiling and he stops beneath it; a
    // lower one is ground.
    if (piece && piece->y() <= body.yy) {
        stopAt(piece->y() + cellSize);
    } else if (piece) {
        landOn(piece->y());
    } else if (next <= 0) {
        stopAt(0);
    } else if (next + cellSize >= roomHeight) {
        // On the room's bottom edge the falling check finds no block, so this landing repeats each
        // frame and clears the falling flag before the picture is chosen.
        landOn(roomHeight);
    } else {
        body.yy = next;
    }
}

}  // namespace

void GAME_mc_attack(Game& game) {
    Globals& g = game.globals;
    g.game_MC_obj->setSprite(dashingPicture(game));
    g.game_MC_isAttacking = true;
    g.game_MC_speed = g.game_MC_speedAttack;
    SOUND_playSound(game, game.random.pick(dashSounds));
    kickUpDust(game);
}

void GAME_mc_jump(Game& game) {
    Globals& g = game.globals;
    // Negative is upwards. The same maximum also caps the speed of a fall.
    g.game_MC_jumpStr = -g.game_MC_jumpStrMax;
    g.game_MC_isJumping = true;
    if (g.game_MC_shield == spinningShield) g.game_MC_obj->spinner->visible = true;
    SOUND_playSound(game, game.random.pick(jumpSounds));
}

void GAME_mc_movementUpdate(Game& game) {
    const Globals& g = game.globals;
    if (!g.game_MC_collider || !g.game_MC_isAlive || g.game_isLevelFinished) return;
    GAME_mc_speedControl(game);
    if (!g.game_MC_isMoving) return;

    MC_collider& body = *g.game_MC_collider;
    moveSideways(game, body);
    // Tests below the new `xx`, so he begins to fall in the frame that takes him over an edge.
    GAME_mc_fallingCheck(game);
    // A new jump still has ground beneath it and does not count as falling; without the jump flag
    // he would never lift off.
    if (g.game_MC_isJumping || g.game_MC_isFalling) moveUpOrDown(game, body);
    GAME_mc_animationControl(game);
    GAME_mc_jumpRotationUpdate(game);
    // `xx` and `yy` keep their fractions for the next frame, and just the placed collider is
    // rounded.
    body.moveTo({1.0 * roundPixel(body.xx), 1.0 * roundPixel(body.yy)});
    g.game_MC_obj->standAt(centreOf(body));
}

void GAME_mc_speedControl(Game& game) {
    Globals& g = game.globals;
    // With a maximum of 2 and a friction of 1, a dash at 4.5 moves at 3.5, then 2.5; the next step
    // reaches 1.5, which is raised to 2 and ends the dash.
    if (g.game_MC_speed > g.game_MC_speedMax) g.game_MC_speed -= g.game_MC_friction;
    if (g.game_MC_speed > g.game_MC_speedMax) return;
    g.game_MC_speed = g.game_MC_speedMax;
    g.game_MC_isAttacking = false;
}

void GAME_mc_fallingCheck(Game& game) {
    const MC_collider& body = *game.globals.game_MC_collider;
    // Looks one pixel below him, since standing flush on a block is no overlap.
    game.globals.game_MC_isFalling = !solidAt(game, {body.xx, body.yy + 1});
}

void GAME_mc_jumpStrengthUpdate(Game& game) {
    Globals& g = game.globals;
    g.game_MC_jumpStr = std::min(g.game_MC_jumpStr + g.game_gravity, g.game_MC_jumpStrMax);
}

}  // namespace omb
