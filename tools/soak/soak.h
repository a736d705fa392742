// The whole game under random input for a long stretch, in a world that misbehaves: a clock that jumps, a
// network that goes, a server that fails in every way it can, a working directory that stops taking writes,
// restarts and kills. It watches for crashes,
// hangs, a heap that grows, saves that stop loading, and counts the rooms that it reaches.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace omb {

struct SoakOptions {
    std::string system = "android";
    long frames = 3000;
    std::uint64_t seed = 1;
    /// The working directory; by default a new temporary one, removed at the end.
    std::filesystem::path data;
    /// A frame that takes this long of the processor's time, or ten times as long on the clock, counts as
    /// a hang.
    double hangSeconds = 60;
    /// Frames before the heap's slope is measured, and then between two measures.
    long warmUp = 20'000;
    long heapEvery = 1000;
    /// The largest growth of the heap in a new game's main menu that passes, in bytes over 100,000 frames;
    /// negative for no limit.
    double heapGrowth = 256 << 10;
    long savesEvery = 2000;
    /// The recorded runs of the built-in levels, which it sometimes follows; none when empty.
    std::filesystem::path runs;
    /// Every room with a road to it must be reached.
    bool everyRoom = false;
};

struct SoakReport {
    long frames = 0;
    /// Runs of the program, the first included.
    int starts = 0;
    /// How many of each kind of thing the player and the world did.
    std::map<std::string, long> counts;
    /// What came to the stand-in server, by path.
    std::map<std::string, long> requests;
    /// The game's messages and log lines that begin with "ERROR", by their start.
    std::map<std::string, long> complaints;
    std::set<std::string> reached;
    std::vector<std::string> missing;
    /// Measured every so many frames, wherever the game was.
    std::size_t heapAtStart = 0;
    std::size_t heapAtEnd = 0;
    /// Measured as the main menu is entered, where the game holds the same each time; the fresh visits are
    /// the first of each run of the program, after the warm-up.
    int menuVisits = 0;
    int freshMenuVisits = 0;
    std::size_t menuHeapAtStart = 0;
    std::size_t menuHeapAtEnd = 0;
    /// Bytes over 100,000 frames: of every measure, and of the fresh visits to the main menu.
    double heapSlope = 0;
    double menuHeapSlope = 0;
    /// The most in the main menu in the earlier and the later half after the warm-up.
    std::pair<std::size_t, std::size_t> menuHeapHighest;
    int saveChecks = 0;
    double wallSeconds = 0;
    /// Empty for a run that passed.
    std::vector<std::string> failures;

    nlohmann::json toJson() const;
};

/// Runs the soak; what goes wrong is in the report, with the last things done before it on standard error.
SoakReport soak(const SoakOptions& options);

}  // namespace omb
