#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/draw_list.h"
#include "platform/gl.h"

namespace omb {

/// Draws the screen once more through a shader. Besides the pass's own uniforms, a program is given
///
///     uniform sampler2D u_screen;   the picture so far
///     varying vec2 v_place;         where on it this pixel lies, from (0, 0) at the bottom left to (1, 1)
///     uniform vec4 u_samplerArea;   where the second picture lies in its texture: corner (xy) and extent
///     (zw),
///                                   such that `xy + v_place * zw` stretches it over the screen
///
/// A program is built, and the surface made, only when a pass first needs it.
class ScreenPasses {
public:
    explicit ScreenPasses(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// `screen` is in pixels of the display, and `sampled` holds the pass's second picture, if it has one.
    /// Throws when the program is missing or does not build.
    void draw(const ShaderPass& pass, const Texture& sampled, Box screen, Size display);
    void releaseSurface() { surface_.reset(); }

private:
    const Program& program(std::string_view name);

    std::filesystem::path folder_;
    std::map<std::string, Program, std::less<>> programs_;
    std::optional<Texture> surface_;
};

}  // namespace omb
