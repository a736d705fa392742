/*
 * Follows temp.map, the level being worked on, into and out of both editors, and checks when a
 * test run is allowed. Opening an editor loads the file; leaving by button, key, test play or
 * quitting writes it. When writing fails, play is refused and closing takes a second try. The
 * tests start a Builder with a given map and compare the canvas, the room, the popup and the file
 * afterwards. Widths in the editors are 64 pixels above those in the file.
 */
#include "editor/builder.h"

namespace omb {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The coin that the tests paint in column 3, row 6 is written in pixels: 3 * 16 = 48 and 6 * 16 =
// 96.
const std::string withCoin = playableMap + "#coin,48,96,\n";

std::string repeated(const std::string& line, int times) {
    std::string lines;
    while (times-- > 0) lines += line;
    return lines;
}

TEST(WorkingFile, EveryWayOutOfEitherEditorSavesTheLevel) {
    // Pairs the room expected afterwards with the way to leave. The empty RoomId stands for
    // quitting, which saves without a change of room.
    const std::pair<RoomId, void (*)(Builder&)> ways[] = {
        {rm_playMenu, [](Builder& builder) { builder.tap("btn_close"); }},
        {rm_playMenu, [](Builder& builder) { builder.press(Key::escape); }},
        {rm_playMenu, [](Builder& builder) { builder.press(Key::backspace); }},
        {rm_mainGame, [](Builder& builder) { builder.tap("btn_play"); }},
        {rm_mainGame, [](Builder& builder) { builder.press(Key::f5); }},
        {RoomId{}, [](Builder& builder) { builder.game().quit(); }},
    };
    for (const RoomId editor : {rm_editorPhone, rm_editor}) {
        for (const auto& [destination, leave] : ways) {
            Builder builder{editor, playableMap};
            builder.paint("coin", 3, 6);
            builder.step(7);
            leave(builder);
            EXPECT_EQ(builder.room(), destination.name.empty() ? editor : destination);
            EXPECT_EQ(builder.files.read("temp.map"), withCoin);
        }
    }
}

TEST(WorkingFile, EveryWayInBringsTheLevelBackAtItsSize) {
    Builder builder{rm_editorPhone, playableMap};
    const auto expectLevelIn = [&](RoomId editor) {
        ASSERT_EQ(builder.room(), editor);
        // 320 from the file plus 64. During play, further down, the room is the plain 320.
        EXPECT_EQ(builder.game().room().size, (Size{384, 240}));
        EXPECT_EQ(builder.pieces().size(), 8U);
        EXPECT_FALSE(builder.globals().editor_isTestingLevel);
    };
    expectLevelIn(rm_editorPhone);

    builder.tap("btn_moreGems");
    EXPECT_EQ(builder.room(), rm_shop);
    EXPECT_EQ(builder.globals().shop_itemType, "gems");
    builder.press(Key::escape);
    expectLevelIn(rm_editorPhone);

    // Clears what was logged so far, so that the line found below belongs to this return.
    builder.takeLog("debug");
    builder.tap("btn_play");
    EXPECT_EQ(builder.game().room().size, (Size{320, 240}));
    builder.press(Key::escape);
    expectLevelIn(rm_editorPhone);
    EXPECT_THAT(builder.takeLog("debug"), Contains(">>> from GAME... LOADING: temp.map"));

    // Entering rm_resizer must end in rm_editor as well, with the same level.
    for (const RoomId entered : {rm_editor, rm_resizer}) {
        builder.open(rm_mainMenu);
        builder.open(entered);
        expectLevelIn(rm_editor);
    }
    // Only the touch editor says where it comes back from.
    builder.tap("btn_play");
    builder.press(Key::escape);
    expectLevelIn(rm_editor);
    EXPECT_THAT(builder.takeLog("debug"), Not(Contains(HasSubstr("from GAME"))));
}

TEST(WorkingFile, OneThatIsNoMapIsKeptAsideAndTheCanvasStartsEmpty) {
    Builder builder{rm_editorPhone, "#ROOM_SIZE,oops\n#brick,0,0,\n"};
    EXPECT_THAT(builder.pieces(), IsEmpty());
    builder.tap("btn_close");
    EXPECT_EQ(builder.files.read("temp.map"), "#ROOM_SIZE,720,480,\n");
    // The unreadable text is kept byte for byte beside the working file, which itself is replaced
    // by an empty map at 720 by 480.
    EXPECT_EQ(builder.files.read("temp.map.damaged"), "#ROOM_SIZE,oops\n#brick,0,0,\n");
}

TEST(WorkingFile, ALevelThatCannotBeSavedIsNotPlayedAndIsLeftOnlyAfterAWarning) {
    Builder builder{rm_editorPhone, playableMap};
    builder.paint("coin", 3, 6);
    builder.files.readOnly = true;
    for (const char* button : {"btn_play", "btn_close"}) {
        builder.tap(button);
        EXPECT_EQ(builder.room(), rm_editorPhone);
        EXPECT_EQ(builder.popup(), "error1");
        builder.confirm();
    }
    // The warning has been seen once by now, so a second close leaves. The painted coin is lost
    // and the file still holds the map from before.
    builder.tap("btn_close");
    EXPECT_EQ(builder.room(), rm_playMenu);
    EXPECT_EQ(builder.files.read("temp.map"), playableMap);
}

TEST(WorkingFile, ALevelWhoseMapWouldBeTooLongToReadIsNotSaved) {
    // Loaded, each of these far doors is written with all 309 digits of each of its places.
    const std::string far = playableMap + repeated("#door,1e308,1e308,\n", 27'000);
    // A door takes 19 bytes here but 6 + 310 + 310 + 1 = 627 when written, so 27,000 of them grow
    // from about 0.5 to 17 million bytes.
    Builder builder{rm_editor, far};
    builder.tap("btn_close");
    EXPECT_EQ(builder.popup(), "error1");
    // A plain comparison, since EXPECT_EQ would print both huge texts on a mismatch.
    EXPECT_TRUE(builder.files.read("temp.map") == far);
}

TEST(WorkingFile, ANewMapIsEmptyAndReplacesTheFileOnlyOnTheWayOut) {
    Builder builder{rm_editorPhone, playableMap};
    // Set by hand to show that a new map takes the permission to share away, as no run has proved
    // it yet.
    builder.globals().game_levelDoable = true;
    builder.tap("btn_new");
    EXPECT_FALSE(builder.globals().game_levelDoable);
    EXPECT_EQ(builder.files.read("temp.map"), playableMap);
    builder.tap("btn_close");
    EXPECT_EQ(builder.files.read("temp.map"), "#ROOM_SIZE,720,480,\n");
}

TEST(TestPlay, EachRuleHasItsPopupAndOnlyTheTouchEditorLimitsTreasure) {
    const std::string size = "#ROOM_SIZE,240,160,\n";
    const std::string ten = "#coinTen,0,0,\n";
    // The popups expected in the touch and the PC editor, empty where the level may be played. One
    // coinTen, 15 coins and a chest pass in both; a 16th coin gives edit8 and a second chest
    // edit9, but only on touch.
    const struct {
        std::string map;
        std::string touch;
        std::string pc;
    } cases[] = {
        {size + "#key,0,0,\n#door,0,0,\n", "edit2", "edit2"},
        {playableMap + "#MCstart,0,0,\n", "edit3", "edit3"},
        {size + "#key,0,0,\n#MCstart,0,0,\n", "edit4", "edit4"},
        {playableMap + "#door,0,0,\n", "edit5", "edit5"},
        {size, "edit6", "edit6"},
        {playableMap + "#key,0,0,\n", "edit7", "edit7"},
        {playableMap + ten + repeated("#coin,0,0,\n", 15) + "#chest,0,0,\n", "", ""},
        {playableMap + ten + repeated("#coin,0,0,\n", 16), "edit8", ""},
        {playableMap + repeated("#chest,0,0,\n", 2), "edit9", ""},
    };
    for (const auto& [map, touch, pc] : cases) {
        for (const auto& [room, popup] : {std::pair{rm_editorPhone, touch}, std::pair{rm_editor, pc}}) {
            Builder builder{room, map};
            // The key is merely selected, not placed, so the map without pieces must still answer
            // edit6.
            builder.select("key");
            // verify returns true exactly when it raises no popup, so both results are checked
            // against the same column.
            EXPECT_EQ(builder.editor().verify(builder.game()), popup.empty()) << map;
            EXPECT_EQ(builder.popup(), popup) << map;
        }
    }
}

TEST(TestPlay, ReachingTheDoorMakesTheLevelFitToShare) {
    Builder builder{rm_editorPhone, playableMap};
    builder.tap("btn_share");
    EXPECT_EQ(builder.popup(), "edit12");
    builder.confirm();

    builder.tap("btn_play");
    builder.press(Key::right);
    // Long enough for the knight to reach the door; Escape then returns to the editor, where
    // sharing now gets past edit12.
    builder.step(seconds(4));
    builder.press(Key::escape);
    builder.tap("btn_share");
    EXPECT_EQ(builder.popup(), "edit21");
}

}  // namespace
}  // namespace omb
