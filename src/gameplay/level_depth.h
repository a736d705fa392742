#pragma once

/// The depths within a level, from back to front.
namespace omb::Depth {

inline constexpr int background = 999;
inline constexpr int wall = 0;
inline constexpr int prop = -4;
inline constexpr int pickup = -5;
/// The afterimages lie just in front of this.
inline constexpr int afterimages = -10;
inline constexpr int knightShadow = -15;
inline constexpr int spinner = -16;
inline constexpr int enemy = -16;
inline constexpr int knight = -20;
inline constexpr int debris = -20;
inline constexpr int halo = -25;
inline constexpr int fireShot = -30;

}  // namespace omb::Depth
