#pragma once

#include "editor/editor_controller.h"

namespace omb {

/// The designer's editor: every piece, named files and a canvas of any size, but no sharing.
struct con_editor : EditorController {
    static const ObjectType type;

    RequestId save_dialog = 0;
    RequestId load_dialog = 0;
    RequestId newMapTilesX_dialog = 0;
    RequestId newMapTilesY_dialog = 0;
    Handle<gui_label> coordinatesLabel;

    void create(Game& game) override;
    void step(Game& game) override;
    bool verify(Game& game) const override;
    void onDialog(Game& game, const DialogEvent& event) override;
};

}  // namespace omb
