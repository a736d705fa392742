/*
 * Plays one shared level in the game room and checks what it pays, which votes are sent and where
 * the gamepad focus goes. The fixture lists the level as "L7" and gives the machine a BallotBox
 * for its web, so votes can be read back without a server. play() starts the level from any grid,
 * and openVote() needs the pause or the end panel to be showing.
 */
#include "core/shared_records.h"
#include "gameplay/level_names.h"
#include "gameplay/main_game/main_game.h"
#include "gameplay/playing.h"
#include "online/account_link.h"

namespace omb {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Keeps the votes that are posted, and answers nothing.
struct BallotBox : Web {
    std::vector<std::string> votes;

    // Posts to other addresses are dropped, so the list holds votes alone, in the order they were
    // sent.
    RequestId post(std::string_view url, std::string_view body, std::size_t /*mostBytes*/) override {
        if (url.ends_with("vote")) votes.emplace_back(body);
        return 0;
    }
    RequestId get(std::string_view /*url*/, std::size_t /*mostBytes*/) override { return 0; }
    RequestId loadPicture(std::string_view /*url*/, Size /*largest*/) override { return 0; }
    bool isConnected() override { return false; }
    void poll() override {}
};

struct SharedLevel : testing::Test {
    // Declared before the player, whose machine keeps a pointer to it: it is then built first and
    // destroyed last.
    BallotBox web;
    Player player{
        Launch{.system = "steam",
               .gamepad = true,
               .settings = {{"json_server", "https://levels.example/"}, {"json_secureWord", "abcd1234"}},
               .prepare = [this](Machine& machine) { machine.web = &web; }}};
    Globals& g = player.globals();

    SharedLevel() { JSON_maps_add(player.game(), "L7", "-1", "0"); }

    // Can be called again and again in one test. The mode, the id and the map must be in place
    // before the room is entered, and enterRequestedRoom() carries the request out at once,
    // without a frame being played.
    void play(const Grid& grid) {
        g.sharedLevelMode = true;
        g.sharedLevel_levelHarlID = "L7";
        player.files.written[g.editor_toShareLevelName] = mapOf(grid);
        enterGameRoom(player.game(), g.editor_toShareLevelName);
        player.game().enterRequestedRoom();
    }

    void openVote() {
        player.tap("btn_voteLevel");
        player.step();
    }
};

// The wallet adds up over the runs: 0, then 10 for a first best, nothing for equalling it, then 11
// for the better run, which makes 21. The better run is paid its full 11 and not just the 1 by
// which it beat the old best.
TEST_F(SharedLevel, PaysInFullForANewBestAndOtherwiseNothing) {
    int reports = 0;
    player.game().callbacks.sharedLevelFinished = [&](Game& /*game*/) { ++reports; };
    for (const auto& [row, wallet] :
         {std::pair{"@..K.D", 0}, {"@.OK.D", 10}, {"@.OK.D", 10}, {"@oOK.D", 21}}) {
        play({row, "######"});
        runToThePanel(player);
        EXPECT_EQ(g.game_MC_collectablesAll, wallet);
    }
    EXPECT_EQ(reports, 3);
    EXPECT_EQ(JSON_maps_getScore(player.game(), "L7"), "11");
    // A shared level opens no level of the main game.
    EXPECT_EQ(g.game_unlockedLevels, 1);
    player.press(Key::escape);
    EXPECT_EQ(player.room(), rm_levelSelectionShare);
}

TEST_F(SharedLevel, OneVoteIsSentAndNoneFromATestPlay) {
    ensureAccountLink(player.game()).harlID = "P1";
    // The first tap pauses and the last one resumes, which also clears the thanks away, so the
    // level is left running for the next call.
    const auto voteFromThePause = [&](const char* button) {
        player.tap("btn_pause");
        openVote();
        player.tap(button);
        EXPECT_TRUE(player.findWidget("lb_voteThanks"));
        EXPECT_FALSE(player.findWidget("btn_voteYes"));
        player.tap("btn_pause");
        EXPECT_FALSE(player.findWidget("lb_voteThanks"));
    };
    g.sharedLevel_levelHarlID = "L7";
    player.playTest(easyLevel());
    voteFromThePause("btn_voteYes");
    EXPECT_THAT(web.votes, IsEmpty());

    // Ends the test play, so that the votes below come from ordinary shared play. Of the "no" and
    // the "yes" that follow, only the "no" is sent, though the player is thanked for both.
    clearLevelModes(player.game());
    for (const char* button : {"btn_voteNo", "btn_voteYes"}) {
        play(easyLevel());
        voteFromThePause(button);
    }
    EXPECT_THAT(web.votes, ElementsAre(AllOf(HasSubstr(R"("p":"P1")"), HasSubstr(R"("m":"L7")"),
                                             HasSubstr(R"("v":"no")"))));
}

TEST_F(SharedLevel, TheVoteButtonAndAnAnswerGiveTheFocusToThePauseButtonWhichThePanelKeeps) {
    // The marker shows only within the room, so this one fills the screen.
    Grid grid = easyLevel();
    grid.resize(10, std::string(15, '.'));
    // Compares the objects themselves, which also works for the pause button while it is hidden.
    const auto focusIsOnPause = [&] {
        return g.CONTROLLER->objPadSel.get() == g.CONTROLLER->as<con_mainGame>()->pauseBtn.get();
    };

    // Up from the pause button reaches the vote button, and face1 opens the vote. The focus is
    // then back on the pause button, from where up and face1 give an answer.
    play(grid);
    player.press(PadButton::start);
    player.press(PadButton::up);
    EXPECT_EQ(player.focus(), "btn_voteLevel");
    player.press(PadButton::face1);
    player.step();
    EXPECT_EQ(player.focus(), "btn_pause");
    player.press(PadButton::up);
    player.press(PadButton::face1);
    EXPECT_EQ(player.focus(), "btn_pause");
    EXPECT_TRUE(player.findWidget("lb_voteThanks"));

    // After the finish the pause button is hidden, and takes the focus all the same.
    play(grid);
    runToThePanel(player);
    player.press(PadButton::down);
    EXPECT_EQ(player.focus(), "btn_voteLevel");
    player.press(PadButton::face1);
    EXPECT_TRUE(focusIsOnPause());
    player.step();
    player.press(PadButton::face1);
    EXPECT_TRUE(focusIsOnPause());
}

TEST_F(SharedLevel, TheVotePanelOpensOnlyOverThePauseOrThePanelAndGivesBackTheFocus) {
    play(easyLevel());
    player.tap("btn_pause");
    // The start button takes the pause away just as the vote is asked for. The level must run on,
    // with no vote panel over it.
    player.game().input.set(PadButton::start, true);
    player.game().input.set(PadButton::start, false);
    player.tap("btn_voteLevel");
    player.step();
    EXPECT_TRUE(g.game_isRunning);
    EXPECT_FALSE(player.findWidget("btn_voteYes"));

    runToThePanel(player);
    // Over the end panel, going back from the vote must give the focus to its OK button and not to
    // the pause button.
    openVote();
    player.tap("btn_pauseVoteBack");
    const auto& con = *g.CONTROLLER->as<con_mainGame>();
    EXPECT_EQ(con.objPadSel.get(), con.okBtn.get());
}

}  // namespace
}  // namespace omb
