// The widgets that only show a picture.
#pragma once

#include "assets/pictures.h"
#include "ui/widget.h"

namespace omb {

/// What most widgets have in common: the picture `spr`.
struct PictureWidget : par_gui {
    const Sprite* spr = &spr_placeholder;

    Vec2 centre() const { return position() + spr->size() / 2; }
    void describe(Description& description) const override;
};

struct ScalablePicture : PictureWidget {
    double opacity = 1;
    double xscale = 1;
    double yscale = 1;

    /// Scales the picture to that size.
    void stretchTo(Vec2 size);
    SpriteStyle style() const { return {.scale = {xscale, yscale}, .alpha = opacity}; }
};

struct gui_gfx : ScalablePicture, Shadow {
    static const ObjectType type;

    /// At 0 the frame `subImage` is shown.
    double animSpeed = 0;
    int subImage = 0;

    void onCreate(Game& game) override;
    void onDrawGui(Game& game) override;
};

/// Removes itself after `time` seconds.
struct gui_gfxTimed : ScalablePicture {
    static const ObjectType type;

    double time = 1;
    int timeCounter = 0;
    bool fade = false;
    bool shadow = false;
    double shadow_opacity = 1;

    void onStep(Game& game) override;
    void onDrawGui(Game& game) override;
};

struct gui_gfxBackground : par_gui {
    static const ObjectType type;

    const Sprite* bck = &bck_wood;

    void onDrawGui(Game& game) override;
    void describe(Description& description) const override;
};

/// A block of one colour.
struct gui_color : ScalablePicture {
    static const ObjectType type;

    Color color = colors::white;

    void onCreate(Game& game) override;
    void onDrawGui(Game& game) override;
};

}  // namespace omb
