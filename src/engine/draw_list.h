#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/sprite.h"

namespace omb {

enum class Blend { normal, additive };

/// A part of a texture laid on four corners, multiplied by a colour.
struct Quad {
    /// Top left, top right, bottom right and bottom left of the part.
    std::array<Vec2, 4> corners;
    /// In pixels of the texture. The atlas's top-left pixel is white, which serves for plain shapes.
    Box source;
    /// Null for the atlas; otherwise one of the draw list's `images`.
    const Image* image = nullptr;
    Color color = colors::white;
    float alpha = 1;
    Blend blend = Blend::normal;
};

struct Uniform {
    std::string_view name;
    float value = 0;
};

/// Everything drawn so far, drawn once more through the installed program "shaders/NAME.frag".
struct ShaderPass {
    std::string_view program;
    /// Entries without a name are unused.
    std::array<Uniform, 4> uniforms;
    /// A second picture for the program to read, under the uniform name `samplerName`; or null.
    const Sprite* sampler = nullptr;
    std::string_view samplerName;
    /// How many of the GUI's quads lie under the pass; the others are drawn after it.
    std::size_t guiQuadsBefore = 0;
};

/// The part `area` of the room, shown on the part `port` of the screen.
struct Projection {
    Rect area;
    Rect port;
};

/// One frame's picture. The screen starts black; the room is drawn through each view, cut to its port; the
/// GUI is stretched over the whole screen; and the screen is fitted into the display, keeping its shape.
struct DrawList {
    Size screen{960, 640};
    std::vector<Projection> views;
    /// In room coordinates, back to front.
    std::vector<Quad> room;
    Vec2 guiSize{240, 160};
    /// In GUI coordinates, back to front.
    std::vector<Quad> gui;
    std::vector<ShaderPass> passes;
    /// Keeps alive the images that the quads use.
    std::vector<std::shared_ptr<const Image>> images;
};

}  // namespace omb
