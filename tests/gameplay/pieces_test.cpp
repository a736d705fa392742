#include <fmt/ranges.h>

#include "gameplay/map_file.h"
#include "gameplay/playing.h"

namespace omb {
namespace {

TEST(Coins, AnAmuletDoublesThemOrDrawsThemIn) {
    // The coin above his path is out of reach without the magnet.
    const Grid grid{"...o....", "........", "@oO.....", "########"};
    for (const auto& [amulet, coins] : {std::pair{0, 11}, {2, 22}, {1, 12}, {3, 24}}) {
        Player player{Save{.amulet = amulet}};
        player.playTest(grid);
        first<par_collectable>(player).yy += 4;
        run(player, 40);
        EXPECT_EQ(player.widget<gui_label>("lb_coins").text, std::to_string(coins)) << "amulet " << amulet;
    }
}

TEST(Chest, OpensOnlyToADashAndPaysOnce) {
    Player player;
    player.playTest({"@.$.#", "#####"});
    run(player, 18);
    EXPECT_FALSE(first<par_chest>(player).isOpen);
    for (int again = 0; again < 3; ++again) {
        player.press(dash);
        player.step(8);
    }
    EXPECT_EQ(first<par_chest>(player).frame, openFrame);
    EXPECT_EQ(player.globals().game_MC_collectables, 50);
}

TEST(Door, IsPassedWhileShutAndEndsTheLevelOnceTheKeyIsHad) {
    Player player;
    player.playTest({"@.D..K#", "#######"});
    runToTheEnd(player);
    EXPECT_EQ(player.globals().game_MC_dir, -1);
    EXPECT_EQ(knight(player).x(), 36);

    const MC& figure = *player.globals().game_MC_obj;
    EXPECT_LT(figure.frame, 1);
    player.step(seconds(3));
    EXPECT_EQ(figure.sprite(), &spr_MC_win);
    EXPECT_TRUE(isOnLastFrame(figure));
}

TEST(Bridge, FallsTileByTileBehindHim) {
    Player player;
    player.playTest({"@.......", "#====###", "........"});
    run(player, 11);
    EXPECT_EQ(countOf<par_bridge>(player), 4);
    player.step();
    EXPECT_EQ(countOf<par_bridge>(player), 3);
    player.step(20);
    EXPECT_EQ(countOf<par_bridge>(player), 0);
    EXPECT_EQ(knight(player).y(), 0);
}

TEST(CratesAndWeights, RestOnHimHarmlesslyAndFallOnWhenHeLeaves) {
    for (const std::string top : {"x.....", "W....."}) {
        Player player;
        player.playTest({top, "......", "@.....", "######"});
        const Instance& load = first<par_block>(player);
        player.step(30);
        EXPECT_EQ(load.y(), 16);
        run(player, 25);
        EXPECT_EQ(load.y(), 32);
        EXPECT_EQ(player.globals().game_MC_lifePointsNow, 2);
    }
}

TEST(Weight, RestsOnAnEnemy) {
    Player player;
    player.playTest({".W..", "....", "#f#@", "####"});
    player.step(40);
    EXPECT_EQ(first<par_weight>(player).y(), 16);
}

TEST(Jars, ADashBreaksOneForAHeartAndSpikesKillThroughTheBlinking) {
    for (const std::string row : {"#@.P....^.", "#@.E....^."}) {
        Player player{Save{.hearts = 5}};
        const Globals& g = player.globals();
        player.playTest({row, "##########"});
        run(player, 1);
        player.press(dash);
        player.step(8);
        EXPECT_EQ(knight(player).x(), 66);
        EXPECT_EQ(g.game_MC_lifePointsNow, 4);
        EXPECT_TRUE(g.game_MC_isInvulnerable);

        player.step(20);
        EXPECT_FALSE(g.game_MC_isAlive);
        EXPECT_EQ(g.game_deadType, "trap");
    }
}

TEST(Hearts, AHitGivesTwoSecondsOfGraceAndTheLastOneKills) {
    Player player;
    const Globals& g = player.globals();
    player.playTest({"@.H", "###"});
    first<par_trapHorizontal>(player).setX(8);
    player.step(seconds(2));
    EXPECT_EQ(g.game_MC_lifePointsNow, 1);
    player.step();
    EXPECT_FALSE(g.game_MC_isAlive);
    EXPECT_FALSE(g.game_MC_obj->visible);
}

TEST(MovingTraps, RestBlinkAndSlideFromWallToWall) {
    Player player;
    player.playTest({"#.#H..#", "V......", ".......", ".......", "#.....@"});
    const MovingTrap& down = first<par_trapVertical>(player);
    const MovingTrap& across = first<par_trapHorizontal>(player);
    player.step(74);
    EXPECT_TRUE(down.visible);
    player.step();
    EXPECT_FALSE(down.visible);
    player.step(15);
    EXPECT_TRUE(down.visible);
    EXPECT_EQ(down.position(), (Vec2{0, 19}));
    EXPECT_EQ(across.position(), (Vec2{51, 0}));

    player.step(10 + 89);
    EXPECT_EQ(down.y(), 48);
    EXPECT_EQ(across.x(), 80);
    player.step();
    EXPECT_EQ(down.y(), 45);
    EXPECT_EQ(across.x(), 77);
}

TEST(FireTraps, ShootEveryThreeSecondsUntilAWallOrTheKnight) {
    Player player;
    player.playTest({"}...@...", "########", "#...{..."});
    player.step(89);
    EXPECT_EQ(countOf<par_trapFireShot>(player), 0);
    player.step();
    std::vector<Vec2> shots;
    for (const auto& shot : player.game().world.each<par_trapFireShot>()) shots.push_back(shot.position());
    EXPECT_THAT(shots, testing::ElementsAre(Vec2{23, 4}, Vec2{49, 36}));

    player.step(12);
    EXPECT_EQ(countOf<par_trapFireShot>(player), 0);
    EXPECT_EQ(player.globals().game_MC_lifePointsNow, 1);
}

TEST(FireTraps, AShotCrossesARoomAHundredCellsWideToItsFarWall) {
    // He waits by the far wall, and the view with him, a long way from the traps.
    constexpr int columns = 100;
    const std::string open(columns - 2, '.');
    const std::string floor(columns, '#');
    Player player;
    player.playTest({"}" + open + "@", floor, "}" + open + ".", floor});
    const Globals& g = player.globals();
    const auto farthestLowShot = [&] {
        double x = 0;
        for (const auto& shot : player.game().world.each<par_trapFireShot>()) {
            if (shot.y() > 2 * cellSize) x = std::max(x, shot.x());
        }
        return x;
    };
    // A shot is made in the middle of the cell beside its trap and makes its first move in the same frame.
    const double width = spr_fireShotRight.width;
    const double start = 1.5 * cellSize - width / 2;
    const int moves = static_cast<int>(std::ceil((columns * cellSize - width - start) / 3));

    player.step(seconds(3) - 1);
    EXPECT_EQ(g.game_MC_lifePointsNow, g.game_MC_lifePointsMax);
    player.step(moves - 1);
    EXPECT_EQ(g.game_MC_lifePointsNow, g.game_MC_lifePointsMax - 1);
    EXPECT_EQ(farthestLowShot(), start + 3 * (moves - 1));
    player.step();
    EXPECT_EQ(farthestLowShot(), start + 3 * (moves - seconds(3)));
}

/// What he sees of the shots in each frame of the level, and his hearts, with a crowd of traps far below that
/// fills the level with shots, or none; and how many shots are instances at the end.
std::pair<std::vector<std::string>, int> shotsSeen(const Grid& grid, int crowd) {
    std::string map = mapOf(grid);
    for (int trap = 0; trap < crowd; ++trap) {
        map += fmt::format("#trapFireRight,0,{},\n", cellSize * (std::ssize(grid) + trap / mostMoversInCell));
    }
    Player player{Save{.hearts = 5}};
    player.enterTestPlay(map);
    std::vector<std::string> frames;
    for (int frame = 0; frame < seconds(30); ++frame) {
        player.step();
        std::vector<std::string> seen{std::to_string(player.globals().game_MC_lifePointsNow)};
        const Rect& view = player.game().screen.views[0].area;
        for (const auto& shot : player.game().world.each<par_trapFireShot>()) {
            if (view.contains(shot.position())) seen.push_back(fmt::format("{},{}", shot.x(), shot.y()));
        }
        std::ranges::sort(seen);
        frames.push_back(fmt::format("{}", fmt::join(seen, " ")));
    }
    return {frames, countOf<par_trapFireShot>(player)};
}

constexpr int crowdOfTraps = 100 * mostMoversInCell;

TEST(FireTraps, ALevelCrowdedWithShotsPlaysAsAnyOther) {
    // Shots fly a hundred cells to him, and a crate falls into their way far out of sight, with shots of the
    // same trap on both sides of it.
    constexpr int columns = 100;
    const std::string open(columns, '.');
    Grid grid{open, std::string(30, '.') + "x" + std::string(columns - 31, '.')};
    for (int row = 0; row < 28; ++row) grid.push_back(open);
    grid.push_back("}" + std::string(columns - 2, '.') + "@");
    grid.push_back(std::string(columns, '#'));
    const auto [alone, shotsAlone] = shotsSeen(grid, 0);
    const auto [crowded, shotsInCrowd] = shotsSeen(grid, crowdOfTraps);
    EXPECT_EQ(alone, crowded);
    EXPECT_EQ(alone.back().front(), '2');
    EXPECT_LT(shotsInCrowd, 3000);
}

TEST(FireTraps, FarShotsMeetCratesAndWeightsThatFallAcrossManyLanesAsNearOnesDo) {
    // Five lanes end in his view, and crates and weights fall across them at many places, from so high that
    // they come once the shots fill the lanes.
    constexpr int columns = 100;
    constexpr int floor = 51;
    Grid grid(floor, std::string(columns, '.'));
    for (int row = floor - 9; row < floor; row += 2) grid[row][0] = '}';
    for (int block = 0; block < 16; ++block)
        grid[block % 5][8 + block * 37 % 72] = block % 2 == 0 ? 'x' : 'W';
    grid[floor - 1][columns - 1] = '@';
    grid.push_back(std::string(columns, '#'));
    // A crowd so large that its first shots turn those of every lane into far ones.
    const auto [crowded, shotsInCrowd] = shotsSeen(grid, 3 * crowdOfTraps);
    const auto [alone, shotsAlone] = shotsSeen(grid, 0);
    EXPECT_EQ(alone, crowded);
    EXPECT_GT(std::ranges::count_if(alone, [](const std::string& frame) { return frame.size() > 1; }), 300)
        << "shots come into view";
}

}  // namespace
}  // namespace omb
