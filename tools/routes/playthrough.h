#pragma once

#include <optional>
#include <vector>

#include "drive/harness.h"
#include "drive/memory_files.h"
#include "routes/run.h"

namespace omb {

struct LevelMap {
    int number = 0;
    /// In place of the installed map, unless it is empty.
    std::string text;
};

/// The whole game on a new save, just after the drive tool's `seed N` and `level NN`.
class Playthrough : public Harness {
public:
    Playthrough(const LevelMap& level, int levelSeed);

private:
    MemoryFiles files_{machine.disk};
};

struct Outcome {
    bool finished = false;
    int frames = 0;
    int heartsLost = 0;
    int coinsLeft = 0;
    int chestsLeft = 0;
    /// Of the coins and chests that he took.
    int worth = 0;
    /// The middle of the knight before each frame, and after the last.
    std::vector<Vec2> trail;
};

/// Plays a run through the whole game until he finishes or dies, or that many frames have run.
Outcome replay(const LevelMap& level, const RecordedRun& run, std::optional<int> mostFrames = {});

}  // namespace omb
