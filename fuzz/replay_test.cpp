// Every input that ever made a fuzz target fail, fed once more to the same entry, and the seeds with them, so
// that the entries keep working between runs of the fuzzers.
#include <gtest/gtest.h>

#include <filesystem>

#include "entries.h"
#include "platform/disk_files.h"

namespace omb::fuzz {
namespace {

TEST(FuzzInputs, EveryFindingAndEverySeedIsTakenNow) {
    for (const char* kind : {"cases", "seeds"}) {
        for (const Target& target : targets) {
            const std::filesystem::path folder = std::filesystem::path{FUZZ_FOLDER} / kind / target.name;
            if (!std::filesystem::is_directory(folder)) continue;
            for (const auto& file : std::filesystem::directory_iterator{folder}) {
                SCOPED_TRACE(file.path().string());
                const std::optional<std::string> input = readFile(file.path());
                ASSERT_TRUE(input);
                target.run(*input);
            }
        }
    }
}

}  // namespace
}  // namespace omb::fuzz
