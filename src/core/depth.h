#pragma once

/// Depths that more than one file relies on. A smaller depth is drawn in front.
namespace omb::Depth {

inline constexpr int screenBands = -9999;

// Over the screen.
inline constexpr int widget = -10;
inline constexpr int backButton = -220;
inline constexpr int popup = -400;
inline constexpr int popupButton = -410;
inline constexpr int guiParticles = -500;
inline constexpr int focusMarker = -999;

}  // namespace omb::Depth
