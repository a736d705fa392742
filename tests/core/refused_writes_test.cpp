// A real working directory that takes no more writes: the player is told, and what was saved stays whole.
#include "core/shared_records.h"
#include "editor/builder.h"
#include "editor/shared/download.h"
#include "platform/fixtures.h"
#include "platform/stand_ins.h"
#include "soak/refusals.h"

namespace omb {
namespace {

namespace fs = std::filesystem;

using Contents = std::map<std::string, std::string>;

enum class Refusal { fullDisk, readOnlyFolder };

// Also supplies the names of the test instances, where gtest allows letters, digits and
// underscores but no spaces.
void PrintTo(Refusal refusal, std::ostream* out) {
    *out << (refusal == Refusal::fullDisk ? "FullDisk" : "ReadOnlyFolder");
}

struct RefusedWrites : testing::TestWithParam<Refusal> {
    // Must stay above `folder`, which is built from its path. What is put in the root but outside
    // "working" isn't compared.
    ScratchFolder root;
    fs::path folder = root.path() / "working";

    void SetUp() override {
        fs::create_directory(folder);
        // The probe is a temporary that is gone before the test starts. Where the folder takes
        // writes all the same, the test would prove nothing, so it is skipped.
        if (GetParam() == Refusal::readOnlyFolder && !ReadOnlyFolder{folder}.holds())
            GTEST_SKIP() << "this folder takes writes even when it is made read-only";
    }

    Contents contents() const {
        Contents found;
        for (const auto& entry : fs::recursive_directory_iterator{folder}) {
            if (entry.is_regular_file()) {
                // A file that can't be read is still listed, with "?" in place of its contents, so
                // it doesn't drop out of the comparison.
                found[fs::relative(entry.path(), folder).string()] = readFile(entry.path()).value_or("?");
            }
        }
        return found;
    }

    /// Runs `action` while the folder refuses writes, and expects every file as it was before.
    void whileRefused(const std::function<void()>& action) {
        const Contents before = contents();
        {
            // Just one of the two is filled, and both end with the inner block, so the refusal is
            // over before the folder is read again.
            std::optional<FullDisk> full;
            std::optional<ReadOnlyFolder> readOnly;
            if (GetParam() == Refusal::fullDisk) {
                full.emplace();
            } else {
                readOnly.emplace(folder);
            }
            action();
        }
        // Names are compared as well as contents, so a temporary file left behind by a refused
        // write fails the test too.
        EXPECT_EQ(contents(), before);
    }

    Launch onDisk(Save save = {}) { return {.save = save, .data = folder}; }
};

TEST_P(RefusedWrites, TheSettingsAndTheLanguageAreNotSavedAndThePlayerIsToldEachTime) {
    Player player{onDisk()};
    player.open(rm_settings);
    whileRefused([&] {
        player.tap("btn_controlInverted");
        EXPECT_EQ(player.popup(), "error1");
        // Closes the first warning, so the one expected after the change of language is a new one.
        player.confirm();
        player.tap("btn_langFR");
        player.step();
        EXPECT_EQ(player.popup(), "error1");
    });
    // The globals in memory may hold the refused values; after a restart they show what the disk
    // has.
    player.restart();
    EXPECT_EQ(player.globals().locale_language, "EN");
    EXPECT_EQ(player.globals().game_controlType, 0);
}

TEST_P(RefusedWrites, ProgressIsNotSavedAndThePlayerIsTold) {
    Player player{onDisk(Save{.coins = 40})};
    whileRefused([&] {
        player.press(Key::f5);
        EXPECT_EQ(player.popup(), "error1");
    });
    player.restart();
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 40);
}

TEST_P(RefusedWrites, AScreenThatLeavesUnderTheWarningLeavesItToTheNextUntilThePlayerClosesIt) {
    Player player{onDisk(Save{.coins = 40})};
    player.open(rm_dailyBonus);
    whileRefused([&] {
        player.tap("bt_claim");
        EXPECT_EQ(player.popup(), "error1");
        // The gift's screen goes on to the menu a second after the claim, whether or not it was read.
        player.step(seconds(1));
        ASSERT_EQ(player.room(), rm_mainMenu);
        player.step();
        // The warning was not closed, so it moved to the menu with the player. Once confirmed, it
        // must not come up again on the settings screen.
        EXPECT_EQ(player.popup(), "error1");
        player.confirm();
        player.open(rm_settings);
        player.step();
        EXPECT_EQ(player.popup(), "");
    });
    player.restart();
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 40);
}

TEST_P(RefusedWrites, SavesInAFolderThatTakesNoWritesAreStillPlayedAndThePlayerIsToldAtTheFirstSave) {
    { Player{onDisk(Save{.coins = 40})}; }
    whileRefused([&] {
        // The player before this one wrote the 40 coins and is gone. No save is passed here, so
        // the game has to load those coins from the folder while it refuses writes.
        Player player{Launch{.save = std::nullopt, .data = folder}};
        EXPECT_EQ(player.globals().game_MC_collectablesAll, 40);
        player.press(Key::f5);
        EXPECT_EQ(player.popup(), "error1");
    });
}

TEST_P(RefusedWrites, TheTouchEditorsWorkingMapIsKeptAndLeftOnlyAfterAWarning) {
    // The map is there before the editor opens, and the painted coin then makes the open map
    // differ from the file.
    root.put("working/temp.map", playableMap);
    Builder builder{rm_editorPhone, {}, onDisk()};
    builder.paint("coin", 3, 6);
    whileRefused([&] {
        builder.tap("btn_close");
        EXPECT_EQ(builder.room(), rm_editorPhone);
        EXPECT_EQ(builder.popup(), "error1");
        builder.confirm();
        // The first tap on closing is held back by the warning and the second one leaves, so a
        // full disk can't lock the player in the editor.
        builder.tap("btn_close");
        EXPECT_EQ(builder.room(), rm_playMenu);
    });
}

TEST_P(RefusedWrites, ANamedMapIsNotReplacedAndThePlayerIsTold) {
    root.put("working/attic.map", playableMap);
    Builder builder{rm_editor, {}, onDisk()};
    // The change gives the refused save something to write, so an unchanged file shows that the
    // old map was kept.
    builder.paint("coin", 2, 2);
    whileRefused([&] {
        builder.tap("btn_save");
        builder.type("attic.map");
        EXPECT_EQ(builder.popup(), "error1");
    });
}

TEST_P(RefusedWrites, ADownloadedLevelIsNotPlayedAndItsRecordIsNotKept) {
    Player player{onDisk()};
    Game& game = player.game();
    JSON_maps_add(game, "L7", "-1", "0");
    // Both the record and the shared map exist before the refusal, so the comparison shows that
    // the old ones survive and not merely that no new ones appear.
    ASSERT_TRUE(game.platform.files.write("shared.map", "earlier"));
    player.globals().sharedLevel_levelHarlID = "L8";
    whileRefused([&] {
        EXPECT_FALSE(SHARED_runSharedLevel(game, playableMap));
        JSON_maps_add(game, "L7", "12", "1");
        // The pending error is read directly, because no step is taken here that would show it as
        // a popup.
        EXPECT_EQ(player.globals().pendingSaveError, "error1");
    });
}

TEST_P(RefusedWrites, ANewPlayerIsGivenNoIdAndOneWhoHasAnIdKeepsIt) {
    const auto logIn = [&] {
        Completions completions;
        DiskFiles files{folder, root.path() / "installed"};
        // Every call starts with new objects, so an id can come back a second time only from the
        // disk.
        LocalIdentity{completions, files}.login();
        return std::get<IdentityEvent>(completions.take()).playerId;
    };
    whileRefused([&] { EXPECT_EQ(logIn(), "-1"); });
    // Here the folder takes writes again, so an id is made and stored. The next login is refused
    // its writes but needs none, as it finds that id.
    const std::string id = logIn();
    whileRefused([&] { EXPECT_EQ(logIn(), id); });
}

// Runs each test above once for either refusal.
INSTANTIATE_TEST_SUITE_P(Disk, RefusedWrites, testing::Values(Refusal::fullDisk, Refusal::readOnlyFolder),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace omb
