/*
 * Checks the six half-screen input tests against simulated touches and keys. Input is set first,
 * then `nextFrame` begins a frame and asks the six in a fixed order, so an expected string such as
 * "leftClick leftTap" also proves that the others said no.
 */
#include "ui/half_screen.h"

#include <gtest/gtest.h>

#include "support/player.h"

namespace omb {
namespace {

/// The names of the tests that answer yes in the next frame.
std::string nextFrame(Game& game) {
    constexpr std::pair<std::string_view, bool (*)(Game&)> tests[] = {
        {"leftClick", INPUT_inputHalfScreen_leftClick}, {"rightClick", INPUT_inputHalfScreen_rightClick},
        {"leftTap", INPUT_inputHalfScreen_leftTap},     {"rightTap", INPUT_inputHalfScreen_rightTap},
        {"leftSlide", INPUT_inputHalfScreen_leftSlide}, {"rightSlide", INPUT_inputHalfScreen_rightSlide},
    };
    game.input.beginFrame();
    std::string names;
    for (const auto& [name, test] : tests) {
        if (test(game)) names.append(names.empty() ? "" : " ").append(name);
    }
    return names;
}

// The position is set before the button state, so a press or release counts where the pointer has
// just moved to.
std::string touch(Game& game, Pointer pointer, Vec2 position, bool down) {
    game.input.move(pointer, position);
    game.input.set(pointer, down);
    return nextFrame(game);
}

TEST(HalfScreen, EitherTouchClicksAndThenTapsOrSlides) {
    // A press at x 480 is still left and 481 is right. On release the travel decides: 480 to 473
    // is 7, a tap, while 481 to 489 is 8, a slide.
    const struct {
        double fromX, toX;
        std::string_view onPress, onRelease;
    } cases[] = {
        {480, 473, "leftClick", "leftTap"},
        {481, 489, "rightClick", "rightSlide"},
        {900, 100, "rightClick", "leftSlide"},
    };
    Player player;
    for (const Pointer pointer : {Pointer::first, Pointer::second}) {
        for (const auto& [fromX, toX, onPress, onRelease] : cases) {
            EXPECT_EQ(touch(player.game(), pointer, {fromX, 200}, true), onPress);
            EXPECT_EQ(touch(player.game(), pointer, {toX, 200}, false), onRelease);
        }
    }
}

TEST(HalfScreen, AVisibleButtonBlocksTouchesButNotKeys) {
    Player player;
    Game& game = player.game();
    gui_button& button = player.widget("btn_settings");
    // Pointer positions are four times as fine as widget positions, hence the factor.
    const Vec2 onButton = button.centre() * 4;
    game.input.set(Key::left, true);
    EXPECT_EQ(touch(game, Pointer::first, onButton, true), "leftClick leftTap");
    // The left key is still down here, yet it answered only in the frame in which it went down.
    EXPECT_EQ(touch(game, Pointer::first, onButton, false), "");

    button.visible = false;
    EXPECT_EQ(touch(game, Pointer::first, onButton, true), "rightClick");
    game.input.set(Key::ctrl, true);
    game.input.set(Key::right, true);
    EXPECT_EQ(nextFrame(game), "rightClick rightSlide");
}

}  // namespace
}  // namespace omb
