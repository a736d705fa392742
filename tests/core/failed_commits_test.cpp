// A real working directory that fails a purchase part of the way through its commit. Whatever fails, and
// whatever the player does next, a start finds the purchase whole or not at all, and a player who sees it
// and then loses it was told.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "core/save_files.h"
#include "engine/text.h"
#include "platform/fixtures.h"
#include "shop/shopper.h"
#include "soak/refusals.h"
#include "support/online.h"

namespace omb {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAreArray;

constexpr Amount startCoins = 1000;
constexpr Amount firstShieldPrice = 300;

/// What a player sees of the purchase and of the language chosen after it.
struct Seen {
    Amount coins = 0;
    int shield = 0;
    bool owned = false;
    std::string language;

    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out) {
    *out << seen.coins << " coins, shield " << seen.shield << (seen.owned ? " owned, " : " not owned, ")
         << seen.language;
}

Seen seen(Player& player) {
    const Globals& g = player.globals();
    return {g.game_MC_collectablesAll, g.game_MC_shield, g.itemBuyed_shield_1, g.locale_language};
}

void expectWhole(const Seen& seen) {
    EXPECT_EQ(seen.coins + (seen.owned ? firstShieldPrice : 0), startCoins) << testing::PrintToString(seen);
    EXPECT_TRUE(seen.owned || seen.shield == 0) << testing::PrintToString(seen);
}

/// Undoes a fault as it goes.
using Lift = std::shared_ptr<void>;

struct Undo {
    std::function<void()> undo;
    ~Undo() { undo(); }
};

Lift lifting(std::function<void()> undo) {
    return std::make_shared<Undo>(std::move(undo));
}

/// A folder where the store would put a file.
Lift folderAt(const fs::path& path) {
    fs::create_directory(path);
    return lifting([path] { fs::remove(path); });
}

/// False where this process may not, or the file system cannot.
bool makeImmutable(const fs::path& path, bool immutable) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    int flags = 0;
    bool done = ::ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(file);
    return done;
}

struct Fault {
    std::string name;
    /// Empty where this machine cannot make the fault.
    std::function<Lift(const fs::path& folder)> arm;
    /// What the log says of the purchase made while the fault stands.
    std::vector<std::string> logged;
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

const std::vector<std::string> nothingWritten{">>> SAVE: could not write json.flag",
                                              ">>> SAVE: could not write iniFile.json",
                                              ">>> SAVE: could not write vAd.json"};
const std::vector<std::string> advertsNotInPlace{">>> SAVE: could not put vAd.json in place yet"};

const Fault faults[] = {
    {"AFullDisk", [](const fs::path&) { return std::make_shared<FullDisk>(); }, nothingWritten},
    {"AReadOnlyFolder",
     [](const fs::path& folder) -> Lift {
         auto readOnly = std::make_shared<ReadOnlyFolder>(folder);
         return readOnly->holds() ? readOnly : nullptr;
     },
     nothingWritten},
    {"AFolderInTheRecordsPlace", [](const fs::path& folder) { return folderAt(folder / ".commit"); },
     nothingWritten},
    {"AFolderInAWaitingFilesPlace", [](const fs::path& folder) { return folderAt(folder / ".commit-2"); },
     nothingWritten},
    {"AFolderInTheTargetsPlace",
     [](const fs::path& folder) {
         // The purchase's record then holds the only copy of the advert save.
         fs::remove(folder / "vAd.json");
         return folderAt(folder / "vAd.json");
     },
     advertsNotInPlace},
    {"AnImmutableTarget",
     [](const fs::path& folder) -> Lift {
         const fs::path target = folder / "vAd.json";
         if (!makeImmutable(target, true)) return nullptr;
         return lifting([target] { makeImmutable(target, false); });
     },
     advertsNotInPlace},
};

/// The names that the store uses for its own files at the top of the folder.
std::vector<std::string> storesFiles(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator{folder}) {
        const std::string name = entry.path().filename();
        if (name.starts_with(".commit") || name.starts_with(".writing-")) names.push_back(name);
    }
    return names;
}

/// A player with `startCoins` on the saves of a folder.
Launch onFolder(const fs::path& folder, Launch launch = {}) {
    launch.save = Save{.coins = startCoins};
    launch.data = folder;
    return launch;
}

/// A player on the saves of a folder, who buys the first shield, picks French and starts again.
struct Story {
    explicit Story(const Launch& launch) : player{launch} {}

    Player player;
    /// Whether the player has been told that something was not saved.
    bool told = false;
    std::vector<std::string> logged;

    void heed() {
        for (const std::string& line : player.takeLog("debug"))
            if (line.starts_with(">>> SAVE:")) logged.push_back(line);
        if (player.popup() != "error1") return;
        told = true;
        player.confirm();
    }

    void buyTheFirstShield() {
        player.open(rm_shop);
        player.takeLog("debug");
        player.tap(mainButton(0));
        heed();
    }

    void pickFrench() {
        player.open(rm_settings);
        player.tap("btn_langFR");
        player.step();
        heed();
    }

    /// Starts again, and expects what the player was last shown unless he was told.
    void restart() {
        const Seen before = seen();
        player.restart();
        expectWhole(seen());
        if (!told) {
            EXPECT_EQ(seen(), before);
        }
        told = false;
    }

    Seen seen() { return omb::seen(player); }
};

struct FailedCommits : testing::TestWithParam<Fault> {
    ScratchFolder root;
    fs::path folder = root.path() / "working";
    Story story{onFolder((fs::create_directory(folder), folder))};

    /// Null, and the test skipped, where this machine cannot make the fault.
    Lift arm(const fs::path& where) {
        Lift lift = GetParam().arm(where);
        if (!lift) {
            [] { GTEST_SKIP() << "only root may make this fault, and only on some disks"; }();
        }
        return lift;
    }
    Lift arm() { return arm(folder); }
};

TEST_P(FailedCommits, APurchaseThenAnotherChangeLeaveOneWholeStateAndThePlayerIsTold) {
    Lift lift = arm();
    if (!lift) return;
    story.buyTheFirstShield();
    EXPECT_THAT(story.logged, ElementsAreArray(GetParam().logged));
    story.pickFrench();
    lift.reset();
    story.restart();
    EXPECT_THAT(storesFiles(folder), testing::IsEmpty());
}

TEST_P(FailedCommits, APurchaseThatFailsIsWholeAtEveryStartWhileTheFaultStandsAndAfter) {
    Lift lift = arm();
    if (!lift) return;
    story.buyTheFirstShield();
    story.restart();
    const Seen first = story.seen();
    story.pickFrench();
    lift.reset();
    story.restart();
    // French alone may go in, as a change of its own.
    EXPECT_EQ(story.seen().coins, first.coins);
    EXPECT_EQ(story.seen().owned, first.owned);
}

TEST_P(FailedCommits, APurchaseThatFailsGoesInWholeWithTheNextChangeThatCan) {
    Lift lift = arm();
    if (!lift) return;
    story.buyTheFirstShield();
    EXPECT_TRUE(story.told);
    EXPECT_EQ(story.seen(), (Seen{startCoins - firstShieldPrice, 1, true, "EN"}));
    lift.reset();
    story.told = false;
    story.pickFrench();
    EXPECT_FALSE(story.told);
    story.restart();
    EXPECT_EQ(story.seen(), (Seen{startCoins - firstShieldPrice, 1, true, "FR"}));
    EXPECT_THAT(storesFiles(folder), testing::IsEmpty());
}

TEST_P(FailedCommits, APurchaseThatFailsGoesInByItselfOnceTheDiskTakesIt) {
    Lift lift = arm();
    if (!lift) return;
    story.buyTheFirstShield();
    lift.reset();
    story.player.step(seconds(10));
    story.told = false;
    story.restart();
    EXPECT_EQ(story.seen(), (Seen{startCoins - firstShieldPrice, 1, true, "EN"}));
    EXPECT_THAT(storesFiles(folder), testing::IsEmpty());
}

TEST_P(FailedCommits, APurchaseThatFailsGoesInAtAQuitIfTheDiskTakesItThen) {
    const std::pair<const char*, std::function<void(Player&)>> quits[] = {
        {"from the main menu",
         [](Player& player) {
             player.open(rm_mainMenu);
             player.press(Key::escape);
             player.confirm();
         }},
        {"by closing the window", [](Player& player) { player.game().quit(); }},
    };
    for (const auto& [quit, how] : quits) {
        for (const bool freed : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << quit << (freed ? ", the fault lifted" : ", the fault standing"));
            ScratchFolder another;
            Story player{onFolder(another.path())};
            Lift lift = arm(another.path());
            if (!lift) return;
            player.buyTheFirstShield();
            EXPECT_TRUE(player.told);
            if (freed) lift.reset();
            how(player.player);
            EXPECT_FALSE(player.player.game().running());
            lift.reset();
            player.player.restart();
            // Lost only where it still could not be written, and the player was told so.
            if (freed) {
                EXPECT_EQ(player.seen(), (Seen{startCoins - firstShieldPrice, 1, true, "EN"}));
            } else {
                expectWhole(player.seen());
            }
        }
    }
}

TEST_P(FailedCommits, TheBackupGetsOnlyWhatTheDiskHoldsWhileAPurchaseWaits) {
    StandInServer server;
    ScratchFolder another;
    Launch launch = onlineAt(server);
    launch.prepare = [](Machine& machine) {
        machine.network.connected = false;
        ASSERT_TRUE(machine.files->write("player.id", std::string(32, 'a')));
    };
    Story online{onFolder(another.path(), launch)};
    Lift lift = arm(another.path());
    if (!lift) return;
    online.buyTheFirstShield();
    // The login that waits for the network tries again, finds it, and finds the local side ahead.
    online.player.machine.network.connected = true;
    online.player.step(seconds(6));
    settle(online.player);
    ASSERT_EQ(server.received("save").size(), 1U);
    const Fields sent = server.received("save").at(0).fields;

    lift.reset();
    online.player.restart();
    const Globals& g = online.player.globals();
    EXPECT_EQ(sent.at("co"), numberText(g.game_MC_collectablesAll));
    EXPECT_EQ(sent.at("sh"), numberText(g.game_MC_shield));
    EXPECT_EQ(sent.at("d"), numberText(readChangeStamp(online.player.game()).value_or(0)));
    settle(online.player);
    expectWhole(online.seen());
}

INSTANTIATE_TEST_SUITE_P(Disk, FailedCommits, testing::ValuesIn(faults), testing::PrintToStringParamName());

/// A file system of its own, of a few pages.
class SmallDisk {
public:
    static constexpr std::size_t pageSize = 4096;

    SmallDisk(fs::path folder, std::size_t pages) : folder_(std::move(folder)) {
        fs::create_directory(folder_);
        const std::string size = "size=" + std::to_string(pages * pageSize);
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, size.c_str()) == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }

    bool mounted() const { return mounted_; }

    std::size_t freePages() const {
        struct statvfs status {};
        ::statvfs(folder_.c_str(), &status);
        return static_cast<std::size_t>(status.f_bavail);
    }

    /// Takes all but that many pages, and gives them back as it goes.
    Lift fillTo(std::size_t free) const {
        const fs::path filler = folder_ / "filler";
        const int file = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (freePages() > free)
            ::posix_fallocate(file, 0, static_cast<off_t>((freePages() - free) * pageSize));
        ::close(file);
        return lifting([filler] { fs::remove(filler); });
    }

private:
    fs::path folder_;
    bool mounted_ = false;
};

TEST(FailedCommitsOnASmallDisk, APurchaseLandsWholeOrNotAtAllWithAnyFewPagesFree) {
    constexpr std::size_t diskPages = 64;
    constexpr std::size_t mostFreePages = 6;
    for (std::size_t free = 0; free <= mostFreePages; ++free) {
        SCOPED_TRACE(testing::Message() << free << " pages free");
        ScratchFolder root;
        const SmallDisk disk{root.path() / "working", diskPages};
        if (!disk.mounted()) {
            GTEST_SKIP() << "only root may mount a small disk";
        }
        Story story{onFolder(root.path() / "working")};
        Lift lift = disk.fillTo(free);
        ASSERT_EQ(disk.freePages(), free);
        story.buyTheFirstShield();
        story.pickFrench();
        lift.reset();
        story.restart();
    }
}

}  // namespace
}  // namespace omb
