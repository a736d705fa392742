/*
 * Turns PNG and JPEG bytes into RGBA pixels, and packs pixels back into PNG. The sides are read
 * straight from the header bytes: decode lets an image loader run when both lie from 1 to
 * longestSide, while measure reports them without that test. A loaded surface is converted to
 * RGBA32 if need be and copied into an Image, so the result does not depend on the surface or on
 * the input bytes.
 */
#include "platform/sdl_codec.h"

#include <SDL_image.h>

#include <climits>

#include "platform/sdl.h"

namespace omb {
namespace {

using namespace std::string_view_literals;

using Stream = Owned<SDL_RWops, SDL_RWclose>;

/// The signature, and the start of the header chunk that must follow it.
constexpr auto pngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto jpegStart = "\xff\xd8"sv;

/// A big-endian number; 0 when the bytes end before it does.
std::uint32_t numberAt(std::string_view bytes, std::size_t at, std::size_t length) {
    // A read past the end gives 0, which is no marker, so jpegSize stops when the bytes are cut
    // short.
    if (at + length > bytes.size()) return 0;
    std::uint32_t number = 0;
    // The cast matters where char is signed: 0xff would widen to 0xffffffff and spoil the bytes
    // already gathered.
    for (const char byte : bytes.substr(at, length)) number = number << 8U | static_cast<std::uint8_t>(byte);
    return number;
}

bool isDrawable(std::optional<Size> size) {
    return size && std::min(size->width, size->height) > 0 &&
           std::max(size->width, size->height) <= SdlCodec::longestSide;
}

/// What a number from the header says, with no side past `longestSide` taken at its word.
Size sizeOf(std::uint32_t width, std::uint32_t height) {
    // The cap also keeps the casts to int in range: a width of 3,000,000,000 becomes 4097, which
    // isDrawable refuses.
    constexpr std::uint32_t beyond = SdlCodec::longestSide + 1;
    return {static_cast<int>(std::min(width, beyond)), static_cast<int>(std::min(height, beyond))};
}

std::optional<Size> pngSize(std::string_view bytes) {
    if (!bytes.starts_with(pngStart)) return std::nullopt;
    return sizeOf(numberAt(bytes, pngStart.size(), 4), numberAt(bytes, pngStart.size() + 4, 4));
}

/// Walks the segments, each a marker and a length, up to the frame header.
std::optional<Size> jpegSize(std::string_view bytes) {
    constexpr std::uint32_t padding = 0xffff;
    constexpr std::uint32_t firstFrameKind = 0xffc0;
    constexpr std::uint32_t huffmanTable = 0xffc4;
    constexpr std::uint32_t firstTableOrNote = 0xffdb;

    if (!bytes.starts_with(jpegStart)) return std::nullopt;
    for (std::size_t at = jpegStart.size();;) {
        const std::uint32_t marker = numberAt(bytes, at, 2);
        if (marker == padding) {
            // One byte, not two, because the second 0xff may begin the marker: ff ff c0 is read
            // next as ffc0.
            ++at;
        } else if (marker == huffmanTable || marker >= firstTableOrNote) {
            // The length counts its own two bytes but not the marker's, so a length of 16 moves on
            // by 18.
            at += 2 + numberAt(bytes, at + 2, 2);
        } else if (marker >= firstFrameKind && marker < huffmanTable) {
            // The marker, the length and one byte of precision come first, then the height, and
            // the width last.
            return sizeOf(numberAt(bytes, at + 7, 2), numberAt(bytes, at + 5, 2));
        } else {
            return std::nullopt;
        }
    }
}

Surface unpack(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) return nullptr;
    const Stream stream{SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))};
    if (isDrawable(pngSize(bytes))) return Surface{IMG_LoadPNG_RW(stream.get())};
    if (isDrawable(jpegSize(bytes))) return Surface{IMG_LoadJPG_RW(stream.get())};
    return nullptr;
}

}  // namespace

std::shared_ptr<const Image> SdlCodec::decode(std::string_view bytes) {
    Surface surface = unpack(bytes);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return nullptr;

    auto image = std::make_shared<Image>();
    image->size = {surface->w, surface->h};
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    image->pixels.assign(pixels, pixels + std::ptrdiff_t{surface->pitch} * surface->h);
    return image;
}

std::optional<Size> SdlCodec::measure(std::string_view bytes) {
    if (auto size = pngSize(bytes)) return size;
    return jpegSize(bytes);
}

std::string SdlCodec::encodePng(const Image& image) {
    const Surface surface = surfaceOver(image);
    if (!surface) return {};

    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // The 0 keeps SDL from closing the stream, which lives on the stack and has no close function.
    // A failed save drops whatever was already written.
    return IMG_SavePNG_RW(surface.get(), &stream, 0) == 0 ? bytes : std::string{};
}

}  // namespace omb
