// A recorded run is "seed N" and then a line "FRAME left" or "FRAME right" for each press. Frame 1 is the
// first after the level has been entered, on a new save.
#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"

namespace omb {

/// Once he runs, on a new save.
inline constexpr Key dashKey = Key::left;
inline constexpr Key jumpKey = Key::right;

struct Press {
    int frame = 0;
    Key key = jumpKey;

    friend auto operator<=>(Press, Press) = default;
};

/// In the order of their frames.
using Presses = std::vector<Press>;

struct RecordedRun {
    int seed = 0;
    Presses presses;

    std::string text() const;
};

/// Throws a SourceError for a malformed line.
RecordedRun readRun(const std::string& path);
/// As "07-finish.txt".
std::string runFileName(int level, std::string_view kind);

/// The same presses with one of them earlier or later.
Presses withMoved(Presses presses, std::size_t index, int shift);

}  // namespace omb
