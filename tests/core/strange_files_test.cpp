// A real working directory that holds what the game never wrote there: files of an absurd size. None of it
// stops the game or is lost.
#include "core/save_files.h"
#include "core/shared_records.h"
#include "editor/builder.h"
#include "platform/fixtures.h"
#include "platform/stand_ins.h"

namespace omb {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::IsEmpty;

/// Takes no room on disk, and would take all the memory there is.
constexpr std::uintmax_t absurdSize = std::uintmax_t{30} << 30;

struct StrangeFiles : testing::Test {
    ScratchFolder root;
    fs::path folder = root.path() / "working";

    StrangeFiles() { fs::create_directory(folder); }

    void putAbsurd(const std::string& name) const {
        fs::resize_file(root.put("working/" + name, ""), absurdSize);
    }
    bool isAbsurd(const std::string& name) const {
        std::error_code error;
        return fs::file_size(folder / name, error) == absurdSize;
    }

    Launch onDisk(std::optional<Save> save = Save{}) { return {.save = std::move(save), .data = folder}; }
};

TEST_F(StrangeFiles, SavesAndRecordsFarLargerThanTheGameWritesAreKeptAsideAndMadeAfresh) {
    Player player{onDisk(Save{.coins = 40, .levels = 3})};
    for (const std::string name : {"vAd.json", "json.flag", "iniSharedMaps.json"}) putAbsurd(name);
    player.restart();
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 40);
    EXPECT_EQ(player.globals().lvlSel_statusStringList, "222" + std::string(57, '0'));
    EXPECT_FALSE(readChangeStamp(player.game()));
    EXPECT_EQ(JSON_maps_getPlayed(player.game(), "7"), "0");
    for (const std::string name : {"vAd.json", "json.flag", "iniSharedMaps.json"}) {
        EXPECT_TRUE(isAbsurd(name + ".damaged")) << name;
        EXPECT_FALSE(isAbsurd(name)) << name;
    }

    putAbsurd("iniFile.json");
    player.restart();
    EXPECT_TRUE(player.globals().game_veryFirstRun);
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 0);
    EXPECT_TRUE(isAbsurd("iniFile.json.damaged"));
}

TEST_F(StrangeFiles, AnIdFarLargerThanAnIdIsReplacedByANewOne) {
    putAbsurd("player.id");
    Completions completions;
    DiskFiles files{folder, root.path() / "installed"};
    LocalIdentity{completions, files}.login();
    const std::string id = std::get<IdentityEvent>(completions.take()).playerId;
    EXPECT_EQ(id.size(), 32U);
    EXPECT_EQ(readFile(folder / "player.id"), id);
}

TEST_F(StrangeFiles, AMapFarLargerThanTheEditorsMakeIsRefusedAsABrokenOneIs) {
    putAbsurd("temp.map");
    Builder touch{rm_editorPhone, {}, onDisk()};
    EXPECT_EQ(touch.room(), rm_editorPhone);
    EXPECT_THAT(touch.pieces(), IsEmpty());
    EXPECT_TRUE(isAbsurd("temp.map.damaged"));

    putAbsurd("attic.map");
    Builder pc{rm_editor, {}, onDisk()};
    pc.takeLog("message");
    pc.tap("btn_load");
    pc.type("attic.map");
    EXPECT_THAT(pc.takeLog("message"), ElementsAre("ERROR: [attic.map] is not a level."));
    EXPECT_EQ(pc.room(), rm_editor);
}

}  // namespace
}  // namespace omb
