#pragma once

#include "engine/platform.h"

namespace omb {

/// Reads PNG and JPEG. A picture's size is checked before any of it is unpacked, since a few bytes from the
/// web can claim gigabytes of pixels.
class SdlCodec : public PictureCodec {
public:
    static constexpr int longestSide = 4096;

    std::shared_ptr<const Image> decode(std::string_view bytes) override;
    /// A side longer than `longestSide` reads as one pixel longer than that.
    std::optional<Size> measure(std::string_view bytes) override;
    /// Empty when the image cannot be packed.
    std::string encodePng(const Image& image) override;
};

}  // namespace omb
