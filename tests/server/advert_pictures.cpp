/*
 * Composes two PNG pictures from sprites and letters of the game's atlas. A poster decodes the
 * atlas, starts from a white image and is painted back to front, each call covering what came
 * before, with the frame added just before encoding. Sprites and text are placed in atlas pixels
 * and enlarged by a whole zoom, while the picture's size and its border count final pixels. An
 * atlas that cannot be decoded ends in an exception.
 */
#include "server/advert_pictures.h"

#include <fstream>
#include <sstream>

#include "assets/pictures.h"
#include "engine/canvas.h"
#include "platform/sdl_codec.h"

namespace omb {
namespace {

constexpr int bytesPerPixel = 4;
constexpr int border = 4;
constexpr Color gold = rgb(255, 225, 90);
constexpr Color night = rgb(18, 11, 32);

/// Paints parts of the atlas, enlarged. Positions are in the atlas's pixels, before the enlarging.
class Poster {
public:
    Poster(Size size, int zoom) : zoom_(zoom) {
        std::ostringstream bytes;
        // A file that cannot be opened leaves the string empty, so the failure shows up in the
        // decoding below.
        bytes << std::ifstream{ATLAS_FILE, std::ios::binary}.rdbuf();
        atlas_ = codec_.decode(bytes.str());
        if (!atlas_) throw std::runtime_error("cannot read " ATLAS_FILE);
        image_.size = size;
        // Opaque white. fill() changes only the three colour bytes, so the alpha stays at 255.
        image_.pixels.assign(std::size_t{bytesPerPixel} * size.width * size.height, 255);
    }

    void place(const Sprite& sprite, int x, int y) {
        copy(sprite.frames.front(), {sprite.width, sprite.height}, x, y, colors::white);
    }

    /// One line of plain letters, centred and shadowed.
    void write(std::string_view text, int y, Color color) {
        // Centred in atlas pixels: at 800 / 4 = 200, a text 120 wide starts at (200 - 120) / 2 =
        // 40.
        int x = (image_.size.width / zoom_ - textWidth(font_default, text)) / 2;
        for (const char letter : text) {
            const auto glyph = std::ranges::find(font_default.glyphs, char32_t(letter), &Glyph::character);
            const Size size{glyph->width, font_default.lineHeight};
            // The shadow goes first, one atlas pixel right and down, so that the letter covers it.
            copy(glyph->corner, size, x + 1, y + 1, night);
            copy(glyph->corner, size, x, y, color);
            x += glyph->advance;
        }
    }

    std::string framedPng() {
        const auto [width, height] = image_.size;
        fill({0, 0, width, border}, gold, 1);
        // Boxes are given by their edges, not by width and height.
        fill({0, height - border, width, height}, gold, 1);
        fill({0, 0, border, height}, gold, 1);
        fill({width - border, 0, width, height}, gold, 1);
        return codec_.encodePng(image_);
    }

private:
    void copy(TexturePoint corner, Size size, int left, int top, Color tint) {
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                const std::uint8_t* pixel = &atlas_->pixels[offset(*atlas_, corner.x + x, corner.y + y)];
                // One atlas pixel becomes a square: at zoom 4, column 11 covers 44 to 47. A white
                // tint keeps the sprite's own colours; with any other, only the atlas's alpha
                // counts and the shape comes out in that one colour.
                fill({(left + x) * zoom_, (top + y) * zoom_, (left + x + 1) * zoom_, (top + y + 1) * zoom_},
                     tint == colors::white ? rgb(pixel[0], pixel[1], pixel[2]) : tint, pixel[3] / 255.0);
            }
        }
    }

    void fill(Box area, Color color, double alpha) {
        // Clamped to the image, so sprites may be placed partly outside, as the backgrounds are.
        for (int y = std::max(area.top, 0); y < std::min(area.bottom, image_.size.height); ++y) {
            for (int x = std::max(area.left, 0); x < std::min(area.right, image_.size.width); ++x) {
                std::uint8_t* pixel = &image_.pixels[offset(image_, x, y)];
                const Color mixed = mixColors(rgb(pixel[0], pixel[1], pixel[2]), color, alpha);
                pixel[0] = redOf(mixed);
                pixel[1] = greenOf(mixed);
                pixel[2] = blueOf(mixed);
            }
        }
    }

    // In bytes, row by row: (3, 2) in an image 150 wide gives 4 * (2 * 150 + 3) = 1212.
    static int offset(const Image& image, int x, int y) { return bytesPerPixel * (y * image.size.width + x); }

    int zoom_;
    SdlCodec codec_;
    std::shared_ptr<const Image> atlas_;
    Image image_;
};

}  // namespace

std::string interstitialPng() {
    Poster poster{{800, 390}, 4};
    poster.place(bck_night, -20, -20);
    poster.place(spr_title, (200 - spr_title.width) / 2, 2);
    poster.write("Build a dungeon, and dare the world!", 84, colors::white);
    return poster.framedPng();
}

std::string cornerPng() {
    Poster poster{{150, 150}, 4};
    // Shows the background from its column 100 and row 40 on; 150 / 4 = 37.5, so the last column
    // is cut in half.
    poster.place(bck_night, -100, -40);
    poster.place(spr_chest, 11, 4);
    poster.write("New!", 23, gold);
    return poster.framedPng();
}

}  // namespace omb
