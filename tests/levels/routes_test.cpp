/*
 * Holds the tools that search and measure routes against replay(), which plays the whole game.
 * Levels are written as a few rows of text, baked by levelOf() and kept by Staged together with
 * the map, goals and rehearsal made from them. A rehearsal can save and restore its state, and the
 * tests check that doing so never changes how a level plays.
 */
#include <gmock/gmock.h>

#include "gameplay/piece_parents.h"
#include "routes/first_press.h"
#include "routes/table.h"
#include "routes/timing.h"

namespace omb {
namespace {

/// A level 30 cells wide that ends in these rows, with sky above them.
BakedLevel levelOf(const std::vector<std::string>& rows) {
    // The given rows fill the bottom of a grid of ten. With two rows, grid rows 0 to 7 are sky,
    // row 8 takes rows[0] and row 9 takes rows[1]. The scenery is sky throughout.
    const std::string sky = "|" + std::string(30, '.') + "\n";
    std::string play = "play\n";
    std::string scenery = "scenery\n";
    for (std::size_t row = 0; row < 10; ++row) {
        play += row + rows.size() < 10 ? sky : "|" + rows[row + rows.size() - 10] + "\n";
        scenery += sky;
    }
    return bakeLevel("21-test.level", play + scenery, readSource(LEVEL_SOURCES "/legend.txt"));
}

struct Staged {
    explicit Staged(const std::vector<std::string>& rows) : level(levelOf(rows)) {}

    // The order of these members matters: the map and the goals are made from the level, and the
    // rehearsal from both.
    BakedLevel level;
    LevelMap map{level.number, level.mapText()};
    Goals goals{level};
    Rehearsal rehearsal{map, goals, 1};
};

TEST(Routes, ALevelThatIsWoundBackAgainAndAgainPlaysAsTheWholeGameDoes) {
    Staged staged({"D........V.....b.........f....",  //
                   "....W..............K.........{", "]...x..@....J...w..P...h....H.",
                   "#########===##################", "##############################"});
    Rehearsal& rehearsal = staged.rehearsal;
    Random random;
    for (int game = 0; game < 12; ++game) {
        Presses presses;
        // The first press comes later in each game, from frame 1 in the first to frame 100 in the
        // last, with 3 to 20 frames between presses after that.
        for (int frame = 1 + 9 * game; frame < 400; frame += random.whole(3, 20))
            presses.push_back({frame, random.pick(std::array{dashKey, jumpKey})});
        const Outcome outcome = replay(staged.map, {1, presses}, 400);

        // At the top of the loop this holds the state after the frame before.
        Moment moment = rehearsal.start();
        for (int frame = 1; frame <= outcome.frames; ++frame) {
            rehearsal.restore(moment);
            rehearsal.play(presses, frame + 30, false);
            const Moment ahead = rehearsal.save();
            rehearsal.restore(moment);
            // Drives the state far off course, so that the restore after it has something to undo.
            // Playing the same 30 frames ahead must then give the same pieces as before.
            for (int dash = 0; dash < 10; ++dash) rehearsal.advance(dashKey, 9);
            rehearsal.restore(moment);
            rehearsal.play(presses, frame + 30, false);
            ASSERT_TRUE(rehearsal.save().pieces == ahead.pieces) << "game " << game << ", frame " << frame;

            // Moves on by the one real frame, and compares the knight with the whole game's trail,
            // which lies 8 pixels right of and below his body's position.
            rehearsal.restore(moment);
            rehearsal.play(presses, frame);
            moment = rehearsal.save();
            ASSERT_TRUE(moment.knight.body + (Vec2{8, 8}) == outcome.trail[frame])
                << "game " << game << ", frame " << frame;
        }
        // He starts with 2 hearts.
        EXPECT_EQ(2 - moment.knight.hearts, outcome.heartsLost);
    }
}

TEST(Routes, AStretchHoldsJustTheFramesThatFinishInTheWholeGame) {
    Staged staged({"@.....^^....K..D..............", "##############################"});
    const Presses presses{{1, Key::right}, {28, jumpKey}};
    const Stretch stretch = stretchesOf(staged.rehearsal, presses).back();
    EXPECT_GT(stretch.width(), 1);
    // Goes one frame past each end of the stretch. With early 2 and late 3 it tries shifts from -3
    // to 4, and those from -2 to 3 alone must finish.
    for (int shift = -stretch.early - 1; shift <= stretch.late + 1; ++shift) {
        EXPECT_EQ(replay(staged.map, {1, withMoved(presses, 1, shift)}).finished,
                  shift >= -stretch.early && shift <= stretch.late)
            << shift;
    }
}

// The first two rows differ only in the '^' at both ends, and that is enough to stop the level
// from finishing by itself. In the last row a crate stands between the key and the door. Both ways
// of finding out, the calm rehearsal and the search for a first press, must agree on each row.
TEST(Routes, ALevelThatPlaysItselfIsFoundOut) {
    for (const auto& [row, playsItself] : {std::pair{"..@...D.....K.................", true},
                                           {"^.@...D.....K................^", false},
                                           {"..@...D.....K..x..............", true},
                                           {"..@.........K..x....D.........", false}}) {
        Staged staged({row, "##############################"});
        Rehearsal calm(staged.map, staged.goals, 1, Rehearsal::Mood::calm);
        EXPECT_EQ(mayFinishByItself(calm), playsItself) << row;
        EXPECT_EQ(finishingFirstPress(staged.rehearsal).has_value(), playsItself) << row;
    }
}

// Row 1 begins with the same digit as row 11 and must stay as it is. The measure 20.4 is written
// as 20.
TEST(Routes, MeasuresReplaceTheLastColumnsOfOneRow) {
    EXPECT_EQ(withMeasures("\n| 1 | a | | | | |\n| 11 | b | 1 | 2 | 3 | 4 |\n", 11, {20.4, 9, 6, 35}),
              "\n| 1 | a | | | | |\n| 11 | b | 20 | 9 | 6 | 35 |\n");
}

}  // namespace
}  // namespace omb
