/*
 * Follows a level from the editor's share button to the server's answer, with a web that sends
 * nothing. A test presses the button, confirms and types a name; the editor then writes a local
 * copy and posts the level, whose body the web keeps. No answer comes by itself: the test posts
 * one under the id that the editor is waiting for and steps the game once to have it handled. The
 * popups, the gems and the written files show the outcome.
 */
#include <fmt/core.h>

#include "editor/builder.h"
#include "editor/shared/download.h"
#include "editor/touch_editor.h"
#include "online/account_link.h"

namespace omb {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// Keeps what is shared, and leaves every answer to the test.
struct SilentWeb : Web {
    // Set by the prepare function of the fixture below, and needed before the first request, as
    // get() takes its ids from it.
    Completions* completions = nullptr;
    std::vector<std::string> shares;

    RequestId get(std::string_view /*url*/, std::size_t /*mostBytes*/) override {
        return completions->newId();
    }
    RequestId loadPicture(std::string_view url, Size /*largest*/) override { return get(url, 0); }
    RequestId post(std::string_view url, std::string_view body, std::size_t mostBytes) override {
        // Other posts also get an id but are not kept, so the number of shares counts uploads
        // alone.
        if (url.ends_with("share")) shares.emplace_back(body);
        return get(url, mostBytes);
    }
    bool isConnected() override { return true; }
    void poll() override {}
};

/// A linked player, whose level has been finished in a test play.
struct Sharing : testing::Test {
    // Declared before the builder because the machine in there points to it: it has to be built
    // first and destroyed last.
    SilentWeb web;
    Builder builder{rm_editorPhone,
                    playableMap,
                    {.settings = {{"json_server", "https://levels.test/"}, {"json_secureWord", "abcd1234"}},
                     .prepare = [this](Machine& machine) {
                         web.completions = &machine.completions;
                         machine.web = &web;
                     }}};

    Sharing() {
        builder.globals().game_levelDoable = true;
        // The id that a sent level must carry as its "p".
        ensureAccountLink(builder.game()).harlID = "17";
    }

    // The button opens a popup, confirming it leads to the name dialog, and no name cancels that
    // dialog. A popup from an earlier step must be closed first, and type() throws if no dialog
    // has opened.
    void shareAs(const std::optional<std::string>& name) {
        builder.tap("btn_share");
        builder.confirm();
        builder.type(name);
    }
    // The id is read from the editor at this moment, so the upload must already be under way.
    void answer(int status, std::string body) {
        const RequestId id = builder.editor().as<con_editorPhone>()->share_sent;
        builder.machine.completions.post(WebEvent{id, status, std::move(body)});
        builder.step();
    }
};

TEST_F(Sharing, TheTrimmedLevelIsSentAndAGemIsPaidOnceItIsAccepted) {
    // Column 16 would be at x 328 on the unscrolled screen, which is 240 wide, so the view has to
    // move before the tap can reach it.
    builder.hold(Key::right, 30);
    builder.paint("coin", 16, 2);
    // Painting the coin has cleared this, and an unfinished level would not get as far as the
    // upload.
    builder.globals().game_levelDoable = true;
    shareAs("Attic");
    const std::string pieces = playableMap.substr(playableMap.find('\n') + 1) + "#coin,256,32,\n";
    // The copy is cut to 272 wide, where the coin at 256 ends. Its height becomes 160 although the
    // lowest bricks end at 64. The working file keeps its full 320 by 240.
    EXPECT_EQ(builder.files.read("Attic.map"), "#ROOM_SIZE,272,160,\n" + pieces);
    EXPECT_EQ(builder.files.read("shared.map"), builder.files.read("Attic.map"));
    EXPECT_EQ(builder.files.read("temp.map"), "#ROOM_SIZE,320,240,\n" + pieces);
    ASSERT_EQ(web.shares.size(), 1U);
    EXPECT_THAT(web.shares[0], HasSubstr(R"("p":"17")"));
    EXPECT_THAT(web.shares[0], HasSubstr(R"("r":"#ROOM_SIZE,272,160,\n#brick,0,48,\n)"));
    EXPECT_THAT(web.shares[0], HasSubstr(R"(#coin,256,32,\n")"));

    EXPECT_EQ(builder.popup(), "edit19");
    // An answer still being received takes the waiting popup away but reports no success yet, even
    // though its body already reads OK.
    answer(WebEvent::receiving, "OK");
    EXPECT_EQ(builder.popup(), "");
    EXPECT_FALSE(builder.globals().game_popupOn);
    answer(WebEvent::complete, "OK");
    EXPECT_EQ(builder.popup(), "edit15");
    // The restart shows that the payment was saved: 4 gems are left of 5.
    builder.restart();
    EXPECT_EQ(builder.globals().game_MC_gemsAll, 4);
}

TEST_F(Sharing, OnlyALevelThatEveryPlayerCouldDownloadIsShared) {
    // The download takes at most 20,000 pieces, and 1,280,064 bytes: far fewer pieces of a hand-written map
    // that lie very far away are written longer than that.
    const struct {
        // The playable map adds 8 pieces of its own: 19,993 make 20,001, one too many, and 19,992
        // make exactly 20,000. The middle case has few pieces, but 1e308 written out has 309
        // digits, so 2,100 pairs take at least 1,297,800 bytes.
        int backdrops;
        const char* place;
        const char* popup;
    } cases[] = {
        {19'993, "{},{}", "edit22"},
        {2'100, "1e308,1e308", "edit22"},
        {19'992, "{},{}", "edit21"},
    };
    for (const auto& [backdrops, place, popup] : cases) {
        std::string map = "#ROOM_SIZE,3200,1920,\n" + playableMap.substr(playableMap.find('\n') + 1);
        for (int piece = 0; piece < backdrops; ++piece) {
            // The backdrops go in rows of 200 from y 160 down, clear of the playable pieces. The
            // last of 19,992 is at 3056, 1744 and so still inside the room. A place without braces
            // ignores the numbers.
            map += "#back_brick," +
                   fmt::format(fmt::runtime(place), piece % 200 * 16, piece / 200 * 16 + 160) + ",\n";
        }
        builder.files.written["temp.map"] = map;
        // Leaving and coming back makes the editor read the new working file.
        builder.open(rm_playMenu);
        builder.open(rm_editorPhone);
        ASSERT_EQ(builder.pieces().size(), backdrops + 8);
        builder.tap("btn_share");
        EXPECT_EQ(builder.popup(), popup) << backdrops;
        builder.confirm();
    }
    // The dialog was opened by the confirm of the last case, so the level that fits has to stay
    // last in the table.
    builder.type("Big");
    ASSERT_EQ(web.shares.size(), 1U);
    EXPECT_TRUE(isDownloadableMap(builder.files.read("Big.map").value_or("")));
    answer(WebEvent::complete, "OK");
    EXPECT_EQ(builder.globals().game_MC_gemsAll, 4);
}

TEST_F(Sharing, NoOtherAnswerCostsAGem) {
    // The status goes before the body: a failure that says OK is still a failure. The body is
    // compared with its case, so "ok" is no success, and as it brings no popup there is nothing to
    // confirm in that round.
    const std::tuple<int, const char*, const char*> answers[] = {{WebEvent::failure, "OK", "edit16"},
                                                                 {WebEvent::complete, "KO", "edit16"},
                                                                 {WebEvent::complete, "WRONGNAME", "edit20"},
                                                                 {WebEvent::complete, "ok", ""}};
    for (const auto& [status, body, popup] : answers) {
        shareAs("Attic");
        answer(status, body);
        EXPECT_EQ(builder.popup(), popup);
        if (builder.globals().game_popupOn) builder.confirm();
    }
    EXPECT_EQ(builder.globals().game_MC_gemsAll, 5);

    // A backup may take the gems while the level is on its way.
    shareAs("Attic");
    // The gem is taken when the answer comes, not when the level is sent, so the count may have
    // reached 0 by then. It must stay there instead of becoming -1, and the success is still
    // shown.
    builder.globals().game_MC_gemsAll = 0;
    answer(WebEvent::complete, "OK");
    EXPECT_EQ(builder.popup(), "edit15");
    EXPECT_EQ(builder.globals().game_MC_gemsAll, 0);
}

TEST_F(Sharing, TheNameIsSentAsCleanedAndTheLocalCopyHarmsNoOtherFile) {
    // Leading blanks go but a trailing one stays, a name of blanks is replaced, and 20 letters are
    // cut to 15 and three dots. The file name differs from the sent one where it could do harm: a
    // slash becomes an underscore, and a name like that of a built-in level or of the working file
    // gets an underscore in front.
    const std::tuple<const char*, std::string, const char*> names[] = {
        {"  A b ", "A b ", "A b .map"},
        {"   ", "No name", "No name.map"},
        {"abcdefghijklmnopqrst", "abcdefghijklmno...", "abcdefghijklmno....map"},
        {"../up", "../up", ".._up.map"},
        {"rm_w0_lvl01", "rm_w0_lvl01", "_rm_w0_lvl01.map"},
        {"temp", "temp", "_temp.map"},
    };
    for (const auto& [typed, sent, file] : names) {
        shareAs(typed);
        EXPECT_THAT(web.shares.back(), HasSubstr(R"("n":")" + sent + '"'));
        EXPECT_TRUE(builder.files.written.contains(file)) << file;
        answer(WebEvent::complete, "");
    }
    EXPECT_FALSE(builder.files.written.contains("rm_w0_lvl01.map"));
    EXPECT_EQ(builder.files.read("temp.map"), playableMap);
}

TEST_F(Sharing, NothingIsSentWithoutANameACopyAnAccountOrAGem) {
    const auto expectRefusal = [&](std::string_view popup) {
        EXPECT_EQ(builder.popup(), popup);
        builder.confirm();
    };
    shareAs(std::nullopt);
    EXPECT_EQ(builder.popup(), "");
    shareAs("");
    expectRefusal("edit13");

    builder.tap("btn_share");
    builder.confirm();
    // Set only after the confirm, so that the write that fails is one made once the name is typed.
    builder.files.readOnly = true;
    builder.type("Attic");
    expectRefusal("error1");
    builder.files.readOnly = false;

    uti_gameCenterController& link = ensureAccountLink(builder.game());
    link.harlID.clear();
    // Set beforehand so that the test can see the refused upload clear it.
    link.calledFromMenu = true;
    shareAs("Attic");
    EXPECT_FALSE(link.calledFromMenu);
    expectRefusal("edit17");

    builder.globals().game_MC_gemsAll = 0;
    // Without a gem the refusal comes right after the confirm, before the name dialog, so there is
    // no name to type here.
    builder.tap("btn_share");
    builder.confirm();
    expectRefusal("edit1");
    EXPECT_THAT(web.shares, IsEmpty());
}

}  // namespace
}  // namespace omb
