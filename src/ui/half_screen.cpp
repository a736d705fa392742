/*
 * Turns touches and arrow keys into presses, taps and slides on one half of the display. The tap
 * and slide tests share `isMade`, which stores where a touch began in `game_dragPressX` and
 * `game_dragPressY` and measures from there at the release. They must therefore also be called in
 * the frame of the press, or the distance is taken from an older point.
 */
#include "ui/half_screen.h"

#include "core/game.h"
#include "ui/button.h"

namespace omb {
namespace {

constexpr Pointer touches[] = {Pointer::first, Pointer::second};

enum class Gesture { tap, slide };

/// A half is named by its arrow key.
bool liesOn(const Game& game, Pointer touch, Key half) {
    // The exact middle belongs to the left half: on a display 800 wide, x = 400 is left and 401 is
    // right.
    const bool onRight = game.input.position(touch).x > game.platform.host.displaySize().width * 0.5;
    return onRight == (half == Key::right) && !INPUT_verifyMouseOverGui(game);
}

bool isPressed(const Game& game, Key half) {
    return game.input.pressed(half) || std::ranges::any_of(touches, [&](Pointer touch) {
               return game.input.pressed(touch) && liesOn(game, touch, half);
           });
}

bool isMade(Game& game, Gesture gesture, Key half) {
    Globals& g = game.globals;
    const Input& input = game.input;
    for (const Pointer touch : touches) {
        // Both touches share one starting point, so a second finger that goes down on this half
        // replaces the first one's.
        if (!input.pressed(touch) || !liesOn(game, touch, half)) continue;
        g.game_dragPressX = input.position(touch).x;
        g.game_dragPressY = input.position(touch).y;
    }
    const auto endsIt = [&](Pointer touch) {
        // With a threshold of 10, a travel of exactly 10 is a slide and 9 is a tap.
        const bool slid =
            distance(input.position(touch), {g.game_dragPressX, g.game_dragPressY}) >= g.game_dragThreshold;
        return input.released(touch) && liesOn(game, touch, half) && slid == (gesture == Gesture::slide);
    };
    // A key acts when it goes down, whereas a touch acts when it is lifted.
    return std::ranges::any_of(touches, endsIt) ||
           (input.pressed(half) && input.held(Key::ctrl) == (gesture == Gesture::slide));
}

}  // namespace

bool INPUT_inputHalfScreen_rightClick(Game& game) {
    return isPressed(game, Key::right);
}

bool INPUT_inputHalfScreen_leftClick(Game& game) {
    return isPressed(game, Key::left);
}

bool INPUT_inputHalfScreen_rightTap(Game& game) {
    return isMade(game, Gesture::tap, Key::right);
}

bool INPUT_inputHalfScreen_leftTap(Game& game) {
    return isMade(game, Gesture::tap, Key::left);
}

bool INPUT_inputHalfScreen_rightSlide(Game& game) {
    return isMade(game, Gesture::slide, Key::right);
}

bool INPUT_inputHalfScreen_leftSlide(Game& game) {
    return isMade(game, Gesture::slide, Key::left);
}

bool INPUT_verifyMouseOverGui(const Game& game) {
    const Vec2 pointer = game.pointerInGui();
    for (const gui_button& button : game.world.each<gui_button>()) {
        if (button.visible && button.covers(pointer)) return true;
    }
    return false;
}

}  // namespace omb
