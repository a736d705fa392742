#pragma once

#include <array>
#include <optional>

#include "engine/input.h"
#include "platform/sdl.h"

namespace omb {

/// Passes on the keyboard, the mouse and the first two fingers.
class Controls {
public:
    /// The window's size in the points by which the mouse is reported, and in the pixels that are drawn.
    void setWindowSize(Size points, Size pixels);
    void handle(const SDL_Event& event, Input& input);

private:
    void moveMouse(int x, int y, Input& input) const;
    void handleFinger(const SDL_TouchFingerEvent& finger, Input& input);

    Size points_{1, 1};
    Size pixels_{1, 1};
    /// A finger keeps its touch point until it is lifted.
    std::array<std::optional<SDL_FingerID>, 2> fingers_;
};

/// What an event types: UTF-8 text, a backspace ('\b', also each time that the key repeats), or nothing.
std::string_view typedText(const SDL_Event& event);

/// Lets go of every key, button and stick.
void releaseAll(Input& input);

}  // namespace omb
