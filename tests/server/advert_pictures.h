// The house adverts that the stand-in serves, put together from the game's own pictures.
#pragma once

#include <string>

namespace omb {

/// 800 by 390 pixels.
std::string interstitialPng();
/// 150 by 150 pixels.
std::string cornerPng();

}  // namespace omb
