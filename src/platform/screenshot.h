#pragma once

#include <filesystem>
#include <memory>

#include "engine/draw_list.h"

namespace omb {

/// Draws with the real renderer into memory. It needs no display, and starts OpenGL only when first used.
class Screenshot {
public:
    /// `installed` is the folder of the atlas and the shaders.
    explicit Screenshot(std::filesystem::path installed);
    ~Screenshot();

    /// What a display of that size would show. Throws when OpenGL or the installed files cannot be had.
    Image take(const DrawList& list, Size display = {960, 640});

private:
    struct Studio;

    std::filesystem::path installed_;
    std::unique_ptr<Studio> studio_;
};

}  // namespace omb
