/*
 * Runs the file store on a real directory tree in which `working` lies over `installed`. Failures
 * are brought about for real: by lowering limits of the process, by putting links and folders in
 * the way, and by killing a child in the middle of its writes. Results are looked at in two ways
 * that can differ: `DiskFiles` counts a decided change as done, while `readFile` and `working`
 * show the files as they lie on the disk. `recover` plays the part of the next start of the game.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <set>

#include "engine/random.h"
#include "platform/disk_files.h"
#include "platform/fixtures.h"
#include "platform/stand_ins.h"

namespace omb {
namespace {

/// No file can be opened while it lives, as when the process has used all its descriptors.
class NoDescriptorsLeft {
public:
    NoDescriptorsLeft() {
        getrlimit(RLIMIT_NOFILE, &usual_);
        // `dup` returns the lowest free number, and a limit of n forbids the numbers from n up.
        // With 0 to 4 open it gives 5, and a limit of 5 then leaves nothing to hand out, while
        // files already open go on working.
        const int lowestFree = ::dup(0);
        ::close(lowestFree);
        // Only the soft limit is lowered; the hard one stays, so that the destructor may raise the
        // soft one again without privileges.
        const rlimit none{static_cast<rlim_t>(lowestFree), usual_.rlim_max};
        setrlimit(RLIMIT_NOFILE, &none);
    }
    NoDescriptorsLeft(const NoDescriptorsLeft&) = delete;
    NoDescriptorsLeft& operator=(const NoDescriptorsLeft&) = delete;
    ~NoDescriptorsLeft() { setrlimit(RLIMIT_NOFILE, &usual_); }

private:
    rlimit usual_{};
};

/// A folder that `working` does not look into.
constexpr std::string_view nestName = "nest";

struct FilesOnDisk : testing::Test {
    ScratchFolder root;
    DiskFiles files{root.path() / "working", root.path() / "installed"};

    std::set<std::string> working() const {
        std::set<std::string> names;
        const std::filesystem::path folder = root.path() / "working";
        for (auto entry = std::filesystem::recursive_directory_iterator{folder};
             entry != std::filesystem::recursive_directory_iterator{}; ++entry) {
            // Must come before the iterator moves on, since the increment is what descends into
            // the folder.
            if (entry->path().filename() == nestName) entry.disable_recursion_pending();
            // `is_regular_file` follows links, so a link to a file is listed like a file, and one
            // that leads nowhere is left out.
            if (entry->is_regular_file()) names.insert(entry->path().lexically_relative(folder));
        }
        return names;
    }
};

TEST_F(FilesOnDisk, AFileThatTheSystemFailsToReadIsAFaultAndNotAMissingOrDamagedOne) {
    namespace fs = std::filesystem;
    using Found = FileReading::Found;
    root.put("working/a", "mine");
    root.put("working/large", std::string(100, 'x'));
    fs::create_directory(root.path() / "working/folder");
    // A relative target is looked up from the folder of the link, so this link names itself and
    // cannot be resolved. It must count as nothing there, not as a fault.
    fs::create_symlink("nowhere", root.path() / "working/nowhere");
    EXPECT_EQ(files.examine("a", 10).content, "mine");
    for (const char* name : {"none", "folder", "nowhere"})
        EXPECT_EQ(files.examine(name, 10).found, Found::nothing);
    EXPECT_EQ(files.examine("large", 10).found, Found::tooLarge);

    FileReading reading;
    {
        const NoDescriptorsLeft full;
        reading = files.examine("a", 10);
    }
    EXPECT_EQ(reading.found, Found::fault);
    EXPECT_EQ(reading.unreadable, "a");
    EXPECT_EQ(reading.fault, std::strerror(EMFILE));

    // What a record holds is not known while it cannot be read, so neither is any file that it may hold.
    root.put("working/.commit", "a\n");
    // The record lists `a` on its first line and this file holds the content for that line, so the
    // read gives "new" although `a` itself still holds "mine".
    root.put("working/.commit-1", "new");
    EXPECT_EQ(files.examine("a", 10).content, "new");
    {
        const NoDescriptorsLeft full;
        reading = files.examine("b", 10);
    }
    EXPECT_EQ(reading.found, Found::fault);
    EXPECT_EQ(reading.unreadable, ".commit");
}

TEST_F(FilesOnDisk, TheWorkingDirectoryLiesOverTheInstalledFilesAndNeverChangesThem) {
    root.put("installed/maps/1.map", "built in");
    EXPECT_EQ(files.read("maps/1.map", FileBound::map), "built in");
    EXPECT_FALSE(files.isWritten("maps/1.map"));
    EXPECT_FALSE(files.rename("maps/1.map", "taken.map"));

    // The length is given because the text contains a zero byte, at which a plain literal would
    // end after "mi".
    const std::string mine{"mi\0ne", 5};
    ASSERT_TRUE(files.write("maps/1.map", mine));
    EXPECT_EQ(files.read("maps/1.map", FileBound::map), mine);
    EXPECT_TRUE(files.isWritten("maps/1.map"));

    ASSERT_TRUE(files.rename("maps/1.map", "kept/1.map"));
    // Nothing of this name is left in the working directory after the rename, so this checks that
    // a removal does not reach the installed file.
    files.remove("maps/1.map");
    EXPECT_EQ(files.read("maps/1.map", FileBound::map), "built in");
    EXPECT_TRUE(files.exists("kept/1.map"));
    EXPECT_FALSE(files.isInstalled("kept/1.map"));

    files.remove("kept/1.map");
    EXPECT_FALSE(files.exists("kept/1.map"));
    EXPECT_EQ(files.read("maps", FileBound::map), std::nullopt);
}

TEST_F(FilesOnDisk, NoNameLeadsOutOfTheWorkingDirectory) {
    const std::string outside = root.put("outside", "private");
    root.put("installed/any", "");
    ASSERT_TRUE(files.write("maps/own", "own"));
    // These are an absolute path, which replaces the folder it is appended to, a step up from the
    // top, and a step up through a folder. `maps` was created above, so that the last one would
    // really lead to the file if it were followed.
    for (const std::string& name : {outside, {"../outside"}, {"maps/../../outside"}}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.read(name, FileBound::map) || files.exists(name) || files.isInstalled(name) ||
                     files.isWritten(name));
        EXPECT_FALSE(files.write(name, "spoilt") || files.rename("maps/own", name) ||
                     files.rename(name, "loot"));
        files.remove(name);
        EXPECT_EQ(readFile(outside), "private");
    }
}

TEST_F(FilesOnDisk, NoChangeGoesThroughALinkAndARenameReplacesNothing) {
    namespace fs = std::filesystem;
    const fs::path working = root.path() / "working";
    const fs::path elsewhere = root.path() / "elsewhere";
    const std::string outside = root.put("elsewhere/file", "private");
    ASSERT_TRUE(files.write("own", "own"));
    fs::create_symlink(elsewhere, working / "folder");
    fs::create_symlink(outside, working / "file");
    fs::create_symlink(elsewhere / "none", working / "nowhere");
    fs::create_directory(working / "taken");

    for (const char* name : {"folder/file", "folder/new"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.write(name, "spoilt") || files.rename("own", name) || files.rename(name, "loot"));
        files.remove(name);
    }
    for (const char* taken : {"file", "nowhere", "taken"}) EXPECT_FALSE(files.rename("own", taken)) << taken;
    // The refused renames must also leave their source where it was.
    EXPECT_EQ(readFile(working / "own"), "own");
    EXPECT_TRUE(fs::is_symlink(working / "file") && fs::is_symlink(working / "nowhere"));

    // A link of that name is replaced, not written through.
    ASSERT_TRUE(files.write("file", "mine") && files.write("nowhere", "mine"));
    EXPECT_FALSE(fs::is_symlink(working / "file") || fs::is_symlink(working / "nowhere"));
    EXPECT_EQ(readFile(outside), "private");
    EXPECT_FALSE(fs::exists(elsewhere / "new") || fs::exists(elsewhere / "none"));
}

TEST_F(FilesOnDisk, AReadTakesNoMoreThanItsBoundWhateverTheFileClaims) {
    const std::filesystem::path file = root.put("working/huge", "");
    // Growing a file this way normally takes up no disk space, so 30 GiB can be claimed for
    // nothing.
    std::filesystem::resize_file(file, std::uintmax_t{30} << 30);
    EXPECT_EQ(files.read("huge", FileBound::map), std::nullopt);
    root.put("working/just", std::string(FileBound::save, 'x'));
    EXPECT_EQ(files.read("just", FileBound::save)->size(), FileBound::save);
    EXPECT_EQ(files.read("just", FileBound::save - 1), std::nullopt);
    root.put("installed/just", "built in");
    // A working file over the bound does not hide the installed one: the read falls back to it.
    EXPECT_EQ(files.read("just", FileBound::save - 1), "built in");
    // It claims no size at all, and holds far more than a byte.
    EXPECT_EQ(readFile("/proc/self/maps", 1), std::nullopt);
    EXPECT_NE(readFile("/proc/self/maps", FileBound::text), "");
}

TEST_F(FilesOnDisk, AWriteThatRunsOutOfRoomFailsAndLeavesOnlyTheOldFile) {
    ASSERT_TRUE(files.write("save", "old"));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    // Going over the size limit raises this signal, which by default ends the process. When it is
    // ignored, the write fails with an error instead.
    ASSERT_NE(std::signal(SIGXFSZ, SIG_IGN), SIG_ERR);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = files.write("save", std::string(1000, 'x'));
    // Restored before the first expectation, because the limit holds for all files that the
    // process writes, a test report among them.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(files.read("save", FileBound::save), "old");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator{root.path() / "working"}), 1);
}

TEST_F(FilesOnDisk, FilesWrittenTogetherAreAllOldOrAllNewWhereverAKillFalls) {
    const std::set<std::string> names{"a", "b", "maps/c"};
    Random random;
    int halfDone = 0;
    for (int round = 0; round < 100 && !HasFailure(); ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child writes until it is killed, with the same text in all three files and a new
            // text each time, so files that differ show a change cut short.
            for (int count = 0;; ++count) {
                const std::string content = fmt::format("{} {}", round, count);
                const FileChange changes[] = {{"a", content}, {"b", content}, {"maps/c", content}};
                // `_exit` skips the destructors and exit handlers, which in the child would work
                // on the parent's scratch folder and test run. The parent then sees an exit
                // instead of a signal and fails the round.
                if (!files.writeTogether(changes).decided) _exit(1);
            }
        }
        usleep(random.whole(0, 30000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        // Reads see a change whole as soon as it is decided, so only the files themselves show it half done.
        const std::filesystem::path folder = root.path() / "working";
        // `a` comes first and `maps/c` last in the change, so these two differ if the kill fell
        // anywhere between their renames.
        halfDone += readFile(folder / "a") != readFile(folder / "maps/c");
        files.recover();
        EXPECT_EQ(files.read("a", FileBound::save), files.read("b", FileBound::save)) << round;
        EXPECT_EQ(files.read("a", FileBound::save), files.read("maps/c", FileBound::save)) << round;
        const std::set<std::string> left = working();
        // A subset is enough, as an early kill may come before the first write. What must not
        // remain is a record or a temporary file, for neither is among `names`.
        EXPECT_TRUE(std::ranges::includes(names, left)) << round;
    }
    // Some kills fell between the renames, and the start finished what they had cut short.
    EXPECT_GT(halfDone, 0);
}

/// Folders in folders, deeper than a path can name, which stops a walk of every folder.
class DeepNest {
public:
    // At two characters a level, "n/", the path to the bottom would take about 10000 characters,
    // more than the 4096 that Linux accepts.
    static constexpr int depth = 5000;

    explicit DeepNest(std::filesystem::path top) : top_(std::move(top)) {
        ::mkdir(top_.c_str(), 0700);
        int folder = ::open(top_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Goes down by descriptor, as `mkdirat` and `openat` need only the one-letter name below
        // the current folder. Two descriptors at most are open at a time, and a failed open ends
        // the descent early.
        for (int level = 1; level < depth && folder >= 0; ++level) {
            ::mkdirat(folder, "n", 0700);
            const int inner = ::openat(folder, "n", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(folder);
            folder = inner;
        }
        if (folder >= 0) ::close(folder);
    }
    DeepNest(const DeepNest&) = delete;
    DeepNest& operator=(const DeepNest&) = delete;
    /// No path names the bottom, so the nest is taken apart from the top: its inner folder moves up in its
    /// place, a level at a time.
    ~DeepNest() {
        const std::string inner = (top_ / "n").string();
        const std::string lifted = top_.string() + "-lifted";
        // A rename moves a folder with all that is under it, so no deeper name is needed. Each
        // turn takes out the inner folder, removes the emptied top and puts the inner one in its
        // place. At the bottom there is no `n`, the rename fails and the loop ends.
        while (::rename(inner.c_str(), lifted.c_str()) == 0) {
            ::rmdir(top_.c_str());
            ::rename(lifted.c_str(), top_.c_str());
        }
        ::rmdir(top_.c_str());
    }

private:
    std::filesystem::path top_;
};

TEST_F(FilesOnDisk, AChangeThatCannotBePutWholeInPlaceWaitsInItsRecordForTheNextCommitOrStart) {
    namespace fs = std::filesystem;
    using testing::ElementsAre;
    const fs::path folder = root.path() / "working";
    const auto change = [](std::string_view content) {
        return std::vector<FileChange>{{"a", std::string{content}}, {"b", std::string{content}}};
    };
    ASSERT_TRUE(files.writeTogether(change("old")).decided);
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "finished by a start" : "finished by the next commit");
        // Nothing can take the place of a folder.
        fs::remove(folder / "b");
        fs::create_directory(folder / "b");
        // Decided means that the change is recorded and will hold; `waiting` lists the files that
        // could not be put in place yet. Reads of `b` are answered from the record meanwhile.
        ChangeOutcome outcome = files.writeTogether(change("new"));
        EXPECT_TRUE(outcome.decided);
        EXPECT_THAT(outcome.waiting, ElementsAre("b"));
        EXPECT_EQ(files.read("a", FileBound::save), "new");
        EXPECT_EQ(files.read("b", FileBound::save), "new");
        EXPECT_TRUE(files.isWritten("b") && files.exists("b"));

        // Once the earlier change could go in, it would undo a later one.
        for (const auto& later : {change("later"), {{"a", "later"}}}) {
            // The second of these touches only `a`, which is not waiting, and is refused all the
            // same.
            outcome = files.writeTogether(later);
            EXPECT_FALSE(outcome.decided);
            EXPECT_THAT(outcome.waiting, ElementsAre("b"));
        }
        EXPECT_THAT(files.recover().waiting, ElementsAre("b"));
        EXPECT_EQ(files.read("a", FileBound::save), "new");
        EXPECT_EQ(files.read("b", FileBound::save), "new");

        fs::remove(folder / "b");
        if (restart) {
            EXPECT_THAT(files.recover().waiting, testing::IsEmpty());
        }
        // `c` has no part in the earlier change. Without a restart, "new" in `b` on the disk shows
        // that this commit first finished the record it found.
        outcome = files.writeTogether({{FileChange{"c", "next"}}});
        EXPECT_TRUE(outcome.decided);
        EXPECT_THAT(outcome.waiting, testing::IsEmpty());
        EXPECT_EQ(readFile(folder / "b"), "new");
        EXPECT_EQ(working(), (std::set<std::string>{"a", "b", "c"}));
        fs::remove(folder / "c");
    }
}

TEST_F(FilesOnDisk, AStartRemovesWhatKilledWritesLeftAtTheTopAndNothingElse) {
    namespace fs = std::filesystem;
    const fs::path folder = root.path() / "working";
    // Near misses of the names to be removed, which are `.writing-` with six letters or digits and
    // `.commit-` with a number from 1 up. "ab.map" has six characters but also a dot, "abcdefg"
    // has seven, "02" starts with a zero, and those in `maps` do not lie at the top.
    std::set<std::string> mine{
        "maps/.writing-d4e5f6", "maps/.commit-1", ".writing-notes.txt", ".writing-ab.map",
        ".writing-abcdefg",     ".commit-0",      ".commit-02",         ".lock",
        "maps/mine.map"};
    for (const std::string& name : mine) root.put("working/" + name, "mine");
    for (const std::string name : {".writing-a1b2c3", ".writing-ZZZZZZ", ".commit-2", ".commit-31"})
        root.put("working/" + name, "half");
    const std::string outside = root.put("outside", "private");
    // "link00" fits the pattern, so here it is the kind of entry, a link, that must save it, as it
    // does the folder below.
    fs::create_symlink(outside, folder / ".writing-link00");
    fs::create_directory(folder / ".commit-3");
    // Being a local, it is taken apart before the fixture removes the scratch folder around it.
    const DeepNest nest{folder / nestName};

    files.recover();
    // Added after the loop above, which writes plain files; `working` lists the link because it
    // leads to one.
    mine.insert(".writing-link00");
    EXPECT_EQ(working(), mine);
    EXPECT_TRUE(fs::is_symlink(folder / ".writing-link00"));
    EXPECT_TRUE(fs::is_directory(folder / ".commit-3"));
    EXPECT_EQ(readFile(outside), "private");
}

// Makes a new `LocalIdentity` at every call, so two logins can agree on an id only through what
// was kept in `files`. `std::get` throws if the completion is of another kind.
std::string logIn(Files& files) {
    Completions completions;
    LocalIdentity{completions, files}.login();
    return std::get<IdentityEvent>(completions.take()).playerId;
}

TEST_F(FilesOnDisk, APlayerKeepsHisOwnIdAndIsGivenNoneThatCannotBeKept) {
    DiskFiles other{root.path() / "other", root.path() / "installed"};
    // `put` returns the path of a plain file, and no folder can be created below that, so writes
    // here are bound to fail.
    DiskFiles unwritable{root.put("file", "") / "below", root.path() / "installed"};
    const std::string id = logIn(files);
    EXPECT_EQ(logIn(files), id);
    EXPECT_NE(logIn(other), id);
    EXPECT_EQ(logIn(unwritable), "-1");
}

}  // namespace
}  // namespace omb
