#pragma once

#include <string>

#include "bake/pictures/bitmap.h"
#include "bake/pictures/library.h"

namespace omb {

struct BakedPictures {
    Bitmap atlas;
    /// The names in C++; it changes only when they do.
    std::string header;
    std::string definitions;
};

/// Paints every block. Throws one SourceError that lists all faults, one to a line.
BakedPictures bakePictures(Library& library);

/// Fails the first line of a file of the game's texts that has a letter which one of the game's fonts lacks.
void requireLetters(Library& library, const std::string& file, std::string_view texts);

}  // namespace omb
