#pragma once

#include "ui/widget.h"

namespace omb {

/// A text about its position. It wraps nothing: only "#" breaks a line.
struct gui_label : par_gui, Shadow {
    static const ObjectType type;

    std::string text;
    const Font* t_font = nullptr;
    Color t_color = colors::white;
    HAlign t_hAlign = HAlign::centre;
    VAlign t_vAlign = VAlign::middle;

    void onCreate(Game& game) override;
    void onDrawGui(Game& game) override;
    void describe(Description& description) const override;

protected:
    void drawText(Canvas& canvas, Vec2 at) const;
};

}  // namespace omb
