// A real working directory that holds what the game never wrote there: files of an absurd size, folders and
// links. None of it stops the game, is written over or leads a write out of the folder.
#include "core/locale.h"
#include "core/save_files.h"
#include "core/shared_records.h"
#include "editor/builder.h"
#include "platform/disk_files.h"
#include "platform/fixtures.h"
#include "platform/stand_ins.h"
#include "shop/panels.h"
#include "shop/shopper.h"
#include "soak/refusals.h"

namespace omb {
namespace {

namespace fs = std::filesystem;

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Takes no room on disk, and would take all the memory there is.
constexpr std::uintmax_t absurdSize = std::uintmax_t{30} << 30;

// Each test gets a working folder one level below the scratch root. What a test puts directly in
// the root therefore lies outside the game's folder, and a write that escapes through a link can
// be seen there.
struct StrangeFiles : testing::Test {
    ScratchFolder root;
    // Built from root, so root has to stay declared before it.
    fs::path folder = root.path() / "working";

    StrangeFiles() { fs::create_directory(folder); }

    void putAbsurd(const std::string& name) const {
        // The file is made empty and then only its end is moved, so no content is ever written.
        fs::resize_file(root.put("working/" + name, ""), absurdSize);
    }
    // The size alone identifies the file, since its content could not be read into memory. For a
    // missing file file_size sets the error and returns the largest value of its type, so the
    // answer is false and nothing is thrown.
    bool isAbsurd(const std::string& name) const {
        std::error_code error;
        return fs::file_size(folder / name, error) == absurdSize;
    }

    // With std::nullopt the launch brings no save, and the game goes on from what an earlier one
    // left in the folder.
    Launch onDisk(std::optional<Save> save = Save{}) { return {.save = std::move(save), .data = folder}; }

    /// Every name in the folder, with a digest of what it holds.
    std::map<std::string, std::size_t> listing() const {
        // The iterator promises no order, but the map sorts by path, so two listings are equal
        // when names and contents are. An entry that cannot be read still counts by its name, with
        // the digest of "-".
        std::map<std::string, std::size_t> found;
        for (const auto& entry : fs::recursive_directory_iterator{folder})
            found[fs::relative(entry.path(), folder)] =
                std::hash<std::string>{}(readFile(entry.path()).value_or("-"));
        return found;
    }
};

/// Buys the first shield and keeps the record of a shared level.
void goShopping(Player& player) {
    JSON_maps_add(player.game(), "L7", "12", "0");
    player.open(rm_shop);
    player.tap(mainButton(0));
}

// Holds only for a player who began with 1000 coins, as the shield costs 300. The record of the
// shared level is checked along with the purchase, so a folder restored only in part shows.
void expectTheShopping(Player& player) {
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 700);
    EXPECT_EQ(player.globals().game_MC_shield, 1);
    EXPECT_TRUE(player.globals().itemBuyed_shield_1);
    EXPECT_EQ(JSON_maps_getScore(player.game(), "L7"), "12");
}

TEST_F(StrangeFiles, SavesAndRecordsFarLargerThanTheGameWritesAreKeptAsideAndMadeAfresh) {
    Player player{onDisk(Save{.coins = 40, .levels = 3})};
    for (const std::string name : {"vAd.json", "json.flag", "iniSharedMaps.json"}) putAbsurd(name);
    player.restart();
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 40);
    // There are 60 levels with one character each: the 3 of the save read 2 and the other 57 read
    // 0.
    EXPECT_EQ(player.globals().lvlSel_statusStringList, "222" + std::string(57, '0'));
    EXPECT_FALSE(readChangeStamp(player.game()));
    EXPECT_EQ(JSON_maps_getPlayed(player.game(), "7"), "0");
    for (const std::string name : {"vAd.json", "json.flag", "iniSharedMaps.json"}) {
        // The full size under the new name shows that the file was moved whole, not cut or begun
        // again.
        EXPECT_TRUE(isAbsurd(name + ".damaged")) << name;
        EXPECT_FALSE(isAbsurd(name)) << name;
    }

    // The files above could be lost without harm to the coins. Without this one the game begins as
    // on its very first run, with no coins.
    putAbsurd("iniFile.json");
    player.restart();
    EXPECT_TRUE(player.globals().game_veryFirstRun);
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 0);
    EXPECT_TRUE(isAbsurd("iniFile.json.damaged"));
}

TEST_F(StrangeFiles, AnIdFarLargerThanAnIdIsReplacedByANewOne) {
    putAbsurd("player.id");
    // login() gives no result of its own: the answer is queued here as an event and taken out
    // afterwards.
    Completions completions;
    DiskFiles files{folder, root.path() / "installed"};
    LocalIdentity{completions, files}.login();
    const std::string id = std::get<IdentityEvent>(completions.take()).playerId;
    EXPECT_EQ(id.size(), 32U);
    // The file has to hold the very id that was announced, or the next start would give the player
    // another one.
    EXPECT_EQ(readFile(folder / "player.id"), id);
}

TEST_F(StrangeFiles, AnIdThatTheSystemWillNotReadIsNotReplaced) {
    const std::string id(32, 'a');
    root.put("working/player.id", id);
    Completions completions;
    DiskFiles files{folder, root.path() / "installed"};
    {
        // The file is unreadable only while this object lives. The inner block ends it, so that
        // the id can be read again below.
        const UnreadableFile fault{folder / "player.id"};
        LocalIdentity{completions, files}.login();
        // A failed read must not be taken for a missing id: a new one written here would cost the
        // player the old one for good. The login reports "-1" instead, and the next one finds the
        // id again.
        EXPECT_EQ(std::get<IdentityEvent>(completions.take()).playerId, "-1");
    }
    EXPECT_EQ(readFile(folder / "player.id"), id);
    LocalIdentity{completions, files}.login();
    EXPECT_EQ(std::get<IdentityEvent>(completions.take()).playerId, id);
}

TEST_F(StrangeFiles, AMapFarLargerThanTheEditorsMakeIsRefusedAsABrokenOneIs) {
    putAbsurd("temp.map");
    {
        // One game on the folder at a time: this one ends before the next starts.
        Builder touch{rm_editorPhone, {}, onDisk()};
        // The touch editor takes up temp.map by itself on opening, so the file is set aside and
        // the room starts empty. The other editor, below, loads by a typed name and answers with a
        // message.
        EXPECT_EQ(touch.room(), rm_editorPhone);
        EXPECT_THAT(touch.pieces(), IsEmpty());
        EXPECT_TRUE(isAbsurd("temp.map.damaged"));
    }

    putAbsurd("attic.map");
    Builder pc{rm_editor, {}, onDisk()};
    // Drops the messages of the start, so that the match below sees only that of the load.
    pc.takeLog("message");
    pc.tap("btn_load");
    pc.type("attic.map");
    EXPECT_THAT(pc.takeLog("message"), ElementsAre("ERROR: [attic.map] is not a level."));
    EXPECT_EQ(pc.room(), rm_editor);
}

TEST_F(StrangeFiles, TextsAndALevelTooLargeToReadLeaveTheInstalledOnesInUse) {
    Player player{onDisk()};
    const std::string shield = LOCALE_getStringByCode(player.game(), "A1a");
    const auto size = MAP_getSize(player.game(), "rm_w0_lvl01.map");
    // A lookup that gave back the code itself would make the comparison at the end hold without
    // any text having been found.
    ASSERT_NE(shield, "A1a");
    // Both files begin with a valid entry and pass their bound only through the line breaks behind
    // it. A reader that stopped at the bound and used the beginning would show "mine" and a size
    // of 240 by 160.
    root.put("working/locale_EN.hrl", "#A1a,\nmine\n" + std::string(FileBound::text, '\n'));
    root.put("working/rm_w0_lvl01.map", "#ROOM_SIZE,240,160,\n" + std::string(FileBound::map, '\n'));

    player.restart();
    player.open(rm_mainMenu);
    player.open(rm_shop);
    EXPECT_EQ(player.globals().shopPannels.at(0)->text, shield);
    EXPECT_EQ(MAP_getSize(player.game(), "rm_w0_lvl01.map"), size);
}

TEST_F(StrangeFiles, ADamagedSaveIsKeptUnderANameThatNothingHoldsYet) {
    const std::string outside = root.put("outside", "private");
    const struct {
        const char* holder;
        std::function<void(const fs::path&)> make;
    } holders[] = {
        {"a folder", [](const fs::path& at) { fs::create_directories(at / "x.map"); }},
        {"a link to a file elsewhere", [&](const fs::path& at) { fs::create_symlink(outside, at); }},
        {"a link that leads nowhere",
         [&](const fs::path& at) { fs::create_symlink(root.path() / "none", at); }},
    };
    for (const auto& [holder, make] : holders) {
        SCOPED_TRACE(holder);
        // The player of the round before is gone by now, as it lives inside the loop, so no game
        // is using the folder when it is emptied.
        fs::remove_all(folder);
        fs::create_directory(folder);
        Player player{onDisk(Save{.coins = 40})};
        make(folder / "iniFile.json.damaged");
        // symlink_status looks at the link itself. Following it would report the target, and the
        // link that leads nowhere would seem not to exist.
        const fs::file_status before = fs::symlink_status(folder / "iniFile.json.damaged");
        // One byte less is enough for the save to count as damaged.
        fs::resize_file(folder / "iniFile.json", fs::file_size(folder / "iniFile.json") - 1);
        const std::string damaged = readFile(folder / "iniFile.json").value();

        player.restart();
        // The first name is taken, even if only by a dangling link, so the save goes to the next
        // one, with a 2 at its end.
        EXPECT_TRUE(readFile(folder / "iniFile.json.damaged2") == damaged);
        EXPECT_EQ(fs::symlink_status(folder / "iniFile.json.damaged").type(), before.type());
        EXPECT_EQ(readFile(outside), "private");
    }
}

TEST_F(StrangeFiles, ASaveThatTheSystemWillNotReadEndsTheStartAndNothingIsChanged) {
    // As a game once run by another user leaves its files, or as a failing disk does.
    const struct {
        const char* file;
        // True for files that exist only while a change is half done, which has to be set up by
        // hand.
        bool inAChange;
    } unreadable[] = {
        {"iniFile.json", false},       {"vAd.json", false}, {"json.flag", false},
        {"iniSharedMaps.json", false}, {".commit", true},   {".commit-2", true},
    };
    for (const auto& [file, inAChange] : unreadable) {
        SCOPED_TRACE(file);
        fs::remove_all(folder);
        fs::create_directory(folder);
        Player player{onDisk(Save{.coins = 1000})};
        goShopping(player);
        if (inAChange) {
            // A change whose record is down, and whose files are not yet in place.
            fs::rename(folder / "iniFile.json", folder / ".commit-1");
            // The number is the line of the name in the record: .commit-1 waits to become
            // iniFile.json and .commit-2 to become vAd.json.
            fs::rename(folder / "vAd.json", folder / ".commit-2");
            root.put("working/.commit", "iniFile.json\nvAd.json\n");
        }
        const auto before = listing();
        {
            const UnreadableFile fault{folder / file};
            try {
                player.restart();
                // Reached only if the restart returns, which would mean that the unreadable file
                // was passed over.
                ADD_FAILURE() << "the game started";
            } catch (const FolderRefused& refusal) {
                EXPECT_EQ(refusal.cause, FolderRefused::Cause::unreadable);
                EXPECT_EQ(refusal.file, file);
                // Matches the system's words with a capital or a small p.
                EXPECT_THAT(refusal.systemWords, HasSubstr("ermission"));
            }
        }
        // Compared after the fault has ended, because the unreadable file would otherwise be
        // listed with the digest of "-" and differ.
        EXPECT_EQ(listing(), before);
        // Nothing was given up: the same folder now starts, and a change that was under way is
        // carried through to the shopping.
        player.restart();
        expectTheShopping(player);
        EXPECT_EQ(player.popup(), "");
    }
}

TEST_F(StrangeFiles, ARecordThatNoChangeCouldFinishIsSetAsideOnceAndSavingGoesOn) {
    const std::string outside = root.put("outside", "private");
    const struct {
        const char* record;
        // The content of .commit, one file name to a line.
        std::string names;
        std::function<void()> make;
    } records[] = {
        {"one that names a folder", "lv\n",
         [&] {
             // A file cannot be renamed onto a folder, so .commit-1 could never take this place.
             fs::create_directory(folder / "lv");
             root.put("working/.commit-1", "mine");
         }},
        {"one whose waiting file leads out of the folder", "iniFile.json\n",
         [&] { fs::create_symlink(outside, folder / ".commit-1"); }},
        {"one that names no file the game writes", std::string(60000, 'a') + "\n",
         [&] { root.put("working/.commit-1", "mine"); }},
    };
    for (const auto& [record, names, make] : records) {
        SCOPED_TRACE(record);
        fs::remove_all(folder);
        fs::create_directory(folder);
        Player player{onDisk(Save{.coins = 1000})};
        make();
        root.put("working/.commit", names);

        player.restart();
        EXPECT_THAT(player.takeLog("debug"),
                    Contains(">>> SAVE: a record of a change that could never be finished is kept as "
                             ".commit.damaged"));
        EXPECT_EQ(readFile(folder / ".commit.damaged"), names);
        // A purchase has to be saved, so this shows that the old record no longer stands in the
        // way of a new change.
        goShopping(player);
        EXPECT_EQ(player.popup(), "");
        player.restart();
        expectTheShopping(player);
        // The first report was taken out of the log above, so another one here would mean that the
        // record was found again.
        EXPECT_THAT(player.takeLog("debug"), Not(Contains(HasSubstr("could never be finished"))));
        EXPECT_EQ(readFile(outside), "private");
    }
}

TEST_F(StrangeFiles, ALinkInThePlaceOfTheLockLeadsNothingOutOfTheFolder) {
    // The link leads nowhere yet. Opening it to create the lock would follow it and make the file
    // outside.
    fs::create_symlink(root.path() / "elsewhere", folder / DiskFiles::lockName);
    Player player{onDisk(Save{.coins = 40})};
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 40);
    EXPECT_FALSE(fs::exists(root.path() / "elsewhere"));
}

TEST_F(StrangeFiles, ALevelIsSavedUnderATypedNameOnlyAsAFileOfTheFolderItself) {
    const std::string outside = root.put("elsewhere/evil.map", "private");
    fs::create_symlink(root.path() / "elsewhere", folder / "lv");
    root.put("working/temp.map", playableMap);
    Builder builder{rm_editor, {}, onDisk()};
    builder.takeLog("message");
    // The names stand for writing over a file through the link, making a new one through it, and
    // needing a folder that does not exist, once under a name that damaged saves use.
    for (const char* name : {"lv/evil.map", "lv/new.map", "iniFile.json.damaged/x.map", "levels/new.map"}) {
        builder.tap("btn_save");
        builder.type(name);
        EXPECT_THAT(builder.takeLog("message"), ElementsAre(HasSubstr(name)));
        EXPECT_EQ(builder.popup(), "");
    }
    EXPECT_EQ(readFile(outside), "private");
    EXPECT_FALSE(fs::exists(root.path() / "elsewhere/new.map"));
    EXPECT_FALSE(fs::exists(folder / "iniFile.json.damaged"));
    EXPECT_FALSE(fs::exists(folder / "levels"));

    // A plain name still works, so the refusals above come from the names and not from the level.
    builder.tap("btn_save");
    builder.type("attic.map");
    EXPECT_EQ(builder.popup(), "edit10");
}

TEST_F(StrangeFiles, ALevelTakesNoNameThatTheSavesKeepForThemselvesAndOneThatOnlyLooksLikeItIsKept) {
    const struct {
        const char* name;
        // Refused are .commit, .commit- with a number that has no leading zero, .writing- with
        // exactly six letters or digits, and .lock, in capitals too. So .commit-02 is kept, as are
        // .writing-abcde with five, .writing-abcdefg with seven and .writing-ab_def, whose six
        // include an underscore.
        bool kept;
    } names[] = {
        {".commit", false},         {".commit-2", false},       {".commit-17", false},
        {".writing-abcdef", false}, {".writing-A1b2C3", false}, {".lock", false},
        {".COMMIT-1", false},       {".Writing-abcdef", false}, {".commit.map", true},
        {".commit-0", true},        {".commit-02", true},       {".commit-", true},
        {".commit-2a", true},       {".writing-abcde", true},   {".writing-abcdefg", true},
        {".writing-ab.map", true},  {".writing-ab_def", true},  {".locked", true},
    };
    root.put("working/temp.map", playableMap);
    {
        Builder pc{rm_editor, {}, onDisk(Save{.coins = 1000})};
        pc.takeLog("message");
        for (const auto& [name, kept] : names) {
            SCOPED_TRACE(name);
            pc.tap("btn_save");
            pc.type(name);
            EXPECT_EQ(pc.popup(), kept ? "edit10" : "");
            // The popup of a successful save has to be closed before the next name can be tried.
            if (!pc.popup().empty()) pc.confirm();
            if (!kept) {
                EXPECT_THAT(pc.takeLog("message"),
                            ElementsAre("ERROR: A level cannot be saved as [" + std::string{name} + "]."));
            }
        }
    }
    // What the touch editor keeps of a level shared under that name.
    Builder touch{rm_editorPhone, {}, onDisk(std::nullopt)};
    touch.globals().game_levelDoable = true;
    touch.tap("btn_share");
    touch.confirm();
    // Stored with .map added. The part behind the dash, ab.map, is six characters long, but its
    // dot keeps it apart from the names of the saves.
    touch.type(".writing-ab");

    touch.open(rm_shop);
    touch.tap(mainButton(0));
    // Levels with lookalike names must outlast a purchase and a new start, where a looser match
    // could take them for leftovers of a save.
    touch.restart();
    EXPECT_EQ(touch.globals().game_MC_collectablesAll, 700);
    for (const auto& [name, kept] : names) EXPECT_EQ(fs::is_regular_file(folder / name), kept) << name;
    EXPECT_TRUE(fs::exists(folder / ".writing-ab.map"));
}

}  // namespace
}  // namespace omb
