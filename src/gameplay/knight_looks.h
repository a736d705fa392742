// How the knight looks as he moves. No rule depends on any of it.
#pragma once

namespace omb {

struct Game;
struct Sprite;

/// For his direction, and in a dash for his shield.
const Sprite* runningPicture(const Game& game);
const Sprite* dashingPicture(const Game& game);
/// Dust behind him as he sets off or dashes.
void kickUpDust(Game& game);

void GAME_mc_animationControl(Game& game);
/// A jump is one somersault.
void GAME_mc_jumpRotationUpdate(Game& game);
void GAME_mc_shadesUpdate(Game& game);
/// Takes the somersault, the whirl and the afterimages away, for a knight who will move no more.
void standStill(Game& game);

}  // namespace omb
