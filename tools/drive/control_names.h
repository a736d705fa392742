// The names by which the drive tool's commands know the controls.
#pragma once

#include <string_view>

namespace omb {

// Each in the order of its enumeration.
inline constexpr std::string_view keyNames[] = {"left",   "right",     "up",    "down", "enter",
                                                "escape", "backspace", "shift", "ctrl", "end",
                                                "f3",     "f4",        "f5",    "f6",   "f7"};
inline constexpr std::string_view pointerNames[] = {"0", "1", "right"};
inline constexpr std::string_view padButtonNames[] = {"face1",        "face2",         "face3",     "start",
                                                      "up",           "down",          "left",      "right",
                                                      "shoulderLeft", "shoulderRight", "stickRight"};
inline constexpr std::string_view padAxisNames[] = {"leftX", "leftY", "rightX", "rightY"};

}  // namespace omb
