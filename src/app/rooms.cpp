/*
 * Registers every room of the game. Screens and editors come from a table, in which each row names
 * a controller that is created when the room is populated. The built-in levels have no rows: they
 * are numbered rooms that share one populate function.
 */
#include "app/rooms.h"

#include "app/start_up.h"
#include "assets/pictures.h"
#include "editor/pc_editor.h"
#include "editor/resizer.h"
#include "editor/shared/browser.h"
#include "editor/touch_editor.h"
#include "gameplay/level_names.h"
#include "gameplay/level_selection.h"
#include "gameplay/main_game/main_game.h"
#include "gameplay/save_mode.h"
#include "online/advert_rooms.h"
#include "online/download_step.h"
#include "online/facebook_screen.h"
#include "shop/chests_screen.h"
#include "shop/daily_bonus_screen.h"
#include "shop/exchange_screen.h"
#include "shop/shop_screen.h"
#include "ui/menus/end_screen.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/play_menu.h"
#include "ui/menus/settings.h"
#include "ui/menus/tutorial.h"

namespace omb {
namespace {

constexpr Size designArea{240, 160};
// Four times the design area both ways, 240 * 4 = 960 and 160 * 4 = 640, so the view is scaled
// evenly and not stretched.
constexpr Size defaultPort{960, 640};
/// The panel, and a canvas of 720 by 480.
constexpr Size firstEditorRoom{784, 480};

Screen oneView() {
    return {.views = {View{.visible = true, .area = areaOf(designArea), .port = areaOf(defaultPort)}},
            .guiSize = {designArea.width, designArea.height}};
}

// Rows are filled by position and may stop early; the fields left out keep these defaults. A row
// that sets a size must therefore name a background too. The controller has to be given, because
// addRooms dereferences it when the room is populated.
struct RoomRow {
    RoomId id;
    const ObjectType* controller = nullptr;
    const Sprite* background = nullptr;
    Size size = designArea;
    // A function instead of a finished screen: addRooms calls it once for each row.
    Screen (*screen)() = oneView;
};

constexpr RoomRow rooms[] = {
    {rm_ini, &con_ini::type},
    {rm_netDataGet, &con_netDataGet::type, &bck_night},
    {rm_interstitial, &con_interstitial::type, &bck_night},
    {rm_bannerExternal, &con_bannerExternal::type, &bck_night},
    {rm_facebook, &con_facebook::type, &bck_night},

    {rm_mainMenu, &con_mainMenu::type, &bck_menu},
    {rm_settings, &con_settings::type, &bck_settings},
    {rm_playMenu, &con_playMenu::type, &bck_menu},
    {rm_tutorial, &con_tutorial::type},
    {rm_end, &con_end::type, &bck_end},

    {rm_levelSelection, &con_levelSelection::type},
    {rm_mainGame, &con_mainGame::type},

    {rm_editor, &con_editor::type, &bck_editor, firstEditorRoom, editorViews},
    {rm_editorPhone, &con_editorPhone::type, &bck_editor, firstEditorRoom, editorViews},
    {rm_resizer, &con_resizer::type},

    {rm_levelSelectionShare, &con_levelSelectionShare::type, &bck_night},

    {rm_shop, &con_shop::type, &bck_shop},
    {rm_extract, &con_extract::type, &bck_exchange},
    {rm_videoGacha, &con_videoGacha::type, &bck_treasury},
    {rm_dailyBonus, &con_dailyBonus::type, &bck_dailyBonus},
};

}  // namespace

void addRooms(Game& game) {
    for (const RoomRow& row : rooms) {
        // The controller's type is listed here, so a new room needs no entry in the table of
        // object types.
        game.objectTypes.push_back(row.controller);
        // The populate function captures the row by reference and runs long after this loop. That
        // works because the reference is bound to an element of the static table, not to a local
        // copy.
        game.addRoom({.name = std::string{row.id.name},
                      .size = row.size,
                      .screen = row.screen(),
                      .background = row.background,
                      .populate = [&row](Game& entered) { entered.world.create(*row.controller); }});
    }
    // Levels count from 1, so a total of 60 gives rooms for 1 to 60. The total is read now, before
    // the first room's controller sets the parameters; a later change to it adds no rooms.
    for (int level = 1; level <= game.globals.game_levelsTotal; ++level) {
        game.addRoom({.name = GAME_getLevelString(game, level),
                      .size = designArea,
                      .screen = oneView(),
                      .populate = populateDesignedRoom});
    }
}

}  // namespace omb
