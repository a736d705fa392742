/*
 * Carries out a block's lines from top to bottom and yields the finished picture. `open` sets the
 * size or copies another picture, captions are gathered next, and then each line either names a
 * command, found in a table of methods, or belongs to a grid of pixel rows. Commands change state
 * that later lines depend on, such as the selected frames and the place of the next grid; fills,
 * placed pictures, grids and text reach those frames through `lay`. Other pictures and fonts come
 * from the library, which may start another painter for them.
 */
#include "bake/pictures/painter.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "bake/pictures/ground.h"
#include "bake/pictures/options.h"
#include "engine/text.h"

namespace omb {
namespace {

constexpr int longestSide = 2046;
constexpr int defaultGlowBands = 4;

struct Area {
    int x = 0;
    int y = 0;
    Size size;
};

Area readArea(Words& words) {
    // Braces evaluate from left to right, so the words are read in the order x, y, width, height;
    // a function call's arguments would have no such fixed order.
    return {words.integer("x"),
            words.integer("y"),
            {words.integer("a width", 0, longestSide), words.integer("a height", 0, longestSide)}};
}

// Good for a single call of `paint`, which moves the picture out. The block and the library are
// held by reference and must outlive it.
class Painter {
public:
    Painter(const Block& block, Library& library)
        : block_(block), library_(library), palette_(library.palette()) {}

    Picture paint() {
        open();
        readCaptions();
        for (std::span rest = std::span(block_.lines).subspan(1); !rest.empty();) {
            const bool isRow = rest.front().text.front() == '|';
            if (!isRow) command(rest.front());
            rest = rest.subspan(isRow ? grid(rest) : 1);
        }
        // A block that paints nothing still gets one blank frame, which `open` counts on when it
        // copies a picture.
        selected();
        // Waits for the last line because the box depends on all the painting.
        if (shapeIsDrawn_) picture_.shape = drawnBounds(picture_.frames);
        return std::move(picture_);
    }

private:
    void open() {
        Words words(block_.lines.front());
        words.word("a kind of block");
        words.word("a name");
        if (words.accept("from")) {
            picture_ = other(words.word("a picture"), words.line());
            for (Bitmap& each : picture_.frames) {
                // Reading options uses the words up, so each frame starts from a fresh copy of
                // them.
                Words options = words;
                each = withOptions(each, options, palette_);
            }
            // Turning can exchange width and height: 16x8 becomes 8x16.
            picture_.size = {picture_.frames.front().width, picture_.frames.front().height};
        } else {
            const std::string size = words.word("a size");
            const std::vector<std::string_view> sides = split(size, 'x');
            // What cannot be parsed becomes 0 and fails the check below. A lone `16` would yield
            // two equal sides from one part, so the number of parts is tested too.
            picture_.size = {parseInteger(sides.front()).value_or(0), parseInteger(sides.back()).value_or(0)};
            const auto [least, most] = std::minmax(picture_.size.width, picture_.size.height);
            if (sides.size() != 2 || least < 1 || most > longestSide)
                words.line().fail(fmt::format("expected a size such as 16x16, found '{}'", size));
            words.finish();
        }
        if (block_.kind == BlockKind::ground) picture_.frames.resize(groundFrames, blank());
    }

    // Collects the captions before any command runs, so their lines may stand below the text that
    // uses them. Several lines of one language add up in order.
    void readCaptions() {
        if (block_.kind != BlockKind::localised) return;
        for (const SourceLine& line : block_.lines) {
            Words words(line);
            if (!words.accept(block_.language)) continue;
            while (!words.done()) captions_.push_back(words.word("a caption"));
        }
        if (captions_.empty())
            block_.lines.front().fail(fmt::format("the {} caption is missing", block_.language));
    }

    void command(const SourceLine& line) {
        static constexpr std::pair<std::string_view, void (Painter::*)(Words&)> commands[] = {
            {"origin", &Painter::origin}, {"shape", &Painter::shape}, {"frame", &Painter::frame},
            {"frames", &Painter::frames}, {"at", &Painter::at},       {"fill", &Painter::fill},
            {"place", &Painter::place},   {"tile", &Painter::tile},   {"stretch", &Painter::stretch},
            {"glow", &Painter::shine},    {"text", &Painter::text},   {"outline", &Painter::outline},
            {"erase", &Painter::erase},   {"edges", &Painter::edges}, {"trim", &Painter::trim},
            {"inside", &Painter::inside},
        };
        Words words(line);
        const std::string name = words.word("a command");
        // Caption lines have been read already or belong to another language's copy of the block.
        if (block_.kind == BlockKind::localised && std::ranges::count(captionLanguages, name) > 0) return;
        for (const auto& [keyword, action] : commands) {
            if (keyword != name) continue;
            (this->*action)(words);
            return words.finish();
        }
        line.fail(fmt::format("unknown command '{}'", name));
    }

    /// Paints the rows that `lines` begins with, and returns how many they are.
    std::size_t grid(std::span<const SourceLine> lines) {
        Bitmap rows(static_cast<int>(lines.front().text.size()) - 1, 0);
        for (const SourceLine& line : lines) {
            if (line.text.front() != '|') break;
            const std::vector<Pixel> row = palette_.colors(std::string_view(line.text).substr(1), line);
            if (std::ssize(row) != rows.width)
                line.fail(fmt::format("this row is {} long, the first one {}", row.size(), rows.width));
            rows.pixels.insert(rows.pixels.end(), row.begin(), row.end());
            ++rows.height;
        }
        // An `at` holds for one grid only; the exchange puts the next one back at (0, 0).
        lay(std::exchange(gridX_, 0), std::exchange(gridY_, 0), rows);
        return rows.height;
    }

    void origin(Words& words) {
        const bool centre = words.accept("centre");
        picture_.originX = centre ? picture_.size.width / 2 : words.integer("x");
        picture_.originY = centre ? picture_.size.height / 2 : words.integer("y");
    }

    void shape(Words& words) {
        shapeIsDrawn_ = words.accept("drawn");
        if (shapeIsDrawn_) return;
        const Area area = readArea(words);
        // A box holds edges, not a size: `shape 2 3 10 8` gives 2, 3, 12, 11.
        picture_.shape = {area.x, area.y, area.x + area.size.width, area.y + area.size.height};
    }

    void frame(Words& words) {
        if (words.done()) {
            // Taken before the push, the old count is the new frame's index. Anything painted
            // earlier has already made frame 0, so this one then comes after it.
            current_ = picture_.frames.size();
            picture_.frames.push_back(blank());
        } else {
            // Makes frame 0 if there is none, so the upper limit below is never -1.
            selected();
            current_ = words.integer("a frame", 0, static_cast<int>(picture_.frames.size()) - 1);
        }
    }

    // Later painting goes to every frame that exists at that moment; frames added afterwards stay
    // without it.
    void frames(Words&) { current_.reset(); }

    void at(Words& words) {
        gridX_ = words.integer("x");
        gridY_ = words.integer("y");
    }

    void fill(Words& words) {
        const Area area = readArea(words);
        const Pixel color = fadedColor(words);
        lay(area.x, area.y, Bitmap(area.size.width, area.size.height, color));
    }

    void place(Words& words) {
        // A copy, because the source may be a frame of this very picture, which the painting below
        // changes.
        const Bitmap source = namedFrame(words);
        const int x = words.integer("x");
        const int y = words.integer("y");
        bool wrap = false;
        const Bitmap placed = withOptions(source, words, palette_, &wrap);
        if (!wrap) return lay(x, y, placed);
        const auto [width, height] = picture_.size;
        // Starts from the position brought within the picture and steps back while a part still
        // shows. With width 16, x = -3 and a piece 5 wide, `side` is 13 and then -3. The added
        // width is needed because `%` keeps the minus sign.
        for (int top = (y % height + height) % height; top + placed.height > 0; top -= height)
            for (int side = (x % width + width) % width; side + placed.width > 0; side -= width)
                lay(side, top, placed);
    }

    void tile(Words& words) {
        const Bitmap source = namedFrame(words);
        const Area area = readArea(words);
        lay(area.x, area.y, tiled(withOptions(source, words, palette_), area.size));
    }

    void stretch(Words& words) {
        const Bitmap source = namedFrame(words);
        const Area area = readArea(words);
        // Leaves at least one pixel between the borders: a side of 16 allows 7, a side of 5 allows
        // 2. Turning keeps the length of the shorter side, so the limit still holds after the
        // options.
        const int border = words.integer("a border", 0, (std::min(source.width, source.height) - 1) / 2);
        lay(area.x, area.y, stretched(withOptions(source, words, palette_), area.size, border));
    }

    void shine(Words& words) {
        const Area area = readArea(words);
        Pixel color = palette_.color(words);
        int bands = defaultGlowBands;
        while (!words.done()) {
            if (words.accept("alpha"))
                color = color.faded(words.number("an alpha", 0, 1));
            else if (words.accept("steps"))
                bands = words.integer("a number of bands", 1);
            else
                words.finish();
        }
        lay(area.x, area.y, glow(area.size, color, bands));
    }

    void text(Words& words) {
        const Typeface& face = library_.typeface(words.word("a font"), words.line());
        int x = words.integer("x");
        const int y = words.integer("y");
        const std::vector<Pixel> colors = palette_.colors(words.word("a colour"), words.line());
        if (colors.empty()) words.line().fail("expected a colour");
        const std::string said = withCaptions(words.word("the words"), words.line());
        face.require(said, words.line());
        const Bitmap letters = face.write(said, colors);

        Pixel shadow;
        Pixel rim;
        // `fit` moves nothing; it only rejects text wider than the room given.
        while (!words.done()) {
            if (words.accept("centre"))
                x -= letters.width / 2;
            else if (words.accept("right"))
                x -= letters.width;
            else if (words.accept("shadow"))
                shadow = palette_.color(words);
            else if (words.accept("outline"))
                rim = palette_.color(words);
            else if (!words.accept("fit"))
                words.finish();
            else if (const int room = words.integer("a width"); letters.width > room)
                words.line().fail(
                    fmt::format("\"{}\" is {} wide and must fit {}", said, letters.width, room));
        }
        // One pixel of margin on each side for the outline, and one more row for the shadow below
        // the letters: 20x8 becomes 22x11. The shadow goes in first so that the letters cover it,
        // and the final offset of -1 makes up for the margin.
        Bitmap dressed(letters.width + 2, letters.height + 3);
        dressed.paint(1, 2, face.write(said, {&shadow, 1}));
        dressed.paint(1, 1, letters);
        lay(x - 1, y - 1, outlined(dressed, rim, true));
    }

    void outline(Words& words) {
        const Pixel color = palette_.color(words);
        for (Bitmap& each : selected()) each = outlined(each, color);
    }

    // Sets the pixels instead of painting them, since laying a clear colour over something would
    // not remove it.
    void erase(Words& words) {
        const Area area = readArea(words);
        for (Bitmap& each : selected())
            for (int y = 0; y < area.size.height; ++y)
                for (int x = 0; x < area.size.width; ++x) each.set(area.x + x, area.y + y, {});
    }

    /// Paints a ground's inside from a part twice its size, a quarter on each set of sixteen frames.
    void inside(Words& words) {
        if (block_.kind != BlockKind::ground) words.line().fail("only a ground has an inside");
        const auto isBlank = [](const Bitmap& frame) {
            return std::ranges::all_of(frame.pixels, [](Pixel pixel) { return pixel.alpha == 0; });
        };
        // Growing the list would leave earlier painting on the first sixteen frames only. A second
        // `inside` fails too, as there are then 64.
        if (picture_.frames.size() != groundFrames || !std::ranges::all_of(picture_.frames, isBlank))
            words.line().fail("the inside comes before everything else that a ground paints");
        const Bitmap whole = namedFrame(words);
        const auto [width, height] = picture_.size;
        if (whole.width != 2 * width || whole.height != 2 * height)
            words.line().fail(fmt::format("an inside is {}x{}, twice the ground", 2 * width, 2 * height));
        picture_.frames.resize(groundFrames * groundQuarters, blank());
        for (std::size_t index = 0; index < picture_.frames.size(); ++index) {
            // Frame 35 lies in quarter 2, the bottom left, so the whole part moves up by one
            // height and what falls outside the frame is dropped. The casts keep the offsets
            // signed.
            const std::size_t quarter = index / groundFrames;
            picture_.frames[index].paint(-width * static_cast<int>(quarter % 2),
                                         -height * static_cast<int>(quarter / 2), whole);
        }
    }

    // Works on all frames, whatever is selected, because a frame's index tells which sides it
    // joins.
    void edges(Words& words) { layRim(picture_.frames, readRim(words)); }

    void trim(Words& words) { cutRim(picture_.frames, readRim(words)); }

    const std::vector<Bitmap>& readRim(Words& words) {
        if (block_.kind != BlockKind::ground) words.line().fail("only a ground has edges");
        const std::vector<Bitmap>& rim = other(words.word("a part"), words.line()).frames;
        // `atOpenSides` indexes the rim up to 7 without a check of its own.
        if (rim.size() != rimFrames) words.line().fail("edges need a part of eight frames");
        return rim;
    }

    Bitmap blank() const { return {picture_.size.width, picture_.size.height}; }

    /// The frames that are being painted; makes the first one if there is none yet.
    std::span<Bitmap> selected() {
        if (picture_.frames.empty()) picture_.frames.push_back(blank());
        // The span is void once the list of frames grows, so callers use it at once.
        return current_ ? std::span(picture_.frames).subspan(*current_, 1) : picture_.frames;
    }

    void lay(int x, int y, const Bitmap& bitmap) {
        for (Bitmap& each : selected()) each.paint(x, y, bitmap);
    }

    Pixel fadedColor(Words& words) const {
        const Pixel color = palette_.color(words);
        return words.accept("alpha") ? color.faded(words.number("an alpha", 0, 1)) : color;
    }

    /// A localised picture names another in its own language.
    const Picture& other(const std::string& name, const SourceLine& line) {
        // In the `FR` copy of a block, `title` means `title_FR` if there is such a block, else
        // plain `title`.
        const std::string translated = name + '_' + block_.language;
        return library_.picture(library_.blocks().contains(translated) ? translated : name, line);
    }

    Bitmap namedFrame(Words& words) {
        const std::string reference = words.word("a picture");
        const std::size_t colon = reference.find(':');
        const std::string name = reference.substr(0, colon);
        // The block's own base name means the frames painted so far. They are taken directly,
        // since the library would report a cycle.
        const Picture& source = name == block_.baseName ? picture_ : other(name, words.line());
        const int index =
            colon == std::string::npos ? 0 : parseInteger(reference.substr(colon + 1)).value_or(-1);
        if (index < 0 || index >= std::ssize(source.frames))
            words.line().fail(fmt::format("there is no frame {}", reference));
        return source.frames[index];
    }

    std::string withCaptions(std::string_view words, const SourceLine& line) const {
        std::string said;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const bool isMark = words[i] == '$' && block_.kind == BlockKind::localised;
            // Only one digit is read, so `$12` is caption 1 followed by a 2. In `$0` the number is
            // 0 and the mark stays as text.
            const int number = isMark ? parseInteger(words.substr(i + 1, 1)).value_or(0) : 0;
            if (number > std::ssize(captions_))
                line.fail(fmt::format("{} has no caption {}", block_.language, number));
            if (number == 0) {
                said += words[i];
            } else {
                said += captions_[number - 1];
                ++i;
            }
        }
        return said;
    }

    const Block& block_;
    Library& library_;
    const Palette& palette_;
    Picture picture_;
    std::vector<std::string> captions_;
    /// None while every frame is painted.
    std::optional<std::size_t> current_;
    bool shapeIsDrawn_ = false;
    int gridX_ = 0;
    int gridY_ = 0;
};

}  // namespace

Picture paintBlock(const Block& block, Library& library) {
    return Painter(block, library).paint();
}

}  // namespace omb
