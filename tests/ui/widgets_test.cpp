/*
 * Drives widgets through a simulated player, frame by frame, and checks the state they keep or the
 * quads they draw. A test creates a widget in an empty corner, moves the pointer or lets frames
 * pass, and looks at the result. Several outcomes hinge on the exact frame, so the number of steps
 * is part of what is tested.
 */
#include <gmock/gmock.h>

#include "support/player.h"
#include "ui/effects.h"
#include "ui/indicators.h"
#include "ui/popup.h"

namespace omb {
namespace {

using testing::ElementsAre;

/// A corner of the main menu with nothing in it.
constexpr Vec2 freeSpot{0, 40};
constexpr Vec2 elsewhere{230, 70};

struct Widgets : testing::Test {
    Player player;
    Game& game = player.game();

    template <class T>
    T& addButton() {
        auto& button = game.world.create<T>(freeSpot);
        button.setPicture(&spr_btn_back);
        return button;
    }
    // Sets the pointer before stepping, so that the widgets meet the new position and press in the
    // same frame.
    void touch(Vec2 position, bool down) {
        player.pointAt(position);
        game.input.set(Pointer::first, down);
        player.step();
    }
};

TEST_F(Widgets, AButtonLatchesOnAReleaseOverItWhereverThePressBegan) {
    auto& button = addButton<gui_button>();
    // Takes the sounds logged so far, so that the last check sees just the click.
    player.takeLog("sound");
    touch(button.centre(), true);
    EXPECT_EQ(button.frame, 1);
    // The far corner lies just past the picture, so a release there is a miss; the near corner,
    // used below, is a hit.
    touch(freeSpot + button.spr->size(), false);
    EXPECT_EQ(button.frame, 0);
    EXPECT_EQ(button.state, 0);

    touch(elsewhere, true);
    touch(freeSpot, false);
    player.step(5);
    EXPECT_EQ(button.state, 1);
    EXPECT_THAT(player.takeLog("sound"), ElementsAre("click"));
}

TEST_F(Widgets, AButtonThatIsHiddenOrUnderAPopupIsDeaf) {
    auto& button = addButton<gui_button>();
    button.visible = false;
    player.tap(button);
    button.visible = true;
    openMessage(game, "Text1");
    player.tap(button);
    EXPECT_EQ(button.state, 0);
}

TEST_F(Widgets, AHeldButtonLetsGoAnywhereEvenUnderAPopup) {
    auto& button = addButton<gui_buttonHoldable>();
    touch(button.centre(), true);
    player.step(5);
    EXPECT_EQ(button.state, 1);
    openMessage(game, "Text1");
    touch(elsewhere, false);
    EXPECT_EQ(button.state, 0);
}

TEST_F(Widgets, ATabBarSelectsTheTabUnderThePointer) {
    auto& tabs = game.world.create<gui_tabsAdv>(freeSpot);
    tabs.sprOffList = tabs.sprOnList = {3, &spr_btn_back};
    tabs.setMask(&spr_btn_row);
    // Tabs count from 0 and are one picture wide, so 2.5 widths along is the middle of the third.
    player.tap(freeSpot + Vec2{2.5 * spr_btn_back.width, 5});
    EXPECT_EQ(tabs.state, 2);
    EXPECT_TRUE(tabs.justClicked);
}

TEST_F(Widgets, ATimedPictureFadesOutAndThenGoes) {
    // A handle can be asked whether its object still exists, which a plain reference cannot.
    const Handle<gui_gfxTimed> picture = game.world.create<gui_gfxTimed>();
    picture->fade = true;
    player.step(seconds(1));
    EXPECT_EQ(picture->opacity, 0);
    player.step();
    EXPECT_FALSE(picture);
}

TEST_F(Widgets, ATokenCounterFlashesForOneFrameWhenItsCountChanges) {
    auto& counter = game.world.create<gui_tokenCounter>(freeSpot);
    const auto redTokens = [&] {
        player.step();
        return std::ranges::count(game.canvas.list().gui, colors::red, &Quad::color);
    };
    EXPECT_EQ(redTokens(), 0);
    counter.tokenNum_now = 2;
    EXPECT_EQ(redTokens(), 3);
    EXPECT_EQ(redTokens(), 0);
}

TEST_F(Widgets, AParticleDrawerGoesWithItsLastParticle) {
    ParticleSystem sparks;
    // The particle lives for three frames: its drawer is still there after two steps and gone
    // after the third.
    sparks.type.life = {3};
    sparks.burst(1, game.random);
    showOverScreen(game, game.particles.add(sparks));
    player.step(2);
    EXPECT_EQ(game.world.each<gui_particlesFx>().count(), 1);
    player.step();
    EXPECT_EQ(game.world.each<gui_particlesFx>().count(), 0);
}

}  // namespace
}  // namespace omb
