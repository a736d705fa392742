#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/color.h"
#include "engine/sprite.h"

namespace omb {

/// An empty folder that goes, with all that is in it, when the test ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "ombrevale-XXXXXX";
        path_ = mkdtemp(pattern.data());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }

    std::filesystem::path put(const std::string& name, std::string_view content) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream{path_ / name, std::ios::binary} << content;
        return path_ / name;
    }

private:
    std::filesystem::path path_;
};

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

/// An opaque image of `colorAt(x, y)`.
inline std::shared_ptr<Image> paint(Size size, auto colorAt) {
    auto image = std::make_shared<Image>();
    image->size = size;
    for (int i = 0; i < size.width * size.height; ++i) {
        const Color color = colorAt(i % size.width, i / size.width);
        for (const int channel : {redOf(color), greenOf(color), blueOf(color), 255}) {
            image->pixels.push_back(static_cast<std::uint8_t>(channel));
        }
    }
    return image;
}

inline Color pixel(const Image& image, int x, int y) {
    const auto at = 4 * static_cast<std::size_t>(y * image.size.width + x);
    return rgb(image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]);
}

/// Every character of it is a block, four wide and five from the next.
inline constexpr Glyph blockGlyph[] = {{U'?', {0, 0}, 4, 5}};
inline constexpr Font blockFont{"blocks", 10, blockGlyph};

}  // namespace omb
