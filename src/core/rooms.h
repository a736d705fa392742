// The names of the rooms. What is in each stands in the table of rooms, in app/.
#pragma once

#include "engine/room.h"

namespace omb {

// Names the rooms as compile-time constants, so that other code refers to a room by an identifier
// and the compiler catches a misspelt one. Each constant is built from its own identifier as text,
// and the two must be changed together. As the constants are `inline`, the sources that include
// them share one object for each name.
inline constexpr RoomId rm_ini{"rm_ini"};
inline constexpr RoomId rm_netDataGet{"rm_netDataGet"};
inline constexpr RoomId rm_interstitial{"rm_interstitial"};
inline constexpr RoomId rm_bannerExternal{"rm_bannerExternal"};
inline constexpr RoomId rm_dailyBonus{"rm_dailyBonus"};
inline constexpr RoomId rm_mainMenu{"rm_mainMenu"};
inline constexpr RoomId rm_settings{"rm_settings"};
inline constexpr RoomId rm_playMenu{"rm_playMenu"};
inline constexpr RoomId rm_tutorial{"rm_tutorial"};
inline constexpr RoomId rm_end{"rm_end"};
inline constexpr RoomId rm_levelSelection{"rm_levelSelection"};
inline constexpr RoomId rm_mainGame{"rm_mainGame"};
inline constexpr RoomId rm_levelSelectionShare{"rm_levelSelectionShare"};
inline constexpr RoomId rm_facebook{"rm_facebook"};
inline constexpr RoomId rm_editor{"rm_editor"};
inline constexpr RoomId rm_editorPhone{"rm_editorPhone"};
inline constexpr RoomId rm_resizer{"rm_resizer"};
inline constexpr RoomId rm_extract{"rm_extract"};
inline constexpr RoomId rm_videoGacha{"rm_videoGacha"};
inline constexpr RoomId rm_shop{"rm_shop"};

}  // namespace omb
