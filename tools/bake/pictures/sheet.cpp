/*
 * Draws a sheet of pictures for people to look over. Patterns choose blocks from the library,
 * framesOf fetches the bitmaps of a block, and entry stacks them under a label. The same flow
 * layout runs twice, for the frames inside an entry and then for the entries on the page, so both
 * wrap at the same width.
 */
#include "bake/pictures/sheet.h"

#include <fnmatch.h>

namespace omb {
namespace {

constexpr int sheetWidth = 1960;
constexpr int frameGap = 4;
constexpr int entryGap = 12;
constexpr int labelScale = 2;
constexpr Pixel labelStrip{0, 0, 0, 160};
/// Shows how far a frame reaches.
constexpr Pixel frameTint{255, 255, 255, 14};

/// Lays bitmaps out like words on a page.
Bitmap flow(const std::vector<Bitmap>& items, int gap) {
    // Places are worked out before anything is painted, because the size of the page is known only
    // after the last item.
    std::vector<Box> places;
    Size size;
    int x = 0;
    int y = 0;
    for (const Bitmap& item : items) {
        // Without the test for x, an item wider than the sheet would leave an empty row above
        // itself. After an item 1000 wide and a gap of 4, one of 956 still fits and one of 957
        // wraps.
        if (x > 0 && x + item.width > sheetWidth) {
            x = 0;
            // The height so far is the bottom of the tallest item, so a new row clears all that is
            // above it.
            y = size.height + gap;
        }
        places.push_back({x, y, x + item.width, y + item.height});
        size = {std::max(size.width, places.back().right), std::max(size.height, places.back().bottom)};
        x += item.width + gap;
    }
    Bitmap page(size.width, size.height);
    for (std::size_t i = 0; i < items.size(); ++i) page.paint(places[i].left, places[i].top, items[i]);
    return page;
}

bool matches(const std::string& pattern, const std::string& name, const Block& block) {
    const auto fits = [&](const std::string& text) { return fnmatch(pattern.c_str(), text.c_str(), 0) == 0; };
    const std::string& file = block.lines.front().file;
    const bool fitsFile = fnmatch(("*/" + pattern).c_str(), file.c_str(), 0) == 0 || fits(file);
    // A pattern without a slash is tried on the bare file name. If the path has no slash either,
    // rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    return fits(name) || fits(block.baseName) ||
           (pattern.find('/') == std::string::npos ? fits(file.substr(file.rfind('/') + 1)) : fitsFile);
}

std::vector<Bitmap> framesOf(Library& library, const std::string& name, const Block& block) {
    if (!block.isFont()) return library.picture(name, block.lines.front()).frames;
    std::vector<Bitmap> letters;
    for (const auto& [character, letter] : library.typeface(name, block.lines.front()).letters)
        letters.push_back(letter);
    return letters;
}

Bitmap entry(Library& library, const std::string& name, const Block& block, int scale) {
    std::vector<Bitmap> frames;
    for (const Bitmap& frame : framesOf(library, name, block)) {
        frames.emplace_back(frame.width * scale, frame.height * scale, frameTint);
        frames.back().paint(0, 0, enlarged(frame, scale));
    }
    const Bitmap strip = flow(frames, frameGap);
    // One colour is enough for the label, since write repeats the last colour down the rows.
    const Bitmap label = enlarged(
        library.typeface("font_default", block.lines.front()).write(name, {&whitePixel, 1}), labelScale);
    Bitmap whole(std::max(strip.width, label.width), label.height + frameGap + strip.height);
    whole.paint(0, 0, Bitmap(whole.width, label.height, labelStrip));
    whole.paint(0, 0, label);
    whole.paint(0, label.height + frameGap, strip);
    return whole;
}

}  // namespace

Bitmap contactSheet(Library& library, const SheetRequest& request) {
    std::vector<Bitmap> entries;
    // A name that fits several patterns is drawn once, at the first pattern that finds it.
    std::set<std::string> shown;
    for (const std::string& pattern : request.patterns)
        for (const auto& [name, block] : library.blocks())
            if (matches(pattern, name, block) && shown.insert(name).second)
                entries.push_back(entry(library, name, block, request.scale));
    if (entries.empty()) throw std::runtime_error("no picture matches");
    const Bitmap page = flow(entries, entryGap);
    Bitmap sheet(page.width + 2 * entryGap, page.height + 2 * entryGap, request.background);
    sheet.paint(entryGap, entryGap, page);
    return sheet;
}

}  // namespace omb
