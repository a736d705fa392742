#pragma once

#include <string_view>

#include "engine/canvas.h"
#include "engine/input.h"
#include "engine/interface.h"

namespace omb {

/// Overlays are laid out on an area of this size, which is fitted into the window.
inline constexpr Size overlayArea{240, 160};

/// What the player did in one frame.
struct OverlayInput {
    const Input& controls;
    /// UTF-8, with '\b' for each backspace.
    std::string_view typed;
    /// On the overlay's area.
    Vec2 pointer;
    /// Where the pointer's present or last press began.
    Vec2 pressedAt;

    bool holds(Rect button) const {
        return controls.held(Pointer::first) && button.contains(pointer) && button.contains(pressedAt);
    }
    bool clicked(Rect button) const {
        return controls.released(Pointer::first) && button.contains(pointer) && button.contains(pressedAt);
    }
};

/// Something that the platform shows over the game, and that takes all input while it is up.
class Overlay : public Interface {
public:
    virtual bool pausesGame() const = 0;
    virtual bool takesText() const { return false; }
    /// Once a frame. Returns false when the overlay has closed.
    virtual bool update(const OverlayInput& input) = 0;
    virtual void draw(Canvas& canvas) const = 0;
};

}  // namespace omb
