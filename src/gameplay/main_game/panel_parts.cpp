/*
 * Makes the widgets that the pause menu and the panels have in common. Overlays and amounts are
 * handed back for the caller to file in a list, while wallets and word buttons go through the
 * controller. A caller that notes the size of `guiObjList` first can have `addedSince` pick out
 * what it has added.
 */
#include "gameplay/main_game/panel_parts.h"

#include "core/locale.h"
#include "engine/text.h"

namespace omb {
namespace {

constexpr double overlayOpacity = 0.85;

}  // namespace

gui_gfx& createOverlay(Game& game, const Sprite& picture) {
    const Rect view = game.screen.views[0].area;
    auto& overlay = createWidget<gui_gfx>(game, {"gfx", {}, Depth::overlay});
    // Keeps the address and no copy, so the picture must outlive the widget.
    overlay.spr = &picture;
    overlay.stretchTo({view.width, view.height});
    overlay.opacity = overlayOpacity;
    return overlay;
}

gui_label& addPanelWallet(Game& game, Controller& con, const WalletTags& tags) {
    constexpr WalletLayout usual;
    // Lends its usual places to everything but the label of the coins.
    const Wallet wallet = addWallet(game, con,
                                    {{tags.coinIcon, usual.coinIcon.position, Depth::wallet},
                                     {tags.coins, {17, 2}, Depth::wallet},
                                     {tags.gemIcon, usual.gemIcon.position, Depth::wallet},
                                     {tags.gems, usual.gems.position, Depth::wallet}});
    wallet.coins->t_color = colors::white;
    return *wallet.coins;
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

// The result is a list of its own, so later additions do not show up in it. With five widgets and
// `first` at 3 it holds those at 3 and 4; `first` must not be greater than the size.
WidgetList addedSince(const Controller& con, std::size_t first) {
    return {con.guiObjList.begin() + static_cast<std::ptrdiff_t>(first), con.guiObjList.end()};
}

}  // namespace omb
