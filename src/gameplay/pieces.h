// Every type that a map may hold. Players share maps, so a name here never changes.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "gameplay/piece_parents.h"

namespace omb {

/// The runs of pieces from which the editors make their catalogues.
enum class PieceSet {
    touchTiles,
    touchBackdrops,
    dirt,
    dirtBackdrops,
    rock,
    rockBackdrops,
    stone,
    stoneBackdrops,
    metal,
    details,
    start,
    key,
    door,
    coins,
    chest,
    enemies,
    traps,
    objects,
    lights
};

/// What a piece is to the tiles beside it. Only a backdrop that covers all of its cell counts as one.
enum class Fill { none, backdrop, solid };

struct Piece {
    PieceSet set{};
    ObjectType type;
    Fill fill = Fill::none;
};

std::span<const Piece> allPieces();
/// The pieces of each set in turn, in the order of the catalogues.
std::vector<const ObjectType*> piecesOf(std::initializer_list<PieceSet> sets);

/// Null for a name that is no piece's.
const ObjectType* findPiece(std::string_view name);
/// For a name written in the code.
const ObjectType& pieceNamed(std::string_view name);
/// Null for a type that is no piece.
const Piece* pieceOf(const ObjectType& type);

/// Where a map has the piece: its position, or for one that bobs its place of rest.
Vec2 restingPlace(Instance& piece);

}  // namespace omb
