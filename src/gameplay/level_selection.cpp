/*
 * Shows one world of built-in levels as a grid of buttons and starts the level that is pressed.
 * The screen's fixed parts are made once, while the level buttons are destroyed and made again
 * when the page turns. The page number in the globals decides the pictures, the arrows and the
 * level numbers. In a frame the menu's own actions run first, then the level buttons are asked for
 * presses. A pick records the level and enters the game room, or with shift held the level's
 * designed room.
 */
#include "gameplay/level_selection.h"

#include "core/debug_log.h"
#include "core/level_status.h"
#include "core/locale.h"
#include "core/lookup.h"
#include "core/sound.h"
#include "gameplay/level_names.h"
#include "gameplay/save_mode.h"
#include "online/analytics.h"
#include "ui/pad_focus.h"

namespace omb {
namespace {

constexpr int columns = 5;
constexpr Vec2 gridCorner{59, 42};
constexpr Vec2 gridGap{4, 4};
constexpr Vec2 markOffset{3, 12};
constexpr double numberRaise = -5;

// Lower depths lie further forward: a mark covers its level's button, and both lie over the title
// and the panel.
constexpr int backgroundDepth = 10;
constexpr int panelDepth = 9;
constexpr int titleDepth = 8;
constexpr int levelDepth = -20;
constexpr int markDepth = -30;

// A perfect level shares the finished picture; the mark that tells them apart is a widget of its
// own.
const Sprite* pictureFor(LevelStatus status) {
    if (status == LevelStatus::locked) return &spr_levSel_lvlLocked;
    return status == LevelStatus::open ? &spr_levSel_lvlOpen : &spr_levSel_lvlFinished;
}

void GUI_createLevelButtons(Game& game, con_levelSelection& con) {
    Globals& g = game.globals;
    const Vec2 pitch = spr_levSel_lvlFinished.size() + gridGap;
    g.lvlSel_list.clear();
    for (int index = 0; index < g.game_levelsPerWorld; ++index) {
        // Pages count from 0 and levels from 1: with 20 per world, page 1 begins at 1 * 20 + 0 + 1
        // = 21.
        const int level = g.lvlSel_page * g.game_levelsPerWorld + index + 1;
        const LevelStatus status = MAP_statusString_getStatus(game, level);
        // Fills the grid row by row: index 7 falls in row 1, column 2.
        const auto [row, column] = std::div(index, columns);
        const Vec2 place = gridCorner + Vec2{pitch.x * column, pitch.y * row};

        auto& button = createWidget<gui_button>(game, {"btn_lvl", place, levelDepth});
        button.setPicture(pictureFor(status));
        button.text = std::to_string(level);
        button.t_offsetY = numberRaise;
        button.t_shadow = true;
        g.lvlSel_list.emplace_back(button);
        con.levels.push_back({button, level, status == LevelStatus::locked});
        if (status == LevelStatus::perfect) {
            con.levels.back().compIcon = createWidget<gui_gfx>(game, {"gfx", place + markOffset, markDepth});
            con.levels.back().compIcon->spr = &spr_levSel_perfect;
        }
        // Later buttons overwrite earlier ones, so the highest level not above the last played one
        // gets the focus. If that is 23 on a page from 21 to 40, the choice passes over 21 and 22
        // and stays at 23.
        if (level <= g.game_lastPlayed && UTIL_isPadConnected(game)) con.objPadSel = button;
    }
}

void GUI_createLevelSelection(Game& game, con_levelSelection& con) {
    const Globals& g = game.globals;
    const std::string page = std::to_string(g.lvlSel_page);
    con.background->spr = UTIL_getSpriteByName(game, "spr_bck_lvlSel_w" + page);
    con.worldLabel->spr = LOCALE_getSpriteByName(game, "spr_lbl_world" + page);
    // Hiding the arrows at both ends also keeps the page in range, because `turnPage` refuses a
    // hidden arrow.
    con.btnPrev->visible = g.lvlSel_page > 0;
    con.btnNext->visible = g.lvlSel_page < g.lvlSel_pageMax;
    GUI_createLevelButtons(game, con);
}

void GUI_createLevelSelectionClean(Game& game, con_levelSelection& con) {
    // Empties the list before the widgets go, so the screen keeps no entry for a destroyed button.
    for (const auto& level : std::exchange(con.levels, {})) {
        game.world.destroy(level.button);
        game.world.destroy(level.compIcon);
    }
    game.globals.lvlSel_list.clear();
}

void turnPage(Game& game, con_levelSelection& con, int by) {
    const Handle<gui_button> arrow = by > 0 ? con.btnNext : con.btnPrev;
    const Handle<gui_button> other = by > 0 ? con.btnPrev : con.btnNext;
    if (!arrow->visible) return;
    game.globals.lvlSel_page += by;
    // The old buttons have to go first, since creating a page appends to `con.levels`.
    GUI_createLevelSelectionClean(game, con);
    GUI_createLevelSelection(game, con);
    // The arrow just used is hidden on reaching the first or last page; the focus then moves to
    // the opposite one.
    focusAmongAllButtons(game, arrow->visible ? arrow : other);
}

void pick(Game& game, int level) {
    Globals& g = game.globals;
    const std::string name = GAME_getLevelString(game, level);
    // The last played level is remembered on picking, not on finishing. It decides the page and
    // the focus when this screen is next created.
    g.lvlSel_currentLvl = g.game_lastPlayed = level;
    ANALYTICS_send(game, "playLevel", level);
    debugLog(game, "LEVEL: " + name);

    // Turned off first, so save mode comes on just when the designed room is found. If there is
    // none, the selection stays on screen.
    g.saveMode = false;
    if (!game.input.held(Key::shift)) {
        enterGameRoom(game, levelMapFile(game, level));
        return;
    }
    game.platform.host.showMessage("NOTE: Accessing level in SAVE mode...");
    if (const Room* designed = UTIL_getRoomByName(game, name)) {
        g.saveMode = true;
        GAME_changeLevel(game, designed->id());
    }
}

// The arrows' names must match those given to the buttons in `CON_levelSelection_CREATE`.
constexpr Action<con_levelSelection> actions[] = {
    {"btn_back",
     [](Game& game, con_levelSelection&) {
         SOUND_playSound(game, Sound::click);
         game.goTo(rm_mainMenu);
     }},
    {"btn_world_prev", [](Game& game, con_levelSelection& con) { turnPage(game, con, -1); }},
    {"btn_world_next", [](Game& game, con_levelSelection& con) { turnPage(game, con, 1); }},
};

void CON_levelSelection_CREATE(Game& game, con_levelSelection& con) {
    Globals& g = game.globals;
    con.setUpScreen(game, "levelSelection");
    // Ends a test play or shared level, so that the level picked here counts as a built-in one.
    clearLevelModes(game);
    SOUND_playMusic(game, Sound::menuMusic);

    auto& panel = createWidget<gui_gfx>(game, {"gfx", {35, 25}, panelDepth});
    panel.spr = &spr_auxCol_black;
    panel.xscale = 16.9;
    panel.yscale = 11.9;
    panel.opacity = 0.65;
    con.background = con.add<gui_gfx>(game, {"gfx_bkc", {}, backgroundDepth});
    con.worldLabel = con.add<gui_gfx>(game, {"gfx_worldLabel", {38, 28}, titleDepth});
    con.addBackButton(game);
    con.btnPrev = con.addButton(game, {"btn_world_prev", {33, 79}}, &spr_btn_worldPrev);
    con.btnNext = con.addButton(game, {"btn_world_next", {182, 79}}, &spr_btn_worldNext);

    // A last played level of 0 gives world -1, which is clamped to the first page.
    g.lvlSel_page = std::clamp(GAME_getWorldByLevelNum(game, g.game_lastPlayed), 0, g.lvlSel_pageMax);
    // Needs the background, the label and both arrows, which it changes without testing for them.
    GUI_createLevelSelection(game, con);
    focusAmongAllButtons(game, con.objPadSel);
}

void CON_levelSelection_STEP(Game& game, con_levelSelection& con) {
    // Runs before the loop, so after a turned page the loop goes through the new buttons.
    stepMenu(game, con, rm_mainMenu, actions);
    for (const auto& level : con.levels) {
        // The press is taken before the lock is tested, so one on a locked level is used up
        // without effect.
        if (level.button->takePress() && !level.isLocked) pick(game, level.lvl);
    }
}

}  // namespace

const ObjectType con_levelSelection::type = defineType<con_levelSelection>("con_levelSelection");

void con_levelSelection::create(Game& game) {
    CON_levelSelection_CREATE(game, *this);
}

void con_levelSelection::step(Game& game) {
    CON_levelSelection_STEP(game, *this);
}

}  // namespace omb
