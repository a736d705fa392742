// All of the game's state outside its instances, with the values that a new player starts from.
// One field a line, as `type name = value;`: the drive tool's table of globals is made from these lines.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/rooms.h"
#include "engine/color.h"
#include "engine/datetime.h"
#include "engine/handle.h"
#include "engine/particles.h"

namespace omb {

struct Controller;
struct MC;
struct MC_collider;
struct gui_button;
struct gui_gfx;
struct gui_label;
struct gui_popup;
struct gui_shopPannel;
struct par_particle;
struct uti_backgroundController;
struct uti_gameCenterController;
struct uti_levelController;
struct uti_remoteGameParameters;

/// Coins, gems and prices. The maker's server may set a price that is not whole.
using Amount = double;

/// The most that a save file or a server may state of any amount, and of hearts.
inline constexpr Amount largestAmount = 1e15;
inline constexpr int mostHearts = 1'000'000;

/// Set by `globalParams`.
struct SystemParameters {
    /// The debug log's framed messages, and the developer keys in a level.
    bool DEBUG_MODE = false;
    /// Silences everything.
    bool DEBUG_SOUND = false;
    /// Silences the music.
    bool DEBUG_MUSIC = false;
    /// The fixed screen mode, in place of the adaptive one.
    bool DEBUG_SCREEN = true;
    /// Turns the developer keys and the share button off.
    bool DEBUG_isBETA = false;

    /// The bursts that have not been swept up yet, oldest first.
    std::vector<ParticleSystemId> partSys_list;
    const Font* font_fontDefault = nullptr;
    const Font* font_fontMini = nullptr;
    Color font_colorLight = colors::white;
    Color font_colorDark = colors::black;
    Handle<uti_gameCenterController> gameCenterController;

    bool game_veryFirstRun = true;
    int game_currentDay = 0;
    int game_daysInRow = 0;
    bool game_dayBonusClaim = false;

    /// In pixels of the display.
    double game_dragThreshold = 8;
    double game_dragPressX = 0;
    double game_dragPressY = 0;

    /// The design area, in which every screen is laid out.
    int screen_displayWidth = 240;
    int screen_displayHeight = 160;
    int screen_displayGuiWidth = 240;
    int screen_displayGuiHeight = 160;
    int screen_emulatedResolution_w = 960;
    int screen_emulatedResolution_h = 640;
    bool screen_lockAuto = true;
    bool screen_lockWidth = false;
    bool screen_lockHeight = true;
    bool screen_frameColorizer = true;
    Color screen_frameColorizerColor = rgb(64, 64, 64);
    int screen_frameThickness_w = 1;
    int screen_frameThickness_h = 1;
    double screen_guiMargin_w = 0;
    double screen_guiMargin_h = 0;

    std::string serverUrl_jpg2png;
    std::string ini_iniFile = "iniFile.ini";
    std::string locale_language = "EN";
    std::map<std::string, std::string, std::less<>> locale_textList;
    std::string json_iniFile = "iniFile.json";
    std::string json_videoAds = "vAd.json";
    std::string json_flagFile = "json.flag";
    /// The level service's address, and the salt that signs what is sent there.
    std::string json_server;
    std::string json_secureWord;
    int netDataGet_tries = 5;

    bool banner_enabled = true;
    double banner_x = 0;
    double banner_y = 0;

    /// "ios", "android", "win8" or "steam".
    std::string OS_Type = "android";
    std::string iosNetErrorString = "A connection failure occurred";
    std::string windows_pseudoID;
    std::string OS_id_ios = "ombrevale";
    std::string OS_id_android;
    std::string OS_id_win8;

    /// The number of the track that is playing, or 0.
    int audio_musicCurrent = 0;
};

/// Set by `globalParams_game`.
struct GameParameters {
    /// False while a level is paused.
    bool game_isRunning = true;
    bool game_popupOn = false;
    int game_tileW = 16;
    int game_tileH = 16;
    int game_popupMaxCharsPerLine = 37;
    bool sharedLevelMode = false;
    bool testMode = false;
    bool audio_enabled = true;
    std::string editor_testLevelName = "temp.map";
    std::string editor_toShareLevelName = "shared.map";
    bool editor_isPhone = true;
    std::string json_maps = "iniSharedMaps.json";
    bool isShaderEnabled = false;
    int editor_isPhoneTilesW = 45;
    int editor_isPhoneTilesH = 30;

    // The knight. Speeds are pixels a frame.
    double game_MC_speedMax = 2.75;
    double game_MC_speed = 2.75;
    double game_MC_speedAttack = 10;
    double game_MC_friction = 1;
    bool game_MC_isMoving = false;
    bool game_MC_isAlive = true;
    int game_MC_dir = 1;
    bool game_MC_isJumping = false;
    bool game_MC_isFalling = false;
    bool game_MC_isAttacking = false;
    /// His vertical speed, negative upwards.
    double game_MC_jumpStr = 0;
    double game_MC_jumpStrMax = 5.5;
    /// The wallet.
    Amount game_MC_collectablesAll = 0;
    Amount game_MC_gemsAll = 5;
    /// The coins taken in this level.
    Amount game_MC_collectables = 0;
    int game_MC_shadesNum = 4;
    int game_MC_shadesDiv = 1;
    double game_MC_shadesAlphaMax = 0.75;
    int game_MC_lifePointsMax = 2;
    int game_MC_lifePointsNow = 2;
    int game_MC_isInvulnerableTime = 0;
    int game_MC_invulnerableTime = seconds(2);
    /// What is equipped: 1 to 3, or 0 for nothing.
    int game_MC_shield = 0;
    int game_MC_amulet = 0;
    double game_MC_coinDistance = 0;
    int game_MC_coinMultiplier = 1;

    /// In minutes.
    double game_MC_rewardTimeSpan = 3;
    /// When the reward chests come due.
    DateTime game_MC_rewarded;
    DateTime game_MC_exchange_A_time;
    DateTime game_MC_exchange_B_time;
    DateTime game_MC_exchange_C_time;
    bool game_MC_exchange_A_done = true;
    bool game_MC_exchange_B_done = true;
    bool game_MC_exchange_C_done = true;

    double game_gravity = 0.4;
    std::vector<Handle<gui_button>> lvlSel_list;
    int lvlSel_page = 0;
    int lvlSel_pageMax = 2;
    int lvlSel_currentLvl = 0;
    int game_levelsTotal = 60;
    int game_levelsPerWorld = 20;
    int game_unlockedLevels = 1;
    int game_lastPlayed = 1;
    /// The level in the editor has been finished in a test play since it last changed.
    bool game_levelDoable = false;
    bool game_isRated = false;
    std::string lvlSel_statusStringList;
    bool game_isLevelFinished = false;
    std::string game_deadType = "none";
    int game_deadSuggestionProbabilityMax = 3;
    int game_deadSuggestionProbabilityNow = 3;

    int editor_layout_w = 64;
    int editor_layout_h = 160;
    int editor_scrollSpeed = 4;
    bool editor_isResized = false;
    bool editor_isTestingLevel = false;
    int editor_maxCoinNum = 25;

    // The shop's terms. Type A is shields, B hearts and C amulets.
    std::string shop_itemType = "typeA";
    /// In percent.
    double shop_offerDiscount = 10;
    Amount shop_softPrice_typeA1 = 300;
    Amount shop_softPrice_typeA2 = 650;
    Amount shop_softPrice_typeA3 = 775;
    Amount shop_softPrice_typeB1 = 650;
    Amount shop_softPrice_typeB2 = 950;
    Amount shop_softPrice_typeB3 = 1750;
    Amount shop_softPrice_typeC1 = 750;
    Amount shop_softPrice_typeC2 = 1250;
    Amount shop_softPrice_typeC3 = 2775;
    Amount shop_collectablesAmount_1 = 1000;
    Amount shop_collectablesAmount_2 = 5000;
    Amount shop_collectablesAmount_3 = 99000;
    Amount shop_gemsAmount_1 = 5;
    Amount shop_gemsAmount_2 = 15;
    Amount shop_gemsAmount_3 = 99;

    // The exchanges: coins paid, gems given, minutes of waiting.
    Amount exchange_1_price = 450;
    Amount exchange_1_gems = 5;
    double exchange_1_timeSpan = 5;
    Amount exchange_2_price = 1950;
    Amount exchange_2_gems = 25;
    double exchange_2_timeSpan = 10;
    Amount exchange_3_price = 3550;
    Amount exchange_3_gems = 50;
    double exchange_3_timeSpan = 15;

    // How many video adverts each offer takes, and how many have been watched.
    int videoAdNum_packs1 = 10;
    int videoAdNum_packs2 = 6;
    int videoAdNum_packs3 = 8;
    int videoAdNum_coins1 = 4;
    int videoAdNum_coins2 = 10;
    int videoAdNum_coins3 = 50;
    int videoAdNum_gems1 = 4;
    int videoAdNum_gems2 = 8;
    int videoAdNum_gems3 = 30;
    int videoAdNum_packs1_now = 0;
    int videoAdNum_packs2_now = 0;
    int videoAdNum_packs3_now = 0;
    int videoAdNum_coins1_now = 0;
    int videoAdNum_coins2_now = 0;
    int videoAdNum_coins3_now = 0;
    int videoAdNum_gems1_now = 0;
    int videoAdNum_gems2_now = 0;
    int videoAdNum_gems3_now = 0;

    bool itemBuyed_shield_1 = false;
    bool itemBuyed_shield_2 = false;
    bool itemBuyed_shield_3 = false;
    bool itemBuyed_amulet_1 = false;
    bool itemBuyed_amulet_2 = false;
    bool itemBuyed_amulet_3 = false;

    Handle<uti_remoteGameParameters> remoteGameParameters;
    /// 0: the left half of the screen dashes and the right half jumps. 1: the other way round.
    int game_controlType = 0;
    bool game_rewardCollected = false;
    double game_rewardScorePre = 0;
    bool game_facebookShared = false;
    /// The id of the shared level being played; empty for a built-in level.
    std::string sharedLevel_levelHarlID;
    std::string sharedLevelServerUrl;
    std::string remoteGameParametersUrl;
};

/// Set by `globalParams_thirdParty`.
struct ServiceParameters {
    std::string an_analyticsKey_ios;
    std::string an_analyticsKey_all;

    std::string fb_friend_imageUrl;
    std::string fb_imageUrl;
    std::string fb_friend_link;
    std::string fb_link;
    std::string fb_friend_linkText = "OMBREVALE";
    std::string fb_nameText = "OMBREVALE";
    std::string fb_friend_caption = "A small knight who cannot stop";
    std::string fb_friend_description = "Jump and dash through sixty levels, then build your own.";
    std::vector<std::string> fb_permissions;

    std::string banner_AppId;
    std::string banner_ZoneId;
    std::string banner_rewardZoneId;

    // The maker's own adverts. Sizes are in pixels of a 960 by 640 screen.
    std::string bannerGameID = "ombrevale";
    bool bannerInterstitial_enabled = false;
    std::string bannerInterstitial_enabledUrl;
    std::string bannerInterstitial_link;
    std::string bannerInterstitial_img;
    int bannerInterstitial_w = 800;
    int bannerInterstitial_h = 390;
    int bannerInterstitial_skipTime = 5;
    int bannerInterstitial_timeoutSecs = 5;
    RoomId bannerInterstitial_destiny = rm_mainMenu;
    int bannerInterstitial_random = 3;
    bool bannerInterstitial_isHorizontal = true;
    bool bannerCorner_enabled = false;
    std::string bannerCorner_enabledUrl;
    std::string bannerCorner_link;
    std::string bannerCorner_img;
    int bannerCorner_w = 150;
    int bannerCorner_h = 150;

    std::string rateApp_id = "ombrevale";
    std::string rateApp_url;
};

/// The parameters, and what screens leave for each other.
struct Globals : SystemParameters, GameParameters, ServiceParameters {
    Handle<Controller> CONTROLLER;
    /// The short name of the last screen that records one.
    std::string game_prevRoom;
    /// The text key of a save error that the player has not been shown yet.
    std::string pendingSaveError;
    /// The save error shown last, until the player closes its popup. One that a room took away unread is
    /// shown again by the next screen.
    std::string unreadSaveError;
    Handle<gui_popup> saveErrorPopup;
    /// The change stamp of the progress backup that the level service keeps, as far as this run knows: the
    /// one last sent to it, or taken from it.
    std::optional<double> backupStamp;

    /// A designed room is being played and exported.
    bool saveMode = false;
    Handle<uti_levelController> LVL_CONTROLLER;
    Handle<MC> game_MC_obj;
    Handle<MC_collider> game_MC_collider;
    bool game_MC_isInvulnerable = false;
    std::vector<Handle<par_particle>> particlesCustomList;
    Handle<uti_backgroundController> lvl_background;
    double view_xprevious = 0;
    double view_yprevious = 0;
    /// Whether it rains, and the rain's particle system and its emitter, or 0.
    bool game_atmosphericFx = false;
    int game_atmosphericFxSystem = 0;
    int game_atmosphericFxEmitter = 0;

    /// What the resizer room hands to the editor: a file, or with none the size of an empty canvas.
    std::string fileNameToLoad;
    int editorSize_w = 720;
    int editorSize_h = 480;

    bool Auth = false;
    bool AskedForLogin = false;
    std::string fb_share_imageUrl;
    std::string fb_share_link;
    std::string fb_share_linkText;
    std::string fb_share_caption;
    std::string fb_share_description;
    std::vector<std::string> netLoad_imgNames;

    bool isOffer = false;
    std::vector<Handle<gui_shopPannel>> shopPannels;
    Handle<gui_label> popup_text;
    Handle<gui_gfx> popup_bck;
};

}  // namespace omb
