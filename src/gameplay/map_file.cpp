/*
 * Turns the text of a map into pieces and back, and carries them between files and the world. A
 * line holds a name and two numbers: the first line gives the size, the others a piece and its
 * position. Loading looks up the names with `findPiece` and creates the instances, with a depth
 * chosen by their type; exporting walks through the world and writes the same form. A line that
 * cannot be used is skipped, and the rest of the map still loads.
 */
#include "gameplay/map_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "core/game.h"
#include "engine/text.h"
#include "gameplay/halos.h"
#include "gameplay/level_depth.h"
#include "gameplay/pieces.h"

namespace omb {
namespace {

constexpr std::string_view sizeTag = "ROOM_SIZE";
constexpr std::size_t longestNameShown = 40;

struct MapLine {
    std::string name;
    Vec2 numbers;
};

std::optional<MapLine> parseLine(std::string_view text) {
    std::string line{text};
    // Takes out the first '#' wherever it stands, and a line without one is read just the same.
    if (const std::size_t mark = line.find('#'); mark != std::string::npos) line.erase(mark, 1);

    // The last of these is what follows the last comma.
    const std::vector<std::string_view> fields = split(line, ',');
    // A comma after the second number is required: "#wall,32,48," gives four fields, the last one
    // empty, and passes, while "#wall,32,48" gives three and is refused.
    if (fields.size() <= 3) return std::nullopt;
    const auto first = parseNumber(fields[1]);
    const auto second = parseNumber(fields[2]);
    if (!first || !second) return std::nullopt;
    return MapLine{std::string{fields[0]}, {*first, *second}};
}

std::string lineText(std::string_view name, Vec2 numbers) {
    // The closing comma has to stay, as `parseLine` refuses a line without it.
    return fmt::format("#{},{},{},\n", name, numberText(numbers.x), numberText(numbers.y));
}

bool isSide(double length) {
    // Zero, negative lengths and NaN all fail here, and the upper limit itself is allowed. This
    // also bounds the values that `parseMapSize` turns into `int`.
    return length > 0 && length <= largestMapSide;
}

/// The kinds that look for what is in their way, or that let out something which does.
bool isMover(const ObjectType& type) {
    constexpr std::array kinds{&par_enemy::type,        &par_crate::type,          &par_weight::type,
                               &par_trapVertical::type, &par_trapHorizontal::type, &par_trapFire::type,
                               &par_chest::type};
    return std::ranges::any_of(kinds, [&](const ObjectType* kind) { return type.isA(*kind); });
}

struct DepthRule {
    const ObjectType* kind;
    int depth;
};

// The first rule that fits wins, so for a type of two kinds the order of these lines decides. A
// type that fits none gets `Depth::wall`.
constexpr auto depthRules = std::to_array<DepthRule>({
    {&par_collectable::type, Depth::pickup},
    {&par_key::type, Depth::pickup},
    {&par_enemy::type, Depth::enemy},
    {&par_chest::type, Depth::prop},
    {&par_crate::type, Depth::prop},
    {&par_jumper::type, Depth::prop},
    {&par_bridge::type, Depth::prop},
    {&par_weight::type, Depth::prop},
    {&par_gravPiece::type, Depth::prop},
    {&par_trapJar_poison::type, Depth::prop},
    {&par_trapJar_explosive::type, Depth::prop},
    {&par_trapFire::type, Depth::prop},
    {&par_trapVertical::type, Depth::prop},
    {&par_trapHorizontal::type, Depth::prop},
    {&par_halo::type, Depth::halo},
    {&par_haloLava::type, Depth::halo},
    {&par_trapFireShot::type, Depth::fireShot},
});

}  // namespace

std::optional<Size> parseMapSize(std::string_view text) {
    // Only the first line is parsed. Without a line break `find` gives `npos`, and `substr` then
    // takes the whole text.
    const auto line = parseLine(text.substr(0, text.find('\n')));
    if (!line || !isSide(line->numbers.x) || !isSide(line->numbers.y)) return std::nullopt;
    // Rounded up so that no fraction of the room is cut off: 319.2 becomes 320.
    return Size{static_cast<int>(std::ceil(line->numbers.x)), static_cast<int>(std::ceil(line->numbers.y))};
}

MapContents parseMapPieces(std::string_view text) {
    MapContents contents;
    for (const std::string_view source : splitLines(text)) {
        const auto line = parseLine(source);
        // Lines that do not parse are passed over without being counted; a stranger is a
        // well-formed line whose name is unknown.
        if (!line || line->name == sizeTag) continue;
        if (const ObjectType* type = findPiece(line->name)) {
            contents.pieces.push_back({type, line->numbers});
        } else if (contents.strangers++ == 0) {
            contents.firstStranger = line->name;
        }
    }
    return contents;
}

std::string mapText(Size size, std::span<const MapPiece> pieces) {
    // The factor 1.0 makes doubles of the whole numbers, which the braces would otherwise reject
    // as a narrowing conversion.
    std::string text = lineText(sizeTag, {1.0 * size.width, 1.0 * size.height});
    for (const MapPiece& piece : pieces) text += lineText(piece.type->name, piece.position);
    return text;
}

bool writeMapFile(Game& game, std::string_view file, std::string_view text) {
    // The readers in this code use the same bound, so a text too long for them is refused before
    // anything is written.
    return text.size() <= FileBound::map && game.platform.files.write(file, text);
}

std::vector<MapPiece> readMapPieces(Game& game, std::string_view file) {
    // A file that cannot be read counts as an empty text here and gives no pieces; `MAP_getSize`
    // is the one that reports it.
    MapContents contents = parseMapPieces(game.platform.files.read(file, FileBound::map).value_or(""));
    if (contents.strangers > 0) {
        // The name comes straight from the file, so it is shortened and made valid UTF-8 before it
        // is shown. The known pieces are still returned.
        game.platform.host.showMessage(fmt::format(
            "ERROR: [{}] is no piece of a level.#File: {}#Lines skipped: {}",
            validUtf8(abbreviate(contents.firstStranger, longestNameShown)), file, contents.strangers));
    }
    // A member of a local variable is not moved on return by itself, so without `std::move` the
    // list would be copied.
    return std::move(contents.pieces);
}

std::optional<Size> MAP_getSize(Game& game, std::string_view file) {
    const auto size = parseMapSize(game.platform.files.read(file, FileBound::map).value_or(""));
    if (!size) game.platform.host.showMessage(fmt::format("ERROR: the map cannot be read.#File: {}", file));
    return size;
}

void MAP_loadMap(Game& game, std::string_view file) {
    std::map<std::pair<double, double>, int> moversByCell;
    for (const auto& [type, position] : readMapPieces(game, file)) {
        if (isMover(*type)) {
            // A cell not met before starts at 0, and the reference lets the increment below reach
            // the map. Once a cell holds `mostMoversInCell`, further movers there are left out;
            // with a limit of 2, the third is skipped. Other pieces are not counted.
            int& inCell = moversByCell[{onGrid(position.x), onGrid(position.y)}];
            if (inCell == mostMoversInCell) continue;
            ++inCell;
        }
        game.world.create(*type, position).depth = MAP_setObjDepth(*type);
    }
}

void MAP_autoExportMap(Game& game) {
    std::vector<MapPiece> pieces;
    for (Instance& instance : game.world.all()) {
        if (pieceOf(instance.objectType()))
            pieces.push_back({&instance.objectType(), restingPlace(instance)});
    }
    // Named after the room, so exporting the same room again writes to the same file.
    const std::string file = game.room().name + ".map";
    const bool saved = writeMapFile(game, file, mapText(game.room().size, pieces));
    game.platform.host.showMessage((saved ? "MAP SAVED...#File: " : "ERROR: the map was not saved.#File: ") +
                                   file);
}

int MAP_setObjDepth(const ObjectType& type) {
    const auto* rule = std::ranges::find_if(depthRules, [&](DepthRule each) { return type.isA(*each.kind); });
    return rule == depthRules.end() ? Depth::wall : rule->depth;
}

int MAP_setObjDepth_fromMap(const Instance& instance, int /*depth*/) {
    return MAP_setObjDepth(instance.objectType());
}

// Gives every instance in the world the depth of its type, so a depth set by other means is lost,
// and a type in no rule ends up at the depth of a wall.
void MAP_updateDepths(Game& game) {
    for (Instance& instance : game.world.all()) {
        instance.depth = MAP_setObjDepth_fromMap(instance, instance.depth);
    }
}

}  // namespace omb
