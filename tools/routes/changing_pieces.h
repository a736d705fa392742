#pragma once

#include <vector>

#include "core/game.h"
#include "routes/moment.h"

namespace omb {

/// The pieces of a level that can move or go, and the fire shots. A rule that gives a piece new state must
/// have it saved and restored here, or routes will fail their replay.
class ChangingPieces {
public:
    /// Takes the pieces that are in the room now.
    explicit ChangingPieces(Game& game);

    std::vector<PieceState> save() const;
    void restore(const std::vector<PieceState>& states);

    /// A hash of which solids and enemies are gone and of the cells that solids have fallen to; with an area,
    /// of those alone that start or stand in it.
    Hash changes(std::optional<Box> area = {}) const;
    int fallenBridges() const;
    bool hasBridges() const;
    /// Puts every bridge tile back, untrodden.
    void mendBridges(std::vector<PieceState>& states) const;

private:
    enum class Kind { solid, bridge, jar, spring, door, key, trap, fireTrap, enemy, fastFlyer };

    struct Tracked {
        Instance* piece = nullptr;
        Kind kind = Kind::solid;
        Vec2 home;
        Instance* shadow = nullptr;
    };

    static PieceState stateOf(const Tracked& tracked);
    void put(const Tracked& tracked, PieceState state);
    void restoreShots(std::span<const PieceState> states);

    Game& game_;
    std::vector<Tracked> tracked_;
};

}  // namespace omb
