// The gamepad in the touch editor. The shoulder buttons switch it between the panel and the canvas.
#pragma once

#include "editor/editor_controller.h"

namespace omb {

/// Stands on the cell in which (`xx`, `yy`) lies.
struct editorPointer : Instance {
    static const ObjectType type;

    double xx = 0;
    double yy = 0;

    void onCreate(Game& game) override;
    void describe(Description& description) const override;
};

struct PadControl {
    /// There is none unless a gamepad was connected when the screen was entered.
    Handle<editorPointer> padPointer;
    /// The right stick has been back to its centre since it last changed the entry.
    bool padTileIsChangeable = true;
};

/// Sets the sticks' dead zone, and puts the pointer on the canvas's first cell.
void startPadControl(Game& game, PadControl& pad);
void EDITOR_padControl_update(Game& game, EditorController& con, PadControl& pad);
/// The pointer stays on the canvas, and the view follows it.
void EDITOR_movePadPointer(Game& game, editorPointer& pointer, Vec2 offset);

}  // namespace omb
