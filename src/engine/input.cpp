/*
 * Gathers the platform's reports in wentDown and wentUp, which beginFrame turns into one frame's
 * pressed and released and clears for the next.
 */
#include "engine/input.h"

#include <utility>

namespace omb {

void Input::Switch::set(bool isDown) {
    if (isDown != down) (isDown ? wentDown : wentUp) = true;
    down = isDown;
}

double Input::axis(PadAxis axis) const {
    const double value = axes_[static_cast<std::size_t>(axis)];
    return std::abs(value) < deadZone_ ? 0 : value;
}

void Input::setPadConnected(bool connected) {
    padConnected_ = connected;
    if (connected) return;
    // Goes through set, so that a button held when the pad goes still reports its release in the
    // next frame.
    for (std::size_t button = 0; button < padButtons; ++button) set(static_cast<PadButton>(button), false);
    axes_ = {};
}

void Input::beginFrame() {
    for (Switch& control : switches_) {
        control.pressed = std::exchange(control.wentDown, false);
        control.released = std::exchange(control.wentUp, false);
    }
}

void Input::forgetPresses() {
    for (Switch& control : switches_) control.pressed = control.released = false;
}

}  // namespace omb
