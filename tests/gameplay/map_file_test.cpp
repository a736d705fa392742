/*
 * Checks how map text becomes a room: which lines are accepted, which pieces they may create, how
 * many may share a cell, and how ground tiles choose their frame from their neighbours. Some tests
 * call the parser directly; the others enter a test play with hand-written text, often a grid
 * turned into text with extra lines appended. Several of them feed hostile values and ask just
 * that the level can still be played and left.
 */
#include "gameplay/map_file.h"

#include <fmt/core.h>

#include "gameplay/playing.h"
#include "gameplay/tile_edges.h"

namespace omb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(MapFile, ASizeMustBeThereAndWithinBounds) {
    EXPECT_EQ(parseMapSize("#ROOM_SIZE,480,160,\r\n#coin,0,0,"), (Size{480, 160}));
    // The name on the first line is not compared, and 65536 and 1 are the outermost sizes allowed.
    EXPECT_EQ(parseMapSize("#ANY,65536,1,"), (Size{65536, 1}));
    // Refused in turn: no text, no closing comma, zero, a negative, one above the limit, a word,
    // and a size that is not on the very first line.
    for (const char* text : {"", "#ROOM_SIZE,480,160", "#ROOM_SIZE,0,160,", "#ROOM_SIZE,480,-1,",
                             "#ROOM_SIZE,65537,160,", "#ROOM_SIZE,wide,160,", "\n#ROOM_SIZE,480,160,"}) {
        EXPECT_FALSE(parseMapSize(text)) << text;
    }
}

TEST(MapFile, BrokenLinesAreSkippedAndTheRestIsWrittenBackAlike) {
    // Three lines survive: the coin ending in a carriage return, its duplicate after the second
    // size, and the brick, whose surplus field is dropped. A missing coordinate or closing comma,
    // nan, and 1e999, which overflows a double, each cost the line.
    const MapContents contents = parseMapPieces(
        "#ROOM_SIZE,240,160,\n#coin,32,48,\r\n\n#coin,32,\n#coin,32,48\n#coin,nan,0,\n#coin,0,1e999,\n"
        "#ROOM_SIZE,16,16,\n#coin,32,48,\n#brick,-16,0,more,");
    EXPECT_EQ(mapText({240, 160}, contents.pieces),
              "#ROOM_SIZE,240,160,\n#coin,32,48,\n#coin,32,48,\n#brick,-16,0,\n");
    EXPECT_EQ(contents.strangers, 0);
}

TEST(MapFile, AMapCreatesNothingButPieces) {
    Player player{Save{.coins = 70}};
    player.enterTestPlay(mapOf(easyLevel()) +
                         "#con_ini,0,0,\n#con_mainGame,0,0,\n#gui_popup,0,0,\n#par_block,0,0,\n#MC,0,0,\n");
    player.step();
    EXPECT_EQ(player.room(), rm_mainGame);
    EXPECT_EQ(player.popup(), "");
    EXPECT_EQ(countOf<MC>(player), 1);
    // Five names are not pieces, yet one message appears, and it names the first. The one MC
    // counted above comes from the grid's start.
    EXPECT_THAT(player.takeLog("message"), ElementsAre(HasSubstr("con_ini")));
    EXPECT_EQ(first<par_collectable>(player).depth, -5);
}

TEST(MapFile, ALevelWithoutAStartOrADoorCanBePlayedAndLeft) {
    for (const Grid& grid : {Grid{"oK$JxW=wbfhnVH}D^"}, Grid{"@K.."}}) {
        Player player;
        player.playLevel(1, grid);
        run(player, seconds(4));
        player.press(dash);
        player.press(Key::enter);
        player.press(Key::escape);
        EXPECT_EQ(player.room(), rm_levelSelection);
    }
}

TEST(MapFile, PiecesPiledUpOrFarAwayDoNoHarm) {
    std::string map = "#ROOM_SIZE,1,1,\n";
    // 1e308 is still a finite double, so the parser keeps it, but doubling it overflows to
    // infinity; 3e9 does not fit a 32-bit int. The repeated 0,0 piles pieces up in one cell.
    for (const char* place : {"0,0", "0,0", "0,0", "0.5,-7.3", "1e308,-1e308", "-1e308,1e308", "3e9,3e9"}) {
        for (const Piece& piece : allPieces())
            map += "#" + std::string{piece.type.name} + "," + place + ",\n";
    }
    for (const char* start : {"0,0", "1e308,-1e308", "-1e308,1e308"}) {
        Player player{Save{.shield = 3, .amulet = 3}};
        // This puts the chosen start ahead of the pieces. The size line inside the appended map is
        // then a second one, which is skipped.
        player.enterTestPlay("#ROOM_SIZE,1,1,\n#MCstart," + std::string{start} + ",\n" + map);
        run(player, 1);
        player.press(dash);
        player.step(seconds(4));
        player.press(Key::backspace);
        EXPECT_NE(player.room(), rm_mainGame);
    }
}

TEST(MapFile, APileOfMovingPiecesIsCutShort) {
    std::string map = mapOf(easyLevel());
    for (int piece = 0; piece < 1000; ++piece) map += "#enemyFlying,48,64,\n#coin,48,64,\n";
    Player player;
    player.enterTestPlay(map);
    // The limit holds for movers alone: of 1000 flyers a cellful remains, while all 1000 coins
    // load beside the easy level's two.
    EXPECT_EQ(countOf<par_enemy>(player), mostMoversInCell);
    EXPECT_EQ(countOf<par_collectable>(player), 1002);
}

TEST(MapFile, APaintedRowOfAHundredEnemiesLoadsWhole) {
    // What a stroke paints on a canvas a hundred cells wide: one enemy and one coin to each cell of a row.
    constexpr int columns = 100;
    // One start, 97 empty cells, the key and the door make up the 100 columns.
    Grid grid{"@" + std::string(columns - 3, '.') + "KD"};
    for (const char kind : {'w', 'b', 'f', 'h', 'n'}) grid.push_back(std::string(columns, kind));
    grid.push_back(std::string(columns, '#'));
    std::string map = mapOf(grid);
    for (int column = 0; column < columns; ++column) map += fmt::format("#coin,{},{},\n", 16 * column, 16);
    Player player;
    player.enterTestPlay(map);
    EXPECT_EQ(countOf<par_enemy>(player), 5 * columns);
    EXPECT_EQ(countOf<par_collectable>(player), columns);
    player.step(seconds(10));
    // The limit counts per cell, so 500 enemies in 500 cells all load, and none may vanish in ten
    // seconds of play either.
    EXPECT_EQ(countOf<par_enemy>(player), 5 * columns);
}

TEST(TileEdges, TilesJoinTilesAndTheBorderButNoCrate) {
    Player player;
    player.enterTestPlay(mapOf({"##x.", "#..@", "...."}) + "#back_brick,16,16,\n#back_vines,32,16,\n");
    const auto frames = [&] {
        std::vector<double> numbers;
        for (const Instance& tile : player.game().world.each(pieceNamed("brick")))
            numbers.push_back(tile.frame);
        numbers.push_back(player.game().world.each(pieceNamed("back_brick")).first()->frame);
        return numbers;
    };
    player.step(3);
    // A frame is the sum of its joined sides: 1 above, 2 right, 4 below, 8 left. The corner brick
    // has border or brick on all four, giving 15. The second brick joins neither the crate at its
    // right nor the background brick below it.
    EXPECT_THAT(frames(), ElementsAre(15, 1 + 8, 1 + 8, 1 + 8));

    player.game().world.destroy(*player.game().world.atPoint({16, 0}, par_block::type));
    joinTileEdgesAround(player.game(), {16, 0});
    // Without the brick at x = 16 the corner loses its right side, 15 - 2 = 13, and the background
    // brick loses the one above, 9 - 1 = 8.
    EXPECT_THAT(frames(), ElementsAre(1 + 4 + 8, 1 + 8, 8));
}

TEST(TileEdges, ALargeGroundTakesTheQuarterOfItsPlaceInEveryTwoByTwoCells) {
    Player player;
    std::string map = mapOf({"....", "...@", "...."});
    for (const char* place : {"0,16", "16,16", "0,32", "16,32"})
        map += std::string("#rock_plain,") + place + ",\n";
    player.enterTestPlay(map);
    player.step(3);
    std::vector<double> frames;
    for (const Instance& tile : player.game().world.each(pieceNamed("rock_plain")))
        frames.push_back(tile.frame);
    // On top of the side sum, an odd column adds 16 and an odd row 32. The tile at 16,16 is in
    // column 1 and row 1, so it gets 48, plus 4 for below and 8 for left.
    EXPECT_THAT(frames, ElementsAre(32 + 2 + 4 + 8, 48 + 4 + 8, 1 + 2 + 4 + 8, 16 + 1 + 4 + 8));
}

}  // namespace
}  // namespace omb
