/*
 * Plays out meetings between knight and enemy, patrols, and crowded bats, and checks where they
 * end. Small rooms are built from rows of characters or from map text, the enemies' directions are
 * set by hand, and the game is then stepped frame by frame. The contact table goes through meet(),
 * which plays one encounter in a fresh game and reduces it to an Outcome.
 */
#include "gameplay/map_file.h"
#include "gameplay/playing.h"

namespace omb {
namespace {

enum class Approach { running, dashing, dashingFromBehind, jumping };
enum class Outcome { slain, thrownBack, hit };

// The knight starts at x = 16 and the enemy two cells ahead at x = 48. It heads towards him, or
// away from him when he is to catch it from behind.
Outcome meet(char enemy, Approach approach, int shield) {
    Player player{Save{.shield = shield}};
    const Globals& g = player.globals();
    player.playTest({"........", "........", "........", std::string{".@."} + enemy + "....", "########"});
    first<par_enemy>(player).dir = approach == Approach::dashingFromBehind ? 1 : -1;
    run(player, 1);
    if (approach == Approach::jumping) player.step(2);
    if (approach != Approach::running) player.press(approach == Approach::jumping ? jump : dash);

    for (int frame = 0; frame < 10; ++frame, player.step()) {
        if (g.game_MC_lifePointsNow < 2) return Outcome::hit;
        if (countOf<par_enemy>(player) == 0) return Outcome::slain;
        // Still facing right means that they have not met yet. Once he faces left he was thrown
        // back, and must stand flush against the enemy, one cell to its left.
        if (g.game_MC_dir == 1) continue;
        EXPECT_EQ(knight(player).xx, first<par_enemy>(player).x() - cellSize);
        return Outcome::thrownBack;
    }
    throw std::runtime_error("they never met");
}

TEST(Enemies, TheContactRule) {
    using enum Approach;
    using enum Outcome;
    // The index into the array is the shield, 0 to 3. An unshielded dash is thrown back by "h"
    // from the front yet slays it from behind, while "n" takes shield 2 from either side.
    const std::tuple<std::string_view, Approach, std::array<Outcome, 4>> outcomesByShield[] = {
        {"wbfhn", running, {hit, hit, hit, hit}},
        {"wbfhn", jumping, {hit, hit, hit, slain}},
        {"wbf", dashing, {slain, slain, slain, slain}},
        {"h", dashing, {thrownBack, slain, slain, slain}},
        {"h", dashingFromBehind, {slain, slain, slain, slain}},
        {"n", dashing, {thrownBack, thrownBack, slain, slain}},
        {"n", dashingFromBehind, {thrownBack, thrownBack, slain, slain}},
    };
    for (const auto& [enemies, approach, outcomes] : outcomesByShield) {
        for (const char enemy : enemies) {
            for (int shield = 0; shield < std::ssize(outcomes); ++shield) {
                EXPECT_EQ(meet(enemy, approach, shield), outcomes[shield])
                    << enemy << ", approach " << static_cast<int>(approach) << ", shield " << shield;
            }
        }
    }
}

TEST(Enemies, EachKeepsToItsBeat) {
    struct Beat {
        const char* story;
        Grid grid;
        int frames;
        double x;
        int dir;
    };
    // The last three rows follow one flyer at 30 frames a second: 60 frames of waiting, 7 to cover
    // 32 pixels at 5 a frame, and 60 more of waiting make 127.
    const Beat beats[] = {
        {"a walker turns at a ledge", {"w...", "##..", "@..."}, 31, 15, -1},
        {"a walker without ground stays", {".w..", "....", "@..."}, 10, 16, 1},
        {"a heavy turns flush at a wall", {"h.#.", "####", "@..."}, 33, 16, -1},
        {"a walker turns at a waiting flyer", {"w.f.", "####", "@..."}, 33, 16, -1},
        {"a bat crosses the gap, and turns at the edge", {"b...", "##..", "@..."}, 24, 46, -1},
        {"a fast flyer waits two seconds", {"f..#", "....", "@..."}, 60, 0, 1},
        {"then darts", {"f..#", "....", "@..."}, 62, 10, 1},
        {"and waits again at the wall", {"f..#", "....", "@..."}, 127, 32, -1},
    };
    for (const Beat& beat : beats) {
        SCOPED_TRACE(beat.story);
        Player player;
        player.playTest(beat.grid);
        auto& enemy = first<par_enemy>(player);
        enemy.dir = 1;
        player.step(beat.frames);
        EXPECT_EQ(enemy.x(), beat.x);
        EXPECT_EQ(enemy.dir, beat.dir);
        EXPECT_EQ(enemy.shadow->position(), centreOf(enemy));
    }
}

TEST(Enemies, APileOfBatsStaysInTheRoom) {
    const Grid grid{"b......b", "........", "@......."};
    std::string map = mapOf(grid);
    // The grid already holds one bat per pile, so counting from 1 fills both cells exactly to the
    // limit on movers. 112 is the room's width of 128 less one cell.
    for (int bat = 1; bat < mostMoversInCell; ++bat) map += "#enemyFlying,0,0,\n#enemyFlying,112,0,\n";
    Player player;
    player.enterTestPlay(map);
    // Each sets off towards the middle, into the others of its pile.
    for (par_enemy& bat : player.game().world.each<par_enemy>()) bat.dir = bat.x() == 0 ? 1 : -1;
    for (int frame = 0; frame < 100; ++frame) {
        player.step();
        for (const Instance& bat : player.game().world.each(par_enemy::type)) {
            ASSERT_GE(bat.x(), 0) << "frame " << frame;
            ASSERT_LE(bat.x(), 112) << "frame " << frame;
        }
    }
}

}  // namespace
}  // namespace omb
