#pragma once

#include "ui/controller.h"

namespace omb {

/// The choice between the built-in levels, other players' levels and the editor.
struct con_playMenu : Controller {
    static const ObjectType type;

    void create(Game& game) override;
    void step(Game& game) override;
};

}  // namespace omb
