/*
 * Checks what a soak run relies on to judge a game: the search of a save folder for problems, the
 * slope of heap use over time, and that the random player's own notes stay out of the heap count.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/game.h"
#include "core/save_map.h"
#include "platform/fixtures.h"
#include "soak/monkey.h"
#include "soak/watch.h"
#include "support/player.h"

namespace omb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(SoakWatch, FindsASaveThatDoesNotLoadOneSetAsideAndAWriteLeftHalfWay) {
    ScratchFolder folder;
    const Globals g;
    folder.put(g.json_iniFile, encodeSaveMap({{"coins", 40.0}}));
    folder.put(g.json_maps, encodeSaveMap({{"id", std::string{"-1|0"}}}));
    folder.put("temp.map", "#ROOM_SIZE,240,160,\n");
    EXPECT_THAT(saveProblems(folder.path()), IsEmpty());

    // Flipping the lowest bit of the last byte keeps the length, so the damage can be told only
    // from the content.
    std::string spoilt = encodeSaveMap({{"coins", 41.0}});
    spoilt.back() ^= 1;
    folder.put(g.json_videoAds, spoilt);
    folder.put(g.json_flagFile + ".damaged", "");
    folder.put(".writing-a1b2c3", "half");
    folder.put(".commit-2", "half");
    EXPECT_THAT(
        saveProblems(folder.path()),
        UnorderedElementsAre(g.json_videoAds + " does not load", "json.flag.damaged was set aside as damaged",
                             "a write left .writing-a1b2c3 behind", "a write left .commit-2 behind"));
}

TEST(SoakWatch, MeasuresTheHeapsGrowthAcrossItsMeasures) {
    // The second value is that of a least-squares line: around the means 15 and 1200 the products
    // add up to 5000 and the squares to 500, which gives 10, where first and last point alone
    // would give 13.3. A single measure has no spread to divide by and must give 0.
    EXPECT_DOUBLE_EQ(heapSlope({{0, 1000}, {10, 1000}, {20, 1000}}), 0);
    EXPECT_DOUBLE_EQ(heapSlope({{0, 1000}, {10, 1300}, {20, 1100}, {30, 1400}}), 10);
    EXPECT_THAT(heapSlope({{5, 7}}), 0);
}

// What the random player remembers grows as it sees more of the game, on the heap that the soak measures.
TEST(SoakWatch, TheRandomPlayersMemoryOfRoomsIsNotCountedAsTheGamesGrowth) {
    Player player;
    Trail trail;
    Monkey monkey{player, trail, 1};
    // Freed pieces that the allocator keeps at hand count as in use outside the sanitizers.
    constexpr std::size_t keptAtHand = 1024;
    const std::size_t before = heapInUse();
    // These names have 17 characters, more than the 15 that libstdc++ keeps inside a string, so
    // they need heap pieces. The limit of 1024 bytes for 600 names leaves less than two bytes for
    // a name.
    for (int level = 1; level <= 600; ++level) monkey.roomEntered(fmt::format("rm_w2_lvl{:03}_seen", level));
    EXPECT_LE(heapInUse(), before + keptAtHand);
    EXPECT_EQ(monkey.entries.size(), 600);
}

}  // namespace
}  // namespace omb
