#include "editor/shared/browser.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "assets/pictures.h"
#include "core/save_map.h"
#include "core/shared_records.h"
#include "editor/shared/download.h"
#include "editor/shared/level_list.h"
#include "support/online.h"
#include "ui/drag_list.h"

namespace omb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two pieces after the size line. There is no key or door, which a download does not ask for.
const std::string smallMap = "#ROOM_SIZE,320,176,\n#MCstart,16,16,\n#brick,16,32,\n";

/// A list of that many levels named "Zoo", with the ids 0, 1, 2...
std::string zoos(int rows) {
    std::string list = "[";
    for (int row = 0; row < rows; ++row) list += R"({"n":"Zoo","url":")" + std::to_string(row) + R"("},)";
    // Turns the comma after the last entry into the closing bracket, so rows must be at least 1;
    // with 0 it would overwrite the opening one.
    list.back() = ']';
    return list;
}

/// A player in the browser, and a server that has "Zoo" and, more recently, "Attic".
class Browser : public testing::Test {
protected:
    // The levels are added before the browser opens, so the first list already holds both.
    explicit Browser(Launch launch = {}) : player(served(std::move(launch))) {
        server->service.addLevel("Zoo", smallMap);
        server->service.addLevel("Attic", smallMap + "#coin,32,16,\n");
        openBrowser();
    }

    // Runs while player is being constructed, and reads only server, which exists by then.
    Launch served(Launch launch) const {
        launch.settings = server.settings();
        return launch;
    }

    con_levelSelectionShare& con() { return *player.globals().CONTROLLER->as<con_levelSelectionShare>(); }

    // Returns once the answer has been read in full, which for a long list takes several frames.
    // The room is tested before con(), because a download or a way out may have brought another
    // room, whose controller is not the browser's.
    void awaitAnswer() {
        player.waitForWeb();
        player.step();
        while (player.room() == rm_levelSelectionShare && con().http_dataReader) player.step();
    }

    void openBrowser() {
        player.open(rm_levelSelectionShare);
        awaitAnswer();
    }

    void sort(std::string_view button) {
        player.tap(button);
        awaitAnswer();
    }

    /// The browser's rows are their picture's height and 3 more apart.
    void choose(int row) {
        player.tap({60, 10.0 + (spr_btn_row.height + 3) * row});
        awaitAnswer();
    }

    // The body stays in place for later requests as well, so reopening the browser gets the same
    // list again.
    void answerWith(std::string body) { server->fixedAnswers["omv2/"] = std::move(body); }

    // Lists and map downloads go to the same address, so a download shows up here too, as "map="
    // and the id.
    std::vector<std::string> queries() const {
        std::vector<std::string> asked;
        for (const ReceivedRequest& request : server.received("omv2/")) asked.push_back(request.query);
        return asked;
    }

    // Must stay declared above player: members are constructed in this order, and player's launch
    // settings are taken from the server.
    StandInServer server;
    Player player;
};

struct GamepadBrowser : Browser {
    GamepadBrowser() : Browser(onGamepad()) {}
};

TEST_F(Browser, ListsTheLevelsInTheOrderAskedFor) {
    EXPECT_THAT(con().lvls_nameList, ElementsAre("Attic", "Zoo"));
    EXPECT_FALSE(con().message->visible);
    for (const char* button : {"btn_bestOnes", "btn_alphabetical", "btn_random", "btn_mostRecent"}) {
        sort(button);
        EXPECT_EQ(con().buttonArrow->y(), player.widget(button).y());
        // The list of the previous order has to be gone when the new one is made, or two would be
        // counted here.
        EXPECT_EQ(player.game().world.each<gui_dragMenu>().count(), 1);
    }
    // Five queries for four taps: the first "list=recent" was sent when the fixture opened the
    // browser.
    EXPECT_THAT(queries(),
                ElementsAre("list=recent", "list=best", "list=alphabetical", "list=random", "list=recent"));
}

TEST_F(Browser, TakesOnlyTheAnswerToTheLatestRequest) {
    // Holds back the server's own answers, so that the events posted by hand are the ones that the
    // browser sees.
    server->fault = Fault::slow;
    player.tap("btn_random");
    const RequestId first = con().http_data;
    // Posted before the second tap and again after it. "[]" is a valid list, so accepting either
    // one would create a menu.
    player.machine.completions.post(WebEvent{.id = first, .body = "[]"});
    player.tap("btn_random");
    player.machine.completions.post(WebEvent{.id = first, .body = "[]"});
    // Carries the current id but only reports progress, so it must neither finish the request nor
    // raise a popup.
    player.machine.completions.post(WebEvent{.id = con().http_data, .status = WebEvent::receiving});
    player.step();
    EXPECT_FALSE(con().dragMenuObj);
    EXPECT_EQ(player.popup(), "");

    server->fault = Fault::none;
    awaitAnswer();
    EXPECT_EQ(con().lvls_nameList.size(), 2);
}

TEST_F(Browser, LeavesOutEntriesWithoutANameOrAnId) {
    // Of the eight entries two remain. The others lack a url, have a number as name, are no
    // objects, or have an empty name or id; an unknown key such as "x" does no harm.
    answerWith(R"({"default": [{"n": "a"}, {"n": "b", "url": "2", "x": 1}, {"n": 3, "url": "3"}, 4, null,
                               {"n": "", "url": "5"}, {"n": "f", "url": ""}, {"n": "g", "url": "7"}]})");
    sort("btn_random");
    EXPECT_THAT(con().lvls_nameList, ElementsAre("b", "g"));
    EXPECT_THAT(con().lvls_urlList, ElementsAre("2", "7"));
}

TEST_F(Browser, ShowsNoListForABadAnswerAndRecoversOnTheNextSort) {
    // The popup must be confirmed before the next round, since the following sort taps a button
    // behind it.
    const auto expectNoList = [&](std::string_view popup) {
        sort("btn_random");
        EXPECT_FALSE(con().dragMenuObj);
        EXPECT_TRUE(con().message->visible);
        ASSERT_EQ(player.popup(), popup);
        if (!popup.empty()) player.confirm();
    };
    for (const Fault fault : {Fault::down, Fault::cutOff, Fault::emptyAnswer, Fault::html, Fault::deepJson}) {
        SCOPED_TRACE(static_cast<int>(fault));
        server->fault = fault;
        // An answer that arrives whole but is no list only shows the message in the room, while a
        // failed or empty one also raises error5.
        expectNoList(fault == Fault::html || fault == Fault::deepJson ? "" : "error5");
    }
    server->fault = Fault::none;
    // This text is reported like a failed connection, unlike the JSON error below, which raises no
    // popup.
    answerWith("A connection failure occurred");
    expectNoList("error5");
    answerWith(R"({"error": "busy"})");
    expectNoList("");

    // An empty list is a proper answer: the menu is created, only without rows.
    answerWith("[]");
    sort("btn_random");
    EXPECT_TRUE(con().dragMenuObj);
    EXPECT_THAT(con().lvls_nameList, IsEmpty());
}

TEST_F(Browser, ShowsEveryEntryOfAListAndOfOneLongerThanAnyServerSendsItsBeginning) {
    struct Entry {
        std::string name;
        std::string id;
    };
    // The notes pad every entry with that many spaces under a key that the browser ignores, which
    // lengthens the answer without changing the rows expected.
    const auto list = [](const std::vector<Entry>& entries, std::size_t notes = 0) {
        auto array = nlohmann::json::array();
        for (const auto& [name, id] : entries)
            array.push_back({{"n", name}, {"url", id}, {"x", std::string(notes, ' ')}});
        return array.dump();
    };
    const auto numbered = [](int rows) {
        std::vector<Entry> entries;
        for (int row = 0; row < rows; ++row) entries.push_back({"Zoo", std::to_string(row)});
        return entries;
    };
    std::string hash;
    // Steps of 7 through 16 digits meet each digit once before repeating (0, 7, e, 5...), so the
    // id has no long runs of one character.
    for (int digit = 0; digit < 128; ++digit) hash += "0123456789abcdef"[digit * 7 % 16];
    std::string longestId;
    while (longestId.size() < 1024) longestId += hash;
    // 65 characters, but 130 bytes in UTF-8, so a limit counted in bytes would show here.
    std::string longName;
    for (int character = 0; character < 65; ++character) longName += "é";

    const std::string cutShort = zoos(1'200'000);
    // Each entry has a single brace that closes it, so counting them up to the cut gives the
    // entries held whole. Ids start at 0, which makes the last one this count less 1.
    const std::size_t rowsBeforeTheCut = std::ranges::count(cutShort.substr(0, mostListBytes), '}');
    // An id of 1024 characters is kept and one of 1025 drops only its own entry, leaving 2 rows of
    // 3. In the last case the cut falls inside the first entry, so the list is empty but still
    // shown.
    const struct {
        std::string answer;
        std::size_t rows;
        std::string firstName;
        std::string lastId;
        std::string popup;
    } cases[] = {
        {list(numbered(501)), 501, "Zoo", "500"},
        {list(numbered(50'000)), 50'000, "Zoo", "49999"},
        {zoos(500'000), 500'000, "Zoo", "499999"},
        {list(std::vector<Entry>(999, {"Zoo", longestId})), 999, "Zoo", longestId},
        {list({{"Zoo", std::string(65, 'L')}, {"Hash", hash}, {"Longest", longestId}}), 3, "Zoo", longestId},
        {list({{"Zoo", "1"}, {"Too long", longestId + "L"}, {"Attic", "3"}}), 2, "Zoo", "3"},
        {list({{longName, "1"}}), 1, longName, "1"},
        {list(numbered(600), 600), 600, "Zoo", "599"},
        {cutShort, rowsBeforeTheCut, "Zoo", std::to_string(rowsBeforeTheCut - 1)},
        {list(numbered(1), mostListBytes), 0, "", ""},
    };
    for (const auto& [answer, rows, firstName, lastId, popup] : cases) {
        SCOPED_TRACE(answer.substr(0, 60));
        answerWith(answer);
        sort("btn_random");
        ASSERT_EQ(player.popup(), popup);
        if (!popup.empty()) {
            player.confirm();
            EXPECT_FALSE(con().dragMenuObj);
            EXPECT_TRUE(con().message->visible);
            continue;
        }
        const auto& shown = con().dragMenuObj->as<gui_dragMenu>()->btn_textsList;
        // The menu must show the very names that the controller holds, since a row picks its id by
        // position.
        EXPECT_EQ(shown, con().lvls_nameList);
        ASSERT_EQ(shown.size(), rows);
        // front() and back() on an empty list would be undefined.
        if (rows == 0) continue;
        EXPECT_EQ(shown.front(), firstName);
        EXPECT_EQ(con().lvls_urlList.size(), rows);
        EXPECT_EQ(con().lvls_urlList.back(), lastId);
    }
}

TEST_F(Browser, ReadsALongListOverFramesAsItWaitsAndDropsItForAnotherOrderOrScreen) {
    const std::string longList = zoos(100'000);
    // Rounds up, because a last part that is not full still takes a frame: 25 bytes at 10 a frame
    // would take (25 + 9) / 10 = 3.
    const auto frames = static_cast<int>((longList.size() + listBytesPerFrame - 1) / listBytesPerFrame);
    // With at least 3 frames the loop below sees the waiting state more than once.
    ASSERT_GT(frames, 2);
    const auto expectWaiting = [&] {
        EXPECT_FALSE(con().dragMenuObj);
        EXPECT_TRUE(con().message->visible);
        EXPECT_EQ(player.popup(), "");
    };

    answerWith(longList);
    player.tap("btn_random");
    // The whole answer is in before frames are counted, so the steps below measure reading alone.
    player.waitForWeb();
    for (int frame = 1; frame < frames; ++frame) {
        player.step();
        expectWaiting();
    }
    player.step();
    EXPECT_EQ(con().lvls_nameList.size(), 100'000);

    // One frame into the long list another order is asked for; entries already read must not turn
    // up in the new list.
    player.tap("btn_random");
    player.waitForWeb();
    player.step();
    expectWaiting();
    answerWith(R"([{"n":"Attic","url":"1"}])");
    sort("btn_bestOnes");
    EXPECT_THAT(con().lvls_nameList, ElementsAre("Attic"));

    answerWith(longList);
    player.tap("btn_random");
    player.waitForWeb();
    player.step();
    // Leaving in the middle of reading drops the rest, and coming back reads the whole list anew.
    player.tap("btn_back");
    EXPECT_EQ(player.room(), rm_playMenu);
    player.open(rm_levelSelectionShare);
    awaitAnswer();
    EXPECT_EQ(con().lvls_nameList.size(), 100'000);
}

TEST_F(Browser, ADownloadStartsTenFramesLaterAndIsReportedOnlyOnce) {
    Globals& g = player.globals();
    // The newest comes first, so row 1 is "Zoo".
    const std::string zoo = con().lvls_urlList[1];
    choose(1);
    EXPECT_EQ(player.files.read("shared.map"), smallMap);
    EXPECT_EQ(JSON_maps_getVoted(player.game(), zoo), "0");
    // Set by hand to show that starting a shared level clears both, as opening the browser does
    // further down.
    g.testMode = g.editor_isTestingLevel = true;
    // The choice is still pending after nine frames, and the tenth starts the game.
    player.step(9);
    EXPECT_EQ(player.room(), rm_levelSelectionShare);
    player.step();
    EXPECT_EQ(player.room(), rm_mainGame);
    EXPECT_EQ(player.game().room().size, (Size{320, 176}));
    EXPECT_TRUE(g.sharedLevelMode);
    EXPECT_FALSE(g.testMode || g.editor_isTestingLevel);

    // Gives the level a score and a vote, which a second download must not reset to those of a new
    // record.
    JSON_maps_add(player.game(), zoo, "7", "1");
    g.testMode = g.editor_isTestingLevel = true;
    openBrowser();
    EXPECT_FALSE(g.sharedLevelMode || g.testMode || g.editor_isTestingLevel);
    choose(1);
    // Gives a second report time to arrive, so that the count of one below means something.
    player.waitForWeb();
    EXPECT_EQ(JSON_maps_getScore(player.game(), zoo), "7");
    ASSERT_EQ(server.received("played").size(), 1);
    EXPECT_EQ(server.received("played")[0].fields.at("m"), zoo);
}

/// A file of shared-level records as full as it may be, as the game wrote them when it kept them in the order
/// of their ids. Those ids are numbered here, so that the file's order is their age.
std::string recordsAtTheirBound() {
    // The count includes the placeholder "id", so the loop adds 229,819 records. The last 381 of
    // them have ids of 64 characters instead of 63, and these extra bytes bring the file exactly
    // to its bound.
    constexpr int count = 229'820;
    constexpr int longerIds = 381;
    SaveMap records{{"id", std::string{"-1|0"}}};
    for (int record = 1; record < count; ++record) {
        const bool isLonger = record > count - 1 - longerIds;
        // The zeros in front make the order of the text that of the numbers, and "A" sorts before
        // "B" and both before "id".
        records.emplace(fmt::format("{}{:062}", isLonger ? "B" : "A", record) + (isLonger ? "0" : ""),
                        std::string{"-1|0"});
    }
    std::string file = encodeSaveMap(records);
    EXPECT_EQ(file.size(), FileBound::records);
    return file;
}

// Keeps the order of the file, which stands for the age of the records. A file that cannot be
// decoded ends the test through value().
std::vector<std::string> idsOf(const std::string& file) {
    std::vector<std::string> ids;
    const SaveEntries records = decodeSaveEntries(file).value();
    for (const auto& [id, record] : records) ids.push_back(id);
    return ids;
}

TEST_F(Browser, RecordsAtTheirBoundMakeRoomForTheNewestByDroppingTheOldest) {
    const std::string file = player.globals().json_maps;
    // Puts the full file straight into the player's storage, past the game, and lists its ids from
    // the same text.
    const std::vector<std::string> before = idsOf(player.files.written[file] = recordsAtTheirBound());
    const std::string attic = con().lvls_urlList[0];
    choose(0);

    const std::vector<std::string> after = idsOf(player.files.read(file).value());
    ASSERT_GT(after.size(), 2);
    EXPECT_LE(player.files.read(file)->size(), FileBound::records);
    EXPECT_EQ(after.back(), attic);
    // Without the new record at its end, the list must equal the tail of the earlier one: records
    // go from the old end only, with no gaps.
    EXPECT_TRUE(std::ranges::equal(std::span{after}.first(after.size() - 1),
                                   std::span{before}.last(after.size() - 1)));
    // After a restart the answers come from the file rather than from what was in memory.
    player.restart();
    EXPECT_EQ(JSON_maps_getPlayed(player.game(), attic), "1");
    // The placeholder's id comes last.
    EXPECT_EQ(JSON_maps_getPlayed(player.game(), before.end()[-2]), "1");
    EXPECT_EQ(JSON_maps_getPlayed(player.game(), before.front()), "0");
    EXPECT_FALSE(player.files.exists(file + ".damaged"));

    // A record stored again is the newest, and outlasts those that were newer.
    const std::string& oldest = after[0];
    JSON_maps_add(player.game(), oldest, "5", "0");
    // Two new ids of 64 characters push out further records. Now after[1] is the oldest and goes,
    // while the record stored again stays.
    for (const char* level : {"C1", "C2"})
        JSON_maps_add(player.game(), level + std::string(62, '0'), "-1", "0");
    EXPECT_EQ(JSON_maps_getScore(player.game(), oldest), "5");
    EXPECT_EQ(JSON_maps_getPlayed(player.game(), after[1]), "0");
    EXPECT_EQ(JSON_maps_getPlayed(player.game(), attic), "1");
}

TEST_F(Browser, AStartCutsRecordsAtTheirBoundSoThatNoFrameOfPlayDoes) {
    const std::string file = player.globals().json_maps;
    const std::vector<std::string> before = idsOf(player.files.written[file] = recordsAtTheirBound());
    player.restart();

    const std::vector<std::string> after = idsOf(player.files.read(file).value());
    // A start cuts deeper than the bound asks, down to keptRecordBytes, which leaves room for
    // records added during play.
    EXPECT_LE(player.files.read(file)->size(), keptRecordBytes);
    ASSERT_GT(after.size(), 2);
    EXPECT_TRUE(std::ranges::equal(after, std::span{before}.last(after.size())));
    EXPECT_FALSE(player.files.exists(file + ".damaged"));
    // A file within the bound is left as it is.
    const std::string kept = player.files.read(file).value();
    player.restart();
    EXPECT_EQ(player.files.read(file), kept);
}

TEST_F(Browser, ALevelAboutToStartKeepsItsId) {
    const std::string attic = con().lvls_urlList[0];
    choose(0);
    // The sort and the second choice fall within the ten frames of waiting. In alphabetical order
    // row 1 is "Zoo", yet the level that starts must be the one chosen first.
    sort("btn_alphabetical");
    choose(1);
    player.step(10);
    EXPECT_EQ(player.room(), rm_mainGame);
    EXPECT_EQ(player.globals().sharedLevel_levelHarlID, attic);
}

TEST_F(Browser, ALevelIdCannotChangeTheRequest) {
    const std::string id = "a&list=best #é/%";
    // The last level added is "Attic", which is row 0 once the list has been fetched again with
    // the new id.
    server->service.levels.back().id = id;
    sort("btn_mostRecent");
    choose(0);
    // Every reserved character is escaped, and é becomes its two UTF-8 bytes, C3 and A9. The
    // record below is still kept under the plain id.
    EXPECT_EQ(queries().back(), "map=a%26list%3Dbest%20%23%C3%A9%2F%25");
    EXPECT_EQ(JSON_maps_getPlayed(player.game(), id), "1");
}

TEST_F(Browser, AFailedDownloadLeavesNoTraceAndTheListCanBeChosenFromAgain) {
    // An earlier download has to survive every failure below.
    ASSERT_TRUE(player.files.write("shared.map", "earlier"));
    const auto expectFailure = [&](std::string_view popup) {
        choose(0);
        // Longer than the ten frames after which a download that succeeded would have started.
        player.step(15);
        ASSERT_EQ(player.popup(), popup);
        player.confirm();
        EXPECT_EQ(player.files.read("shared.map"), "earlier");
        EXPECT_EQ(JSON_maps_getPlayed(player.game(), con().lvls_urlList[0]), "0");
    };
    for (const Fault fault : {Fault::down, Fault::cutOff, Fault::emptyAnswer, Fault::html}) {
        server->fault = fault;
        expectFailure("error5");
    }
    server->fault = Fault::none;
    const std::string map = server->service.levels.back().map;
    // 1300 << 10 is 1,331,200 spaces behind a playable map, so only its length can be the reason
    // for refusal.
    server->service.levels.back().map = smallMap + std::string(1300 << 10, ' ');
    expectFailure("error5");
    // With the map restored, the failed write is the only cause left for the next popup, error1
    // instead of error5.
    server->service.levels.back().map = map;
    player.files.readOnly = true;
    expectFailure("error1");
    player.waitForWeb();
    EXPECT_THAT(server.received("played"), IsEmpty());
}

TEST_F(GamepadBrowser, IsWorkedByTheGamepadAloneEvenAfterAFailure) {
    player.step();
    EXPECT_EQ(player.focus(), "btn_mostRecent");
    player.press(PadButton::left);
    EXPECT_EQ(player.focus(), "Zoo");
    server->fault = Fault::down;
    player.press(PadButton::face1);
    awaitAnswer();
    EXPECT_EQ(player.popup(), "error5");

    server->fault = Fault::none;
    // The first press answers the popup and the second chooses the level again, so the focus must
    // have returned to the list.
    player.press(PadButton::face1);
    player.press(PadButton::face1);
    awaitAnswer();
    player.step(10);
    EXPECT_EQ(player.room(), rm_mainGame);

    openBrowser();
    player.press(PadButton::face2);
    EXPECT_EQ(player.room(), rm_playMenu);
}

TEST(Download, AMapNeedsASizeAStartAndNotTooManyPieces) {
    std::string fullest = smallMap;
    // smallMap brings 2 pieces and the loop 19,998, which makes 20,000, the most allowed; one more
    // is refused.
    for (int piece = 2; piece < 20'000; ++piece) fullest += "#coin,32,16,\n";
    const std::pair<std::string, bool> cases[] = {
        {"#ROOM_SIZE,240,160,\r\n#MCstart,0,0,\r\n", true},
        {fullest, true},
        {fullest + "#coin,32,16,\n", false},
        {"#ROOM_SIZE,240,160,\n#brick,0,0,\n", false},
        {"#ROOM_SIZE,240,1e9,\n#MCstart,0,0,\n", false},
        {"#brick,16,32,\n#MCstart,16,16,\n", false},
    };
    for (const auto& [map, playable] : cases) EXPECT_EQ(isPlayableMap(map), playable) << map.substr(0, 50);
}

TEST(LevelList, TakesOnlyTheEntriesOfTheListItselfAndNoAnswerNestedTooDeep) {
    // The list and its entry are two levels, so 30 arrays reach a depth of 32, which is accepted,
    // and 31 go beyond it.
    const auto nested = [](int arrays) {
        return R"([{"n":"a","url":"1","x":)" + std::string(arrays, '[') + std::string(arrays, ']') + "}]";
    };
    const struct {
        std::string answer;
        // No value means that the answer is refused as a whole, while 0 means a proper list
        // without a usable entry. Where a key is repeated the last one counts, for "default" as
        // for "n".
        std::optional<std::size_t> rows;
        // The same broken text gives 2 rows when it is known to be cut and none at all otherwise.
        // A cut may even split a character, as after the single byte C3.
        bool cut = false;
    } cases[] = {
        {R"([{"n":"a","url":"1","more":{"n":"b","url":"2"}}])", 1},
        {R"([{"n":{"n":"a"},"url":"1"},[{"n":"a","url":"1"}],{"n":"a","url":"1","n":7}])", 0},
        {R"({"default":[{"n":"a","url":"1"}],"default":[{"n":"b","url":"2"},{"n":"c","url":"3"}]})", 2},
        {R"({"list":[{"n":"a","url":"1"}]})", std::nullopt},
        {R"({"default":[{"n":"a","url":"1"}],"default":3})", std::nullopt},
        {R"({"default":{"n":"a","url":"1"}})", std::nullopt},
        {R"([{"n":"a","url":"1"}] [])", std::nullopt},
        {R"([{"n":"a","url":"1"},)", std::nullopt},
        {R"("[]")", std::nullopt},
        {"\xEF\xBB\xBF"
         R"([{"\u006e":"a","url":"1"},{"n":"\ud83d\ude00","url":"2","x":[-0.5e+3,true]}])",
         2},
        {R"([{"n":"a","url":"1"},1e999])", std::nullopt},
        {R"([{"n":"a","url":"\ud83d"}])", std::nullopt},
        {R"([{"n":"a","url":"1"},01])", std::nullopt},
        {nested(30), 1},
        {nested(31), std::nullopt},
        // An answer cut short keeps the entries that it holds whole, and one that is broken before its cut
        // none.
        {R"([{"n":"a","url":"1"},{"n":"b","url":"2"},{"n":"c","url)", 2, true},
        {R"({"default":[{"n":"a","url":"1"},{"n":")" + std::string{"\xC3"}, 1, true},
        {R"([{"n":"a","url":"1"},{"n":"b","url":"2"}], [{"n":"c")", std::nullopt, true},
        {R"([{"n":"a","url":"1"} and then nothing that is JSON, {"n":"b","url")", std::nullopt, true},
        {R"([{"n":"a","url":"1"},{"n":"b","url":"2"},{"n":"c","url)", std::nullopt},
        {R"({"list":[{"n":"a","url":"1"},{"n")", std::nullopt, true},
    };
    for (const auto& [answer, rows, cut] : cases) {
        SCOPED_TRACE(answer.substr(0, 80));
        const auto list = decodeLevelList(answer, cut);
        // Compared first, so that rows is only dereferenced when both sides have a value.
        ASSERT_EQ(list.has_value(), rows.has_value());
        if (!list) continue;
        EXPECT_EQ(list->names.size(), *rows);
        EXPECT_EQ(list->ids.size(), *rows);
    }
    EXPECT_THAT(decodeLevelList(cases[2].answer)->names, ElementsAre("b", "c"));
}

}  // namespace
}  // namespace omb
