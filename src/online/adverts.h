// The two outside advert channels. With `banner_enabled` off, nothing here reaches either of them.
#pragma once

#include "engine/geometry.h"

namespace omb {

struct Game;

void ADS_videoBanner_ini(Game& game);
/// Starts a video. Nothing waits for its end.
void ADS_videoBanner_show(Game& game);
/// Whether the network is connected and the service has a video ready.
bool canShowVideo(const Game& game);

/// The system banner, which only "win8" has. Positions are in GUI units.
void ADS_regularBanner_initialize(Game& game);
/// Places it at the bottom centre, and notes that place for `ADS_regularBanner_show`.
void ADS_regularBanner_create(Game& game);
void ADS_regularBanner_move(Game& game, Vec2 position);
void ADS_regularBanner_show(Game& game);
void ADS_regularBanner_hide(Game& game);
void ADS_regularBanner_remove(Game& game);

}  // namespace omb
