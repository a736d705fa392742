/*
 * Turns SDL controller events into calls on Input, for one open gamepad at a time. Button and axis
 * events go through two lookup tables, and those of another pad are dropped by its instance id. A
 * removal closes the pad and then shares the path of an arrival, where openFirst takes a pad only
 * if none is held.
 */
#include "platform/gamepad.h"

#include <utility>

namespace omb {
namespace {

constexpr std::pair<SDL_GameControllerButton, PadButton> buttons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::face1},
    {SDL_CONTROLLER_BUTTON_B, PadButton::face2},
    {SDL_CONTROLLER_BUTTON_X, PadButton::face3},
    {SDL_CONTROLLER_BUTTON_START, PadButton::start},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::right},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::shoulderLeft},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::shoulderRight},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::stickRight},
};

constexpr std::pair<SDL_GameControllerAxis, PadAxis> axes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::leftX},
    {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::leftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadAxis::rightX},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadAxis::rightY},
};

}  // namespace

void Gamepad::handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEREMOVED:
            // A removal carries an instance id but an arrival a device index, so only the removal
            // is matched. The pad must be let go before the fall through, or openFirst would keep
            // it.
            if (!isOurs(event.cdevice.which)) break;
            pad_.reset();
            input.setPadConnected(false);
            [[fallthrough]];
        case SDL_CONTROLLERDEVICEADDED:
            openFirst();
            input.setPadConnected(connected());
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (!isOurs(event.cbutton.which)) break;
            for (const auto& [theirs, ours] : buttons) {
                if (theirs == event.cbutton.button) input.set(ours, event.cbutton.state == SDL_PRESSED);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (!isOurs(event.caxis.which)) break;
            for (const auto& [theirs, ours] : axes) {
                if (theirs != event.caxis.axis) continue;
                // The raw range is -32768 to 32767, so the lowest value gives about -1.00003 and
                // is raised to -1, while 32767 gives exactly 1.
                input.setAxis(ours, std::max(-1.0, 1.0 * event.caxis.value / SDL_JOYSTICK_AXIS_MAX));
            }
            break;
        default: break;
    }
}

void Gamepad::openFirst() {
    // A pad that fails to open leaves pad_ empty, and the next index is tried.
    for (int index = 0; !pad_ && index < SDL_NumJoysticks(); ++index) {
        if (SDL_IsGameController(index)) pad_.reset(SDL_GameControllerOpen(index));
    }
}

bool Gamepad::isOurs(SDL_JoystickID id) const {
    return pad_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_.get())) == id;
}

}  // namespace omb
