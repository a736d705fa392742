/*
 * Builds and draws the shop's item panels, a plain one for things bought with coins and one for
 * rewards earned by watching videos. A panel creates its buttons as separate parts beside it; the
 * create functions then fill in picture, title and caption from the item. Presses are only noted
 * here and handed over by `takePress`, so buying is up to the caller. The functions at the end
 * change the main button of an existing panel to match what the player owns, has equipped or can
 * buy.
 */
#include "shop/panels.h"

#include <fmt/core.h>

#include "core/locale.h"
#include "core/sound.h"
#include "engine/text.h"
#include "online/adverts.h"
#include "ui/pointer.h"
#include "ui/wallet.h"

namespace omb {
namespace {

constexpr int panelDepth = -150;
constexpr int partDepth = -175;
constexpr int loadingIconDepth = -180;

constexpr Vec2 titleOffset{30, 29};
constexpr Vec2 amountOffset{54, 11};
constexpr Vec2 viewsBarOffset{0, -13};
constexpr Vec2 offScreen{-1000, -1000};
constexpr double priceOffset = 26;
constexpr double captionRaise = -2;

constexpr Color readyShadow = rgb(0, 118, 163);
constexpr Color waitingShadow = rgb(46, 97, 117);

// Takes a final position, such as a panel's own plus an offset, where createWidget is given a
// design position. The mask is set along with the picture, so both have the same shape.
template <class T>
T& createPart(Game& game, Vec2 position, const Sprite* picture, int depth = partDepth) {
    T& part = game.world.create<T>(position);
    part.spr = picture;
    part.setMask(picture);
    part.depth = depth;
    return part;
}

template <class Panel>
Panel& createPanel(Game& game, std::string_view class_, Vec2 designPosition, const Item& item) {
    // The panel's `onCreate` has run when this returns, which is why the callers can use
    // `btn_aquire` straight away. The item's picture and title are not yet known in `onCreate`.
    auto& panel = createWidget<Panel>(game, {class_, designPosition, panelDepth});
    panel.spr_item = item.picture;
    panel.text = itemTitle(game, item);
    panel.pannelIndex = item.index;
    return panel;
}

// Sets alignment and offset as well as picture and caption, so nothing of the former look stays
// behind, such as the right-aligned caption of a price.
void setLook(gui_button& button, const Sprite* picture, std::string caption) {
    button.spr = picture;
    button.text = std::move(caption);
    button.t_halign = HAlign::centre;
    button.t_offsetX = 0;
    button.t_offsetY = captionRaise;
}

void showPrice(gui_button& button, Amount price) {
    // Has to come before the two lines below, as setLook resets both the alignment and the offset.
    // Only the shown price is rounded.
    setLook(button, &spr_btn_buy, numberText(std::round(price)));
    button.t_halign = HAlign::right;
    button.t_offsetX = priceOffset;
}

}  // namespace

const ObjectType gui_shopPannel::type = defineType<gui_shopPannel>("gui_shopPannel", &par_gui::type);
// The registered parent is `par_gui`, although the class builds on the methods of
// `gui_shopPannel`.
const ObjectType gui_shopPannelSpecialVideoAd::type =
    defineType<gui_shopPannelSpecialVideoAd>("gui_shopPannelSpecialVideoAd", &par_gui::type);

bool gui_shopPannel::takePress() {
    // Taken into a variable first, so that the panel's own press is cleared even when the button
    // was pressed too. Inside the `||` it could be skipped and would then count as a press at the
    // next call.
    const bool onPanel = std::exchange(state, 0) == 1;
    return btn_aquire->takePress() || onPanel;
}

void gui_shopPannel::onCreate(Game& game) {
    t_font = game.globals.font_fontDefault;
    setMask(spr_back);
    btn_info = createPart<gui_button>(game, position() + infoButtonOffset, &spr_btn_info);
    btn_aquire = createPart<gui_button>(game, position() + mainButtonOffset, &spr_btn_buy);
    btn_aquire->text = "BUY";
}

void gui_shopPannel::onPointerReleased(Game& game) {
    if (!isInteractable(game, *this) || !GUI_clickLeftReleased_check(game, *this)) return;
    // Stays set until `takePress` reads and clears it, so several releases before that count as
    // one press.
    state = 1;
    SOUND_playSound(game, Sound::click);
}

void gui_shopPannel::onDrawGui(Game& game) {
    // Repeated at each drawing, so the mask follows a change of `spr_back`.
    setMask(spr_back);
    game.canvas.sprite(spr_back, 0, position());
    game.canvas.sprite(spr_item, 0, position());
    drawAmount(game);
    drawShadowed(game.canvas, text, position() + titleOffset,
                 {.font = t_font, .color = t_color, .hAlign = HAlign::centre, .vAlign = VAlign::middle},
                 {.shadowColor = t_shadow, .shadowOffsetX = 0});
    // The button is moved away rather than destroyed, so `btn_info` can still be used by whoever
    // asks it for a press.
    if (!isInfoActive) btn_info->moveTo(offScreen);
}

void gui_shopPannel::describe(Description& description) const {
    par_gui::describe(description);
    description.picture = spr_item;
    description.add("text", text);
    description.add("state", state);
}

void gui_shopPannelSpecialVideoAd::showReady(bool ready) {
    isVideoReady = ready;
    btn_aquire->spr = ready ? &spr_btn_watch : &spr_btn_watchWaiting;
    btn_aquire->t_shadowColor = ready ? readyShadow : waitingShadow;
    loadingIcon->visible = !ready;
}

void gui_shopPannelSpecialVideoAd::showViews(int views, int target) {
    // Shows the true numbers even when the count is past the target, as in 5/3, while the bar
    // stops at 100. For 3 of 8 views the bar stands at 37.5. A target of 0 takes the second
    // branch, so nothing is divided by zero.
    videoBar->text = fmt::format("{}/{}", views, target);
    // The maker's server may lower a target below the count.
    videoBar->value = views < target ? 100.0 * views / target : 100;
}

void gui_shopPannelSpecialVideoAd::onCreate(Game& game) {
    // Must be set before the base `onCreate`, which makes the mask from it. The font is copied
    // after that call, because the call is what sets `t_font`.
    spr_back = &spr_shop_videoPanel;
    gui_shopPannel::onCreate(game);
    tca_font = t_font;

    videoBar = createPart<gui_progressBar>(game, position() + viewsBarOffset, &spr_viewsBar);
    videoBar->sprBack = &spr_viewsBar_back;
    videoBar->barW = spr_viewsBar.width;
    videoBar->barH = spr_viewsBar.height;
    videoBar->barOffsetX = videoBar->barOffsetY = videoBar->t_offsetY = 1;

    loadingIcon = createPart<gui_gfx>(game, position() + waitIconOffset, &spr_loading, loadingIconDepth);
    loadingIcon->animSpeed = 1;
    // Comes last, because it uses `loadingIcon`. The panel starts as waiting until the first step
    // asks whether a video can be shown.
    showReady(false);
}

void gui_shopPannelSpecialVideoAd::onDestroy(Game& game) {
    game.world.destroy(videoBar);
    game.world.destroy(loadingIcon);
}

void gui_shopPannelSpecialVideoAd::onStep(Game& game) {
    // Asked anew at each step, so the button and the loading icon follow when a video becomes
    // available or stops being so.
    showReady(canShowVideo(game));
}

void gui_shopPannelSpecialVideoAd::drawAmount(Game& game) {
    // Empty for an item without an amount, as createVideoPanel then leaves it unset.
    if (t_coinAmount.empty()) return;
    game.canvas.text(
        "+" + t_coinAmount, position() + amountOffset,
        {.font = tca_font, .color = tca_color, .hAlign = HAlign::right, .vAlign = VAlign::middle});
}

gui_shopPannel& createCoinPanel(Game& game, Vec2 designPosition, const CoinItem& item, Amount price) {
    auto& panel = createPanel<gui_shopPannel>(game, "shopPannel", designPosition, item);
    showPrice(*panel.btn_aquire, price);
    return panel;
}

gui_shopPannelSpecialVideoAd& createVideoPanel(Game& game, Vec2 designPosition, const VideoItem& item) {
    const Globals& g = game.globals;
    auto& panel = createPanel<gui_shopPannelSpecialVideoAd>(game, "shopPannelVideo", designPosition, item);
    setLook(*panel.btn_aquire, &spr_btn_watchWaiting, LOCALE_getStringByCode(game, "Text20"));
    panel.btn_aquire->t_shadow = true;
    // `amount` points to a member of the globals and may be null, for a reward that has no number
    // to show.
    if (item.amount) panel.t_coinAmount = numberText(g.*item.amount);
    if (item.tabKey == "gems") panel.tca_color = gemColor;
    panel.showViews(g.*item.views, g.*item.target);
    return panel;
}

void SHOP_item_available(const Game& game, gui_shopPannel& panel) {
    setLook(*panel.btn_aquire, &spr_btn_owned, LOCALE_getStringByCode(game, "Text22"));
}

void SHOP_item_active(const Game& game, gui_shopPannel& panel) {
    setLook(*panel.btn_aquire, &spr_btn_equipped, LOCALE_getStringByCode(game, "Text23"));
}

void SHOP_updateButtonEquip(const Game& game, gui_shopPannel& panel, std::string_view tabKey) {
    const Globals& g = game.globals;
    const CoinItem* item = findCoinItem(tabKey, panel.pannelIndex);
    // An item that is unknown or not owned keeps its present look, which is how a price stays on
    // the button.
    if (!item || !item->isOwned(g)) return;
    if (g.*item->equipped == item->index)
        SHOP_item_active(game, panel);
    else
        SHOP_item_available(game, panel);
}

// Locks the button of an item that is not for sale, and brings the price back once it is. The
// price returns only over the lock picture, so a button that already says owned or equipped is not
// turned back into a buy button.
void showWhetherForSale(const Game& game, gui_shopPannel& panel, std::string_view tabKey) {
    const Globals& g = game.globals;
    const CoinItem* item = findCoinItem(tabKey, panel.pannelIndex);
    if (!item) return;
    gui_button& buy = *panel.btn_aquire;
    // The shop's sign of what cannot be had, as on a chest that cannot be opened yet.
    if (!item->isForSale(g))
        setLook(buy, &spr_btn_chestLocked, "");
    else if (buy.spr == &spr_btn_chestLocked)
        showPrice(buy, g.*item->price);
}

}  // namespace omb
