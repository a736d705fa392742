#include <gmock/gmock.h>

#include "online/download_step.h"
#include "server/advert_pictures.h"
#include "support/online.h"

namespace omb {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Loaders : public testing::Test {
protected:
    // The world holds the loader. Its fields are filled in after create(), so a test can still
    // change them before the first frame, as the one that clears destinyFolder does.
    template <class Loader>
    Loader& load(const std::string& list) {
        player.files.written["list.txt"] = list;
        auto& loader = player.game().world.create<Loader>();
        loader.fileList_file = "list.txt";
        loader.sourceUrl = server.address();
        loader.destinyFolder = "got";
        return loader;
    }

    // Declared before the player, so it is there first and is destroyed after the player that
    // talks to it.
    StandInServer server;
    Player player;
};

TEST_F(Loaders, TheDownloadStepRunsEachEntryAndGoesOn) {
    // The kept text comes out as "one\ntwo\n": the carriage returns and the blank line go, and the
    // last line gets a break too.
    server->fixedAnswers["news.txt"] = "one\r\n\r\ntwo";
    player.files.written["texts.txt"] = "a comment\n#old.txt,\n#news.txt,\n";
    player.files.written["texts/old.txt"] = "kept";
    player.files.written["pictures.txt"] = "#cbp_img.php,\n";
    player.files.written["none.txt"] = "";

    // Borrows the events of the real type and changes how the instance is made. The four lists run
    // in parallel: entry 1 reads texts.txt, keeps its files in texts and treats them as text. The
    // lambda captures nothing, so the server's address has to be added later, in populate.
    const ObjectType stocked{.name = "stocked",
                             .make = []() -> std::unique_ptr<Instance> {
                                 auto con = std::make_unique<con_netDataGet>();
                                 con->fileListFiles_list = {"none.txt", "texts.txt", "pictures.txt"};
                                 con->destinyFolder_list = {"", "texts", "pictures"};
                                 con->type_list = {"img", "text", "img"};
                                 con->sourceUrl_list = {""};
                                 return con;
                             },
                             .events = con_netDataGet::type.events};
    player.game().room(rm_netDataGet).populate = [&](Game& game) {
        // resize() keeps the one element that is there, so the list becomes "", address, address.
        // Entry 0 gets by without an address because its list, none.txt, is empty.
        static_cast<con_netDataGet&>(game.world.create(stocked)).sourceUrl_list.resize(3, server.address());
    };
    player.open(rm_netDataGet);
    settle(player);
    settle(player);

    EXPECT_EQ(player.room(), rm_mainMenu);
    EXPECT_EQ(player.files.read("texts/old.txt"), "kept");
    EXPECT_EQ(player.files.read("texts/news.txt"), "one\ntwo\n");
    const auto picture = player.machine.codec.decode(player.files.read("pictures/cbp_img.php").value());
    EXPECT_EQ(picture->size, (Size{150, 150}));
}

// The map is installed with the game and is still asked for once, while kept.txt, which lies among
// the written files, is not asked for at all.
TEST_F(Loaders, OnlyAFileInTheWorkingDirectoryCountsAsDownloaded) {
    server->fixedAnswers["rm_w0_lvl01.map"] = "fetched";
    player.files.written["kept.txt"] = "kept";
    ASSERT_TRUE(player.files.isInstalled("rm_w0_lvl01.map"));
    auto& loader = load<uti_textFileLoader>("#kept.txt,\n#rm_w0_lvl01.map,\n");
    loader.destinyFolder.clear();
    settle(player);
    settle(player);

    EXPECT_TRUE(loader.finished);
    EXPECT_THAT(server.received("kept.txt"), SizeIs(0));
    EXPECT_THAT(server.received("rm_w0_lvl01.map"), SizeIs(1));
    EXPECT_EQ(player.files.written.at("rm_w0_lvl01.map"), "fetched\n");
}

TEST_F(Loaders, ABadAnswerStopsTheLoaderAndLeavesNoFile) {
    // The loader is made before the fault is set, which is early enough, as its request goes out
    // within settle(). Since no file is left behind, the next loader asks for the same name again
    // instead of taking it as downloaded.
    const auto expectStop = [&](const FileLoader& loader, Fault fault, const std::string& code) {
        server->fault = fault;
        settle(player);
        EXPECT_EQ(loader.label_text, "ERROR:Service unavailable#Code: [" + code + "]");
        EXPECT_FALSE(loader.finished);
        EXPECT_FALSE(player.files.exists("got/cbp_img.php"));
    };
    expectStop(load<uti_textFileLoader>("#cbp_img.php,"), Fault::html, "File do not exist.");
    expectStop(load<uti_textFileLoader>("#cbp_img.php,"), Fault::down, "-1");
    expectStop(load<uti_imgFileLoader>("#cbp_img.php,"), Fault::brokenPicture, "-1");

    // From here on the server has no fault, and the content of the answer alone stops the loader.
    server->fixedAnswers["cbp_img.php"] = interstitialPng();
    expectStop(load<uti_imgFileLoader>("#cbp_img.php,"), Fault::none, "-1");
    // 1,048,577 bytes, one more than 1 MiB.
    server->fixedAnswers["cbp_img.php"] = std::string((1 << 20) + 1, 'a');
    expectStop(load<uti_textFileLoader>("#cbp_img.php,"), Fault::none, "-1");
    // Kept with a line break at its end, it would be too long to read back.
    server->fixedAnswers["cbp_img.php"] = std::string(FileBound::text, 'a');
    expectStop(load<uti_textFileLoader>("#cbp_img.php,"), Fault::none, "-1");
}

TEST_F(Loaders, TheLongestTextThatMayComeIsKeptWithItsLineBreakAndReadsBack) {
    // One character below the bound leaves room for the added break, so the file reaches the bound
    // exactly, and read() still accepts that.
    server->fixedAnswers["long.txt"] = std::string(FileBound::text - 1, 'a');
    const auto& loader = load<uti_textFileLoader>("#long.txt,");
    settle(player);
    EXPECT_TRUE(loader.finished);
    EXPECT_EQ(player.files.read("got/long.txt", FileBound::text),
              std::string(FileBound::text - 1, 'a') + '\n');
}

TEST_F(Loaders, AFileThatCannotBeKeptIsAskedForFiveTimesMore) {
    server->fixedAnswers["a"] = "text";
    const auto& loader = load<uti_textFileLoader>("#a,");
    player.files.readOnly = true;
    settle(player);
    settle(player);
    // One request and five repeats. The server answers them; it is the writing that fails, so the
    // label names the file and not a code.
    EXPECT_THAT(server.received("a"), SizeIs(6));
    EXPECT_EQ(loader.label_text, "ERROR:Service unavailable#File: [a]");
}

TEST_F(Loaders, ANameCannotLeadOutOfTheFolder) {
    // The fourth name goes down into a and then up twice, so it ends above the folder although it
    // does not begin with dots. The empty name is refused as well, and no request is made for any
    // of the five.
    for (const std::string name : {"../iniFile.json", "/etc/passwd", "..\\up", "a/../../up", ""}) {
        const auto& loader = load<uti_textFileLoader>("#" + name + ",");
        settle(player);
        EXPECT_EQ(loader.label_text, "ERROR:Service unavailable#File: [" + name + "]");
    }
    EXPECT_EQ(server->requests.size(), 0U);
}

TEST_F(Loaders, AListOutsideTheWorkingDirectoryIsMissingAndWaitedFor) {
    ASSERT_TRUE(player.files.isInstalled("rm_w0_lvl01.map"));
    for (const std::string name : {"list.txt", "rm_w0_lvl01.map"}) {
        auto& loader = load<uti_imgFileLoader>("");
        // load() has just written list.txt, so it has to go again. For the second name this
        // changes nothing: that file is installed, but no copy of it has been written yet.
        player.files.remove("list.txt");
        loader.fileList_file = name;
        player.step();
        EXPECT_EQ(loader.label_text, "ERROR: File do not exists [ " + name + " ]");
        EXPECT_FALSE(loader.listReady);
        // An empty list is a complete one: the waiting loader picks it up in the next frame and is
        // finished, with nothing to fetch.
        player.files.written[name] = "";
        player.step();
        EXPECT_TRUE(loader.finished);
    }
    // A copy too large to read is no list, and leaves the installed file of its name unread too.
    auto& loader = load<uti_imgFileLoader>("");
    loader.fileList_file = "rm_w0_lvl01.map";
    // Made of line breaks alone, it holds no entry, so a loader that did read it would finish like
    // the ones above instead of showing the error.
    player.files.written[loader.fileList_file] = std::string(FileBound::text + 1, '\n');
    player.step();
    EXPECT_EQ(loader.label_text, "ERROR: File do not exists [ rm_w0_lvl01.map ]");
    EXPECT_FALSE(loader.listReady);
    EXPECT_EQ(server->requests.size(), 0U);
}

TEST_F(Loaders, PictureNamesAreParsedAndPicturesSaved) {
    // A name is what stands between "#" and the first comma. So "#a,1," gives a, while b lacks the
    // "#" and c the comma.
    player.files.written["names.txt"] = "#a,1,\nb,\n#c\n#d,\n";
    NETDATA_imgFile_parse(player.game(), "names.txt");
    EXPECT_THAT(player.globals().netLoad_imgNames, ElementsAre("a", "d"));

    Image dot;
    dot.size = {1, 1};
    dot.pixels = {1, 2, 3, 255};
    EXPECT_FALSE(NETDATA_saveSprToDisk(player.game(), dot, "../dot", "got"));
    EXPECT_TRUE(NETDATA_saveSprToDisk(player.game(), dot, "dot", "got"));
    EXPECT_EQ(player.machine.codec.decode(player.files.read("got/dot.png").value())->pixels, dot.pixels);
}

TEST_F(Loaders, APictureTooLargeToReadBackIsNotSaved) {
    // Noise packs into a little more than its pixels.
    Image noise;
    // 2100 x 2100 pixels of four bytes make 17,640,000 bytes before packing.
    noise.size = {2100, 2100};
    Random random;
    for (int byte = 0; byte < 2100 * 2100 * 4; ++byte)
        noise.pixels.push_back(static_cast<std::uint8_t>(random.whole(0, 255)));
    EXPECT_FALSE(NETDATA_saveSprToDisk(player.game(), noise, "noise", "got"));
    EXPECT_FALSE(player.files.exists("got/noise.png"));
}

}  // namespace
}  // namespace omb
