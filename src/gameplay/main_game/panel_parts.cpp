#include "gameplay/main_game/panel_parts.h"

#include "core/locale.h"
#include "engine/text.h"

namespace omb {
namespace {

constexpr double overlayOpacity = 0.85;
constexpr Color gemColor = rgb(30, 255, 255);

}  // namespace

gui_gfx& createOverlay(Game& game, const Sprite& picture) {
    const Rect view = game.screen.views[0].area;
    auto& overlay = createWidget<gui_gfx>(game, {"gfx", {}, Depth::overlay});
    overlay.spr = &picture;
    overlay.stretchTo({view.width, view.height});
    overlay.opacity = overlayOpacity;
    return overlay;
}

gui_label& addWallet(Game& game, Controller& con, const WalletTags& tags) {
    const Globals& g = game.globals;
    con.addPicture(game, {tags.coinIcon, {2, 1}, Depth::wallet}, &spr_iconCoinTotal);
    gui_label& coins = createAmount(game, {tags.coins, {17, 2}, Depth::wallet}, g.game_MC_collectablesAll);
    con.guiObjList.emplace_back(coins);
    con.addPicture(game, {tags.gemIcon, {60, 1}, Depth::wallet}, &spr_iconGem);
    gui_label& gems = createAmount(game, {tags.gems, {71, 2}, Depth::wallet}, g.game_MC_gemsAll, gemColor);
    con.guiObjList.emplace_back(gems);
    coins.t_vAlign = gems.t_vAlign = VAlign::top;
    return coins;
}

gui_button& addWordButton(Game& game, Controller& con, const Placement& placement, std::string_view picture) {
    return con.addButton(game, placement, LOCALE_getSpriteByName(game, picture));
}

gui_label& createAmount(Game& game, const Placement& placement, Amount amount, Color color) {
    auto& label = createWidget<gui_label>(game, placement);
    label.text = numberText(amount);
    label.t_color = color;
    label.t_hAlign = HAlign::left;
    return label;
}

WidgetList addedSince(const Controller& con, std::size_t first) {
    return {con.guiObjList.begin() + static_cast<std::ptrdiff_t>(first), con.guiObjList.end()};
}

}  // namespace omb
