// The few OpenGL objects that the renderer is made of. Each needs its context current, also to go.
#pragma once

#include <SDL_opengles2.h>

#include <initializer_list>
#include <string>

#include "engine/sprite.h"

namespace omb {

/// Unfiltered and clamped. Making one binds it to the active unit.
class Texture {
public:
    explicit Texture(const Image& image);
    /// Opaque, and not yet filled.
    explicit Texture(Size size);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() { glDeleteTextures(1, &id_); }

    GLuint id() const { return id_; }
    Size size() const { return size_; }
    void bind() const { glBindTexture(GL_TEXTURE_2D, id_); }

private:
    Texture(Size size, GLenum format, const void* pixels);

    GLuint id_ = 0;
    Size size_;
};

class Program {
public:
    /// The attributes are numbered in the order given. Throws, naming the program, when it does not build.
    Program(const std::string& name, const char* vertexSource, const char* fragmentSource,
            std::initializer_list<const char*> attributes);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id_); }

    void use() const { glUseProgram(id_); }
    /// Setting a uniform that the program lacks does nothing.
    GLint uniform(std::string_view name) const {
        return glGetUniformLocation(id_, std::string{name}.c_str());
    }

private:
    GLuint id_;
};

}  // namespace omb
