/*
 * Replays two recorded runs, "finish" and "perfect", for every level that has a source file. The
 * levels are found by listing the source directory, so a new level is tested without a change
 * here, but needs both recordings.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "bake/source.h"
#include "routes/playthrough.h"

namespace omb {
namespace {

/// Every level that has a source.
std::vector<int> builtLevels() {
    std::vector<int> levels;
    for (const auto& entry : std::filesystem::directory_iterator(LEVEL_SOURCES)) {
        // std::stoi stops at the first character that is no digit, so "21-test.level" gives 21. A
        // name without a leading number throws.
        if (entry.path().extension() == ".level") levels.push_back(std::stoi(entry.path().filename()));
    }
    // Directory order is unspecified.
    std::ranges::sort(levels);
    return levels;
}

struct BuiltInLevel : testing::TestWithParam<int> {
    static Outcome play(std::string_view kind) {
        return replay({GetParam()}, readRun(RECORDED_RUNS "/" + runFileName(GetParam(), kind)));
    }
};

TEST_P(BuiltInLevel, IsFinishedUnhurtAndWithEveryCoinByItsRecordedRuns) {
    const Outcome finish = play("finish");
    EXPECT_TRUE(finish.finished);
    EXPECT_EQ(finish.heartsLost, 0);

    const Outcome perfect = play("perfect");
    EXPECT_TRUE(perfect.finished);
    EXPECT_EQ(perfect.coinsLeft, 0);
    EXPECT_THAT(perfect.worth, testing::AllOf(testing::Ge(20), testing::Le(80)));
}

INSTANTIATE_TEST_SUITE_P(Number, BuiltInLevel, testing::ValuesIn(builtLevels()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace omb
