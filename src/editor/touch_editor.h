#pragma once

#include "editor/canvas_view.h"
#include "editor/level_upload.h"
#include "editor/pad_control.h"

namespace omb {

/// The editor that players get: few pieces, one size of canvas, a gamepad that paints, and sharing.
struct con_editorPhone : EditorController, MiniMap, PadControl, LevelUpload {
    static const ObjectType type;

    Handle<gui_label> gemsLabel;
    Handle<gui_gfx> mapPointer;

    void create(Game& game) override;
    void step(Game& game) override;
    bool verify(Game& game) const override;
    void onDialog(Game& game, const DialogEvent& event) override;
    void onWeb(Game& game, const WebEvent& event) override;
};

/// The yes of the sharing question.
void EDITOR_shareLevel(Game& game);

}  // namespace omb
