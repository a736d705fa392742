#include <benchmark/benchmark.h>

#include <ctime>

#include "bench_game.h"
#include "gameplay/map_file.h"
#include "gameplay/piece_parents.h"
#include "gameplay/pieces.h"

namespace omb {
namespace {

/// A hall that fills the view, with the knight on its floor and a lane above him for each thing that moves.
/// Walls and backdrops out of sight make up the number.
std::string levelOf(int stillCount) {
    constexpr int columns = 15;
    constexpr std::string_view lanes[] = {"enemyWalking", "enemyFlying", "trapHorizontal", "coin", "MCstart"};
    std::vector<MapPiece> pieces;
    const auto put = [&](std::string_view name, int column, int row) {
        pieces.push_back({&pieceNamed(name), {1.0 * cellSize * column, 1.0 * cellSize * row}});
    };
    for (int row = 0; row < 2 * std::ssize(lanes); ++row) {
        for (int column = 0; column < columns; ++column) {
            put(row % 2 == 1 || column % (columns - 1) == 0 ? "stone_plain" : "stone_bk_wall", column, row);
        }
    }
    for (int index = 0; std::ssize(pieces) < stillCount; ++index) {
        pieces.push_back(
            {&pieceNamed(index % 2 == 0 ? "rock_plain" : "rock_bk_wall"), cellOutOfSight(index)});
    }
    const Size size{4000, roundPixel(pieces.back().position.y) + cellSize};
    for (int lane = 0; lane < std::ssize(lanes); ++lane) {
        for (int column = 2; column < columns - 1; column += 4) put(lanes[lane], column, 2 * lane);
    }
    return mapText(size, pieces);
}

void levelFrame(benchmark::State& state) {
    BenchGame bench;
    bench.enterTestPlay(levelOf(static_cast<int>(state.range())));
    bench.game().input.set(Key::right, true);
    bench.step(seconds(5));
    for ([[maybe_unused]] auto _ : state) bench.step();
    if (!bench.globals().game_MC_isMoving || !bench.globals().game_MC_isAlive) {
        state.SkipWithError("the knight is not running");
    }
}
BENCHMARK(levelFrame)->Arg(few)->Arg(many)->Unit(benchmark::kMicrosecond);

/// The worst that a map may hold of a kind that moves: as many pieces as a shared level may have, in rows
/// from the left, beside the knight on a floor below them.
std::string crowdOf(std::string_view name, int columns, int perRow, int perCell = mostMoversInCell) {
    constexpr int mostPieces = 20'000;
    const int rows = mostPieces / perRow;
    const int floor = rows + 2;
    std::vector<MapPiece> pieces;
    const auto put = [&](std::string_view piece, int column, int row) {
        pieces.push_back({&pieceNamed(piece), {1.0 * cellSize * column, 1.0 * cellSize * row}});
    };
    put("MCstart", 0, floor - 1);
    for (int column = 0; column < columns; ++column) put("stone_plain", column, floor);
    for (int row = 0; row < rows; ++row) {
        for (int index = 0; index < perRow; ++index) put(name, index / perCell, row);
    }
    return mapText({cellSize * columns, cellSize * (floor + 1)}, pieces);
}

/// The time that this thread has run, which other programs do not lengthen.
double threadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1e6 * static_cast<double>(now.tv_sec) + 1e-3 * static_cast<double>(now.tv_nsec);
}

/// A frame once the crowd has had the time to pile up, or the shots to fill the room. The slowest frame is
/// counted too, since all fire traps shoot in one frame.
void crowdFrame(benchmark::State& state, const std::string& map, int warmUp) {
    BenchGame bench;
    bench.enterTestPlay(map);
    bench.step(warmUp);
    double slowest = 0;
    for ([[maybe_unused]] auto _ : state) {
        const double start = threadMicroseconds();
        bench.step();
        slowest = std::max(slowest, threadMicroseconds() - start);
    }
    state.counters["slowest"] = slowest;
}

/// Bats eight to a cell in a room one view wide, where each row is packed and jostles.
void crowdOfBatsFrame(benchmark::State& state) {
    constexpr int viewWidth = 15;
    crowdFrame(state, crowdOf("enemyFlying", viewWidth, viewWidth * mostMoversInCell), seconds(20));
}
/// A fixed count spares a second warming up, and takes in several rounds of shots.
constexpr int crowdFrames = seconds(10);
BENCHMARK(crowdOfBatsFrame)->Iterations(crowdFrames)->Unit(benchmark::kMicrosecond);

/// Until the first shots have crossed the widest room.
constexpr int shotsCrossTheRoom = seconds(3) + static_cast<int>(largestMapSide / fireShotSpeed);

/// Fire traps eight to a cell in the widest open room, whose shots meet nothing until its far wall.
void crowdOfFireTrapsFrame(benchmark::State& state) {
    constexpr int columns = largestMapSide / cellSize;
    crowdFrame(state, crowdOf("trapFireRight", columns, columns / 2), shotsCrossTheRoom);
}
BENCHMARK(crowdOfFireTrapsFrame)->Iterations(crowdFrames)->Unit(benchmark::kMicrosecond);

/// Fire traps painted one to a cell in the widest open room, so many to a row that no two of their shots
/// fly together, which fills it with the most shots that such a map can hold.
void paintedFireTrapsFrame(benchmark::State& state) {
    constexpr int columns = largestMapSide / cellSize;
    constexpr int apart = 135;
    crowdFrame(state, crowdOf("trapFireRight", columns, apart, 1), shotsCrossTheRoom);
}
BENCHMARK(paintedFireTrapsFrame)->Iterations(crowdFrames)->Unit(benchmark::kMicrosecond);

/// The pieces that a shared level may hold.
constexpr int downloadBound = 20'000;

/// Fire traps painted one to a cell as in `paintedFireTrapsFrame`, and above them, spread over the open part
/// of their rows, crates or weights that fall through the shots. With the knight on a floor of its own it
/// makes a level that may be shared.
std::string blocksThroughShots(int traps, std::string_view block) {
    constexpr int columns = largestMapSide / cellSize;
    constexpr int apart = 135;
    constexpr int floorWidth = 10;
    const int blocks = downloadBound - traps - floorWidth - 1;
    const int blockRows = (blocks + apart - 1) / apart;
    const int trapRows = (traps + apart - 1) / apart;
    const int floor = blockRows + trapRows + 2;
    std::vector<MapPiece> pieces;
    const auto put = [&](std::string_view piece, int column, int row) {
        pieces.push_back({&pieceNamed(piece), {1.0 * cellSize * column, 1.0 * cellSize * row}});
    };
    put("MCstart", 0, floor - 1);
    for (int column = 0; column < floorWidth; ++column) put("stone_plain", column, floor);
    for (int index = 0; index < traps; ++index)
        put("trapFireRight", index % apart, blockRows + index / apart);
    const int spacing = (columns - apart) / apart;
    for (int index = 0; index < blocks; ++index) put(block, apart + index % apart * spacing, index / apart);
    return mapText({cellSize * columns, cellSize * (floor + 1)}, pieces);
}

/// While the blocks cross the lanes and the shots fly.
void blocksThroughShotsFrame(benchmark::State& state, std::string_view block) {
    crowdFrame(state, blocksThroughShots(static_cast<int>(state.range()), block), seconds(5));
}
void cratesThroughShotsFrame(benchmark::State& state) {
    blocksThroughShotsFrame(state, "crate");
}
void weightsThroughShotsFrame(benchmark::State& state) {
    blocksThroughShotsFrame(state, "weight");
}
BENCHMARK(cratesThroughShotsFrame)
    ->Arg(2'500)
    ->Arg(10'000)
    ->Arg(17'500)
    ->Iterations(crowdFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(weightsThroughShotsFrame)->Arg(10'000)->Iterations(crowdFrames)->Unit(benchmark::kMicrosecond);

/// Walkers eight to a cell along one floor, who bunch up as they turn at each other, until after some seconds
/// thousands stand in one cell. A shared level may hold it.
void gatheringWalkersFrame(benchmark::State& state) {
    constexpr int columns = downloadBound / (mostMoversInCell + 1);
    std::vector<MapPiece> pieces;
    const auto put = [&](std::string_view piece, int column, int row) {
        pieces.push_back({&pieceNamed(piece), {1.0 * cellSize * column, 1.0 * cellSize * row}});
    };
    put("MCstart", 0, 0);
    for (int column = 0; column < columns; ++column) {
        put("stone_plain", column, 1);
        for (int walker = 0; walker < mostMoversInCell; ++walker) put("enemyWalking", column, 0);
    }
    crowdFrame(state, mapText({cellSize * columns, 2 * cellSize}, pieces), seconds(state.range()));
}
BENCHMARK(gatheringWalkersFrame)->Arg(0)->Arg(100)->Iterations(crowdFrames)->Unit(benchmark::kMicrosecond);

/// With the clearing away of the level before, as in a retry.
void levelLoad(benchmark::State& state) {
    BenchGame bench;
    const std::string map = levelOf(static_cast<int>(state.range()));
    bench.enterTestPlay(map);
    for ([[maybe_unused]] auto _ : state) bench.enterTestPlay(map);
}
BENCHMARK(levelLoad)->Arg(few)->Arg(many / 10)->Arg(many)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace omb
