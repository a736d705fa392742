#pragma once

#include "ui/controller.h"

namespace omb {

/// The congratulations after the last built-in level.
struct con_end : Controller {
    static const ObjectType type;

    Handle<gui_button> moreButton;

    void create(Game& game) override;
    void step(Game& game) override;
};

}  // namespace omb
