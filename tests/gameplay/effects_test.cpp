/*
 * Plays short stretches of the game to check its effects: particle bursts, debris, the knight's
 * whirl, glows, backgrounds and the view. A player object drives the game by loading a level drawn
 * as rows of characters, pressing buttons and stepping frames. The tests then read the game's
 * globals and instances, mostly at a chosen frame, so the number of steps matters.
 */
#include "gameplay/bursts.h"
#include "gameplay/debris.h"
#include "gameplay/halos.h"
#include "gameplay/playing.h"
#include "gameplay/scene.h"

namespace omb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// After 25 steps one system is spent and the other is not. The sweep has to drop the spent one
// both from the list and from the particles themselves.
TEST(Bursts, TheSweepReleasesOnlyTheSpent) {
    Player player;
    Game& game = player.game();
    const ParticleSystemId lasting = PS_smokePoison(game, {});
    const ParticleSystemId brief = PS_attackSpecial1(game, {});
    player.step(25);
    PS_partSys_Control(game);
    EXPECT_THAT(game.globals.partSys_list, ElementsAre(lasting));
    EXPECT_FALSE(game.particles.find(brief));
}

// The rain has a global of its own and stays out of the list that the sweep works on. Six drops
// after two steps make three a step.
TEST(Bursts, TheRainStreamsTheDropItIsGivenAndIsKeptApart) {
    Player player;
    Game& game = player.game();
    const ParticleSystemId rain = PS_atmospheric_rain(game, {100, 50}, spr_star);
    EXPECT_EQ(game.globals.game_atmosphericFxSystem, rain);
    EXPECT_EQ(game.particles.find(rain)->type.sprite, &spr_star);
    EXPECT_THAT(game.globals.partSys_list, IsEmpty());
    player.step(2);
    EXPECT_EQ(game.particles.find(rain)->liveCount(), 6);
}

TEST(Debris, HangsDuringAPauseAndIsAllGoneInTheEnd) {
    Player player;
    player.playTest({"........", "........", "@..#....", "####...."});
    PSC_ps_mcDieGore(player.game(), {40, 24});
    PSC_ps_woodChipsCrate(player.game(), {100, 8}, 7, 30);
    EXPECT_EQ(countOf<par_particle>(player), 24);

    player.tap("btn_pause");
    // Taken after the tap, so that any movement during the tap itself does not count.
    const Vec2 held = first<par_particle>(player).position();
    player.step(10);
    EXPECT_EQ(first<par_particle>(player).position(), held);
    player.tap("btn_pause");
    player.step(seconds(4));
    EXPECT_EQ(countOf<par_particle>(player), 0);
    // The list has to be emptied along with the instances, or it would go on naming pieces that
    // are gone.
    EXPECT_TRUE(player.globals().particlesCustomList.empty());
}

// Both rows make him jump and dash, but only the first finishes the level.
TEST(Whirl, OnlyALandingEndsItButTheWinnerStandsUpright) {
    for (const auto& [row, wins] : {std::pair{"@KD.", true}, {"@.<.", false}}) {
        Player player{Save{.shield = 3}};
        player.playTest({row, "....", "####"});
        const MC& figure = *player.globals().game_MC_obj;
        run(player, 1);
        player.press(jump);
        ASSERT_TRUE(figure.spinner->visible) << row;
        player.press(dash);
        player.step(5);
        // Makes sure that he is still in the air. Had he landed, the landing would explain a whirl
        // that stopped, and the checks below would say nothing about winning.
        ASSERT_TRUE(player.globals().game_MC_isJumping) << row;
        ASSERT_EQ(player.globals().game_isLevelFinished, wins) << row;
        EXPECT_EQ(figure.spinner->visible, !wins) << row;
        EXPECT_EQ(figure.angle() == 0, wins) << row;
        player.step(seconds(2));
        EXPECT_EQ(figure.spinner->visible, !wins) << row;
    }
}

TEST(Whirl, ASpringThatThrowsTheFallenKnightStartsIt) {
    // With a single heart the jar's one hit is enough to fell him.
    Player player{Save{.shield = 3, .hearts = 1}};
    player.playTest({"@JP..", "#####"});
    const MC& figure = *player.globals().game_MC_obj;
    // Turned by the jar and by the room's edge, he comes back over the spring and dashes into the jar.
    run(player, 12);
    player.press(dash);
    player.step();
    ASSERT_FALSE(player.globals().game_MC_isAlive);
    EXPECT_FALSE(figure.spinner->visible);
    // His body lies on the spring, which throws it as soon as it is ready again.
    player.step();
    EXPECT_TRUE(player.globals().game_MC_isJumping);
    EXPECT_TRUE(figure.spinner->visible);
}

// Each column starts half a unit later than the one before, so neighbours do not swell together.
TEST(Lights, LavaGlowsWaverOutOfStepOnTopOfTheirRow) {
    Player player;
    player.playTest({"t..@", "~~~)"});
    EXPECT_EQ(first<par_halo>(player).position(), (Vec2{8, 8}));
    std::vector<double> phases;
    for (const auto& glow : player.game().world.each<par_haloLava>()) phases.push_back(glow.t);
    EXPECT_THAT(phases, ElementsAre(0, 0.5, 1, 1.5));

    player.step(7);
    const par_haloLava& glow = first<par_haloLava>(player);
    // As the glow grows, it moves up by as much, so this sum stays at 16, the top of the second
    // row. After 7 steps of 0.15 the height is about 0.75, which puts y near 3.98.
    EXPECT_DOUBLE_EQ(glow.y() + cellSize * glow.scale().y, 16);
    EXPECT_NEAR(glow.scale().y, 1 - 0.5 * std::cos(7 * 0.15), 1e-9);
}

TEST(Scene, EachWorldHasItsBackgroundAndMusicAndOnlyTheFirstItsRain) {
    const std::tuple<int, const Sprite*, std::string> worlds[] = {
        {20, &bck_wood, "woodMusic"}, {21, &bck_cave, "caveMusic"}, {60, &bck_castle, "castleMusic"}};
    Player player;
    // Clears what was logged before, so that each level below shows only its own music.
    player.takeLog("music");
    // Levels 20 and 21 lie on either side of the border between two worlds. Going from one to the
    // other also shows that the rain is taken away, since no particle system may be left.
    for (const auto& [level, background, music] : worlds) {
        player.playLevel(level, easyLevel());
        EXPECT_EQ(player.globals().lvl_background->bck, background);
        EXPECT_THAT(player.takeLog("music"), ElementsAre(music));
        EXPECT_EQ(player.game().particles.systems().size(), level == 20 ? 1 : 0);
    }
    player.playTest(easyLevel());
    EXPECT_EQ(player.globals().lvl_background->bck, &bck_workshop);
}

// The level is 40 cells wide, which leaves the view room to move. With him at 220 in the middle of
// a view 240 wide, its left edge is at 100.
TEST(Scene, TheViewFollowsHimAndTheBackgroundDrifts) {
    Player player;
    player.playTest({"@" + std::string(39, '.'), std::string(40, '#')});
    run(player, 80);
    EXPECT_EQ(player.game().screen.views[0].area.x, 220 - 120);
    EXPECT_NEAR(player.globals().lvl_background->x(), -10, 1e-9);
}

}  // namespace
}  // namespace omb
