#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "engine/datetime.h"
#include "engine/text.h"
#include "platform/disk_files.h"

namespace omb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct DriveProgram : testing::Test {
    std::string folder = testing::TempDir() + "ombrevale-XXXXXX";
    /// What the last run wrote, complaints included.
    std::string output;

    void SetUp() override { ASSERT_TRUE(mkdtemp(folder.data())); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    /// The exit status of a run far from UTC.
    int run(const std::string& options, const std::string& input) {
        const std::string command = "cd '" + folder + "' && printf '" + input +
                                    "' | TZ=JST-9 '" DRIVE_PROGRAM "' --data saves " + options +
                                    " >output 2>&1";
        // Through a shell, as a user runs it. NOLINTNEXTLINE(cert-env33-c)
        const int status = std::system(command.c_str());
        output = readFile(folder + "/output").value_or("");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(DriveProgram, AnswersEveryLineUnderItsOptionsAndEndsWithItsInput) {
    ASSERT_EQ(run("--system steam --gamepad --offline --clock 2026-03-01T12:00:00",
                  "get game_MC_exchange_A_time\nfly\nstep 1\npad face1 1\nstep 1"),
              0)
        << output;
    const std::vector<std::string_view> answers = splitLines(output);
    ASSERT_THAT(answers, ElementsAre(testing::_, HasSubstr("\"error\""), HasSubstr("rm_mainMenu"), "null",
                                     HasSubstr("rm_playMenu")));
    EXPECT_EQ(parseNumber(answers[0]), DateTime::fromCalendar(2026, 3, 1).days + 0.5);
}

TEST_F(DriveProgram, NamesAnOptionThatItCannotUse) {
    for (const std::string option : {"--clock", "--seed", "--colour"}) {
        EXPECT_GT(run(option + " noon", ""), 0);
        EXPECT_THAT(output, HasSubstr(option));
    }
}

}  // namespace
}  // namespace omb
