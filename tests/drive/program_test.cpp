/*
 * Starts the built drive program as a process of its own and checks its answers, its exit status
 * and what becomes of its data folder. The tests reach it in two ways: one call sends a whole
 * input through a shell and reads the collected output afterwards, while a running child trades
 * one line for one answer, so that it can stay in a folder as a second run tries the same one.
 * Both work below a temporary folder that the fixture makes before a test and removes after it.
 * Two tests also take a data folder inside the test process itself.
 */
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
#include "platform/folder_lock.h"
#include "soak/refusals.h"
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
    // Forks the tool with its standard input and output on two pipes, of which end 0 reads and end
    // 1 writes. Its standard error stays that of the test.
    explicit RunningDrive(const std::string& data) {
        int input[2];
        int output[2];
        if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("no pipe");
        child_ = fork();
        if (child_ < 0) throw std::runtime_error("no process");
        if (child_ == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            // After dup2 the child no longer needs these. If it kept its copy of input[1], it
            // would never see its input end, and the destructor would wait forever.
            for (const int end : {input[0], input[1], output[0], output[1]}) close(end);
            execl(DRIVE_PROGRAM, DRIVE_PROGRAM, "--data", data.c_str(), "--offline", nullptr);
            // Reached only when execl fails. _exit leaves out the exit handlers and stream buffers
            // copied from the test process, and the closed pipe then makes answer() return an
            // empty text.
            _exit(127);
        }
        // The parent has to let go of the child's ends too: with output[1] still open here, a read
        // after the child's end would block instead of reporting the end of the data.
        close(input[0]);
        close(output[1]);
        input_ = input[1];
        output_ = output[0];
    }
    RunningDrive(const RunningDrive&) = delete;
    RunningDrive& operator=(const RunningDrive&) = delete;
    // The input must be closed before the wait, since its end is what makes the tool leave. After
    // killOutright() child_ is 0 and the child already collected, so there is nothing to wait for.
    ~RunningDrive() {
        close(input_);
        close(output_);
        if (child_ > 0) waitpid(child_, nullptr, 0);
    }

    /// Empty once the tool has gone.
    std::string answer(const std::string& line) {
        // Reads byte by byte up to the newline, so that nothing of a later answer is taken and
        // lost. If the output ends early, what had come so far is returned.
        const std::string sent = line + '\n';
        if (write(input_, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size())) return "";
        std::string answer;
        for (char letter = 0; read(output_, &letter, 1) == 1 && letter != '\n';) answer += letter;
        return answer;
    }
    // SIGKILL cannot be caught, so the tool gets no chance to tidy up. Waiting here makes sure
    // that the process is gone before the test goes on.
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
        // A link to nothing has no time.
        std::error_code none;
        // The overload with an error code gives the smallest time instead of throwing, so such an
        // entry still has a steady value to compare.
        const auto changed = entry.last_write_time(none).time_since_epoch().count();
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

    // mkdtemp puts the real name over the six X in place, so the path is valid from here on.
    void SetUp() override { ASSERT_TRUE(mkdtemp(folder.data())); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    /// The exit status of a run far from UTC.
    int run(const std::string& options, const std::string& input, const std::string& data = "saves") {
        // The input is printf's format inside single quotes, so it must hold no quote and no
        // percent sign. The cd makes a relative data name land in the test's folder, and the
        // output file lies beside the data folder, not in it. TZ=JST-9 means nine hours ahead of
        // UTC. The status of a pipeline is that of its last command, here the tool.
        const std::string command = "cd '" + folder + "' && printf '" + input +
                                    "' | TZ=JST-9 '" DRIVE_PROGRAM "' --data " + data + " " + options +
                                    " >output 2>&1";
        // Through a shell, as a user runs it. NOLINTNEXTLINE(cert-env33-c)
        const int status = std::system(command.c_str());
        output = readFile(folder + "/output").value_or("");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(DriveProgram, AnswersEveryLineUnderItsOptionsAndEndsWithItsInput) {
    // Five lines go in and five answers come out. The last line has no newline after it, so this
    // also covers a line that is ended by the end of the input.
    ASSERT_EQ(run("--system steam --gamepad --offline --clock 2026-03-01T12:00:00",
                  "get game_MC_exchange_A_time\nfly\nstep 1\npad face1 1\nstep 1"),
              0)
        << output;
    const std::vector<std::string_view> answers = splitLines(output);
    ASSERT_THAT(answers, ElementsAre(testing::_, HasSubstr("\"error\""), HasSubstr("rm_mainMenu"), "null",
                                     HasSubstr("rm_playMenu")));
    // Noon is half a day. A clock shifted by the zone's nine hours would be off by 9 / 24 = 0.375.
    EXPECT_EQ(parseNumber(answers[0]), DateTime::fromCalendar(2026, 3, 1).days + 0.5);
}

TEST_F(DriveProgram, NamesAnOptionThatItCannotUse) {
    for (const std::string option : {"--clock", "--seed", "--colour"}) {
        // Above 0 rather than unequal to it, because run() gives -1 when there was no exit status.
        EXPECT_GT(run(option + " noon", ""), 0);
        EXPECT_THAT(output, HasSubstr(option));
    }
}

TEST_F(DriveProgram, ASecondGameOnAFolderInUseSaysSoAndLeavesTheFolderAsItWasWhateverStandsInIt) {
    const fs::path saves = folder + "/saves";
    const fs::path lock = saves / DiskFiles::lockName;
    const std::string outside = folder + "/outside";
    const struct {
        const char* what;
        /// Before the first game starts, and while it runs.
        std::function<void()> before;
        std::function<void()> meanwhile;
    } cases[] = {
        {"nothing", [] {}, [] {}},
        {"a link to a save in the lock's place", [&] { fs::create_symlink("iniFile.json", lock); }, [] {}},
        {"a link out of the folder in the lock's place", [&] { fs::create_symlink(outside, lock); }, [] {}},
        {"a link to nothing in the lock's place", [&] { fs::create_symlink(folder + "/none", lock); }, [] {}},
        {"a folder in the lock's place", [&] { fs::create_directory(lock); }, [] {}},
        {"a lock that no one may read",
         [&] {
             // The temporary stream creates an empty file and closes it at the end of the
             // statement, before the permissions are taken away.
             std::ofstream{lock};
             fs::permissions(lock, fs::perms::none);
         },
         [] {}},
        {"the lock removed meanwhile", [&] { std::ofstream{lock}; }, [&] { fs::remove(lock); }},
        {"the lock renamed meanwhile", [&] { std::ofstream{lock}; },
         [&] { fs::rename(lock, saves / "old.lock"); }},
    };
    for (const auto& [what, before, meanwhile] : cases) {
        SCOPED_TRACE(what);
        // A fresh folder for each case, so that nothing planted by the one before, such as a link
        // in the lock's place, is left over.
        fs::remove_all(saves);
        fs::create_directories(saves);
        std::ofstream{outside} << "private";
        before();
        RunningDrive first{saves};
        // The answer shows that the first game is up before the lock is touched or a second game
        // started. Without waiting for it, the two starts would race.
        ASSERT_THAT(first.answer("step 1"), HasSubstr("\"running\":true"));
        meanwhile();
        // A write of the running game under way, which a start would take for one that a kill left behind.
        for (const char* waiting : {"saves/.commit-1", "saves/.writing-a1b2c3"})
            std::ofstream{fs::path{folder} / waiting} << "half";
        // Taken with the half-written files in place, so a second start that cleared them away or
        // rewrote a file would show as a difference.
        const auto listed = listing(saves);

        EXPECT_NE(run("--offline", "step 1"), 0);
        EXPECT_THAT(output, HasSubstr("ombrevale-drive: Another game is already using the data folder " +
                                      saves.string() + ".\n"));
        EXPECT_THAT(output, Not(HasSubstr("room")));
        EXPECT_EQ(listing(saves), listed);
        EXPECT_EQ(readFile(outside), "private");
        EXPECT_THAT(first.answer("step 1"), HasSubstr("\"running\":true"));
    }
}

TEST_F(DriveProgram, AFolderThatTakesWritesAndCannotBeLockedIsRefusedAndOneThatTakesNoneIsPlayed) {
    const fs::path saves = folder + "/saves";
    ASSERT_EQ(run("--offline", "step 1"), 0) << output;
    {
        // Written into, but not read, it cannot be locked.
        const UnreadableFile unlockable{saves, fs::perms::owner_write | fs::perms::owner_exec};
        // The constructor has to throw. ADD_FAILURE is reached when it does not, and the catch
        // then checks both the cause and the words made from it.
        try {
            FolderLock{saves};
            ADD_FAILURE() << "a game ran unheld";
        } catch (const FolderRefused& refusal) {
            EXPECT_EQ(refusal.cause, FolderRefused::Cause::notLockable);
            EXPECT_THAT(describe(refusal, saves), HasSubstr(saves.string() + " cannot be locked"));
        }
    }
    // With writing barred, the constructor must not throw and held() must be true: such a folder
    // is no ground for a refusal.
    const ReadOnlyFolder readOnly{saves};
    EXPECT_TRUE(FolderLock{saves}.held());
}

TEST_F(DriveProgram, OnlyARunningGameHoldsItsFolder) {
    RunningDrive killed{folder + "/saves"};
    ASSERT_THAT(killed.answer("step 1"), HasSubstr("rm_"));
    killed.killOutright();
    // This child inherits the pipe ends of those started before it. The games must therefore end
    // in reverse order, as locals do: an earlier one whose input is still open in a later child
    // would not see it end.
    RunningDrive elsewhere{folder + "/other"};
    ASSERT_THAT(elsewhere.answer("step 1"), HasSubstr("rm_"));

    // This run takes the killed game's folder while the other game is still running in its own, so
    // neither of them may stand in its way.
    EXPECT_EQ(run("--offline", "step 1"), 0) << output;
    EXPECT_THAT(output, HasSubstr("\"running\":true"));

    // A copy made of links to the same files is a folder of its own.
    RunningDrive original{folder + "/saves"};
    ASSERT_THAT(original.answer("step 1"), HasSubstr("rm_"));
    // cp -al makes hard links, so the files in both folders are the same ones on disk. A lock that
    // went by the file alone would seem taken here, as the original is still running.
    ASSERT_EQ(std::system(("cp -al '" + folder + "/saves' '" + folder + "/copy'").c_str()), 0);
    EXPECT_EQ(run("--offline", "step 1", "copy"), 0) << output;
}

TEST_F(DriveProgram, AProgramThatAGameStartedDoesNotKeepItsFolder) {
    const std::string waiting = folder + "/waiting";
    {
        // The sleep below is started while this player has the folder, so it inherits the
        // descriptors that stay open across exec. The player ends at the closing brace and the
        // sleep runs on: a lock kept by such a descriptor would make the next run fail.
        Player player{Launch{.data = folder + "/saves"}};
        // As a page that the game opened in a browser outlives the game.
        ASSERT_EQ(std::system(("sleep 60 >/dev/null 2>&1 & echo $! >'" + waiting + "'").c_str()), 0);
    }
    EXPECT_EQ(run("--offline", "step 1"), 0) << output;
    // The shell wrote down the number of its background process, which is stopped here so that it
    // does not outlast the test by up to a minute.
    kill(std::stoi(readFile(waiting).value()), SIGTERM);
}

}  // namespace
}  // namespace omb
