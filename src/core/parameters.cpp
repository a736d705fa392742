/*
 * Fills the global parameters in three groups. Each function first puts its own group back to
 * defaults, then lays the host's settings, or addresses built from them, over some of them.
 * `globalParams` has to run before `globalParams_thirdParty`, which builds addresses from
 * `OS_Type` and the `OS_id_` values set there.
 */
#include "core/parameters.h"

#include "assets/pictures.h"
#include "core/debug_log.h"
#include "core/game.h"
#include "core/level_status.h"
#include "core/locale.h"

namespace omb {
namespace {

constexpr int soundChannels = 16;

// A setting the host lacks leaves `global` as it was, so the default set before the call stays.
void takeSetting(Game& game, std::string_view name, std::string& global) {
    global = game.platform.host.setting(name).value_or(global);
}

/// Empty while no server is set, so that a request for it fails.
std::string onMakerServer(Game& game, const std::string& path) {
    const std::string base = game.platform.host.setting("makerServer").value_or("");
    // `path` is appended as it is, so the setting has to end with a slash.
    return base.empty() ? base : base + path;
}

// Any system not named here counts as "android"; "windowsPhone" and "win8" both give "win8".
std::string systemType(const std::string& system) {
    if (system == "windowsPhone") return "win8";
    return system == "win8" || system == "ios" || system == "steam" ? system : "android";
}

}  // namespace

void globalParams(Game& game) {
    SystemParameters& g = game.globals;
    g = {};
    UTIL_debugAlerts(game);

    g.font_fontDefault = &font_default;
    g.font_fontMini = &font_mini;
    g.serverUrl_jpg2png = onMakerServer(game, "jpgtopng.php?url=");
    LOCALE_stringList_initialize(game);
    takeSetting(game, "json_server", g.json_server);
    takeSetting(game, "json_secureWord", g.json_secureWord);
    g.OS_Type = systemType(game.platform.host.system());
    takeSetting(game, "OS_id_ios", g.OS_id_ios);
    takeSetting(game, "OS_id_android", g.OS_id_android);
    takeSetting(game, "OS_id_win8", g.OS_id_win8);
    game.platform.audio.setChannelCount(soundChannels);
}

void globalParams_game(Game& game) {
    GameParameters& g = game.globals;
    g = {};
    // Uses the time span just reset to its default, so it has to follow the reset.
    g.game_MC_rewarded = game.now().plusMinutes(g.game_MC_rewardTimeSpan);
    g.game_MC_exchange_A_time = g.game_MC_exchange_B_time = g.game_MC_exchange_C_time = game.now();
    g.lvlSel_statusStringList = MAP_statusString_initialize(game);
    g.sharedLevelServerUrl = onMakerServer(game, "omv2/");
    g.remoteGameParametersUrl = onMakerServer(game, "assets_ombreVale/gameParameters_withVideoAds.json");
}

void globalParams_thirdParty(Game& game) {
    Globals& g = game.globals;
    // The cast limits the reset to this group; `g = {}` on the whole `Globals` would also wipe the
    // ids and `OS_Type` read below.
    static_cast<ServiceParameters&>(g) = {};
    takeSetting(game, "an_analyticsKey_ios", g.an_analyticsKey_ios);
    takeSetting(game, "an_analyticsKey_all", g.an_analyticsKey_all);

    g.fb_friend_imageUrl = g.fb_imageUrl =
        onMakerServer(game, "facebook_sharing/shareImg_300x300_ombrevale.jpg");
    g.fb_friend_link = g.fb_link = onMakerServer(
        game, "applink.php?ios=" + g.OS_id_ios + "&win8=" + g.OS_id_win8 + "&android=" + g.OS_id_android);
    takeSetting(game, "fb_friend_caption", g.fb_friend_caption);
    takeSetting(game, "fb_friend_description", g.fb_friend_description);

    takeSetting(game, "banner_AppId", g.banner_AppId);
    takeSetting(game, "banner_ZoneId", g.banner_ZoneId);
    takeSetting(game, "banner_rewardZoneId", g.banner_rewardZoneId);
    // These come after the general ids, so an iOS setting replaces the general one, and without it
    // the general one stays.
    if (g.OS_Type == "ios") {
        takeSetting(game, "banner_AppId_ios", g.banner_AppId);
        takeSetting(game, "banner_ZoneId_ios", g.banner_ZoneId);
    }

    takeSetting(game, "bannerGameID", g.bannerGameID);
    takeSetting(game, "rateApp_id", g.rateApp_id);
    // Built only after `bannerGameID` has been taken, since the id is copied into the addresses
    // below and a later change would not reach them.
    const std::string id = "?id=" + g.bannerGameID;
    const std::string system = "&os=" + g.OS_Type;
    g.bannerInterstitial_enabledUrl = onMakerServer(game, "int_boolean.php" + id + system);
    g.bannerInterstitial_link = onMakerServer(game, "int_link.php" + id + system);
    g.bannerInterstitial_img = onMakerServer(game, "int_img.php" + id);
    g.bannerCorner_enabledUrl = onMakerServer(game, "cbp_boolean.php" + id + system);
    g.bannerCorner_link = onMakerServer(game, "cbp_link.php" + id + system);
    g.bannerCorner_img = onMakerServer(game, "cbp_img.php" + id);
    g.rateApp_url = onMakerServer(game, "ratelink.php?id=" + g.rateApp_id + system);
}

}  // namespace omb
