#pragma once

#include <string>
#include <vector>

#include "bake/pictures/bitmap.h"
#include "bake/pictures/library.h"

namespace omb {

struct SheetRequest {
    /// Wildcard patterns for the names of pictures or of their files.
    std::vector<std::string> patterns;
    int scale = 4;
    Pixel background;
};

/// Every frame of the matching pictures, enlarged and under their names. Throws if nothing matches.
Bitmap contactSheet(Library& library, const SheetRequest& request);

}  // namespace omb
