/*
 * Covers the format of a save, the checks on its values, and what the game does when a save is
 * missing, damaged, unreadable or can't be written. The game runs on files held in memory, so a
 * test can cut, remove or block a file and then restart the player to see what was really stored.
 * Errors surface in two stages: an operation leaves a pending error, and a later step shows it as
 * a popup. For that reason several tests take a step or open a screen before they look.
 */
#include <gmock/gmock.h>

#include "core/save_change.h"
#include "core/save_files.h"
#include "core/save_keys.h"
#include "core/shared_records.h"
#include "support/player.h"

namespace omb {
namespace {

const std::string mainFile = "iniFile.json";
const std::string advertFile = "vAd.json";

SaveMap stored(Player& player, const std::string& file) {
    // `at` throws for a missing file and `value` for one that doesn't decode, so neither can pass
    // for an empty save.
    return decodeSaveMap(player.files.written.at(file)).value();
}

void tamper(Player& player, const std::string& file, SaveMap changes) {
    // `merge` adds just the keys that `changes` lacks, so the new values win: {levels 23} merged
    // with a stored {levels 1, gems 0} gives {levels 23, gems 0}.
    changes.merge(stored(player, file));
    player.files.written[file] = encodeSaveMap(changes);
}

TEST(SaveMap, ComesBackExactlyAndIsNotPlainText) {
    // Holds an empty key, a number kept as text beside a true number, and a string with a zero
    // byte and a colon. That string is 6 bytes long, two of them for é; without the length it
    // would end at the zero byte.
    const SaveMap map{
        {"", ""}, {"count", "12"}, {"player_gems", 20513.416666666668}, {"3:a", std::string{"é\0\n4:", 6}}};
    const std::string bytes = encodeSaveMap(map);
    EXPECT_EQ(decodeSaveMap(bytes), map);
    EXPECT_EQ(bytes.find("player_gems"), std::string::npos);
}

TEST(SaveMap, AnyChangedOrMissingByteIsNoticed) {
    const std::string bytes = encodeSaveMap({{"coins", 12.0}, {"name", "knight"}});
    // Flips one bit in every byte in turn and tries every shorter length, down to the empty file.
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        std::string changed = bytes;
        changed[index] ^= 1;
        EXPECT_FALSE(decodeSaveMap(changed)) << index;
        EXPECT_FALSE(decodeSaveMap(bytes.substr(0, index))) << index;
    }
}

TEST(SaveMap, AFileFromTheFirstVersionStillLoads) {
    std::string bytes;
    // The bytes are fixed here and not encoded at run time, so a change of format fails even if
    // encoding and decoding still agree with each other.
    const std::string digits =
        "4f4d425601d05635ca7a301da708c303f4b2b984e51fa055e1e2cc"
        "db63e9a15976c08fc5533d3fb6587006007eb3243521f9d9085947";
    for (std::size_t index = 0; index < digits.size(); index += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(index, 2), nullptr, 16));
    EXPECT_EQ(decodeSaveMap(bytes), (SaveMap{{"d", 1772355600.0}}));
}

TEST(Saves, AFirstRunMakesBothFilesWithoutAWordAndDropsAStampLeftBehind) {
    Player player{Launch{.save = std::nullopt, .prepare = [](Machine& machine) {
                             // The stamp is put in place before the game first starts, with no
                             // save beside it, and the start has to remove it.
                             ASSERT_TRUE(machine.files->write("json.flag", encodeSaveMap({{"d", 1e10}})));
                         }}};
    EXPECT_FALSE(readChangeStamp(player.game()));
    EXPECT_TRUE(player.globals().game_veryFirstRun);
    EXPECT_EQ(player.popup(), "");
    // These totals change whenever a key is added to a save or taken from it.
    EXPECT_EQ(stored(player, mainFile).size(), 49);
    EXPECT_EQ(stored(player, advertFile).size(), 16);
    EXPECT_EQ(asText(stored(player, advertFile).at("lvlSel_statusStringList")), '1' + std::string(59, '0'));

    player.restart();
    EXPECT_FALSE(player.globals().game_veryFirstRun);
}

TEST(Saves, EveryKeyHasAGlobalOfItsOwn) {
    for (const SaveLayout* layout : {&mainSave, &advertSave}) {
        for (const SaveKey& key : layout->keys) {
            // Two keys of one save that shared a global would overwrite each other when it is
            // restored.
            EXPECT_EQ(std::ranges::count(layout->keys, key.global, &SaveKey::global), 1) << key.name;
        }
    }
}

TEST(Saves, ABadKeyTakesItsDefaultAndSparesTheOthers) {
    // Values out of range, fractions where whole numbers belong, wrong types, and texts of a wrong
    // length or content.
    const std::pair<std::string, SaveValue> badKeys[] = {
        {"player_levels", 61.0},
        {"player_levels", 0.0},
        {"player_shield", 1.5},
        {"player_hearts", 1e300},
        {"player_gems", -1.0},
        {"player_gems", "12"},
        {"player_rewarded", "20000"},
        {"game_controls", 2.0},
        {"windows_pseudoID", std::string(65, '7')},
        {"locale_languaje", "../x"},
        {"locale_languaje", 1.0},
        {"coins_vAd_1", "many"},
        {"lvlSel_statusStringList", "33"},
        {"lvlSel_statusStringList", std::string(60, '4')},
    };
    for (const auto& [key, value] : badKeys) {
        // The defaults of the main save tell which of the two layouts owns the key.
        const SaveLayout& layout = mainSave.store({}).contains(key) ? mainSave : advertSave;
        Globals globals;
        // One sound neighbour for either layout goes along with the bad value. Only the one that
        // belongs to the chosen layout is restored, hence the "or" in the last check.
        layout.restore({{key, value}, {"player_collectables", 70.0}, {"gems_vAd_2", "3"}}, globals);
        EXPECT_EQ(layout.store(globals).at(key), layout.store({}).at(key)) << key;
        EXPECT_TRUE(globals.game_MC_collectablesAll == 70 || globals.videoAdNum_gems2_now == 3) << key;
    }
}

TEST(Saves, ProgressOutlastsARestartAndTheSelectionOpensOnTheNewestLevel) {
    Player player;
    const DateTime due = player.game().now().plusMinutes(7);
    // The time is stored as a plain number of days and must come back equal to the `DateTime` it
    // was taken from.
    tamper(player, mainFile, {{"player_levels", 23.0}, {"player_exchange_B_time", due.days}});
    player.restart();
    EXPECT_EQ(player.globals().game_lastPlayed, 23);
    EXPECT_EQ(player.globals().game_MC_exchange_B_time, due);
}

TEST(Saves, ADamagedSaveIsKeptAsideAndItsStampGoesAndThePlayerIsTold) {
    Player player{Save{.coins = 500}};
    // The second round damages the new save, and its copy gets another name so that the first copy
    // isn't overwritten.
    for (const std::string kept : {"iniFile.json.damaged", "iniFile.json.damaged2"}) {
        // Written in each round before the damage, so its absence at the end shows that the
        // restart removed it.
        JSON_ini_fechaUpdateEnLocal(player.game());
        player.files.written[mainFile].pop_back();
        const std::string damaged = player.files.written[mainFile];
        player.restart();
        player.open(rm_mainMenu);
        EXPECT_EQ(player.popup(), "error2");
        player.confirm();
        EXPECT_EQ(player.files.written[kept], damaged);
        // The damaged save is replaced by a fresh one with no coins; the 500 exist only in the
        // copy.
        EXPECT_EQ(asNumber(stored(player, mainFile).at("player_collectables")), 0);
        EXPECT_FALSE(readChangeStamp(player.game()));
    }
}

TEST(Saves, ASaveThatCannotBeReadIsNeitherSetAsideNorWrittenOver) {
    Player player{Save{.coins = 500, .levels = 3}};
    for (const std::string& file : {mainFile, advertFile}) {
        SCOPED_TRACE(file);
        const auto before = player.files.written;
        player.files.unreadable = {file};
        // A file that can't be read may still be whole. Starting over would lose it, so the start
        // is refused, and once the file can be read the same saves load again.
        EXPECT_THROW(player.restart(), FolderRefused);
        EXPECT_EQ(player.files.written, before);
        player.files.unreadable.clear();
        player.restart();
        EXPECT_EQ(player.globals().game_MC_collectablesAll, 500);
        EXPECT_EQ(player.globals().lvlSel_statusStringList, "221" + std::string(57, '0'));
    }
}

TEST(Saves, ALostAdvertSaveIsRebuiltFromTheMainOneAndWrittenAtOnce) {
    Player player{Save{.levels = 3, .shield = 2, .amulet = 3}};
    player.files.written.erase(advertFile);
    player.restart();
    // The second restart loads the advert save that the first one left.
    player.restart();
    const Globals& g = player.globals();
    // The rebuilt list gives all three levels the same status, where a save with 3 levels that was
    // never lost has "221".
    EXPECT_EQ(g.lvlSel_statusStringList, "222" + std::string(57, '0'));
    // Goods follow from the level of the equipment: a shield of 2 means that the first and second
    // were bought, but not the third.
    EXPECT_TRUE(g.itemBuyed_shield_1 && g.itemBuyed_shield_2 && g.itemBuyed_amulet_1 && g.itemBuyed_amulet_3);
    EXPECT_FALSE(g.itemBuyed_shield_3);
}

TEST(Saves, AFailedWriteKeepsTheOldFileAndTellsThePlayer) {
    Player player{Save{.coins = 40}};
    player.files.readOnly = true;
    player.press(Key::f5);
    EXPECT_EQ(player.popup(), "error1");
    // The files still refuse writes here, so the 40 coins come from the old save.
    player.restart();
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 40);
}

TEST(Saves, AChangeReadsBackWhatItWroteAndReachesTheFilesOnlyWholeAsItEnds) {
    Player player;
    Game& game = player.game();
    const auto before = player.files.written;
    {
        // Writes are held back until this object goes out of scope. Until then the game reads its
        // own new values while the files stay as they were.
        const SaveChange change{game};
        player.globals().game_MC_gemsAll = 9;
        JSON_ini_write(game);
        JSON_maps_add(game, "7", "12", "0");
        EXPECT_EQ(JSON_maps_getScore(game, "7"), "12");
        EXPECT_EQ(player.files.written, before);
    }
    player.restart();
    EXPECT_EQ(player.globals().game_MC_gemsAll, 9);
    EXPECT_EQ(JSON_maps_getScore(player.game(), "7"), "12");

    player.files.readOnly = true;
    {
        // The files are written when this block ends, so that is where the refusal is met, and it
        // is kept as a pending error.
        const SaveChange change{player.game()};
        JSON_ini_write(player.game());
        JSON_vAd_write(player.game());
    }
    EXPECT_EQ(player.globals().pendingSaveError, "error1");
}

TEST(Saves, AnErrorMetOnLeavingAScreenIsShownOnTheNext) {
    Player player;
    player.open(rm_settings);
    // The change of language now finds no file to write to. The error has to outlast the change of
    // screen, and the file is made anew with the chosen language in it.
    player.files.written.erase(mainFile);
    player.tap("btn_langDE");
    player.step();
    EXPECT_EQ(player.popup(), "error1");
    EXPECT_EQ(asText(stored(player, mainFile).at("locale_languaje")), "DE");
}

TEST(Saves, ReadingAMissingFileKeepsTheGlobalsAndSaysSo) {
    Player player{Save{.coins = 40}};
    player.files.written.erase(mainFile);
    JSON_ini_read(player.game());
    player.step();
    EXPECT_EQ(player.popup(), "error2");
    // The new file is made from the globals in memory, so it has the 40 coins and not the
    // defaults.
    EXPECT_EQ(asNumber(stored(player, mainFile).at("player_collectables")), 40);
}

TEST(Saves, AnOperationThatFindsItsFileGoneLogsTheCreateAsALineOfItsOwn) {
    using testing::ElementsAre;
    const struct {
        std::string file;
        void (*operation)(Game&);
        std::string name;
        std::string create;
    } cases[] = {
        {mainFile, JSON_ini_write, "JSON_ini_write", "JSON_ini_create"},
        {advertFile, JSON_vAd_write, "JSON_vAd_write", "JSON_vAd_create"},
        {mainFile, JSON_ini_read, "JSON_ini_read", "JSON_ini_create"},
        {advertFile, JSON_vAd_read, "JSON_vAd_read", "JSON_vAd_create"},
    };
    for (const auto& [file, operation, name, create] : cases) {
        Player player;
        // Taking the log empties it, so the checks below see just the lines of the operation under
        // test.
        player.takeLog("debug");
        operation(player.game());
        EXPECT_THAT(player.takeLog("debug"), ElementsAre(">>> " + name));
        player.files.written.erase(file);
        operation(player.game());
        // With the file gone, the operation logs itself first and the create after it.
        EXPECT_THAT(player.takeLog("debug"), ElementsAre(">>> " + name, ">>> " + create));
        EXPECT_TRUE(player.files.written.contains(file)) << name;
    }
}

TEST(Saves, TheChangeStampIsInUtc) {
    Player player;
    JSON_ini_fechaUpdateEnLocal(player.game());
    // 9 * 3600 is nine o'clock in seconds since midnight.
    EXPECT_EQ(readChangeStamp(player.game()), DateTime::fromCalendar(2026, 3, 1, 9 * 3600).seconds());
}

TEST(SharedRecords, TellUnplayedFromUnfinishedAndSurviveDamage) {
    Player player;
    // Joins played, score and voted, so "0 -1 -1" is a level never played and "1 -1 0" one that
    // was played without a score.
    const auto record = [&](const std::string& id) {
        Game& game = player.game();
        return JSON_maps_getPlayed(game, id) + ' ' + JSON_maps_getScore(game, id) + ' ' +
               JSON_maps_getVoted(game, id);
    };
    EXPECT_EQ(record("7"), "0 -1 -1");
    JSON_maps_add(player.game(), "7", "-1", "0");
    JSON_maps_add(player.game(), "8", "3", "0");
    // The second entry for a level replaces the first: 12 and a vote take the place of 3 and none.
    JSON_maps_add(player.game(), "8", "12", "1");
    player.restart();
    EXPECT_EQ(record("7"), "1 -1 0");
    EXPECT_EQ(record("8"), "1 12 1");

    player.files.written["iniSharedMaps.json"] = "junk";
    // The damage shows without a restart, so the records are read from the file when asked for. A
    // file that doesn't decode counts as no records.
    EXPECT_EQ(record("8"), "0 -1 -1");
}

}  // namespace
}  // namespace omb
