// What the shop, the gem exchange and the reward chests have in common: the music, the back button, the
// wallet, and three panels side by side in a frame.
#pragma once

#include <array>

#include "shop/panels.h"
#include "ui/wallet.h"

namespace omb {

inline constexpr std::array<Vec2, 3> panelPositions{{{20, 63}, {89, 63}, {158, 63}}};
inline constexpr Placement framePlacement{"gfx", {10, 43}, -5};

struct Stall : Controller {
    Handle<gui_button> backButton;
    Wallet wallet;

    /// The screen, the music and the back button. The frame and the wallet come after it.
    void openStall(Game& game);
    /// The start of every frame: the particle sweep, the gamepad, and the ways back to that room.
    void tendStall(Game& game, RoomId backRoom);

    /// The hidden label of the exchange and the chests.
    void addNoteLabel(Game& game);
};

/// The buttons of an exchange's or a chest's panel at that design position.
gui_button& createMainButton(Game& game, Vec2 panel, const Sprite* picture, std::string caption,
                             Vec2 captionOffset = {});
gui_button& createInfoButton(Game& game, Vec2 panel);

}  // namespace omb
