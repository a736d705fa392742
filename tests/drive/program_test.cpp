#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/datetime.h"
#include "engine/text.h"
#include "platform/disk_files.h"
#include "support/player.h"

namespace omb {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A run of the drive tool that answers line by line, until it is killed or its input ends.
class RunningDrive {
public:
    explicit RunningDrive(const std::string& data) {
        int input[2];
        int output[2];
        if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("no pipe");
        child_ = fork();
        if (child_ < 0) throw std::runtime_error("no process");
        if (child_ == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            for (const int end : {input[0], input[1], output[0], output[1]}) close(end);
            execl(DRIVE_PROGRAM, DRIVE_PROGRAM, "--data", data.c_str(), "--offline", nullptr);
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        input_ = input[1];
        output_ = output[0];
    }
    RunningDrive(const RunningDrive&) = delete;
    RunningDrive& operator=(const RunningDrive&) = delete;
    ~RunningDrive() {
        close(input_);
        close(output_);
        if (child_ > 0) waitpid(child_, nullptr, 0);
    }

    /// Empty once the tool has gone.
    std::string answer(const std::string& line) {
        const std::string sent = line + '\n';
        if (write(input_, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size())) return "";
        std::string answer;
        for (char letter = 0; read(output_, &letter, 1) == 1 && letter != '\n';) answer += letter;
        return answer;
    }
    void killOutright() {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
        child_ = 0;
    }

private:
    pid_t child_ = 0;
    int input_ = -1;
    int output_ = -1;
};

/// Every name in the folder, with when it was last changed and a digest of what it holds.
std::map<std::string, std::string> listing(const fs::path& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator{folder}) {
        const auto changed = entry.last_write_time().time_since_epoch().count();
        const auto content = readFile(entry.path());
        found[fs::relative(entry.path(), folder)] =
            fmt::format("changed {}, {}", changed,
                        content ? std::to_string(std::hash<std::string>{}(*content)) : "no file");
    }
    return found;
}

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

TEST_F(DriveProgram, ASecondGameOnAFolderInUseSaysSoAndLeavesTheFolderAsItWas) {
    RunningDrive first{folder + "/saves"};
    ASSERT_THAT(first.answer("step 1"), HasSubstr("\"running\":true"));
    // A write of the running game under way, which a start would take for one that a kill left behind.
    for (const char* waiting : {"saves/.commit-1", "saves/.writing-a1b2c3"})
        std::ofstream{fs::path{folder} / waiting} << "half";
    const auto before = listing(folder + "/saves");

    EXPECT_NE(run("--offline", "step 1"), 0);
    EXPECT_THAT(output, HasSubstr("already using the data folder " + folder + "/saves"));
    EXPECT_THAT(output, Not(HasSubstr("room")));
    EXPECT_EQ(listing(folder + "/saves"), before);
    EXPECT_THAT(first.answer("step 1"), HasSubstr("\"running\":true"));
}

TEST_F(DriveProgram, OnlyARunningGameHoldsItsFolder) {
    RunningDrive killed{folder + "/saves"};
    ASSERT_THAT(killed.answer("step 1"), HasSubstr("rm_"));
    killed.killOutright();
    RunningDrive elsewhere{folder + "/other"};
    ASSERT_THAT(elsewhere.answer("step 1"), HasSubstr("rm_"));

    EXPECT_EQ(run("--offline", "step 1"), 0) << output;
    EXPECT_THAT(output, HasSubstr("\"running\":true"));
}

TEST_F(DriveProgram, AProgramThatAGameStartedDoesNotKeepItsFolder) {
    const std::string waiting = folder + "/waiting";
    {
        Player player{Launch{.data = folder + "/saves"}};
        // As a page that the game opened in a browser outlives the game.
        ASSERT_EQ(std::system(("sleep 60 >/dev/null 2>&1 & echo $! >'" + waiting + "'").c_str()), 0);
    }
    EXPECT_EQ(run("--offline", "step 1"), 0) << output;
    kill(std::stoi(readFile(waiting).value()), SIGTERM);
}

}  // namespace
}  // namespace omb
