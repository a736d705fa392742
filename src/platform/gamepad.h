#pragma once

#include "engine/input.h"
#include "platform/sdl.h"

namespace omb {

/// The one gamepad that the game listens to: the first that is plugged in, and when that goes, the next.
class Gamepad {
public:
    Gamepad() { openFirst(); }

    bool connected() const { return pad_ != nullptr; }
    /// Passes on what the event says of the gamepad, if anything.
    void handle(const SDL_Event& event, Input& input);

private:
    void openFirst();
    bool isOurs(SDL_JoystickID id) const;

    SdlPart controllers_{SDL_INIT_GAMECONTROLLER};
    Owned<SDL_GameController, SDL_GameControllerClose> pad_;
};

}  // namespace omb
