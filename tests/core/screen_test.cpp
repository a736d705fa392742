/*
 * Opens rooms on displays of several shapes and checks the view port, the interface size and the
 * widget positions, then the input that must follow them and the shader pass of a frame. The
 * design area is 240 by 160 units, and the lock switches decide whether another shape gets bands,
 * a larger interface or a stretched picture. Display and switches are set before a room opens, as
 * the layout is read right after.
 */
#include <gmock/gmock.h>

#include "core/shader_passes.h"
#include "support/player.h"

namespace omb {
namespace {

void openAdaptive(Player& player, Size display, RoomId room) {
    player.machine.display = display;
    player.globals().DEBUG_SCREEN = false;
    player.open(room);
}

TEST(ScreenModes, EachFitsTheDesignAreaInItsOwnWay) {
    enum class Lock { automatic, width, height, both };
    const struct {
        Lock lock{};
        Size display;
        Rect port;
        Vec2 guiSize;
        // At 600 by 320 the automatic lock scales by 320 / 160 = 2: the picture is 480 wide, each
        // side band 60 pixels, the margin 60 / 2 = 30 units. Width alone scales by 600 / 240 =
        // 2.5, which leaves 320 / 2.5 = 128 units of height.
        Vec2 margins;
    } cases[] = {
        {Lock::automatic, {600, 320}, {60, 0, 480, 320}, {300, 160}, {30, 0}},
        {Lock::automatic, {480, 400}, {0, 40, 480, 320}, {240, 200}, {0, 20}},
        {Lock::automatic, {960, 640}, {0, 0, 960, 640}, {240, 160}, {0, 0}},
        {Lock::width, {600, 320}, {0, 0, 600, 320}, {240, 128}, {0, 0}},
        {Lock::height, {480, 400}, {0, 0, 480, 400}, {192, 160}, {0, 0}},
        {Lock::both, {600, 320}, {0, 0, 600, 320}, {240, 160}, {0, 0}},
    };
    Player player;
    Globals& g = player.globals();
    for (const auto& [lock, display, port, guiSize, margins] : cases) {
        SCOPED_TRACE(guiSize);
        // The automatic case leaves all three switches on, so it has to win over the other two.
        g.screen_lockAuto = lock == Lock::automatic;
        g.screen_lockWidth = lock != Lock::height;
        g.screen_lockHeight = lock != Lock::width;
        openAdaptive(player, display, rm_playMenu);
        EXPECT_EQ(player.game().screen.size(), display);
        EXPECT_EQ(player.game().screen.views[0].port, port);
        EXPECT_EQ(player.game().screen.guiSize, guiSize);
        EXPECT_EQ(player.widget("btn_back").position(), (Vec2{217, 3} + margins));
    }

    g.DEBUG_SCREEN = true;
    player.open(rm_playMenu);
    EXPECT_EQ(player.game().screen.size(), (Size{960, 640}));
}

TEST(ScreenModes, BetweenBandsThePointerAndTheGamepadReachEveryCorner) {
    Player player{onGamepad()};
    openAdaptive(player, {1280, 640}, rm_playMenu);
    player.press(PadButton::up);
    EXPECT_EQ(player.focus(), "btn_back");
    player.press(PadButton::down);
    EXPECT_EQ(player.focus(), "btn_arcade");

    // The scale is 4 and the left band (1280 - 960) / 2 = 160 pixels, so this is design point
    // (227, 13), inside the button placed at (217, 3).
    player.game().input.move(Pointer::first, {160 + 4 * 227, 4 * 13});
    player.press(Pointer::first);
    EXPECT_EQ(player.room(), rm_mainMenu);
}

TEST(ShaderPasses, AScreenDrawsTheAberrationOnlyWhileSwitchedOn) {
    Player player;
    const std::vector<ShaderPass>& passes = player.game().canvas.list().passes;
    EXPECT_TRUE(passes.empty());
    player.globals().isShaderEnabled = true;
    player.step();
    ASSERT_EQ(passes.size(), 1);
    EXPECT_EQ(passes[0].program, "aberration");
    EXPECT_EQ(passes[0].uniforms.back().value, 1.5) << "the aspect counts on Android";
}

}  // namespace
}  // namespace omb
