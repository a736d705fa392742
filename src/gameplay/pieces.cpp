/*
 * Holds the one table of pieces and the lookups over it, by set, by name and by type. The table is
 * constant and lives as long as the program, so the lookups hand out pointers and references into
 * it instead of copies. A type is recognised by its address, which makes the `type` inside a row
 * the piece's identity. Names read from outside go through the lookup that may return null, names
 * written in code through the one that throws.
 */
#include "gameplay/pieces.h"

#include <algorithm>
#include <stdexcept>

#include "assets/pictures.h"

namespace omb {
namespace {

using enum PieceSet;

/// The frame speed of a piece whose frames are states and no animation.
constexpr double still = 0;

// The parent is `par_block`, which makes the tile solid to whatever looks for blocks, while the
// fill tells the tiles beside it the same. The two are separate facts and both must be given.
constexpr Piece tile(PieceSet set, std::string_view name, const Sprite& picture) {
    return {set, {name, &par_block::type, &picture, still}, Fill::solid};
}

// No parent, so no `isA` test for one of the kinds holds for it and it stops nothing.
constexpr Piece backdrop(PieceSet set, std::string_view name, const Sprite& picture) {
    return {set, {name, nullptr, &picture, still}, Fill::backdrop};
}

// Differs from a backdrop only in its fill, which stays at `none`. It suits a picture that leaves
// part of its cell uncovered, such as a fence or a vine.
constexpr Piece ornament(PieceSet set, std::string_view name, const Sprite& picture) {
    return {set, {name, nullptr, &picture, still}};
}

// The order of rows within a set is the order in which `piecesOf` lists them, so moving a row
// rearranges a catalogue. The array takes its length from the rows, so a new one needs no count.
// Rows written out in full leave the fill at `none`: bridges, crates, weights and jars descend
// from `par_block` and are solid, yet do not count as solid to the tiles beside them. A row
// without a frame speed takes the default of `ObjectType`. Only addresses of parents and pictures
// are stored, so the table is ready before any initialiser that runs at start-up.
constexpr auto pieces = std::to_array<Piece>({
    tile(touchTiles, "brick", spr_brick),
    tile(touchTiles, "earth", spr_earth),

    backdrop(touchBackdrops, "back_brick", spr_back_brick),
    backdrop(touchBackdrops, "back_earth", spr_back_earth),
    backdrop(touchBackdrops, "back_window", spr_back_window),
    ornament(touchBackdrops, "back_pillar", spr_back_pillar),
    ornament(touchBackdrops, "back_vines", spr_back_vines),
    backdrop(touchBackdrops, "back_planks", spr_back_planks),

    tile(dirt, "dirt_plain", spr_dirt_plain),
    tile(dirt, "dirt_pebbles", spr_dirt_pebbles),
    tile(dirt, "dirt_roots", spr_dirt_roots),
    tile(dirt, "dirt_bones", spr_dirt_bones),

    backdrop(dirtBackdrops, "dirt_bk_soil", spr_dirt_bk_soil),
    backdrop(dirtBackdrops, "dirt_bk_stones", spr_dirt_bk_stones),
    backdrop(dirtBackdrops, "dirt_bk_roots", spr_dirt_bk_roots),
    ornament(dirtBackdrops, "dirt_bk_trunk", spr_dirt_bk_trunk),
    ornament(dirtBackdrops, "dirt_bk_trunkBase", spr_dirt_bk_trunkBase),
    ornament(dirtBackdrops, "dirt_bk_trunkHollow", spr_dirt_bk_trunkHollow),
    backdrop(dirtBackdrops, "dirt_bk_leaves", spr_dirt_bk_leaves),
    ornament(dirtBackdrops, "dirt_bk_bush", spr_dirt_bk_bush),
    ornament(dirtBackdrops, "dirt_bk_fence", spr_dirt_bk_fence),
    ornament(dirtBackdrops, "dirt_bk_fern", spr_dirt_bk_fern),
    ornament(dirtBackdrops, "dirt_bk_vine", spr_dirt_bk_vine),

    tile(rock, "rock_plain", spr_rock_plain),
    tile(rock, "rock_cracked", spr_rock_cracked),
    tile(rock, "rock_embers", spr_rock_embers),
    tile(rock, "rock_crystal", spr_rock_crystal),

    backdrop(rockBackdrops, "rock_bk_wall", spr_rock_bk_wall),
    backdrop(rockBackdrops, "rock_bk_cracks", spr_rock_bk_cracks),
    backdrop(rockBackdrops, "rock_bk_veins", spr_rock_bk_veins),
    ornament(rockBackdrops, "rock_bk_column", spr_rock_bk_column),
    ornament(rockBackdrops, "rock_bk_stalactite", spr_rock_bk_stalactite),
    ornament(rockBackdrops, "rock_bk_stalagmite", spr_rock_bk_stalagmite),
    ornament(rockBackdrops, "rock_bk_crystals", spr_rock_bk_crystals),
    ornament(rockBackdrops, "rock_bk_post", spr_rock_bk_post),
    ornament(rockBackdrops, "rock_bk_beam", spr_rock_bk_beam),
    backdrop(rockBackdrops, "rock_bk_fossil", spr_rock_bk_fossil),
    ornament(rockBackdrops, "rock_bk_rubble", spr_rock_bk_rubble),

    tile(stone, "stone_plain", spr_stone_plain),
    tile(stone, "stone_cracked", spr_stone_cracked),
    tile(stone, "stone_mossy", spr_stone_mossy),
    tile(stone, "stone_worn", spr_stone_worn),
    tile(stone, "stone_block", spr_stone_block),
    tile(stone, "stone_carved", spr_stone_carved),
    tile(stone, "stone_pillarTop", spr_stone_pillarTop),
    tile(stone, "stone_pillar", spr_stone_pillar),
    tile(stone, "stone_pillarBase", spr_stone_pillarBase),
    tile(stone, "stone_battlement", spr_stone_battlement),
    tile(stone, "stone_grate", spr_stone_grate),

    backdrop(stoneBackdrops, "stone_bk_wall", spr_stone_bk_wall),
    backdrop(stoneBackdrops, "stone_bk_cracked", spr_stone_bk_cracked),
    backdrop(stoneBackdrops, "stone_bk_mossy", spr_stone_bk_mossy),
    backdrop(stoneBackdrops, "stone_bk_windowTop", spr_stone_bk_windowTop),
    backdrop(stoneBackdrops, "stone_bk_window", spr_stone_bk_window),
    backdrop(stoneBackdrops, "stone_bk_slit", spr_stone_bk_slit),
    backdrop(stoneBackdrops, "stone_bk_pillarTop", spr_stone_bk_pillarTop),
    backdrop(stoneBackdrops, "stone_bk_pillar", spr_stone_bk_pillar),
    backdrop(stoneBackdrops, "stone_bk_pillarBase", spr_stone_bk_pillarBase),
    backdrop(stoneBackdrops, "stone_bk_bannerTop", spr_stone_bk_bannerTop),
    backdrop(stoneBackdrops, "stone_bk_banner", spr_stone_bk_banner),
    backdrop(stoneBackdrops, "stone_bk_bars", spr_stone_bk_bars),
    backdrop(stoneBackdrops, "stone_bk_shelf", spr_stone_bk_shelf),
    backdrop(stoneBackdrops, "stone_bk_archLeft", spr_stone_bk_archLeft),
    backdrop(stoneBackdrops, "stone_bk_archRight", spr_stone_bk_archRight),

    tile(metal, "metal_plankLeft", spr_metal_plankLeft),
    tile(metal, "metal_plankRight", spr_metal_plankRight),

    ornament(details, "detail_grass", spr_detail_grass),
    ornament(details, "detail_flowers", spr_detail_flowers),
    ornament(details, "detail_mushrooms", spr_detail_mushrooms),
    ornament(details, "detail_signLeft", spr_detail_signLeft),
    ornament(details, "detail_signRight", spr_detail_signRight),
    ornament(details, "detail_skull", spr_detail_skull),
    ornament(details, "detail_chain", spr_detail_chain),
    ornament(details, "detail_cobweb", spr_detail_cobweb),
    ornament(details, "detail_candles", spr_detail_candles),

    {start, {"MCstart", &par_start::type, &spr_MCstart}},
    {key, {"key", &par_key::type, &spr_key}},
    {door, {"door", &par_door::type, &spr_door, still}},
    {coins, {"coin", &par_collectable::type, &spr_coin}},
    {coins, {"coinTen", &par_collectable::type, &spr_coinTen}},
    {chest, {"chest", &par_chest::type, &spr_chest, still}},

    {enemies, {"enemyWalking", &par_enemyWalking, &spr_enemyRun_right, walkerFrameSpeed}},
    {enemies, {"enemyFlying", &par_enemyFlying, &spr_enemyBat_right}},
    {enemies, {"enemyFlyingFast", &par_enemyFlyingFast::type, &spr_enemyDemon_right}},
    {enemies, {"enemyHeavy", &par_enemyHeavy, &spr_enemyHeavy_right, walkerFrameSpeed}},
    {enemies, {"enemyBlackKnight", &par_enemyBlackKnight, &spr_enemyBlackKnight_right, walkerFrameSpeed}},

    {traps, {"spikesUp", &par_trap::type, &spr_spikesUp}},
    {traps, {"spikesDown", &par_trap::type, &spr_spikesDown}},
    {traps, {"spikesLeft", &par_trap::type, &spr_spikesLeft}},
    {traps, {"spikesRight", &par_trap::type, &spr_spikesRight}},
    {traps, {"lava", &par_trap::type, &spr_trapLava, lavaFrameSpeed}},
    {traps, {"trapVertical", &par_trapVertical::type, &spr_trapVertical}},
    {traps, {"trapHorizontal", &par_trapHorizontal::type, &spr_trapHorizontal}},
    {traps, {"trapFireLeft", &par_trapFire_left, &spr_trapFireLeft, still}},
    {traps, {"trapFireRight", &par_trapFire_right, &spr_trapFireRight, still}},
    {traps, {"jarPoison", &par_trapJar_poison::type, &spr_jarPoison, still}},
    {traps, {"jarExplosive", &par_trapJar_explosive::type, &spr_jarExplosive, still}},

    {objects, {"jumperDown", &par_jumper_down, &spr_jumperDown, still}},
    {objects, {"jumperRight", &par_jumper_right, &spr_jumperRight, still}},
    {objects, {"jumperLeft", &par_jumper_left, &spr_jumperLeft, still}},
    {objects, {"bridge", &par_bridge::type, &spr_bridge}},
    {objects, {"crate", &par_crate::type, &spr_crate}},
    {objects, {"weight", &par_weight::type, &spr_weight}},
    {lights, {"torch", &par_torchPlace::type, &spr_torch, torchFrameSpeed}},
    {lights, {"lantern", &par_torchPlace::type, &spr_lantern, torchFrameSpeed}},
});

}  // namespace

// The span views the table itself, so it never dangles, and a type reached through it can be
// passed to `pieceOf`.
std::span<const Piece> allPieces() {
    return pieces;
}

// Makes one pass over the table for each set asked for, so the order of the arguments outranks
// that of the rows: `coins` and then `key` gives coin, coinTen, key, although the key's row comes
// first. A set given twice is listed twice, and an empty list gives an empty result.
std::vector<const ObjectType*> piecesOf(std::initializer_list<PieceSet> sets) {
    std::vector<const ObjectType*> types;
    for (const PieceSet set : sets) {
        // The row must be taken by reference, since the address of its type is kept. With a copy
        // the pointer would dangle as soon as the loop moved on.
        for (const Piece& piece : pieces) {
            if (piece.set == set) types.push_back(&piece.type);
        }
    }
    return types;
}

// The match is exact, including case, and covers only the names in the table, not those of the
// parent types: "enemyWalking" is found, "par_enemyWalking" gives null. The scan stops at the
// first match, so of two rows with one name the second could not be reached.
const ObjectType* findPiece(std::string_view name) {
    const auto* found = std::ranges::find(pieces, name, [](const Piece& piece) { return piece.type.name; });
    return found == pieces.end() ? nullptr : &found->type;
}

// A name that is not in the table is a mistake in the program here, so it throws instead of
// returning null. A name out of a map belongs in `findPiece`, where a stranger is an ordinary
// result.
const ObjectType& pieceNamed(std::string_view name) {
    const ObjectType* type = findPiece(name);
    if (!type) throw std::logic_error("there is no piece " + std::string{name});
    return *type;
}

// Compares addresses, not names. A copy of a row's type, or a parent such as `par_block::type`, is
// therefore no piece and gives null.
const Piece* pieceOf(const ObjectType& type) {
    const auto* found = std::ranges::find(pieces, &type, [](const Piece& piece) { return &piece.type; });
    return found == pieces.end() ? nullptr : found;
}

// A coin whose `yy` is 48 may be anywhere from 46 to 48 at the moment, or on its way to the
// knight, but the answer stays 48. Without this a saved map would hold the height of a passing
// frame.
Vec2 restingPlace(Instance& piece) {
    // These two kinds are the ones built on `BobbingPiece`, and the cast below checks nothing
    // itself. A new bobbing kind has to be added to this test, or its momentary position is
    // returned.
    if (!piece.isA(par_collectable::type) && !piece.isA(par_key::type)) return piece.position();
    const auto& bobbing = static_cast<BobbingPiece&>(piece);
    return {bobbing.xx, bobbing.yy};
}

}  // namespace omb
