/*
 * Runs the whole start-up inside the creation of the first room's controller: parameters, then
 * services, then saves, and then on to the next room.
 */
#include "app/start_up.h"

#include "core/parameters.h"
#include "core/save_files.h"
#include "online/adverts.h"
#include "online/analytics.h"
#include "online/facebook.h"
#include "online/remote_parameters.h"

namespace omb {
namespace {

void CON_ini_CREATE(Game& game) {
    globalParams(game);
    globalParams_game(game);
    startRemoteParameters(game);
    globalParams_thirdParty(game);
    game.globals.fb_permissions = FACEBOOK_preparePermissions();

    ANALYTICS_ini(game);
    FACEBOOK_ini(game);
    ADS_videoBanner_ini(game);
    ADS_regularBanner_initialize(game);
    ADS_regularBanner_create(game);
    ADS_regularBanner_hide(game);

    // The saves restore into the same globals that the parameter calls above fill, so they are
    // loaded after those.
    loadOrCreateSaves(game);
    game.goTo(rm_netDataGet);
}

}  // namespace

const ObjectType con_ini::type = defineType<con_ini>("con_ini");

void con_ini::create(Game& game) {
    CON_ini_CREATE(game);
}

}  // namespace omb
