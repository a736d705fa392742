/*
 * Runs the game for a number of frames under a random player while its surroundings change, and
 * gathers what goes wrong in a report. Run ties the parts together: go starts a program on a fresh
 * profile, then for each frame lets the monkey press, changes the world, steps the harness and
 * reads the journal, with saves, leaks and the heap looked at now and then. Rooms report
 * themselves through entered, which serves the monkey, the heap samples and the watchdog. A
 * failure goes through fail, and the first one ends the loop. One seed feeds the dice of both Run
 * and the monkey.
 */
#include "soak/soak.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <random>

#include "drive/saves.h"
#include "gameplay/level_names.h"
#include "platform/disk_files.h"
#include "routes/run.h"
#include "server/sample_levels.h"
#include "server/stand_in_server.h"
#include "soak/monkey.h"
#include "soak/refusals.h"
#include "soak/watch.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace omb {
namespace {

namespace fs = std::filesystem;

constexpr double hour = 60 * 60;
constexpr double day = 24 * hour;
constexpr double perHeapSlope = 100'000;

// Chances in each frame.
constexpr double clockJump = 0.0008;
constexpr double serverChange = 0.002;
// Lost once in 2,500 frames and back after 250 on average, so the network is away for about one
// frame in eleven.
constexpr double networkLoss = 0.0004;
constexpr double networkReturn = 0.004;
constexpr double kill = 0.00003;
constexpr double folderLock = 0.0001;
constexpr int longestLock = 2000;
/// Frames between two fresh starts from one of the profiles below.
constexpr long profileEvery = 100'000;
/// Frames between two searches for leaks, which look through the whole heap.
constexpr long leakSearchEvery = 100'000;
constexpr std::size_t levelsKept = 40;
constexpr std::size_t complaintLength = 80;
/// How often a built-in level is played as its recorded run plays it.
constexpr double guidedLevel = 0.3;

constexpr double jumps[] = {2,         65, 10 * 60, hour,  3 * hour, day,       day,       7 * day,
                            400 * day, -1, -90,     -hour, -day,     -30 * day, -400 * day};
constexpr double furthestJump = 3 * 365 * day;

/// Rooms that nothing leads to. On "win8" a finished level offers no sharing, and there are no rewards for
/// videos.
bool hasNoRoad(std::string_view room, std::string_view system) {
    return room == rm_bannerExternal.name ||
           (system == "win8" && (room == rm_facebook.name || room == rm_videoGacha.name));
}

struct Profile {
    std::string_view name;
    /// Nothing for a new player.
    std::optional<Save> save;
};

const Profile profiles[] = {
    {"a new player", std::nullopt},
    {"a player with every level open", Save{.coins = 20'000, .gems = 40, .levels = 60, .hearts = 3}},
    {"a player half way", Save{.coins = 2'500, .gems = 3, .levels = 25, .shield = 1, .language = "FR"}},
};

/// A port on loopback on which nothing listens.
int closedPort() {
    // Bound to port 0, the probe gets a free port from the system, and is closed without ever
    // listening. If that fails, the port is 9.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 9;
    if (probe >= 0 && ::bind(probe, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    if (probe >= 0) ::close(probe);
    return port;
}

// The trail that a sanitizer's report ends with, since it stops the program from anywhere.
std::mutex trailLock;
// A plain global, because the sanitizer's death callback takes no argument. Run sets it when built
// and clears it before its trail is destroyed; the lock is there because the watchdog reads it
// from outside the loop.
const Trail* activeTrail = nullptr;

void printTrail() {
    const std::lock_guard lock{trailLock};
    if (activeTrail) std::fprintf(stderr, "The last things done:\n%s", activeTrail->text().c_str());
}

class Run {
public:
    // The members are built in the order of their declaration: trail and harness have to stand
    // before the monkey, which keeps references to both. Its seed differs from this one's, 22 for
    // 3, so that the two do not draw the same numbers.
    Run(const SoakOptions& options, const fs::path& folder)
        : options_(options),
          folder_(folder),
          random_(options.seed),
          harness_(Options{folder, options.system, {}}),
          monkey_(harness_, trail_, options.seed * 7 + 1) {
        const std::lock_guard lock{trailLock};
        activeTrail = &trail_;
    }
    ~Run() {
        const std::lock_guard lock{trailLock};
        activeTrail = nullptr;
    }

    SoakReport go();

private:
    double chance() { return std::uniform_real_distribution<>{0, 1}(random_); }
    template <class T, std::size_t count>
    const T& pick(const T (&choices)[count]) {
        return choices[std::uniform_int_distribution<std::size_t>{0, count - 1}(random_)];
    }

    void fail(std::string what);
    void startProgram(std::string_view why);
    void startProfile(const Profile& profile);
    void watchRooms(Game& game);
    void entered(const std::string& room);
    void loadRuns();
    void guide(Game& game);
    void changeWorld(long frame);
    void checkSaves();
    void searchLeaks();
    void measureHeap();

    const SoakOptions& options_;
    fs::path folder_;
    std::mt19937_64 random_;
    Trail trail_;
    StandInServer server_;
    Harness harness_;
    Monkey monkey_;
    SoakReport report_;
    std::vector<HeapSample> heap_;
    /// With whether it is the first visit in its run of the program.
    std::vector<std::pair<HeapSample, bool>> menuHeap_;
    bool inNewMenu_ = false;
    bool menuSeenInRun_ = false;
    bool firstMenuInRun_ = false;
    bool levelFinished_ = false;
    long frame_ = 0;
    bool stepping_ = false;
    // Tells a player who has not saved yet from one whose save has vanished.
    bool mainSaveSeen_ = false;
    double clockShift_ = 0;
    std::size_t profile_ = 0;
    std::map<int, RecordedRun> runs_;
    /// While it is there, the working directory takes no writes.
    std::optional<ReadOnlyFolder> locked_;
    long unlockAt_ = 0;
    std::mutex roomLock_;
    std::string room_;
};

// Prints at once, so that something is known even if the soak does not reach its end, and records
// the failure, which stops the loop in go before its next frame.
void Run::fail(std::string what) {
    std::fprintf(stderr, "ombrevale-soak: %s at frame %ld, seed %llu, on %s\n", what.c_str(), frame_,
                 static_cast<unsigned long long>(options_.seed), options_.system.c_str());
    printTrail();
    report_.failures.push_back(std::move(what));
}

void Run::startProgram(std::string_view why) {
    trail_.add(frame_, fmt::format("the program starts: {}", why));
    Settings settings;
    if (const double roll = chance(); roll < 0.7) {
        for (const auto& [name, value] : server_.settings()) settings[name] = value;
    } else if (roll < 0.85) {
        const std::string address = fmt::format("http://127.0.0.1:{}/", closedPort());
        settings = {{"makerServer", address}, {"json_server", address}, {"json_secureWord", "salt"}};
    }
    {
        const auto server = server_.operator->();
        constexpr const char* switches[] = {"true", "false", "false", "maybe"};
        server->site.interstitialSwitch = pick(switches);
        server->site.cornerSwitch = pick(switches);
    }
    harness_.machine.options.settings = std::move(settings);
    harness_.seed = random_();
    harness_.gamepad = chance() < (options_.system == "steam" ? 0.6 : 0.2);
    // Reset ahead of the start, like the flag below, so that a room entered during it already
    // counts for the new program.
    monkey_.restarted();
    menuSeenInRun_ = false;
    harness_.start();
    ++report_.starts;
}

void Run::startProfile(const Profile& profile) {
    trail_.add(frame_, fmt::format("a fresh start for {}", profile.name));
    // The lock goes first, or the folder could not be emptied. What is there is deleted whichever
    // folder it is, also one given as options.data, and at the very first start too.
    locked_.reset();
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator{folder_, ignored}) fs::remove_all(entry.path(), ignored);
    // Without this the next check would take the emptied folder for a lost save.
    mainSaveSeen_ = false;
    if (profile.save) {
        const Machine& machine = harness_.machine;
        const double now = machine.startTime + static_cast<double>(frame_) / roomSpeed + machine.zoneOffset;
        writeSaves(harness_.machine.disk, *profile.save, DateTime::fromSeconds(now));
    }
    startProgram("a new working directory");
}

/// Every room is seen as it is entered, also one that passes on to another with no frame between.
void Run::watchRooms(Game& game) {
    for (const Room& listed : game.rooms()) {
        Room& room = game.room(listed.id());
        // Moved into the wrapper, the room's own populate runs last: guide has to seed the game's
        // dice before the level is made, or the recorded presses would not fit it.
        room.populate = [this, name = room.name, inner = std::move(room.populate)](Game& entering) {
            entered(name);
            if (name == rm_mainGame.name) guide(entering);
            if (inner) inner(entering);
        };
    }
}

void Run::entered(const std::string& room) {
    report_.reached.insert(room);
    if (room == rm_mainMenu.name) {
        inNewMenu_ = true;
        firstMenuInRun_ = !std::exchange(menuSeenInRun_, true);
    }
    monkey_.roomEntered(room);
    // The watchdog's report reads room_ while a frame may be stuck, so the two share a lock.
    const std::lock_guard lock{roomLock_};
    room_ = room;
}

void Run::loadRuns() {
    if (options_.runs.empty()) return;
    for (int level = 1; level <= Globals{}.game_levelsTotal; ++level) {
        const fs::path file = options_.runs / runFileName(level, "finish");
        // Levels without a file are left out, and then guide never takes them over.
        if (fs::exists(file)) runs_[level] = readRun(file.string());
    }
}

/// Now and then a built-in level is played the way that its recorded run does, so that it is finished and
/// what follows a finish is reached too. The run's seed is the game's from the level's creation on.
void Run::guide(Game& game) {
    const Globals& g = game.globals;
    const auto run = runs_.find(g.lvlSel_currentLvl);
    if (!isBuiltInLevel(game) || g.saveMode || run == runs_.end() || chance() >= guidedLevel) return;
    game.random.seed(run->second.seed);
    std::vector<std::pair<int, Key>> presses;
    for (const Press& press : run->second.presses) presses.emplace_back(press.frame, press.key);
    // When a step enters the level, beforeFrame has already run for frame_, so the first frame
    // that can be played is the next: entered in frame 500, a press of frame 4 comes in 504.
    monkey_.follow(frame_ + 1, presses);
}

void Run::changeWorld(long frame) {
    Machine& machine = harness_.machine;
    if (chance() < clockJump) {
        double jump = pick(jumps);
        // Turned round rather than dropped: with the clock 800 days ahead, 400 more would pass the
        // limit of 1,095, so it goes back to 400 ahead.
        if (std::abs(clockShift_ + jump) > furthestJump) jump = -jump;
        clockShift_ += jump;
        trail_.add(frame, fmt::format("the clock jumps {} s", jump));
        ++report_.counts["clockJumps"];
        machine.passTime(jump);
    }
    if (chance() < serverChange) {
        const auto fault = chance() < 0.5 ? Fault::none
                                          : static_cast<Fault>(std::uniform_int_distribution<>{
                                                1, static_cast<int>(Fault::brokenPicture)}(random_));
        trail_.add(frame, fmt::format("the server's fault becomes {}", static_cast<int>(fault)));
        server_->fault = fault;
        ++report_.counts["serverFaults"];
    }
    if (chance() < (machine.network.connected ? networkLoss : networkReturn)) {
        machine.network.connected = !machine.network.connected;
        trail_.add(frame, machine.network.connected ? "the network is back" : "the network is lost");
        ++report_.counts["networkChanges"];
    }
    if (locked_ && frame >= unlockAt_) {
        locked_.reset();
        trail_.add(frame, "the working directory takes writes again");
    } else if (!locked_ && chance() < folderLock) {
        // When the folder still takes writes in spite of the lock, the attempt is undone and not
        // counted.
        if (locked_.emplace(folder_).holds()) {
            unlockAt_ = frame + std::uniform_int_distribution<>{1, longestLock}(random_);
            trail_.add(frame, "the working directory takes no writes");
            ++report_.counts["readOnlySpells"];
        } else {
            locked_.reset();
        }
    }
    if (chance() < kill) {
        // Before the restart, so that the saves are judged as the killed program left them, not
        // after the next one has touched them.
        checkSaves();
        ++report_.counts["kills"];
        startProgram("the last one was killed");
    }
}

void Run::checkSaves() {
    ++report_.saveChecks;
    for (std::string& problem : saveProblems(folder_)) fail(std::move(problem));
    const bool mainSave = fs::exists(folder_ / Globals{}.json_iniFile);
    if (mainSaveSeen_ && !mainSave) fail("the main save is gone");
    mainSaveSeen_ = mainSaveSeen_ || mainSave;
}

/// The engine keeps what it has needed for the largest room so far, so within a run of the program the heap
/// in the main menu rises in steps as bigger levels are met, and later levels are bigger. The first visit of
/// the main menu in each run is measured on a new game, which only growth that goes on raises.
void Run::measureHeap() {
    if (!heap_.empty()) {
        report_.heapAtStart = heap_.front().bytes;
        report_.heapAtEnd = heap_.back().bytes;
    }
    report_.heapSlope = heapSlope(heap_) * perHeapSlope;
    report_.menuVisits = static_cast<int>(menuHeap_.size());
    // Splits the menu visits after the warm-up in two halves: with a warm-up of 10,000 and 50,000
    // frames run, at 30,000. The highest of each half are reported side by side.
    const long middle = (options_.warmUp + frame_) / 2;
    std::vector<HeapSample> fresh;
    for (const auto& [sample, first] : menuHeap_) {
        if (sample.frame < options_.warmUp) continue;
        auto& highest =
            sample.frame < middle ? report_.menuHeapHighest.first : report_.menuHeapHighest.second;
        highest = std::max(highest, sample.bytes);
        if (first) fresh.push_back(sample);
    }
    report_.freshMenuVisits = static_cast<int>(fresh.size());
    if (fresh.empty()) return;
    report_.menuHeapAtStart = fresh.front().bytes;
    report_.menuHeapAtEnd = fresh.back().bytes;
    report_.menuHeapSlope = heapSlope(fresh) * perHeapSlope;

    constexpr int fewestSamples = 20;
    // A negative limit switches the verdict off, and with fewer than 20 first visits the slope is
    // reported but not judged.
    if (options_.heapGrowth >= 0 && report_.freshMenuVisits >= fewestSamples &&
        report_.menuHeapSlope > options_.heapGrowth) {
        fail(fmt::format("the heap in a new game's main menu grows by {:.0f} bytes every 100,000 frames",
                         report_.menuHeapSlope));
    }
}

void Run::searchLeaks() {
#ifdef __SANITIZE_ADDRESS__
    // The recoverable check returns instead of ending the program, so a leak becomes a failure
    // like any other. Without the address sanitizer nothing is done here.
    if (__lsan_do_recoverable_leak_check() != 0) fail("memory has leaked");
#endif
}

SoakReport Run::go() {
    const auto began = std::chrono::steady_clock::now();
    loadRuns();
    addSampleLevels(server_->service);
    // The samples stand at the front of the list, and their number marks where trimming may begin
    // later on.
    const std::size_t sampleLevels = server_->service.levels.size();
    harness_.onStart = [this](Game& game) { watchRooms(game); };
    Machine& machine = harness_.machine;
    machine.zoneOffset = hour;
    // A fixed clock rather than the real one: ten in the morning by local time, with the zone's
    // hour taken off again.
    machine.startTime = DateTime::fromCalendar(2026, 3, 1, 10 * hour).seconds() - hour;

    // Watches the time between beats, one for each frame that ends. std::_Exit leaves without
    // destructors or exit handlers, since the thread that plays may never come back to let them
    // finish; code 3 sets a hang apart from main's 0, 1 and 2.
    Watchdog watchdog{
        options_.hangSeconds, [this] {
            const std::lock_guard lock{roomLock_};
            std::fprintf(stderr, "ombrevale-soak: a frame has not ended in %.0f s, in %s, seed %llu, on %s\n",
                         options_.hangSeconds, room_.c_str(), static_cast<unsigned long long>(options_.seed),
                         options_.system.c_str());
            printTrail();
            std::_Exit(3);
        }};

    // The samples are held on the heap that they measure, so they take their room before the first.
    constexpr long framesForEachMenuVisit = 100;
    heap_.reserve(static_cast<std::size_t>(options_.frames / options_.heapEvery + 1));
    menuHeap_.reserve(static_cast<std::size_t>(options_.frames / framesForEachMenuVisit + 1));

    // The seed picks the first profile: 4 gives 4 % 3 = 1, the second. Every profileEvery frames
    // the next takes its turn.
    profile_ = options_.seed % std::size(profiles);
    startProfile(profiles[profile_]);
    for (frame_ = 1; frame_ <= options_.frames && report_.failures.empty(); ++frame_) {
        if (frame_ % profileEvery == 0) startProfile(profiles[++profile_ % std::size(profiles)]);
        monkey_.beforeFrame(frame_);
        changeWorld(frame_);
        try {
            harness_.step();
        } catch (const std::exception& error) {
            fail(fmt::format("the game threw \"{}\"", error.what()));
            break;
        }
        watchdog.beat();
        const bool finished =
            harness_.game().room().id() == rm_mainGame && harness_.globals().game_isLevelFinished;
        // The flag may stay up for many frames, so only its change from false to true counts.
        if (finished && !std::exchange(levelFinished_, true)) ++report_.counts["levelsFinished"];
        levelFinished_ = finished;
        // Emptied after each step, so that an entry is handled once and the journal does not pile
        // up on the measured heap.
        for (const LogEntry& entry : std::exchange(machine.journal, {})) {
            if (entry.kind == "dialog") monkey_.noteDialog();
            if (entry.text.starts_with("ERROR")) ++report_.complaints[entry.text.substr(0, complaintLength)];
        }
        if (!harness_.game().running()) {
            checkSaves();
            ++report_.counts["quits"];
            startProgram("the game had quit");
        }
        if (frame_ % options_.savesEvery == 0) checkSaves();
        if (frame_ % leakSearchEvery == 0) searchLeaks();
        const bool measure = frame_ % options_.heapEvery == 0;
        const bool inNewMenu = std::exchange(inNewMenu_, false);
        if (measure || inNewMenu) {
            {
                // The stand-in server lives in this process, and must not grow either.
                const auto server = server_.operator->();
                for (const ReceivedRequest& request : server->requests) ++report_.requests[request.path];
                server->requests.clear();
                auto& levels = server->service.levels;
                // Keeps the samples and the newest level: with 5 samples and 41 levels, entries 5
                // to 39 go and 6 are left.
                if (levels.size() > levelsKept) levels.erase(levels.begin() + sampleLevels, levels.end() - 1);
            }
            const HeapSample sample{frame_, heapInUse()};
            if (measure) heap_.push_back(sample);
            if (inNewMenu) menuHeap_.emplace_back(sample, std::exchange(firstMenuInRun_, false));
        }
    }
    // The loop ends one past the last frame: after 1,000 frames frame_ is 1,001. A throw breaks
    // out before the increment, so a throw in frame 7 leaves 6, the frames that ended.
    report_.frames = frame_ = std::min(frame_ - 1, options_.frames);
    locked_.reset();
    if (report_.failures.empty()) checkSaves();

    for (const auto& [kind, count] : monkey_.counts) report_.counts[kind] += count;
    for (const Room& room : harness_.game().rooms()) {
        if (!report_.reached.contains(room.name) && !hasNoRoad(room.name, options_.system))
            report_.missing.push_back(room.name);
    }
    measureHeap();
    if (options_.everyRoom && !report_.missing.empty())
        fail(fmt::format("{} rooms were not reached", report_.missing.size()));
    report_.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return report_;
}

}  // namespace

nlohmann::json SoakReport::toJson() const {
    // A list of pairs that begin with strings becomes a JSON object; the two heap peaks begin with
    // a number, and so stay an array.
    return {{"frames", frames},
            {"starts", starts},
            {"counts", counts},
            {"requests", requests},
            {"complaints", complaints},
            {"roomsReached", reached.size()},
            {"reached", reached},
            {"missing", missing},
            {"heapAtStart", heapAtStart},
            {"heapAtEnd", heapAtEnd},
            {"heapSlopePer100kFrames", heapSlope},
            {"menuVisits", menuVisits},
            {"freshMenuVisits", freshMenuVisits},
            {"menuHeapAtStart", menuHeapAtStart},
            {"menuHeapAtEnd", menuHeapAtEnd},
            {"menuHeapSlopePer100kFrames", menuHeapSlope},
            {"menuHeapHighestInEachHalf", {menuHeapHighest.first, menuHeapHighest.second}},
            {"saveChecks", saveChecks},
            {"wallSeconds", wallSeconds},
            {"failures", failures}};
}

SoakReport soak(const SoakOptions& options) {
    // Without them the game still runs, on empty levels, and proves little.
    if (!fs::exists(installedDirectory() / "atlas.png"))
        throw std::runtime_error("the installed files are not beside the program, in " +
                                 installedDirectory().string());
    fs::path folder = options.data;
    const bool temporary = folder.empty();
    if (temporary) {
        std::string pattern = (fs::temp_directory_path() / "ombrevale-soak-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a working directory");
        folder = pattern;
    }
    fs::create_directories(folder);
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(printTrail);
#endif
    SoakReport report = Run{options, folder}.go();
    // Run was a temporary and is gone by now, with its harness and server, so neither still uses
    // the folder. It stays after a failure, for a look at the saves, and a folder named by the
    // options is never removed.
    if (temporary && report.failures.empty()) fs::remove_all(folder);
    return report;
}

}  // namespace omb
