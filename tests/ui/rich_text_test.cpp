/*
 * Checks how marked-up text is split into placed words and icons, and how a label draws them. The
 * layout tests flatten the pieces into one string and compare it whole, with a font whose single
 * glyph keeps offsets plain arithmetic: ten letters of 4 fill a line of 40. The last test instead
 * reads the quads that a label adds to the canvas.
 */
#include "ui/rich_text.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/player.h"
#include "ui/rich_label.h"

namespace omb {
namespace {

// Every letter falls back on this one, so each is 4 wide.
constexpr Glyph onlyGlyph[] = {{.character = U'?', .width = 4, .advance = 4}};
constexpr Font evenFont{.lineHeight = 10, .glyphs = onlyGlyph};
constexpr RichTextStyle tenLetters{.font = &evenFont, .iconWidth = 6, .maxWidth = 40};

// A colour is told in hex with red in the lowest byte, so pure red reads 0000ff.
std::string layout(std::string_view text, const RichTextStyle& style = tenLetters) {
    std::string told;
    for (const RichTextPiece& piece : layOutRichText(text, style)) {
        told += piece.iconFrame ? fmt::format("<{}>", *piece.iconFrame) : fmt::format("[{}]", piece.word);
        if (piece.color) told += fmt::format("{:06x}", *piece.color);
        told += fmt::format("@{},{} ", piece.offset.x, piece.offset.y);
    }
    return told;
}

// The space after a word counts towards the line: "café " is 20 wide and passes 40 after the 24 of
// "ñandú ", while "café" just fits. Colour marks without text queue up, so w1 takes the first and
// w2 the second. Malformed marks stay as text.
TEST(RichText, WrapsWordsAndFollowsMarks) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"one two six", "[one ]@0,0 [two ]@16,0 [six]@0,10 "},
        {"ñandú café", "[ñandú ]@0,0 [café]@24,0 "},
        {"ñandú café x", "[ñandú ]@0,0 [café ]@0,10 [x]@20,10 "},
        {"unbreakable! a", "[unbreakable! ]@0,0 [a]@0,10 "},
        {"a##b", "[a]@0,0 [b]@0,20 "},
        {R"(\col{255,0,0,Red} b)", "[Red]0000ff@0,0 [ ]@12,0 [b]@16,0 "},
        {R"(\col{0,-4,999,a,b})", "[a]ff0000@0,0 [b]@4,0 "},
        {R"(\col{0,255,0}a b)", "[a ]00ff00@0,0 [b]@8,0 "},
        {R"(\col{255,0,0}\col{0,255,0}w1 \col{0,0,255}w2)", "[w1 ]0000ff@0,0 [w2]00ff00@12,0 "},
        {R"(a\sym{3}b)", "[a]@0,0 <3>@4,10 [b]@10,0 "},
        {R"(a\Sym{3})", R"([a\Sym{3}]@0,0 )"},
        {R"(\sym{3)", R"([\sym{3]@0,0 )"},
        {R"(\sym{})", R"([\sym{}]@0,0 )"},
        {R"(\sym{x})", R"([\sym{x}]@0,0 )"},
        {R"(\col{1,2})", R"([\col{1,2}]@0,0 )"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(layout(text), expected) << text;
}

TEST(RichText, AlignsEachLineOnItsOwnWidthWithItsIcons) {
    RichTextStyle style = tenLetters;
    style.hAlign = HAlign::centre;
    style.vAlign = VAlign::middle;
    EXPECT_EQ(layout(R"(four#a\sym{0})", style), "[four]@-8,-10 [a]@-5,0 <0>@-1,10 ");

    // The gap is left out of the block's height: the first line starts at -2 * 10 = -20, and the
    // second 10 + 3 lower, at -7.
    style.hAlign = HAlign::right;
    style.vAlign = VAlign::bottom;
    style.lineGap = 3;
    EXPECT_EQ(layout("four#a", style), "[four]@-16,-20 [a]@-4,-7 ");
}

TEST(RichLabel, DrawsEachWordInItsColourOverAShadow) {
    Player player;
    Game& game = player.game();
    auto& label = game.world.create<gui_labelSpecial>({50, 50});
    GUI_labelSpecial_setBasicStyle(game, label);
    label.text = R"(\col{255,0,0,a}b)";
    label.shadowOffset = 2;
    const std::vector<Quad>& quads = game.canvas.list().gui;

    // Two words of one letter, each with a shadow, make four quads, so eight stand for two
    // drawings of the text.
    const std::size_t first = quads.size();
    label.onDrawGui(game);
    GUI_labelSpecial_drawText(game, label);
    ASSERT_EQ(quads.size(), first + 8);
    EXPECT_EQ(quads[first].color, colors::black);
    EXPECT_EQ(quads[first + 1].color, colors::red);
    EXPECT_EQ(quads[first + 3].color, colors::white);
    EXPECT_EQ(quads[first].corners[0] - quads[first + 1].corners[0], (Vec2{1, 1}));
    EXPECT_EQ(quads[first + 4].corners[0] - quads[first + 5].corners[0], (Vec2{0, 2}));
}

}  // namespace
}  // namespace omb
