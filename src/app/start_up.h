#pragma once

#include "ui/controller.h"

namespace omb {

/// The first room's controller: it sets the globals, starts the services and loads the saves, and is never
/// seen.
struct con_ini : Controller {
    static const ObjectType type;

    void create(Game& game) override;
};

}  // namespace omb
