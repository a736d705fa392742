/*
 * Runs the shop room around two globals: `shop_itemType`, the key of the current tab, and
 * `shopPannels`, the handles of its panels. Opening the room or using the tab bar leads to
 * showTab, which replaces the panels and moves the pad focus. Each step then polls the bar, the
 * wallet and the panels, and passes presses on to the coin or the video purchase code.
 */
#include "shop/shop_screen.h"

#include "gameplay/bursts.h"
#include "shop/purchases.h"
#include "shop/video_payment.h"
#include "ui/effects.h"
#include "ui/pad_focus.h"
#include "ui/popup.h"

namespace omb {
namespace {

struct Tab {
    std::string_view key;
    const Sprite* off;
    const Sprite* on;
    void (*build)(Game&);
};

// A row's place is also the tab bar's state, used in both directions: a click turns the state into
// a key, and a key sets the state. Sprites are added to the bar in the same order.
constexpr Tab tabs[] = {
    {"typeA", &spr_tab_shieldsOff, &spr_tab_shieldsOn, SHOP_pannels_create_typeA},
    {"typeB", &spr_tab_heartsOff, &spr_tab_heartsOn, SHOP_pannels_create_typeB},
    {"typeC", &spr_tab_amuletsOff, &spr_tab_amuletsOn, SHOP_pannels_create_typeC},
    {"packs", &spr_tab_packsOff, &spr_tab_packsOn, SHOP_pannels_create_packs},
    {"collectables", &spr_tab_coinsOff, &spr_tab_coinsOn, SHOP_pannels_create_collectables},
    {"gems", &spr_tab_gemsOff, &spr_tab_gemsOn, SHOP_pannels_create_gems},
};

void buildPanels(Game& game, std::string_view tabKey) {
    Globals& g = game.globals;
    for (int index = 1; index <= itemsPerTab; ++index) {
        const Vec2 position = panelPositions[index - 1];
        // Whatever has no coin item must have a video item, since that lookup is dereferenced
        // untested. Item indexes start at 1, positions at 0.
        if (const CoinItem* item = findCoinItem(tabKey, index))
            g.shopPannels.emplace_back(createCoinPanel(game, position, *item, g.*item->price));
        else
            g.shopPannels.emplace_back(createVideoPanel(game, position, *findVideoItem(tabKey, index)));
    }
}

void addTabBar(Game& game, con_shop& con) {
    auto& bar = con.add<gui_tabsAdv>(game, {"tab_shop", {14, 22}});
    for (const Tab& tab : tabs) {
        bar.sprOffList.push_back(tab.off);
        bar.sprOnList.push_back(tab.on);
    }
    bar.setMask(&spr_tab_mask);
    // The highest state, not the number of tabs: six rows give 5, an inclusive bound in
    // followTabBar.
    bar.tabCount = std::size(tabs) - 1;
    con.tabObj = bar;
}

void showTab(Game& game, con_shop& con) {
    const Globals& g = game.globals;
    SHOP_pannels_create(game, con, g.shop_itemType);
    // Needs the new panels in place; the back button takes the focus when the key built none.
    focusAmongAllButtons(game, g.shopPannels.empty() ? con.backButton : g.shopPannels.front()->btn_aquire);
}

void followTabBar(Game& game, con_shop& con) {
    gui_tabsAdv& bar = *con.tabObj;
    // Turns a shoulder press into a click on the bar, so both ways of input share the code below.
    // At state 5 a step right would give 6, beyond `tabCount`, and is ignored.
    const auto moveOn = [&](PadButton shoulder, int step) {
        const int next = bar.state + step;
        if (game.globals.game_popupOn || !game.input.pressed(shoulder) || next < 0 || next > bar.tabCount)
            return;
        bar.state = next;
        bar.justClicked = true;
    };
    moveOn(PadButton::shoulderRight, 1);
    moveOn(PadButton::shoulderLeft, -1);

    // Clears the click while reading it, so the panels are rebuilt once and not on every step.
    if (!std::exchange(bar.justClicked, false)) return;
    game.globals.shop_itemType = tabs[std::clamp(bar.state, 0, bar.tabCount)].key;
    showTab(game, con);
}

void tendVideoPanel(Game& game, gui_shopPannelSpecialVideoAd& panel, bool pressed) {
    // The press has already been taken from the panel, so one made while no video is ready is
    // dropped, not kept for later.
    if (pressed && panel.isVideoReady) {
        showOverScreen(game, PS_gachaStars(game, panel.btn_aquire->centre()));
        SHOP_payWithVideoAd(game, panel, game.globals.shop_itemType);
    }
    if (!game.platform.videoAdverts.isReady()) panel.showReady(false);
}

void tendPanel(Game& game, gui_shopPannel& panel) {
    const std::string& tabKey = game.globals.shop_itemType;
    // Both presses are taken before the popup test, so one that arrives under an open popup is
    // discarded and does not act when it closes.
    const bool infoPressed = panel.btn_info->takePress();
    const bool pressed = panel.takePress();
    if (game.globals.game_popupOn) return;

    SHOP_updateButtonEquip(game, panel, tabKey);
    showWhetherForSale(game, panel, tabKey);
    if (infoPressed) openMessageWithText(game, SHOP_getInfo(game, panel.pannelIndex, tabKey));
    if (auto* videoPanel = panel.as<gui_shopPannelSpecialVideoAd>())
        tendVideoPanel(game, *videoPanel, pressed);
    else if (pressed)
        SHOP_itemBuy(game, panel, tabKey);
}

RoomId backRoom(const Globals& g) {
    if (g.game_prevRoom == "mainMenu") return rm_mainMenu;
    if (g.game_prevRoom == "editor") return rm_editorPhone;
    return g.sharedLevelMode ? rm_mainGame : rm_levelSelection;
}

void CON_shop_CREATE(Game& game, con_shop& con) {
    // Cleared before anything can be bought, since priceToPay would go on charging the discounted
    // price.
    game.globals.isOffer = false;
    con.openStall(game);
    addTabBar(game, con);
    con.addPicture(game, framePlacement, &spr_shop_frame);
    con.wallet = addWallet(game, con);
    // Comes last, because it sets the state of the tab bar and may give the focus to the back
    // button.
    showTab(game, con);
}

void CON_shop_STEP(Game& game, con_shop& con) {
    Globals& g = game.globals;
    con.tendStall(game, backRoom(g));
    followTabBar(game, con);
    updateWallet(game, con.wallet);
    for (const Handle<gui_shopPannel>& panel : g.shopPannels) tendPanel(game, *panel);
    // Drops the handles only after the loop above has used them; no panel is destroyed here.
    if (game.isLeavingRoom()) g.shopPannels.clear();
}

}  // namespace

const ObjectType con_shop::type = defineType<con_shop>("con_shop");

void con_shop::create(Game& game) {
    CON_shop_CREATE(game, *this);
}

void con_shop::step(Game& game) {
    CON_shop_STEP(game, *this);
}

void SHOP_pannels_create(Game& game, con_shop& con, std::string_view tabKey) {
    // Happens before the key is looked up, so an unknown key leaves no panels and the bar where it
    // was.
    SHOP_pannels_destroy(game);
    const Tab* tab = std::ranges::find(tabs, tabKey, &Tab::key);
    if (tab == std::end(tabs)) return;
    tab->build(game);
    con.tabObj->state = static_cast<int>(tab - std::begin(tabs));
}

void SHOP_pannels_destroy(Game& game) {
    // The global list is emptied first, so it holds no handle to an ended panel. The buttons go
    // before the panel, through which they are reached.
    for (const Handle<gui_shopPannel>& panel : std::exchange(game.globals.shopPannels, {})) {
        if (!panel) continue;
        game.world.destroy(panel->btn_info);
        game.world.destroy(panel->btn_aquire);
        game.world.destroy(panel);
    }
}

// clang-format off
void SHOP_pannels_create_typeA(Game& game) { buildPanels(game, "typeA"); }
void SHOP_pannels_create_typeB(Game& game) { buildPanels(game, "typeB"); }
void SHOP_pannels_create_typeC(Game& game) { buildPanels(game, "typeC"); }
void SHOP_pannels_create_packs(Game& game) { buildPanels(game, "packs"); }
void SHOP_pannels_create_collectables(Game& game) { buildPanels(game, "collectables"); }
void SHOP_pannels_create_gems(Game& game) { buildPanels(game, "gems"); }
// clang-format on

void SHOP_showInfo_DEPRECATED(Game& game, con_shop& con, int index, std::string_view tabKey) {
    const Globals& g = game.globals;
    // Without both the text and its background nothing changes, `popupMessageOn` included.
    if (!g.popup_text || !g.popup_bck) return;
    g.popup_text->text = SHOP_getInfo(game, index, tabKey);
    g.popup_text->visible = g.popup_bck->visible = true;
    con.popupMessageOn = true;
}

}  // namespace omb
