/*
 * Chooses the knight's picture, angle, dust and afterimages from the movement state in the
 * globals, which it reads but does not change. The movement step calls the picture and rotation
 * updates after it has moved him, while the afterimages have their own place in the frame.
 */
#include "gameplay/knight_looks.h"

#include "assets/pictures.h"
#include "core/game.h"
#include "gameplay/bursts.h"
#include "gameplay/knight.h"

namespace omb {
namespace {

const Sprite* facing(const Game& game, const Sprite& right, const Sprite& left) {
    return game.globals.game_MC_dir == 1 ? &right : &left;
}

}  // namespace

const Sprite* runningPicture(const Game& game) {
    return facing(game, spr_MC2_run_right, spr_MC2_run_left);
}

const Sprite* dashingPicture(const Game& game) {
    switch (game.globals.game_MC_shield) {
        case 1: return facing(game, spr_MC2_attackSpecial1_right, spr_MC2_attackSpecial1_left);
        case 2: return facing(game, spr_MC2_attackSpecial2_right, spr_MC2_attackSpecial2_left);
        default: return facing(game, spr_MC2_attack_right, spr_MC2_attack_left);
    }
}

void kickUpDust(Game& game) {
    // The angle points away from his run: 180 when he faces right.
    PS_attack(game, game.globals.game_MC_obj->position(), game.globals.game_MC_dir == 1 ? 180 : 0);
}

void GAME_mc_animationControl(Game& game) {
    const Globals& g = game.globals;
    if (g.game_MC_isAttacking) {
        g.game_MC_obj->setSprite(dashingPicture(game));
    } else if (g.game_MC_isJumping && g.game_MC_isFalling) {
        g.game_MC_obj->setSprite(facing(game, spr_MC2_jump_right, spr_MC2_jump_left));
    } else {
        g.game_MC_obj->setSprite(runningPicture(game));
    }
}

void GAME_mc_jumpRotationUpdate(Game& game) {
    const Globals& g = game.globals;
    // Maps the jump's speed from -max..max onto 0..1. With a maximum of 8, -8 gives 0 degrees, 0
    // gives 180 and 8 gives the full 360, turned against the sign of his direction.
    const double shareOfJump = (g.game_MC_jumpStr / g.game_MC_jumpStrMax + 1) / 2;
    g.game_MC_obj->setAngle(g.game_MC_isJumping ? 360 * shareOfJump * -g.game_MC_dir : 0);
}

void GAME_mc_shadesUpdate(Game& game) {
    const Globals& g = game.globals;
    MC* knight = g.game_MC_obj.get();
    if (!knight) return;
    if (!g.game_MC_isAlive) {
        // The list is emptied as it is read, so later frames of a dead knight find nothing left to
        // destroy.
        for (const MC::Shade& shade : std::exchange(knight->shades, {})) game.world.destroy(shade.image);
        return;
    }
    for (const auto& [image, divider] : knight->shades) {
        // Closes one part in `divider` of the gap per frame: 12 pixels away with a divider of 4,
        // it moves 3. This goes on while the image is hidden, so a dash starts with the images
        // near him.
        image->moveTo(image->position() + (knight->position() - image->position()) / divider);
        image->setSprite(dashingPicture(game));
        image->visible = g.game_MC_isAttacking;
        if (!g.game_MC_isAttacking) continue;
        if (g.game_MC_shield == 1) PS_attackSpecial1(game, knight->position());
        if (g.game_MC_shield == 2) PS_attackSpecial2(game, knight->position());
    }
}

void standStill(Game& game) {
    MC& knight = *game.globals.game_MC_obj;
    knight.setAngle(0);
    knight.spinner->visible = false;
    for (const MC::Shade& shade : knight.shades) shade.image->visible = false;
}

}  // namespace omb
