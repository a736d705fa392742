/*
 * Works rm_editor through a Builder that taps buttons, answers the questions that follow and holds
 * the player's files, then checks the canvas, the popups, the log and what was written. No Builder
 * is shared between tests, so files and canvas start afresh in each. Sizes differ by place: in the
 * editor the room is 64 pixels wider than the #ROOM_SIZE that is saved, while the heights agree.
 */
#include "editor/builder.h"

namespace omb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(PcEditor, ALevelIsSavedUnderANameEvenUnfinishedAndComesBackAtItsSize) {
    const std::string unfinished = "#ROOM_SIZE,400,176,\n#torch,16,32,\n";
    Builder builder{rm_editor, unfinished};
    builder.tap("btn_save");
    EXPECT_EQ(builder.popup(), "edit6");
    builder.type("attic");
    EXPECT_EQ(builder.popup(), "edit10");
    EXPECT_EQ(builder.files.read("attic"), unfinished);
    builder.confirm();
    builder.tap("btn_clear");
    EXPECT_THAT(builder.pieces(), IsEmpty());

    // Another level is loaded first, so the size and the single torch checked afterwards can only
    // come from "attic".
    for (const char* file : {"rm_w0_lvl01.map", "attic"}) {
        builder.tap("btn_load");
        builder.type(file);
        EXPECT_THAT(builder.pieces(), testing::Not(IsEmpty()));
    }
    // The saved width of 400 plus 64 gives 464.
    EXPECT_EQ(builder.game().room().size, (Size{464, 176}));
    EXPECT_THAT(builder.pieces(), ElementsAre("torch 16 32"));

    builder.files.readOnly = true;
    builder.tap("btn_save");
    builder.type("attic");
    EXPECT_EQ(builder.popup(), "error1");
}

TEST(PcEditor, ANameThatWouldHarmAnotherFileIsRefused) {
    Builder builder{rm_editor, playableMap};
    builder.files.written["mine.json"] = "{}";
    // Taken after mine.json is added, so the last comparison also shows that this file kept its
    // contents.
    const auto before = builder.files.written;
    for (const char* name :
         {"../out.map", "/tmp/out.map", "iniFile.json", "VAD.JSON", "json.flag/a.map", "iniSharedMaps.json",
          "settings.json", "mine.json", "player.id", "locale_FR.hrl", "rm_w2_lvl60.map", "atlas.png",
          "shared.map/a.map", "temp.map", "SHARED.MAP", "Temp.Map"}) {
        builder.tap("btn_save");
        builder.type(name);
        EXPECT_THAT(builder.takeLog("message"), ElementsAre(HasSubstr(name)));
        EXPECT_EQ(builder.popup(), "");
    }
    EXPECT_EQ(builder.files.written, before);
}

TEST(PcEditor, TheCanvasStaysWhenThereIsNothingToLoadOrTheNewMapIsCalledOff) {
    Builder builder{rm_editor, playableMap};
    for (const char* file : {"absent.map", "iniFile.json", ""}) {
        builder.tap("btn_load");
        builder.type(file);
    }
    // Three answers give two messages: the empty name is passed over silently.
    EXPECT_THAT(builder.takeLog("message"),
                ElementsAre("ERROR: Level [absent.map] not found.", HasSubstr("iniFile.json")));
    builder.tap("btn_new");
    builder.type(std::nullopt);
    EXPECT_EQ(builder.pieces().size(), 8U);

    // A width that is answered clears the canvas, even when the height is not.
    builder.tap("btn_new");
    builder.type("30");
    EXPECT_THAT(builder.pieces(), IsEmpty());
    builder.type(std::nullopt);
    EXPECT_EQ(builder.game().room().size, (Size{384, 240}));
    // 30 columns of 16 pixels are 480, but without a height the room keeps its 384, which is saved
    // as 384 - 64 = 320.
    EXPECT_EQ(builder.globals().editorSize_w, 480);
    builder.tap("btn_close");
    EXPECT_EQ(builder.files.read("temp.map"), "#ROOM_SIZE,320,240,\n");
}

TEST(PcEditor, ANewMapIsAsLargeAsTypedWithinWhatAMapMayBe) {
    // Cells are 16 pixels, so 41.5 rows give 664. Columns stay within 15 to 4096 (240 to 65536
    // pixels), and both "five" and -3 end at the least height, 10 rows or 160 pixels.
    const struct {
        const char* columns;
        const char* rows;
        const char* sizeLine;
    } cases[] = {
        {"8", "five", "#ROOM_SIZE,240,160,\n"},
        {"100", "41.5", "#ROOM_SIZE,1600,664,\n"},
        {"99999999999999", "-3", "#ROOM_SIZE,65536,160,\n"},
    };
    for (const auto& [columns, rows, sizeLine] : cases) {
        Builder builder{rm_editor, playableMap};
        builder.tap("btn_new");
        builder.type(columns);
        builder.type(rows);
        builder.press(PadButton::face2);
        EXPECT_EQ(builder.files.read("temp.map"), sizeLine);
    }
}

TEST(PcEditor, TheLabelCountsCellsFromOne) {
    Builder builder{rm_editor};
    builder.hold(Key::right, 4);
    // The points lie on either side of x 64. Left of it both counts read 0, a number that no cell
    // has.
    for (const auto& [point, text] :
         {std::pair{Vec2{65, 1}, "X: 2#Y: 1"}, std::pair{Vec2{63, 90}, "X: 0#Y: 0"}}) {
        builder.pointAt(point);
        builder.step();
        EXPECT_EQ(builder.widget<gui_label>("lab_coords").text, text);
    }
}

}  // namespace
}  // namespace omb
