/*
 * Counts views towards each item's target and hands the item over when the count reaches it. The
 * count lives in the globals and is saved on each press, so progress carries over between presses.
 */
#include "shop/video_payment.h"

#include "core/game.h"
#include "core/save_change.h"
#include "core/save_files.h"
#include "online/adverts.h"
#include "online/analytics.h"
#include "shop/goods.h"

namespace omb {
namespace {

// The item's fields choose the goods: an amount means gems or coins by its tab, a pack level above
// 0 means equipment and hearts, and neither means the levels.
void deliver(Game& game, int effect) {
    Globals& g = game.globals;
    const VideoItem& item = videoItemWithEffect(effect);
    if (item.amount) {
        grant(game, {item.tabKey == "gems" ? Prize::Kind::gem : Prize::Kind::coin, g.*item.amount});
    } else if (item.packLevel > 0) {
        g.game_MC_shield = g.game_MC_amulet = item.packLevel;
        addHearts(game, item.packLevel);
    } else {
        grant(game, {Prize::Kind::level, 1.0 * g.game_levelsTotal});
        JSON_vAd_write(game);
    }
}

void countView(Game& game, const VideoItem& item) {
    int& views = game.globals.*item.views;
    const int target = game.globals.*item.target;
    // With a target of 3, three presses count 1, 2, 3 and the third delivers. The count stays at
    // 3, so the panel can show it full; the fourth press only resets it, and the fifth counts 1.
    if (views >= target) {
        views = 0;
    } else if (++views == target) {
        ANALYTICS_send(game, "BuyHardWithVideoAds", std::to_string(item.effect));
        deliver(game, item.effect);
        JSON_ini_write(game);
        JSON_vAd_write(game);
        JSON_ini_fechaUpdateEnLocal(game);
    }
}

}  // namespace

void SHOP_payWithVideoAd(Game& game, gui_shopPannelSpecialVideoAd& panel, std::string_view tabKey) {
    const SaveChange change{game};
    if (const VideoItem* item = findVideoItem(tabKey, panel.pannelIndex)) {
        countView(game, *item);
        panel.showViews(game.globals.*item->views, game.globals.*item->target);
    }
    // Runs on every press, so a count still short of its target is written too.
    JSON_vAd_write(game);
    ADS_videoBanner_show(game);
}

// clang-format off
void SHOP_purchase_effect_1(Game& game) { deliver(game, 1); }
void SHOP_purchase_effect_2(Game& game) { deliver(game, 2); }
void SHOP_purchase_effect_3(Game& game) { deliver(game, 3); }
void SHOP_purchase_effect_4(Game& game) { deliver(game, 4); }
void SHOP_purchase_effect_5(Game& game) { deliver(game, 5); }
void SHOP_purchase_effect_6(Game& game) { deliver(game, 6); }
void SHOP_purchase_effect_7(Game& game) { deliver(game, 7); }
void SHOP_purchase_effect_8(Game& game) { deliver(game, 8); }
void SHOP_purchase_effect_9(Game& game) { deliver(game, 9); }
// clang-format on

}  // namespace omb
