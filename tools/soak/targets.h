// What the random player can see to press.
#pragma once

#include <string>
#include <vector>

#include "drive/harness.h"

namespace omb {

/// A widget that heeds the pointer and is not under a popup.
struct Target {
    /// The room, the widget's class tag or else its type's name, and the number that it shows, or without one
    /// how many came before it with that name: the same button on the same screen keeps it.
    std::string name;
    /// Its shape, in pixels of the display.
    Rect area;
};

std::vector<Target> pressableTargets(Harness& harness);

}  // namespace omb
