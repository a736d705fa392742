#pragma once

#include <array>

#include "engine/geometry.h"
#include "engine/handle.h"

namespace omb {

/// Shows the part `area` of the room on the part `port` of the screen.
struct View {
    bool visible = false;
    Rect area;
    Rect port;
    /// Kept `border` away from the view's edges, or in its middle when that is too much, as far as the room
    /// allows.
    Handle<Instance> follows;
    Vec2 border;

    void follow(Size room);
};

/// What lies between a room and the display: the views, whose ports together make the screen, and the GUI
/// layer, which is stretched over all of it.
struct Screen {
    std::array<View, 3> views;
    Vec2 guiSize;

    Size size() const;
    /// Through the view under the point, or the first view when there is none.
    Vec2 displayToRoom(Vec2 point, Size display) const;
    Vec2 displayToGui(Vec2 point, Size display) const;
};

}  // namespace omb
