/*
 * Passes advert calls on to the platform, for videos and for the system banner, once the settings
 * allow them. Banner calls check hasSystemBanner and do nothing on other systems. Creating the
 * banner works out its resting place and keeps it in the globals, from which showing reads it;
 * hiding merely moves the banner away.
 */
#include "online/adverts.h"

#include "core/game.h"

namespace omb {
namespace {

// Far enough in GUI units to put the banner out of view, below the screen or above it.
constexpr double offScreen = 2000;

bool hasSystemBanner(const Game& game) {
    return game.globals.banner_enabled && game.globals.OS_Type == "win8";
}

void ADS_regularBanner_create_Win8(Game& game) {
    Globals& g = game.globals;
    // Enabled out of sight, because its displayed size is needed before it can be placed.
    game.platform.banner.enable({0, offScreen});
    const Size banner = game.platform.banner.displayedSize();
    const Size display = game.platform.host.displaySize();
    // Converts display pixels to GUI units. A banner 600 wide on a display 1200 wide, with a GUI
    // width of 320, takes 160 units, and banner_x becomes (320 - 160) / 2 = 80.
    const double width = 1.0 * banner.width * g.screen_displayGuiWidth / display.width;
    const double height = 1.0 * banner.height * g.screen_displayGuiHeight / display.height;
    g.banner_x = (g.screen_displayGuiWidth - width) / 2;
    g.banner_y = g.screen_displayGuiHeight - height;
    // Reads banner_x and banner_y, so both must be set by now.
    ADS_regularBanner_show(game);
}

void ADS_regularBanner_remove_Win8(Game& game) {
    game.platform.banner.disable();
}

}  // namespace

void ADS_videoBanner_ini(Game& game) {
    const Globals& g = game.globals;
    if (g.banner_enabled)
        game.platform.videoAdverts.initialize(g.banner_AppId, g.banner_ZoneId, g.banner_rewardZoneId);
}

void ADS_videoBanner_show(Game& game) {
    if (game.globals.banner_enabled) game.platform.videoAdverts.show(game.globals.banner_ZoneId);
}

bool canShowVideo(const Game& game) {
    return game.platform.web.isConnected() && game.platform.videoAdverts.isReady();
}

// The place for a system whose banner needs setting up; none does so far.
void ADS_regularBanner_initialize(Game& /*game*/) {}

void ADS_regularBanner_create(Game& game) {
    if (hasSystemBanner(game)) ADS_regularBanner_create_Win8(game);
}

void ADS_regularBanner_move(Game& game, Vec2 position) {
    if (hasSystemBanner(game)) game.platform.banner.move(position);
}

void ADS_regularBanner_show(Game& game) {
    ADS_regularBanner_move(game, {game.globals.banner_x, game.globals.banner_y});
}

void ADS_regularBanner_hide(Game& game) {
    // The banner stays enabled and its noted place is kept, so ADS_regularBanner_show can bring it
    // back.
    ADS_regularBanner_move(game, {0, -offScreen});
}

void ADS_regularBanner_remove(Game& game) {
    if (hasSystemBanner(game)) ADS_regularBanner_remove_Win8(game);
}

}  // namespace omb
