/*
 * Turns a marked text into words and icons with offsets. layOutRichText cuts the text and reads
 * its marks, and hands the parts in reading order to a Typesetter, which wraps and aligns them.
 * The resulting words are views into the caller's text, which has to outlive them.
 */
#include "ui/rich_text.h"

#include <array>
#include <span>
#include <utility>

#include "engine/text.h"

namespace omb {
namespace {

constexpr std::string_view iconOpening = "\\sym{";
constexpr std::string_view colorOpening = "\\col{";
constexpr std::size_t openingLength = 5;
constexpr std::size_t channelCount = 3;

struct Mark {
    std::size_t length = 0;
    std::optional<double> iconFrame;
    std::optional<Color> color;
    std::vector<std::string_view> words;
};

// Needs three numbers, and gives nothing if one is missing or unreadable. Values are rounded and
// then clamped, so 300 becomes 255 and -5 becomes 0. Further components are left for readMark,
// which takes them as words.
std::optional<Color> readColor(std::span<const std::string_view> components) {
    if (components.size() < channelCount) return std::nullopt;
    std::array<int, channelCount> channels{};
    for (std::size_t index = 0; index < channelCount; ++index) {
        const std::optional<double> number = parseNumber(components[index]);
        if (!number) return std::nullopt;
        channels[index] = std::clamp(roundPixel(*number), 0, 255);
    }
    return rgb(channels[0], channels[1], channels[2]);
}

/// The mark with which the text starts, if it is a sound one.
std::optional<Mark> readMark(std::string_view text) {
    const bool isIcon = text.starts_with(iconOpening);
    if (!isIcon && !text.starts_with(colorOpening)) return std::nullopt;
    // Starting one byte past the opening means that the content has at least one byte. In
    // "\sym{12}x" the brace is at 7, the content is "12", and the mark is 8 bytes long.
    const std::size_t closing = text.find('}', openingLength + 1);
    if (closing == std::string_view::npos) return std::nullopt;
    const std::string_view content = text.substr(openingLength, closing - openingLength);

    Mark mark{.length = closing + 1};
    if (isIcon) {
        mark.iconFrame = parseNumber(content);
    } else {
        const std::vector<std::string_view> components = split(content, ',');
        mark.color = readColor(components);
        if (mark.color) mark.words.assign(components.begin() + channelCount, components.end());
    }
    // Tests whether a value is there, not what it is, so icon frame 0 is a sound mark.
    return mark.iconFrame || mark.color ? std::optional{std::move(mark)} : std::nullopt;
}

/// Sets pieces one after the other, and aligns each line as it closes.
class Typesetter {
public:
    explicit Typesetter(const RichTextStyle& style) : style_(style) {}

    /// The next word takes the oldest colour not yet taken.
    void colorNextWord(Color color) {
        colors_.push_back(color);
        colorDue_ = true;
    }

    void addWord(std::string_view word) {
        const int width = textWidth(*style_.font, word);
        // The first word of a line is placed however wide it is. With a maximum of 200, a word of
        // 60 after 150 moves to the next line, while one of 50 still fits.
        if (wordsWidth_ > 0 && wordsWidth_ + width > style_.maxWidth) closeLine();
        std::optional<Color> color;
        // `colorDue_` is set only along with a push and is cleared here, so the index stays within
        // the list. After a red and a green mark in a row, the next word is red, and green waits
        // until another mark sets the flag again.
        if (std::exchange(colorDue_, false)) color = colors_[colorsTaken_++];
        if (!word.empty()) pieces_.push_back({.offset = pen_, .word = word, .color = color});
        wordsWidth_ += width;
        pen_.x += width;
    }

    // Moves the pen but not `wordsWidth_`, so an icon counts for the alignment of its line and not
    // for wrapping.
    void addIcon(double frame) {
        pieces_.push_back({.offset = {pen_.x, pen_.y + style_.font->lineHeight}, .iconFrame = frame});
        pen_.x += style_.iconWidth;
    }

    void closeLine() {
        // The shift needs the full width of the line, so pieces get it only now. `lineStart_` ends
        // at the piece count, which keeps a line from being shifted twice.
        for (; lineStart_ < pieces_.size(); ++lineStart_)
            pieces_[lineStart_].offset.x -= shift(style_.hAlign, pen_.x);
        pen_ = {0, pen_.y + style_.font->lineHeight + style_.lineGap};
        wordsWidth_ = 0;
        ++lines_;
    }

    std::vector<RichTextPiece> finish() && {
        // A text that ends in a line break has no pieces left here, so the break adds no further
        // line to the height.
        if (lineStart_ < pieces_.size()) closeLine();
        for (RichTextPiece& piece : pieces_)
            piece.offset.y -= shift(style_.vAlign, 1.0 * lines_ * style_.font->lineHeight);
        return std::move(pieces_);
    }

private:
    static double shift(auto alignment, double extent) { return extent * static_cast<int>(alignment) / 2; }

    RichTextStyle style_;
    std::vector<RichTextPiece> pieces_;
    std::size_t lineStart_ = 0;
    int lines_ = 0;
    Vec2 pen_;
    double wordsWidth_ = 0;
    std::vector<Color> colors_;
    std::size_t colorsTaken_ = 0;
    bool colorDue_ = false;
};

}  // namespace

std::vector<RichTextPiece> layOutRichText(std::string_view text, const RichTextStyle& style) {
    Typesetter setter{style};
    // `text` starts with the word being read, of which `length` bytes have been seen.
    std::size_t length = 0;
    const auto takeWord = [&](std::size_t skipped) {
        const std::string_view word = text.substr(0, length);
        text.remove_prefix(std::exchange(length, 0) + skipped);
        return word;
    };

    while (length < text.size()) {
        if (text[length] == '#') {
            // Between two breaks the word is empty and leaves no piece, but the line still closes
            // and takes up its height.
            setter.addWord(takeWord(1));
            setter.closeLine();
        } else if (const std::optional<Mark> mark = readMark(text.substr(length))) {
            // Without the test for an empty word, the second of two colour marks in a row would
            // spend the first one's colour on nothing.
            if (const std::string_view word = takeWord(mark->length); !word.empty()) setter.addWord(word);
            if (mark->iconFrame) setter.addIcon(*mark->iconFrame);
            if (mark->color) setter.colorNextWord(*mark->color);
            // The commas are dropped, and only the first of these words takes a colour.
            for (const std::string_view word : mark->words) setter.addWord(word);
        } else if (text[length++] == ' ' || length == text.size()) {
            setter.addWord(takeWord(0));
        }
    }
    return std::move(setter).finish();
}

}  // namespace omb
