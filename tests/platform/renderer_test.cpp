/*
 * Records drawings on a canvas, renders them to an image and compares its pixels with colours
 * worked out by hand. The fixture paints a small atlas of its own and puts it beside a copy of the
 * shaders in a scratch folder, from which the camera draws. A room view shows 240 by 160 units on
 * a display of 960 by 640, so one unit is four pixels in most checks. Each test begins a frame,
 * draws, and hands the canvas's list to the camera.
 */
#include "engine/canvas.h"
#include "platform/fixtures.h"
#include "platform/screenshot.h"
#include "platform/sdl_codec.h"

namespace omb {
namespace {

constexpr Color green = rgb(0, 255, 0);
constexpr Color blue = rgb(0, 0, 255);
// Surrounds the sprites in the atlas, so a sample that strays over a sprite's edge shows up as
// magenta.
constexpr Color neighbour = rgb(255, 0, 255);
constexpr Size design{240, 160};
constexpr Size display{960, 640};

constexpr TexturePoint tileCorner[] = {{2, 2}};
constexpr TexturePoint quartersCorner[] = {{20, 2}};
constexpr TexturePoint vignetteCorner[] = {{20, 10}};
constexpr Sprite tile{.width = 16, .height = 16, .frames = tileCorner};
/// Red and green above blue and yellow.
constexpr Sprite quarters{.width = 2, .height = 2, .frames = quartersCorner};
/// White inside a black rim.
constexpr Sprite vignette{.width = 8, .height = 8, .frames = vignetteCorner};

Color atlasPixel(int x, int y) {
    const auto in = [&](Box box) { return box.overlaps({x, y, x + 1, y + 1}); };
    // Asked before the black box below, which contains the vignette's white inside and would
    // otherwise win.
    if (in({0, 0, 1, 1}) || in({21, 11, 27, 17})) return colors::white;
    if (in({20, 10, 28, 18})) return colors::black;
    // Row and column pick the colour: (21, 3) gives 1 + 2 * 1 = 3, which is yellow.
    if (in({20, 2, 22, 4})) return std::array{colors::red, green, blue, colors::yellow}[x - 20 + 2 * (y - 2)];
    return in({2, 2, 18, 18}) ? green : neighbour;
}

struct Drawing : testing::Test {
    ScratchFolder installed;
    // Gets the folder's path before the constructor's body has put the atlas and shaders there, so
    // these can be read no earlier than the first shot.
    Screenshot camera{installed.path()};
    Canvas canvas;

    Drawing() {
        installed.put("atlas.png", SdlCodec{}.encodePng(*paint({32, 32}, atlasPixel)));
        std::filesystem::copy(SHADERS_DIR, installed.path() / "shaders");
    }

    void beginRoom(Vec2 corner = {}) {
        canvas.beginFrame(display, std::array{Projection{{corner.x, corner.y, 240, 160}, areaOf(display)}});
    }
    void beginGui() { canvas.beginGui({design.width, design.height}); }

    /// Through the pass: a grey screen with white squares in its middle and near its right edge.
    Image through(const ShaderPass& pass) {
        beginRoom();
        canvas.rectangle(areaOf(design), colors::grey);
        canvas.rectangle({110, 70, 20, 20}, colors::white);
        canvas.rectangle({200, 70, 20, 20}, colors::white);
        beginGui();
        canvas.pass(pass);
        return camera.take(canvas.list());
    }
};

TEST_F(Drawing, SpritesAreSharpTintedTurnedAndBlended) {
    beginRoom();
    canvas.sprite(&quarters, 0, {0, 0});
    // Turns anticlockwise about its corner, which lies at pixel (40, 8). The sprite's right side
    // then points up, so red covers rows 4 to 7 and green rows 0 to 3.
    canvas.sprite(&quarters, 0, {10, 2}, {.angle = 90});
    // Mirrored about x = 22, it covers 20 to 22 with its left column on the right. The tint lets
    // only green through, so yellow turns green at (81, 5) and red turns black at (85, 1).
    canvas.sprite(&quarters, 0, {22, 0}, {.scale = {-1, 1}, .color = green});
    canvas.rectangle({0, 10, 40, 16}, colors::red);
    // A fifth of green over red leaves 0.8 * 255 = 204 of the red and adds 0.2 * 255 = 51 of
    // green. The additive tile beside it keeps the full 255 of red.
    canvas.sprite(&tile, 0, {0, 10}, {.alpha = 0.2});
    canvas.sprite(&tile, 0, {20, 10}, {.alpha = 0.2, .blend = Blend::additive});
    const Image shot = camera.take(canvas.list());

    const struct {
        int x, y;
        Color color;
    } expected[] = {{3, 3, colors::red},
                    {4, 3, green},
                    {3, 4, blue},
                    {7, 7, colors::yellow},
                    {8, 7, colors::black},
                    {41, 1, green},
                    {41, 5, colors::red},
                    {81, 5, green},
                    {85, 1, colors::black},
                    {10, 50, rgb(204, 51, 0)},
                    {90, 50, rgb(255, 51, 0)}};
    for (const auto& [x, y, color] : expected) EXPECT_EQ(pixel(shot, x, y), color) << x << ", " << y;
}

TEST_F(Drawing, TilesShowNoSeamAndNoNeighbourAtAnySizeOrScroll) {
    // All sizes share the display's shape, so no black bands enter the comparison. All but the
    // first enlarge by a fraction, such as 333 / 240 = 1.3875, which puts tile edges between
    // pixels.
    for (const Size size : {Size{240, 160}, {333, 222}, {600, 400}, {1023, 682}}) {
        for (const double scroll : {0.0, 0.125, 0.5, 1234.2}) {
            beginRoom({scroll, scroll});
            canvas.tiled(&tile, {});
            canvas.sprite(&tile, 0, {scroll + 100, scroll + 100}, {.angle = 45});
            const bool allGreen = camera.take(canvas.list(), size).pixels ==
                                  paint(size, [](int, int) { return green; })->pixels;
            EXPECT_TRUE(allGreen) << size.width << " wide, scrolled " << scroll;
        }
    }
}

TEST_F(Drawing, EachViewIsCutToItsPortAndTheScreenKeepsItsShape) {
    canvas.beginFrame(display, std::array{Projection{{0, 0, 10, 10}, {0, 0, 480, 320}},
                                          Projection{{100, 0, 10, 10}, {480, 320, 480, 320}}});
    canvas.rectangle({-40, -40, 80, 80}, colors::red);
    canvas.rectangle({60, -40, 80, 80}, blue);
    beginGui();
    canvas.rectangle({230, 0, 100, 10}, green);
    // The 960 by 640 screen fits into this shot at half size, 480 wide, with 60 black pixels at
    // either side. The first view covers (60, 0) to (300, 160) and the second (300, 160) to (540,
    // 320); the rectangles reach beyond them, so a missing cut would colour the black pixels
    // checked here.
    const Image wide = camera.take(canvas.list(), {600, 320});

    EXPECT_EQ(pixel(wide, 59, 0), colors::black);
    EXPECT_EQ(pixel(wide, 60, 0), colors::red);
    EXPECT_EQ(pixel(wide, 299, 160), colors::black);
    EXPECT_EQ(pixel(wide, 300, 159), colors::black);
    EXPECT_EQ(pixel(wide, 300, 160), blue);
    EXPECT_EQ(pixel(wide, 539, 0), green);
    EXPECT_EQ(pixel(wide, 540, 0), colors::black);
}

TEST_F(Drawing, ALoadedPictureIsNotKeptAliveNorMistakenForTheNext) {
    constexpr TexturePoint corner[] = {{0, 0}};
    for (const Color color : {colors::red, blue, colors::yellow}) {
        // Freed at the end of each turn, so the next picture may get the same address; a texture
        // remembered by address alone would then show the previous colour.
        const auto image = paint({3, 3}, [&](int, int) { return color; });
        const Sprite loaded{.width = 3, .height = 3, .frames = corner, .image = image.get()};
        beginRoom();
        canvas.sprite(&tile, 0, {0, 0});
        canvas.sprite(&loaded, 0, {0, 0});
        // Drawn after the picture, so it must cover it from 2 * 4 = pixel 8 on, although the
        // texture changes in between.
        canvas.sprite(&tile, 0, {2, 0});
        const Image shot = camera.take(canvas.list());
        EXPECT_EQ(pixel(shot, 7, 0), color);
        EXPECT_EQ(pixel(shot, 8, 0), green);
        beginRoom();
        // Once the next frame has begun, the test must again be the picture's only owner.
        EXPECT_EQ(image.use_count(), 1);
    }
}

TEST_F(Drawing, BloomSpillsOnlyWhatIsBrightAndOnlySoFar) {
    const Image shot =
        through({"bloom", {{{"u_vRatio", 1}, {"u_threshold", 0.75F}, {"u_radius", 0.02F}, {"u_amount", 5}}}});
    // The white square starts at x = 440. Pixel 436 is close enough to catch its glow, while 410,
    // which is 30 pixels away, must keep the plain grey.
    EXPECT_GT(redOf(pixel(shot, 436, 320)), 170);
    EXPECT_EQ(pixel(shot, 410, 320), colors::grey);
}

TEST_F(Drawing, TheVignetteLightsTheMiddleAndDarkensTheEdges) {
    const Image shot = through({"vignette", {{{"u_vRatio", 1}, {"u_overbright", 2}}}, &vignette, "sampler0"});
    // This pixel is grey background outside the white square, so a value above 150 shows the
    // brightening.
    EXPECT_GT(redOf(pixel(shot, 400, 320)), 150);
    for (const auto& [x, y] : {std::pair{0, 0}, {959, 320}, {480, 639}})
        EXPECT_LT(redOf(pixel(shot, x, y)), 5);
}

TEST_F(Drawing, TheFringeGrowsTowardsTheEdges) {
    const Image shot = through({"fringe", {{{"u_vRatio", 1}, {"u_threshold", 0.05F}}}});
    // Both pixels lie just right of a white square, one ending at 520 and the other at 880. Only
    // the outer one may take up red from its square.
    EXPECT_EQ(pixel(shot, 520, 320), colors::grey);
    EXPECT_EQ(pixel(shot, 881, 320), rgb(255, 128, 128));
}

TEST_F(Drawing, AberrationPartsRedFromBlueAndSparesWhatIsDrawnAfterIt) {
    // The shot returned here is dropped. The canvas still holds the drawing and the pass, and the
    // next sprite is added after them.
    through({"aberration", {{{"u_vRatio", 1}, {"u_threshold", 0.002F}}}, &vignette, "sampler0"});
    canvas.sprite(&quarters, 0, {0, 0});
    const Image shot = camera.take(canvas.list(), {1000, 640});
    // In a shot 1000 wide the screen sits between bands of 20, hence the offset. The white square
    // covers 440 to 519: just left of it only its red arrives, and just right of it only its blue.
    EXPECT_EQ(pixel(shot, 20 + 439, 320), rgb(255, 128, 128));
    EXPECT_EQ(pixel(shot, 20 + 520, 320), rgb(128, 128, 255));
    EXPECT_EQ(pixel(shot, 20 + 3, 3), colors::red);
}

}  // namespace
}  // namespace omb
