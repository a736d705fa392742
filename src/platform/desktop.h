#pragma once

#include <memory>

#include "engine/platform.h"
#include "platform/options.h"

namespace omb {

class Engine;
class Input;

/// The whole platform of a desktop: a window, sound, the player's controls, files and the web.
class Desktop {
public:
    /// `font` is for what the platform shows itself, and lies in the installed atlas. Throws, with a reason
    /// of one line, when there is no display, no OpenGL or no atlas, and `FolderRefused` before all else
    /// when the data folder is not the game's to use.
    Desktop(Options options, const std::filesystem::path& installed, const Font& font);
    ~Desktop();

    Platform platform();

    /// Reports a gamepad that is plugged in already, for a room that is entered before the first frame.
    void reportGamepad(Input& input) const;

    /// Runs and shows the game's frames until it quits. Closing the window, SIGTERM and SIGINT make it quit.
    void run(Engine& engine);

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

/// Shows why the game could not start in a box of the window system, where there is one: a game started
/// from a menu has no terminal to say it in. Returns once the box is closed.
void showStartFailure(std::string_view reason);

/// The language that the player has asked the system for, as two capitals ("FR"); empty when none is set.
std::string systemLanguage();

}  // namespace omb
