// The widgets that show one item of the shop each.
#pragma once

#include "shop/catalogue.h"
#include "ui/button.h"
#include "ui/indicators.h"

namespace omb {

/// From the corner of a panel, of whatever screen, to those of its buttons.
inline constexpr Vec2 mainButtonOffset{0, 43};
inline constexpr Vec2 infoButtonOffset{47, -13};
inline constexpr Vec2 waitIconOffset{5, 49};

/// An item that costs coins. It makes its two buttons; its owner takes their presses and its own, and ends
/// all three.
struct gui_shopPannel : par_gui {
    static const ObjectType type;

    const Sprite* spr_back = &spr_shop_panel;
    const Sprite* spr_item = &spr_placeholder;
    std::string text;
    const Font* t_font = nullptr;
    Color t_color = colors::white;
    Color t_shadow = rgb(79, 84, 82);

    Handle<gui_button> btn_info;
    Handle<gui_button> btn_aquire;
    /// 1 after a release over the panel.
    int state = 0;
    bool isInfoActive = true;
    /// The item's place in its tab, and for an offer outside the shop the key of that tab.
    int pannelIndex = 1;
    std::string itemType;

    /// Whether the panel or its buy button was pressed, or both; neither is any longer.
    bool takePress();

    void onCreate(Game& game) override;
    void onPointerReleased(Game& game) override;
    void onDrawGui(Game& game) override;
    void describe(Description& description) const override;

protected:
    /// Between the item's picture and its title.
    virtual void drawAmount(Game& /*game*/) {}
};

/// An item that is paid for by watching videos.
struct gui_shopPannelSpecialVideoAd : gui_shopPannel {
    static const ObjectType type;

    /// The coins or gems that it gives; empty for a pack.
    std::string t_coinAmount;
    const Font* tca_font = nullptr;
    Color tca_color = colors::yellow;
    Handle<gui_progressBar> videoBar;
    Handle<gui_gfx> loadingIcon;
    bool isVideoReady = false;

    void showReady(bool ready);
    void showViews(int views, int target);

    void onCreate(Game& game) override;
    void onDestroy(Game& game) override;
    void onStep(Game& game) override;

protected:
    void drawAmount(Game& game) override;
};

gui_shopPannel& createCoinPanel(Game& game, Vec2 designPosition, const CoinItem& item, Amount price);
gui_shopPannelSpecialVideoAd& createVideoPanel(Game& game, Vec2 designPosition, const VideoItem& item);

/// The looks of the buy button of an item that is owned, and of one that is equipped.
void SHOP_item_available(const Game& game, gui_shopPannel& panel);
void SHOP_item_active(const Game& game, gui_shopPannel& panel);
/// Applies whichever of them fits. An item that is not owned keeps its price, even while it is equipped.
void SHOP_updateButtonEquip(const Game& game, gui_shopPannel& panel, std::string_view tabKey);
/// An item that is not for sale shows a padlock in place of its price, and its price again once it is.
void showWhetherForSale(const Game& game, gui_shopPannel& panel, std::string_view tabKey);

}  // namespace omb
