/*
 * Feeds small picture sources to the baker and compares the pixels, generated code, atlas or error
 * messages that come out. libraryOf puts a shared set of parts and a font before each test's own
 * source, and shown turns a frame back into palette letters, so that input and expectation read
 * alike. Colours outside the palette are checked as pixels instead.
 */
#include <gmock/gmock.h>

#include "bake/pictures/atlas.h"
#include "bake/pictures/baking.h"

namespace omb {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

constexpr std::string_view letters = ".rgbW";
constexpr std::string_view sharedSource = R"(
part corner 2x2
  |rg
  |b.
part nine 3x3
  |rgr
  |bWb
  |rgr
font tiny 2
  letters "i#é"
  |W WW .W
  |W .. W.
)";

Library libraryOf(const std::string& source) {
    Library library{Palette(sourceLines("palette.txt", "r ff0000\ng 00ff00\nb 0000ff\nW ffffff"))};
    library.add(sourceLines("shared.pic", sharedSource));
    library.add(sourceLines("test.pic", source));
    return library;
}

/// A frame in the letters of the palette, its rows parted by blanks.
std::string shown(Library& library, const std::string& name, int index = 0) {
    const std::vector<Pixel> colors = library.palette().colors(letters, {});
    // at() throws for a frame that does not exist, and likewise below for a colour that is none of
    // the five letters.
    const Bitmap& frame = library.picture(name, {}).frames.at(index);
    std::string text;
    for (int y = 0; y < frame.height; ++y) {
        if (y > 0) text += ' ';
        for (int x = 0; x < frame.width; ++x)
            text += letters.at(std::ranges::find(colors, frame.at(x, y)) - colors.begin());
    }
    return text;
}

TEST(PictureBaker, CommandsPaintWhatTheyPromise) {
    // In the first case the rows after `at 1 1` start there, and a dot leaves what lies below it;
    // the rows after `erase` start at 0 0 again. In the third, a quarter turn clockwise makes "b.
    // rg" of neither row order but "br .g", and the swap then gives "rb .g". In the last, "i#" is
    // 1 + 1 + 2 = 4 wide and so begins at 0, its rows are coloured r and g, and the shadow lies
    // one pixel below.
    const std::pair<std::string, std::string> cases[] = {
        {"3x2\n fill 0 0 3 2 b\n at 1 1\n |.r\n erase 0 0 1 1\n |.g", ".gb bbr"},
        {"3x2\n place corner 2 0 flipx", "..g ..."},
        {"from corner turn 1 swap rb br", "rb .g"},
        {"3x3\n place corner 2 -1 wrap", "..b ... g.r"},
        {"3x3\n tile corner 0 0 3 3 flipy", "b.b rgr b.b"},
        {"4x4\n stretch nine 0 0 4 4 1", "rggr bWWb bWWb rggr"},
        {"3x3\n fill 1 1 1 1 r\n outline g", ".g. grg .g."},
        {"4x3\n text tiny 4 0 rg \"i#\" right shadow b  # a comment", "r.rr g.bb b..."},
    };
    for (const auto& [source, expected] : cases) {
        Library library = libraryOf("picture p " + source);
        EXPECT_EQ(shown(library, "p"), expected) << source;
    }
}

TEST(PictureBaker, FramesArePaintedSinglyOrTogether) {
    // Frame 0 begins as "r..", and frame 1 places it one to the right as ".r.". The `frames` block
    // paints b on both, and `frame 0` goes back to add g to the first alone.
    Library library = libraryOf("picture p 3x1\nframe\n|r\nframe\nplace p:0 1 0\nframes\n|..b\nframe 0\n|.g");
    EXPECT_EQ(shown(library, "p", 0), "rgb");
    EXPECT_EQ(shown(library, "p", 1), ".rb");
}

TEST(PictureBaker, AlphaStaysStraight) {
    // An alpha of 0.2 is 51 of 255. Over nothing, the red stays at 255 instead of being multiplied
    // by its alpha; over opaque blue it mixes to 51 red and 204 blue.
    Library library = libraryOf("picture p 2x1\n fill 1 0 1 1 b\n fill 0 0 2 1 r alpha 0.2");
    const Bitmap& frame = library.picture("p", {}).frames[0];
    EXPECT_EQ(frame.at(0, 0), (Pixel{255, 0, 0, 51}));
    EXPECT_EQ(frame.at(1, 0), (Pixel{51, 0, 204, 255}));
}

TEST(PictureBaker, GroundHasItsRimOnlyAtOpenSides) {
    std::string rim = "part rim 3x3\n";
    // The order of the eight frames matters: the sides top, right, bottom and left, then the
    // corners top left, top right, bottom right and bottom left.
    for (const char* piece : {"0 0 3 1 g", "2 0 1 3 b", "0 2 3 1 b", "0 0 1 3 b", "0 0 1 1 W", "2 0 1 1 W",
                              "2 2 1 1 W", "0 2 1 1 W"})
        rim += std::string("frame\nfill ") + piece + '\n';
    Library library = libraryOf(
        rim + "ground laid 3x3\nfill 0 0 3 3 r\nedges rim\nground cut 3x3\nfill 0 0 3 3 r\ntrim rim");
    // A frame's number adds 1, 2, 4 and 8 for a closed top, right, bottom and left. Frame 0 is
    // open all round and has the whole rim; 2 + 4 keeps only the top, the left and the corner
    // between them; 15 has none. With `trim`, the rim's shape is cut away instead of painted.
    EXPECT_EQ(shown(library, "laid", 0), "WgW brb WbW");
    EXPECT_EQ(shown(library, "laid", 2 + 4), "Wgg brr brr");
    EXPECT_EQ(shown(library, "laid", 15), "rrr rrr rrr");
    EXPECT_EQ(shown(library, "cut", 1 + 8), "rr. rr. ...");

    // An inside twice as large is cut into quarters, each under its own sixteen frames, and every one gets
    // its rim.
    library.add(sourceLines("large.pic",
                            "part big 6x6\nfill 0 0 3 3 r\nfill 3 0 3 3 g\nfill 0 3 3 3 b\n"
                            "fill 3 3 3 3 W\nground large 3x3\ninside big\nfill 1 1 1 1 W\nedges rim"));
    // Four quarters of sixteen frames. The quarter comes first in the number, so 48 + 2 + 4 is the
    // white one, closed to the right and below.
    EXPECT_EQ(library.picture("large", {}).frames.size(), 64U);
    EXPECT_EQ(shown(library, "large", 15), "rrr rWr rrr");
    EXPECT_EQ(shown(library, "large", 16 + 15), "ggg gWg ggg");
    EXPECT_EQ(shown(library, "large", 32 + 15), "bbb bWb bbb");
    EXPECT_EQ(shown(library, "large", 48 + 2 + 4), "Wgg bWW bWW");
}

TEST(PictureBaker, CodeNamesWhatTheGameUsesAndRedrawingKeepsTheHeader) {
    const std::string source = R"(
localised word 2x2
  EN "x" "i"
  FR "x" "é"
  DE "x" "i"
  ES "x" "i"
  text tiny 0 0 W "$2"
picture dot 4x4
  origin centre
  shape drawn
  fill 1 2 2 1 r
)";
    Library library = libraryOf(source);
    const BakedPictures baked = bakePictures(library);
    EXPECT_EQ(shown(library, "word_FR"), ".W W.");
    EXPECT_EQ(shown(library, "word_DE"), "W. W.");
    EXPECT_THAT(baked.header, HasSubstr("extern const Sprite dot;\nextern const Font tiny;\n"
                                        "inline constexpr std::string_view word = \"word\";\n"));
    // The shape is the box around the drawn pixels, with right and bottom exclusive: a fill at 1 2
    // of size 2 by 1 gives {1, 2, 3, 3}.
    EXPECT_THAT(baked.definitions, HasSubstr("\"dot\", 4, 4, {2, 2}, {1, 2, 3, 3}"));
    EXPECT_THAT(baked.definitions, HasSubstr("&word_ES"));
    EXPECT_THAT(baked.definitions, Not(HasSubstr("nine")));

    Library redrawn = libraryOf(source + "frame\n fill 0 0 1 1 g");
    EXPECT_EQ(bakePictures(redrawn).header, baked.header);
}

TEST(PictureBaker, AtlasHoldsEveryFrameOnceInsideItsGutter) {
    constexpr int count = 200;
    std::vector<Bitmap> frames;
    frames.reserve(count + 1);
    for (int i = 0; i < count; ++i) {
        // The number goes into the red channel, so no two of the 200 frames are alike and only the
        // copy added below can be merged.
        frames.push_back(makeBitmap(1 + i * 37 % 90, 1 + i * 11 % 40, [&](int x, int y) {
            return Pixel{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(x),
                         static_cast<std::uint8_t>(y), 200};
        }));
    }
    frames.push_back(frames.back());
    std::vector<const Bitmap*> addresses;
    addresses.reserve(frames.size());
    for (const Bitmap& frame : frames) addresses.push_back(&frame);

    const Atlas atlas = packAtlas(addresses);
    EXPECT_EQ(atlas.corners.size(), frames.size() - 1);
    EXPECT_EQ(atlas.bitmap.at(0, 0), whitePixel);
    EXPECT_EQ(atlas.bitmap.at(1, 1), whitePixel);
    for (const Bitmap& frame : frames) {
        const TexturePoint corner = atlas.corners.at(frame);
        // Reaches one pixel beyond the frame on each side, where the atlas must repeat the nearest
        // edge pixel, so that sampling just outside still finds the frame's own colour.
        for (int y = -1; y <= frame.height; ++y)
            for (int x = -1; x <= frame.width; ++x)
                ASSERT_EQ(atlas.bitmap.at(corner.x + x, corner.y + y),
                          frame.at(std::clamp(x, 0, frame.width - 1), std::clamp(y, 0, frame.height - 1)));
    }
}

TEST(PictureBaker, FaultsNameTheirFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"# a comment\n\nfill 0 0 1 1 r", "test.pic:3: this line belongs to no block"},
        {"picture p 2", "test.pic:1: expected a size"},
        {"picture nine 2x2", "test.pic:1: nine is there already, at shared.pic:5"},
        {"picture p 2x2\n|rr\n|r", "test.pic:3: this row is 1 long"},
        {"picture p 2x2\n|rz", "test.pic:2: the palette has no colour 'z'"},
        {"picture p 2x2\nplace nine 0 0 flip", "test.pic:2: unexpected 'flip'"},
        {"picture p 2x2\nplace nine:1 0 0", "test.pic:2: there is no frame nine:1"},
        {"picture p from q", "test.pic:1: there is no picture q"},
        {"picture p from p", "test.pic:1: p is made from itself"},
        {"picture p 2x2\ntext tiny 0 0 W \"iñ\"", "test.pic:2: tiny has no letter 'ñ'"},
        {"picture p 2x2\ntext tiny 0 0 W \"ii\" fit 2", "test.pic:2: \"ii\" is 3 wide"},
        {"localised p 2x2\nEN \"i\"\nFR \"i\"\nES \"i\"", "test.pic:1: the DE caption is missing"},
        {"font f 2\nletters \"ab\"\n|W", "test.pic:3: expected 2 letters"},
        {"ground g 2x2\ninside nine", "test.pic:2: an inside is 4x4, twice the ground"},
        {"ground g 1x1\nfill 0 0 1 1 r\ninside corner",
         "test.pic:3: the inside comes before everything else"},
        {"picture p 1x1\ninside corner", "test.pic:2: only a ground has an inside"},
    };
    for (const auto& [source, message] : cases) {
        // Adding these sources must not throw; the fault may come only from baking, where the
        // message is checked.
        Library library = libraryOf(source);
        EXPECT_THAT([&] { bakePictures(library); }, ThrowsMessage<SourceError>(StartsWith(message)))
            << source;
        EXPECT_EQ(shown(library, "corner"), "rg b.") << "a fault stops only what needs it";
    }
}

TEST(PictureBaker, TextsOfTheGameMayUseOnlyTheLettersOfItsFonts) {
    Library library = libraryOf("lettering unused 2");
    EXPECT_NO_THROW(requireLetters(library, "texts.hrl", "i\r\né#i\r\n"));
    EXPECT_THAT([&] { requireLetters(library, "texts.hrl", "i\n\ni#ß\n"); },
                ThrowsMessage<SourceError>("texts.hrl:3: tiny has no letter 'ß'"));
}

}  // namespace
}  // namespace omb
