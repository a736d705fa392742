/*
 * Copies the screen from the framebuffer into a texture and draws it back through a fragment
 * shader, with the copy on texture unit 0 and the second picture on unit 1. Programs are read from
 * files on first use and kept by name, while the one surface is rebuilt whenever the screen's size
 * changes.
 */
#include "platform/screen_passes.h"

#include <stdexcept>

#include "platform/disk_files.h"

namespace omb {
namespace {

constexpr const char* vertexSource = R"(
attribute vec2 a_position;
varying vec2 v_place;
void main() {
    v_place = a_position * 0.5 + 0.5;
    gl_Position = vec4(a_position, 0.0, 1.0);
})";

// Its far corners lie outside the view and are clipped, so v_place still runs from 0 to 1 over the
// screen.
constexpr std::array<float, 6> coveringTriangle{-1, -1, 3, -1, -1, 3};

void smoothBoundTexture(bool smooth) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
}

/// The area runs between the centres of the outermost pixels, so that smoothing draws in no neighbour.
void setSamplerArea(GLint uniform, const Sprite& picture, Size texture) {
    // For a 32 by 16 picture at (64, 0), in texture pixels, x runs from 64.5 to 95.5 and y from
    // 15.5 to 0.5. The extent in y is negative because v_place starts at the bottom and the
    // picture's rows at the top.
    const TexturePoint corner = picture.frames.front();
    const auto across = [&](double pixels) { return static_cast<float>(pixels / texture.width); };
    const auto down = [&](double pixels) { return static_cast<float>(pixels / texture.height); };
    glUniform4f(uniform, across(corner.x + 0.5), down(corner.y + picture.height - 0.5),
                across(picture.width - 1), down(1 - picture.height));
}

}  // namespace

void ScreenPasses::draw(const ShaderPass& pass, const Texture& sampled, Box screen, Size display) {
    const Size size{screen.width(), screen.height()};
    const int fromBottom = display.height - screen.bottom;
    if (!surface_ || surface_->size() != size) surface_.emplace(size);
    // The copy goes to the active unit, which has to be 0; the end of this function restores that.
    // u_screen needs no setting, as sampler uniforms start at 0.
    surface_->bind();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, screen.left, fromBottom, size.width, size.height);

    const Program& shader = program(pass.program);
    shader.use();
    for (const Uniform& uniform : pass.uniforms) {
        if (!uniform.name.empty()) glUniform1f(shader.uniform(uniform.name), uniform.value);
    }
    if (pass.sampler) {
        glUniform1i(shader.uniform(pass.samplerName), 1);
        setSamplerArea(shader.uniform("u_samplerArea"), *pass.sampler, sampled.size());
    }

    glActiveTexture(GL_TEXTURE1);
    sampled.bind();
    smoothBoundTexture(true);
    glViewport(screen.left, fromBottom, size.width, size.height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, coveringTriangle.data());
    glEnableVertexAttribArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisableVertexAttribArray(0);
    // The filter belongs to the texture, not to the unit, so without this later sprites from it
    // would be smoothed too. Unit 1 must still be active here.
    smoothBoundTexture(false);
    glActiveTexture(GL_TEXTURE0);
}

const Program& ScreenPasses::program(std::string_view name) {
    if (const auto found = programs_.find(name); found != programs_.end()) return found->second;
    const std::string file = folder_ / (std::string{name} + ".frag");
    const auto source = readFile(file);
    if (!source) throw std::runtime_error("the shader " + file + " is missing");
    const auto attributes = {"a_position"};
    return programs_.try_emplace(std::string{name}, file, vertexSource, source->c_str(), attributes)
        .first->second;
}

}  // namespace omb
