// The widgets that show how much there is of something, or which of several is chosen.
#pragma once

#include "ui/picture.h"

namespace omb {

/// `spr`, stretched to `value` percent of its width, over `sprBack`.
struct gui_progressBar : PictureWidget {
    static const ObjectType type;

    const Sprite* sprBack = &spr_block;
    Color barColor = colors::white;
    Color barBackground = colors::grey;
    double barOffsetX = 0;
    double barOffsetY = 0;
    double value = 0;
    /// These only place the text.
    double barW = 250;
    double barH = 10;

    std::string text;
    const Font* t_font = nullptr;
    Color t_color = colors::white;
    double t_offsetX = 0;
    double t_offsetY = 0;
    HAlign t_halign = HAlign::centre;
    VAlign t_valign = VAlign::middle;

    void onCreate(Game& game) override;
    void onDrawGui(Game& game) override;
    void describe(Description& description) const override;
};

/// A row of tokens: frame 1 of `spr` for a full one, frame 0 for an empty one.
struct gui_tokenCounter : PictureWidget, Shadow {
    static const ObjectType type;

    double opacity = 1;
    int tokenNum_max = 3;
    int tokenNum_now = 3;
    int tokenNum_prev = 3;
    /// The row's colour for the one frame in which the count has changed.
    Color changeColor = colors::red;

    void onDrawGui(Game& game) override;
};

/// A row of tabs, all as wide as the first. Its creator gives it a mask that spans them.
struct gui_tabsAdv : par_gui {
    static const ObjectType type;

    std::vector<const Sprite*> sprOffList;
    std::vector<const Sprite*> sprOnList;
    /// The index of the selected tab.
    int state = 0;
    /// Set by a selection, and cleared by the owner.
    bool justClicked = false;
    /// The index of the last tab, for the owner's keys.
    int tabCount = 4;

    void onPointerReleased(Game& game) override;
    void onDrawGui(Game& game) override;
    void describe(Description& description) const override;
};

}  // namespace omb
