#pragma once

#include "bake/pictures/library.h"

namespace omb {

/// Carries out the lines of a block, asking the library for whatever they name.
Picture paintBlock(const Block& block, Library& library);

}  // namespace omb
