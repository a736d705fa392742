/*
 * Encodes small pictures made in memory and hands the bytes to the codec to decode or measure. PNG
 * must come back equal byte for byte, while JPEG, being lossy, is held to its size and a near
 * colour.
 */
#include <SDL_image.h>

#include "platform/disk_files.h"
#include "platform/fixtures.h"
#include "platform/sdl.h"
#include "platform/sdl_codec.h"

namespace omb {
namespace {

std::shared_ptr<Image> grey(Size size) {
    return paint(size, [](int, int) { return colors::grey; });
}

std::string jpegOf(const Image& image) {
    const ScratchFolder folder;
    const auto file = folder.path() / "picture.jpg";
    IMG_SaveJPG(surfaceOver(image).get(), file.c_str(), 90);
    return readFile(file).value();
}

TEST(Codec, ReadsPngExactlyAndJpegClosely) {
    SdlCodec codec;
    const auto picture = paint({5, 3}, [](int x, int y) { return rgb(40 * x, 80 * y, 7); });
    // The fourth byte is the alpha of the first pixel, so a codec that dropped transparency or
    // multiplied it into the colours would fail.
    picture->pixels[3] = 100;
    const auto png = codec.decode(codec.encodePng(*picture));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->size, picture->size);
    EXPECT_EQ(png->pixels, picture->pixels);

    const auto jpeg = codec.decode(jpegOf(*grey({5, 3})));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(codec.measure(codec.encodePng(*picture)), (Size{5, 3}));
    EXPECT_EQ(codec.measure(jpegOf(*grey({7, 2}))), (Size{7, 2}));
    EXPECT_EQ(codec.measure("<html>Not found</html>"), std::nullopt);
    EXPECT_EQ(jpeg->size, (Size{5, 3}));
    EXPECT_NEAR(greenOf(pixel(*jpeg, 4, 2)), 128, 2);
}

TEST(Codec, RefusesWhatIsTooLargeCutShortOrNoPicture) {
    SdlCodec codec;
    for (const Size size : {Size{SdlCodec::longestSide + 1, 1}, Size{1, SdlCodec::longestSide + 1}}) {
        EXPECT_FALSE(codec.decode(codec.encodePng(*grey(size))));
        EXPECT_FALSE(codec.decode(jpegOf(*grey(size))));
    }
    for (const std::string& whole : {codec.encodePng(*grey({8, 8})), jpegOf(*grey({8, 8}))}) {
        // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so the cuts from there on
        // leave the size readable and must still be refused.
        for (std::size_t length = 0; length < 45; ++length)
            EXPECT_FALSE(codec.decode(whole.substr(0, length)));
    }
    EXPECT_FALSE(codec.decode("<html>Not found</html>"));
}

}  // namespace
}  // namespace omb
