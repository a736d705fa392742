#pragma once

#include <array>
#include <cstddef>

#include "engine/geometry.h"

namespace omb {

enum class Key {
    left,
    right,
    up,
    down,
    enter,
    escape,
    backspace,
    shift,
    ctrl,
    end,
    f3,
    f4,
    f5,
    f6,
    f7,
    count
};

/// The first touch is also the left mouse button, and the right mouse button shares its position.
enum class Pointer { first, second, rightButton, count };

enum class PadButton {
    face1,
    face2,
    face3,
    start,
    up,
    down,
    left,
    right,
    shoulderLeft,
    shoulderRight,
    stickRight,
    count
};

enum class PadAxis { leftX, leftY, rightX, rightY, count };

/// The player's controls. The platform reports changes whenever they come; the game sees them a frame at a
/// time. A press and a release between two frames count as both in the next, and as held during it.
class Input {
public:
    template <class Control>
    bool pressed(Control control) const {
        return switches_[indexOf(control)].pressed;
    }
    template <class Control>
    bool released(Control control) const {
        return switches_[indexOf(control)].released;
    }
    template <class Control>
    bool held(Control control) const {
        return switches_[indexOf(control)].down || pressed(control);
    }

    /// In pixels of the display.
    Vec2 position(Pointer pointer) const { return positions_[pointer == Pointer::second ? 1 : 0]; }
    /// From -1 to 1, and 0 inside the dead zone.
    double axis(PadAxis axis) const;
    bool padConnected() const { return padConnected_; }
    void setDeadZone(double deadZone) { deadZone_ = deadZone; }

    template <class Control>
    void set(Control control, bool down) {
        switches_[indexOf(control)].set(down);
    }
    void move(Pointer pointer, Vec2 position) { positions_[pointer == Pointer::second ? 1 : 0] = position; }
    void setAxis(PadAxis axis, double value) { axes_[static_cast<std::size_t>(axis)] = value; }
    /// A gamepad that goes lets go of its buttons and sticks.
    void setPadConnected(bool connected);

    /// Makes what was reported since the last frame this frame's presses and releases.
    void beginFrame();
    /// Ends this frame's presses and releases early, so that nobody else sees them.
    void forgetPresses();

private:
    struct Switch {
        bool down = false;
        bool pressed = false;
        bool released = false;
        bool wentDown = false;
        bool wentUp = false;

        void set(bool isDown);
    };

    static constexpr std::size_t indexOf(Key key) { return static_cast<std::size_t>(key); }
    static constexpr std::size_t indexOf(Pointer pointer) { return keys + static_cast<std::size_t>(pointer); }
    static constexpr std::size_t indexOf(PadButton button) {
        return keys + pointers + static_cast<std::size_t>(button);
    }

    static constexpr auto keys = static_cast<std::size_t>(Key::count);
    static constexpr auto pointers = static_cast<std::size_t>(Pointer::count);
    static constexpr auto padButtons = static_cast<std::size_t>(PadButton::count);

    std::array<Switch, keys + pointers + padButtons> switches_{};
    std::array<Vec2, 2> positions_{};
    std::array<double, static_cast<std::size_t>(PadAxis::count)> axes_{};
    double deadZone_ = 0;
    bool padConnected_ = false;
};

}  // namespace omb
