/*
 * Turns quads into triangles in clip space and draws them with one shader program. Positions,
 * texture coordinates and tints are worked out as each quad is added, through the view and display
 * that begin stored, so begin must come first. The gathered vertices are drawn when the texture
 * changes, when begin is called again, or when the caller flushes; the last quads of a frame
 * therefore need a flush of their own.
 */
#include "platform/sprite_batch.h"

namespace omb {
namespace {

constexpr const char* vertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texel;
attribute vec4 a_tint;
varying vec2 v_texel;
varying vec4 v_tint;
void main() {
    v_texel = a_texel;
    v_tint = a_tint;
    gl_Position = vec4(a_position, 0.0, 1.0);
})";

// The texel's colour is multiplied by its alpha here, as the tint's was beforehand. A
// half-transparent texel under a tint with alpha 0 gives half its tinted colour and an alpha of 0,
// so it is purely added.
constexpr const char* fragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texel;
varying vec4 v_tint;
void main() {
    vec4 texel = texture2D(u_texture, v_texel);
    gl_FragColor = vec4(texel.rgb, 1.0) * texel.a * v_tint;
})";

// In the order of the names given to program_; flush uses these values as attribute locations.
enum Attribute : GLuint { positionAttribute, texelAttribute, tintAttribute };

/// Keeps a sample on a quad's very edge from straying into the picture next to it in the atlas.
constexpr double texelInset = 1.0 / 128;

/// The tint is multiplied by its alpha beforehand, and its own alpha says only how much of what lies behind
/// is hidden. An additive quad hides nothing, and so needs no blend function of its own.
std::array<std::uint8_t, 4> tintOf(const Quad& quad) {
    const double alpha = std::clamp<double>(quad.alpha, 0, 1);
    const auto scaled = [alpha](int channel) {
        return static_cast<std::uint8_t>(roundPixel(channel * alpha));
    };
    return {scaled(redOf(quad.color)), scaled(greenOf(quad.color)), scaled(blueOf(quad.color)),
            scaled(quad.blend == Blend::additive ? 0 : 255)};
}

bool isUpright(const Quad& quad) {
    // An exact comparison of the top and left edges, so a slightly turned quad is not snapped to
    // pixels and moves smoothly.
    return quad.corners[0].y == quad.corners[1].y && quad.corners[0].x == quad.corners[3].x;
}

}  // namespace

SpriteBatch::SpriteBatch()
    : program_("for sprites", vertexSource, fragmentSource, {"a_position", "a_texel", "a_tint"}) {}

void SpriteBatch::begin(const Projection& view, Size display) {
    // What is already gathered belongs to the old view, and must be drawn before the viewport and
    // scissor change.
    flush();
    view_ = view;
    display_ = display;
    const Box port = pixelsOf(view.port);
    glViewport(0, 0, display.width, display.height);
    // GL counts from the bottom edge, the port from the top: on a display 600 high, a port whose
    // bottom is 500 starts at 100. A negative size would be a GL error.
    glScissor(port.left, display.height - port.bottom, std::max(port.width(), 0), std::max(port.height(), 0));
    glEnable(GL_SCISSOR_TEST);
}

void SpriteBatch::add(const Quad& quad, const Texture& texture) {
    // The texture is kept by address, so it must live until the flush that draws its quads.
    if (&texture != texture_) flush();
    texture_ = &texture;

    const double left = (quad.source.left + texelInset) / texture.size().width;
    const double right = (quad.source.right - texelInset) / texture.size().width;
    const double top = (quad.source.top + texelInset) / texture.size().height;
    const double bottom = (quad.source.bottom - texelInset) / texture.size().height;
    const std::array<Vec2, 4> texels{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    const auto tint = tintOf(quad);
    const bool upright = isUpright(quad);

    std::array<Vertex, 4> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vec2 pixel = mapPoint(quad.corners[i], view_.area, view_.port);
        // On whole pixels, neighbouring tiles meet without a seam at any scale.
        if (upright) pixel = {std::floor(pixel.x + 0.5), std::floor(pixel.y + 0.5)};
        // The negative height turns y over: pixel row 0 lands at 1, and the display's bottom at
        // -1.
        const Vec2 clip = mapPoint(pixel, areaOf(display_), {-1, 1, 2, -2});
        corners[i] = {{static_cast<float>(clip.x), static_cast<float>(clip.y)},
                      {static_cast<float>(texels[i].x), static_cast<float>(texels[i].y)},
                      tint};
    }
    vertices_.insert(vertices_.end(),
                     {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

void SpriteBatch::flush() {
    // This also covers the first add, when texture_ is still null.
    if (vertices_.empty()) return;
    program_.use();
    texture_->bind();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const Vertex& first = vertices_.front();
    // GL reads straight from the vector's memory, so it must not grow or be cleared before the
    // draw call.
    glVertexAttribPointer(positionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(texelAttribute, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.texel);
    glVertexAttribPointer(tintAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.tint);
    const auto attributes = {positionAttribute, texelAttribute, tintAttribute};
    for (const GLuint attribute : attributes) glEnableVertexAttribArray(attribute);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    for (const GLuint attribute : attributes) glDisableVertexAttribArray(attribute);
    vertices_.clear();
}

Box pixelsOf(Rect area) {
    return {roundPixel(area.x), roundPixel(area.y), roundPixel(area.right()), roundPixel(area.bottom())};
}

}  // namespace omb
