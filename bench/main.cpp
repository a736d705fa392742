// Runs the benchmarks, and fails when a large room costs more than it may.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

namespace {

struct Limit {
    const char* large;
    const char* small;
    double ratio;
};

// Ten times the pieces may take somewhat over ten times as long to load, since they outgrow the caches.
constexpr Limit limits[] = {
    {"engineFrame/100000", "engineFrame/1000", 1.5},
    {"levelFrame/100000", "levelFrame/1000", 1.5},
    {"levelLoad/10000", "levelLoad/1000", 25},
    {"levelLoad/100000", "levelLoad/10000", 25},
    // Walkers that have gathered thousands to a cell, against the same walkers at the start.
    {"gatheringWalkersFrame/100", "gatheringWalkersFrame/0", 1.5},
};

/// For every benchmark whose name begins with `start`.
struct Budget {
    std::string_view start;
    double microseconds;
};

// The worst maps that the loader takes must still play at the room speed.
constexpr double frameTime = 1e6 / 30;
constexpr Budget budgets[] = {
    {"crowdOfBatsFrame", frameTime},
    {"crowdOfFireTrapsFrame", frameTime},
    {"paintedFireTrapsFrame", frameTime},
    {"cratesThroughShotsFrame/", frameTime},
    {"weightsThroughShotsFrame/", frameTime},
    {"gatheringWalkersFrame/", frameTime},
    // Every list at the bound, and every larger one, which is cut there. A list is read over as many frames
    // as it needs, each of which keeps half its time free for a machine that is busy with more than the game.
    {"listFrames/", frameTime / 2},
    {"cutListFrames/", frameTime / 2},
};

/// Keeps each benchmark's quickest repetition, which is the one that other programs disturbed least, and of
/// those that count their slowest frame, the least slow.
struct Judge : benchmark::ConsoleReporter {
    std::map<std::string, double> quickest;
    std::map<std::string, double> slowest;
    bool passed = true;

    Judge() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const auto allocations = run.counters.find("allocations");
            if (run.error_occurred || (allocations != run.counters.end() && allocations->second > 0)) {
                passed = false;
            }
            // A benchmark that times itself gives the time that it measured, such as its longest frame.
            const bool timedItself = run.benchmark_name().ends_with("/manual_time");
            const double measured = timedItself ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            // Without the count of iterations that some of them fix.
            const std::string name =
                run.benchmark_name().substr(0, run.benchmark_name().find("/iterations:"));
            double& time = quickest.try_emplace(name, measured).first->second;
            time = std::min(time, measured);
            if (const auto frame = run.counters.find("slowest"); frame != run.counters.end()) {
                double& worst = slowest.try_emplace(name, frame->second).first->second;
                worst = std::min(worst, frame->second.value);
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Judge judge;
    benchmark::RunSpecifiedBenchmarks(&judge);

    for (const auto& [large, small, limit] : limits) {
        if (!judge.quickest.contains(large) || !judge.quickest.contains(small)) continue;
        const double ratio = judge.quickest[large] / judge.quickest[small];
        fmt::print("{} costs {:.2f} times {}; the limit is {}\n", large, ratio, small, limit);
        if (ratio > limit) judge.passed = false;
    }
    for (const auto& [start, budget] : budgets) {
        for (const auto& [name, time] : judge.quickest) {
            if (!name.starts_with(start)) continue;
            fmt::print("{} takes {:.0f} µs; the budget is {:.0f}\n", name, time, budget);
            if (time > budget) judge.passed = false;
            if (!judge.slowest.contains(name)) continue;
            fmt::print("{} takes {:.0f} µs in its slowest frame\n", name, judge.slowest[name]);
            if (judge.slowest[name] > budget) judge.passed = false;
        }
    }
    fmt::print("{}\n", judge.passed ? "passed" : "FAILED");
    return judge.passed ? 0 : 1;
}
