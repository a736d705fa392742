/*
 * Bakes small level sources and checks the map text that comes out, or the error that is thrown.
 * The local mapOf() puts nine empty rows above the one given for each grid, so a test writes only
 * the bottom row.
 */
#include <gmock/gmock.h>

#include "bake/levels/level_source.h"

namespace omb {
namespace {

using testing::HasSubstr;

/// A level of ten rows, whose grids end in the given ones: lines 11 and 22 of the source.
std::string mapOf(const std::string& play, const std::string& scenery, const char* file = "21-test.level") {
    std::string sky;
    for (int row = 0; row < 9; ++row) sky += "|" + std::string(15, '.') + "\n";
    const std::string text = "play\n" + sky + "|" + play + "\nscenery\n" + sky + "|" + scenery + "\n";
    return bakeLevel(file, text, readSource(LEVEL_SOURCES "/legend.txt")).mapText();
}

TEST(LevelSource, ListsSolidsThenSceneryFromBackToFrontThenTheRest) {
    // A column times 16 gives x: the coin in column 4 is at 64. Rock is also expected behind the
    // torch at 64, which has rock on both sides, but not behind the one at 160, nor at 112, where
    // the plank stands.
    const std::string map = mapOf("@KD.o.x(.......", "...:t:.:..t....");
    EXPECT_THAT(map, testing::MatchesRegex("#ROOM_SIZE,240,160,\n"
                                           "#metal_plankLeft,112,144,\n#crate,96,144,\n"
                                           "#rock_bk_[a-z]+,48,144,\n#rock_bk_[a-z]+,64,144,\n"
                                           "#rock_bk_[a-z]+,80,144,\n#torch,64,144,\n#torch,160,144,\n"
                                           "#MCstart,0,144,\n#key,16,144,\n#door,32,144,\n#coin,64,144,\n"));
}

TEST(LevelSource, GroundIsThatOfTheLevelsWorld) {
    // Worlds change after every 20 levels, so 20 is still in the first and 21 already in the
    // second.
    for (const auto& [file, ground] : {std::pair{"20-a.level", "#dirt_plain"},
                                       {"21-a.level", "#rock_plain"},
                                       {"41-a.level", "#stone_plain"}})
        EXPECT_THAT(mapOf("@KD############", "...............", file), HasSubstr(ground));
}

TEST(LevelSource, AFaultIsNamedWithItsLine) {
    const std::string bare(15, '.');
    const std::array<std::string, 3> cases[] = {
        {"@KD?...........", bare, "21-test.level:11: unknown character '?' in column 3"},
        {"@KD............", "..L............", ":22: unknown character 'L'"},
        {"@KD", bare, ":11: this row has 3 cells"},
        {"@KD............", bare + "\n|" + bare, ":12: the scenery grid has 11 rows"},
        {"@KDK...........", bare, ":11: a second key"},
        {"@K.............", bare, ":1: the level has no door"},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { mapOf(row[0], row[1]); }, testing::ThrowsMessage<SourceError>(HasSubstr(row[2])));
    EXPECT_THAT([] { bakeLevel("01-a.level", "play\n|...\n", {}); },
                testing::ThrowsMessage<SourceError>(HasSubstr(":1: the level is 3 by 1")));
}

}  // namespace
}  // namespace omb
