/*
 * Lists shared levels in a chosen order and starts the one that is picked. Opening the screen or
 * pressing a sort button requests a list; the web event only stores the answer and raises flags,
 * and the step then reads it over one or more frames and builds the widget. A chosen row sends a
 * second request, whose answer is checked and saved, and an alarm then enters the level. The
 * widget's rows and the vector of ids share one index, so they have to be replaced together.
 */
#include "editor/shared/browser.h"

#include "core/debug_log.h"
#include "core/locale.h"
#include "core/screen.h"
#include "core/sound.h"
#include "editor/shared/download.h"
#include "editor/shared/level_list.h"
#include "ui/drag_list.h"
#include "ui/pad_focus.h"
#include "ui/paged_list.h"
#include "ui/popup.h"

namespace omb {
namespace {

using Browser = con_levelSelectionShare;

constexpr double listPaneWidth = 152;
constexpr double rowsLeft = 6;
constexpr Color rowShadow = rgb(96, 57, 19);
constexpr Vec2 firstSortButton{158, 64};
constexpr double sortButtonPitch = 24;
constexpr double arrowOverlap = 2;

// `CONTROLLER` must already be this browser, even while it is being created, because the first
// list is requested from there.
Browser& browserOf(Game& game) {
    return *game.globals.CONTROLLER->as<Browser>();
}

gui_dragMenu& SHARED_drawList(Game& game, std::vector<std::string> names) {
    auto& list = game.world.create<gui_dragMenu>({rowsLeft, 0});
    list.depth = Depth::widget;
    list.spacing = 3;
    list.hotspotW = list.btn_Spr->width;
    list.hotspotH = game.room().size.height;
    list.loadingText = LOCALE_getStringByCode(game, "Text17");
    list.btnFont_showadowColor = list.btnFont_numShadow = rowShadow;
    list.scroll_xOffset = -4;
    list.scroll_w = 1;
    list.scroll_h = 7;
    list.scroll_colBck = rgb(66, 66, 66);
    list.scroll_col = rgb(160, 160, 160);
    list.btn_textsList = std::move(names);
    list.onRowChosen = SHARED_dragMenu_btnPressCallback;
    list.isLoading = false;
    return list;
}

// The list for players with a gamepad, in pages. It copies the names, while the dragged list takes
// over a vector of its own.
gui_pageMenu& SHARED_drawButtonList(Game& game, const std::vector<std::string>& names) {
    auto& list = game.world.create<gui_pageMenu>();
    list.depth = Depth::widget;
    list.list_btnStr = names;
    list.btnList_offsetX = rowsLeft;
    list.btnList_offsetY = 25;
    list.btn_charLimit = 18;
    list.navBtn_prevOffsetX = 35;
    list.navBtn_nextOffsetX = 92;
    list.navLab_labelOffsetX = 76;
    list.navLab_labelOffsetY = 13;
    list.textShadowColor = rowShadow;
    list.onRowChosen = SHARED_dragMenu_btnPressCallback;
    // The build is left to an alarm, so that the fields set above are in place when it runs.
    list.setAlarm(gui_pageMenu::buildAlarm, 1);
    return list;
}

void showMessage(Game& game, const Browser& con) {
    con.message->visible = true;
    con.message->text = LOCALE_getStringByCode(game, "Text17");
}

// Without a list the function returns early: the message stays up, and the names and ids keep
// their former values.
void showList(Game& game, Browser& con, std::optional<LevelList> answer) {
    if (!answer) {
        debugLog(game, "SHARED: the answer is no list of levels");
        return;
    }
    game.world.destroy(con.dragMenuObj);
    // This moves the names out of the answer, which is why the dragged list below is given
    // `namesToShow` instead.
    SHARED_levelList_GetLevelNames(*answer, con.lvls_nameList);
    SHARED_levelList_GetLevelURLS(*answer, con.lvls_urlList);
    if (con.padOn) {
        con.dragMenuObj = SHARED_drawButtonList(game, con.lvls_nameList);
    } else {
        con.dragMenuObj = SHARED_drawList(game, std::move(answer->namesToShow));
    }
    con.message->visible = false;
    con.message->text.clear();
}

/// Reads the next piece of the answer, and shows the list once it is read.
void readList(Game& game, Browser& con) {
    const std::string_view answer = con.http_dataReceived;
    // An answer of 1,200,000 bytes takes three frames: 524,288, again 524,288, and the remaining
    // 151,424.
    const std::size_t piece = std::min(listBytesPerFrame, answer.size() - con.http_dataRead);
    const bool readable = con.http_dataReader->read(answer.substr(con.http_dataRead, piece));
    con.http_dataRead += piece;
    // Broken JSON does not wait for the remaining bytes but goes straight to `finish`, which then
    // returns nothing.
    if (readable && con.http_dataRead < answer.size()) return;
    auto list = con.http_dataReader->finish(con.http_dataCut);
    // An empty reader tells the step that there is nothing more to read.
    con.http_dataReader.reset();
    showList(game, con, std::move(list));
}

// Puts the arrow to the left of the button, reaching 2 pixels into it: for a button at x 158 and
// an arrow 20 wide, x is 158 - 20 + 2 = 140.
void pointArrowAt(const Browser& con, const par_gui& button) {
    con.buttonArrow->moveTo({button.x() - con.buttonArrow->spr->width + arrowOverlap, button.y()});
}

void addListPane(Game& game, Browser& con) {
    const double height = game.globals.screen_displayHeight;
    auto& shade = createWidget<gui_gfx>(game, {"gfx_popup_bck", {0, 0}, 0});
    shade.spr = &spr_auxCol_black;
    shade.opacity = 0.5;
    shade.stretchTo({listPaneWidth, height});
    createWidget<gui_gfx>(game, {"gfx_parentesis", {151, 4}, -1}).spr = &spr_browser_bracket;

    con.message = createWidget<gui_labelSpecial>(game, {"", {89, height / 2}});
    con.message->t_maxW = 190;
    con.message->t_hAlign = HAlign::centre;
    con.message->shadow = false;
    showMessage(game, con);
}

/// Returns the first of them.
gui_button& addSortButtons(Game& game, Browser& con) {
    // The buttons stand in the order of the table, at y 64, 88, 112 and 136.
    Vec2 place = firstSortButton;
    for (const ListOrder& order : listOrders) {
        gui_button& button = con.addButton(game, {order.buttonClass, place}, &spr_browser_sort);
        button.text = LOCALE_getStringByCode(game, order.captionKey);
        button.t_shadow = true;
        button.t_shadowColor = rgb(0, 118, 163);
        button.t_offsetY = -2;
        place.y += sortButtonPitch;
    }
    // The first entry must be the order in `http_filter`, since the screen opens with the arrow on
    // this button.
    return *con.find(listOrders[0].buttonClass)->as<gui_button>();
}

void CON_levelSelectionShare_CREATE(Game& game, Browser& con) {
    SCREEN_setup(game);
    game.globals.game_prevRoom = "levelSelectionShare";
    SOUND_playMusic(game, Sound::menuMusic);
    // Coming back from a shared level ends that mode, and with it any test play.
    setSharedLevelMode(game, false);

    addListPane(game, con);
    con.addBackButton(game);
    gui_button& mostRecent = addSortButtons(game, con);
    con.buttonArrow = con.addPicture(game, {"gfx", {}, Depth::widget - 1}, &spr_browser_arrow);
    pointArrowAt(con, mostRecent);

    SHARED_getLevelList(game, con.http_filter);
    focusAmongAllButtons(game, mostRecent);
}

// The class must belong to a button that exists, as the result of the search is used unchecked.
bool takePress(const Browser& con, std::string_view class_) {
    return con.find(class_)->as<gui_button>()->takePress();
}

void CON_levelSelectionShare_STEP(Game& game, Browser& con) {
    // Leaving does not end the step; the rest of it still runs in this frame.
    if (isBackKeyPressed(game)) {
        SOUND_playSound(game, Sound::click);
        game.goTo(rm_playMenu);
    }
    GUI_padGUI_update(game, con.padList);
    if (takePress(con, "btn_back") || game.input.pressed(PadButton::face2)) game.goTo(rm_playMenu);

    for (const ListOrder& order : listOrders) {
        if (!takePress(con, order.buttonClass)) continue;
        pointArrowAt(con, *con.find(order.buttonClass));
        // The new request replaces the id in `http_data`, so an answer still on its way for the
        // former order no longer matches.
        SHARED_getLevelList(game, order.name);
        game.world.destroy(con.dragMenuObj);
        showMessage(game, con);
        // What has come in this very frame, or is still being read, is in the order that the player no
        // longer wants.
        con.http_isReceivedOk = false;
        con.http_dataReader.reset();
    }

    // Stands after the sort buttons, so that a press in this frame can still withdraw the answer.
    if (con.http_isReceivedOk) {
        // A reader still at work is replaced, and the count of bytes read goes back to 0 with it,
        // so that both begin on the new answer.
        con.http_dataReader.emplace(con.http_dataReceived.size());
        con.http_dataRead = 0;
    }
    if (con.http_dataReader) {
        readList(game, con);
    } else if (con.http_isReceived) {
        showMessage(game, con);
    }
    // The flags last for one step. Reading goes on without them, for as long as the reader exists.
    con.http_isReceived = con.http_isReceivedOk = false;
}

void CON_levelSelectionShare_ALARM0(Game& game) {
    SHARED_playLevel(game);
}

void receiveList(Game& game, Browser& con, const WebEvent& event) {
    // Raised for progress too, so the step refreshes the message while the answer is still coming
    // in.
    con.http_isReceived = true;
    if (event.stillReceiving()) return;
    if (event.failed() || event.body.empty() || event.body == game.globals.iosNetErrorString) {
        openError(game, "error5");
        return;
    }
    // The text is copied because it is read over later frames, when the event is gone.
    con.http_dataReceived = event.body;
    con.http_dataCut = event.cut;
    con.http_isReceivedOk = true;
}

void receiveLevel(Game& game, const Browser& con, const WebEvent& event) {
    if (event.stillReceiving()) return;
    const bool isLevel = !event.failed() && isPlayableMap(event.body);
    // On success the list is left in its loading state, as the alarm is about to leave the screen.
    if (isLevel && SHARED_runSharedLevel(game, event.body)) return;
    // "error1" stands for a good map that could not be saved, "error5" for a failed download or a
    // map that cannot be played.
    openError(game, isLevel ? "error1" : "error5");
    // A sort button may have destroyed the list while the level was on its way.
    if (con.dragMenuObj) con.dragMenuObj->isLoading = false;
}

}  // namespace

const ObjectType con_levelSelectionShare::type = defineType<Browser>("con_levelSelectionShare");

void con_levelSelectionShare::create(Game& game) {
    CON_levelSelectionShare_CREATE(game, *this);
}

void con_levelSelectionShare::step(Game& game) {
    CON_levelSelectionShare_STEP(game, *this);
}

void con_levelSelectionShare::onAlarm(Game& game, int /*alarm*/) {
    CON_levelSelectionShare_ALARM0(game);
}

void con_levelSelectionShare::onWeb(Game& game, const WebEvent& event) {
    if (event.id == http_data) receiveList(game, *this, event);
    if (event.id == http_dataLevel) receiveLevel(game, *this, event);
}

void SHARED_getLevelList(Game& game, std::string_view orderName) {
    // "MostRecent" becomes "?list=recent"; a name that is no order's leaves the word empty.
    browserOf(game).http_data = game.platform.web.getBeginning(
        game.globals.sharedLevelServerUrl + "?list=" + std::string{orderWord(orderName)}, mostListBytes);
}

void SHARED_dragMenu_btnPressCallback(Game& game, std::size_t row) {
    Browser& con = browserOf(game);
    // A level is about to start, and must not be played under the id of another.
    if (con.isAlarmSet(playLevelAlarm)) return;
    // Set before the request, which reads the id from there. Choosing another row replaces both
    // the id and the request, so an accepted answer belongs to the id that is stored.
    game.globals.sharedLevel_levelHarlID = con.lvls_urlList.at(row);
    con.http_dataLevel = requestSharedLevel(game);
}

}  // namespace omb
