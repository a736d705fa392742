// The most that a read takes of each kind of file, in bytes. Each is far more than the game itself writes, so
// a file past its bound was never the game's; it reads as no file, which every reader takes for a damaged or
// broken one.
#pragma once

#include <cstddef>

namespace omb::FileBound {

/// The main save, the advert save and the change stamp, which the game writes in a few kilobytes.
inline constexpr std::size_t save = 64 << 10;
/// A short record for each shared level played: room for hundreds of thousands, as many as the game once
/// wrote. It now keeps far fewer, so that a store takes only part of a frame.
inline constexpr std::size_t records = 16 << 20;
/// Half a million pieces, far beyond any level that the editors make or that a download may bring.
inline constexpr std::size_t map = 16 << 20;
/// The record of a change of several files, which names them.
inline constexpr std::size_t changeRecord = 64 << 10;
/// The settings file, which holds a few addresses, keys and ids.
inline constexpr std::size_t settings = 1 << 20;
/// The player's id, 32 letters long.
inline constexpr std::size_t playerId = 4 << 10;
/// A language's texts, or a list of files to download. A download brings a byte less, for the line break that
/// keeping it may add.
inline constexpr std::size_t text = 1 << 20;
/// A picture that the game shows.
inline constexpr std::size_t picture = 16 << 20;

}  // namespace omb::FileBound
