/*
 * Makes textures and shader programs in the current OpenGL context. The two public Texture
 * constructors differ only in format and pixels, and share the private one. Program compiles and
 * attaches both stages, gathers their complaints, links, and throws only when the link fails.
 */
#include "platform/gl.h"

#include <array>
#include <stdexcept>

namespace omb {
namespace {

// Serves shaders and programs alike, since both log getters have the same signature. A log over
// 255 characters is cut, and one without a line break is returned whole.
std::string firstLineOfLog(GLuint object, decltype(glGetShaderInfoLog) getLog) {
    std::array<char, 256> log{};
    getLog(object, log.size(), nullptr, log.data());
    const std::string text = log.data();
    return text.substr(0, text.find('\n'));
}

/// Returns the compiler's complaint, if the source does not compile.
std::string attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::string complaint = compiled ? "" : firstLineOfLog(shader, glGetShaderInfoLog);
    // An attached shader is only marked here, and goes when the program does.
    glDeleteShader(shader);
    return complaint;
}

}  // namespace

Texture::Texture(const Image& image) : Texture(image.size, GL_RGBA, image.pixels.data()) {}

Texture::Texture(Size size) : Texture(size, GL_RGB, nullptr) {}

Texture::Texture(Size size, GLenum format, const void* pixels) : size_(size) {
    glGenTextures(1, &id_);
    bind();
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.width, size.height, 0, format,
                 GL_UNSIGNED_BYTE, pixels);
    // The default filter expects mipmaps, which are not made here, and ES 2 samples sizes that are
    // not powers of two only when clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Program::Program(const std::string& name, const char* vertexSource, const char* fragmentSource,
                 std::initializer_list<const char*> attributes)
    : id_(glCreateProgram()) {
    std::string complaint = attachShader(id_, GL_VERTEX_SHADER, vertexSource);
    complaint += attachShader(id_, GL_FRAGMENT_SHADER, fragmentSource);
    // Numbers take effect at the next link, so they are bound before it.
    for (GLuint number = 0; const char* attribute : attributes)
        glBindAttribLocation(id_, number++, attribute);
    glLinkProgram(id_);

    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) return;
    if (complaint.empty()) complaint = firstLineOfLog(id_, glGetProgramInfoLog);
    // The destructor does not run when the constructor throws, so the program is deleted here,
    // after its log is read.
    glDeleteProgram(id_);
    throw std::runtime_error("the shader " + name + " does not build: " + complaint);
}

}  // namespace omb
