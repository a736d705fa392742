/*
 * Times a frame of a room where fifty runners bounce between walls while a thousand or a hundred
 * thousand still walls lie below the view. The room is stepped for five seconds before the timed
 * loop. Judge in main.cpp compares the two sizes and fails on a counted allocation.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "assets/pictures.h"
#include "bench_game.h"

namespace omb {
namespace {

constexpr ObjectType wall{"wall", nullptr, &spr_brick, 0};
constexpr RoomId hall{"hall"};

/// Runs to and fro between two walls.
struct Runner : Instance {
    static const ObjectType type;

    double speed = 3;

    void onStep(Game& game) override {
        // Tested before the move, so a runner that would meet a wall steps back in the same frame.
        if (game.world.overlapping(*this, {x() + speed, y()}, wall)) speed = -speed;
        setX(x() + speed);
    }
};
const ObjectType Runner::type = defineType<Runner>("runner", nullptr, &spr_coin);

void populate(Game& game, int stillCount) {
    for (int row = 0; row < 10; ++row) {
        game.world.create(wall, {0, 16.0 * row});
        game.world.create(wall, {224, 16.0 * row});
        for (int runner = 1; runner <= 5; ++runner) game.world.create<Runner>({32.0 * runner, 16.0 * row});
    }
    // Index 99'999 gives column 249 of row 429, at (3984, 6864), still inside the 4000 by 8000
    // room.
    for (int index = 0; index < stillCount; ++index) game.world.create(wall, cellOutOfSight(index));
}

void engineFrame(benchmark::State& state) {
    const auto stillCount = static_cast<int>(state.range());
    BenchGame bench;
    bench.game().addRoom({.name = std::string{hall.name},
                          .size = {4000, 8000},
                          .screen = bench.game().room(rm_mainGame).screen,
                          .populate = [=](Game& game) { populate(game, stillCount); }});
    bench.enter(hall);
    bench.step(seconds(5));

    std::size_t allocations = 0;
    for ([[maybe_unused]] auto _ : state) {
        const std::size_t before = allocationCount();
        bench.step();
        allocations += allocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(engineFrame)->Arg(few)->Arg(many)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace omb
