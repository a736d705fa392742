/*
 * Sends text commands to a running player and checks the JSON that comes back, along with the
 * state of the game behind it. Input commands only queue what happens, and a step command runs the
 * frames that see it. Other commands read and write globals, list instances, enter rooms and
 * levels, or steer clock, chance and dialogs. A command that cannot be carried out answers with an
 * object holding "error".
 */
#include "drive/commands.h"

#include <gmock/gmock.h>

#include <fmt/core.h>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/player.h"

namespace omb {
namespace {

using nlohmann::json;

struct Drive : testing::Test {
    Player player{onGamepad()};
    // Works on the player above, which therefore has to be declared first.
    Commands commands{player};

    /// The answer to the last line. No other may be an error.
    json run(std::initializer_list<std::string> lines) {
        json answer;
        for (const std::string& line : lines) {
            // Looks at the answer before this line, so an error in the last one is left to the
            // caller. At first the answer is null, which contains nothing.
            EXPECT_FALSE(answer.contains("error")) << answer;
            answer = json::parse(commands.answer(line));
        }
        return answer;
    }
};

TEST_F(Drive, TouchesKeysAndTheGamepadAreSeenByTheNextFrame) {
    EXPECT_EQ(run({"touch 0 down 5 5"}), nullptr);
    // With step 0 no frame runs, so the room is still the old one although the finger is already
    // up. The next step opens the settings, as the release at (900, 50) counts and not the corner
    // where the touch began.
    EXPECT_EQ(run({"touch 0 move 400 5", "touch 0 up 900 50", "step 0"}),
              (json{{"room", "rm_mainMenu"}, {"running", true}}));
    EXPECT_EQ(run({"step 1"})["room"], "rm_settings");
    // Pressed and released before any frame, and still seen by the next one.
    EXPECT_EQ(run({"pad face2 1", "pad face2 0", "step 1"})["room"], "rm_mainMenu");
    // Spaces in front and a carriage return at the end do not spoil a command.
    EXPECT_EQ(run({"  key escape down\r", "step 1", "pad face1 1", "step 100"})["running"], false);

    run({"pad rightY -0.5"});
    EXPECT_EQ(player.game().input.axis(PadAxis::rightY), -0.5);
}

TEST_F(Drive, GlobalsOfEveryKindAreWrittenAndReadBack) {
    const std::pair<std::string, std::string> values[] = {
        {"game_MC_collectablesAll", "950"},
        {"game_gravity", "0.25"},
        {"game_MC_dir", "-1"},
        {"game_isRated", "1"},
        {"game_MC_rewarded", "20513.5"},
        {"game_prevRoom", "\"a é\""},
    };
    for (const auto& [name, value] : values) {
        EXPECT_EQ(commands.answer(fmt::format("set {} {}", name, value)), "null");
        // Compared as text, so the form counts too: a whole number comes back without a fraction
        // and a switch as 1, not true.
        EXPECT_EQ(commands.answer("get " + name), value);
    }
}

TEST_F(Drive, AListDescribesATypeAndItsDescendantsInCreationOrder) {
    const json widgets = run({"goto rm_end", "list par_gui"});
    // An assertion that stops the test, since the entries are indexed below.
    ASSERT_EQ(widgets.size(), 4);
    EXPECT_EQ(widgets[0],
              json::parse(R"({"type": "gui_button", "x": 217, "y": 3, "depth": -10, "visible": true,
        "sprite": "spr_btn_close", "w": 20, "h": 20, "class": "btn_close", "text": "", "state": 0})"));
    EXPECT_EQ(widgets[2]["sprite"], nullptr);
    EXPECT_GT(run({"list all"}).size(), widgets.size());
}

TEST_F(Drive, ALevelIsEnteredByItsNumberOrAsATestOfAFile) {
    player.files.written["mine.map"] = mapOf({"#@..K.D#", "########"});
    EXPECT_EQ(run({"level mine.map", "step 0"})["room"], "rm_mainGame");
    EXPECT_EQ(run({"get testMode"}), 1);
    // K is in column 4, counted from 0, and a cell is 16 units wide: 4 * 16 = 64.
    EXPECT_EQ(run({"list key"}).at(0)["x"], 64);

    // The leading zero is accepted, and a numbered level ends the test mode that the file had
    // switched on.
    EXPECT_EQ(run({"level 01", "get lvlSel_currentLvl"}), 1);
    EXPECT_EQ(run({"get testMode"}), 0);
}

TEST_F(Drive, TheLogGivesEachEntryOnce) {
    EXPECT_THAT(run({"log", "goto rm_tutorial", "log"}),
                testing::Contains(json{{"kind", "music"}, {"text", "menuMusic"}}));
    // The log before took everything out, and an empty one is an empty list, not null.
    EXPECT_EQ(run({"log"}), json::array());
}

TEST_F(Drive, TheClockMovesWithTheFramesAndOnRequestAndASeedRepeats) {
    const DateTime before = player.game().now();
    run({"step 60", "clock 100.5"});
    // 60 frames at 30 a second make 2 seconds, and 2 + 100.5 = 102.5. The tolerance covers the
    // rounding of single frames.
    EXPECT_NEAR(secondsBetween(player.game().now(), before), 102.5, 0.002);

    const auto drawAfter = [&](const std::string& line) {
        run({line});
        return player.game().random.real(0, 1);
    };
    EXPECT_EQ(drawAfter("seed 7"), drawAfter("seed 7"));
    // A negative seed is one of its own and does not fall together with its positive twin.
    EXPECT_NE(drawAfter("seed 7"), drawAfter("seed -7"));
}

TEST_F(Drive, ADialogIsAnsweredOrCancelled) {
    // Emptied first, so that the event taken below is the answer to the dialog and not something
    // left from the start.
    Completions& completions = player.machine.completions;
    while (completions.count() > 0) completions.take();
    for (const std::string answer : {"\"my  level\"", "null"}) {
        const RequestId id = player.game().platform.host.askText("Name?", "");
        run({"dialog " + answer});
        const auto event = std::get<DialogEvent>(completions.take());
        EXPECT_EQ(event.id, id);
        // Turns the event back into what was sent: a text with both its spaces, or null for a
        // cancelled dialog.
        EXPECT_EQ(event.confirmed ? json(event.text) : json(), json::parse(answer));
    }
}

TEST_F(Drive, AShotIsAPictureOfTheLastFrame) {
    // The process number keeps test runs side by side from sharing a file, and the spaces check
    // that the path is taken as the whole rest of the line.
    const std::string path = testing::TempDir() + "ombrevale shot " + std::to_string(getpid()) + ".png";
    EXPECT_EQ(run({"shot " + path}), nullptr);
    const auto picture = player.machine.codec.decode(readFile(path).value_or(""));
    // Removed before the assertion, which would otherwise leave the file behind when it fails.
    std::filesystem::remove(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size, (Size{960, 640}));
    // At least one pixel is not zero, so the picture is not blank.
    EXPECT_LT(std::ranges::count(picture->pixels, 0), 960 * 640);
}

TEST_F(Drive, WhatCannotBeCarriedOutIsAnErrorAndChangesNothing) {
    // Kept to show at the end that none of the refused lines, not even a malformed step, ran a
    // frame.
    const std::uint64_t frame = player.game().world.frameNumber();
    for (const std::string line : {"",
                                   "fly",
                                   "\xff",
                                   "step",
                                   "step -1",
                                   "step 1.5",
                                   "step 1 2",
                                   "key space down",
                                   "key left move",
                                   "key escape down now",
                                   "touch 2 down 1 1",
                                   "touch 0 down 1",
                                   "touch 0 down nan 1",
                                   "pad face9 1",
                                   "level 0",
                                   "level 61",
                                   "level no.map",
                                   "dialog null",
                                   "clock soon",
                                   "seed x",
                                   "get nothing",
                                   "get CONTROLLER",
                                   "set game_isRated 2",
                                   "set game_MC_shield 1.5",
                                   "set game_MC_shield \"1\"",
                                   "set locale_language FR",
                                   "set locale_language 1",
                                   "goto rm_moon",
                                   "goto rm_end now",
                                   "list nothing",
                                   "shot /no/such/folder/a.png"}) {
        // run() parses each answer, so even for the byte that is not valid UTF-8 the error has to
        // be proper JSON.
        EXPECT_TRUE(run({line})["error"].is_string()) << line;
    }
    EXPECT_EQ(player.game().world.frameNumber(), frame);
    EXPECT_EQ(run({"step 1"})["room"], "rm_mainMenu");
    EXPECT_EQ(player.popup(), "");
}

}  // namespace
}  // namespace omb
