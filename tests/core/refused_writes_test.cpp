// A real working directory that takes no more writes: the player is told, and what was saved stays whole.
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "core/shared_records.h"
#include "editor/builder.h"
#include "editor/shared/download.h"
#include "platform/fixtures.h"
#include "platform/stand_ins.h"

namespace omb {
namespace {

namespace fs = std::filesystem;

/// Every write fails while it lives, as on a full disk: files may not grow past nothing, and the signal
/// that says so is ignored, so that the write returns an error instead of ending the program.
class FullDisk {
public:
    FullDisk() : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit none{0, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit usual_{};
    void (*signal_)(int);
};

/// Sets a capability of this thread's, which root uses to pass the permissions of files.
bool useCapability(int capability, bool use) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> data{};
    if (syscall(SYS_capget, &header, data.data()) != 0) return false;
    auto& effective = data.at(capability / 32).effective;
    const unsigned bit = 1U << (capability % 32);
    effective = use ? effective | bit : effective & ~bit;
    return syscall(SYS_capset, &header, data.data()) == 0;
}

/// The folder may be read but not changed while it lives. Root passes such permissions, so this thread
/// gives up the capability for it meanwhile; where even that does not stop a write, `holds` is false.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        if (geteuid() == 0) useCapability(CAP_DAC_OVERRIDE, false);
        const fs::path probe = folder_ / "probe";
        const int file = ::open(probe.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        holds_ = file < 0;
        if (!holds_) {
            ::close(file);
            ::unlink(probe.c_str());
        }
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() {
        if (geteuid() == 0) useCapability(CAP_DAC_OVERRIDE, true);
        fs::permissions(folder_, fs::perms::owner_all);
    }

    bool holds() const { return holds_; }

private:
    fs::path folder_;
    bool holds_ = false;
};

using Contents = std::map<std::string, std::string>;

enum class Refusal { fullDisk, readOnlyFolder };

void PrintTo(Refusal refusal, std::ostream* out) {
    *out << (refusal == Refusal::fullDisk ? "FullDisk" : "ReadOnlyFolder");
}

struct RefusedWrites : testing::TestWithParam<Refusal> {
    ScratchFolder root;
    fs::path folder = root.path() / "working";

    void SetUp() override {
        fs::create_directory(folder);
        if (GetParam() == Refusal::readOnlyFolder && !ReadOnlyFolder{folder}.holds())
            GTEST_SKIP() << "this folder takes writes even when it is made read-only";
    }

    Contents contents() const {
        Contents found;
        for (const auto& entry : fs::recursive_directory_iterator{folder}) {
            if (entry.is_regular_file()) {
                found[fs::relative(entry.path(), folder).string()] = readFile(entry.path()).value_or("?");
            }
        }
        return found;
    }

    /// Runs `action` while the folder refuses writes, and expects every file as it was before.
    void whileRefused(const std::function<void()>& action) {
        const Contents before = contents();
        {
            std::optional<FullDisk> full;
            std::optional<ReadOnlyFolder> readOnly;
            if (GetParam() == Refusal::fullDisk) {
                full.emplace();
            } else {
                readOnly.emplace(folder);
            }
            action();
        }
        EXPECT_EQ(contents(), before);
    }

    Launch onDisk(Save save = {}) { return {.save = save, .data = folder}; }
};

TEST_P(RefusedWrites, TheSettingsAndTheLanguageAreNotSavedAndThePlayerIsToldEachTime) {
    Player player{onDisk()};
    player.open(rm_settings);
    whileRefused([&] {
        player.tap("btn_controlInverted");
        EXPECT_EQ(player.popup(), "error1");
        player.confirm();
        player.tap("btn_langFR");
        player.step();
        EXPECT_EQ(player.popup(), "error1");
    });
    player.restart();
    EXPECT_EQ(player.globals().locale_language, "EN");
    EXPECT_EQ(player.globals().game_controlType, 0);
}

TEST_P(RefusedWrites, ProgressIsNotSavedAndThePlayerIsTold) {
    Player player{onDisk(Save{.coins = 40})};
    whileRefused([&] {
        player.press(Key::f5);
        EXPECT_EQ(player.popup(), "error1");
    });
    player.restart();
    EXPECT_EQ(player.globals().game_MC_collectablesAll, 40);
}

TEST_P(RefusedWrites, TheTouchEditorsWorkingMapIsKeptAndLeftOnlyAfterAWarning) {
    root.put("working/temp.map", playableMap);
    Builder builder{rm_editorPhone, {}, onDisk()};
    builder.paint("coin", 3, 6);
    whileRefused([&] {
        builder.tap("btn_close");
        EXPECT_EQ(builder.room(), rm_editorPhone);
        EXPECT_EQ(builder.popup(), "error1");
        builder.confirm();
        builder.tap("btn_close");
        EXPECT_EQ(builder.room(), rm_playMenu);
    });
}

TEST_P(RefusedWrites, ANamedMapIsNotReplacedAndThePlayerIsTold) {
    root.put("working/attic.map", playableMap);
    Builder builder{rm_editor, {}, onDisk()};
    builder.paint("coin", 2, 2);
    whileRefused([&] {
        builder.tap("btn_save");
        builder.type("attic.map");
        EXPECT_EQ(builder.popup(), "error1");
    });
}

TEST_P(RefusedWrites, ADownloadedLevelIsNotPlayedAndItsRecordIsNotKept) {
    Player player{onDisk()};
    Game& game = player.game();
    JSON_maps_add(game, "L7", "-1", "0");
    ASSERT_TRUE(game.platform.files.write("shared.map", "earlier"));
    player.globals().sharedLevel_levelHarlID = "L8";
    whileRefused([&] {
        EXPECT_FALSE(SHARED_runSharedLevel(game, playableMap));
        JSON_maps_add(game, "L7", "12", "1");
        EXPECT_EQ(player.globals().pendingSaveError, "error1");
    });
}

TEST_P(RefusedWrites, ANewPlayerIsGivenNoIdAndOneWhoHasAnIdKeepsIt) {
    const auto logIn = [&] {
        Completions completions;
        DiskFiles files{folder, root.path() / "installed"};
        LocalIdentity{completions, files}.login();
        return std::get<IdentityEvent>(completions.take()).playerId;
    };
    whileRefused([&] { EXPECT_EQ(logIn(), "-1"); });
    const std::string id = logIn();
    whileRefused([&] { EXPECT_EQ(logIn(), id); });
}

INSTANTIATE_TEST_SUITE_P(Disk, RefusedWrites, testing::Values(Refusal::fullDisk, Refusal::readOnlyFolder),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace omb
