#include <sys/resource.h>

#include <csignal>

#include "platform/disk_files.h"
#include "platform/fixtures.h"
#include "platform/stand_ins.h"

namespace omb {
namespace {

struct FilesOnDisk : testing::Test {
    ScratchFolder root;
    DiskFiles files{root.path() / "working", root.path() / "installed"};
};

TEST_F(FilesOnDisk, TheWorkingDirectoryLiesOverTheInstalledFilesAndNeverChangesThem) {
    root.put("installed/maps/1.map", "built in");
    EXPECT_EQ(files.read("maps/1.map"), "built in");
    EXPECT_FALSE(files.isWritten("maps/1.map"));
    EXPECT_FALSE(files.rename("maps/1.map", "taken.map"));

    const std::string mine{"mi\0ne", 5};
    ASSERT_TRUE(files.write("maps/1.map", mine));
    EXPECT_EQ(files.read("maps/1.map"), mine);
    EXPECT_TRUE(files.isWritten("maps/1.map"));

    ASSERT_TRUE(files.rename("maps/1.map", "kept/1.map"));
    files.remove("maps/1.map");
    EXPECT_EQ(files.read("maps/1.map"), "built in");
    EXPECT_TRUE(files.exists("kept/1.map"));
    EXPECT_FALSE(files.isInstalled("kept/1.map"));

    files.remove("kept/1.map");
    EXPECT_FALSE(files.exists("kept/1.map"));
    EXPECT_EQ(files.read("maps"), std::nullopt);
}

TEST_F(FilesOnDisk, NoNameLeadsOutOfTheWorkingDirectory) {
    const std::string outside = root.put("outside", "private");
    root.put("installed/any", "");
    ASSERT_TRUE(files.write("maps/own", "own"));
    for (const std::string& name : {outside, {"../outside"}, {"maps/../../outside"}}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.read(name) || files.exists(name) || files.isInstalled(name) ||
                     files.isWritten(name));
        EXPECT_FALSE(files.write(name, "spoilt") || files.rename("maps/own", name) ||
                     files.rename(name, "loot"));
        files.remove(name);
        EXPECT_EQ(readFile(outside), "private");
    }
}

TEST_F(FilesOnDisk, AWriteThatRunsOutOfRoomFailsAndLeavesOnlyTheOldFile) {
    ASSERT_TRUE(files.write("save", "old"));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    ASSERT_NE(std::signal(SIGXFSZ, SIG_IGN), SIG_ERR);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = files.write("save", std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(files.read("save"), "old");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator{root.path() / "working"}), 1);
}

std::string logIn(Files& files) {
    Completions completions;
    LocalIdentity{completions, files}.login();
    return std::get<IdentityEvent>(completions.take()).playerId;
}

TEST_F(FilesOnDisk, APlayerKeepsHisOwnIdAndIsGivenNoneThatCannotBeKept) {
    DiskFiles other{root.path() / "other", root.path() / "installed"};
    DiskFiles unwritable{root.put("file", "") / "below", root.path() / "installed"};
    const std::string id = logIn(files);
    EXPECT_EQ(logIn(files), id);
    EXPECT_NE(logIn(other), id);
    EXPECT_EQ(logIn(unwritable), "-1");
}

}  // namespace
}  // namespace omb
