/*
 * Walks through the tutorial, settings, play menu and end screen as a player would, by touch, key
 * or gamepad. The tests open a room, press or tap, and read back the room, the focused widget and
 * the globals. Time matters in the tutorial, whose pages show their arrows only after a second, so
 * the helpers step that long before they look.
 */
#include <gmock/gmock.h>

#include "core/locale.h"
#include "online/account_link.h"
#include "support/player.h"
#include "ui/pad_focus.h"

namespace omb {
namespace {

// Pages count from 0, so there are seven of them and six steps lead from the first to the last.
constexpr int lastPage = 6;

int page(Player& player) {
    return player.widget<gui_gfx>("gfx_background").subImage;
}

// The wait lets the arrows of the new page appear, without which the next press would have nothing
// to act on.
void pressAndRead(Player& player) {
    player.press(PadButton::face1);
    player.step(seconds(1));
}

TEST(Tutorial, AFirstRunLeadsThroughEveryPageToTheLevels) {
    // Without a save the tutorial has not been seen, so the main menu hides its button and the
    // arcade leads there first.
    Player player{Launch{.save = std::nullopt}};
    EXPECT_FALSE(player.findWidget("btn_tutorial"));
    player.tap("btn_empezar");
    player.tap("btn_arcade");
    ASSERT_EQ(player.room(), rm_tutorial);

    for (int number = 0; number < lastPage; ++number) {
        // Stops one frame short of the second, so that the single step below pins down the very
        // frame in which the arrows appear.
        player.step(seconds(1) - 1);
        EXPECT_FALSE(player.findWidget("btn_next")) << "a page is shown for a second";
        player.step();
        EXPECT_EQ(page(player), number);
        EXPECT_EQ(player.findWidget("btn_prev") != nullptr, number > 0);
        // The play button is kept below y 160 until the last page, where it takes over from the
        // next arrow.
        EXPECT_GT(player.widget("btn_play").y(), 160);
        player.tap("btn_next");
    }
    player.step(seconds(1));
    EXPECT_FALSE(player.findWidget("btn_next"));
    player.tap("btn_play");
    EXPECT_EQ(player.room(), rm_levelSelection);

    // The tutorial counts as seen now, so the same button goes straight to the levels.
    player.open(rm_playMenu);
    player.tap("btn_arcade");
    EXPECT_EQ(player.room(), rm_levelSelection);
}

TEST(Tutorial, OneGamepadButtonIsEnoughEvenWhenHammered) {
    Player player{Launch{.save = std::nullopt, .system = "steam", .gamepad = true}};
    int furthest = 0;
    // Presses without waiting for the arrows. The limit of eight seconds leaves room for seven
    // pages of one second, and it ends the loop if the levels are never reached.
    for (int frame = 0; frame < seconds(8) && player.room() != rm_levelSelection; ++frame) {
        if (player.room() == rm_tutorial) furthest = page(player);
        player.press(PadButton::face1);
    }
    // Reaching the levels is not enough: the presses must have gone through to the last page
    // before they left the tutorial.
    EXPECT_EQ(furthest, lastPage);
    EXPECT_EQ(player.room(), rm_levelSelection);
}

TEST(Tutorial, PagingBackKeepsTheFocusOnTheArrows) {
    Player player{onGamepad()};
    player.open(rm_tutorial);
    player.step(seconds(1));
    for (int number = 0; number < lastPage; ++number) pressAndRead(player);
    EXPECT_EQ(player.focus(), "btn_play");

    player.press(PadButton::up);
    // The previous arrow keeps the focus from page to page. Page 0 has none, so there the focus
    // goes to the next arrow.
    for (int number = lastPage; number > 0; --number) {
        ASSERT_EQ(player.focus(), "btn_prev");
        pressAndRead(player);
    }
    EXPECT_EQ(page(player), 0);
    EXPECT_EQ(player.focus(), "btn_next");
}

TEST(Settings, LanguageAndControlsOutlastARestartAndSilenceDoesNot) {
    Player player;
    player.tap("btn_settings");
    player.tap("btn_langFR");
    EXPECT_EQ(LOCALE_getStringByCode(player.game(), "Text10"), "Oui");
    player.tap("btn_controlInverted");
    EXPECT_EQ(player.widget<gui_gfx>("gfx_check").position(), (Vec2{119, 111}));
    player.tap("btn_audioOn");
    EXPECT_FALSE(player.globals().audio_enabled);

    player.restart();
    // Sprite names carry the language and, for the controls, the on or off state, so they show
    // that both choices were loaded again.
    EXPECT_EQ(player.widget("btn_empezar").spr->name, "spr_btn_menuPlay_FR");
    EXPECT_EQ(LOCALE_getStringByCode(player.game(), "Text10"), "Oui");
    player.tap("btn_settings");
    EXPECT_EQ(player.widget("btn_controlNormal").spr->name, "spr_btn_normal_off_FR");
    EXPECT_EQ(player.widget("btn_controlInverted").spr->name, "spr_btn_inverted_on_FR");
    // This button is the one shown while the sound is on, so the silence chosen above was not
    // kept.
    EXPECT_TRUE(player.findWidget("btn_audioOn"));
}

TEST(Settings, TheFocusWaitsOnTheSoundButtonThatHidesUntilItShowsAgain) {
    Player player{onGamepad()};
    player.open(rm_settings);
    player.press(PadButton::up);
    ASSERT_EQ(player.focus(), "btn_audioOn");
    player.press(PadButton::face1);
    player.step();
    // The focused button has just hidden itself. Neither a direction nor a press may move the
    // focus elsewhere or act on the hidden button.
    for (const PadButton button : {PadButton::down, PadButton::face1}) player.press(button);
    EXPECT_FALSE(player.globals().audio_enabled);
    EXPECT_EQ(player.focus(), "");

    // A touch turns the sound back on, which shows the old button again and with it the focus.
    player.tap("btn_audioOff");
    player.step();
    EXPECT_TRUE(player.globals().audio_enabled);
    EXPECT_EQ(player.focus(), "btn_audioOn");
    player.press(PadButton::face2);
    player.tap("btn_settings");
    EXPECT_EQ(player.focus(), "btn_langEN");
}

TEST(PlayMenu, SharedLevelsAskForASignInUntilThereIsAPlayer) {
    Player player;
    player.step(seconds(1));
    player.open(rm_playMenu);
    uti_gameCenterController& link = ensureAccountLink(player.game());
    // An empty player id means nobody is signed in, and the button then asks instead of opening
    // the shared levels.
    link.playerid.clear();
    player.tap("btn_dungeons");
    EXPECT_EQ(player.popup(), "Text13");
    player.decline();

    link.playerid = "42";
    player.tap("btn_dungeons");
    EXPECT_EQ(player.room(), rm_levelSelectionShare);
}

TEST(EndScreen, StarsKeepFallingWithoutPilingUp) {
    Player player{onGamepad()};
    player.open(rm_end);
    int starsSeen = 0;
    for (int frame = 0; frame < seconds(10); ++frame) {
        player.step();
        starsSeen += static_cast<int>(
            std::ranges::count(player.game().canvas.list().room, Blend::additive, &Quad::blend));
    }
    // Stars are the quads drawn with additive blending, and there must be more than three per
    // frame on average. The bound on the particle systems shows that old ones are removed: 600
    // frames at 60 a second, for instance, may leave fewer than 120.
    EXPECT_GT(starsSeen, 3 * seconds(10));
    EXPECT_LT(player.game().particles.systems().size(), seconds(2));

    EXPECT_EQ(player.focus(), "btn_more");
    EXPECT_EQ(player.globals().CONTROLLER->guiSelector->position(), player.widget("btn_more").position());
    player.press(PadButton::face1);
    EXPECT_EQ(player.room(), rm_levelSelectionShare);
}

TEST(Menus, EveryWayBackLeadsToTheMainMenuAndNoFurther) {
    Player player{onGamepad()};
    for (const RoomId room : {rm_settings, rm_playMenu, rm_tutorial, rm_end}) {
        const auto leaveBy = [&](auto control) {
            player.open(room);
            player.press(control);
            // The extra step would let the main menu react to the same press. It asks before
            // quitting, so an open popup here would mean that one press was taken twice.
            player.step();
            EXPECT_EQ(player.room(), rm_mainMenu) << room;
            EXPECT_EQ(player.popup(), "") << room;
        };
        leaveBy(Key::escape);
        leaveBy(Key::backspace);
        leaveBy(PadButton::face2);
    }
}

}  // namespace
}  // namespace omb
