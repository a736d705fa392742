/*
 * Turns presses on the screen halves and the pad into a run, a dash or a jump. Either scheme first
 * needs a living knight, then spends the press that sets him running on his direction alone. Later
 * presses go through one shared step that starts the moves.
 */
#include "gameplay/knight_input.h"

#include "core/game.h"
#include "gameplay/knight.h"
#include "gameplay/knight_looks.h"
#include "gameplay/knight_movement.h"
#include "ui/half_screen.h"

namespace omb {
namespace {

bool takesInput(const Globals& g) {
    return g.game_MC_obj && g.game_MC_isAlive;
}

void startRunning(Game& game, bool left, bool right) {
    if (!left && !right) return;
    Globals& g = game.globals;
    // Left wins when both sides are pressed in the same frame.
    g.game_MC_dir = left ? -1 : 1;
    g.game_MC_isMoving = true;
    g.game_MC_obj->setSprite(runningPicture(game));
    breakIntoSweat(game);
    kickUpDust(game);
}

// A dash under way is not restarted, and a jump has to land before the next. Running off an edge
// sets no jump flag, so he can still jump in mid-air then.
void act(Game& game, bool dash, bool jump) {
    if (dash && !game.globals.game_MC_isAttacking) GAME_mc_attack(game);
    if (jump && !game.globals.game_MC_isJumping) GAME_mc_jump(game);
}

}  // namespace

void GAME_mc_inputUpdate(Game& game) {
    const Globals& g = game.globals;
    if (!takesInput(g)) return;
    const Input& input = game.input;
    const bool left = INPUT_inputHalfScreen_leftClick(game) || input.pressed(PadButton::face3);
    const bool right = INPUT_inputHalfScreen_rightClick(game) || input.pressed(PadButton::face1);

    if (!g.game_MC_isMoving) {
        startRunning(game, left || input.pressed(PadButton::left), right || input.pressed(PadButton::right));
    } else if (g.game_controlType == 0) {
        // Control type 0 dashes on the left and jumps on the right; other values swap the two.
        act(game, left, right);
    } else {
        act(game, right, left);
    }
}

void GAME_mc_inputUpdate_withSlides(Game& game) {
    Globals& g = game.globals;
    if (!takesInput(g)) return;
    const bool leftTap = INPUT_inputHalfScreen_leftTap(game);
    const bool rightTap = INPUT_inputHalfScreen_rightTap(game);
    if (!g.game_MC_isMoving) {
        startRunning(game, leftTap, rightTap);
        return;
    }
    bool ahead = INPUT_inputHalfScreen_rightSlide(game);
    bool behind = INPUT_inputHalfScreen_leftSlide(game);
    // When he runs left, a left slide points ahead of him.
    if (g.game_MC_dir == -1) std::swap(ahead, behind);
    act(game, ahead, leftTap || rightTap);
    if (behind) g.game_MC_dir = -g.game_MC_dir;
}

}  // namespace omb
