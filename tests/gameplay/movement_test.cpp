/*
 * Pins the knight's movement to exact pixels and checks how keys, pad, taps and slides are turned
 * into moves. The main test replays short scripts of arrow presses in small rooms, one character
 * per frame, and compares position and direction after a given number of frames. The first press
 * just sets him running; from the second on, left dashes and right jumps, which is why most
 * scripts begin with R. The last two tests look at the control schemes through the state flags
 * instead.
 */
#include "gameplay/knight_input.h"
#include "gameplay/playing.h"

namespace omb {
namespace {

/// The knight starts at y = 64, on a floor.
Grid onFloor(const std::string& row) {
    const std::string sky(row.size(), '.');
    return {sky, sky, sky, sky, row, std::string(row.size(), '#')};
}

struct Move {
    const char* story;
    Grid grid;
    /// A character for each frame from the first: the left or the right arrow, both, or none.
    std::string presses;
    // Counts all frames from the start, those of the presses included, so it must not be less than
    // the length of presses.
    int frames;
    Vec2 position;
    int dir = 1;
};

TEST(Movement, EveryMoveEndsOnItsPixel) {
    const Grid flat = onFloor(".@........");
    const Grid shaft{".@......", "........", "........", "........", "........", "........", "........"};
    // Running covers 2.75 pixels a frame, so ten frames from x = 16 end at 43.5. A dash makes 9 in
    // its first frame: R and then B give 16 + 2.75 + 9 = 27.75. Turns end flush with the obstacle:
    // the wall at x = 64 stops him at 48, though twelve frames would reach 49.
    const Move moves[] = {
        {"he waits for the first press", flat, "", 20, {16, 64}},
        {"the first press only starts him", flat, "R", 10, {43.5, 64}},
        {"of both at once, left wins", flat, "B", 2, {10.5, 64}, -1},
        {"the left edge turns him", flat, "L", 7, {2.75, 64}},
        {"the right edge turns him", flat, "R", 47, {144, 64}, -1},
        {"a wall turns him at the rounded position", onFloor(".@..#"), "R", 12, {48, 64}, -1},
        {"a dash covers 42 pixels", flat, "RL", 8, {60.75, 64}},
        {"a dash is refused in its eighth frame", flat, "RL......L", 10, {66.25, 64}},
        {"and taken in the ninth", flat, "RL.......L", 10, {72.5, 64}},
        {"a dash goes on back from a wall", onFloor(".@.#"), "RL", 4, {25, 64}, -1},
        {"a jump rises 35.1 pixels", flat, "RR", 14, {54.5, 28.9}},
        {"is still in the air in its 26th frame", flat, "RR", 27, {90.25, 61.4}},
        {"and lands in its 27th", flat, "RR", 28, {93, 64}},
        {"a dash and a jump start together", flat, "RB", 2, {27.75, 58.9}},
        {"a ceiling stops the rise", {"....", "....", "####", "....", ".@..", "####"}, "RR", 6, {32.5, 48.4}},
        {"so does the top edge", {"....", ".@..", "####"}, "RR", 5, {29.75, 0}},
        {"a fall is no faster than 5.5", shaft, "R", 20, {71, 74.9}},
        {"the bottom edge is a floor", shaft, "R", 30, {98.5, 96}},
        {"he has one jump in a fall",
         {"....", "....", "....", ".@..", "....", "...."},
         "R.RR",
         4,
         {27, 39.4}},
        {"he runs over a gap of one cell", {".@....", "##.###", "######"}, "R", 16, {60, 0}},
        {"a crate turns him", onFloor(".@.x.."), "R", 6, {32, 64}, -1},
        {"but not when he dashes", onFloor(".@.x.."), "RL", 8, {60.75, 64}},
        {"a jar turns him", onFloor(".@.P.."), "R", 6, {32, 64}, -1},
        {"a floor spring throws him up", onFloor(".@.J.."), "R", 10, {43.5, 58.9}},
        {"a wall spring throws him up and back", onFloor(".@.]#."), "R", 10, {38, 58.9}, -1},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.story);
        Player player;
        player.playTest(move.grid);
        for (const char press : move.presses) {
            // For B the left key is set down first without a step, so the press of the right one
            // below puts both into the same frame.
            if (press == 'B') player.game().input.set(Key::left, true);
            if (press == '.') player.step();
            if (press != '.') player.press(press == 'L' ? Key::left : Key::right);
            // Let go after every character; otherwise a left key still held from B would not count
            // as a new press later.
            player.game().input.set(Key::left, false);
        }
        // The presses have used up one frame each, so what is left of the total passes without
        // input.
        player.step(move.frames - static_cast<int>(move.presses.size()));

        EXPECT_NEAR(knight(player).xx, move.position.x, 1e-9);
        EXPECT_NEAR(knight(player).yy, move.position.y, 1e-9);
        // The exact position stays in xx, and x() is that value rounded to a pixel. The visible
        // figure is a separate object that has to stay centred on him.
        EXPECT_EQ(knight(player).x(), roundPixel(move.position.x));
        EXPECT_EQ(player.globals().game_MC_obj->position(), centreOf(knight(player)));
        EXPECT_EQ(player.globals().game_MC_dir, move.dir);
    }
}

TEST(Movement, TheInvertedControlsSwapTheHalvesAndTheFaceButtons) {
    Player player{onGamepad()};
    const Globals& g = player.globals();
    player.globals().game_controlType = 1;
    player.playTest(onFloor("........@........"));
    player.press(PadButton::left);
    EXPECT_EQ(g.game_MC_dir, -1);

    // This tap is in the right half, which here dashes where the right arrow would jump. Since it
    // comes second, after the press that started him, it counts as a move.
    player.tap(Vec2{200, 80});
    EXPECT_TRUE(g.game_MC_isAttacking);
    EXPECT_FALSE(g.game_MC_isJumping);
    player.press(PadButton::face3);
    EXPECT_TRUE(g.game_MC_isJumping);
}

TEST(Movement, WithSlidesOneAheadDashesAndOneBehindTurnsHim) {
    Player player;
    const Globals& g = player.globals();
    player.playTest(onFloor("........@........"));
    // Feeds one press straight to the input function, with ctrl standing for a slide. The world is
    // not stepped, so the flags checked below come from the input alone. The new frame has to
    // begin before the call for the press to be seen.
    const auto give = [&](Key key, bool slide) {
        Input& input = player.game().input;
        input.set(Key::ctrl, slide);
        input.set(key, true);
        input.set(key, false);
        input.beginFrame();
        GAME_mc_inputUpdate_withSlides(player.game());
    };
    give(Key::left, false);
    give(Key::left, true);
    EXPECT_TRUE(g.game_MC_isAttacking);
    EXPECT_EQ(g.game_MC_dir, -1);
    // He faces left, so a slide to the right points behind him: it turns him round and must not
    // jump.
    give(Key::right, true);
    EXPECT_EQ(g.game_MC_dir, 1);
    EXPECT_FALSE(g.game_MC_isJumping);
    // Without a slide the same left key that dashed before now makes him jump.
    give(Key::left, false);
    EXPECT_TRUE(g.game_MC_isJumping);
}

}  // namespace
}  // namespace omb
