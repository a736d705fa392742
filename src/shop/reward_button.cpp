/*
 * Builds the chest button with its label and halo, and on each update sets their looks by the
 * reward clock. The three handles are filled together or left empty together, so a test of the
 * button speaks for all of them.
 */
#include "shop/reward_button.h"

#include "core/locale.h"
#include "shop/reward_clock.h"

namespace omb {
namespace {

constexpr Color waitingColor = rgb(214, 142, 15);
constexpr Vec2 textOffset{12, 30};
constexpr Vec2 haloOffset{12, 12};

}  // namespace

RewardButton addRewardButton(Game& game, Controller& con, const RewardButtonLayout& layout) {
    if (game.globals.OS_Type == "win8") return {};
    gui_button& button = con.addButton(game, {"btn_reward", layout.position, layout.depth}, &spr_btn_reward);
    gui_label& text = con.addLabel(game, {"lbl_reward", layout.position + textOffset, layout.depth},
                                   std::string{layout.firstText});
    text.t_font = game.globals.font_fontMini;
    text.t_color = waitingColor;
    auto& halo = con.add<gui_fxHaloPulse>(game, {"fx_halo", layout.position + haloOffset, layout.haloDepth});
    halo.setSprite(&spr_haloGold);
    return {button, text, halo};
}

bool updateRewardButton(Game& game, const RewardButton& group) {
    if (!group.reward_button) return false;
    const bool due = TIMEREW_checktime(game);
    group.reward_text->text = due ? LOCALE_getStringByCode(game, "Text19")
                                  : TIMEREW_getTimeString(game.globals.game_MC_rewarded, game.now());
    group.reward_text->t_color = due ? colors::yellow : waitingColor;
    group.reward_halo->visible = due;
    // The order of the operands matters: takePress() clears the latch, so it is reached only when
    // the chests are due, and an early press stays latched until then.
    return due && group.reward_button->takePress();
}

}  // namespace omb
