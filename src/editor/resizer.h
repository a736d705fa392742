#pragma once

#include "ui/controller.h"

namespace omb {

/// Sizes the editor room to `fileNameToLoad`, or with none to `editorSize_w` by `editorSize_h`, and enters
/// it.
struct con_resizer : Controller {
    static const ObjectType type;

    void create(Game& game) override;
};

}  // namespace omb
