#include "app/start_up.h"

#include "core/parameters.h"
#include "core/save_files.h"
#include "online/adverts.h"
#include "online/analytics.h"

namespace omb {
namespace {

void CON_ini_CREATE(Game& game) {
    globalParams(game);
    globalParams_game(game);
    globalParams_thirdParty(game);

    ANALYTICS_ini(game);
    ADS_videoBanner_ini(game);
    ADS_regularBanner_initialize(game);
    ADS_regularBanner_create(game);
    ADS_regularBanner_hide(game);

    loadOrCreateSaves(game);
    game.goTo(rm_mainMenu);
}

}  // namespace

const ObjectType con_ini::type = defineType<con_ini>("con_ini");

void con_ini::create(Game& game) {
    CON_ini_CREATE(game);
}

}  // namespace omb
