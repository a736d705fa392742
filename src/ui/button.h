#pragma once

#include "ui/label.h"
#include "ui/picture.h"

namespace omb {

/// The look that all buttons share: frame 0 of `spr`, or frame 1 while pressed, under a caption.
struct ButtonFace : PictureWidget {
    int state = 0;
    const Sprite* btn_hilight = &spr_btn_hilight;
    Color btn_tint = colors::white;

    std::string text;
    const Font* t_font = nullptr;
    Color t_color = colors::white;
    /// From the picture's centre.
    double t_offsetX = 0;
    double t_offsetY = 0;
    HAlign t_halign = HAlign::centre;
    VAlign t_valign = VAlign::middle;

    /// Sets the picture and, at once, the area that it covers; setting `spr` alone does that at the next
    /// draw.
    void setPicture(const Sprite* picture);

    void onCreate(Game& game) override;
    void describe(Description& description) const override;

protected:
    void drawFace(Canvas& canvas, const Shadow& captionShadow, double opacity = 1);
    void showReleased();
};

/// A button that latches: `state` becomes 1 when the pointer is released over it, wherever the press began,
/// and stays 1 until its owner takes the press.
struct LatchingButton : ButtonFace {
    bool t_shadow = false;
    Color t_shadowColor = colors::black;
    double t_shadowAlpha = 1;
    double t_shadowOffsetX = 1;
    double t_shadowOffsetY = 1;

    /// Whether it was pressed; it no longer is.
    bool takePress() { return std::exchange(state, 0) == 1; }

protected:
    /// Whether the release was over the button.
    bool handleRelease(Game& game);
    Shadow captionShadow() const {
        return {t_shadow, t_shadowColor, t_shadowAlpha, t_shadowOffsetX, t_shadowOffsetY};
    }
};

struct gui_button : LatchingButton {
    static const ObjectType type;

    bool animated = false;
    double animSpeed = 1;
    /// A label that its owner keeps with it.
    Handle<gui_label> label;
    /// Where it belongs, for an owner that moves it away for a while.
    double origX = 0;
    double origY = 0;
    /// A paged list's row: its slot on the page, from 0.
    std::size_t i = 0;
    /// The game room's pause button: the game runs.
    bool pauseIsOff = true;

    void onPointerPressed(Game& game) override;
    void onPointerReleased(Game& game) override;
    void onDrawGui(Game& game) override;
};

/// `state` is 1 for as long as the pointer that was pressed on it is held.
struct gui_buttonHoldable : ButtonFace, Shadow {
    static const ObjectType type;

    void onCreate(Game& game) override;
    void onPointerPressed(Game& game) override;
    void onPointerReleased(Game& game) override;
    void onDrawGui(Game& game) override;
};

/// The row of an earlier kind of list: it ignores popups, and notes at what height it was pressed and
/// released.
struct gui_buttonDrag_DEPRECATED : LatchingButton {
    static const ObjectType type;

    double btn_alpha = 1;
    bool isDragged = false;
    double mouse_press = 0;
    double mouse_release = 0;
    double mouse_threshold = 10;

    void onPointerPressed(Game& game) override;
    void onPointerReleased(Game& game) override;
    void onDrawGui(Game& game) override;
};

/// Whether the pointer lies on any widget, or on any button, visible or not.
bool GUI_verifyMouseOverGui(const Game& game);
bool GUI_verifyMouseOverGuiButton(const Game& game);

}  // namespace omb
