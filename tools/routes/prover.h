#pragma once

#include <optional>
#include <string>
#include <vector>

#include "routes/search.h"
#include "routes/timing.h"

namespace omb {

/// The seed of the recorded runs.
inline constexpr int recordedSeed = 1;

/// Over how many frames each press of a level's finish run must work.
int stretchWanted(int level);

/// A run that the whole game has replayed; without `outcome.finished`, the nearest that the search came.
struct ProvenRun {
    RecordedRun run;
    Outcome outcome;
    /// Only of a finish run that finishes.
    std::vector<Stretch> stretches;
};

/// Puts a level to its four tests. Each adds to `faults` what a designer needs to know of a failure.
class Prover {
public:
    /// `patience` multiplies how long each search goes on without getting further.
    Prover(const BakedLevel& level, int patience);

    /// To the door with no heart lost, and with a person's timing.
    ProvenRun finishRun();
    /// With every coin; with the chests, and unhurt, if it can. `finish` shows it the lie of the level.
    ProvenRun perfectRun(const ProvenRun& finish);
    void finishUnderOtherSeeds(const ProvenRun& finish);
    void tryFirstPressAlone();

    std::vector<std::string> faults;
    /// What is allowed, but may not be meant.
    std::vector<std::string> remarks;

private:
    Route search(Rehearsal& rehearsal, Quest quest, std::size_t attempt);
    ProvenRun proven(const Route& route, int seed = recordedSeed);
    std::string whereStuck(const Quest& quest, const Route& route);
    void checkStretches(ProvenRun& finish);
    std::vector<int> reachablePrizes();

    LevelMap map_;
    Goals goals_;
    int patience_;
    Rehearsal calm_;
    Survey survey_;
    Rehearsal rehearsal_;
};

}  // namespace omb
