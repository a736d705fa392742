#pragma once

#include "bake/pictures/bitmap.h"
#include "bake/pictures/palette.h"
#include "bake/source.h"

namespace omb {

/// A copy of a frame changed by the options that end a line, in their order. `wrap` is an option only where
/// there is somewhere to note it.
Bitmap withOptions(Bitmap frame, Words& words, const Palette& palette, bool* wrap = nullptr);

}  // namespace omb
