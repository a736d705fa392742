/*
 * Draws a list in layers: the room once for each view, then the gui, with shader passes let in
 * between the gui's quads. draw() clears the display before that, while drawOver() keeps what is
 * there. An image gets its texture on first use and keeps it across frames, until draw() finds the
 * image gone.
 */
#include "platform/renderer.h"

#include <stdexcept>

#include "platform/disk_files.h"
#include "platform/sdl_codec.h"

namespace omb {
namespace {

Rect mapArea(Rect area, Rect from, Rect to) {
    const Vec2 corner = mapPoint(area.corner(), from, to);
    const Vec2 end = mapPoint({area.right(), area.bottom()}, from, to);
    return {corner.x, corner.y, end.x - corner.x, end.y - corner.y};
}

}  // namespace

Renderer::Renderer(const Image& atlas, const std::filesystem::path& installed)
    : atlas_(atlas), passes_(installed / "shaders") {}

void Renderer::draw(const DrawList& list, Size display) {
    std::erase_if(loaded_, [](const auto& entry) { return entry.first.expired(); });
    if (list.passes.empty()) passes_.releaseSurface();
    // glClear obeys the scissor test, so a box left from earlier drawing would limit what is
    // cleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    drawOver(list, display);
}

void Renderer::drawOver(const DrawList& list, Size display) {
    const Rect screen = fitInside(list.screen, display);
    for (const Projection& view : list.views) {
        drawQuads(list.room, {view.area, mapArea(view.port, areaOf(list.screen), screen)}, display);
    }

    const Projection gui{{0, 0, list.guiSize.x, list.guiSize.y}, screen};
    const std::span quads{list.gui};
    std::size_t drawn = 0;
    for (const ShaderPass& pass : list.passes) {
        // With 12 quads and passes after 4 and 10, the runs are 0 to 3, 4 to 9 and 10 to 11. The
        // counts must not fall from one pass to the next, or the subtraction wraps round.
        drawQuads(quads.subspan(drawn, pass.guiQuadsBefore - drawn), gui, display);
        drawn = pass.guiQuadsBefore;
        passes_.draw(pass, textureOf(pass.sampler ? pass.sampler->image : nullptr), pixelsOf(screen),
                     display);
    }
    drawQuads(quads.subspan(drawn), gui, display);
}

void Renderer::drawQuads(std::span<const Quad> quads, const Projection& view, Size display) {
    if (view.area.width <= 0 || view.area.height <= 0) return;
    batch_.begin(view, display);
    for (const Quad& quad : quads) batch_.add(quad, textureOf(quad.image));
    batch_.flush();
}

const Texture& Renderer::textureOf(const Image* image) {
    // The key is the image's ownership, so the image must belong to a shared_ptr. A later image
    // cannot match an expired key.
    return image ? loaded_.try_emplace(image->weak_from_this(), *image).first->second : atlas_;
}

std::shared_ptr<const Image> loadAtlas(const std::filesystem::path& installed) {
    const auto file = installed / "atlas.png";
    auto atlas = SdlCodec{}.decode(readFile(file).value_or(""));
    if (!atlas) throw std::runtime_error("the game's pictures cannot be read from " + file.string());
    return atlas;
}

}  // namespace omb
