#pragma once

namespace omb {

struct Game;

/// Fits the design area to the display: the room's views, the size of the GUI layer and the GUI margins.
///
/// The fixed mode shows it in a port of 960 by 640. The adaptive mode fills the display, with bands where the
/// shapes differ; the GUI layer then reaches over the bands, and the margins say how far.
void SCREEN_setup(Game& game);

}  // namespace omb
