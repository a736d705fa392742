/*
 * Records the changeable pieces of a room as a flat list of small states and puts them back later.
 * The constructor picks the pieces once and fixes their order; save, restore and mendBridges all
 * rely on that order to match a state with its piece by index. Fire shots come and go, so they
 * follow the tracked pieces at the end of the list. stateOf and put are two halves of one format:
 * what the first packs into count, dir and active for a kind, the second must unpack.
 */
#include "routes/changing_pieces.h"

#include <algorithm>

#include "assets/pictures.h"
#include "gameplay/piece_parents.h"

namespace omb {
namespace {

// Coordinates are stored doubled, so half pixels survive in whole numbers: 10.5 becomes 21, and
// positionOf turns it back into 10.5. Finer fractions are cut off, and a coordinate must stay
// below 16384 to fit into 16 bits.
PieceState placed(Vec2 position, int count = 0, int dir = 0, bool active = false) {
    return {static_cast<std::int16_t>(position.x * 2),
            static_cast<std::int16_t>(position.y * 2),
            static_cast<std::uint16_t>(count),
            static_cast<std::int8_t>(dir),
            true,
            active};
}

Vec2 positionOf(PieceState state) {
    return {state.x / 2.0, state.y / 2.0};
}

}  // namespace

ChangingPieces::ChangingPieces(Game& game) : game_(game) {
    // The first match wins, so the more special par_enemyFlyingFast has to stand before par_enemy,
    // or its waiting time and status would not be saved.
    const std::pair<const ObjectType*, Kind> kinds[] = {
        {&par_crate::type, Kind::solid},
        {&par_weight::type, Kind::solid},
        {&par_bridge::type, Kind::bridge},
        {&par_trapJar_poison::type, Kind::jar},
        {&par_trapJar_explosive::type, Kind::jar},
        {&par_jumper::type, Kind::spring},
        {&par_door::type, Kind::door},
        {&par_key::type, Kind::key},
        {&par_trapVertical::type, Kind::trap},
        {&par_trapHorizontal::type, Kind::trap},
        {&par_trapFire::type, Kind::fireTrap},
        {&par_enemyFlyingFast::type, Kind::fastFlyer},
        {&par_enemy::type, Kind::enemy},
    };
    for (Instance& piece : game.world.all()) {
        const auto* found =
            std::ranges::find_if(kinds, [&](const auto& kind) { return piece.isA(*kind.first); });
        if (found == std::end(kinds)) continue;
        const par_enemy* enemy = piece.as<par_enemy>();
        // Bare pointers: they are still read after a piece has been destroyed, by exists() and by
        // revive, so the instances must outlive their time in the room.
        tracked_.push_back({&piece, found->second, piece.position(), enemy ? enemy->shadow.get() : nullptr});
        game.world.keep(piece);
        if (enemy) game.world.keep(*enemy->shadow);
    }
}

// Tracked pieces come first, in the order of tracked_, then one entry for each shot. restore
// splits the list at tracked_.size().
std::vector<PieceState> ChangingPieces::save() const {
    const auto shots = game_.world.each<par_trapFireShot>();
    std::vector<PieceState> states;
    states.reserve(tracked_.size() + shots.count());
    for (const Tracked& tracked : tracked_) states.push_back(stateOf(tracked));
    for (const par_trapFireShot& shot : shots) states.push_back(placed(shot.position(), 0, shot.dir));
    return states;
}

void ChangingPieces::restore(const std::vector<PieceState>& states) {
    for (std::size_t index = 0; index < tracked_.size(); ++index) {
        // Pieces that already match are left alone. The list must hold at least one state for each
        // tracked piece, as a list from save does.
        if (stateOf(tracked_[index]) != states[index]) put(tracked_[index], states[index]);
    }
    restoreShots(std::span(states).subspan(tracked_.size()));
}

Hash ChangingPieces::changes(std::optional<Box> area) const {
    Hash hash = 0;
    for (const auto& [piece, kind, home, shadow] : tracked_) {
        const bool gone = !piece->exists();
        // A piece that still exists counts only if it is a solid whose height differs from where
        // it began; a piece of any tracked kind counts once it is gone.
        if (!gone && (kind != Kind::solid || piece->y() == home.y)) continue;
        if (!gone && piece->y() > game_.room().size.height) continue;
        // A gone piece is judged by where it started, a fallen solid by where it is now.
        if (area && !area->overlaps(pixelAt(gone ? home : piece->position()))) continue;
        // Heights within the same cell give the same value, so a solid changes the hash as it
        // passes from cell to cell and not with every pixel. A gone piece is marked by -1.
        hash = mixed(hash, {static_cast<int>(piece->id()), gone ? -1 : roundPixel(piece->y()) / cellSize});
    }
    return hash;
}

int ChangingPieces::fallenBridges() const {
    return static_cast<int>(std::ranges::count_if(tracked_, [](const Tracked& tracked) {
        return tracked.kind == Kind::bridge && !tracked.piece->exists();
    }));
}

bool ChangingPieces::hasBridges() const {
    return std::ranges::find(tracked_, Kind::bridge, &Tracked::kind) != tracked_.end();
}

// Changes the saved list and not the world, so nothing is seen in the room until the list is given
// to restore.
void ChangingPieces::mendBridges(std::vector<PieceState>& states) const {
    for (std::size_t index = 0; index < tracked_.size(); ++index) {
        if (tracked_[index].kind == Kind::bridge) states[index] = placed(tracked_[index].home);
    }
}

PieceState ChangingPieces::stateOf(const Tracked& tracked) {
    const Instance& piece = *tracked.piece;
    // The default state stands for a piece that is gone, and put answers it by destroying the
    // piece.
    if (!piece.exists()) return {};
    const Vec2 place = piece.position();
    switch (tracked.kind) {
        case Kind::solid:
        case Kind::jar: break;
        // Its bobbing follows from the frame number.
        case Kind::key: return placed(tracked.home);
        case Kind::bridge: return placed(place, 0, 0, static_cast<const par_bridge&>(piece).isActive);
        case Kind::spring:
        case Kind::door: return placed(place, static_cast<int>(piece.frame), 0, piece.frameSpeed() != 0);
        case Kind::fireTrap: return placed(place, static_cast<const par_trapFire&>(piece).shootCountTime);
        case Kind::enemy: return placed(place, 0, static_cast<const par_enemy&>(piece).dir);
        case Kind::trap: {
            const auto& trap = static_cast<const MovingTrap&>(piece);
            return placed(place, trap.pauseTimeCount, trap.dir, trap.isMoving);
        }
        case Kind::fastFlyer: {
            const auto& flyer = static_cast<const par_enemyFlyingFast&>(piece);
            return placed(place, flyer.timeWaitCount, flyer.dir,
                          flyer.status == par_enemyFlyingFast::Status::running);
        }
    }
    return placed(place);
}

void ChangingPieces::put(const Tracked& tracked, PieceState state) {
    Instance& piece = *tracked.piece;
    if (!state.exists) {
        game_.world.destroy(piece);
        return;
    }
    // Reviving comes before everything else, since the piece may have been destroyed after the
    // state was saved. An enemy's shadow is a separate instance and has to come back with it.
    game_.world.revive(piece);
    if (tracked.shadow) game_.world.revive(*tracked.shadow);
    piece.moveTo(positionOf(state));
    switch (tracked.kind) {
        case Kind::solid:
        case Kind::key: break;
        // The saved state has no room for a jar's status, so a jar that is put back becomes
        // active.
        case Kind::jar: static_cast<Jar&>(piece).status = Jar::Status::active; break;
        case Kind::bridge: static_cast<par_bridge&>(piece).isActive = state.active; break;
        case Kind::spring:
        case Kind::door:
            piece.frame = state.count;
            // Only whether the animation was running is saved, so it resumes at speed 1.
            piece.setFrameSpeed(state.active ? 1 : 0);
            break;
        case Kind::fireTrap: static_cast<par_trapFire&>(piece).shootCountTime = state.count; break;
        case Kind::trap: {
            auto& trap = static_cast<MovingTrap&>(piece);
            trap.pauseTimeCount = state.count;
            trap.dir = state.dir;
            trap.isMoving = state.active;
            break;
        }
        case Kind::fastFlyer: {
            using enum par_enemyFlyingFast::Status;
            auto& flyer = static_cast<par_enemyFlyingFast&>(piece);
            flyer.timeWaitCount = state.count;
            flyer.status = state.active ? running : waiting;
            // The direction is set by the enemy case below.
            [[fallthrough]];
        }
        case Kind::enemy: static_cast<par_enemy&>(piece).dir = state.dir; break;
    }
}

// Shots have no identity of their own: missing ones are created, then states are dealt out in turn
// and surplus shots destroyed. With three shots and two states, the first two are moved and the
// third goes.
void ChangingPieces::restoreShots(std::span<const PieceState> states) {
    World& world = game_.world;
    while (world.each<par_trapFireShot>().count() < states.size()) world.create<par_trapFireShot>();
    auto state = states.begin();
    for (par_trapFireShot& shot : world.each<par_trapFireShot>()) {
        if (state == states.end()) {
            world.destroy(shot);
            continue;
        }
        shot.dir = state->dir;
        // The sprite is not saved, as it follows from the direction.
        shot.setSprite(shot.dir == 1 ? &spr_fireShotRight : &spr_fireShotLeft);
        shot.moveTo(positionOf(*state++));
    }
}

}  // namespace omb
