// Finding one's way round the three panels of the shop, the exchange and the chests. Places count from 0.
#pragma once

#include "shop/stall.h"
#include "support/player.h"

namespace omb {

inline Vec2 mainButton(int place) {
    return panelPositions.at(place) + Vec2{30, 53};
}

inline Vec2 infoButton(int place) {
    return panelPositions.at(place) + Vec2{53, -7};
}

/// What the visible main buttons say, from left to right.
inline std::vector<std::string> captions(Player& player) {
    std::vector<std::string> texts;
    for (const gui_button& button : player.game().world.each<gui_button>()) {
        if (button.visible && button.y() == panelPositions[0].y + mainButtonOffset.y)
            texts.push_back(button.text);
    }
    return texts;
}

}  // namespace omb
