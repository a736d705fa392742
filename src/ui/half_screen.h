// The knight's controls: the two halves of the display, with the arrow keys standing in for them. Each test
// is for this frame. Touches do not count while the first one lies on a visible button.
#pragma once

namespace omb {

struct Game;

/// A touch went down on that half.
bool INPUT_inputHalfScreen_rightClick(Game& game);
bool INPUT_inputHalfScreen_leftClick(Game& game);

/// A touch ended on that half, less than `game_dragThreshold` from the last press that one of these four
/// tests saw. For the key, Ctrl is not held.
bool INPUT_inputHalfScreen_rightTap(Game& game);
bool INPUT_inputHalfScreen_leftTap(Game& game);

/// A touch ended on that half, at least that far away. For the key, Ctrl is held.
bool INPUT_inputHalfScreen_rightSlide(Game& game);
bool INPUT_inputHalfScreen_leftSlide(Game& game);

bool INPUT_verifyMouseOverGui(const Game& game);

}  // namespace omb
