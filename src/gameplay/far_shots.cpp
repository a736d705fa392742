#include "gameplay/far_shots.h"

#include <algorithm>
#include <cmath>

#include "assets/pictures.h"
#include "core/game.h"
#include "gameplay/bursts.h"
#include "gameplay/knight.h"
#include "gameplay/map_file.h"
#include "gameplay/piece_parents.h"

namespace omb {
namespace {

/// Below this many instances every shot is one, so that a level that anybody would play never holds a far
/// shot. The built-in levels hold a few dozen at most.
constexpr std::size_t crowdOfShots = 2'000;
/// Shots stay instances this far around the view and the knight: farther than either moves in a frame, and
/// than a shot's glow reaches.
constexpr int nearMargin = 4 * cellSize;
constexpr double upwards = 90;

/// Where the shots of a trap fly.
struct Lane {
    int dir = 0;
    const Sprite* picture = nullptr;
    /// Where a shot is made, in the middle of the cell beside the trap.
    Vec2 muzzle;
};

Lane laneOf(const par_trapFire& trap) {
    const int dir = trap.isA(par_trapFire_left) ? -1 : 1;
    const Sprite& picture = dir == 1 ? spr_fireShotRight : spr_fireShotLeft;
    const Vec2 centre = centreOf(trap) + Vec2{1.0 * cellSize * dir, 0};
    return {dir, &picture, centre - picture.size() / 2};
}

/// Where the shot of that number stands once it has moved in this frame. A trap counts towards its next
/// shot in the frames in which its shots move, and makes a shot every `shootCountTimeMax` of them.
Vec2 placeOf(const par_trapFire& trap, const Lane& lane, int number) {
    const int moves = (trap.shotsMade - 1 - number) * trap.shootCountTimeMax + trap.shootCountTime + 1;
    return lane.muzzle + Vec2{fireShotSpeed * lane.dir * moves, 0};
}

Box shapeOfShot(const par_trapFire& trap, const Lane& lane, int number) {
    return shapeOf(*lane.picture, placeOf(trap, lane, number));
}

Box around(Box a, Box b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

Box grown(Box box, int by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

/// Where shots are instances.
Box nearArea(const Game& game) {
    const Rect& view = game.screen.views[0].area;
    Box near{roundPixel(view.x), roundPixel(view.y), roundPixel(view.right()), roundPixel(view.bottom())};
    if (const MC_collider* body = game.globals.game_MC_collider.get()) near = around(near, body->shape());
    return grown(near, nearMargin);
}

/// Once a trap has far shots it goes on making them, so that a level does not turn them to and fro as it
/// comes near the crowd's size.
bool makesFarShots(const Game& game, const par_trapFire& trap) {
    return !trap.farShots.empty() || game.world.each<par_trapFireShot>().count() >= crowdOfShots;
}

void makeInstance(Game& game, par_trapFire& trap, const Lane& lane, int number, Vec2 place) {
    auto& shot = game.world.create<par_trapFireShot>(place);
    shot.setSprite(lane.picture);
    shot.dir = lane.dir;
    shot.depth = MAP_setObjDepth(par_trapFireShot::type);
    shot.trap = trap;
    shot.number = number;
}

bool clearBetween(Game& game, const par_trapFire& trap, const Lane& lane, int number, int other) {
    const Box both = around(shapeOfShot(trap, lane, number), shapeOfShot(trap, lane, other));
    return !game.world.inArea(both, par_block::type);
}

/// Adds the shot to the trap's far ones, in the run of its neighbours when nothing solid parts them.
void keepFar(Game& game, par_trapFire& trap, const Lane& lane, int number) {
    std::vector<ShotRun>& runs = trap.farShots;
    auto next = std::ranges::upper_bound(runs, number, {}, &ShotRun::first);
    const bool joinsOlder = next != runs.begin() && std::prev(next)->last == number - 1 &&
                            clearBetween(game, trap, lane, number - 1, number);
    const bool joinsYounger =
        next != runs.end() && next->first == number + 1 && clearBetween(game, trap, lane, number, number + 1);
    if (joinsOlder && joinsYounger) {
        std::prev(next)->last = next->last;
        runs.erase(next);
    } else if (joinsOlder) {
        std::prev(next)->last = number;
    } else if (joinsYounger) {
        next->first = number;
    } else {
        runs.insert(next, {number, number});
    }
}

/// The first number from `first` to `end` for which `test` fails, where it holds for all before.
int firstFailing(int first, int end, auto&& test) {
    while (first < end) {
        const int middle = first + (end - first) / 2;
        if (test(middle)) {
            first = middle + 1;
        } else {
            end = middle;
        }
    }
    return first;
}

/// Takes out of the runs every shot that overlaps the area, oldest first, and hands its number to `take`.
/// With `parts`, a run that reaches over the area is parted there even when no shot of it overlaps it. The
/// area shares rows with the lane.
void takeShots(par_trapFire& trap, const Lane& lane, Box area, bool parts, auto&& take) {
    // The older a shot, the farther it has flown, so the runs that reach over the area follow each other.
    const auto beyond = [&](int number) {
        const Box shape = shapeOfShot(trap, lane, number);
        return lane.dir == 1 ? shape.left >= area.right : shape.right <= area.left;
    };
    const auto reaches = [&](int number) {
        const Box shape = shapeOfShot(trap, lane, number);
        return lane.dir == 1 ? shape.right > area.left : shape.left < area.right;
    };
    std::vector<ShotRun>& runs = trap.farShots;
    const auto past = std::ranges::partition_point(runs, [&](ShotRun run) { return beyond(run.last); });
    for (auto index = static_cast<std::size_t>(past - runs.begin()); index < runs.size();) {
        const ShotRun run = runs[index];
        if (!reaches(run.first)) break;
        const int firstIn = firstFailing(run.first, run.last + 1, beyond);
        const int firstShort = firstFailing(firstIn, run.last + 1, reaches);
        if (firstIn == firstShort && !parts) {
            ++index;
            continue;
        }
        for (int number = firstIn; number < firstShort; ++number) take(number);
        const auto place = runs.begin() + static_cast<std::ptrdiff_t>(index);
        if (run.first < firstIn && firstShort <= run.last) {
            *place = {run.first, firstIn - 1};
            runs.insert(std::next(place), {firstShort, run.last});
            index += 2;
        } else if (run.first < firstIn || firstShort <= run.last) {
            *place = run.first < firstIn ? ShotRun{run.first, firstIn - 1} : ShotRun{firstShort, run.last};
            ++index;
        } else {
            runs.erase(place);
        }
    }
}

bool endsAt(Game& game, const Lane& lane, Vec2 place) {
    return place.x <= 0 || place.x + lane.picture->width >= game.room().size.width ||
           game.world.inArea(shapeOf(*lane.picture, place), par_block::type);
}

void burstAt(Game& game, const Lane& lane, Vec2 place) {
    PS_trapFireShot_hit(game, place + lane.picture->size() / 2, upwards);
}

/// The shapes of the falling blocks that have moved since the shots last looked, filed by the rows of cells
/// that they cover and, in a row, from left to right, so that a trap finds those in its lane without looking
/// at the others.
class MovedBlocks {
public:
    template <class Block>
    void add(Game& game) {
        for (Block& block : game.world.each<Block>()) {
            if (block.shape() == block.seenByShots) continue;
            block.seenByShots = block.shape();
            const Box shape = block.shape();
            const int order = static_cast<int>(shapes_.size());
            shapes_.push_back(shape);
            widest_ = std::max(widest_, shape.width());
            for (int row = rowOf(shape.top); row <= rowOf(shape.bottom - 1); ++row) {
                filed_.push_back({row, shape.left, order});
            }
        }
    }

    /// Once all are added.
    void file() { std::ranges::sort(filed_); }
    bool empty() const { return shapes_.empty(); }

    /// Visits the shapes that overlap the area, in the order in which they were added.
    void within(Box area, auto&& visit) {
        found_.clear();
        for (int row = rowOf(area.top); row <= rowOf(area.bottom - 1); ++row) {
            auto entry = std::ranges::lower_bound(filed_, Filed{row, area.left - widest_ + 1, 0});
            for (; entry != filed_.end() && entry->row == row && entry->left < area.right; ++entry) {
                if (shapes_[entry->order].overlaps(area)) found_.push_back(entry->order);
            }
        }
        // A block that covers two rows is found in each.
        std::ranges::sort(found_);
        const auto [end, last] = std::ranges::unique(found_);
        found_.erase(end, last);
        for (const int order : found_) visit(shapes_[order]);
    }

private:
    struct Filed {
        int row = 0;
        int left = 0;
        int order = 0;

        friend auto operator<=>(const Filed&, const Filed&) = default;
    };

    static int rowOf(int y) { return static_cast<int>(std::floor(1.0 * y / cellSize)); }

    std::vector<Box> shapes_;
    std::vector<Filed> filed_;
    int widest_ = 0;
    std::vector<int> found_;
};

void updateTrap(Game& game, par_trapFire& trap, MovedBlocks& moved, Box near) {
    const Lane lane = laneOf(trap);
    std::vector<ShotRun>& runs = trap.farShots;
    for (ShotRun& run : runs) {
        const Vec2 place = placeOf(trap, lane, run.first);
        if (!endsAt(game, lane, place)) continue;
        burstAt(game, lane, place);
        ++run.first;
    }
    std::erase_if(runs, [](ShotRun run) { return run.first > run.last; });
    if (runs.empty()) return;

    if (!moved.empty()) {
        // Parting and taking shots only shrink the runs, so a block outside their reach now meets none.
        const Box reach =
            around(shapeOfShot(trap, lane, runs.front().first), shapeOfShot(trap, lane, runs.back().last));
        moved.within(reach, [&](Box block) {
            takeShots(trap, lane, block, true,
                      [&](int number) { burstAt(game, lane, placeOf(trap, lane, number)); });
        });
    }
    const Box band = shapeOf(*lane.picture, lane.muzzle);
    if (near.top < band.bottom && band.top < near.bottom) {
        takeShots(trap, lane, near, false,
                  [&](int number) { makeInstance(game, trap, lane, number, placeOf(trap, lane, number)); });
    }
}

}  // namespace

void makeFireShot(Game& game, par_trapFire& trap) {
    const Lane lane = laneOf(trap);
    const int number = trap.shotsMade++;
    if (makesFarShots(game, trap) && !shapeOf(*lane.picture, lane.muzzle).overlaps(nearArea(game))) {
        keepFar(game, trap, lane, number);
    } else {
        makeInstance(game, trap, lane, number, lane.muzzle);
    }
}

void updateFarShots(Game& game) {
    const Box near = nearArea(game);
    for (par_trapFireShot& shot : game.world.each<par_trapFireShot>()) {
        par_trapFire* trap = shot.trap.get();
        if (!trap || shot.shape().overlaps(near) || !makesFarShots(game, *trap)) continue;
        keepFar(game, *trap, laneOf(*trap), shot.number);
        game.world.destroy(shot);
    }
    MovedBlocks moved;
    moved.add<par_crate>(game);
    moved.add<par_weight>(game);
    moved.file();
    for (par_trapFire& trap : game.world.each<par_trapFire>()) {
        if (!trap.farShots.empty()) updateTrap(game, trap, moved, near);
    }
}

}  // namespace omb
